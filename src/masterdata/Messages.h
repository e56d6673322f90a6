#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace masterdata {

// The message and question boxes of the master-data windows: a warning with OK, a Yes/No question
// with an empty caption. Tests replace both.
class Messages final
{
public:
    using Notice = std::function<void(QWidget *parent, const QString &text)>;
    using Question = std::function<bool(QWidget *parent, const QString &text)>;

    static void warn(QWidget *parent, const QString &text);
    static bool ask(QWidget *parent, const QString &text);

    // Empty functions restore the real boxes.
    static void setNotice(Notice notice);
    static void setQuestion(Question question);
};

} // namespace masterdata
