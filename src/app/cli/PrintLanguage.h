#pragma once

#include "app/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace cli {

// The program's translations for the language, installed while the object lives: the texts printed
// on tickets and lists follow the database's language as the desktop program's do.
class PrintLanguage
{
public:
    explicit PrintLanguage(app::Language language)
    {
        const QString code = language == app::Language::Hebrew   ? u"he"_s
                             : language == app::Language::Arabic ? u"ar"_s
                                                                 : QString();
        if (!code.isEmpty()) {
            const QDir dir(u":/i18n"_s);
            for (const QString &file : dir.entryList({u"*_"_s + code + u".qm"_s}, QDir::Files, QDir::Name)) {
                auto t = std::make_unique<QTranslator>();
                if (t->load(dir.filePath(file))) {
                    QCoreApplication::installTranslator(t.get());
                    m_translators.push_back(std::move(t));
                }
            }
        }
        m_locale = QLocale();
        // Numbers stay in Latin digits, as on the desktop.
        QLocale::setDefault(app::LanguageChoice::numberLocale(language));
    }
    ~PrintLanguage()
    {
        for (auto &t : m_translators)
            QCoreApplication::removeTranslator(t.get());
        QLocale::setDefault(m_locale);
    }
    Q_DISABLE_COPY_MOVE(PrintLanguage)

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QLocale m_locale;
};

} // namespace cli
