#include "commandcentre/ResultsAnalyzer.h"
#include "common/PelloraError.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QtTest>
#include <initializer_list>
#include <memory>

using TIdOrder = QList<qint32>;
Q_DECLARE_METATYPE(TResultsSortType)

class tst_ResultsAnalyzer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void teamFigures();
    void quizzerFigures();
    void unknownIdsAndEmptyCells();
    void teamScoresTable();
    void individualScoresTable();
    void tablesFollowEveryTeamAnalysed();
    void roomSummary();
    void rankingByDivisionWinsAverageErrors();
    void teamSort_data();
    void teamSort();
    void quizzerSort_data();
    void quizzerSort();
    void clearAfterManyQuizzersGivesSameFigures();
    void fullListsRefuseMore_data();
    void fullListsRefuseMore();
    void analysisTooLargeLeavesAnalyzerAsItWas();

private:
    void Play(int round, int room, std::initializer_list<TMatchTeamStats> teams,
              std::initializer_list<TMatchIndividualStats> quizzers = {});
    void Analyze() { fAnalyzer->Analyze(*fMatches, *fTeams, *fQuizzers, *fChurches); }
    TIdOrder TeamOrder() const;

    std::unique_ptr<TResultsAnalyzer> fAnalyzer;
    std::unique_ptr<TScheduleMatches> fMatches;
    std::unique_ptr<TTourneyTeams> fTeams;
    std::unique_ptr<TTourneyQuizzers> fQuizzers;
    std::unique_ptr<TTourneyChurches> fChurches;
};

// Two teams and five quizzers in the tournament; the results also name team 9 and quizzer 77,
// which the tournament does not know. Eve plays no match.
void tst_ResultsAnalyzer::init()
{
    fAnalyzer = std::make_unique<TResultsAnalyzer>();
    fMatches = std::make_unique<TScheduleMatches>();
    fTeams = std::make_unique<TTourneyTeams>();
    fQuizzers = std::make_unique<TTourneyQuizzers>();
    fChurches = std::make_unique<TTourneyChurches>();

    fChurches->Add() = {1, "Grace"};
    fChurches->Add() = {2, "Hope"};
    fTeams->Add() = {1, 1, "Alpha", "ALP"};
    fTeams->Add() = {2, 1, "Bravo", "BRV"};
    fQuizzers->Add() = {1, 1, 1, "Ann", "Smith", false, 2019};
    fQuizzers->Add() = {2, 1, 2, "Bob", "Jones", true, 2021};
    fQuizzers->Add() = {3, 2, 1, "Cara", "Lee", false, 2020};
    fQuizzers->Add() = {4, 2, -1, "Dan", "Moss", true, 2022};
    fQuizzers->Add() = {5, 2, 2, "Eve", "Nash", false, 2018};

    fMatches->SetRounds(3);
    fMatches->SetRooms(2);
    Play(1, 1, {{1, 80, 0, 1}, {2, 60, 2, 2}}, {{1, 60, 0}, {2, 20, 0}, {3, 40, 1}, {4, 20, 1}});
    // round 1 room 2 holds no match
    Play(2, 1, {{1, 90, 0, 1}, {9, 50, 0, 2}}, {{1, 50, 0}, {2, 40, 0}, {77, 30, 0}});
    Play(2, 2, {{-1, 0, 0, 0}, {-1, 0, 0, 0}}); // scheduled, no result yet
    Play(3, 1, {{-1, 0, 0, 0}, {-1, 0, 0, 0}});
    Play(3, 2, {{2, 100, 0, 1}, {1, 60, 1, 2}}, {{3, 60, 0}, {4, 40, 0}, {1, 40, 1}, {2, 20, 0}});
}

void tst_ResultsAnalyzer::Play(int round, int room, std::initializer_list<TMatchTeamStats> teams,
                               std::initializer_list<TMatchIndividualStats> quizzers)
{
    TScheduleMatch& cell = fMatches->GetMatch(round, room);
    for (const TMatchTeamStats& team : teams) {
        ++cell.teams;
        cell.teamID[cell.teams] = team.id;
        cell.teamData[cell.teams] = team;
    }
    for (const TMatchIndividualStats& quizzer : quizzers)
        cell.quizzerData[++cell.quizzers] = quizzer;
}

TIdOrder tst_ResultsAnalyzer::TeamOrder() const
{
    TIdOrder order;
    for (int i = 1; i <= fAnalyzer->GetTotalTeams(); ++i)
        order << fAnalyzer->GetTeamID(i);
    return order;
}

void tst_ResultsAnalyzer::teamFigures()
{
    Analyze();
    QCOMPARE(fAnalyzer->GetTotalTeams(), 3);
    QCOMPARE(fAnalyzer->GetTeamName(1), QString("Alpha"));
    QCOMPARE(fAnalyzer->GetTeamDivision(1), 1);
    QCOMPARE(fAnalyzer->GetTeamTotMatches(1), 3);
    QCOMPARE(fAnalyzer->GetTeamSum(1), 230);
    QCOMPARE(fAnalyzer->GetTeamErrors(1), 1);
    QCOMPARE(fAnalyzer->GetTeamAvg(1), 230.0 / 3);
    QCOMPARE(fAnalyzer->GetTeamCountPlace(1, 1), 2);
    QCOMPARE(fAnalyzer->GetTeamCountPlace(1, 2), 1);
    QCOMPARE(fAnalyzer->GetTeamCountPlace(1, 3), 0);
    // matches in the order added, round by round
    const QList<int> scores{fAnalyzer->GetTeamMatchScore(1, 1), fAnalyzer->GetTeamMatchScore(1, 2),
                            fAnalyzer->GetTeamMatchScore(1, 3), fAnalyzer->GetTeamMatchScore(1, 4)};
    QCOMPARE(scores, QList<int>({80, 90, 60, 0}));
    QCOMPARE(fAnalyzer->GetTeamMatchPlace(1, 3), 2);
    QCOMPARE(fAnalyzer->GetTeamMatchScore(1, 0), 0);
    QCOMPARE(fAnalyzer->GetTeamMatchScore(1, 201), 0);
    QCOMPARE(fAnalyzer->GetTeamMatchPlace(1, -1), 0);
    QCOMPARE(fAnalyzer->GetTeamAvg(2), 80.0);
}

void tst_ResultsAnalyzer::quizzerFigures()
{
    Analyze();
    QCOMPARE(fAnalyzer->GetTotalQuizzers(), 5);
    QCOMPARE(fAnalyzer->GetQuizzerName(1), QString("Smith, Ann"));
    QCOMPARE(fAnalyzer->GetQuizzerTeam(1), QString("Alpha"));
    QCOMPARE(fAnalyzer->GetQuizzerChurch(1), QString("Grace"));
    QCOMPARE(fAnalyzer->GetQuizzerTotMatches(1), 3);
    QCOMPARE(fAnalyzer->GetQuizzerSum(1), 150);
    QCOMPARE(fAnalyzer->GetQuizzerErrors(1), 1);
    QCOMPARE(fAnalyzer->GetQuizzerAvg(1), 50.0);
    QCOMPARE(fAnalyzer->GetQuizzerMatchScore(1, 3), 40);
    QCOMPARE(fAnalyzer->GetQuizzerMatchErrors(1, 3), 1);
    QCOMPARE(fAnalyzer->GetQuizzerMatchErrors(1, 1000), 0);
    QCOMPARE(fAnalyzer->GetQuizzerAvg(2), 80.0 / 3);
    QCOMPARE(fAnalyzer->GetQuizzerChurch(4), QString()); // on no church
    QCOMPARE(fAnalyzer->IndexOfQuizzer(5), 0);           // Eve played nothing
}

void tst_ResultsAnalyzer::unknownIdsAndEmptyCells()
{
    Analyze();
    // identifiers the tournament does not know are still counted, with empty names
    QVERIFY(fAnalyzer->IndexOfTeam(9) > 0);
    QCOMPARE(fAnalyzer->GetTeamName(9), QString());
    QCOMPARE(fAnalyzer->GetTeamDivision(9), -1);
    QCOMPARE(fAnalyzer->GetQuizzerName(77), QString());
    QCOMPARE(fAnalyzer->GetQuizzerSum(77), 30);
    // cells without a result add nothing and no entry stands for identifier -1
    QCOMPARE(fAnalyzer->IndexOfTeam(-1), 0);
    QCOMPARE(fAnalyzer->GetTeamTotMatches(2), 2);
    // absent identifiers answer empty and zero, never a division by zero
    QCOMPARE(fAnalyzer->IndexOfTeam(42), 0);
    QCOMPARE(fAnalyzer->GetTeamName(42), QString());
    QCOMPARE(fAnalyzer->GetTeamAvg(42), 0.0);
    QCOMPARE(fAnalyzer->GetTeamCountPlace(42, 1), 0);
    QCOMPARE(fAnalyzer->GetQuizzerAvg(42), 0.0);
    QCOMPARE(fAnalyzer->GetQuizzerTeam(42), QString());
    QCOMPARE(fAnalyzer->GetTeamID(4), -1);
    QCOMPARE(fAnalyzer->GetQuizzerID(1000), -1);
}

// Team 9 is not in the tournament, which has two teams: all three analysed teams are listed.
void tst_ResultsAnalyzer::teamScoresTable()
{
    Analyze();
    const QStringList expected{
        "Team\tDiv\tW\tL\tAvg\tTot\tErrors\tR1\tR2\tR3",
        "\t-1\t0\t1\t50.0\t50\t0\t50",
        "Alpha\t1\t2\t1\t76.7\t230\t1\t80\t90\t60",
        "Bravo\t1\t1\t1\t80.0\t160\t2\t60\t100",
    };
    QCOMPARE(fAnalyzer->GetTeamScoresTable(), expected);
}

// Highest average first, then fewest errors, then church, then name: Cara and Ann tie down to
// the name, quizzer 77 and Dan tie on average and part on errors.
void tst_ResultsAnalyzer::individualScoresTable()
{
    Analyze();
    const QStringList expected{
        "\tQuizzer\tTeam\tChurch\tAvg\tTot\tErrors\tR1\tR2\tR3",
        "2020\tLee, Cara\tBravo\tGrace\t50.0\t100\t1\t40\t60",
        "2019\tSmith, Ann\tAlpha\tGrace\t50.0\t150\t1\t60\t50\t40",
        "2000\t\t\t\t30.0\t30\t0\t30",
        "2022\tMoss, Dan\tBravo\t\t30.0\t60\t1\t20\t40",
        "2021\tJones, Bob\tAlpha\tHope\t26.7\t80\t0\t20\t40\t20",
    };
    QCOMPARE(fAnalyzer->GetIndividualScoresTable(*fQuizzers), expected);
}

// Teams deleted earlier leave identifiers above the number of teams, and the results may name
// teams the tournament no longer holds: the round columns and the lines follow what was analysed.
void tst_ResultsAnalyzer::tablesFollowEveryTeamAnalysed()
{
    fTeams->Clear();
    fTeams->Add() = {5, 1, "Echo", "ECH"};
    fMatches->ClearScheduleMatches();
    fMatches->SetRounds(2);
    fMatches->SetRooms(1);
    Play(1, 1, {{5, 40, 0, 1}, {9, 20, 0, 2}}, {{3, 20, 0}});
    Play(2, 1, {{5, 60, 0, 1}, {9, 30, 1, 2}});
    Analyze();
    const QStringList teams{
        "Team\tDiv\tW\tL\tAvg\tTot\tErrors\tR1\tR2",
        "\t-1\t0\t2\t25.0\t50\t1\t20\t30",
        "Echo\t1\t2\t0\t50.0\t100\t0\t40\t60",
    };
    QCOMPARE(fAnalyzer->GetTeamScoresTable(), teams);
    // Cara's team 2 is gone: her line stands with an empty team
    const QStringList individuals{
        "\tQuizzer\tTeam\tChurch\tAvg\tTot\tErrors\tR1\tR2",
        "2020\tLee, Cara\t\tGrace\t20.0\t20\t0\t20",
    };
    QCOMPARE(fAnalyzer->GetIndividualScoresTable(*fQuizzers), individuals);
}

void tst_ResultsAnalyzer::roomSummary()
{
    QCOMPARE(TResultsAnalyzer::GetRoomSummary(*fMatches), QString("Rooms: 1(2) 2(1) "));
    TScheduleMatches empty;
    QCOMPARE(TResultsAnalyzer::GetRoomSummary(empty), QString("Rooms: "));
    // nothing analysed: headers only
    TResultsAnalyzer nothing;
    QCOMPARE(nothing.GetTeamScoresTable(), QStringList{"Team\tDiv\tW\tL\tAvg\tTot\tErrors"});
}

// Division first whatever the record, then wins, then average, then errors; full ties keep the
// order in which the teams were first met.
void tst_ResultsAnalyzer::rankingByDivisionWinsAverageErrors()
{
    fMatches->ClearScheduleMatches();
    fTeams->Clear();
    const std::pair<qint32, qint32> divisions[] = {{2, 1}, {3, 2}, {4, 1},  {5, 1}, {6, 3},
                                                   {7, 3}, {8, 4}, {10, 4}, {11, 1}};
    for (auto [id, division] : divisions)
        fTeams->Add() = {id, division, "T" + QString::number(id), ""};
    fMatches->SetRounds(7);
    fMatches->SetRooms(2);
    Play(1, 1, {{2, 130, 0, 1}, {5, 150, 0, 2}});
    Play(1, 2, {{4, 100, 0, 1}, {3, 90, 0, 2}});
    Play(2, 1, {{2, 110, 0, 1}, {3, 200, 0, 2}});
    Play(2, 2, {{4, 100, 0, 1}, {5, 150, 0, 2}});
    Play(3, 1, {{3, 200, 0, 1}, {5, 150, 0, 2}});
    Play(4, 1, {{3, 200, 0, 1}, {5, 150, 0, 2}});
    Play(5, 1, {{3, 200, 0, 1}, {5, 150, 0, 2}});
    Play(6, 1, {{6, 50, 2, 1}, {7, 50, 0, 2}});
    Play(6, 2, {{7, 50, 1, 1}, {6, 50, 0, 2}});
    Play(7, 1, {{10, 40, 0, 1}, {8, 40, 0, 2}});
    Play(7, 2, {{8, 40, 0, 1}, {10, 40, 0, 2}});
    Analyze();
    // 2: 2 wins, 120.0; 4: 2 wins, 100.0; 5: no wins, 150.0; 3 (division 2): 3 wins, 178.0
    QCOMPARE(TeamOrder(), TIdOrder({2, 4, 5, 3, 7, 6, 10, 8}));
    QCOMPARE(fAnalyzer->IndexOfTeam(11), 0); // in the tournament, never played
}

void tst_ResultsAnalyzer::teamSort_data()
{
    QTest::addColumn<TResultsSortType>("sortType");
    QTest::addColumn<TIdOrder>("order");
    QTest::newRow("name asc") << rsNameAsc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("name desc") << rsNameDesc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("church asc") << rsChurchAsc << TIdOrder{1, 2, 3, 4};
    QTest::newRow("church desc") << rsChurchDesc << TIdOrder{1, 2, 3, 4};
    QTest::newRow("team asc") << rsTeamAsc << TIdOrder{1, 2, 3, 4};
    QTest::newRow("team desc") << rsTeamDesc << TIdOrder{1, 2, 3, 4};
    QTest::newRow("division") << rsDivision << TIdOrder{2, 3, 1, 4};
    QTest::newRow("rookie") << rsRookie << TIdOrder{1, 2, 3, 4};
    QTest::newRow("score asc") << rsScoreAsc << TIdOrder{1, 2, 4, 3};
    QTest::newRow("score desc") << rsScoreDesc << TIdOrder{3, 2, 4, 1};
    QTest::newRow("avg asc") << rsAvgAsc << TIdOrder{1, 3, 2, 4};
    QTest::newRow("avg desc") << rsAvgDesc << TIdOrder{2, 4, 3, 1};
    QTest::newRow("errors asc") << rsErrorsAsc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("errors desc") << rsErrorsDesc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("place") << rsPlace << TIdOrder{3, 1, 2, 4};
}

// Teams 2 and 4 are equal in everything but division, so every order shows whether ties keep
// their place.
void tst_ResultsAnalyzer::teamSort()
{
    QFETCH(TResultsSortType, sortType);
    QFETCH(TIdOrder, order);
    fAnalyzer->AddTeamScore(1, 2, 10, 1, 1, "Bravo");
    fAnalyzer->AddTeamScore(2, 1, 30, 0, 2, "Alpha");
    fAnalyzer->AddTeamScore(3, 1, 20, 2, 1, "Charlie");
    fAnalyzer->AddTeamScore(4, 2, 30, 0, 2, "Alpha");
    fAnalyzer->AddTeamScore(3, 1, 20, 0, 1, "Charlie");
    fAnalyzer->SortTeamResults(sortType);
    QCOMPARE(TeamOrder(), order);
}

void tst_ResultsAnalyzer::quizzerSort_data()
{
    QTest::addColumn<TResultsSortType>("sortType");
    QTest::addColumn<TIdOrder>("order");
    QTest::newRow("name asc") << rsNameAsc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("name desc") << rsNameDesc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("church asc") << rsChurchAsc << TIdOrder{3, 4, 1, 2};
    QTest::newRow("church desc") << rsChurchDesc << TIdOrder{2, 1, 3, 4};
    QTest::newRow("team asc") << rsTeamAsc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("team desc") << rsTeamDesc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("division") << rsDivision << TIdOrder{1, 2, 3, 4};
    QTest::newRow("rookie") << rsRookie << TIdOrder{2, 4, 1, 3};
    QTest::newRow("score asc") << rsScoreAsc << TIdOrder{3, 2, 4, 1};
    QTest::newRow("score desc") << rsScoreDesc << TIdOrder{1, 2, 4, 3};
    QTest::newRow("avg asc") << rsAvgAsc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("avg desc") << rsAvgDesc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("errors asc") << rsErrorsAsc << TIdOrder{2, 4, 1, 3};
    QTest::newRow("errors desc") << rsErrorsDesc << TIdOrder{3, 1, 2, 4};
    QTest::newRow("place") << rsPlace << TIdOrder{1, 2, 3, 4};
}

void tst_ResultsAnalyzer::quizzerSort()
{
    QFETCH(TResultsSortType, sortType);
    QFETCH(TIdOrder, order);
    fAnalyzer->AddQuizzerScore(1, 10, 1, true, "B", "T2", "Y");
    fAnalyzer->AddQuizzerScore(2, 30, 0, false, "A", "T1", "Z");
    fAnalyzer->AddQuizzerScore(3, 20, 2, true, "C", "T3", "X");
    fAnalyzer->AddQuizzerScore(4, 30, 0, false, "A", "T1", "X");
    fAnalyzer->AddQuizzerScore(1, 40, 0, true, "B", "T2", "Y"); // 1: total 50, average 25
    fAnalyzer->SortQuizzerResults(sortType);
    TIdOrder ids;
    for (int i = 1; i <= fAnalyzer->GetTotalQuizzers(); ++i)
        ids << fAnalyzer->GetQuizzerID(i);
    QCOMPARE(ids, order);
}

void tst_ResultsAnalyzer::clearAfterManyQuizzersGivesSameFigures()
{
    for (int pass = 0; pass < 2; ++pass) {
        for (qint32 id = 1; id <= 250; ++id)
            fAnalyzer->AddQuizzerScore(id, id, 1, false, "Q" + QString::number(id), "", "");
        Analyze();
        QCOMPARE(fAnalyzer->GetTotalQuizzers(), 250); // the table's quizzers are among them
        QCOMPARE(fAnalyzer->GetQuizzerTotMatches(250), 1);
        QCOMPARE(fAnalyzer->GetQuizzerSum(250), 250);
        QCOMPARE(fAnalyzer->GetQuizzerTotMatches(1), 4); // one added by hand, three matches
        QCOMPARE(fAnalyzer->GetTeamSum(1), 230);
        fAnalyzer->ClearResultsAnalyzer();
        QCOMPARE(fAnalyzer->GetTotalQuizzers(), 0);
        QCOMPARE(fAnalyzer->GetTotalTeams(), 0);
        for (int i = 1; i <= MAX_ANALYZER_QUIZZERS; ++i)
            QCOMPARE(fAnalyzer->GetQuizzerID(i), -1);
        QCOMPARE(fAnalyzer->GetTeamID(MAX_ANALYZER_TEAMS), -1);
    }
}

void tst_ResultsAnalyzer::fullListsRefuseMore_data()
{
    QTest::addColumn<bool>("quizzers");
    QTest::addColumn<bool>("sameId");
    QTest::newRow("201st team") << false << false;
    QTest::newRow("201st match of a team") << false << true;
    QTest::newRow("1001st quizzer") << true << false;
    QTest::newRow("201st match of a quizzer") << true << true;
}

// A full list or a full entry refuses the next score and keeps its figures.
void tst_ResultsAnalyzer::fullListsRefuseMore()
{
    QFETCH(bool, quizzers);
    QFETCH(bool, sameId);
    const int limit = quizzers && !sameId ? MAX_ANALYZER_QUIZZERS : 200;
    auto add = [&](qint32 id) {
        if (quizzers)
            fAnalyzer->AddQuizzerScore(id, 5, 1, false, "Q", "T", "C");
        else
            fAnalyzer->AddTeamScore(id, 1, 5, 1, 1, "T");
    };
    for (int i = 1; i <= limit; ++i)
        add(sameId ? 1 : i);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, add(sameId ? 1 : limit + 1));
    QCOMPARE(quizzers ? fAnalyzer->GetTotalQuizzers() : fAnalyzer->GetTotalTeams(), sameId ? 1 : limit);
    QCOMPARE(quizzers ? fAnalyzer->GetQuizzerSum(1) : fAnalyzer->GetTeamSum(1), sameId ? 1000 : 5);
    QCOMPARE(quizzers ? fAnalyzer->GetQuizzerTotMatches(1) : fAnalyzer->GetTeamTotMatches(1), sameId ? 200 : 1);
    QCOMPARE(quizzers ? fAnalyzer->GetQuizzerMatchScore(1, 200) : fAnalyzer->GetTeamMatchScore(1, 200), sameId ? 5 : 0);
}

// 204 different teams cannot be held; the analysis is refused whole.
void tst_ResultsAnalyzer::analysisTooLargeLeavesAnalyzerAsItWas()
{
    fAnalyzer->AddTeamScore(1, 1, 7, 0, 1, "Alpha");
    fMatches->ClearScheduleMatches();
    fMatches->SetRounds(51);
    fMatches->SetRooms(1);
    for (int round = 1; round <= 51; ++round)
        Play(round, 1,
             {{round * 4 + 1, 10, 0, 1},
              {round * 4 + 2, 10, 0, 2},
              {round * 4 + 3, 10, 0, 3},
              {round * 4 + 4, 10, 0, 4}});
    QVERIFY_THROWS_EXCEPTION(EPelloraError, Analyze());
    QCOMPARE(fAnalyzer->GetTotalTeams(), 1);
    QCOMPARE(fAnalyzer->GetTeamSum(1), 7);
    QCOMPARE(fAnalyzer->IndexOfTeam(5), 0);
}

QTEST_GUILESS_MAIN(tst_ResultsAnalyzer)
#include "tst_ResultsAnalyzer.moc"
