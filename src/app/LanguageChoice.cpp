/*
 * Maps a stored language number and the system's locale to one of three languages, and turns a
 * language into names and Qt locales. Input that names neither Hebrew nor Arabic falls to English.
 * mayStart() compares the stored language with the system's, and refusal() builds on it, taking
 * the words and the example for its message from displayName() and exampleLocale(). Nothing here
 * keeps state, so the methods may be called in any order.
 */
#include "app/LanguageChoice.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace app {

Language LanguageChoice::fromInterfaceLang(const QString &stored)
{
    bool ok = false;
    // Spaces around the number are ignored, so " 2 " is Arabic, while "2x" fails the conversion
    // and ends as English.
    const int n = stored.trimmed().toInt(&ok);
    if (ok && n == 1)
        return Language::Hebrew;
    if (ok && n == 2)
        return Language::Arabic;
    return Language::English;
}

Language LanguageChoice::fromSystemLocale(const QLocale &system)
{
    // Any Hebrew locale is Hebrew and any Arabic one Arabic, whatever its country.
    if (system.language() == QLocale::Hebrew)
        return Language::Hebrew;
    if (system.language() == QLocale::Arabic)
        return Language::Arabic;
    return Language::English;
}

QString LanguageChoice::name(Language language)
{
    // No default case, so a compiler can warn when a language is added to the enum without a name
    // here.
    switch (language) {
    case Language::Hebrew:
        return u"Hebrew"_s;
    case Language::Arabic:
        return u"Arabic"_s;
    case Language::English:
        break;
    }
    return u"English"_s;
}

QLocale LanguageChoice::locale(Language language)
{
    switch (language) {
    case Language::Hebrew:
        return QLocale(QLocale::Hebrew, QLocale::Israel);
    case Language::Arabic:
        return QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    case Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale LanguageChoice::numberLocale(Language language)
{
    if (language == Language::Arabic)
        return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates);
    return locale(language);
}

QString LanguageChoice::displayName(Language language)
{
    // The same words as the language list of the first-run window.
    switch (language) {
    case Language::Hebrew:
        return QCoreApplication::translate("app::LanguageChoice", "Hebrew");
    case Language::Arabic:
        return QCoreApplication::translate("app::LanguageChoice", "Arabic");
    case Language::English:
        break;
    }
    return QCoreApplication::translate("app::LanguageChoice", "English");
}

QString LanguageChoice::exampleLocale(Language language)
{
    // For Arabic, locale() is named "ar_SA" and the result is "ar_SA.UTF-8".
    return locale(language).name() + u".UTF-8"_s;
}

bool LanguageChoice::mayStart(Language stored, const QLocale &system)
{
    // A Hebrew database under a French system locale is refused, since fromSystemLocale() gives
    // English there.
    return stored == Language::English || stored == fromSystemLocale(system);
}

QString LanguageChoice::refusal(Language stored, const QLocale &system)
{
    if (mayStart(stored, system))
        return {};
    return QCoreApplication::translate("app::LanguageChoice",
                                       "Bendwright cannot start: this database works in %1, but the system's "
                                       "locale is %2, which is not a %1 locale.\nStart the program under a "
                                       "%1 locale, for example with LANG=%3 (any %1 locale will do).")
        .arg(displayName(stored), system.name(), exampleLocale(stored));
}

} // namespace app
