#include "tournament/GreedyDraw.h"
#include "tournament/GroupRoundRobin.h"
#include "tournament/QuizSchedule.h"
#include <QtTest>
#include <map>
#include <numeric>
#include <set>

namespace {

// A round as "(a,b) (c,d)", the teams of each room in seat order.
QString RoundText(const TQuizSchedule& s, qint32 round)
{
    QStringList matches;
    for (qint32 room = 1; room <= s.Rooms(); ++room) {
        const TMatch m = s.GetMatch(round, room);
        if (m.IsEmpty())
            continue;
        QStringList teams;
        for (qint32 p = 1; p <= s.TeamsInMatch(); ++p)
            teams << QString::number(m.t[p]);
        matches << "(" + teams.join(',') + ")";
    }
    return matches.join(' ');
}

QStringList Rounds(const TQuizSchedule& s)
{
    QStringList rounds;
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        rounds << RoundText(s, r);
    return rounds;
}

TQuizSchedule Generated(qint32 teamsInMatch, qint32 teams)
{
    TQuizSchedule s;
    s.Initialize(teamsInMatch, teams);
    s.GeneratePerfectRoundRobins();
    return s;
}

TMatch Match(std::initializer_list<qint32> teams)
{
    TMatch m;
    qint32 p = 1;
    for (qint32 team : teams) {
        m.t[p] = team;
        m.ta[p] = QString(QChar('A' + team - 1));
        m.g[p] = 100 + team;
        ++p;
    }
    return m;
}

// Two rooms by three rounds (the four-team round robin's shape) holding the given matches.
TQuizSchedule Layout(qint32 teamsInMatch, qint32 teams, const std::vector<std::vector<TMatch>>& rounds)
{
    TQuizSchedule s = Generated(2, 4);
    s.Initialize(teamsInMatch, teams);
    for (qint32 r = 1; r <= 3; ++r)
        for (qint32 room = 1; room <= 2; ++room)
            s.SetMatch(r, room,
                       room <= qint32(rounds[size_t(r - 1)].size()) ? rounds[size_t(r - 1)][size_t(room - 1)]
                                                                    : TMatch());
    return s;
}

struct TMeetings
{
    std::map<std::pair<qint32, qint32>, qint32> pairs;
    std::map<qint32, qint32> matches;
    bool twiceInRound = false;
    qint32 mostInRound = 0;
};

TMeetings Count(const TQuizSchedule& s)
{
    TMeetings c;
    for (qint32 r = 1; r <= s.Rounds(); ++r) {
        std::set<qint32> playing;
        qint32 inRound = 0;
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const TMatch m = s.GetMatch(r, room);
            if (m.IsEmpty())
                continue;
            ++inRound;
            for (qint32 a = 1; a <= s.TeamsInMatch(); ++a) {
                c.twiceInRound = c.twiceInRound || !playing.insert(m.t[a]).second;
                ++c.matches[m.t[a]];
                for (qint32 b = a + 1; b <= s.TeamsInMatch(); ++b)
                    ++c.pairs[{std::min(m.t[a], m.t[b]), std::max(m.t[a], m.t[b])}];
            }
        }
        c.mostInRound = std::max(c.mostInRound, inRound);
    }
    return c;
}

// The same counts in flat arrays, for the loops over every size and count (quick under the sanitizers).
struct TCoverage
{
    std::vector<qint32> matches; // by team 0..n
    qint64 neverMet = 0;
    qint32 most = 0;
    bool twiceInRound = false;
};

TCoverage Cover(const TQuizSchedule& s, qint32 n)
{
    TCoverage c;
    c.matches.assign(size_t(n) + 1, 0);
    std::vector<qint32> met(size_t(n + 1) * size_t(n + 1), 0);
    std::vector<qint32> lastRound(size_t(n) + 1, 0);
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const TMatch& m = s.SlotAt(r, room);
            for (qint32 a = 1; a <= s.TeamsInMatch() && !m.IsEmpty(); ++a) {
                const size_t x = size_t(m.t[a]);
                c.twiceInRound = c.twiceInRound || lastRound[x] == r;
                lastRound[x] = r;
                ++c.matches[x];
                for (qint32 b = a + 1; b <= s.TeamsInMatch(); ++b) {
                    const size_t y = size_t(m.t[b]);
                    ++met[x * size_t(n + 1) + y];
                    ++met[y * size_t(n + 1) + x];
                }
            }
        }
    for (qint32 a = 1; a <= n; ++a)
        for (qint32 b = a + 1; b <= n; ++b) {
            const qint32 times = met[size_t(a) * size_t(n + 1) + size_t(b)];
            c.neverMet += times == 0 ? 1 : 0;
            c.most = std::max(c.most, times);
        }
    return c;
}

} // namespace

class tst_QuizSchedule : public QObject
{
    Q_OBJECT
private slots:
    void circleMethod_data();
    void circleMethod();
    void twoTeamRoundRobinMeetsEveryPairOnce();
    void groupRoundRobin_data();
    void groupRoundRobin();
    void groupLimitingAfterRepeats();
    void groupRoundRobinFindsPerfectDesigns_data();
    void groupRoundRobinFindsPerfectDesigns();
    void tooFewTeamsGenerateNothing_data();
    void tooFewTeamsGenerateNothing();
    void repeatsRotateSeats();
    void repeatsRotateAbbreviationsAndIdentifiers();
    void matchLimiting();
    void mergePlacesSchedulesSideBySide();
    void mergeOffsetCoversTeamsWithoutMatches();
    void mergeZeroesPositionsBeyondMatchSize();
    void slotsOutsideTheList();
    void clearAndCopy();
    void costTables();
    void displayTwoTeams();
    void displayWidthFollowsTeams();
    void displayThreeAndFourTeams();
    void analysisTexts();
    void analysisOfEmptySchedule();
};

void tst_QuizSchedule::circleMethod_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("rooms");
    QTest::addColumn<QStringList>("rounds");
    QTest::newRow("4") << 4 << 2 << QStringList{"(1,2) (3,4)", "(3,1) (4,2)", "(1,4) (2,3)"};
    QTest::newRow("5") << 5 << 2
                       << QStringList{"(1,2) (5,4)", "(3,1) (4,2)", "(1,4) (5,3)", "(5,1) (3,2)", "(2,5) (4,3)"};
    QTest::newRow("6") << 6 << 3
                       << QStringList{"(1,2) (3,6) (5,4)", "(3,1) (4,2) (6,5)", "(1,4) (5,3) (2,6)",
                                      "(5,1) (6,4) (3,2)", "(1,6) (2,5) (4,3)"};
    // Worked out by hand from the pair formulas.
    QTest::newRow("8") << 8 << 4
                       << QStringList{"(1,2) (3,8) (7,4) (5,6)", "(3,1) (4,2) (8,5) (6,7)", "(1,4) (5,3) (2,6) (7,8)",
                                      "(5,1) (6,4) (3,7) (8,2)", "(1,6) (7,5) (4,8) (2,3)", "(7,1) (8,6) (5,2) (3,4)",
                                      "(1,8) (2,7) (6,3) (4,5)"};
}

void tst_QuizSchedule::circleMethod()
{
    QFETCH(int, teams);
    QFETCH(int, rooms);
    QFETCH(QStringList, rounds);
    TQuizSchedule s;
    s.Initialize(2, teams);
    QVERIFY(s.GeneratePerfectRoundRobins());
    QCOMPARE(s.Rooms(), rooms);
    QCOMPARE(s.Rounds(), qint32(rounds.size()));
    QCOMPARE(Rounds(s), rounds);
    QCOMPARE(s.Matches(), teams * (teams - 1) / 2);
    // Only positions 1 and 2 are set.
    const TMatch m = s.GetMatch(1, 1);
    QCOMPARE(m.t[3], 0);
    QCOMPARE(m.ta[1], QString());
    QCOMPARE(m.g[1], 0);
}

void tst_QuizSchedule::twoTeamRoundRobinMeetsEveryPairOnce()
{
    for (qint32 n = 2; n <= 40; ++n) {
        const TQuizSchedule s = Generated(2, n);
        const TMeetings c = Count(s);
        QVERIFY2(!c.twiceInRound && s.ScheduleIsValid(), qPrintable(QString::number(n)));
        QCOMPARE(qint32(c.pairs.size()), n * (n - 1) / 2);
        for (const auto& [pair, times] : c.pairs)
            QVERIFY2(times == 1 && pair.first >= 1 && pair.second <= n, qPrintable(QString::number(n)));
        QCOMPARE(s.Rooms(), n / 2);
        QCOMPARE(s.Rounds(), n + n % 2 - 1);
        QCOMPARE(s.TotalMatchesForTeam(1), n - 1);
    }
}

void tst_QuizSchedule::groupRoundRobin_data()
{
    QTest::addColumn<int>("teamsInMatch");
    QTest::addColumn<QStringList>("shortfalls");
    // Where the draw meets a pair three times or leaves more pairs apart than the greedy one. Some
    // cannot do both: 8 teams in fours at 3 meet every pair only if four pairs meet three times.
    QTest::addRow("3 per match") << 3 << QStringList{"6 at 3"};
    QTest::addRow("4 per match") << 4
                                 << QStringList{"7 at 3",   "8 at 3",   "10 at 5",  "11 at 6",  "12 at 3", "13 at 7",
                                                "19 at 10", "19 at 11", "21 at 11", "31 at 15", "32 at 13"};
}

// Every size: with its own number of matches every team plays equally often, never twice in one
// round, and meets every other team, at the least number the search can reach. Limited to any
// fixed number below that, every team plays exactly that many (the last teams one fewer when the
// places cannot fill whole matches), no pair meets three times, and no more pairs stay apart than
// in a greedy draw. The few sizes that miss one of the two yardsticks are listed.
void tst_QuizSchedule::groupRoundRobin()
{
    QFETCH(int, teamsInMatch);
    QFETCH(QStringList, shortfalls);
    const qint32 k = teamsInMatch;
    QStringList missed;
    for (qint32 n = k; n <= 60; ++n) {
        const QByteArray where = QByteArray::number(n) + " teams";
        const TQuizSchedule s = Generated(k, n);
        const TMeetings c = Count(s);
        QVERIFY2(!c.twiceInRound && s.ScheduleIsValid(), where);
        QCOMPARE(qint32(c.matches.size()), n);
        const qint32 perTeam = s.TotalMatchesForTeam(1);
        for (const auto& [team, matches] : c.matches)
            QVERIFY2(team >= 1 && team <= n && matches == perTeam && s.TotalMatchesForTeam(team) == perTeam, where);
        QVERIFY2(qint32(c.pairs.size()) == n * (n - 1) / 2, where); // every pair meets
        QCOMPARE(s.Rooms(), c.mostInRound);
        QVERIFY2(s.Rooms() <= n / k, where);
        QCOMPARE(s.Matches(), n * perTeam / k);
        const qint32 fewest = (n - 1 + k - 2) / (k - 1); // to meet every other team
        const qint32 step = k / std::gcd(n, k);          // n x matches must fill whole matches
        QVERIFY2(perTeam >= fewest && perTeam % step == 0, where);
        if (perTeam - step >= fewest)
            QVERIFY2(!TGroupRoundRobin(n, k).TryMatchesPerTeam(perTeam - step), where);

        TQuizSchedule same;
        s.CopyQuizSchedule(same);
        same.EnforceMatchLimiting(perTeam);
        QCOMPARE(Rounds(same), Rounds(s));
        for (qint32 f = 1; f < perTeam; ++f) {
            const QByteArray at = where + " at " + QByteArray::number(f);
            TQuizSchedule limited;
            s.CopyQuizSchedule(limited);
            limited.EnforceMatchLimiting(f);
            const TCoverage l = Cover(limited, n);
            QVERIFY2(!l.twiceInRound && limited.ScheduleIsValid(), at);
            const qint32 fewer = n * f % k;
            std::vector<qint32> expectedShort(static_cast<size_t>(fewer));
            std::iota(expectedShort.begin(), expectedShort.end(), n - fewer + 1);
            for (qint32 team = 1; team <= n; ++team)
                QVERIFY2(l.matches[size_t(team)] == (team > n - fewer ? f - 1 : f), at);
            QVERIFY2(limited.TeamsOneMatchShort() == expectedShort, at);
            // More than twice is forced when a team has more places beside it than twice its opponents.
            const bool thriceForced = (k - 1) * f > 2 * (n - 1);
            if ((l.most > 2 && !thriceForced) || l.neverMet > greedy::Draw(n, k, f).NeverMet())
                missed << QString("%1 at %2").arg(n).arg(f);
        }
    }
    QCOMPARE(missed, shortfalls);
}

// A fixed number above one round robin: the repeats are limited like a single one, and every team
// keeps its abbreviation and identifier.
void tst_QuizSchedule::groupLimitingAfterRepeats()
{
    TQuizSchedule s = Generated(3, 10);
    const qint32 perTeam = s.TotalMatchesForTeam(1);
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            TMatch m = s.GetMatch(r, room);
            for (qint32 p = 1; p <= 3 && !m.IsEmpty(); ++p) {
                m.ta[p] = QString("T%1").arg(m.t[p]);
                m.g[p] = 100 + m.t[p];
            }
            s.SetMatch(r, room, m);
        }
    s.MultipleRoundRobins(2);
    const qint32 fixed = perTeam + 2; // 10 x fixed leaves two places over
    s.EnforceMatchLimiting(fixed);
    const TMeetings c = Count(s);
    QVERIFY(!c.twiceInRound && s.ScheduleIsValid());
    for (qint32 team = 1; team <= 10; ++team)
        QCOMPARE(c.matches.at(team), team <= 8 ? fixed : fixed - 1);
    QCOMPARE(qint32(c.pairs.size()), 45);
    for (qint32 r = 1; r <= s.Rounds(); ++r)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const TMatch m = s.GetMatch(r, room);
            for (qint32 p = 1; p <= 3 && !m.IsEmpty(); ++p)
                QVERIFY(m.ta[p] == QString("T%1").arg(m.t[p]) && m.g[p] == 100 + m.t[p]);
        }
    QStringList text;
    s.DisplayAnalysis(text);
    QCOMPARE(text.size(), 2 + 10 + 1);
    QCOMPARE(text.last(), QString("One match fewer: T09 T10"));
    QVERIFY(text.value(10).startsWith(QString("T09 (%1) ").arg(fixed - 1)));

    // Merged beside another bracket, the teams keep being named, under their new numbers.
    TQuizSchedule merged;
    merged.MergeWithSchedule(Generated(3, 6));
    merged.MergeWithSchedule(s);
    merged.DisplayAnalysis(text);
    QCOMPARE(text.last(), QString("One match fewer: T15 T16"));
    // A new generation forgets them.
    s.GeneratePerfectRoundRobins();
    s.DisplayAnalysis(text);
    QVERIFY(text.last().startsWith("T10 "));
}

void tst_QuizSchedule::groupRoundRobinFindsPerfectDesigns_data()
{
    QTest::addColumn<int>("teamsInMatch");
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("rounds");
    QTest::newRow("3 teams in threes") << 3 << 3 << 1;
    QTest::newRow("9 teams in threes") << 3 << 9 << 4;
    QTest::newRow("4 teams in fours") << 4 << 4 << 1;
    QTest::newRow("16 teams in fours") << 4 << 16 << 5;
}

void tst_QuizSchedule::groupRoundRobinFindsPerfectDesigns()
{
    QFETCH(int, teamsInMatch);
    QFETCH(int, teams);
    QFETCH(int, rounds);
    const TQuizSchedule s = Generated(teamsInMatch, teams);
    const TMeetings c = Count(s);
    QCOMPARE(qint32(c.pairs.size()), teams * (teams - 1) / 2);
    for (const auto& [pair, times] : c.pairs)
        QCOMPARE(times, 1);
    QCOMPARE(s.Rounds(), rounds);
    QCOMPARE(s.Rooms(), teams / teamsInMatch);
    QCOMPARE(s.TotalMatchesForTeam(1), (teams - 1) / (teamsInMatch - 1));
}

void tst_QuizSchedule::tooFewTeamsGenerateNothing_data()
{
    QTest::addColumn<int>("teamsInMatch");
    QTest::addColumn<int>("teams");
    QTest::newRow("no team") << 2 << 0;
    QTest::newRow("one team") << 2 << 1;
    QTest::newRow("two teams in threes") << 3 << 2;
    QTest::newRow("three teams in fours") << 4 << 3;
    QTest::newRow("five teams per match") << 5 << 10;
}

void tst_QuizSchedule::tooFewTeamsGenerateNothing()
{
    QFETCH(int, teamsInMatch);
    QFETCH(int, teams);
    TQuizSchedule s = Generated(2, 6); // a previous generation must not linger
    s.Initialize(teamsInMatch, teams);
    QVERIFY(!s.GeneratePerfectRoundRobins());
    QCOMPARE(s.Rooms(), 0);
    QCOMPARE(s.Rounds(), 0);
    QCOMPARE(s.Matches(), 0);
    QVERIFY(!s.GetMatchValidity(1, 1));
    QCOMPARE(s.TotalMatchesForTeam(1), 0);
    // Nothing downstream divides by the missing rooms.
    QVERIFY(!s.FitMatchesInAvailableRooms(3));
    QVERIFY(!s.DistributeTeamsAcrossRooms());
    s.MultipleRoundRobins(3);
    s.EnforceMatchLimiting(2);
    QStringList text;
    s.DisplayAnalysis(text);
    QCOMPARE(text.value(0), QString("GOOD SCHEDULE"));
}

void tst_QuizSchedule::repeatsRotateSeats()
{
    TQuizSchedule s = Generated(2, 4);
    s.MultipleRoundRobins(2);
    QCOMPARE(s.Rounds(), 6);
    QCOMPARE(Rounds(s).mid(3), (QStringList{"(2,1) (4,3)", "(1,3) (2,4)", "(4,1) (3,2)"}));
    s.MultipleRoundRobins(1); // fewer than two does nothing
    QCOMPARE(s.Rounds(), 6);

    // Each repetition rotates the previous one again: with three seats the third copy is two turns on.
    TQuizSchedule three = Layout(3, 6, {{Match({1, 2, 3}), Match({4, 5, 6})}, {Match({1, 4, 5})}, {Match({2, 6, 3})}});
    const qint32 matches = three.Matches();
    three.MultipleRoundRobins(3);
    QCOMPARE(three.Rounds(), 9);
    QCOMPARE(Rounds(three).mid(3),
             (QStringList{"(2,3,1) (5,6,4)", "(4,5,1)", "(6,3,2)", "(3,1,2) (6,4,5)", "(5,1,4)", "(3,2,6)"}));
    QCOMPARE(three.Matches(), matches);
}

void tst_QuizSchedule::repeatsRotateAbbreviationsAndIdentifiers()
{
    TQuizSchedule s = Layout(3, 3, {{Match({1, 2, 3})}, {}, {}});
    s.MultipleRoundRobins(2);
    const TMatch m = s.GetMatch(4, 1);
    QCOMPARE((std::array<qint32, 5>{0, 2, 3, 1, 0}), m.t);
    QCOMPARE((std::array<QString, 5>{"", "B", "C", "A", ""}), m.ta);
    QCOMPARE((std::array<qint32, 5>{0, 102, 103, 101, 0}), m.g);
}

void tst_QuizSchedule::matchLimiting()
{
    TQuizSchedule four = Generated(2, 4);
    four.MultipleRoundRobins(2);
    four.EnforceMatchLimiting(4);
    QCOMPARE(four.Rounds(), 4);
    QCOMPARE(Rounds(four), (QStringList{"(1,2) (3,4)", "(3,1) (4,2)", "(1,4) (2,3)", "(2,1) (4,3)"}));
    for (qint32 team = 1; team <= 4; ++team)
        QCOMPARE(four.TotalMatchesForTeam(team), 4);
    QVERIFY(!four.GetMatchValidity(5, 1));
    QVERIFY(!four.GetMatchValidity(6, 2));

    // Teams 1 and 4 still have three matches and meet in round 3: that match goes, (5,3) moves to room 1.
    TQuizSchedule five = Generated(2, 5);
    five.EnforceMatchLimiting(2);
    QCOMPARE(Rounds(five), (QStringList{"(1,2) (5,4)", "(3,1) (4,2)", "(5,3)"}));
    for (qint32 team = 1; team <= 5; ++team)
        QCOMPARE(five.TotalMatchesForTeam(team), 2);
    QVERIFY(!five.GetMatchValidity(3, 2));

    // A limit above what is played changes nothing.
    TQuizSchedule six = Generated(2, 6);
    const QStringList before = Rounds(six);
    six.EnforceMatchLimiting(9);
    QCOMPARE(Rounds(six), before);
}

void tst_QuizSchedule::mergePlacesSchedulesSideBySide()
{
    TQuizSchedule first = Generated(2, 4);
    TQuizSchedule second = Generated(2, 4);
    second.SetMatch(2, 1, TMatch());       // a room emptied by limiting
    TQuizSchedule third = Generated(2, 3); // one room, three rounds
    third.EnforceMatchLimiting(1);         // now two rounds: (1,2); (3,1)
    TQuizSchedule merged;
    merged.MergeWithSchedule(first);
    merged.MergeWithSchedule(second);
    QCOMPARE(merged.Rooms(), 4);
    QCOMPARE(merged.Rounds(), 3);
    QCOMPARE(merged.Teams(), 8);
    QCOMPARE(merged.Matches(), 12);
    QCOMPARE(Rounds(merged), (QStringList{"(1,2) (3,4) (5,6) (7,8)", "(3,1) (4,2) (8,6)", "(1,4) (2,3) (5,8) (6,7)"}));
    QVERIFY(!merged.GetMatchValidity(2, 3));
    merged.MergeWithSchedule(third);
    QCOMPARE(merged.Rooms(), 5);
    QCOMPARE(merged.Rounds(), 3);
    QCOMPARE(merged.GetMatch(1, 5).t, (std::array<qint32, 5>{0, 9, 10, 0, 0}));
    QCOMPARE(merged.GetMatch(2, 5).t, (std::array<qint32, 5>{0, 11, 9, 0, 0}));
    QVERIFY(!merged.GetMatchValidity(3, 5));
    QVERIFY(merged.GetMatchValidity(3, 4));
}

// The offset is the number of teams, even when the highest-numbered team has no match left.
void tst_QuizSchedule::mergeOffsetCoversTeamsWithoutMatches()
{
    TQuizSchedule own = Generated(2, 4);
    own.Initialize(2, 5); // team 5 is in the bracket but plays nothing
    const TMatch named = Match({1, 2});
    TQuizSchedule other = Generated(2, 2);
    other.SetMatch(1, 1, named);
    TQuizSchedule merged;
    merged.MergeWithSchedule(own);
    merged.MergeWithSchedule(other);
    const TMatch m = merged.GetMatch(1, 3);
    QCOMPARE(m.t, (std::array<qint32, 5>{0, 6, 7, 0, 0}));
    QCOMPARE(m.ta, named.ta); // abbreviations and identifiers come along unchanged
    QCOMPARE(m.g, named.g);
    QCOMPARE(merged.Teams(), 7);
}

void tst_QuizSchedule::mergeZeroesPositionsBeyondMatchSize()
{
    TQuizSchedule other = Generated(2, 2);
    other.SetMatch(1, 1, Match({1, 2, 3})); // a stray third team in a two-team schedule
    TQuizSchedule three = Layout(3, 3, {{Match({1, 2, 3})}, {}, {}});
    TQuizSchedule merged;
    merged.MergeWithSchedule(other);
    QCOMPARE(merged.GetMatch(1, 1).t[3], 0);
    merged.MergeWithSchedule(three);
    QCOMPARE(merged.TeamsInMatch(), 3);
    QCOMPARE(merged.GetMatch(1, 2).t, (std::array<qint32, 5>{0, 3, 4, 5, 0}));
}

void tst_QuizSchedule::slotsOutsideTheList()
{
    TQuizSchedule s = Generated(2, 4);
    QVERIFY(s.ListLength() >= 6);
    QVERIFY(s.GetMatch(40, 2).IsEmpty());
    QVERIFY(s.GetMatch(0, 1).IsEmpty());
    QVERIFY(s.GetMatch(1, 0).IsEmpty());
    const qint64 length = s.ListLength();
    s.SetMatch(60, 1, Match({1, 2})); // index 118
    QCOMPARE(s.ListLength(), qint64(118 + MATCH_ARRAY_SIZE_INCREASE));
    QCOMPARE(s.GetMatch(60, 1).t[2], 2);
    s.SetMatch(0, 1, Match({1, 2})); // before the first slot: ignored
    QVERIFY(s.ListLength() > length);
    QCOMPARE(s.GetMatch(1, 1).t[1], 1);
}

void tst_QuizSchedule::clearAndCopy()
{
    TQuizSchedule s = Generated(3, 9);
    const qint64 length = s.ListLength();
    TQuizSchedule copy;
    s.CopyQuizSchedule(copy);
    QCOMPARE(Rounds(copy), Rounds(s));
    QCOMPARE(copy.Matches(), 12);
    QCOMPARE(copy.TeamsInMatch(), 3);
    s.ClearQuizSchedule();
    QCOMPARE(s.ListLength(), length);
    QCOMPARE(s.TeamsInMatch(), 3);
    QCOMPARE(s.Teams(), 0);
    QCOMPARE(s.Rooms(), 0);
    QCOMPARE(s.Rounds(), 0);
    QCOMPARE(s.Matches(), 0);
    QVERIFY(copy.GetMatchValidity(1, 1));
    s.ClearMatchArray(-5, 1000000); // bounds are limited to the list
}

void tst_QuizSchedule::costTables()
{
    const TQuizSchedule s;
    QCOMPARE(s.TimesInRoomCostTable(1), 1);
    QCOMPARE(s.TimesInRoomCostTable(2), 6);
    QCOMPARE(s.TimesInRoomCostTable(3), 11);
    QCOMPARE(s.TimesInRoomCostTable(200), 996);
    QCOMPARE(s.TimesMatchInRoomCostTable(1), 0);
    QCOMPARE(s.TimesMatchInRoomCostTable(2), 10000);
    QCOMPARE(s.TimesMatchInRoomCostTable(3), 20000);
    QCOMPARE(s.TimesMatchInRoomCostTable(200), 1990000);
    for (qint32 n = 1; n <= MAX_TEAMS; ++n) {
        QCOMPARE(TQuizSchedule::TimesInRoomCost(n), qint64(s.TimesInRoomCostTable(n)));
        QCOMPARE(TQuizSchedule::TimesMatchInRoomCost(n), qint64(s.TimesMatchInRoomCostTable(n)));
    }
    QCOMPARE(TQuizSchedule::TimesInRoomCost(201), qint64(1001));
    QCOMPARE(TQuizSchedule::TimesMatchInRoomCost(300000), qint64(2999990000));
}

void tst_QuizSchedule::displayTwoTeams()
{
    TQuizSchedule s = Generated(2, 4);
    for (qint32 r = 1; r <= 3; ++r)
        for (qint32 room = 1; room <= 2; ++room) {
            TMatch m = s.GetMatch(r, room);
            for (qint32 p = 1; p <= 2; ++p)
                m.ta[p] = QString("T") + QString::number(m.t[p]);
            s.SetMatch(r, room, m);
        }
    s.SetMatch(2, 1, TMatch()); // the round's text stops at the first empty room
    QStringList text{"old line"};
    s.DisplayMatches(text, false);
    QCOMPARE(text, (QStringList{"R01\t[1,2]\t[3,4]\t", "R02\t", "R03\t[1,4]\t[2,3]\t"}));
    s.DisplayMatches(text, true);
    QCOMPARE(text, (QStringList{"R01\tT1 vs T2\tT3 vs T4\t", "R02\t", "R03\tT1 vs T4\tT2 vs T3\t"}));
}

void tst_QuizSchedule::displayWidthFollowsTeams()
{
    QStringList text;
    Generated(2, 8).DisplayMatches(text, false);
    QCOMPARE(text.value(0), QString("R01\t[1,2]\t[3,8]\t[7,4]\t[5,6]\t"));
    Generated(2, 12).DisplayMatches(text, false);
    QVERIFY(text.value(0).startsWith("R01\t[ 1, 2]\t[ 3,12]\t"));
    QCOMPARE(text.value(10).left(4), QString("R11\t"));
    Generated(2, 100).DisplayMatches(text, false);
    QVERIFY(text.value(0).startsWith("R01\t[  1,  2]\t[  3,100]\t"));
}

void tst_QuizSchedule::displayThreeAndFourTeams()
{
    TQuizSchedule three = Layout(3, 6, {{Match({1, 2, 3}), Match({4, 5, 6})}, {Match({1, 4, 5})}, {}});
    QStringList text;
    three.DisplayMatches(text, false);
    QCOMPARE(text, (QStringList{"R01\t[01,02,03]\t[04,05,06]\t", "R02\t[01,04,05]\t", "R03\t"}));
    three.DisplayMatches(text, true);
    QCOMPARE(text, (QStringList{"R01\tA vs B vs C\tD vs E vs F\t", "R02\tA vs D vs E\t", "R03\t"}));
    TQuizSchedule four = Layout(4, 12, {{Match({1, 2, 3, 12})}, {}, {}});
    four.DisplayMatches(text, false);
    QCOMPARE(text.value(0), QString("R01\t[01,02,03,12]\t"));
    four.DisplayMatches(text, true);
    QCOMPARE(text.value(0), QString("R01\tA vs B vs C vs L\t"));
}

void tst_QuizSchedule::analysisTexts()
{
    QStringList text;
    Generated(2, 4).DisplayAnalysis(text);
    QCOMPARE(text, (QStringList{"GOOD SCHEDULE", "Room Use: MIN 0  MAX 3  DELTA 3", "T01 (3) (2:1)  3 0 ",
                                "T02 (3) (1:2)  1 2 ", "T03 (3) (2:1)  1 2 ", "T04 (3) (1:2)  1 2 "}));

    TQuizSchedule three = Layout(3, 6,
                                 {{Match({1, 2, 3}), Match({4, 5, 6})},
                                  {Match({1, 4, 5}), Match({6, 2, 3})},
                                  {Match({5, 6, 1}), Match({5, 2, 4})}});
    three.DisplayAnalysis(text);
    QCOMPARE(text, (QStringList{"BAD SCHEDULE", "Room Use: MIN 0  MAX 3  DELTA 3", "T01 (3) (2:0:1)  3 0 ",
                                "T02 (3) (0:3:0)  1 2 ", "T03 (2) (0:0:2)  1 1 ", "T04 (3) (1:1:1)  1 2 ",
                                "T05 (4) (2:1:1)  2 2 ", "T06 (3) (1:1:1)  1 2 "}));
    QCOMPARE(three.MinValueOfTeamsInRoom(), 0);
    QCOMPARE(three.SeatingDistribution()[5].t[1], 2);
    QCOMPARE(three.SeatingDistribution()[0].t[4], 6); // position 4 is empty in all six matches

    TQuizSchedule four = Layout(4, 8, {{Match({1, 2, 3, 4}), Match({5, 6, 7, 8})}, {Match({8, 1, 6, 3})}, {}});
    four.DisplayAnalysis(text);
    QCOMPARE(text.value(0), QString("GOOD SCHEDULE"));
    QCOMPARE(text.value(1), QString("Room Use: MIN 0  MAX 2  DELTA 2"));
    QCOMPARE(text.value(2), QString("T01 (2) (1:1:0:0)  2 0 "));
    QCOMPARE(text.value(9), QString("T08 (2) (1:0:0:1)  1 1 "));
}

void tst_QuizSchedule::analysisOfEmptySchedule()
{
    TQuizSchedule s;
    s.CollectStatistics();
    QCOMPARE(s.MinValueOfTeamsInRoom(), 2147483647);
    QCOMPARE(s.MaxValueOfTeamsInRoom(), 0);
    QStringList text;
    s.DisplayAnalysis(text);
    QCOMPARE(text, (QStringList{"GOOD SCHEDULE", "Room Use: MIN 2147483647  MAX 0  DELTA -2147483647"}));
}

QTEST_GUILESS_MAIN(tst_QuizSchedule)
#include "tst_QuizSchedule.moc"
