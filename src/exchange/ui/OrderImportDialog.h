#pragma once

#include "exchange/OrderImport.h"

#include <QDialog>

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace exchange {

// The order import wizard: the sender and the site from the transfer file's header (editable), the
// order the lines go to, and a customer lookup for display.
class OrderImportDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderImportDialog)

public:
    explicit OrderImportDialog(QWidget *parent = nullptr);

    // The customer lookup: key and name, or key -1.
    void setPickCustomer(std::function<std::pair<qint64, QString>()> pick)
    {
        m_pickCustomer = std::move(pick);
    }
    // Fills the boxes from the header; false (after the message) when it has fewer than five lines.
    bool setHeader(const QStringList &headerLines, const QString &orderNum);
    ImportHeader header() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void pickCustomer();

    std::function<std::pair<qint64, QString>()> m_pickCustomer;
    QLabel *m_senderLabel = nullptr;
    QLabel *m_orderNumLabel = nullptr;
    QLabel *m_siteLabel = nullptr;
    QLabel *m_addrsLabel = nullptr;
    QLabel *m_cstmrLabel = nullptr;
    QLabel *m_intoLabel = nullptr;
    QLineEdit *SenderNameEdit = nullptr;
    QLineEdit *SenderOrderNum = nullptr;
    QLineEdit *SiteNameEdit = nullptr;
    QLineEdit *SiteAddrsEdit = nullptr;
    QLineEdit *CstmrNumEdit = nullptr;
    QLineEdit *OrderNum = nullptr;
    QPushButton *DoneBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
};

} // namespace exchange
