#pragma once

#include <QWidget>

class QLabel;

namespace shapes {

// The picture of a pile cage in the piles calculator (img1): longitudinal bars held by a helix whose
// pitch closes up towards the ends, with the bent end at one side. The drawing is fixed and scales with the
// widget; two labels ride on it, the spiral diameter beside its dimension line (lblSpralDiameter) and the
// section summary along the lower edge (lblSection).
class PileIllustration final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PileIllustration)

public:
    explicit PileIllustration(QWidget *parent = nullptr);

    void setSection(const QString &summary);
    void setDiameter(const QString &diameter);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where the cage sits in the widget, shared by the painting and the labels.
    QRectF cageRect() const;
    int dimensionSpace() const;
    void placeLabels();

    QString m_summary;
    QLabel *lblSection = nullptr;
    QLabel *lblSpralDiameter = nullptr;
};

} // namespace shapes
