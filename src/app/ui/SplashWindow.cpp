/*
 * Paints a borderless start window and lays translated labels over it. The constructor builds the
 * labels, centres the window and picks a picture number; paintEvent then draws the background and
 * passes the free middle area to one of three static drawing functions. An empty child widget
 * reserves that area, so the layout alone decides where the picture goes. The picture number is
 * kept within 0 to 2 both when chosen and when set.
 */
#include "app/ui/SplashWindow.h"

#include "base/ProgramValues.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace app {

namespace {
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kSteel(0xd9, 0xe4, 0xe4);
const QColor kRust(0xc0, 0x6a, 0x2b);

// Round caps and joins make the corners of a thick line look like bent steel.
QPen barPen(qreal width, const QColor &colour = kSteel)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

SplashWindow::SplashWindow(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"frmStartup"_s);
    setFixedSize(580, 445);
    // paintEvent fills the whole rectangle itself, so Qt need not fill it first.
    setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    auto *title = new QLabel(u"Drusk - Bendwright"_s, this);
    QFont big = title->font();
    big.setPointSize(22);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(u"color: white;"_s);
    layout->addWidget(title);
    // The picture is painted in this area by paintEvent.
    m_pictureArea = new QWidget(this);
    // The widget paints nothing and serves only for its geometry; mouse events pass through it to
    // the window.
    m_pictureArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_pictureArea, 1);

    m_waitLabel = new QLabel(this);
    QFont wait = m_waitLabel->font();
    wait.setPointSize(13);
    m_waitLabel->setFont(wait);
    m_waitLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_waitLabel);

    auto *versions = new QHBoxLayout;
    m_versionCaption = new QLabel(this);
    VerBlbl = new QLabel(base::programVersionText(), this);
    VerBlbl->setObjectName(u"VerBlbl"_s);
    m_buildCaption = new QLabel(this);
    VerNumLbl = new QLabel(QString::number(base::programBuild()), this);
    VerNumLbl->setObjectName(u"VerNumLbl"_s);
    versions->addWidget(m_versionCaption);
    versions->addWidget(VerBlbl);
    versions->addStretch(1);
    versions->addWidget(m_buildCaption);
    versions->addWidget(VerNumLbl);
    layout->addLayout(versions);
    for (auto *l : {m_waitLabel, m_versionCaption, VerBlbl, m_buildCaption, VerNumLbl})
        l->setStyleSheet(u"color: white;"_s);

    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // On a 1920 x 1080 screen starting at 0, 0 the window goes to x = (1920 - 580) / 2 = 670
        // and y = (1080 - 445) / 2 = 317, rounded down.
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    // The cast keeps the low 32 bits of the milliseconds, the part that differs from one start to
    // the next.
    m_picture = choosePicture(quint32(QDateTime::currentMSecsSinceEpoch()));
    retranslate();
}

// The same seed gives the same picture, which makes the choice repeatable. The bound is exclusive,
// so 3 yields 0, 1 or 2.
int SplashWindow::choosePicture(quint32 seed)
{
    QRandomGenerator generator(seed);
    const int n = int(generator.bounded(3));
    return (n == 1 || n == 2) ? n : 0;
}

// A number outside the range becomes 0, so 5 shows the same picture as 0. The repaint is only
// scheduled here.
void SplashWindow::setPicture(int picture)
{
    m_picture = (picture == 1 || picture == 2) ? picture : 0;
    update();
}

// The window is painted before its child labels, so the texts stand on top of the background.
void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kTeal);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // The rectangle shrinks to 571 x 436, and as QPainter puts the right edge at left plus width,
    // the frame ends at x = 575 of 580.
    p.drawRect(rect().adjusted(4, 4, -5, -5));
    const QRectF area = QRectF(m_pictureArea->geometry()).adjusted(10, 6, -10, -6);
    switch (m_picture) {
    case 1:
        drawImage1(p, area);
        break;
    case 2:
        drawImage2(p, area);
        break;
    default:
        drawImage0(p, area);
        break;
    }
}

// A bundle of bent bars: hooks at both ends.
void SplashWindow::drawImage0(QPainter &p, const QRectF &a)
{
    for (int i = 0; i < 5; ++i) {
        // The five bars lie 14 pixels apart, 0 to 56 below the first, in two alternating shades so
        // that they can be told apart.
        const qreal y = a.top() + a.height() * 0.25 + i * 14;
        QPainterPath bar;
        bar.moveTo(a.left() + 40, y + 50);
        bar.lineTo(a.left() + 40, y);
        bar.lineTo(a.right() - 40, y);
        bar.lineTo(a.right() - 40, y + 50);
        p.setPen(barPen(7, i % 2 ? kSteel : kSteel.darker(115)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bar);
    }
    p.setPen(barPen(5, kRust));
    p.drawLine(QPointF(a.center().x() - 30, a.bottom() - 12), QPointF(a.center().x() + 30, a.bottom() - 12));
}

// A stirrup with its hooks and a dimension line.
void SplashWindow::drawImage1(QPainter &p, const QRectF &a)
{
    // The shape scales with the height only: at a height of 200 it is 180 wide and 150 high,
    // centred sideways.
    const QRectF box(a.center().x() - a.height() * 0.45, a.top() + 10, a.height() * 0.9, a.height() * 0.75);
    p.setPen(barPen(8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 14, 14);
    // The two hooks start where the rounded corner of radius 14 ends on either side, and mirror
    // each other across its diagonal.
    p.drawLine(box.topLeft() + QPointF(14, 0), box.topLeft() + QPointF(44, 34));
    p.drawLine(box.topLeft() + QPointF(0, 14), box.topLeft() + QPointF(34, 44));
    p.setPen(QPen(Qt::white, 1.5));
    const qreal y = box.bottom() + 18;
    p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    p.drawLine(QPointF(box.left(), y - 6), QPointF(box.left(), y + 6));
    p.drawLine(QPointF(box.right(), y - 6), QPointF(box.right(), y + 6));
}

// A pile cage: longitudinal bars wound by a spiral.
void SplashWindow::drawImage2(QPainter &p, const QRectF &a)
{
    const qreal top = a.top() + a.height() * 0.2;
    const qreal bottom = a.bottom() - a.height() * 0.2;
    p.setPen(barPen(6, kSteel.darker(110)));
    for (int i = 0; i < 4; ++i) {
        // Four bars have three gaps, hence the division by 3; the last bar falls exactly on the
        // bottom line.
        const qreal y = top + i * (bottom - top) / 3;
        p.drawLine(QPointF(a.left() + 20, y), QPointF(a.right() - 20, y));
    }
    QPainterPath spiral;
    // The extra 8 pixels carry the wave past the outer bars, so it seems to wrap around them.
    const qreal amplitude = (bottom - top) / 2 + 8;
    const qreal mid = (top + bottom) / 2;
    for (qreal x = a.left() + 30; x <= a.right() - 30; x += 2) {
        const qreal y = mid + amplitude * std::sin((x - a.left()) / 14.0);
        // Both sides come from the same expression, so the comparison holds exactly on the first
        // pass. Without moveTo the path would begin with a line from the origin.
        if (x == a.left() + 30)
            spiral.moveTo(x, y);
        else
            spiral.lineTo(x, y);
    }
    // Drawn after the bars, so the spiral lies over them.
    p.setPen(barPen(3, kRust));
    p.drawPath(spiral);
}

void SplashWindow::retranslate()
{
    m_waitLabel->setText(tr("Please Wait..."));
    m_versionCaption->setText(tr("Version "));
    m_buildCaption->setText(tr("Build"));
}

void SplashWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace app
