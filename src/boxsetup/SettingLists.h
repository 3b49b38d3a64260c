#pragma once
#include "boxsetup/StringID.h"
#include <span>

class QComboBox;

// The rows of the console's seven setting lists, in list order. The box is sent, and reports,
// the position of the chosen row, never its ID.
namespace SettingLists {

std::span<const TStringID> QuizStyles();        // consoleQuizStyle
std::span<const TStringID> SwitchTypes();       // consoleSwitchType
std::span<const TStringID> PadArrangements();   // consolePadArrangement
std::span<const TStringID> JumpSounds();        // consoleJumpSound
std::span<const TStringID> AutoStartClocks();   // consoleAutoStartClock
std::span<const TStringID> TimeoutMusic();      // consoleTimeoutMusic
std::span<const TStringID> WirelessStrengths(); // consoleWirelessStrength

// The switch-type positions for which the box asks which way the pads are strung.
bool SwitchTypeHasPadArrangement(int position);

// The arrangement codes the box uses for the three arrangement rows, and back; -1 for a code
// that no row has.
constexpr int PAD_ARRANGEMENT_CODES[3] = {15, 14, 10};
int PadArrangementCode(int position);
int PadArrangementPosition(int code);

// Fills a list with the rows' texts, each with one blank before and after it, and chooses the
// first row. The list keeps each row's ID as the item's data.
void Fill(QComboBox* list, std::span<const TStringID> rows);

} // namespace SettingLists
