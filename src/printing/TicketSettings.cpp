/*
 * Turns the raw texts of the settings file into typed ticket settings and derives from them the
 * quality mark, the non-cutting lengths with their SQL fragment, the papers on offer and the page
 * set-up of a chosen paper. fromSettings() reads the file's values once; the other methods compute
 * afresh from the stored fields, so a field changed later shows in the next result. Paper names
 * tie the stored default to the choices, and page() then takes the chosen paper.
 */
#include "printing/TicketSettings.h"

#include "base/Settings.h"
#include "report/ReportUnits.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

// The designed height of the band that holds two tickets, in screen units.
constexpr double StandardBandUnits = 280;
// A label-long band stops this short of the label so that it never spills onto the next one.
constexpr double LabelBandShortfallMm = 0.15;

int integerOf(const base::Settings &s, const base::SettingKey &key)
{
    bool ok = false;
    // toInt() must take the whole text: "2.0" or "3 mm" fails and gives 0.
    const int v = s.value(key).trimmed().toInt(&ok);
    return ok ? v : 0;
}

double decimalOf(const base::Settings &s, const base::SettingKey &key)
{
    bool ok = false;
    const double v = s.value(key).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

QString paperName(TicketPaper paper)
{
    switch (paper) {
    case TicketPaper::A4:
        return u"A4"_s;
    case TicketPaper::A3:
        return u"A3"_s;
    case TicketPaper::Custom:
        break;
    }
    return u"Custom"_s;
}

TicketSettings TicketSettings::fromSettings(const base::Settings &s)
{
    using namespace base::setting;
    TicketSettings t;
    t.topM = decimalOf(s, TopM);
    t.cncl = s.value(CNCL).trimmed();
    t.ordl = integerOf(s, ORDL);
    t.iso = integerOf(s, ISO);
    t.smh = integerOf(s, SMH);
    t.flatLenghtChck = integerOf(s, FlatLenghtChck);
    t.pLength = decimalOf(s, PLength);
    t.pWidth = decimalOf(s, PWidth);
    t.bandSize = integerOf(s, BandSize);
    t.pageSize = s.value(PageSize).trimmed();
    t.barcodeTickets = integerOf(s, BarcodeTickets);
    t.steelGrade = s.value(SteelGrade).trimmed();
    t.selPage = integerOf(s, SelPage);
    t.defPage = s.value(DefPage).trimmed();
    return t;
}

TicketSettings::QualityMark TicketSettings::qualityMark() const
{
    if (iso <= 0)
        return QualityMark::None;
    return iso == 2 ? QualityMark::Standard : QualityMark::Iso;
}

QList<double> TicketSettings::nonCuttingLengths() const
{
    // The comma only separates, so "12, 11.7, x" gives 12 and 11.7, while "11,7" gives the two
    // lengths 11 and 7.
    QList<double> lengths;
    for (const QString &element : cncl.split(u',')) {
        bool ok = false;
        const double v = element.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v))
            lengths << v;
    }
    if (lengths.isEmpty())
        lengths << 12.0;
    return lengths;
}

QString TicketSettings::nonCuttingCondition() const
{
    QString condition;
    // Every fragment ends in "or", the last one too, so the SQL that takes this text must go on
    // with another condition. Fifteen digits write 11.7 as 11.7; seventeen would give
    // 11.699999999999999.
    for (const double length : nonCuttingLengths())
        condition += u" (\"Length\"="_s + QString::number(length, 'g', 15) + u") or "_s;
    return condition;
}

QList<TicketPaper> TicketSettings::paperChoices() const
{
    // A4 is offered unconditionally and comes first, which gives initialPaper() its fallback.
    QList<TicketPaper> choices{TicketPaper::A4};
    if (pageSize.compare(u"A3"_s, Qt::CaseInsensitive) == 0)
        choices << TicketPaper::A3;
    if (pLength > 0 && pWidth > 0)
        choices << TicketPaper::Custom;
    return choices;
}

TicketPaper TicketSettings::initialPaper() const
{
    const QString wanted = defPage.isEmpty() ? u"A4"_s : defPage;
    const QList<TicketPaper> choices = paperChoices();
    for (const TicketPaper p : choices) {
        if (paperName(p) == wanted)
            return p;
    }
    // The default may name a paper not on offer, such as "Custom" while a label size is 0.
    return choices.first();
}

TicketPage TicketSettings::page(TicketPaper paper) const
{
    TicketPage page;
    page.paper = paper;
    page.bandHeightMm = report::unitsToMm(StandardBandUnits);
    switch (paper) {
    case TicketPaper::A4:
        page.setup = report::PageSetup::a4();
        break;
    case TicketPaper::A3:
        page.setup = report::PageSetup::a3(QPageLayout::Landscape);
        // Landscape A3 is 420 mm wide, so with no margins or spacing each column is 210 mm, the
        // width of an A4 sheet.
        page.setup.columns = 2;
        break;
    case TicketPaper::Custom:
        page.setup = report::PageSetup::custom(pWidth, pLength);
        page.twoTickets = false;
        // With bandSize 0 a label keeps the standard band height; otherwise a 100 mm label gets a
        // band of 99.85 mm.
        if (bandSize != 0)
            page.bandHeightMm = pLength - LabelBandShortfallMm;
        break;
    }
    // The band is the whole sheet's width: the tickets carry their own white border, so four bands of
    // two tickets fill an A4 sheet as the perforated stock has them.
    page.setup.marginsMm = QMarginsF(0, 0, 0, 0);
    page.setup.columnSpacingMm = 0;
    return page;
}

} // namespace printing
