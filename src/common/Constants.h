#pragma once
#include <QString>
#include <array>

// Window titles of the program family. Each program takes its own row as its title; the
// single-instance test looks for rows 1 to 4.
enum TWindowIndex : quint8 {
    WINDOW_VIRTUAL_SEATS = 0,
    WINDOW_VARNEK = 1,
    WINDOW_VARNEK_LITE = 2,
    WINDOW_VARNEK_LITE_FM = 3,
    WINDOW_CONFIGURATION = 4,
    WINDOW_TESSARINE = 5,
};
constexpr int WINDOW_TITLE_COUNT = 6;
extern const std::array<const char*, WINDOW_TITLE_COUNT> WindowTitles;

constexpr int MAX_TEAMS_SUPPORTED_BY_BOX = 4;
constexpr int MAX_QUIZZERS_ON_TEAM = 7;
constexpr int MAX_SEATS_PER_TEAM = 5;
constexpr int MAX_CLOCK_TIMES = 10;
constexpr int SECONDS_5 = 5000;
constexpr int SECONDS_30 = 30000;
constexpr int MAX_BRACKETS = 9;
constexpr int MAX_MATCH_TIMES = 100;

// Messages between the windows of one program.
constexpr int WM_BRACKET_CHANGE = 1224;
constexpr int WM_BRACKET_NAME_CHANGE = 1225;
constexpr int WM_BRACKET_COUNT_CHANGE = 1226;
constexpr int WM_ROOM_SHARING_CHANGE = 1227;
constexpr int WM_UPDATE_CAPTAIN = 1228;

// Colours are $00BBGGRR: red in the low byte.
using TColor = quint32;
constexpr TColor COLOR_ARM_ARMED = 0x4040FF;
constexpr TColor COLOR_ARM_NORMAL = 0xFFFFFF;

enum TQuizzerGender : quint8 { genderMale, genderFemale };

enum TRulings : quint8 {
    rulingNotMade,
    rulingCorrect,
    rulingIncorrect,
    rulingIncorrectPrejump,
    rulingAccepted,
    rulingDenied,
    rulingAcceptedWithErroneousInformation,
    rulingDeniedWithErroneousInformation,
    rulingPromptValue,
};

enum TSeatType : quint8 { stHandheld, stPads, stTableTop };

// State of a stored tournament match; both the stored scoresheets and the schedule's match table use it.
enum TMatchStatus : quint8 { msNotStarted, msInProgress, msComplete };

enum TOperatingState : quint8 { osUnArmed, osAdjustSeats, osArmed, osJumped, osAwaitingCaptain, osMatchOver };

enum TClockState : quint8 {
    clockNone,
    clockJump,
    clockAnswer,
    clockTimeout,
    clockAppeal,
    clockRebuttal,
    clockOTHER,
    clockMatchOver,
};

// Four unsigned bytes; in seat-box use b1..b4 are teams 1 to 4.
struct TFourBytes
{
    quint8 b1 = 0;
    quint8 b2 = 0;
    quint8 b3 = 0;
    quint8 b4 = 0;
    bool operator==(const TFourBytes&) const = default;
};
using TFourByteArray = std::array<quint8, 4>;

class QLabel;
using TPicturePtrs = std::array<QLabel*, 5>;    // one picture control per seat
using TOrderLabelPtrs = std::array<QLabel*, 5>; // one jump-order label per seat

// Converts a $00BBGGRR colour to Qt's.
inline constexpr quint32 ColorToRgb(TColor c)
{
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
