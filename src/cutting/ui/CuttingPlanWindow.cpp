/*
 * Shows a form of cutting options, asks a supplied planner for a plan and lists its figures in a
 * grid with a total row. settings() turns the fields into PlanSettings, makePlan() hands these to
 * m_planner, and a plan that comes back is stored in m_plan and drawn by showPlan(). Preview and
 * the keeping of remnants work from that stored plan, so options edited after planning do not
 * affect them until the next plan. m_plan and m_kept decide which buttons are enabled, so code
 * that changes either has to call updateButtons() afterwards.
 */
#include "cutting/ui/CuttingPlanWindow.h"

#include "cutting/CuttingListReport.h"
#include "cutting/StockLengthsText.h"
#include "report/ui/ReportPreview.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace cutting {

namespace {

// The order is the column order on screen. The texts array in showPlan() and the header labels in
// retranslate() are filled by position, so a new column goes before GridColumnCount and into both
// lists at the same place.
enum GridColumn { Diameter, Item, Bars, Used, Made, ScrapMm, ScrapKg, ScrapPercent, Bound, GridColumnCount };

// Restores the cursor however the plan ends.
struct WaitCursor
{
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the two
    // to a scope covers an early return or an exception too, and a copy would restore once too
    // often.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QTableWidgetItem *figure(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

} // namespace

// Both callbacks are called later without a test for being empty, so they must be set. The widgets
// are created without texts; retranslate() fills these in at the end and again after a language
// change.
CuttingPlanWindow::CuttingPlanWindow(const PlanSettings &settings, Planner planner, Keeper keeper,
                                     QWidget *parent)
    : QDialog(parent), m_settings(settings), m_planner(std::move(planner)), m_keeper(std::move(keeper))
{
    setObjectName(u"frmCuttingPlan"_s);

    ScopeLabel = new QLabel(this);
    ScopeLabel->setObjectName(u"ScopeLabel"_s);
    QFont big = ScopeLabel->font();
    big.setBold(true);
    ScopeLabel->setFont(big);

    StockLabel = new QLabel(this);
    StockLengthsEdit = new QLineEdit(this);
    StockLengthsEdit->setObjectName(u"StockLengthsEdit"_s);
    // Lengths read left to right in every language.
    StockLengthsEdit->setLayoutDirection(Qt::LeftToRight);
    StockLengthsEdit->setText(stockLengthsText(settings.stockLengths));
    StockLabel->setBuddy(StockLengthsEdit);

    MinRemnantLabel = new QLabel(this);
    MinRemnantSpin = new QSpinBox(this);
    MinRemnantSpin->setObjectName(u"MinRemnantSpin"_s);
    MinRemnantSpin->setRange(0, kLongestStock);
    MinRemnantSpin->setSingleStep(100);
    // A minimum above kLongestStock means that offcuts are not kept. With INT_MAX, as settings()
    // writes it, the box starts unticked and the disabled spin box shows 1000, ready for when
    // keeping is switched on.
    const bool keeps = settings.minRemnant <= kLongestStock;
    MinRemnantSpin->setValue(keeps ? settings.minRemnant : 1000);
    MinRemnantLabel->setBuddy(MinRemnantSpin);

    UseRemnantsCheck = new QCheckBox(this);
    UseRemnantsCheck->setObjectName(u"UseRemnantsCheck"_s);
    UseRemnantsCheck->setChecked(settings.useRemnants);
    KeepRemnantsCheck = new QCheckBox(this);
    KeepRemnantsCheck->setObjectName(u"KeepRemnantsCheck"_s);
    KeepRemnantsCheck->setChecked(keeps);
    connect(KeepRemnantsCheck, &QCheckBox::toggled, MinRemnantSpin, &QWidget::setEnabled);
    // setChecked() above ran before the connection existed, so the first enabled state has to be
    // set by hand.
    MinRemnantSpin->setEnabled(keeps);

    PlanGrid = new QTableWidget(0, GridColumnCount, this);
    PlanGrid->setObjectName(u"PlanGrid"_s);
    PlanGrid->verticalHeader()->hide();
    PlanGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The call without a section sets every column, so it has to come before the one that lets the
    // item column stretch.
    PlanGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    PlanGrid->horizontalHeader()->setSectionResizeMode(Item, QHeaderView::Stretch);
    PlanGrid->setMinimumSize(760, 240);
    // Tab leaves the grid: it only shows figures.
    PlanGrid->setTabKeyNavigation(false);

    SkippedLabel = new QLabel(this);
    SkippedLabel->setObjectName(u"SkippedLabel"_s);

    PlanBtn = new QPushButton(this);
    PlanBtn->setObjectName(u"PlanBtn"_s);
    widgets::CommandKeys::bind(PlanBtn, Qt::Key_F5);
    connect(PlanBtn, &QPushButton::clicked, this, &CuttingPlanWindow::makePlan);
    PreviewBtn = new QPushButton(this);
    PreviewBtn->setObjectName(u"PreviewBtn"_s);
    widgets::CommandKeys::bind(PreviewBtn, Qt::Key_F12);
    connect(PreviewBtn, &QPushButton::clicked, this, &CuttingPlanWindow::showPreview);
    KeepBtn = new QPushButton(this);
    KeepBtn->setObjectName(u"KeepBtn"_s);
    widgets::CommandKeys::bind(KeepBtn, QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(KeepBtn, &QPushButton::clicked, this, &CuttingPlanWindow::keepRemnants);
    RemnantsBtn = new QPushButton(this);
    RemnantsBtn->setObjectName(u"RemnantsBtn"_s);
    widgets::CommandKeys::bind(RemnantsBtn, QKeySequence(Qt::CTRL | Qt::Key_M));
    RemnantsBtn->setVisible(false);
    connect(RemnantsBtn, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (m_openRemnants)
            m_openRemnants();
    });
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    widgets::CommandKeys::showKey(CloseBtn, Qt::Key_Escape);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Push buttons in a QDialog are auto-default, so Enter in the stock lengths field would
    // otherwise press one of them.
    for (QPushButton *button : {PlanBtn, PreviewBtn, KeepBtn, RemnantsBtn, CloseBtn})
        button->setAutoDefault(false);

    auto *options = new QFormLayout;
    options->addRow(StockLabel, StockLengthsEdit);
    options->addRow(MinRemnantLabel, MinRemnantSpin);
    auto *checks = new QHBoxLayout;
    checks->addWidget(KeepRemnantsCheck);
    checks->addWidget(UseRemnantsCheck);
    checks->addStretch();
    options->addRow(checks);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {PlanBtn, PreviewBtn, KeepBtn, RemnantsBtn})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);

    auto *main = new QVBoxLayout(this);
    main->addWidget(ScopeLabel);
    main->addLayout(options);
    main->addWidget(PlanGrid, 1);
    main->addWidget(SkippedLabel);
    main->addLayout(buttons);

    setTabOrder(StockLengthsEdit, MinRemnantSpin);
    setTabOrder(MinRemnantSpin, KeepRemnantsCheck);
    setTabOrder(KeepRemnantsCheck, UseRemnantsCheck);
    setTabOrder(UseRemnantsCheck, PlanGrid);
    StockLengthsEdit->setFocus();
    retranslate();
    // There is no plan yet, so this leaves the grid without rows and disables Preview and Keep.
    showPlan();
}

void CuttingPlanWindow::setRemnantsOpener(std::function<void()> open)
{
    m_openRemnants = std::move(open);
    RemnantsBtn->setVisible(bool(m_openRemnants));
}

void CuttingPlanWindow::setScopeText(const QString &text)
{
    // Kept because retranslate() rebuilds the label from it, with a direction mark in front, and
    // showPreview() passes it to the printed list.
    m_scopeText = text;
    ScopeLabel->setVisible(!text.isEmpty());
    retranslate();
}

std::optional<PlanSettings> CuttingPlanWindow::settings() const
{
    const auto lengths = parseStockLengths(StockLengthsEdit->text());
    if (!lengths)
        return std::nullopt;
    // Starts from the settings given at construction, so that fields the window has no control for
    // pass through unchanged.
    PlanSettings s = m_settings;
    s.stockLengths = *lengths;
    // Not keeping offcuts: no offcut is long enough to keep.
    s.minRemnant = KeepRemnantsCheck->isChecked() ? MinRemnantSpin->value() : std::numeric_limits<int>::max();
    s.useRemnants = UseRemnantsCheck->isChecked();
    return s;
}

// Checks the options, runs the planner and replaces the plan only when that succeeds. The result
// goes into a local first, so after a mistyped length or a planner error the earlier plan, its
// grid and m_kept stay as they were.
void CuttingPlanWindow::makePlan()
{
    const auto s = settings();
    if (!s) {
        widgets::Messages::warning(this, tr("The stock lengths must be whole millimetres between %1 and %2, "
                                            "separated by commas, for example 12000,14000.")
                                             .arg(kShortestStock)
                                             .arg(kLongestStock));
        StockLengthsEdit->setFocus();
        StockLengthsEdit->selectAll();
        return;
    }
    std::optional<CuttingPlan> plan;
    {
        WaitCursor wait;
        if (!widgets::Messages::guard(this, [&] { plan = m_planner(*s); }))
            return;
    }
    m_plan = std::move(plan);
    // A new plan has not been recorded yet, so its remnants may be kept even if those of the plan
    // before it were.
    m_kept = false;
    showPlan();
}

void CuttingPlanWindow::showPreview()
{
    if (!m_plan)
        return;
    CuttingListReport list(*m_plan, m_companyName, m_scopeText);
    list.report().setLayoutDirection(layoutDirection());
    report::ReportPreview::preview(list.report(), this);
}

// Passes the plan to the keeper after a confirmation. A refusal or an error returns before m_kept
// is set, so the user can try again with the same plan.
void CuttingPlanWindow::keepRemnants()
{
    if (!m_plan || m_kept)
        return;
    // Either count alone is enough to go on: a plan that makes 0 remnants and uses 2 still has to
    // take those 2 out of the stock.
    if (m_plan->remnantsMade == 0 && m_plan->remnantsUsed == 0) {
        widgets::Messages::information(this, tr("This plan neither makes nor uses a remnant."));
        return;
    }
    if (!widgets::Messages::ask(this, tr("Keep the %1 offcuts this plan makes as remnants and take the %2 "
                                         "remnants it uses from the remnant stock?")
                                          .arg(m_plan->remnantsMade)
                                          .arg(m_plan->remnantsUsed)))
        return;
    if (!widgets::Messages::guard(this, [&] { m_keeper(*m_plan); }))
        return;
    // The remnant stock has changed: this plan cannot be kept twice.
    m_kept = true;
    updateButtons();
    widgets::Messages::information(this, tr("The remnants were recorded."));
}

// Rebuilds the grid from m_plan: one row per item plan, then a total row. Without a plan the grid
// stays empty; a plan without items still gets its total row.
void CuttingPlanWindow::showPlan()
{
    PlanGrid->setRowCount(0);
    if (m_plan) {
        const auto addRow = [this](const QString &diameter, const QString &item, int bars, int used, int made,
                                   long long scrapMm, double scrapKg, double percent, double bound) {
            const int row = PlanGrid->rowCount();
            PlanGrid->insertRow(row);
            // Positions must match GridColumn. QString::number() ignores the locale, so the
            // decimals have a point whatever the language.
            const QString texts[GridColumnCount] = {diameter,
                                                    item,
                                                    QString::number(bars),
                                                    QString::number(used),
                                                    QString::number(made),
                                                    QString::number(scrapMm),
                                                    QString::number(scrapKg, 'f', 1),
                                                    QString::number(percent, 'f', 1),
                                                    QString::number(bound, 'f', 2)};
            for (int c = 0; c < GridColumnCount; ++c) {
                QTableWidgetItem *cell = figure(texts[c]);
                if (c == Item)
                    cell->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
                PlanGrid->setItem(row, c, cell);
            }
        };
        // The total's bound is added up here, while its other figures come ready from the plan.
        // Items with bounds 3.25 and 4.50 give 7.75; the scrap percentage is not a sum of the
        // rows.
        double bound = 0;
        for (const ItemPlan &i : m_plan->items) {
            bound += i.bound;
            addRow(QString::number(i.diameter), i.itemName, i.bars, i.remnantsUsed, i.remnantsMade, i.scrapMm,
                   i.scrapKg, i.scrapPercent, i.bound);
        }
        const CuttingPlan &p = *m_plan;
        addRow(QString(), tr("Total"), p.bars, p.remnantsUsed, p.remnantsMade, p.scrapMm, p.scrapKg,
               p.scrapPercent, bound);
        QFont bold = PlanGrid->font();
        bold.setBold(true);
        for (int c = 0; c < GridColumnCount; ++c)
            PlanGrid->item(PlanGrid->rowCount() - 1, c)->setFont(bold);
    }
    // Needed here for SkippedLabel, whose text depends on m_plan.
    retranslate();
    updateButtons();
}

void CuttingPlanWindow::updateButtons()
{
    PreviewBtn->setEnabled(m_plan.has_value());
    // Preview stays available after keeping, while Keep waits for the next plan.
    KeepBtn->setEnabled(m_plan.has_value() && !m_kept);
}

void CuttingPlanWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CuttingPlanWindow::retranslate()
{
    setWindowTitle(tr("Cutting plan"));
    // A scope of digits alone has no direction of its own: it starts on the window's reading side.
    const QChar mark = layoutDirection() == Qt::RightToLeft ? QChar(0x200F) : QChar(0x200E);
    ScopeLabel->setText(m_scopeText.isEmpty() ? QString() : mark + m_scopeText);
    StockLabel->setText(tr("Stock lengths (mm)"));
    MinRemnantLabel->setText(tr("Shortest kept offcut (mm)"));
    KeepRemnantsCheck->setText(tr("Keep long offcuts as remnants"));
    UseRemnantsCheck->setText(tr("Cut from remnants first"));
    PlanGrid->setHorizontalHeaderLabels({tr("Diameter"), tr("Item"), tr("Bars"), tr("Remnants used"),
                                         tr("Remnants made"), tr("Scrap (mm)"), tr("Scrap (kg)"),
                                         tr("Scrap %"), tr("Lower bound")});
    // Tells apart no plan yet, a plan with neither items nor skipped lines, and the rest. A plan
    // that skipped all its lines belongs to the rest, so the number left out is shown.
    if (!m_plan)
        SkippedLabel->setText(tr("Press Plan to plan the cutting."));
    else if (m_plan->items.empty() && m_plan->skipped.empty())
        SkippedLabel->setText(tr("Nothing to cut."));
    else
        SkippedLabel->setText(
            tr("Lines left out: %1   Warnings: %2").arg(m_plan->skipped.size()).arg(m_plan->warnings.size()));
    PlanBtn->setText(tr("Plan"));
    PreviewBtn->setText(tr("Preview"));
    KeepBtn->setText(tr("Keep remnants"));
    RemnantsBtn->setText(tr("Remnant stock"));
    CloseBtn->setText(tr("Close"));
}

} // namespace cutting
