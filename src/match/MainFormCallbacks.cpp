// What the seat box reports reaches the screens here: the driver's callbacks, the seat states of
// the virtual-pads program, and the Equipment and Debugging pages that talk back to the box.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "platform/Dialogs.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "platform/VirtualSeatsServer.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatTables.h"
#include "seatbox/UpdateControl.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace {
constexpr quint8 CONFIG_SPEAKER_FREQUENCY = 18;
constexpr quint8 TEST_PLAY_SONG = 80;
constexpr quint8 TEST_WRITE_EEPROM = 81;
constexpr quint8 TEST_READ_EEPROM = 82;
constexpr quint8 TEST_LCD_BACKLIGHT = 83;
constexpr quint8 TEST_LCD_PATTERN = 85;
constexpr quint8 TEST_ALL = 86;
constexpr quint8 TEST_LED_BRIGHTNESS = 88;
constexpr quint8 TEST_READ_SWITCHES = 89;
constexpr quint8 TEST_BATTERY = 90;
constexpr int PROPERTY_LINE_LENGTH = 18;

const QString UNATTACHED = QStringLiteral("USB Unattached");

bool HasOwnerLines(TAttachType type)
{
    return type == atInterfaceII || type == atInterfaceBT || type == atConsole || type == atConsoleII ||
           type == atConsoleFM;
}

// The box's owner lines hold printable ASCII only, and 18 of them at most.
QString OwnerLine(const QString& text)
{
    QString line;
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && line.size() < PROPERTY_LINE_LENGTH)
            line += c;
    return line;
}

QSize DisplaySize(const QString& item)
{
    const int open = int(item.lastIndexOf(QLatin1Char('(')));
    const QStringList parts = item.mid(open + 1).chopped(1).split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The driver's callbacks

void TMainForm::ShowSmartMessage(const QString& text)
{
    ui_SmartMessageBox->ShowText(text);
}

void TMainForm::HandleDeviceChange(TJumpseatInterface* sender)
{
    Log(QStringLiteral("HandleDeviceChange"));
    const bool announce = ui_SmartMessageBox->property("tag").toInt() > 0;
    if (sender->TotalAttached() > 0) {
        ui_LabelAttached->setText(sender->GetProductName());
        if (announce)
            ShowSmartMessage(ui_LabelAttached->text() + QStringLiteral(" has been attached."));
    } else {
        const QString was = ui_LabelAttached->text();
        ui_LabelAttached->setText(UNATTACHED);
        if (announce)
            ShowSmartMessage(was == UNATTACHED ? QStringLiteral("Pellora device has been detached.")
                                               : was + QStringLiteral(" has been detached."));
        ui_equipmentTestSeats->setChecked(false);
        if (fEngine && fEngine->GetOperatingState() == osArmed)
            fEngine->SetArmedState(asUnarmed);
    }
    ShowAttachedDevice();
    ui_SmartMessageBox->setProperty("tag", 1);
    if (gUpdateControl)
        gUpdateControl->UpdateDisplayElements();
}

void TMainForm::ShowAttachedDevice()
{
    if (fJumpseats->TotalAttached() == 0) {
        ui_equipmentUSBAttachedDeviceGB->setVisible(false);
        ui_equipmentPropertyOfGB->setVisible(false);
        ui_equipmentBeepFromBoxGB->setVisible(false);
        return;
    }
    ui_equipmentUSBAttachedDeviceGB->setVisible(true);
    ui_equipmentUSBAttachedVendor->setText(fJumpseats->GetManufacturer());
    ui_equipmentUSBAttachedDevice->setText(fJumpseats->GetProductName());
    if (HasOwnerLines(fJumpseats->AttachType())) {
        ui_equipmentPropertyOfGB->setVisible(true);
        savedPropertyLine1.clear();
        savedPropertyLine2.clear();
    } else {
        ui_equipmentPropertyOfGB->setVisible(false);
        ui_equipmentBeepFromBoxGB->setVisible(false);
    }
    fJumpseats->GetVersion();
    fJumpseats->GetBeepSupport();
}

void TMainForm::HandleFlashStart(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleFlashStart"));
    ShowSmartMessage(QStringLiteral("Updating firmware ..."));
}

void TMainForm::HandleFlashDone(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleFlashDone"));
    ShowSmartMessage(QStringLiteral("... update complete."));
}

void TMainForm::HandleMissingInterfaceHexFile(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleMissingInterfaceHexFile"));
    ShowSmartMessage(QStringLiteral("INTERFACE.HEX update file missing. Update failed. Rebooting..."));
}

void TMainForm::HandleMissingConsoleHexFile(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleMissingConsoleHexFile"));
    ShowSmartMessage(QStringLiteral("CONSOLE.HEX update file missing. Update failed. Rebooting..."));
}

void TMainForm::HandleMissingConsoleFMHexFile(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleMissingConsoleFMHexFile"));
    ShowSmartMessage(QStringLiteral("CONSOLEFM.HEX update file missing. Update failed. Rebooting..."));
}

void TMainForm::HandleJump(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleJump"));
    if (!fEngine || !gSS)
        return;
    gSS->SetJumpsCollected(gSS->GetJumpsCollected() + 1);
    fEngine->ManageMatchEvents(meJump, -1, -1);
}

void TMainForm::HandleSeatInfo(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleSeatInfo"));
    if (fEngine)
        fEngine->DisplayJump(false);
}

void TMainForm::HandleFirmwareLevelUpdate(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleFirmwareLevelUpdate"));
    if (gUpdateControl)
        gUpdateControl->UpdateDisplayElements();
}

// Filling the edits from the box leaves the save button disabled: they match the saved lines.
void TMainForm::HandlePropertyOfAvailable(TJumpseatInterface* sender)
{
    Log(QStringLiteral("HandlePropertyOfAvailable"));
    savedPropertyLine1 = sender->GetPropertyLine1();
    savedPropertyLine2 = sender->GetPropertyLine2();
    ui_equipmentPropertyOf1->setText(savedPropertyLine1);
    ui_equipmentPropertyOf2->setText(savedPropertyLine2);
    ui_equipmentPropertyOf1Change();
}

void TMainForm::HandleBeepSupport(TJumpseatInterface* sender)
{
    Log(QStringLiteral("HandleBeepSupport"));
    if (sender->DataRD()[2] == 0) {
        ui_equipmentBeepFromBoxGB->setVisible(false);
        return;
    }
    ui_equipmentBeepFromBoxGB->setVisible(true);
    sender->SetSpeakerVolume(ui_equipmentBeepFromBox->isChecked() ? quint8(ui_equipmentBeepFromBoxVolume->value()) : 0);
}

void TMainForm::HandleDebugInfo(TJumpseatInterface* sender)
{
    Log(QStringLiteral("HandleDebugInfo"));
    if (ui_PagerMatchControl->isTabVisible(ui_PagerMatchControl->indexOf(ui_PageDebug)))
        ui_debugVariablesMemo->appendPlainText(sender->DebugInfoString());
}

void TMainForm::HandleConsoleButtonPressed(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleConsoleButtonPressed"));
    if (fEngine)
        ui_ButtonArmMouseDown();
}

void TMainForm::HandleConsoleButtonReleased(TJumpseatInterface*)
{
    Log(QStringLiteral("HandleConsoleButtonReleased"));
    if (fEngine)
        ui_ButtonArmMouseUp();
}

// ---------------------------------------------------------------------------------------------
// Seat states from the virtual-pads program; the server answers each message with 1 itself.

void TMainForm::StartVirtualSeats()
{
    fVirtualSeats = new TVirtualSeatsServer(QString::fromLatin1(WindowTitles[WINDOW_VARNEK]), this);
    connect(fVirtualSeats, &TVirtualSeatsServer::SeatsReceived, this, &TMainForm::WMCopyData);
    fVirtualSeats->Listen();
}

// A message may come before the engine exists or after it is gone, while the window closes.
void TMainForm::WMCopyData(const TFourByteArray& seats)
{
    if (!fEngine)
        return;
    if (fJumpseats)
        fJumpseats->HandleDataFromVirtualSeats(seats);
    const quint32 word = quint32(seats[0]) | quint32(seats[1]) << 8 | quint32(seats[2]) << 16 | quint32(seats[3]) << 24;
    fEngine->ProcessVirtualSeatsJumpData(word);
}

// ---------------------------------------------------------------------------------------------
// The Equipment page

void TMainForm::ConnectEquipmentAndDebugPages()
{
    connect(ui_equipmentAttachedSwitches, &QComboBox::activated, this, &TMainForm::ui_equipmentAttachedSwitchesChange);
    connect(ui_equipmentTestSeats, &QPushButton::clicked, this, &TMainForm::ui_equipmentTestSeatsClick);
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        QPushButton* button = ui_equipmentPadOrientation[size_t(team)];
        connect(button, &QPushButton::clicked, this, [this, button] { padOrientationClick(button); });
    }
    for (QLineEdit* line : {ui_equipmentPropertyOf1, ui_equipmentPropertyOf2})
        connect(line, &QLineEdit::textChanged, this, &TMainForm::ui_equipmentPropertyOf1Change);
    connect(ui_equipmentPropertyOfSaveBTN, &QPushButton::clicked, this, &TMainForm::ui_equipmentPropertyOfSaveBTNClick);
    connect(ui_equipmentBeepFromBox, &QCheckBox::clicked, this, &TMainForm::ui_equipmentBeepFromBoxClick);
    connect(ui_equipmentBeepFromBoxVolume, &QSlider::valueChanged, this, &TMainForm::ui_equipmentBeepFromBoxClick);
    connect(ui_equipmentBeepFromBoxTestBTN, &QPushButton::clicked, this,
            &TMainForm::ui_equipmentBeepFromBoxTestBTNClick);
    connect(ui_debugGetVariableBTN, &QPushButton::clicked, this, &TMainForm::ui_debugGetVariableBTNClick);
    connect(ui_debugGetAllVariablesBTN, &QPushButton::clicked, this, &TMainForm::ui_debugGetAllVariablesBTNClick);
    connect(ui_debugClearVariableListBTN, &QPushButton::clicked, this, &TMainForm::ui_debugClearVariableListBTNClick);
    if (auto* tweak = ui_debugHardwareTweek->findChild<QButtonGroup*>())
        connect(tweak, &QButtonGroup::idClicked, this, &TMainForm::ui_debugHardwareTweekClick);
    for (QObject* control : ui_PageDebug->findChildren<QObject*>()) {
        if (!control->property("tag").isValid())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, [this, control] { TestConsoleClick(control); });
    }
    ui_debugConsoleLCDBacklightSpin->setProperty("tag", 4);
    connect(ui_debugConsoleLCDBacklightSpin, &QSpinBox::valueChanged, this,
            [this] { TestConsoleClick(ui_debugConsoleLCDBacklightSpin); });
    ui_debugConsoleLEDBrightness->setProperty("tag", 8);
    connect(ui_debugConsoleLEDBrightness, &QSlider::valueChanged, this,
            [this] { TestConsoleClick(ui_debugConsoleLEDBrightness); });
    connect(ui_debugDisplaySize, &QListWidget::currentRowChanged, this, &TMainForm::ui_debugDisplaySizeChange);
    connect(ui_debugSpeakerFrequency, &QSpinBox::valueChanged, this, &TMainForm::ui_debugSpeakerFrequencyChange);
}

void TMainForm::UnarmForEquipmentChange()
{
    if (fEngine)
        fEngine->SetArmedState(asUnarmed);
    ui_equipmentTestSeats->setChecked(false);
}

void TMainForm::SendPadOrientations()
{
    fJumpseats->SetSeatsOrderedLtoR(PadOrientation(1), PadOrientation(2), PadOrientation(3), PadOrientation(4));
}

void TMainForm::ui_equipmentAttachedSwitchesChange()
{
    const int previous = fJumpseats->GetSwitchInfoIndex();
    const int chosen = ui_equipmentAttachedSwitches->currentIndex();
    fJumpseats->SetSwitchInfoIndex(chosen);
    if (fJumpseats->GetPadsPerString() < fJumpseats->GetSeatsPerTeam()) {
        TDialogs::MessageDlg(QStringLiteral("You have chosen an equipment setting that will not support the desired "
                                            "number of quizzers per team. Please make another selection."),
                             mtInformation, mbOK, QStringLiteral("Invalid selection"));
        fJumpseats->SetSwitchInfoIndex(previous);
        ui_equipmentAttachedSwitches->setCurrentIndex(previous);
    } else {
        for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
            SetPadOrientation(team, fJumpseats->GetSeatsOrderedLtoRDEFAULT(team) ? 1 : 0);
        SendPadOrientations();
    }
    UnarmForEquipmentChange();
}

void TMainForm::ui_equipmentTestSeatsClick()
{
    if (fEngine) {
        fEngine->SetArmedState(asUnarmed);
        fEngine->SetTestingSeats(ui_equipmentTestSeats->isChecked());
    }
    if (ui_equipmentTestSeats->isChecked())
        fJumpseats->TestSeats();
}

void TMainForm::padOrientationClick(QPushButton* button)
{
    const int team = button->property("tag").toInt();
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX)
        return;
    SetPadOrientation(team, PadOrientation(team) == 1 ? 0 : 1);
    SendPadOrientations();
}

void TMainForm::ui_equipmentPropertyOf1Change()
{
    ui_equipmentPropertyOfSaveBTN->setEnabled(ui_equipmentPropertyOf1->text() != savedPropertyLine1 ||
                                              ui_equipmentPropertyOf2->text() != savedPropertyLine2);
}

// The box stores plain printable ASCII only; what it could not show is dropped before writing,
// and the edits show what the box now holds.
void TMainForm::ui_equipmentPropertyOfSaveBTNClick()
{
    const QString line1 = OwnerLine(ui_equipmentPropertyOf1->text());
    const QString line2 = OwnerLine(ui_equipmentPropertyOf2->text());
    fJumpseats->WritePropertyLines(line1, line2);
    savedPropertyLine1 = line1;
    savedPropertyLine2 = line2;
    ui_equipmentPropertyOf1->setText(line1);
    ui_equipmentPropertyOf2->setText(line2);
    ui_equipmentPropertyOfSaveBTN->setEnabled(false);
}

// The box sounds nothing while its buzzer group is hidden: no device, or one without a buzzer.
void TMainForm::ApplyBuzzerSettings()
{
    const bool on = ui_equipmentBeepFromBoxGB->isVisibleTo(ui_PageEquipment) && ui_equipmentBeepFromBox->isChecked();
    const int position = ui_equipmentBeepFromBoxVolume->value();
    fJumpseats->SetSpeakerVolume(on ? quint8(position) : 0);
    ui_equipmentBeepFromBoxVolume->setEnabled(ui_equipmentBeepFromBox->isChecked());
    ui_equipmentBeepFromBoxVolumeLabel->setText(QString::number(position * 10) + QLatin1Char('%'));
}

void TMainForm::ui_equipmentBeepFromBoxClick()
{
    ApplyBuzzerSettings();
    if (fJumpseats->GetSpeakerVolume() > 0)
        fJumpseats->BeepDevice();
}

void TMainForm::ui_equipmentBeepFromBoxTestBTNClick()
{
    fJumpseats->BeepDevice();
}

// ---------------------------------------------------------------------------------------------
// The Debugging page

void TMainForm::ui_debugGetVariableBTNClick()
{
    fJumpseats->GetDebugInfo(quint8(RadioIndex(ui_debugVariables) + 1));
}

void TMainForm::ui_debugGetAllVariablesBTNClick()
{
    fJumpseats->GetAllDebugInfo();
}

void TMainForm::ui_debugClearVariableListBTNClick()
{
    ui_debugVariablesMemo->clear();
}

void TMainForm::ui_debugHardwareTweekClick()
{
    fJumpseats->SetPullupTweak(RadioIndex(ui_debugHardwareTweek));
    UnarmForEquipmentChange();
}

// Typed numbers go to the box as their low 8 bits; text that is no whole number sends nothing.
bool TMainForm::EditByte(QLineEdit* edit, quint8& value)
{
    bool ok = false;
    const qint64 number = edit->text().trimmed().toLongLong(&ok);
    if (!ok) {
        ShowSmartMessage(QStringLiteral("'%1' is not a valid integer value").arg(edit->text()));
        return false;
    }
    value = quint8(number & 0xFF);
    return true;
}

void TMainForm::TestConsoleClick(QObject* control)
{
    const int tag = control->property("tag").toInt();
    TUSBReport buffer{};
    quint8 command = 0;
    switch (tag) {
    case 1:
        command = TEST_PLAY_SONG;
        if (!EditByte(ui_debugConsoleBuzzerEdit, buffer[2]))
            return;
        break;
    case 2:
        command = TEST_WRITE_EEPROM;
        if (!EditByte(ui_debugConsoleWriteEEPROMAddressEdit, buffer[2]) ||
            !EditByte(ui_debugConsoleWriteEEPROMEdit, buffer[3]))
            return;
        break;
    case 3:
        command = TEST_READ_EEPROM;
        if (!EditByte(ui_debugConsoleWriteEEPROMAddressEdit, buffer[2]))
            return;
        break;
    case 4:
        command = TEST_LCD_BACKLIGHT;
        buffer[2] = quint8(ui_debugConsoleLCDBacklightSpin->value());
        break;
    case 7: {
        std::array<quint8, 5> leds{};
        for (int n = 1; n <= 4; ++n)
            if (!EditByte(ui_debugConsoleLEDsEdit[size_t(n)], leds[size_t(n)]))
                return;
        fJumpseats->SetLEDs(leds[1], leds[2], leds[3], leds[4]);
        return;
    }
    case 8:
        command = TEST_LED_BRIGHTNESS;
        buffer[2] = quint8((ui_debugConsoleLEDBrightness->value() * 33) & 0xFF);
        break;
    case 9:
        command = TEST_ALL;
        buffer[2] = qobject_cast<QCheckBox*>(control) && qobject_cast<QCheckBox*>(control)->isChecked() ? 1 : 0;
        break;
    case 10: command = TEST_READ_SWITCHES; break;
    case 98: command = TEST_BATTERY; break;
    case 99: fJumpseats->RebootToBootloader(); return;
    default:
        if (tag < 150 || tag > 162)
            return;
        command = TEST_LCD_PATTERN;
        buffer[2] = quint8(tag);
        break;
    }
    fJumpseats->TestConsole(command, buffer);
}

void TMainForm::ui_debugDisplaySizeChange()
{
    const QListWidgetItem* item = ui_debugDisplaySize->currentItem();
    const QSize size = item ? DisplaySize(item->text()) : QSize();
    if (size.isValid())
        SetDisplaySize(size.width(), size.height());
}

void TMainForm::SetDisplaySize(int width, int height)
{
    resize(width, this->height());
    resize(this->width(), height);
}

void TMainForm::ui_debugSpeakerFrequencyChange()
{
    const int hertz = ui_debugSpeakerFrequency->value();
    fJumpseats->SendConfigValueToDevice(CONFIG_SPEAKER_FREQUENCY, hertz / 256, hertz % 256);
}
