// The configuration tool's window against the fake seat-box bus: pages and sizes by kind of box,
// the start-up, what each setting control sends, what a reported setting does to its control,
// the owner lines and their write timer, restore and firmware update.
#include "FakeBootloader.h"
#include "FakeHid.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "boxsetup/BoxCommands.h"
#include "boxsetup/ConsoleFMSettings.h"
#include "boxsetup/ConsoleSettings.h"
#include "boxsetup/FirmwareGroup.h"
#include "boxsetup/PelloraForm.h"
#include "boxsetup/PropertyOfGroup.h"
#include "boxsetup/SettingSlider.h"
#include "platform/PopupMessage.h"
#include "seatbox/JumpseatInterface.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace BoxSetup;

namespace {
using TFormAction = std::function<void(TPelloraForm&)>;
using TField = std::function<int(const TJumpseatInterface&)>;

template <typename R> TField Field(R (TJumpseatInterface::*getter)() const)
{
    return [getter](const TJumpseatInterface& driver) { return int((driver.*getter)()); };
}

void Choose(QComboBox* list, int position) // as the operator does
{
    list->setCurrentIndex(position);
    emit list->activated(position);
}

QStringList Hex(const QList<QByteArray>& reports)
{
    QStringList hex;
    for (const QByteArray& r : reports)
        hex.append(QString::fromLatin1(r.toHex()));
    return hex;
}

// Reports as the box sends them (event code first), padded to 8 bytes by the bus.
QByteArray Report(const char* hex)
{
    return QByteArray::fromHex(hex);
}
} // namespace

class tst_PelloraForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp();
    void pageByKind_data();
    void pageByKind();
    void detachShowsTheAttachPage();
    void updatePageStaysWhenTheBoxLeaves();
    void firmwareLevels();
    void missingFirmwareFileIsReported_data();
    void missingFirmwareFileIsReported();
    void failedUpdateIsReported_data();
    void failedUpdateIsReported();
    void settingSends_data();
    void settingSends();
    void ledBrightnessKeepsTheDisplayLit();
    void reportSetsControl_data();
    void reportSetsControl();
    void switchTypeOpensTheArrangementList();
    void emptyOwnerLinesShowPlaceholders();
    void ownerLinesFromTheBoxAreNotWrittenBack();
    void typedOwnerLinesGoToTheBoxWhenTheTimerEnds();
    void ownerLinesHoldEighteenCharacters();
    void typingInTheOtherPageDoesNothing();
    void ownerLineTimerStopsWhenTheBoxChanges();
    void restoreFactorySettings();
    void closingDisconnectsTheBox();

private:
    void Attach(quint16 productId);
    void Open();
    void AttachWithOwnerLines(quint16 productId, const char* line1, const char* line2);
    void ProcessReports(int count);
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TPelloraForm> fForm;
    int fBox = -1;
};

void tst_PelloraForm::init()
{
    FakeHid::Bus().Reset();
    fFolder = std::make_unique<TTempProgramFolder>();
    fDialogs = std::make_unique<TScriptedDialogs>();
}

void tst_PelloraForm::cleanup()
{
    fForm.reset();
    fDialogs.reset();
    fFolder.reset();
}

// Creates the window with one box of the kind on the bus and lets the first poll open it.
void tst_PelloraForm::Attach(quint16 productId)
{
    fBox = FakeHid::Bus().AddBox(productId, L"BOX1");
    Open();
}

void tst_PelloraForm::Open()
{
    fForm = std::make_unique<TPelloraForm>(FakeHidFunctions());
    // The poll is run by hand here, once: a second poll while the box is open would forget its kind.
    fForm->Driver()->SetActive(false);
    fForm->Driver()->SetWaiter([](int) {});
    fForm->Driver()->SetReadWait(5);
    fForm->show();
    fForm->Driver()->CheckAttachDetach();
}

void tst_PelloraForm::ProcessReports(int count)
{
    const int target = fForm->Driver()->ReportsReceived() + count;
    QTRY_COMPARE(fForm->Driver()->ReportsReceived(), target);
}

void tst_PelloraForm::startUp()
{
    fFolder->WriteFile("debug.txt", "a line of the last run\r\n");
    fForm = std::make_unique<TPelloraForm>(FakeHidFunctions());
    QCOMPARE(fForm->windowTitle(), QStringLiteral("Pellora Configuration Tool"));
    QCOMPARE(fForm->CurrentPage(), pgNoneAttached);
    QCOMPARE(fForm->size(), QSize(490, 184));
    QVERIFY(fForm->HandleEvents());
    QVERIFY(fForm->Driver()->Polling());
    QCOMPARE(fForm->Driver()->Form(), dfOlder);

    const QList<QByteArray> lines = fFolder->ReadFile("debug.txt").split('\n');
    static const QRegularExpression format(
        QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d( [AP]M)?: TJumpseatInterface\\.Create\\r$"));
    QVERIFY2(format.match(QString::fromLatin1(lines.first())).hasMatch(), lines.first().constData());

    const QComboBox* quizStyle = fForm->ConsoleSettings()->consoleQuizStyle;
    QCOMPARE(quizStyle->count(), 13);
    QCOMPARE(quizStyle->itemText(3), QStringLiteral(" Club DJ "));
    QCOMPARE(quizStyle->currentIndex(), 0);
    QCOMPARE(fForm->ConsoleSettings()->consoleSwitchType->count(), 12);
    QCOMPARE(fForm->ConsoleSettings()->consoleTimeoutMusic->itemText(11), QStringLiteral(" Silent Night "));
    QCOMPARE(fForm->ConsoleFMSettings()->consoleFMAudioCue->currentText(), QString());
    QCOMPARE(fForm->ConsoleFMSettings()->consoleFMAudioCue->placeholderText(),
             QStringLiteral("Same tone for all quizzers"));
    QCOMPARE(fForm->ConsoleFMSettings()->consoleFMSeatOffSeconds->currentText(), QStringLiteral("1.00 second"));
    QCOMPARE(fForm->ConsoleFMSettings()->consoleFMSeatOffClicks->value(), 3);
}

void tst_PelloraForm::pageByKind_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("written");
    // A console is asked for its settings, then its version; the driver then synchronises it.
    QTest::newRow("interface") << int(PID_INTERFACE) << int(pgInterface) << QSize(265, 197)
                               << QStringList{"000a000000000000"};
    QTest::newRow("console") << int(PID_CONSOLE) << int(pgConsole) << QSize(600, 395)
                             << QStringList{"004e000000000000", "000a000000000000", "0001000000000000",
                                            "0003000000000000"};
    QTest::newRow("console FM") << int(PID_CONSOLE_FM) << int(pgConsoleFM) << QSize(594, 387)
                                << QStringList{"000a000000000000"};
}

void tst_PelloraForm::pageByKind()
{
    QFETCH(int, productId);
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFETCH(QStringList, written);
    Attach(quint16(productId));
    QCOMPARE(int(fForm->CurrentPage()), page);
    QVERIFY(fForm->Page(TPage(page))->isVisible());
    QCOMPARE(fForm->size(), size);
    QCOMPARE(Hex(FakeHid::Written(fBox)), written);
}

void tst_PelloraForm::detachShowsTheAttachPage()
{
    Attach(PID_CONSOLE);
    FakeHid::Bus().Unplug(fBox);
    QTRY_VERIFY(fForm->Driver()->Polling());
    fForm->Driver()->CheckAttachDetach();
    QCOMPARE(fForm->CurrentPage(), pgNoneAttached);
    QCOMPARE(fForm->size(), QSize(490, 184));
}

void tst_PelloraForm::updatePageStaysWhenTheBoxLeaves()
{
    Attach(PID_CONSOLE_FM);
    FakeHid::Bus().ClearWritten(fBox);
    fForm->FirmwareGroup(atConsoleFM)->UpdateButton()->click();
    QCOMPARE(fForm->CurrentPage(), pgUpdateFirmware);
    QCOMPARE(fForm->size(), QSize(245, 279));
    QCOMPARE(Hex(FakeHid::Written(fBox)), QStringList{"000b000000000000"});
    QVERIFY(fDialogs->Requests().isEmpty()); // no question is asked
    FakeHid::Bus().Unplug(fBox);
    QTRY_VERIFY(fForm->Driver()->Polling());
    fForm->Driver()->CheckAttachDetach();
    QCOMPARE(fForm->CurrentPage(), pgUpdateFirmware);
    // The box back in run mode brings its own page.
    FakeHid::Bus().Plug(fBox);
    fForm->Driver()->CheckAttachDetach();
    QCOMPARE(fForm->CurrentPage(), pgConsoleFM);
}

void tst_PelloraForm::firmwareLevels()
{
    fBox = FakeHid::Bus().AddBox(PID_INTERFACE, L"BOX1");
    FakeHid::Bus().ScriptVersion(fBox, "1234");
    Open();
    QTRY_COMPARE(fForm->FirmwareGroup(atInterface)->Installed()->text(), QStringLiteral("12.3.4"));
    QCOMPARE(fForm->FirmwareGroup(atInterface)->Available()->text(), QStringLiteral("0.0.0"));
    QCOMPARE(fForm->FirmwareGroup(atConsole)->Installed()->text(), QString());
}

void tst_PelloraForm::missingFirmwareFileIsReported_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");
    QTest::newRow("interface") << int(cbFlashMissingInterfaceHex)
                               << "INTERFACE.HEX update file missing. Update failed. Rebooting...";
    QTest::newRow("console") << int(cbFlashMissingConsoleHex)
                             << "CONSOLE.HEX update file missing. Update failed. Rebooting...";
    QTest::newRow("console FM") << int(cbFlashMissingConsoleFMHex)
                                << "CONSOLEFM.HEX update file missing. Update failed. Rebooting...";
}

void tst_PelloraForm::missingFirmwareFileIsReported()
{
    QFETCH(int, slot);
    QFETCH(QString, message);
    fForm = std::make_unique<TPelloraForm>(FakeHidFunctions());
    fForm->Driver()->DoCallBack(TCallBacks(slot));
    const auto* popup = fForm->findChild<TPopupMessage*>(QStringLiteral("popupMessage"));
    QVERIFY(popup);
    QCOMPARE(popup->text(), message);
}

void tst_PelloraForm::failedUpdateIsReported_data()
{
    QTest::addColumn<int>("bytesPerPacket"); // as the bootloader reports it
    QTest::addColumn<int>("failAfter");      // program packets the box takes before it drops off; 0: never
    QTest::addColumn<QString>("error");      // a word of the message shown, empty for none
    QTest::newRow("box drops off while programmed") << 58 << 1 << "failed";
    QTest::newRow("packet size the driver cannot send") << 0 << 0 << "bytes per packet";
    QTest::newRow("update succeeds, nothing said") << 58 << 0 << QString();
}

void tst_PelloraForm::failedUpdateIsReported()
{
    QFETCH(int, bytesPerPacket);
    QFETCH(int, failAfter);
    QFETCH(QString, error);
    const bool reported = !error.isEmpty();
    // Code at $1000 and the level digits at the end of the interface's program memory.
    fFolder->WriteFile("firmware/interface.hex", FakeBootloader::HexLine(0, 0x1000, QByteArray::fromHex("01020304")) +
                                                     FakeBootloader::HexLine(0, 0x3FFC, "1234") + ":00000001FF\r\n");
    fBox = FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", quint8(bytesPerPacket),
                               {FakeBootloader::TRegion{1, 0x1000, 0x3000}});
    if (failAfter > 0)
        FakeBootloader::FailAfterProgramPackets(fBox, failAfter);
    Open(); // the box in its bootloader is flashed as soon as it is opened
    QTRY_VERIFY(!fForm->Driver()->FlashInProgress());
    QTRY_VERIFY(fForm->Driver()->FlashSucceeded() || !fDialogs->Requests().isEmpty());
    QCOMPARE(fForm->Driver()->FlashSucceeded(), !reported);
    if (!reported) {
        QVERIFY(fDialogs->Requests().isEmpty());
        return;
    }
    QCOMPARE(fDialogs->Requests().size(), 1);
    const TDialogRequest& request = fDialogs->Requests().first();
    QCOMPARE(request.type, mtError);
    QCOMPARE(request.buttons, TMsgDlgButtons(mbOK));
    QCOMPARE(request.text, fForm->Driver()->FlashError());
    QVERIFY2(request.text.contains(error), qPrintable(request.text));
}

void tst_PelloraForm::settingSends_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<TFormAction>("action");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<TField>("field"); // the driver's copy of the setting afterwards
    QTest::addColumn<int>("value");
    const auto console = [](TPelloraForm& f) { return f.ConsoleSettings(); };
    const auto fm = [](TPelloraForm& f) { return f.ConsoleFMSettings(); };
    const int c = PID_CONSOLE;
    const int m = PID_CONSOLE_FM;
    QTest::newRow("pitch 2600 Hz, high byte first")
        << c << TFormAction([=](auto& f) { console(f)->consoleSpeakerPitch->SetPosition(2600); })
        << QStringList{"00120a2800000000"} << Field(&TJumpseatInterface::GetBaseSpeakerFrequency) << 2600;
    QTest::newRow("volume 10 goes as 9") << c << TFormAction([=](auto& f) {
        console(f)->consoleSpeakerVolume->SetPosition(10);
    }) << QStringList{"0013090000000000"} << Field(&TJumpseatInterface::GetSpeakerVolume)
                                         << 10;
    QTest::newRow("volume below 1 goes as 0, never 255") << c << TFormAction([=](auto& f) {
        console(f)->consoleSpeakerVolume->SetPosition(4);
        console(f)->consoleSpeakerVolume->Slider()->setValue(0);
    }) << QStringList{"0013030000000000", "0013000000000000"}
                                                         << Field(&TJumpseatInterface::GetSpeakerVolume) << 1;
    QTest::newRow("LCD brightness 7") << c
                                      << TFormAction([=](auto& f) { console(f)->consoleLCDBrightness->SetPosition(7); })
                                      << QStringList{"0015060000000000"} << Field(&TJumpseatInterface::GetLCDBrightness)
                                      << 7;
    QTest::newRow("LED brightness 4") << c
                                      << TFormAction([=](auto& f) { console(f)->consoleLEDBrightness->SetPosition(4); })
                                      << QStringList{"0014030000000000"} << Field(&TJumpseatInterface::GetLEDBrightness)
                                      << 4;
    QTest::newRow("FM LED brightness 10")
        << m << TFormAction([=](auto& f) { fm(f)->consoleFMLEDBrightness->SetPosition(10); })
        << QStringList{"0014090000000000"} << Field(&TJumpseatInterface::GetLEDBrightness) << 10;
    QTest::newRow("battery saver on, then off") << c << TFormAction([=](auto& f) {
        console(f)->consoleBatterySaver->click();
        console(f)->consoleBatterySaver->click();
    }) << QStringList{"0016010000000000", "0016000000000000"}
                                                << Field(&TJumpseatInterface::GetBatterySaver) << 0;
    QTest::newRow("quiz style Club DJ: position 3, not ID 12")
        << c << TFormAction([=](auto& f) { Choose(console(f)->consoleQuizStyle, 3); })
        << QStringList{"001b030000000000"} << Field(&TJumpseatInterface::GetQuizStyleIndex) << 3;
    QTest::newRow("switch type Orvalis Tarnwick: position 3, not ID 10, and no arrangement")
        << c << TFormAction([=](auto& f) { Choose(console(f)->consoleSwitchType, 3); })
        << QStringList{"001c030000000000"} << Field(&TJumpseatInterface::GetSwitchTypeIndex) << 3;
    QTest::newRow("arrangements go as codes 15, 14, 10") << c << TFormAction([=](auto& f) {
        Choose(console(f)->consoleSwitchType, 1);
        Choose(console(f)->consolePadArrangement, 0);
        Choose(console(f)->consolePadArrangement, 1);
        Choose(console(f)->consolePadArrangement, 2);
    }) << QStringList{"001c010000000000", "001d0f0000000000", "001d0e0000000000", "001d0a0000000000"}
                                                         << Field(&TJumpseatInterface::GetPadArrangement) << 10;
    QTest::newRow("jump sound") << c << TFormAction([=](auto& f) { Choose(console(f)->consoleJumpSound, 2); })
                                << QStringList{"001e020000000000"} << Field(&TJumpseatInterface::GetJumpSoundIndex)
                                << 2;
    QTest::newRow("auto-start clock") << c
                                      << TFormAction([=](auto& f) { Choose(console(f)->consoleAutoStartClock, 9); })
                                      << QStringList{"001f090000000000"}
                                      << Field(&TJumpseatInterface::GetAutoStartClockIndex) << 9;
    QTest::newRow("timeout music") << c << TFormAction([=](auto& f) { Choose(console(f)->consoleTimeoutMusic, 11); })
                                   << QStringList{"00200b0000000000"}
                                   << Field(&TJumpseatInterface::GetTimeoutMusicIndex) << 11;
    QTest::newRow("wireless strength") << c
                                       << TFormAction([=](auto& f) { Choose(console(f)->consoleWirelessStrength, 3); })
                                       << QStringList{"0021030000000000"}
                                       << Field(&TJumpseatInterface::GetWirelessStrengthIndex) << 3;
    QTest::newRow("FM pitch 440 Hz") << m << TFormAction([=](auto& f) {
        fm(f)->consoleFMSpeakerPitch->SetPosition(1000);
        fm(f)->consoleFMSpeakerPitch->SetPosition(440);
    }) << QStringList{"001203e800000000", "001201b800000000"}
                                     << Field(&TJumpseatInterface::GetBaseSpeakerFrequency) << 440;
    QTest::newRow("FM volume 1 goes as 0") << m << TFormAction([=](auto& f) {
        fm(f)->consoleFMSpeakerVolume->SetPosition(2);
        fm(f)->consoleFMSpeakerVolume->SetPosition(1);
    }) << QStringList{"0013010000000000", "0013000000000000"}
                                           << Field(&TJumpseatInterface::GetSpeakerVolume) << 1;
    QTest::newRow("FM override check box")
        << m << TFormAction([=](auto& f) { fm(f)->consoleFMBatterySaver->click(); }) << QStringList{"0016010000000000"}
        << Field(&TJumpseatInterface::GetBatterySaver) << 1;
    QTest::newRow("FM lock first jump on, then off") << m << TFormAction([=](auto& f) {
        fm(f)->consoleFMLockFirstJump->click();
        fm(f)->consoleFMLockFirstJump->click();
    }) << QStringList{"0017010000000000", "0017000000000000"}
                                                     << Field(&TJumpseatInterface::GetLockPrejump) << 0;
    QTest::newRow("FM sound for jumps") << m << TFormAction([=](auto& f) { Choose(fm(f)->consoleFMAudioCue, 2); })
                                        << QStringList{"0018020000000000"}
                                        << Field(&TJumpseatInterface::GetAudioCueIndex) << 2;
    QTest::newRow("FM delay to arm") << m << TFormAction([=](auto& f) { Choose(fm(f)->consoleFMDelayToArm, 6); })
                                     << QStringList{"0019060000000000"}
                                     << Field(&TJumpseatInterface::GetDelayToArmIndex) << 6;
    QTest::newRow("FM seat-off clicks carry the seconds too")
        << m << TFormAction([=](auto& f) { fm(f)->consoleFMSeatOffClicks->setValue(5); })
        << QStringList{"001a050200000000"} << Field(&TJumpseatInterface::GetSeatOffClicks) << 5;
    QTest::newRow("FM seat-off seconds carry the clicks too")
        << m << TFormAction([=](auto& f) { Choose(fm(f)->consoleFMSeatOffSeconds, 6); })
        << QStringList{"001a030600000000"} << Field(&TJumpseatInterface::GetSeatOffSecondsIndex) << 6;
    QTest::newRow("FM switch type sends nothing")
        << m << TFormAction([=](auto& f) { fm(f)->consoleFMLegacyPads->click(); }) << QStringList{} << TField() << 0;
}

void tst_PelloraForm::settingSends()
{
    QFETCH(int, productId);
    QFETCH(TFormAction, action);
    QFETCH(QStringList, written);
    QFETCH(TField, field);
    QFETCH(int, value);
    Attach(quint16(productId));
    FakeHid::Bus().ClearWritten(fBox);
    action(*fForm);
    QCOMPARE(Hex(FakeHid::Written(fBox)), written);
    if (field)
        QCOMPARE(field(*fForm->Driver()), value);
}

void tst_PelloraForm::ledBrightnessKeepsTheDisplayLit()
{
    Attach(PID_CONSOLE);
    FakeHid::Bus().ClearWritten(fBox);
    QTimer* ledOff = fForm->Commands()->LEDOffTimer();
    fForm->ConsoleSettings()->consoleLEDBrightness->SetPosition(4);
    QVERIFY(ledOff->isActive());
    QVERIFY(ledOff->isSingleShot());
    QCOMPARE(ledOff->interval(), 2000);
    QCOMPARE(FakeHid::WrittenCommands(fBox), QList<quint8>{CMD_SETLEDBRIGHT}); // blanked only when the timer ends
    fForm->Commands()->LEDOffTimerTimer();
    QVERIFY(!ledOff->isActive());
    QCOMPARE(FakeHid::WrittenCommands(fBox), (QList<quint8>{CMD_SETLEDBRIGHT, CMD_BLANKDEVICEMEDIA}));
}

void tst_PelloraForm::reportSetsControl_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown"); // the control's value, and its label where it has one
    const int c = PID_CONSOLE;
    const int m = PID_CONSOLE_FM;
    QTest::newRow("pitch") << c << Report("880a28") << "consoleSpeakerPitch"
                           << "2600 2600 Hz";
    QTest::newRow("volume") << c << Report("8909") << "consoleSpeakerVolume"
                            << "10 100%";
    QTest::newRow("LED brightness") << c << Report("8a00") << "consoleLEDBrightness"
                                    << "1 10%";
    QTest::newRow("LCD brightness") << c << Report("8b04") << "consoleLCDBrightness"
                                    << "5 50%";
    QTest::newRow("battery saver") << c << Report("8c01") << "consoleBatterySaver"
                                   << "1";
    QTest::newRow("quiz style") << c << Report("9103") << "consoleQuizStyle"
                                << "3";
    QTest::newRow("switch type") << c << Report("9209") << "consoleSwitchType"
                                 << "9";
    QTest::newRow("arrangement code 14") << c << Report("930e") << "consolePadArrangement"
                                         << "1";
    QTest::newRow("arrangement code 10") << c << Report("930a") << "consolePadArrangement"
                                         << "2";
    QTest::newRow("arrangement code 12 changes nothing") << c << Report("930c") << "consolePadArrangement"
                                                         << "0";
    QTest::newRow("jump sound") << c << Report("9402") << "consoleJumpSound"
                                << "2";
    QTest::newRow("auto-start clock") << c << Report("9505") << "consoleAutoStartClock"
                                      << "5";
    QTest::newRow("timeout music") << c << Report("960b") << "consoleTimeoutMusic"
                                   << "11";
    QTest::newRow("wireless installed") << c << Report("970102") << "consoleWirelessStrength"
                                        << "2 enabled";
    QTest::newRow("wireless missing") << c << Report("970001") << "consoleWirelessStrength"
                                      << "1 disabled";
    QTest::newRow("FM pitch") << m << Report("880bb8") << "consoleFMSpeakerPitch"
                              << "3000 3000 Hz";
    QTest::newRow("FM volume") << m << Report("8904") << "consoleFMSpeakerVolume"
                               << "5 50%";
    QTest::newRow("FM LED brightness") << m << Report("8a09") << "consoleFMLEDBrightness"
                                       << "10 100%";
    QTest::newRow("FM override") << m << Report("8c01") << "consoleFMBatterySaver"
                                 << "1";
    QTest::newRow("FM lock first jump") << m << Report("8d01") << "consoleFMLockFirstJump"
                                        << "1";
    QTest::newRow("FM sound for jumps") << m << Report("8e01") << "consoleFMAudioCue"
                                        << "1";
    QTest::newRow("FM delay to arm") << m << Report("8f03") << "consoleFMDelayToArm"
                                     << "3";
    QTest::newRow("FM seat-off clicks") << m << Report("900405") << "consoleFMSeatOffClicks"
                                        << "4";
    QTest::newRow("FM seat-off seconds") << m << Report("900405") << "consoleFMSeatOffSeconds"
                                         << "5";
}

// What a control shows, as one text: its value, then its label or enabled state where that matters.
static QString Shown(QWidget* page, const QString& name)
{
    QWidget* w = page->findChild<QWidget*>(name);
    if (auto* slider = qobject_cast<QSlider*>(w))
        return QString::number(slider->value()) + QLatin1Char(' ') +
               page->findChild<QLabel*>(name + QStringLiteral("Label"))->text();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return QString::number(box->isChecked());
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(spin->value());
    auto* list = qobject_cast<QComboBox*>(w);
    if (!list)
        return QStringLiteral("no control ") + name;
    if (name == QStringLiteral("consoleWirelessStrength"))
        return QString::number(list->currentIndex()) + (list->isEnabled() ? " enabled" : " disabled");
    return QString::number(list->currentIndex());
}

void tst_PelloraForm::reportSetsControl()
{
    QFETCH(int, productId);
    QFETCH(QByteArray, report);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    Attach(quint16(productId));
    FakeHid::Bus().ClearWritten(fBox);
    FakeHid::Queue(fBox, report);
    ProcessReports(1);
    QCOMPARE(Shown(fForm.get(), control), shown);
    QCOMPARE(Hex(FakeHid::Written(fBox)), QStringList{}); // nothing goes back to the box
    QVERIFY(!fForm->Commands()->LEDOffTimer()->isActive());
    QVERIFY(fForm->HandleEvents());
}

void tst_PelloraForm::switchTypeOpensTheArrangementList()
{
    Attach(PID_CONSOLE);
    TConsoleSettings* console = fForm->ConsoleSettings();
    QVERIFY(!console->consolePadArrangement->isEnabled());
    FakeHid::Queue(fBox, Report("9201")); // reported: the list stays as it was
    ProcessReports(1);
    QVERIFY(!console->consolePadArrangement->isEnabled());
    Choose(console->consoleSwitchType, 9);
    QVERIFY(console->consolePadArrangement->isEnabled());
    QVERIFY(console->consolePadArrangementLabel->isEnabled());
    Choose(console->consolePadArrangement, 2);
    FakeHid::Bus().ClearWritten(fBox);
    Choose(console->consoleSwitchType, 0);
    QVERIFY(!console->consolePadArrangement->isEnabled());
    QVERIFY(!console->consolePadArrangementLabel->isEnabled());
    QCOMPARE(console->consolePadArrangement->currentIndex(), 0);
    QCOMPARE(Hex(FakeHid::Written(fBox)), QStringList{"001c000000000000"});
}

void tst_PelloraForm::AttachWithOwnerLines(quint16 productId, const char* line1, const char* line2)
{
    fBox = FakeHid::Bus().AddBox(productId, L"BOX1");
    FakeHid::Bus().ScriptVersion(fBox, "0123");
    FakeHid::Bus().ScriptOwnerLines(fBox, line1, line2);
    Open();
    // The version report, then the eight groups of the owner lines.
    QTRY_VERIFY(!fForm->SavedPropertyLine1().isEmpty());
}

void tst_PelloraForm::emptyOwnerLinesShowPlaceholders()
{
    AttachWithOwnerLines(PID_CONSOLE, "", "");
    const TPropertyOfGroup* lines = fForm->PropertyOfGroup(atConsole);
    QCOMPARE(lines->Line1(), QStringLiteral("ENTER UP TO 18"));
    QCOMPARE(lines->Line2(), QStringLiteral("CHARS PER LINE"));
    QCOMPARE(fForm->SavedPropertyLine2(), QStringLiteral("CHARS PER LINE"));
    QCOMPARE(fForm->PropertyOfGroup(atConsoleFM)->Line1(), QString());
}

// Filling the edits from the box is no edit: the placeholders must never reach the box.
void tst_PelloraForm::ownerLinesFromTheBoxAreNotWrittenBack()
{
    AttachWithOwnerLines(PID_CONSOLE_FM, "", "");
    QCOMPARE(fForm->PropertyOfGroup(atConsoleFM)->Line2(), QStringLiteral("CHARS PER LINE"));
    QVERIFY(!fForm->PropertyOfTimer()->isActive());
    QVERIFY(!FakeHid::WrittenCommands(fBox).contains(CMD_SETPROPERTY));
}

void tst_PelloraForm::typedOwnerLinesGoToTheBoxWhenTheTimerEnds()
{
    AttachWithOwnerLines(PID_CONSOLE, "FIRST CHURCH", "QUIZ TEAM");
    TPropertyOfGroup* lines = fForm->PropertyOfGroup(atConsole);
    QCOMPARE(lines->Line1(), QStringLiteral("FIRST CHURCH"));
    QTimer* timer = fForm->PropertyOfTimer();
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
    FakeHid::Bus().ClearWritten(fBox);

    lines->Line2Edit()->setFocus();
    lines->Line2Edit()->end(false);
    QTest::keyClicks(lines->Line2Edit(), " b");
    QCOMPARE(lines->Line2(), QStringLiteral("QUIZ TEAM B")); // capitals only
    QVERIFY(timer->isActive());
    QCOMPARE(Hex(FakeHid::Written(fBox)), QStringList{}); // not at each keystroke

    fForm->PropertyOfTimerTimer();
    QVERIFY(!timer->isActive());
    // Group 1 goes at once: "FIRST" from line 1; the box's acknowledgements fetch the rest.
    QCOMPARE(Hex(FakeHid::Written(fBox)).value(0), QStringLiteral("000e014649525354"));
    QTRY_COMPARE(FakeHid::WrittenCommands(fBox).size(), 8);
    QTRY_VERIFY(!fForm->Driver()->WritingPropertyLines());
    QCOMPARE(QString::fromStdString(FakeHid::Bus().OwnerLine(fBox, 1)), QStringLiteral("FIRST CHURCH"));
    QCOMPARE(QString::fromStdString(FakeHid::Bus().OwnerLine(fBox, 2)), QStringLiteral("QUIZ TEAM B"));
    QCOMPARE(fForm->SavedPropertyLine2(), QStringLiteral("QUIZ TEAM B"));
}

void tst_PelloraForm::ownerLinesHoldEighteenCharacters()
{
    AttachWithOwnerLines(PID_CONSOLE, "A", "B");
    QLineEdit* edit = fForm->PropertyOfGroup(atConsole)->Line1Edit();
    QCOMPARE(edit->maxLength(), 18);
    QCOMPARE(edit->alignment(), Qt::AlignCenter);
    edit->setFocus();
    QTest::keyClicks(edit, "abcdefghijklmnopqrstuvwxyz");
    QCOMPARE(edit->text(), QStringLiteral("AABCDEFGHIJKLMNOPQ"));
}

void tst_PelloraForm::typingInTheOtherPageDoesNothing()
{
    AttachWithOwnerLines(PID_CONSOLE, "A", "B");
    QTest::keyClicks(fForm->PropertyOfGroup(atConsoleFM)->Line1Edit(), "X");
    QVERIFY(!fForm->PropertyOfTimer()->isActive());
}

// Lines typed for one box must not be written to the box that takes its place.
void tst_PelloraForm::ownerLineTimerStopsWhenTheBoxChanges()
{
    AttachWithOwnerLines(PID_CONSOLE, "FIRST CHURCH", "QUIZ TEAM");
    QTest::keyClicks(fForm->PropertyOfGroup(atConsole)->Line1Edit(), "X");
    QVERIFY(fForm->PropertyOfTimer()->isActive());
    FakeHid::Bus().Unplug(fBox);
    QTRY_VERIFY(fForm->Driver()->Polling());
    fForm->Driver()->CheckAttachDetach();
    QVERIFY(!fForm->PropertyOfTimer()->isActive());
}

void tst_PelloraForm::restoreFactorySettings()
{
    Attach(PID_CONSOLE);
    FakeHid::Bus().ClearWritten(fBox);
    fForm->Page(pgConsole)->findChild<QPushButton*>(QStringLiteral("consoleRestoreFactorySettings"))->click();
    QCOMPARE(Hex(FakeHid::Written(fBox)), (QStringList{"004f000000000000", "004e000000000000", "000d010000000000"}));
}

void tst_PelloraForm::closingDisconnectsTheBox()
{
    Attach(PID_INTERFACE);
    FakeHid::Bus().ClearWritten(fBox);
    QVERIFY(fForm->close());
    QCOMPARE(Hex(FakeHid::Written(fBox)), QStringList{"000c000000000000"});
    QCOMPARE(fForm->Driver(), nullptr);
    QCOMPARE(FakeHid::Bus().OpenHandles(fBox), 0);
}

QTEST_MAIN(tst_PelloraForm)
#include "tst_PelloraForm.moc"
