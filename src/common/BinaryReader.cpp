#include "common/BinaryReader.h"
#include "common/PelloraError.h"
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// Strings from a device that cannot tell its size are read in pieces, so that a corrupt count
// cannot make us reserve gigabytes before the data runs out.
constexpr qint64 READ_CHUNK = 64 * 1024;

template <typename T> T FromLittleEndian(const char* bytes)
{
    return qFromLittleEndian<T>(bytes);
}
} // namespace

TBinaryReader::TBinaryReader(QIODevice& device, qint64 maxBytes) : fDevice(device), fMaxBytes(maxBytes)
{
    if (device.isSequential())
        return;
    fBuffered = true;
    const qint64 left = std::max<qint64>(0, device.size() - device.pos());
    if (left > maxBytes)
        fTooLarge = true;
    else
        fData = device.read(left); // a read that comes up short fails at the first field past it
}

void TBinaryReader::Fail(const QString& reason)
{
    fOk = false;
    throw EPelloraError(QStringLiteral("Stream read error: ") + reason);
}

qint64 TBinaryReader::BytesLeft() const
{
    if (!fBuffered)
        return -1;
    return fData.size() - fPos;
}

bool TBinaryReader::AtEnd() const
{
    return fBuffered ? fPos >= fData.size() : fDevice.atEnd();
}

void TBinaryReader::CheckReadable()
{
    if (!fOk)
        Fail(QStringLiteral("an earlier read failed."));
    if (fTooLarge)
        Fail(QStringLiteral("the data is larger than %1 bytes.").arg(fMaxBytes));
}

void TBinaryReader::ReadRaw(char* data, qint64 count)
{
    CheckReadable();
    if (!fBuffered) {
        ReadFromDevice(data, count);
        return;
    }
    if (count > BytesLeft())
        Fail(QStringLiteral("the data ends before the record is complete."));
    memcpy(data, fData.constData() + fPos, size_t(count));
    fPos += count;
}

void TBinaryReader::ReadFromDevice(char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const qint64 got = fDevice.read(data + done, count - done);
        if (got <= 0)
            Fail(QStringLiteral("the data ends before the record is complete."));
        done += got;
    }
}

qint8 TBinaryReader::ReadInt8()
{
    return static_cast<qint8>(ReadUInt8());
}

quint8 TBinaryReader::ReadUInt8()
{
    char byte = 0;
    ReadRaw(&byte, 1);
    return static_cast<quint8>(byte);
}

qint16 TBinaryReader::ReadInt16()
{
    char bytes[2];
    ReadRaw(bytes, sizeof bytes);
    return FromLittleEndian<qint16>(bytes);
}

quint16 TBinaryReader::ReadUInt16()
{
    char bytes[2];
    ReadRaw(bytes, sizeof bytes);
    return FromLittleEndian<quint16>(bytes);
}

qint32 TBinaryReader::ReadInt32()
{
    char bytes[4];
    ReadRaw(bytes, sizeof bytes);
    return FromLittleEndian<qint32>(bytes);
}

quint32 TBinaryReader::ReadUInt32()
{
    char bytes[4];
    ReadRaw(bytes, sizeof bytes);
    return FromLittleEndian<quint32>(bytes);
}

qint64 TBinaryReader::ReadInt64()
{
    char bytes[8];
    ReadRaw(bytes, sizeof bytes);
    return FromLittleEndian<qint64>(bytes);
}

bool TBinaryReader::ReadBool()
{
    return ReadUInt8() != 0;
}

qint32 TBinaryReader::ReadCount(qint32 min, qint32 max, const char* what)
{
    const qint32 count = ReadInt32();
    if (count < min || count > max)
        Fail(QStringLiteral("%1 %2 is outside %3..%4.").arg(QLatin1String(what)).arg(count).arg(min).arg(max));
    return count;
}

QByteArray TBinaryReader::ReadBytes(qint64 count)
{
    CheckReadable();
    if (count < 0)
        Fail(QStringLiteral("a negative byte count."));
    const qint64 left = BytesLeft();
    if (left >= 0 && count > left)
        Fail(QStringLiteral("the data ends before the record is complete."));
    QByteArray bytes;
    // Grow piece by piece when the size is unknown; otherwise the check above bounds the buffer.
    for (qint64 done = 0; done < count;) {
        const qint64 piece = left >= 0 ? count : std::min(READ_CHUNK, count - done);
        bytes.resize(done + piece);
        ReadRaw(bytes.data() + done, piece);
        done += piece;
    }
    return bytes;
}

QString TBinaryReader::ReadString()
{
    const qint32 units = ReadInt32();
    if (units < 0)
        Fail(QStringLiteral("a text has a negative length."));
    const qint64 left = BytesLeft();
    if (left >= 0 && qint64(units) * 2 > left)
        Fail(QStringLiteral("a text is longer than the data that is left."));
    QByteArray pieces;
    const char* bytes = nullptr;
    if (fBuffered) {
        bytes = fData.constData() + fPos;
        fPos += qint64(units) * 2;
    } else {
        pieces = ReadBytes(qint64(units) * 2);
        bytes = pieces.constData();
    }
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qint32 i = 0; i < units; ++i)
        out[i] = FromLittleEndian<quint16>(bytes + 2 * i);
    return text;
}
