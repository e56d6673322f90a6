#pragma once

#include "base/SettingsKeys.h"
#include "report/PageSetup.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace base {
class Settings;
}

namespace printing {

// The ticket paper choices, in the order they are offered.
enum class TicketPaper { A4, A3, Custom };

// The page of the tickets report for one paper choice: the page set-up, the height of the band that
// holds a pair of tickets, and whether the band's right-hand ticket is filled.
struct TicketPage
{
    TicketPaper paper = TicketPaper::A4;
    report::PageSetup setup;
    double bandHeightMm = 0;
    bool twoTickets = true;
};

// The printing keys of the settings file, read once into typed values. Numbers that are empty or do
// not read as numbers are 0; texts are trimmed.
struct TicketSettings
{
    double topM = 0;
    QString cncl; // raw, as shown beside the non-cutting lengths
    int ordl = 0;
    int iso = 0;
    int smh = 0;
    int flatLenghtChck = 0;
    double pLength = 0; // custom label length, mm
    double pWidth = 0;  // custom label width, mm
    int bandSize = 0;
    QString pageSize;
    int selPage = 0;
    QString defPage;
    int barcodeTickets = 0; // 1: the printing dialog offers the machine-data symbol
    QString steelGrade = base::setting::SteelGrade.defaultText(); // the grade written into machine records

    static TicketSettings fromSettings(const base::Settings &settings);

    bool largeTopMargin() const { return topM > 0; }
    bool separatorLines() const { return ordl > 0; }
    bool weightSummaryAllowed() const { return smh == 1; }
    bool flatLengthChecked() const { return flatLenghtChck == 1; }
    bool pageChoiceEnabled() const { return selPage != 0; }
    bool barcodesOffered() const { return barcodeTickets == 1; }

    enum class QualityMark { None, Standard, Iso };
    // 2: the standard mark (tavt.bmp); any other positive value: the ISO mark (iso.bmp).
    QualityMark qualityMark() const;

    // The non-cutting bar lengths in metres, in list order; elements that are not numbers are left
    // out. An empty list (or one with no number) means the single length 12.
    QList<double> nonCuttingLengths() const;
    // One fragment ' ("Length"=x) or ' per length, for the order sheet's cutting-weight sum. Built from
    // the numbers only, so no text of the settings file reaches the SQL.
    QString nonCuttingCondition() const;

    QList<TicketPaper> paperChoices() const;
    // The choice DefPage names ("A4" when it is empty); the first choice when it names none offered.
    TicketPaper initialPaper() const;

    TicketPage page(TicketPaper paper) const;
};

// "A4", "A3", "Custom": the names the settings file uses.
QString paperName(TicketPaper paper);

} // namespace printing
