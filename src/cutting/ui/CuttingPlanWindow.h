#pragma once

#include "cutting/CuttingPlan.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace cutting {

// The cutting plan of a scope: its options, the plan's figures per item and the lines left out; the
// printed list in the preview, and the plan's remnants kept. The window reads and writes nothing itself:
// it is given what makes a plan for the options and what keeps a plan's remnants.
//   CuttingPlanWindow w(PlanSettings::fromSettings(settings), planner, keeper, this);
//   w.setScopeText(tr("Order %1").arg(n));  w.exec();
class CuttingPlanWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CuttingPlanWindow)

public:
    // Both may throw; the error is shown and the window stays as it was.
    using Planner = std::function<CuttingPlan(const PlanSettings &settings)>;
    using Keeper = std::function<void(const CuttingPlan &plan)>;

    CuttingPlanWindow(const PlanSettings &settings, Planner planner, Keeper keeper,
                      QWidget *parent = nullptr);

    // What the plan covers ("Orders 1200-1210"): in the window and on the printed list.
    void setScopeText(const QString &text);
    void setCompanyName(const QString &name) { m_companyName = name; }

    // The options as typed; nothing when the stock lengths are not understood.
    std::optional<PlanSettings> settings() const;
    const std::optional<CuttingPlan> &plan() const { return m_plan; }

    // The buttons' actions (F5, F12, Ctrl+K).
    void makePlan();
    void showPreview();
    void keepRemnants();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showPlan();
    void updateButtons();

    PlanSettings m_settings;
    Planner m_planner;
    Keeper m_keeper;
    QString m_scopeText;
    QString m_companyName;
    std::optional<CuttingPlan> m_plan;
    bool m_kept = false;

    QLabel *ScopeLabel = nullptr;
    QLabel *StockLabel = nullptr;
    QLineEdit *StockLengthsEdit = nullptr;
    QLabel *MinRemnantLabel = nullptr;
    QSpinBox *MinRemnantSpin = nullptr;
    QCheckBox *UseRemnantsCheck = nullptr;
    QCheckBox *KeepRemnantsCheck = nullptr;
    QTableWidget *PlanGrid = nullptr;
    QLabel *SkippedLabel = nullptr;
    QPushButton *PlanBtn = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QPushButton *KeepBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
};

} // namespace cutting
