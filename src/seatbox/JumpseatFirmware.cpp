// The firmware side of the driver: the commands that move a box between run mode and its
// bootloader, the levels of the box and of its firmware file, and the update itself.
//
// An update runs in two halves. ProgramFlashStart, when a box shows up in its bootloader,
// reads and checks the whole firmware file first and only then erases the box and asks for its
// memory regions; ProgramFlashContinue, when the regions arrive, programs them from the file
// already checked and restarts the box. Every failure ends the update with FlashSucceeded false
// and a text in FlashError: a missing or damaged file through the kind's missing-file callback
// (the box is restarted untouched), anything after the erase through cbFlashDone.
#include "common/DebugLog.h"
#include "seatbox/FirmwareFlash.h"
#include "seatbox/JumpseatInterface.h"

namespace {
TCallBacks MissingFileCallBack(TAttachType kind)
{
    switch (kind) {
    case atConsoleBootloader: return cbFlashMissingConsoleHex;
    case atConsoleFMBootloader: return cbFlashMissingConsoleFMHex;
    default: return cbFlashMissingInterfaceHex;
    }
}

// The sizes come from the box: no region is taken larger than this kind's program memory, so
// a box that reports nonsense cannot make the driver build or send gigabytes.
void CapRegionSizes(TBootloaderQueryResults& parms, TAttachType kind)
{
    const FirmwareFlash::TFirmwareFile* file = FirmwareFlash::FirmwareFileOf(kind);
    const quint32 largest = file ? file->size : 0;
    for (TMemoryRegion& region : parms.memoryRegions)
        region.size = qMin(region.size, largest);
}

QString FolderFileName(const FirmwareFlash::TFirmwareFile& file)
{
    return QStringLiteral("firmware/") + QLatin1String(file.fileName);
}
} // namespace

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
    return SendBootPacket(FirmwareFlash::CommandPacket(CMD_BOOT_RESET_DEVICE));
}

bool TJumpseatInterface::ResetInterface()
{
    Log("ResetInterface");
    return WriteToDevice(CMD_RESET);
}

qint32 TJumpseatInterface::StrTo2Or4Hex(const QString& text)
{
    dbg->Add(QStringLiteral("TJumpseatInterface.StrTo2Or4Hex"));
    const QString digits = text.toUpper().rightJustified(4, QLatin1Char('0'));
    qint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = digits.at(i);
        int d = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            d = c.unicode() - 'A' + 10;
        value = value * 16 + d;
    }
    return value;
}

// --- the file ---------------------------------------------------------------------------------

QString TJumpseatInterface::FirmwareFilePath() const
{
    const FirmwareFlash::TFirmwareFile* file = FirmwareFlash::FirmwareFileOf(fAttachType);
    return file ? FirmwareFlash::FindFirmwareFile(fAppDir, QLatin1String(file->fileName)) : QString();
}

void TJumpseatInterface::BuildRegionImages(const THexFile& file)
{
    for (int region = 0; region < MC_MAX_DATA_REGIONS; ++region) {
        fFlashMemRegionData[region].clear();
        const TMemoryRegion& r = fFlashParms.memoryRegions[region];
        if (region < fFlashTotMemRegions && r.size != 0)
            fFlashMemRegionData[region] = file.Image(r.address, r.size);
    }
}

bool TJumpseatInterface::RetrieveHexFile(const QString& fileName)
{
    Log("RetrieveHexFile");
    THexFile file;
    const bool read = file.Load(fileName);
    BuildRegionImages(file); // a file that is not read leaves every image all $FF
    if (!read) {
        dbg->Add(QStringLiteral("TJumpseatInterface.RetrieveHexFile: ") + file.ErrorText());
        // The older driver raised input errors; the operator hears of them the same way.
        if (fForm == dfOlder)
            ReportError(file.ErrorText());
    }
    return read;
}

void TJumpseatInterface::ExamineFirmwareFile()
{
    fFlashParms.memoryRegions.fill(TMemoryRegion{});
    fFlashTotMemRegions = 1;
    fFirmwareAvailable = TFirmwareLevel{};
    const FirmwareFlash::TFirmwareFile* file = FirmwareFlash::FirmwareFileOf(fAttachType);
    if (!file)
        return;
    fFlashParms.memoryRegions[0] = TMemoryRegion{FLASH_REGION_PROGRAM_MEM, file->start, file->size};
    const QString path = FirmwareFilePath();
    if (path.isEmpty() || !RetrieveHexFile(path))
        return;
    // The level sits in the region's last four bytes as ASCII digits.
    const QByteArray& image = fFlashMemRegionData[0];
    std::array<quint8, 4> digits{};
    for (int i = 0; i < 4; ++i)
        digits[i] = quint8(image[qsizetype(file->size) - 4 + i]);
    fFirmwareAvailable = FirmwareFlash::LevelFromVersionDigits(digits);
}

// --- the update -------------------------------------------------------------------------------

bool TJumpseatInterface::SendBootPacket(const std::array<quint8, 64>& packet)
{
    std::copy(packet.begin(), packet.end(), fDataWR.begin() + 1);
    return WriteToDevice(packet[0]);
}

void TJumpseatInterface::RefuseFirmwareFile(const QString& error)
{
    fFlashSucceeded = false;
    fFlashError = error;
    dbg->Add(QStringLiteral("TJumpseatInterface.ProgramFlashStart: ") + error);
    DoCallBack(MissingFileCallBack(fAttachType));
    // The box goes back to run mode with the firmware it had.
    SendBootPacket(FirmwareFlash::CommandPacket(CMD_BOOT_RESET_DEVICE));
}

void TJumpseatInterface::FailFlash(const QString& error)
{
    fFlashInProgress = false;
    fFlashSucceeded = false;
    fFlashError = error;
    dbg->Add(QStringLiteral("TJumpseatInterface.ProgramFlash: ") + error);
    DoCallBack(cbFlashDone);
}

void TJumpseatInterface::ProgramFlashStart()
{
    Log("ProgramFlashStart");
    fFlashSucceeded = false;
    fFlashError.clear();
    fFlashFile.Clear();
    const FirmwareFlash::TFirmwareFile* file = FirmwareFlash::FirmwareFileOf(fAttachType);
    if (!file)
        return;
    const QString path = FirmwareFilePath();
    if (path.isEmpty()) {
        RefuseFirmwareFile(QStringLiteral("The firmware file \"%1\" is missing.").arg(FolderFileName(*file)));
        return;
    }
    // The whole file is read and checked before the box is erased: a file that cannot be used
    // leaves the box with the firmware it has.
    if (!fFlashFile.Load(path)) {
        if (fForm == dfOlder)
            ReportError(fFlashFile.ErrorText());
        RefuseFirmwareFile(fFlashFile.ErrorText());
        return;
    }
    fFlashInProgress = true;
    DoCallBack(cbFlashStart);
    if (!SendBootPacket(FirmwareFlash::CommandPacket(CMD_BOOT_ERASE_DEVICE)) ||
        !SendBootPacket(FirmwareFlash::CommandPacket(CMD_BOOT_QUERY_DEVICE)))
        FailFlash(QStringLiteral("The seat box could not be erased for the update."));
}

bool TJumpseatInterface::ProgramRegions()
{
    const int bytesPerPacket = fFlashParms.bytesPerPacket;
    for (int region = 0; region < fFlashTotMemRegions; ++region) {
        const TMemoryRegion& r = fFlashParms.memoryRegions[region];
        if (r.regionType == FLASH_REGION_CONFIG)
            continue; // configuration bits are never programmed
        const QList<FirmwareFlash::TBootPacket> packets =
            FirmwareFlash::RegionPackets(r.address, r.size, fFlashMemRegionData[region], bytesPerPacket);
        for (const FirmwareFlash::TBootPacket& packet : packets)
            if (!SendBootPacket(packet))
                return false;
    }
    return true;
}

void TJumpseatInterface::ProgramFlashContinue()
{
    Log("ProgramFlashContinue");
    fFlashInProgress = false;
    if (!fFlashFile.Loaded()) {
        FailFlash(QStringLiteral("No checked firmware file is at hand for the update."));
        return;
    }
    const int bytesPerPacket = fFlashParms.bytesPerPacket;
    if (!FirmwareFlash::ValidBytesPerPacket(bytesPerPacket)) {
        // The box stays in its bootloader, erased: restarting it would only bring it back here.
        FailFlash(QStringLiteral("The seat box's bootloader asks for %1 bytes per packet; 1 to %2 can be sent. "
                                 "The update was stopped.")
                      .arg(bytesPerPacket)
                      .arg(BOOT_PACKET_DATA_FIELD));
        return;
    }
    CapRegionSizes(fFlashParms, fAttachType);
    BuildRegionImages(fFlashFile);
    if (!ProgramRegions()) {
        FailFlash(QStringLiteral("Writing to the seat box failed during the update. The update was stopped; "
                                 "the box must be updated again."));
        return;
    }
    if (!SendBootPacket(FirmwareFlash::CommandPacket(CMD_BOOT_RESET_DEVICE))) {
        FailFlash(QStringLiteral("The seat box was programmed but could not be restarted."));
        return;
    }
    fFlashFile.Clear();
    fFlashSucceeded = true;
    DoCallBack(cbFlashDone);
}
