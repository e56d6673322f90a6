#pragma once

#include "app/LanguageChoice.h"

#include <QString>
#include <QStringList>

namespace app {

// Puts the whole program into one language: installs Qt's own translation of the standard buttons
// (qtbase_he / qtbase_ar) and the program's own translation for that language
// (":/i18n/bendwright_he.qm" or "_ar.qm"), sets the layout direction from the language's locale and makes
// LanguageChoice::numberLocale the default locale, so that every number is written in Latin digits.
class LanguageManager final
{
public:
    static void apply(Language language);
    static Language current();
    // Names of the embedded program translations loaded for the current language (for tests and diagnostics).
    static QStringList loadedTranslations();
};

} // namespace app
