#pragma once

#include "shapes/DrawMode.h"

#include <QStringList>
#include <QWidget>

namespace shapes {

class MandrelDiameters;

// A white picture of a shape drawn by DrawShape in picture units, scaled to the widget.
class ShapePicture final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapePicture)

public:
    ShapePicture(const MandrelDiameters &mandrels, DrawMode mode, QSize units, QWidget *parent = nullptr);

    void setShape(const QStringList &lines, int barDiameter, int selectedRib = 0);
    const QStringList &lines() const { return m_lines; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const MandrelDiameters &m_mandrels;
    DrawMode m_mode;
    QSize m_units;
    QStringList m_lines;
    int m_diameter = 8;
    int m_selected = 0;
};

} // namespace shapes
