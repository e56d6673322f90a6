#pragma once

// Orders with straight and bent lines, and the machine records their tickets carry, for the station's
// tests.
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/UserRepository.h"
#include "printing/MachineRecords.h"
#include "printing/TicketQuery.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"

#include <QDate>
#include <QStringList>

namespace stationtest {

using namespace Qt::StringLiterals;

// An L of 40 and 60 cm: a bar bent once.
inline QString bentShape()
{
    return QStringList{shapes::ShapeHeader().write(), shapes::ShapeRib::straight(40, 0).write(),
                       shapes::ShapeRib::straight(60, 90).write()}
        .join(u"\r\n"_s);
}

inline qint64 makeOrder(db::Database &db, const QDate &date = QDate(2027, 3, 1), qint64 customer = 1)
{
    db::OrderHeader h;
    h.orderDate = date;
    h.cstmrKey = customer;
    h.cstmrName = u"Shaked Build"_s;
    h.siteName = u"Tower B"_s;
    return db::OrderRepository(db).insert(h);
}

// A 12 mm line of `amount` bars, straight 6 m or bent (an L of 1 m).
inline qint64 addLine(db::Database &db, qint64 order, bool bent, double amount = 10, int package = 1)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.amount = amount;
    l.length = bent ? 1.0 : 6.0;
    l.shapeNum = bent ? 7 : 0;
    l.shapeInfo = bent ? bentShape() : QString();
    l.weight = amount * l.length * 0.888;
    l.realWeight = l.weight;
    l.packgNum = package;
    l.shapeType = bent ? u"כ"_s : u"י"_s;
    l.itemType = u"מ"_s;
    return db::OrderRepository(db).insertLine(l);
}

// The records printed on the order's tickets (one per line, or per group), as the symbols carry them.
inline QStringList ticketRecords(db::Database &db, qint64 order, bool grouped = false,
                                 const QString &grade = u"B500B"_s)
{
    static const shapes::MandrelDiameters mandrels;
    printing::TicketSelection selection;
    selection.orderKey = order;
    selection.grouped = grouped;
    const auto header = db::OrderRepository(db).find(order);
    return printing::machineRecordsOf(printing::loadTicketRows(db, selection),
                                      printing::MachineRecordContext::of(*header, grade, mandrels))
        .records;
}

// A user who may change order lines, and one who may only look at orders.
inline qint64 addUser(db::Database &db, bool mayEdit)
{
    db::UserRow u;
    u.userName = mayEdit ? u"floor"_s : u"viewer"_s;
    u.userCode = mayEdit ? u"11"_s : u"12"_s;
    u.userAuth = mayEdit ? QString(30, u'2') : QString(30, u'1');
    return db::UserRepository(db).insert(u);
}

} // namespace stationtest
