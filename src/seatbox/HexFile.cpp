#include "seatbox/HexFile.h"
#include <QFile>
#include <QFileInfo>

namespace {
constexpr quint8 RECORD_DATA = 0;
constexpr quint8 RECORD_END_OF_FILE = 1;
constexpr quint8 RECORD_EXTENDED_LINEAR_ADDRESS = 4;
constexpr int RECORD_OVERHEAD = 10; // digits of count, offset, type and checksum

bool AllHexDigits(const QByteArray& text)
{
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// A line without its line end and trailing blanks; leading blanks are kept so that such a
// line is skipped like any other that does not begin with ':'.
QByteArray TrimEnd(const QByteArray& line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    return line.left(end);
}
} // namespace

bool THexFile::Load(const QString& fileName)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fErrorText = QStringLiteral("The firmware file \"%1\" cannot be read: %2.")
                         .arg(QFileInfo(fileName).fileName(), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fErrorText = QStringLiteral("The firmware file \"%1\" cannot be read: %2.")
                         .arg(QFileInfo(fileName).fileName(), file.errorString());
        return false;
    }
    if (LoadFromBytes(bytes))
        return true;
    fErrorText =
        QStringLiteral("The firmware file \"%1\" is damaged (%2).").arg(QFileInfo(fileName).fileName(), fErrorText);
    return false;
}

bool THexFile::LoadFromBytes(const QByteArray& bytes)
{
    Clear();
    quint32 upper = 0;
    bool ended = false;
    int lineNumber = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        ++lineNumber;
        if (!ReadLine(TrimEnd(raw), lineNumber, upper, ended)) {
            fRecords.clear();
            return false;
        }
        if (ended)
            break;
    }
    fLoaded = true;
    return true;
}

void THexFile::Clear()
{
    fLoaded = false;
    fRecords.clear();
    fErrorText.clear();
}

bool THexFile::Fail(int lineNumber, const QString& why)
{
    fErrorText = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
    return false;
}

bool THexFile::ReadLine(const QByteArray& line, int lineNumber, quint32& upper, bool& ended)
{
    if (line.isEmpty() || line[0] != ':')
        return true;
    const QByteArray digits = line.mid(1);
    if (!AllHexDigits(digits))
        return Fail(lineNumber, QStringLiteral("a character that is not a hexadecimal digit"));
    if (digits.size() < RECORD_OVERHEAD)
        return Fail(lineNumber, QStringLiteral("the record is too short"));
    const QByteArray record = QByteArray::fromHex(digits);
    const int count = quint8(record[0]);
    if (digits.size() != RECORD_OVERHEAD + 2 * count)
        return Fail(lineNumber, QStringLiteral("the record's length does not match its byte count"));
    quint8 sum = 0;
    for (const char b : record)
        sum = quint8(sum + quint8(b));
    if (sum != 0)
        return Fail(lineNumber, QStringLiteral("the checksum does not match"));

    const quint32 offset = quint32(quint8(record[1])) << 8 | quint8(record[2]);
    const quint8 type = quint8(record[3]);
    const QByteArray data = record.mid(4, count);
    if (type == RECORD_END_OF_FILE) {
        ended = true;
    } else if (type == RECORD_EXTENDED_LINEAR_ADDRESS) {
        if (count != 2)
            return Fail(lineNumber, QStringLiteral("an extended address record without two data bytes"));
        upper = quint32(quint8(data[0])) << 8 | quint8(data[1]);
    } else if (type == RECORD_DATA) {
        fRecords.append(TDataRecord{upper << 16 | offset, data});
    }
    return true;
}

QByteArray THexFile::Image(quint32 start, quint32 size) const
{
    QByteArray image(qsizetype(size) + 1, char(0xFF));
    const quint64 end = quint64(start) + size;
    for (const TDataRecord& record : fRecords) {
        if (record.address < start || record.address >= end)
            continue;
        const qsizetype position = qsizetype(record.address - start);
        const qsizetype room = qsizetype(size) - position;
        std::copy_n(record.data.constBegin(), qMin(record.data.size(), room), image.begin() + position);
    }
    return image;
}
