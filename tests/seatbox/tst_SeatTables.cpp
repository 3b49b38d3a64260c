// The seat arrangement and switch tables: their rows as the owners' lists show them.
#include "common/PelloraError.h"
#include "seatbox/SeatTables.h"
#include <QtTest>

class tst_SeatTables : public QObject
{
    Q_OBJECT
private slots:
    void arrangements();
    void switchInfos_data();
    void switchInfos();
    void idsAndIndexes();
};

void tst_SeatTables::arrangements()
{
    QStringList rows;
    for (const TSeatArrangement& a : SEAT_ARRANGEMENTS)
        rows << QStringLiteral("%1|%2|%3").arg(QLatin1String(a.caption)).arg(a.teams).arg(a.seats);
    QCOMPARE(rows, (QStringList{"2 teams of 3|2|3", "2 teams of 4|2|4", "2 teams of 5|2|5", "3 teams of 3|3|3",
                                "3 teams of 4|3|4", "3 teams of 5|3|5", "4 teams of 3|4|3", "4 teams of 4|4|4",
                                "4 teams of 5|4|5"}));
    QCOMPARE(QLatin1String(SEAT_ARRANGEMENTS[DEFAULT_SEAT_ARRANGEMENT_INDEX].caption), QLatin1String("2 teams of 4"));
}

void tst_SeatTables::switchInfos_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("row"); // caption|pads|open on jump|pull-up|odd teams right to left|ID
    const char* rows[] = {
        "Orvalis Quiz 3-pad string|3|1|1|1|1",
        "Orvalis Quiz 5-pad string|5|1|1|1|2",
        "Orvalis Quiz Tarnwick|5|1|1|0|12",
        "Orvalis Quiz Handheld|5|0|1|0|0",
        "Orvalis Quiz Tabletop|5|0|1|0|3",
        "Benches (4 x Open on Jump)|4|1|1|0|4",
        "Benches (5 x Open on Jump)|5|1|1|0|5",
        "Benches (4 x Closed on Jump)|4|0|1|0|6",
        "Benches (5 x Closed on Jump)|5|0|1|0|7",
        "Quiz-Time Pads|5|0|0|1|8",
        "Custom (Open on Jump)|5|1|1|0|9",
        "Custom (Closed on Jump)|5|0|1|0|10",
        "FM (Legacy)|3|0|1|0|11",
    };
    for (int i = 0; i < TOTAL_SWITCH_INFOS; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(rows[i]);
}

void tst_SeatTables::switchInfos()
{
    QFETCH(int, index);
    QFETCH(QString, row);
    const TSwitchInfo& s = SWITCH_INFOS[index];
    QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(QLatin1String(s.caption))
                 .arg(s.padsPerString)
                 .arg(s.switchType == stOpenOnJump)
                 .arg(s.pullType == ptPullup)
                 .arg(int(s.oddTeamsRightToLeft))
                 .arg(s.id),
             row);
}

void tst_SeatTables::idsAndIndexes()
{
    for (int i = 0; i < TOTAL_SWITCH_INFOS; ++i)
        QCOMPARE(ComboIndexFromSwitchTypeID(IdFromSwitchTypeComboIndex(i)), i);
    QCOMPARE(ComboIndexFromSwitchTypeID(DEFAULT_SWITCH_INFO_ID), 2);
    QCOMPARE(ComboIndexFromSwitchTypeID(99), 0);
    QCOMPARE(ComboIndexFromSwitchTypeID(-1), 0);
    for (int bad : {-1, 13}) {
        try {
            IdFromSwitchTypeComboIndex(bad);
            QFAIL("no error");
        } catch (const EPelloraError& e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid index into switch type combo box."));
        }
    }
}

QTEST_MAIN(tst_SeatTables)
#include "tst_SeatTables.moc"
