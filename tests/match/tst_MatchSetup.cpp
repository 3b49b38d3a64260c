#include "MatchEngineFixture.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "tournament/ScheduleMatch.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

// Starting single and tournament matches, seating, unseating and team swaps.
class tst_MatchSetup : public QObject
{
    Q_OBJECT
private slots:
    void singleMatchSeating_data();
    void singleMatchSeating();
    void oneTeamMatch();
    void ruleSetThatCannotPlayTheMatch();
    void tournamentMatchTakesSevenQuizzers();
    void tournamentMatchKeepsOrDeletesTheResumeFile_data();
    void tournamentMatchKeepsOrDeletesTheResumeFile();
    void swapBeforeAndAfterTheFirstEvent();
    void unswapAllTeams_data();
    void unswapAllTeams();
    void benchInsertsAtFiveOrAtTheEnd();
    void namesakesSeatedAndRemoved();
    void seatingAfterThreeTeamsRotated();
};

namespace {
const std::vector<QStringList> Teams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb", "Eli Fox"},
                                        {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones"},
                                        {"Bears", "Jo Lin", "Kit Moss", "Lee Nash"},
                                        {"Hawks", "Mo Orr", "Ned Pike", "Oli Quinn"}};

QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        rows << list->topLevelItem(r)->text(sublistName) + "#" + list->topLevelItem(r)->text(sublistID);
    return rows;
}

void AllowFourTeams()
{
    TMatchEngineFixture::AllowTeams(4);
    gRules->MatchControl().FirstQuestion3Teams = 0; // three teams play from the first question too
}
} // namespace

void tst_MatchSetup::singleMatchSeating_data()
{
    QTest::addColumn<QString>("ruleSet");
    QTest::addColumn<bool>("seatQuizzers");
    QTest::addColumn<QString>("arm");
    QTest::addColumn<bool>("armEnabled");
    QTest::newRow("benched") << "Nazarene" << false << "Place quizzers" << false;
    QTest::newRow("seated, captains to choose") << "Nazarene" << true << "Choose Captains" << false;
    QTest::newRow("seated, no captains") << "Practice" << true << "Press to ARM" << true;
}

void tst_MatchSetup::singleMatchSeating()
{
    QFETCH(QString, ruleSet);
    QFETCH(bool, seatQuizzers);
    QFETCH(QString, arm);
    QFETCH(bool, armEnabled);
    TMatchEngineFixture rig(ruleSet);
    rig.StartSingleMatch({Teams[0], Teams[1]}, 4, seatQuizzers);
    rig.Engine().SetArmedState(asUnarmed);
    QCOMPARE(rig.Engine().GetArmButton()->text(), arm);
    QCOMPARE(rig.Engine().GetArmButton()->isEnabled(), armEnabled);
    const TScoreboardTeam& lions = rig.Page().teams[0];
    if (seatQuizzers) {
        QCOMPARE(Rows(lions.activeList), QStringList({"Ada Park#1", "Ben Ode#2", "Cy Ruiz#3", "Dee Lamb#4"}));
        QCOMPARE(Rows(lions.benchList), QStringList({"Eli Fox#5"}));
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(gSeats->GetQuizzerID(1, s), s);
    } else {
        QCOMPARE(lions.benchList->topLevelItemCount(), 5);
        QCOMPARE(lions.activeList->topLevelItemCount(), 0);
        QCOMPARE(rig.Engine().GetSittingQuizzers(), 0);
    }
    QCOMPARE(lions.name->text(), "Lions");
}

// The single-match page allows one team, and the sheet plays it by the two-team rules.
void tst_MatchSetup::oneTeamMatch()
{
    TMatchEngineFixture rig("Practice");
    rig.StartSingleMatch({Teams[0]});
    QCOMPARE(gSS->GetTotalTeams(), 1);
    QVERIFY(!rig.Page().teams[0].teamPanel->isHidden());
    QVERIFY(rig.Page().teams[1].teamPanel->isHidden());
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    rig.Engine().UpdateScoreBoard();
    QCOMPARE(rig.Page().teams[0].score->text(), "20");
}

// A set for two teams cannot start a three-team match: the operator is told and nothing is recorded.
void tst_MatchSetup::ruleSetThatCannotPlayTheMatch()
{
    TMatchEngineFixture rig("Practice");
    rig.StartSingleMatch({Teams[0], Teams[1]});
    const qint32 before = gSS->GetTotalEvents();
    rig.StartSingleMatch({Teams[0], Teams[1], Teams[2]});
    QCOMPARE(gSS->GetTotalTeams(), 2);
    QCOMPARE(gSS->GetTotalEvents(), before);
    QCOMPARE(rig.Dialogs().Texts().size(), 1);
    QVERIFY2(rig.Dialogs().Texts().first().contains("at most 2 teams"), qPrintable(rig.Dialogs().Texts().first()));
}

void tst_MatchSetup::tournamentMatchTakesSevenQuizzers()
{
    TMatchEngineFixture rig;
    TTourneyTeams teams;
    TTourneyQuizzers quizzers;
    for (const auto& [id, name] : {std::pair{11, "Lions"}, std::pair{12, "Eagles"}}) {
        TTourneyTeam& team = teams.Add();
        team = TTourneyTeam{id, 1, name, name};
    }
    for (int q = 1; q <= 9; ++q) {
        TTourneyQuizzer& quizzer = quizzers.Add();
        quizzer = TTourneyQuizzer{100 + q,   q <= 8 ? 11 : 12, -1, QString("First%1").arg(q), QString("Last%1").arg(q),
                                  q % 2 == 1};
    }
    TScheduleMatch match;
    match.teams = 2;
    match.teamID[1] = 12;
    match.teamID[2] = 11;
    rig.Engine().PlayTournamentMatch(match, 3, 2, rmNewMatch, teams, quizzers);
    QVERIFY(rig.Engine().GetTournamentMode());
    QCOMPARE(gSS->GetRound(), 3);
    QCOMPARE(gSS->GetRoom(), 2);
    QCOMPARE(gSS->GetTeam(1).GetName(), "Eagles");
    QCOMPARE(gSS->GetTeam(2).GetGUID(), 11);
    const TTeam& lions = gSS->GetTeam(2);
    QCOMPARE(int(lions.GetTotalQuizzers()), 7);
    QCOMPARE(lions.GetQuizzer(1).GetFullName(), "First1 Last1");
    QCOMPARE(lions.GetQuizzer(1).GetGUID(), 101);
    QCOMPARE(lions.GetQuizzer(2).GetGender(), genderFemale);
    QCOMPARE(rig.Page().teams[1].benchList->topLevelItemCount(), 7);
    QCOMPARE(rig.Engine().GetMatchStatus(), msInProgress);
}

void tst_MatchSetup::tournamentMatchKeepsOrDeletesTheResumeFile_data()
{
    QTest::addColumn<bool>("fromTournament");
    QTest::newRow("from a single match: deleted") << false;
    QTest::newRow("from a tournament match: kept") << true;
}

void tst_MatchSetup::tournamentMatchKeepsOrDeletesTheResumeFile()
{
    QFETCH(bool, fromTournament);
    TMatchEngineFixture rig;
    TTourneyTeams teams;
    TTourneyQuizzers quizzers;
    teams.Add() = TTourneyTeam{1, 1, "A", "A"};
    teams.Add() = TTourneyTeam{2, 1, "B", "B"};
    TScheduleMatch match;
    match.teams = 2;
    match.teamID[1] = 1;
    match.teamID[2] = 2;
    rig.Engine().SetTournamentMode(fromTournament);
    rig.Folder().WriteFile("Varnek.resume", "old match");
    rig.Engine().PlayTournamentMatch(match, 1, 1, rmResuming, teams, quizzers);
    QCOMPARE(QFile::exists(rig.Folder().File("Varnek.resume")), fromTournament);
}

// Before the first event a swap belongs to the match start; later it is an event of its own.
void tst_MatchSetup::swapBeforeAndAfterTheFirstEvent()
{
    TMatchEngineFixture rig;
    rig.StartSingleMatch({Teams[0], Teams[1], Teams[2]});
    TMatchControl& mc = rig.Engine();
    const int leftOf1 = rig.Page().teams[0].teamPanel->x();
    const int leftOf3 = rig.Page().teams[2].teamPanel->x();
    mc.SwapTeams(1, 3, stSwap, ermRecordEvent);
    QCOMPARE(gSS->GetTotalEvents(), 0);
    QCOMPARE(gSS->GetSwappedTeamNum(1), 3);
    QCOMPARE(gSeats->GetTeamID(1), 3);
    QCOMPARE(rig.Page().teams[0].teamPanel->x(), leftOf3);
    QCOMPARE(rig.Page().teams[2].teamPanel->x(), leftOf1);
    QCOMPARE(mc.TeamVisual(1).teamName->text(), "Bears");
    gSS->AddQuestionEvent(1, 3, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasIncorrect, naNew);
    mc.SwapTeams(1, 2, stSwap, ermRecordEvent);
    QCOMPARE(gSS->GetTotalEvents(), 2);
    QCOMPARE(gSS->LastEvent().GetEventType(), seSwapTeams);
    mc.UnswapAllTeams();
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(gSeats->GetTeamID(t), t);
}

void tst_MatchSetup::unswapAllTeams_data()
{
    QTest::addColumn<QList<int>>("order"); // team IDs in slots 1..4, reached by swaps
    QTest::newRow("a pair") << QList<int>{2, 1, 3, 4};
    QTest::newRow("three-cycle") << QList<int>{2, 3, 1, 4};
    QTest::newRow("four-cycle") << QList<int>{2, 3, 4, 1};
    QTest::newRow("two pairs") << QList<int>{2, 1, 4, 3};
}

// One pass of swaps leaves a four-cycle half undone, and the next match would inherit it.
void tst_MatchSetup::unswapAllTeams()
{
    QFETCH(QList<int>, order);
    TMatchEngineFixture rig;
    AllowFourTeams();
    rig.StartSingleMatch(Teams);
    TMatchControl& mc = rig.Engine();
    for (int slot = 1; slot <= 4; ++slot)
        for (int s = slot; s <= 4; ++s)
            if (gSeats->GetTeamID(s) == order[slot - 1] && s != slot)
                mc.SwapTeams(slot, s, stUnswap, ermDoNotRecordEvent);
    for (int slot = 1; slot <= 4; ++slot)
        QCOMPARE(gSeats->GetTeamID(slot), order[slot - 1]);
    mc.UnswapAllTeams();
    for (int slot = 1; slot <= 4; ++slot) {
        QCOMPARE(gSeats->GetTeamID(slot), slot);
        QCOMPARE(mc.TeamVisual(slot).teamName->text(), Teams[size_t(slot - 1)].first());
    }
}

// A quizzer taken off the seats goes to bench row 5, or to the end of a shorter bench.
void tst_MatchSetup::benchInsertsAtFiveOrAtTheEnd()
{
    TMatchEngineFixture rig("Practice");
    gRules->MatchControl().SeatingMaxQuizzersOnTeam = 7;
    rig.StartSingleMatch({{"Lions", "Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7"}, Teams[1]}, 1);
    TMatchControl& mc = rig.Engine();
    QTreeWidget* bench = rig.Page().teams[0].benchList;
    QCOMPARE(bench->topLevelItemCount(), 6);
    mc.RemoveQuizzer(rig.Page().teams[0].seats[0], bench, ermRecordEvent, false);
    QCOMPARE(bench->topLevelItem(5)->text(sublistName), "Q1");
    QCOMPARE(gSS->LastEvent().GetEventType(), seSubOut);

    TMatchEngineFixture shortBench("Practice");
    shortBench.StartSingleMatch({{"Lions", "Q1", "Q2", "Q3"}, Teams[1]}, 2);
    QTreeWidget* small = shortBench.Page().teams[0].benchList;
    shortBench.Engine().RemoveQuizzer(shortBench.Page().teams[0].seats[1], small, ermDoNotRecordEvent, true);
    QCOMPARE(Rows(small), QStringList({"Q3#3", "Q2#2"}));
}

// Rows and records are found by the quizzer ID, so two quizzers of one name stay apart.
void tst_MatchSetup::namesakesSeatedAndRemoved()
{
    TMatchEngineFixture rig("Practice");
    rig.StartSingleMatch({{"Lions", "Sam Lee", "Cy Ruiz", "Sam Lee"}, Teams[1]}, 4, false);
    TMatchControl& mc = rig.Engine();
    QTreeWidget* bench = rig.Page().teams[0].benchList;
    bench->setCurrentItem(bench->topLevelItem(2)); // the second Sam Lee, ID 3
    mc.PlaceQuizzer(rig.Page().teams[0].seats[0], bench, ermRecordEvent, false);
    QCOMPARE(gSeats->GetQuizzerID(1, 1), 3);
    QCOMPARE(Rows(rig.Page().teams[0].activeList), QStringList({"Sam Lee#3"}));
    QCOMPARE(Rows(bench), QStringList({"Sam Lee#1", "Cy Ruiz#2"}));
    bench->setCurrentItem(bench->topLevelItem(0));
    mc.PlaceQuizzer(rig.Page().teams[0].seats[1], bench, ermRecordEvent, false);
    QCOMPARE(gSeats->GetQuizzerID(1, 2), 1);
    mc.RemoveQuizzer(rig.Page().teams[0].seats[0], bench, ermRecordEvent, false);
    QCOMPARE(Rows(rig.Page().teams[0].activeList), QStringList({"Sam Lee#1"}));
    QCOMPARE(gSS->GetQuizzer(1, 3).GetSeatNum(), qint8(-1));
    QCOMPARE(gSS->GetQuizzer(1, 1).GetSeatNum(), qint8(2));
}

// After swaps that rotate three teams, a quizzer dragged from a team's bench still sits with that team.
void tst_MatchSetup::seatingAfterThreeTeamsRotated()
{
    TMatchEngineFixture rig("Practice");
    TMatchEngineFixture::AllowTeams(3);
    rig.StartSingleMatch({Teams[0], Teams[1], Teams[2]}, 4, false);
    TMatchControl& mc = rig.Engine();
    mc.SwapTeams(1, 2, stSwap, ermRecordEvent);
    mc.SwapTeams(2, 3, stSwap, ermRecordEvent);
    // Lions (team ID 1) now sit in place 3.
    QCOMPARE(gSeats->GetTeamID(3), 1);
    const TScoreboardTeam& lions = rig.Page().teams[0]; // the controls made for the Lions
    lions.benchList->setCurrentItem(lions.benchList->topLevelItem(0));
    mc.PlaceQuizzer(lions.seats[0], lions.benchList, ermDoNotRecordEvent, false);
    QVERIFY(gSeats->GetQuizzerOccupied(3, 1));
    QCOMPARE(gSS->GetQuizzerFromSeats(3, 1).GetFullName(), "Ada Park");
    mc.RemoveQuizzer(lions.seats[0], lions.benchList, ermDoNotRecordEvent, true);
    QVERIFY(!gSeats->GetQuizzerOccupied(3, 1));
}

QTEST_MAIN(tst_MatchSetup)
#include "tst_MatchSetup.moc"
