/*
 * Shows a message in a modal box, or hands it to a handler when one is set, and turns exceptions
 * into error messages. The public calls only build a Message; deliver() alone chooses between
 * handler and box. The handler is a single slot shared by the whole process, which MessageCatcher
 * fills for its lifetime to record messages and answer questions.
 */
#include "widgets/Messages.h"

#include "db/DbError.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace widgets {

namespace {

Messages::Handler &handler()
{
    // Created on first use, so it is ready whatever the order of static initialisation.
    static Messages::Handler h;
    return h;
}

bool deliver(const Messages::Message &m)
{
    if (handler())
        return handler()(m);
    switch (m.kind) {
    case Messages::Kind::Error:
        QMessageBox::critical(m.parent, m.caption, m.text);
        return false;
    case Messages::Kind::Warning:
        QMessageBox::warning(m.parent, m.caption, m.text);
        return false;
    case Messages::Kind::Information:
        QMessageBox::information(m.parent, m.caption, m.text);
        return false;
    // No is the default button, so a stray Enter never confirms; closing the box without Yes also
    // gives false.
    case Messages::Kind::Question:
        return QMessageBox::question(m.parent, m.caption, m.text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    return false;
}

} // namespace

void Messages::error(QWidget *parent, const QString &text)
{
    deliver({Kind::Error, QCoreApplication::translate("widgets::Messages", "Error"), text, parent});
}

void Messages::warning(QWidget *parent, const QString &text, const QString &caption)
{
    deliver({Kind::Warning, caption, text, parent});
}

void Messages::information(QWidget *parent, const QString &text, const QString &caption)
{
    deliver({Kind::Information, caption, text, parent});
}

bool Messages::ask(QWidget *parent, const QString &text, const QString &caption)
{
    return deliver({Kind::Question, caption, text, parent});
}

QString Messages::textOf(const std::exception &error)
{
    // Casting the address gives null for other exception types, where a reference cast would
    // throw.
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromLocal8Bit(error.what());
}

bool Messages::guard(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        // Only std::exception and its descendants end here; anything else thrown by the action
        // passes through to the caller.
        error(parent, textOf(e));
    }
    return false;
}

void Messages::setHandler(Handler h)
{
    handler() = std::move(h);
}

MessageCatcher::MessageCatcher(bool answer) : defaultAnswer(answer)
{
    // The handler holds this object's address, so the catcher must not move and has to unset the
    // handler before it dies.
    Messages::setHandler([this](const Messages::Message &m) {
        messages << m;
        if (m.kind != Messages::Kind::Question)
            return false;
        // With answers {false} and a default of true, the first question gets No and the second
        // gets Yes.
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    });
}

MessageCatcher::~MessageCatcher()
{
    Messages::setHandler({});
}

QStringList MessageCatcher::texts() const
{
    QStringList t;
    for (const auto &m : messages)
        t << m.text;
    return t;
}

QStringList MessageCatcher::texts(Messages::Kind kind) const
{
    QStringList t;
    for (const auto &m : messages)
        if (m.kind == kind)
            t << m.text;
    return t;
}

} // namespace widgets
