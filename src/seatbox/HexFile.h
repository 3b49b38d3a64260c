#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A firmware image in Intel HEX as the box maker ships it. The whole file is read and every
// record checked (hexadecimal digits, its length against its byte count, its checksum) before
// anything is done with it, so a damaged file is refused before the box is erased.
//
// Records: type 0 data, 1 end of file (nothing after it is read), 4 extended linear address
// (the upper 16 address bits of the records that follow); every other type is ignored. Lines
// that are empty or do not begin with ':' (also lines with leading blanks) are skipped; CR LF
// and LF line ends are both read.
class THexFile
{
public:
    struct TDataRecord
    {
        quint32 address = 0; // upper * 65536 + offset
        QByteArray data;
    };

    // False when the file cannot be read or one record is damaged: ErrorText then says which
    // line and why, and no record is kept.
    bool Load(const QString& fileName);
    bool LoadFromBytes(const QByteArray& bytes); // the same rules, the text already in memory
    void Clear();

    bool Loaded() const { return fLoaded; }
    const QList<TDataRecord>& Records() const { return fRecords; }
    QString ErrorText() const { return fErrorText; }

    // The image of one memory region: size + 1 bytes of $FF, with every data record whose
    // address lies in [start, start + size) placed from its address on; bytes that fall beyond
    // the region's end are dropped.
    QByteArray Image(quint32 start, quint32 size) const;

private:
    bool ReadLine(const QByteArray& line, int lineNumber, quint32& upper, bool& ended);
    bool Fail(int lineNumber, const QString& why);

    bool fLoaded = false;
    QList<TDataRecord> fRecords;
    QString fErrorText;
};
