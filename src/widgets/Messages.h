#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QWidget;

namespace widgets {

// The program's one way to tell the user something or ask a Yes/No question. Errors carry the engine's
// or the system's own words; questions have an empty caption unless one is given.
//   widgets::Messages::guard(this, [&] { repository.save(row); });
//   if (widgets::Messages::ask(this, tr("Delete this site?"))) ...
class Messages final
{
public:
    enum class Kind { Error, Warning, Information, Question };

    struct Message
    {
        Kind kind = Kind::Information;
        QString caption;
        QString text;
        QWidget *parent = nullptr;
    };

    static void error(QWidget *parent, const QString &text);
    static void warning(QWidget *parent, const QString &text, const QString &caption = {});
    static void information(QWidget *parent, const QString &text, const QString &caption = {});
    // Yes/No, No preselected. True for Yes.
    static bool ask(QWidget *parent, const QString &text, const QString &caption = {});

    // The words to show for an exception: the database engine's message, or the system's.
    static QString textOf(const std::exception &error);
    // Runs the action; an exception is shown as an error and swallowed. False when one was thrown.
    static bool guard(QWidget *parent, const std::function<void()> &action);

    // The seam: while a handler is set, every message goes to it instead of a box, and its return value
    // answers a question (ignored for the other kinds). An empty function restores the boxes.
    using Handler = std::function<bool(const Message &)>;
    static void setHandler(Handler handler);
};

// For tests: while it lives, messages are recorded instead of shown and questions are answered from a
// queue (then with `defaultAnswer`).
//   widgets::MessageCatcher messages;  messages.answers = {false};  ...  QCOMPARE(messages.texts(), ...);
class MessageCatcher final
{
public:
    explicit MessageCatcher(bool defaultAnswer = true);
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    QList<Messages::Message> messages;
    QList<bool> answers;
    bool defaultAnswer;

    QStringList texts() const;
    QStringList texts(Messages::Kind kind) const;
    void clear() { messages.clear(); }
};

} // namespace widgets
