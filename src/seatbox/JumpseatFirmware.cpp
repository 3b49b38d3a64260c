// The firmware side of the driver: the commands that move a box between run mode and its
// bootloader, the version and query reports, and the update itself.
#include "common/DebugLog.h"
#include "seatbox/JumpseatInterface.h"

bool TJumpseatInterface::FirmwareUpToDate() const
{
    Log("FirmwareUpToDate");
    const qint32 installed = fFirmwareInstalled.Key();
    return !(installed > 0 && installed < fFirmwareAvailable.Key());
}

bool TJumpseatInterface::RebootToBootloader()
{
    Log("RebootToBootloader");
    return WriteToDevice(CMD_REBOOT_TO_BOOTLOADER);
}

bool TJumpseatInterface::ResetBootloader()
{
    Log("ResetBootloader");
    return WriteToDevice(CMD_BOOT_RESET_DEVICE);
}

bool TJumpseatInterface::ResetInterface()
{
    Log("ResetInterface");
    return WriteToDevice(CMD_RESET);
}

qint32 TJumpseatInterface::StrTo2Or4Hex(const QString& text)
{
    const QString digits = text.toUpper().rightJustified(4, QLatin1Char('0'));
    qint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = i < digits.size() ? digits.at(i) : QChar('0');
        int d = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            d = c.unicode() - 'A' + 10;
        value = value * 16 + d;
    }
    return value;
}

// The pieces below belong to the firmware update: reading the image files and programming a
// box in its bootloader. Until it is in place a box that comes up in its bootloader is left
// as it is and the available level stays 0.0.0.0.

void TJumpseatInterface::ExamineFirmwareFile()
{
    fFirmwareAvailable = TFirmwareLevel{};
}

void TJumpseatInterface::RetrieveHexFile(const QString&)
{
    Log("RetrieveHexFile");
}

void TJumpseatInterface::ProgramFlashStart()
{
    Log("ProgramFlashStart");
}

void TJumpseatInterface::ProgramFlashContinue()
{
    Log("ProgramFlashContinue");
    fFlashInProgress = false;
}
