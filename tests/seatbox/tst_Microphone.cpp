#include "FakeRecorderBackend.h"
#include "seatbox/Microphone.h"
#include "seatbox/PositionBar.h"
#include "seatbox/QtRecorderBackend.h"
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <memory>

class tst_Microphone : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdIdle_data();
    void createdIdle();
    void enableRecording();
    void addControlsMakesElevenSlots();

    void startStopAndFlash();
    void recordingStopsAtTheTimeLimit();
    void startingARecordingStopsTheOneRunning();
    void beginningAQuestionErasesTheLastOne();
    void slotsOutsideTheAnswersAreIgnored();

    void barMaximumAndStep_data();
    void barMaximumAndStep();
    void panelLayout_data();
    void panelLayout();
    void mainButtonOpensAndClosesThePanel();

    void playPauseAndResumeAcrossSlots();
    void playbackBarFollowsThePlayer();
    void slotWithoutRecordingDoesNothing();
    void barClicksAndStepsMoveThePlayer();
    void mouseOnLabelAndBar();

    void realDevicesRecordAndPlay();

private:
    void Make(bool wantToRecord = true);
    void Announce(int answers, int seconds = 30);
    void Record(int slot, qint64 ms);
    TFakeAudioPlayer& Player(int slot) const { return fBackend->Player(slot); }
    const TRecorder& Slot(int slot) const { return fMic->GetRecorder(slot); }

    std::unique_ptr<QWidget> fWindow;
    QFrame* fPanel = nullptr;
    QToolButton* fButton = nullptr;
    std::unique_ptr<TFakeRecorderBackend> fBackend;
    std::unique_ptr<TMicrophone> fMic;
};

void tst_Microphone::init()
{
    fWindow = std::make_unique<QWidget>();
    fWindow->resize(600, 500);
    fPanel = new QFrame(fWindow.get());
    fButton = new QToolButton(fWindow.get());
    fBackend = std::make_unique<TFakeRecorderBackend>();
}

void tst_Microphone::cleanup()
{
    gMicrophone = nullptr;
    fMic.reset();
    fWindow.reset();
    fBackend.reset();
}

void tst_Microphone::Make(bool wantToRecord)
{
    fMic = std::make_unique<TMicrophone>(fPanel, fButton, QList<QIcon>(), wantToRecord, fBackend.get());
    gMicrophone = fMic.get();
    for (int i = 0; i <= MIC_MAX_ANSWERS; ++i)
        QVERIFY(fMic->AddControls());
}

void tst_Microphone::Announce(int answers, int seconds)
{
    fMic->BeginAddingAnswerRecorderInfo();
    for (int i = 0; i < answers; ++i)
        fMic->AddAnswerRecorder(QStringLiteral("Answer %1").arg(i + 1), seconds);
}

void tst_Microphone::Record(int slot, qint64 ms)
{
    fMic->StartRecording(slot);
    fBackend->Recorder(slot).Capture(ms);
    fMic->StopRecording();
}

void tst_Microphone::createdIdle_data()
{
    QTest::addColumn<bool>("want");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<bool>("offered");
    QTest::newRow("wanted, both devices") << true << 1 << 2 << true;
    QTest::newRow("not wanted") << false << 1 << 1 << false;
    QTest::newRow("no input device") << true << 0 << 1 << false;
    QTest::newRow("no output device") << true << 1 << 0 << false;
}

void tst_Microphone::createdIdle()
{
    QFETCH(bool, want);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(bool, offered);
    fBackend->SetDevices(inputs, outputs);
    fPanel->show();
    Make(want);
    QCOMPARE(fMic->CanShow(), offered);
    QCOMPARE(fMic->GetRecordingSupported(), offered);
    QCOMPARE(fButton->isHidden(), !offered);
    QVERIFY(!fMic->GetVisible());
    QCOMPARE(fMic->GetButtonColorState(), mcsGray);
    QCOMPARE(fMic->GetCurrentPlayer(), -1);
    QCOMPARE(fMic->GetActiveAnswers(), 0);
    QCOMPARE(fMic->GetPlaybackTimer().interval(), 100);
    QCOMPARE(fMic->GetRecordLimitTimer().interval(), 120000);
    QCOMPARE(fMic->GetRecordFlashTimer().interval(), 500);
    QVERIFY(!fMic->GetPlaybackTimer().isActive());
    QVERIFY(!fMic->GetRecordLimitTimer().isActive());
    QVERIFY(!fMic->GetRecordFlashTimer().isActive());

    // Without the recorder on offer every recording operation does nothing.
    if (!offered) {
        Announce(2);
        fMic->StartRecording(0);
        QCOMPARE(fBackend->Recorder(0).Starts(), 0);
        QVERIFY(!fMic->GetRecordLimitTimer().isActive());
        QCOMPARE(fMic->GetButtonColorState(), mcsGray);
    }
}

void tst_Microphone::enableRecording()
{
    fBackend->SetDevices(0, 1);
    Make(false);
    QVERIFY(!fMic->EnableRecording(true));
    QVERIFY(fMic->GetWantToRecord());
    QVERIFY(!fMic->GetRecordingSupported());
    QVERIFY(fButton->isHidden());

    fBackend->SetDevices(1, 1); // a microphone was plugged in
    QVERIFY(fMic->EnableRecording(true));
    QVERIFY(fMic->GetRecordingSupported());
    QVERIFY(!fButton->isHidden());
    Announce(1);
    Record(0, 1000);
    QVERIFY(fMic->EnableRecording(true)); // enabling again erases
    QVERIFY(!Slot(0).HoldsRecording());
    QCOMPARE(fMic->GetButtonColorState(), mcsGray);

    QVERIFY(fMic->EnableRecording(false));
    QVERIFY(!fMic->GetWantToRecord());
    QVERIFY(!fMic->GetRecordingSupported());
    QVERIFY(fButton->isHidden());
    fMic->StartRecording(0);
    QCOMPARE(fBackend->Recorder(0).Starts(), 1);
}

void tst_Microphone::addControlsMakesElevenSlots()
{
    auto* label = new QLabel(fPanel);
    auto* bar = new TPositionBar(fPanel);
    fMic = std::make_unique<TMicrophone>(fPanel, fButton, QList<QIcon>(), true, fBackend.get());
    QVERIFY(fMic->AddControls(label, bar));
    for (int i = 1; i <= MIC_MAX_ANSWERS; ++i)
        QVERIFY(fMic->AddControls());
    QVERIFY(!fMic->AddControls());
    QCOMPARE(fMic->GetInsertedControls(), 11);
    QCOMPARE(Slot(0).label, label);
    QCOMPARE(Slot(0).bar, bar);
    for (int i = 0; i <= MIC_MAX_ANSWERS; ++i) {
        QVERIFY(Slot(i).label->isHidden());
        QVERIFY(Slot(i).bar->isHidden());
        QCOMPARE(Slot(i).bar->height(), MIC_TRACKER_HEIGHT);
        QCOMPARE(Slot(i).length, 30);
        QVERIFY(Slot(i).label->parentWidget() == fPanel);
    }
}

void tst_Microphone::startStopAndFlash()
{
    Make();
    Announce(2, 20);
    QCOMPARE(Slot(1).label->text(), QString("Answer 2"));
    QVERIFY(!Slot(1).label->isHidden());
    QCOMPARE(Slot(1).bar->GetMaximum(), 20.0);
    QCOMPARE(Slot(1).length, 20);
    fMic->Show();
    fMic->StartRecording(1);
    QVERIFY(!fMic->GetVisible());
    QVERIFY(fBackend->Recorder(1).Active());
    QVERIFY(fMic->GetRecordLimitTimer().isActive());
    QVERIFY(fMic->GetRecordFlashTimer().isActive());
    QCOMPARE(fMic->GetButtonColorState(), mcsRed);
    fMic->RecordFlashOnTimer();
    QCOMPARE(fMic->GetButtonColorState(), mcsGray);
    fMic->RecordFlashOnTimer();
    QCOMPARE(fMic->GetButtonColorState(), mcsRed);

    fBackend->Recorder(1).Capture(1500);
    fMic->StopRecording();
    QVERIFY(!fBackend->Recorder(1).Active());
    QVERIFY(!fMic->GetRecordLimitTimer().isActive());
    QVERIFY(!fMic->GetRecordFlashTimer().isActive());
    QCOMPARE(fMic->GetButtonColorState(), mcsGreen);
    QCOMPARE(Slot(1).stream.LengthMs(), 1500);

    // Stopping with nothing recording leaves the button as it is.
    fMic->EraseRecordings();
    fMic->StopRecording();
    QCOMPARE(fMic->GetButtonColorState(), mcsGray);
}

void tst_Microphone::recordingStopsAtTheTimeLimit()
{
    Make();
    Announce(1);
    fMic->StartRecording(0);
    QCOMPARE(fMic->GetRecordLimitTimer().interval(), MIC_MAX_RECORD_TIME);
    QVERIFY(fMic->GetRecordLimitTimer().isActive());
    // Run the real limit timer, shortened, rather than wait two minutes.
    fMic->GetRecordLimitTimer().setInterval(1);
    QTRY_VERIFY(!fBackend->Recorder(0).Active());
    QVERIFY(!fMic->GetRecordLimitTimer().isActive());
    QVERIFY(!fMic->GetRecordFlashTimer().isActive());
    QCOMPARE(fMic->GetButtonColorState(), mcsGreen);
}

void tst_Microphone::startingARecordingStopsTheOneRunning()
{
    Make();
    Announce(3);
    fMic->StartRecording(1);
    fBackend->Recorder(1).Capture(2000);
    fMic->StartRecording(2);
    QVERIFY(!fBackend->Recorder(1).Active());
    QVERIFY(fBackend->Recorder(2).Active());
    QCOMPARE(Slot(1).stream.LengthMs(), 2000); // kept
    QCOMPARE(fMic->GetButtonColorState(), mcsRed);
    QVERIFY(fMic->GetRecordLimitTimer().isActive());

    // Recording a slot again starts it afresh.
    fBackend->Recorder(2).Capture(500);
    fMic->StartRecording(1);
    QVERIFY(!Slot(1).HoldsRecording());
    QCOMPARE(Slot(2).stream.LengthMs(), 500);
}

void tst_Microphone::beginningAQuestionErasesTheLastOne()
{
    Make();
    Announce(3);
    Record(0, 1000);
    Record(2, 1000);
    Announce(3);
    QVERIFY(!Slot(0).HoldsRecording());
    QVERIFY(!Slot(2).HoldsRecording()); // not offered again as an answer to the new question
    QCOMPARE(fMic->GetButtonColorState(), mcsGray);
    QCOMPARE(fMic->GetActiveAnswers(), 3);
}

void tst_Microphone::slotsOutsideTheAnswersAreIgnored()
{
    Make();
    fMic->BeginAddingAnswerRecorderInfo();
    for (int i = 0; i < 14; ++i)
        fMic->AddAnswerRecorder("A", 30);
    QCOMPARE(fMic->GetActiveAnswers(), 11);
    for (int slot : {-1, 11, 99}) {
        fMic->StartRecording(slot);
        fMic->LabelOnClick(slot);
        fMic->TrackerOnClick(slot);
        fMic->TrackerOnPositionChanging(slot, 1);
        fMic->TrackerOnPositionChanged(slot);
    }
    QVERIFY(!fMic->GetRecordLimitTimer().isActive());
    QCOMPARE(fMic->GetCurrentPlayer(), -1);
    Record(10, 1000);
    QVERIFY(Slot(10).HoldsRecording());
    fMic->EraseRecordings();
    QVERIFY(!Slot(10).HoldsRecording());
    fMic->Show();

    // With fewer slots created than answers announced, the extra answers have no slot.
    fMic = std::make_unique<TMicrophone>(fPanel, fButton, QList<QIcon>(), true, fBackend.get());
    fMic->AddControls();
    fMic->AddControls();
    Announce(4);
    QCOMPARE(fMic->GetActiveAnswers(), 2);
    fMic->StartRecording(2);
    QVERIFY(!fMic->GetRecordLimitTimer().isActive());
    fMic->StopRecording();
    fMic->Show();
    QVERIFY(fMic->GetVisible());
}

void tst_Microphone::barMaximumAndStep_data()
{
    QTest::addColumn<int>("answerTime");
    QTest::addColumn<int>("recordedMs");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("7.5 s recorded") << 30 << 7500 << 8.0 << 1.0;
    QTest::newRow("45 s recorded") << 60 << 45000 << 46.0 << 5.0;
    QTest::newRow("29.9 s recorded") << 30 << 29900 << 30.0 << 2.0;
    QTest::newRow("30 s recorded") << 30 << 30000 << 31.0 << 5.0;
    QTest::newRow("14 s recorded") << 30 << 14000 << 15.0 << 2.0;
    QTest::newRow("4 s recorded") << 30 << 4000 << 5.0 << 1.0;
    QTest::newRow("3.9 s recorded") << 30 << 3900 << 4.0 << 0.5;
    QTest::newRow("nothing, answer time 20") << 20 << 0 << 20.0 << 2.0;
    QTest::newRow("nothing, answer time 3") << 3 << 0 << 3.0 << 0.5;
}

void tst_Microphone::barMaximumAndStep()
{
    QFETCH(int, answerTime);
    QFETCH(int, recordedMs);
    QFETCH(double, maximum);
    QFETCH(double, step);
    Make();
    Announce(1, answerTime);
    if (recordedMs)
        Record(0, recordedMs);
    fMic->Show();
    QCOMPARE(Slot(0).bar->GetMaximum(), maximum);
    QCOMPARE(Slot(0).bar->GetStep(), step);
    QCOMPARE(Slot(0).bar->isEnabled(), recordedMs > 0);
    const QColor expected = QColor::fromRgba(ColorToRgb(recordedMs ? MIC_ACTIVE_COLOR : MIC_INACTIVE_COLOR));
    QCOMPARE(Slot(0).label->palette().color(QPalette::WindowText), expected);
}

void tst_Microphone::panelLayout_data()
{
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<int>("height");
    QTest::newRow("rows taller than the area") << 50 << 84;
    QTest::newRow("area taller than the rows") << 120 << 120;
}

void tst_Microphone::panelLayout()
{
    QFETCH(int, storedHeight);
    QFETCH(int, height);
    Make();
    Announce(3);
    Record(0, 1000);
    Record(2, 1000);
    fMic->SetPositionalBoundaries(10, 300, 250, storedHeight);
    QVERIFY(!fMic->GetVisible()); // storing the area does not open the panel
    fMic->Show();
    QVERIFY(fMic->GetVisible());
    QCOMPARE(fPanel->geometry(), QRect(10, 300 + storedHeight - height, 250, height)); // bottom edge fixed
    const int labelWidth = Slot(0).label->width();
    QCOMPARE(Slot(0).bar->geometry(), QRect(MIC_MARGIN + labelWidth, 8, 250 - labelWidth - 8, 30));
    QCOMPARE(Slot(0).label->y() + Slot(0).label->height() / 2, 23); // centred on the bar
    QVERIFY(Slot(1).label->isHidden());
    QVERIFY(Slot(1).bar->isHidden());
    QCOMPARE(Slot(2).bar->geometry(), QRect(MIC_MARGIN + labelWidth, 46, 250 - labelWidth - 8, 30));
    QVERIFY(!Slot(2).label->isHidden());

    // Moving the area while the panel is open lays it out again there.
    fMic->SetPositionalBoundaries(20, 200, 300, storedHeight);
    QCOMPARE(fPanel->geometry(), QRect(20, 200 + storedHeight - height, 300, height));
}

void tst_Microphone::mainButtonOpensAndClosesThePanel()
{
    Make();
    Announce(2);
    fMic->SetPositionalBoundaries(0, 0, 200, 30);
    fButton->click();
    QVERIFY(fMic->GetVisible());
    QCOMPARE(fPanel->height(), 46); // row 0 alone, even without a recording
    QVERIFY(!Slot(0).bar->isHidden());
    fButton->click();
    QVERIFY(!fMic->GetVisible());
}

void tst_Microphone::playPauseAndResumeAcrossSlots()
{
    Make();
    Announce(2);
    Record(0, 3000);
    Record(1, 3000);
    fMic->Show();

    fMic->LabelOnClick(0);
    QCOMPARE(fMic->GetCurrentPlayer(), 0);
    QVERIFY(Player(0).Active() && !Player(0).Paused());
    QCOMPARE(Player(0).Playing(), Slot(0).stream.data);
    QVERIFY(fMic->GetPlaybackTimer().isActive());

    fMic->LabelOnClick(0); // pause
    QVERIFY(Player(0).Paused());
    QVERIFY(!fMic->GetPlaybackTimer().isActive());
    fMic->LabelOnClick(0); // resume where it was
    QVERIFY(!Player(0).Paused());
    QCOMPARE(Player(0).Plays(), 1);
    QVERIFY(fMic->GetPlaybackTimer().isActive());

    Player(0).Advance(1000);
    fMic->LabelOnClick(1); // the other slot pauses the first
    QVERIFY(Player(0).Paused());
    QVERIFY(Player(1).Active() && !Player(1).Paused());
    QCOMPARE(fMic->GetCurrentPlayer(), 1);

    fMic->LabelOnClick(0); // back to the first: it carries on from where it was paused
    QVERIFY(Player(1).Paused());
    QVERIFY(!Player(0).Paused());
    QCOMPARE(Player(0).Position(), 1000);
    QCOMPARE(Player(0).Plays(), 1);
    QCOMPARE(fMic->GetCurrentPlayer(), 0);

    // A finished player starts again from the beginning.
    Player(0).Advance(5000);
    QVERIFY(!Player(0).Active());
    fMic->LabelOnClick(0);
    QCOMPARE(Player(0).Plays(), 2);
    QCOMPARE(Player(0).Position(), 0);
}

void tst_Microphone::playbackBarFollowsThePlayer()
{
    Make();
    Announce(1);
    Record(0, 2000);
    fMic->Show();
    fMic->LabelOnClick(0);
    Player(0).Advance(700);
    fMic->PlaybackTimerOnTimer();
    QCOMPARE(Slot(0).bar->GetPosition(), 0.7);
    QVERIFY(fMic->GetPlaybackTimer().isActive());
    Player(0).Advance(2000); // the end: the player's position is back at 0
    fMic->PlaybackTimerOnTimer();
    QCOMPARE(Slot(0).bar->GetPosition(), 0.0);
    QVERIFY(!fMic->GetPlaybackTimer().isActive());
}

void tst_Microphone::slotWithoutRecordingDoesNothing()
{
    Make();
    Announce(3);
    Record(2, 1000);
    fMic->Show();
    fMic->LabelOnClick(1);
    fMic->TrackerOnClick(1);
    fMic->TrackerOnPositionChanging(1, 0.5);
    QCOMPARE(Player(1).Plays(), 0);
    QCOMPARE(fMic->GetCurrentPlayer(), -1);
    QVERIFY(!fMic->GetPlaybackTimer().isActive());

    // Nor does one that held a recording before it was erased.
    fMic->EraseRecordings();
    fMic->LabelOnClick(2);
    QCOMPARE(Player(2).Plays(), 0);
}

void tst_Microphone::barClicksAndStepsMoveThePlayer()
{
    Make();
    Announce(1);
    Record(0, 4000);
    fMic->Show();

    fMic->TrackerOnPositionChanging(0, 2.5); // starts the slot and moves to the new spot
    QVERIFY(Player(0).Active() && !Player(0).Paused());
    QCOMPARE(Player(0).Position(), 2500);

    Slot(0).bar->SetPosition(1);
    fMic->TrackerOnPositionChanged(0); // no click noted: nothing moves
    QCOMPARE(Player(0).Position(), 2500);
    fMic->TrackerOnClick(0); // pauses (the slot is playing)
    QVERIFY(Player(0).Paused());
    fMic->TrackerOnPositionChanged(0);
    QCOMPARE(Player(0).Position(), 1000);
    fMic->TrackerOnPositionChanged(0); // the note was cleared
    QCOMPARE(Player(0).Position(), 1000);
}

void tst_Microphone::mouseOnLabelAndBar()
{
    Make();
    Announce(2);
    Record(0, 4000);
    fMic->SetPositionalBoundaries(10, 10, 300, 100);
    fWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    fMic->Show();
    QTest::mouseClick(Slot(0).label, Qt::LeftButton);
    QVERIFY(Player(0).Active() && !Player(0).Paused());

    // A click on the bar: pause, then the player moves to the spot clicked (three quarters in).
    TPositionBar* bar = Slot(0).bar;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
    QVERIFY(Player(0).Paused());
    QVERIFY(qAbs(Player(0).Position() - qint64(bar->GetPosition() * 1000)) <= 1);
    QVERIFY(bar->GetPosition() > 2.0);

    // The keyboard steps by the bar's step.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Left);
    QVERIFY(!Player(0).Paused());
}

// Records a moment through the computer's own devices and plays it back. Machines without a
// microphone and a speaker (build machines) skip it.
void tst_Microphone::realDevicesRecordAndPlay()
{
    TQtRecorderBackend backend;
    if (backend.InputDeviceCount() == 0 || backend.OutputDeviceCount() == 0)
        QSKIP("No audio input and output device on this computer: recording through QtMultimedia not tried.");
    fMic = std::make_unique<TMicrophone>(fPanel, fButton, QList<QIcon>(), true, &backend);
    QVERIFY(fMic->CanShow());
    fMic->AddControls();
    Announce(1);
    fMic->StartRecording(0);
    QTRY_VERIFY_WITH_TIMEOUT(Slot(0).stream.LengthMs() >= 300, 5000);
    fMic->StopRecording();
    QCOMPARE(fMic->GetButtonColorState(), mcsGreen);
    fMic->Show();
    fMic->LabelOnClick(0);
    QVERIFY(Slot(0).player->Active());
    QTRY_VERIFY_WITH_TIMEOUT(!Slot(0).player->Active(), 10000);
    fMic.reset();
}

QTEST_MAIN(tst_Microphone)
#include "tst_Microphone.moc"
