#include "common/BinaryWriter.h"
#include <QIODevice>
#include <QtEndian>
#include <limits>

TBinaryWriter::TBinaryWriter(QIODevice& device) : fDevice(device) {}

void TBinaryWriter::WriteRaw(const char* data, qint64 count)
{
    if (fOk && count > 0 && fDevice.write(data, count) != count)
        fOk = false;
}

// Fixed-width values go out through a small stack buffer: a scoresheet writes hundreds of
// thousands of them.
template <typename T> void TBinaryWriter::WriteFixed(T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    WriteRaw(bytes, sizeof bytes);
}

void TBinaryWriter::WriteBytes(const QByteArray& bytes)
{
    WriteRaw(bytes.constData(), bytes.size());
}
void TBinaryWriter::WriteInt8(qint8 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteUInt8(quint8 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteInt16(qint16 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteUInt16(quint16 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteInt32(qint32 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteUInt32(quint32 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteInt64(qint64 value)
{
    WriteFixed(value);
}
void TBinaryWriter::WriteBool(bool value)
{
    WriteFixed<quint8>(value ? 1 : 0);
}

void TBinaryWriter::WriteString(const QString& value)
{
    // A text too long for its 32-bit count cannot be written truthfully: fail rather than cut it.
    if (value.size() > std::numeric_limits<qint32>::max()) {
        fOk = false;
        return;
    }
    QByteArray bytes(4 + 2 * value.size(), Qt::Uninitialized);
    qToLittleEndian<qint32>(static_cast<qint32>(value.size()), bytes.data());
    char* unit = bytes.data() + 4;
    for (const QChar c : value) {
        qToLittleEndian<quint16>(c.unicode(), unit);
        unit += 2;
    }
    WriteBytes(bytes);
}
