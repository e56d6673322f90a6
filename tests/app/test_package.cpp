// The Debian package made from this build: its name, its control fields with the dependencies
// dpkg-shlibdeps found, every file it installs and nothing else, the desktop entry in three
// languages, the AppStream data, the manual page written from the CLI's own help, the copyright file
// and the changelog. It packages the programs of this build (CPack strips them); without dpkg-deb
// there is nothing to check it with.
#include "app/cli/CliCommand.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The outcome of one external program. A code of -1 means that it did not start or did not end
// normally, and err then holds Qt's description instead of the program's own error output.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both output streams separately. An empty working
// directory leaves the child in the test's own directory.
Run run(const QString &program, const QStringList &args, const QString &workingDir = {})
{
    QProcess p;
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(program, args);
    // The wait has no time limit, since packaging can take longer than Qt's default of 30 seconds.
    // The exit status is checked before the exit code is used, because the code means nothing
    // after a crash.
    if (!p.waitForStarted() || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {-1, {}, p.errorString()};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const QString kAppId = QStringLiteral(BW_APP_ID);
const QString kVersion = QStringLiteral(BW_VERSION);

// The lines of a desktop entry as key → value.
QHash<QString, QString> desktopKeys(const QString &text)
{
    QHash<QString, QString> keys;
    for (const QString &line : text.split(u'\n')) {
        // Splits at the first equals sign, so a value may contain more of them. Group headers have
        // none and are skipped, and a language suffix stays part of the key, as in "Name[he]". If
        // a key occurs twice, the later line wins.
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !line.startsWith(u'#'))
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// A roff page as the reader sees its words: hyphens and font changes unescaped.
QString plainRoff(QString text)
{
    // Removes the zero-width escape first, then turns the others into plain characters. An option
    // written as \-\-name comes out as --name, the form in which the help has it.
    text.remove(u"\\&"_s);
    text.replace(u"\\-"_s, u"-"_s);
    text.remove(QRegularExpression(u"\\\\f[BIRP]"_s));
    text.replace(u"\\(aq"_s, u"'"_s);
    text.replace(u"\\e"_s, u"\\"_s); // last: it makes backslashes
    return text;
}

} // namespace

// Builds, unpacks and parses the package once in initTestCase(); the other slots only read the
// results. Data functions run after that step too, so they may use the architecture found there.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileName();
    void controlFields_data();
    void controlFields();
    void dependsAreComputed_data();
    void dependsAreComputed();
    void everyFileAndNoOther();
    void programsAreStrippedAndRun();
    void desktopEntry_data();
    void desktopEntry();
    void appStreamData();
    void iconSizes();
    void manualPageFollowsTheHelp();
    void copyrightAndChangelog();

private:
    // Turns a path inside the package, written without a leading slash, into the path of the
    // unpacked file.
    QString file(const QString &path) const { return m_root.filePath(path); }
    QString text(const QString &path) const;
    QString gunzip(const QString &path) const;

    QString m_arch;
    QString m_deb;
    QTemporaryDir m_root; // the package's files, unpacked
    // Control fields by name. A field that spans several lines keeps its line breaks.
    QHash<QString, QString> m_fields;
};

// Returns an empty string when the file cannot be opened, so a missing file shows up as a failed
// content check in the caller.
QString TestPackage::text(const QString &path) const
{
    QFile f(file(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Writes the unpacked text to standard output and leaves the .gz in place, so the file list of the
// package does not change between tests. The exit code is not passed on.
QString TestPackage::gunzip(const QString &path) const
{
    return run(u"gzip"_s, {u"-dc"_s, file(path)}).out;
}

void TestPackage::initTestCase()
{
    // A skip at this point skips all the tests of the class, not only this function.
    if (QStandardPaths::findExecutable(u"dpkg-deb"_s).isEmpty())
        QSKIP("dpkg-deb is not installed: there is no package to check");
    QVERIFY(m_root.isValid());
    const Run arch = run(u"dpkg"_s, {u"--print-architecture"_s});
    QCOMPARE(arch.code, 0);
    m_arch = arch.out.trimmed();

    // Packaged from this build's own programs, as .ci/run installs it.
    const QString packageDir = QStringLiteral(BW_BUILD_DIR "/package");
    // Removes the result of an earlier run, because an old package left in the folder would break
    // the check for exactly one .deb below.
    QDir(packageDir).removeRecursively();
    // CPack runs in the build directory, where it finds the configuration CMake generated, and -B
    // sends its output to the separate package folder.
    const Run cpack =
        run(QStringLiteral(BW_CPACK), {u"-G"_s, u"DEB"_s, u"-B"_s, packageDir}, QStringLiteral(BW_BUILD_DIR));
    QVERIFY2(cpack.code == 0, qPrintable(cpack.out + cpack.err));
    const QStringList debs = QDir(packageDir).entryList({u"*.deb"_s}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(packageDir).filePath(debs.first());

    // Only extracts the files: nothing is installed and no maintainer script runs, so no special
    // rights are needed.
    const Run unpack = run(u"dpkg-deb"_s, {u"-x"_s, m_deb, m_root.path()});
    QVERIFY2(unpack.code == 0, qPrintable(unpack.err));
    const Run fields = run(u"dpkg-deb"_s, {u"-f"_s, m_deb});
    QVERIFY2(fields.code == 0, qPrintable(fields.err));
    QString last;
    for (const QString &line : fields.out.split(u'\n')) {
        // A line that starts with a space continues the field before it. It is appended with its
        // line break, which controlFields() later uses to tell a full description from a bare
        // synopsis.
        if (line.startsWith(u' ')) {
            m_fields[last] += u'\n' + line;
        } else if (const qsizetype colon = line.indexOf(u':'); colon > 0) {
            // Cuts at the first colon, so colons in the value survive.
            last = line.left(colon);
            m_fields.insert(last, line.mid(colon + 1).trimmed());
        }
    }
}

void TestPackage::fileName()
{
    // The name has to agree with the version and architecture that the control fields are checked
    // against.
    QCOMPARE(QFileInfo(m_deb).fileName(), u"bendwright_%1_%2.deb"_s.arg(kVersion, m_arch));
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("Package") << u"Package"_s << u"bendwright"_s;
    QTest::newRow("Version") << u"Version"_s << kVersion;
    QTest::newRow("Architecture") << u"Architecture"_s << m_arch;
    QTest::newRow("Section") << u"Section"_s << u"misc"_s;
    QTest::newRow("Priority") << u"Priority"_s << u"optional"_s;
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    // A missing field reads as an empty string, and since no row expects an empty value, it fails
    // here.
    QCOMPARE(m_fields.value(field), value);
    // A maintainer with an address, and a synopsis with a description below it.
    QVERIFY(QRegularExpression(u"^.+ <[^ @]+@[^ @]+>$"_s).match(m_fields.value(u"Maintainer"_s)).hasMatch());
    QVERIFY(m_fields.value(u"Description"_s).contains(u'\n'));
}

void TestPackage::dependsAreComputed_data()
{
    // The libraries the programs link, each with the lowest version of the symbols they use.
    QTest::addColumn<QString>("library");
    // These are prefixes of package names rather than full names, because distributions add
    // suffixes: "libqt6core6" also matches "libqt6core6t64".
    for (const char *lib : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                            "libqt6printsupport6", "libsqlcipher", "libpq5", "libcurl", "libsodium",
                            "libzint", "libxlsxwriter", "coinor-libcbc", "coinor-libclp"})
        QTest::newRow(lib) << QString::fromLatin1(lib);
}

void TestPackage::dependsAreComputed()
{
    QFETCH(QString, library);
    // The field is one line of entries separated by a comma and a space. Each entry may carry a
    // version bound, as in "name (>= number)", so it is matched by its beginning and not as a
    // whole.
    const QStringList depends = m_fields.value(u"Depends"_s).split(u", "_s);
    const auto entry = std::find_if(depends.cbegin(), depends.cend(),
                                    [&](const QString &d) { return d.startsWith(library); });
    QVERIFY2(entry != depends.cend(), qPrintable(m_fields.value(u"Depends"_s)));
    // dpkg-shlibdeps writes a version bound where the library's symbols file has one.
    if (library == u"libc6" || library == u"libqt6core6")
        QVERIFY2(QRegularExpression(u"^\\S+ \\(>= [0-9]"_s).match(*entry).hasMatch(), qPrintable(*entry));
}

void TestPackage::everyFileAndNoOther()
{
    // The complete contents of the package. A newly installed file must be added here, or the
    // comparison below reports it as unexpected.
    QSet<QString> expected{
        u"usr/bin/bendwright"_s,
        u"usr/bin/bendwright-cli"_s,
        u"usr/share/applications/%1.desktop"_s.arg(kAppId),
        u"usr/share/metainfo/%1.metainfo.xml"_s.arg(kAppId),
        u"usr/share/icons/hicolor/scalable/apps/%1.svg"_s.arg(kAppId),
        u"usr/share/man/man1/bendwright.1.gz"_s,
        u"usr/share/man/man1/bendwright-cli.1.gz"_s,
        u"usr/share/doc/bendwright/copyright"_s,
        u"usr/share/doc/bendwright/changelog.gz"_s,
    };
    // The size fills both halves of the folder name, so 16 gives "16x16". iconSizes() opens the
    // same seven files.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        expected.insert(u"usr/share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(kAppId));

    QSet<QString> found;
    // Hidden and system entries are included so that stray dot files and broken links are found as
    // well. Directories themselves are not listed.
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(QDir(m_root.path()).relativeFilePath(it.next()));
    // The first difference holds files that should not be there, the second files that are
    // missing, so the failing line tells which of the two happened.
    QCOMPARE(found - expected, QSet<QString>());
    QCOMPARE(expected - found, QSet<QString>());

    // Installed files are not writable by others; the programs are executable by all.
    for (const QString &path : std::as_const(found)) {
        const QFile::Permissions p = QFile::permissions(file(path));
        QVERIFY2(!(p & QFile::WriteOther) && !(p & QFile::WriteGroup), qPrintable(path));
        // Works in both directions: a program without the execute bit fails, and so does a data
        // file that has it.
        QCOMPARE(bool(p & QFile::ExeOther), path.startsWith(u"usr/bin/"_s));
    }
}

void TestPackage::programsAreStrippedAndRun()
{
    for (const QString &program : {u"usr/bin/bendwright"_s, u"usr/bin/bendwright-cli"_s}) {
        QFile f(file(program));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Searches the raw bytes for the section name, which an ELF file that still has debugging
        // information keeps in its table of section names.
        QVERIFY2(!f.readAll().contains(".debug_info"),
                 qPrintable(program + u" keeps its debugging information"_s));
    }
    // The packaged CLI works (its folder here is writable, so it would keep its files beside it).
    const Run version = run(file(u"usr/bin/bendwright-cli"_s), {u"version"_s});
    QCOMPARE(version.code, 0);
    // The version only has to occur in the output, so the command may print other text around it.
    QVERIFY2(version.out.contains(kVersion), qPrintable(version.out));
}

void TestPackage::desktopEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // empty: any text in the key's language
    QTest::newRow("Type") << u"Type"_s << u"Application"_s;
    QTest::newRow("Exec") << u"Exec"_s << u"bendwright"_s;
    QTest::newRow("Icon") << u"Icon"_s << kAppId;
    QTest::newRow("Categories") << u"Categories"_s << u"Office;"_s;
    QTest::newRow("Terminal") << u"Terminal"_s << u"false"_s;
    // Three keys in three languages give nine rows. The empty suffix stands for the untranslated
    // key.
    for (const char *key : {"Name", "Comment", "GenericName"})
        for (const char *lang : {"", "[he]", "[ar]"}) {
            const QString k = QString::fromLatin1(key) + QString::fromLatin1(lang);
            QTest::newRow(qPrintable(k)) << k << QString();
        }
}

void TestPackage::desktopEntry()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = u"usr/share/applications/%1.desktop"_s.arg(kAppId);
    const QString entry = text(path);
    QVERIFY(entry.startsWith(u"[Desktop Entry]\n"_s));
    const auto keys = desktopKeys(entry);
    QVERIFY2(keys.contains(key), qPrintable(key));
    // Rows with a fixed value end here; the script check and the validator below run only for the
    // translated texts.
    if (!value.isEmpty()) {
        QCOMPARE(keys.value(key), value);
        return;
    }
    const QString v = keys.value(key);
    QVERIFY(!v.trimmed().isEmpty());
    // The comments are written in their language's own letters (the name stays Bendwright).
    if (!key.startsWith(u"Name")) {
        const QChar::Script script = key.endsWith(u"[he]"_s)   ? QChar::Script_Hebrew
                                     : key.endsWith(u"[ar]"_s) ? QChar::Script_Arabic
                                                               : QChar::Script_Latin;
        // One letter of the right script is enough, since spaces and punctuation belong to no
        // single script and a translation may contain a Latin name.
        QVERIFY2(std::any_of(v.cbegin(), v.cend(), [&](QChar c) { return c.script() == script; }),
                 qPrintable(v));
    }
    // The validator is optional, and without it the checks above still count. Text on its standard
    // output fails the test even when the exit code is 0.
    if (!QStandardPaths::findExecutable(u"desktop-file-validate"_s).isEmpty()) {
        const Run check = run(u"desktop-file-validate"_s, {file(path)});
        QVERIFY2(check.code == 0 && check.out.isEmpty(), qPrintable(check.out + check.err));
    }
}

void TestPackage::appStreamData()
{
    const QString path = u"usr/share/metainfo/%1.metainfo.xml"_s.arg(kAppId);
    const QString xml = text(path);
    QVERIFY(xml.contains(u"<id>%1</id>"_s.arg(kAppId)));
    // The launchable entry has to name the installed desktop file exactly, since that is what
    // connects the two.
    QVERIFY(xml.contains(u"<launchable type=\"desktop-id\">%1.desktop</launchable>"_s.arg(kAppId)));
    // The tag is left open after the version, so further attributes may follow it.
    QVERIFY(xml.contains(u"<release version=\"%1\""_s.arg(kVersion)));
    QVERIFY(xml.contains(u"<summary xml:lang=\"he\">"_s));
    QVERIFY(xml.contains(u"<summary xml:lang=\"ar\">"_s));
    if (QStandardPaths::findExecutable(u"appstreamcli"_s).isEmpty())
        QSKIP("appstreamcli is not installed: the AppStream data is not validated");
    // The --no-net option keeps the result independent of a network connection.
    const Run check = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, file(path)});
    QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
}

void TestPackage::iconSizes()
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // An image that cannot be loaded has size 0 by 0, so a missing or damaged file fails the
        // size check before any pixel is read.
        const QImage icon(file(u"usr/share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(kAppId)));
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not empty: the corner is clear, the middle is not.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        // For the 16-pixel icon this is the pixel at 8, 8; the position scales with the size.
        QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 0);
    }
    QVERIFY(text(u"usr/share/icons/hicolor/scalable/apps/%1.svg"_s.arg(kAppId)).contains(u"<svg"_s));
}

void TestPackage::manualPageFollowsTheHelp()
{
    const QString page = gunzip(u"usr/share/man/man1/bendwright-cli.1.gz"_s);
    // The page escapes its hyphens while the help texts do not, so both are compared in their
    // plain form.
    const QString words = plainRoff(page);
    QVERIFY(words.startsWith(u".TH BENDWRIGHT-CLI 1 "_s));
    for (const QString &section :
         {u".SH NAME"_s, u".SH SYNOPSIS"_s, u".SH COMMANDS"_s, u".SH FILES"_s, u".SH EXIT STATUS"_s})
        QVERIFY2(words.contains(section), qPrintable(section));
    // Every command with its usage, and every option it takes, as the help says them now.
    for (const cli::CliCommand &c : cli::allCommands()) {
        // Usage and summary must appear unbroken in the page: a line break inside one of them
        // would make the search fail. The commands come from the same table the CLI uses, so a
        // changed help text needs a matching page.
        QVERIFY2(words.contains(c.usage()), qPrintable(c.usage()));
        QVERIFY2(words.contains(c.summary), qPrintable(c.summary));
        for (const cli::OptionSpec &o : c.options)
            QVERIFY2(words.contains(u"--"_s + o.name), qPrintable(c.name + u": --"_s + o.name));
    }
    // This page is compared in its raw form, because the expected beginning has no hyphen to
    // unescape.
    QVERIFY(gunzip(u"usr/share/man/man1/bendwright.1.gz"_s).startsWith(u".TH BENDWRIGHT 1 "_s));
}

void TestPackage::copyrightAndChangelog()
{
    const QString copyright = text(u"usr/share/doc/bendwright/copyright"_s);
    QVERIFY(copyright.startsWith(
        u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"_s));
    // The leading line break ties the match to the start of a line, so the words inside a
    // paragraph would not count.
    QVERIFY(copyright.contains(u"\nFiles: *\n"_s));
    QVERIFY(copyright.contains(u"\nLicense: Apache-2.0\n"_s));
    const QString changelog = gunzip(u"usr/share/doc/bendwright/changelog.gz"_s);
    // The newest entry stands first, so the changelog must begin with the version being packaged.
    QVERIFY2(changelog.startsWith(u"bendwright (%1) "_s.arg(kVersion)), qPrintable(changelog.left(80)));
    // Looks for the closing line of an entry: a space, two dashes, a name with an address, then
    // two spaces and a date that starts with the weekday. The two spaces are part of the Debian
    // changelog format.
    QVERIFY(
        QRegularExpression(u"\n -- .+ <.+@.+>  \\w{3}, \\d{2} \\w{3} \\d{4} "_s).match(changelog).hasMatch());
}

// No window is opened, so a core application is enough and the test runs without a display. QImage
// works without a GUI application.
QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
