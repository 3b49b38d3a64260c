#include "boxsetup/SettingLists.h"
#include <QComboBox>

namespace SettingLists {
namespace {

const TStringID QUIZ_STYLES[] = {
    {1, "Assembly of God"},
    {2, "Bible Quiz Fellowship"},
    {3, "Churches of God"},
    {12, "Club DJ"},
    {4, "C/M Alliance"},
    {5, "FEC"},
    {7, "Missionary Church"},
    {14, "Motorcycle SS"},
    {8, "Nazarene"},
    {9, "Salvation Army"},
    {10, "Wesleyan Bible Bowl"},
    {11, "World Bible Quizzing"},
    {13, "YEA"},
};

const TStringID SWITCH_TYPES[] = {
    {0, "Orvalis Handheld"},  {1, "Orvalis Pad Strings"}, {2, "Orvalis Tabletop"}, {10, "Orvalis Tarnwick"},
    {11, "Orvalis Wireless"}, {3, "Benches (N/O)"},       {4, "Benches (N/C)"},    {8, "Handheld (N/O)"},
    {9, "Handheld (N/C)"},    {5, "Quiz-Time Pads"},      {6, "Seats (N/O)"},      {7, "Seats (N/C)"},
};

const TStringID PAD_ARRANGEMENTS[] = {
    {0, "LR--LR--LR--LR"},
    {1, "RL--LR--LR--LR"},
    {2, "RL--LR--RL--LR"},
};

const TStringID JUMP_SOUNDS[] = {
    {0, "No sound on jump"},
    {1, "Each team the same"},
    {2, "Each team unique"},
};

const TStringID AUTO_START_CLOCKS[] = {
    {0, "OFF (USE RESET)"}, {1, "1 second delay"}, {2, "2 second delay"}, {3, "3 second delay"}, {4, "4 second delay"},
    {5, "5 second delay"},  {6, "6 second delay"}, {7, "7 second delay"}, {8, "8 second delay"}, {9, "9 second delay"},
};

const TStringID TIMEOUT_MUSIC[] = {
    {0, "NO MUSIC"},       {1, "RANDOM SONGS"},    {2, "Aadams Family"},    {3, "Auld Lang Syne"},
    {4, "Amazing Grace"},  {5, "The Entertainer"}, {6, "Flintstones"},      {7, "Funeral March"},
    {8, "Happy Birthday"}, {9, "Jeopardy Theme"},  {10, "Rudolf Raindeer"}, {11, "Silent Night"},
};

const TStringID WIRELESS_STRENGTHS[] = {
    {0, "Least power (-18 dBm)"},
    {1, "Medium power (-12 dBm)"},
    {2, "Moderate power (-6 dBm)"},
    {3, "Maximum power (0 dBm)"},
};

} // namespace

std::span<const TStringID> QuizStyles()
{
    return QUIZ_STYLES;
}
std::span<const TStringID> SwitchTypes()
{
    return SWITCH_TYPES;
}
std::span<const TStringID> PadArrangements()
{
    return PAD_ARRANGEMENTS;
}
std::span<const TStringID> JumpSounds()
{
    return JUMP_SOUNDS;
}
std::span<const TStringID> AutoStartClocks()
{
    return AUTO_START_CLOCKS;
}
std::span<const TStringID> TimeoutMusic()
{
    return TIMEOUT_MUSIC;
}
std::span<const TStringID> WirelessStrengths()
{
    return WIRELESS_STRENGTHS;
}

bool SwitchTypeHasPadArrangement(int position)
{
    return position == 1 || position == 9; // "Orvalis Pad Strings", "Quiz-Time Pads"
}

int PadArrangementCode(int position)
{
    return position >= 0 && position < 3 ? PAD_ARRANGEMENT_CODES[position] : -1;
}

int PadArrangementPosition(int code)
{
    for (int position = 0; position < 3; ++position)
        if (PAD_ARRANGEMENT_CODES[position] == code)
            return position;
    return -1;
}

void Fill(QComboBox* list, std::span<const TStringID> rows)
{
    list->clear();
    for (const TStringID& row : rows)
        list->addItem(QLatin1Char(' ') + QString::fromLatin1(row.Str) + QLatin1Char(' '), row.ID);
    list->setCurrentIndex(0);
}

} // namespace SettingLists
