#pragma once

#include <QLocale>
#include <QString>

namespace app {

// The interface languages, numbered as info.InterfaceLang stores them.
enum class Language { Hebrew = 1, Arabic = 2, English = 3 };

// The language choice made once, before the login window shows: the stored InterfaceLang
// against the language of the system the program runs under.
class LanguageChoice final
{
public:
    // "1" Hebrew, "2" Arabic; anything else (other numbers, text, empty) English.
    static Language fromInterfaceLang(const QString &stored);
    // The system's number: Hebrew 1, Arabic (Saudi Arabia) 2, anything else 3.
    static Language fromSystemLocale(const QLocale &system);
    // "Hebrew", "Arabic" or "English" (the names the refusal message uses; never translated).
    static QString name(Language language);
    // The locale whose texts and direction the interface uses.
    static QLocale locale(Language language);
    // The default locale while the language is in use: the language with Latin digits and '.' as the
    // decimal point (Arabic as written in the Emirates), as the stored numeric texts need.
    static QLocale numberLocale(Language language);

    // Empty when the program may start in the stored language; otherwise the message that ends it.
    // English starts anywhere; Hebrew and Arabic need a system of the same language.
    static QString refusal(Language stored, Language system);
};

} // namespace app
