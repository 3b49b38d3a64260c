#pragma once
#include "match/MatchTypes.h"
#include <QString>
#include <array>

// One value button that a question type's prompt string defines.
struct TPromptButtonInfo
{
    QString caption;
    qint32 value = 0;
};

using TPromptButtonInfos = std::array<TPromptButtonInfo, MAX_RULING_GROUP_BUTTONS>; // button k at index k - 1

// How the value buttons of a prompt behave: a plain button rules at once, a check-style button
// only picks the value and the quizmaster then rules with the fixed buttons.
constexpr qint32 PROMPT_STYLE_PLAIN = 0;
constexpr qint32 PROMPT_STYLE_CHECK = 1;
