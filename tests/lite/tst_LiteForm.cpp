// The lite match program's window with real widgets, against the fake seat-box bus: start-up
// and settings, layout, the master key and both clocks, lamps and the seat test, the virtual
// pads socket, device notices and the debug page.
#include "FakeAudioOutput.h"
#include "FakeHid.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/IniFile.h"
#include "lite/LiteForm.h"
#include "lite/LiteLED.h"
#include "lite/LiteSwitch.h"
#include "platform/PopupMessage.h"
#include "platform/VirtualSeatsServer.h"
#include "seatbox/JumpseatInterface.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLocalSocket>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace Lite;

class tst_LiteForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpDefaults();
    void settingsRoundTrip();
    void settingsOutOfRange();
    void layout_data();
    void layout();
    void invalidSelections();
    void seatSwitchEnablesArm();
    void teamsChangeSwitchesOffButKeepsArm();
    void teamsChangeMasksClearedSwitches();
    void clocksArePrecise();
    void quizPageEndsBelowTheTeamPanels();
    void playCycleWithMouse();
    void spaceBarHoldReturnsToAdjust();
    void tapWithoutJumpClockDoesNothing();
    void jumpWhileJumpedKeepsAnswerClock();
    void clockExpiry();
    void keysWhileMasterDownIgnored();
    void clockKeysAndClick();
    void seatMaskBytes();
    void rightToLeftLamps();
    void seatTestSpeaksSeat();
    void armingEndsSeatTest();
    void virtualSeats();
    void deviceNotices();
    void flashMessages();
    void debugPageAndWidths();
    void clockMenu();

private:
    void MakeForm();
    int OpenBox(const std::wstring& product = L"Pellora");
    void Deliver(const QByteArray& report);
    QStringList Played() const; // file names, in order
    template <typename T> T* Child(const QString& name) const
    {
        T* child = form->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    TSwitch* Switch(int team, int seat) const { return Child<TSwitch>(QStringLiteral("s%1%2").arg(team).arg(seat)); }
    QPushButton* Arm() const { return Child<QPushButton>(QStringLiteral("armBtn")); }
    QString ArmCaption() const { return Arm()->accessibleName(); }
    QList<quint8> Commands() const { return FakeHid::WrittenCommands(box); }
    void ArmWithSeat11(); // seat 1 of team 1 used, pressed and released: armed
    QString PopupText() const;

    std::unique_ptr<TTempProgramFolder> folder;
    std::unique_ptr<TScriptedDialogs> dialogs;
    TFakeAudioOutput audio;
    std::unique_ptr<TPelloraForm> form;
    int box = -1;
    int fRun = 0;
};

void tst_LiteForm::init()
{
    FakeHid::Bus().Reset();
    folder = std::make_unique<TTempProgramFolder>();
    // Every file of this program's sound table, each telling which it is.
    for (const char* name : LITE_SOUND_FILES)
        if (*name)
            folder->WriteFile(QStringLiteral("sounds/") + QString::fromLatin1(name),
                              StandInSound(QString::fromLatin1(name)));
    dialogs = std::make_unique<TScriptedDialogs>();
    audio.Clear();
    box = -1;
    ++fRun;
}

void tst_LiteForm::cleanup()
{
    form.reset();
    dialogs.reset();
    folder.reset();
}

void tst_LiteForm::MakeForm()
{
    TFormSetup setup;
    setup.hid = FakeHidFunctions();
    setup.audio = &audio;
    setup.virtualSeatsTitle = QStringLiteral("Lite form test %1 %2").arg(QCoreApplication::applicationPid()).arg(fRun);
    setup.checkForUpdates = false;
    setup.splash = false;
    setup.creationPause = 0;
    form = std::make_unique<TPelloraForm>(setup);
    form->Driver()->SetReadWait(5);
    form->Driver()->SetWaiter([](int) {});
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

int tst_LiteForm::OpenBox(const std::wstring& product)
{
    TFakeHidBus::TDeviceSpec spec;
    spec.productId = PID_INTERFACE;
    spec.serial = L"BOX1";
    spec.product = product;
    box = FakeHid::Bus().AddDevice(spec);
    form->Driver()->CheckAttachDetach();
    return box;
}

void tst_LiteForm::Deliver(const QByteArray& report)
{
    const int before = form->Driver()->ReportsReceived();
    FakeHid::Queue(box, report);
    QVERIFY(QTest::qWaitFor([&] { return form->Driver()->ReportsReceived() == before + 1; }, 5000));
}

QStringList tst_LiteForm::Played() const
{
    QStringList names;
    for (const QByteArray& image : audio.Played())
        names << QString::fromUtf8(image.mid(4));
    return names;
}

QString tst_LiteForm::PopupText() const
{
    auto* popup = form->findChild<TPopupMessage*>(QStringLiteral("popupMessage"), Qt::FindDirectChildrenOnly);
    return popup && popup->isVisible() ? popup->text() : QString();
}

void tst_LiteForm::ArmWithSeat11()
{
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QVERIFY(Arm()->isEnabled());
    QTest::mousePress(Arm(), Qt::LeftButton);
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QCOMPARE(form->OperatingState(), osArmed);
    audio.Clear();
}

// --- start-up and settings -------------------------------------------------------------------

void tst_LiteForm::startUpDefaults()
{
    MakeForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Pellora Varnek Lite"));
    QVERIFY(!form->InInit());
    QCOMPARE(Child<QSlider>("TeamsTrackBar")->value(), 2);
    QCOMPARE(Child<QSlider>("QuizzersTrackBar")->value(), 4);
    QVERIFY(Child<QCheckBox>("JumpClock")->isChecked());
    QCOMPARE(Child<QSpinBox>("JumpClockTime")->value(), 5);
    QCOMPARE(Child<QSpinBox>("AnswerClockTime")->value(), 30);
    QVERIFY(Child<QRadioButton>("HardwareTweak0")->isChecked());
    // The stored ID 12 is the third row of the list.
    auto* pads = Child<QComboBox>("PadArrangement");
    QCOMPARE(pads->count(), 13);
    QCOMPARE(pads->currentIndex(), 2);
    QCOMPARE(pads->currentText(), QStringLiteral("Orvalis Quiz Tarnwick"));
    QCOMPARE(form->Driver()->GetSwitchInfoID(), 12);
    QCOMPARE(form->Driver()->GetTotalTeams(), 2);
    QCOMPARE(form->Driver()->GetSeatsPerTeam(), 4);
    QVERIFY(form->Driver()->Polling());
    QCOMPARE(form->OperatingState(), osUnArmed);
    QVERIFY(!Arm()->isEnabled());
    QCOMPARE(ArmCaption(), QStringLiteral("Press to ARM"));
    QCOMPARE(form->ArmColor(), TColor(16777215));
    auto* pages = Child<QTabWidget>("Pages");
    QVERIFY(!pages->isTabVisible(lpDebug));
    QCOMPARE(pages->currentIndex(), int(lpQuiz));
    QCOMPARE(Child<QLabel>("AttachedLabel")->text(), QStringLiteral("USB Unattached"));
    QVERIFY(form->VirtualSeats()->Listening());
    QCOMPARE(form->pos(), QPoint(0, 0));
}

void tst_LiteForm::settingsRoundTrip()
{
    folder->WriteFile(TPelloraForm::SettingsFileName().mid(folder->Path().size()),
                      "[WindowSizeAndPosition]\r\nTop=40\r\nLeft=30\r\n"
                      "[Configuration]\r\nPadArrangement=3\r\nTeamsInMatch=3\r\nQuizzersPerTeam=5\r\n"
                      "[Clocks]\r\nJumpClock=0\r\nJumpClockTime=7\r\nAnswerClockTime=45\r\n"
                      "[Tweaks]\r\nPullups=2\r\n");
    MakeForm();
    QCOMPARE(Child<QComboBox>("PadArrangement")->currentText(), QStringLiteral("Orvalis Quiz Tabletop"));
    QCOMPARE(form->Driver()->GetSwitchInfoID(), 3);
    QCOMPARE(form->Driver()->GetTotalTeams(), 3);
    QCOMPARE(form->Driver()->GetSeatsPerTeam(), 5);
    QCOMPARE(form->Driver()->GetPullupTweak(), 2);
    QVERIFY(!Child<QCheckBox>("JumpClock")->isChecked());
    QVERIFY(!Child<QSpinBox>("JumpClockTime")->isEnabled()); // only while "Jump" is checked
    QCOMPARE(Child<QSpinBox>("JumpClockTime")->value(), 7);
    QCOMPARE(Child<QSpinBox>("AnswerClockTime")->value(), 45);
    QVERIFY(Child<QRadioButton>("HardwareTweak2")->isChecked());
    QVERIFY(form->TeamVisual(3).GetVisible() || form->TeamVisual(3).Background()->isVisible());
    QCOMPARE(form->TeamVisual(3).GetTotalSeats(), 5);

    Child<QSlider>("TeamsTrackBar")->setValue(4);
    Child<QComboBox>("PadArrangement")->setCurrentIndex(6); // "Benches (5 x Open on Jump)", ID 5
    Child<QCheckBox>("JumpClock")->click();
    QVERIFY(Child<QSpinBox>("JumpClockTime")->isEnabled());
    Child<QSpinBox>("AnswerClockTime")->setValue(12);
    Child<QRadioButton>("HardwareTweak1")->click();
    QCOMPARE(form->Driver()->GetPullupTweak(), 1);
    form->close();
    QVERIFY(!form->Driver());

    const TIniFile ini(TPelloraForm::SettingsFileName());
    QCOMPARE(ini.ReadInteger("Configuration", "PadArrangement", -1), 5);
    QCOMPARE(ini.ReadInteger("Configuration", "TeamsInMatch", -1), 4);
    QCOMPARE(ini.ReadInteger("Configuration", "QuizzersPerTeam", -1), 5);
    QCOMPARE(ini.ReadBool("Clocks", "JumpClock", false), true);
    QCOMPARE(ini.ReadInteger("Clocks", "JumpClockTime", -1), 7);
    QCOMPARE(ini.ReadInteger("Clocks", "AnswerClockTime", -1), 12);
    QCOMPARE(ini.ReadInteger("Tweaks", "Pullups", -1), 1);
    QVERIFY(ini.ValueExists("WindowSizeAndPosition", "Top"));
    QVERIFY(ini.ValueExists("WindowSizeAndPosition", "Left"));

    // A start without a file writes the defaults at close.
    QFile::remove(TPelloraForm::SettingsFileName());
    form.reset();
    MakeForm();
    form->close();
    const QByteArray written = folder->ReadFile(TPelloraForm::SettingsFileName().mid(folder->Path().size()));
    for (const char* line : {"PadArrangement=12\r\n", "TeamsInMatch=2\r\n", "QuizzersPerTeam=4\r\n", "JumpClock=1\r\n",
                             "JumpClockTime=5\r\n", "AnswerClockTime=30\r\n", "Pullups=0\r\n",
                             "[WindowSizeAndPosition]\r\n", "[Configuration]\r\n", "[Clocks]\r\n", "[Tweaks]\r\n"})
        QVERIFY2(written.contains(line), line);
}

// Values no control can hold are brought into the controls' ranges (the tweak group's too); an
// unknown equipment ID falls back to the first row.
void tst_LiteForm::settingsOutOfRange()
{
    folder->WriteFile(TPelloraForm::SettingsFileName().mid(folder->Path().size()),
                      "[Configuration]\r\nPadArrangement=77\r\nTeamsInMatch=9\r\nQuizzersPerTeam=1\r\n"
                      "[Clocks]\r\nJumpClockTime=500\r\nAnswerClockTime=-3\r\n[Tweaks]\r\nPullups=7\r\n");
    MakeForm();
    QCOMPARE(Child<QComboBox>("PadArrangement")->currentIndex(), 0);
    QCOMPARE(form->Driver()->GetTotalTeams(), 4);
    QCOMPARE(form->Driver()->GetSeatsPerTeam(), 3);
    QCOMPARE(Child<QSpinBox>("JumpClockTime")->value(), 99);
    QCOMPARE(Child<QSpinBox>("AnswerClockTime")->value(), 1);
    QCOMPARE(form->Driver()->GetPullupTweak(), 2);
}

// --- layout -----------------------------------------------------------------------------------

void tst_LiteForm::layout_data()
{
    // Panel width for n seats: seat columns 38 apart from 10, 30 wide, the same margin on the
    // right: 38n + 12. ARM button 110 wide.
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("seats");
    QTest::addColumn<QList<int>>("lefts"); // teams 1..n, then the ARM button
    QTest::addColumn<int>("width");
    QTest::newRow("2 of 4") << 2 << 4 << QList<int>{5, 289, 174} << 2 * 169 + 110 + 22;
    QTest::newRow("3 of 3") << 3 << 3 << QList<int>{5, 251, 382, 136} << 3 * 131 + 110 + 22;
    QTest::newRow("3 of 5") << 3 << 5 << QList<int>{5, 327, 534, 212} << 3 * 207 + 110 + 22;
    QTest::newRow("4 of 4") << 4 << 4 << QList<int>{5, 174, 458, 627, 343} << 4 * 169 + 110 + 22;
}

void tst_LiteForm::layout()
{
    QFETCH(int, teams);
    QFETCH(int, seats);
    QFETCH(QList<int>, lefts);
    QFETCH(int, width);
    MakeForm();
    Child<QSlider>("QuizzersTrackBar")->setValue(seats);
    Child<QSlider>("TeamsTrackBar")->setValue(teams);
    for (int team = 1; team <= 4; ++team) {
        const TTeamVisual& visual = form->TeamVisual(team);
        QCOMPARE(visual.Background()->isVisibleTo(form.get()), team <= teams);
        if (team > teams)
            continue;
        QCOMPARE(visual.GetWidth(), 38 * seats + 12);
        QCOMPARE(visual.Background()->x(), lefts.at(team - 1));
        QCOMPARE(visual.Background()->y(), 5);
        for (int seat = 1; seat <= 5; ++seat) {
            QCOMPARE(Switch(team, seat)->isVisibleTo(form.get()), seat <= seats);
            QCOMPARE(visual.LED(seat)->isVisibleTo(form.get()), seat <= seats);
        }
    }
    QCOMPARE(Arm()->x(), lefts.last());
    QCOMPARE(Child<QLCDNumber>("ClockLabel")->x(), lefts.last());
    QCOMPARE(form->StoredFormWidth(), width);
    // Changed on the configure page, the width waits for the quiz page.
    QCOMPARE(form->width(), 2 * 169 + 132);
    Child<QTabWidget>("Pages")->setCurrentIndex(lpConfigure);
    QCOMPARE(form->width(), 404);
    Child<QTabWidget>("Pages")->setCurrentIndex(lpQuiz);
    QCOMPARE(form->width(), width);
    auto* label = Child<QLabel>("AttachedLabel");
    QCOMPARE(label->x(), width - label->width() - 10);
}

void tst_LiteForm::invalidSelections()
{
    MakeForm();
    auto* pads = Child<QComboBox>("PadArrangement");
    auto* quizzers = Child<QSlider>("QuizzersTrackBar");
    // Three-pad strings cannot seat four.
    pads->setCurrentIndex(0);
    QCOMPARE(dialogs->Requests().size(), 1);
    QCOMPARE(dialogs->Requests().at(0).caption, QStringLiteral("Invalid selection"));
    QCOMPARE(dialogs->Requests().at(0).text,
             QStringLiteral("You have chosen an equipment setting that will not support the desired number of quizzers "
                            "per team. Please make another selection."));
    QCOMPARE(dialogs->Requests().at(0).buttons, TMsgDlgButtons(mbOK));
    QCOMPARE(pads->currentIndex(), 2);
    QCOMPARE(form->Driver()->GetSwitchInfoIndex(), qint8(2));
    // With three quizzers they fit, and then a fourth is refused.
    quizzers->setValue(3);
    pads->setCurrentIndex(0);
    QCOMPARE(dialogs->Requests().size(), 1);
    QCOMPARE(form->Driver()->GetSwitchInfoIndex(), qint8(0));
    quizzers->setValue(4);
    QCOMPARE(dialogs->Requests().size(), 2);
    QCOMPARE(dialogs->Requests().at(1).text,
             QStringLiteral("You have chosen a team composition that has more quizzers than the selected equipment "
                            "allows. Please make another selection."));
    QCOMPARE(quizzers->value(), 3);
    QCOMPARE(form->Driver()->GetSeatsPerTeam(), 3);
    QCOMPARE(form->TeamVisual(1).GetTotalSeats(), 3);
}

// --- the operating cycle ------------------------------------------------------------------------

void tst_LiteForm::seatSwitchEnablesArm()
{
    MakeForm();
    QTest::mouseClick(Switch(2, 3), Qt::LeftButton);
    QVERIFY(Switch(2, 3)->isChecked());
    QVERIFY(Arm()->isEnabled());
    QVERIFY(Arm()->hasFocus());
    QTest::mouseClick(Switch(2, 3), Qt::LeftButton);
    QVERIFY(!Arm()->isEnabled());
}

void tst_LiteForm::teamsChangeSwitchesOffButKeepsArm()
{
    MakeForm();
    QTest::mouseClick(Switch(1, 2), Qt::LeftButton);
    QVERIFY(Arm()->isEnabled());
    Child<QSlider>("TeamsTrackBar")->setValue(3);
    QCOMPARE(form->Driver()->GetTotalTeams(), 3);
    for (int team = 1; team <= 4; ++team)
        for (int seat = 1; seat <= 5; ++seat)
            QVERIFY(!Switch(team, seat)->isChecked());
    QVERIFY(Arm()->isEnabled());
    QCOMPARE(form->OperatingState(), osUnArmed);
}

void tst_LiteForm::playCycleWithMouse()
{
    MakeForm();
    OpenBox();
    form->ClockStartTimer()->setInterval(30);
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    FakeHid::Bus().ClearWritten(box);

    QTest::mousePress(Arm(), Qt::LeftButton);
    QCOMPARE(form->OperatingState(), osAdjustSeats);
    QVERIFY(form->MasterDown());
    QCOMPARE(ArmCaption(), QStringLiteral("Release to ARM"));
    QCOMPARE(form->ArmColor(), TColor(16777215));
    QCOMPARE(form->ClockState(), clockJump);
    QCOMPARE(form->SecondsRemaining(), 5);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(Played(), QStringList{"click.wav"});
    QCOMPARE(Commands(), (QList<quint8>{CMD_MASKSEATS, CMD_ADJUSTSEATS}));

    FakeHid::Bus().ClearWritten(box);
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QCOMPARE(form->OperatingState(), osArmed);
    QVERIFY(!form->MasterDown());
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK ** ARMED **"));
    QCOMPARE(form->ArmColor(), TColor(4210943));
    QCOMPARE(Commands(), (QList<quint8>{CMD_MASKSEATS, CMD_ARMSEATS}));

    // A tap starts the jump clock.
    QTest::mousePress(Arm(), Qt::LeftButton);
    QVERIFY(form->ClockStartTimer()->isActive());
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QVERIFY(form->SecondsTimer()->isActive());
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK"));
    QCOMPARE(form->OperatingState(), osArmed);

    // Seat 1 of team 1 jumps: its lamp lights and the answer clock is loaded.
    audio.Clear();
    Deliver(QByteArray::fromHex("8101000000"));
    QVERIFY(form->TeamVisual(1).GetLEDStatus(1));
    QVERIFY(!form->TeamVisual(2).GetLEDStatus(1));
    QCOMPARE(Played(), QStringList{"jump.wav"});
    QCOMPARE(form->OperatingState(), osJumped);
    QCOMPARE(form->ClockState(), clockAnswer);
    QCOMPARE(form->SecondsRemaining(), 30);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK Hold to ARM"));
    QCOMPARE(form->ArmColor(), TColor(16777215));

    // Tap: the answer clock runs; tap again: it is set back, stopped.
    QTest::mousePress(Arm(), Qt::LeftButton);
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QVERIFY(form->SecondsTimer()->isActive());
    form->SecondsTimerTimer();
    QCOMPARE(form->SecondsRemaining(), 29);
    QTest::mousePress(Arm(), Qt::LeftButton);
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(form->SecondsRemaining(), 30);

    // A hold re-arms: adjust while held, armed with dark lamps on release.
    QTest::mousePress(Arm(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return form->OperatingState() == osAdjustSeats; }, 3000));
    QCOMPARE(ArmCaption(), QStringLiteral("Release to ARM"));
    QTest::mouseRelease(Arm(), Qt::LeftButton);
    QCOMPARE(form->OperatingState(), osArmed);
    QVERIFY(!form->TeamVisual(1).GetLEDStatus(1));
}

void tst_LiteForm::spaceBarHoldReturnsToAdjust()
{
    MakeForm();
    OpenBox();
    form->ClockStartTimer()->setInterval(30);
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QTest::keyPress(form.get(), Qt::Key_Space);
    QCOMPARE(form->OperatingState(), osAdjustSeats);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    QCOMPARE(form->OperatingState(), osArmed);

    QTest::keyPress(form.get(), Qt::Key_Space);
    QCOMPARE(form->OperatingState(), osArmed); // not yet: it may be a tap
    QVERIFY(QTest::qWaitFor([&] { return form->OperatingState() == osAdjustSeats; }, 3000));
    QCOMPARE(ArmCaption(), QStringLiteral("Release to ARM"));
    QVERIFY(form->MasterDown());
    // The key repeating while held changes nothing.
    QTest::keyEvent(QTest::Press, form.get(), Qt::Key_Space, Qt::NoModifier);
    QCOMPARE(form->OperatingState(), osAdjustSeats);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    QCOMPARE(form->OperatingState(), osArmed);
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK ** ARMED **"));
}

void tst_LiteForm::tapWithoutJumpClockDoesNothing()
{
    MakeForm();
    Child<QCheckBox>("JumpClock")->click();
    ArmWithSeat11();
    QCOMPARE(form->ClockState(), clockNone);
    QCOMPARE(Child<QLCDNumber>("ClockLabel")->intValue(), 0); // -1 shows as 0
    QTest::keyPress(form.get(), Qt::Key_Space);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    QVERIFY(Played().isEmpty());
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK ** ARMED **"));
}

void tst_LiteForm::jumpWhileJumpedKeepsAnswerClock()
{
    MakeForm();
    OpenBox();
    ArmWithSeat11();
    QTest::mouseClick(Switch(2, 2), Qt::LeftButton); // unarms; arm again with both seats
    QTest::keyPress(form.get(), Qt::Key_Space);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    Deliver(QByteArray::fromHex("8101000000"));
    QCOMPARE(form->OperatingState(), osJumped);
    form->HandleClockKey();
    form->SecondsTimerTimer();
    form->SecondsTimerTimer();
    audio.Clear();
    Deliver(QByteArray::fromHex("8101020000"));
    QVERIFY(form->TeamVisual(2).GetLEDStatus(2));
    QCOMPARE(Played(), QStringList{"jump.wav"});
    QCOMPARE(form->SecondsRemaining(), 28);
    QVERIFY(form->SecondsTimer()->isActive());
    QCOMPARE(form->OperatingState(), osJumped);
}

void tst_LiteForm::clockExpiry()
{
    MakeForm();
    OpenBox();
    ArmWithSeat11();
    form->HandleClockKey(); // jump clock runs
    FakeHid::Bus().ClearWritten(box);
    for (int i = 0; i < 5; ++i)
        form->SecondsTimerTimer();
    QCOMPARE(Played(), (QStringList{"click.wav", "buzz.wav"}));
    QCOMPARE(form->OperatingState(), osUnArmed); // nobody jumped in time
    QCOMPARE(form->ClockState(), clockNone);
    QVERIFY(!form->SecondsTimer()->isActive());
    QVERIFY(Commands().contains(CMD_UNARMSEATS));
    QVERIFY(Arm()->isEnabled());

    // An answer clock that runs out is loaded again, stopped.
    Child<QSpinBox>("AnswerClockTime")->setValue(2);
    QTest::keyPress(form.get(), Qt::Key_Space);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    Deliver(QByteArray::fromHex("8101000000"));
    form->HandleClockKey();
    audio.Clear();
    form->SecondsTimerTimer();
    QCOMPARE(Child<QLCDNumber>("ClockLabel")->intValue(), 1);
    form->SecondsTimerTimer();
    QCOMPARE(Played(), QStringList{"buzz.wav"});
    QCOMPARE(form->ClockState(), clockAnswer);
    QCOMPARE(form->SecondsRemaining(), 2);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(form->OperatingState(), osJumped);
}

void tst_LiteForm::keysWhileMasterDownIgnored()
{
    MakeForm();
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QTest::keyPress(form.get(), Qt::Key_Space);
    QVERIFY(form->MasterDown());
    QTest::keyClick(form.get(), Qt::Key_C);
    QVERIFY(!form->SecondsTimer()->isActive());
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!Child<QTabWidget>("Pages")->isTabVisible(lpDebug));
    QTest::keyRelease(form.get(), Qt::Key_Space);
    QCOMPARE(form->OperatingState(), osArmed);
}

void tst_LiteForm::clockKeysAndClick()
{
    MakeForm();
    ArmWithSeat11();
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ShiftModifier);
    QVERIFY(form->SecondsTimer()->isActive());
    QCOMPARE(Played(), QStringList{"click.wav"});
    form->HandleJump(form->Driver());
    QTest::keyClick(form.get(), Qt::Key_C);
    QVERIFY(form->SecondsTimer()->isActive());
    QTest::mouseClick(Child<QLCDNumber>("ClockLabel"), Qt::LeftButton);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(form->SecondsRemaining(), 30);
}

// The mask sent to the box, byte by byte: team 1 seats 1 and 3, team 2 seat 4 (a left-to-right
// equipment row).
// The box is told the switches as the screen shows them after the change: all off, lamps dark.
void tst_LiteForm::teamsChangeMasksClearedSwitches()
{
    MakeForm();
    OpenBox();
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QTest::mouseClick(Switch(2, 3), Qt::LeftButton);
    Deliver(QByteArray::fromHex("8101000000")); // seat 1 of team 1 stands: its lamp lights
    QVERIFY(form->TeamVisual(1).GetLEDStatus(1));
    Child<QSlider>("TeamsTrackBar")->setValue(3);
    QByteArray lastMask;
    for (const QByteArray& report : FakeHid::Written(box))
        if (quint8(report.at(1)) == CMD_MASKSEATS)
            lastMask = report;
    QCOMPARE(lastMask.mid(2, 4).toHex(), QByteArray("00000000"));
    for (int team = 1; team <= 2; ++team)
        for (int seat = 1; seat <= 4; ++seat)
            QVERIFY(!form->TeamVisual(team).GetLEDStatus(seat));
}

void tst_LiteForm::clocksArePrecise()
{
    MakeForm();
    QCOMPARE(form->ClockStartTimer()->timerType(), Qt::PreciseTimer);
    QCOMPARE(form->SecondsTimer()->timerType(), Qt::PreciseTimer);
}

// The Quiz page is as high as its panels; the Configure page gets the settings' height back.
void tst_LiteForm::quizPageEndsBelowTheTeamPanels()
{
    MakeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* pages = form->findChild<QTabWidget*>();
    const QWidget* panel = form->TeamVisual(1).Background();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->currentWidget()->height() - (panel->y() + panel->height()), 5);
    pages->setCurrentIndex(1);
    QCOMPARE(form->height(), TPelloraForm::FORM_HEIGHT);
    pages->setCurrentIndex(0);
    QCOMPARE(pages->currentWidget()->height() - (panel->y() + panel->height()), 5);
}

void tst_LiteForm::seatMaskBytes()
{
    MakeForm();
    OpenBox();
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QTest::mouseClick(Switch(1, 3), Qt::LeftButton);
    QTest::mouseClick(Switch(2, 4), Qt::LeftButton);
    const QByteArray written = FakeHid::LastWritten(box);
    QCOMPARE(written.left(6), QByteArray::fromHex("00"
                                                  "03"
                                                  "05"
                                                  "08"
                                                  "00"
                                                  "00"));
}

// On a three-pad string team 1 runs right to left: its first screen seat is the string's third pad.
void tst_LiteForm::rightToLeftLamps()
{
    MakeForm();
    Child<QSlider>("QuizzersTrackBar")->setValue(3);
    Child<QComboBox>("PadArrangement")->setCurrentIndex(0);
    OpenBox();
    QVERIFY(!form->Driver()->GetSeatsOrderedLtoR(1));
    QVERIFY(form->Driver()->GetSeatsOrderedLtoR(2));
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QTest::mouseClick(Switch(2, 1), Qt::LeftButton);
    form->HandleCopyData(TFourByteArray{0x04, 0x01, 0, 0}); // pad 3 of team 1, pad 1 of team 2
    QVERIFY(form->TeamVisual(1).GetLEDStatus(1));
    QVERIFY(form->TeamVisual(2).GetLEDStatus(1));
    form->HandleCopyData(TFourByteArray{0x01, 0x00, 0, 0}); // pad 1 of team 1: screen seat 3, switched off
    QVERIFY(!form->TeamVisual(1).GetLEDStatus(1));
    QVERIFY(!form->TeamVisual(1).GetLEDStatus(3));
}

void tst_LiteForm::seatTestSpeaksSeat()
{
    MakeForm();
    OpenBox();
    QTest::mouseClick(Switch(1, 3), Qt::LeftButton);
    QTest::mouseClick(Switch(2, 2), Qt::LeftButton);
    FakeHid::Bus().ClearWritten(box);
    auto* test = Child<QCheckBox>("OneManSeatTest");
    test->click();
    QVERIFY(!Arm()->isEnabled());
    QVERIFY(Commands().contains(CMD_TESTSEATS));
    audio.Clear();
    Deliver(QByteArray::fromHex("8304020000")); // team 1 seat 3 and team 2 seat 2 stand
    QVERIFY(form->TeamVisual(1).GetLEDStatus(3));
    QVERIFY(Played().isEmpty());
    Deliver(QByteArray::fromHex("8300020000")); // team 1 seat 3 sits down
    QCOMPARE(Played(), QStringList{"pads/three.wav"});
    Deliver(QByteArray::fromHex("8300000000"));
    QCOMPARE(Played(), (QStringList{"pads/three.wav", "pads/two.wav"}));
    // Without the test, sitting down is silent.
    test->click();
    QVERIFY(Arm()->isEnabled());
    Deliver(QByteArray::fromHex("8304000000"));
    Deliver(QByteArray::fromHex("8300000000"));
    QCOMPARE(Played().size(), 2);
    // A detached box ends the test.
    test->click();
    FakeHid::Bus().Unplug(box);
    form->Driver()->CheckAttachDetach();
    QVERIFY(!test->isChecked());
    QVERIFY(Arm()->isEnabled());
}

// A switch clicked during the seat test gives the ARM button back; arming then ends the test
// and the window and the box agree that the seats are armed.
void tst_LiteForm::armingEndsSeatTest()
{
    MakeForm();
    OpenBox();
    auto* test = Child<QCheckBox>("OneManSeatTest");
    test->click();
    QTest::mouseClick(Switch(1, 1), Qt::LeftButton);
    QVERIFY(test->isChecked());
    QVERIFY(Arm()->isEnabled());
    QTest::keyPress(form.get(), Qt::Key_Space);
    FakeHid::Bus().ClearWritten(box);
    QTest::keyRelease(form.get(), Qt::Key_Space);
    QVERIFY(!test->isChecked());
    QCOMPARE(form->OperatingState(), osArmed);
    QCOMPARE(ArmCaption(), QStringLiteral("Tap for CLOCK ** ARMED **"));
    QVERIFY(Arm()->isEnabled());
    QCOMPARE(Commands().last(), CMD_ARMSEATS);
    QVERIFY(!Commands().contains(CMD_UNARMSEATS));
}

void tst_LiteForm::virtualSeats()
{
    MakeForm();
    ArmWithSeat11();
    QLocalSocket client;
    client.connectToServer(form->VirtualSeats()->FullServerName());
    QVERIFY(client.waitForConnected(2000));
    client.write(QByteArray::fromHex("01000000"));
    QVERIFY(QTest::qWaitFor([&] { return client.bytesAvailable() > 0 || client.waitForReadyRead(10); }, 3000));
    QCOMPARE(client.readAll(), QByteArray::fromHex("01"));
    QVERIFY(form->TeamVisual(1).GetLEDStatus(1));
    QCOMPARE(Played(), QStringList{"jump.wav"});
    QCOMPARE(form->OperatingState(), osJumped);
    // A message of another length is not taken.
    client.write(QByteArray::fromHex("0000000000"));
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 3000));
    QVERIFY(form->TeamVisual(1).GetLEDStatus(1));
    // After the driver has gone a message is answered and ignored.
    form->close();
    QLocalSocket late;
    late.connectToServer(form->VirtualSeats()->FullServerName());
    QVERIFY(late.waitForConnected(2000));
    late.write(QByteArray::fromHex("00000000"));
    QVERIFY(QTest::qWaitFor([&] { return late.bytesAvailable() > 0 || late.waitForReadyRead(10); }, 3000));
    QCOMPARE(late.readAll(), QByteArray::fromHex("01"));
}

// The driver's first notice (the first box it sees) is not news; later ones are.
void tst_LiteForm::deviceNotices()
{
    MakeForm();
    OpenBox(L"Pellora  USB   Interface");
    QCOMPARE(Child<QLabel>("AttachedLabel")->text(), QStringLiteral("Pellora USB Interface"));
    QCOMPARE(PopupText(), QString());
    QCOMPARE(form->OperatingState(), osUnArmed);
    FakeHid::Bus().Unplug(box);
    form->Driver()->CheckAttachDetach();
    QCOMPARE(Child<QLabel>("AttachedLabel")->text(), QStringLiteral("USB Unattached"));
    QCOMPARE(PopupText(), QStringLiteral("USB Interface box was detached."));
    FakeHid::Bus().Plug(box);
    form->Driver()->CheckAttachDetach();
    QCOMPARE(PopupText(), QStringLiteral("USB Interface box was just attached."));
    QCOMPARE(Child<QLabel>("AttachedLabel")->text(), QStringLiteral("Pellora USB Interface"));
}

void tst_LiteForm::flashMessages()
{
    MakeForm();
    form->HandleFlashStart(form->Driver());
    QCOMPARE(PopupText(), QStringLiteral("Updating firmware ..."));
    // The driver reports a failed update through the same slot; it must not read as done.
    form->HandleFlashDone(form->Driver());
    QVERIFY(PopupText().startsWith(QStringLiteral("Firmware update failed")));
}

void tst_LiteForm::debugPageAndWidths()
{
    MakeForm();
    OpenBox();
    auto* pages = Child<QTabWidget>("Pages");
    const int quizWidth = form->width();
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pages->isTabVisible(lpDebug));
    QCOMPARE(pages->currentIndex(), int(lpDebug));
    QCOMPARE(form->width(), 438);
    auto* label = Child<QLabel>("AttachedLabel");
    QCOMPARE(label->x(), 438 - label->width() - 10);

    Deliver(QByteArray::fromHex("8309100000")); // team 1 switches 1 and 4, team 2 switch 5
    auto* memo = Child<QPlainTextEdit>("DebugMemo");
    QCOMPARE(memo->toPlainText(), QStringLiteral("1001 0000 "));
    FakeHid::Bus().ClearWritten(box);
    Child<QPushButton>("DebugAllButton")->click();
    Child<QPushButton>("DebugVariableButton")->click();
    QCOMPARE(Commands().size(), 2);
    QCOMPARE(FakeHid::LastWritten(box).at(2), char(1)); // the first variable, numbered from 1

    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!pages->isTabVisible(lpDebug));
    QCOMPARE(pages->currentIndex(), int(lpQuiz));
    QCOMPARE(form->width(), quizWidth);
    Deliver(QByteArray::fromHex("8300000000"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("1001 0000 ")); // no lines while hidden
}

void tst_LiteForm::clockMenu()
{
    MakeForm();
    QAction* start = form->ClockMenu()->findChild<QAction*>("ClockMenuStart");
    QAction* reset = form->ClockMenu()->findChild<QAction*>("ClockMenuReset");
    QVERIFY(start && reset);
    QVERIFY(!start->isEnabled());
    QVERIFY(!reset->isEnabled());
    form->ClockMenuSecondsClick(45);
    QCOMPARE(form->ClockState(), clockOTHER);
    QVERIFY(form->SecondsTimer()->isActive());
    QCOMPARE(start->text(), QStringLiteral("Pause"));
    QVERIFY(reset->isEnabled());
    form->SecondsTimerTimer();
    start->trigger();
    QCOMPARE(start->text(), QStringLiteral("Resume"));
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(form->SecondsRemaining(), 44);
    start->trigger();
    QCOMPARE(start->text(), QStringLiteral("Pause"));
    QVERIFY(form->SecondsTimer()->isActive());
    reset->trigger();
    QCOMPARE(form->SecondsRemaining(), 45);
    QVERIFY(!form->SecondsTimer()->isActive());
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(start->isEnabled());
    QVERIFY(!reset->isEnabled());
}

QTEST_MAIN(tst_LiteForm)
#include "tst_LiteForm.moc"
