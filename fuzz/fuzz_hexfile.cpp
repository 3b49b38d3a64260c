// Feeds arbitrary text to the Intel HEX reader. Invariants: a refused file keeps no record and
// says why; the records of an accepted file, written out again as Intel HEX, read back the same.
#include "FuzzSupport.h"
#include "seatbox/HexFile.h"
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

namespace {
QByteArray Record(quint8 type, quint16 offset, const QByteArray& data)
{
    QByteArray bytes;
    bytes += char(data.size());
    bytes += char(offset >> 8);
    bytes += char(offset & 0xFF);
    bytes += char(type);
    bytes += data;
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    bytes += char(quint8(-sum));
    return ':' + bytes.toHex().toUpper() + "\r\n";
}

// Every record after its own extended address record, so that each keeps its address whole.
QByteArray Written(const QList<THexFile::TDataRecord>& records)
{
    QByteArray text;
    for (const THexFile::TDataRecord& r : records) {
        const quint16 upper = quint16(r.address >> 16);
        QByteArray upperBytes;
        upperBytes += char(upper >> 8);
        upperBytes += char(upper & 0xFF);
        text += Record(4, 0, upperBytes);
        text += Record(0, quint16(r.address & 0xFFFF), r.data);
    }
    return text + Record(1, 0, QByteArray());
}

bool SameRecords(const QList<THexFile::TDataRecord>& a, const QList<THexFile::TDataRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].address != b[i].address || a[i].data != b[i].data)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    THexFile hex;
    hex.LoadFromBytes(Written({{0x1234, "\x01\x02"}}));
    if (!hex.LoadFromBytes(FuzzSupport::Bytes(data, size))) {
        Check(!hex.Loaded() && hex.Records().isEmpty() && !hex.ErrorText().isEmpty(), "a refused file keeps nothing");
        Check(hex.Image(0, 15) == QByteArray(16, char(0xFF)), "a refused file gives a blank image");
        return 0;
    }
    THexFile back;
    Check(back.LoadFromBytes(Written(hex.Records())), "written records are accepted");
    Check(SameRecords(back.Records(), hex.Records()), "written records read back the same");
    Check(back.Image(0x1000, 0x3FFF) == hex.Image(0x1000, 0x3FFF), "the same records give the same image");
    return 0;
}
