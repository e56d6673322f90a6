#pragma once

#include <QString>

namespace masterdata {

// A customer's or supplier's fields as typed in the form, before they are checked.
struct AccountFields
{
    QString key;
    QString name;
    QString phone;
    QString celPhone;
    QString fax;
    QString addrs;
    QString city;
    QString cityCode;
    QString email;
    QString contact;
    QString memo;
};

} // namespace masterdata
