/*
 * Lets a caller's writer fill a temporary file beside the target, then moves that file to its
 * final name. replaceFile asks outputRefusal before the writer runs and again after it; that check
 * reads the list kept by ProtectedFiles, so a path guards nothing until it has been added. Replace
 * is a plain rename, while the other two placements go through placeWithoutReplacing, with
 * numbered supplying the names to try. The list is shared by the whole process and guarded by a
 * mutex.
 */
#include "base/OutputFile.h"

#include "base/FileSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace base {

namespace {

// The context is spelled out because free functions have no class to take it from. Translations
// are looked up by this string, so it must match the one in the translation files.
QString tr(const char *text)
{
    return QCoreApplication::translate("base::OutputFile", text);
}

// Guards protectedList; hold it for every access.
QMutex protectedLock;
QStringList protectedList;

const QStringList &sideSuffixes()
{
    // The empty first entry makes a loop over the suffixes test the file itself as well.
    static const QStringList s{QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s};
    return s;
}

// The path with every symbolic link resolved; for a name that does not exist yet, its folder's.
QString resolved(const QString &path)
{
    QFileInfo fi(path);
    // The limit of 40 ends the walk when links point at each other in a circle.
    for (int hops = 0; fi.isSymLink() && !fi.exists() && hops < 40; ++hops)
        fi = QFileInfo(fi.symLinkTarget()); // a dangling link: where a write through it would land
    if (fi.exists())
        return fi.canonicalFilePath();
    // Empty when the folder does not exist; then the absolute path is all there is to compare.
    const QString dir = fi.absoluteDir().canonicalPath();
    return dir.isEmpty() ? fi.absoluteFilePath() : QDir(dir).filePath(fi.fileName());
}

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    // Device and inode together identify a file, so two hard links match although their paths
    // differ. False when either name does not exist.
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

QString errnoText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// Gives `temp` the name `target` unless that name exists. 0, EEXIST or another errno.
int placeWithoutReplacing(const QByteArray &temp, const QByteArray &target, mode_t mode)
{
    // The kernel checks the name and renames in one step, so a file made by another process in
    // between cannot be overwritten.
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // A file system without that rename: a hard link fails on an existing name just the same.
    if (::link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Without links either (some network shares): claim the name exclusively and copy into it.
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0)
        return errno;
    const int in = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
    // If the source cannot be opened the loop is skipped, but the code below still closes `out`
    // and removes the claimed name.
    int failure = in < 0 ? errno : 0;
    char buf[1 << 16];
    while (failure == 0) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        // A write may take fewer bytes than offered; `done` advances until the whole block is out.
        // An interrupted write is simply tried again.
        for (ssize_t done = 0; done < n && failure == 0;) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                failure = errno;
            else if (w > 0)
                done += w;
        }
    }
    if (failure == 0 && ::fsync(out) != 0)
        failure = errno;
    if (in >= 0)
        ::close(in);
    // Some file systems report a failed write only on close. An earlier failure is kept, as it is
    // nearer to the cause.
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    // The name was created by this call, so removing the incomplete copy takes nobody else's file
    // away.
    if (failure != 0) {
        ::unlink(target.constData());
        return failure;
    }
    ::unlink(temp.constData());
    return 0;
}

QString numbered(const QString &target, int n)
{
    // The first try is the target itself. After that "a.tar.gz" with 2 becomes "a.tar_2.gz", since
    // only the last suffix is set apart.
    if (n < 2)
        return target;
    const QFileInfo fi(target);
    const QString suffix = fi.suffix();
    const QString stem = suffix.isEmpty() ? fi.fileName() : fi.fileName().chopped(suffix.size() + 1);
    return fi.dir().filePath(stem + u'_' + QString::number(n) +
                             (suffix.isEmpty() ? QString() : u'.' + suffix));
}

} // namespace

void ProtectedFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    // A relative path is fixed against the current folder now. Links are left in place and
    // resolved at each check, so a link changed later is still followed.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&protectedLock);
    if (!protectedList.contains(absolute))
        protectedList << absolute;
}

void ProtectedFiles::clear()
{
    QMutexLocker lock(&protectedLock);
    protectedList.clear();
}

QStringList ProtectedFiles::paths()
{
    QMutexLocker lock(&protectedLock);
    // A copy, so callers can go through it without holding the lock.
    return protectedList;
}

QString outputRefusal(const QString &target)
{
    if (target.isEmpty())
        return tr("No file name was given.");
    const QString shown = QDir::toNativeSeparators(target);
    const QString where = resolved(target);
    const QByteArray whereName = QFile::encodeName(where);
    for (const QString &p : ProtectedFiles::paths()) {
        for (const QString &side : sideSuffixes()) {
            const QString guarded = p + side;
            // Both tests are needed: the resolved path also covers a side file that does not exist
            // yet, the inode covers hard links.
            if (resolved(guarded) == where || sameFile(whereName, QFile::encodeName(guarded)))
                return tr("%1 is the program's own file (%2): choose another name.")
                    .arg(shown, QDir::toNativeSeparators(guarded));
        }
    }
    struct stat st
    {
    };
    // A name that does not exist yet fails stat and is accepted.
    if (::stat(whereName.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? tr("%1 is a folder, not a file name.").arg(shown)
                                   : tr("%1 is not a regular file: choose another name.").arg(shown);
    return {};
}

WrittenFile replaceFile(const QString &target, const FileWriter &writer, Placement placement)
{
    WrittenFile result;
    const QString shown = QDir::toNativeSeparators(target);
    if (const QString why = outputRefusal(target); !why.isEmpty()) {
        result.error = why;
        return result;
    }
    const QFileInfo fi(target);
    // exists() follows links and is false for a dangling one, so the link itself is asked about
    // too.
    if (placement == Placement::NeverReplace && (fi.exists() || fi.isSymLink())) {
        result.error = tr("The file %1 already exists.").arg(shown);
        return result;
    }

    // In the target's own folder, because a rename cannot cross file systems. mkstemps replaces
    // the six X; its 5 is the length of ".part".
    QByteArray templ = QFile::encodeName(fi.absoluteDir().filePath(u'.' + fi.fileName() + u".XXXXXX.part"_s));
    const int fd = ::mkstemps(templ.data(), 5);
    if (fd < 0) {
        result.error = tr("%1 could not be written: %2").arg(shown, errnoText(errno));
        return result;
    }
    // Same permissions as a new file (or the one replaced) would have; mkstemp's are owner-only.
    mode_t mode = 0666;
    {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 turns
        // 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
        struct stat old
        {
        };
        if (placement == Placement::Replace && ::stat(QFile::encodeName(target).constData(), &old) == 0)
            mode = old.st_mode & 07777;
    }
    ::fchmod(fd, mode);
    ::close(fd);
    const QString tempPath = QFile::decodeName(templ);
    // Runs on every early return and when the writer throws, and also removes a journal left
    // beside the temporary file.
    auto cleanup = qScopeGuard([&] {
        QFile::remove(tempPath);
        QFile::remove(tempPath + u"-journal"_s);
    });

    QString why;
    if (!writer(tempPath, &why)) {
        result.error = why.isEmpty() ? tr("%1 was not written completely.").arg(shown) : why;
        return result;
    }
    if (!QFileInfo::exists(tempPath)) {
        result.error = tr("%1 was not written completely.").arg(shown);
        return result;
    }
    SyncToDisk(tempPath);
    // Checked again: the name may have become something else while the file was written.
    if (const QString late = outputRefusal(target); !late.isEmpty()) {
        result.error = late;
        return result;
    }

    int failure = 0;
    QString finalPath = target;
    switch (placement) {
    case Placement::Replace:
        failure = ::rename(templ.constData(), QFile::encodeName(target).constData()) == 0 ? 0 : errno;
        break;
    case Placement::NeverReplace:
        failure = placeWithoutReplacing(templ, QFile::encodeName(target), mode);
        if (failure == EEXIST) {
            result.error = tr("The file %1 already exists.").arg(shown);
            return result;
        }
        break;
    case Placement::NextFreeName:
        // Starts as EEXIST to enter the loop, and a refused name leaves it so. Any other error
        // ends the search; if every name up to _9999 is taken, EEXIST is reported.
        failure = EEXIST;
        for (int n = 1; n < 10000 && failure == EEXIST; ++n) {
            finalPath = numbered(target, n);
            if (!outputRefusal(finalPath).isEmpty())
                continue;
            failure = placeWithoutReplacing(templ, QFile::encodeName(finalPath), mode);
        }
        break;
    }
    if (failure != 0) {
        result.error = tr("%1 could not be written: %2").arg(shown, errnoText(failure));
        return result;
    }
    // The temporary name is gone by now, so there is nothing left to clean up.
    cleanup.dismiss();
    SyncToDisk(QFileInfo(finalPath).absolutePath());
    result.ok = true;
    result.path = finalPath;
    return result;
}

} // namespace base
