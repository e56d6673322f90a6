#pragma once

#include "app/LanguageChoice.h"
#include "base/Settings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

namespace app {

// Offered when the configured database does not exist: company name, language, first administrator.
// It speaks the language the program runs in when it is built (the system's, at start-up) and offers
// that language for the new database.
// Creates the database the same way as `bendwright-cli init` (DatabaseInitializer). When there is no
// settings file yet, it writes one where base::FileLocations says, with a new random database password
// and the DatabaseFile given (empty: Data/Data.ndb beside the settings file).
class FirstRunDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstRunDialog)

public:
    FirstRunDialog(const base::Settings &settings, const QString &iniPath,
                   const QString &newDatabaseFile = {}, QWidget *parent = nullptr);

    // The settings to go on with (re-read after a settings file was written) and the new administrator's
    // code.
    const base::Settings &settings() const { return m_settings; }
    qint64 adminKey() const { return m_adminKey; }

    // A language as the list shows it: its name in the window's language and its own name.
    static QString languageLabel(Language language);

    // Empty when the entries can be used; otherwise what is wrong.
    static QString checkEntries(const QString &company, const QString &admin, const QString &password,
                                const QString &repeat);

protected:
    void accept() override;

private:
    base::Settings m_settings;
    QString m_iniPath;
    QString m_newDatabaseFile;
    qint64 m_adminKey = -1;
    QLineEdit *m_company = nullptr;
    QComboBox *m_language = nullptr;
    QLineEdit *m_admin = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_repeat = nullptr;
};

} // namespace app
