// The printed cutting list of hand-made plans, laid out by the report engine: every piece listed once
// under its pattern with its order, line and ticket, the pattern's figures on its first piece only, the
// totals per item and overall, the lines left out with their reasons and the warnings, in Hebrew,
// Arabic and English; several pages; the PDF read back and put in place only when complete.
// With BENDWRIGHT_GRAB_DIR set, the pages are also saved as PNGs for a look.
#include "CutPlans.h"
#include "app/ui/LanguageManager.h"
#include "cutting/CuttingListReport.h"
#include "report/PageCollector.h"
#include "report/ReportLabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using cutting::CuttingListReport;
using cutting::CuttingPlan;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of a page as pdftotext lays them out, spaces simplified, direction marks dropped.
QStringList pdfLines(const QString &pdf, int page)
{
    static const QRegularExpression marks(u"[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
    QString text = run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                        QString::number(page), pdf, u"-"_s});
    QStringList out;
    for (const QString &line : text.remove(marks).normalized(QString::NormalizationForm_KC).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            out << line.simplified();
    }
    return out;
}

// With BENDWRIGHT_GRAB_DIR set, the PDF's pages as PNGs for a look.
void grab(const QString &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"110"_s, pdf, dir + u'/' + name});
}

std::vector<report::ReportPage> layOut(CuttingListReport &list)
{
    report::PageCollector pages;
    if (list.report().run(pages) != report::RunResult::Completed)
        return {};
    return pages.takePages();
}

QString textOf(const report::PlacedBand &band, const QString &element)
{
    for (const auto &e : band.elements) {
        if (e->name() == element)
            return e->text({});
    }
    return u"-"_s; // not printed
}

// Every occurrence of a band over all pages, in printing order.
std::vector<const report::PlacedBand *> occurrences(const std::vector<report::ReportPage> &pages,
                                                    const QString &band)
{
    std::vector<const report::PlacedBand *> out;
    for (const auto &page : pages) {
        for (const auto &placed : page.bands) {
            if (placed.name == band)
                out.push_back(&placed);
        }
    }
    return out;
}

// "order/line ticket length" of each printed piece.
QStringList printedPieces(const std::vector<report::ReportPage> &pages)
{
    QStringList out;
    for (const auto *b : occurrences(pages, u"PieceBand"_s))
        out << textOf(*b, u"Order"_s) + u'/' + textOf(*b, u"Line"_s) + u' ' + textOf(*b, u"Ticket"_s) + u' ' +
                   textOf(*b, u"Length"_s);
    return out;
}

QStringList planPieces(const CuttingPlan &plan)
{
    QStringList out;
    for (const auto &item : plan.items) {
        for (const auto &pattern : item.patterns) {
            for (const auto &p : pattern.pieces)
                out << u"%1/%2 %3 %4"_s.arg(p.orderNum).arg(p.lineNum).arg(p.ticketKey).arg(p.length);
        }
    }
    return out;
}

} // namespace

class TestCuttingListReport final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void languages_data();
    void languages();
    void patternsAndTotals();
    void severalPages();
    void emptyPlan();
    void pdf_data();
    void pdf();
    void fileOnlyWhenComplete();

private:
    QTemporaryDir m_dir;
};

void TestCuttingListReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    app::LanguageManager::apply(app::Language::English);
}

void TestCuttingListReport::cleanup()
{
    app::LanguageManager::apply(app::Language::English);
}

void TestCuttingListReport::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("mesh"); // the reason of a mesh line
    QTest::newRow("hebrew") << int(app::Language::Hebrew) << u"רשת: נמכרת שלמה"_s;
    QTest::newRow("arabic") << int(app::Language::Arabic) << u"شبكة: تباع كاملة"_s;
    QTest::newRow("english") << int(app::Language::English) << u"mesh: sold whole"_s;
}

void TestCuttingListReport::languages()
{
    QFETCH(int, language);
    QFETCH(QString, mesh);
    app::LanguageManager::apply(app::Language(language));
    const bool rtl = app::Language(language) != app::Language::English;

    const CuttingPlan plan = cutplans::twoItems();
    CuttingListReport list(plan, u"Bendwright Steel"_s, u"Orders 5001-5002"_s);
    QCOMPARE(list.report().layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const auto pages = layOut(list);
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages.front().rightToLeft, rtl);

    // Every piece once, in cutting order, with its order, line and ticket.
    QCOMPARE(printedPieces(pages), planPieces(plan));

    // Every fixed text is in the language: in Hebrew and Arabic no text of Latin letters alone.
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    static const QRegularExpression rtlLetter(u"[\\x{0590}-\\x{06FF}]"_s);
    const QStringList fixedTexts = {u"PageHeaderBand"_s, u"ItemBand"_s,        u"ItemTotalsBand"_s,
                                    u"TotalsBand"_s,     u"SkippedHeadBand"_s, u"WarningsHeadBand"_s,
                                    u"PageFooterBand"_s};
    for (const QString &name : fixedTexts) {
        const auto found = occurrences(pages, name);
        QVERIFY2(!found.empty(), qPrintable(name));
        for (const auto &e : found.front()->elements) {
            const QString text = e->text({});
            if (e->name() == u"CompanyName"_s || e->name() == u"Scope"_s || !text.contains(latin))
                continue;
            QVERIFY2(text.contains(rtlLetter) == rtl, qPrintable(name + u": "_s + text));
        }
    }
    // The item's heading holds its diameter and name; the unnamed item its diameter alone.
    const auto items = occurrences(pages, u"ItemBand"_s);
    QCOMPARE(items.size(), size_t(2));
    QVERIFY(textOf(*items[0], u"ItemTitle"_s).contains(u"12"_s));
    QVERIFY(textOf(*items[0], u"ItemTitle"_s).contains(u"B500 12"_s));
    QVERIFY(textOf(*items[1], u"ItemTitle"_s).contains(u"8"_s));
    QCOMPARE(textOf(*items[1], u"ItemTitle"_s).isRightToLeft(), rtl);

    // The lines left out, each with its reason in the language.
    const auto skipped = occurrences(pages, u"SkippedBand"_s);
    QCOMPARE(skipped.size(), size_t(2));
    QCOMPARE(textOf(*skipped[0], u"SkipOrder"_s), u"5002"_s);
    QCOMPARE(textOf(*skipped[0], u"SkipLine"_s), u"4"_s);
    QCOMPARE(textOf(*skipped[0], u"SkipReason"_s), mesh);
    QCOMPARE(textOf(*skipped[1], u"SkipLine"_s), u"5"_s);
    QCOMPARE(textOf(*skipped[1], u"SkipReason"_s),
             CuttingListReport::reasonText(cutting::SkipReason::TooLong));
    QCOMPARE(CuttingListReport::reasonText(cutting::SkipReason::TooLong).isRightToLeft(), rtl);
    const auto warnings = occurrences(pages, u"WarningBand"_s);
    QCOMPARE(warnings.size(), size_t(1));
    QCOMPARE(textOf(*warnings[0], u"WarningText"_s), plan.warnings.front());
}

void TestCuttingListReport::patternsAndTotals()
{
    const CuttingPlan plan = cutplans::twoItems();
    CuttingListReport list(plan, u"Co"_s, QString());
    const auto pages = layOut(list);
    const auto pieces = occurrences(pages, u"PieceBand"_s);
    QCOMPARE(pieces.size(), size_t(6));
    // The pattern's figures stand on its first piece, and only there; the cut number counts within it.
    const QStringList fields = {u"PatternNo"_s, u"Count"_s, u"Stock"_s, u"From"_s,
                                u"Offcut"_s,    u"Kept"_s,  u"CutNo"_s};
    const QStringList expected[] = {
        {u"1"_s, u"2"_s, u"12000"_s, u"new bar"_s, u"3050"_s, u"kept"_s, u"1"_s},
        {QString(), QString(), QString(), QString(), QString(), QString(), u"2"_s},
        {QString(), QString(), QString(), QString(), QString(), QString(), u"3"_s},
        {u"2"_s, u"1"_s, u"3200"_s, u"remnant"_s, u"100"_s, u"scrap"_s, u"1"_s},
        {u"1"_s, u"1"_s, u"12000"_s, u"new bar"_s, u"2000"_s, u"scrap"_s, u"1"_s},
        {QString(), QString(), QString(), QString(), QString(), QString(), u"2"_s},
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        QStringList got;
        for (const QString &f : fields)
            got << textOf(*pieces[i], f);
        QCOMPARE(got, expected[i]);
        // The line between patterns only above a pattern's first piece.
        QCOMPARE(textOf(*pieces[i], u"PatternLine"_s) != u"-"_s, !expected[i][0].isEmpty());
    }

    // Per item, then the whole plan (its bound the items' bounds added up).
    const QStringList figures = {u"Bars"_s,    u"RemnantsUsed"_s, u"RemnantsMade"_s, u"ScrapMm"_s,
                                 u"ScrapKg"_s, u"ScrapPercent"_s, u"Bound"_s};
    const auto values = [&figures](const report::PlacedBand *band) {
        QStringList out;
        for (const QString &f : figures)
            out << textOf(*band, f);
        return out;
    };
    const auto itemTotals = occurrences(pages, u"ItemTotalsBand"_s);
    QCOMPARE(itemTotals.size(), size_t(2));
    QCOMPARE(values(itemTotals[0]),
             (QStringList{u"2"_s, u"1"_s, u"2"_s, u"100"_s, u"0.1"_s, u"0.4 %"_s, u"1.93"_s}));
    QCOMPARE(values(itemTotals[1]),
             (QStringList{u"1"_s, u"0"_s, u"0"_s, u"2000"_s, u"0.8"_s, u"16.7 %"_s, u"0.84"_s}));
    const auto totals = occurrences(pages, u"TotalsBand"_s);
    QCOMPARE(totals.size(), size_t(1));
    QCOMPARE(values(totals[0]),
             (QStringList{u"3"_s, u"1"_s, u"2"_s, u"2100"_s, u"0.9"_s, u"5.4 %"_s, u"2.77"_s}));
    // The order of the rows: item, its pieces, its totals; the plan's totals after the last item.
    QStringList order;
    for (const auto &b : pages.front().bands) {
        if (b.kind == report::BandKind::Child)
            order << b.name;
    }
    QCOMPARE(order,
             (QStringList{u"ItemBand"_s, u"PieceBand"_s, u"PieceBand"_s, u"PieceBand"_s, u"PieceBand"_s,
                          u"ItemTotalsBand"_s, u"ItemBand"_s, u"PieceBand"_s, u"PieceBand"_s,
                          u"ItemTotalsBand"_s, u"TotalsBand"_s, u"SkippedHeadBand"_s, u"SkippedBand"_s,
                          u"SkippedBand"_s, u"WarningsHeadBand"_s, u"WarningBand"_s}));
}

void TestCuttingListReport::severalPages()
{
    // 30 patterns of 5 pieces: 150 piece rows do not fit one page.
    CuttingPlan plan;
    cutting::ItemPlan item;
    item.diameter = 10;
    item.itemName = u"B500 10"_s;
    for (int p = 0; p < 30; ++p) {
        cutting::PlanPattern pattern{12000, 0, 1, {}, 2000, true};
        for (int k = 0; k < 5; ++k)
            pattern.pieces.push_back(cutplans::piece(1000 + p, 7000 + p, k + 1, 2000));
        item.patterns.push_back(pattern);
    }
    item.bars = 30;
    plan.items = {item};
    plan.bars = 30;
    CuttingListReport list(plan, u"Co"_s, u"Orders 7000-7029"_s);
    const auto pages = layOut(list);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QCOMPARE(printedPieces(pages), planPieces(plan));
    for (const auto &page : pages) {
        QVERIFY(page.find(u"PageHeaderBand"_s));
        const auto *footer = page.find(u"PageFooterBand"_s);
        QVERIFY(footer);
        report::PaintContext context;
        context.pageNumber = page.number;
        for (const auto &e : footer->elements) {
            if (e->name() == u"PageNumber"_s)
                QCOMPARE(e->text(context), u"Page %1"_s.arg(page.number));
        }
        // Nothing runs into the footer.
        for (const auto &b : page.bands) {
            if (b.kind == report::BandKind::Child)
                QVERIFY(b.rectMm.bottom() <= footer->rectMm.top() + 1e-6);
        }
    }
    QVERIFY(pages.back().find(u"TotalsBand"_s));

    // A page that starts inside the item repeats its heading; inside a pattern, also the pattern's
    // figures, so that every piece on the page is read with its bar.
    int seen = 0; // pieces on the pages before
    for (const auto &page : pages) {
        const auto *continued = page.find(u"ContinuedBand"_s);
        QCOMPARE(continued != nullptr, page.number > 1);
        const int first = seen;
        seen += page.count(u"PieceBand"_s);
        if (!continued)
            continue;
        QCOMPARE(textOf(*continued, u"ItemTitle"_s), u"Diameter 10 mm: B500 10 (continued)"_s);
        QCOMPARE(textOf(*continued, u"LengthT"_s).simplified(), u"Length (mm)"_s);
        const bool inPattern = first % 5 != 0;
        QCOMPARE(textOf(*continued, u"PatternNo"_s), inPattern ? QString::number(first / 5 + 1) : u"-"_s);
        QCOMPARE(textOf(*page.find(u"PieceBand"_s), u"PatternNo"_s),
                 inPattern ? QString() : QString::number(first / 5 + 1));
    }
    QCOMPARE(seen, 150);

    if (!qEnvironmentVariableIsEmpty("BENDWRIGHT_GRAB_DIR")) {
        app::LanguageManager::apply(app::Language::Hebrew);
        const QString pdf = m_dir.filePath(u"pages.pdf"_s);
        QVERIFY(CuttingListReport::writePdf(plan, u"Co"_s, u"7000-7029"_s, pdf));
        grab(pdf, u"cutting_list_pages"_s);
    }
}

void TestCuttingListReport::emptyPlan()
{
    CuttingListReport list(CuttingPlan{}, u"Co"_s, QString());
    const auto pages = layOut(list);
    QCOMPARE(pages.size(), size_t(1));
    QVERIFY(pages.front().find(u"NothingBand"_s));
    const auto *totals = pages.front().find(u"TotalsBand"_s);
    QVERIFY(totals);
    QCOMPARE(textOf(*totals, u"Bars"_s), u"0"_s);
    QVERIFY(!pages.front().find(u"SkippedHeadBand"_s));
    QVERIFY(!pages.front().find(u"WarningsHeadBand"_s));
}

void TestCuttingListReport::pdf_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("firstPiece"); // the first pattern's line as read back
    QTest::newRow("hebrew") << int(app::Language::Hebrew)
                            << u"5001-1 1 5001 3000 1 נשמר 3050 מוט חדש 12000 2 1"_s;
    QTest::newRow("arabic") << int(app::Language::Arabic)
                            << u"5001-1 1 5001 3000 1 محفوظ 3050 قضيب جديد 12000 2 1"_s;
    QTest::newRow("english") << int(app::Language::English)
                             << u"1 2 12000 new bar 3050 kept 1 3000 5001 1 5001-1"_s;
}

void TestCuttingListReport::pdf()
{
    QFETCH(int, language);
    QFETCH(QString, firstPiece);
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
        // In CI a missing reader is a broken setup and must not pass quietly.
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL("poppler-utils is needed to read the PDF back");
        QSKIP("poppler-utils is needed to read the PDF back");
    }
    app::LanguageManager::apply(app::Language(language));
    const QString pdf = m_dir.filePath(u"list_%1.pdf"_s.arg(language));
    QString error;
    QVERIFY2(
        CuttingListReport::writePdf(cutplans::twoItems(), u"Bendwright Steel"_s, u"5001-5002"_s, pdf, &error),
        qPrintable(error));
    const QStringList l = pdfLines(pdf, 1);
    QCOMPARE(l.value(0), u"Bendwright Steel"_s);
    // pdftotext may split a short Hebrew word into letters: compared without spaces, the order still counts.
    QStringList compact = l;
    compact.replaceInStrings(u" "_s, QString());
    QVERIFY2(compact.contains(QString(firstPiece).remove(u' ')), qPrintable(l.join(u'\n')));
    // The remnant pattern and the ticket of its one piece.
    QVERIFY2(l.join(u'\n').contains(u"5002-1"_s), qPrintable(l.join(u'\n')));

    grab(pdf, u"cutting_list_"_s + QString::fromLatin1(QTest::currentDataTag()));
}

void TestCuttingListReport::fileOnlyWhenComplete()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(u"list.pdf"_s);
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    QVERIFY2(CuttingListReport::writePdf(cutplans::twoItems(), u"Co"_s, QString(), pdf, &error),
             qPrintable(error));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.pdf"_s});

    // A folder that does not exist: an error naming the file, and no file.
    const QString nowhere = dir.filePath(u"missing/list.pdf"_s);
    error.clear();
    QVERIFY(!CuttingListReport::writePdf(cutplans::twoItems(), u"Co"_s, QString(), nowhere, &error));
    QVERIFY2(error.contains(nowhere), qPrintable(error));
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.pdf"_s});
}

QTEST_MAIN(TestCuttingListReport)
#include "test_cutting_list_report.moc"
