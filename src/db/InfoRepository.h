#pragma once

#include <QString>

#include <optional>

namespace db {

class Database;

// The outgoing-mail account as the info row stores it.
struct MailAccountRow
{
    QString from;            // MLFrom
    QString host;            // MLHost
    std::optional<int> port; // MLPort
    QString login;           // MLLogin
    QString storedPassword;  // MLPass, in its stored (encoded) form
    QString sign;            // EMailSign
    double shklDlr = 0;      // the sending method: above 0 the program's own SMTP
};

// The single info row: the company's settings kept in the database.
class InfoRepository final
{
public:
    explicit InfoRepository(Database &db);

    // How many info rows there are (one in a complete database).
    qint64 rowCount();
    void setInterfaceLang(const QString &lang);

    // The mail account; nullopt when there is no info row.
    std::optional<MailAccountRow> mailAccount();
    // Writes the mail account (ShklDlr as a whole number); false when there is no info row.
    bool setMailAccount(const MailAccountRow &row);

private:
    Database &m_db;
};

} // namespace db
