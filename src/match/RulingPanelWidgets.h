#pragma once
#include "match/MatchTypes.h"
#include "match/RulingGroup.h"
#include <array>

class QWidget;

// The controls of the ruling panel and the clock shortcut buttons, as the scoreboard page creates
// them. The page owns them (through Qt's parents) and hands them to the match engine's link calls.
struct TRulingPanelWidgets
{
    QWidget* rulingPanel = nullptr;                     // ui_rulingPanel, hidden
    std::array<TRulingGroup, MAX_PANELS> rulingGroup{}; // group g (1..4) at index g - 1
    std::array<TGlowButton*, 2> clockButtonAnswer{};    // ui_clockButtonAnswer1/2 at index 0/1
    std::array<TGlowButton*, 2> clockButtonPrejump{};   // ui_clockButtonPrejump1/2 at index 0/1
};

// Every group gets all seven buttons and the "Erroneous information" box: a bonus on a prompt
// question to several teams shows the value buttons in every group. The clock buttons are children
// of parent, beside the panel; the page places both.
TRulingPanelWidgets BuildRulingPanel(QWidget* parent);
