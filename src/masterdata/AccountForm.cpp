/*
 * Shows one customer or supplier record in a dialog and turns typing, command buttons and site
 * actions into calls on an AccountEditor. build() creates the widgets, retranslate() gives them
 * their texts, and showEvent() creates the editor, so m_editor is null until the first show and
 * the slots test for it. Data goes out through showRecord(), which copies the editor's record into
 * the edits, and back through typedFields(), which onSave() hands to the editor. refreshState()
 * sets what may be edited from the editor's state and m_readOnly.
 */
#include "masterdata/AccountForm.h"

#include "widgets/Messages.h"
#include "db/Schema.h"
#include "masterdata/AccountEditor.h"
#include "widgets/Messages.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmSiteAddEdit.h"
#include "widgets/EditKeys.h"
#include "widgets/RecordCommandColumn.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

using Command = widgets::RecordCommands::Command;

AccountForm::AccountForm(db::AccountKind kind, DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_database(std::move(database))
{
    // build() must come first: retranslate() writes into the labels, buttons and command column it
    // creates.
    build();
    retranslate();
}

AccountForm::~AccountForm() = default;

void AccountForm::build()
{
    const QString table = m_kind == db::AccountKind::Customer ? u"Accounts"_s : u"Spaks"_s;
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // m_labels grows in the order of these calls and retranslate() pairs texts with labels by
    // position, so a new or moved row needs the same change there.
    auto addRow = [&](QWidget *edit) {
        auto *label = new QLabel(this);
        label->setBuddy(edit);
        m_labels << label;
        form->addRow(label, edit);
    };
    auto makeEdit = [&](QLineEdit *&edit, const char *name, int maxLength, bool digits) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        // maxLength goes into the pattern too: 11 gives \d{0,11}, so an empty field is still valid
        // and editingFinished can fire. The validator governs typing, not setText().
        if (digits) {
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(maxLength)), edit));
            // Numbers read left to right in every language.
            edit->setLayoutDirection(Qt::LeftToRight);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        addRow(edit);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_loading && m_editor) {
                m_editor->markEdited();
                refreshState();
            }
        });
    };
    makeEdit(AcKeyEdit, "AcKeyEdit", 10, true);
    makeEdit(AcNameEdit, "AcNameEdit", db::Schema::width(table, u"AcName"_s), false);
    makeEdit(AcPhoneEdit, "AcPhoneEdit", 11, true);
    makeEdit(AcCelPhoneEdit, "AcCelPhoneEdit", 11, true);
    makeEdit(AcFaxEdit, "AcFaxEdit", 11, true);
    makeEdit(AcAddrsEdit, "AcAddrsEdit", db::Schema::width(table, u"AcAddrs"_s), false);
    makeEdit(AcCityEdit, "AcCityEdit", db::Schema::width(table, u"AcCity"_s), false);
    makeEdit(AcCityCodeEdit, "AcCityCodeEdit", 8, true);
    makeEdit(AcEMailEdit, "AcEMailEdit", db::Schema::width(table, u"AcEMail"_s), false);
    makeEdit(AcConctManEdit, "AcConctManEdit", db::Schema::width(table, u"AcConctMane"_s), false);
    AcNameEdit->setMinimumWidth(280);
    // Sent on Enter as well as on losing focus, so the key jump does not depend on how the user
    // leaves the field.
    connect(AcKeyEdit, &QLineEdit::editingFinished, this, &AccountForm::onKeyLeft);

    AcMemoEdit = new QPlainTextEdit(this);
    AcMemoEdit->setObjectName(u"AcMemoEdit"_s);
    AcMemoEdit->setTabChangesFocus(true);
    AcMemoEdit->setFixedHeight(70);
    addRow(AcMemoEdit);
    // Unlike textEdited above, textChanged also fires when the program sets the text. The
    // m_loading test is what keeps showRecord() from marking a record edited just by showing it.
    connect(AcMemoEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && m_editor) {
            m_editor->markEdited();
            refreshState();
        }
    });

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    // Suppliers have no sites, so these widgets are made for customers alone; code shared by both
    // kinds tests SiteListGrid or AddSiteBtn before touching them.
    if (m_kind == db::AccountKind::Customer) {
        m_sitesGroup = new QGroupBox(this);
        SiteListGrid = new QTableView(m_sitesGroup);
        SiteListGrid->setObjectName(u"SiteListGrid"_s);
        SiteListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        SiteListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Cells are not edited in place: a double click opens the site dialog, so a change passes
        // through the editor and marks the record edited.
        SiteListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SiteListGrid->horizontalHeader()->setStretchLastSection(true);
        SiteListGrid->setMinimumSize(560, 150);
        connect(SiteListGrid, &QTableView::doubleClicked, this, &AccountForm::editSite);
        AddSiteBtn = new QPushButton(m_sitesGroup);
        AddSiteBtn->setObjectName(u"AddSiteBtn"_s);
        // A push button in a dialog is auto-default, and Enter in an edit could then press it.
        AddSiteBtn->setAutoDefault(false);
        DelSiteBtn = new QPushButton(m_sitesGroup);
        DelSiteBtn->setObjectName(u"DelSiteBtn"_s);
        DelSiteBtn->setAutoDefault(false);
        connect(AddSiteBtn, &QPushButton::clicked, this, &AccountForm::addSite);
        connect(DelSiteBtn, &QPushButton::clicked, this, &AccountForm::deleteSite);
        auto *siteButtons = new QVBoxLayout;
        siteButtons->addWidget(AddSiteBtn);
        siteButtons->addWidget(DelSiteBtn);
        siteButtons->addStretch();
        auto *g = new QHBoxLayout(m_sitesGroup);
        g->addWidget(SiteListGrid, 1);
        g->addLayout(siteButtons);
        left->addWidget(m_sitesGroup, 1);
    }

    m_commands = new widgets::RecordCommandColumn(this);
    m_commands->setHasSearch(m_kind == db::AccountKind::Customer);
    if (m_kind == db::AccountKind::Supplier)
        m_commands->button(Command::Search)->hide();
    connect(m_commands, &widgets::RecordCommandColumn::newRequested, this, &AccountForm::onNew);
    connect(m_commands, &widgets::RecordCommandColumn::saveRequested, this, &AccountForm::onSave);
    connect(m_commands, &widgets::RecordCommandColumn::previousRequested, this, &AccountForm::onPrior);
    connect(m_commands, &widgets::RecordCommandColumn::nextRequested, this, &AccountForm::onNext);
    connect(m_commands, &widgets::RecordCommandColumn::searchRequested, this, &AccountForm::onSearch);
    connect(m_commands, &widgets::RecordCommandColumn::deleteRequested, this, &AccountForm::onDelete);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(m_commands);
    // Enter/Esc move between the edits; entering one selects its text.
    widgets::EditKeys::install(this);
}

void AccountForm::retranslate()
{
    const bool customers = m_kind == db::AccountKind::Customer;
    setWindowTitle(customers ? tr("Accounts") : tr("Suppliers"));
    const QStringList labels{
        customers ? tr("Key:") : tr("Code:"),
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
    // Index 7, for example, is the label of AcCityCodeEdit, which reads "Code:" for customers and
    // "Area code:" for suppliers. The double bound stops at the shorter list.
    for (int i = 0; i < m_labels.size() && i < labels.size(); ++i)
        m_labels[i]->setText(labels.at(i));
    if (customers) {
        m_sitesGroup->setTitle(tr("Customer's Sites"));
        AddSiteBtn->setText(tr("Add"));
        DelSiteBtn->setText(tr("Delete", "site"));
        m_commands->setUnsavedQuestion(tr("Data changed but not saved, continue anyway?"));
        m_commands->setDeleteQuestion(tr("Do you really want to delete?"));
    } else {
        m_commands->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
        m_commands->setDeleteQuestion(tr("Do really want to delete current record?"));
    }
    m_commands->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
}

void AccountForm::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_commands->setReadOnly(readOnly);
    refreshState();
}

void AccountForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The database is asked for here, not in the constructor. The grid gets its model before
    // open(), so it is already attached when the first record's sites are loaded.
    widgets::Messages::guard(this, [this] {
        m_editor = std::make_unique<AccountEditor>(m_database(), m_kind);
        if (SiteListGrid)
            SiteListGrid->setModel(m_editor->sites());
        m_editor->open();
    });
    showRecord();
}

void AccountForm::showRecord()
{
    if (!m_editor)
        return;
    m_loading = true;
    const AccountFields f = AccountEditor::fieldsOf(m_editor->current());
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
    m_loading = false;
    refreshState();
}

void AccountForm::refreshState()
{
    if (!m_editor)
        return;
    const auto state = m_editor->state();
    m_commands->setState(state);
    qint64 count = 0;
    widgets::Messages::guard(this, [&] { count = m_editor->count(); });
    m_commands->setCount(int(count));
    AcKeyEdit->setEnabled(state == widgets::RecordState::Insert);
    // In an empty table there is no record to edit, so the fields stay locked until New starts
    // one. Read-only rather than disabled edits still let their text be selected and copied.
    const bool editable = !m_readOnly && (m_editor->hasRecord() || state == widgets::RecordState::Insert);
    for (QLineEdit *e : {AcNameEdit, AcPhoneEdit, AcCelPhoneEdit, AcFaxEdit, AcAddrsEdit, AcCityEdit,
                         AcCityCodeEdit, AcEMailEdit, AcConctManEdit})
        e->setReadOnly(!editable);
    AcMemoEdit->setReadOnly(!editable);
    if (AddSiteBtn) {
        AddSiteBtn->setEnabled(editable);
        DelSiteBtn->setEnabled(editable && m_editor->sites()->count() > 0);
    }
}

AccountFields AccountForm::typedFields() const
{
    // Filled by position, in the member order of AccountFields. The members are all QString, so a
    // swapped pair would compile and save a value into the wrong column.
    return {AcKeyEdit->text(),   AcNameEdit->text(),     AcPhoneEdit->text(),      AcCelPhoneEdit->text(),
            AcFaxEdit->text(),   AcAddrsEdit->text(),    AcCityEdit->text(),       AcCityCodeEdit->text(),
            AcEMailEdit->text(), AcConctManEdit->text(), AcMemoEdit->toPlainText()};
}

void AccountForm::onNew()
{
    if (!m_editor)
        return;
    m_editor->newRecord();
    showRecord();
    // Has to follow showRecord(): a disabled edit cannot take the focus, and refreshState()
    // enables this one only in Insert.
    AcKeyEdit->setFocus();
}

void AccountForm::onSave()
{
    if (!m_editor)
        return;
    QString message;
    // Saving can fail in two ways: save() throws, which guard() reports as false, or it returns a
    // message about bad input. Both leave before showRecord(), so what the user typed stays in the
    // edits.
    if (!widgets::Messages::guard(this, [&] { message = m_editor->save(typedFields()); }))
        return;
    if (!message.isEmpty()) {
        widgets::Messages::warning(this, message);
        return;
    }
    showRecord();
}

void AccountForm::onPrior()
{
    if (m_editor)
        widgets::Messages::guard(this, [this] { m_editor->prior(); });
    showRecord();
}

void AccountForm::onNext()
{
    if (m_editor)
        widgets::Messages::guard(this, [this] { m_editor->next(); });
    showRecord();
}

void AccountForm::onSearch()
{
    if (!m_editor || !m_search)
        return;
    m_search->setTag(0);
    m_search->exec();
    const qint64 key = m_search->RetKey();
    if (key == -1)
        return;
    // The move posts pending changes first.
    if (m_editor->state() != widgets::RecordState::Browse) {
        onSave();
        // onSave() returns no result; a state still other than Browse tells that the save was
        // refused or failed, and the search result is then dropped to keep the typed data.
        if (m_editor->state() != widgets::RecordState::Browse)
            return;
    }
    widgets::Messages::guard(this, [&] { m_editor->moveTo(key); });
    showRecord();
}

void AccountForm::onDelete()
{
    if (m_editor)
        widgets::Messages::guard(this, [this] { m_editor->remove(); });
    showRecord();
}

// A jump replaces the half-filled new record: typing 25 when customer 25 exists shows that
// customer and discards the other fields typed. Without a jump nothing is redrawn, so the key
// stays as typed.
void AccountForm::onKeyLeft()
{
    if (!m_editor || m_loading || m_editor->state() != widgets::RecordState::Insert)
        return;
    bool jumped = false;
    widgets::Messages::guard(this, [&] { jumped = m_editor->keyLeft(AcKeyEdit->text()); });
    if (jumped)
        showRecord();
}

// The site goes in as the starting values and is overwritten only on acceptance; false covers both
// a cancelled dialog and a dialog not set.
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
    if (!m_editor || m_readOnly)
        return;
    Site site;
    if (!runSiteDialog(&site))
        return;
    const int row = m_editor->addSite(site);
    SiteListGrid->setCurrentIndex(m_editor->sites()->index(row, 0));
    SiteListGrid->resizeColumnsToContents();
    refreshState();
}

void AccountForm::editSite()
{
    // Disabling the buttons does not stop double clicks in the grid, so m_readOnly has to be
    // tested here too.
    if (!m_editor || m_readOnly)
        return;
    const int row = SiteListGrid->currentIndex().row();
    if (row < 0)
        return;
    Site site = m_editor->sites()->site(row);
    if (!runSiteDialog(&site))
        return;
    m_editor->changeSite(row, site);
    refreshState();
}

void AccountForm::deleteSite()
{
    if (!m_editor || m_readOnly)
        return;
    // Without a current row this passes -1, which removeSite() ignores.
    m_editor->removeSite(SiteListGrid->currentIndex().row());
    refreshState();
}

void AccountForm::reject()
{
    // Closing with unsaved changes asks the same question as leaving the record; No keeps the form open.
    if (m_editor && !m_commands->confirmLeave())
        return;
    // Cancelling waits for the answer, so that No leaves the pending edits as they are.
    if (m_editor)
        m_editor->cancel();
    QDialog::reject();
}

void AccountForm::changeEvent(QEvent *event)
{
    // Qt sends this when a translator is installed or removed; only captions are renewed, so typed
    // data stays.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace masterdata
