// Password hashes: the interactive cost for the program, the minimum cost that tests may switch to,
// and verification of either.
#include "base/PasswordHash.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPasswordHash : public QObject
{
    Q_OBJECT

private slots:
    void eitherCostVerifies();
};

void TestPasswordHash::eitherCostVerifies()
{
    // Before the switch: the program's interactive cost (64 MiB, 2 passes).
    const QString interactive = base::PasswordHash::hash(u"סיסמה pw1"_s);
    QVERIFY2(interactive.startsWith(u"$argon2id$v=19$m=65536,t=2,"_s), qPrintable(interactive));

    base::PasswordHash::useMinimumCostForTests();
    const QString cheap = base::PasswordHash::hash(u"סיסמה pw1"_s);
    QVERIFY2(cheap.startsWith(u"$argon2id$v=19$m=8,t=1,"_s), qPrintable(cheap));

    // Each hash carries its cost, so both verify whatever the current setting, and only the right password.
    for (const QString &h : {interactive, cheap}) {
        QVERIFY(base::PasswordHash::verify(h, u"סיסמה pw1"_s));
        QVERIFY(!base::PasswordHash::verify(h, u"סיסמה pw2"_s));
        QVERIFY(!base::PasswordHash::verify(h, QString()));
    }
}

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "test_password_hash.moc"
