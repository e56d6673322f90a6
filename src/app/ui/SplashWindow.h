#pragma once

#include <QWidget>

class QLabel;

namespace app {

// The splash window shown while the program starts: borderless 580 x 445, teal, one of three pictures
// drawn in code and chosen at random at every start.
class SplashWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashWindow)

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // 0, 1 or 2: which picture (Image0, Image1, Image2) this start shows.
    int picture() const { return m_picture; }
    void setPicture(int picture);
    // The random choice: a number 0, 1 or 2 from a generator seeded with the time; 1 and 2 pick their
    // picture, anything else Image0.
    static int choosePicture(quint32 seed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    static void drawImage0(QPainter &p, const QRectF &area);
    static void drawImage1(QPainter &p, const QRectF &area);
    static void drawImage2(QPainter &p, const QRectF &area);

    int m_picture = 0;
    QWidget *m_pictureArea = nullptr;
    QLabel *m_waitLabel = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_buildCaption = nullptr;
    QLabel *VerBlbl = nullptr;
    QLabel *VerNumLbl = nullptr;
};

} // namespace app
