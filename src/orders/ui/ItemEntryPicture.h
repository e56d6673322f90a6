#pragma once

#include "orders/OrderLineEditor.h"

#include <QWidget>

class QLabel;

namespace shapes {
class MandrelDiameters;
}

namespace orders {

// PicPaintBox of the item entry form: the line's shape drawn by DrawShape in order-line mode with its
// overlay text, and the four labels over it (TxtInfo1, TxtPilesInfo, TxtPilesInfo2, SperalInfo).
class ItemEntryPicture final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemEntryPicture)

public:
    explicit ItemEntryPicture(const shapes::MandrelDiameters &mandrels, QWidget *parent = nullptr);

    void setPicture(const ShapePicture &picture);
    const ShapePicture &picture() const { return m_picture; }
    QSize sizeHint() const override;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const shapes::MandrelDiameters &m_mandrels;
    ShapePicture m_picture;
    QLabel *TxtInfo1 = nullptr;
    QLabel *TxtPilesInfo = nullptr;
    QLabel *TxtPilesInfo2 = nullptr;
    QLabel *SperalInfo = nullptr;
};

} // namespace orders
