/*
 * Lets the user pick a shape from a scrolling list of catalogue cards, or print the catalogue.
 * Each showing resets the result to -1 and reads the rows again through load(). A double click, an
 * activated card or Enter ends in choose(), which stores the card's code before accepting, so
 * pickedCode() can be read once the dialog has closed. Printing reads its own rows and leaves the
 * list as it is.
 */
#include "shapes/ui/ShapePickerDialog.h"

#include "db/DbError.h"
#include "report/ui/ReportPreview.h"
#include "shapes/ShapeCardSheet.h"
#include "shapes/ShapeListModel.h"
#include "shapes/ui/ShapeCardDelegate.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shapes {

// The mandrel table is held by reference, so it has to outlive the dialog.
ShapePickerDialog::ShapePickerDialog(db::DatabaseSource database, const MandrelDiameters &mandrels,
                                     QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_mandrels(mandrels)
{
    setObjectName(u"frmShapesList"_s);
    auto *layout = new QVBoxLayout(this);
    ShapeListGrid = new QListView(this);
    ShapeListGrid->setObjectName(u"ShapeListGrid"_s);
    m_model = new ShapeListModel(this);
    m_delegate = new ShapeCardDelegate(m_mandrels, this);
    ShapeListGrid->setModel(m_model);
    ShapeListGrid->setItemDelegate(m_delegate);
    ShapeListGrid->setUniformItemSizes(true);
    ShapeListGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShapeListGrid->setResizeMode(QListView::Adjust);
    ShapeListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ShapeListGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ShapeListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(ShapeListGrid, 1);
    PrintBtn = new QPushButton(this);
    PrintBtn->setObjectName(u"PrintBtn"_s);
    // With auto-default on, Enter on the focused button would print; with it off, the key goes on
    // to keyPressEvent() and picks the current card.
    PrintBtn->setAutoDefault(false);
    widgets::CommandKeys::bind(PrintBtn, Qt::Key_F12);
    layout->addWidget(PrintBtn);
    connect(ShapeListGrid, &QListView::doubleClicked, this, &ShapePickerDialog::choose);
    connect(ShapeListGrid, &QListView::activated, this, &ShapePickerDialog::choose);
    connect(PrintBtn, &QPushButton::clicked, this, &ShapePickerDialog::PrintBtnClick);
    retranslate();

    // As many whole cards as the desktop holds.
    const int desktop = QGuiApplication::primaryScreen()
                            ? QGuiApplication::primaryScreen()->availableGeometry().height()
                            : 768;
    // Rounds down to whole cards but keeps at least one: a desktop of 768 leaves 672 pixels to
    // divide by the card height, and the height asked for below is at most 728.
    const int rows = std::max(1, (desktop - 96) / ShapeCardDelegate::CardHeight);
    resize(240, std::min(desktop - 40, rows * ShapeCardDelegate::CardHeight + 70));
}

void ShapePickerDialog::retranslate()
{
    setWindowTitle(tr("Shapes List"));
    PrintBtn->setText(tr("Print"));
    // The card captions are translated in the delegate under this window's context.
    Q_UNUSED(QT_TR_NOOP("Code:"));
    Q_UNUSED(QT_TR_NOOP("Process:"));
}

void ShapePickerDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ShapePickerDialog::load()
{
    QList<db::ShapeRow> rows;
    try {
        rows = db::ShapeRepository(m_database()).all();
    } catch (const db::DbError &e) {
        widgets::Messages::error(this, e.message());
    }
    m_delegate->clearCache();
    // After a failed read rows is empty, so the list goes blank, no card is current and choose()
    // does nothing.
    m_model->setRows(std::move(rows));
    if (m_model->rowCount() > 0)
        ShapeListGrid->setCurrentIndex(m_model->index(0));
}

void ShapePickerDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for instance on restoring a minimised window;
    // reloading then would lose the selected card.
    if (event->spontaneous())
        return;
    m_result = -1;
    load();
    ShapeListGrid->setFocus();
}

void ShapePickerDialog::choose()
{
    const QModelIndex i = ShapeListGrid->currentIndex();
    if (!i.isValid())
        return;
    m_result = i.data(ShapeListModel::CodeRole).toInt();
    accept();
}

void ShapePickerDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_result = -1;
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShapePickerDialog::PrintBtnClick()
{
    QList<db::ShapeRow> rows;
    try {
        // Read afresh, so the sheet can hold changes made since the list was loaded. Unlike in
        // load(), a failure ends here and no empty sheet is previewed.
        rows = db::ShapeRepository(m_database()).all();
    } catch (const db::DbError &e) {
        widgets::Messages::error(this, e.message());
        return;
    }
    ShapeCardSheet sheet(std::move(rows), m_mandrels, m_makerWebSite);
    sheet.report().setLayoutDirection(layoutDirection());
    report::ReportPreview::preview(sheet.report(), this);
}

} // namespace shapes
