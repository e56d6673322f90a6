#pragma once

// Runs the built bendwright-cli (from BENDWRIGHT_TEST_BIN) the way a user does, for the tests of its
// commands.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing {

struct CliRun
{
    int code = -1; // -1 when it did not start, crashed or did not finish in time
    QString out;
    QString err;
};

inline QString cliPath()
{
    return qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + QStringLiteral("/bendwright-cli");
}

inline CliRun cli(const QStringList &args, const QByteArray &input = {}, const QString &workingDir = {})
{
    QProcess p;
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(cliPath(), args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    p.closeWriteChannel();
    // Generous: a loaded two-core machine runs several suites at once.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace testing
