/*
 * Finds an account by key or by name in two editable combo boxes whose lists run in parallel: one
 * index stands for the same account in both. Showing the dialog loads the lists for the current
 * tag and clears the earlier result. Typing or choosing sets the index of one box, and syncFrom()
 * carries it to the other when the field is left, Enter is pressed or an entry is chosen.
 * doneClicked() then stores the choice for RetKey() and RetName().
 */
#include "masterdata/ui/AccountLookupDialog.h"

#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

AccountLookupDialog::AccountLookupDialog(DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmAccountSearch"_s);
    auto makeBox = [this](const char *name, int maxLength) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        // Enter would otherwise add the typed text as an entry of its own and break the match
        // between the two lists.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr); // completion follows the lookup's own rule
        box->lineEdit()->setMaxLength(maxLength);
        box->setMinimumWidth(260);
        box->setMaxVisibleItems(20);
        box->lineEdit()->installEventFilter(this);
        box->installEventFilter(this);
        // Ahead of the drop-down's own filter, which would only select the row Enter is pressed on.
        box->view()->installEventFilter(this);
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this, box](const QString &t) { typed(box, t); });
        // This signal comes only from a choice by the user, not from setCurrentIndex(), so filling
        // and syncing do not lead back here.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, box](int i) { select(box, i); });
        return box;
    };
    KeysComboBox = makeBox("KeysComboBox", 10);
    NamesComboBox = makeBox("NamesComboBox", 30);
    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    connect(DoneBtn, &QPushButton::clicked, this, &AccountLookupDialog::doneClicked);

    m_keyLabel = new QLabel(this);
    m_nameLabel = new QLabel(this);
    auto *grid = new QGridLayout;
    grid->addWidget(m_keyLabel, 0, 0);
    grid->addWidget(KeysComboBox, 1, 0);
    grid->addWidget(m_nameLabel, 0, 1);
    grid->addWidget(NamesComboBox, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    retranslate();
}

void AccountLookupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fill();
    NamesComboBox->setFocus();
}

void AccountLookupDialog::fill()
{
    KeysComboBox->clear();
    NamesComboBox->clear();
    // An index of -1 means no entry. Resetting before the load keeps positions in the previous
    // lists from surviving a load that fails.
    m_keyIndex = m_nameIndex = -1;
    widgets::Messages::guard(this, [this] { m_lookup.load(m_database(), m_tag); });
    KeysComboBox->addItems(m_lookup.keys());
    NamesComboBox->addItems(m_lookup.names());
    // Adding items to an empty combo box makes the first one current; without this the dialog
    // would open with an account already filled in.
    KeysComboBox->setCurrentIndex(-1);
    NamesComboBox->setCurrentIndex(-1);
    KeysComboBox->clearEditText();
    NamesComboBox->clearEditText();
    m_lookup.clearResult();
}

void AccountLookupDialog::typed(QComboBox *box, const QString &text)
{
    const QStringList &entries = box == KeysComboBox ? m_lookup.keys() : m_lookup.names();
    const int index = AccountLookup::complete(entries, text);
    (box == KeysComboBox ? m_keyIndex : m_nameIndex) = index;
    // Without a match the text stays as typed and the index is -1, which Done reports as not found
    // after a sync.
    if (index < 0)
        return;
    // Complete to the entry and select the part that was not typed.
    QSignalBlocker block(box);
    box->setCurrentIndex(index);
    box->lineEdit()->setText(entries.at(index));
    // With 12 typed and the entry 1205 found, the selection starts at 2 and is 2 long, so the next
    // keystroke replaces 05.
    box->lineEdit()->setSelection(int(text.size()), int(entries.at(index).size() - text.size()));
}

void AccountLookupDialog::select(QComboBox *box, int index)
{
    (box == KeysComboBox ? m_keyIndex : m_nameIndex) = index;
    syncFrom(box);
}

void AccountLookupDialog::syncFrom(QComboBox *box)
{
    // An index of -1 is carried over as well and clears the other box, so no earlier partner stays
    // beside an unknown entry.
    const int index = box == KeysComboBox ? m_keyIndex : m_nameIndex;
    QComboBox *other = box == KeysComboBox ? NamesComboBox : KeysComboBox;
    (box == KeysComboBox ? m_nameIndex : m_keyIndex) = index;
    QSignalBlocker block(other);
    other->setCurrentIndex(index);
    if (index < 0)
        other->clearEditText();
}

bool AccountLookupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on an entry of an open list chooses it, as the list and then Done would.
    for (QComboBox *list : {KeysComboBox, NamesComboBox}) {
        if (!list || watched != list->view() || event->type() != QEvent::KeyPress)
            continue;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = list->view()->currentIndex();
        // The other keys are left to the drop-down list, which handles movement itself.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !current.isValid())
            return false;
        list->hidePopup();
        list->setCurrentIndex(current.row());
        // select() brings both indexes into line, which doneClicked() needs for its check.
        select(list, current.row());
        doneClicked();
        return true;
    }
    QComboBox *box = nullptr;
    if (watched == KeysComboBox || watched == KeysComboBox->lineEdit())
        box = KeysComboBox;
    else if (watched == NamesComboBox || watched == NamesComboBox->lineEdit())
        box = NamesComboBox;
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && watched == box->lineEdit()) {
        syncFrom(box);
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in a field only confirms the entry and moves to Done; a second Enter there
            // closes the dialog. The key is consumed so that it does not press the default button
            // at once.
            syncFrom(box);
            DoneBtn->setFocus();
            return true;
        }
    } else if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) &&
               watched == box->lineEdit()) {
        // Deferred until the current event has been handled, since the line edit's own reaction to
        // the click would otherwise undo the selection.
        QTimer::singleShot(0, box->lineEdit(), &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void AccountLookupDialog::doneClicked()
{
    // Both indexes are equal after a sync, so testing the name index also covers an account found
    // by its key.
    if (m_nameIndex < 0) {
        widgets::Messages::warning(this, tr("Acc not found"));
        KeysComboBox->setFocus();
        NamesComboBox->clearEditText();
        return;
    }
    m_lookup.choose(m_nameIndex);
    accept();
}

void AccountLookupDialog::done(int result)
{
    QDialog::done(result);
    // The next caller that sets no tag gets customers. The chosen key and name are not touched
    // here and can still be read after closing.
    m_tag = 0;
}

void AccountLookupDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AccountLookupDialog::retranslate()
{
    setWindowTitle(tr("Search by - Key / Name"));
    m_keyLabel->setText(tr("Enter a Key"));
    m_nameLabel->setText(tr("Enter a Name"));
    DoneBtn->setText(tr("Done"));
}

} // namespace masterdata
