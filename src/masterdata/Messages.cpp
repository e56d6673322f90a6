/*
 * Shows warnings and Yes/No questions, or passes them to a replacement function when one is set.
 * The two replacements live in function-local statics, shared by the whole process.
 */
#include "masterdata/Messages.h"

#include <QMessageBox>

namespace masterdata {

namespace {

Messages::Notice &notice()
{
    static Messages::Notice n;
    return n;
}

Messages::Question &question()
{
    static Messages::Question q;
    return q;
}

} // namespace

void Messages::warn(QWidget *parent, const QString &text)
{
    if (notice()) {
        notice()(parent, text);
        return;
    }
    QMessageBox::warning(parent, QString(), text);
}

bool Messages::ask(QWidget *parent, const QString &text)
{
    if (question())
        return question()(parent, text);
    // No is the default button, and an answer other than Yes counts as false.
    return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void Messages::setNotice(Notice n)
{
    notice() = std::move(n);
}

void Messages::setQuestion(Question q)
{
    question() = std::move(q);
}

} // namespace masterdata
