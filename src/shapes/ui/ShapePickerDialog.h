#pragma once

#include "db/DatabaseSource.h"

#include <QDialog>

class QListView;
class QPushButton;

namespace shapes {

class MandrelDiameters;
class ShapeCardDelegate;
class ShapeListModel;

// The catalogue as a column of cards (number, type code, picture) to pick a shape by sight.
// result() is the chosen Code, or -1 when nothing was chosen.
class ShapePickerDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapePickerDialog)

public:
    ShapePickerDialog(db::DatabaseSource database, const MandrelDiameters &mandrels,
                      QWidget *parent = nullptr);
    // The maker's web address printed in the catalogue sheet's imprint line.
    void setMakerWebSite(const QString &address) { m_makerWebSite = address; }
    QString makerWebSite() const { return m_makerWebSite; }

    int pickedCode() const { return m_result; }
    ShapeListModel *model() const { return m_model; }
    // Reads the catalogue afresh on every showing.
    void load();
    // The printed card sheet in the report preview.
    void PrintBtnClick();

    QListView *ShapeListGrid = nullptr;
    QPushButton *PrintBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose();
    void retranslate();

    db::DatabaseSource m_database;
    const MandrelDiameters &m_mandrels;
    QString m_makerWebSite;
    ShapeListModel *m_model = nullptr;
    ShapeCardDelegate *m_delegate = nullptr;
    int m_result = -1;
};

} // namespace shapes
