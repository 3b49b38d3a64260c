#include "MatchRig.h"
#include "common/PelloraError.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Sound.h"
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

// Whole questions played through the engine: jumps from the fake seat box, clicks on the ruling
// panel. Each scenario is checked against the sheet's one-line dump and survives a resume file.
class tst_MatchEvents : public QObject
{
    Q_OBJECT
private slots:
    void correctAnswer();
    void errorHandsTheBonusOn_data();
    void errorHandsTheBonusOn();
    void threeJumpersRuledInTurn();
    void cancelRecordsNothing();
    void bonusWithNoEligibleSeat_data();
    void bonusWithNoEligibleSeat();
    void captainQuizzesOut_data();
    void captainQuizzesOut();
    void acceptedChallenge_data();
    void acceptedChallenge();
    void timeouts();
    void emptyJumpReportStaysArmed();
    void lateJumpOnlyNumbered();
    void appealCancelledOrWithErroneousInformation_data();
    void appealCancelledOrWithErroneousInformation();
    void threeTeamPlacements();
    void soundsUnmutedWhenABonusRulingFails();
    void everyEventReachesTheResumeFile();
    void resumeFileAtAnyMomentOfAMatch();

private:
    static void StartMatch(TMatchRig& rig, int teams);
};

namespace {
const std::vector<QStringList> Teams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb"},
                                        {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"},
                                        {"Bears", "Jo Lin", "Kit Moss", "Lee Nash", "Max Ott"}};

// The event dump's leading fields: type | pairs | scores.
QStringList Heads(const QStringList& dump)
{
    QStringList heads;
    for (const QString& line : dump)
        heads << line.section(QStringLiteral(" | "), 0, 2);
    return heads;
}
} // namespace

void tst_MatchEvents::StartMatch(TMatchRig& rig, int teams)
{
    rig.StartSingleMatch({Teams.begin(), Teams.begin() + teams});
    for (int t = 1; t <= teams; ++t)
        rig.MakeCaptain(t, 1);
}

void tst_MatchEvents::correctAnswer()
{
    TMatchRig rig;
    StartMatch(rig, 2);
    rig.Arm();
    QCOMPARE(rig.Engine().GetOperatingState(), osArmed);
    QVERIFY(rig.Jump(1, 2));
    QCOMPARE(rig.Engine().GetOperatingState(), osJumped);
    QCOMPARE(rig.Engine().GetJumpTeam(), 1);
    QCOMPARE(rig.Engine().GetJumpSeat(), 2);
    QCOMPARE(rig.Buttons(), QStringList({"Correct", "Incorrect", "Cancel"}));
    QCOMPARE(rig.Engine().GetClockState(), clockAnswer);
    QVERIFY(rig.Rule("Correct"));
    const QStringList dump = rig.Dump();
    QCOMPARE(Heads(dump), QStringList({"start |  | 0,0", "question | 1.2 | 20,0"}));
    QVERIFY2(dump.last().contains("| q2 |"), qPrintable(dump.last()));
    QCOMPARE(rig.Page().teams[0].score->text(), "20");
    QVERIFY(!rig.Engine().GetRulingControl().GetVisible());
    QCOMPARE(rig.Engine().GetOperatingState(), osUnArmed);
    QCOMPARE(rig.ResumedDump(), dump);
}

void tst_MatchEvents::errorHandsTheBonusOn_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<QStringList>("groups"); // the bonus groups' captions
    QTest::newRow("two teams") << 2 << QStringList{"Gus Imes"};
    QTest::newRow("three teams") << 3 << QStringList{"Gus Imes", "Kit Moss"};
}

// An error on a toss-up hands a bonus to the quizzers in the same seat on the other teams.
void tst_MatchEvents::errorHandsTheBonusOn()
{
    QFETCH(int, teams);
    QFETCH(QStringList, groups);
    TMatchRig rig;
    StartMatch(rig, teams);
    rig.Arm();
    QVERIFY(rig.Jump(1, 2));
    QVERIFY(rig.Rule("Incorrect"));
    TRulingControl& panel = rig.Engine().GetRulingControl();
    QVERIFY(panel.GetVisible());
    QCOMPARE(panel.GetState(), rpBonus);
    QCOMPARE(panel.GetVisibleGroups(), groups.size());
    for (int g = 1; g <= groups.size(); ++g) {
        QCOMPARE(panel.GetRulingGroup(g).caption->text(), groups[g - 1]);
        QCOMPARE(rig.Buttons(g), QStringList({"Correct", "Incorrect"}));
    }
    QVERIFY(rig.Rule("Correct", 1));
    if (teams == 3) {
        QVERIFY(panel.GetVisible()); // the second group still waits
        QVERIFY(rig.Rule("Incorrect", 2));
    }
    QVERIFY(!panel.GetVisible());
    const QStringList dump = rig.Dump();
    const QString scores = teams == 2 ? "0,10" : "0,10,0";
    const QString pairs = teams == 2 ? "2.2" : "2.2 3.2";
    QCOMPARE(Heads(dump).last(), QString("question | %1 | %2").arg(pairs, scores));
    QCOMPARE(rig.ResumedDump(), dump);
}

// With three jumps collected, each quizzer ruled incorrect hands the question to the next one.
void tst_MatchEvents::threeJumpersRuledInTurn()
{
    TMatchRig rig("Practice");
    gRules->MatchControl().JumpPeriodJumpsToCount = 3;
    rig.StartSingleMatch({Teams[0], Teams[1]});
    rig.Arm();
    QCOMPARE(rig.Driver().GetJumpsToCollect(), 3);
    QVERIFY(rig.Jump({0x01, 0x00, 0, 0}));
    QVERIFY(rig.Jump({0x01, 0x04, 0, 0}));
    QVERIFY(rig.Jump({0x03, 0x04, 0, 0}));
    QCOMPARE(rig.Page().teams[1].orderLabels[2]->text(), "2");
    QCOMPARE(rig.Page().teams[0].orderLabels[1]->text(), "3");
    QCOMPARE(rig.Engine().GetJumpSeat(), 1);
    QVERIFY(rig.Rule("Incorrect"));
    QVERIFY(rig.Engine().GetRulingControl().GetVisible());
    QCOMPARE(rig.Engine().GetJumpTeam(), 2);
    QCOMPARE(rig.Engine().GetJumpSeat(), 3);
    QVERIFY(rig.Rule("Incorrect"));
    QCOMPARE(rig.Engine().GetJumpTeam(), 1);
    QCOMPARE(rig.Engine().GetJumpSeat(), 2);
    QVERIFY(rig.Rule("Incorrect"));
    QVERIFY(!rig.Engine().GetRulingControl().GetVisible());
    const QStringList dump = rig.Dump();
    QCOMPARE(Heads(dump).mid(1), QStringList({"question | 1.1 | 0,0", "question | 2.3 | 0,0", "question | 1.2 | 0,0"}));
    QVERIFY2(dump.last().contains("| q2 |"), qPrintable(dump.last()));
    QCOMPARE(rig.ResumedDump(), dump);
}

void tst_MatchEvents::cancelRecordsNothing()
{
    TMatchRig rig;
    StartMatch(rig, 2);
    rig.Arm();
    QVERIFY(rig.Jump(2, 3));
    QVERIFY(gSeats->GetQuizzerStanding(2, 3));
    QVERIFY(rig.Rule("Cancel"));
    QCOMPARE(gSS->GetTotalEvents(), 0);
    QVERIFY(!gSeats->GetQuizzerStanding(2, 3));
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= 4; ++s)
            QVERIFY(gSeats->GetQuizzerActive(t, s));
    QCOMPARE(rig.Engine().GetOperatingState(), osUnArmed);
}

void tst_MatchEvents::bonusWithNoEligibleSeat_data()
{
    QTest::addColumn<bool>("increments");
    QTest::newRow("numbering goes on") << true;
    QTest::newRow("numbering stays") << false;
}

// The opposing seat in that position is empty: no panel opens and the question is passed over.
void tst_MatchEvents::bonusWithNoEligibleSeat()
{
    QFETCH(bool, increments);
    TMatchRig rig;
    rig.StartSingleMatch({Teams[0], {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones"}});
    rig.MakeCaptain(1, 1);
    rig.MakeCaptain(2, 1);
    gRules->QuestionSlot(1).triggersNextQuestionNumber = increments;
    rig.Arm();
    QVERIFY(rig.Jump(1, 4));
    QVERIFY(rig.Rule("Incorrect"));
    QVERIFY(!rig.Engine().GetRulingControl().GetVisible());
    QCOMPARE(rig.Engine().GetOperatingState(), osUnArmed);
    QCOMPARE(Heads(rig.Dump()).last(), QString("question | 1.4 | 0,0"));
    QCOMPARE(gRules->currentQuestionNumber(), 2); // the bonus's number is not skipped
}

void tst_MatchEvents::captainQuizzesOut_data()
{
    QTest::addColumn<bool>("cocaptain");
    QTest::addColumn<QString>("armCaption");
    QTest::newRow("co-captain takes over") << true << "Press to ARM";
    QTest::newRow("no co-captain") << false << "Choose Captains";
}

// Four correct answers quiz the captain out: the co-captain becomes captain, or captains are asked for.
void tst_MatchEvents::captainQuizzesOut()
{
    QFETCH(bool, cocaptain);
    QFETCH(QString, armCaption);
    TMatchRig rig;
    StartMatch(rig, 2);
    if (cocaptain)
        rig.MakeCaptain(1, 2, rankCoCaptain);
    for (int q = 1; q <= 4; ++q) {
        rig.Arm();
        QVERIFY(rig.Jump(1, 1));
        QVERIFY(rig.Rule("Correct"));
    }
    QVERIFY(gSS->GetQuizzer(1, 1).GetQuizzedOut());
    QVERIFY(!gSeats->GetQuizzerOccupied(1, 1));
    QCOMPARE(rig.Page().teams[0].benchList->topLevelItemCount(), 1);
    QCOMPARE(gSeats->GetQuizzerRank(1, 2), cocaptain ? rankCaptain : rankQuizzer);
    QCOMPARE(rig.Engine().GetArmButton()->text(), armCaption);
    QCOMPARE(rig.ResumedDump(), rig.Dump());
}

void tst_MatchEvents::acceptedChallenge_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::newRow("teams in their places") << false;
    QTest::newRow("teams swapped") << true;
}

// A challenge of a correct ruling, accepted: the answer becomes an error and its bonus is offered.
void tst_MatchEvents::acceptedChallenge()
{
    QFETCH(bool, swapped);
    TMatchRig rig;
    StartMatch(rig, 2);
    if (swapped)
        rig.Engine().SwapTeams(1, 2, stSwap, ermRecordEvent);
    rig.Arm();
    QVERIFY(rig.Jump(1, 2)); // team 2 when swapped
    QVERIFY(rig.Rule("Correct"));
    const qint32 jumperID = swapped ? 2 : 1;
    QCOMPARE(gSS->GetTeamScore(jumperID), 20);
    rig.Engine().SetMousedOverTeamNum(2);
    rig.Engine().SetMousedOverSeat(1);
    rig.Engine().OnClickLaunchAppeal(rig.Engine().GetTeamPopupAppeal(1)); // "Challenge"
    QCOMPARE(rig.Engine().GetRulingControl().GetState(), rpAppeal);
    QVERIFY(rig.Rule("Accepted"));
    QCOMPARE(gSS->GetTeamScore(jumperID), 0);
    TRulingControl& panel = rig.Engine().GetRulingControl();
    QVERIFY(panel.GetVisible());
    QCOMPARE(panel.GetState(), rpBonus);
    QCOMPARE(panel.GetRulingGroup(1).caption->text(), swapped ? "Ben Ode" : "Gus Imes");
    QCOMPARE(rig.ResumedDump(), rig.Dump());
}

void tst_MatchEvents::timeouts()
{
    TMatchRig rig;
    StartMatch(rig, 2);
    rig.Engine().SetMousedOverTeamNum(2);
    rig.Engine().ManageMatchEvents(meTimeout, 2, -1);
    QCOMPARE(gSS->GetTeamTimeoutsLeft(2), 1);
    QCOMPARE(rig.Engine().GetClockState(), clockTimeout);
    QCOMPARE(rig.Page().clockNumber->text(), "60");
    QCOMPARE(rig.Page().clockTitle->text(), "Timeout");
    rig.Engine().ManageMatchEvents(meTimeout, 0, -1);
    QCOMPARE(rig.Page().clockTitle->text(), "Official TO");
    QCOMPARE(rig.Page().clockNumber->text(), "**");
    QCOMPARE(Heads(rig.Dump()).mid(1), QStringList({"timeout | 2.-1 | 0,0", "timeout | 0.-1 | 0,0"}));
    QCOMPARE(rig.ResumedDump(), rig.Dump());
}

// A report with nobody standing (a bounce, or an empty word) is taken back; the seats stay armed.
void tst_MatchEvents::emptyJumpReportStaysArmed()
{
    TMatchRig rig;
    StartMatch(rig, 2);
    rig.Arm();
    QVERIFY(rig.Jump({0, 0, 0, 0}));
    QCOMPARE(gSS->GetJumpsCollected(), 0);
    QCOMPARE(rig.Engine().GetOperatingState(), osArmed);
    QVERIFY(!rig.Engine().GetRulingControl().GetVisible());
    QVERIFY(rig.Jump(2, 1));
    QCOMPARE(rig.Engine().GetJumpTeam(), 2);
}

// A jump while a ruling is pending only numbers the jumper; no second panel opens.
void tst_MatchEvents::lateJumpOnlyNumbered()
{
    TMatchRig rig("Practice");
    gRules->MatchControl().JumpPeriodJumpsToCount = 3;
    rig.StartSingleMatch({Teams[0], Teams[1]});
    rig.Arm();
    QVERIFY(rig.Jump({0x01, 0, 0, 0}));
    QVERIFY(rig.Rule("Incorrect")); // collected 1: the question passes, the seats unarmed
    rig.Arm();
    QVERIFY(rig.Jump({0x01, 0, 0, 0}));
    QVERIFY(rig.Jump({0x01, 0x01, 0, 0}));
    QCOMPARE(rig.Engine().GetJumpTeam(), 1);
    QCOMPARE(rig.Page().teams[1].orderLabels[0]->text(), "2");
    QCOMPARE(rig.Engine().GetRulingControl().GetRulingGroup(1).caption->text(), "Ada Park");
}

void tst_MatchEvents::appealCancelledOrWithErroneousInformation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("erroneous");
    QTest::addColumn<int>("events"); // added by the ruling
    QTest::newRow("cancel") << "Cancel" << false << 0;
    QTest::newRow("denied") << "Denied" << false << 1;
    QTest::newRow("denied, erroneous information") << "Denied" << true << 1;
}

// Cancel ends the appeal with nothing recorded; the box on the panel marks erroneous information.
void tst_MatchEvents::appealCancelledOrWithErroneousInformation()
{
    QFETCH(QString, button);
    QFETCH(bool, erroneous);
    QFETCH(int, events);
    TMatchRig rig;
    StartMatch(rig, 2);
    gRules->AppealSlot(1).deductionForErroneousInfo = true;
    rig.Arm();
    QVERIFY(rig.Jump(1, 2));
    QVERIFY(rig.Rule("Correct"));
    rig.Engine().SetMousedOverTeamNum(2);
    rig.Engine().SetMousedOverSeat(-1);
    rig.Engine().OnClickLaunchAppeal(rig.Engine().GetTeamPopupAppeal(2)); // "Appeal"
    const TRulingGroup group = rig.Engine().GetRulingControl().GetRulingGroup(1);
    QVERIFY(!group.checkBox->isHidden());
    group.checkBox->setChecked(erroneous);
    rig.Engine().SetMousedOverTeamNum(1); // the mouse has moved on; the appeal stays team 2's
    const qint32 before = gSS->GetTotalEvents();
    QVERIFY(rig.Rule(button));
    QCOMPARE(gSS->GetTotalEvents(), before + events);
    if (events) {
        QCOMPARE(gSS->LastEvent().GetEventType(), seAppeal);
        QCOMPARE(gSS->LastEvent().GetSeatedTQ().GetEventTeamID(1), 2);
        QCOMPARE(rig.Engine().GetRulingControl().AppealRuling(),
                 erroneous ? rulingDeniedWithErroneousInformation : rulingDenied);
    }
    QVERIFY(!rig.Engine().GetRulingControl().GetVisible());
}

void tst_MatchEvents::threeTeamPlacements()
{
    TMatchRig rig("Practice");
    TMatchEngineFixture::AllowTeams(3);
    rig.StartSingleMatch({Teams[0], Teams[1], Teams[2]});
    gRules->setCurrentQuestionNumber(14);
    for (int team : {2, 2, 3}) {
        rig.Arm();
        QVERIFY(rig.Jump(team, 1));
        QVERIFY(rig.Rule("Correct"));
    }
    QCOMPARE(rig.Page().teams[0].placement->text(), "3rd");
    QCOMPARE(rig.Page().teams[1].placement->text(), "1st");
    QCOMPARE(rig.Page().teams[2].placement->text(), "2nd");
}

// An equation that fails while the bonus is scored must not leave every event sound muted.
void tst_MatchEvents::soundsUnmutedWhenABonusRulingFails()
{
    TMatchRig rig;
    StartMatch(rig, 2);
    rig.Arm();
    QVERIFY(rig.Jump(1, 2));
    QVERIFY(rig.Rule("Incorrect"));
    QCOMPARE(rig.Engine().GetRulingControl().GetState(), rpBonus);
    TQuestions& bonus = gRules->QuestionSlot(gRules->currentQuestionIndex());
    bonus.pointsCorrectQuizzerByValue = false;
    bonus.pointsCorrectQuizzerEquation = "nosuchvariable";
    rig.Engine().SetRuling(1, rulingCorrect);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, rig.Engine().ManageMatchEvents(meRulingOnBonus, 1, 2));
    QVERIFY(!gSound->GetGlobalOff());
}

// A program killed mid-match finds the match as it stood in the resume file.
void tst_MatchEvents::everyEventReachesTheResumeFile()
{
    TMatchRig rig;
    rig.Engine().SetInitialized(true);
    StartMatch(rig, 2);
    const auto resumedEvents = [&] {
        TScoresheet resumed(gSS->GetAppDir());
        resumed.LoadFromFile(gSS->ResumeFileName());
        return resumed.GetTotalEvents();
    };
    QCOMPARE(resumedEvents(), 0);
    rig.Arm();
    QVERIFY(rig.Jump(1, 2));
    QVERIFY(rig.Rule("Correct"));
    QCOMPARE(resumedEvents(), 1);
    rig.Engine().SetMousedOverTeamNum(2);
    rig.Engine().ManageMatchEvents(meTimeout, 2, -1);
    QCOMPARE(resumedEvents(), 2);
}

// Wherever the program stops, the resume file on disk is the match up to its last event: a
// scripted match is looked at after every step, as a kill at that moment would leave it, and the
// resumed match goes on to the same end as the uninterrupted one.
void tst_MatchEvents::resumeFileAtAnyMomentOfAMatch()
{
    TMatchRig rig("Practice");
    rig.Engine().SetInitialized(true);
    rig.StartSingleMatch({Teams[0], Teams[1]});
    struct TStep
    {
        int team;
        int seat;
        const char* ruling;
    };
    const TStep steps[] = {{1, 1, "Correct"}, {2, 3, "Incorrect"}, {2, 2, "Correct"},   {1, 4, "Cancel"},
                           {1, 4, "Correct"}, {2, 1, "Correct"},   {1, 2, "Incorrect"}, {2, 4, "Correct"}};
    for (const TStep& step : steps) {
        rig.Arm();
        QVERIFY(rig.Jump(step.team, step.seat));
        QVERIFY(rig.Rule(step.ruling));
        TScoresheet onDisk(gSS->GetAppDir());
        onDisk.LoadFromFile(gSS->ResumeFileName());
        QCOMPARE(TMatchRig::Dump(onDisk), rig.Dump());
        QCOMPARE(onDisk.GetTeamScore(1), gSS->GetTeamScore(1));
        QCOMPARE(onDisk.GetTeamScore(2), gSS->GetTeamScore(2));
    }
    // Taken up again from the file, the match plays on where it stood.
    const QStringList played = rig.Dump();
    gSS->LoadFromResumeFile();
    rig.Engine().ResumeMatch();
    QCOMPARE(rig.Dump(), played);
    QCOMPARE(gRules->currentQuestionNumber(), 8);
    rig.Arm();
    QVERIFY(rig.Jump(1, 3));
    QVERIFY(rig.Rule("Correct"));
    QCOMPARE(gSS->GetTeamScore(1), 60);
}

QTEST_MAIN(tst_MatchEvents)
#include "tst_MatchEvents.moc"
