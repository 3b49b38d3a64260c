#pragma once
#include "tournament/RoomMessage.h"
#include <QByteArray>

// Cuts the bytes received from the room server into whole lines. A partial line waits for
// its end; a line longer than the bound is dropped up to its end and reported once, so a
// server that never sends a line end cannot make the buffer grow without limit.
class TRoomLineReader
{
public:
    enum TLineKind : quint8 { lkNone, lkLine, lkTooLong };

    explicit TRoomLineReader(qsizetype maxLength = MAX_NETWORK_LINE_LENGTH) : fMaxLength(maxLength) {}

    void Append(const QByteArray& data);
    // lkLine: line holds the next line without its LF (a CR before it is kept for the decoder).
    TLineKind Next(QByteArray& line);
    void Clear();
    qsizetype Pending() const { return fBuffer.size(); }

private:
    qsizetype fMaxLength;
    QByteArray fBuffer;
    bool fDiscarding = false; // inside an over-long line that was already reported
};
