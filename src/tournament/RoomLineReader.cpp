#include "tournament/RoomLineReader.h"

void TRoomLineReader::Append(const QByteArray& data)
{
    if (!fDiscarding) {
        fBuffer.append(data);
        return;
    }
    const qsizetype end = data.indexOf('\n');
    if (end < 0)
        return;
    fDiscarding = false;
    fBuffer.append(data.mid(end + 1));
}

TRoomLineReader::TLineKind TRoomLineReader::Next(QByteArray& line)
{
    line.clear();
    const qsizetype end = fBuffer.indexOf('\n');
    if (end < 0) {
        if (fBuffer.size() <= fMaxLength + 1) // room for the CR of a line at the bound
            return lkNone;
        fBuffer.clear();
        fDiscarding = true;
        return lkTooLong;
    }
    line = fBuffer.left(end);
    fBuffer.remove(0, end + 1);
    const qsizetype length = line.endsWith('\r') ? line.size() - 1 : line.size();
    if (length <= fMaxLength)
        return lkLine;
    line.clear();
    return lkTooLong;
}

void TRoomLineReader::Clear()
{
    fBuffer.clear();
    fDiscarding = false;
}
