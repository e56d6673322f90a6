/*
 * Lets the user enter purchase documents and their item lines. The navigator built by
 * createNavigator() is a ProcurementEditor, which holds the document; fillFields() copies it into
 * the widgets and onSave() passes the typed texts back to be checked. Lines take a separate path:
 * addLine() and deleteLine() act on the editor at once, and its linesChanged signal makes
 * showLines() rebuild the grid. Supplier and item can be picked in two modal windows that have to
 * be set from outside first; without them the lookups do nothing.
 */
#include "masterdata/ui/ProcurementWindow.h"
#include "base/Clock.h"

#include "db/Schema.h"
#include "masterdata/ProcurementEditor.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/ItemsWindow.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QDate>
#include <QDoubleValidator>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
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

using Command = base::RecordCommands::Command;

ProcurementWindow::ProcurementWindow(DatabaseSource database, QWidget *parent)
    : RecordWindow(parent), m_database(std::move(database))
{
    setObjectName(u"frmProcurement"_s);
    auto *form = new QFormLayout;
    // Each call appends one label, so the order of the calls fixes the order in which
    // retranslate() hands out the captions.
    auto addRow = [&](QWidget *w) {
        auto *label = new QLabel(this);
        label->setBuddy(w);
        m_labels << label;
        form->addRow(label, w);
    };
    // The edit is taken by reference to the member pointer, which is set here. A maxLength of 0
    // leaves the limit of the edit alone, as for the dates, whose input mask sets the length.
    auto makeEdit = [&](QLineEdit *&edit, const char *name, int maxLength) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        addRow(edit);
        watchEdits({edit});
    };
    PrcrmntDBText = new QLabel(this);
    PrcrmntDBText->setObjectName(u"PrcrmntDBText"_s);
    addRow(PrcrmntDBText);
    makeEdit(SpakKeyEdit, "SpakKeyEdit", 10);
    // The key is never typed: it is filled from the document, and changes when chooseSupplier()
    // sets another supplier. The event filter below is what opens that lookup.
    SpakKeyEdit->setReadOnly(true);
    SpakKeyEdit->installEventFilter(this);
    // The limit is the schema's width for this column, so a longer name cannot be typed.
    makeEdit(SpakNameEdit, "SpakNameEdit", db::Schema::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    SpakNameEdit->setMinimumWidth(240);
    makeEdit(PrcrmntDate, "PrcrmntDate", 0);
    makeEdit(SpakDateEdit, "SpakDateEdit", 0);
    for (QLineEdit *d : {PrcrmntDate, SpakDateEdit}) {
        // In the mask 9 is a required digit and 0 an optional one, with a space as the blank. Day
        // and month may have one digit and the year two: 5/3/24 is complete, and so is 05/03/2024.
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
    watchEdits(AcMemoEdit);
    // These names tie a field to its widget. onSave() gets the name of a rejected field from
    // save() and passes it to warnAbout(), so the names here and in the editor have to agree.
    setFieldWidget(u"spakName"_s, SpakNameEdit);
    setFieldWidget(u"date"_s, PrcrmntDate);
    setFieldWidget(u"inDate"_s, SpakDateEdit);
    setFieldWidget(u"inNum"_s, CstmrOrderNumEdit);
    setFieldWidget(u"memo"_s, AcMemoEdit);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    ItemsEdit = new QLineEdit(u"0"_s, GroupBox1);
    ItemsEdit->setObjectName(u"ItemsEdit"_s);
    // Nine digits at most keep the number within an int: 999999999 is below 2147483647. An empty
    // text is accepted too.
    ItemsEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), ItemsEdit));
    ItemsEdit->installEventFilter(this);
    ItemsAmountEdit = new QLineEdit(u"0"_s, GroupBox1);
    ItemsAmountEdit->setObjectName(u"ItemsAmountEdit"_s);
    // Takes either decimal sign and up to three decimals, so 12.5 and 12,125 both pass. The text
    // goes to the editor as typed, comma included.
    ItemsAmountEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}([.,]\\d{0,3})?"_s), ItemsAmountEdit));
    // Room for an item number and an amount beside the buttons, which show their keys.
    for (QLineEdit *e : {ItemsEdit, ItemsAmountEdit})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"0"_s) * 10);
    btnAddSection = new QPushButton(u"+"_s, GroupBox1);
    btnAddSection->setObjectName(u"btnAddSection"_s);
    btnAddSection->setAutoDefault(false);
    btnDelSection = new QPushButton(u"−"_s, GroupBox1);
    btnDelSection->setObjectName(u"btnDelSection"_s);
    btnDelSection->setAutoDefault(false);
    connect(btnAddSection, &QPushButton::clicked, this, &ProcurementWindow::addLine);
    connect(btnDelSection, &QPushButton::clicked, this, &ProcurementWindow::deleteLine);
    widgets::CommandKeys::bind(btnAddSection, Qt::Key_F2);
    widgets::CommandKeys::bind(btnDelSection, QKeySequence(Qt::CTRL | Qt::Key_D));
    // Only a display copy of the editor's lines: showLines() empties and refills it, so anything
    // written to it elsewhere is lost at the next rebuild.
    m_lines = new QStandardItemModel(0, 4, this);
    DBGrid1 = new QTableView(GroupBox1);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setModel(m_lines);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place, because nothing would carry such a change back to the
    // editor.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setMinimumHeight(180);
    prepareGrid(DBGrid1);
    auto *entry = new QHBoxLayout;
    auto *itemLabel = new QLabel(GroupBox1);
    auto *amountLabel = new QLabel(GroupBox1);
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

    auto *cmds = commands();
    cmds->setHasSearch(false); // the search of this window is never available
    cmds->button(Command::New)->setObjectName(u"NewBtn"_s);
    cmds->button(Command::Save)->setObjectName(u"SaveBtn"_s);
    cmds->button(Command::Search)->setObjectName(u"SearchBtn"_s);
    cmds->button(Command::Delete)->hide(); // documents are not deleted here
    connect(cmds, &widgets::RecordCommandColumn::newRequested, this, &ProcurementWindow::onNew);
    connect(cmds, &widgets::RecordCommandColumn::saveRequested, this, &ProcurementWindow::onSave);
    // No command is the answer to the window: Enter in the lines grid presses none of them.
    for (auto *b : cmds->findChildren<QPushButton *>())
        b->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(GroupBox1, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(cmds);
    // Comes after all the widgets are built, since it reaches the labels, the group box, the line
    // model and the command column.
    retranslate();
    // Enter/Esc move between the edits; entering one selects its text.
    widgets::EditKeys::install(this);
}

ProcurementWindow::~ProcurementWindow() = default;

void ProcurementWindow::retranslate()
{
    setWindowTitle(tr("Purchase"));
    // Matched to m_labels by position: the seven form rows first, then the two labels of the line
    // entry. Index 0 is the document number, 6 the remarks, 7 the item and 8 the amount. A new row
    // in the constructor needs its text at the same place here.
    const QStringList texts{tr("Purchase doc No.:"), tr("Supplier key:"),  tr("Name:"),
                            tr("Purchase date:"),    tr("Delivery date:"), tr("Interior order"),
                            tr("Remarks:"),          tr("Product:"),       tr("Amount (kg)")};
    for (int i = 0; i < m_labels.size() && i < texts.size(); ++i)
        m_labels[i]->setText(texts.at(i));
    GroupBox1->setTitle(tr("Items:"));
    SpakKeyEdit->setToolTip(tr("F9 or double-click: choose the supplier"));
    ItemsEdit->setToolTip(tr("F9 or double-click: choose the item"));
    btnAddSection->setToolTip(tr("Add new row"));
    btnDelSection->setToolTip(tr("Delete row"));
    m_lines->setHorizontalHeaderLabels(
        {tr("Dia."), tr("Description"), /*: narrow column, abbreviated */ tr("Type"), tr("Amount(kg)")});
    commands()->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
    commands()->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
}

// The cast holds because createNavigator() makes no other type. The result is null as long as
// there is no navigator, which is why the slots test it first.
ProcurementEditor *ProcurementWindow::editor() const
{
    return static_cast<ProcurementEditor *>(navigator());
}

std::unique_ptr<base::RecordNavigator> ProcurementWindow::createNavigator()
{
    // The database is obtained from the source here, when the editor is made, and not when the
    // window is constructed.
    auto editor = std::make_unique<ProcurementEditor>(m_database());
    connect(editor.get(), &ProcurementEditor::linesChanged, this, &ProcurementWindow::showLines);
    return editor;
}

QWidget *ProcurementWindow::firstField() const
{
    return SpakKeyEdit;
}

// Needs an existing editor. Without a record the document number is left blank, and a supplier
// number of 0 or less shows as blank too, so neither appears as a zero.
void ProcurementWindow::fillFields()
{
    const auto &doc = editor()->current();
    const auto f = ProcurementEditor::fieldsOf(doc);
    PrcrmntDBText->setText(editor()->hasRecord() ? QString::number(doc.key) : QString());
    SpakKeyEdit->setText(doc.spakNum > 0 ? QString::number(doc.spakNum) : QString());
    SpakNameEdit->setText(f.spakName);
    PrcrmntDate->setText(f.date);
    SpakDateEdit->setText(f.inDate);
    CstmrOrderNumEdit->setText(f.inNum);
    AcMemoEdit->setPlainText(f.memo);
    showLines();
}

// Rebuilds the whole grid from the editor, so rows never have to be matched with lines one by one.
void ProcurementWindow::showLines()
{
    // linesChanged is connected before the editor is handed over by createNavigator(), so a signal
    // sent that early would find none.
    if (!editor())
        return;
    m_lines->removeRows(0, m_lines->rowCount());
    for (const auto &l : editor()->lines()) {
        auto *dia = new QStandardItem(QString::number(l.diameter));
        // deleteLine() reads the line's id from this role in column 0; the two have to change
        // together.
        dia->setData(l.id, Qt::UserRole);
        // Shows two decimals although three can be typed: 1.239 appears as 1.24. The rounding
        // touches the grid text only.
        auto *amount = new QStandardItem(QString::number(l.amount, 'f', 2));
        amount->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        auto *type = new QStandardItem(l.itemType);
        type->setTextAlignment(Qt::AlignCenter);
        m_lines->appendRow({dia, new QStandardItem(l.itemName), type, amount});
    }
    DBGrid1->resizeColumnsToContents();
    // Makes the last line current. With three lines row 2 is chosen, and deleting without another
    // selection removes that one.
    if (m_lines->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 0));
}

void ProcurementWindow::updateControls()
{
    const auto state = editor()->state();
    commands()->button(Command::Delete)->setEnabled(false);
    // Lines can be entered only for an existing document that is not being edited. Disabling the
    // box also disables the edits, grid and buttons inside it, whatever their own setting.
    GroupBox1->setEnabled(state == base::RecordState::Browse && editor()->hasRecord());
    btnAddSection->setEnabled(editor()->linesAllowed());
    btnDelSection->setEnabled(editor()->linesAllowed());
    // A new document has to be editable before it counts as a record, hence the separate test for
    // Insert. Read-only mode overrules both.
    const bool editable = !isReadOnly() && (editor()->hasRecord() || state == base::RecordState::Insert);
    for (QLineEdit *e : {SpakNameEdit, PrcrmntDate, SpakDateEdit, CstmrOrderNumEdit})
        e->setReadOnly(!editable);
    AcMemoEdit->setReadOnly(!editable);
}

// Needs a document to put the supplier in: an existing record or one being inserted.
void ProcurementWindow::chooseSupplier()
{
    if (!editor() || !m_search || isReadOnly() ||
        (!editor()->hasRecord() && editor()->state() != base::RecordState::Insert))
        return;
    m_search->setTag(1);
    m_search->exec();
    // -1 means that nothing was chosen; the document and the typed texts stay as they are.
    if (m_search->RetKey() == -1)
        return;
    // Keep what was typed in the other fields.
    const QString date = PrcrmntDate->text(), inDate = SpakDateEdit->text(),
                  inNum = CstmrOrderNumEdit->text(), memo = AcMemoEdit->toPlainText();
    editor()->setSupplier(m_search->RetKey(), m_search->RetName());
    // Refills the fields from the document, which does not yet hold the typed texts; they are put
    // back afterwards. The name is left out on purpose, since the chosen supplier's name replaces
    // it.
    showRecord();
    PrcrmntDate->setText(date);
    SpakDateEdit->setText(inDate);
    CstmrOrderNumEdit->setText(inNum);
    // Setting a plain text counts as typing; the record is being edited anyway.
    AcMemoEdit->setPlainText(memo);
    refreshState();
    SpakNameEdit->setFocus();
}

void ProcurementWindow::chooseItem()
{
    if (!m_items || !editor() || !editor()->linesAllowed())
        return;
    m_items->setTag(1);
    m_items->exec();
    // The same window also serves as the catalogue, which is tag 0, so the tag is put back even
    // when nothing was picked. This does not touch RetICode().
    m_items->setTag(0);
    if (m_items->RetICode() == -1)
        return;
    // Only fills in the number. The line is added by addLine(), once the amount is there.
    ItemsEdit->setText(QString::number(m_items->RetICode()));
    ItemsAmountEdit->setFocus();
}

void ProcurementWindow::onNew()
{
    if (!editor())
        return;
    // The document starts with today's date from the application clock; showRecord() then brings
    // it into the fields.
    editor()->newDocument(base::Clock::today());
    showRecord();
    focusField(SpakKeyEdit);
}

void ProcurementWindow::onSave()
{
    if (!editor())
        return;
    // Passes the raw texts; the editor does the checking and names the field it rejects.
    const ProcurementFields f{SpakNameEdit->text(), PrcrmntDate->text(), SpakDateEdit->text(),
                              CstmrOrderNumEdit->text(), AcMemoEdit->toPlainText()};
    auto result = ProcurementEditor::SaveResult::Saved;
    QString error;
    QString field;
    // When the guard reports failure, `result` says nothing about the save, so the method stops
    // and the typed texts stay in the fields.
    if (!widgets::Messages::guard(this, [&] { result = editor()->save(f, &error, &field); }))
        return;
    if (result == ProcurementEditor::SaveResult::NoSupplier) {
        widgets::Messages::warning(this, tr("Please insert supplier"));
        focusField(SpakKeyEdit);
        return;
    }
    if (result == ProcurementEditor::SaveResult::BadInput) {
        warnAbout(field, error);
        return;
    }
    // Reached only after the failures above have returned. Refilling from the document any earlier
    // would overwrite the input the user still has to correct.
    showRecord();
}

void ProcurementWindow::addLine()
{
    if (!editor())
        return;
    // Starts as NotAllowed, the outcome for which nothing is done.
    auto result = ProcurementEditor::AddLineResult::NotAllowed;
    if (!widgets::Messages::guard(
            this, [&] { result = editor()->addLine(ItemsEdit->text(), ItemsAmountEdit->text()); }))
        return;
    switch (result) {
    // Nothing to do for an added line either: the grid follows linesChanged.
    case ProcurementEditor::AddLineResult::Added:
    case ProcurementEditor::AddLineResult::NotAllowed:
        break;
    case ProcurementEditor::AddLineResult::MissingInput:
        // The text stays, selected, so that typing replaces it; an unknown number is cleared
        // instead.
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

void ProcurementWindow::deleteLine()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!editor() || !current.isValid())
        return;
    // The id is copied out before the deletion, because showLines() removes the rows and with them
    // what the index points to.
    const int id = m_lines->index(current.row(), 0).data(Qt::UserRole).toInt();
    widgets::Messages::guard(this, [&] { editor()->deleteLine(id); });
}

bool ProcurementWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F9 in a key field opens its lookup, as a double-click does.
    const bool lookupKey = event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9 &&
                           static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier;
    if (event->type() == QEvent::MouseButtonDblClick || lookupKey) {
        if (watched == SpakKeyEdit) {
            // The lookup runs its own event loop, so it is started from the main loop after this
            // event has been dealt with. Returning true keeps the click or key from the edit
            // itself.
            QTimer::singleShot(0, this, &ProcurementWindow::chooseSupplier);
            return true;
        }
        if (watched == ItemsEdit) {
            QTimer::singleShot(0, this, &ProcurementWindow::chooseItem);
            return true;
        }
    }
    // Other events go to the base class, F9 with Shift or Ctrl among them.
    return RecordWindow::eventFilter(watched, event);
}

void ProcurementWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    RecordWindow::changeEvent(event);
}

} // namespace masterdata
