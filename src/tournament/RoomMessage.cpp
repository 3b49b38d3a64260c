#include "tournament/RoomMessage.h"

const std::array<TMessageFilterRec, MESSAGE_FILTER_COUNT> MessageFilters = {{
    {mfMessage, "Messages", true},
    {mfGeneral, "General", true},
    {mfConnect, "Connect", true},
    {mfFlow, "Flow Control", false},
    {mfError, "Error", true},
}};

const std::array<TCommandRec, COMMAND_COUNT> Commands = {{
    {cmdRoomAndQuizMaster, 'R', "ROOM-QM"},
    {cmdMessage, 'M', "MESSAGE"},
    {cmdFriends, 'F', "FRIENDS"},
    {cmdHelp, 'H', "HELP"},
    {cmdHelpClr, 'h', "HELPCLR"},
    {cmdSvrMsg, 'S', "SVRMSG"},
    {cmdKeepAlive, 'K', "PING"},
    {cmdKeepAliveACK, 'k', "ACK"},
    {cmdFileTransfer, 'T', "ACK"},
    {cmdRoomInUse, 'r', "ROOMUSED"},
    {cmdError, 'E', "ERROR"},
    {cmdNonCommand, '?', "NON-COMMAND"},
}};

static TCommand CommandOfCharacter(const QString& line)
{
    if (line.isEmpty())
        return cmdNonCommand;
    for (const TCommandRec& rec : Commands)
        if (line.at(0) == QChar(rec.character))
            return rec.command;
    return cmdNonCommand;
}

void DigestCommandAndMessage(const QString& line, TCommand& cmd, QString& message, QStringList& fields)
{
    fields.clear();
    cmd = CommandOfCharacter(line);
    if (cmd == cmdNonCommand) {
        message = line;
        return;
    }
    // The second character is the delimiter after the command and is not looked at.
    const qsizetype lastDelimiter = line.lastIndexOf(QChar(COMMAND_DELIMITER));
    if (lastDelimiter < 2) {
        message = line.mid(2);
        return;
    }
    message = line.mid(lastDelimiter + 1);
    // Every field ends in the delimiter, so the split leaves one empty piece after the last.
    fields = line.mid(2, lastDelimiter - 1).split(QChar(COMMAND_DELIMITER));
    fields.removeLast();
}

std::optional<qint32> RoomFromField(const QString& field)
{
    bool ok = false;
    const qint32 room = field.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return room;
}

std::optional<qint32> RoomFromFriend(const QString& entry)
{
    // The room is in the last brackets, so a label with brackets of its own still reads.
    const qsizetype open = entry.lastIndexOf(QChar('('));
    if (open < 0 || !entry.endsWith(QChar(')')))
        return std::nullopt;
    return RoomFromField(entry.mid(open + 1, entry.size() - open - 2));
}

QByteArray EncodeNetworkLine(const QString& line)
{
    QByteArray bytes;
    bytes.reserve(line.size() + 2);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            ++i; // one character, one '?'
        bytes.append(c.unicode() < 0x80 ? char(c.unicode()) : '?');
    }
    bytes.append("\r\n");
    return bytes;
}

QString DecodeNetworkLine(const QByteArray& bytes)
{
    QString line;
    line.reserve(bytes.size());
    const qsizetype length = bytes.endsWith('\r') ? bytes.size() - 1 : bytes.size();
    for (qsizetype i = 0; i < length; ++i) {
        // Control characters would break the one-line-per-message log, so they read as '?' too.
        const uchar b = static_cast<uchar>(bytes.at(i));
        line.append(b < 0x80 && (b >= 0x20 || b == '\t') ? QChar(b) : QChar('?'));
    }
    return line;
}
