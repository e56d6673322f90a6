/*
 * Draws the cards of a shape list view. paint lays out the caption row and the frame from the
 * index's roles, then asks picture for the drawing, which renders the shape text once into a
 * pixmap and keeps it in a cache keyed by that text. paint and picture are const, so the cache and
 * the draw counter they update are mutable.
 */
#include "shapes/ui/ShapeCardDelegate.h"

#include "shapes/DrawShape.h"
#include "shapes/ShapeListModel.h"
#include "shapes/ShapeText.h"

#include <QApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {
constexpr int PicWidth = 188;
constexpr int PicHeight = 76;
} // namespace

// The mandrels are held by reference and must outlive the delegate. Entries go in at QCache's
// default cost of 1, so 400 means 400 pictures.
ShapeCardDelegate::ShapeCardDelegate(const MandrelDiameters &mandrels, QObject *parent)
    : QStyledItemDelegate(parent), m_mandrels(mandrels), m_cache(400)
{
}

QSize ShapeCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // 188 + 8 = 196; paint takes 2 off each side of the item, which leaves the picture 2 pixels of
    // margin left and right.
    return {PicWidth + 8, CardHeight};
}

QPixmap ShapeCardDelegate::picture(const QString &text, qreal dpr) const
{
    if (QPixmap *p = m_cache.object(text))
        return *p;
    // At a ratio of 2 this is 376 by 152 device pixels, while the painter still works in 188 by
    // 76.
    QPixmap pix(QSize(PicWidth, PicHeight) * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::white);
    {
        // The block ends this painter before the pixmap is copied.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(QRect(0, 0, PicWidth, PicHeight));
        DrawShapeBothPasses(ShapeText::fromMemo(text).lines(), p, 1, u"0"_s, DrawMode::Catalogue, true,
                            m_mandrels);
    }
    ++m_drawn;
    // The cache owns the heap copy and may evict it later; the returned one shares its data and
    // stays valid.
    m_cache.insert(text, new QPixmap(pix));
    return pix;
}

void ShapeCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? QColor(Qt::lightGray) : QColor(Qt::white));
    painter->setPen(Qt::darkGray);
    painter->drawRect(r);

    const bool rtl = option.direction == Qt::RightToLeft;
    const QString text = index.data(ShapeListModel::TextRole).toString();
    QFont f = option.font;
    f.setPixelSize(12);
    painter->setFont(f);
    const int lineH = 18;
    QRect top(r.left() + 4, r.top() + 3, r.width() - 8, lineH);
    // Sides are worked out here from the direction, so the painter must not mirror them again.
    const Qt::Alignment lead = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::AlignAbsolute;
    const Qt::Alignment trail = (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::AlignAbsolute;

    // Place (green), code (red bold on olive), type code.
    painter->setPen(QColor(0, 128, 0));
    painter->drawText(top, trail, index.data(ShapeListModel::PositionRole).toString());
    const QString codeCaption = QCoreApplication::translate("shapes::ShapePickerDialog", "Code:");
    const QString typeCaption = QCoreApplication::translate("shapes::ShapePickerDialog", "Process:");
    const QFontMetrics fm(f);
    QFont bold = f;
    bold.setBold(true);
    const QString code = index.data(ShapeListModel::CodeRole).toString();
    const int capW = fm.horizontalAdvance(codeCaption) + 4;
    const int codeW = QFontMetrics(bold).horizontalAdvance(code) + 8;
    QRect cap =
        rtl ? QRect(top.right() - capW, top.top(), capW, lineH) : QRect(top.left(), top.top(), capW, lineH);
    // QRect::right() is left + width - 1, so the 1 makes the box touch the caption.
    QRect codeBox = rtl ? QRect(cap.left() - codeW, top.top(), codeW, lineH)
                        : QRect(cap.right() + 1, top.top(), codeW, lineH);
    painter->setPen(Qt::black);
    painter->drawText(cap, lead, codeCaption);
    painter->fillRect(codeBox, QColor(128, 128, 0));
    painter->setFont(bold);
    painter->setPen(Qt::red);
    painter->drawText(codeBox, Qt::AlignCenter, code);
    painter->setFont(f);
    const QString typeCode = index.data(ShapeListModel::TypeCodeRole).toString();
    if (!typeCode.isEmpty()) {
        const int tW = fm.horizontalAdvance(typeCaption + u' ' + typeCode) + 4;
        QRect typeBox = rtl ? QRect(codeBox.left() - 10 - tW, top.top(), tW, lineH)
                            : QRect(codeBox.right() + 10, top.top(), tW, lineH);
        painter->setPen(Qt::black);
        painter->drawText(typeBox, lead, typeCaption + u' ' + typeCode);
    }

    // The picture, in its frame.
    const QRect pic(r.left() + (r.width() - PicWidth) / 2, top.bottom() + 6, PicWidth, PicHeight);
    painter->setPen(Qt::gray);
    // drawRect's outline reaches one pixel past the width, so this frame falls just outside the
    // picture.
    painter->drawRect(pic.adjusted(-1, -1, 0, 0));
    // A blank shape text leaves the frame empty.
    if (!text.trimmed().isEmpty())
        painter->drawPixmap(pic.topLeft(), picture(text, painter->device()->devicePixelRatioF()));
    painter->restore();
}

} // namespace shapes
