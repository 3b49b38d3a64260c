#include "MatchEngineFixture.h"
#include "match/MatchControl.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

class tst_MatchControl : public QObject
{
    Q_OBJECT
private slots:
    void eftText_data();
    void eftText();
    void eftLabelFollowsTeamCount_data();
    void eftLabelFollowsTeamCount();
    void menusFollowRuleSet_data();
    void menusFollowRuleSet();
    void appealItemsNeedAnAppealableEvent();
    void questionMenuByEvents();
    void startingQuestionItem();
    void listRowsFoundByIdentifier();
    void questionBoxAtMatchEnd();
    void matchEndRecordedOnce();
    void queueRunsLastInFirstOut();
    void queueBeyondCapacityDropsEvents();
    void unhandledEventsRunOnlyTheTail_data();
    void unhandledEventsRunOnlyTheTail();
    void screenshots();

private:
    static const std::vector<QStringList> TwoTeams;
    static const std::vector<QStringList> FourTeams;
};

const std::vector<QStringList> tst_MatchControl::TwoTeams = {
    {"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb", "Eli Fox"},
    {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"}};
const std::vector<QStringList> tst_MatchControl::FourTeams = {
    {"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb"},
    {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"},
    {"Bears", "Jo Lin", "Kit Moss", "Lee Nash"},
    {"Hawks", "Mo Orr", "Ned Pike", "Oli Quinn", "Pat Roe"}};

void tst_MatchControl::eftText_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "E 0   F 0   T 0";
    QTest::newRow("one") << 1 << "Errors 3    Fouls 1    TOs left 2";
    QTest::newRow("two") << 2 << "Errors 3    Fouls 1    TOs left 2";
    QTest::newRow("three") << 3 << "Errors 3  Fouls 1  TOs 2";
    QTest::newRow("four") << 4 << "E 3   F 1   T 2";
}

void tst_MatchControl::eftText()
{
    QFETCH(int, teams);
    QFETCH(QString, text);
    QCOMPARE(TMatchControl::EFTText(teams, 3, 1, 2), text);
}

void tst_MatchControl::eftLabelFollowsTeamCount_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("text");
    QTest::newRow("two") << 2 << "Errors 0    Fouls 0    TOs left 2";
    QTest::newRow("three") << 3 << "Errors 0  Fouls 0  TOs 2";
    QTest::newRow("four") << 4 << "E 0   F 0   T 2";
}

void tst_MatchControl::eftLabelFollowsTeamCount()
{
    QFETCH(int, teams);
    QFETCH(QString, text);
    TMatchEngineFixture rig;
    TMatchEngineFixture::AllowTeams(4);
    rig.StartSingleMatch({FourTeams.begin(), FourTeams.begin() + teams});
    for (int t = 1; t <= teams; ++t)
        QCOMPARE(rig.Page().teams[size_t(t - 1)].eft->text(), text);
    QVERIFY(!rig.Page().teams[size_t(teams - 1)].teamPanel->isHidden());
    if (teams < 4)
        QVERIFY(rig.Page().teams[3].teamPanel->isHidden());
}

void tst_MatchControl::menusFollowRuleSet_data()
{
    QTest::addColumn<QString>("ruleSet");
    QTest::addColumn<bool>("captains");
    QTest::addColumn<QStringList>("appeals");
    QTest::addColumn<bool>("teamFoul");
    QTest::addColumn<bool>("quizzerFoul");
    QTest::newRow("Nazarene") << "Nazarene" << true << QStringList{"Challenge", "Appeal"} << true << false;
    QTest::newRow("Practice") << "Practice" << false << QStringList{} << false << false;
}

void tst_MatchControl::menusFollowRuleSet()
{
    QFETCH(QString, ruleSet);
    QFETCH(bool, captains);
    QFETCH(QStringList, appeals);
    QFETCH(bool, teamFoul);
    QFETCH(bool, quizzerFoul);
    TMatchEngineFixture rig(ruleSet);
    TMatchControl& mc = rig.Engine();
    QCOMPARE(mc.GetQuizzerCaptain()->isVisible(), captains);
    QCOMPARE(mc.GetQuizzerCocaptain()->isVisible(), captains);
    for (int i = 1; i <= MAX_POPUP_TYPES; ++i) {
        const bool shown = i <= appeals.size();
        QCOMPARE(mc.GetTeamPopupAppeal(i)->isVisible(), shown);
        QCOMPARE(mc.GetQuizzerPopupAppeal(i)->isVisible(), shown);
        if (shown) {
            QCOMPARE(mc.GetTeamPopupAppeal(i)->text(), appeals[i - 1]);
            QCOMPARE(mc.GetTeamPopupAppeal(i)->data().toInt(), i - 1);
        }
    }
    QCOMPARE(mc.GetTeamPopupFoul(1)->isVisible(), teamFoul);
    QCOMPARE(mc.GetQuizzerPopupFoul(1)->isVisible(), quizzerFoul);
    QVERIFY(!mc.GetTeamPopupFoul(2)->isVisible());
    QVERIFY(!mc.GetTeamPopupStartingScore()->isVisible());
}

// Appeals need an event that can be appealed; on the quizzer menu only the captain may challenge.
void tst_MatchControl::appealItemsNeedAnAppealableEvent()
{
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    mc.EnableTeamPopup(true);
    QVERIFY(!mc.GetTeamPopupAppeal(1)->isEnabled());
    QVERIFY(mc.GetTeamPopupFoul(1)->isEnabled());
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    mc.EnableTeamPopup(true);
    QVERIFY(mc.GetTeamPopupAppeal(1)->isEnabled());
    mc.EnableTeamPopup(false);
    QVERIFY(!mc.GetTeamPopupAppeal(1)->isEnabled());
    QVERIFY(!mc.GetTeamPopupFoul(1)->isEnabled());

    mc.SetMousedOverTeamNum(2);
    mc.SetMousedOverSeat(1);
    mc.EnableQuizzerPopup(true);
    QVERIFY(!mc.GetQuizzerPopupAppeal(1)->isEnabled()); // not the captain
    gSS->SetQuizzerRankFromSeats(2, 1, rankCaptain);
    mc.EnableQuizzerPopup(true);
    QVERIFY(mc.GetQuizzerPopupAppeal(1)->isEnabled());
}

void tst_MatchControl::questionMenuByEvents()
{
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    QVERIFY(!mc.GetDeleteLastEventMenu()->isEnabled());
    QVERIFY(!mc.GetRestartMatchMenu()->isEnabled());
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasIncorrect, naNew);
    mc.UpdateScoreBoard();
    QVERIFY(mc.GetDeleteLastEventMenu()->isEnabled());
    QVERIFY(!mc.GetRestartMatchMenu()->isEnabled());
    gSS->AddQuestionEvent(2, 2, 1, gSeats->GetQuizzerID(2, 1), asAnswerWasCorrect, naNew);
    mc.UpdateScoreBoard();
    QVERIFY(mc.GetRestartMatchMenu()->isEnabled());
    mc.DisableEventUndos();
    QVERIFY(!mc.GetDeleteLastEventMenu()->isEnabled());
    QVERIFY(!mc.GetRestartMatchMenu()->isEnabled());
}

// Offered only where the rule set allows it, and only at question 1 or before the first event.
void tst_MatchControl::startingQuestionItem()
{
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    QAction* item = mc.GetSetStartingScoreMenu();
    rig.StartSingleMatch(TwoTeams);
    mc.UpdateScoreBoard();
    QVERIFY(!item->isVisible());
    QVERIFY(!item->isEnabled());
    gRules->MatchControl().ScoringMayStartOtherThanQuestionOne = true;
    mc.SetupQuestionPopup();
    mc.UpdateScoreBoard();
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());
    gRules->setCurrentQuestionNumber(4); // no events yet: still offered
    mc.UpdateScoreBoard();
    QVERIFY(item->isEnabled());
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasIncorrect, naNew);
    gRules->setCurrentQuestionNumber(5);
    mc.UpdateScoreBoard();
    QVERIFY(!item->isEnabled());
}

// Two quizzers of one name on one team keep their own rows: rows are found by the ID column.
void tst_MatchControl::listRowsFoundByIdentifier()
{
    TMatchEngineFixture rig;
    rig.StartSingleMatch({{"Lions", "Sam Lee", "Sam Lee", "Cy Ruiz"}, TwoTeams[1]}, 2);
    QTreeWidget* active = rig.Page().teams[0].activeList;
    QTreeWidget* bench = rig.Page().teams[0].benchList;
    QCOMPARE(active->topLevelItemCount(), 2);
    QCOMPARE(bench->topLevelItemCount(), 1);
    QCOMPARE(active->topLevelItem(0)->text(sublistID), "1");
    QCOMPARE(active->topLevelItem(1)->text(sublistID), "2");
    QCOMPARE(gSeats->GetQuizzerID(1, 2), 2);
    gSS->AddQuestionEvent(1, 1, 2, 2, asAnswerWasCorrect, naNew);
    rig.Engine().UpdateScoreBoard();
    QCOMPARE(active->topLevelItem(0)->text(sublistScore), "0");
    QCOMPARE(active->topLevelItem(1)->text(sublistScore), "20");
    QCOMPARE(rig.Page().teams[0].score->text(), "20");
}

void tst_MatchControl::questionBoxAtMatchEnd()
{
    TMatchEngineFixture rig("Practice");
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    QCOMPARE(rig.Page().questionNumber->text(), "1");
    QCOMPARE(rig.Page().questionNumberLabel->text(), gRules->CurrentQuestionName());
    gRules->setCurrentQuestionNumber(gRules->generalMatchDurationInQuestions() + 1);
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    gSS->SetNextQNumInfo(quint8(gRules->currentQuestionNumber()), 0, qnABCIsNormal);
    mc.UpdateScoreBoard();
    QVERIFY(gSS->GetMatchOver());
    QCOMPARE(rig.Page().questionNumberLabel->text(), "Complete");
    QCOMPARE(rig.Page().questionNumber->text(), "**");
    QCOMPARE(rig.Page().clockNumber->text(), "**");
    QCOMPARE(mc.GetMatchClock(), -1);
    QCOMPARE(mc.GetClockState(), clockMatchOver);
    QCOMPARE(mc.GetMatchStatus(), msComplete);
    QCOMPARE(rig.Page().teams[0].placement->text(), "Winner");
    QVERIFY(!rig.Page().teams[1].placement->isHidden());
    QCOMPARE(rig.Page().teams[1].placement->text(), "");
}

// Every scoreboard update after the end would otherwise add another match-complete event.
void tst_MatchControl::matchEndRecordedOnce()
{
    TMatchEngineFixture rig("Practice");
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    gRules->setCurrentQuestionNumber(gRules->generalMatchDurationInQuestions() + 1);
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    gSS->SetNextQNumInfo(quint8(gRules->currentQuestionNumber()), 0, qnABCIsNormal);
    mc.UpdateScoreBoard();
    const qint32 events = gSS->GetTotalEvents();
    QCOMPARE(gSS->LastEvent().GetEventType(), seMatchComplete);
    mc.UpdateScoreBoard();
    mc.UpdateScoreBoard();
    QCOMPARE(gSS->GetTotalEvents(), events);
}

// Queued events run last in, first out, in the tail of the running event; the recording cases
// leave their trace on the sheet.
void tst_MatchControl::queueRunsLastInFirstOut()
{
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    mc.SetMousedOverTeamNum(1);
    mc.SetMousedOverSeat(1);
    mc.QueueMatchEvent(meTeamFoul);
    mc.QueueMatchEvent(meMatchComplete);
    mc.QueueMatchEvent(mePeriodClockExpired);
    const qint32 before = gSS->GetTotalEvents();
    mc.ManageMatchEvents(meOvertimeComplete, -1, -1);
    QCOMPARE(mc.TotalQueuedEvents(), 0);
    QCOMPARE(gSS->GetTotalEvents(), before + 4);
    const QList<TScoresheetEventType> expected = {seOvertimeComplete, sePeriodComplete, seMatchComplete, seTeamFoul};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(gSS->GetEvent(before + 1 + i).GetEventType(), expected[i]);
}

void tst_MatchControl::queueBeyondCapacityDropsEvents()
{
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    for (int i = 0; i < MAX_QUEUED_EVENTS + 5; ++i)
        mc.QueueMatchEvent(meNoEvent);
    QCOMPARE(mc.TotalQueuedEvents(), MAX_QUEUED_EVENTS);
    mc.ProcessQueuedMatchEvents();
    QCOMPARE(mc.TotalQueuedEvents(), 0);
}

void tst_MatchControl::unhandledEventsRunOnlyTheTail_data()
{
    QTest::addColumn<int>("event");
    for (int e : {meNoEvent, meJumpN, meAppeal, meIntermissionClockExpired, meSubstitution, meIntermission})
        QTest::newRow(qPrintable(QString::number(e))) << e;
}

void tst_MatchControl::unhandledEventsRunOnlyTheTail()
{
    QFETCH(int, event);
    TMatchEngineFixture rig;
    TMatchControl& mc = rig.Engine();
    rig.StartSingleMatch(TwoTeams);
    mc.SetMousedOverTeamNum(2);
    mc.QueueMatchEvent(meTeamFoul);
    gRules->setCurrentQuestionNumber(7);
    const qint32 before = gSS->GetTotalEvents();
    const TOperatingState state = mc.GetOperatingState();
    mc.ManageMatchEvents(TMatchEvent(event), -1, -1);
    QCOMPARE(mc.GetOperatingState(), state);
    // Only the queued foul was recorded; the next question's number reached the sheet first.
    QCOMPARE(gSS->GetTotalEvents(), before + 1);
    QCOMPARE(gSS->LastEvent().GetEventType(), seTeamFoul);
    QCOMPARE(int(gSS->GetEvent(before).GetNxtQ().number), 7);
}

// Written only when a folder is named, for looking at the scoreboard as a user sees it.
void tst_MatchControl::screenshots()
{
    const QString folder = qEnvironmentVariable("PELLORA_SCREENSHOTS");
    for (const auto& [teams, file] :
         {std::pair{TwoTeams, "scoreboard-2.png"}, std::pair{FourTeams, "scoreboard-4.png"}}) {
        TMatchEngineFixture rig;
        TMatchEngineFixture::AllowTeams(4);
        rig.StartSingleMatch(teams);
        gSS->AddQuestionEvent(1, 1, 2, gSeats->GetQuizzerID(1, 2), asAnswerWasCorrect, naNew);
        rig.Engine().UpdateScoreBoard();
        QVERIFY(rig.Page().teams[0].seats[0]->pixmap().width() > 0);
        if (!folder.isEmpty())
            QVERIFY(rig.Window().grab().save(folder + "/" + file));
    }
}

QTEST_MAIN(tst_MatchControl)
#include "tst_MatchControl.moc"
