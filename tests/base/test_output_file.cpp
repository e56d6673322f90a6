// The one way files are written: unique temporary names, one-step placement, and the targets that are
// refused (the program's own files, through any kind of link, and anything that is not a plain file).
#include "base/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Writes `bytes` in small pieces, so that two writers at once overlap.
base::FileWriter writing(const QByteArray &bytes)
{
    return [bytes](const QString &part, QString *) {
        QFile f(part);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        for (qsizetype i = 0; i < bytes.size(); i += 512) {
            f.write(bytes.mid(i, 512));
            f.flush();
            QThread::usleep(50);
        }
        return true;
    };
}

QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({u"*.part"_s}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestOutputFile final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { base::ProtectedFiles::clear(); }

    void placements()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"out.pdf"_s);

        auto r = base::replaceFile(target, writing("one"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.path, target);
        r = base::replaceFile(target, writing("two"));
        QVERIFY(r.ok);
        QCOMPARE(contentOf(target), QByteArray("two"));

        // Never replace: the existing file stays as it was.
        r = base::replaceFile(target, writing("three"), base::Placement::NeverReplace);
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(u"already exists"_s));
        QCOMPARE(contentOf(target), QByteArray("two"));

        // Next free name: out_2.pdf, out_3.pdf; a name without a suffix gets the number at its end.
        r = base::replaceFile(target, writing("four"), base::Placement::NextFreeName);
        QCOMPARE(r.path, dir.filePath(u"out_2.pdf"_s));
        r = base::replaceFile(target, writing("five"), base::Placement::NextFreeName);
        QCOMPARE(r.path, dir.filePath(u"out_3.pdf"_s));
        QCOMPARE(contentOf(target), QByteArray("two"));
        QCOMPARE(contentOf(dir.filePath(u"out_2.pdf"_s)), QByteArray("four"));
        r = base::replaceFile(dir.filePath(u"plain"_s), writing("a"), base::Placement::NextFreeName);
        r = base::replaceFile(dir.filePath(u"plain"_s), writing("b"), base::Placement::NextFreeName);
        QCOMPARE(r.path, dir.filePath(u"plain_2"_s));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // A writer that fails, throws or leaves nothing changes nothing and leaves no temporary file.
    void failedWritersChangeNothing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"sheet.pdf"_s);
        put(target, "old");
        auto r = base::replaceFile(target, [](const QString &part, QString *why) {
            put(part, "half");
            *why = u"disk full"_s;
            return false;
        });
        QVERIFY(!r.ok);
        QCOMPARE(r.error, u"disk full"_s);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 base::replaceFile(target, [](const QString &part, QString *) -> bool {
                                     put(part, "half");
                                     throw std::runtime_error("stopped");
                                 }));
        r = base::replaceFile(target, [](const QString &part, QString *) { return QFile::remove(part); });
        QVERIFY(!r.ok);
        QCOMPARE(contentOf(target), QByteArray("old"));
        QCOMPARE(leftovers(dir.path()), QStringList());
        // A missing folder is a clear failure, not a file somewhere else.
        r = base::replaceFile(dir.filePath(u"no/such/folder/x.pdf"_s), writing("x"));
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }

    // The program's own files are refused however they are named; so is whatever is not a plain file.
    void refusedTargets_data()
    {
        QTest::addColumn<QString>("make"); // how the target is made beside Data/Data.ndb
        QTest::addColumn<QString>("says");
        QTest::newRow("the database") << u"database"_s << u"own file"_s;
        QTest::newRow("the archive") << u"archive"_s << u"own file"_s;
        QTest::newRow("the settings file") << u"settings"_s << u"own file"_s;
        QTest::newRow("the database's journal") << u"journal"_s << u"own file"_s;
        QTest::newRow("its WAL, not there yet") << u"wal"_s << u"own file"_s;
        QTest::newRow("through another path") << u"dotted"_s << u"own file"_s;
        QTest::newRow("a symbolic link to it") << u"symlink"_s << u"own file"_s;
        QTest::newRow("a link to a missing journal") << u"dangling"_s << u"own file"_s;
        QTest::newRow("a hard link to it") << u"hardlink"_s << u"own file"_s;
        QTest::newRow("a pipe") << u"fifo"_s << u"not a regular file"_s;
        QTest::newRow("a link to a pipe") << u"fifolink"_s << u"not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << u"folder"_s;
    }
    void refusedTargets()
    {
        QFETCH(QString, make);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(u"Data"_s);
        const QString database = dir.filePath(u"Data/Data.ndb"_s);
        const QString archive = dir.filePath(u"Data/ArchData.ndb"_s);
        const QString settings = dir.filePath(u"Bendwright.ini"_s);
        put(database, "database");
        put(archive, "archive");
        put(settings, "settings");
        put(database + u"-journal"_s, "journal");
        base::ProtectedFiles::add(database);
        base::ProtectedFiles::add(archive);
        base::ProtectedFiles::add(settings);

        QString target = dir.filePath(u"target"_s);
        const QByteArray t = QFile::encodeName(target);
        if (make == u"database")
            target = database;
        else if (make == u"archive")
            target = archive;
        else if (make == u"settings")
            target = settings;
        else if (make == u"journal")
            target = database + u"-journal"_s;
        else if (make == u"wal")
            target = database + u"-wal"_s;
        else if (make == u"dotted")
            target = dir.filePath(u"Data/../Data/./Data.ndb"_s);
        else if (make == u"symlink")
            QVERIFY(QFile::link(database, target));
        else if (make == u"dangling")
            QVERIFY(QFile::link(database + u"-wal"_s, target));
        else if (make == u"hardlink")
            QCOMPARE(::link(QFile::encodeName(database).constData(), t.constData()), 0);
        else if (make == u"fifo")
            QCOMPARE(::mkfifo(t.constData(), 0600), 0);
        else if (make == u"fifolink") {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600), 0);
            QVERIFY(QFile::link(dir.filePath(u"pipe"_s), target));
        } else if (make == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(u"target"_s));

        QVERIFY(base::outputRefusal(target).contains(says));
        int calls = 0;
        const auto r = base::replaceFile(target, [&](const QString &part, QString *) {
            ++calls;
            put(part, "output");
            return true;
        });
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(says), qPrintable(r.error));
        QCOMPARE(calls, 0);
        QCOMPARE(contentOf(database), QByteArray("database"));
        QCOMPARE(contentOf(archive), QByteArray("archive"));
        QCOMPARE(contentOf(settings), QByteArray("settings"));
        QCOMPARE(contentOf(database + u"-journal"_s), QByteArray("journal"));
        QVERIFY(!QFile::exists(database + u"-wal"_s));
        QCOMPARE(leftovers(dir.path()), QStringList());

        // An ordinary name beside them is fine.
        QVERIFY(base::outputRefusal(dir.filePath(u"Data/sheet.pdf"_s)).isEmpty());
    }

    // Two writers to one name at once: each result is one writer's whole file, never a mix; with
    // never-replace both files survive under their own names.
    void concurrentWriters_data()
    {
        QTest::addColumn<int>("placement");
        QTest::newRow("replace") << int(base::Placement::Replace);
        QTest::newRow("next free name") << int(base::Placement::NextFreeName);
    }
    void concurrentWriters()
    {
        QFETCH(int, placement);
        const auto mode = base::Placement(placement);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"tickets.pdf"_s);
        const QByteArray a(64 * 1024, 'a');
        const QByteArray b(48 * 1024, 'b');
        for (int round = 0; round < 10; ++round) {
            std::atomic<int> ready{0};
            base::WrittenFile ra, rb;
            auto go = [&](const QByteArray &bytes, base::WrittenFile &out) {
                ++ready;
                while (ready < 2)
                    QThread::yieldCurrentThread();
                out = base::replaceFile(target, writing(bytes), mode);
            };
            QThread *ta = QThread::create([&] { go(a, ra); });
            QThread *tb = QThread::create([&] { go(b, rb); });
            ta->start();
            tb->start();
            ta->wait();
            tb->wait();
            delete ta;
            delete tb;
            QVERIFY(ra.ok && rb.ok);
            QCOMPARE(contentOf(ra.path) == a || contentOf(ra.path) == b, true);
            if (mode == base::Placement::Replace) {
                QCOMPARE(ra.path, rb.path);
                const QByteArray got = contentOf(target);
                QVERIFY(got == a || got == b);
            } else {
                QVERIFY(ra.path != rb.path);
                QCOMPARE(contentOf(ra.path), a);
                QCOMPARE(contentOf(rb.path), b);
                QVERIFY(QFile::remove(ra.path) && QFile::remove(rb.path));
            }
        }
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // A replaced file keeps its permissions; a new one gets what the process's mask gives.
    void permissions()
    {
        const auto modeOf = [](const QString &path) {
            struct stat st
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
        };
        QTemporaryDir dir;
        const QString target = dir.filePath(u"copy.ndb"_s);
        put(target, "old");
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        QVERIFY(base::replaceFile(target, writing("new")).ok);
        QCOMPARE(modeOf(target), 0600);
        const mode_t mask = ::umask(022);
        const QString fresh = dir.filePath(u"fresh.pdf"_s);
        const bool ok = base::replaceFile(fresh, writing("x")).ok;
        ::umask(mask);
        QVERIFY(ok);
        QCOMPARE(modeOf(fresh), 0644);
    }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "test_output_file.moc"
