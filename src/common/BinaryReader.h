#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// Reads the little-endian records of the scoresheet, stored results and resume files. Widths are
// exact and nothing is padded; a string is a signed 32-bit count of UTF-16 code units followed by
// the units. Every read is checked: a record that ends early, a negative count or a count larger
// than the bytes left throws EPelloraError, and the reader stays failed, so a load gives up as a
// whole. Callers read into a scratch object and keep it only when nothing threw.
class TBinaryReader
{
public:
    explicit TBinaryReader(QIODevice& device);

    qint8 ReadInt8();
    quint8 ReadUInt8();
    qint16 ReadInt16();
    quint16 ReadUInt16();
    qint32 ReadInt32();
    quint32 ReadUInt32();
    qint64 ReadInt64();
    bool ReadBool(); // one byte; any value other than 0 is true
    QString ReadString();
    QByteArray ReadBytes(qint64 count);

    // An 8-bit enumeration stored as its value.
    template <typename E> E ReadEnum() { return static_cast<E>(ReadUInt8()); }

    // A 32-bit count that must lie in min..max, such as a number of records that follows.
    qint32 ReadCount(qint32 min, qint32 max, const char* what);

    bool ok() const { return fOk; }
    bool AtEnd() const;
    qint64 BytesLeft() const; // -1 when the device cannot tell (a pipe or socket)

    // For a caller's own checks (a value the data model cannot hold): fails the read as a whole.
    [[noreturn]] void Fail(const QString& reason);

private:
    void ReadRaw(char* data, qint64 count);

    QIODevice& fDevice;
    bool fOk = true;
};
