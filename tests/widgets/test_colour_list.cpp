// The colour list paints its face in the colour of the selected entry; entry 0 (no colour) keeps the
// system's button colour, and a change of language keeps the selection.
#include "widgets/ColourList.h"

#include <QApplication>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

class TestColourList final : public QObject
{
    Q_OBJECT

private slots:
    void facePaintedInSelection_data();
    void facePaintedInSelection();
    void newTextsKeepTheSelection();
};

namespace {

const QList<widgets::ColourList::Entry> Entries{
    {QString(), QColor()},
    {u"Green"_s, QColor(0, 128, 0)},
    {u"Yellow"_s, QColor(255, 255, 0)},
    {u"Red"_s, QColor(255, 0, 0)},
};

// A point of the field, away from the text: the colour there is what the list shows as its face.
QColor facePixel(widgets::ColourList &list)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&list);
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &list);
    const QImage image = list.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QPoint p(qRound((field.right() - 3) * dpr), qRound((field.top() + 2) * dpr));
    return image.pixelColor(p);
}

} // namespace

void TestColourList::facePaintedInSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("no colour") << 0;
    QTest::addRow("green") << 1;
    QTest::addRow("yellow") << 2;
    QTest::addRow("red") << 3;
}

void TestColourList::facePaintedInSelection()
{
    QFETCH(int, index);
    widgets::ColourList list;
    list.setEntries(Entries);
    list.resize(160, list.sizeHint().height());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Another selection first, so the face must change with the one under test.
    list.setCurrentIndex(index == 3 ? 1 : 3);
    list.setCurrentIndex(index);
    const QColor expected = index == 0 ? list.palette().color(QPalette::Button) : Entries.at(index).second;
    QCOMPARE(list.faceColour(), expected);
    QCOMPARE(facePixel(list).rgb(), expected.rgb());
}

void TestColourList::newTextsKeepTheSelection()
{
    widgets::ColourList list;
    list.setEntries(Entries);
    list.setCurrentIndex(2);
    QList<widgets::ColourList::Entry> hebrew = Entries;
    hebrew[2].first = u"צהוב"_s;
    list.setEntries(hebrew);
    QCOMPARE(list.currentIndex(), 2);
    QCOMPARE(list.currentText(), u"צהוב"_s);
    QCOMPARE(list.colourAt(2), QColor(255, 255, 0));
    QVERIFY(!list.colourAt(0).isValid());
}

QTEST_MAIN(TestColourList)
#include "test_colour_list.moc"
