#include "widgets/DateEdit.h"

#include <QCalendarWidget>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace widgets {

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
    // The direction goes first: the edit orders the format's sections by the direction it has when the
    // format is set, so a right-to-left one would show yyyy/MM/dd.
    setLayoutDirection(Qt::LeftToRight);
    setCalendarPopup(true);
    setDisplayFormat(u"dd/MM/yyyy"_s);
    calendarWidget()->setLayoutDirection(QGuiApplication::layoutDirection());
}

} // namespace widgets
