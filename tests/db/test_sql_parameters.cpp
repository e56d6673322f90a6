// Named parameters rewritten for libpq.
#include "db/SqlParameters.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds SQL with named parameters to the translator and compares both the numbered text and the
// list of names, whose positions match the numbers.
class TestSqlParameters : public QObject
{
    Q_OBJECT

private slots:
    void translate_data();
    void translate();
};

void TestSqlParameters::translate_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << u"SELECT * FROM t WHERE a = :a AND b = :b"_s
                           << u"SELECT * FROM t WHERE a = $1 AND b = $2"_s << QStringList{u"a"_s, u"b"_s};
    // A repeated name reuses its number, so x is listed once and y becomes $2; a caller binds one
    // value per listed name.
    QTest::newRow("repeated") << u"a = :x OR b = :x OR c = :y"_s << u"a = $1 OR b = $1 OR c = $2"_s
                              << QStringList{u"x"_s, u"y"_s};
    // The double colon is PostgreSQL's cast operator and must not start a parameter, even directly
    // after one.
    QTest::newRow("cast") << u"SELECT :v::int, a::text"_s << u"SELECT $1::int, a::text"_s
                          << QStringList{u"v"_s};
    // The doubled quote stays inside the literal; taking it for the end would turn the second :no
    // into a parameter.
    QTest::newRow("quoted text") << u"SELECT ':no', 'it''s :no' , :yes"_s
                                 << u"SELECT ':no', 'it''s :no' , $1"_s << QStringList{u"yes"_s};
    QTest::newRow("quoted identifier")
        << u"SELECT \":no\" FROM \"Order\" WHERE \"Length\" = :len"_s
        << u"SELECT \":no\" FROM \"Order\" WHERE \"Length\" = $1"_s << QStringList{u"len"_s};
    // The comment ends at the line break, after which parameters count again.
    QTest::newRow("comment") << u"SELECT 1 -- :no\nWHERE a = :a_1"_s << u"SELECT 1 -- :no\nWHERE a = $1"_s
                             << QStringList{u"a_1"_s};
    QTest::newRow("time literal") << u"SELECT '12:30'"_s << u"SELECT '12:30'"_s << QStringList{};
    QTest::newRow("lone colon") << u"SELECT a : b"_s << u"SELECT a : b"_s << QStringList{};
}

void TestSqlParameters::translate()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(QStringList, names);
    QStringList got;
    QCOMPARE(db::translateNamedParameters(sql, &got), expected);
    QCOMPARE(got, names);
}

QTEST_GUILESS_MAIN(TestSqlParameters)
#include "test_sql_parameters.moc"
