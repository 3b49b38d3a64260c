#include "tournament/LiteralBalancer.h"
#include "tournament/QuizSchedule.h"
#include "tournament/RoomBalancer.h"
#include <QtTest>
#include <map>
#include <random>
#include <set>

namespace {

TQuizSchedule Generated(qint32 teamsInMatch, qint32 teams)
{
    TQuizSchedule s;
    s.Initialize(teamsInMatch, teams);
    s.GeneratePerfectRoundRobins();
    return s;
}

// A schedule of `grid` / 2 rooms by `grid` - 1 rounds filled at random: empty slots, matches that
// repeat, teams twice in a round, now and then a match one team short.
TQuizSchedule RandomSchedule(std::mt19937& rng, qint32 teamsInMatch, qint32 teams, qint32 grid)
{
    TQuizSchedule s = Generated(2, grid);
    s.Initialize(teamsInMatch, teams);
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            TMatch m;
            if (rng() % 7 != 0) {
                std::vector<qint32> pool(static_cast<size_t>(teams));
                std::iota(pool.begin(), pool.end(), 1);
                std::shuffle(pool.begin(), pool.end(), rng);
                const qint32 size = teamsInMatch > 2 && rng() % 10 == 0 ? teamsInMatch - 1 : teamsInMatch;
                for (qint32 p = 1; p <= size; ++p)
                    m.t[p] = pool[size_t(p - 1)];
            }
            s.SetMatch(r, room, m);
        }
    return s;
}

QList<QList<qint32>> Slots(const TQuizSchedule& s)
{
    QList<QList<qint32>> all;
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const TMatch m = s.GetMatch(r, room);
            all << QList<qint32>{m.t[1], m.t[2], m.t[3], m.t[4]};
        }
    return all;
}

// Every match as its sorted teams, with how often it occurs.
std::map<std::vector<qint32>, qint32> MatchSet(const TQuizSchedule& s)
{
    std::map<std::vector<qint32>, qint32> matches;
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const TMatch m = s.GetMatch(r, room);
            if (m.IsEmpty())
                continue;
            std::vector<qint32> teams(m.t.begin() + 1, m.t.end());
            std::sort(teams.begin(), teams.end());
            ++matches[teams];
        }
    return matches;
}

bool HasGaps(const TQuizSchedule& s)
{
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 2; room <= s.Rooms(); ++room)
            if (!s.GetMatchValidity(r, room - 1) && s.GetMatchValidity(r, room))
                return true;
    return false;
}

TQuizSchedule MergedBrackets(std::initializer_list<std::pair<qint32, qint32>> brackets)
{
    TQuizSchedule merged;
    for (auto [teamsInMatch, teams] : brackets)
        merged.MergeWithSchedule(Generated(teamsInMatch, teams));
    return merged;
}

} // namespace

class tst_RoomBalancing : public QObject
{
    Q_OBJECT
private slots:
    void scoresAgreeWithTheDefinition();
    void balancerDecidesAsTheLiteralOne_data();
    void balancerDecidesAsTheLiteralOne();
    void balancingLowersTheScore();
    void costsBeyondTheTables();
    void fitKeepsEveryMatchAndNoTeamTwiceInARound_data();
    void fitKeepsEveryMatchAndNoTeamTwiceInARound();
    void fitFillsGaps();
    void fitLeavesAFittingScheduleInPlace();
    void fitDropsEmptyLastRounds();
    void fitRefusesNoRooms();
};

// The counted score the benchmarks use, and the balancer's own, are the score as defined.
void tst_RoomBalancing::scoresAgreeWithTheDefinition()
{
    std::mt19937 rng(7);
    for (qint32 i = 0; i < 60; ++i) {
        const qint32 k = 2 + qint32(rng() % 3);
        TQuizSchedule s = RandomSchedule(rng, k, k + qint32(rng() % 8), 4 + 2 * qint32(rng() % 5));
        const qint64 defined = literal::DefinitionScore(s);
        QCOMPARE(literal::CountedScore(s), defined);
        QCOMPARE(TRoomBalancer(s).Score(), defined);
    }
}

void tst_RoomBalancing::balancerDecidesAsTheLiteralOne_data()
{
    QTest::addColumn<int>("teamsInMatch");
    for (qint32 k = 2; k <= 4; ++k)
        QTest::addRow("%d per match", k) << k;
}

void tst_RoomBalancing::balancerDecidesAsTheLiteralOne()
{
    QFETCH(int, teamsInMatch);
    std::mt19937 rng{quint32(teamsInMatch)};
    for (qint32 i = 0; i < 80; ++i) {
        const qint32 teams = teamsInMatch + qint32(rng() % 10);
        TQuizSchedule expected = RandomSchedule(rng, teamsInMatch, teams, 4 + 2 * qint32(rng() % 5));
        TQuizSchedule actual;
        expected.CopyQuizSchedule(actual);
        const qint32 passes = literal::Distribute(expected);
        TRoomBalancer balancer(actual);
        balancer.Run();
        QCOMPARE(Slots(actual), Slots(expected));
        QCOMPARE(balancer.Passes(), passes);
        QCOMPARE(balancer.Score(), literal::DefinitionScore(expected));
    }
    // Real brackets, folded into fewer rooms.
    for (qint32 teams : {7, 10, 13}) {
        TQuizSchedule merged = MergedBrackets({{teamsInMatch, teams}, {teamsInMatch, teams - 2}});
        QVERIFY(merged.FitMatchesInAvailableRooms(merged.Rooms() - 1));
        // Shuffle the rooms of every round and balance again both ways.
        for (qint32 r = 1; r <= merged.Rounds(); ++r)
            merged.SwapSlots(r, 1, 1 + qint32(rng() % quint32(merged.Rooms())));
        TQuizSchedule actual;
        merged.CopyQuizSchedule(actual);
        literal::Distribute(merged);
        actual.DistributeTeamsAcrossRooms();
        QCOMPARE(Slots(actual), Slots(merged));
    }
}

void tst_RoomBalancing::balancingLowersTheScore()
{
    TQuizSchedule s = Generated(2, 12); // team 1 always sits in room 1
    const qint64 before = TRoomBalancer(s).Score();
    QVERIFY(s.DistributeTeamsAcrossRooms());
    QVERIFY(TRoomBalancer(s).Score() < before);
    QVERIFY(s.ScheduleIsValid());
    QCOMPARE(s.TimesTeamIsInRoom(1, 1) < 11, true);
    // Round 1 is never rearranged.
    QCOMPARE(s.GetMatch(1, 1).t, (std::array<qint32, 5>{0, 1, 2, 0, 0}));
}

// A match repeated 250 times in one room lies beyond the 200 entries of the tables.
void tst_RoomBalancing::costsBeyondTheTables()
{
    TQuizSchedule s = Generated(2, 2);
    s.MultipleRoundRobins(250);
    QCOMPARE(s.Rounds(), 250);
    const qint64 expected = qint64(250) * 10000 * 249;
    QCOMPARE(TRoomBalancer(s).Score(), expected);
    QCOMPARE(literal::DefinitionScore(s), expected);

    // Empty slots count too: 300 rounds of which 299 are empty in room 2.
    TQuizSchedule wide = Generated(2, 4);
    wide.MultipleRoundRobins(100);
    for (qint32 r = 2; r <= wide.Rounds(); ++r)
        wide.SetMatch(r, 2, TMatch());
    QCOMPARE(TRoomBalancer(wide).Score(), literal::DefinitionScore(wide));
    QVERIFY(literal::DefinitionScore(wide) > qint64(299) * 10000 * 298);
}

void tst_RoomBalancing::fitKeepsEveryMatchAndNoTeamTwiceInARound_data()
{
    QTest::addColumn<int>("teamsInMatch");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("rooms");
    QTest::newRow("6 and 4 teams in 2 rooms") << 2 << 6 << 4 << 2;
    QTest::newRow("9 and 7 teams in 3 rooms") << 2 << 9 << 7 << 3;
    QTest::newRow("12 and 12 teams in 5 rooms") << 2 << 12 << 12 << 5;
    QTest::newRow("threes, 9 and 7 teams in 2 rooms") << 3 << 9 << 7 << 2;
    QTest::newRow("fours, 12 and 8 teams in 3 rooms") << 4 << 12 << 8 << 3;
    QTest::newRow("one room") << 2 << 5 << 4 << 1;
}

void tst_RoomBalancing::fitKeepsEveryMatchAndNoTeamTwiceInARound()
{
    QFETCH(int, teamsInMatch);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, rooms);
    TQuizSchedule merged = MergedBrackets({{teamsInMatch, first}, {teamsInMatch, second}});
    const auto before = MatchSet(merged);
    QVERIFY(merged.FitMatchesInAvailableRooms(rooms));
    QCOMPARE(merged.Rooms(), rooms);
    QCOMPARE(MatchSet(merged), before);
    QVERIFY(merged.ScheduleIsValid());
    QVERIFY(!HasGaps(merged));
    QVERIFY(merged.GetMatchValidity(merged.Rounds(), 1)); // no empty rounds at the end
}

// Merging a limited bracket leaves empty rooms inside rounds; the fit closes them up.
void tst_RoomBalancing::fitFillsGaps()
{
    TQuizSchedule limited = Generated(2, 5);
    limited.EnforceMatchLimiting(2); // round 3 keeps one match
    TQuizSchedule merged;
    merged.MergeWithSchedule(Generated(2, 4));
    merged.MergeWithSchedule(limited);
    merged.SetMatch(2, 1, TMatch()); // a gap before room 2 in round 2
    const auto before = MatchSet(merged);
    QVERIFY(HasGaps(merged));
    QVERIFY(merged.FitMatchesInAvailableRooms(4));
    QCOMPARE(merged.Rooms(), 4);
    QVERIFY(!HasGaps(merged));
    QCOMPARE(MatchSet(merged), before);
    QVERIFY(merged.ScheduleIsValid());
}

// With the rooms it already has and no gaps, the fit only balances: every round keeps its matches.
void tst_RoomBalancing::fitLeavesAFittingScheduleInPlace()
{
    TQuizSchedule merged = MergedBrackets({{2, 6}, {2, 4}}); // 5 rooms, 5 rounds
    TQuizSchedule expected;
    merged.CopyQuizSchedule(expected);
    TRoomBalancer(expected).Run();
    QVERIFY(merged.FitMatchesInAvailableRooms(5));
    QCOMPARE(merged.Rooms(), 5);
    QCOMPARE(merged.Rounds(), 5);
    QCOMPARE(Slots(merged), Slots(expected));
    QVERIFY(merged.FitMatchesInAvailableRooms(9)); // more rooms than it has: still 5
    QCOMPARE(merged.Rooms(), 5);
}

// A bracket whose last round lost all its matches, merged beside a shorter one: the schedule
// already fits its rooms, and the empty round must not stay behind as a round nobody plays.
void tst_RoomBalancing::fitDropsEmptyLastRounds()
{
    TQuizSchedule limited = Generated(2, 6); // 5 rounds
    for (qint32 r = 4; r <= 5; ++r)
        for (qint32 room = 1; room <= 3; ++room)
            limited.SetMatch(r, room, TMatch());
    TQuizSchedule merged = MergedBrackets({{2, 4}}); // 3 rounds
    merged.MergeWithSchedule(limited);
    QCOMPARE(merged.Rounds(), 5);
    const auto before = MatchSet(merged);
    QVERIFY(merged.FitMatchesInAvailableRooms(merged.Rooms()));
    QCOMPARE(merged.Rounds(), 3);
    QCOMPARE(merged.Rooms(), 5);
    QCOMPARE(MatchSet(merged), before);
    QVERIFY(merged.GetMatchValidity(merged.Rounds(), 1));
}

void tst_RoomBalancing::fitRefusesNoRooms()
{
    TQuizSchedule s = Generated(2, 6);
    const auto before = Slots(s);
    QVERIFY(!s.FitMatchesInAvailableRooms(0));
    QVERIFY(!s.FitMatchesInAvailableRooms(-2));
    QCOMPARE(s.Rooms(), 3);
    QCOMPARE(Slots(s), before);
    TQuizSchedule empty;
    QVERIFY(!empty.FitMatchesInAvailableRooms(4));
    QVERIFY(!empty.DistributeTeamsAcrossRooms());
}

QTEST_GUILESS_MAIN(tst_RoomBalancing)
#include "tst_RoomBalancing.moc"
