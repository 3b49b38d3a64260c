// The lite FM window with real widgets: start-up with and without a settings file, the file
// written at close, the seat-box callbacks against the fake bus, sounds, keys, clicks and full
// screen.
#include "FakeAudioOutput.h"
#include "FakeHid.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/IniFile.h"
#include "lite/LiteFMColorBox.h"
#include "lite/LiteFMForm.h"
#include "lite/LiteFMSettings.h"
#include "lite/LiteFMSoundGroup.h"
#include "platform/PopupMessage.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Sound.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace LiteFM;

class tst_LiteFMForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartWithoutSettingsFile();
    void settingsFileRoundTrip();
    void missingDisableWindowKeyMeansOneQuarterSecond();
    void failedSaveIsReported();
    void padTypeAndTeamColourChanges();
    void deviceChangeMessagesAfterTheFirst();
    void beepSupportAndSoundBuzzer();
    void wavModeEnablesOnlyItsGroup();
    void eventSoundsFollowTheirMode();
    void seatKeysAndClicksToggleSeats();
    void debugTabAndSeatLines();
    void firmwareUpdateAsksFirst_data();
    void firmwareUpdateAsksFirst();
    void maximiseTogglesFullScreen();
    void layoutKeepsPicturesInsideTheTeamPanels();
    void timersArePrecise();
    void firmwareVersionAskedOnAttach();
    void configurePageShowsEveryTextAtDefaultSize();

private:
    void Create();
    void Attach();
    void Deliver(const QByteArray& report);
    TPopupMessage* Popup() const { return fForm->findChild<TPopupMessage*>(); }

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TSound> fSound;
    std::unique_ptr<TPelloraForm> fForm;
    int fBox = -1;
};

void tst_LiteFMForm::init()
{
    FakeHid::Bus().Reset();
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    fDialogs = std::make_unique<TScriptedDialogs>();
    fAudio = std::make_unique<TFakeAudioOutput>();
    fSound = std::make_unique<TSound>(fAudio.get());
    gSound = fSound.get();
    fBox = -1;
}

void tst_LiteFMForm::cleanup()
{
    fForm.reset();
    gSound = nullptr;
    fSound.reset();
    fAudio.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_LiteFMForm::Create()
{
    fForm = std::make_unique<TPelloraForm>(FakeHidFunctions(), 0);
    fForm->Driver()->SetActive(false); // polls are run by hand
    fForm->Driver()->SetWaiter([](int) {});
    fForm->Driver()->SetReadWait(5);
    fForm->show();
}

void tst_LiteFMForm::Attach()
{
    fBox = FakeHid::Bus().AddBox(PID_CONSOLE_FM, L"FM1");
    fForm->Driver()->CheckAttachDetach();
    QVERIFY(fForm->Driver()->DeviceOpen());
}

void tst_LiteFMForm::Deliver(const QByteArray& report)
{
    const int before = fForm->Driver()->ReportsReceived();
    FakeHid::Queue(fBox, report);
    QVERIFY(QTest::qWaitFor([&] { return fForm->Driver()->ReportsReceived() == before + 1; }, 5000));
}

void tst_LiteFMForm::firstStartWithoutSettingsFile()
{
    Create();
    QVERIFY(fForm->windowTitle().startsWith(QStringLiteral("Pellora Varnek FM ")));
    QCOMPARE(fForm->pos(), QPoint(0, 0));
    QCOMPARE(fForm->size(), QSize(768, 435));
    QCOMPARE(fForm->timeToDisableCB->currentText(), QStringLiteral("1.00 second"));
    QCOMPARE(fForm->Machine()->DisableSeatTimer()->interval(), 1000);
    QCOMPARE(fForm->timeAdjustSeatsCB->currentText(), QStringLiteral("Arm immediately"));
    QCOMPARE(fForm->Machine()->CurrentState(), smUnarmed);
    QVERIFY(fForm->Initialized());
    QCOMPARE(fForm->Driver()->GetSwitchInfoID(), 1);
    QVERIFY(fForm->Driver()->GetLockPrejump());
    QCOMPARE(fForm->Seats()->GetTotalActive(), 6);
    QCOMPARE(fForm->findChild<QLabel*>(QStringLiteral("attachedLabel"))->text(), QStringLiteral("USB Unattached"));
    QVERIFY(!fForm->Pages()->isTabVisible(2));
    QCOMPARE(fForm->SoundGroup(sfmJump)->FileName(), QStringLiteral("jump.wav"));
    QVERIFY(!QFile::exists(fFolder->File(QStringLiteral("debug.txt")))); // the debug writer is inert

    fForm->close();
    const TIniFile ini(fFolder->File(QStringLiteral("tst_LiteFMForm.ini")));
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Width", -1), 768);
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "WindowState", -1), 0);
    QCOMPARE(ini.ReadInteger("Options", "TimeToDisableSeatsCB", -1), 2);
    QCOMPARE(ini.ReadInteger("Color", "Team_1", -1), 3408108);
    QCOMPARE(ini.ReadString("Sound", "DeactivateCB", ""), QStringLiteral("cricket.wav"));
}

void tst_LiteFMForm::settingsFileRoundTrip()
{
    fFolder->WriteFile("tst_LiteFMForm.ini",
                       "[WindowSizeAndPosition]\r\nTop=20\r\nLeft=30\r\nWidth=900\r\nHeight=500\r\n"
                       "[Pads]\r\nType=1\r\n[Color]\r\nTeam_1=255\r\nTeam_2=1193046\r\n"
                       "Armed=65280\r\n[Options]\r\nTimeToAdjustSeatsCB=4\r\nClicksToDisable=5\r\n"
                       "TimeToDisableSeatsCB=0\r\nBeepFromBox=0\r\nBeepFromBoxVolume=7\r\n"
                       "LockPrejump=0\r\n[Sound]\r\nJump=0\r\nJumpCB=bongos.wav\r\n");
    Create();
    QCOMPARE(fForm->pos(), QPoint(30, 20));
    QCOMPARE(fForm->size(), QSize(900, 500));
    QVERIFY(fForm->PadType[1]->isChecked());
    QCOMPARE(fForm->Driver()->GetSwitchInfoID(), 11);
    QCOMPARE(fForm->colorTeam1->currentText(), QStringLiteral("Red"));
    QCOMPARE(fForm->colorTeam2->Selected(), TColor(1193046));
    QCOMPARE(fForm->Machine()->PrearmTimer()->interval(), 2000);
    QCOMPARE(fForm->Machine()->DisableSeatTimer()->interval(), 500);
    QCOMPARE(fForm->clicksToDisableSpin->value(), 5);
    QVERIFY(!fForm->lockPrejump->isChecked());
    QCOMPARE(fForm->SoundGroup(sfmJump)->Mode(), smodeOff);
    QCOMPARE(fForm->SoundGroup(sfmJump)->FileName(), QStringLiteral("bongos.wav"));

    fForm->close();
    const TIniFile ini(fFolder->File(QStringLiteral("tst_LiteFMForm.ini")));
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Left", -1), 30);
    QCOMPARE(ini.ReadInteger("Pads", "Type", -1), 1);
    QCOMPARE(ini.ReadInteger("Color", "Team_2", -1), 1193046);
    QCOMPARE(ini.ReadInteger("Color", "Armed", -1), 65280);
    QCOMPARE(ini.ReadInteger("Color", "Prearm", -1), 12632256);
    QCOMPARE(ini.ReadInteger("Options", "TimeToAdjustSeatsCB", -1), 4);
    QCOMPARE(ini.ReadInteger("Options", "BeepFromBoxVolume", -1), 7);
    QCOMPARE(ini.ReadBool("Options", "BeepFromBox", true), false);
    QCOMPARE(ini.ReadInteger("Sound", "Jump", -1), 0);
    QCOMPARE(ini.ReadString("Sound", "JumpCB", ""), QStringLiteral("bongos.wav"));
    QCOMPARE(ini.ReadInteger("Sound", "Armed", -1), 2);
}

void tst_LiteFMForm::missingDisableWindowKeyMeansOneQuarterSecond()
{
    fFolder->WriteFile("tst_LiteFMForm.ini", "[Pads]\r\nType=0\r\n");
    Create();
    QCOMPARE(fForm->timeToDisableCB->currentText(), QStringLiteral("1.25 seconds"));
    QCOMPARE(fForm->Machine()->DisableSeatTimer()->interval(), 1250);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(fForm->size(), QSize(qMin(screen.right() + 1, 1024), qMin(screen.bottom() + 1, 768)));
}

// A settings file that cannot be written is said so, not lost in silence.
void tst_LiteFMForm::failedSaveIsReported()
{
    QVERIFY(QDir(fFolder->Path()).mkdir(QStringLiteral("tst_LiteFMForm.ini")));
    Create();
    fForm->close();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QVERIFY(fDialogs->Requests().first().text.startsWith(QStringLiteral("The settings could not be saved")));
}

void tst_LiteFMForm::padTypeAndTeamColourChanges()
{
    Create();
    Attach();
    fForm->Machine()->StateMachine(smArmed);
    FakeHid::Bus().ClearWritten(fBox);
    fForm->PadType[1]->click();
    QCOMPARE(fForm->Driver()->GetSwitchInfoID(), 11);
    QCOMPARE(fForm->Machine()->CurrentState(), smUnarmed);
    QCOMPARE(FakeHid::WrittenCommands(fBox), (QList<quint8>{CMD_MASKSEATS, CMD_ADJUSTSEATS}));

    const int blue = fForm->colorTeam2->findText(QStringLiteral("Blue"));
    fForm->colorTeam2->setCurrentIndex(blue);
    emit fForm->colorTeam2->activated(blue);
    QCOMPARE(fForm->Seats()->GetSeats(2).GetTeamColor(), TColor(0xFF0000));
    QVERIFY(fForm->OrderLabel(2, 1)->styleSheet().contains(QStringLiteral("#0000ff")));
}

void tst_LiteFMForm::deviceChangeMessagesAfterTheFirst()
{
    Create();
    Attach(); // the first notice
    QVERIFY(!Popup() || !Popup()->isVisible());
    QVERIFY(!fForm->deviceGroup->isHidden());
    QCOMPARE(FakeHid::WrittenCommands(fBox).first(), CMD_SUPPORTBEEP);
    FakeHid::Bus().Unplug(fBox);
    QTRY_VERIFY(!fForm->Driver()->DeviceOpen() || fForm->Driver()->ReportsReceived() >= 0);
    fForm->Driver()->CheckAttachDetach();
    QVERIFY(Popup() && Popup()->isVisible());
    QCOMPARE(Popup()->text(), QStringLiteral("USB Interface box was detached."));
    QCOMPARE(fForm->findChild<QLabel*>(QStringLiteral("attachedLabel"))->text(), QStringLiteral("USB Unattached"));
    QVERIFY(!!fForm->deviceGroup->isHidden());
    QCOMPARE(fForm->Machine()->CurrentState(), smUnarmed);
}

void tst_LiteFMForm::beepSupportAndSoundBuzzer()
{
    Create();
    Attach();
    QVERIFY(!!fForm->beepGroup->isHidden());
    Deliver(QByteArray::fromHex("8601"));
    QVERIFY(!fForm->beepGroup->isHidden());
    QCOMPARE(fForm->Driver()->GetSpeakerVolume(), quint8(5));
    fForm->beepFromBox->click();
    QCOMPARE(fForm->Driver()->GetSpeakerVolume(), quint8(0));
    QCOMPARE(fForm->beepFromBoxVolume->value(), 5);
    QVERIFY(!fForm->beepFromBoxVolume->isEnabled());
    fForm->beepFromBox->click();
    fForm->beepFromBoxVolume->setValue(8);
    QCOMPARE(fForm->Driver()->GetSpeakerVolume(), quint8(8));
    QCOMPARE(fForm->beepVolumeLabel->text(), QStringLiteral("80%"));
    Deliver(QByteArray::fromHex("8600"));
    QVERIFY(!!fForm->beepGroup->isHidden());
}

void tst_LiteFMForm::wavModeEnablesOnlyItsGroup()
{
    Create();
    for (int i = 0; i < TOTAL_SOUNDS_FM; ++i)
        fForm->SoundGroup(TSoundsFM(i))->ModeButton(smodeOff)->click();
    fForm->SoundGroup(sfmJump)->ModeButton(smodeWav)->click();
    for (int i = 0; i < TOTAL_SOUNDS_FM; ++i) {
        const TLiteFMSoundGroup* group = fForm->SoundGroup(TSoundsFM(i));
        QCOMPARE(group->FileList()->isEnabled(), i == sfmJump);
        QCOMPARE(group->PlayButton()->isEnabled(), i == sfmJump);
    }
}

void tst_LiteFMForm::eventSoundsFollowTheirMode()
{
    Create();
    fForm->PlaySound(sfmArmed);
    QCOMPARE(fAudio->Played(), QList<QByteArray>{StandInSound("click.wav")});
    fForm->SoundGroup(sfmArmed)->ModeButton(smodeOff)->click();
    fAudio->Clear();
    fForm->PlaySound(sfmArmed);
    QVERIFY(fAudio->Played().isEmpty());
    // "Play" plays the chosen file whatever the mode.
    fForm->SoundGroup(sfmArmed)->PlayButton()->setEnabled(true);
    fForm->SoundGroup(sfmArmed)->PlayButton()->click();
    QCOMPARE(fAudio->Played(), QList<QByteArray>{StandInSound("click.wav")});
}

void tst_LiteFMForm::seatKeysAndClicksToggleSeats()
{
    Create();
    fAudio->Clear();
    QTest::keyClick(fForm.get(), Qt::Key_4);
    QVERIFY(!fForm->Seats()->GetQuizzerActive(2, 1));
    QVERIFY(fForm->Machine()->SeatHardDisabled(4));
    QCOMPARE(fAudio->Played(), QList<QByteArray>{StandInSound("cricket.wav")});
    QTest::mouseClick(fForm->SeatPicture(4), Qt::LeftButton);
    QVERIFY(fForm->Seats()->GetQuizzerActive(2, 1));
    QTest::mouseClick(fForm->SeatPicture(2), Qt::LeftButton);
    QVERIFY(!fForm->Seats()->GetQuizzerActive(1, 2));
}

void tst_LiteFMForm::debugTabAndSeatLines()
{
    Create();
    Attach();
    Deliver(QByteArray::fromHex("830100"));
    QVERIFY(fForm->debugMemo->toPlainText().isEmpty());
    QTest::keyClick(fForm.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(fForm->Pages()->isTabVisible(2));
    Deliver(QByteArray::fromHex("830102"));
    Deliver(QByteArray::fromHex("810004"));
    QCOMPARE(fForm->debugMemo->toPlainText(), QStringLiteral("INFO: 100 010 \nJUMP: 000 001 "));
    QTest::keyClick(fForm.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!fForm->Pages()->isTabVisible(2));
}

void tst_LiteFMForm::firmwareUpdateAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("rebooted");
    QTest::newRow("OK") << int(mrOk) << true;
    QTest::newRow("Cancel") << int(mrCancel) << false;
}

void tst_LiteFMForm::firmwareUpdateAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, rebooted);
    Create();
    Attach();
    FakeHid::Bus().ClearWritten(fBox);
    fDialogs->Answer(answer);
    fForm->FirmwareButtonClick();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QCOMPARE(fDialogs->Requests().first().caption, QStringLiteral("Update warning"));
    QVERIFY(fDialogs->Requests().first().text.endsWith(QStringLiteral("laptop computer.\r\rContinue with update?")));
    QCOMPARE(FakeHid::WrittenCommands(fBox).contains(CMD_REBOOT_TO_BOOTLOADER), rebooted);
}

void tst_LiteFMForm::maximiseTogglesFullScreen()
{
    Create();
    fForm->setGeometry(40, 50, 800, 450);
    const QRect before(fForm->pos(), fForm->size());
    QVERIFY(!fForm->SystemCommand(0xF020)); // minimise takes its ordinary course
    QVERIFY(fForm->SystemCommand(SC_MAXIMIZE));
    QVERIFY(fForm->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(fForm->FormRect(), before);
    QVERIFY(!fForm->isMaximized());
    QCOMPARE(Popup()->text(), QStringLiteral("F11 to restore"));
    QTest::keyClick(fForm.get(), Qt::Key_F11);
    QVERIFY(!fForm->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(QRect(fForm->pos(), fForm->size()), before);
    // The window manager's maximise becomes full screen too.
    fForm->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(fForm->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!fForm->isMaximized());
}

void tst_LiteFMForm::layoutKeepsPicturesInsideTheTeamPanels()
{
    Create();
    fForm->resize(1000, 600);
    fForm->ResizeTimerTimer();
    const QWidget* back = fForm->findChild<QWidget*>(QStringLiteral("backPanel"));
    for (int team = 1; team <= 2; ++team) {
        const QWidget* panel = fForm->findChild<QWidget*>(QStringLiteral("team%1Panel").arg(team));
        QVERIFY(back->rect().contains(panel->geometry()));
        for (int seat = 1; seat <= 3; ++seat) {
            const QLabel* picture = fForm->SeatPicture((team - 1) * 3 + seat);
            QVERIFY(picture->width() > 0);
            QVERIFY(picture->parentWidget()->rect().contains(picture->geometry()));
            QCOMPARE(fForm->OrderLabel(team, seat)->x(), picture->x());
        }
    }
}

// Every duration the operator meets runs on a precise timer: a coarse one fires up to 5 % early or late.
void tst_LiteFMForm::timersArePrecise()
{
    Create();
    for (const char* name : {"PrearmTimer", "JumpTimer", "FlashTimer", "DisableSeatTimer", "ResizeTimer"}) {
        const QTimer* timer = fForm->findChild<QTimer*>(QLatin1String(name));
        QVERIFY2(timer, name);
        QVERIFY2(timer->timerType() == Qt::PreciseTimer, name);
    }
}

// The firmware text shows the box's level, so the box is asked for it when it attaches.
void tst_LiteFMForm::firmwareVersionAskedOnAttach()
{
    Create();
    Attach();
    const QList<quint8> asked = FakeHid::WrittenCommands(fBox);
    QVERIFY(asked.contains(CMD_SUPPORTBEEP));
    QVERIFY(asked.contains(CMD_GETVERSION));
    Deliver(QByteArray::fromHex("84") + QByteArray("0312"));
    QVERIFY(fForm->firmwareLabel->text().contains(QStringLiteral("3.1.2")));
}

// With a box attached the device and buzzer groups take their share of the page: at the window's
// default size every text on it must still show whole.
void tst_LiteFMForm::configurePageShowsEveryTextAtDefaultSize()
{
    Create();
    fForm->resize(768, 435);
    Attach();
    Deliver(QByteArray::fromHex("8601"));
    Deliver(QByteArray::fromHex("84") + QByteArray("0312"));
    QWidget* page = fForm->Pages()->widget(1);
    fForm->Pages()->setCurrentWidget(page);
    QVERIFY(!fForm->beepGroup->isHidden());
    QVERIFY(!fForm->deviceGroup->isHidden());
    QTRY_VERIFY(page->isVisible());
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("PELLORA_GRAB"))
        fForm->grab().save(qEnvironmentVariable("PELLORA_GRAB"));
    const auto whole = [page](QWidget* w) {
        if (!w->isVisibleTo(page))
            return true;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
            return label->height() >= label->heightForWidth(label->width());
        if (auto* button = qobject_cast<QPushButton*>(w)) // the style's least width is not the text's
            return button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8;
        return w->width() >= w->sizeHint().width() && w->height() >= w->fontMetrics().height();
    };
    QList<QWidget*> texts;
    for (QLabel* w : page->findChildren<QLabel*>())
        texts << w;
    for (QAbstractButton* w : page->findChildren<QAbstractButton*>())
        texts << w;
    for (QComboBox* w : page->findChildren<QComboBox*>())
        texts << w;
    for (QWidget* w : texts) {
        const QString what = w->objectName() + QLatin1Char(' ') + w->metaObject()->className() + QLatin1Char(' ') +
                             w->property("text").toString() + w->property("currentText").toString();
        QVERIFY2(whole(w), qPrintable(what + QStringLiteral(": %1 of %2").arg(w->width()).arg(w->sizeHint().width())));
    }
}

QTEST_MAIN(tst_LiteFMForm)
#include "tst_LiteFMForm.moc"
