#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <string>

// A seat box in its bootloader (product id 60, 61 or 62) on the fake bus: it answers
// CMD_BOOT_QUERY_DEVICE with its bytes per packet and memory regions, and the bus keeps every
// packet written to it.
namespace FakeBootloader {

struct TRegion
{
    quint8 type = 0;
    quint32 address = 0;
    quint32 size = 0;
};

// Input bytes 1-65 of the query reply: 2, bytes per packet, family 0, the regions (9 bytes
// each, little-endian), a region of type $FF after the last one when there is room.
QByteArray QueryReply(quint8 bytesPerPacket, const QList<TRegion>& regions);
void AnswerQuery(int device, quint8 bytesPerPacket, const QList<TRegion>& regions);
int Add(quint16 productId, const std::wstring& serial, quint8 bytesPerPacket, const QList<TRegion>& regions);

// The memory as the program packets written so far leave it, address by address: a packet of
// fewer bytes than bytesPerPacket carries them at the end of its data field, a full one from
// its start.
QMap<quint32, quint8> Programmed(int device, int bytesPerPacket);

// One Intel HEX record line with its checksum and a CR LF line end, for the small firmware
// files that tests make.
QByteArray HexLine(quint8 type, quint16 offset, const QByteArray& data);

// After the given number of program packets the box drops off the bus: later writes fail.
void FailAfterProgramPackets(int device, int count);

} // namespace FakeBootloader
