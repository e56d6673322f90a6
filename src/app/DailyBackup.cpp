/*
 * Keeps a rotating week of database copies: the date picks one of seven file names, the file's own
 * date tells whether today's copy is still needed, and a replaceable copy step writes it. The
 * result is true only when a copy was made, so false covers both "not due" and failure.
 */
#include "app/DailyBackup.h"

#include "db/Database.h"
#include "db/SqlCipherDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace app {

int DailyBackup::weekdayNumber(const QDate &date)
{
    // Qt counts Monday 1 to Sunday 7; the files count Sunday 1 to Saturday 7.
    return date.dayOfWeek() % 7 + 1;
}

QString DailyBackup::fileName(const QDate &date)
{
    return u"Data.bk"_s + QString::number(weekdayNumber(date));
}

bool DailyBackup::isDue(const QString &filePath, const QDate &today)
{
    const QFileInfo info(filePath);
    // Last week's file of the same weekday is seven days old and therefore due; one written today,
    // or dated later, is not.
    return !info.exists() || info.lastModified().date() < today;
}

bool DailyBackup::run(db::Database &source, const QString &folder, const QDate &today)
{
    if (source.engine() != db::Engine::SqlCipher)
        return false;
    auto *file = dynamic_cast<db::SqlCipherDatabase *>(&source);
    if (!file)
        return false;
    return run(folder, today, [file](const QString &dest) { file->backupTo(dest); });
}

bool DailyBackup::run(const QString &folder, const QDate &today, const Copier &copy)
{
    try {
        if (!QDir().mkpath(folder))
            return false;
        const QString path = QDir(folder).filePath(fileName(today));
        if (!isDue(path, today))
            return false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                copy(path);
                return true;
            } catch (const std::exception &) {
                // Only the first failure waits; after the second the loop ends and the method
                // returns false.
                if (attempt == 0)
                    QThread::msleep(500);
            }
        }
    } catch (const std::exception &) {
    }
    return false;
}

} // namespace app
