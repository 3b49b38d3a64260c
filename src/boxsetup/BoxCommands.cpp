#include "boxsetup/BoxCommands.h"
#include "boxsetup/SettingLists.h"
#include "seatbox/JumpseatInterface.h"
#include <QTimer>

TBoxCommands::TBoxCommands(QObject* parent) : QObject(parent), fLEDOffTimer(new QTimer(this))
{
    fLEDOffTimer->setObjectName(QStringLiteral("LEDOffTimer"));
    fLEDOffTimer->setSingleShot(true);
    fLEDOffTimer->setInterval(LED_OFF_DELAY);
    connect(fLEDOffTimer, &QTimer::timeout, this, &TBoxCommands::LEDOffTimerTimer);
}

void TBoxCommands::SendSpeakerFrequency(int hertz)
{
    if (!fDriver)
        return;
    const int frequency = qBound(MIN_SPEAKER_FREQUENCY, hertz, MAX_SPEAKER_FREQUENCY);
    fDriver->SetBaseSpeakerFrequency(frequency);
    // Big-endian: the high byte first.
    fDriver->SendConfigValueToDevice(CMD_SETSPKFREQ, frequency / 256, frequency % 256);
}

void TBoxCommands::SendSpeakerVolume(int level)
{
    if (!fDriver)
        return;
    const int volume = qBound(MIN_LEVEL, level, MAX_LEVEL);
    fDriver->SetSpeakerVolume(quint8(volume));
    fDriver->SendConfigValueToDevice(CMD_SETSPKVOLUME, volume - 1);
}

void TBoxCommands::SendLEDBrightness(int level)
{
    if (!fDriver)
        return;
    const int brightness = qBound(MIN_LEVEL, level, MAX_LEVEL);
    fDriver->SetLEDBrightness(quint8(brightness));
    fDriver->SendConfigValueToDevice(CMD_SETLEDBRIGHT, brightness - 1);
    fLEDOffTimer->start(); // started anew at every change
}

void TBoxCommands::SendLCDBrightness(int level)
{
    if (!fDriver)
        return;
    const int brightness = qBound(MIN_LEVEL, level, MAX_LEVEL);
    fDriver->SetLCDBrightness(quint8(brightness));
    fDriver->SendConfigValueToDevice(CMD_SETLCDBRIGHT, brightness - 1);
}

// The driver's Boolean form sends 1 for false, so the check box goes in negated.
void TBoxCommands::SendBatterySaver(bool checked)
{
    if (!fDriver)
        return;
    fDriver->SetBatterySaver(checked);
    fDriver->SendConfigValueToDevice(CMD_SETBATTERYSAVER, !checked);
}

void TBoxCommands::SendLockFirstJump(bool checked)
{
    if (!fDriver)
        return;
    fDriver->SetLockPrejump(checked);
    fDriver->SendConfigValueToDevice(CMD_SETLOCKFIRSTJUMP, !checked);
}

void TBoxCommands::SendListPosition(quint8 command, int position, int rows)
{
    if (!fDriver || rows <= 0)
        return;
    const int index = qBound(0, position, rows - 1);
    StoreListPosition(command, quint8(index));
    fDriver->SendConfigValueToDevice(command, index);
}

// The driver's copy of the setting that the command changes.
void TBoxCommands::StoreListPosition(quint8 command, quint8 index)
{
    switch (command) {
    case CMD_SETAUDIOCUE: fDriver->SetAudioCueIndex(index); break;
    case CMD_SETDELAYTOARM: fDriver->SetDelayToArmIndex(index); break;
    case CMD_SETQUIZSTYLE: fDriver->SetQuizStyleIndex(index); break;
    case CMD_SETSWITCHTYPE: fDriver->SetSwitchTypeIndex(index); break;
    case CMD_SETJUMPSOUND: fDriver->SetJumpSoundIndex(index); break;
    case CMD_SETAUTOCLOCK: fDriver->SetAutoStartClockIndex(index); break;
    case CMD_SETTIMEOUTMUSIC: fDriver->SetTimeoutMusicIndex(index); break;
    case CMD_SETWIRELESS: fDriver->SetWirelessStrengthIndex(index); break;
    default: break;
    }
}

void TBoxCommands::SendPadArrangement(int position)
{
    if (!fDriver)
        return;
    const int code = SettingLists::PadArrangementCode(qBound(0, position, 2));
    fDriver->SetPadArrangement(quint8(code));
    fDriver->SendConfigValueToDevice(CMD_SETPADARRANGEMENT, code);
}

void TBoxCommands::SendSeatOffParms(int clicks, int secondsPosition, int secondsRows)
{
    if (!fDriver || secondsRows <= 0)
        return;
    const int boundClicks = qBound(MIN_SEAT_OFF_CLICKS, clicks, MAX_SEAT_OFF_CLICKS);
    const int secondsIndex = qBound(0, secondsPosition, secondsRows - 1);
    // Both go together on the wire, so the driver keeps both as sent.
    fDriver->SetSeatOffClicks(quint8(boundClicks));
    fDriver->SetSeatOffSecondsIndex(quint8(secondsIndex));
    fDriver->SendConfigValueToDevice(CMD_SETSEATOFFPARMS, boundClicks, secondsIndex);
}

void TBoxCommands::LEDOffTimerTimer()
{
    fLEDOffTimer->stop();
    if (fDriver)
        fDriver->BlankDeviceMedia();
}
