/*
 * Keeps a colour beside each text of a combo box and paints the closed box in the selected one.
 * setEntries() stores the colours as item data, colourAt() reads them back, and faceColour() picks
 * the one paintEvent() uses. A change of index schedules a repaint.
 */
#include "widgets/ColourList.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace widgets {

namespace {

constexpr int ColourRole = Qt::UserRole + 1;

// Black or white, whichever reads on the colour.
QColor textOn(const QColor &background)
{
    // Pure green at 128 has a grey value of 64 and gets white; full yellow has 215 and gets black.
    return qGray(background.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

ColourList::ColourList(QWidget *parent) : QComboBox(parent)
{
    // Every change of selection, by the user or by code, repaints the face.
    connect(this, &QComboBox::currentIndexChanged, this, qOverload<>(&QWidget::update));
}

void ColourList::setEntries(const QList<Entry> &entries)
{
    // Read before clear(), which resets the index to -1.
    const int keep = currentIndex();
    // Listeners hear nothing of the refill, even if the index changes; the repaint connection is
    // silent too, hence update() at the end.
    const QSignalBlocker block(this);
    clear();
    const int side = fontMetrics().height() - 4;
    for (const Entry &e : entries) {
        addItem(e.first);
        const int row = count() - 1;
        setItemData(row, e.second, ColourRole);
        if (e.second.isValid()) {
            QPixmap swatch(side, side);
            swatch.fill(e.second);
            setItemIcon(row, swatch);
            setItemData(row, e.second, Qt::BackgroundRole);
            setItemData(row, textOn(e.second), Qt::ForegroundRole);
        }
    }
    // With index 5 kept and three entries now, the first is selected; an empty list gives -1.
    setCurrentIndex(keep >= 0 && keep < count() ? keep : (count() > 0 ? 0 : -1));
    update();
}

QColor ColourList::colourAt(int index) const
{
    // An index of -1 yields an invalid colour, which faceColour() replaces.
    return itemData(index, ColourRole).value<QColor>();
}

QColor ColourList::faceColour() const
{
    const QColor c = colourAt(currentIndex());
    return c.isValid() ? c : palette().color(QPalette::Button);
}

void ColourList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QColor face = faceColour();
    // Only the option's palette changes, so faceColour() can still fall back on the widget's own
    // button colour.
    opt.palette.setColor(QPalette::Button, face);
    opt.palette.setColor(QPalette::Base, face);
    opt.palette.setColor(QPalette::ButtonText, textOn(face));
    opt.palette.setColor(QPalette::Text, textOn(face));
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Styles shade the button; the field itself shows the colour as it is.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Covers what the style drew in the field, so the label must be drawn afterwards.
    painter.fillRect(field, face);
    opt.currentIcon = QIcon(); // the face is the swatch
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace widgets
