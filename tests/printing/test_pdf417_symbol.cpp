// PDF417 symbols fitted to a ticket's barcode area, painted as a printer would get them and read back
// with a real reader: at 300 and 600 dpi, and through a PDF page rasterised by pdftoppm.
#include "BarcodeReader.h"
#include "printing/Pdf417Symbol.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(printing::Pdf417FitOptions)
using printing::Pdf417Fit;
using printing::Pdf417Symbol;

namespace {

const QSizeF TicketArea(75, 20);

// Records in the machines' format. The data codewords libzint packs them into (its debug print) decide
// the recommended error correction: 1-40 -> 2, 41-160 -> 3, 161-320 -> 4.
const QString Short = u"BF2D@Hj@r417@i@p1"_s; // 14 codewords
const QString Straight = u"BF2D@HjA-12@r240@i@p3@l2450@n12@e2.176@d12@gB500B@s48@v@Gl2450@w0@C92@"_s; // 58
const QString Stirrup =
    u"BF2D@HjHaifa-Port.Block-C2@r2401017@i2@p14@l1800@n120@e1.599@d12@gB500B@s48@v@Gl150@w135"
    "@l300@w90@l450@w90@l300@w90@l450@w135@l150@w0@C79@"_s; // 111
QString longRecord(int legs)
{
    QString text =
        u"BF2D@HjNETANYA-NORTH.TOWER-B.FLOOR-12.WEST-WING@r2612031@i3@p207@l15000@n4@e13.320@d16@gB500B"
        "@s64@v@G"_s;
    for (int i = 0; i < legs; ++i)
        text += u"l%1@w%2@"_s.arg(1000 + 37 * i).arg((i % 2 ? -1 : 1) * (45 + 15 * (i % 4)));
    text += u"l250@w0@C"_s;
    int sum = 0;
    for (const QChar c : std::as_const(text))
        sum += c.unicode();
    return text + QString::number(96 - sum % 32) + u'@';
}

double pixelsPerMm(int dpi)
{
    return dpi / 25.4;
}

// The symbol on white paper of the area's size, as a printer of `dpi` would put it.
QImage paintAt(const Pdf417Fit &fit, const QSizeF &areaMm, int dpi)
{
    const double scale = pixelsPerMm(dpi);
    QImage image(int(std::ceil(areaMm.width() * scale)), int(std::ceil(areaMm.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    fit.symbol.paint(painter, QRectF(QPointF(), areaMm * scale), fit.moduleMm * scale);
    return image;
}

} // namespace

class TestPdf417Symbol : public QObject
{
    Q_OBJECT

private slots:
    void readsBackAtPrintSize_data();
    void readsBackAtPrintSize();
    void modulePrefersWidthThenAreaShape_data();
    void modulePrefersWidthThenAreaShape();
    void failuresAreReported_data();
    void failuresAreReported();
    void printedPdfPageReadsBack();
};

void TestPdf417Symbol::readsBackAtPrintSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ecLevel");
    QTest::newRow("short") << Short << u"2"_s;
    QTest::newRow("straight bar, 70 characters") << Straight << u"3"_s;
    QTest::newRow("stirrup, 138 characters") << Stirrup << u"3"_s;
    QTest::newRow("22 legs, 344 characters") << longRecord(22) << u"4"_s; // 263 codewords
}

void TestPdf417Symbol::readsBackAtPrintSize()
{
    QFETCH(QString, text);
    QFETCH(QString, ecLevel);
    QString error;
    const auto fit = Pdf417Symbol::fit(text, TicketArea, {}, &error);
    QVERIFY2(fit, qPrintable(error));
    QVERIFY(fit->moduleMm >= Pdf417Symbol::MinimumModuleMm);
    // Whole dots of a 300 dpi printer, so every bar prints equally wide.
    const double dots = fit->moduleMm * pixelsPerMm(300);
    QCOMPARE(std::round(dots), dots);
    QVERIFY(fit->sizeMm().width() <= TicketArea.width() && fit->sizeMm().height() <= TicketArea.height());
    QCOMPARE(fit->symbol.rowHeight(), 3);
    qInfo("%lld characters: %d columns x %d rows, module %.3f mm, symbol %.1f x %.1f mm", text.size(),
          fit->symbol.dataColumns(), fit->symbol.rows(), fit->moduleMm, fit->sizeMm().width(),
          fit->sizeMm().height());

    for (const int dpi : {300, 600}) {
        const QList<testing::DecodedBarcode> read = testing::readPdf417(paintAt(*fit, TicketArea, dpi));
        QVERIFY2(read.size() == 1, qPrintable(u"%1 symbols read at %2 dpi"_s.arg(read.size()).arg(dpi)));
        QCOMPARE(read.first().text, text);
        QCOMPARE(read.first().ecLevel, ecLevel);
    }
}

void TestPdf417Symbol::modulePrefersWidthThenAreaShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<printing::Pdf417FitOptions>("options");
    QTest::addColumn<double>("moduleMm");
    QTest::addColumn<bool>("wide");

    const printing::Pdf417FitOptions ticket;
    // Room to spare: the widest module the options allow (4 dots = 0.339 mm, 5 would pass 0.35).
    QTest::newRow("wide area") << Stirrup << QSizeF(120, 30) << ticket << 4 * 25.4 / 300 << true;
    QTest::newRow("tall area") << Stirrup << QSizeF(40, 120) << ticket << 4 * 25.4 / 300 << false;
    // Too tight for 4 dots: 3 dots still fit.
    QTest::newRow("ticket area") << longRecord(22) << TicketArea << ticket << 3 * 25.4 / 300 << true;
    // A minimum below 0.25 mm is raised, and a maximum below it with it: at 600 dpi 6 dots.
    printing::Pdf417FitOptions fine;
    fine.minModuleMm = 0.1;
    fine.maxModuleMm = 0.2;
    fine.printerDpi = 600;
    QTest::newRow("minimum raised") << Stirrup << QSizeF(120, 30) << fine << 6 * 25.4 / 600 << true;
    printing::Pdf417FitOptions free;
    free.printerDpi = 0;
    QTest::newRow("free width up to the maximum") << Stirrup << QSizeF(120, 30) << free << 0.35 << true;
}

void TestPdf417Symbol::modulePrefersWidthThenAreaShape()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, area);
    QFETCH(printing::Pdf417FitOptions, options);
    QFETCH(double, moduleMm);
    QFETCH(bool, wide);

    QString error;
    const auto fit = Pdf417Symbol::fit(text, area, options, &error);
    QVERIFY2(fit, qPrintable(error));
    QVERIFY2(std::abs(fit->moduleMm - moduleMm) < 1e-9, qPrintable(QString::number(fit->moduleMm)));
    const QSizeF size = fit->sizeMm();
    QCOMPARE(size.width() > size.height(), wide);
    QVERIFY(size.width() <= area.width() && size.height() <= area.height());
    // No other column count reaches this module with a shape closer to the area's.
    const double target =
        std::abs(std::log(size.width() / size.height()) - std::log(area.width() / area.height()));
    for (int columns = 1; columns <= Pdf417Symbol::MaxDataColumns; ++columns) {
        const auto other = Pdf417Symbol::encode(text, columns);
        if (!other || other->dataColumns() == fit->symbol.dataColumns())
            continue;
        const QSizeF otherSize = other->size(fit->moduleMm);
        if (otherSize.width() > area.width() || otherSize.height() > area.height())
            continue;
        const double shape = std::abs(std::log(otherSize.width() / otherSize.height()) -
                                      std::log(area.width() / area.height()));
        QVERIFY2(shape >= target, qPrintable(u"%1 columns would be closer"_s.arg(columns)));
    }
}

void TestPdf417Symbol::failuresAreReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<bool>("fitsLargerArea");

    QTest::newRow("empty") << QString() << TicketArea << false;
    QTest::newRow("line break") << u"BF2D@Hj@r1\r\n@C"_s << TicketArea << false;
    QTest::newRow("not ASCII") << u"BF2D@Hj\u05D0@r1@"_s << TicketArea << false;
    // Fine for PDF417, too much for a ticket.
    QTest::newRow("too long for the area") << longRecord(50) << TicketArea << true;
    QTest::newRow("no area") << Short << QSizeF(0, 20) << true;
    QTest::newRow("narrower than one column") << Short << QSizeF(20, 20) << true;
    // More than a PDF417 symbol holds.
    QTest::newRow("too long for PDF417") << QString(2000, u'Q') + u"@x"_s << QSizeF(400, 400) << false;
}

void TestPdf417Symbol::failuresAreReported()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, area);
    QFETCH(bool, fitsLargerArea);

    QString error;
    QVERIFY(!Pdf417Symbol::fit(text, area, {}, &error));
    QVERIFY(!error.isEmpty());
    qInfo("%s", qPrintable(error));
    QString encodeError;
    const auto plain = Pdf417Symbol::encode(text, 0, &encodeError);
    QCOMPARE(bool(plain), fitsLargerArea);
    if (fitsLargerArea) {
        QVERIFY(Pdf417Symbol::fit(text, QSizeF(200, 100), {}, &error));
    } else {
        QVERIFY(!encodeError.isEmpty());
        QCOMPARE(error, encodeError); // the text's own fault, not the area's
    }
}

// What the printer gets: a PDF page with a symbol per ticket, rasterised at 300 dpi by poppler.
void TestPdf417Symbol::printedPdfPageReadsBack()
{
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QStringList texts{Short, Straight, Stirrup, longRecord(22)};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"tickets.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(1200);
        QPainter painter(&writer);
        const double scale = writer.resolution() / 25.4;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QString error;
            const auto fit = Pdf417Symbol::fit(texts[i], TicketArea, {}, &error);
            QVERIFY2(fit, qPrintable(error));
            // A barcode area on each ticket, 40 mm apart, not on the 300 dpi grid.
            const QRectF area(QPointF(20.3, 15.7 + 40.0 * double(i)) * scale, TicketArea * scale);
            painter.drawRect(area);
            fit->symbol.paint(painter, area, fit->moduleMm * scale);
        }
    }
    QProcess raster;
    raster.start(u"pdftoppm"_s,
                 {u"-r"_s, u"300"_s, u"-png"_s, u"-singlefile"_s, pdf, dir.filePath(u"page"_s)});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
    const QImage page(dir.filePath(u"page.png"_s));
    QVERIFY(!page.isNull());
    if (const QString grabs = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR"); !grabs.isEmpty())
        page.save(QDir(grabs).filePath(u"pdf417_page_300dpi.png"_s));

    const QList<testing::DecodedBarcode> read = testing::readPdf417(page);
    QStringList decoded;
    for (const auto &symbol : read)
        decoded << symbol.text;
    QCOMPARE(decoded, texts);
}

QTEST_MAIN(TestPdf417Symbol)
#include "test_pdf417_symbol.moc"
