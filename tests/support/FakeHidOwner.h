#pragma once
#include "seatbox/JumpseatInterface.h"
#include <QObject>
#include <QStringList>

// An owner window for driver tests: it publishes every handler name the programs bind and
// records each call by name, with what the driver reported at that moment.
class TFakeHidOwner : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    QList<quint8> attachedAtDeviceChange;
    QList<TAttachType> typeAtDeviceChange;
    std::function<void(const QString& name)> onCall; // runs inside the callback

    // Binds all 31 slots to their usual names.
    void BindAll(TJumpseatInterface& driver);
    static const char* const HandlerNames[TOTAL_CALLBACKS];

    Q_INVOKABLE void HandleDeviceChange(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashStart(TJumpseatInterface*) { Record("HandleFlashStart"); }
    Q_INVOKABLE void HandleFlashDone(TJumpseatInterface*) { Record("HandleFlashDone"); }
    Q_INVOKABLE void HandleMissingInterfaceHexFile(TJumpseatInterface*) { Record("HandleMissingInterfaceHexFile"); }
    Q_INVOKABLE void HandleMissingConsoleHexFile(TJumpseatInterface*) { Record("HandleMissingConsoleHexFile"); }
    Q_INVOKABLE void HandleMissingConsoleFMHexFile(TJumpseatInterface*) { Record("HandleMissingConsoleFMHexFile"); }
    Q_INVOKABLE void HandleJump(TJumpseatInterface*) { Record("HandleJump"); }
    Q_INVOKABLE void HandleSeatInfo(TJumpseatInterface*) { Record("HandleSeatInfo"); }
    Q_INVOKABLE void HandleFirmwareLevelUpdate(TJumpseatInterface*) { Record("HandleFirmwareLevelUpdate"); }
    Q_INVOKABLE void HandlePropertyOfAvailable(TJumpseatInterface*) { Record("HandlePropertyOfAvailable"); }
    Q_INVOKABLE void HandleBeepSupport(TJumpseatInterface*) { Record("HandleBeepSupport"); }
    Q_INVOKABLE void HandleAllReseated(TJumpseatInterface*) { Record("HandleAllReseated"); }
    Q_INVOKABLE void HandleBaseSpeakerFrequency(TJumpseatInterface*) { Record("HandleBaseSpeakerFrequency"); }
    Q_INVOKABLE void HandleSpeakerVolume(TJumpseatInterface*) { Record("HandleSpeakerVolume"); }
    Q_INVOKABLE void HandleLEDBrightness(TJumpseatInterface*) { Record("HandleLEDBrightness"); }
    Q_INVOKABLE void HandleLCDBrightness(TJumpseatInterface*) { Record("HandleLCDBrightness"); }
    Q_INVOKABLE void HandleBatterySaver(TJumpseatInterface*) { Record("HandleBatterySaver"); }
    Q_INVOKABLE void HandleQuizStyle(TJumpseatInterface*) { Record("HandleQuizStyle"); }
    Q_INVOKABLE void HandleSwitchType(TJumpseatInterface*) { Record("HandleSwitchType"); }
    Q_INVOKABLE void HandlePadArrangement(TJumpseatInterface*) { Record("HandlePadArrangement"); }
    Q_INVOKABLE void HandleJumpSound(TJumpseatInterface*) { Record("HandleJumpSound"); }
    Q_INVOKABLE void HandleAutostartClock(TJumpseatInterface*) { Record("HandleAutostartClock"); }
    Q_INVOKABLE void HandleTimeoutMusic(TJumpseatInterface*) { Record("HandleTimeoutMusic"); }
    Q_INVOKABLE void HandleWirelessStrength(TJumpseatInterface*) { Record("HandleWirelessStrength"); }
    Q_INVOKABLE void HandleLockFirstJump(TJumpseatInterface*) { Record("HandleLockFirstJump"); }
    Q_INVOKABLE void HandleAudioCue(TJumpseatInterface*) { Record("HandleAudioCue"); }
    Q_INVOKABLE void HandleDelayToArm(TJumpseatInterface*) { Record("HandleDelayToArm"); }
    Q_INVOKABLE void HandleSeatOffParms(TJumpseatInterface*) { Record("HandleSeatOffParms"); }
    Q_INVOKABLE void HandleConsoleButtonPressed(TJumpseatInterface*) { Record("HandleConsoleButtonPressed"); }
    Q_INVOKABLE void HandleConsoleButtonReleased(TJumpseatInterface*) { Record("HandleConsoleButtonReleased"); }
    Q_INVOKABLE void HandleDebugInfo(TJumpseatInterface*) { Record("HandleDebugInfo"); }

private:
    void Record(const char* name);
};
