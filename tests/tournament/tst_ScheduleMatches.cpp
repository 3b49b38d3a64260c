#include "common/PelloraError.h"
#include "tournament/ScheduleMatches.h"
#include <QtTest>
#include <memory>
#include <unistd.h>

struct TPlacement
{
    int round;
    int room;
    int teams;
};
Q_DECLARE_METATYPE(QList<TPlacement>)

// Resident memory of this process, from the kernel's own count.
static qint64 ResidentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

class tst_ScheduleMatches : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyCell();
    void queries_data();
    void queries();
    void clearEmptiesWrittenRounds();
    void cellsOutsideTableRefused();
    void roundsAndRoomsHeldToTable();
    void matchIndex_data();
    void matchIndex();
    void emptyTableStaysUntouched();

private:
    std::unique_ptr<TScheduleMatches> fMatches;
};

void tst_ScheduleMatches::init()
{
    if (!fMatches)
        fMatches = std::make_unique<TScheduleMatches>();
    fMatches->ClearScheduleMatches();
}

// The empty state, written out field by field.
static void VerifyEmpty(const TScheduleMatch& m)
{
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(m.teamID[k], -1);
        QCOMPARE(m.teamData[k].id, -1);
        QCOMPARE(m.teamData[k].score, 0);
        QCOMPARE(m.teamData[k].errors, 0);
        QCOMPARE(m.teamData[k].place, 0);
    }
    QCOMPARE(m.teams, 0);
    QCOMPARE(m.quizzers, 0);
    for (int j = 1; j <= 28; ++j) {
        QCOMPARE(m.quizzerData[j].id, -1);
        QCOMPARE(m.quizzerData[j].score, 0);
        QCOMPARE(m.quizzerData[j].errors, 0);
    }
}

void tst_ScheduleMatches::emptyCell()
{
    const TScheduleMatches& table = *fMatches;
    VerifyEmpty(table.GetMatch(5, 7)); // a round never written
    VerifyEmpty(fMatches->GetMatch(5, 7));
    VerifyEmpty(fMatches->GetMatch(2000, 100));
    QCOMPARE(fMatches->GetRounds(), 0);
    QCOMPARE(fMatches->GetRooms(), 0);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fMatches->GetMatch(1, 1).teamData[5]);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fMatches->GetMatch(1, 1).quizzerData[29]);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fMatches->GetMatch(1, 1).teamID[0]);
}

void tst_ScheduleMatches::queries_data()
{
    QTest::addColumn<QList<TPlacement>>("placed");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("rooms");
    QTest::addColumn<int>("maxTeams");
    QTest::addColumn<int>("minRounds");
    QTest::addColumn<int>("minRooms");
    QTest::addColumn<int>("scheduled");
    QTest::addColumn<int>("inRoom2");
    QTest::addColumn<int>("inRound2");
    using P = QList<TPlacement>;
    QTest::newRow("empty") << P{} << 0 << 0 << 2 << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("empty with rounds and rooms set") << P{} << 5 << 3 << 2 << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("one three-team match") << P{{4, 6, 3}} << 5 << 6 << 3 << 4 << 6 << 1 << 0 << 0;
    QTest::newRow("rounds 2 and 7, five in use") << P{{2, 2, 2}, {7, 1, 2}} << 5 << 2 << 2 << 7 << 2 << 1 << 1 << 1;
    QTest::newRow("room past rooms in use")
        << P{{2, 1, 2}, {2, 2, 4}, {2, 9, 3}} << 3 << 2 << 4 << 2 << 9 << 2 << 1 << 2;
    QTest::newRow("last cell") << P{{2000, 100, 4}} << 2000 << 100 << 4 << 2000 << 100 << 1 << 0 << 0;
    QTest::newRow("ids without teams count nothing") << P{{3, 3, 0}} << 5 << 5 << 2 << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("full grid") << P{{1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {2, 2, 2}, {3, 2, 3}} << 3 << 2 << 3 << 3 << 2 << 5
                               << 3 << 2;
}

void tst_ScheduleMatches::queries()
{
    QFETCH(QList<TPlacement>, placed);
    QFETCH(int, rounds);
    QFETCH(int, rooms);
    for (const TPlacement& p : placed) {
        TScheduleMatch& cell = fMatches->GetMatch(p.round, p.room);
        cell.teamID[1] = 17;
        cell.teams = p.teams;
    }
    fMatches->SetRounds(rounds);
    fMatches->SetRooms(rooms);
    QTEST(fMatches->GetMaxTeamsPerMatch(), "maxTeams");
    QTEST(fMatches->MinimumRounds(), "minRounds");
    QTEST(fMatches->MinimumRooms(), "minRooms");
    QTEST(fMatches->GetScheduledMatches(), "scheduled");
    QTEST(fMatches->GetTotalMatchesInRoom(2), "inRoom2");
    QTEST(fMatches->GetTotalMatchesInRound(2), "inRound2");
    QCOMPARE(fMatches->GetTotalMatchesInRoom(0), 0);
    QCOMPARE(fMatches->GetTotalMatchesInRoom(101), 0);
    QCOMPARE(fMatches->GetTotalMatchesInRound(2001), 0);
}

void tst_ScheduleMatches::clearEmptiesWrittenRounds()
{
    // Neighbouring rounds share pages at their edges; a cleared round must read empty whether
    // it is written afresh or read through a const reference.
    for (int round : {1, 2, 3, 1000, 2000})
        for (int room : {1, 50, 100}) {
            TScheduleMatch& m = fMatches->GetMatch(round, room);
            m.teamID = TSlotArray<qint32, 4>::Filled(round);
            m.teams = 4;
            m.quizzers = 28;
            m.teamData[4] = {round, 80, 1, 2};
            m.quizzerData[28] = {room, 40, 1};
        }
    fMatches->SetRounds(2000);
    fMatches->SetRooms(100);
    fMatches->ClearScheduleMatches();

    QCOMPARE(fMatches->GetRounds(), 0);
    QCOMPARE(fMatches->GetRooms(), 0);
    QCOMPARE(fMatches->GetMaxTeamsPerMatch(), 2);
    QCOMPARE(fMatches->MinimumRounds(), 1);
    QCOMPARE(fMatches->MinimumRooms(), 1);
    const TScheduleMatches& table = *fMatches;
    for (int round : {1, 2, 3, 4, 1000, 2000})
        for (int room : {1, 50, 100}) {
            VerifyEmpty(table.GetMatch(round, room));
            VerifyEmpty(fMatches->GetMatch(round, room));
        }
}

void tst_ScheduleMatches::cellsOutsideTableRefused()
{
    const TScheduleMatches& table = *fMatches;
    for (auto [round, room] : {std::pair{0, 1}, {1, 0}, {2001, 1}, {1, 101}, {-1, -1}}) {
        QVERIFY_THROWS_EXCEPTION(EPelloraError, fMatches->GetMatch(round, room));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, table.GetMatch(round, room));
    }
    QCOMPARE(fMatches->MinimumRounds(), 1);
}

// The rooms control reaches 250; the table has 100 rooms, so the counts in use stop there.
void tst_ScheduleMatches::roundsAndRoomsHeldToTable()
{
    fMatches->SetRooms(250);
    fMatches->SetRounds(2500);
    QCOMPARE(fMatches->GetRooms(), 100);
    QCOMPARE(fMatches->GetRounds(), 2000);
    fMatches->GetMatch(2000, 100).teams = 2;
    QCOMPARE(fMatches->GetScheduledMatches(), 1);
    fMatches->SetRooms(-4);
    QCOMPARE(fMatches->GetRooms(), 0);
}

void tst_ScheduleMatches::matchIndex_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("index");
    QTest::newRow("12/3") << 12 << 3 << 1203;
    QTest::newRow("1/1") << 1 << 1 << 101;
    QTest::newRow("1/100") << 1 << 100 << 200;
    QTest::newRow("2000/100") << 2000 << 100 << 200100;
}

void tst_ScheduleMatches::matchIndex()
{
    QFETCH(int, round);
    QFETCH(int, room);
    QTEST(TScheduleMatches::MatchIndex(round, room), "index");
}

// A program holding an empty schedule stays small: creating tables and reading them through a
// const reference writes nothing, and clearing hands written rounds back.
void tst_ScheduleMatches::emptyTableStaysUntouched()
{
    constexpr qint64 MB = 1024 * 1024;
    const qint64 before = ResidentBytes();
    std::array<std::unique_ptr<TScheduleMatches>, 4> tables;
    for (auto& t : tables)
        t = std::make_unique<TScheduleMatches>();
    qint64 teams = 0;
    const TScheduleMatches& first = *tables[0];
    for (int round = 1; round <= MAX_SCHEDULE_ROUNDS; ++round)
        for (int room = 1; room <= MAX_SCHEDULE_ROOMS; ++room)
            teams += first.GetMatch(round, room).teams;
    QCOMPARE(teams, 0);
    QCOMPARE(first.MinimumRooms(), 1);
    QVERIFY2(ResidentBytes() - before < 8 * MB, qPrintable(QString::number(ResidentBytes() - before)));

    for (int round = 1; round <= MAX_SCHEDULE_ROUNDS; ++round)
        tables[1]->GetMatch(round, 1).teams = 2;
    const qint64 full = ResidentBytes() - before;
    QVERIFY2(full > 60 * MB, qPrintable(QString::number(full)));
    tables[1]->ClearScheduleMatches();
    QVERIFY2(ResidentBytes() - before < 8 * MB, qPrintable(QString::number(ResidentBytes() - before)));
}

QTEST_GUILESS_MAIN(tst_ScheduleMatches)
#include "tst_ScheduleMatches.moc"
