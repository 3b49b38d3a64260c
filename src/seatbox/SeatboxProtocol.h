#pragma once
#include "common/Constants.h"
#include <QByteArray>
#include <QString>
#include <array>

// The bytes that pass between the host and the seat box: device identities, report sizes,
// command and event codes, and the pure packing rules that the driver applies to them.

// Device identity. Every box uses one vendor id, in run mode and in its bootloader.
constexpr quint16 VID = 0x04D8;
constexpr quint16 PID_INTERFACE = 0;
constexpr quint16 PID_CONSOLE = 1;
constexpr quint16 PID_CONSOLE_FM = 2;
constexpr quint16 PID_INTERFACE_II = 3;
constexpr quint16 PID_INTERFACE_BT = 4;
constexpr quint16 PID_CONSOLE_II = 5;
constexpr quint16 PID_BOOT_INTERFACE = 60;
constexpr quint16 PID_BOOT_CONSOLE = 61;
constexpr quint16 PID_BOOT_CONSOLE_FM = 62;

constexpr int BYTES_IN_OUT_NORMAL = 8;       // run mode
constexpr int BYTES_IN_OUT_PROGRAMMING = 65; // bootloader: report id plus a 64-byte packet

constexpr int USB_REPORT_SIZE = 128;
using TUSBReport = std::array<quint8, USB_REPORT_SIZE>;

// Host commands in run mode (output byte 1).
constexpr quint8 CMD_RESET = 1;
constexpr quint8 CMD_READSEATS = 2;
constexpr quint8 CMD_MASKSEATS = 3;
constexpr quint8 CMD_ARMSEATS = 4;
constexpr quint8 CMD_UNARMSEATS = 5;
constexpr quint8 CMD_GETJUMPN = 6;   // never sent
constexpr quint8 CMD_GETTOTJMPS = 7; // never sent
constexpr quint8 CMD_TESTSEATS = 8;
constexpr quint8 CMD_ADJUSTSEATS = 9;
constexpr quint8 CMD_GETVERSION = 10;
constexpr quint8 CMD_REBOOT_TO_BOOTLOADER = 11;
constexpr quint8 CMD_DISCONNECT = 12;
constexpr quint8 CMD_GETPROPERTY = 13;
constexpr quint8 CMD_SETPROPERTY = 14;
constexpr quint8 CMD_SUPPORTBEEP = 15;
constexpr quint8 CMD_BEEPDEVICE = 16;
constexpr quint8 CMD_SETLEDS = 17;
constexpr quint8 CMD_SETSPKFREQ = 18;
constexpr quint8 CMD_SETSPKVOLUME = 19;
constexpr quint8 CMD_SETLEDBRIGHT = 20;
constexpr quint8 CMD_SETLCDBRIGHT = 21;
constexpr quint8 CMD_SETBATTERYSAVER = 22;
constexpr quint8 CMD_SETLOCKFIRSTJUMP = 23;
constexpr quint8 CMD_SETAUDIOCUE = 24;
constexpr quint8 CMD_SETDELAYTOARM = 25;
constexpr quint8 CMD_SETSEATOFFPARMS = 26;
constexpr quint8 CMD_SETQUIZSTYLE = 27;
constexpr quint8 CMD_SETSWITCHTYPE = 28;
constexpr quint8 CMD_SETPADARRANGEMENT = 29;
constexpr quint8 CMD_SETJUMPSOUND = 30;
constexpr quint8 CMD_SETAUTOCLOCK = 31;
constexpr quint8 CMD_SETTIMEOUTMUSIC = 32;
constexpr quint8 CMD_SETWIRELESS = 33;
constexpr quint8 CMD_BLANKDEVICEMEDIA = 34;
constexpr quint8 CMD_GETCONFIGVALUES = 78;
constexpr quint8 CMD_RESTOREFACTORY = 79;
constexpr quint8 TST_BUZZER = 80;
constexpr quint8 TST_EEPROM_WR = 81;
constexpr quint8 TST_EEPROM_RD = 82;
constexpr quint8 TST_BACKLIGHT = 83;
constexpr quint8 TST_LCD_WRITE = 85;
constexpr quint8 TST_LEDS_TEST = 86;
constexpr quint8 TST_LEDS = 87; // never sent: LED values go by CMD_SETLEDS
constexpr quint8 TST_LEDS_BRIGHT = 88;
constexpr quint8 TST_READ_SW = 89;
constexpr quint8 TST_BATTERY_LIFE = 90;
constexpr quint8 TST_STEPS = 91;
constexpr quint8 CMD_DEBUGREPLY = 125;
constexpr quint8 CMD_GETDEBUGALL = 126;
constexpr quint8 CMD_GETDEBUG = 127;

// Box events in run mode (input byte 1).
constexpr quint8 CMD_DEVICE_ACK = 0x80;
constexpr quint8 CMD_JUMP = 0x81;
constexpr quint8 CMD_NTHJUMP = 0x82;
constexpr quint8 CMD_SEATINFO = 0x83;
constexpr quint8 CMD_VERSION = 0x84;
constexpr quint8 CMD_PROP_ACK = 0x85;
constexpr quint8 CMD_BEEP_SUPPORT = 0x86;
constexpr quint8 CMD_ALL_RESEATED = 0x87;
constexpr quint8 CMD_SPKFREQ = 0x88;
constexpr quint8 CMD_SPKVOLUME = 0x89;
constexpr quint8 CMD_LEDBRIGHT = 0x8A;
constexpr quint8 CMD_LCDBRIGHT = 0x8B;
constexpr quint8 CMD_BATTERYSAVER = 0x8C;
constexpr quint8 CMD_LOCKFIRSTJUMP = 0x8D;
constexpr quint8 CMD_AUDIOCUE = 0x8E;
constexpr quint8 CMD_DELAYTOARM = 0x8F;
constexpr quint8 CMD_SEATOFFPARMS = 0x90;
constexpr quint8 CMD_QUIZSTYLE = 0x91;
constexpr quint8 CMD_SWITCHTYPE = 0x92;
constexpr quint8 CMD_PADARRANGE = 0x93;
constexpr quint8 CMD_JUMPSOUND = 0x94;
constexpr quint8 CMD_AUTOANSWER = 0x95;
constexpr quint8 CMD_TIMEOUTMUSIC = 0x96;
constexpr quint8 CMD_WIRELESS = 0x97;
constexpr quint8 CMD_BTN_PRESSED = 0x98;
constexpr quint8 CMD_BTN_RELEASED = 0x99;
constexpr quint8 CMD_DEBUGINFO = 0xFF;

// Debug items (byte 2 of CMD_GETDEBUG and of CMD_DEBUGINFO).
constexpr quint8 DEBUG_SWITCH_UP_VALUE = 1;
constexpr quint8 DEBUG_ARMED = 2;
constexpr quint8 DEBUG_JUMPS_TO_OBSERVE = 3;
constexpr quint8 DEBUG_JUMPS_OBSERVED = 4;
constexpr quint8 DEBUG_PMASK = 5;
constexpr quint8 DEBUG_WORKINGPMASK = 6;
constexpr quint8 DEBUG_LMASK = 7;
constexpr quint8 DEBUG_PORTS = 8;
constexpr quint8 DEBUG_LASTP = 9;
constexpr quint8 DEBUG_PULLUP = 10;
constexpr quint8 DEBUG_DWORD = 11;
constexpr quint8 DEBUG_TIMESTAMP = 123;
constexpr quint8 DEBUG_DBG1 = 124;
constexpr quint8 DEBUG_DBG2 = 125;
constexpr quint8 DEBUG_CONSOLE_SW = 126;
constexpr quint8 DEBUG_EEPROM = 127;

// Bootloader commands (report byte 1 of a 65-byte report).
constexpr quint8 CMD_BOOT_QUERY_DEVICE = 2;
constexpr quint8 CMD_BOOT_UNLOCK_CONFIG = 3; // never sent
constexpr quint8 CMD_BOOT_ERASE_DEVICE = 4;
constexpr quint8 CMD_BOOT_PROGRAM_DEVICE = 5;
constexpr quint8 CMD_BOOT_PROGRAM_COMPLETE = 6;
constexpr quint8 CMD_BOOT_GET_DATA = 7; // never sent
constexpr quint8 CMD_BOOT_RESET_DEVICE = 8;

constexpr int MC_MAX_DATA_REGIONS = 6;
constexpr quint8 FLASH_REGION_PROGRAM_MEM = 1;
constexpr quint8 FLASH_REGION_EEDATA = 2;
constexpr quint8 FLASH_REGION_CONFIG = 3;
constexpr quint8 FLASH_REGION_END = 0xFF;
constexpr int BOOT_PACKET_DATA_FIELD = 58; // report bytes 7 to 64 of a program packet

// Kind of the open box. 4-9 are run-mode kinds, 1-3 boxes in their bootloader.
enum TAttachType : quint8 {
    atNone,
    atInterfaceBootloader,
    atConsoleBootloader,
    atConsoleFMBootloader,
    atInterface,
    atInterfaceII,
    atInterfaceBT,
    atConsole,
    atConsoleII,
    atConsoleFM,
};

// The driver of the match program knows every kind; the older driver of the lite programs and
// the configuration tool knows only the interface, console and console FM and their bootloaders.
enum TDriverForm : quint8 { dfFull, dfOlder };

// Team 1..4 by switch 1..5, used 1-based: index 0 of each row is unused.
using TSeatRow = std::array<bool, MAX_SEATS_PER_TEAM + 1>;
using TSeatStatus = std::array<TSeatRow, MAX_TEAMS_SUPPORTED_BY_BOX + 1>;
using TSeatMask = std::array<quint8, MAX_TEAMS_SUPPORTED_BY_BOX + 1>;       // [1..4]
using TSeatsLeftToRight = std::array<bool, MAX_TEAMS_SUPPORTED_BY_BOX + 1>; // [1..4]

namespace SeatboxProtocol {

bool IsRunModeKind(TAttachType type);
bool IsBootloaderKind(TAttachType type);
// atNone for a product id that is not a seat box of the given driver form.
TAttachType AttachTypeOfProduct(quint16 productId, TDriverForm form);
int ReportLengthOf(TAttachType type);

// One team's seat bits onto its matrix entries. Bad switches are skipped and the good ones
// numbered consecutively, from switch 1 up for a left-to-right team and from switch 5 down
// for a right-to-left one; entries beyond the good switches keep their value.
void DecodeTeamSeats(quint8 bits, const TSeatRow& badSwitch, bool leftToRight, TSeatRow& entries);
// The reverse walk: the mask byte that enables the switches serving the set entries.
quint8 EncodeTeamMask(const TSeatRow& entries, const TSeatRow& badSwitch, bool leftToRight);

// The hardware options byte of arm, adjust and test. The jump count shares the byte with the
// flags $10, $20 and $80, so it is kept within 1..15.
quint8 HardwareOptions(int jumpsToCollect, bool openOnJump, bool lockPrejump, bool pullups);
// TESTSEATS carries the options byte with the pull-up bit inverted.
quint8 TestSeatsOptions(quint8 options);

// Owner lines: groups 1-4 carry line 1, 5-8 line 2; 5 characters each but 3 in groups 4 and 8.
constexpr int OWNER_LINE_LENGTH = 18;
constexpr int OWNER_LINE_GROUPS = 8;
int PropertyGroupLength(int group);
int PropertyGroupFirstChar(int group); // 0-based position within its line
// The characters of a group as bytes (low byte of each character), 0 where the line is short.
QByteArray PropertyGroupBytes(const QString& line1, const QString& line2, int group);
// Appends the nonzero characters of a reply group to its line.
void AppendPropertyGroup(const quint8* chars, int group, QString& line1, QString& line2);

} // namespace SeatboxProtocol

// Bootloader query results (input bytes 1-65 of the reply to CMD_BOOT_QUERY_DEVICE).
struct TMemoryRegion
{
    quint8 regionType = 0;
    quint32 address = 0;
    quint32 size = 0;
};

struct TBootloaderQueryResults
{
    quint8 command = 0;
    quint8 bytesPerPacket = 0;
    quint8 deviceFamily = 0;
    std::array<TMemoryRegion, MC_MAX_DATA_REGIONS> memoryRegions{};
    std::array<quint8, 65> raw{}; // the packet and the byte after it, as received
};

// Firmware level: four digits, compared by major1*1000 + major2*100 + minor*10 + release.
struct TFirmwareLevel
{
    qint32 major1 = 0;
    qint32 major2 = 0;
    qint32 minor = 0;
    qint32 release = 0;
    qint32 Key() const { return major1 * 1000 + major2 * 100 + minor * 10 + release; }
    bool operator==(const TFirmwareLevel&) const = default;
};

namespace SeatboxProtocol {

// Parses the query reply held at positions 1..65 of the read buffer; returns the number of
// valid regions (those before the first of type $FF, at most six).
int ParseBootQuery(const TUSBReport& readBuffer, TBootloaderQueryResults& results);
// Report bytes 1-64 of a program packet. A full packet fills the data field from its start; a
// shorter last packet of a region is right-justified so that it ends at report byte 64.
std::array<quint8, 64> ProgramPacket(quint32 address, const QByteArray& data, int bytesPerPacket);
// The four ASCII digits of a version report as a level; a byte below '0' gives 0.
TFirmwareLevel LevelFromDigits(const std::array<quint8, 4>& digits);

// The text shown for a debug event (read buffer positions 2-8); msecsOfDay is the host's time.
QString DebugInfoText(const TUSBReport& readBuffer, int msecsOfDay);

} // namespace SeatboxProtocol
