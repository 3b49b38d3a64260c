#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the little-endian records that TBinaryReader reads. A failed write (a full disk, a closed
// device) makes ok() false for good and skips what follows, so the caller checks ok() once at the
// end and does not commit a file that is incomplete.
class TBinaryWriter
{
public:
    explicit TBinaryWriter(QIODevice& device);

    void WriteInt8(qint8 value);
    void WriteUInt8(quint8 value);
    void WriteInt16(qint16 value);
    void WriteUInt16(quint16 value);
    void WriteInt32(qint32 value);
    void WriteUInt32(quint32 value);
    void WriteInt64(qint64 value);
    void WriteBool(bool value); // one byte, 0 or 1
    void WriteString(const QString& value);
    void WriteBytes(const QByteArray& bytes);

    template <typename E> void WriteEnum(E value) { WriteUInt8(static_cast<quint8>(value)); }

    bool ok() const { return fOk; }

private:
    void WriteRaw(const char* data, qint64 count);
    template <typename T> void WriteFixed(T value);

    QIODevice& fDevice;
    bool fOk = true;
};
