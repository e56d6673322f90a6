// README's section on bendwright-cli names every command of the registry with every option it takes.
#include "CliRunner.h"
#include "app/cli/CliCommand.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCliReadme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCommandAndOption_data();
    void everyCommandAndOption();
    void helpIsGeneratedFromTheDeclaration();
    void helpOfEachCommand();

private:
    QStringList m_rows; // the rows of README's command table
};

void TestCliReadme::initTestCase()
{
    QFile readme(QStringLiteral(BW_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.errorString()));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section = text.indexOf(u"\n## bendwright-cli\n"_s);
    QVERIFY(section >= 0);
    const qsizetype next = text.indexOf(u"\n## "_s, section + 1);
    for (const QString &line : text.mid(section, next - section).split(u'\n'))
        if (line.startsWith(u"| `"_s))
            m_rows << line;
    QVERIFY(!m_rows.isEmpty());
}

void TestCliReadme::everyCommandAndOption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words"); // the options and plain arguments its row must name
    const cli::CliCommandList commands = cli::allCommands();
    QVERIFY(commands.size() > 10);
    for (const cli::CliCommand &c : commands) {
        QStringList words;
        for (const cli::OptionSpec &o : c.options)
            words << u"--"_s + o.name;
        // A plain argument by its first form ("OUT.pdf" of "OUT.pdf|OUT.xlsx|OUT.rtf").
        for (const cli::ArgumentSpec &a : c.arguments)
            words << a.name.section(u'|', 0, 0);
        QTest::newRow(qPrintable(c.name)) << c.name << words;
    }
}

void TestCliReadme::everyCommandAndOption()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    QString row;
    for (const QString &r : std::as_const(m_rows))
        if (r.startsWith(u"| `"_s + name + u' ') || r.startsWith(u"| `"_s + name + u'`'))
            row = r;
    QVERIFY2(!row.isEmpty(), qPrintable(u"README has no row for "_s + name));
    // The row's first cell: the command as it is typed.
    const QString usage = row.section(u" | "_s, 0, 0);
    for (const QString &word : std::as_const(words)) {
        // "--to" must not pass on "--to-package".
        const bool named = !word.startsWith(u"--"_s)
                               ? usage.contains(word)
                               : usage.contains(word + u' ') || usage.contains(word + u']') ||
                                     usage.contains(word + u'`') || usage.contains(word + u'\\');
        QVERIFY2(named, qPrintable(name + u": "_s + word + u" is not in README"_s));
    }
}

// The usage line lists what the declaration holds, required options bare and the rest in brackets.
void TestCliReadme::helpIsGeneratedFromTheDeclaration()
{
    const cli::CliCommandList commands = cli::allCommands();
    const QString help = cli::toolHelp(commands);
    for (const cli::CliCommand &c : commands) {
        QVERIFY2(help.contains(c.usage()), qPrintable(c.name));
        QVERIFY(c.help().contains(c.summary));
        for (const cli::OptionSpec &o : c.options) {
            const QString shown = u"--"_s + o.name + (o.valueName.isEmpty() ? QString() : u' ' + o.valueName);
            QVERIFY2(c.usage().contains(o.required ? QString(u' ' + shown) : QString(u'[' + shown + u']')),
                     qPrintable(c.name + u": "_s + o.name));
            QVERIFY2(c.help().contains(shown), qPrintable(c.name + u": "_s + o.name));
        }
    }
}

// The tool prints the same help the registry makes, for the whole tool and for each command.
void TestCliReadme::helpOfEachCommand()
{
    const cli::CliCommandList commands = cli::allCommands();
    testing::CliRun r = testing::cli({u"help"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, cli::toolHelp(commands));
    for (const cli::CliCommand &c : commands) {
        r = testing::cli(QStringList{u"help"_s} + c.name.split(u' '));
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, c.help());
    }
    r = testing::cli({u"help"_s, u"frobnicate"_s});
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(u"Unknown command: frobnicate"_s));
}

QTEST_GUILESS_MAIN(TestCliReadme)
#include "test_cli_readme.moc"
