/*
 * Runs the window that edits one bar shape, either as a record of the shape catalogue (m_tag 0) or
 * for an order line (m_tag 1). m_editor holds the shape and the controls are a view of it: the
 * Load methods copy it into the controls with m_loading set, so that change signals store nothing,
 * and the Store methods copy the controls back. redraw then refreshes the picture and the totals.
 * Ribs count from 1 in m_editor, where 0 means none is selected, and from 0 in the list. The mode
 * must be set before the window is shown, because showEvent loads the shape by it.
 */
#include "shapes/ui/ShapeEditorDialog.h"

#include "db/DbError.h"
#include "shapes/DevelopedLength.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ShapeTypeNames.h"
#include "shapes/ui/RibDialog.h"
#include "shapes/ui/ShapePicture.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

// Each entry carries its number as item data, so selectValue and comboValue work with the offset
// itself and not with the row.
QComboBox *offsetList(QWidget *parent, const QString &name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    for (int v = -99; v <= 99; ++v)
        c->addItem(QString::number(v), v);
    // Rows start at -99, so row = value + 99 and row 99 is the offset 0.
    c->setCurrentIndex(99);
    c->setMaxVisibleItems(20);
    return c;
}

// An offset outside -99..99 is not found; findData then gives -1, the box shows nothing, and
// comboValue reads it back as 0.
void selectValue(QComboBox *c, int v)
{
    c->setCurrentIndex(c->findData(v));
}

int comboValue(const QComboBox *c)
{
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// The validator and the maximum length limit typing to whole numbers of at most four digits. An
// empty field is not acceptable input to the validator, so leaving it empty emits no
// editingFinished.
QLineEdit *numberEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new QIntValidator(0, 9999, e));
    return e;
}

// A figure the editor works out: shown, never typed in, so Tab passes it by.
QLineEdit *readOnlyEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

QPushButton *button(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press one of them. DoneBtn alone is made the default, in buildControls.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The order matters: retranslate and applyMode work on controls that buildControls creates, and
// retranslate also fills the type box for the first time.
ShapeEditorDialog::ShapeEditorDialog(db::DatabaseSource database, const MandrelDiameters &mandrels,
                                     QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_mandrels(mandrels)
{
    setObjectName(u"frmShapes"_s);
    buildControls();
    m_ribDialog = new RibDialog(this);
    retranslate();
    applyMode();
}

ShapeEditorDialog::~ShapeEditorDialog()
{
    // QDialog's destructor hides the window; the field losing the focus then reports
    // editingFinished to a window whose members are already gone.
    LengthInput->disconnect(this);
}

// Creates the controls and connects them, leaving nearly all captions to retranslate. Boxes and
// lists get their starting values before their signals are connected, so building the window
// stores nothing in m_editor.
void ShapeEditorDialog::buildControls()
{
    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    // Code and type.
    auto *codeRow = new QGridLayout;
    // A label is known only by its index here and in retranslate, so moving one means changing its
    // number in both places.
    for (auto &l : m_labels)
        l = new QLabel(this);
    ShapeCodeEdit = numberEdit(this, u"ShapeCodeEdit"_s, 4);
    ShapeTypeBox = new QComboBox(this);
    ShapeTypeBox->setObjectName(u"ShapeTypeBox"_s);
    ShapeTypeBox->setMaxVisibleItems(20);
    codeRow->addWidget(m_labels[0], 0, 0);
    codeRow->addWidget(ShapeCodeEdit, 0, 1);
    codeRow->addWidget(m_labels[1], 0, 2);
    codeRow->addWidget(ShapeTypeBox, 0, 3);
    left->addLayout(codeRow);

    PicPaintBox = new ShapePicture(m_mandrels, DrawMode::Editor, QSize(283, 114), this);
    PicPaintBox->setObjectName(u"PicPaintBox"_s);
    left->addWidget(PicPaintBox, 1);
    ProblemLabel = new QLabel(this);
    ProblemLabel->setObjectName(u"ProblemLabel"_s);
    ProblemLabel->setWordWrap(true);
    ProblemLabel->setStyleSheet(u"color: #b00000; font-weight: bold;"_s);
    ProblemLabel->hide();
    left->addWidget(ProblemLabel);

    auto *sums = new QGridLayout;
    LinesNum = readOnlyEdit(this, u"LinesNum"_s);
    AllLeghtCalc = readOnlyEdit(this, u"AllLeghtCalc"_s);
    sums->addWidget(m_labels[2], 0, 0);
    sums->addWidget(LinesNum, 0, 1);
    sums->addWidget(m_labels[3], 0, 2);
    sums->addWidget(AllLeghtCalc, 0, 3);
    LnthDeg = new QLabel(this);
    LnthDeg->setObjectName(u"LnthDeg"_s);
    LnthDeg->setStyleSheet(u"color: green;"_s);
    sums->addWidget(m_labels[4], 1, 0, 1, 3);
    sums->addWidget(LnthDeg, 1, 3);
    left->addLayout(sums);

    // The selected rib.
    auto *ribRow = new QHBoxLayout;
    DgreeInput = new QSpinBox(this);
    DgreeInput->setObjectName(u"DgreeInput"_s);
    // Typed values outside 0..359 are taken and normalised (400 → 40, −90 → 270).
    DgreeInput->setRange(-359, 999);
    DgreeInput->setWrapping(false);
    // Without tracking, valueChanged comes when typing is finished and not at each digit; typing
    // 270 would otherwise store 2, 27 and 270 in turn and rebuild the list each time.
    DgreeInput->setKeyboardTracking(false);
    LengthInput = numberEdit(this, u"LengthInput"_s, 4);
    FixLenghBtn = button(this, u"FixLenghBtn"_s);
    ribRow->addWidget(m_labels[5]);
    ribRow->addWidget(DgreeInput);
    ribRow->addWidget(m_labels[6]);
    ribRow->addWidget(LengthInput);
    ribRow->addWidget(m_labels[7]);
    ribRow->addWidget(FixLenghBtn);
    left->addLayout(ribRow);

    auto *listRow = new QHBoxLayout;
    LinesDegreeListBox = new QListWidget(this);
    LinesDegreeListBox->setObjectName(u"LinesDegreeListBox"_s);
    QFont courier(u"Courier New"_s);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(17);
    LinesDegreeListBox->setFont(courier);
    LinesDegreeListBox->setStyleSheet(u"color: maroon;"_s);
    LinesDegreeListBox->setLayoutDirection(Qt::RightToLeft);
    LinesDegreeListBox->setMinimumHeight(120);
    listRow->addWidget(LinesDegreeListBox, 1);
    m_ribActions = new QGroupBox(this);
    auto *actions = new QVBoxLayout(m_ribActions);
    AddNewLine = button(m_ribActions, u"AddNewLine"_s);
    UpDateLines = button(m_ribActions, u"UpDateLines"_s);
    DelBtn = button(m_ribActions, u"DelBtn"_s);
    actions->addWidget(AddNewLine);
    actions->addWidget(UpDateLines);
    actions->addWidget(DelBtn);
    actions->addStretch();
    listRow->addWidget(m_ribActions);
    left->addLayout(listRow);

    // Show on rib: four check boxes and their placement groups.
    m_showOnRib = new QGroupBox(this);
    auto *show = new QGridLayout(m_showOnRib);
    LenghtCheckBox = new QCheckBox(m_showOnRib);
    HeightCheckBox = new QCheckBox(m_showOnRib);
    WidthCheckBox = new QCheckBox(m_showOnRib);
    DgreeCheckBox = new QCheckBox(m_showOnRib);
    LenghtCheckBox->setObjectName(u"LenghtCheckBox"_s);
    HeightCheckBox->setObjectName(u"HeightCheckBox"_s);
    WidthCheckBox->setObjectName(u"WidthCheckBox"_s);
    DgreeCheckBox->setObjectName(u"DgreeCheckBox"_s);
    // These arrays, m_above and m_under share one order: 0 length, 1 height, 2 width, 3 angle.
    // LoadRibIntoControls and currentLabels use the same numbers directly, so the order cannot
    // change here alone.
    const std::array<QCheckBox *, 4> checks{LenghtCheckBox, HeightCheckBox, WidthCheckBox, DgreeCheckBox};
    const std::array<QString, 4> prefixes{u"Lenght"_s, u"Height"_s, u"Width"_s, u"Dgree"_s};
    std::array<QGroupBox **, 4> groups{&LenghtGroupBox, &HeightGroupBox, &WidthGroupBox, &DgreeGroupBox};
    std::array<std::pair<QComboBox **, QComboBox **>, 4> xy{
        std::pair{&Lenght_X, &Lenght_Y}, std::pair{&Height_X, &Height_Y}, std::pair{&Width_X, &Width_Y},
        std::pair{&Dgree_X, &Dgree_Y}};
    m_positionLabel = new QLabel(m_showOnRib);
    show->addWidget(m_positionLabel, 0, 1, 1, 4);
    for (int i = 0; i < 4; ++i) {
        show->addWidget(checks[i], i + 1, 0);
        auto *g = new QGroupBox(m_showOnRib);
        g->setObjectName(prefixes[i] + u"GroupBox"_s);
        *groups[i] = g;
        auto *gl = new QHBoxLayout(g);
        gl->setContentsMargins(4, 0, 4, 0);
        m_above[i] = new QRadioButton(g);
        m_under[i] = new QRadioButton(g);
        m_above[i]->setObjectName(prefixes[i] + u"AboveBtn"_s);
        m_under[i]->setObjectName(prefixes[i] + u"UnderBtn"_s);
        m_above[i]->setChecked(true);
        *xy[i].first = offsetList(g, prefixes[i] + u"_X"_s);
        *xy[i].second = offsetList(g, prefixes[i] + u"_Y"_s);
        gl->addWidget(m_above[i]);
        gl->addWidget(m_under[i]);
        gl->addWidget(new QLabel(u"X"_s, g));
        gl->addWidget(*xy[i].first);
        gl->addWidget(new QLabel(u"Y"_s, g));
        gl->addWidget(*xy[i].second);
        show->addWidget(g, i + 1, 1, 1, 4);
        // The group stays hidden until its check box is ticked; labelControlChanged and
        // LoadRibIntoControls keep the two in step.
        g->setVisible(false);
        connect(checks[i], &QCheckBox::toggled, this, &ShapeEditorDialog::labelControlChanged);
        // The two radio buttons of a group box exclude each other, so any change of choice toggles
        // Above as well, and one connection is enough. Connecting Under too would store the rib
        // twice.
        connect(m_above[i], &QRadioButton::toggled, this, &ShapeEditorDialog::labelControlChanged);
        connect(*xy[i].first, &QComboBox::currentIndexChanged, this, &ShapeEditorDialog::labelControlChanged);
        connect(*xy[i].second, &QComboBox::currentIndexChanged, this,
                &ShapeEditorDialog::labelControlChanged);
    }
    right->addWidget(m_showOnRib);

    // Header.
    auto *head = new QGridLayout;
    LineThickBox = new QCheckBox(this);
    LineThickBox->setObjectName(u"LineThickBox"_s);
    TitleSizeBox = new QCheckBox(this);
    TitleSizeBox->setObjectName(u"TitleSizeBox"_s);
    Start_X = offsetList(this, u"Start_X"_s);
    Start_Y = offsetList(this, u"Start_Y"_s);
    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(u"ZoomBox"_s);
    // The entry's text matters here: the header keeps the zoom as text, and LoadShapeIntoEditor
    // looks it up with findText.
    for (int z = 1; z <= 99; ++z)
        ZoomBox->addItem(QString::number(z), z);
    ZoomBox->setMaxVisibleItems(20);
    head->addWidget(LineThickBox, 0, 0, 1, 2);
    head->addWidget(TitleSizeBox, 0, 2, 1, 2);
    head->addWidget(m_labels[8], 1, 0);
    head->addWidget(new QLabel(u"X"_s, this), 1, 1);
    head->addWidget(Start_X, 1, 2);
    head->addWidget(new QLabel(u"Y"_s, this), 1, 3);
    head->addWidget(Start_Y, 1, 4);
    head->addWidget(m_labels[9], 2, 0);
    head->addWidget(ZoomBox, 2, 2);
    right->addLayout(head);
    connect(LineThickBox, &QCheckBox::toggled, this, [this] { StoreHeaderFromControls(true); });
    connect(TitleSizeBox, &QCheckBox::toggled, this, [this] { StoreHeaderFromControls(true); });
    connect(Start_X, &QComboBox::currentIndexChanged, this, [this] { StoreHeaderFromControls(true); });
    connect(Start_Y, &QComboBox::currentIndexChanged, this, [this] { StoreHeaderFromControls(true); });
    connect(ZoomBox, &QComboBox::currentIndexChanged, this, [this] { StoreHeaderFromControls(true); });
    // The type is stored with the rest of the header, but the picture is not redrawn for it.
    connect(ShapeTypeBox, &QComboBox::currentIndexChanged, this, [this] { StoreHeaderFromControls(false); });

    // Catalogue commands.
    ShapeGroupBox = new QGroupBox(this);
    ShapeGroupBox->setObjectName(u"ShapeGroupBox"_s);
    auto *cat = new QGridLayout(ShapeGroupBox);
    TablePrevBtn = button(ShapeGroupBox, u"TablePrevBtn"_s);
    TableNextBtn = button(ShapeGroupBox, u"TableNextBtn"_s);
    TableNewBtn = button(ShapeGroupBox, u"TableNewBtn"_s);
    CopyBtn = button(ShapeGroupBox, u"CopyBtn"_s);
    TableSaveBtn = button(ShapeGroupBox, u"TableSaveBtn"_s);
    TableDelBtn = button(ShapeGroupBox, u"TableDelBtn"_s);
    GotoEdit = numberEdit(ShapeGroupBox, u"GotoEdit"_s, 4);
    CNM = new QLabel(ShapeGroupBox);
    CNM->setObjectName(u"CNM"_s);
    cat->addWidget(TablePrevBtn, 0, 0);
    cat->addWidget(TableNextBtn, 0, 1);
    cat->addWidget(TableNewBtn, 1, 0);
    cat->addWidget(CopyBtn, 1, 1);
    cat->addWidget(TableSaveBtn, 2, 0);
    cat->addWidget(TableDelBtn, 2, 1);
    cat->addWidget(m_labels[10], 3, 0);
    cat->addWidget(GotoEdit, 3, 1);
    cat->addWidget(m_labels[11], 4, 0);
    cat->addWidget(CNM, 4, 1);
    right->addWidget(ShapeGroupBox);

    // Order mode.
    GenInfoBox = new QGroupBox(this);
    GenInfoBox->setObjectName(u"GenInfoBox"_s);
    auto *gen = new QGridLayout(GenInfoBox);
    AmountInput = readOnlyEdit(GenInfoBox, u"AmountInput"_s);
    DiameterInput = readOnlyEdit(GenInfoBox, u"DiameterInput"_s);
    // barDiameter reads DiameterInput in both modes, so the picture is drawn for a diameter of 1
    // until prepareOrderMode puts in the order's figure.
    AmountInput->setText(u"1"_s);
    DiameterInput->setText(u"1"_s);
    LenghtItemsEdit = new QLineEdit(GenInfoBox);
    LenghtItemsEdit->setObjectName(u"LenghtItemsEdit"_s);
    LenghtItemsEdit->setMaxLength(5);
    CalcLengthM = readOnlyEdit(GenInfoBox, u"CalcLengthM"_s);
    gen->addWidget(m_labels[12], 0, 0);
    gen->addWidget(AmountInput, 0, 1);
    gen->addWidget(m_labels[13], 1, 0);
    gen->addWidget(DiameterInput, 1, 1);
    gen->addWidget(m_labels[14], 2, 0);
    gen->addWidget(LenghtItemsEdit, 2, 1);
    gen->addWidget(m_labels[15], 2, 2);
    gen->addWidget(m_labels[16], 3, 0);
    gen->addWidget(CalcLengthM, 3, 1);
    right->addWidget(GenInfoBox);
    GenInfoBox1 = new QGroupBox(this);
    GenInfoBox1->setObjectName(u"GenInfoBox1"_s);
    auto *fin = new QHBoxLayout(GenInfoBox1);
    DoneBtn = button(GenInfoBox1, u"DoneBtn"_s);
    CloseBtn = button(GenInfoBox1, u"CloseBtn"_s);
    fin->addWidget(DoneBtn);
    fin->addWidget(CloseBtn);
    right->addWidget(GenInfoBox1);
    right->addStretch();

    // Events.
    for (QWidget *w : {static_cast<QWidget *>(LengthInput), static_cast<QWidget *>(ShapeCodeEdit),
                       static_cast<QWidget *>(GotoEdit), static_cast<QWidget *>(DgreeInput),
                       static_cast<QWidget *>(LinesDegreeListBox)})
        w->installEventFilter(this);
    // Leaving the field is enough to store the length; no button is needed. The guard skips
    // programmatic loading and the state where no rib is selected.
    connect(LengthInput, &QLineEdit::editingFinished, this, [this] {
        if (!m_loading && m_editor.selectedRib() > 0)
            StoreRibFromControls();
    });
    connect(DgreeInput, &QSpinBox::valueChanged, this, &ShapeEditorDialog::angleFinished);
    // Arrow keys in the list move the selection too: whatever selects an entry loads its rib.
    connect(LinesDegreeListBox, &QListWidget::currentRowChanged, this, [this](int row) {
        // refreshList sets off this signal too: clearing the list reports row -1, and restoring
        // the row reports the rib that is already selected. Neither may reload the controls.
        if (!m_loading && row >= 0 && row != m_editor.selectedRib() - 1)
            LoadRibIntoControls(row);
    });
    // Clicking the entry that is already current changes no row, so clicks are handled separately.
    // A click also moves on to the length field, while the arrow keys leave the focus in the list.
    connect(LinesDegreeListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        LoadRibIntoControls(LinesDegreeListBox->row(item));
        LengthInput->setFocus();
        LengthInput->selectAll();
    });
    connect(FixLenghBtn, &QPushButton::clicked, this, &ShapeEditorDialog::FixLenghBtnClick);
    connect(DoneBtn, &QPushButton::clicked, this, &ShapeEditorDialog::DoneBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &ShapeEditorDialog::reject);
    connect(AddNewLine, &QPushButton::clicked, this, &ShapeEditorDialog::AddNewLineClick);
    connect(UpDateLines, &QPushButton::clicked, this, &ShapeEditorDialog::UpDateLinesClick);
    connect(DelBtn, &QPushButton::clicked, this, &ShapeEditorDialog::DelBtnClick);
    connect(TableSaveBtn, &QPushButton::clicked, this, [this] { TableSaveBtnClick(); });
    connect(TablePrevBtn, &QPushButton::clicked, this, &ShapeEditorDialog::TablePrevBtnClick);
    connect(TableNextBtn, &QPushButton::clicked, this, &ShapeEditorDialog::TableNextBtnClick);
    connect(TableNewBtn, &QPushButton::clicked, this, &ShapeEditorDialog::TableNewBtnClick);
    connect(CopyBtn, &QPushButton::clicked, this, &ShapeEditorDialog::CopyBtnClick);
    connect(TableDelBtn, &QPushButton::clicked, this, &ShapeEditorDialog::TableDelBtnClick);

    // The catalogue's record keys and the order line's Update are never on screen together. F1 and
    // F2 keep the meaning they always had here (fix the length, update the order line).
    using widgets::CommandKeys;
    CommandKeys::bind(FixLenghBtn, Qt::Key_F1);
    CommandKeys::bind(AddNewLine, Qt::Key_F11);
    CommandKeys::bind(UpDateLines, Qt::Key_F4);
    CommandKeys::bind(DelBtn, QKeySequence(Qt::CTRL | Qt::Key_D));
    CommandKeys::bind(TablePrevBtn, Qt::Key_F5);
    CommandKeys::bind(TableNextBtn, Qt::Key_F6);
    CommandKeys::bind(TableNewBtn, QKeySequence(Qt::CTRL | Qt::Key_N));
    CommandKeys::bind(CopyBtn, QKeySequence(Qt::CTRL | Qt::Key_K));
    CommandKeys::bind(TableSaveBtn, Qt::Key_F10);
    CommandKeys::bind(TableDelBtn, Qt::Key_F8);
    CommandKeys::bind(DoneBtn, Qt::Key_F2);
    // QDialog already answers Escape by calling reject, the same slot this button is connected to.
    CommandKeys::showKey(CloseBtn, Qt::Key_Escape);
    // The order line's confirming button.
    DoneBtn->setDefault(true);

    // Tab reads the form: the code, the selected rib and its list, how its texts show, the picture's
    // own settings, then the catalogue's or the order line's commands.
    QList<QWidget *> chain{ShapeCodeEdit,      ShapeTypeBox, DgreeInput,  LengthInput, FixLenghBtn,
                           LinesDegreeListBox, AddNewLine,   UpDateLines, DelBtn};
    const std::array<QCheckBox *, 4> shows{LenghtCheckBox, HeightCheckBox, WidthCheckBox, DgreeCheckBox};
    const std::array<std::pair<QComboBox *, QComboBox *>, 4> places{
        std::pair{Lenght_X, Lenght_Y}, std::pair{Height_X, Height_Y}, std::pair{Width_X, Width_Y},
        std::pair{Dgree_X, Dgree_Y}};
    for (int i = 0; i < 4; ++i)
        chain << shows[i] << m_above[i] << m_under[i] << places[i].first << places[i].second;
    chain << LineThickBox << TitleSizeBox << Start_X << Start_Y << ZoomBox << TablePrevBtn << TableNextBtn
          << TableNewBtn << CopyBtn << TableSaveBtn << TableDelBtn << GotoEdit << LenghtItemsEdit << DoneBtn
          << CloseBtn;
    // setTabOrder links only two widgets per call, so the pairs must be set from first to last to
    // form one chain.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Sets the texts in the current language. It runs once from the constructor and again at each
// language change, so it must keep whatever the user has chosen.
void ShapeEditorDialog::retranslate()
{
    setWindowTitle(tr("Shapes Management"));
    m_labels[0]->setText(tr("Shape code:"));
    m_labels[1]->setText(tr("Process:"));
    m_labels[2]->setText(tr("Ribs number:"));
    m_labels[3]->setText(tr("Calculated length:"));
    m_labels[4]->setText(tr("Flat bar length considering pin's diameter:"));
    m_labels[5]->setText(tr("Angle:"));
    m_labels[6]->setText(tr("Length:"));
    m_labels[7]->setText(tr("(cm)"));
    m_labels[8]->setText(tr("Starting"));
    m_labels[9]->setText(tr("Zoom"));
    m_labels[10]->setText(tr("Go to"));
    m_labels[11]->setText(tr("Total shapes"));
    m_labels[12]->setText(tr("Amount:"));
    m_labels[13]->setText(tr("Diameter:"));
    m_labels[14]->setText(tr("Length:"));
    m_labels[15]->setText(tr("(m)"));
    m_labels[16]->setText(tr("Calculated:"));
    FixLenghBtn->setText(tr("Complete"));
    FixLenghBtn->setToolTip(tr("Complete to the bar length"));
    m_ribActions->setTitle(tr("Actions on ribs"));
    AddNewLine->setText(tr("Add"));
    UpDateLines->setText(tr("Update"));
    DelBtn->setText(tr("Delete"));
    m_showOnRib->setTitle(tr("Show on rib"));
    m_positionLabel->setText(tr("Text position on rib"));
    LenghtCheckBox->setText(tr("Length"));
    HeightCheckBox->setText(tr("Height"));
    WidthCheckBox->setText(tr("Width"));
    DgreeCheckBox->setText(tr("Angle"));
    for (int i = 0; i < 4; ++i) {
        m_above[i]->setText(tr("Above"));
        m_under[i]->setText(tr("Under"));
    }
    LineThickBox->setText(tr("Bold line"));
    TitleSizeBox->setText(tr("Bold text"));
    ShapeGroupBox->setTitle(tr("Stock shapes"));
    TablePrevBtn->setText(tr("Previous"));
    TableNextBtn->setText(tr("Next"));
    TableNewBtn->setText(tr("New"));
    CopyBtn->setText(tr("Copy"));
    TableSaveBtn->setText(tr("Save"));
    TableDelBtn->setText(tr("Delete"));
    GotoEdit->setToolTip(tr("Go to"));
    GenInfoBox->setTitle(tr("General data"));
    GenInfoBox1->setTitle(tr("Finish"));
    DoneBtn->setText(tr("Update"));
    DoneBtn->setToolTip(tr("Update the shape"));
    CloseBtn->setText(tr("Cancel"));

    // Refilling the type box emits currentIndexChanged, and without m_loading
    // StoreHeaderFromControls would write a passing index into the shape. The former value is put
    // back, not simply false, in case a load is already under way.
    const bool was = m_loading;
    m_loading = true;
    // The choice is kept by index because its text may differ in the new language. The first time
    // the box is empty, so -1 becomes 0.
    const int type = ShapeTypeBox->currentIndex();
    ShapeTypeBox->clear();
    ShapeTypeBox->addItems(ShapeTypeNames::entries());
    ShapeTypeBox->setCurrentIndex(type < 0 ? 0 : type);
    m_loading = was;
}

void ShapeEditorDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open window changes
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Only sets the mode and the rights. The catalogue itself is opened in showEvent, so this must be
// called before the window is shown.
void ShapeEditorDialog::setCatalogueMode(bool readOnly)
{
    m_tag = 0;
    m_readOnly = readOnly;
    m_editor.setMode(ShapeEditor::Mode::Catalogue);
    applyMode();
}

// Takes over the order line's data before the window is shown. The rib and header controls are not
// filled here: showEvent does that through LoadShapeIntoEditor, which reads what m_editor loads
// here.
void ShapeEditorDialog::prepareOrderMode(const ShapeOrderRequest &request)
{
    m_tag = 1;
    m_readOnly = false;
    m_editor.setMode(ShapeEditor::Mode::Order);
    m_imposeLength = request.imposeLength;
    m_editor.load(request.text);
    AmountInput->setText(request.amount);
    DiameterInput->setText(request.diameter);
    LenghtItemsEdit->setText(request.barLengthM);
    ShapeCodeEdit->setText(QString::number(request.shapeNumber));
    // Stays 0 unless DoneBtnClick confirms a length.
    m_lengthM = 0;
    applyMode();
}

// exec blocks until the window closes, whether by Update or by cancelling, so the result is read
// only after that.
ShapeOrderResult ShapeEditorDialog::editForOrder(const ShapeOrderRequest &request)
{
    prepareOrderMode(request);
    exec();
    return orderResult();
}

// m_result is -1 when the window was closed without Update, 0 when it was closed that way but the
// length already matched on opening, and 1 after Update. The text is the editor's current one in
// all three cases, so a caller must look at the result before using it.
ShapeOrderResult ShapeEditorDialog::orderResult() const
{
    return {m_result, m_editor.text(), m_lengthM, LenghtItemsEdit->text()};
}

void ShapeEditorDialog::applyMode()
{
    const bool order = m_tag == 1;
    ShapeTypeBox->setEnabled(!order);
    GenInfoBox->setVisible(order);
    GenInfoBox1->setVisible(order);
    ShapeGroupBox->setVisible(!order);
    // Comes last because in catalogue mode it sets the type box again, according to the editing
    // right.
    applyRights();
}

// Editing is blocked only for a catalogue opened read-only; an order line can be edited. The
// length and angle fields become read-only rather than disabled, so they still take the focus and
// the Up and Down keys still walk through the ribs. Previous, Next and Go to are left alone, so a
// viewer can browse.
void ShapeEditorDialog::applyRights()
{
    const bool edit = !(m_tag == 0 && m_readOnly);
    for (QWidget *w : {static_cast<QWidget *>(TableNewBtn), static_cast<QWidget *>(CopyBtn),
                       static_cast<QWidget *>(TableSaveBtn), static_cast<QWidget *>(TableDelBtn),
                       static_cast<QWidget *>(DelBtn), static_cast<QWidget *>(AddNewLine),
                       static_cast<QWidget *>(UpDateLines), static_cast<QWidget *>(FixLenghBtn)})
        w->setEnabled(edit);
    // View only: the shown shape cannot be changed either.
    LengthInput->setReadOnly(!edit);
    DgreeInput->setReadOnly(!edit);
    ShapeCodeEdit->setReadOnly(!edit);
    for (QWidget *w : {static_cast<QWidget *>(m_showOnRib), static_cast<QWidget *>(LineThickBox),
                       static_cast<QWidget *>(TitleSizeBox), static_cast<QWidget *>(Start_X),
                       static_cast<QWidget *>(Start_Y), static_cast<QWidget *>(ZoomBox)})
        w->setEnabled(edit);
    // In order mode the type box must keep the disabled state that applyMode gave it.
    if (m_tag == 0)
        ShapeTypeBox->setEnabled(edit);
}

void ShapeEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Loading again then would throw away the edits in progress.
    if (event->spontaneous())
        return;
    TablePrevBtn->setEnabled(true);
    TableNextBtn->setEnabled(true);
    // Reset at each opening, since the same window can be shown again and would otherwise report
    // its previous result.
    m_result = -1;
    if (m_tag == 1) {
        LoadShapeIntoEditor();
        LengthInput->setFocus();
        LengthInput->selectAll();
    } else {
        try {
            // A fresh catalogue object is made for each showing, and reject destroys it. If it
            // cannot be created, m_catalogue stays null, which showCatalogueRow and the commands
            // check for.
            m_catalogue = std::make_unique<ShapeCatalogue>(m_database());
            m_catalogue->open();
        } catch (const db::DbError &e) {
            widgets::Messages::error(this, e.message());
        }
        showCatalogueRow();
    }
    // Compared as numbers with two decimals: "2.5" typed on the line is the editor's "2.50".
    if (m_tag == 1 && m_editor.lengthMatches(LenghtItemsEdit->text()))
        m_result = 0;
}

// The Cancel button, Escape and the window's close box all end here, so the new row and the
// catalogue are dropped in one place.
void ShapeEditorDialog::reject()
{
    // An unposted new row is dropped with the form.
    if (m_catalogue && m_catalogue->isNew())
        m_catalogue->cancelNew();
    m_catalogue.reset();
    QDialog::reject();
}

// Fills the controls from the shape that m_editor already holds, so callers load the text first.
// It then selects the first rib and shows or hides the message about a text that cannot be drawn.
void ShapeEditorDialog::LoadShapeIntoEditor()
{
    m_loading = true;
    // For an order line the number came with the request and is already in the field.
    if (m_catalogue && m_tag == 0)
        ShapeCodeEdit->setText(QString::number(m_catalogue->currentCode()));
    const ShapeHeader h = m_editor.header();
    // A zoom that is not among 1..99 gives index -1 and an empty box; StoreHeaderFromControls
    // would then store an empty zoom.
    ZoomBox->setCurrentIndex(ZoomBox->findText(h.zoom));
    // With 5 types, an index of 7 becomes 4 and -1 becomes 0. The clamp needs at least one entry
    // in the box.
    ShapeTypeBox->setCurrentIndex(std::clamp(h.typeIndex(), 0, int(ShapeTypeBox->count()) - 1));
    LineThickBox->setChecked(h.thick);
    TitleSizeBox->setChecked(h.bold);
    selectValue(Start_X, h.startX);
    selectValue(Start_Y, h.startY);
    refreshList();
    m_loading = false;
    // m_loading is already off here because LoadRibIntoControls raises it for itself and puts back
    // what it found.
    LoadRibIntoControls(0);
    const QString problem = m_editor.problem();
    ProblemLabel->setVisible(!problem.isEmpty());
    ProblemLabel->setText(tr("This shape text cannot be drawn or saved: %1").arg(problem));
    redraw();
}

// Rebuilds the entries from m_editor. Clearing the list loses the current row, so it is remembered
// and set again if it still exists; after a deletion it may not.
void ShapeEditorDialog::refreshList()
{
    const int row = LinesDegreeListBox->currentRow();
    LinesDegreeListBox->clear();
    LinesDegreeListBox->addItems(m_editor.ribListEntries());
    if (row >= 0 && row < LinesDegreeListBox->count())
        LinesDegreeListBox->setCurrentRow(row);
}

// Selects in m_editor first and then in the list. The list row is taken from what m_editor reports
// as selected, not from entry, so the two cannot drift apart. Entry 0 is rib 1, and entry -1 asks
// for rib 0, which is no rib.
void ShapeEditorDialog::selectEntry(int entry)
{
    m_editor.selectRib(entry + 1);
    const bool was = m_loading;
    // Otherwise currentRowChanged could load the rib's old values over the controls while the
    // caller is still at work.
    m_loading = true;
    LinesDegreeListBox->setCurrentRow(m_editor.selectedRib() - 1);
    m_loading = was;
}

// Selects the entry and copies its rib into the controls. Each setter below may emit a change
// signal, and with m_loading off the first one would store a mixture of the new rib and the
// previous one.
void ShapeEditorDialog::LoadRibIntoControls(int entry)
{
    const bool was = m_loading;
    m_loading = true;
    selectEntry(entry);
    const auto r = m_editor.rib(m_editor.selectedRib());
    // With no rib at that place, as in an empty shape, the label controls get the default settings
    // and the length field is left blank.
    const ShapeRib rib = r.value_or(ShapeEditor::defaultLabels());
    LenghtCheckBox->setChecked(rib.showLength);
    LengthInput->setText(r ? rib.storedLengthText() : QString());
    m_above[0]->setChecked(rib.lengthAbove);
    m_under[0]->setChecked(!rib.lengthAbove);
    selectValue(Lenght_X, rib.lengthOffsetX);
    selectValue(Lenght_Y, rib.lengthOffsetY);
    DgreeCheckBox->setChecked(rib.showAngle);
    DgreeInput->setValue(rib.actualAngle);
    m_above[3]->setChecked(rib.angleAbove);
    m_under[3]->setChecked(!rib.angleAbove);
    selectValue(Dgree_X, rib.angleOffsetX);
    selectValue(Dgree_Y, rib.angleOffsetY);
    HeightCheckBox->setChecked(rib.showHeight);
    // For height and width the Above button carries the reference flag, where length and angle use
    // their own above flag. currentLabels reads the buttons back by the same mapping.
    m_above[1]->setChecked(rib.heightReference);
    m_under[1]->setChecked(!rib.heightReference);
    selectValue(Height_X, rib.heightOffsetX);
    selectValue(Height_Y, rib.heightOffsetY);
    WidthCheckBox->setChecked(rib.showWidth);
    m_above[2]->setChecked(rib.widthReference);
    m_under[2]->setChecked(!rib.widthReference);
    selectValue(Width_X, rib.widthOffsetX);
    selectValue(Width_Y, rib.widthOffsetY);
    LenghtGroupBox->setVisible(rib.showLength);
    HeightGroupBox->setVisible(rib.showHeight);
    WidthGroupBox->setVisible(rib.showWidth);
    DgreeGroupBox->setVisible(rib.showAngle);
    m_loading = was;
    redraw();
}

// Collects only how the rib's texts are shown; callers hand over the length and angle separately.
// It starts from the defaults, so anything in a ShapeRib that has no control here keeps its
// default value.
ShapeRib ShapeEditorDialog::currentLabels() const
{
    ShapeRib r = ShapeEditor::defaultLabels();
    r.showLength = LenghtCheckBox->isChecked();
    r.lengthAbove = m_above[0]->isChecked();
    r.lengthOffsetX = comboValue(Lenght_X);
    r.lengthOffsetY = comboValue(Lenght_Y);
    r.showHeight = HeightCheckBox->isChecked();
    r.heightReference = m_above[1]->isChecked();
    r.heightOffsetX = comboValue(Height_X);
    r.heightOffsetY = comboValue(Height_Y);
    r.showWidth = WidthCheckBox->isChecked();
    r.widthReference = m_above[2]->isChecked();
    r.widthOffsetX = comboValue(Width_X);
    r.widthOffsetY = comboValue(Width_Y);
    r.showAngle = DgreeCheckBox->isChecked();
    r.angleAbove = m_above[3]->isChecked();
    r.angleOffsetX = comboValue(Dgree_X);
    r.angleOffsetY = comboValue(Dgree_Y);
    return r;
}

// Writes the length, angle and label settings into the selected rib, then rebuilds the list,
// because its entries are made from the ribs, and selects the same rib again. Nothing happens
// without a selected rib or in a read-only catalogue, so callers need not check first.
void ShapeEditorDialog::StoreRibFromControls()
{
    const int k = m_editor.selectedRib();
    if (k < 1 || (m_tag == 0 && m_readOnly))
        return;
    // A blank length counts as 0, and the field shows the 0 that is stored.
    if (LengthInput->text().trimmed().isEmpty())
        LengthInput->setText(u"0"_s);
    m_editor.storeRibFromEditor(k, LengthInput->text(), DgreeInput->value(), currentLabels());
    refreshList();
    selectEntry(k - 1);
    redraw();
}

// Rewrites the whole header from the controls. The m_loading check is essential:
// LoadShapeIntoEditor sets these controls one by one, and storing after the first would overwrite
// the loaded header with the old values of the others.
void ShapeEditorDialog::StoreHeaderFromControls(bool redrawAfter)
{
    if (m_loading || (m_tag == 0 && m_readOnly))
        return;
    // Starting from the present header keeps any part of it that has no control in this window.
    ShapeHeader h = m_editor.header();
    h.thick = LineThickBox->isChecked();
    h.bold = TitleSizeBox->isChecked();
    h.startX = comboValue(Start_X);
    h.startY = comboValue(Start_Y);
    h.zoom = ZoomBox->currentIndex() < 0 ? QString() : ZoomBox->currentText();
    h.setTypeIndex(std::max(0, ShapeTypeBox->currentIndex()));
    m_editor.storeHeader(h);
    if (redrawAfter)
        redraw();
}

// The placement groups follow their check boxes during loading too; the rib is stored only when
// the user made the change.
void ShapeEditorDialog::labelControlChanged()
{
    LenghtGroupBox->setVisible(LenghtCheckBox->isChecked());
    HeightGroupBox->setVisible(HeightCheckBox->isChecked());
    WidthGroupBox->setVisible(WidthCheckBox->isChecked());
    DgreeGroupBox->setVisible(DgreeCheckBox->isChecked());
    if (!m_loading && m_editor.selectedRib() > 0)
        StoreRibFromControls();
}

void ShapeEditorDialog::angleFinished()
{
    if (m_loading)
        return;
    const int n = NormaliseAngle(DgreeInput->value());
    // With 400 typed, the box is set to 40 and 40 is stored. setValue emits valueChanged and so
    // calls this method again; m_loading makes that inner call return at once.
    if (n != DgreeInput->value()) {
        m_loading = true;
        DgreeInput->setValue(n);
        m_loading = false;
    }
    if (m_editor.selectedRib() > 0)
        StoreRibFromControls();
}

// Only a whole number is accepted: "12" gives 12, while an empty field or "12.5" gives 8.
int ShapeEditorDialog::barDiameter() const
{
    bool ok = false;
    const int d = DiameterInput->text().trimmed().toInt(&ok);
    return ok ? d : 8;
}

// Brings the picture and the calculated fields in line with m_editor. Whatever changes the shape
// or the selected rib should end with this call.
void ShapeEditorDialog::redraw()
{
    PicPaintBox->setShape(m_editor.lines(), barDiameter(), m_editor.selectedRib());
    LinesNum->setText(QString::number(m_editor.ribCount()));
    AllLeghtCalc->setText(QString::number(m_editor.sumOfLengths()));
    // DoneBtnClick reads the order's length back from this field, so it must be up to date before
    // then.
    CalcLengthM->setText(m_editor.sumMetresText());
    const int d = barDiameter();
    // The developed length is worked out only for a diameter the mandrel table contains and a text
    // without a problem; in other cases the label shows -1.00.
    const double dev = MandrelDiameters::contains(d) && m_editor.problem().isEmpty()
                           ? DevelopedLength(m_editor.lines(), d, m_mandrels)
                           : -1.0;
    LnthDeg->setText(QString::number(dev, 'f', 2));
}

bool ShapeEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Entering or clicking one of these edits selects its whole text.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        // The selection waits for the event loop because the field handles this same event after
        // the filter and would undo it, for example by placing the cursor at the click.
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
        else if (watched == DgreeInput)
            QTimer::singleShot(0, DgreeInput, &QSpinBox::selectAll);
    }
    // From here on only key presses matter. Each branch that handles a key returns true, which
    // keeps Enter from travelling on to the dialog and pressing its default button.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == LengthInput) {
        const int entry = m_editor.selectedRib() - 1;
        if (enter) {
            StoreRibFromControls();
            // Enter walks through the ribs. With 3 ribs, entry 0 moves on to 1; at entry 2 the
            // test 3 < 3 fails, and the focus goes to the button that finishes the work in the
            // current mode.
            if (entry + 1 < m_editor.ribCount()) {
                LoadRibIntoControls(entry + 1);
                LengthInput->selectAll();
            } else if (m_tag == 1) {
                DoneBtn->setFocus();
            } else {
                TableSaveBtn->setFocus();
            }
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int to = entry + (key == Qt::Key_Up ? -1 : 1);
            // Up on the first rib and Down on the last change nothing, but the key is still
            // consumed.
            if (to >= 0 && to < m_editor.ribCount()) {
                // Must come before the load, which replaces the field's text with the next rib's
                // length.
                StoreRibFromControls();
                LoadRibIntoControls(to);
                LengthInput->selectAll();
            }
            return true;
        }
    } else if (watched == DgreeInput && enter) {
        // The spin box never sees this Enter, so the typed text is turned into its value here;
        // that emits valueChanged, and angleFinished stores the angle.
        DgreeInput->interpretText();
        LengthInput->setFocus();
        LengthInput->selectAll();
        return true;
    } else if (watched == ShapeCodeEdit && enter) {
        LengthInput->setFocus();
        LengthInput->selectAll();
        return true;
    } else if (watched == GotoEdit && enter) {
        GotoEditReturn();
        return true;
    } else if (watched == LinesDegreeListBox && enter) {
        // As a click on the entry: its rib, ready to be typed.
        if (LinesDegreeListBox->currentRow() >= 0) {
            LoadRibIntoControls(LinesDegreeListBox->currentRow());
            LengthInput->setFocus();
            LengthInput->selectAll();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Puts into the selected rib the length that completes the bar, taking the bar's length from the
// order field. With no usable answer the rib stays as it was and a warning is shown.
void ShapeEditorDialog::FixLenghBtnClick()
{
    const int k = m_editor.selectedRib();
    if (k < 1)
        return;
    const auto length =
        m_editor.completedLength(LenghtItemsEdit->text(), LengthInput->text().trimmed().toInt());
    if (!length) {
        widgets::Messages::warning(
            this, tr("The bar length is not a number, or the other ribs are longer than the bar."));
        return;
    }
    LengthInput->setText(QString::number(*length));
    StoreRibFromControls();
    if (m_tag == 1)
        DoneBtn->setFocus();
}

// Confirms the order line. The checks run in order, text first and then length, and each failure
// leaves the window open with m_result unchanged.
void ShapeEditorDialog::DoneBtnClick()
{
    if (m_tag != 1)
        return;
    // Stores a length that is still being typed, so that the checks below see it.
    StoreRibFromControls();
    // A text that cannot be drawn goes back to no order line.
    if (const QString problem = m_editor.problem(); !problem.isEmpty()) {
        widgets::Messages::warning(this, tr("This shape text cannot be drawn or saved: %1").arg(problem));
        return;
    }
    // m_imposeLength comes with the request and skips this comparison. Otherwise a mismatch sends
    // the user back to the first rib's length.
    if (!m_imposeLength && !m_editor.lengthMatches(LenghtItemsEdit->text())) {
        widgets::Messages::warning(this, tr("Calculated length diffrent than given length, please fix"));
        LoadRibIntoControls(0);
        LengthInput->setFocus();
        LengthInput->selectAll();
        return;
    }
    bool ok = false;
    // Takes the metres as shown, refreshed by the redraw after the last change; a text that is not
    // a number gives 0.
    const double m = CalcLengthM->text().toDouble(&ok);
    m_lengthM = ok ? m : 0;
    m_result = 1;
    accept();
}

void ShapeEditorDialog::AddNewLineClick()
{
    m_ribDialog->prepareAdd();
    m_ribDialog->exec();
}

void ShapeEditorDialog::UpDateLinesClick()
{
    if (m_editor.selectedRib() < 1)
        return;
    // If the selected number has no rib behind it, the dialog starts from a straight rib made from
    // zeros.
    m_ribDialog->prepareUpdate(m_editor.rib(m_editor.selectedRib()).value_or(ShapeRib::straight(0, 0)));
    m_ribDialog->exec();
}

// Takes over a rib from the rib dialog: update replaces the selected rib, and only without it does
// before choose between inserting and appending. The label settings come from this window's
// controls, so a new rib starts with those of the rib now shown.
void ShapeEditorDialog::applyFromDialog(bool update, bool before, const ShapeEditor::DialogRib &rib)
{
    if (update)
        m_editor.storeRibFromDialog(m_editor.selectedRib(), rib, currentLabels());
    else if (before)
        m_editor.insertRibBefore(rib, currentLabels());
    else
        m_editor.appendRib(rib, currentLabels());
    // Read before refreshList, because restoring the old list row there can select that row's rib
    // through currentRowChanged. With rib 3 newly selected and row 1 restored, rib 2 would become
    // the selected one.
    const int k = m_editor.selectedRib();
    refreshList();
    selectEntry(k - 1);
    ProblemLabel->setVisible(!m_editor.problem().isEmpty());
    redraw();
}

// Loads the selected rib into the controls, since applyFromDialog refreshes only the list and the
// picture. With no rib selected, max turns -1 into entry 0.
void ShapeEditorDialog::ribDialogClosed()
{
    LoadRibIntoControls(std::max(0, m_editor.selectedRib() - 1));
    LengthInput->setFocus();
    LengthInput->selectAll();
}

void ShapeEditorDialog::DelBtnClick()
{
    m_editor.deleteSelectedRib();
    refreshList();
    // After a deletion the last rib is selected. If none is left the entry is -1, and
    // LoadRibIntoControls clears the length and shows the default labels.
    LoadRibIntoControls(m_editor.ribCount() - 1);
}

// Catalogue.

void ShapeEditorDialog::updateCount()
{
    CNM->setText(m_catalogue ? QString::number(m_catalogue->count()) : QString());
}

// Shows the record the catalogue stands on. The text goes into m_editor first, and
// LoadShapeIntoEditor then fills the controls from there; moving, adding and deleting all end with
// this call.
void ShapeEditorDialog::showCatalogueRow()
{
    updateCount();
    if (!m_catalogue)
        return;
    m_editor.load(m_catalogue->currentText());
    LoadShapeIntoEditor();
}

// Saves the shown record and tells the caller whether it may go on. True also covers having
// nothing to save: no catalogue, read-only or an empty one, so Previous and Next still work for a
// viewer. False follows a message to the user, and the record then stays on screen.
bool ShapeEditorDialog::TableSaveBtnClick()
{
    if (!m_catalogue || m_readOnly)
        return true;
    if (m_catalogue->isEmpty())
        return true;
    // The record is saved from m_editor's text, so the rib still in the controls has to be stored
    // first.
    StoreRibFromControls();
    bool ok = false;
    const int code = ShapeCodeEdit->text().trimmed().toInt(&ok);
    if (!ok) {
        widgets::Messages::warning(this, tr("Type the shape's number first."));
        ShapeCodeEdit->setFocus();
        return false;
    }
    try {
        switch (m_catalogue->save(code, m_editor.text())) {
        case ShapeCatalogue::SaveResult::Duplicate:
            widgets::Messages::warning(this, tr("Cann't Save , Shape Code duplicated!"));
            ShapeCodeEdit->setFocus();
            return false;
        case ShapeCatalogue::SaveResult::Invalid:
            widgets::Messages::warning(
                this, tr("This shape text cannot be drawn or saved: %1").arg(m_editor.problem()));
            return false;
        case ShapeCatalogue::SaveResult::Saved:
            break;
        }
    } catch (const db::DbError &e) {
        widgets::Messages::error(this, e.message());
        return false;
    }
    // New and Copy switch these buttons off while their record is unsaved; a successful save makes
    // it an ordinary record again.
    TablePrevBtn->setEnabled(true);
    TableNextBtn->setEnabled(true);
    updateCount();
    return true;
}

void ShapeEditorDialog::TablePrevBtnClick()
{
    // Moving loads another record over m_editor's text, so the present one is saved first, and a
    // refused save cancels the move. Next works the same way.
    if (!m_catalogue || !TableSaveBtnClick())
        return;
    if (m_catalogue->previous())
        showCatalogueRow();
}

void ShapeEditorDialog::TableNextBtnClick()
{
    if (!m_catalogue || !TableSaveBtnClick())
        return;
    if (m_catalogue->next())
        showCatalogueRow();
}

// Saves the present record, then starts a new one. Previous and Next stay off until the new record
// is saved or deleted, or until Go to reaches another one.
void ShapeEditorDialog::TableNewBtnClick()
{
    if (!m_catalogue || m_readOnly || !TableSaveBtnClick())
        return;
    TablePrevBtn->setEnabled(false);
    TableNextBtn->setEnabled(false);
    m_catalogue->appendNew();
    showCatalogueRow();
    // Has to follow showCatalogueRow, which writes the catalogue's current code into this field.
    ShapeCodeEdit->setText(u"0"_s);
}

void ShapeEditorDialog::CopyBtnClick()
{
    if (!m_catalogue || m_readOnly || !TableSaveBtnClick())
        return;
    // Taken after the save, which stores the controls into m_editor, and before showCatalogueRow
    // loads the new record there.
    const QString text = m_editor.text();
    TablePrevBtn->setEnabled(false);
    TableNextBtn->setEnabled(false);
    m_catalogue->appendCopy(text);
    showCatalogueRow();
    ShapeCodeEdit->setText(u"0"_s);
}

void ShapeEditorDialog::TableDelBtnClick()
{
    if (!m_catalogue || m_readOnly)
        return;
    try {
        // The question is passed as a callback, so the catalogue decides when to ask it. A false
        // return means nothing was deleted and the display stays as it is.
        const bool deleted = m_catalogue->remove([this] {
            return widgets::Messages::ask(this, tr("Are you sure you want to delete this shape"));
        });
        if (!deleted)
            return;
    } catch (const db::DbError &e) {
        widgets::Messages::error(this, e.message());
        return;
    }
    TablePrevBtn->setEnabled(true);
    TableNextBtn->setEnabled(true);
    // The deleted shape is still in m_editor, so the record the catalogue now stands on is loaded
    // in its place.
    showCatalogueRow();
}

// Jumps to the shape whose number was typed; a text that is not a number is ignored without a
// message.
void ShapeEditorDialog::GotoEditReturn()
{
    if (!m_catalogue)
        return;
    bool ok = false;
    const int code = GotoEdit->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    // An unsaved new record has to be saved before the jump, and a refused save calls the jump
    // off.
    if (m_catalogue->isNew() && !TableSaveBtnClick())
        return;
    try {
        // When goTo returns false, the shown record and the buttons are left as they are.
        if (m_catalogue->goTo(code)) {
            TablePrevBtn->setEnabled(true);
            TableNextBtn->setEnabled(true);
            showCatalogueRow();
        }
    } catch (const db::DbError &e) {
        widgets::Messages::error(this, e.message());
    }
}

} // namespace shapes
