#include "base/SharedRoutines.h"
#include "shapes/DevelopedLength.h"
#include "shapes/DrawShape.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"
#include "shapes/StarterCatalogue.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace shapes;

// Random, cut and scrambled shape texts through every reader and both drawing passes. A shape text
// comes from the database and from transfer files of other installations, so any text must be safe.
class TestShapeFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomTexts();
};

namespace {

QString randomLine(QRandomGenerator &rng)
{
    static const QString alphabet = u"TF0123456789 -+.x@|\tסח"_s;
    const int n = int(rng.bounded(70));
    QString s;
    for (int i = 0; i < n; ++i)
        s += alphabet.at(int(rng.bounded(quint32(alphabet.size()))));
    return s;
}

// Mutates a valid text: cuts it, overwrites characters, drops or repeats lines.
QString mutate(const QString &memo, QRandomGenerator &rng)
{
    QString t = memo;
    switch (rng.bounded(5)) {
    case 0:
        return t.left(int(rng.bounded(quint32(t.size() + 1))));
    case 1: {
        const int edits = 1 + int(rng.bounded(6));
        for (int i = 0; i < edits && !t.isEmpty(); ++i) {
            static const QString pool = u"T F9-0 x\n"_s;
            t[int(rng.bounded(quint32(t.size())))] = pool.at(int(rng.bounded(quint32(pool.size()))));
        }
        return t;
    }
    case 2: {
        QStringList lines = base::LoadLinesFromMemo(t);
        if (!lines.isEmpty())
            lines.removeAt(int(rng.bounded(quint32(lines.size()))));
        return base::SaveLinesToMemo(lines);
    }
    case 3: {
        QStringList lines = base::LoadLinesFromMemo(t);
        const int copies = int(rng.bounded(40));
        for (int i = 0; i < copies && lines.size() > 1; ++i)
            lines << lines.at(1 + int(rng.bounded(quint32(lines.size() - 1))));
        return base::SaveLinesToMemo(lines);
    }
    default: {
        QStringList lines;
        const int n = int(rng.bounded(8));
        for (int i = 0; i < n; ++i)
            lines << randomLine(rng);
        return base::SaveLinesToMemo(lines);
    }
    }
}

} // namespace

void TestShapeFuzz::randomTexts()
{
    QRandomGenerator rng(20251215);
    const auto catalogue = starterCatalogue();
    MandrelDiameters mandrels;
    QImage image(283, 123, QImage::Format_ARGB32_Premultiplied);
    const DrawMode modes[] = {DrawMode::Editor, DrawMode::OrderItem, DrawMode::Ticket, DrawMode::OrderSheet,
                              DrawMode::Catalogue};
    const QString centres[] = {QString(), u"0"_s, u"SE"_s, u"S"_s, u"-120-"_s, u"ספירלה"_s};
    int drawn = 0;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString base = catalogue.at(int(rng.bounded(quint32(catalogue.size())))).text;
        const QString memo = mutate(base, rng);
        const ShapeText text = ShapeText::fromMemo(memo);

        // Readers: any outcome, but never a crash, and written lines keep their widths.
        const ShapeHeader h = text.header();
        QCOMPARE(h.write().size(), ShapeHeader::Width);
        for (int k = 1; k <= text.ribCount(); ++k) {
            if (const auto r = text.rib(k))
                QCOMPARE(r->write().size(), ShapeRib::Width);
        }
        text.sumOfLengths();
        const int diameter = int(rng.bounded(-2, 60));
        const double developed = DevelopedLength(text.lines(), diameter, mandrels);
        QVERIFY(developed == -1.0 || std::isfinite(developed));

        ShapeText edited = text;
        edited.deleteRib(int(rng.bounded(4)));
        edited.insertRibFirst(int(rng.bounded(-50, 10000)), int(rng.bounded(-2000, 2000)), ShapeRib());
        QVERIFY(edited.rib(1).has_value());

        image.fill(Qt::gray);
        QPainter p(&image);
        ShapeLayout layout;
        const DrawMode mode = modes[rng.bounded(5)];
        const QString &centre = centres[rng.bounded(6)];
        // Sometimes the drawing pass comes without its measuring pass.
        if (rng.bounded(4) != 0)
            DrawShape(text.lines(), p, diameter, centre, mode, rng.bounded(2) == 0, false, layout, mandrels);
        ShapeSummary summary;
        const double r =
            DrawShape(text.lines(), p, diameter, centre, mode, true, true, layout, mandrels, &summary);
        p.end();
        QVERIFY(r == -1.0 || std::isfinite(r));
        if (!text.problem().isEmpty()) {
            // What cannot be drawn is not drawn: not even the white ground.
            QCOMPARE(r, -1.0);
            QVERIFY2(image.pixel(0, 0) == QColor(Qt::gray).rgb(), qPrintable(memo));
            ++refused;
        } else {
            // Drawn on its white ground (ribs may cross a corner, not both).
            QVERIFY2(image.pixel(0, 0) != QColor(Qt::gray).rgb() ||
                         image.pixel(282, 122) != QColor(Qt::gray).rgb(),
                     qPrintable(memo));
            ++drawn;
        }
    }
    // The mutations must exercise both roads.
    QVERIFY(drawn > 100);
    QVERIFY(refused > 100);
}

QTEST_MAIN(TestShapeFuzz)
#include "test_shape_fuzz.moc"
