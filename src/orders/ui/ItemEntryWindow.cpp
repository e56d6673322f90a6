/*
 * Shows and edits the lines of one order in a form laid over an OrderLineEditor, which holds the
 * line and saves it. Typing only marks a box in m_typed; commit later hands the text to the
 * editor, and refresh writes the editor's state back into the controls. Most commands first run
 * commitPending and then act inside guarded, which reports failures, refreshes and moves the
 * focus. ensureEditor makes the editor when it is first needed and again when the database object
 * changes, so settings are kept in members and replayed. The tag and current line must be set
 * before showing.
 */
#include "orders/ui/ItemEntryWindow.h"

#include "orders/ItemEntrySettings.h"
#include "orders/ui/ChangeWeightDialog.h"
#include "orders/ui/ItemEntryDialogs.h"
#include "orders/ui/ItemEntryPicture.h"
#include "shapes/LineCodes.h"
#include "widgets/ColourList.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

const QColor Maroon(128, 0, 0);

QPushButton *button(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // A button with auto-default would become the default when focused and take Enter from
    // btnDone.
    b->setAutoDefault(false);
    return b;
}

// "+" and "*": a button as narrow as its sign and its key.
QToolButton *smallButton(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    // By default a tool button takes the focus by Tab only. With StrongFocus a click takes it too,
    // so the box being left gets a FocusOut and is committed.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

ItemEntryWindow::ItemEntryWindow(db::DatabaseSource database, const shapes::MandrelDiameters &mandrels,
                                 const base::Settings &settings, QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_mandrels(mandrels)
{
    setObjectName(u"frmOrderItemsAdd"_s);
    const ItemEntrySettings entry = ItemEntrySettings::fromSettings(settings);
    m_lengthFromShape = entry.lengthFromShape;
    m_maxBarLength = entry.maxBarLength;
    buildControls();
    // Made after the form's keys are installed: the dialog keeps its own.
    m_changeWeight = new ChangeWeightDialog(this);
    // ensureEditor passes this object to every editor it makes, and setOpeners writes into it, so
    // it has to exist before either is called.
    m_dialogs = std::make_unique<ItemEntryDialogs>(this, *m_changeWeight);
    // This fires the toggled handler, which stores the same value again and, with no editor made
    // yet, does nothing more.
    LenghtItemsChck->setChecked(m_lengthFromShape);
    retranslate();
}

// Defined here, where ItemEntryDialogs is a complete type, which std::unique_ptr needs in order to
// delete it.
ItemEntryWindow::~ItemEntryWindow() = default;

// The order of the steps matters. Controls come before the layouts and labels that refer to them,
// and the event filters come last because the loop finds only children that already exist.
void ItemEntryWindow::buildControls()
{
    // Labels have no member of their own: they are kept in m_labels under a key, and retranslate
    // finds them there to give them their text.
    auto label = [this](const QString &key, QWidget *buddy) {
        auto *l = new QLabel(this);
        l->setObjectName(key);
        l->setBuddy(buddy);
        m_labels.insert(key, l);
        return l;
    };
    // Makes an input box and ties it to one field of the line. The entry in m_fields is what lets
    // commit and boxKey handle the box. textEdited is sent for the user's typing but not for
    // setText, so refresh can fill a box without marking it as typed.
    auto box = [this](const QString &name, int maxLength, LineField field, QValidator *validator) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        if (validator) {
            // The validators arrive without a parent; from here the box owns them and deletes them
            // with itself.
            validator->setParent(e);
            e->setValidator(validator);
            // Numbers and codes read left to right inside a right-to-left form.
            e->setLayoutDirection(Qt::LeftToRight);
        }
        // Room for two digits more than the limit, and for five at least: a limit of 7 gives nine
        // zeros, a limit of 2 gives five.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::max(maxLength, 3) + 2, u'0')));
        m_fields.insert(e, field);
        connect(e, &QLineEdit::textEdited, this, [this, e] { m_typed.insert(e, true); });
        return e;
    };
    // These boxes are not entered in m_fields, so commit passes over them and they can never write
    // to the line.
    auto readOnly = [this](const QString &name, int chars) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setLayoutDirection(Qt::LeftToRight);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(chars + 2, u'0')));
        return e;
    };
    // Accepts digits with at most one point or comma, such as "12", "12.5", "12,5" or ".5", and
    // also an empty box. Turning the text into a number is left to the editor.
    const QRegularExpression decimal(u"[0-9]*([.,][0-9]*)?"_s);

    // Created in the order of the Tab chain.
    ItemKeyEdit = box(u"ItemKeyEdit"_s, 7, LineField::ItemKey, new QIntValidator(0, 9999999));
    LenghtItemsChck = new QCheckBox(this);
    // not a settings key: the box's name
    LenghtItemsChck->setObjectName(u"LenghtItemsChck"_s);
    LenghtItemsEdit =
        box(u"LenghtItemsEdit"_s, 5, LineField::Length, new QRegularExpressionValidator(decimal));
    AmountEdit = box(u"AmountEdit"_s, 6, LineField::Amount, new QRegularExpressionValidator(decimal));
    ShapeNumEdit = box(u"ShapeNumEdit"_s, 4, LineField::ShapeNum, new QIntValidator(0, 9999));
    PackgNumEdit = box(u"PackgNumEdit"_s, 2, LineField::PackgNum, new QIntValidator(0, 99));
    PkgPlusBtn = smallButton(this, u"PkgPlusBtn"_s);
    MultiShape = box(u"MultiShape"_s, 2, LineField::MultiShape, new QIntValidator(0, 99));
    ItemsMemoEdit = box(u"ItemsMemoEdit"_s, 16, LineField::ItemsMemo, nullptr);
    ItemsCode = box(u"ItemsCode"_s, 6, LineField::ItemCode, nullptr);
    btnDone = button(this, u"btnDone"_s);
    btnDone->setDefault(true); // Enter on it, at the end of the boxes, or in a list saves
    btnDuplicate = button(this, u"btnDuplicate"_s);
    PriorBtn = button(this, u"PriorBtn"_s);
    NextBtn = button(this, u"NextBtn"_s);
    statusBOX = new QComboBox(this);
    statusBOX->setObjectName(u"statusBOX"_s);
    {
        QPalette p = statusBOX->palette();
        p.setColor(QPalette::ButtonText, Maroon);
        p.setColor(QPalette::Text, Maroon);
        statusBOX->setPalette(p);
    }
    ColorBox = new widgets::ColourList(this);
    ColorBox->setObjectName(u"ColorBox"_s);
    DBRealW = new QCheckBox(this);
    DBRealW->setObjectName(u"DBRealW"_s);
    WeightEdit = readOnly(u"WeightEdit"_s, 8);
    DBEdit2 = readOnly(u"DBEdit2"_s, 2);
    DBEditD = readOnly(u"DBEditD"_s, 3);
    ShapeTypeBox = new QComboBox(this);
    ShapeTypeBox->setObjectName(u"ShapeTypeBox"_s);
    ShapeTypeBox->setMaxVisibleItems(shapes::LineCodes::ProcessingCount);
    // Its entries readable beside the "*" button and its key.
    ShapeTypeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Locked until EnabledTypeBtn opens it. Showing the form, duplicating, moving to another line
    // and a save that stays open lock it again, so that a choice by hand is unlocked for each line
    // anew.
    ShapeTypeBox->setEnabled(false);
    EnabledTypeBtn = smallButton(this, u"EnabledTypeBtn"_s);
    LineNumEdit = readOnly(u"LineNumEdit"_s, 4);
    LineNumEdit->setFocusPolicy(Qt::NoFocus);
    PicGroupBox = new QGroupBox(this);
    PicGroupBox->setObjectName(u"PicGroupBox"_s);
    PicPaintBox = new ItemEntryPicture(m_mandrels, PicGroupBox);
    auto *picLayout = new QVBoxLayout(PicGroupBox);
    picLayout->addWidget(PicPaintBox);

    // The line: what is typed.
    auto *line = new QGridLayout;
    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(LenghtItemsEdit, 1);
    lengthRow->addWidget(label(u"metreLbl"_s, LenghtItemsEdit));
    auto *packageRow = new QHBoxLayout;
    packageRow->addWidget(PackgNumEdit, 1);
    packageRow->addWidget(PkgPlusBtn);
    line->addWidget(label(u"itemLbl"_s, ItemKeyEdit), 0, 0);
    line->addWidget(ItemKeyEdit, 0, 1);
    line->addWidget(LenghtItemsChck, 0, 2);
    line->addLayout(lengthRow, 0, 3);
    line->addWidget(label(u"amountLbl"_s, AmountEdit), 0, 4);
    line->addWidget(AmountEdit, 0, 5);
    line->addWidget(label(u"shapeLbl"_s, ShapeNumEdit), 0, 6);
    line->addWidget(ShapeNumEdit, 0, 7);
    line->addWidget(label(u"packageLbl"_s, PackgNumEdit), 1, 0);
    line->addLayout(packageRow, 1, 1);
    line->addWidget(label(u"multiLbl"_s, MultiShape), 1, 2);
    line->addWidget(MultiShape, 1, 3);
    line->addWidget(label(u"remarksLbl"_s, ItemsMemoEdit), 1, 4);
    line->addWidget(ItemsMemoEdit, 1, 5);
    line->addWidget(label(u"codeLbl"_s, ItemsCode), 1, 6);
    line->addWidget(ItemsCode, 1, 7);
    line->addWidget(label(u"statusLbl"_s, statusBOX), 2, 0);
    line->addWidget(statusBOX, 2, 1);
    line->addWidget(label(u"colourLbl"_s, ColorBox), 2, 2);
    line->addWidget(ColorBox, 2, 3);
    line->addWidget(DBRealW, 2, 4, 1, 4);
    for (int c : {1, 3, 5, 7})
        line->setColumnStretch(c, 1);

    // What the line takes from its item and shape.
    auto *facts = new QGridLayout;
    facts->addWidget(label(u"weightLbl"_s, WeightEdit), 0, 0);
    facts->addWidget(WeightEdit, 0, 1, 1, 2);
    facts->addWidget(label(u"typeLbl"_s, DBEdit2), 1, 0);
    facts->addWidget(DBEdit2, 1, 1, 1, 2);
    facts->addWidget(label(u"diameterLbl"_s, DBEditD), 2, 0);
    facts->addWidget(DBEditD, 2, 1, 1, 2);
    facts->addWidget(label(u"processLbl"_s, ShapeTypeBox), 3, 0);
    facts->addWidget(ShapeTypeBox, 3, 1);
    facts->addWidget(EnabledTypeBtn, 3, 2);
    facts->addWidget(label(u"lineLbl"_s, LineNumEdit), 4, 0);
    facts->addWidget(LineNumEdit, 4, 1, 1, 2);
    facts->setRowStretch(5, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(PicGroupBox, 1);
    middle->addLayout(facts);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(PriorBtn);
    buttons->addWidget(NextBtn);
    buttons->addStretch(1);
    buttons->addWidget(btnDuplicate);
    buttons->addWidget(btnDone);

    auto *main = new QVBoxLayout(this);
    main->addLayout(line);
    main->addLayout(middle, 1);
    main->addLayout(buttons);

    connect(btnDone, &QPushButton::clicked, this, &ItemEntryWindow::btnDoneClick);
    connect(btnDuplicate, &QPushButton::clicked, this, &ItemEntryWindow::btnDuplicateClick);
    connect(NextBtn, &QPushButton::clicked, this, &ItemEntryWindow::NextBtnClick);
    connect(PriorBtn, &QPushButton::clicked, this, &ItemEntryWindow::PriorBtnClick);
    connect(PkgPlusBtn, &QToolButton::clicked, this, &ItemEntryWindow::PkgPlusBtnClick);
    connect(EnabledTypeBtn, &QToolButton::clicked, this, &ItemEntryWindow::EnabledTypeBtnClick);
    // The choice is stored in the member even when no editor exists, and ensureEditor passes it on
    // later.
    connect(LenghtItemsChck, &QCheckBox::toggled, this, [this](bool on) {
        m_lengthFromShape = on;
        if (m_editor)
            m_editor->setLengthFromShape(on);
    });
    // clicked is sent only for the user's action. With toggled, the setChecked call in refresh
    // would write to the editor and start another refresh from inside the first.
    connect(DBRealW, &QCheckBox::clicked, this, [this](bool on) {
        guarded([&] { editor().setField(LineField::CanWeightBlns, on ? u"1"_s : u"0"_s); });
    });
    // activated, like clicked above, is not sent when refresh or retranslate sets the index, so
    // only the user's choice reaches the editor.
    connect(statusBOX, &QComboBox::activated, this,
            [this](int index) { guarded([&] { editor().setStatusIndex(index); }); });
    connect(ColorBox, &QComboBox::activated, this,
            [this](int index) { guarded([&] { editor().setColourIndex(index); }); });
    connect(ShapeTypeBox, &QComboBox::activated, this, [this](int index) {
        guarded([&] { editor().setField(LineField::ShapeType, shapes::LineCodes::processingCode(index)); });
    });
    connect(PicPaintBox, &ItemEntryPicture::doubleClicked, this, [this] {
        // The typed values go in first so that the shape dialog opens on the line as the user sees
        // it; a refused value keeps it closed.
        if (!commitPending())
            return;
        guarded([&] { editor().openShapeDialog(); });
    });

    // F2 and F4 are read by the form itself (formKey), in every box.
    using widgets::CommandKeys;
    CommandKeys::showKey(btnDone, Qt::Key_F2);
    CommandKeys::showKey(btnDuplicate, Qt::Key_F4);
    CommandKeys::bind(PriorBtn, QKeySequence(Qt::CTRL | Qt::Key_P));
    CommandKeys::bind(NextBtn, QKeySequence(Qt::CTRL | Qt::Key_N));
    CommandKeys::bind(PkgPlusBtn, QKeySequence(Qt::CTRL | Qt::Key_K));
    CommandKeys::bind(EnabledTypeBtn, QKeySequence(Qt::CTRL | Qt::Key_T));

    // Tab in reading order; Enter in the boxes keeps its own way to the update button (boxKey).
    // The weight is there for its change-weight dialog (Ctrl+Enter); type and diameter only show.
    const QList<QWidget *> chain{
        ItemKeyEdit,  LenghtItemsChck, LenghtItemsEdit, AmountEdit, ShapeNumEdit, PackgNumEdit, PkgPlusBtn,
        MultiShape,   ItemsMemoEdit,   ItemsCode,       statusBOX,  ColorBox,     DBRealW,      WeightEdit,
        ShapeTypeBox, EnabledTypeBtn,  PriorBtn,        NextBtn,    btnDuplicate, btnDone};
    DBEdit2->setFocusPolicy(Qt::ClickFocus);
    DBEditD->setFocusPolicy(Qt::ClickFocus);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));

    // Select-all on entering a box comes from the house keys; this form's own keys are read first.
    widgets::EditKeys::install(this);
    // Qt calls the filter installed last first, which is what puts this one ahead of the house
    // keys. The window test leaves out children that live in a window of their own, and the cast
    // brings in LineNumEdit, which takes no focus.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->window() == this && (w->focusPolicy() != Qt::NoFocus || qobject_cast<QLineEdit *>(w)))
            w->installEventFilter(this);
    }
}

void ItemEntryWindow::retranslate()
{
    // An unknown key would give a null pointer here, so each key must match one passed to label()
    // in buildControls.
    auto text = [this](const QString &key, const QString &t) { m_labels.value(key)->setText(t); };
    text(u"itemLbl"_s, tr("Item:"));
    text(u"metreLbl"_s, tr("(metre)"));
    text(u"amountLbl"_s, tr("Amount:"));
    text(u"shapeLbl"_s, tr("Shape:"));
    text(u"packageLbl"_s, tr("Package:"));
    text(u"multiLbl"_s, tr("M.#:"));
    text(u"remarksLbl"_s, tr("Remarks:"));
    //: the item's code
    text(u"codeLbl"_s, tr("Code"));
    text(u"statusLbl"_s, tr("Status:"));
    text(u"colourLbl"_s, tr("Colour:"));
    text(u"weightLbl"_s, tr("Weight:"));
    text(u"typeLbl"_s, tr("Type:"));
    text(u"diameterLbl"_s, tr("Diam.:"));
    text(u"processLbl"_s, tr("Procc."));
    text(u"lineLbl"_s, tr("Line:"));
    LenghtItemsChck->setText(tr("Length:"));
    LenghtItemsChck->setToolTip(tr("Mark for automatic calculation by the shape"));
    DBRealW->setText(tr("Allow updating weight to real weight"));
    PkgPlusBtn->setText(u"+"_s);
    PkgPlusBtn->setToolTip(tr("Next package"));
    EnabledTypeBtn->setText(u"*"_s);
    EnabledTypeBtn->setToolTip(tr("Choose the processing code by hand"));
    PicGroupBox->setTitle(tr("Shape image"));
    btnDone->setText(tr("Update"));
    btnDone->setToolTip(tr("Update item"));
    btnDuplicate->setText(tr("Duplicate"));
    btnDuplicate->setToolTip(tr("Duplicate current item"));
    NextBtn->setText(tr("Next"));
    //: button: the previous line
    PriorBtn->setText(tr("Previous"));
    ColorBox->setToolTip(tr("Ticket colour"));
    WeightEdit->setToolTip(tr("Ctrl+Enter: change the weight"));

    // Clearing a list loses its index, so it is remembered and put back. On the first call it is
    // -1, which leaves the list without a choice until refresh sets one.
    const int status = statusBOX->currentIndex();
    statusBOX->clear();
    statusBOX->addItems(shapes::LineCodes::statusTexts());
    statusBOX->setCurrentIndex(status);
    QList<widgets::ColourList::Entry> colours;
    const QStringList colourTexts = shapes::LineCodes::ticketColourTexts();
    for (int i = 0; i < shapes::LineCodes::TicketColourCount; ++i)
        colours.append({colourTexts.value(i), shapes::LineCodes::ticketColour(i)});
    ColorBox->setEntries(colours);
    const int type = ShapeTypeBox->currentIndex();
    ShapeTypeBox->clear();
    for (int i = 0; i < shapes::LineCodes::ProcessingCount; ++i)
        ShapeTypeBox->addItem(shapes::LineCodes::processingText(i));
    ShapeTypeBox->setCurrentIndex(type);
    updateCaption();
    if (m_editor)
        refresh(); // the item type is shown in the language
}

void ItemEntryWindow::updateCaption()
{
    // Until a showing has settled whether a line is edited or added, the caption names both. After
    // that tag 1 means editing.
    if (!m_editor || !m_shown)
        setWindowTitle(tr("Add / edit Order details"));
    else
        setWindowTitle(m_editor->tag() == 1 ? tr("Update order items") : tr("Add items to order"));
}

void ItemEntryWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// ---- inputs and results

void ItemEntryWindow::setOpeners(ItemEntryOpeners openers)
{
    m_dialogs->setOpeners(std::move(openers));
}

void ItemEntryWindow::setAnchor(QWidget *orderForm)
{
    m_anchor = orderForm;
}

// Only stored here. The next showing reads it, 1 asking for the current line to be edited, and
// then replaces it with the mode the editor really took.
void ItemEntryWindow::setTag(int tag)
{
    m_tag = tag;
}

int ItemEntryWindow::tag() const
{
    return m_tag;
}

void ItemEntryWindow::setOrder(qint64 orderKey)
{
    // Stored before the editor is touched, so that a replacement editor gets the order too. The
    // direct call is needed when the editor already exists, as ensureEditor then replays nothing.
    m_orderKey = orderKey;
    m_orderSet = true;
    guarded([&] { ensureEditor().setOrder(orderKey); });
}

void ItemEntryWindow::setCurrentLine(std::optional<qint64> ordrItemsKey)
{
    m_currentLine = ordrItemsKey;
}

// The values are kept for editors made later and passed on at once if there is one now.
// setPackageSort and setBulkLoad work the same way, and none of the three creates an editor.
void ItemEntryWindow::setPackAuto(bool packAuto, bool addOne)
{
    m_packAuto = packAuto;
    m_packAutoAddOne = addOne;
    if (m_editor)
        m_editor->setPackAuto(packAuto, addOne);
}

void ItemEntryWindow::setPackageSort(bool on)
{
    m_packageSort = on;
    if (m_editor)
        m_editor->setPackageSort(on);
}

void ItemEntryWindow::setBulkLoad(bool on)
{
    m_bulkLoad = on;
    if (m_editor)
        m_editor->setBulkLoad(on);
}

int ItemEntryWindow::itemsChanged() const
{
    // -1 is the answer as long as no editor has been made.
    return m_editor ? m_editor->itemsChanged() : -1;
}

int ItemEntryWindow::curPackgNum() const
{
    return m_editor ? m_editor->curPackgNum() : 0;
}

std::optional<qint64> ItemEntryWindow::currentLineKey() const
{
    // A key of 0 or less counts as no line, so the caller gets either a positive key or nothing.
    if (!m_editor || m_editor->line().ordrItemsKey <= 0)
        return std::nullopt;
    return m_editor->line().ordrItemsKey;
}

OrderLineEditor &ItemEntryWindow::editor()
{
    return ensureEditor();
}

// Do not keep the returned reference across calls: when the database object changes, the old
// editor is destroyed and another takes its place. A new setting needs a member and a line in the
// replay below, or the replacement editor would start without it.
OrderLineEditor &ItemEntryWindow::ensureEditor()
{
    db::Database &db = m_database();
    // A connection that maintenance reopened is another object: the editor follows it.
    if (!m_editor || &db != m_editorDb) {
        m_editor = std::make_unique<OrderLineEditor>(db, *m_dialogs);
        m_editorDb = &db;
        m_editor->setPackAuto(m_packAuto, m_packAutoAddOne);
        m_editor->setPackageSort(m_packageSort);
        m_editor->setBulkLoad(m_bulkLoad);
        m_editor->setLengthFromShape(m_lengthFromShape);
        m_editor->setMaxBarLength(m_maxBarLength);
        if (m_orderSet)
            m_editor->setOrder(m_orderKey);
    }
    return *m_editor;
}

// ---- showing and closing

void ItemEntryWindow::placeOverAnchor()
{
    if (!m_anchor)
        return;
    // The size must be final before the frame is measured, or the form would be centred by its old
    // width.
    adjustSize();
    const QRect a = m_anchor->frameGeometry();
    const QRect me = frameGeometry();
    // Centred across the anchor with the top edges level: an anchor at x 100 and 800 wide has its
    // centre at 499, so a form 500 wide goes to x 249.
    move(a.center().x() - me.width() / 2, a.top());
}

void ItemEntryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_changeWeight->clearActive();
    ShapeTypeBox->setEnabled(false);
    placeOverAnchor();
    // Marks left from an earlier showing would make refresh keep the old text in those boxes
    // instead of showing the new line.
    m_typed.clear();
    guarded([&] {
        OrderLineEditor &e = ensureEditor();
        // A line deleted meanwhile cannot be edited: the form adds lines instead.
        if (!(m_tag == 1 && m_currentLine && e.showEdit(*m_currentLine)))
            e.showAdd(m_currentLine);
        // The editor has the last word on the mode, so the tag is read back: a request to edit a
        // deleted line ends as adding. m_shown is set after the steps that can fail, so a failed
        // first showing keeps the neutral caption.
        m_tag = e.tag();
        m_shown = true;
    });
    updateCaption();
    refresh();
    focusBox(ItemKeyEdit);
    // A focus request still held by the editor is taken and dropped, so the form opens on the item
    // box.
    if (m_editor)
        m_editor->takeFocus();
}

// Esc and the window's close button both arrive here. Typed values are committed first, and a
// refused one keeps the form open; after that the editor decides whether it may close.
void ItemEntryWindow::reject()
{
    if (!m_editor || !isVisible()) {
        QDialog::reject();
        return;
    }
    if (!commitPending())
        return;
    // Starts as false so that a failure inside requestClose leaves the form open.
    bool close = false;
    guarded([&] { close = m_editor->requestClose(); });
    if (close) {
        QDialog::reject();
        return;
    }
    refresh();
    applyFocus();
}

// ---- typed values

bool ItemEntryWindow::commit(QLineEdit *edit)
{
    // Nothing to hand over counts as success. False means that the value was refused or that the
    // editor wants another box, and the caller must then stop; the focus has already been placed.
    if (!m_typed.value(edit) || !m_fields.contains(edit) || !m_editor)
        return true;
    // Taken before the editor runs: its messages and dialogs move the focus away from the box.
    m_typed.insert(edit, false);
    bool taken = false;
    const bool clean = widgets::Messages::guard(
        this, [&] { taken = m_editor->setField(m_fields.value(edit), edit->text()); });
    // With the mark cleared, the box now shows the editor's value: a length taken as 3.5 appears
    // as "3.50". After a refusal the line's own value stands there again, selected by focusBox.
    refresh();
    if (!clean || !taken) {
        focusBox(edit);
        return false;
    }
    // The editor asks for a box when the value led nowhere (an unknown item or shape).
    if (m_editor->focus() != OrderLineEditor::Focus::None) {
        applyFocus();
        return false;
    }
    return true;
}

bool ItemEntryWindow::commitPending()
{
    // keys() returns a separate list, so commit may write to m_typed during the loop. The first
    // refusal ends it, and boxes not yet reached keep their mark and their text.
    for (QLineEdit *edit : m_typed.keys()) {
        if (!commit(edit))
            return false;
    }
    return true;
}

// The refresh and the focus step run after a failed action too, so the controls show whatever
// state the editor was left in. An action hands results out through a captured variable, which
// needs a starting value that suits failure.
void ItemEntryWindow::guarded(const std::function<void()> &action)
{
    widgets::Messages::guard(this, action);
    refresh();
    applyFocus();
}

void ItemEntryWindow::refresh()
{
    if (!m_editor)
        return;
    const OrderLineEditor &e = *m_editor;
    const db::OrderLine &l = e.line();
    auto show = [this](QLineEdit *edit, const QString &text) {
        // A box the user is typing into keeps what is typed.
        if (!m_typed.value(edit))
            edit->setText(text);
    };
    show(ItemKeyEdit, QString::number(l.itemKey));
    show(LenghtItemsEdit, QString::number(l.length, 'f', 2));
    show(AmountEdit, QString::number(l.amount, 'f', 0));
    show(ShapeNumEdit, QString::number(l.shapeNum));
    // Package 0 is shown as an empty box.
    show(PackgNumEdit, l.packgNum == 0 ? QString() : QString::number(l.packgNum));
    show(MultiShape, QString::number(l.multiShape));
    show(ItemsMemoEdit, l.itemsMemo);
    show(ItemsCode, l.itemCode);
    ShapeNumEdit->setReadOnly(e.shapeNumReadOnly());
    MultiShape->setEnabled(e.multiShapeEnabled());
    DBRealW->setChecked(l.canWeightBlns == 1);
    statusBOX->setCurrentIndex(e.statusIndex());
    ColorBox->setCurrentIndex(e.colourIndex());
    WeightEdit->setText(QString::number(l.weight, 'f', 0));
    DBEdit2->setText(shapes::LineCodes::itemTypeText(l.itemType));
    // Padded to two digits: 8 is shown as "08" and 12 as "12".
    DBEditD->setText(u"%1"_s.arg(l.diameter, 2, 10, QChar(u'0')));
    ShapeTypeBox->setCurrentIndex(shapes::LineCodes::processingIndex(l.shapeType));
    PicPaintBox->setPicture(e.picture());
    // Asking for the number can fail, so it has a guard of its own. Using guarded() here would
    // call refresh again without end.
    widgets::Messages::guard(this, [&] { LineNumEdit->setText(QString::number(m_editor->lineNumber())); });
    updateCaption();
}

void ItemEntryWindow::focusBox(QWidget *box)
{
    // Null means leave the focus where it is, which lets callers pass a target that may not exist.
    // Moving the focus sends FocusOut to the box being left, and that commits it if it is still
    // marked as typed.
    if (!box || !box->isEnabled())
        return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
}

// A box requested by the editor wins over the caller's suggestion; with neither, the focus stays
// put.
void ItemEntryWindow::applyFocus(QWidget *otherwise)
{
    QWidget *target = otherwise;
    if (m_editor) {
        switch (m_editor->takeFocus()) {
        case OrderLineEditor::Focus::ItemKeyEdit:
            target = ItemKeyEdit;
            break;
        case OrderLineEditor::Focus::LenghtItemsEdit:
            target = LenghtItemsEdit;
            break;
        case OrderLineEditor::Focus::AmountEdit:
            target = AmountEdit;
            break;
        case OrderLineEditor::Focus::ShapeNumEdit:
            target = ShapeNumEdit;
            break;
        case OrderLineEditor::Focus::PackgNumEdit:
            target = PackgNumEdit;
            break;
        case OrderLineEditor::Focus::None:
            break;
        }
    }
    focusBox(target);
}

// ---- keys and mouse

bool ItemEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Null for watched widgets that are not line edits, so the box comparisons below simply fail
    // for them.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (formKey(key))
            return true;
        if (edit && boxKey(edit, key))
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (edit == ItemKeyEdit) {
            // The picked item replaces the typed text, so the mark is dropped and the text is not
            // sent to the editor. The shape box below does the same.
            m_typed.insert(edit, false);
            guarded([&] { editor().pickItem(); });
            return true;
        }
        if (edit == ShapeNumEdit && !ShapeNumEdit->isReadOnly()) {
            m_typed.insert(edit, false);
            guarded([&] { editor().pickShape(); });
            return true;
        }
        if (edit == AmountEdit) {
            // This dialog works on the line as the editor holds it, so typed values have to reach
            // it first.
            if (commitPending())
                guarded([&] { editor().openSpiralAmounts(); });
            return true;
        }
        if (edit == WeightEdit) {
            if (commitPending())
                guarded([&] { editor().openChangeWeight(); });
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // A box is taken when the user leaves it, not when a dialog or another window comes up.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // The result is not needed: when a value is refused, commit itself sends the focus back.
        if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commit(edit);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ItemEntryWindow::keyPressEvent(QKeyEvent *event)
{
    // Other keys go on to QDialog, where Enter presses the default button, btnDone.
    if (!formKey(event))
        QDialog::keyPressEvent(event);
}

// F2, F4 and Esc anywhere in the form; F10, which confirms every other dialog, updates as F2 does.
bool ItemEntryWindow::formKey(QKeyEvent *key)
{
    // The keypad flag is ignored, but with Shift, Ctrl or Alt held the key is not taken here, so
    // Ctrl+F4 does not duplicate.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key->key() == Qt::Key_F2 || key->key() == Qt::Key_F10) {
        btnDoneClick();
        return true;
    }
    if (key->key() == Qt::Key_F4) {
        btnDuplicateClick();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

bool ItemEntryWindow::boxKey(QLineEdit *edit, QKeyEvent *key)
{
    if (edit == WeightEdit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier)) {
        // As a double-click on the weight: the change-weight dialog.
        if (commitPending())
            guarded([&] { editor().openChangeWeight(); });
        return true;
    }
    // Read-only boxes end here. The weight's key had to be tested above, because WeightEdit is not
    // in m_fields either.
    if (!m_fields.contains(edit))
        return false;
    const LineField field = m_fields.value(edit);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // Enter on the numeric pad carries the keypad flag and still counts as plain; Shift+Enter does
    // not.
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;

    // The package boxes: numeric-pad "+" is the next package, a typed "+" is never text.
    if ((edit == PackgNumEdit || edit == MultiShape) && key->key() == Qt::Key_Plus) {
        if (key->modifiers() & Qt::KeypadModifier)
            PkgPlusBtnClick();
        return true;
    }
    if (key->key() == Qt::Key_F1 && plain && edit != ItemsCode) {
        // The recalled value replaces whatever was typed.
        m_typed.insert(edit, false);
        guarded([&] { editor().recall(field); });
        // Comes after guarded, so the focus returns to this box even if the editor asked for
        // another.
        focusBox(edit);
        return true;
    }
    // F5, and F9 as in every lookup field of the program.
    if ((key->key() == Qt::Key_F5 || key->key() == Qt::Key_F9) && plain &&
        (edit == ItemKeyEdit || edit == ShapeNumEdit)) {
        m_typed.insert(edit, false);
        if (edit == ItemKeyEdit)
            guarded([&] { editor().pickItem(); });
        else
            guarded([&] { editor().pickShape(); });
        return true;
    }
    if (key->key() == Qt::Key_F6 && plain && edit == ShapeNumEdit) {
        if (commitPending())
            guarded([&] { editor().openShapeDialog(); });
        return true;
    }
    if (enter && ctrl && edit == AmountEdit) {
        if (commitPending())
            guarded([&] { editor().openSpiralAmounts(); });
        return true;
    }
    if (enter && plain) {
        if (!commit(edit))
            return true;
        // The path of Enter: item, length, amount, shape, package, remarks, code, then btnDone,
        // where one more Enter saves. It passes by MultiShape, which Tab does reach; from there
        // Enter leads to the remarks. With item 0 next stays null and the focus does not move.
        QWidget *next = nullptr;
        if (edit == ItemKeyEdit) {
            // Only a chosen item leads on.
            if (edit->text().trimmed().toInt() != 0)
                next = LenghtItemsEdit;
        } else if (edit == LenghtItemsEdit) {
            next = AmountEdit;
        } else if (edit == AmountEdit) {
            next = ShapeNumEdit;
        } else if (edit == ShapeNumEdit) {
            next = PackgNumEdit;
        } else if (edit == PackgNumEdit || edit == MultiShape) {
            next = ItemsMemoEdit;
        } else if (edit == ItemsMemoEdit) {
            next = ItemsCode;
        } else if (edit == ItemsCode) {
            next = btnDone;
        }
        applyFocus(next);
        return true;
    }
    // Goes back along the path of Enter, and only if the value in the box is accepted. The item
    // box has nothing before it, so the key is left to the normal handling there.
    if (key->key() == Qt::Key_Up && plain) {
        QWidget *prior = nullptr;
        if (edit == LenghtItemsEdit)
            prior = ItemKeyEdit;
        else if (edit == AmountEdit)
            prior = LenghtItemsEdit;
        else if (edit == ShapeNumEdit)
            prior = AmountEdit;
        else if (edit == PackgNumEdit || edit == MultiShape)
            prior = ShapeNumEdit;
        else if (edit == ItemsMemoEdit)
            prior = PackgNumEdit;
        else if (edit == ItemsCode)
            prior = ItemsMemoEdit;
        if (!prior)
            return false;
        if (commit(edit))
            focusBox(prior);
        return true;
    }
    return false;
}

// ---- commands

void ItemEntryWindow::btnDoneClick()
{
    if (!m_editor || !commitPending())
        return;
    // Starts as Refused, so if save fails with an exception neither branch below runs and the form
    // stays open on the line.
    auto result = OrderLineEditor::SaveResult::Refused;
    guarded([&] { result = m_editor->save(); });
    if (result == OrderLineEditor::SaveResult::Saved)
        ShapeTypeBox->setEnabled(false); // a new line arrived
    // accept does not pass through reject, so the editor is not asked again whether the form may
    // close.
    if (result == OrderLineEditor::SaveResult::SavedAndClose)
        accept();
}

void ItemEntryWindow::btnDuplicateClick()
{
    if (!m_editor || !commitPending())
        return;
    ShapeTypeBox->setEnabled(false);
    guarded([&] { m_editor->duplicate(); });
}

void ItemEntryWindow::NextBtnClick()
{
    if (!m_editor || !commitPending())
        return;
    ShapeTypeBox->setEnabled(false);
    guarded([&] { m_editor->next(); });
    // Moving can change the mode between editing and adding, so the stored tag follows the editor;
    // PriorBtnClick does the same.
    m_tag = m_editor->tag();
}

void ItemEntryWindow::PriorBtnClick()
{
    if (!m_editor || !commitPending())
        return;
    ShapeTypeBox->setEnabled(false);
    guarded([&] { m_editor->prior(); });
    m_tag = m_editor->tag();
}

void ItemEntryWindow::PkgPlusBtnClick()
{
    // A package number still being typed is committed first, so the step to the next package
    // starts from it.
    if (!m_editor || !commitPending())
        return;
    guarded([&] { m_editor->nextPackage(); });
}

void ItemEntryWindow::EnabledTypeBtnClick()
{
    // A second press locks the list again; the process already chosen stays in the line, since
    // only the list's enabled state changes.
    ShapeTypeBox->setEnabled(!ShapeTypeBox->isEnabled());
    // Opened to be chosen from: the keyboard goes there.
    if (ShapeTypeBox->isEnabled())
        ShapeTypeBox->setFocus(Qt::OtherFocusReason);
}

} // namespace orders
