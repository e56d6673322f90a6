#pragma once

#include "db/DatabaseSource.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeEditor.h"
#include "shapes/ShapeOrderMode.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace shapes {

class ShapeCatalogue;
class ShapePicture;
class RibDialog;

// The shape editor. Tag 0: the catalogue (the Shapes table); tag 1: one order line's shape,
// through editForOrder(). The working text lives in a ShapeEditor; every control writes into it and the
// picture is drawn again after every change.
class ShapeEditorDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeEditorDialog)

public:
    ShapeEditorDialog(db::DatabaseSource database, const MandrelDiameters &mandrels,
                      QWidget *parent = nullptr);
    ~ShapeEditorDialog() override;

    // Catalogue mode with the user's right: "1" browses only.
    void setCatalogueMode(bool readOnly);
    // Order mode for one line: fills the inputs, shows the form modally and hands back the results.
    ShapeOrderResult editForOrder(const ShapeOrderRequest &request);
    // The same without showing (the caller or a test shows it); read the results with orderResult().
    void prepareOrderMode(const ShapeOrderRequest &request);
    ShapeOrderResult orderResult() const;

    int tag() const { return m_tag; }
    ShapeEditor &editor() { return m_editor; }
    const MandrelDiameters &mandrels() const { return m_mandrels; }
    ShapeCatalogue *catalogue() const { return m_catalogue.get(); }

    // Used by the rib dialog.
    ShapeRib currentLabels() const;
    void applyFromDialog(bool update, bool before, const ShapeEditor::DialogRib &rib);
    void ribDialogClosed();
    int barDiameter() const;

    // Drops an unsaved new row and closes, as QDialog's own reject() does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void retranslate();
    void applyMode();

    void LoadShapeIntoEditor();
    void LoadRibIntoControls(int entry);
    void StoreRibFromControls();
    void StoreHeaderFromControls(bool redraw);
    void refreshList();
    void redraw();
    void selectEntry(int entry);

    void labelControlChanged();
    void angleFinished();

    void FixLenghBtnClick();
    void DoneBtnClick();
    void AddNewLineClick();
    void UpDateLinesClick();
    void DelBtnClick();

    bool TableSaveBtnClick();
    void TablePrevBtnClick();
    void TableNextBtnClick();
    void TableNewBtnClick();
    void CopyBtnClick();
    void TableDelBtnClick();
    void GotoEditReturn();
    void showCatalogueRow();
    void updateCount();
    void applyRights();

public:
    // Controls, by their names in the shop's forms.
    QLineEdit *ShapeCodeEdit = nullptr;
    QComboBox *ShapeTypeBox = nullptr;
    ShapePicture *PicPaintBox = nullptr;
    QLineEdit *LinesNum = nullptr;
    QLineEdit *AllLeghtCalc = nullptr;
    QLabel *LnthDeg = nullptr;
    QPushButton *FixLenghBtn = nullptr;
    QSpinBox *DgreeInput = nullptr;
    QLineEdit *LengthInput = nullptr;
    QListWidget *LinesDegreeListBox = nullptr;
    QPushButton *AddNewLine = nullptr;
    QPushButton *UpDateLines = nullptr;
    QPushButton *DelBtn = nullptr;
    QCheckBox *LenghtCheckBox = nullptr;
    QCheckBox *HeightCheckBox = nullptr;
    QCheckBox *WidthCheckBox = nullptr;
    QCheckBox *DgreeCheckBox = nullptr;
    QGroupBox *LenghtGroupBox = nullptr;
    QGroupBox *HeightGroupBox = nullptr;
    QGroupBox *WidthGroupBox = nullptr;
    QGroupBox *DgreeGroupBox = nullptr;
    QComboBox *Lenght_X = nullptr;
    QComboBox *Lenght_Y = nullptr;
    QComboBox *Height_X = nullptr;
    QComboBox *Height_Y = nullptr;
    QComboBox *Width_X = nullptr;
    QComboBox *Width_Y = nullptr;
    QComboBox *Dgree_X = nullptr;
    QComboBox *Dgree_Y = nullptr;
    QCheckBox *LineThickBox = nullptr;
    QCheckBox *TitleSizeBox = nullptr;
    QComboBox *Start_X = nullptr;
    QComboBox *Start_Y = nullptr;
    QComboBox *ZoomBox = nullptr;
    QGroupBox *ShapeGroupBox = nullptr;
    QPushButton *TablePrevBtn = nullptr;
    QPushButton *TableNextBtn = nullptr;
    QPushButton *TableNewBtn = nullptr;
    QPushButton *CopyBtn = nullptr;
    QPushButton *TableSaveBtn = nullptr;
    QPushButton *TableDelBtn = nullptr;
    QLineEdit *GotoEdit = nullptr;
    QLabel *CNM = nullptr;
    QGroupBox *GenInfoBox = nullptr;
    QLineEdit *AmountInput = nullptr;
    QLineEdit *DiameterInput = nullptr;
    QLineEdit *LenghtItemsEdit = nullptr;
    QLineEdit *CalcLengthM = nullptr;
    QGroupBox *GenInfoBox1 = nullptr;
    QPushButton *DoneBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QLabel *ProblemLabel = nullptr; // why a stored text cannot be drawn or saved

private:
    // Above/under pairs of the four texts: length, height, width, angle.
    std::array<QRadioButton *, 4> m_above{};
    std::array<QRadioButton *, 4> m_under{};
    QGroupBox *m_ribActions = nullptr;
    QGroupBox *m_showOnRib = nullptr;
    QLabel *m_positionLabel = nullptr;
    std::array<QLabel *, 20> m_labels{};

    db::DatabaseSource m_database;
    MandrelDiameters m_mandrels;
    ShapeEditor m_editor;
    std::unique_ptr<ShapeCatalogue> m_catalogue;
    RibDialog *m_ribDialog = nullptr;
    int m_tag = 0;
    bool m_readOnly = false;
    bool m_loading = false;
    int m_result = -1;
    double m_lengthM = 0;
    bool m_imposeLength = false;
};

} // namespace shapes
