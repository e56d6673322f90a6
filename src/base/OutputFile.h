#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace base {

// How a finished file takes its name.
enum class Placement {
    Replace,      // an existing file is replaced in one step
    NeverReplace, // an existing file is an error and stays as it is
    NextFreeName, // an existing file keeps its name; the new one becomes NAME_2.ext, NAME_3.ext, ...
};

// Writes the whole file at `tempPath`, a new empty file in the target's folder. Returns false with
// `error` set, or throws, when the file is not complete.
using FileWriter = std::function<bool(const QString &tempPath, QString *error)>;

struct WrittenFile
{
    bool ok = false;
    QString path;  // where the file now is (NextFreeName may have chosen another name)
    QString error; // why nothing was written
};

// The one way a file is made: written under a unique temporary name beside the target, flushed to the
// disk, then put in place by a rename (or, where nothing may be replaced, a link that fails on an
// existing name). A failed, thrown or killed writer leaves the target as it was; at most a hidden
// ".NAME.XXXXXX.part" file stays behind after a kill. Refuses a target that outputRefusal() names.
// An exception from the writer passes through after the temporary file is removed.
WrittenFile replaceFile(const QString &target, const FileWriter &writer,
                        Placement placement = Placement::Replace);

// The files no output may ever land on: the database, its archive, the settings file. Each is kept
// with its engine's side files (-journal, -wal, -shm).
class ProtectedFiles final
{
public:
    static void add(const QString &path);
    static void clear();
    static QStringList paths();
};

// Why `target` cannot be written as an output, or empty when it can: it resolves (through symbolic
// and hard links) to a protected file, or it exists and is not a regular file (a folder, a device, a
// pipe).
QString outputRefusal(const QString &target);

} // namespace base
