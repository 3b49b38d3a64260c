#pragma once
#include "common/Constants.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The line protocol of the room server: one text line per message, a command character, the
// delimiter, "~"-terminated fields and then the message text.

constexpr quint16 NETWORK_MESSAGE_PORT = 6000;
constexpr int TIME_TO_CONNECT = 2500;           // ms before a connect attempt is given up
constexpr int TIME_BETWEEN_READ_ATTEMPTS = 100; // ms
constexpr int TIME_BETWEEN_KEEPALIVES = 2000;   // ms
inline constexpr char COMMAND_DELIMITER = '~';
constexpr int MAX_MSG_LINES_TO_KEEP = 500;
constexpr TColor COLOR_ALERT = 255;    // red
constexpr TColor COLOR_MSG = 0xFF0000; // blue
inline constexpr char MSG_FLASH_CHAR[] = "M";
constexpr int MSG_FLASH_TIMES = 5;
constexpr int ALERT_FLASH_TIMES = 5;
constexpr int MSG_FLASH_INTERVAL = 750; // ms
inline constexpr char NETWORK_DEFAULT_ADDRESS[] = "192.168.1.100";

// The server is outside this system: a line longer than this is dropped rather than buffered
// without end. Real lines are a few short fields and a one-line message.
constexpr int MAX_NETWORK_LINE_LENGTH = 4096;

enum TMessageFilter : quint8 { mfMessage, mfGeneral, mfConnect, mfFlow, mfError };
constexpr int MESSAGE_FILTER_COUNT = 5;

struct TMessageFilterRec
{
    TMessageFilter kind;
    const char* caption;
    bool shownByDefault;
};
extern const std::array<TMessageFilterRec, MESSAGE_FILTER_COUNT> MessageFilters;

enum TCommand : quint8 {
    cmdRoomAndQuizMaster,
    cmdMessage,
    cmdFriends,
    cmdHelp,
    cmdHelpClr,
    cmdSvrMsg,
    cmdKeepAlive,
    cmdKeepAliveACK,
    cmdFileTransfer,
    cmdRoomInUse,
    cmdError,
    cmdNonCommand
};
constexpr int COMMAND_COUNT = 12;

struct TCommandRec
{
    TCommand command;
    char character;
    const char* name;
};
extern const std::array<TCommandRec, COMMAND_COUNT> Commands;

// Splits a received line into its command, message and fields. A line whose first character
// is no command's is cmdNonCommand with the whole line as its message and no fields.
void DigestCommandAndMessage(const QString& line, TCommand& cmd, QString& message, QStringList& fields);

// The room of a friends-list entry "label (room)"; empty when the entry has no such form.
std::optional<qint32> RoomFromFriend(const QString& entry);

// A room number field as the server sends it (decimal, blanks around it ignored).
std::optional<qint32> RoomFromField(const QString& field);

// The wire form of a line: 7-bit ASCII ('?' for anything else) ended by CR LF.
QByteArray EncodeNetworkLine(const QString& line);
// The text of a received line, without its line end; bytes above 127 and control bytes read as '?'.
QString DecodeNetworkLine(const QByteArray& bytes);
