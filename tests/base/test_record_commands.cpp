#include "base/RecordCommands.h"

#include <QTest>

using base::RecordCommands;
using base::RecordState;

Q_DECLARE_METATYPE(base::RecordState)

class TestRecordCommands final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data()
    {
        QTest::addColumn<RecordState>("state");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("hasSearch");
        // New, Save, Previous, Next, Search, Delete
        QTest::addColumn<QString>("expected");

        QTest::newRow("browse") << RecordState::Browse << false << true << u"101111"_qs;
        QTest::newRow("edit") << RecordState::Edit << false << true << u"111111"_qs;
        QTest::newRow("insert") << RecordState::Insert << false << true << u"011110"_qs;
        QTest::newRow("read-only browse") << RecordState::Browse << true << true << u"001110"_qs;
        // A read-only user cannot reach Edit by the program, but a stray state must not unlock Save.
        QTest::newRow("read-only edit") << RecordState::Edit << true << true << u"001110"_qs;
        QTest::newRow("no search") << RecordState::Browse << false << false << u"101101"_qs;
    }

    void enabledCommands()
    {
        QFETCH(RecordState, state);
        QFETCH(bool, readOnly);
        QFETCH(bool, hasSearch);
        QFETCH(QString, expected);
        RecordCommands c;
        c.setState(state);
        c.setReadOnly(readOnly);
        c.setHasSearch(hasSearch);
        QString got;
        for (int i = 0; i < RecordCommands::CommandCount; ++i)
            got += c.isEnabled(RecordCommands::Command(i)) ? u'1' : u'0';
        QCOMPARE(got, expected);
    }

    void leavingAsksOnlyWhileChanging_data()
    {
        QTest::addColumn<RecordState>("state");
        QTest::addColumn<bool>("asks");
        QTest::newRow("browse") << RecordState::Browse << false;
        QTest::newRow("edit") << RecordState::Edit << true;
        QTest::newRow("insert") << RecordState::Insert << true;
    }

    void leavingAsksOnlyWhileChanging()
    {
        QFETCH(RecordState, state);
        QFETCH(bool, asks);
        RecordCommands c;
        c.setState(state);
        QCOMPARE(c.mustAskBeforeLeaving(), asks);
    }
};

QTEST_APPLESS_MAIN(TestRecordCommands)
#include "test_record_commands.moc"
