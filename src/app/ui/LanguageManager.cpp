#include "app/ui/LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Qt's Arabic for its standard Cancel button, "ألغِ", reads as a word cut short on the file dialogs'
// and message boxes' buttons; the program's own translation, installed after Qt's, gives the noun.
[[maybe_unused]] constexpr const char *StandardCancel = QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel");

struct State
{
    Language language = Language::English;
    std::vector<std::unique_ptr<QTranslator>> translators;
    QStringList loaded;
};

State &state()
{
    static State s;
    return s;
}

QString suffix(Language language)
{
    switch (language) {
    case Language::Hebrew:
        return u"he"_s;
    case Language::Arabic:
        return u"ar"_s;
    case Language::English:
        break;
    }
    return {};
}
} // namespace

void LanguageManager::apply(Language language)
{
    State &s = state();
    for (auto &t : s.translators)
        QCoreApplication::removeTranslator(t.get());
    s.translators.clear();
    s.loaded.clear();
    s.language = language;

    const QString code = suffix(language);
    if (!code.isEmpty()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(u"qtbase_"_s + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            s.translators.push_back(std::move(qt));
        }
        const QDir dir(u":/i18n"_s);
        for (const QString &file : dir.entryList({u"*_"_s + code + u".qm"_s}, QDir::Files, QDir::Name)) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(dir.filePath(file))) {
                QCoreApplication::installTranslator(t.get());
                s.translators.push_back(std::move(t));
                s.loaded << file;
            }
        }
    }
    // Numbers everywhere (spin boxes, counters, QLocale::toString) in Latin digits, as the fields show
    // and store them: the Arabic of the system would otherwise write Arabic-Indic digits.
    QLocale::setDefault(LanguageChoice::numberLocale(language));
    QGuiApplication::setLayoutDirection(LanguageChoice::locale(language).textDirection());
    // Windows that exist already retranslate now, not at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutDirectionChange);
}

Language LanguageManager::current()
{
    return state().language;
}

QStringList LanguageManager::loadedTranslations()
{
    return state().loaded;
}

} // namespace app
