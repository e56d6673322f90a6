#include "base/SingleInstance.h"

#include <QDir>
#include <QLockFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace base {

SingleInstance::SingleInstance(const QString &name)
{
    // The temporary folder is shared by every user of the machine: the user's number in the name keeps
    // one user's copy (or a lock root left behind, which no one else may take over) from stopping
    // another's.
    const QString path = QDir::temp().filePath(name + u'-' + QString::number(::getuid()) + u".lock"_s);
    m_lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes the lock stale, never its age.
    m_lock->setStaleLockTime(0);
    m_owned = m_lock->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

bool IsAlreadyRunning(const QString &name)
{
    static SingleInstance *held = nullptr; // lives until the process ends
    if (held)
        return held->isAlreadyRunning();
    held = new SingleInstance(name);
    return held->isAlreadyRunning();
}

} // namespace base
