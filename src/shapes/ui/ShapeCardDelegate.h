#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace shapes {

class MandrelDiameters;

// Paints one catalogue card: its place, "Code:" and the number, "Process:" and the type code, and the
// picture in the catalogue drawing. Pictures are drawn once per shape text and kept, so scrolling a
// catalogue of a thousand shapes only draws the few new cards that come into view.
class ShapeCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeCardDelegate)

public:
    static constexpr int CardHeight = 111;

    explicit ShapeCardDelegate(const MandrelDiameters &mandrels, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void clearCache() { m_cache.clear(); }
    int picturesDrawn() const { return m_drawn; }

private:
    QPixmap picture(const QString &text, qreal dpr) const;

    const MandrelDiameters &m_mandrels;
    mutable QCache<QString, QPixmap> m_cache;
    mutable int m_drawn = 0;
};

} // namespace shapes
