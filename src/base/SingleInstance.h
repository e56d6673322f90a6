#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace base {

// One copy of the program per user and machine. The lock is a file holding the owner's process id,
// so a copy that crashed leaves nothing stuck: the next start finds the process gone and takes over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    // True when another live process holds the name.
    bool isAlreadyRunning() const { return !m_owned; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_owned = false;
};

// The lock is kept until the process ends.
bool IsAlreadyRunning(const QString &name);

} // namespace base
