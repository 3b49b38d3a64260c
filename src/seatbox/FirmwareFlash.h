#pragma once
#include "seatbox/SeatboxProtocol.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

// The pure rules of a firmware update: which file serves which kind of box, how a level is
// read from version digits, and the packets that program one memory region.
namespace FirmwareFlash {

// One kind of box that takes firmware from a file: its run-mode and bootloader kinds, the
// file in "firmware/", and the program-memory region the file's level is read from.
struct TFirmwareFile
{
    TAttachType runKind;
    TAttachType bootKind;
    const char* fileName;
    quint32 start;
    quint32 size;
};

// The entry of a run-mode or bootloader kind; nullptr for the kinds without a firmware file
// (interface II, interface BT, console II, none).
const TFirmwareFile* FirmwareFileOf(TAttachType kind);

// The path of fileName in appDir + "firmware/", its name matched without regard to letter
// case (the exact spelling first); empty when there is none.
QString FindFirmwareFile(const QString& appDir, const QString& fileName);

// A level from four version characters. Unless all four are ASCII digits the level is
// unknown (0.0.0.0), which never offers an update: a box or file without a readable version
// must not look out of date or newer.
TFirmwareLevel LevelFromVersionDigits(const std::array<quint8, 4>& digits);

// The data field of a program packet holds 58 bytes; a box's bytes per packet must fit it and
// be at least one for the update to move on.
bool ValidBytesPerPacket(int bytesPerPacket);

using TBootPacket = std::array<quint8, 64>; // report bytes 1-64

// A bootloader command without parameters, the rest of the packet cleared.
TBootPacket CommandPacket(quint8 command);

// The packets that program one region from its image (image position 0 is the region's start),
// in the order they are sent: packets of bytesPerPacket bytes, the last one of the region closed
// early and right-justified; packets whose bytes are all $FF are not sent; a PROGRAM_COMPLETE
// goes before the region's first packet and before the first packet after skipped ones, and
// one more ends the region.
QList<TBootPacket> RegionPackets(quint32 start, quint32 size, const QByteArray& image, int bytesPerPacket);

} // namespace FirmwareFlash
