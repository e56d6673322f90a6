#include "app/LanguageChoice.h"

using namespace Qt::StringLiterals;

namespace app {

Language LanguageChoice::fromInterfaceLang(const QString &stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    if (ok && n == 1)
        return Language::Hebrew;
    if (ok && n == 2)
        return Language::Arabic;
    return Language::English;
}

Language LanguageChoice::fromSystemLocale(const QLocale &system)
{
    if (system.language() == QLocale::Hebrew)
        return Language::Hebrew;
    if (system.language() == QLocale::Arabic && system.territory() == QLocale::SaudiArabia)
        return Language::Arabic;
    return Language::English;
}

QString LanguageChoice::name(Language language)
{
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

QString LanguageChoice::refusal(Language stored, Language system)
{
    if (stored == Language::English || stored == system)
        return {};
    return u"To run Bendwright System,\nPlease set the WINDOWS Default Language to '"_s + name(stored) +
           u'\'';
}

} // namespace app
