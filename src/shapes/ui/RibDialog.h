#pragma once

#include "shapes/ShapeRib.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shapes {

class ShapeEditorDialog;

// The rib dialog of the shape editor: adds a rib after the last or before the first one, or rewrites
// the selected rib. It stays open after each apply so that several ribs go in a row.
class RibDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibDialog)

public:
    explicit RibDialog(ShapeEditorDialog *editor);

    // Tag 0: add (length 10, angle 90, straight, after). Tag 1: update the given rib.
    void prepareAdd();
    void prepareUpdate(const ShapeRib &rib);
    int tag() const { return m_tag; }

    QLineEdit *DgreeInput = nullptr;
    QLineEdit *LengthInput = nullptr;
    QRadioButton *IsStraightBox = nullptr;
    QRadioButton *IsCycleBox = nullptr;
    QLineEdit *CycleDegree = nullptr;
    QComboBox *CycleDirect = nullptr;
    QGroupBox *AfBeGroupBox = nullptr;
    QRadioButton *AfterBtn = nullptr;
    QRadioButton *BeforBtn = nullptr;
    QPushButton *AddLineBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    void retranslate();
    void kindClicked();
    void normaliseAngle();
    void AddLineBtnClick();

    ShapeEditorDialog *m_editor;
    QGroupBox *m_kindBox = nullptr;
    QLabel *m_angleLabel = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_sweepLabel = nullptr;
    QLabel *m_directionLabel = nullptr;
    int m_tag = 0;
};

} // namespace shapes
