/*
 * Chooses the paths of the settings file, a new database and the backup folder, and reads the
 * option that can override the choice. configFromArguments turns the command line into a file
 * name, which forThisProgram hands to find together with the executable's folder and whether that
 * folder is writable. find takes the first case that applies: the given file, then the program's
 * own folder, then the user's folders. The disk is only looked at; no file or folder is made here.
 */
#include "base/FileLocations.h"

#include "base/BidiText.h"
#include "base/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace base {

namespace {

const QString kSettingsName = u"Bendwright.ini"_s;
const QString kBackupFolder = u"BkDB"_s;
const QString kOwnFolder = u"bendwright"_s;

// QStandardPaths gives the variable's value or the default; a relative value is not a base folder by
// the XDG rules (and older Qt versions hand it back as it is), so the default takes its place.
QString userFolder(QStandardPaths::StandardLocation location, const QString &underHome)
{
    QString base = QStandardPaths::writableLocation(location);
    // An empty answer is not absolute either and also ends in the default. underHome is appended
    // as it stands, so it must begin with a slash.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + underHome;
    return QDir::cleanPath(QDir(base).filePath(kOwnFolder));
}

} // namespace

QString FileLocations::userConfigFolder()
{
    return userFolder(QStandardPaths::GenericConfigLocation, u"/.config"_s);
}

QString FileLocations::userDataFolder()
{
    return userFolder(QStandardPaths::GenericDataLocation, u"/.local/share"_s);
}

bool FileLocations::isWritableProgramFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // A folder that does not exist counts as not writable.
    if (!info.isDir() || !info.isWritable())
        return false;
    static const QStringList systemFolders{u"/usr/bin"_s, u"/usr/local/bin"_s, u"/usr/games"_s,
                                           u"/usr/local/games"_s};
    // The canonical path sees through links: where /bin is a link to /usr/bin, a program started
    // from /bin is recognised too. Only whole paths match, so a subfolder of a listed folder is
    // not caught.
    return !systemFolders.contains(info.canonicalFilePath());
}

FileLocations FileLocations::find(const QString &programDir, bool programDirWritable,
                                  const QString &configOption)
{
    FileLocations f;
    if (!configOption.isEmpty()) {
        f.kind = Kind::ConfigOption;
        // A relative name counts from the current folder: "my.ini" given in /home/u becomes
        // /home/u/my.ini, with /home/u/BkDB for the copies.
        f.settingsFile = QFileInfo(configOption).absoluteFilePath();
        f.newDatabaseFile = setting::DatabaseFile.defaultText();
        f.backupFolder = QFileInfo(f.settingsFile).absoluteDir().filePath(kBackupFolder);
        return f;
    }
    const QDir program(programDir);
    const QString beside = QDir::cleanPath(program.absoluteFilePath(kSettingsName));
    // A settings file beside the program wins: portable and shared-folder installations go on as
    // they were, wherever the program is.
    if (QFileInfo::exists(beside) || programDirWritable) {
        f.kind = Kind::Portable;
        f.settingsFile = beside;
        f.newDatabaseFile = setting::DatabaseFile.defaultText();
        f.backupFolder = QDir::cleanPath(program.absoluteFilePath(kBackupFolder));
        return f;
    }
    f.kind = Kind::UserFolders;
    f.settingsFile = QDir(userConfigFolder()).filePath(kSettingsName);
    const QDir data(userDataFolder());
    // Absolute, because the database does not lie beside the settings file in this case.
    f.newDatabaseFile = data.filePath(u"Data.ndb"_s);
    f.backupFolder = data.filePath(kBackupFolder);
    return f;
}

FileLocations FileLocations::forThisProgram(const QString &configOption)
{
    // Needs an existing QCoreApplication object.
    const QString programDir = QCoreApplication::applicationDirPath();
    return find(programDir, isWritableProgramFolder(programDir), configOption);
}

QString FileLocations::configFromArguments(const QStringList &arguments, QString *problem)
{
    const auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QString();
    };
    // Cleared first, so that an empty result with an empty problem means that no option was given.
    if (problem)
        problem->clear();
    // The options are Latin words inside Hebrew or Arabic sentences: isolated, their dashes stay with them.
    const auto needsFile = []() -> QString {
        return tr("%1 needs the name of a settings file.").arg(leftToRight(u"--config"_s));
    };
    const auto unexpected = [](const QString &word) -> QString {
        return tr("Unexpected argument: %1. The program takes only %2.")
            .arg(leftToRight(word), leftToRight(u"--config FILE"_s));
    };
    if (arguments.isEmpty())
        return {};
    const QString &first = arguments.first();
    QString file;
    qsizetype used = 0;
    if (first == u"--config") {
        // A next word that starts with a dash counts as a missing name. Such a file can still be
        // given as --config=-x.
        if (arguments.size() < 2 || arguments.at(1).isEmpty() || arguments.at(1).startsWith(u'-'))
            return refuse(needsFile());
        file = arguments.at(1);
        used = 2;
    } else if (first.startsWith(u"--config="_s)) {
        // 9 is the length of "--config=", so "--config=a.ini" leaves "a.ini".
        file = first.mid(qsizetype(9));
        if (file.isEmpty())
            return refuse(needsFile());
        used = 1;
    } else {
        return refuse(unexpected(first));
    }
    // `used` is also the index of the first surplus word: "--config a.ini b" uses two words and
    // reports "b".
    if (arguments.size() > used)
        return refuse(unexpected(arguments.at(used)));
    return file;
}

} // namespace base
