/*
 * Shows the user records one at a time and edits their fields and their rights in eleven areas.
 * load reads the whole table into m_rows, and moveTo copies one row into the widgets; saving
 * builds a row from the widgets, writes it and reads the table again. The editing state is kept in
 * the command column and not in the dialog: typing or clicking a right turns Browse into Edit, and
 * New sets Insert. Loading a record must not count as editing, so signal blockers, focus checks
 * and the LoadingRights flag separate the program's changes from the user's.
 */
#include "app/ui/UsersDialog.h"
#include "base/Clock.h"

#include "app/MainConnection.h"
#include "base/CurrentUser.h"
#include "base/PasswordHash.h"
#include "base/UserRights.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using base::RecordState;

namespace app {

namespace {
// Object name of the radio group that carries each tag (area 1 to 11).
constexpr const char16_t *kGroupNames[UsersDialog::GroupCount] = {
    u"RadioGroup1", u"RadioGroup3", u"RadioGroup2", u"RadioGroup4",  u"RadioGroup6",  u"RadioGroup5",
    u"RadioGroup7", u"RadioGroup8", u"RadioGroup9", u"RadioGroup10", u"RadioGroup11",
};

// Taking the limit from the schema keeps the edits in step with the columns they are saved to.
int fieldWidth(const QString &field)
{
    return db::Schema::width(u"Users"_s, field);
}
} // namespace

UsersDialog::UsersDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_database(std::move(database))
{
    setObjectName(u"frmUsers"_s);
    auto *outer = new QHBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *main = new QVBoxLayout;
    auto *form = new QFormLayout;
    // Creates one edit with its label. The edit goes into the member passed by reference, and the
    // label number is the index by which retranslate finds it. A length of 0 or less sets no limit
    // of its own.
    auto addEdit = [&](QLineEdit *&edit, const QString &name, int maxLength, int label) {
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        m_labels[label] = new QLabel(this);
        form->addRow(m_labels[label], edit);
        // textEdited comes only from the user's input, so setText in moveTo does not mark the
        // record as changed.
        connect(edit, &QLineEdit::textEdited, this, &UsersDialog::markEdited);
    };
    addEdit(AcKeyEdit, u"AcKeyEdit"_s, 10, 0);
    // The key is shown for information and cannot be typed.
    AcKeyEdit->setReadOnly(true);
    AcKeyEdit->setEnabled(false);
    addEdit(AcNameEdit, u"AcNameEdit"_s, fieldWidth(u"UserName"_s), 1);
    // Passwords are kept as hashes: the edit starts empty and a typed text becomes the new password.
    addEdit(DBEdit1, u"DBEdit1"_s, base::PasswordHash::MaxLength, 2);
    DBEdit1->setEchoMode(QLineEdit::Password);
    addEdit(AcPhoneEdit, u"AcPhoneEdit"_s, 11, 3);
    addEdit(AcAddrsEdit, u"AcAddrsEdit"_s, fieldWidth(u"UserAddress"_s), 4);
    AcMemoEdit = new QPlainTextEdit(this);
    AcMemoEdit->setObjectName(u"AcMemoEdit"_s);
    AcMemoEdit->setFixedHeight(60);
    // Tab leaves the field instead of inserting a tab character, as in the single-line edits.
    AcMemoEdit->setTabChangesFocus(true);
    m_labels[5] = new QLabel(this);
    form->addRow(m_labels[5], AcMemoEdit);
    // This widget has no signal for user input alone, and textChanged also fires when the program
    // sets the text. The focus check and the blockers in moveTo and acNewBtnClick filter those
    // cases out.
    connect(AcMemoEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (AcMemoEdit->hasFocus())
            markEdited();
    });
    main->addLayout(form);

    m_rightsBox = new QGroupBox(this);
    auto *grid = new QGridLayout(m_rightsBox);
    // The tag counts from 1 as the rights string's areas do, while the arrays count from 0, hence
    // the tag - 1 throughout.
    for (int tag = 1; tag <= GroupCount; ++tag) {
        auto *box = new QGroupBox(m_rightsBox);
        box->setObjectName(QString::fromUtf16(kGroupNames[tag - 1]));
        box->setProperty("tag", tag);
        auto *v = new QVBoxLayout(box);
        v->setSpacing(2);
        auto *buttons = new QButtonGroup(box);
        for (int item = 0; item < 3; ++item) {
            auto *radio = new QRadioButton(box);
            radio->setObjectName(box->objectName() + u"_"_s + QString::number(item));
            // The button id is the digit stored for the area: 0 is Block, 1 is View and 2 is Edit.
            buttons->addButton(radio, item);
            v->addWidget(radio);
        }
        // A click matters only in Browse; in Edit or Insert the record already counts as changed.
        connect(buttons, &QButtonGroup::idClicked, this, [this] {
            if (!LoadingRights && m_commands->state() == RecordState::Browse)
                markEdited();
        });
        m_groups[tag - 1] = box;
        m_buttonGroups[tag - 1] = buttons;
        // Three groups to a row: tag 5 lands in row 1, column 1, and tag 11 in row 3, column 1.
        grid->addWidget(box, (tag - 1) / 3, (tag - 1) % 3);
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    main->addWidget(m_rightsBox);
    outer->addLayout(main, 1);

    // The command column stands at the window's trailing side (left in Hebrew and Arabic).
    m_commands = new widgets::RecordCommandColumn(this);
    outer->addWidget(m_commands);
    connect(m_commands, &widgets::RecordCommandColumn::newRequested, this, &UsersDialog::acNewBtnClick);
    connect(m_commands, &widgets::RecordCommandColumn::saveRequested, this, &UsersDialog::actSaveBtnClick);
    connect(m_commands, &widgets::RecordCommandColumn::previousRequested, this, &UsersDialog::priorBtnClick);
    connect(m_commands, &widgets::RecordCommandColumn::nextRequested, this, &UsersDialog::nextBtnClick);
    connect(m_commands, &widgets::RecordCommandColumn::deleteRequested, this, &UsersDialog::acDelBtnClick);
    // The search command of this window has no action: its button and F7 stay disabled.
    m_commands->setHasSearch(false);
    // No command is the answer to the window: Enter on a rights choice presses none of them.
    for (auto *b : m_commands->findChildren<QPushButton *>())
        b->setAutoDefault(false);

    widgets::EditKeys::install(this);
    retranslate();
}

void UsersDialog::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly();
}

// The key edit is missing here because it is read-only from the start. Radio buttons have no
// read-only mode, so they are disabled instead.
void UsersDialog::applyReadOnly()
{
    m_commands->setReadOnly(m_readOnly);
    for (auto *edit : {AcNameEdit, DBEdit1, AcPhoneEdit, AcAddrsEdit})
        edit->setReadOnly(m_readOnly);
    AcMemoEdit->setReadOnly(m_readOnly);
    for (auto *box : m_groups) {
        for (auto *b : box->findChildren<QRadioButton *>())
            b->setEnabled(!m_readOnly);
    }
}

// Gives -1 when no record is shown, as with an empty table; markEdited and acDelBtnClick rely on
// this to do nothing then.
qint64 UsersDialog::currentKey() const
{
    return (m_index >= 0 && m_index < m_rows.size()) ? m_rows.at(m_index).uKey : -1;
}

void UsersDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    load();
}

// Ends on the last record. An empty table gives moveTo(-1), which clears the fields. m_rows is
// assigned only once the read has returned, so a failed read leaves the former rows in place.
void UsersDialog::load()
{
    widgets::Messages::guard(this, [this] { m_rows = db::UserRepository(m_database()).all(); });
    m_commands->setCount(int(m_rows.size()));
    moveTo(int(m_rows.size()) - 1);
}

// Shows a record and returns to Browse, dropping whatever was typed. An index outside the rows is
// allowed and shows an empty record.
void UsersDialog::moveTo(int index)
{
    m_index = index;
    setState(int(RecordState::Browse));
    const bool has = index >= 0 && index < m_rows.size();
    const db::UserRow row = has ? m_rows.at(index) : db::UserRow{};
    AcKeyEdit->setText(has ? QString::number(row.uKey) : QString());
    AcNameEdit->setText(row.userName);
    // The stored value is a hash and is not shown; an empty edit also means that saving keeps the
    // password.
    DBEdit1->clear();
    AcPhoneEdit->setText(row.userTel);
    AcAddrsEdit->setText(row.userAddress);
    {
        // The memo may have the focus at this moment, and then the focus check alone would take
        // the new text for typing.
        const QSignalBlocker block(AcMemoEdit);
        AcMemoEdit->setPlainText(row.info);
    }
    showRights(row.userAuth);
    // The group takes the focus first, then its checked button if there is one, so the arrow keys
    // act on the first area's choice.
    m_groups[0]->setFocus();
    if (auto *first = m_buttonGroups[0]->checkedButton())
        first->setFocus();
}

// Keeps the string in AuthText, since collectRights later builds the new one from it.
void UsersDialog::showRights(const QString &auth)
{
    AuthText = auth;
    LoadingRights = true;
    // A short or damaged string shows its missing places as "0" (block).
    for (int tag = 1; tag <= GroupCount; ++tag) {
        // The character is turned into a number that is also a button id: '2' gives 2 and checks
        // Edit.
        const int item = base::UserRights::right(AuthText, tag).digitValue();
        if (auto *b = m_buttonGroups[tag - 1]->button(item))
            b->setChecked(true);
    }
    LoadingRights = false;
}

// Starts from the string last shown and replaces one area at a time, so the rest of it is passed
// along and not rebuilt.
QString UsersDialog::collectRights() const
{
    QString auth = AuthText;
    for (int tag = 1; tag <= GroupCount; ++tag) {
        // A group with nothing checked reports -1, which becomes 0 and is stored as Block.
        const int item = qMax(0, m_buttonGroups[tag - 1]->checkedId());
        auth = base::UserRights::withRight(auth, tag, QChar(u'0' + item));
    }
    return auth;
}

// Only the step from Browse to Edit happens here. In Insert the state must stay, because
// actSaveBtnClick uses it to choose between insert and update.
void UsersDialog::markEdited()
{
    if (m_readOnly || LoadingRights)
        return;
    if (m_commands->state() == RecordState::Browse) {
        // Nothing to edit on an empty table until New.
        if (currentKey() < 0)
            return;
        setState(int(RecordState::Edit));
    }
}

void UsersDialog::setState(int state)
{
    m_commands->setState(RecordState(state));
}

// Restores the fields from m_rows without reading the database. After New it returns to the record
// shown before, since m_index does not change during an insert.
void UsersDialog::cancelChanges()
{
    if (m_commands->state() != RecordState::Browse)
        moveTo(m_index);
}

void UsersDialog::acNewBtnClick()
{
    cancelChanges();
    // Holds the values of a new user that have no edit in the window; saving copies it and adds
    // the typed fields.
    m_new = {};
    m_new.userAuth = base::UserRights::fullRights();
    m_new.isuDate = base::Clock::today();
    m_new.super = 0;
    setState(int(RecordState::Insert));
    AcKeyEdit->clear();
    AcNameEdit->clear();
    DBEdit1->clear();
    AcPhoneEdit->clear();
    AcAddrsEdit->clear();
    {
        const QSignalBlocker block(AcMemoEdit);
        AcMemoEdit->clear();
    }
    showRights(m_new.userAuth);
    AcNameEdit->setFocus();
}

void UsersDialog::actSaveBtnClick()
{
    const bool inserting = m_commands->state() == RecordState::Insert;
    // Starting from the whole row keeps the columns this window does not show. It is a copy, so a
    // failed save leaves m_rows as it was.
    db::UserRow row = inserting ? m_new : m_rows.value(m_index);
    row.userName = AcNameEdit->text();
    row.userTel = AcPhoneEdit->text();
    row.userAddress = AcAddrsEdit->text();
    row.info = AcMemoEdit->toPlainText();
    row.userAuth = collectRights();
    const QString typedPassword = DBEdit1->text();
    qint64 savedKey = row.uKey;
    const bool ok = widgets::Messages::guard(this, [&] {
        db::UserRepository users(m_database());
        if (inserting) {
            row.userPassword = base::PasswordHash::hash(typedPassword);
            // The new key is known only after the insert and is needed below to find the record
            // again.
            savedKey = users.insert(row);
        } else {
            users.update(row);
            // An empty password edit keeps the stored password.
            if (!typedPassword.isEmpty())
                users.setPassword(row.uKey, base::PasswordHash::hash(typedPassword));
        }
    });
    // After a failure the typed text and the editing state remain, so the user can correct the
    // entry and save again.
    if (!ok)
        return;
    load();
    // load has moved to the last record, so the saved one is looked up by its key. If it is not
    // found, the last record stays shown.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).uKey == savedKey) {
            moveTo(i);
            break;
        }
    }
}

// After New the former record comes back first and the step is counted from it: from index 3 it
// goes to 2. At index 0 the position stays.
void UsersDialog::priorBtnClick()
{
    cancelChanges();
    if (m_index > 0)
        moveTo(m_index - 1);
}

void UsersDialog::nextBtnClick()
{
    cancelChanges();
    // With an empty table m_index is -1 and the test is 0 < 0, so nothing moves.
    if (m_index + 1 < m_rows.size())
        moveTo(m_index + 1);
}

void UsersDialog::acDelBtnClick()
{
    const qint64 key = currentKey();
    if (key < 0)
        return;
    // Deleting oneself would leave the running program with a user that no longer exists, and could
    // remove the last user who may manage users.
    if (key == base::CurrentUser::key()) {
        widgets::Messages::warning(this, tr("You cannot delete the user you are logged in as."));
        return;
    }
    // Remembered here because load sets m_index to the last record.
    const int at = m_index;
    if (!widgets::Messages::guard(this, [&] { db::UserRepository(m_database()).remove(key); }))
        return;
    load();
    // Of five rows, deleting index 1 shows the row that moved up into 1, and deleting index 4
    // shows index 3. After the only row is gone the result is -1 and the fields are cleared.
    moveTo(qMin(at, int(m_rows.size()) - 1));
}

// Escape and the window's close button both arrive here, so the question covers either way out.
void UsersDialog::reject()
{
    // Closing the window leaves the record too: the same question as moving away.
    if (!m_commands->confirmLeave())
        return;
    cancelChanges();
    QDialog::reject();
}

void UsersDialog::retranslate()
{
    setWindowTitle(tr("Users"));
    m_labels[0]->setText(tr("Code:"));
    m_labels[1]->setText(tr("Name:"));
    m_labels[2]->setText(tr("Password:"));
    DBEdit1->setToolTip(tr("Leave empty to keep the current password."));
    m_labels[3]->setText(tr("Tel:"));
    m_labels[4]->setText(tr("Address:"));
    m_labels[5]->setText(tr("Remarks:"));
    m_rightsBox->setTitle(tr("Permissions:"));
    // The order is that of the tags, area 1 first, and must match the groups; swapping two titles
    // would make users grant the wrong right.
    const QString areas[GroupCount] = {
        tr("Orders", "rights area"),
        tr("Items", "rights area"),
        tr("Shapes", "rights area"),
        tr("Customers", "rights area"),
        tr("Suppliers", "rights area"),
        tr("Users", "rights area"),
        tr("Weighting Doc.", "rights area"),
        tr("Import & Export orders", "rights area"),
        tr("Settings", "rights area"),
        tr("Purchase", "rights area"),
        tr("Delete loading document", "rights area"),
    };
    // The position in this list is the button id and thus the stored digit, so the order must not
    // change.
    const QString items[3] = {tr("Block"), tr("View"), tr("Edit", "right")};
    for (int i = 0; i < GroupCount; ++i) {
        // "&" in a title would become a shortcut mark ("Import & Export orders").
        m_groups[i]->setTitle(QString(areas[i]).replace(u'&', u"&&"_s));
        for (int item = 0; item < 3; ++item)
            m_buttonGroups[i]->button(item)->setText(items[item]);
    }
    // The command column owns the state display and the two questions, but their words come from
    // here and must be renewed with each change of language.
    m_commands->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
    m_commands->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
    m_commands->setDeleteQuestion(tr("Do really want to delete current record?"));
}

void UsersDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace app
