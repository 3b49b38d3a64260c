#include "seatbox/FirmwareFlash.h"
#include <QDir>
#include <QFileInfo>

namespace FirmwareFlash {

namespace {
const std::array<TFirmwareFile, 3> FIRMWARE_FILES{{
    {atInterface, atInterfaceBootloader, "interface.hex", 0x1000, 0x3000},
    {atConsole, atConsoleBootloader, "console.hex", 0x1000, 0x1EC00},
    {atConsoleFM, atConsoleFMBootloader, "consolefm.hex", 0x1000, 0x7000},
}};
} // namespace

const TFirmwareFile* FirmwareFileOf(TAttachType kind)
{
    for (const TFirmwareFile& file : FIRMWARE_FILES)
        if (file.runKind == kind || file.bootKind == kind)
            return &file;
    return nullptr;
}

QString FindFirmwareFile(const QString& appDir, const QString& fileName)
{
    const QDir folder(appDir + QStringLiteral("firmware"));
    const QFileInfo exact(folder.filePath(fileName));
    if (exact.isFile())
        return exact.filePath();
    const QFileInfoList entries = folder.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    return QString();
}

TFirmwareLevel LevelFromVersionDigits(const std::array<quint8, 4>& digits)
{
    for (const quint8 c : digits)
        if (c < '0' || c > '9')
            return TFirmwareLevel{};
    return SeatboxProtocol::LevelFromDigits(digits);
}

bool ValidBytesPerPacket(int bytesPerPacket)
{
    return bytesPerPacket >= 1 && bytesPerPacket <= BOOT_PACKET_DATA_FIELD;
}

TBootPacket CommandPacket(quint8 command)
{
    TBootPacket packet{};
    packet[0] = command;
    return packet;
}

QList<TBootPacket> RegionPackets(quint32 start, quint32 size, const QByteArray& image, int bytesPerPacket)
{
    QList<TBootPacket> packets;
    if (!ValidBytesPerPacket(bytesPerPacket))
        return packets;
    const quint64 end = quint64(start) + size;
    quint64 address = start;
    qsizetype position = 0;
    bool completeNeeded = true;
    while (address < end) {
        const quint32 packetAddress = quint32(address);
        QByteArray data;
        bool blank = true;
        while (data.size() < bytesPerPacket && address < end) {
            const char b = position < image.size() ? image[position] : char(0xFF);
            ++position;
            ++address;
            data.append(b);
            blank = blank && quint8(b) == 0xFF;
        }
        if (blank) {
            completeNeeded = true; // the box must close the run before the next one starts
            continue;
        }
        if (completeNeeded) {
            packets.append(CommandPacket(CMD_BOOT_PROGRAM_COMPLETE));
            completeNeeded = false;
        }
        packets.append(SeatboxProtocol::ProgramPacket(packetAddress, data, bytesPerPacket));
    }
    packets.append(CommandPacket(CMD_BOOT_PROGRAM_COMPLETE));
    return packets;
}

} // namespace FirmwareFlash
