// The window's seat-box callbacks and the operator's commands to the box.
#include "boxsetup/BoxCommands.h"
#include "boxsetup/ConsoleFMSettings.h"
#include "boxsetup/ConsoleSettings.h"
#include "boxsetup/FirmwareGroup.h"
#include "boxsetup/PelloraForm.h"
#include "boxsetup/PropertyOfGroup.h"
#include "platform/Dialogs.h"
#include "platform/PopupMessage.h"
#include "seatbox/JumpseatInterface.h"
#include <QTimer>

namespace BoxSetup {

template <typename F> void TPelloraForm::FromBox(F&& show)
{
    const bool handleEvents = fHandleEvents;
    fHandleEvents = false;
    show();
    fHandleEvents = handleEvents;
}

void TPelloraForm::HandleDeviceChange(TJumpseatInterface* sender)
{
    Log(QStringLiteral("TPelloraForm.HandleDeviceChange"));
    // Lines typed for the box that was there must not go to whatever box comes next.
    fPropertyOfTimer->stop();
    const TAttachType kind = sender->AttachType();
    if (kind == atNone) {
        if (CurrentPage() != pgUpdateFirmware)
            ShowPage(pgNoneAttached);
        return;
    }
    if (kind == atInterface)
        ShowPage(pgInterface);
    else if (kind == atConsole) {
        ShowPage(pgConsole);
        sender->GetConfigurationValues();
    } else if (kind == atConsoleFM)
        ShowPage(pgConsoleFM);
    sender->GetVersion(); // answered by the version, then the owner lines
    savedPropertyLine1.clear();
    savedPropertyLine2.clear();
}

void TPelloraForm::HandlePropertyOfAvailable(TJumpseatInterface* sender)
{
    Log(QStringLiteral("TPelloraForm.HandlePropertyOfAvailable"));
    savedPropertyLine1 = sender->GetPropertyLine1();
    savedPropertyLine2 = sender->GetPropertyLine2();
    if (savedPropertyLine1.isEmpty() && savedPropertyLine2.isEmpty()) {
        savedPropertyLine1 = QString::fromLatin1(EMPTY_LINE_1);
        savedPropertyLine2 = QString::fromLatin1(EMPTY_LINE_2);
    }
    if (TPropertyOfGroup* group = PropertyOfGroup(sender->AttachType()))
        group->SetLines(savedPropertyLine1, savedPropertyLine2);
}

void TPelloraForm::HandleFirmwareLevelUpdate(TJumpseatInterface* sender)
{
    Log(QStringLiteral("TPelloraForm.HandleFirmwareLevelUpdate"));
    FirmwareGroup(sender->AttachType())->ShowLevels(sender->FirmwareInstalled(), sender->FirmwareAvailable());
}

// --- settings reported by the box ----------------------------------------------------------

void TPelloraForm::HandleBaseSpeakerFrequency(TJumpseatInterface* sender)
{
    const int hertz = sender->GetBaseSpeakerFrequency();
    FromBox([&] {
        if (sender->AttachType() == atConsole)
            fConsoleSettings->ShowSpeakerFrequency(hertz);
        else if (sender->AttachType() == atConsoleFM)
            fConsoleFMSettings->ShowSpeakerFrequency(hertz);
    });
}

void TPelloraForm::HandleSpeakerVolume(TJumpseatInterface* sender)
{
    const int level = sender->GetSpeakerVolume();
    FromBox([&] {
        if (sender->AttachType() == atConsole)
            fConsoleSettings->ShowSpeakerVolume(level);
        else if (sender->AttachType() == atConsoleFM)
            fConsoleFMSettings->ShowSpeakerVolume(level);
    });
}

void TPelloraForm::HandleLEDBrightness(TJumpseatInterface* sender)
{
    const int level = sender->GetLEDBrightness();
    FromBox([&] {
        if (sender->AttachType() == atConsole)
            fConsoleSettings->ShowLEDBrightness(level);
        else if (sender->AttachType() == atConsoleFM)
            fConsoleFMSettings->ShowLEDBrightness(level);
    });
}

void TPelloraForm::HandleLCDBrightness(TJumpseatInterface* sender)
{
    if (sender->AttachType() == atConsole)
        FromBox([&] { fConsoleSettings->ShowLCDBrightness(sender->GetLCDBrightness()); });
}

void TPelloraForm::HandleBatterySaver(TJumpseatInterface* sender)
{
    const bool on = sender->GetBatterySaver();
    FromBox([&] {
        if (sender->AttachType() == atConsole)
            fConsoleSettings->ShowBatterySaver(on);
        else if (sender->AttachType() == atConsoleFM)
            fConsoleFMSettings->ShowBatterySaver(on);
    });
}

void TPelloraForm::HandleQuizStyle(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowQuizStyle(sender->GetQuizStyleIndex()); });
}

void TPelloraForm::HandleSwitchType(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowSwitchType(sender->GetSwitchTypeIndex()); });
}

void TPelloraForm::HandlePadArrangement(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowPadArrangement(sender->GetPadArrangement()); });
}

void TPelloraForm::HandleJumpSound(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowJumpSound(sender->GetJumpSoundIndex()); });
}

void TPelloraForm::HandleAutostartClock(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowAutoStartClock(sender->GetAutoStartClockIndex()); });
}

void TPelloraForm::HandleTimeoutMusic(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleSettings->ShowTimeoutMusic(sender->GetTimeoutMusicIndex()); });
}

void TPelloraForm::HandleWirelessStrength(TJumpseatInterface* sender)
{
    FromBox([&] {
        fConsoleSettings->ShowWirelessStrength(sender->GetWirelessStrengthIndex(), sender->GetWirelessInstalled());
    });
}

void TPelloraForm::HandleLockFirstJump(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleFMSettings->ShowLockFirstJump(sender->GetLockPrejump()); });
}

void TPelloraForm::HandleAudioCue(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleFMSettings->ShowAudioCue(sender->GetAudioCueIndex()); });
}

void TPelloraForm::HandleDelayToArm(TJumpseatInterface* sender)
{
    FromBox([&] { fConsoleFMSettings->ShowDelayToArm(sender->GetDelayToArmIndex()); });
}

void TPelloraForm::HandleSeatOffParms(TJumpseatInterface* sender)
{
    FromBox(
        [&] { fConsoleFMSettings->ShowSeatOffParms(sender->GetSeatOffClicks(), sender->GetSeatOffSecondsIndex()); });
}

// --- firmware ------------------------------------------------------------------------------

void TPelloraForm::HandleMissingInterfaceHexFile(TJumpseatInterface*)
{
    TPopupMessage::Show(this, QStringLiteral("INTERFACE.HEX update file missing. Update failed. Rebooting..."));
}

void TPelloraForm::HandleMissingConsoleHexFile(TJumpseatInterface*)
{
    TPopupMessage::Show(this, QStringLiteral("CONSOLE.HEX update file missing. Update failed. Rebooting..."));
}

void TPelloraForm::HandleMissingConsoleFMHexFile(TJumpseatInterface*)
{
    TPopupMessage::Show(this, QStringLiteral("CONSOLEFM.HEX update file missing. Update failed. Rebooting..."));
}

// A good update is followed by the box coming back with its new level, which says enough; a
// failed one may leave the box erased in its bootloader, and the operator must hear why.
void TPelloraForm::HandleFlashDone(TJumpseatInterface* sender)
{
    Log(QStringLiteral("TPelloraForm.HandleFlashDone"));
    if (!sender->FlashSucceeded())
        TDialogs::MessageDlg(sender->FlashError(), mtError, mbOK);
}

// No question is asked: the box restarts in its bootloader, and the driver flashes it when it
// finds it there.
void TPelloraForm::UpdateFirmwareClick()
{
    Log(QStringLiteral("TPelloraForm.UpdateFirmwareClick"));
    ShowPage(pgUpdateFirmware);
    if (fJumpseats)
        fJumpseats->RebootToBootloader();
}

void TPelloraForm::RestoreFactorySettingsClick()
{
    Log(QStringLiteral("TPelloraForm.RestoreFactorySettingsClick"));
    if (!fJumpseats)
        return;
    fJumpseats->RestoreFactorySettings();
    fJumpseats->GetConfigurationValues();
    fJumpseats->ReadPropertyLines();
}

// --- owner lines ---------------------------------------------------------------------------

// Only the operator's typing arrives here; each keystroke that leaves the lines different from
// what the box holds puts the write off for another PROPERTY_OF_DELAY.
void TPelloraForm::PropertyOfChange()
{
    const TPropertyOfGroup* group = PropertyOfGroup(AttachType());
    if (!group)
        return;
    if (group->Line1() != savedPropertyLine1 || group->Line2() != savedPropertyLine2) {
        fPropertyOfTimer->stop();
        fPropertyOfTimer->start();
    }
}

void TPelloraForm::PropertyOfTimerTimer()
{
    fPropertyOfTimer->stop();
    const TPropertyOfGroup* group = PropertyOfGroup(AttachType());
    if (!group || !fJumpseats)
        return;
    Log(QStringLiteral("TPelloraForm.PropertyOfTimerTimer"));
    fJumpseats->WritePropertyLines(group->Line1(), group->Line2());
    savedPropertyLine1 = group->Line1();
    savedPropertyLine2 = group->Line2();
}

} // namespace BoxSetup
