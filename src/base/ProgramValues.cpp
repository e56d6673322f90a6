/*
 * Formats the version number and supplies the program's local folders, creating them on request.
 */
#include "base/ProgramValues.h"

#include "base/NumberFormat.h"

#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace base {

QString programVersionText()
{
    // The divisor must be floating point: 2025 / 1000.0 gives "2.025", whole numbers would give
    // "2.000".
    return FormatNumber(u"0.000"_s, ProgramVersion / 1000.0);
}

namespace {
QString ensureFolder(const QString &base)
{
    if (base.isEmpty())
        throw std::runtime_error("The system reports no folder for local files.");
    const QString path = QDir(base).filePath(u"BendwrightLocal"_s);
    // mkpath also succeeds when the folder already exists, so repeated calls do no harm.
    if (!QDir().mkpath(path))
        throw std::runtime_error(QStringLiteral("Cannot create the folder %1").arg(path).toStdString());
    return path;
}
} // namespace

QString LocalTempDir()
{
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString LocalAppDataDir()
{
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace base
