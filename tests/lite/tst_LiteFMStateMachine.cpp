// The lite FM arm-and-collect machine against the fake seat-box bus: an FM console is open, the
// test plays the box's seat-info, jump and all-reseated reports and checks the machine's state,
// the order labels, the seats and the commands sent to the box.
#include "FakeHid.h"
#include "lite/LiteFMStateMachine.h"
#include "quiz/Quizzer.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

using namespace LiteFM;

namespace {
class TFakeHost : public TLiteFMHost
{
public:
    TColor EventColor(TEventColor which) const override { return 0x100 + which; }
    int ClicksToDisable() const override { return clicks; }
    bool LockPrejump() const override { return lock; }
    void PlaySound(TSoundsFM sound) override { sounds.append(sound); }
    void WriteDebug(const QString&) override {}
    int clicks = 3;
    bool lock = true;
    QList<TSoundsFM> sounds;
};

// Forwards the box's reports to the machine, as the window does.
class TOwner : public QObject
{
    Q_OBJECT
public:
    TLiteFMStateMachine* machine = nullptr;
    Q_INVOKABLE void HandleJump(TJumpseatInterface*) { machine->StateMachine(machine->CurrentState()); }
    Q_INVOKABLE void HandleSeatInfo(TJumpseatInterface*) { machine->StateMachine(machine->CurrentState()); }
    Q_INVOKABLE void HandleAllReseated(TJumpseatInterface*) { machine->HandleAllReseated(); }
};

constexpr quint8 ALL_SIT = 0x00;
constexpr quint8 ALL_UP = 0x07;
} // namespace

class tst_LiteFMStateMachine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsUnarmedAndMasksActiveSeats();
    void armImmediatelyWhenEveryoneSits();
    void prearmPauseAndStandingUp();
    void jumpersNumberedInReportOrder();
    void sameReportSameNumber();
    void singleActiveSeatGoesStraightToCollected();
    void singleJumpWaitsForReseatOrTimer();
    void fourthJumpEndsCollection();
    void restartStopsPrearmAndFlash();
    void lastActiveSeatStaysOn();
    void sitDownClicksSwitchSeatOff();
    void hardDisabledSeatStaysOff();
    void rightToLeftTeam();
    void seatLine();

private:
    void Deliver(quint8 command, quint8 team1, quint8 team2);
    void SitAll() { Deliver(CMD_SEATINFO, ALL_SIT, ALL_SIT); }
    QString Order(int team, int seat) const { return fLabels[team - 1][seat - 1]->text(); }
    QList<quint8> Commands() const { return FakeHid::WrittenCommands(fBox); }

    TFakeHost fHost;
    TOwner fOwner;
    std::unique_ptr<TJumpseatInterface> fDriver;
    std::unique_ptr<TAllSeats> fSeats;
    std::array<std::unique_ptr<TQuizzer>, FM_SEATS> fQuizzers;
    std::unique_ptr<QWidget> fPanel;
    TLiteFMStateMachine::TOrderLabels fLabels{};
    std::unique_ptr<TLiteFMStateMachine> fMachine;
    int fBox = -1;
};

void tst_LiteFMStateMachine::init()
{
    FakeHid::Bus().Reset();
    fHost = TFakeHost();
    fDriver = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), dfOlder, FakeHidFunctions());
    fDriver->SetWaiter([](int) {});
    fDriver->SetReadWait(5);
    fDriver->SetTotalTeams(FM_TEAMS);
    fDriver->SetSeatsPerTeam(FM_PADS);
    fDriver->SetSwitchInfoID(1);
    fDriver->SetSeatsOrderedLtoR(true, true, true, true); // the right-to-left case has its own test
    for (const char* name : {"HandleJump", "HandleSeatInfo", "HandleAllReseated"})
        fDriver->SetCallBack(&fOwner, name,
                             name[6] == 'J'   ? cbJumpOccured
                             : name[6] == 'S' ? cbSeatInfo
                                              : cbAllReseated);
    fBox = FakeHid::Bus().AddBox(PID_CONSOLE_FM, L"FM1");
    fDriver->CheckAttachDetach();
    QVERIFY(fDriver->DeviceOpen());

    fSeats = std::make_unique<TAllSeats>();
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        fSeats->SetSeats(team, TTeamOfSeats::CreateFM(FM_PADS, 0, TPicturePtrs{}));
    for (int team = 1; team <= FM_TEAMS; ++team)
        for (int seat = 1; seat <= FM_PADS; ++seat) {
            const int id = (team - 1) * FM_PADS + seat;
            fQuizzers[id - 1] = std::make_unique<TQuizzer>(qint8(id), qint8(seat), QStringLiteral("fn%1").arg(id),
                                                           QStringLiteral("ln"), rankQuizzer, genderMale);
            fSeats->PlaceQuizzer(team, seat, *fQuizzers[id - 1]);
        }
    fSeats->SetPadsPerString(FM_PADS);
    fPanel = std::make_unique<QWidget>();
    for (auto& team : fLabels)
        for (QLabel*& label : team)
            label = new QLabel(fPanel.get());
    fMachine = std::make_unique<TLiteFMStateMachine>(fHost, *fDriver, *fSeats, fPanel.get(), fLabels);
    fOwner.machine = fMachine.get();
    fMachine->StateMachine(smEnterUnarmed);
    FakeHid::Bus().ClearWritten(fBox);
}

void tst_LiteFMStateMachine::cleanup()
{
    fMachine.reset();
    fDriver.reset();
    fSeats.reset();
    fPanel.reset();
}

void tst_LiteFMStateMachine::Deliver(quint8 command, quint8 team1, quint8 team2)
{
    const int before = fDriver->ReportsReceived();
    QByteArray report;
    report.append(char(command)).append(char(team1)).append(char(team2));
    FakeHid::Queue(fBox, report);
    QVERIFY(QTest::qWaitFor([&] { return fDriver->ReportsReceived() == before + 1; }, 5000));
}

void tst_LiteFMStateMachine::startsUnarmedAndMasksActiveSeats()
{
    FakeHid::Bus().ClearWritten(fBox);
    fMachine->TurnOnOffSeat(2, false, true);
    fMachine->StateMachine(smEnterUnarmed);
    QCOMPARE(fMachine->CurrentState(), smUnarmed);
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecUnarmed));
    // Team 1 without its second pad, team 2 whole; then back to adjust mode.
    const QList<QByteArray> written = FakeHid::Written(fBox);
    QCOMPARE(written.at(written.size() - 2).toHex(), QByteArray("0003050700000000"));
    QCOMPARE(quint8(written.last().at(1)), CMD_ADJUSTSEATS);
    for (int team = 1; team <= 2; ++team)
        for (int seat = 1; seat <= 3; ++seat)
            QVERIFY(!fLabels[team - 1][seat - 1]->isVisible() && Order(team, seat).isEmpty());
}

void tst_LiteFMStateMachine::armImmediatelyWhenEveryoneSits()
{
    SitAll();
    QCOMPARE(fMachine->CurrentState(), smArmed);
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecArmed));
    QVERIFY(!fHost.sounds.contains(sfmPrearm));
    QCOMPARE(fHost.sounds.last(), sfmArmed);
    // Unarm, mask all six, arm for four jumps: pull-ups 0x80, open on jump 0x10 (the 3-pad
    // string), lock prejump 0x20, speaker volume 0.
    QCOMPARE(Commands(), (QList<quint8>{CMD_UNARMSEATS, CMD_MASKSEATS, CMD_ARMSEATS}));
    QCOMPARE(FakeHid::LastWritten(fBox).toHex(), QByteArray("0004b40000000000"));
    fHost.lock = false;
    fMachine->StateMachine(smEnterArmed);
    QCOMPARE(FakeHid::LastWritten(fBox).toHex(), QByteArray("0004940000000000"));
}

void tst_LiteFMStateMachine::prearmPauseAndStandingUp()
{
    fMachine->SetPrearmInterval(1000);
    SitAll();
    QCOMPARE(fMachine->CurrentState(), smPrearmed);
    QVERIFY(fMachine->PrearmTimer()->isActive());
    QVERIFY(fMachine->FlashTimer()->isActive());
    QCOMPARE(fMachine->BackPanelColor(), TColor(0x100 + ecPrearm));
    QCOMPARE(fHost.sounds.last(), sfmPrearm);
    fMachine->FlashTimerTimer(); // flashes between the prearm and unarmed colours
    const TColor first = fMachine->ShownColor();
    fMachine->FlashTimerTimer();
    QVERIFY(first != fMachine->ShownColor());

    Deliver(CMD_SEATINFO, 0x01, ALL_SIT);
    QCOMPARE(fMachine->CurrentState(), smUnarmed);
    QVERIFY(!fMachine->PrearmTimer()->isActive());
    QVERIFY(!fMachine->FlashTimer()->isActive());
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecUnarmed));

    SitAll();
    QCOMPARE(fMachine->CurrentState(), smPrearmed);
    fMachine->PrearmTimerTimer();
    QCOMPARE(fMachine->CurrentState(), smArmed);
}

void tst_LiteFMStateMachine::jumpersNumberedInReportOrder()
{
    SitAll();
    Deliver(CMD_JUMP, 0x02, ALL_SIT); // team 1 seat 2 first
    QCOMPARE(fMachine->CurrentState(), smCollectingJumps);
    QCOMPARE(fMachine->BackPanelColor(), TColor(0x100 + ecCollecting));
    QCOMPARE(fHost.sounds.last(), sfmJump);
    QVERIFY(!fMachine->JumpTimer()->isActive());
    Deliver(CMD_JUMP, 0x02, 0x04); // then team 2 seat 3
    QVERIFY(fMachine->JumpTimer()->isActive());
    QCOMPARE(Order(1, 2), QStringLiteral("1"));
    QCOMPARE(Order(2, 3), QStringLiteral("2"));
    QVERIFY(fLabels[1][2]->isVisibleTo(fPanel.get()));
    // The first jumper sits again: keeps the number and the standing picture.
    Deliver(CMD_JUMP, 0x00, 0x04);
    QCOMPARE(Order(1, 2), QStringLiteral("1"));
    QVERIFY(fSeats->GetQuizzerStanding(1, 2));

    fMachine->JumpTimerTimer();
    QCOMPARE(fMachine->CurrentState(), smJumpsCollected);
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecCollected));
    QVERIFY(!fMachine->FlashTimer()->isActive());
    QCOMPARE(Commands().last(), CMD_ADJUSTSEATS);
    Deliver(CMD_SEATINFO, 0x00, 0x04); // someone still stands
    QCOMPARE(fMachine->CurrentState(), smJumpsCollected);
    SitAll();
    QCOMPARE(fMachine->CurrentState(), smUnarmed);
    QVERIFY(Order(1, 2).isEmpty());
    SitAll();
    QCOMPARE(fMachine->CurrentState(), smArmed);
}

void tst_LiteFMStateMachine::sameReportSameNumber()
{
    SitAll();
    Deliver(CMD_JUMP, 0x05, ALL_SIT);
    QCOMPARE(Order(1, 1), QStringLiteral("1"));
    QCOMPARE(Order(1, 3), QStringLiteral("1"));
    QVERIFY(Order(1, 2).isEmpty());
}

void tst_LiteFMStateMachine::singleActiveSeatGoesStraightToCollected()
{
    for (int seat = 2; seat <= FM_SEATS; ++seat)
        fMachine->TurnOnOffSeat(seat, false, true);
    QCOMPARE(fSeats->GetTotalActive(), 1);
    SitAll();
    QCOMPARE(FakeHid::LastWritten(fBox).toHex(), QByteArray("0004b10000000000")); // one jump to collect
    Deliver(CMD_JUMP, 0x01, ALL_SIT);
    QCOMPARE(fMachine->CurrentState(), smJumpsCollected);
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecCollected));
    QVERIFY(fMachine->BackPanelColor() != TColor(0x100 + ecCollecting));
    QCOMPARE(Order(1, 1), QStringLiteral("1"));
}

void tst_LiteFMStateMachine::singleJumpWaitsForReseatOrTimer()
{
    SitAll();
    Deliver(CMD_JUMP, 0x01, ALL_SIT);
    QCOMPARE(fMachine->CurrentState(), smCollectingJumps);
    QVERIFY(!fMachine->JumpTimer()->isActive());
    Deliver(CMD_ALL_RESEATED, 0, 0);
    QCOMPARE(fMachine->CurrentState(), smUnarmed);
    QVERIFY(!fMachine->FlashTimer()->isActive());
    QVERIFY(Order(1, 1).isEmpty());
}

void tst_LiteFMStateMachine::fourthJumpEndsCollection()
{
    SitAll();
    Deliver(CMD_JUMP, 0x01, 0);
    Deliver(CMD_JUMP, 0x03, 0);
    Deliver(CMD_JUMP, 0x07, 0);
    QCOMPARE(fMachine->CurrentState(), smCollectingJumps);
    Deliver(CMD_JUMP, 0x07, 0x01);
    QCOMPARE(fMachine->CurrentState(), smJumpsCollected);
    QCOMPARE(Order(2, 1), QStringLiteral("4"));
    Deliver(CMD_JUMP, 0x07, 0x03); // a fifth numbers nobody
    QVERIFY(Order(2, 2).isEmpty());
}

// A device change or pad-type change during the prearm pause must not leave the pause running:
// it would arm the box later whoever stands.
void tst_LiteFMStateMachine::restartStopsPrearmAndFlash()
{
    fMachine->SetPrearmInterval(1000);
    SitAll();
    QCOMPARE(fMachine->CurrentState(), smPrearmed);
    fMachine->StateMachine(smEnterUnarmed);
    QVERIFY(!fMachine->PrearmTimer()->isActive());
    QVERIFY(!fMachine->FlashTimer()->isActive());
    QCOMPARE(fMachine->ShownColor(), TColor(0x100 + ecUnarmed));

    SitAll();
    fMachine->PrearmTimerTimer();
    Deliver(CMD_JUMP, 0x01, 0);
    Deliver(CMD_JUMP, 0x03, 0);
    QVERIFY(fMachine->JumpTimer()->isActive());
    Deliver(CMD_ALL_RESEATED, 0, 0);
    QVERIFY(!fMachine->JumpTimer()->isActive());
}

void tst_LiteFMStateMachine::lastActiveSeatStaysOn()
{
    for (int seat = 1; seat <= FM_SEATS; ++seat)
        fMachine->ToggleSeatOnOff(seat);
    QCOMPARE(fSeats->GetTotalActive(), 1);
    QVERIFY(fSeats->GetQuizzerActive(2, 3));
    QVERIFY(!fMachine->SeatHardDisabled(6));
    fMachine->TurnOnOffSeat(6, false, false);
    QVERIFY(fSeats->GetQuizzerActive(2, 3));
    QCOMPARE(fHost.sounds.count(sfmDeactivate), 5);
    QVERIFY_THROWS_EXCEPTION(std::exception, fMachine->ToggleSeatOnOff(7));
}

void tst_LiteFMStateMachine::sitDownClicksSwitchSeatOff()
{
    fMachine->SetPrearmInterval(3000);       // stays in the prearm pause while the pads are worked
    fMachine->SetDisableSeatInterval(60000); // the window of the clicks, long enough for a slow test run
    Deliver(CMD_SEATINFO, 0x01, 0x00);       // team 1 seat 1 stands, the others sit: unarmed
    QCOMPARE(fMachine->CurrentState(), smUnarmed);
    for (int click = 1; click <= 3; ++click) {
        Deliver(CMD_SEATINFO, 0x01, 0x00);
        Deliver(CMD_SEATINFO, 0x00, 0x00);
        if (click < 3) {
            QCOMPARE(fMachine->DisableSeatCounter(1), click);
            QVERIFY(fSeats->GetQuizzerActive(1, 1));
            Deliver(CMD_SEATINFO, 0x01, 0x00); // standing ends the pause: unarmed again
        }
    }
    QVERIFY(!fSeats->GetQuizzerActive(1, 1));
    QVERIFY(!fMachine->DisableSeatTimer()->isActive());
    QVERIFY(!fMachine->SeatHardDisabled(1));
    // The next pass outside collection that finds someone on it switches it on again.
    fMachine->StateMachine(smEnterUnarmed);
    Deliver(CMD_SEATINFO, 0x00, 0x02);
    QVERIFY(fSeats->GetQuizzerActive(1, 1));
}

void tst_LiteFMStateMachine::hardDisabledSeatStaysOff()
{
    fMachine->ToggleSeatOnOff(4);
    QVERIFY(fMachine->SeatHardDisabled(4));
    QVERIFY(!fSeats->GetQuizzerActive(2, 1));
    Deliver(CMD_SEATINFO, 0x00, 0x01);
    SitAll();
    QVERIFY(!fSeats->GetQuizzerActive(2, 1));
    fMachine->ToggleSeatOnOff(4);
    QVERIFY(fSeats->GetQuizzerActive(2, 1));
    QVERIFY(!fMachine->SeatHardDisabled(4));
}

// For a right-to-left string the first screen seat is the third switch.
void tst_LiteFMStateMachine::rightToLeftTeam()
{
    fDriver->SetSeatsOrderedLtoR(true, false, true, true);
    fMachine->ToggleSeatOnOff(4);
    FakeHid::Bus().ClearWritten(fBox);
    fMachine->MaskSeats();
    QCOMPARE(FakeHid::LastWritten(fBox).toHex(), QByteArray("0003070300000000"));
    fMachine->ToggleSeatOnOff(4);
    SitAll();
    Deliver(CMD_JUMP, 0x00, 0x04); // switch 3 of team 2
    QCOMPARE(Order(2, 1), QStringLiteral("1"));
    QVERIFY(fSeats->GetQuizzerStanding(2, 1));
    QVERIFY(!fSeats->GetQuizzerStanding(2, 3));
}

void tst_LiteFMStateMachine::seatLine()
{
    Deliver(CMD_SEATINFO, 0x05, 0x02);
    QCOMPARE(TLiteFMStateMachine::SeatLine(QStringLiteral("INFO: "), *fDriver), QStringLiteral("INFO: 101 010 "));
}

QTEST_MAIN(tst_LiteFMStateMachine)
#include "tst_LiteFMStateMachine.moc"
