#include "orders/ui/ItemEntryPicture.h"

#include "shapes/DrawShape.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

// The order-line picture: two thirds of the editor's 283 × 114 units.
constexpr QSize Units(188, 76);
constexpr int TextRoom = 14;

QLabel *overLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(u"color: #800000; background: transparent;"_s);
    l->hide();
    return l;
}

void showLabel(QLabel *label, const PictureLabel &value)
{
    label->setText(value.text);
    // A mesh name in Hebrew reads right to left, the pile and spiral codes left to right.
    label->setLayoutDirection(value.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    label->setVisible(value.visible);
}

} // namespace

ItemEntryPicture::ItemEntryPicture(const shapes::MandrelDiameters &mandrels, QWidget *parent)
    : QWidget(parent), m_mandrels(mandrels)
{
    setObjectName(u"PicPaintBox"_s);
    setMinimumSize(Units.width() * 2, (Units.height() + 2 * TextRoom) * 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The drawing has its own geometry: it never mirrors with the window.
    setLayoutDirection(Qt::LeftToRight);

    TxtInfo1 = overLabel(this, u"TxtInfo1"_s);
    TxtInfo1->setAlignment(Qt::AlignCenter);
    TxtPilesInfo = overLabel(this, u"TxtPilesInfo"_s);
    TxtPilesInfo->setAlignment(Qt::AlignCenter);
    TxtPilesInfo2 = overLabel(this, u"TxtPilesInfo2"_s);
    SperalInfo = overLabel(this, u"SperalInfo"_s);
    QFont bold = font();
    bold.setBold(true);
    TxtInfo1->setFont(bold);
    SperalInfo->setFont(bold);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(TxtInfo1, 0, 0, 1, 2);
    grid->addWidget(SperalInfo, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->addWidget(TxtPilesInfo2, 3, 1, Qt::AlignRight);
    grid->addWidget(TxtPilesInfo, 4, 0, 1, 2);
}

void ItemEntryPicture::setPicture(const ShapePicture &picture)
{
    m_picture = picture;
    showLabel(TxtInfo1, picture.txtInfo1);
    showLabel(TxtPilesInfo, picture.txtPilesInfo);
    showLabel(TxtPilesInfo2, picture.txtPilesInfo2);
    showLabel(SperalInfo, picture.speralInfo);
    update();
}

QSize ItemEntryPicture::sizeHint() const
{
    return minimumSize();
}

void ItemEntryPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The dimension texts of a shape centred in the picture reach above and below it: room for them.
    const double s =
        std::min(width() / double(Units.width()), height() / double(Units.height() + 2 * TextRoom));
    p.translate((width() - Units.width() * s) / 2, (height() - Units.height() * s) / 2);
    p.scale(s, s);
    // The measuring pass, then the drawing pass centred in the picture.
    shapes::DrawShapeBothPasses(m_picture.lines, p, m_picture.diameter, m_picture.overlay,
                                shapes::DrawMode::OrderItem, true, m_mandrels);
}

void ItemEntryPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace orders
