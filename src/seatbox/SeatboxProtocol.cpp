#include "seatbox/SeatboxProtocol.h"
#include <QStringList>
#include <QtGlobal>

namespace SeatboxProtocol {

bool IsRunModeKind(TAttachType type)
{
    return type >= atInterface && type <= atConsoleFM;
}

bool IsBootloaderKind(TAttachType type)
{
    return type >= atInterfaceBootloader && type <= atConsoleFMBootloader;
}

TAttachType AttachTypeOfProduct(quint16 productId, TDriverForm form)
{
    switch (productId) {
    case PID_INTERFACE: return atInterface;
    case PID_CONSOLE: return atConsole;
    case PID_CONSOLE_FM: return atConsoleFM;
    case PID_BOOT_INTERFACE: return atInterfaceBootloader;
    case PID_BOOT_CONSOLE: return atConsoleBootloader;
    case PID_BOOT_CONSOLE_FM: return atConsoleFMBootloader;
    default: break;
    }
    if (form == dfOlder)
        return atNone;
    switch (productId) {
    case PID_INTERFACE_II: return atInterfaceII;
    case PID_INTERFACE_BT: return atInterfaceBT;
    case PID_CONSOLE_II: return atConsoleII;
    default: return atNone;
    }
}

int ReportLengthOf(TAttachType type)
{
    return IsBootloaderKind(type) ? BYTES_IN_OUT_PROGRAMMING : BYTES_IN_OUT_NORMAL;
}

namespace {
// Calls visit(switch, entry) for each good switch in the order of the team's walk.
template <typename Visit> void WalkGoodSwitches(const TSeatRow& badSwitch, bool leftToRight, Visit visit)
{
    if (leftToRight) {
        int entry = 0;
        for (int sw = 1; sw <= MAX_SEATS_PER_TEAM; ++sw)
            if (!badSwitch[sw])
                visit(sw, ++entry);
    } else {
        int entry = MAX_SEATS_PER_TEAM + 1;
        for (int sw = MAX_SEATS_PER_TEAM; sw >= 1; --sw)
            if (!badSwitch[sw])
                visit(sw, --entry);
    }
}
} // namespace

void DecodeTeamSeats(quint8 bits, const TSeatRow& badSwitch, bool leftToRight, TSeatRow& entries)
{
    WalkGoodSwitches(badSwitch, leftToRight,
                     [&](int sw, int entry) { entries[entry] = (bits & (1u << (sw - 1))) != 0; });
}

quint8 EncodeTeamMask(const TSeatRow& entries, const TSeatRow& badSwitch, bool leftToRight)
{
    quint8 mask = 0;
    WalkGoodSwitches(badSwitch, leftToRight, [&](int sw, int entry) {
        if (entries[entry])
            mask |= quint8(1u << (sw - 1));
    });
    return mask;
}

quint8 HardwareOptions(int jumpsToCollect, bool openOnJump, bool lockPrejump, bool pullups)
{
    quint8 options = quint8(qBound(1, jumpsToCollect, 15));
    if (openOnJump)
        options |= 0x10;
    if (lockPrejump)
        options |= 0x20;
    if (pullups)
        options |= 0x80;
    return options;
}

quint8 TestSeatsOptions(quint8 options)
{
    return quint8(options ^ 0x80);
}

int PropertyGroupLength(int group)
{
    return (group == 4 || group == 8) ? 3 : 5;
}

int PropertyGroupFirstChar(int group)
{
    return ((group - 1) % 4) * 5;
}

QByteArray PropertyGroupBytes(const QString& line1, const QString& line2, int group)
{
    const QString& line = group <= 4 ? line1 : line2;
    const int first = PropertyGroupFirstChar(group);
    QByteArray bytes(PropertyGroupLength(group), '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        const int pos = first + i;
        if (pos < line.size() && pos < OWNER_LINE_LENGTH)
            bytes[i] = char(line.at(pos).unicode() & 0xFF);
    }
    return bytes;
}

void AppendPropertyGroup(const quint8* chars, int group, QString& line1, QString& line2)
{
    QString& line = group <= 4 ? line1 : line2;
    for (int i = 0; i < PropertyGroupLength(group); ++i)
        if (chars[i] != 0)
            line.append(QChar(chars[i]));
}

namespace {
quint32 LittleEndian32(const TUSBReport& b, int pos)
{
    return quint32(b[pos]) | quint32(b[pos + 1]) << 8 | quint32(b[pos + 2]) << 16 | quint32(b[pos + 3]) << 24;
}
} // namespace

int ParseBootQuery(const TUSBReport& readBuffer, TBootloaderQueryResults& results)
{
    std::copy_n(readBuffer.begin() + 1, results.raw.size(), results.raw.begin());
    results.command = readBuffer[1];
    results.bytesPerPacket = readBuffer[2];
    results.deviceFamily = readBuffer[3];
    int count = 0;
    bool ended = false;
    for (int r = 0; r < MC_MAX_DATA_REGIONS; ++r) {
        const int pos = 4 + r * 9;
        TMemoryRegion& region = results.memoryRegions[r];
        region.regionType = readBuffer[pos];
        region.address = LittleEndian32(readBuffer, pos + 1);
        region.size = LittleEndian32(readBuffer, pos + 5);
        if (region.regionType == FLASH_REGION_END)
            ended = true;
        if (!ended)
            ++count;
    }
    return count;
}

std::array<quint8, 64> ProgramPacket(quint32 address, const QByteArray& data, int bytesPerPacket)
{
    std::array<quint8, 64> packet{};
    packet[0] = CMD_BOOT_PROGRAM_DEVICE;
    for (int i = 0; i < 4; ++i)
        packet[1 + i] = quint8(address >> (8 * i));
    const int n = int(qMin<qsizetype>(data.size(), BOOT_PACKET_DATA_FIELD));
    packet[5] = quint8(n);
    // Data field: report bytes 7..64, i.e. packet positions 6..63.
    const int first = n < bytesPerPacket ? 64 - n : 6;
    for (int i = 0; i < n; ++i)
        packet[first + i] = quint8(data[i]);
    return packet;
}

TFirmwareLevel LevelFromDigits(const std::array<quint8, 4>& digits)
{
    auto digit = [](quint8 c) { return qMax(0, int(c) - int('0')); };
    return TFirmwareLevel{digit(digits[0]), digit(digits[1]), digit(digits[2]), digit(digits[3])};
}

namespace {
QString Hex2(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString HexBytes(const TUSBReport& rd, int from, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << Hex2(rd[from + i]);
    return parts.join(QLatin1Char(' '));
}

QString ConsoleSwitchName(quint8 code)
{
    switch (code) {
    case 127: return QStringLiteral("SW5");
    case 191: return QStringLiteral("SW4");
    case 223: return QStringLiteral("SW3");
    case 239: return QStringLiteral("SW2");
    case 247: return QStringLiteral("SW1");
    case 251: return QStringLiteral("AUX");
    case 253: return QStringLiteral("RESET");
    case 254: return QStringLiteral("MENU");
    default: return QStringLiteral("None pressed");
    }
}
} // namespace

QString DebugInfoText(const TUSBReport& rd, int msecsOfDay)
{
    const QString b3 = QString::number(rd[3]);
    switch (rd[2]) {
    case DEBUG_SWITCH_UP_VALUE: return QStringLiteral("SwUP  ") + b3;
    case DEBUG_ARMED: return QStringLiteral("Armed ") + b3;
    case DEBUG_JUMPS_TO_OBSERVE: return QStringLiteral("Obsrv ") + b3;
    case DEBUG_JUMPS_OBSERVED: return QStringLiteral("Obsrd ") + b3;
    case DEBUG_PMASK: return QStringLiteral("PMask ") + HexBytes(rd, 3, 3);
    case DEBUG_WORKINGPMASK: return QStringLiteral("WPMsk ") + HexBytes(rd, 3, 3);
    case DEBUG_LMASK: return QStringLiteral("LMask ") + HexBytes(rd, 3, 4);
    case DEBUG_PORTS: return QStringLiteral("Ports ") + HexBytes(rd, 3, 3);
    case DEBUG_LASTP: return QStringLiteral("LastP ") + HexBytes(rd, 3, 3);
    case DEBUG_PULLUP: return QStringLiteral("PULL  ") + b3;
    case DEBUG_DWORD: {
        const quint32 word = quint32(rd[3]) << 24 | quint32(rd[4]) << 16 | quint32(rd[5]) << 8 | rd[6];
        return QStringLiteral("GWORD ") + QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
    }
    case DEBUG_TIMESTAMP: return QStringLiteral("TIME (ms) ") + QString::number(msecsOfDay);
    case DEBUG_DBG1: return QStringLiteral("DBG1 ") + HexBytes(rd, 3, 6);
    case DEBUG_DBG2: return QStringLiteral("DBG2 ") + HexBytes(rd, 3, 6);
    case DEBUG_CONSOLE_SW: return QStringLiteral("SWITCH ") + ConsoleSwitchName(rd[3]);
    case DEBUG_EEPROM: return QStringLiteral("EEPROM ") + b3;
    default: return QString();
    }
}

} // namespace SeatboxProtocol
