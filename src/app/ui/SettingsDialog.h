#pragma once
#include "base/Clock.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace widgets {
class DateEdit;
}

namespace app {

// The tools window of the main menu: the ticket printer, the mail settings, compacting and repairing
// the database, and moving old orders to the archive. Works on the data module's connection.
class SettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    // The outgoing-mail settings window (MailAccountDialog), shown modally.
    void setMailSettingsOpener(std::function<void()> opener) { m_mailSettings = std::move(opener); }
    // The day the cut-off is counted from (today unless a test sets it).
    void setToday(const QDate &today) { m_today = today; }

    // The actions of the buttons, also for tests.
    void OptmizeBtnClick();
    void ReIndexsBtnClick();
    void DelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillPrinters();
    void ticketPrinterChanged(int index);
    QDate today() const { return m_today.isValid() ? m_today : base::Clock::today(); }

    std::function<void()> m_mailSettings;
    QDate m_today;
    int m_ticketIndex = -1;

    QLabel *PrintersLbl = nullptr;
    QComboBox *PrintersBox = nullptr;
    QLabel *CartPrntLbl = nullptr;
    QComboBox *CartPrntComboBox = nullptr;
    QPushButton *SMailBtn = nullptr;
    QPushButton *OptmizeBtn = nullptr;
    QPushButton *ReIndexsBtn = nullptr;
    QGroupBox *grpDateBox = nullptr;
    QLabel *dtpDateLbl = nullptr;
    widgets::DateEdit *dtpDate = nullptr;
    QCheckBox *OrderCopyBox = nullptr;
    QPushButton *DelBtn = nullptr;
};

} // namespace app
