// The orders list as a real PDF read back with poppler's pdftotext: titles, the sixth column in its three
// modes with and without its sum, running numbers over several pages with the page footer, the empty
// list, right to left in Hebrew, and the file put in place only when complete.
// With BENDWRIGHT_GRAB_DIR set, the pages are also saved as PNGs for a look.
#include "app/ui/LanguageManager.h"
#include "printing/OrdersListReport.h"
#include "printing/ui/OrdersListPreview.h"
#include "report/PageCollector.h"
#include "report/PagePainter.h"
#include "report/ReportLabel.h"
#include "report/ui/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using orders::OrderListRow;
using orders::SixthColumn;
using printing::OrdersListReport;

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
QStringList lines(const QString &pdf, int page)
{
    static const QRegularExpression marks(u"[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
    QString text = run(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                        QString::number(page), pdf, u"-"_s});
    QStringList out;
    // Arabic comes back in its presentation forms; compatibility normalisation gives the letters again.
    for (const QString &line : text.remove(marks).normalized(QString::NormalizationForm_KC).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            out << line.simplified();
    }
    return out;
}

int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    return pages.match(run(u"pdfinfo"_s, {pdf})).captured(1).toInt();
}

OrderListRow row(qint64 key, const QDate &date, const QString &name, qint64 cstmrOrder, const QString &site,
                 const QString &address, double weight, std::optional<double> closed = std::nullopt)
{
    OrderListRow r;
    r.header.orderKey = key;
    r.header.orderDate = date;
    r.header.cstmrName = name;
    r.header.cstmrOrderNum = cstmrOrder;
    r.header.siteName = site;
    r.header.siteAddrs = address;
    r.header.totalWeight = weight;
    r.totalClosed = closed;
    return r;
}

// Three orders: weights 1234.4 + 2000.6 + 15.5 = 3250.5, loaded 500.25 + nothing + 99.5 = 599.75.
QList<OrderListRow> threeOrders()
{
    return {row(101, QDate(2026, 3, 2), u"Alon Building"_s, 4471, u"Haifa Port"_s, u"Hanamal 12"_s, 1234.4,
                500.25),
            row(205, QDate(2026, 3, 14), u"ש. כהן קבלנים"_s, 12, u"מגדלי הים"_s, u"הרצל 7"_s, 2000.6),
            row(317, QDate(2026, 4, 1), u"Negev Works"_s, 88, u"Dimona"_s, u"Industrial Zone"_s, 15.5, 99.5)};
}

// What the summary band printed under a column, "-" when the band is missing.
QString summaryText(const std::vector<report::ReportPage> &pages, const QString &element)
{
    const report::PlacedBand *summary = pages.back().find(u"SummaryBand"_s);
    if (!summary)
        return u"-"_s;
    for (const auto &e : summary->elements) {
        if (e->name() == element)
            return e->text({});
    }
    return QString();
}

std::vector<report::ReportPage> layOut(OrdersListReport &list)
{
    report::PageCollector pages;
    if (list.report().run(pages) != report::RunResult::Completed)
        return {};
    return pages.takePages();
}

} // namespace

class TestOrdersListReport final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sixthColumn_data();
    void sixthColumn();
    void emptyList();
    void severalPages();
    void rightToLeftInHebrew_data();
    void rightToLeftInHebrew();
    void longNamesStayInTheirColumn();
    void fileOnlyWhenComplete();
    void preview();

private:
    void grab(const QString &pdf, const QString &name);

    QTemporaryDir m_dir;
};

void TestOrdersListReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    app::LanguageManager::apply(app::Language::English);
    for (const QString &tool : {u"pdftotext"_s, u"pdfinfo"_s}) {
        if (!QStandardPaths::findExecutable(tool).isEmpty())
            continue;
        // In CI a missing reader is a broken setup and must not pass quietly.
        const QByteArray message = "poppler-utils is needed to read the PDF back; missing " + tool.toUtf8();
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL(message.constData());
        QSKIP(message.constData());
    }
}

void TestOrdersListReport::cleanupTestCase()
{
    app::LanguageManager::apply(app::Language::English);
}

void TestOrdersListReport::grab(const QString &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QFile::remove(dir + u'/' + name + u".pdf"_s);
    QFile::copy(pdf, dir + u'/' + name + u".pdf"_s);
    run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"110"_s, pdf, dir + u'/' + name});
}

void TestOrdersListReport::sixthColumn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("cells"); // the sixth column of rows 1 and 3
    QTest::addColumn<QString>("sums");      // the summary line

    QTest::newRow("address") << int(SixthColumn::Address) << u"Address"_s
                             << QStringList{u"Hanamal 12"_s, u"Industrial Zone"_s} << u"3251"_s;
    QTest::newRow("loaded") << int(SixthColumn::Loaded) << u"Loaded"_s << QStringList{u"500"_s, u"100"_s}
                            << u"600 3251"_s;
    QTest::newRow("closed") << int(SixthColumn::Closed) << u"Closed"_s << QStringList{u"500"_s, u"100"_s}
                            << u"600 3251"_s;
}

void TestOrdersListReport::sixthColumn()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QStringList, cells);
    QFETCH(QString, sums);

    const QString pdf = m_dir.filePath(u"list_%1.pdf"_s.arg(mode));
    QString error;
    QVERIFY2(OrdersListReport::writePdf(threeOrders(), SixthColumn(mode), u"Bendwright Steel Ltd"_s, pdf,
                                        &error, Qt::LeftToRight),
             qPrintable(error));
    QCOMPARE(pageCount(pdf), 1);
    grab(pdf, QString::fromLatin1(QTest::currentDataTag()));

    const QStringList l = lines(pdf, 1);
    const QString all = l.join(u'\n');
    QCOMPARE(l.value(0), u"Bendwright Steel Ltd"_s);
    QCOMPARE(l.value(1), u"# Order No. Date Name Cust. order Site name "_s + title + u" Weight"_s);
    // One line per order: running number, key, date, name, customer's order, site, sixth column, weight "0".
    QCOMPARE(l.value(2), u"1 101 02/03/2026 Alon Building 4471 Haifa Port "_s + cells[0] + u" 1234"_s);
    QVERIFY2(l.value(3).startsWith(u"2 205 14/03/2026 "_s) && l.value(3).endsWith(u" 2001"_s),
             qPrintable(all));
    QCOMPARE(l.value(4), u"3 317 01/04/2026 Negev Works 88 Dimona "_s + cells[1] + u" 16"_s);
    if (mode != int(SixthColumn::Address)) {
        // The order without a loaded line shows 0 kg, not a blank.
        QVERIFY2(l.value(3).contains(u" 12 מגדלי הים 0 2001"_s), qPrintable(l.value(3)));
    }
    // The sums: none under an address column.
    QCOMPARE(l.value(5), sums);
    QVERIFY2(
        QRegularExpression(u"^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d Page : 1$"_s).match(l.last()).hasMatch(),
        qPrintable(l.last()));
    QVERIFY(all.contains(u"Issued Using Bendwright System - Drusk Software"_s));

    // The same sums as the summary band holds them.
    OrdersListReport list(threeOrders(), SixthColumn(mode), u"Bendwright Steel Ltd"_s);
    const auto pages = layOut(list);
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(summaryText(pages, u"QRExprT"_s), sums.section(u' ', -2, -2));
    QCOMPARE(summaryText(pages, u"QRExprW"_s), u"3251"_s);
}

void TestOrdersListReport::emptyList()
{
    const QString pdf = m_dir.filePath(u"empty.pdf"_s);
    for (SixthColumn mode : {SixthColumn::Address, SixthColumn::Loaded}) {
        QString error;
        QVERIFY2(OrdersListReport::writePdf({}, mode, u"Empty Co"_s, pdf, &error, Qt::LeftToRight),
                 qPrintable(error));
        QCOMPARE(pageCount(pdf), 1);
        const QStringList l = lines(pdf, 1);
        QCOMPARE(l.value(0), u"Empty Co"_s);
        QVERIFY2(l.value(1).startsWith(u"# Order No. Date Name"_s), qPrintable(l.value(1)));
        // The headers, then a summary of 0: the weight, and the loaded weight when that column is shown.
        QCOMPARE(l.value(2), mode == SixthColumn::Address ? u"0"_s : u"0 0"_s);
        QVERIFY(l.last().endsWith(u"Page : 1"_s));
    }
}

void TestOrdersListReport::severalPages()
{
    QList<OrderListRow> rows;
    double total = 0;
    for (int i = 0; i < 130; ++i) {
        const double weight = 1000 + i;
        total += weight;
        rows << row(50000 + i, QDate(2026, 1, 1).addDays(i), u"Customer %1"_s.arg(i), i, u"Site %1"_s.arg(i),
                    u"Street %1"_s.arg(i), weight, i % 2 ? std::optional<double>(10.0) : std::nullopt);
    }
    const QString pdf = m_dir.filePath(u"pages.pdf"_s);
    QString error;
    QVERIFY2(
        OrdersListReport::writePdf(rows, SixthColumn::Loaded, u"Many Orders"_s, pdf, &error, Qt::LeftToRight),
        qPrintable(error));
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    grab(pdf, u"pages"_s);

    // Every page has its header, column titles and footer; the running numbers go on from page to page
    // without a gap, beside the rows in their order; the sums come once, after the last row.
    static const QRegularExpression detail(u"^(\\d+) (\\d+) (\\d\\d/\\d\\d/\\d{4}) Customer (\\d+) "_s);
    int expected = 1;
    for (int page = 1; page <= pages; ++page) {
        const QStringList l = lines(pdf, page);
        QCOMPARE(l.value(0), u"Many Orders"_s);
        QVERIFY(l.value(1).startsWith(u"# Order No."_s));
        QVERIFY2(l.last().endsWith(u"Page : %1"_s.arg(page)), qPrintable(l.last()));
        const int first = expected;
        for (const QString &line : l) {
            const auto m = detail.match(line);
            if (!m.hasMatch())
                continue;
            QCOMPARE(m.captured(1).toInt(), expected);
            QCOMPARE(m.captured(2).toInt(), 50000 + expected - 1);
            QCOMPARE(m.captured(4).toInt(), expected - 1);
            ++expected;
        }
        QVERIFY2(expected > first, qPrintable(u"no row on page %1"_s.arg(page)));
        QCOMPARE(l.contains(u"650 %1"_s.arg(qRound(total))), page == pages); // 65 orders loaded 10 each
    }
    QCOMPARE(expected, int(rows.size()) + 1);
}

void TestOrdersListReport::rightToLeftInHebrew_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("hebrew") << int(app::Language::Hebrew)
                            << QStringList{u"מס' הזמנה"_s, u"תאריך"_s, u"שם"_s,  u"משני"_s,
                                           u"שם אתר"_s,    u"הועמס"_s, u"משקל"_s};
    QTest::newRow("arabic") << int(app::Language::Arabic)
                            << QStringList{u"رقم الطلبية"_s, u"محمل"_s, u"الوزن"_s};
    QTest::newRow("english") << int(app::Language::English)
                             << QStringList{u"Order No."_s, u"Loaded"_s, u"Weight"_s};
}

void TestOrdersListReport::rightToLeftInHebrew()
{
    QFETCH(int, language);
    QFETCH(QStringList, titles);
    app::LanguageManager::apply(app::Language(language));
    const bool rtl = app::Language(language) != app::Language::English;

    // The direction follows the language (the application's layout direction).
    OrdersListReport list(threeOrders(), SixthColumn::Loaded, u"ברזל הצפון בע\"מ"_s);
    QCOMPARE(list.report().layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const auto laid = layOut(list);
    QCOMPARE(laid.size(), size_t(1));
    // Every title is translated: no English left in Hebrew or Arabic.
    const report::PlacedBand *head = laid.front().find(u"ColumnHeaderBand"_s);
    QVERIFY(head);
    for (const auto &e : head->elements) {
        const QString text = e->text({});
        if (rtl && !text.isEmpty() && text != u"#"_s)
            QVERIFY2(text.isRightToLeft(), qPrintable(text));
    }

    const QString pdf = m_dir.filePath(u"lang_%1.pdf"_s.arg(language));
    QString error;
    QVERIFY2(
        OrdersListReport::writePdf(threeOrders(), SixthColumn::Loaded, u"ברזל הצפון בע\"מ"_s, pdf, &error),
        qPrintable(error));
    grab(pdf, QString::fromLatin1(QTest::currentDataTag()));
    const QStringList l = lines(pdf, 1);
    // "#" is the first column in reading order: at the right in Hebrew and Arabic, at the left in English;
    // so is the running number on each line.
    QVERIFY2(rtl ? l.value(1).endsWith(u" #"_s) : l.value(1).startsWith(u"# "_s), qPrintable(l.value(1)));
    QVERIFY2(rtl ? l.value(2).endsWith(u" 101 1"_s) : l.value(2).startsWith(u"1 101 "_s),
             qPrintable(l.value(2)));
    for (const QString &title : titles)
        QVERIFY2(l.value(1).contains(title), qPrintable(title + u" not in "_s + l.value(1)));
    QCOMPARE(l.value(5), rtl ? u"3251 600"_s : u"600 3251"_s);
    // The print date stays at the right of the page and the page number at the left when mirrored.
    QVERIFY2(rtl ? l.last().startsWith(u"Page : 1 "_s) : l.last().endsWith(u" Page : 1"_s),
             qPrintable(l.last()));
    app::LanguageManager::apply(app::Language::English);
}

void TestOrdersListReport::longNamesStayInTheirColumn()
{
    QList<OrderListRow> rows{
        row(1, QDate(2026, 5, 5), QString(200, u'W'), 1, QString(200, u'ש'), QString(200, u'M'), 1)};
    OrdersListReport list(rows, SixthColumn::Address, QString(200, u'C'));
    const auto pages = layOut(list);
    QCOMPARE(pages.size(), size_t(1));
    const report::PlacedBand *detail = pages.front().find(u"DetailBand"_s);
    QVERIFY(detail);
    QImage image(10, 10, QImage::Format_ARGB32);
    const int dpm = int(1200 / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    const auto fitsIn = [&image](const report::PlacedBand *band, const QString &name) {
        const report::ReportLabel *label = nullptr;
        for (const auto &e : band->elements) {
            if (e->name() == name)
                label = dynamic_cast<const report::ReportLabel *>(e.get());
        }
        if (!label)
            return false;
        const QString text = label->text({});
        const double widthMm = QFontMetricsF(label->font(), &image).horizontalAdvance(text) * 25.4 / 1200;
        return text.endsWith(u'…') && widthMm <= label->geometry().width();
    };
    for (const QString &name : {u"CstmrName"_s, u"SiteName"_s, u"QRAdrrT2"_s})
        QVERIFY2(fitsIn(detail, name), qPrintable(name));
    QVERIFY(fitsIn(pages.front().find(u"PageHeaderBand"_s), u"QRCompName"_s));
}

void TestOrdersListReport::fileOnlyWhenComplete()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(u"list.pdf"_s);

    // An older file is replaced by the complete new one; no temporary file stays behind.
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    QVERIFY2(OrdersListReport::writePdf(threeOrders(), SixthColumn::Address, u"Co"_s, pdf, &error),
             qPrintable(error));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.pdf"_s});

    // A folder that does not exist: an error, and no file.
    const QString nowhere = dir.filePath(u"missing/list.pdf"_s);
    error.clear();
    QVERIFY(!OrdersListReport::writePdf(threeOrders(), SixthColumn::Address, u"Co"_s, nowhere, &error));
    QVERIFY2(error.contains(nowhere), qPrintable(error));
    QVERIFY(!QFile::exists(nowhere));

    // A file that cannot be replaced (the path is a folder): an error, the folder stays, nothing left over.
    const QString folder = dir.filePath(u"taken.pdf"_s);
    QVERIFY(QDir().mkpath(folder));
    error.clear();
    QVERIFY(!OrdersListReport::writePdf(threeOrders(), SixthColumn::Address, u"Co"_s, folder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.pdf"_s});
}

// The search window's print button: the list in the modal preview, laid out in its parent's direction.
void TestOrdersListReport::preview()
{
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    int pages = -1;
    bool mirrored = false;
    bool maximised = false, fitted = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *preview = qobject_cast<report::ReportPreview *>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        pages = preview->pageCount();
        mirrored = pages > 0 && preview->pages().front().rightToLeft;
        maximised = preview->windowState() & Qt::WindowMaximized;
        fitted = preview->isFitToWidth();
        preview->reject();
    });
    poll.start();
    printing::showOrdersList(threeOrders(), SixthColumn::Closed, u"Co"_s, &parent);
    QCOMPARE(pages, 1);
    QVERIFY(mirrored);
    QVERIFY(maximised);
    QVERIFY(fitted);
}

QTEST_MAIN(TestOrdersListReport)
#include "test_orders_list_report.moc"
