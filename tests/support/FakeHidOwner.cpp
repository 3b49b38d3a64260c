#include "FakeHidOwner.h"

const char* const TFakeHidOwner::HandlerNames[TOTAL_CALLBACKS] = {
    "HandleDeviceChange",
    "HandleFlashStart",
    "HandleFlashDone",
    "HandleMissingInterfaceHexFile",
    "HandleMissingConsoleHexFile",
    "HandleMissingConsoleFMHexFile",
    "HandleJump",
    "HandleSeatInfo",
    "HandleFirmwareLevelUpdate",
    "HandlePropertyOfAvailable",
    "HandleBeepSupport",
    "HandleAllReseated",
    "HandleBaseSpeakerFrequency",
    "HandleSpeakerVolume",
    "HandleLEDBrightness",
    "HandleLCDBrightness",
    "HandleBatterySaver",
    "HandleQuizStyle",
    "HandleSwitchType",
    "HandlePadArrangement",
    "HandleJumpSound",
    "HandleAutostartClock",
    "HandleTimeoutMusic",
    "HandleWirelessStrength",
    "HandleLockFirstJump",
    "HandleAudioCue",
    "HandleDelayToArm",
    "HandleSeatOffParms",
    "HandleConsoleButtonPressed",
    "HandleConsoleButtonReleased",
    "HandleDebugInfo",
};

void TFakeHidOwner::BindAll(TJumpseatInterface& driver)
{
    for (int slot = 0; slot < TOTAL_CALLBACKS; ++slot)
        driver.SetCallBack(this, HandlerNames[slot], TCallBacks(slot));
}

void TFakeHidOwner::HandleDeviceChange(TJumpseatInterface* sender)
{
    attachedAtDeviceChange.append(sender->TotalAttached());
    typeAtDeviceChange.append(sender->AttachType());
    Record("HandleDeviceChange");
}

void TFakeHidOwner::Record(const char* name)
{
    calls.append(QString::fromLatin1(name));
    if (onCall)
        onCall(calls.last());
}
