#pragma once

#include <QString>

namespace base {

// The version number; shown as its thousands (the build) and as value / 1000 ("2.025").
constexpr qint16 ProgramVersion = 2025;

inline int programBuild()
{
    return ProgramVersion / 1000;
}
QString programVersionText();

// <temp>/BendwrightLocal and <app data>/BendwrightLocal, created when missing.
// Throw std::runtime_error with the system's words when the folder cannot be made.
QString LocalTempDir();
QString LocalAppDataDir();

} // namespace base
