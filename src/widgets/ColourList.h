#pragma once

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPair>
#include <QString>

namespace widgets {

// A drop-down list of texts with colours whose own face takes the colour of the selected entry.
// An invalid colour (entry 0 of the ticket colours) means no colour: the face keeps the system's
// button colour.
//   colours->setEntries({{QString(), QColor()}, {tr("Green"), QColor(0, 128, 0)}, ...});
//   colours->setCurrentIndex(line.cartColor);
class ColourList final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourList)

public:
    using Entry = QPair<QString, QColor>;

    explicit ColourList(QWidget *parent = nullptr);

    // Replaces the entries; the selected index is kept when it still exists (a change of language).
    void setEntries(const QList<Entry> &entries);
    QColor colourAt(int index) const;
    // The colour the face is painted in: the selected entry's, or the button colour for no colour.
    QColor faceColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace widgets
