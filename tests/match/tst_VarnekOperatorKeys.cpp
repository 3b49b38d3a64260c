// The quizmaster's keys, the ARM button and the console's button, the scoreboard's pop-up menus
// and the captain choices, through the whole match window over the fake seat box.
#include "FakeHid.h"
#include "MatchRig.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "match/RulesPage.h"
#include "match/RulingControl.h"
#include "match/SelectNewCaptain.h"
#include "platform/GlowButton.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatboxProtocol.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_VarnekOperatorKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void masterKeySequence_data();
    void masterKeySequence();
    void lostReleaseFreesTheKeyboard_data();
    void lostReleaseFreesTheKeyboard();
    void clockKeysOnlyOnTheScoreboard_data();
    void clockKeysOnlyOnTheScoreboard();
    void hiddenKeyCombinations();
    void lettersReachTheEditsOfOtherPages();
    void forcedJumpCountsGoodSwitches_data();
    void forcedJumpCountsGoodSwitches();
    void quizzerMenuMakesCaptainsAndCoCaptains();
    void teamAndOfficialTimeouts();
    void captainDialogAnswer_data();
    void captainDialogAnswer();

private:
    void Step(const QString& step);
    TMatchControl& Engine() { return *fRig->Form().Engine(); }
    TMainForm& Form() { return fRig->Form(); }
    QTimer* Timer(const char* name) { return Form().findChild<QTimer*>(QLatin1String(name)); }
    QTimer* SecondsTimer() { return Form().ui_PageScoreboard->findChild<QTimer*>(QStringLiteral("nv_TimerSeconds")); }

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_VarnekOperatorKeys::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekOperatorKeys::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    fRig->Open();
    fRig->Attach(PID_CONSOLE);
    fRig->SeatSingleMatch();
    QCOMPARE(Form().ui_ButtonArm->text(), QStringLiteral("Press to ARM"));
}

void tst_VarnekOperatorKeys::cleanup()
{
    fRig.reset();
}

// One step of the quizmaster: keys on the window, the mouse on ARM, the console's button as
// reports on the bus, the hold timer fired by name, a jump from the box.
void tst_VarnekOperatorKeys::Step(const QString& step)
{
    QWidget* form = &Form();
    if (step == QLatin1String("space+"))
        QTest::keyPress(form, Qt::Key_Space);
    else if (step == QLatin1String("space-"))
        QTest::keyRelease(form, Qt::Key_Space);
    else if (step == QLatin1String("repeat")) { // a held key's repeat: release and press again
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form, &up);
        QApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form, &down);
    } else if (step == QLatin1String("hold"))
        QMetaObject::invokeMethod(Timer("nv_TimerClockStart"), "timeout");
    else if (step == QLatin1String("lockout"))
        Form().ui_PageScoreboard->findChild<QTimer*>(QStringLiteral("nv_TimerSpacebarLockout"))->start();
    else if (step == QLatin1String("arm+"))
        QTest::mousePress(Form().ui_ButtonArm, Qt::LeftButton);
    else if (step == QLatin1String("arm-"))
        QTest::mouseRelease(Form().ui_ButtonArm, Qt::LeftButton);
    else if (step == QLatin1String("arm2")) { // the second press of a quick double tap
        const QPointF at(Form().ui_ButtonArm->rect().center());
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Form().ui_ButtonArm->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form().ui_ButtonArm, &twice);
        QTest::mouseRelease(Form().ui_ButtonArm, Qt::LeftButton);
    } else if (step == QLatin1String("console+"))
        fRig->Deliver(QByteArray(1, char(CMD_BTN_PRESSED)));
    else if (step == QLatin1String("console-"))
        fRig->Deliver(QByteArray(1, char(CMD_BTN_RELEASED)));
    else if (step == QLatin1String("jump")) {
        QByteArray report(1, char(CMD_JUMP));
        report.append(QByteArray::fromHex("01000000"));
        fRig->Deliver(report);
    } else if (step == QLatin1String("f11"))
        QTest::keyClick(form, Qt::Key_F11);
    else if (step == QLatin1String("matchover"))
        Engine().SetOperatingState(osMatchOver);
    else if (step == QLatin1String("captains?"))
        Engine().SetArmedState(asAwaitingCaptain);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

void tst_VarnekOperatorKeys::masterKeySequence_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("clockRuns");
    const QStringList arm{"space+", "space-"};
    QTest::newRow("hold prepares") << QStringList{"space+"} << int(osAdjustSeats) << "Release to ARM" << false;
    QTest::newRow("release arms") << arm << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("tap while armed runs the jump clock")
        << arm + QStringList{"space+", "space-"} << int(osArmed) << "Tap for CLOCK" << true;
    QTest::newRow("500 ms hold while armed prepares again")
        << arm + QStringList{"space+", "hold"} << int(osAdjustSeats) << "Release to ARM" << false;
    QTest::newRow("and its release arms")
        << arm + QStringList{"space+", "hold", "space-"} << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("repeats of a held key are no taps")
        << arm + QStringList{"space+", "repeat", "repeat", "hold"} << int(osAdjustSeats) << "Release to ARM" << false;
    QTest::newRow("lock-out after a jump: space does nothing")
        << arm + QStringList{"lockout", "space+", "space-"} << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("lock-out: the mouse still taps")
        << arm + QStringList{"lockout", "arm+", "arm-"} << int(osArmed) << "Tap for CLOCK" << true;
    QTest::newRow("F11 while held keeps the hold")
        << QStringList{"space+", "f11", "space-"} << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("ARM button hold and release")
        << QStringList{"arm+", "arm-"} << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("ARM double tap while armed")
        << QStringList{"arm+", "arm-", "arm2"} << int(osArmed) << "Tap for CLOCK" << true;
    QTest::newRow("console button hold and release")
        << QStringList{"console+", "console-"} << int(osArmed) << "Tap for CLOCK" << false;
    QTest::newRow("console button tap while armed")
        << QStringList{"console+", "console-", "console+", "console-"} << int(osArmed) << "Tap for CLOCK" << true;
    QTest::newRow("console button while ARM is disabled")
        << QStringList{"captains?", "console+", "console-"} << int(osAwaitingCaptain) << "Choose Captains" << false;
    QTest::newRow("release with the ruling panel open")
        << arm + QStringList{"jump", "space+", "hold", "space-"} << int(osJumped) << "Tap for CLOCK" << false;
    QTest::newRow("space release after the match ends")
        << QStringList{"space+", "matchover", "space-"} << int(osMatchOver) << "Release to ARM" << false;
}

void tst_VarnekOperatorKeys::masterKeySequence()
{
    QFETCH(QStringList, steps);
    QFETCH(int, state);
    QFETCH(QString, caption);
    QFETCH(bool, clockRuns);
    const qint32 events = gSS->GetTotalEvents();
    for (const QString& step : steps)
        Step(step);
    QCOMPARE(int(Engine().GetOperatingState()), state);
    QCOMPARE(Form().ui_ButtonArm->text(), caption);
    QCOMPARE(SecondsTimer()->isActive(), clockRuns);
    QVERIFY(!Timer("nv_TimerClockStart")->isActive() || steps.last() == QLatin1String("space+"));
    if (state == osMatchOver)
        QCOMPARE(gSS->GetTotalEvents(), events); // no new match wiped the finished one
}

// The release went elsewhere: the key is up again and nothing was armed.
void tst_VarnekOperatorKeys::lostReleaseFreesTheKeyboard_data()
{
    QTest::addColumn<QString>("loss");
    QTest::newRow("window deactivated") << "deactivate";
    QTest::newRow("ARM disabled") << "disable";
    QTest::newRow("ARM hidden") << "hide";
}

void tst_VarnekOperatorKeys::lostReleaseFreesTheKeyboard()
{
    QFETCH(QString, loss);
    Step("space+");
    QVERIFY(Form().MasterDown());
    if (loss == QLatin1String("deactivate")) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&Form(), &deactivate);
    } else if (loss == QLatin1String("disable")) {
        Form().ui_ButtonArm->setEnabled(false);
    } else {
        Form().ui_PagerMain->setCurrentWidget(Form().ui_PageMatchControl);
    }
    QVERIFY(!Form().MasterDown());
    QCOMPARE(Engine().GetOperatingState(), osAdjustSeats);
    Form().ui_ButtonArm->setEnabled(true);
    Form().ui_PagerMain->setCurrentWidget(Form().ui_PageScoreboard);
    Step("space-"); // the lost release arrives late: it was not this press's
    QCOMPARE(Engine().GetOperatingState(), osAdjustSeats);
    Step("space+");
    Step("space-");
    QCOMPARE(Engine().GetOperatingState(), osArmed);
}

void tst_VarnekOperatorKeys::clockKeysOnlyOnTheScoreboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("scoreboard");
    QTest::addColumn<bool>("runs");
    const std::pair<const char*, std::pair<int, int>> keys[] = {{"C", {Qt::Key_C, Qt::NoModifier}},
                                                                {"c with shift", {Qt::Key_C, Qt::ShiftModifier}},
                                                                {"T", {Qt::Key_T, Qt::NoModifier}},
                                                                {"keypad 3", {Qt::Key_3, Qt::KeypadModifier}},
                                                                {"F5", {Qt::Key_F5, Qt::NoModifier}}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s on the scoreboard", name) << key.first << key.second << true << true;
        QTest::addRow("%s on another page", name) << key.first << key.second << false << false;
    }
    QTest::newRow("3 of the main keys") << int(Qt::Key_3) << int(Qt::NoModifier) << true << false;
}

void tst_VarnekOperatorKeys::clockKeysOnlyOnTheScoreboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, scoreboard);
    QFETCH(bool, runs);
    Step("space+");
    Step("space-"); // the jump clock is loaded
    if (!scoreboard)
        Form().ui_PagerMain->setCurrentWidget(Form().ui_PageMatchReview);
    QTest::keyClick(&Form(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(SecondsTimer()->isActive(), runs);
}

void tst_VarnekOperatorKeys::hiddenKeyCombinations()
{
    QTabWidget* pager = Form().ui_PagerMatchControl;
    const int debug = pager->indexOf(Form().ui_PageDebug);
    QTest::keyClick(&Form(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(!pager->isTabVisible(debug));
    QTest::keyClick(&Form(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pager->isTabVisible(debug));
    QCOMPARE(pager->currentIndex(), debug);
    QTest::keyClick(&Form(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!pager->isTabVisible(debug));
    QCOMPARE(pager->currentIndex(), 0);

    QVERIFY(!Form().SuperUser());
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Form().SuperUser());
    QVERIFY(!Form().RulesPage()->superUser());
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Form().SuperUser());
    // The rules page decides by its own flag whether official rule sets may be overwritten.
    QVERIFY(Form().RulesPage()->superUser());
}

void tst_VarnekOperatorKeys::lettersReachTheEditsOfOtherPages()
{
    Form().ui_PagerMain->setCurrentWidget(Form().ui_PageMatchControl);
    Form().ui_PagerMatchControl->setCurrentWidget(Form().ui_PageSingleMatch);
    auto* name = Form().findChild<QLineEdit*>(QStringLiteral("ui_singleT1"));
    name->clear();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Cat Tc"));
    QCOMPARE(name->text(), QStringLiteral("Cat Tc"));
}

// The picture's position counts good switches only; past them nothing but the disarm is sent.
void tst_VarnekOperatorKeys::forcedJumpCountsGoodSwitches_data()
{
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<int>("badSeat");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("jumper"); // the picture that stands, 0 for none
    QTest::newRow("left to right, seat 1 bad") << true << 1 << 2 << 2;
    QTest::newRow("right to left, seat 5 bad") << false << 5 << 1 << 1;
    QTest::newRow("left to right past the good switches") << true << 2 << 5 << 0;
    QTest::newRow("right to left past the good switches") << false << 2 << 5 << 0;
}

void tst_VarnekOperatorKeys::forcedJumpCountsGoodSwitches()
{
    QFETCH(bool, leftToRight);
    QFETCH(int, badSeat);
    QFETCH(int, position);
    QFETCH(int, jumper);
    TJumpseatInterface& driver = fRig->Driver();
    driver.SetSeatsOrderedLtoR(leftToRight, true, true, true);
    driver.SetBadSwitch(1, badSeat, true);
    Step("space+");
    Step("space-");
    fRig->ClearWritten();
    Engine().SetMousedOverTeamNum(1);
    Engine().SetMousedOverSeat(position);
    Form().ForceJump();
    QCOMPARE(FakeHid::WrittenCommands(fRig->Box()).value(0), CMD_UNARMSEATS);
    if (jumper == 0) {
        QCOMPARE(Engine().GetOperatingState(), osArmed);
        return;
    }
    QCOMPARE(Engine().GetOperatingState(), osJumped);
    QCOMPARE(Engine().GetJumpTeam(), 1);
    QCOMPARE(Engine().GetJumpSeat(), jumper);
}

void tst_VarnekOperatorKeys::quizzerMenuMakesCaptainsAndCoCaptains()
{
    // The menu opens on a right press over a seat picture and shows the quizzer's rank.
    QLabel* seat1 = gSeats->GetQuizzerImage(1, 1);
    QVERIFY(seat1);
    QMenu* menu = Form().findChild<QMenu*>(QStringLiteral("ui_QuizzerPopup"));
    QTest::mousePress(seat1, Qt::RightButton);
    QVERIFY(menu->isVisible());
    QCOMPARE(Engine().GetMousedOverTeamNum(), 1);
    QCOMPARE(Engine().GetMousedOverSeat(), 1);
    QAction* captain = menu->findChild<QAction*>(QStringLiteral("ui_QuizzerCaptain"));
    QAction* cocaptain = menu->findChild<QAction*>(QStringLiteral("ui_QuizzerCocaptain"));
    QVERIFY(captain->isChecked());
    QVERIFY(!cocaptain->isChecked());
    menu->hide();

    // A new captain demotes the old one, in the seats and on the scoresheet.
    Engine().SetMousedOverSeat(2);
    captain->trigger();
    QCOMPARE(gSeats->GetQuizzerRank(1, 1), rankQuizzer);
    QCOMPARE(gSS->GetQuizzerRankFromSeats(1, 1), rankQuizzer);
    QCOMPARE(gSeats->GetQuizzerRank(1, 2), rankCaptain);
    QCOMPARE(gSS->GetQuizzerRankFromSeats(1, 2), rankCaptain);
    Engine().SetMousedOverSeat(3);
    cocaptain->trigger();
    Engine().SetMousedOverSeat(4);
    cocaptain->trigger();
    QCOMPARE(gSeats->GetQuizzerRank(1, 3), rankQuizzer);
    QCOMPARE(gSS->GetQuizzerRankFromSeats(1, 3), rankQuizzer);
    QCOMPARE(gSeats->GetQuizzerRank(1, 4), rankCoCaptain);
    QCOMPARE(gSeats->GetQuizzerRank(1, 2), rankCaptain);
    QCOMPARE(Form().ui_ButtonArm->text(), QStringLiteral("Press to ARM"));

    // Every team still has its captain; taking team 2's away leaves the match waiting for one.
    Engine().SetMousedOverTeamNum(2);
    Engine().SetMousedOverSeat(1);
    cocaptain->trigger();
    QCOMPARE(Engine().GetOperatingState(), osAwaitingCaptain);
    QCOMPARE(Form().ui_ButtonArm->text(), QStringLiteral("Choose Captains"));
}

void tst_VarnekOperatorKeys::teamAndOfficialTimeouts()
{
    QWidget* panel = Form().ui_PageScoreboard->findChild<QWidget*>(QStringLiteral("ui_ScorePanel2"));
    QVERIFY(panel);
    QMenu* menu = Form().findChild<QMenu*>(QStringLiteral("ui_TeamPopup"));
    QTest::mousePress(panel, Qt::RightButton);
    QVERIFY(menu->isVisible());
    QCOMPARE(Engine().GetMousedOverTeamNum(), 2);
    QCOMPARE(Engine().GetMousedOverSeat(), -1);
    QAction* timeout = menu->findChild<QAction*>(QStringLiteral("ui_TeamPopupTimeout"));
    QVERIFY(timeout->isEnabled());
    menu->hide();
    timeout->trigger();
    QCOMPARE(Engine().GetClockState(), clockTimeout);
    QStringList dump = TMatchRig::Dump(*gSS);
    const qsizetype events = dump.size();
    QVERIFY2(dump.last().startsWith(QStringLiteral("timeout | 2.")), qPrintable(dump.last())); // a time-out of team 2

    // Official time-out is never disabled by the window and names no team.
    Form().OfficialTimeoutItem()->trigger();
    dump = TMatchRig::Dump(*gSS);
    QCOMPARE(dump.size(), events + 1);
    QVERIFY2(dump.last().startsWith(QStringLiteral("timeout | 0.")), qPrintable(dump.last()));
    QCOMPARE(Engine().GetOperatingState(), osUnArmed);
}

void tst_VarnekOperatorKeys::captainDialogAnswer_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("taken");
    QTest::newRow("seat 3 of team 2") << 2 << 3 << true;
    QTest::newRow("team 0") << 0 << 3 << false;
    QTest::newRow("a team not in the match") << 3 << 1 << false;
    QTest::newRow("seat 6") << 1 << 6 << false;
    QTest::newRow("an empty seat") << 1 << 5 << false;
}

// The dialog's choice arrives as an event to the window; only that seat changes.
void tst_VarnekOperatorKeys::captainDialogAnswer()
{
    QFETCH(int, team);
    QFETCH(int, seat);
    QFETCH(bool, taken);
    Engine().SetMousedOverTeamNum(2);
    Engine().SetMousedOverSeat(1);
    Form().findChild<QAction*>(QStringLiteral("ui_QuizzerCocaptain"))->trigger(); // team 2 lost its captain
    QCOMPARE(Engine().GetOperatingState(), osAwaitingCaptain);
    TUpdateCaptainEvent choice(team, seat);
    QApplication::sendEvent(&Form(), &choice);
    QCOMPARE(Engine().GetOperatingState(), taken ? osUnArmed : osAwaitingCaptain);
    if (taken) {
        QCOMPARE(gSeats->GetQuizzerRank(team, seat), rankCaptain);
        QCOMPARE(gSS->GetQuizzerRankFromSeats(team, seat), rankCaptain);
        QCOMPARE(gSeats->GetQuizzerRank(2, 1), rankCoCaptain);
        QCOMPARE(gSeats->GetQuizzerRank(1, 1), rankCaptain);
    }
}

QTEST_MAIN(tst_VarnekOperatorKeys)
#include "tst_VarnekOperatorKeys.moc"
