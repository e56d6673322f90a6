#include "printing/LinePrintFilter.h"

using namespace Qt::StringLiterals;

namespace printing {

QString lineColumnSql(LineColumn column)
{
    switch (column) {
    case LineColumn::Serial:
        return u"OrdrItemsKey"_s;
    case LineColumn::Package:
        return u"PackgNum"_s;
    case LineColumn::Item:
        return u"ItemKey"_s;
    case LineColumn::Shape:
        return u"ShapeNum"_s;
    case LineColumn::Process:
        return u"ShapeType"_s;
    case LineColumn::Length:
        return u"\"Length\""_s;
    case LineColumn::Weight:
        return u"Weight"_s;
    case LineColumn::Amount:
        return u"Amount"_s;
    case LineColumn::WeighingDoc:
        return u"WKey"_s;
    case LineColumn::Remarks:
        return u"ItemsMemo"_s;
    case LineColumn::ItemCode:
        return u"ItemCode"_s;
    }
    return u"OrdrItemsKey"_s;
}

namespace {

QList<LineColumn> allColumns()
{
    QList<LineColumn> all;
    for (int i = 0; i < LineColumnCount; ++i)
        all << LineColumn(i);
    return all;
}

} // namespace

QList<LineColumn> sortChoices(int list)
{
    QList<LineColumn> choices = allColumns();
    if (list >= 2)
        choices.removeAll(LineColumn::Remarks);
    return choices;
}

QList<LineColumn> filterChoices()
{
    QList<LineColumn> choices = allColumns();
    choices.removeAll(LineColumn::ItemCode);
    return choices;
}

QString sortClause(const QList<std::optional<LineColumn>> &lists)
{
    if (lists.isEmpty() || !lists.first())
        return {};
    QString clause = u" ORDER BY "_s + lineColumnSql(*lists.first());
    for (qsizetype i = 1; i < lists.size(); ++i)
        if (lists[i])
            clause += u", "_s + lineColumnSql(*lists[i]);
    return clause;
}

SqlCondition lineFilterCondition(const LineFilter &filter)
{
    SqlCondition c;
    if (filter.weighingDoc >= 1) {
        c.sql += u" AND WKey = :lfDoc"_s;
        c.params.insert(u"lfDoc"_s, filter.weighingDoc);
    } else {
        if (!filter.advanced) {
            c.sql += u" AND PackgNum BETWEEN :lfFrom AND :lfTo"_s;
            c.params.insert(u"lfFrom"_s, filter.fromPackage);
            c.params.insert(u"lfTo"_s, filter.toPackage);
        } else if (filter.column == LineColumn::Process) {
            c.sql += u" AND ShapeType = :lfCode"_s;
            c.params.insert(u"lfCode"_s, filter.processCode);
        } else if (filter.column == LineColumn::Remarks) {
            c.sql += u" AND ItemsMemo = :lfMemo"_s;
            c.params.insert(u"lfMemo"_s, filter.remark);
        } else if (filter.column != LineColumn::ItemCode) {
            c.sql += u" AND "_s + lineColumnSql(filter.column) + u" BETWEEN :lfFrom AND :lfTo"_s;
            c.params.insert(u"lfFrom"_s, filter.rangeFrom);
            c.params.insert(u"lfTo"_s, filter.rangeTo);
        }
        if (filter.weighing == WeighingFilter::InDocument)
            c.sql += u" AND WKey > -1"_s;
        else if (filter.weighing == WeighingFilter::NotInDocument)
            c.sql += u" AND WKey = -1"_s;
    }
    if (filter.colour) {
        c.sql += u" AND CartColor = :lfColour"_s;
        c.params.insert(u"lfColour"_s, *filter.colour);
    }
    if (filter.status) {
        c.sql += u" AND cFlag = :lfStatus"_s;
        c.params.insert(u"lfStatus"_s, *filter.status);
    }
    return c;
}

} // namespace printing
