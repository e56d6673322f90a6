/*
 * Runs the purchase dialog: header fields on top, the item lines below and the command buttons
 * beside them. A ProcurementEditor, created when the dialog is shown, holds the document and its
 * rules; the form copies its values into the widgets with showRecord and showLines, and hands
 * typed texts back on save. After a change, refreshState derives from the editor what may be used.
 * Database work goes through Messages::guard, and m_loading marks the times when the form itself
 * fills the fields.
 */
#include "masterdata/frmProcurement.h"

#include "widgets/Messages.h"
#include "db/Schema.h"
#include "widgets/Messages.h"
#include "masterdata/ProcurementEditor.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmItems.h"
#include "widgets/EditKeys.h"
#include "widgets/RecordCommandColumn.h"

#include <QDate>
#include <QDoubleValidator>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

using Command = widgets::RecordCommands::Command;

// Builds the widgets without touching the database. m_editor stays null until the first show,
// which is why the handlers test for it.
frmProcurement::frmProcurement(DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmProcurement"_s);
    auto *form = new QFormLayout;
    auto addRow = [&](QWidget *w) {
        auto *label = new QLabel(this);
        label->setBuddy(w);
        // The order in which labels are added here must match the order of the texts in
        // retranslate.
        m_labels << label;
        form->addRow(label, w);
    };
    auto makeEdit = [&](QLineEdit *&edit, const char *name, int maxLength) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // A maxLength of 0 leaves the length alone, as for the two dates, whose input mask limits
        // them.
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        addRow(edit);
        // textEdited fires for typing but not for setText, so filling a field from code does not
        // mark the document as edited.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_loading && m_editor) {
                m_editor->markEdited();
                refreshState();
            }
        });
    };
    PrcrmntDBText = new QLabel(this);
    PrcrmntDBText->setObjectName(u"PrcrmntDBText"_s);
    addRow(PrcrmntDBText);
    makeEdit(SpakKeyEdit, "SpakKeyEdit", 10);
    // The supplier number cannot be typed. A double-click, caught by the event filter, opens the
    // supplier search instead.
    SpakKeyEdit->setReadOnly(true);
    SpakKeyEdit->installEventFilter(this);
    makeEdit(SpakNameEdit, "SpakNameEdit", db::Schema::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    SpakNameEdit->setMinimumWidth(240);
    makeEdit(PrcrmntDate, "PrcrmntDate", 0);
    makeEdit(SpakDateEdit, "SpakDateEdit", 0);
    for (QLineEdit *d : {PrcrmntDate, SpakDateEdit}) {
        // In the mask a 0 stands for an optional digit and a 9 for a required one, with a space as
        // the blank. text() drops the blanks, so an untouched field reads as two slashes rather
        // than as an empty string.
        d->setInputMask(u"09/09/0099; "_s);
        d->setLayoutDirection(Qt::LeftToRight); // dates read day first, left to right
    }
    makeEdit(CstmrOrderNumEdit, "CstmrOrderNumEdit", 8);
    CstmrOrderNumEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,8}"_s), CstmrOrderNumEdit));
    AcMemoEdit = new QPlainTextEdit(this);
    AcMemoEdit->setObjectName(u"AcMemoEdit"_s);
    AcMemoEdit->setTabChangesFocus(true);
    AcMemoEdit->setFixedHeight(60);
    addRow(AcMemoEdit);
    // Unlike textEdited, textChanged also fires on setPlainText. Without the m_loading test,
    // merely showing a document would mark it as edited.
    connect(AcMemoEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && m_editor) {
            m_editor->markEdited();
            refreshState();
        }
    });

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    ItemsEdit = new QLineEdit(u"0"_s, GroupBox1);
    ItemsEdit->setObjectName(u"ItemsEdit"_s);
    // Nine digits at most, so the largest entry, 999999999, still fits an int.
    ItemsEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), ItemsEdit));
    ItemsEdit->installEventFilter(this);
    ItemsAmountEdit = new QLineEdit(u"0"_s, GroupBox1);
    ItemsAmountEdit->setObjectName(u"ItemsAmountEdit"_s);
    // Takes up to nine digits and, after a dot or comma, up to three decimals: 12,5 and 12.500
    // fit, 1.2345 does not.
    ItemsAmountEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}([.,]\\d{0,3})?"_s), ItemsAmountEdit));
    btnAddSection = new QPushButton(u"+"_s, GroupBox1);
    btnAddSection->setObjectName(u"btnAddSection"_s);
    // Push buttons in a dialog are auto-default, so without this Enter in an edit could add a
    // line; the same holds for the delete button.
    btnAddSection->setAutoDefault(false);
    btnDelSection = new QPushButton(u"−"_s, GroupBox1);
    btnDelSection->setObjectName(u"btnDelSection"_s);
    btnDelSection->setAutoDefault(false);
    connect(btnAddSection, &QPushButton::clicked, this, &frmProcurement::addLine);
    connect(btnDelSection, &QPushButton::clicked, this, &frmProcurement::deleteLine);
    m_lines = new QStandardItemModel(0, 4, this);
    DBGrid1 = new QTableView(GroupBox1);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setModel(m_lines);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setMinimumHeight(180);
    auto *entry = new QHBoxLayout;
    auto *itemLabel = new QLabel(GroupBox1);
    auto *amountLabel = new QLabel(GroupBox1);
    // These two come after the seven labels of the form rows, so their texts stand last in
    // retranslate.
    m_labels << itemLabel << amountLabel;
    entry->addWidget(itemLabel);
    entry->addWidget(ItemsEdit);
    entry->addWidget(amountLabel);
    entry->addWidget(ItemsAmountEdit);
    entry->addWidget(btnAddSection);
    entry->addWidget(btnDelSection);
    auto *g = new QVBoxLayout(GroupBox1);
    g->addLayout(entry);
    g->addWidget(DBGrid1, 1);

    m_commands = new widgets::RecordCommandColumn(this);
    m_commands->setHasSearch(false); // the search of this window is never available
    m_commands->button(Command::New)->setObjectName(u"NewBtn"_s);
    m_commands->button(Command::Save)->setObjectName(u"SaveBtn"_s);
    m_commands->button(Command::Search)->setObjectName(u"SearchBtn"_s);
    m_commands->button(Command::Delete)->hide(); // documents are not deleted here
    m_commands->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
    connect(m_commands, &widgets::RecordCommandColumn::newRequested, this, &frmProcurement::onNew);
    connect(m_commands, &widgets::RecordCommandColumn::saveRequested, this, &frmProcurement::onSave);
    connect(m_commands, &widgets::RecordCommandColumn::previousRequested, this, [this] {
        // showRecord runs even if the move failed, so the fields again match what the editor
        // holds.
        widgets::Messages::guard(this, [this] { m_editor->prior(); });
        showRecord();
    });
    connect(m_commands, &widgets::RecordCommandColumn::nextRequested, this, [this] {
        widgets::Messages::guard(this, [this] { m_editor->next(); });
        showRecord();
    });

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(GroupBox1, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(m_commands);
    // The labels were created empty and get their texts here, after all the widgets that
    // retranslate touches exist.
    retranslate();
    // Enter/Esc move between the edits; entering one selects its text.
    widgets::EditKeys::install(this);
}

// Defined where ProcurementEditor is a complete type, which the owning smart pointer needs in
// order to delete it.
frmProcurement::~frmProcurement() = default;

void frmProcurement::retranslate()
{
    setWindowTitle(tr("Purchase"));
    // Matched to m_labels by position: seven form rows from top to bottom, then the item and
    // amount labels. A new form row needs its text at the same place in this list, or the later
    // labels shift by one.
    const QStringList texts{tr("Purchase doc No.:"), tr("Supplier key:"),  tr("Name:"),
                            tr("Purchase date:"),    tr("Delivery date:"), tr("Interior order"),
                            tr("Remarks:"),          tr("Product:"),       tr("Amount (kg)")};
    for (int i = 0; i < m_labels.size() && i < texts.size(); ++i)
        m_labels[i]->setText(texts.at(i));
    GroupBox1->setTitle(tr("Items:"));
    btnAddSection->setToolTip(tr("Add new row"));
    btnDelSection->setToolTip(tr("Delete row"));
    m_lines->setHorizontalHeaderLabels({tr("Dia."), tr("Description"), tr("Type"), tr("Amount(kg)")});
    m_commands->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
    m_commands->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
}

void frmProcurement::setReadOnly(bool readOnly)
{
    // Remembered as well as passed on, because the call may come before an editor exists;
    // showEvent gives the value to the editor it creates.
    m_readOnly = readOnly;
    m_commands->setReadOnly(readOnly);
    if (m_editor)
        m_editor->setReadOnly(readOnly);
    refreshState();
}

void frmProcurement::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    widgets::Messages::guard(this, [this] {
        // A new editor replaces the one from an earlier show. The old one takes its signal
        // connection with it, so linesChanged does not reach showLines twice.
        m_editor = std::make_unique<ProcurementEditor>(m_database());
        m_editor->setReadOnly(m_readOnly);
        // Connected before open, so that lines loaded while opening already reach the grid.
        connect(m_editor.get(), &ProcurementEditor::linesChanged, this, &frmProcurement::showLines);
        m_editor->open();
    });
    showRecord();
    SpakKeyEdit->setFocus();
}

void frmProcurement::showRecord()
{
    if (!m_editor)
        return;
    // Keeps the change handlers quiet while the fields are filled. It must be cleared again before
    // the user types, or edits would go unnoticed.
    m_loading = true;
    const auto &doc = m_editor->current();
    const auto f = ProcurementEditor::fieldsOf(doc);
    PrcrmntDBText->setText(m_editor->hasRecord() ? QString::number(doc.key) : QString());
    // A document without a supplier shows an empty field rather than 0.
    SpakKeyEdit->setText(doc.spakNum > 0 ? QString::number(doc.spakNum) : QString());
    SpakNameEdit->setText(f.spakName);
    PrcrmntDate->setText(f.date);
    SpakDateEdit->setText(f.inDate);
    CstmrOrderNumEdit->setText(f.inNum);
    AcMemoEdit->setPlainText(f.memo);
    m_loading = false;
    showLines();
    refreshState();
}

void frmProcurement::showLines()
{
    if (!m_editor)
        return;
    // Removing the rows keeps the header labels, which clear() on the model would drop as well.
    m_lines->removeRows(0, m_lines->rowCount());
    for (const auto &l : m_editor->lines()) {
        auto *dia = new QStandardItem(QString::number(l.diameter));
        // The line's id travels hidden in the first column, where deleteLine looks it up.
        dia->setData(l.id, Qt::UserRole);
        // Shown with two decimals although the entry field takes three, so 0.126 appears as 0.13.
        auto *amount = new QStandardItem(QString::number(l.amount, 'f', 2));
        amount->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        auto *type = new QStandardItem(l.itemType);
        type->setTextAlignment(Qt::AlignCenter);
        m_lines->appendRow({dia, new QStandardItem(l.itemName), type, amount});
    }
    DBGrid1->resizeColumnsToContents();
    // The last row becomes current, so the delete button acts on it unless the user picks another.
    if (m_lines->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 0));
}

// Brings buttons, counter and fields in line with the editor. Call it after anything that changes
// the editing state, the record or the read-only flag.
void frmProcurement::refreshState()
{
    if (!m_editor)
        return;
    const auto state = m_editor->state();
    m_commands->setState(state);
    // Placed after setState so that Delete ends up disabled whatever the state brought.
    m_commands->button(Command::Delete)->setEnabled(false);
    // Stays 0 if the count cannot be read.
    qint64 count = 0;
    widgets::Messages::guard(this, [&] { count = m_editor->count(); });
    m_commands->setCount(int(count));
    // The group does not look at the read-only flag, so the lines can still be browsed then;
    // linesAllowed takes that flag into account for the two buttons.
    GroupBox1->setEnabled(state == widgets::RecordState::Browse && m_editor->hasRecord());
    btnAddSection->setEnabled(m_editor->linesAllowed());
    btnDelSection->setEnabled(m_editor->linesAllowed());
    // With no document on show and no insert under way there is nothing to type into, so the
    // fields stay locked.
    const bool editable = !m_readOnly && (m_editor->hasRecord() || state == widgets::RecordState::Insert);
    for (QLineEdit *e : {SpakNameEdit, PrcrmntDate, SpakDateEdit, CstmrOrderNumEdit})
        e->setReadOnly(!editable);
    AcMemoEdit->setReadOnly(!editable);
}

// Lets the user pick a supplier for the document on show or the one being entered. Without either,
// or in read-only mode, the double-click does nothing.
void frmProcurement::chooseSupplier()
{
    if (!m_editor || !m_search || m_readOnly ||
        (!m_editor->hasRecord() && m_editor->state() != widgets::RecordState::Insert))
        return;
    m_search->setTag(1);
    m_search->exec();
    // -1 means that no account was chosen, and the document stays as it is.
    if (m_search->RetKey() == -1)
        return;
    // Keep what was typed in the other fields.
    const QString date = PrcrmntDate->text(), inDate = SpakDateEdit->text(),
                  inNum = CstmrOrderNumEdit->text(), memo = AcMemoEdit->toPlainText();
    // The editor learns just the supplier here. The other typed texts reach it on save, so until
    // then the widgets hold the sole copy.
    m_editor->setSupplier(m_search->RetKey(), m_search->RetName());
    m_loading = true;
    SpakKeyEdit->setText(QString::number(m_editor->current().spakNum));
    // Taken from the editor rather than from the search, because setSupplier cuts the name to the
    // column width.
    SpakNameEdit->setText(m_editor->current().spakName);
    PrcrmntDate->setText(date);
    SpakDateEdit->setText(inDate);
    CstmrOrderNumEdit->setText(inNum);
    AcMemoEdit->setPlainText(memo);
    m_loading = false;
    refreshState();
    SpakNameEdit->setFocus();
}

void frmProcurement::chooseItem()
{
    // An item is needed just for a new line, so the picker opens under the same condition as
    // adding one.
    if (!m_items || !m_editor || !m_editor->linesAllowed())
        return;
    // The tag is 1 while the window serves as a picker and goes back to 0 afterwards, because the
    // window can be shared with other uses.
    m_items->setTag(1);
    m_items->exec();
    m_items->setTag(0);
    if (m_items->RetICode() == -1)
        return;
    ItemsEdit->setText(QString::number(m_items->RetICode()));
    ItemsAmountEdit->setFocus();
}

void frmProcurement::onNew()
{
    if (!m_editor)
        return;
    m_editor->newDocument(QDate::currentDate());
    showRecord();
    // Focus goes to the supplier, without which save refuses the document.
    SpakKeyEdit->setFocus();
}

void frmProcurement::onSave()
{
    if (!m_editor)
        return;
    // Five strings filled by position: name, purchase date, delivery date, interior order,
    // remarks. Two swapped entries would still compile.
    const ProcurementFields f{SpakNameEdit->text(), PrcrmntDate->text(), SpakDateEdit->text(),
                              CstmrOrderNumEdit->text(), AcMemoEdit->toPlainText()};
    auto result = ProcurementEditor::SaveResult::Saved;
    QString error;
    // When the guard reports failure, the form returns without showRecord, so the typed texts stay
    // in place for another try.
    if (!widgets::Messages::guard(this, [&] { result = m_editor->save(f, &error); }))
        return;
    if (result == ProcurementEditor::SaveResult::NoSupplier) {
        widgets::Messages::warning(this, tr("Please insert supplier"));
        SpakKeyEdit->setFocus();
        return;
    }
    if (result == ProcurementEditor::SaveResult::BadInput) {
        widgets::Messages::warning(this, error);
        return;
    }
    // Shows the stored document again, including the number a new one received on insert.
    showRecord();
}

void frmProcurement::addLine()
{
    if (!m_editor)
        return;
    auto result = ProcurementEditor::AddLineResult::NotAllowed;
    if (!widgets::Messages::guard(
            this, [&] { result = m_editor->addLine(ItemsEdit->text(), ItemsAmountEdit->text()); }))
        return;
    switch (result) {
    // Nothing is left to do after a successful add, since the editor's linesChanged has already
    // refilled the grid.
    case ProcurementEditor::AddLineResult::Added:
    case ProcurementEditor::AddLineResult::NotAllowed:
        break;
    // No message here: the cursor returns to the item field with its text selected, ready to be
    // typed over.
    case ProcurementEditor::AddLineResult::MissingInput:
        ItemsEdit->setFocus();
        ItemsEdit->selectAll();
        break;
    case ProcurementEditor::AddLineResult::ItemNotFound:
        ItemsEdit->clear();
        ItemsEdit->setFocus();
        widgets::Messages::warning(this, tr("Item number not found"));
        break;
    }
}

void frmProcurement::deleteLine()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!m_editor || !current.isValid())
        return;
    // The id is read from the first column, whichever cell of the row is current.
    const int id = m_lines->index(current.row(), 0).data(Qt::UserRole).toInt();
    widgets::Messages::guard(this, [&] { m_editor->deleteLine(id); });
}

bool frmProcurement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == SpakKeyEdit) {
            // The zero timer lets the mouse event finish before the modal search opens. Returning
            // true keeps the edit from handling the double-click as well.
            QTimer::singleShot(0, this, &frmProcurement::chooseSupplier);
            return true;
        }
        if (watched == ItemsEdit) {
            QTimer::singleShot(0, this, &frmProcurement::chooseItem);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Esc and the window's close button both end up here. If the user declines to leave, the dialog
// stays open with the changes intact; otherwise the pending edit is cancelled before closing.
void frmProcurement::reject()
{
    if (m_editor && !m_commands->confirmLeave())
        return;
    if (m_editor)
        m_editor->cancel();
    QDialog::reject();
}

void frmProcurement::changeEvent(QEvent *event)
{
    // Only captions, tooltips and headers are set again, so a language change in the middle of an
    // edit keeps the typed values.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace masterdata
