#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace base {

// Where the settings file, a new database and the daily copies live. Both programs ask here, so the
// desktop program and bendwright-cli always agree on the files they work on.
//
// - `--config FILE`: that file; the rest beside it, as in a portable folder.
// - Bendwright.ini beside the executable, or no file there but a folder the user may write: the
//   portable installation (a build folder, an unpacked folder, a shared network folder); everything
//   beside the executable, as it always was.
// - Otherwise (an installed program, /usr/bin): the settings file is
//   $XDG_CONFIG_HOME/bendwright/Bendwright.ini (default ~/.config), the database, its archive and the
//   daily copies under $XDG_DATA_HOME/bendwright/ (default ~/.local/share).
struct FileLocations
{
    Q_DECLARE_TR_FUNCTIONS(base::FileLocations)

public:
    enum class Kind { ConfigOption, Portable, UserFolders };

    Kind kind = Kind::Portable;
    // The settings file, absolute.
    QString settingsFile;
    // The DatabaseFile a new settings file gets: relative to the settings file in a portable folder,
    // absolute under the user's data folder.
    QString newDatabaseFile;
    // The daily copies' folder (BkDB).
    QString backupFolder;

    // The decision itself. `programDir` is the executable's folder, `programDirWritable` whether new
    // files may be made there (isWritableProgramFolder), `configOption` the value of --config or empty.
    static FileLocations find(const QString &programDir, bool programDirWritable,
                              const QString &configOption = {});
    // For this process: the executable's folder, as it is on the disk now.
    static FileLocations forThisProgram(const QString &configOption = {});

    // True when the program may make its files in the folder. The folders of the system's programs
    // count as not writable even for root, so that root starting the installed program does not
    // write its database into /usr/bin.
    static bool isWritableProgramFolder(const QString &folder);

    // The user's folders by the XDG rules: the variable when it holds an absolute path, else the
    // default under the home folder; with "bendwright" appended.
    static QString userConfigFolder();
    static QString userDataFolder();

    // The desktop program's command line (without the program's name and Qt's own options): nothing,
    // or --config FILE (--config=FILE). Returns the file, or empty with `problem` set when the words
    // are anything else.
    static QString configFromArguments(const QStringList &arguments, QString *problem);
};

} // namespace base
