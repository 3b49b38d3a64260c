#include "FakeAudioOutput.h"
#include "FakeHid.h"
#include "MatchRig.h"
#include "ScriptedDialogs.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The armed state and its seat commands, seat masks and jump decoding, the clocks, periods and
// the end of the match.
class tst_MatchArmed : public QObject
{
    Q_OBJECT
private slots:
    void armedStates_data();
    void armedStates();
    void neverArmsForNoJump();
    void masksAndJumpsByWiring_data();
    void masksAndJumpsByWiring();
    void badPadRefused();
    void seatTestPlaysTheOpenPad_data();
    void seatTestPlaysTheOpenPad();
    void automaticAnswerClock();
    void answerTimerStopsWithTheRuling();
    void questionsRegulatedMatch();
    void periodsAndOvertime();
    void overtimeErrorWaitsForItsBonus();
    void clockMenuAndReset();

private:
    static void StartPractice(TMatchRig& rig, int seated = 4);
};

namespace {
const std::vector<QStringList> Teams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb", "Eli Fox"},
                                        {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr", "Jo Lin"}};

QString AlertText(TMatchRig& rig)
{
    return rig.Page().alertMessageBox->text();
}
} // namespace

void tst_MatchArmed::StartPractice(TMatchRig& rig, int seated)
{
    rig.StartSingleMatch(Teams, seated);
    FakeHid::Bus().ClearWritten(rig.Box());
}

void tst_MatchArmed::armedStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("seated");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("color");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("operating");
    QTest::addColumn<QList<quint8>>("commands");
    const QList<quint8> unarm{CMD_UNARMSEATS, CMD_MASKSEATS};
    QTest::newRow("unarmed, nobody seated")
        << int(asUnarmed) << false << "Place quizzers" << 0xFFFFFFu << false << int(osUnArmed) << unarm;
    QTest::newRow("unarmed") << int(asUnarmed) << true << "Press to ARM" << 0xFFFFFFu << true << int(osUnArmed)
                             << unarm;
    QTest::newRow("armed") << int(asArmed) << true << "Tap for CLOCK" << 0x4040FFu << true << int(osArmed)
                           << QList<quint8>{CMD_ARMSEATS};
    QTest::newRow("jumped") << int(asJumped) << true << "Tap for CLOCK" << 0xFFFFFFu << true << int(osJumped)
                            << QList<quint8>{};
    QTest::newRow("bonus") << int(asBonus) << true << "Tap for CLOCK" << 0xFFFFFFu << true << int(osJumped)
                           << QList<quint8>{};
    QTest::newRow("clock armed") << int(asClockArmed) << true << "Tap for CLOCK" << 0x4040FFu << true << int(osUnArmed)
                                 << QList<quint8>{};
    QTest::newRow("next match") << int(asNextMatch) << true << "Next Match" << 0xFFFFFFu << true << int(osMatchOver)
                                << QList<quint8>{};
}

void tst_MatchArmed::armedStates()
{
    QFETCH(int, state);
    QFETCH(bool, seated);
    QFETCH(QString, caption);
    QFETCH(uint, color);
    QFETCH(bool, enabled);
    QFETCH(int, operating);
    QFETCH(QList<quint8>, commands);
    TMatchRig rig("Practice");
    rig.StartSingleMatch(Teams, 4, seated);
    rig.Engine().SetArmedState(asUnarmed);
    FakeHid::Bus().ClearWritten(rig.Box());
    rig.Engine().SetArmedState(TArmedState(state));
    TGlowButton* arm = rig.Engine().GetArmButton();
    QCOMPARE(arm->text(), caption);
    QCOMPARE(uint(arm->GetColor()), color);
    QCOMPARE(uint(arm->GetMirrorColor()), color);
    QCOMPARE(arm->isEnabled(), enabled);
    QCOMPARE(int(rig.Engine().GetOperatingState()), operating);
    QCOMPARE(FakeHid::WrittenCommands(rig.Box()), commands);
}

// The box collects at most the active seats' jumps, and at least one.
void tst_MatchArmed::neverArmsForNoJump()
{
    TMatchRig rig("Practice");
    gRules->MatchControl().JumpPeriodJumpsToCount = 3;
    StartPractice(rig, 2);
    rig.Arm();
    QCOMPARE(rig.Driver().GetJumpsToCollect(), 3);
    gSeats->ChangeSittingToInactive();
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 5; ++s)
            gSeats->SetQuizzerActive(t, s, false);
    rig.Arm();
    QCOMPARE(rig.Driver().GetJumpsToCollect(), 1);
}

void tst_MatchArmed::masksAndJumpsByWiring_data()
{
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<int>("jumpSwitch");
    QTest::addColumn<int>("standingSeat");
    QTest::newRow("left to right, switch 1") << true << 1 << 1;
    QTest::newRow("right to left, switch 1") << false << 1 << 5;
    QTest::newRow("right to left, switch 2") << false << 2 << 4;
}

// Team 2's string of five pads; the screen's seats run left to right whatever the wiring.
void tst_MatchArmed::masksAndJumpsByWiring()
{
    QFETCH(bool, leftToRight);
    QFETCH(int, jumpSwitch);
    QFETCH(int, standingSeat);
    TMatchRig rig("Practice");
    gRules->MatchControl().SeatingMaxActiveQuizzers = 5;
    rig.Driver().SetSeatsOrderedLtoR(true, leftToRight, true, true);
    StartPractice(rig, 5);
    // Seat 2 of team 2 has left: the box must not report its switch.
    rig.Engine().RemoveQuizzer(rig.Page().teams[1].seats[1], rig.Page().teams[1].benchList, ermDoNotRecordEvent, true);
    FakeHid::Bus().ClearWritten(rig.Box());
    rig.Engine().MaskSeats();
    const QByteArray mask = FakeHid::LastWritten(rig.Box());
    QCOMPARE(quint8(mask[1]), CMD_MASKSEATS);
    QCOMPARE(quint8(mask[2]), quint8(0x1F));
    QCOMPARE(quint8(mask[3]), quint8(leftToRight ? 0x1D : 0x17)); // seat 2 is switch 2, or switch 4 reversed
    rig.Arm();
    std::array<quint8, 4> bits{};
    bits[1] = quint8(1u << (jumpSwitch - 1));
    QVERIFY(rig.Jump(bits));
    QCOMPARE(rig.Engine().GetJumpTeam(), 2);
    QCOMPARE(rig.Engine().GetJumpSeat(), standingSeat);
    QVERIFY(gSeats->GetQuizzerStanding(2, standingSeat));
}

void tst_MatchArmed::badPadRefused()
{
    TMatchRig rig; // four of five pads must stay good
    StartPractice(rig, 5);
    std::array<std::array<QPushButton*, MAX_SEATS_PER_TEAM>, MAX_TEAMS_SUPPORTED_BY_BOX> pads{};
    for (auto& team : pads)
        for (auto& pad : team)
            pad = new QPushButton(&rig.Window());
    rig.Engine().LinkBadPads(pads);
    pads[0][1]->click();
    QVERIFY(pads[0][1]->isChecked());
    QVERIFY(rig.Driver().GetBadSwitch(1, 2));
    QCOMPARE(pads[0][2]->text(), "2");
    pads[0][3]->click();
    QVERIFY(!pads[0][3]->isChecked());
    QVERIFY(!rig.Driver().GetBadSwitch(1, 4));
    QCOMPARE(rig.Dialogs().Texts(), QStringList{"Only 1 pad(s) may be removed. Rules require at least 4 good pads."});
}

void tst_MatchArmed::seatTestPlaysTheOpenPad_data()
{
    QTest::addColumn<int>("closed"); // switches closed on team 1's string of five
    QTest::addColumn<QString>("played");
    QTest::newRow("pad 3 open") << 0x1B << "pads/three.wav";
    QTest::newRow("pad 5 open") << 0x0F << "pads/five.wav";
    QTest::newRow("two pads open") << 0x0B << "";
    QTest::newRow("none open") << 0x1F << "";
}

// During a seat test the one pad that does not report plays its number.
void tst_MatchArmed::seatTestPlaysTheOpenPad()
{
    QFETCH(int, closed);
    QFETCH(QString, played);
    TMatchRig rig("Practice");
    StartPractice(rig, 5);
    rig.Engine().SetTestingSeats(true);
    rig.Audio().Clear();
    for (int sw = 1; sw <= 5; ++sw)
        rig.Driver().SetSeatStatusPhysical(1, sw, (closed & (1 << (sw - 1))) != 0);
    rig.Engine().DisplayJump(false);
    QCOMPARE(rig.Audio().Played().size(), played.isEmpty() ? 0 : 1);
    if (!played.isEmpty())
        QCOMPARE(rig.Audio().Played().first(), StandInSound(played));
}

void tst_MatchArmed::automaticAnswerClock()
{
    TMatchRig rig("Practice");
    QComboBox combo;
    combo.addItems({"OFF", "1 sec delay", "2 sec delay", "3 sec delay"});
    combo.setCurrentIndex(3);
    QTimer timer;
    rig.Engine().LinkAutoAnswerClockControls(&combo, &timer);
    StartPractice(rig);
    rig.Arm();
    QVERIFY(rig.Jump(1, 1));
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 3000);
    QCOMPARE(rig.Page().secondsTimer->isActive(), false);
    rig.Engine().OnTimerAutoAnswerClockTimer();
    QVERIFY(!timer.isActive());
    QVERIFY(rig.Page().secondsTimer->isActive());
    QCOMPARE(rig.Engine().GetClockState(), clockAnswer);
    QCOMPARE(rig.Page().clockNumber->text(), "30");
}

// A ruling before the delay is up ends the wait: no stray answer clock starts later.
void tst_MatchArmed::answerTimerStopsWithTheRuling()
{
    TMatchRig rig("Practice");
    QComboBox combo;
    combo.addItems({"OFF", "1 sec delay", "2 sec delay"});
    combo.setCurrentIndex(2);
    QTimer timer;
    rig.Engine().LinkAutoAnswerClockControls(&combo, &timer);
    StartPractice(rig);
    rig.Arm();
    QVERIFY(rig.Jump(1, 1));
    QVERIFY(timer.isActive());
    QVERIFY(rig.Rule("Correct"));
    QVERIFY(!timer.isActive());
}

// Practice runs 15 questions: the 16th enters overtime, a decided score ends the match.
void tst_MatchArmed::questionsRegulatedMatch()
{
    TMatchRig rig("Practice");
    StartPractice(rig);
    gRules->setCurrentQuestionNumber(15);
    rig.Arm();
    QVERIFY(rig.Jump(1, 1));
    QVERIFY(rig.Rule("Incorrect"));
    QCOMPARE(gRules->currentQuestionNumber(), 16);
    QCOMPARE(AlertText(rig), "Entering overtime");
    rig.Arm();
    QVERIFY(rig.Jump(2, 1));
    QVERIFY(rig.Rule("Correct"));
    QCOMPARE(AlertText(rig), "The match is over");
    QCOMPARE(rig.Page().teams[1].placement->text(), "Winner");
    QCOMPARE(rig.Engine().GetArmButton()->text(), "Next Match");
    QVERIFY(!rig.Engine().GetArmButton()->isEnabled());
    QCOMPARE(rig.Engine().GetOperatingState(), osMatchOver);
    QCOMPARE(gSS->LastEvent().GetEventType(), seMatchComplete);
    rig.Engine().OnMatchOverTimer();
    QVERIFY(rig.Engine().GetArmButton()->isEnabled());
}

// Two periods: the first ends with "Period is over", the second with overtime, then more.
void tst_MatchArmed::periodsAndOvertime()
{
    TMatchRig rig("Practice");
    TMatchControlRules& rules = gRules->MatchControl();
    rules.MatchDurationRegulatedByQuestions = false;
    rules.MatchDurationRegulatedByPeriods = true;
    rules.MatchDurationNumberOfPeriods = 2;
    rules.MatchDurationPeriodDuration = 3;
    rules.MatchDurationOvertimeDuration = 2;
    StartPractice(rig);
    QCOMPARE(rig.Page().clockTitle->text(), "00:03 P1");
    const auto runOutPeriod = [&] { // the period's ticks; at 0 the next period's time is set
        for (qint32 tick = rig.Engine().GetPeriodSecondsRemaining(); tick > 0; --tick)
            rig.Engine().OnPeriodTimer();
    };
    runOutPeriod();
    QCOMPARE(AlertText(rig), "Period is over");
    QCOMPARE(rig.Page().clockTitle->text(), "00:03 P2");
    rig.Engine().ManageMatchEvents(meNoEvent, -1, -1); // the queued period end runs at the next event
    QCOMPARE(gSS->LastEvent().GetEventType(), sePeriodComplete);
    runOutPeriod();
    QCOMPARE(AlertText(rig), "Entering overtime");
    QCOMPARE(rig.Page().clockTitle->text(), "00:02 OT");
    rig.Engine().ManageMatchEvents(meNoEvent, -1, -1);
    QCOMPARE(gSS->LastEvent().GetEventType(), sePeriodComplete);
    runOutPeriod();
    QCOMPARE(AlertText(rig), "More overtime");
    rig.Engine().ManageMatchEvents(meNoEvent, -1, -1);
    QCOMPARE(gSS->LastEvent().GetEventType(), seOvertimeComplete);
}

// A tie in overtime broken by an error: the bonus is still played before the match can end.
void tst_MatchArmed::overtimeErrorWaitsForItsBonus()
{
    TMatchRig rig;
    rig.StartSingleMatch(Teams);
    rig.MakeCaptain(1, 1);
    rig.MakeCaptain(2, 1);
    gRules->setCurrentQuestionNumber(21);
    rig.Arm();
    QVERIFY(rig.Jump(1, 2));
    QVERIFY(rig.Rule("Incorrect"));
    QVERIFY(rig.Engine().GetRulingControl().GetVisible());
    QCOMPARE(rig.Engine().GetRulingControl().GetState(), rpBonus);
    QVERIFY(rig.Engine().GetOperatingState() != osMatchOver);
    QVERIFY(rig.Rule("Correct"));
    QCOMPARE(gSS->LastEvent().GetEventType(), seMatchComplete);
    QCOMPARE(rig.Page().teams[1].placement->text(), "Winner");
}

void tst_MatchArmed::clockMenuAndReset()
{
    TMatchRig rig("Practice");
    StartPractice(rig);
    TMatchControl& mc = rig.Engine();
    mc.SetClock(-1, clockNone, false);
    QCOMPARE(rig.Page().clockNumber->text(), "**");
    QCOMPARE(mc.GetMatchClock(), -1);
    QVERIFY(!rig.Page().clockStartPause->isEnabled());
    QAction* preset = rig.Page().clockPresets[0];
    QVERIFY(preset->isVisible());
    mc.OnClickSetClock(preset);
    QCOMPARE(mc.GetClockState(), clockOTHER);
    QCOMPARE(rig.Page().clockStartPause->text(), "Pause");
    mc.OnSecondsTimer();
    mc.OnClickClockReset();
    QCOMPARE(rig.Page().clockNumber->text(), QString::number(preset->data().toInt()));
    QVERIFY(!rig.Page().secondsTimer->isActive());
    mc.SetClock(3, clockAnswer, true);
    rig.Expire();
    QCOMPARE(rig.Page().clockNumber->text(), "00");
    QVERIFY(!rig.Page().secondsTimer->isActive());
}

QTEST_MAIN(tst_MatchArmed)
#include "tst_MatchArmed.moc"
