#include "FakeBootloader.h"
#include "FakeHid.h"
#include <memory>

namespace {
constexpr unsigned char QUERY = 2, PROGRAM = 5;
constexpr int DATA_FIELD_START = 7; // report bytes 7-64, with the report id at 0

void PutLittleEndian(QByteArray& bytes, int pos, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[pos + i] = char(quint8(value >> (8 * i)));
}
} // namespace

namespace FakeBootloader {

QByteArray QueryReply(quint8 bytesPerPacket, const QList<TRegion>& regions)
{
    QByteArray reply(65, '\0');
    reply[0] = char(QUERY);
    reply[1] = char(bytesPerPacket);
    for (int r = 0; r < 6; ++r) {
        const int pos = 3 + r * 9;
        if (r < regions.size()) {
            reply[pos] = char(regions[r].type);
            PutLittleEndian(reply, pos + 1, regions[r].address);
            PutLittleEndian(reply, pos + 5, regions[r].size);
        } else {
            reply[pos] = char(0xFF);
            break;
        }
    }
    return reply;
}

void AnswerQuery(int device, quint8 bytesPerPacket, const QList<TRegion>& regions)
{
    const QByteArray reply = QueryReply(bytesPerPacket, regions);
    FakeHid::Bus().ScriptReply(device, QUERY, TFakeReport(reply.begin(), reply.end()));
}

int Add(quint16 productId, const std::wstring& serial, quint8 bytesPerPacket, const QList<TRegion>& regions)
{
    const int device = FakeHid::Bus().AddBox(productId, serial);
    AnswerQuery(device, bytesPerPacket, regions);
    return device;
}

QMap<quint32, quint8> Programmed(int device, int bytesPerPacket)
{
    QMap<quint32, quint8> memory;
    for (const QByteArray& w : FakeHid::Written(device)) {
        if (w.size() < 65 || quint8(w[1]) != PROGRAM)
            continue;
        quint32 address = 0;
        for (int i = 0; i < 4; ++i)
            address |= quint32(quint8(w[2 + i])) << (8 * i);
        const int n = quint8(w[6]);
        const int first = n < bytesPerPacket ? 65 - n : DATA_FIELD_START;
        for (int i = 0; i < n && first + i < 65; ++i)
            memory[address + quint32(i)] = quint8(w[first + i]);
    }
    return memory;
}

QByteArray HexLine(quint8 type, quint16 offset, const QByteArray& data)
{
    QByteArray record;
    record.append(char(data.size()));
    record.append(char(offset >> 8));
    record.append(char(offset & 0xFF));
    record.append(char(type));
    record.append(data);
    quint8 sum = 0;
    for (const char b : record)
        sum = quint8(sum + quint8(b));
    record.append(char(quint8(0x100 - sum)));
    return ":" + record.toHex().toUpper() + "\r\n";
}

void FailAfterProgramPackets(int device, int count)
{
    auto left = std::make_shared<int>(count);
    FakeHid::Bus().SetCommandHandler(device, [left](TFakeHidBus& bus, int self, const TFakeReport& w) {
        if (w.size() > 1 && w[1] == PROGRAM && --*left == 0)
            bus.Unplug(self);
    });
}

} // namespace FakeBootloader
