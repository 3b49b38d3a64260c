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
    fDriver->SendConfigValueToDevice(CMD_SETLEDBRIGHT, qBound(MIN_LEVEL, level, MAX_LEVEL) - 1);
    fLEDOffTimer->start(); // started anew at every change
}

void TBoxCommands::SendLCDBrightness(int level)
{
    if (!fDriver)
        return;
    fDriver->SendConfigValueToDevice(CMD_SETLCDBRIGHT, qBound(MIN_LEVEL, level, MAX_LEVEL) - 1);
}

// The driver's Boolean form sends 1 for false, so the check box goes in negated.
void TBoxCommands::SendBatterySaver(bool checked)
{
    if (fDriver)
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
    if (fDriver && rows > 0)
        fDriver->SendConfigValueToDevice(command, qBound(0, position, rows - 1));
}

void TBoxCommands::SendPadArrangement(int position)
{
    if (fDriver)
        fDriver->SendConfigValueToDevice(CMD_SETPADARRANGEMENT,
                                         SettingLists::PadArrangementCode(qBound(0, position, 2)));
}

void TBoxCommands::SendSeatOffParms(int clicks, int secondsPosition, int secondsRows)
{
    if (!fDriver || secondsRows <= 0)
        return;
    fDriver->SendConfigValueToDevice(CMD_SETSEATOFFPARMS, qBound(MIN_SEAT_OFF_CLICKS, clicks, MAX_SEAT_OFF_CLICKS),
                                     qBound(0, secondsPosition, secondsRows - 1));
}

void TBoxCommands::LEDOffTimerTimer()
{
    fLEDOffTimer->stop();
    if (fDriver)
        fDriver->BlankDeviceMedia();
}
