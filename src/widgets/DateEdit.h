#pragma once

#include <QDateEdit>

namespace widgets {

// A date typed and shown as dd/MM/yyyy, day first from the left in every language, with a calendar
// that follows the language.
class DateEdit final : public QDateEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateEdit)

public:
    explicit DateEdit(QWidget *parent = nullptr);
};

} // namespace widgets
