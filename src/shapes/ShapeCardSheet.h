#pragma once

#include "db/ShapeRepository.h"
#include "report/Report.h"
#include "shapes/MandrelDiameters.h"

#include <QCoreApplication>
#include <QList>

namespace shapes {

// The printed catalogue: A4 pages of cards, two per band, each with the shape's number in a frame, its
// running number and its picture (catalogue drawing), and the imprint line under the picture.
class ShapeCardSheet final
{
    Q_DECLARE_TR_FUNCTIONS(ShapeCardSheet)

public:
    ShapeCardSheet(QList<db::ShapeRow> rows, const MandrelDiameters &mandrels, const QString &webAddress);
    Q_DISABLE_COPY_MOVE(ShapeCardSheet)

    report::Report &report() { return m_report; }

    // "Issued Using  " followed by the program, its maker and the maker's web address.
    static QString imprint(const QString &webAddress);

private:
    void build();
    void fillCard(report::ReportBand &band, int side, int row);

    report::Report m_report;
    QList<db::ShapeRow> m_rows;
    const MandrelDiameters &m_mandrels;
    QString m_imprint;
    int m_next = 0;   // next row of the catalogue
    int m_cardNo = 1; // running card number
};

} // namespace shapes
