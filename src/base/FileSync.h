#pragma once

#include <QString>

namespace base {

// Flushes a finished file, or a folder's entries after a rename, to the disk, so that what was put in
// place survives a power cut. Failures are not reported: the file itself is already complete.
void SyncToDisk(const QString &path);

} // namespace base
