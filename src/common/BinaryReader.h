#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// Reads the little-endian records of the scoresheet, stored results and resume files. Widths are
// exact and nothing is padded; a string is a signed 32-bit count of UTF-16 code units followed by
// the units. Every read is checked: a record that ends early, a negative count or a count larger
// than the bytes left throws EPelloraError, and the reader stays failed, so a load gives up as a
// whole. Callers read into a scratch object and keep it only when nothing threw.
//
// A device that can tell its size (a file, a buffer) is read whole at construction and parsed
// from memory: asking a file for its size and position per field costs a system call each. A
// device whose rest is larger than maxBytes is refused at the first read. A pipe or socket is
// read as it comes.
class TBinaryReader
{
public:
    static constexpr qint64 DEFAULT_MAX_BYTES = 256 * 1024 * 1024;

    explicit TBinaryReader(QIODevice& device, qint64 maxBytes = DEFAULT_MAX_BYTES);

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
    void CheckReadable();
    void ReadRaw(char* data, qint64 count);
    void ReadFromDevice(char* data, qint64 count);

    QIODevice& fDevice;
    bool fBuffered = false; // fData holds the device's rest, read from fPos on
    bool fTooLarge = false;
    qint64 fMaxBytes = 0;
    QByteArray fData;
    qint64 fPos = 0;
    bool fOk = true;
};
