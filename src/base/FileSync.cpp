/*
 * Opens the path read-only, which works for folders as well, and calls fsync on it.
 */
#include "base/FileSync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace base {

void SyncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace base
