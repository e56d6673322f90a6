/*
 * Builds one record window for both customers and suppliers and connects its fields to an
 * AccountEditor. Records reach the screen through fillFields(), and typed text goes back through
 * typedFields() into the editor's save(). The account kind, fixed at construction, decides which
 * table gives the field widths, which captions appear and whether the site grid exists, so the
 * site pointers stay null for suppliers. The base window gets the editor from createNavigator(),
 * and the command slots test for a missing editor before using it.
 */
#include "masterdata/ui/AccountForm.h"

#include "db/Schema.h"
#include "masterdata/AccountEditor.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/SiteDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

using Command = base::RecordCommands::Command;

AccountForm::AccountForm(db::AccountKind kind, DatabaseSource database, QWidget *parent)
    : RecordWindow(parent), m_kind(kind), m_database(std::move(database))
{
    // Captions are written into labels and buttons that build() creates, so retranslate() must
    // come second.
    build();
    retranslate();
}

AccountForm::~AccountForm()
{
    // QDialog's destructor hides the window; the field losing the focus then reports
    // editingFinished to a form whose members are already gone.
    AcKeyEdit->disconnect(this);
}

void AccountForm::build()
{
    const QString table = m_kind == db::AccountKind::Customer ? u"Accounts"_s : u"Spaks"_s;
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Labels are collected in the order the rows are added. retranslate() assigns captions by that
    // index, so a new or moved row needs the same change in its caption list.
    auto addRow = [&](QWidget *edit) {
        auto *label = new QLabel(this);
        label->setBuddy(edit);
        m_labels << label;
        form->addRow(label, edit);
    };
    // Creates an edit with its limits and its form row in one go. A width of zero or less leaves
    // Qt's own length limit in place. With digits set, a maxLength of 10 gives the pattern
    // \d{0,10}, which also accepts an empty field.
    auto makeEdit = [&](QLineEdit *&edit, const char *name, int maxLength, bool digits) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        if (digits) {
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(maxLength)), edit));
            // Numbers read left to right in every language.
            edit->setLayoutDirection(Qt::LeftToRight);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        addRow(edit);
        watchEdits({edit});
    };
    makeEdit(AcKeyEdit, "AcKeyEdit", 10, true);
    // Text fields take their limit from the chosen table's column, so the same call may allow a
    // different length for customers and for suppliers. The key and the area code have fixed digit
    // counts instead.
    makeEdit(AcNameEdit, "AcNameEdit", db::Schema::width(table, u"AcName"_s), false);
    makeEdit(AcPhoneEdit, "AcPhoneEdit", db::Schema::width(table, u"AcPhone"_s), false);
    makeEdit(AcCelPhoneEdit, "AcCelPhoneEdit", db::Schema::width(table, u"AcCelPhone"_s), false);
    makeEdit(AcFaxEdit, "AcFaxEdit", db::Schema::width(table, u"AcFax"_s), false);
    // Phone numbers read left to right in every language.
    for (QLineEdit *phone : {AcPhoneEdit, AcCelPhoneEdit, AcFaxEdit}) {
        phone->setLayoutDirection(Qt::LeftToRight);
        phone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    makeEdit(AcAddrsEdit, "AcAddrsEdit", db::Schema::width(table, u"AcAddrs"_s), false);
    makeEdit(AcCityEdit, "AcCityEdit", db::Schema::width(table, u"AcCity"_s), false);
    makeEdit(AcCityCodeEdit, "AcCityCodeEdit", 8, true);
    makeEdit(AcEMailEdit, "AcEMailEdit", db::Schema::width(table, u"AcEMail"_s), false);
    makeEdit(AcConctManEdit, "AcConctManEdit", db::Schema::width(table, u"AcConctMane"_s), false);
    AcNameEdit->setMinimumWidth(280);
    // The signal comes on Enter as well as on losing the focus, so onKeyLeft() checks the record
    // state itself.
    connect(AcKeyEdit, &QLineEdit::editingFinished, this, &AccountForm::onKeyLeft);

    AcMemoEdit = new QPlainTextEdit(this);
    AcMemoEdit->setObjectName(u"AcMemoEdit"_s);
    // Tab would otherwise be typed into the text; this way it leads on to the next field.
    AcMemoEdit->setTabChangesFocus(true);
    AcMemoEdit->setFixedHeight(70);
    addRow(AcMemoEdit);
    watchEdits(AcMemoEdit);
    // Names under which the base window is given each widget. onSave() likewise hands a field name
    // from the editor to warnAbout() when a value is refused.
    const std::pair<const char *, QWidget *> fields[] = {
        {"key", AcKeyEdit},           {"name", AcNameEdit},         {"phone", AcPhoneEdit},
        {"celPhone", AcCelPhoneEdit}, {"fax", AcFaxEdit},           {"addrs", AcAddrsEdit},
        {"city", AcCityEdit},         {"cityCode", AcCityCodeEdit}, {"email", AcEMailEdit},
        {"contact", AcConctManEdit},  {"memo", AcMemoEdit}};
    for (const auto &[name, widget] : fields)
        setFieldWidget(QString::fromLatin1(name), widget);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    // Suppliers skip this block. createNavigator(), fillFields() and updateControls() then test
    // the grid or button pointer for null instead of asking for the kind again.
    if (m_kind == db::AccountKind::Customer) {
        m_sitesGroup = new QGroupBox(this);
        SiteListGrid = new QTableView(m_sitesGroup);
        SiteListGrid->setObjectName(u"SiteListGrid"_s);
        SiteListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        SiteListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        SiteListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SiteListGrid->horizontalHeader()->setStretchLastSection(true);
        prepareGrid(SiteListGrid);
        SiteListGrid->setMinimumSize(560, 150);
        // Enter on a site opens it, as a double-click does.
        SiteListGrid->installEventFilter(this);
        connect(SiteListGrid, &QTableView::doubleClicked, this, &AccountForm::editSite);
        auto makeSiteButton = [this](QPushButton *&b, const char16_t *name, const QKeySequence &key) {
            b = new QPushButton(m_sitesGroup);
            b->setObjectName(QString::fromUtf16(name));
            b->setAutoDefault(false);
            widgets::CommandKeys::bind(b, key);
        };
        makeSiteButton(AddSiteBtn, u"AddSiteBtn", Qt::Key_F2);
        makeSiteButton(EditSiteBtn, u"EditSiteBtn", Qt::Key_F4);
        makeSiteButton(DelSiteBtn, u"DelSiteBtn", QKeySequence(Qt::CTRL | Qt::Key_D));
        connect(AddSiteBtn, &QPushButton::clicked, this, &AccountForm::addSite);
        connect(EditSiteBtn, &QPushButton::clicked, this, &AccountForm::editSite);
        connect(DelSiteBtn, &QPushButton::clicked, this, &AccountForm::deleteSite);
        auto *siteButtons = new QVBoxLayout;
        siteButtons->addWidget(AddSiteBtn);
        siteButtons->addWidget(EditSiteBtn);
        siteButtons->addWidget(DelSiteBtn);
        siteButtons->addStretch();
        auto *g = new QHBoxLayout(m_sitesGroup);
        g->addWidget(SiteListGrid, 1);
        g->addLayout(siteButtons);
        left->addWidget(m_sitesGroup, 1);
    }

    auto *cmds = commands();
    cmds->setHasSearch(m_kind == db::AccountKind::Customer);
    if (m_kind == db::AccountKind::Supplier)
        cmds->button(Command::Search)->hide();
    connect(cmds, &widgets::RecordCommandColumn::newRequested, this, &AccountForm::onNew);
    connect(cmds, &widgets::RecordCommandColumn::saveRequested, this, &AccountForm::onSave);
    connect(cmds, &widgets::RecordCommandColumn::searchRequested, this, &AccountForm::onSearch);
    connect(cmds, &widgets::RecordCommandColumn::deleteRequested, this, &AccountForm::onDelete);
    // No command is the answer to the window: Enter in a grid presses none of them.
    for (auto *b : cmds->findChildren<QPushButton *>())
        b->setAutoDefault(false);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(cmds);
    // Enter/Esc move between the edits; entering one selects its text.
    widgets::EditKeys::install(this);
}

void AccountForm::retranslate()
{
    const bool customers = m_kind == db::AccountKind::Customer;
    setWindowTitle(customers ? tr("Accounts") : tr("Suppliers"));
    const QStringList labels{
        customers ? tr("Key:") : /*: the account's key number */ tr("Code:"),
        tr("Name:"),
        tr("Tel:"),
        tr("Cel:"),
        tr("Fax:"),
        tr("Address:"),
        tr("Area:"),
        customers ? tr("Code:", "postal code") : tr("Area code:"),
        tr("E-mail:"),
        tr("Contact:"),
        tr("Remarks:"),
    };
    // The list holds eleven captions, as many as build() adds rows; the double bound keeps the
    // loop inside both lists should they ever differ.
    for (int i = 0; i < m_labels.size() && i < labels.size(); ++i)
        m_labels[i]->setText(labels.at(i));
    if (customers) {
        m_sitesGroup->setTitle(tr("Customer's Sites"));
        //: button: add a site to the customer
        AddSiteBtn->setText(tr("Add"));
        EditSiteBtn->setText(tr("Edit", "site"));
        DelSiteBtn->setText(tr("Delete", "site"));
        commands()->setUnsavedQuestion(tr("Data changed but not saved, continue anyway?"));
        commands()->setDeleteQuestion(tr("Do you really want to delete?"));
    } else {
        commands()->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
        commands()->setDeleteQuestion(tr("Do really want to delete current record?"));
    }
    commands()->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
}

AccountEditor *AccountForm::editor() const
{
    // The cast holds because createNavigator() supplies the navigator and makes it an
    // AccountEditor. A null navigator stays null through the cast, which the checks in the slots
    // rely on.
    return static_cast<AccountEditor *>(navigator());
}

std::unique_ptr<base::RecordNavigator> AccountForm::createNavigator()
{
    // The database source is called here, not in the constructor. The grid is bound to the sites
    // model of this same editor, the one that addSite() and editSite() work on, so another editor
    // would need its model bound again.
    auto editor = std::make_unique<AccountEditor>(m_database(), m_kind);
    if (SiteListGrid)
        SiteListGrid->setModel(editor->sites());
    return editor;
}

QWidget *AccountForm::firstField() const
{
    // updateControls() enables the key only for a new record, so an existing one starts at the
    // name: a disabled widget cannot take the focus.
    return AcKeyEdit->isEnabled() ? AcKeyEdit : AcNameEdit;
}

void AccountForm::fillFields()
{
    const AccountFields f = AccountEditor::fieldsOf(editor()->current());
    AcKeyEdit->setText(f.key);
    AcNameEdit->setText(f.name);
    AcPhoneEdit->setText(f.phone);
    AcCelPhoneEdit->setText(f.celPhone);
    AcFaxEdit->setText(f.fax);
    AcAddrsEdit->setText(f.addrs);
    AcCityEdit->setText(f.city);
    AcCityCodeEdit->setText(f.cityCode);
    AcEMailEdit->setText(f.email);
    AcConctManEdit->setText(f.contact);
    AcMemoEdit->setPlainText(f.memo);
    if (SiteListGrid)
        SiteListGrid->resizeColumnsToContents();
}

void AccountForm::updateControls()
{
    const auto state = editor()->state();
    // The key is open only while a record is being inserted; in the other states it is shown but
    // cannot be typed in.
    AcKeyEdit->setEnabled(state == base::RecordState::Insert);
    // Without a record there is nothing to write to, so the fields open only once New has put the
    // editor in the Insert state. They are made read-only rather than disabled, which keeps their
    // text selectable.
    const bool editable = !isReadOnly() && (editor()->hasRecord() || state == base::RecordState::Insert);
    for (QLineEdit *e : {AcNameEdit, AcPhoneEdit, AcCelPhoneEdit, AcFaxEdit, AcAddrsEdit, AcCityEdit,
                         AcCityCodeEdit, AcEMailEdit, AcConctManEdit})
        e->setReadOnly(!editable);
    AcMemoEdit->setReadOnly(!editable);
    if (AddSiteBtn) {
        AddSiteBtn->setEnabled(editable);
        // Editing and deleting need a site to act on, so both buttons wait until the count is at
        // least 1.
        EditSiteBtn->setEnabled(editable && editor()->sites()->count() > 0);
        DelSiteBtn->setEnabled(editable && editor()->sites()->count() > 0);
    }
}

AccountFields AccountForm::typedFields() const
{
    // The values are matched by position with AccountFields. All of them are strings, so a swapped
    // pair would still compile and put text under the wrong field.
    return {AcKeyEdit->text(),   AcNameEdit->text(),     AcPhoneEdit->text(),      AcCelPhoneEdit->text(),
            AcFaxEdit->text(),   AcAddrsEdit->text(),    AcCityEdit->text(),       AcCityCodeEdit->text(),
            AcEMailEdit->text(), AcConctManEdit->text(), AcMemoEdit->toPlainText()};
}

void AccountForm::onNew()
{
    if (!editor())
        return;
    editor()->newRecord();
    showRecord();
    // The focus comes last because the key field can take it only when enabled, and it is enabled
    // only in the Insert state that newRecord() starts.
    focusField(AcKeyEdit);
}

void AccountForm::onSave()
{
    if (!editor())
        return;
    QString message;
    QString field;
    // Two failures are kept apart: a false from guard() ends the save at once, and a non-empty
    // message means the editor refused the data. Both skip showRecord(), so what the user typed
    // stays in the fields for correction.
    if (!widgets::Messages::guard(this, [&] { message = editor()->save(typedFields(), &field); }))
        return;
    if (!message.isEmpty()) {
        warnAbout(field, message);
        return;
    }
    showRecord();
}

void AccountForm::onSearch()
{
    if (!editor() || !m_search)
        return;
    // Tag 0 selects customers and must be set before exec(), because the dialog loads its lists
    // when it is shown.
    m_search->setTag(0);
    m_search->exec();
    // exec() blocks until the dialog closes; a key of -1 means that nothing was chosen.
    const qint64 key = m_search->RetKey();
    if (key == -1)
        return;
    // The move posts pending changes first.
    if (editor()->state() != base::RecordState::Browse) {
        // onSave() returns nothing, so the state is asked again. If it is still not Browse, the
        // save did not go through, and the search is dropped rather than losing the typed data.
        onSave();
        if (editor()->state() != base::RecordState::Browse)
            return;
    }
    bool found = false;
    widgets::Messages::guard(this, [&] { found = editor()->moveTo(key); });
    showRecord();
    // The next Enter must not land on a command (Delete): the found record's first field takes it.
    if (found)
        focusField(firstField());
}

void AccountForm::onDelete()
{
    if (editor())
        widgets::Messages::guard(this, [this] { editor()->remove(); });
    // Runs even when the removal failed, so the window shows whatever record the editor now holds.
    showRecord();
}

void AccountForm::onKeyLeft()
{
    // fillFields() also sets the key, and a stored record keeps the one it has, so only a key left
    // in the Insert state is passed on.
    if (!editor() || isLoading() || editor()->state() != base::RecordState::Insert)
        return;
    bool jumped = false;
    widgets::Messages::guard(this, [&] { jumped = editor()->keyLeft(AcKeyEdit->text()); });
    // Refilled only after a jump; otherwise showRecord() would overwrite the text typed for the
    // new record.
    if (jumped)
        showRecord();
}

// Shows the site for editing and returns true only when it was accepted. *site is written in that
// case alone, so the caller's value is unchanged after a cancel or when no dialog was set.
bool AccountForm::runSiteDialog(Site *site)
{
    if (!m_siteDialog)
        return false;
    m_siteDialog->setSite(*site);
    if (m_siteDialog->exec() != QDialog::Accepted)
        return false;
    *site = m_siteDialog->site();
    return true;
}

void AccountForm::addSite()
{
    if (!editor() || isReadOnly())
        return;
    Site site;
    if (!runSiteDialog(&site))
        return;
    // The editor returns the row of the new site, which becomes current so that Edit and Delete
    // act on it next.
    const int row = editor()->addSite(site);
    SiteListGrid->setCurrentIndex(editor()->sites()->index(row, 0));
    SiteListGrid->resizeColumnsToContents();
    refreshState();
}

void AccountForm::editSite()
{
    // Checked here too, because a double-click or Enter in the grid reaches this slot without
    // passing the button that updateControls() disables.
    if (!editor() || isReadOnly())
        return;
    const int row = SiteListGrid->currentIndex().row();
    if (row < 0)
        return;
    // The dialog works on a copy; the list changes only through changeSite(), after the user has
    // accepted.
    Site site = editor()->sites()->site(row);
    if (!runSiteDialog(&site))
        return;
    editor()->changeSite(row, site);
    refreshState();
}

void AccountForm::deleteSite()
{
    if (!editor() || isReadOnly())
        return;
    editor()->removeSite(SiteListGrid->currentIndex().row());
    refreshState();
}

bool AccountForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SiteListGrid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Enter carries KeypadModifier, so that bit is masked out. Plain Return and
        // keypad Enter open the site, while Ctrl+Enter leaves a bit set and goes on to the base
        // class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            editSite();
            return true;
        }
    }
    return RecordWindow::eventFilter(watched, event);
}

void AccountForm::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so captions change while the
    // window is open.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    RecordWindow::changeEvent(event);
}

} // namespace masterdata
