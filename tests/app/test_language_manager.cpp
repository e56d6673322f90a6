/*
 * Checks that switching the interface language really changes every text. The expected texts are
 * read from the language's .ts source file and compared one by one with what the running
 * application returns for the same context, source and disambiguation, so the loaded .qm file is
 * measured against its own origin. A message raised by the database layer is checked as well, and
 * English must leave no translation loaded. The language is application-wide state, so the last
 * step sets it back to English.
 */
#include "app/ui/LanguageManager.h"
#include "db/DbError.h"
#include "db/SqlCipherDatabase.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    QString context, source, disambiguation, translation;
};

// Every finished message of one language's .ts file, as the sources declare it.
QList<Entry> readTs(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which the caller's size check turns into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    // Kept outside the loop because a .ts file names a context once and then lists many messages
    // under it.
    QString context;
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            e = Entry{context, {}, {}, {}};
        else if (name == u"source")
            e.source = xml.readElementText();
        else if (name == u"comment")
            e.disambiguation = xml.readElementText();
        else if (name == u"translation") {
            // The attributes have to be read first: readElementText() moves the reader on to the
            // end tag, where they are gone.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            e.translation = xml.readElementText();
            if (finished)
                entries << e;
        }
    }
    // A file that breaks off half-way counts as no entries at all, not as a shorter list that
    // could still pass.
    return xml.hasError() ? QList<Entry>{} : entries;
}

QString translate(const Entry &e)
{
    // Named byte arrays keep the UTF-8 data alive until translate() returns. An empty
    // disambiguation is passed as null, meaning none.
    const QByteArray context = e.context.toUtf8(), source = e.source.toUtf8(),
                     disambiguation = e.disambiguation.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       e.disambiguation.isEmpty() ? nullptr : disambiguation.constData());
}

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { app::LanguageManager::apply(app::Language::English); }

    void loadsTheLanguagesTranslation_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refused"); // a database message that once showed in English
        QTest::newRow("Hebrew") << int(app::Language::Hebrew) << u"he"_s
                                << u"לא הוגדרה סיסמה לבסיס הנתונים (DatabasePassword בקובץ ההגדרות)."_s;
        QTest::newRow("Arabic")
            << int(app::Language::Arabic) << u"ar"_s
            << u"لم تُحدَّد كلمة مرور لقاعدة البيانات (DatabasePassword في ملف الإعدادات)."_s;
    }

    // The program shows every text of the language's .ts file as translated there: nothing falls back
    // to English because the embedded file is missing, stale or holds the text in another context.
    void loadsTheLanguagesTranslation()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, refused);
        app::LanguageManager::apply(app::Language(language));
        QCOMPARE(app::LanguageManager::loadedTranslations(), QStringList{u"bendwright_"_s + code + u".qm"_s});

        const QList<Entry> entries = readTs(QStringLiteral(BW_LANG_DIR "/bendwright_") + code + u".ts"_s);
        // Without this floor an empty list would pass, as the loop below would find nothing wrong.
        QVERIFY(entries.size() > 1000);
        // Mismatches are collected, so one failure lists all of them by context and source.
        QStringList wrong;
        for (const Entry &e : entries) {
            if (translate(e) != e.translation)
                wrong << e.context + u": "_s + e.source;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

        // The database back ends' messages are looked up in their own context at run time.
        db::ConnectionOptions options;
        // The password is left unset on purpose: that is the refusal whose text is compared.
        options.filePath = u"unused.db"_s;
        try {
            db::SqlCipherDatabase refusedDb(options);
            QFAIL("a database without a password opened");
        } catch (const db::DbError &e) {
            QCOMPARE(e.message(), refused);
        }
    }

    void englishLoadsNothing()
    {
        app::LanguageManager::apply(app::Language::Hebrew);
        app::LanguageManager::apply(app::Language::English);
        QVERIFY(app::LanguageManager::loadedTranslations().isEmpty());
        // With no translator installed, translate() hands back the source text itself.
        QCOMPARE(QCoreApplication::translate("db", "The change was refused by the database."),
                 u"The change was refused by the database."_s);
    }
};

QTEST_MAIN(TestLanguageManager)
#include "test_language_manager.moc"
