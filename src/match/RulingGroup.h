#pragma once
#include "common/Constants.h"
#include "match/MatchTypes.h"
#include <array>

class QCheckBox;
class QLabel;
class TGlowButton;
class TShaderPanel;

// One coloured group of the ruling panel: the quizzer or team being ruled on, its buttons and the
// ruling chosen there. The main window owns the controls; the record only points at them.
struct TRulingGroup
{
    TShaderPanel* shader = nullptr;
    QLabel* caption = nullptr;
    std::array<TGlowButton*, MAX_RULING_GROUP_BUTTONS> button{}; // button k (1..7) at index k - 1
    qint32 totalVisibleButtons = 0;
    QCheckBox* checkBox = nullptr; // "erroneous information" on appeals; null where the form has none
    TRulings ruling = rulingNotMade;
};
