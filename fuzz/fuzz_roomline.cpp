// Feeds arbitrary bytes, in pieces as a socket delivers them, to the room-server line reader and
// each line to the message decoder. Invariants: the reader's buffer stays bounded and, while no
// line was too long, loses and adds no byte; a decoded line, encoded for the wire and decoded
// again, reads back the same.
#include "FuzzSupport.h"
#include "tournament/RoomLineReader.h"
#include "tournament/RoomMessage.h"
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

namespace {
constexpr qsizetype kMaxLength = 64; // small, so that over-long lines are common

void Digest(const QByteArray& line)
{
    const QString text = DecodeNetworkLine(line);
    const QByteArray wire = EncodeNetworkLine(text);
    Check(wire.endsWith("\r\n") && DecodeNetworkLine(wire.chopped(1)) == text, "a decoded line reads back the same");
    TCommand command = cmdNonCommand;
    QString message;
    QStringList fields;
    DigestCommandAndMessage(text, command, message, fields);
    for (const QString& field : fields) {
        RoomFromField(field);
        RoomFromFriend(field);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TRoomLineReader reader(kMaxLength);
    qsizetype fed = 0;
    qsizetype taken = 0; // bytes handed out as lines, each with its LF
    bool tooLong = false;
    size_t at = 0;
    while (at < size) {
        const size_t piece = std::min<size_t>(size - at - 1, data[at] % 32); // one length byte, then the piece
        reader.Append(FuzzSupport::Bytes(data + at + 1, piece));
        fed += qsizetype(piece);
        at += 1 + piece;
        QByteArray line;
        for (TRoomLineReader::TLineKind kind; (kind = reader.Next(line)) != TRoomLineReader::lkNone;) {
            if (kind == TRoomLineReader::lkTooLong) {
                tooLong = true;
                continue;
            }
            Check(!line.contains('\n') && line.chopped(line.endsWith('\r') ? 1 : 0).size() <= kMaxLength,
                  "a line is one line within the bound");
            taken += line.size() + 1;
            Digest(line);
        }
        Check(reader.Pending() <= kMaxLength + 1, "the buffer stays bounded");
        Check(tooLong || taken + reader.Pending() == fed, "no byte is lost or added");
    }
    return 0;
}
