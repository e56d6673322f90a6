/*
 * Lays out shape rows as a printed list with two cards side by side in each detail band. `build`
 * creates the fixed elements once and hands the report its callbacks; on each band, `fillCard`
 * puts the next two rows into those same elements. `m_next` and `m_cardNo` carry the position
 * between bands and are reset before every run.
 */
#include "shapes/ShapeCardSheet.h"

#include "report/ReportDrawArea.h"
#include "report/ReportLabel.h"
#include "report/ReportShape.h"
#include "report/ReportUnits.h"
#include "shapes/DrawShape.h"
#include "shapes/ShapeText.h"

#include <QPainter>

using namespace Qt::StringLiterals;
using namespace report;

namespace shapes {

namespace {

const QString kFont = u"DejaVu Sans"_s;
constexpr double CardWidth = 397; // half of the 794-unit band
// The catalogue drawing's own picture: 283 × 114 units at its size factor of 1.5.
constexpr double CatalogueWidth = 283.0 / 1.5;
constexpr double CatalogueHeight = 114.0 / 1.5;

QString side(const char *name, int s)
{
    // The plain name belongs to the left card and the "2" to the right one. `build` and `fillCard`
    // must form the same names, since elements are found by them.
    return QString::fromLatin1(name) + (s == 0 ? QString() : u"2"_s);
}

} // namespace

ShapeCardSheet::ShapeCardSheet(QList<db::ShapeRow> rows, const MandrelDiameters &mandrels,
                               const QString &webAddress)
    : m_rows(std::move(rows)), m_mandrels(mandrels), m_imprint(imprint(webAddress))
{
    // The callbacks set up here capture `this`, so the sheet must outlive any run of its report.
    build();
}

QString ShapeCardSheet::imprint(const QString &webAddress)
{
    QString s = u"Issued Using  Bendwright System - Drusk Software"_s;
    if (!webAddress.trimmed().isEmpty())
        s += u" - "_s + webAddress.trimmed();
    return s;
}

void ShapeCardSheet::build()
{
    m_report.setTitle(tr("Shapes List"));
    m_report.setPageSetup(PageSetup::a4());
    // Without this reset a second run of the same report would start past the last row and find no
    // data.
    m_report.setBeforeRun([this] {
        m_next = 0;
        m_cardNo = 1;
        return true;
    });
    m_report.setNeedData([this] { return m_next < m_rows.size(); });

    ReportBand &band = m_report.addBand(BandKind::Detail, u"DetailBand"_s, unitsToMm(159));
    for (int s = 0; s < 2; ++s) {
        const double x = s * CardWidth;
        auto &frame = band.add<ReportShape>(side("QROrderNumFrame", s), unitsRect(x + 8, 10, 64, 26));
        frame.setPenWidthMm(0.3);
        auto &code =
            band.add<ReportLabel>(s == 0 ? u"QROrderNum"_s : u"QROrderNum2"_s, unitsRect(x + 10, 12, 60, 22));
        code.setFont(kFont, 11, true);
        code.setAlignment(Qt::AlignCenter);
        auto &no =
            band.add<ReportLabel>(s == 0 ? u"LineNum1"_s : u"LineNum2"_s, unitsRect(x + 8, 42, 64, 18));
        no.setFont(kFont, 8);
        no.setAlignment(Qt::AlignCenter);
        band.add<ReportDrawArea>(s == 0 ? u"QRDrawImage1"_s : u"QRDrawImage2"_s,
                                 unitsRect(x + 80, 4, 283, 123));
        auto &imp = band.add<ReportLabel>(side("Imprint", s), unitsRect(x + 80, 130, 310, 16), m_imprint);
        imp.setFont(kFont, 5.5);
        imp.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The imprint is Latin text: it reads left to right on every page.
        imp.setTextDirection(Qt::LeftToRight);
    }
    // Moves on two rows per band even when only one is left: five rows take three bands, `m_next`
    // ends at 6, and the right card of the last band stays blank.
    band.setBeforePrint([this](ReportBand &b, bool &) {
        for (int s = 0; s < 2; ++s) {
            fillCard(b, s, m_next);
            ++m_next;
        }
    });
}

void ShapeCardSheet::fillCard(ReportBand &band, int s, int row)
{
    const bool present = row < m_rows.size();
    auto *code = band.find<ReportLabel>(s == 0 ? u"QROrderNum"_s : u"QROrderNum2"_s);
    auto *no = band.find<ReportLabel>(s == 0 ? u"LineNum1"_s : u"LineNum2"_s);
    auto *pic = band.find<ReportDrawArea>(s == 0 ? u"QRDrawImage1"_s : u"QRDrawImage2"_s);
    // The elements are reused from band to band, so they are switched both ways: off for a missing
    // card, and on again for the next run.
    for (const QString &name : {side("QROrderNumFrame", s), side("Imprint", s)})
        band.element(name)->setEnabled(present);
    code->setEnabled(present);
    no->setEnabled(present);
    pic->setEnabled(present);
    if (!present)
        return;
    const db::ShapeRow &r = m_rows.at(row);
    code->setCaption(QString::number(r.code));
    no->setCaption(QString::number(m_cardNo++));
    const QStringList lines = ShapeText::fromMemo(r.linesInfo).lines();
    const MandrelDiameters *mandrels = &m_mandrels;
    // The lines are captured by value because they belong to this card. The mandrel table is
    // captured by pointer to the object given to the constructor, which must therefore still exist
    // when the picture is drawn.
    pic->setDrawFunction([lines, mandrels](QPainter &p, const QRectF &rect) {
        if (lines.isEmpty())
            return;
        p.save();
        p.translate(rect.topLeft());
        // The smaller ratio keeps the whole picture inside the area without distortion. For an
        // area of 283 × 123 the ratios are 1.5 and about 1.62, so 1.5 is used and 4.5 remains
        // above and below.
        const double scale = std::min(rect.width() / CatalogueWidth, rect.height() / CatalogueHeight);
        p.translate((rect.width() - CatalogueWidth * scale) / 2,
                    (rect.height() - CatalogueHeight * scale) / 2);
        p.scale(scale, scale);
        // Set after scaling, so the clip is given in the picture's own units.
        p.setClipRect(QRectF(0, 0, CatalogueWidth, CatalogueHeight));
        p.setRenderHint(QPainter::Antialiasing);
        DrawShapeBothPasses(lines, p, 1, u"0"_s, DrawMode::Catalogue, true, *mandrels);
        p.restore();
    });
}

} // namespace shapes
