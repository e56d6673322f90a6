/*
 * Lets the user enter a pile's bars, spiral, rings and sections, and shows the lengths and weights
 * that follow. The calculator m_calc holds the working values; the widgets pass input to it and
 * are refilled from it, with m_filling set during a refill so that change signals do not send the
 * values back. prepare() belongs before the window is shown, because showing it loads the prepared
 * shape text afresh. Once the window has closed, result() and text() give the outcome.
 */
#include "shapes/ui/PilesCalculatorDialog.h"

#include "shapes/DatabasePileItems.h"
#include "shapes/ShapeTypeNames.h"
#include "shapes/ShapeTypes.h"
#include "shapes/ui/PileIllustration.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace shapes {

// The database's items, reached through the window's source; the lookup is made again each time the
// window is shown so that a reopened connection is picked up.
class PilesCalculatorDialog::Items final : public PileItemLookup
{
public:
    explicit Items(db::DatabaseSource source) : m_source(std::move(source)) {}

    // Drops only the inner lookup. The calculator was given this wrapper, so it needs no
    // rebuilding when the database connection changes.
    void reset() { m_items.reset(); }
    std::optional<PileItem> find(int code) override
    {
        // The source is asked for its database at the first lookup after a reset, not when the
        // window is built.
        if (!m_items)
            m_items = std::make_unique<DatabasePileItems>(m_source());
        return m_items->find(code);
    }

private:
    db::DatabaseSource m_source;
    std::unique_ptr<DatabasePileItems> m_items;
};

namespace {

// Digits only, at most `digits` of them. A loaded value wider than the box is shown whole rather than
// cut, so that a stored code is never silently read as another one.
QLineEdit *numberEdit(QWidget *parent, const QString &name, int digits)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // A validator limits what is typed but does not touch text given to setText(), which is what
    // lets a wide stored value through; setMaxLength() would cut it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(digits)), e));
    // Room for one digit more than allowed, and for four at least: a 2-digit box is measured with
    // "0000", a 4-digit box with "00000".
    const int width = e->fontMetrics().horizontalAdvance(QString(std::max(digits, 3) + 1, u'0'));
    e->setMinimumWidth(width + 16);
    e->setMaximumWidth(width + 40);
    return e;
}

QLabel *figure(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(u"00000.00"_s) + 12);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

enum class Glyph { Add, Replace, Delete };

QIcon glyph(Glyph kind)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Glyph::Add:
        p.setPen(QPen(QColor(30, 130, 50), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(10, 17));
        p.drawLine(QPointF(3, 10), QPointF(17, 10));
        break;
    case Glyph::Replace: {
        p.setPen(QPen(QColor(30, 80, 160), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Qt counts arc angles in sixteenths of a degree. The arcs run from 30° to 180° and from
        // 210° to 360°, leaving two gaps of 30°. On a circle of radius 7 around (10, 10), the 30°
        // end lies at about (16.1, 6.5), which is where the first arrowhead starts; the second is
        // its mirror image through the centre.
        p.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 150 * 16);
        p.drawArc(QRectF(3, 3, 14, 14), 210 * 16, 150 * 16);
        p.drawLine(QPointF(16.1, 6.5), QPointF(17.5, 2.5));
        p.drawLine(QPointF(16.1, 6.5), QPointF(12.2, 5.8));
        p.drawLine(QPointF(3.9, 13.5), QPointF(2.5, 17.5));
        p.drawLine(QPointF(3.9, 13.5), QPointF(7.8, 14.2));
        break;
    }
    case Glyph::Delete:
        p.setPen(QPen(QColor(180, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
        break;
    }
    return QIcon(pm);
}

QToolButton *speedButton(QWidget *parent, const QString &name, Glyph kind)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(glyph(kind));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(false);
    // Room beside the picture for the button's key.
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

void selectCombo(QComboBox *box, const QString &value)
{
    // findText() gives -1 for a value that is not among the choices, and the box then shows its
    // first entry rather than going blank.
    const int i = box->findText(value);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

PilesCalculatorDialog::PilesCalculatorDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_items(std::make_unique<Items>(m_database)),
      m_calc(*m_items)
{
    setObjectName(u"frmPiles"_s);
    // The controls must exist before retranslate() gives them their texts and before the show
    // methods fill them from the calculator, which is still without a prepared shape at this
    // point.
    buildControls();
    retranslate();
    showInputs();
    showSections();
    showFigures();
}

// Defined here because Items is a complete type only in this source file, and destroying the
// pointer that owns it needs the full type.
PilesCalculatorDialog::~PilesCalculatorDialog() = default;

void PilesCalculatorDialog::buildControls()
{
    // The captions are made first, without text, so that the layouts below can place them by
    // index; retranslate() fills them in.
    for (auto &c : m_captions)
        c = new QLabel(this);

    // Shape code and type.
    ShapeCodeEdit = numberEdit(this, u"ShapeCodeEdit"_s, 3);
    ShapeCodeEdit->setReadOnly(true);
    ShapeCodeEdit->setFocusPolicy(Qt::NoFocus);
    ShapeTypeBox = new QComboBox(this);
    ShapeTypeBox->setObjectName(u"ShapeTypeBox"_s);
    // An empty entry holds the place of the pile type's name. retranslate() sets the text of item
    // 0, which would have no effect if the item did not exist.
    ShapeTypeBox->addItem(QString());
    ShapeTypeBox->setEnabled(false);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(m_captions[ShapeCodeCaption]);
    codeRow->addWidget(ShapeCodeEdit);
    codeRow->addWidget(ShapeTypeBox);
    codeRow->addStretch();

    // The pile's data.
    auto *data = new QGridLayout;
    MotsCount = numberEdit(this, u"MotsCount"_s, 2);
    SperalTypeDem = numberEdit(this, u"SperalTypeDem"_s, 2);
    lblSperalType = new QLabel(this);
    lblSperalType->setObjectName(u"lblSperalType"_s);
    lblSperalType->setStyleSheet(u"color: navy; font-weight: bold;"_s);
    lblSperalType->setMinimumWidth(lblSperalType->fontMetrics().horizontalAdvance(u"M"_s) * 12);
    EditSpralDiameter = numberEdit(this, u"EditSpralDiameter"_s, 3);
    StrengDimBox = new QComboBox(this);
    StrengDimBox->setObjectName(u"StrengDimBox"_s);
    // Filling a combo box changes its current text. The change signals are connected further down,
    // so these first entries do not reach the calculator as if the user had chosen them.
    StrengDimBox->addItems(PileCalculator::ringDiameterChoices());
    StrengForAllBox = new QComboBox(this);
    StrengForAllBox->setObjectName(u"StrengForAllBox"_s);
    StrengForAllBox->addItems(PileCalculator::ringSpacingChoices());
    StrengForAllBox->setMaxVisibleItems(10);
    KefofEdit = numberEdit(this, u"KefofEdit"_s, 2);
    auto *slash = new QLabel(u"\\"_s, this);

    data->addWidget(m_captions[BarsCaption], 0, 0);
    data->addWidget(MotsCount, 0, 1);
    data->addWidget(m_captions[SpiralItemCaption], 1, 0);
    data->addWidget(SperalTypeDem, 1, 1);
    data->addWidget(lblSperalType, 1, 2, 1, 3);
    data->addWidget(m_captions[DiameterCaption], 2, 0);
    data->addWidget(EditSpralDiameter, 2, 1);
    data->addWidget(m_captions[DiameterUnit], 2, 2);
    data->addWidget(m_captions[StrengtheningCaption], 3, 0);
    data->addWidget(StrengDimBox, 3, 1);
    data->addWidget(slash, 3, 2, Qt::AlignCenter);
    data->addWidget(StrengForAllBox, 3, 3);
    data->addWidget(m_captions[EdgeCaption], 4, 0);
    data->addWidget(KefofEdit, 4, 1);
    data->setColumnStretch(4, 1);

    // The sections.
    LengthInput = numberEdit(this, u"LengthInput"_s, 4);
    ForAllLength = numberEdit(this, u"ForAllLength"_s, 3);
    btnAddSection = speedButton(this, u"btnAddSection"_s, Glyph::Add);
    btnEditSection = speedButton(this, u"btnEditSection"_s, Glyph::Replace);
    btnDelSection = speedButton(this, u"btnDelSection"_s, Glyph::Delete);
    auto *sectionRow = new QHBoxLayout;
    sectionRow->addWidget(m_captions[LengthCaption]);
    sectionRow->addWidget(LengthInput);
    sectionRow->addWidget(m_captions[LengthUnit]);
    sectionRow->addSpacing(8);
    sectionRow->addWidget(m_captions[PitchCaption]);
    sectionRow->addWidget(ForAllLength);
    sectionRow->addStretch();
    sectionRow->addWidget(btnAddSection);
    sectionRow->addWidget(btnEditSection);
    sectionRow->addWidget(btnDelSection);

    lstSection = new QListWidget(this);
    lstSection->setObjectName(u"lstSection"_s);
    QFont courier(u"Courier New"_s);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(17);
    courier.setBold(true);
    lstSection->setFont(courier);
    lstSection->setStyleSheet(u"QListWidget { color: maroon; }"_s);
    // Section lines are fixed-width fields ("15    @300 "): they read left to right in every language.
    lstSection->setLayoutDirection(Qt::LeftToRight);
    lstSection->setMinimumHeight(QFontMetrics(courier).height() * 6);
    lstSection->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(u"0000  @0000"_s) + 40);

    auto *left = new QVBoxLayout;
    left->addLayout(data);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);
    left->addLayout(sectionRow);
    left->addWidget(lstSection, 1);

    // The picture and the figures.
    img1 = new PileIllustration(this);
    img1->setObjectName(u"img1"_s);
    lblSectionLength = figure(this, u"lblSectionLength"_s);
    lblAllMot = figure(this, u"lblAllMot"_s);
    lblSpralLength = figure(this, u"lblSpralLength"_s);
    SperalW = figure(this, u"SperalW"_s);
    StrengW = figure(this, u"StrengW"_s);
    auto *figures = new QGridLayout;
    const std::array<std::pair<Caption, QLabel *>, 5> rows{
        std::pair{UsedCaption, lblSectionLength}, std::pair{BarLengthCaption, lblAllMot},
        std::pair{SpiralLengthCaption, lblSpralLength}, std::pair{SpiralWeightCaption, SperalW},
        std::pair{StrengtheningWeightCaption, StrengW}};
    for (int i = 0; i < int(rows.size()); ++i) {
        figures->addWidget(m_captions[rows[i].first], i, 0);
        figures->addWidget(rows[i].second, i, 1);
    }
    figures->setColumnStretch(0, 1);

    btnDoneBtn = new QPushButton(this);
    btnDoneBtn->setObjectName(u"btnDoneBtn"_s);
    // In the watched inputs and the list, eventFilter() takes a plain Enter before the dialog can
    // treat it as a press of this button, so Enter steps through the fields instead of accepting a
    // half-entered pile.
    btnDoneBtn->setDefault(true);
    btnDoneBtn->setMinimumWidth(110);
    auto *doneRow = new QHBoxLayout;
    doneRow->addStretch();
    doneRow->addWidget(btnDoneBtn);

    auto *right = new QVBoxLayout;
    right->addWidget(img1, 1);
    right->addLayout(figures);
    right->addLayout(doneRow);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addSpacing(6);
    body->addLayout(right, 1);

    auto *top = new QVBoxLayout(this);
    top->addLayout(codeRow);
    top->addLayout(body, 1);

    // The order Tab follows is the order Enter follows.
    setTabOrder(MotsCount, SperalTypeDem);
    setTabOrder(SperalTypeDem, EditSpralDiameter);
    setTabOrder(EditSpralDiameter, StrengDimBox);
    setTabOrder(StrengDimBox, StrengForAllBox);
    setTabOrder(StrengForAllBox, KefofEdit);
    setTabOrder(KefofEdit, LengthInput);
    setTabOrder(LengthInput, ForAllLength);
    // Enter parts from Tab here: in ForAllLength it adds the section, and after a successful add
    // the cursor goes back to LengthInput for the next one. The Enter steps are written out in
    // enterPressed(), so a change to this order has to be made there too.
    setTabOrder(ForAllLength, btnAddSection);
    setTabOrder(btnAddSection, btnEditSection);
    setTabOrder(btnEditSection, btnDelSection);
    setTabOrder(btnDelSection, lstSection);
    setTabOrder(lstSection, btnDoneBtn);

    widgets::CommandKeys::bind(btnAddSection, Qt::Key_F11);
    widgets::CommandKeys::bind(btnEditSection, Qt::Key_F4);
    widgets::CommandKeys::bind(btnDelSection, QKeySequence(Qt::CTRL | Qt::Key_D));
    // F2 has always accepted the pile.
    widgets::CommandKeys::bind(btnDoneBtn, Qt::Key_F2);

    // The filter gives these boxes their Enter and Esc steps, selects their text on entry and
    // notices when the two spiral boxes are left.
    for (QLineEdit *e : {MotsCount, SperalTypeDem, EditSpralDiameter, KefofEdit, LengthInput, ForAllLength})
        e->installEventFilter(this);
    StrengDimBox->installEventFilter(this);
    StrengForAllBox->installEventFilter(this);
    lstSection->installEventFilter(this);

    // Typed text goes to the calculator at each change, except from SperalTypeDem and
    // EditSpralDiameter. Those two are handed over when the box is left, so that a half-typed code
    // or diameter is not acted on.
    connect(MotsCount, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_filling)
            m_calc.setBarCount(t);
    });
    // Changes to the edge and to both ring boxes go through run(), which also refreshes the
    // figures. The bar count and the section inputs are only stored.
    connect(KefofEdit, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_filling)
            run([&] { m_calc.setEdge(t); });
    });
    connect(LengthInput, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_filling)
            m_calc.setLengthInput(t);
    });
    connect(ForAllLength, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_filling)
            m_calc.setPitchInput(t);
    });
    connect(StrengDimBox, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_filling)
            run([&] { m_calc.setRingDiameter(t); });
    });
    connect(StrengForAllBox, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_filling)
            run([&] { m_calc.setRingSpacing(t); });
    });
    // Clearing the list in showSections() also moves the current row. Without the m_filling test
    // that would overwrite the calculator's selected section just before it is read back to
    // restore the selection.
    connect(lstSection, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling)
            m_calc.selectSection(row);
    });
    connect(lstSection, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { sectionDoubleClicked(lstSection->row(item)); });
    connect(btnAddSection, &QToolButton::clicked, this,
            [this] { sectionOperation(&PileCalculator::addSection); });
    connect(btnEditSection, &QToolButton::clicked, this,
            [this] { sectionOperation(&PileCalculator::replaceSection); });
    connect(btnDelSection, &QToolButton::clicked, this,
            [this] { sectionOperation(&PileCalculator::deleteSection); });
    connect(btnDoneBtn, &QPushButton::clicked, this, &PilesCalculatorDialog::btnDoneBtnClick);
}

void PilesCalculatorDialog::retranslate()
{
    setWindowTitle(tr("Poles wizard"));
    m_captions[ShapeCodeCaption]->setText(tr("Shape code:"));
    // value() gives an empty string instead of failing if the index lies outside the list.
    ShapeTypeBox->setItemText(0, ShapeTypeNames::entries().value(ShapeTypes::Pile));
    m_captions[BarsCaption]->setText(tr("Bars number in pole:"));
    m_captions[SpiralItemCaption]->setText(tr("Spiral item type:"));
    m_captions[DiameterCaption]->setText(tr("Spiral diameter:"));
    m_captions[DiameterUnit]->setText(tr("(cm)"));
    m_captions[StrengtheningCaption]->setText(tr("Strengthening for:"));
    m_captions[EdgeCaption]->setText(tr("Edge(¬):"));
    //: as in "spirals along a length of"
    m_captions[LengthCaption]->setText(tr("length:"));
    m_captions[LengthUnit]->setText(tr("(cm)"));
    m_captions[PitchCaption]->setText(tr("Each:"));
    m_captions[UsedCaption]->setText(tr("Exploited length (meter)"));
    m_captions[BarLengthCaption]->setText(tr("Bar length"));
    m_captions[SpiralLengthCaption]->setText(tr("Spiral calculated length (meter):"));
    m_captions[SpiralWeightCaption]->setText(tr("Total Spiral weight (kg):"));
    m_captions[StrengtheningWeightCaption]->setText(tr("Total Strengthening weight (kg):"));
    btnAddSection->setToolTip(tr("Add new row"));
    btnEditSection->setToolTip(tr("Replace row"));
    btnDelSection->setToolTip(tr("Delete row"));
    btnDoneBtn->setText(tr("Update"));
    btnDoneBtn->setToolTip(tr("Update the shape"));
}

void PilesCalculatorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PilesCalculatorDialog::prepare(double barLengthCm, const QString &text, const QString &shapeNumber)
{
    // The arguments are kept as well as loaded, because showEvent() loads them again with a fresh
    // item lookup.
    m_barLengthCm = barLengthCm;
    m_preparedText = text;
    ShapeCodeEdit->setText(shapeNumber);
    load();
}

int PilesCalculatorDialog::result() const
{
    // This hides QDialog::result(), which is not virtual. Through a PilesCalculatorDialog the
    // caller gets the calculator's result; through a plain QDialog pointer it would get the
    // dialog's own accepted or rejected code.
    return m_calc.result();
}

QString PilesCalculatorDialog::text() const
{
    return m_calc.text();
}

void PilesCalculatorDialog::load()
{
    // A spiral check still queued from the earlier contents would otherwise run against the newly
    // loaded code.
    m_spiralLeavePending = false;
    run([this] { m_calc.load(m_barLengthCm, m_preparedText); });
    showInputs();
    showSections();
}

void PilesCalculatorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading then would throw away what the user has entered since opening.
    if (event->spontaneous())
        return;
    // The lookup is dropped before load(), so that any item the calculator looks up while loading
    // comes from the current connection.
    m_items->reset();
    load();
    focusField(MotsCount);
}

void PilesCalculatorDialog::showInputs()
{
    // The old value is kept and put back rather than set to false, so that a refill inside another
    // refill does not end the outer one's protection early.
    const bool was = std::exchange(m_filling, true);
    MotsCount->setText(m_calc.barCount());
    SperalTypeDem->setText(m_calc.spiralItemCode());
    EditSpralDiameter->setText(m_calc.spiralDiameter());
    selectCombo(StrengDimBox, m_calc.ringDiameter());
    selectCombo(StrengForAllBox, m_calc.ringSpacing());
    KefofEdit->setText(m_calc.edge());
    LengthInput->setText(m_calc.lengthInput());
    ForAllLength->setText(m_calc.pitchInput());
    m_filling = was;
    showFigures();
}

void PilesCalculatorDialog::showFigures()
{
    lblSperalType->setText(m_calc.spiralTypeName());
    // The picture and the figure labels only display, so they need no m_filling guard, unlike the
    // input boxes.
    img1->setSection(m_calc.sectionSummary());
    img1->setDiameter(m_calc.spiralDiameter());
    lblSpralLength->setText(m_calc.spiralLengthText());
    lblSectionLength->setText(m_calc.usedLengthText());
    lblAllMot->setText(m_calc.barLengthText());
    SperalW->setText(m_calc.spiralWeightText());
    StrengW->setText(m_calc.strengtheningWeightText());
}

void PilesCalculatorDialog::showSections()
{
    const bool was = std::exchange(m_filling, true);
    lstSection->clear();
    lstSection->addItems(m_calc.sectionLines());
    lstSection->setCurrentRow(m_calc.selectedSection());
    m_filling = was;
}

bool PilesCalculatorDialog::run(const std::function<void()> &step)
{
    // Calculator steps that can fail go through here. The figures are refreshed even when the step
    // fails, so they show what the calculator holds at that moment, and the false return tells the
    // caller to stop.
    const bool ok = widgets::Messages::guard(this, step);
    showFigures();
    return ok;
}

QWidget *PilesCalculatorDialog::fieldWidget(PileCalculator::Field field) const
{
    using F = PileCalculator::Field;
    switch (field) {
    case F::MotsCount:
        return MotsCount;
    case F::SperalTypeDem:
        return SperalTypeDem;
    case F::EditSpralDiameter:
        return EditSpralDiameter;
    case F::StrengDimBox:
        return StrengDimBox;
    case F::StrengForAllBox:
        return StrengForAllBox;
    case F::KefofEdit:
        return KefofEdit;
    case F::LengthInput:
        return LengthInput;
    case F::ForAllLength:
        return ForAllLength;
    }
    // Reached only by a value without a case above, which then sends the cursor to the first
    // input.
    return MotsCount;
}

void PilesCalculatorDialog::focusField(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the next digit typed replaces the old value. Combo boxes are
    // not line edits and just take the focus.
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->selectAll();
}

bool PilesCalculatorDialog::leaveSperalTypeDem()
{
    // Cleared before anything else, so that a check already queued by FocusOut does nothing once
    // Enter or the Update button has made it. Otherwise the same warning could appear twice.
    m_spiralLeavePending = false;
    std::optional<PileCalculator::Problem> problem;
    if (!run([&] { problem = m_calc.setSpiralItemCode(SperalTypeDem->text()); }))
        return false;
    if (problem) {
        // The box goes back to the code the calculator holds after the refusal, so the two agree
        // before the message opens. The cursor then goes to the field named by the problem, which
        // need not be this one.
        const bool was = std::exchange(m_filling, true);
        SperalTypeDem->setText(m_calc.spiralItemCode());
        m_filling = was;
        widgets::Messages::warning(this, problem->message);
        focusField(fieldWidget(problem->focus));
        return false;
    }
    return true;
}

void PilesCalculatorDialog::leaveEditSpralDiameter()
{
    // No problem is returned for a diameter, so this can run at once during a focus change, while
    // the item code check has to wait for its possible message.
    run([this] { m_calc.setSpiralDiameter(EditSpralDiameter->text()); });
}

bool PilesCalculatorDialog::enterPressed(QObject *watched)
{
    QWidget *next = nullptr;
    if (watched == MotsCount) {
        next = SperalTypeDem;
    } else if (watched == SperalTypeDem) {
        // True means the key is used up, not that the check passed. After a refusal the check has
        // already placed the focus, and passing Enter on would let the dialog press its default
        // button.
        if (!leaveSperalTypeDem())
            return true;
        next = EditSpralDiameter;
    } else if (watched == EditSpralDiameter) {
        leaveEditSpralDiameter();
        next = StrengDimBox;
    } else if (watched == StrengDimBox) {
        next = StrengForAllBox;
    } else if (watched == StrengForAllBox) {
        next = KefofEdit;
    } else if (watched == KefofEdit) {
        next = LengthInput;
    } else if (watched == LengthInput) {
        next = ForAllLength;
    } else if (watched == ForAllLength) {
        sectionOperation(&PileCalculator::addSection);
        return true;
    } else if (watched == lstSection) {
        // As a double-click: the section goes into the inputs, to be changed and replaced.
        if (lstSection->currentRow() >= 0) {
            sectionDoubleClicked(lstSection->currentRow());
            focusField(LengthInput);
        }
        return true;
    } else {
        return false;
    }
    // setFocus() sends FocusOut to the box being left before it returns. The flag makes
    // eventFilter() ignore it, since the spiral code or diameter has just been handed over above
    // and would be processed a second time.
    const bool was = std::exchange(m_enterLeaving, true);
    focusField(next);
    m_enterLeaving = was;
    return true;
}

bool PilesCalculatorDialog::escapePressed(QObject *watched)
{
    // Esc goes back one field from these three boxes only. From any other watched control it is
    // left to the dialog.
    if (watched == ForAllLength)
        focusField(LengthInput);
    else if (watched == SperalTypeDem)
        focusField(MotsCount);
    else if (watched == EditSpralDiameter)
        focusField(SperalTypeDem);
    else
        return false; // the window closes, leaving the result at -1
    return true;
}

bool PilesCalculatorDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The Enter key of the number pad carries KeypadModifier, so that one is ignored. With
        // Ctrl, Shift or Alt held, the key passes on untouched and keeps its usual meaning.
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        // An open list takes its own Enter and Esc.
        if (auto *box = qobject_cast<QComboBox *>(watched); box && box->view()->isVisible())
            break;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return enterPressed(watched);
        if (key->key() == Qt::Key_Escape && escapePressed(watched))
            return true;
        break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        // Selecting waits for the next turn of the event loop, because the box handles this same
        // event after the filter and could undo a selection made now. The box is the timer's
        // receiver, so nothing runs if it is destroyed first.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a menu is not leaving the box.
        if (m_enterLeaving || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (watched == SperalTypeDem) {
            // The message and the focus going back must wait until the focus change is over.
            m_spiralLeavePending = true;
            // Between queuing and running, Enter, Update or a new load may have cleared the flag,
            // or the window may have closed. In these cases the check is skipped, so no message
            // appears over a closed window.
            QTimer::singleShot(0, this, [this] {
                if (m_spiralLeavePending && isVisible())
                    leaveSperalTypeDem();
            });
        } else if (watched == EditSpralDiameter) {
            leaveEditSpralDiameter();
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void PilesCalculatorDialog::sectionOperation(bool (PileCalculator::*operation)())
{
    bool done = false;
    // Adding, replacing and deleting share this path. A step that fails and one that the
    // calculator refuses by returning false both end here, before the list and inputs are rebuilt.
    if (!run([&] { done = (m_calc.*operation)(); }) || !done)
        return; // refused: nothing changes, the inputs stay as typed
    showSections();
    const bool was = std::exchange(m_filling, true);
    // The inputs are read back because the operation may have changed them. They are filled under
    // m_filling, as their signals would otherwise store the same values again.
    LengthInput->setText(m_calc.lengthInput());
    ForAllLength->setText(m_calc.pitchInput());
    m_filling = was;
    focusField(LengthInput);
}

void PilesCalculatorDialog::sectionDoubleClicked(int row)
{
    // The calculator takes the values first and the boxes are then filled from it, so both hold
    // the same pitch and length. The section itself stays in the list until it is replaced.
    m_calc.copySectionToInputs(row);
    const bool was = std::exchange(m_filling, true);
    ForAllLength->setText(m_calc.pitchInput());
    LengthInput->setText(m_calc.lengthInput());
    m_filling = was;
}

void PilesCalculatorDialog::btnDoneBtnClick()
{
    // The leaving handlers of the spiral boxes run first, as moving the focus away from them would.
    if ((m_spiralLeavePending || focusWidget() == SperalTypeDem) && !leaveSperalTypeDem())
        return;
    m_calc.setBarCount(MotsCount->text());
    // The button can be triggered while the cursor is still in the diameter box. No FocusOut has
    // come then, so the typed diameter is handed over here, before the calculator's accept() uses
    // it.
    leaveEditSpralDiameter();

    std::optional<PileCalculator::Problem> problem;
    // If the step fails or reports a problem, the window stays open with the entries as they are.
    // A reported problem also puts the cursor in the field it names.
    if (!run([&] { problem = m_calc.accept(); }))
        return;
    if (problem) {
        widgets::Messages::warning(this, problem->message);
        focusField(fieldWidget(problem->focus));
        return;
    }
    // This is the dialog's own accept(), which closes the window; the calculator's accept() above
    // has already settled the result and text.
    accept();
}

} // namespace shapes
