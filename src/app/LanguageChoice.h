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
    // The system's number: any Hebrew locale 1, any Arabic locale 2, anything else 3.
    static Language fromSystemLocale(const QLocale &system);
    // "Hebrew", "Arabic" or "English", never translated.
    static QString name(Language language);
    // The language's name in the interface's language.
    static QString displayName(Language language);
    // A locale of the language to start the program under (LANG=...).
    static QString exampleLocale(Language language);
    // The locale whose texts and direction the interface uses.
    static QLocale locale(Language language);
    // The default locale while the language is in use: the language with Latin digits and '.' as the
    // decimal point (Arabic as written in the Emirates), as the stored numeric texts need.
    static QLocale numberLocale(Language language);

    // English starts anywhere; Hebrew and Arabic need a system locale of the same language.
    static bool mayStart(Language stored, const QLocale &system);
    // Empty when the program may start in the stored language; otherwise the message that ends it, in
    // the interface's language: the locale found and a locale to start under.
    static QString refusal(Language stored, const QLocale &system);
};

} // namespace app
