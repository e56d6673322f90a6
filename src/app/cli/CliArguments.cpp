/*
 * Turns a command's words into checked values, driven by lists of option and argument
 * declarations. parseArguments first scans the raw words for missing or misplaced values, then
 * lets QCommandLineParser split them, and then applies the rules on required, repeated and
 * dependent options and each value's own check. Whatever breaks a rule leaves as a UsageError, so
 * a CliArgs that is returned has passed them all. Rules that span two options, such as the package
 * range, are separate functions a command calls on the result. The same declarations also produce
 * the synopsis and the help text.
 */
#include "app/cli/CliArguments.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace cli {

// The base class gets a UTF-8 copy for what(), while m_message keeps the text as a QString for
// display.
UsageError::UsageError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

namespace {

// Blanks around the number are ignored: " 12 " gives 12, while "1.5" and an empty text fail. The
// value is overwritten even on failure, with 0, so callers have to look at the result first.
bool readWhole(const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

QString dashed(const QString &name)
{
    return u"--"_s + name;
}

// "a, b or c"
QString alternatives(const QStringList &words)
{
    // An empty list gives an empty text and a single word is returned alone; only from two words
    // on is there an "or".
    if (words.size() < 2)
        return words.value(0);
    return words.mid(0, words.size() - 1).join(u", "_s) + u" or "_s + words.last();
}

const OptionSpec *findOption(const QList<OptionSpec> &options, const QString &name)
{
    for (const OptionSpec &o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// The word of the command line that named an unknown option, as the user typed it (without "=value").
QString typedOption(const QStringList &words, const QString &name)
{
    // The parser reports unknown names without their dashes, so the words are searched for the one
    // that matches: for the name "x", the word "-x=3" gives "-x".
    for (const QString &w : words) {
        if (!w.startsWith(u'-'))
            continue;
        QString bare = w.section(u'=', 0, 0);
        if (bare.mid(bare.startsWith(u"--"_s) ? 2 : 1) == name)
            return bare;
    }
    // No word matched, so the dashes are rebuilt by the usual convention: one for a single letter,
    // two for a longer name.
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// What QCommandLineParser would read differently from the rules of this tool, checked first: a value
// that is missing or is the next option, and a value given to a switch.
void checkValuesInPlace(const QList<OptionSpec> &options, const QStringList &words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w == u"--")
            return; // the rest are plain arguments
        if (!w.startsWith(u"--"_s))
            continue;
        const QString name = w.mid(2).section(u'=', 0, 0);
        const OptionSpec *o = findOption(options, name);
        if (!o)
            continue; // the parser reports it
        // "--out=" counts as having a value, an empty one; whether empty will do is left to the
        // option's own check.
        const bool inline_ = w.contains(u'=');
        if (o->valueName.isEmpty()) {
            if (inline_)
                throw UsageError(u"%1 takes no value"_s.arg(dashed(name)));
            continue;
        }
        if (inline_)
            continue;
        // "--out --totals" or "--out -": the option's value is missing, not "--totals" or "-".
        if (i + 1 == words.size() || words.at(i + 1) == u"-" || words.at(i + 1).startsWith(u"--"_s))
            throw UsageError(u"%1 needs a value"_s.arg(dashed(name)));
        // The next word is this option's value, even one with a single dash such as -5, so the
        // scan continues after it.
        ++i;
    }
}

void checkValue(const QString &what, const ValueCheck &check, const QString &value)
{
    // A check without a function accepts any value, which is how options with free text are
    // declared.
    if (check.accepts && !check.accepts(value))
        throw UsageError(u"%1 takes %2, not \"%3\""_s.arg(what, check.takes, value));
}

} // namespace

ValueCheck wholeNumber()
{
    return {u"a whole number"_s, [](const QString &text) {
                qint64 v = 0;
                return readWhole(text, v);
            }};
}

ValueCheck wholeNumber(qint64 low, qint64 high)
{
    // Both ends are allowed: with 1 and 999, the values 1 and 999 pass, while 0, 1000 and "x" are
    // refused.
    return {u"a whole number from %1 to %2"_s.arg(low).arg(high), [low, high](const QString &text) {
                qint64 v = 0;
                return readWhole(text, v) && v >= low && v <= high;
            }};
}

ValueCheck wholeNumber(const base::ValueBounds::Range &bounds)
{
    return wholeNumber(qint64(bounds.low), qint64(bounds.high));
}

// Case and outer blanks are ignored, so " HE " passes for "he". The value is stored as typed, and
// code that reads it has to trim and fold it again, as languageOf does.
ValueCheck oneOf(const QStringList &words)
{
    return {alternatives(words),
            [words](const QString &text) { return words.contains(text.trimmed(), Qt::CaseInsensitive); }};
}

ValueCheck fileName()
{
    return {u"a file name"_s, [](const QString &text) { return !text.trimmed().isEmpty(); }};
}

OptionSpec orderOption()
{
    return {u"order"_s, u"N"_s, u"the order's number"_s, true, false, wholeNumber()};
}

OptionSpec outOption(const QString &valueName)
{
    return {u"out"_s, valueName, u"the file to write"_s, true, false, fileName()};
}

// The last field ties --copies to --printer: parseArguments refuses a number of copies without a
// printer.
QList<OptionSpec> printerOptions()
{
    return {
        {u"printer"_s, u"NAME"_s, u"print on this queue of the system's print service instead of --out"_s},
        {u"copies"_s, u"N"_s, u"how many copies (default: 1)"_s, false, false, wholeNumber(1, 999),
         u"printer"_s}};
}

// outOption declares --out as required, so a printing command has to relax it with optional();
// otherwise parseArguments would refuse --printer alone before this check is reached.
void requireOutOrPrinter(const CliArgs &args)
{
    const bool out = args.has(u"out"_s);
    const bool printer = args.has(u"printer"_s);
    if (out && printer)
        throw UsageError(u"give --out or --printer, not both"_s);
    if (!out && !printer)
        throw UsageError(u"give --out FILE.pdf, or --printer NAME to print"_s);
}

QList<OptionSpec> packageRangeOptions()
{
    // Read whole by packageRange(), which names the range in its one message.
    return {{u"from-package"_s, u"A"_s, u"the first package (default: the first)"_s},
            {u"to-package"_s, u"B"_s, u"the last package (default: the last)"_s}};
}

OptionSpec userOption()
{
    return {u"user"_s, u"UKEY"_s, u"the user's key"_s, false, false, wholeNumber()};
}

OptionSpec langOption()
{
    return {
        u"lang"_s, u"he|ar|en"_s, u"the language: he (Hebrew), ar (Arabic) or en (English); 1, 2 or 3 too"_s,
        false,     false,         oneOf({u"he"_s, u"ar"_s, u"en"_s, u"1"_s, u"2"_s, u"3"_s})};
}

app::Language languageOf(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == u"he" || v == u"1")
        return app::Language::Hebrew;
    if (v == u"ar" || v == u"2")
        return app::Language::Arabic;
    // Anything else ends here, including an empty text, so a value that was not checked by
    // langOption would silently mean English.
    return app::Language::English;
}

OptionSpec configOption()
{
    return {
        u"config"_s,
        u"FILE"_s,
        u"the settings file (default: Bendwright.ini beside this program, or in ~/.config/bendwright when "
        u"this program's folder is not writable); before the command"_s,
        false,
        false,
        fileName()};
}

qint64 CliArgs::number(const QString &option, qint64 fallback) const
{
    qint64 v = fallback;
    // The fallback covers only an option that was not given. A given text that is no number would
    // yield 0, so the option has to be declared with a whole-number check.
    if (has(option))
        readWhole(value(option), v);
    return v;
}

CliArgs parseArguments(const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments,
                       const QStringList &words)
{
    checkValuesInPlace(options, words);

    QCommandLineParser parser;
    // Only long options: "-x" is one unknown option, not the switches x.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec &o : options)
        parser.addOption(QCommandLineOption(o.name, o.description, o.valueName));
    // The parser takes the first word for the program's name.
    if (!parser.parse(QStringList{u"bendwright-cli"_s} + words)) {
        // Unknown options are reported before the parser's other errors, in the spelling the user
        // typed.
        if (!parser.unknownOptionNames().isEmpty())
            throw UsageError(
                u"Unexpected option: %1"_s.arg(typedOption(words, parser.unknownOptionNames().first())));
        throw UsageError(parser.errorText());
    }

    CliArgs result;
    for (const OptionSpec &o : options) {
        if (!parser.isSet(o.name)) {
            if (o.required)
                throw UsageError(u"%1 is required"_s.arg(dashed(o.name)));
            continue;
        }
        // A switch has no values, so it gets one empty placeholder; its presence in the table is
        // what has() reports.
        QStringList values = o.valueName.isEmpty() ? QStringList{QString()} : parser.values(o.name);
        if (values.isEmpty())
            values << QString();
        // A repeated option with values shows up as more than one value. A switch always has just
        // the placeholder, so its occurrences are counted in the words themselves: "--totals
        // --totals" counts 2.
        if (!o.repeatable &&
            (values.size() > 1 || (o.valueName.isEmpty() && words.count(dashed(o.name)) > 1)))
            throw UsageError(u"%1 is given more than once"_s.arg(dashed(o.name)));
        if (!o.valueName.isEmpty())
            for (const QString &v : values)
                checkValue(dashed(o.name), o.check, v);
        result.m_values.insert(o.name, values);
    }
    // This needs its own pass after all options are stored, because the option that is needed may
    // be declared later than the one that needs it.
    for (const OptionSpec &o : options)
        if (!o.needs.isEmpty() && result.has(o.name) && !result.has(o.needs))
            throw UsageError(u"%1 goes with %2"_s.arg(dashed(o.name), dashed(o.needs)));

    const QStringList plain = parser.positionalArguments();
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QString &a = plain.at(i);
        // The index is tested first, so a surplus word never reaches arguments.at(i). A lone "-"
        // passes only in a position that accepts standard input.
        if (i >= arguments.size() || (a == u"-" && !arguments.at(i).dashIsStandardInput))
            throw UsageError(u"Unexpected argument: %1"_s.arg(a));
        checkValue(arguments.at(i).name, arguments.at(i).check, a);
    }
    // Plain words fill the declared arguments from the left, so those left without a word are
    // always the last ones.
    for (qsizetype i = plain.size(); i < arguments.size(); ++i)
        if (arguments.at(i).required)
            throw UsageError(u"%1 is required"_s.arg(arguments.at(i).name));
    result.m_plain = plain;
    return result;
}

PackageRange packageRange(const CliArgs &args)
{
    const auto &bounds = base::ValueBounds::Package;
    // Read whole and checked before narrowing: 4294967296 is refused, not wrapped to 0.
    const auto read = [&](const QString &option, double fallback, qint64 &value) {
        value = qint64(fallback);
        return !args.has(option) || (readWhole(args.value(option), value) && bounds.contains(double(value)));
    };
    qint64 from = 0;
    qint64 to = 0;
    // An end that is not given takes its bound: --from-package 5 alone runs from 5 to the highest
    // package. 5 to 5 is a valid range of one, and 5 to 3 is refused.
    if (!read(u"from-package"_s, bounds.low, from) || !read(u"to-package"_s, bounds.high, to) || from > to)
        throw UsageError(u"The package range takes whole numbers from %1 to %2, the first not above the "
                         u"second."_s.arg(bounds.lowText(), bounds.highText()));
    return {int(from), int(to)};
}

// Optional parts stand in brackets, with the repeat dots inside them. A command with orderOption,
// userOption and an argument DEST reads "name --order N [--user UKEY] DEST".
QString synopsis(const QString &name, const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments)
{
    QStringList parts{name};
    for (const OptionSpec &o : options) {
        QString part = dashed(o.name);
        if (!o.valueName.isEmpty())
            part += u' ' + o.valueName;
        if (o.repeatable)
            part += u"..."_s;
        parts << (o.required ? part : u'[' + part + u']');
    }
    for (const ArgumentSpec &a : arguments)
        parts << (a.required ? a.name : u'[' + a.name + u']');
    return parts.join(u' ');
}

QString optionHelp(const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments)
{
    QList<std::pair<QString, QString>> rows;
    for (const OptionSpec &o : options) {
        QString what = o.description;
        // Choices show in the value's name already; a file name goes without saying.
        if (o.check.accepts && !o.valueName.contains(u'|') && o.check.takes != fileName().takes)
            what += u"; "_s + o.check.takes;
        if (!o.needs.isEmpty())
            what += u"; goes with "_s + dashed(o.needs);
        if (o.required)
            what += u"; required"_s;
        rows.append({dashed(o.name) + (o.valueName.isEmpty() ? QString() : u' ' + o.valueName), what});
    }
    for (const ArgumentSpec &a : arguments)
        rows.append({a.name, a.description + (a.required ? QString() : u" (may be left out)"_s)});
    // The left column is as wide as its longest entry plus two blanks. With "--order N" (9) and
    // "--from-package A" (16), both are padded to 18, and after the indent of 2 the descriptions
    // line up.
    qsizetype width = 0;
    for (const auto &[left, right] : rows)
        width = std::max(width, left.size());
    QString text;
    for (const auto &[left, right] : rows)
        text += u"  "_s + left.leftJustified(width + 2) + right + u'\n';
    return text;
}

} // namespace cli
