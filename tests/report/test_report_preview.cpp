// The preview window under the offscreen platform: pages, navigation, zoom, the Print switch, export,
// and the keys of its buttons.
#include "app/ui/LanguageManager.h"
#include "report/DemoReport.h"
#include "report/ui/ReportPreview.h"
#include "widgets/CommandKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtMath>

using namespace Qt::StringLiterals;
using namespace report;

// QtTest runs each private slot as a test, except that initTestCase runs once before the others
// and a slot ending in _data only supplies rows to the slot it is named after. Tests that hold a
// window declare their DemoReport first, so the window is destroyed before the report it was built
// on.
class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    // Installed once on the application, because later tests read the buttons' keys through
    // CommandKeys::keyOf and press them.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void navigatesPages();
    void zoom();
    void printFollowsTheReport();
    void cancelledRunShowsNothing();
    void exportsWhatIsShown();
    void rightToLeftWindow();
    void opensModalMaximisedAtPageWidth();
    void exportKeys_data();
    void exportKeys();
    void pageZoomAndPrintKeys();
    void languages_data();
    void languages();

private:
    // Finds a widget by its object name. A wrong name ends the whole run through qFatal, so
    // callers can use the result without a null check; QVERIFY would not compile here, as it
    // returns no value.
    template <class T> static T *child(const ReportPreview &w, const QString &name)
    {
        T *c = w.findChild<T *>(name);
        if (!c)
            qFatal("no %s", qPrintable(name));
        return c;
    }
    static void grabIfAsked(ReportPreview &w, const QString &name);
};

// With the folder /tmp/shots and the name preview-last, the picture goes to
// /tmp/shots/preview-last.png. When the variable is unset nothing is written. The result of save
// is not checked, so the picture never decides a test.
void TestReportPreview::grabIfAsked(ReportPreview &w, const QString &name)
{
    // For looking at the window: BENDWRIGHT_GRAB_DIR=/some/folder.
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + u'/' + name + u".png"_s);
}

// Walks the pages by button, spin box and key. currentPage() counts from 0 while the spin box
// counts from 1, so index 1 is shown as 2.
void TestReportPreview::navigatesPages()
{
    DemoReport demo(40);
    ReportPreview w(demo.report());
    QCOMPARE(w.objectName(), u"QRStandardPreview"_s);
    QVERIFY(w.isModal());
    QVERIFY(w.prepare());
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int pages = w.pageCount();
    // Three pages are the least that give a page with neighbours on both sides. With two, Next
    // would already reach the last page and the click on Last would prove nothing.
    QVERIFY(pages >= 3);

    auto *first = child<QPushButton>(w, u"FirstPageBtn"_s);
    auto *previous = child<QPushButton>(w, u"PriorPageBtn"_s);
    auto *next = child<QPushButton>(w, u"NextPageBtn"_s);
    auto *last = child<QPushButton>(w, u"LastPageBtn"_s);
    auto *spin = child<QSpinBox>(w, u"PageSpin"_s);
    auto *view = child<QLabel>(w, u"PageView"_s);

    QCOMPARE(w.currentPage(), 0);
    QVERIFY(!first->isEnabled());
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(!view->pixmap().isNull());
    // Kept as an image so that later steps can compare pixels: the second page must differ from
    // it, and coming back must reproduce it exactly. The window must keep its size in between,
    // since the page is drawn to fit the width.
    const QImage page1 = view->pixmap().toImage();

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(spin->value(), 2);
    QVERIFY(view->pixmap().toImage() != page1);
    QVERIFY(first->isEnabled());

    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(w.currentPage(), pages - 1);
    QVERIFY(!next->isEnabled());
    QVERIFY(!last->isEnabled());
    grabIfAsked(w, u"preview-last"_s);

    // Jumps straight from the last page to the second, which is index 1.
    spin->setValue(2);
    QCOMPARE(w.currentPage(), 1);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 0);
    QCOMPARE(view->pixmap().toImage(), page1);

    QTest::keyClick(&w, Qt::Key_PageDown);
    QCOMPARE(w.currentPage(), 1);
    // From index 1 the first press goes to 0 and the second finds no earlier page.
    QTest::keyClick(&w, Qt::Key_PageUp);
    QTest::keyClick(&w, Qt::Key_PageUp); // stays on the first page
    QCOMPARE(w.currentPage(), 0);
}

void TestReportPreview::zoom()
{
    DemoReport demo(10);
    ReportPreview w(demo.report());
    QVERIFY(w.prepare());
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *view = child<QLabel>(w, u"PageView"_s);
    auto *scroll = w.findChild<QWidget *>(u"PageScroll"_s);
    // Opens at page width: the page fills the width without a horizontal scroll.
    QVERIFY(w.isFitToWidth());
    const int fitted = view->width();
    // The window is 900 wide, so the lower bound rules out a page left at some small default size.
    QVERIFY(fitted > 600);
    QVERIFY(fitted <= scroll->width());

    // Zooming by a step leaves page-width mode, so a later resize would no longer change the
    // scale.
    QTest::mouseClick(child<QPushButton>(w, u"ZoomInBtn"_s), Qt::LeftButton);
    QVERIFY(!w.isFitToWidth());
    QVERIFY(view->width() > fitted);
    w.setZoom(1.0);
    // A4 is 210 mm wide, which at 96 dots per inch is 793.7 pixels, rounded up to 794. The pixmap
    // is measured in device pixels, so at a pixel ratio of 2 the result is 1588.
    QCOMPARE(view->pixmap().width(), qCeil(210 / 25.4 * 96 * view->devicePixelRatioF()));
    auto *box = child<QComboBox>(w, u"ZoomBox"_s);
    QCOMPARE(box->currentData().toDouble(), 1.0);

    // Back to page width, which follows the window's size.
    box->setCurrentIndex(0);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is raised by hand to stand for that choice.
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 0));
    QVERIFY(w.isFitToWidth());
    w.resize(1200, 700);
    // Retried while events are processed, because the new width may only reach the view after the
    // resize call has returned.
    QTRY_VERIFY(view->width() > fitted);
}

void TestReportPreview::printFollowsTheReport()
{
    DemoReport demo(25);
    Report &report = demo.report();
    // As the tickets report does: Print stays on after the preview pass, is off while a real print
    // run lasts, and comes back after it.
    bool previewPass = true;
    int runs = 0;
    // Traced over the two runs: prepare() finds previewPass true, leaves Print on and clears the
    // flag; print() then finds it false and turns Print off until the after-run hook turns it on
    // again. Returning true lets the run go on.
    report.setBeforeRun([&]() {
        report.setPrintEnabled(previewPass);
        previewPass = false;
        return true;
    });
    // The counter tells a completed run from a refused one: a print() that does nothing must leave
    // it unchanged.
    report.setAfterRun([&]() {
        ++runs;
        report.setPrintEnabled(true);
    });
    ReportPreview w(report);
    auto *print = child<QPushButton>(w, u"PrintBtn"_s);
    QVERIFY(print->isEnabled());
    QVERIFY(w.prepare());
    QCOMPARE(runs, 1);
    QVERIFY(print->isEnabled());

    report.setPrintEnabled(false);
    QVERIFY(!print->isEnabled());
    QVERIFY(!w.print()); // a disabled Print does nothing
    QCOMPARE(runs, 1);
    report.setPrintEnabled(true);
    QVERIFY(print->isEnabled());

    QList<bool> duringPrint;
    // Samples the button from inside the print run, each time this child of the detail band is
    // about to print. It is set after prepare(), so the list holds no values from the preview
    // pass.
    report.band(BandKind::Detail)->children().front()->setBeforePrint([&](ReportBand &, bool &show) {
        duringPrint << print->isEnabled();
        show = false;
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    // Sends the print job to a PDF, so the test needs no printer and can read the result back.
    w.setPrinterOutputFile(pdf);
    QVERIFY(w.print());
    QCOMPARE(runs, 2); // printing runs the report again, with its events
    // Checked first because an empty list would also pass the next check, even if the hook had
    // never been called.
    QVERIFY(!duringPrint.isEmpty());
    QVERIFY(!duringPrint.contains(true));
    QVERIFY(print->isEnabled());
    // Only this last part depends on pdfinfo; on a machine without it, the checks above still
    // count.
    if (!QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()) {
        QProcess info;
        info.start(u"pdfinfo"_s, {pdf});
        QVERIFY(info.waitForFinished());
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        // The blanks match the column padding of pdfinfo's output and must stay as they are.
        QVERIFY2(out.contains(u"Pages:           %1"_s.arg(w.pageCount())), qPrintable(out));
        QVERIFY(out.contains(u"(A4)"_s));
    }
}

// A before-run hook that returns false cancels the run: prepare() fails, no pages exist, and the
// buttons that need pages stay off.
void TestReportPreview::cancelledRunShowsNothing()
{
    DemoReport demo(5);
    demo.report().setBeforeRun([] { return false; });
    ReportPreview w(demo.report());
    QVERIFY(!w.prepare());
    QCOMPARE(w.pageCount(), 0);
    QVERIFY(!child<QPushButton>(w, u"ExportPdfBtn"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(w, u"NextPageBtn"_s)->isEnabled());
    // Nothing here would close a modal window, so preview() has to return by itself when the run
    // is cancelled.
    QCOMPARE(ReportPreview::preview(demo.report()), int(QDialog::Rejected));
}

void TestReportPreview::exportsWhatIsShown()
{
    // The page count of the PDF is the point of this test, so it is skipped as a whole without the
    // tool.
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        QSKIP("poppler-utils are needed to read the PDF back");
    DemoReport demo(40);
    int runs = 0;
    demo.report().setAfterRun([&]() { ++runs; });
    ReportPreview w(demo.report());
    QVERIFY(w.prepare());
    QCOMPARE(runs, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"preview.pdf"_s);
    QString error;
    QVERIFY2(w.exportPdf(pdf, &error), qPrintable(error));
    // For these two formats only the reported success is checked here; exportKeys also looks at
    // how the written files begin.
    QVERIFY(w.exportXlsx(dir.filePath(u"preview.xlsx"_s), &error));
    QVERIFY(w.exportRtf(dir.filePath(u"preview.rtf"_s), &error));
    // Exports use the pages laid out for the preview; the report does not run again.
    QCOMPARE(runs, 1);
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(u"Pages:           %1"_s.arg(w.pageCount())));
}

void TestReportPreview::rightToLeftWindow()
{
    // A default-constructed QLocale copies the current default, which is put back once the window
    // has been built.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    // The program's Hebrew texts, as the application embeds them.
    QTranslator hebrew;
    QVERIFY(hebrew.load(u":/i18n/bendwright_he.qm"_s));
    // Must come before the window is created, since its captions are read straight after
    // construction.
    QCoreApplication::installTranslator(&hebrew);
    DemoReport demo(20);
    demo.report().setLayoutDirection(Qt::RightToLeft);
    ReportPreview w(demo.report());
    QLocale::setDefault(before);
    QCOMPARE(child<QPushButton>(w, u"PrintBtn"_s)->text(), u"הדפס"_s);
    QVERIFY(w.windowTitle().startsWith(u"תצוגה לפני הדפסה"_s));
    QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
    // The paper itself never mirrors.
    QCOMPARE(child<QLabel>(w, u"PageView"_s)->layoutDirection(), Qt::LeftToRight);
    QVERIFY(w.prepare());
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *first = child<QPushButton>(w, u"FirstPageBtn"_s);
    auto *last = child<QPushButton>(w, u"LastPageBtn"_s);
    // First sits at the right, as a Hebrew reader starts.
    QVERIFY(first->mapTo(&w, QPoint()).x() > last->mapTo(&w, QPoint()).x());
    grabIfAsked(w, u"preview-rtl"_s);
    // Without this the checks and windows after it in the same process could still meet the Hebrew
    // texts.
    QCoreApplication::removeTranslator(&hebrew);
}

// preview() blocks in its own event loop until the window closes, so a timer started beforehand
// has to inspect the window and click Close.
void TestReportPreview::opensModalMaximisedAtPageWidth()
{
    DemoReport demo(10);
    // Read inside the modal loop, checked after it: a failure must not leave the window open.
    QString name;
    bool maximised = false, fitWidth = false;
    int pages = 0;
    // Laying the pages out already runs events, so wait for the window itself to be up.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *w = qobject_cast<ReportPreview *>(QApplication::activeModalWidget());
        // The cast gives null while no modal window is up or when it is of another type; the next
        // tick, 20 ms later, tries again.
        if (!w || !w->isVisible())
            return;
        // Stopped before the click, so that no further tick meets a window that is closing.
        poll.stop();
        name = w->objectName();
        maximised = w->windowState() & Qt::WindowMaximized;
        fitWidth = w->isFitToWidth();
        pages = w->pageCount();
        QTest::mouseClick(w->findChild<QPushButton *>(u"CloseBtn"_s), Qt::LeftButton);
    });
    poll.start();
    // Closing by the button counts as Accepted, whereas a cancelled run gives Rejected.
    QCOMPARE(ReportPreview::preview(demo.report()), int(QDialog::Accepted));
    QCOMPARE(name, u"QRStandardPreview"_s);
    QVERIFY(maximised);
    QVERIFY(fitWidth);
    QVERIFY(pages > 0);
}

void TestReportPreview::exportKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("start"); // how the written file begins
    QTest::newRow("Ctrl+P PDF") << u"ExportPdfBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_P) << u".pdf"_s
                                << QByteArray("%PDF");
    // An xlsx file is a ZIP archive, and those begin with the letters PK.
    QTest::newRow("Ctrl+E Excel") << u"ExportXlsxBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_E) << u".xlsx"_s
                                  << QByteArray("PK");
    QTest::newRow("Ctrl+R RTF") << u"ExportRtfBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_R) << u".rtf"_s
                                << QByteArray("{\\rtf");
}

// Each export key asks for the file and writes it, from the page number being typed; with nothing laid
// out the buttons are off and their keys ask nothing.
void TestReportPreview::exportKeys()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    QStringList asked;
    // Stands in for the file dialog and records each filter it is asked with. Both windows below
    // share it, so asked counts the requests of the two together.
    const auto chooser = [&](const QString &filter) {
        asked << filter;
        return dir.filePath(u"preview"_s); // the suffix is added
    };
    DemoReport demo(12);
    ReportPreview w(demo.report());
    w.setSaveFileChooser(chooser);
    QVERIFY(w.prepare());
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Qt delivers window shortcuts only in the active window, so it is activated explicitly.
    QApplication::setActiveWindow(&w);
    QCOMPARE(widgets::CommandKeys::keyOf(child<QPushButton>(w, button)), key);
    auto *spin = child<QSpinBox>(w, u"PageSpin"_s);
    // The focus sits in the number field on purpose: the key must reach the export button even
    // while that field takes the typing.
    spin->setFocus();
    QTest::keySequence(spin, key);
    QCOMPARE(asked.size(), 1);
    // For the PDF row the filter must contain *.pdf, and the file looked for is preview.pdf,
    // although the chooser returned plain preview.
    QVERIFY(asked.first().contains(u'*' + suffix));
    QFile file(dir.filePath(u"preview"_s + suffix));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file shorter than the expected start gives fewer bytes and so fails the comparison.
    QVERIFY(file.read(start.size()) == start);
    w.close();

    DemoReport none(5);
    none.report().setBeforeRun([] { return false; });
    ReportPreview empty(none.report());
    empty.setSaveFileChooser(chooser);
    QVERIFY(!empty.prepare());
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    QApplication::setActiveWindow(&empty);
    QVERIFY(!child<QPushButton>(empty, button)->isEnabled());
    QTest::keySequence(&empty, key);
    // Still the one request from the first window; the disabled button added none.
    QCOMPARE(asked.size(), 1);
}

// Paging, zoom and print by their keys, each shown on its button; Esc is shown on Close.
void TestReportPreview::pageZoomAndPrintKeys()
{
    DemoReport demo(40);
    ReportPreview w(demo.report());
    QVERIFY(w.prepare());
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    const int pages = w.pageCount();
    QVERIFY(pages >= 3);
    using widgets::CommandKeys;
    QCOMPARE(CommandKeys::keyOf(child<QPushButton>(w, u"CloseBtn"_s)), QKeySequence(Qt::Key_Escape));
    QCOMPARE(CommandKeys::keyOf(child<QPushButton>(w, u"PrintBtn"_s)), QKeySequence(Qt::Key_F12));

    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_End));
    QCOMPARE(w.currentPage(), pages - 1);
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Home));
    QCOMPARE(w.currentPage(), 0);
    auto *view = child<QLabel>(w, u"PageView"_s);
    const int fitted = view->width();
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_I));
    QVERIFY(!w.isFitToWidth());
    QVERIFY(view->width() > fitted);
    // Zooming out is measured against the enlarged width, not the fitted one, because it need not
    // lead back to the exact page width.
    const int larger = view->width();
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(view->width() < larger);

    // F12 prints, here to a file; not while the report holds printing back.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    w.setPrinterOutputFile(pdf);
    // The refused print has to come first: once a file has been printed, its absence could no
    // longer show that F12 did nothing.
    demo.report().setPrintEnabled(false);
    QTest::keyClick(&w, Qt::Key_F12);
    QVERIFY(!QFile::exists(pdf));
    demo.report().setPrintEnabled(true);
    QTest::keyClick(&w, Qt::Key_F12);
    QVERIFY(QFile::exists(pdf));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestReportPreview::languages_data()
{
    // The enum travels as an int, a type QtTest can store in a column without registration, and is
    // cast back in languages().
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

// In each language the buttons show their keys and captions whole, and the window fits a screen
// 1024 pixels wide. With BENDWRIGHT_GRAB_DIR set, it is saved as a PNG.
void TestReportPreview::languages()
{
    QFETCH(int, language);
    // Applied before the window is built, so that it is created in the language under test.
    app::LanguageManager::apply(app::Language(language));
    // Puts English back on every way out, including the early return of a failed check. Being
    // declared before the report and the window, it is destroyed after them.
    struct Restore
    {
        ~Restore() { app::LanguageManager::apply(app::Language::English); }
    } restore;
    DemoReport demo(12);
    ReportPreview w(demo.report());
    QVERIFY(w.prepare());
    QVERIFY(w.minimumSizeHint().width() <= 1024);
    w.resize(1024, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A layout that needs more room would force the window wider than the 1024 asked for.
    QCOMPARE(w.width(), 1024);
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        QVERIFY2(!widgets::CommandKeys::keyOf(b).isEmpty(), qPrintable(b->objectName()));
        // A button narrower than its size hint would cut off its caption or key.
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(widgets::CommandKeys::shownText(b)));
    }
    // The row's tag becomes part of the name, as in preview_he.png.
    grabIfAsked(w, u"preview_"_s + QString::fromLatin1(QTest::currentDataTag()));
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestReportPreview)
#include "test_report_preview.moc"
