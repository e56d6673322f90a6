// Where the settings file, a new database and the daily copies live: beside the program, in the
// user's XDG folders, or as --config says. Every case runs in temporary folders with HOME and the
// XDG variables pointed into them, so the real home folder is never read.
#include "base/FileLocations.h"
#include "base/Settings.h"
#include "db/SettingsConnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

using Kind = base::FileLocations::Kind;
// The data tables use Kind as a column type, so QTest must be able to hold it in a QVariant. The
// macro has to stand at global scope and takes the full name.
Q_DECLARE_METATYPE(base::FileLocations::Kind)

class TestFileLocations : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name: init and cleanup run around each data row, and a slot
    // ending in _data fills the table for the slot it is named after. Renaming one of a pair
    // breaks the link.
    void init();
    void cleanup();
    void find_data();
    void find();
    void newSettingsPointAtTheUsersDataFolder();
    void writableProgramFolder_data();
    void writableProgramFolder();
    void desktopArguments_data();
    void desktopArguments();

private:
    // "<home>/x" and the like, made absolute within the test's folder.
    QString expand(QString path) const;
    // A null value unsets the variable; an empty one sets it to nothing. The original is kept so
    // that cleanup can put it back.
    void setVariable(const char *name, const QString &value);

    std::unique_ptr<QTemporaryDir> m_dir; // a new one for every case
    // Original values of the variables the current case has changed. A name is either here or in
    // m_wasUnset, not in both.
    QHash<QByteArray, QByteArray> m_saved;
    QList<QByteArray> m_wasUnset;
};

QString TestFileLocations::expand(QString path) const
{
    // The path was passed by value, so the caller's string keeps its placeholder. Text without
    // one, such as "Data/Data.ndb", comes back unchanged.
    path.replace(u"<root>"_s, m_dir->path());
    return path;
}

void TestFileLocations::setVariable(const char *name, const QString &value)
{
    // Only the first change of a name in a case is recorded. A second call would otherwise save
    // the test's own value as the original, and cleanup would leave that behind.
    if (!m_saved.contains(name) && !m_wasUnset.contains(name)) {
        if (qEnvironmentVariableIsSet(name))
            m_saved.insert(name, qgetenv(name));
        else
            m_wasUnset.append(name);
    }
    // isNull, not isEmpty: the "unset" and "empty" rows of find_data are different cases and must
    // reach the environment differently.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(expand(value)));
}

void TestFileLocations::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The XDG folders are not made here, nor is home/.config, since find checks that they are
    // still missing after the search.
    for (const char *folder : {"home", "program", "elsewhere"})
        QVERIFY(QDir(m_dir->path()).mkpath(QString::fromLatin1(folder)));
    setVariable("HOME", u"<root>/home"_s);
}

void TestFileLocations::cleanup()
{
    // The environment belongs to the whole process, so a value left over would reach the next row.
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    for (const QByteArray &name : std::as_const(m_wasUnset))
        qunsetenv(name.constData());
    // Emptied so that the next case records its originals afresh.
    m_saved.clear();
    m_wasUnset.clear();
    // A case that failed half-way may have left a folder read-only.
    QFile::setPermissions(m_dir->filePath(u"elsewhere"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Deleting the object removes the folder tree. This comes after the permissions are restored,
    // because a file inside a read-only folder cannot be removed by an ordinary user.
    m_dir.reset();
}

// QTest calls this before init, when m_dir does not exist yet. The rows therefore hold the <root>
// placeholder, and find expands it once the folder is there.
void TestFileLocations::find_data()
{
    QTest::addColumn<bool>("iniBesideProgram");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<QString>("xdgConfig"); // null: unset
    QTest::addColumn<QString>("xdgData");
    QTest::addColumn<QString>("config"); // --config, or empty
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("newDatabaseFile");
    QTest::addColumn<QString>("backupFolder");

    // A null string, which setVariable turns into an unset variable.
    const QString unset;
    const QString xdgConfig = u"<root>/xdg-config"_s;
    const QString xdgData = u"<root>/xdg-data"_s;
    const QString besideProgram = u"<root>/program/Bendwright.ini"_s;
    const QString programBackups = u"<root>/program/BkDB"_s;

    QTest::newRow("portable folder with its settings file")
        << true << true << xdgConfig << xdgData << QString() << Kind::Portable << besideProgram
        << u"Data/Data.ndb"_s << programBackups;
    // An existing settings file decides the matter before writability does: the same read-only
    // folder without one gives UserFolders in the rows below.
    QTest::newRow("settings file beside a read-only program wins")
        << true << false << xdgConfig << xdgData << QString() << Kind::Portable << besideProgram
        << u"Data/Data.ndb"_s << programBackups;
    QTest::newRow("writable folder without settings: a new portable one")
        << false << true << unset << unset << QString() << Kind::Portable << besideProgram
        << u"Data/Data.ndb"_s << programBackups;
    // The program's own subfolder is added under both XDG folders, and the copies go with the
    // data, not with the settings.
    QTest::newRow("read-only program, XDG variables set")
        << false << false << xdgConfig << xdgData << QString() << Kind::UserFolders
        << u"<root>/xdg-config/bendwright/Bendwright.ini"_s << u"<root>/xdg-data/bendwright/Data.ndb"_s
        << u"<root>/xdg-data/bendwright/BkDB"_s;
    QTest::newRow("read-only program, XDG variables unset")
        << false << false << unset << unset << QString() << Kind::UserFolders
        << u"<root>/home/.config/bendwright/Bendwright.ini"_s
        << u"<root>/home/.local/share/bendwright/Data.ndb"_s << u"<root>/home/.local/share/bendwright/BkDB"_s;
    // Empty counts as unset, so both paths fall back to the defaults under HOME.
    QTest::newRow("read-only program, XDG variables empty")
        << false << false << u""_s << u""_s << QString() << Kind::UserFolders
        << u"<root>/home/.config/bendwright/Bendwright.ini"_s
        << u"<root>/home/.local/share/bendwright/Data.ndb"_s << u"<root>/home/.local/share/bendwright/BkDB"_s;
    // The XDG rules accept absolute paths only. A relative one would depend on the folder the
    // program was started from.
    QTest::newRow("read-only program, relative XDG variables are ignored")
        << false << false << u"relative/config"_s << u"relative/data"_s << QString() << Kind::UserFolders
        << u"<root>/home/.config/bendwright/Bendwright.ini"_s
        << u"<root>/home/.local/share/bendwright/Data.ndb"_s << u"<root>/home/.local/share/bendwright/BkDB"_s;
    // Each variable falls back separately: the settings follow XDG_CONFIG_HOME while the database
    // and copies use the default under HOME.
    QTest::newRow("only the config folder set")
        << false << false << xdgConfig << unset << QString() << Kind::UserFolders
        << u"<root>/xdg-config/bendwright/Bendwright.ini"_s
        << u"<root>/home/.local/share/bendwright/Data.ndb"_s << u"<root>/home/.local/share/bendwright/BkDB"_s;
    // The copies go beside the named file, and the XDG variables play no part. Nothing creates
    // Shop.ini, so the search must accept a file that does not exist yet.
    QTest::newRow("--config on a read-only program")
        << false << false << xdgConfig << xdgData << u"<root>/elsewhere/Shop.ini"_s << Kind::ConfigOption
        << u"<root>/elsewhere/Shop.ini"_s << u"Data/Data.ndb"_s << u"<root>/elsewhere/BkDB"_s;
    QTest::newRow("--config beats a settings file beside the program")
        << true << true << unset << unset << u"<root>/elsewhere/Shop.ini"_s << Kind::ConfigOption
        << u"<root>/elsewhere/Shop.ini"_s << u"Data/Data.ndb"_s << u"<root>/elsewhere/BkDB"_s;
}

void TestFileLocations::find()
{
    QFETCH(bool, iniBesideProgram);
    QFETCH(bool, programWritable);
    QFETCH(QString, xdgConfig);
    QFETCH(QString, xdgData);
    QFETCH(QString, config);
    QFETCH(Kind, kind);
    QFETCH(QString, settingsFile);
    QFETCH(QString, newDatabaseFile);
    QFETCH(QString, backupFolder);

    if (iniBesideProgram)
        base::Settings::write(m_dir->filePath(u"program/Bendwright.ini"_s), {{u"CompanyName"_s, u"Here"_s}});
    setVariable("XDG_CONFIG_HOME", xdgConfig);
    setVariable("XDG_DATA_HOME", xdgData);

    // Writability is handed in as a flag, so the read-only rows need no change of permissions and
    // give the same result when run as root.
    const auto found =
        base::FileLocations::find(m_dir->filePath(u"program"_s), programWritable, expand(config));
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.settingsFile, expand(settingsFile));
    QCOMPARE(found.newDatabaseFile, expand(newDatabaseFile));
    QCOMPARE(found.backupFolder, expand(backupFolder));
    // Only the settings path must be absolute; newDatabaseFile is relative in the portable and
    // --config rows.
    QVERIFY(QDir::isAbsolutePath(found.settingsFile));
    // Finding writes nothing: the folders are made when a file is written there.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"xdg-config"_s)));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"home/.config"_s)));
}

// What init and the first-run window write in the user's folders: the settings file in a folder of
// its own, made on the way, and an absolute DatabaseFile that puts the database and its archive in
// the data folder, whatever the settings file's folder.
void TestFileLocations::newSettingsPointAtTheUsersDataFolder()
{
    setVariable("XDG_CONFIG_HOME", u"<root>/xdg-config"_s);
    setVariable("XDG_DATA_HOME", u"<root>/xdg-data"_s);
    // With no --config and a program folder declared read-only, the search has to end in the
    // user's folders.
    const auto found = base::FileLocations::find(m_dir->filePath(u"program"_s), false);
    QCOMPARE(found.kind, Kind::UserFolders);

    const base::Settings s = base::Settings::writeNew(found.settingsFile, u"Shop"_s, found.newDatabaseFile);
    QVERIFY(s.fileExists());
    QCOMPARE(s.path(), found.settingsFile);
    // Neither the group nor others may read the new file. The mask leaves the owner's bits out of
    // the comparison.
    QCOMPARE(QFile::permissions(found.settingsFile) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(s.value(base::setting::DatabaseFile), m_dir->filePath(u"xdg-data/bendwright/Data.ndb"_s));
    QCOMPARE(db::connectionOptions(s).filePath, m_dir->filePath(u"xdg-data/bendwright/Data.ndb"_s));
    // The archive's path follows from DatabaseFile: same folder, with ArchData.ndb in place of
    // Data.ndb.
    QCOMPARE(db::archiveConnectionOptions(s).filePath,
             m_dir->filePath(u"xdg-data/bendwright/ArchData.ndb"_s));

    // The portable form keeps the relative default.
    const auto portable = base::FileLocations::find(m_dir->filePath(u"program"_s), true);
    const base::Settings p =
        base::Settings::writeNew(portable.settingsFile, u"Shop"_s, portable.newDatabaseFile);
    // The stored value stays relative and is resolved only when the connection options are built,
    // against the settings file's folder: program/Bendwright.ini gives program/Data/Data.ndb.
    QCOMPARE(p.value(base::setting::DatabaseFile), u"Data/Data.ndb"_s);
    QCOMPARE(db::connectionOptions(p).filePath, m_dir->filePath(u"program/Data/Data.ndb"_s));
}

void TestFileLocations::writableProgramFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly"); // made read-only first
    QTest::addColumn<bool>("writable");
    QTest::newRow("a folder of ours") << u"<root>/program"_s << false << true;
    QTest::newRow("missing") << u"<root>/missing"_s << false << false;
    QTest::newRow("a file, not a folder") << u"<root>/elsewhere/file"_s << false << false;
    // Root could write here, so the refusal cannot rest on permissions alone. For an ordinary user
    // the row would pass either way.
    QTest::newRow("the system's programs, even for root") << u"/usr/bin"_s << false << false;
    // root may write into any folder; the permission bits stop only other users.
    if (geteuid() != 0)
        QTest::newRow("read-only folder") << u"<root>/elsewhere"_s << true << false;
}

void TestFileLocations::writableProgramFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(bool, writable);
    // Serves the "a file, not a folder" row. It must be created before elsewhere is made
    // read-only, or an ordinary user could not open it for writing.
    QFile file(m_dir->filePath(u"elsewhere/file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = expand(folder);
    // Read and enter for all, write for nobody. cleanup gives the owner write access again.
    if (readOnly)
        QFile::setPermissions(path, QFileDevice::Permissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                             QFileDevice::ReadOther | QFileDevice::ExeOther));
    QCOMPARE(base::FileLocations::isWritableProgramFolder(path), writable);
}

void TestFileLocations::desktopArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("refused");
    // An empty result has two meanings, no option given or arguments refused, and only the problem
    // text tells them apart.
    QTest::newRow("none") << QStringList() << QString() << false;
    QTest::newRow("--config FILE") << QStringList{u"--config"_s, u"/srv/shop/Bendwright.ini"_s}
                                   << u"/srv/shop/Bendwright.ini"_s << false;
    // A relative file name is returned as typed; it is not made absolute at this step.
    QTest::newRow("--config=FILE") << QStringList{u"--config=shop.ini"_s} << u"shop.ini"_s << false;
    QTest::newRow("--config without a file") << QStringList{u"--config"_s} << QString() << true;
    QTest::newRow("--config= without a file") << QStringList{u"--config="_s} << QString() << true;
    // A word that starts with dashes is not taken as the file name, so a forgotten name is
    // reported.
    QTest::newRow("--config followed by an option")
        << QStringList{u"--config"_s, u"--lang"_s} << QString() << true;
    QTest::newRow("another option") << QStringList{u"--lang"_s, u"he"_s} << QString() << true;
    QTest::newRow("a bare word") << QStringList{u"shop.ini"_s} << QString() << true;
    // One surplus word refuses the whole line: the config comes back empty although shop.ini was
    // valid by itself.
    QTest::newRow("a word after the file")
        << QStringList{u"--config"_s, u"shop.ini"_s, u"extra"_s} << QString() << true;
}

void TestFileLocations::desktopArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, config);
    QFETCH(bool, refused);
    // Starts non-empty so that the accepted rows prove the call clears the text; an untouched
    // "stale" would count as a refusal.
    QString problem = u"stale"_s;
    QCOMPARE(base::FileLocations::configFromArguments(arguments, &problem), config);
    QCOMPARE(!problem.isEmpty(), refused);
    // The option is named, isolated left to right so that a Hebrew or Arabic sentence keeps its dashes.
    if (refused)
        QVERIFY2(problem.contains(QChar(0x2066) + u"--config"_s), qPrintable(problem));
}

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestFileLocations)
#include "test_file_locations.moc"
