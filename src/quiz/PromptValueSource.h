#pragma once
#include <QtGlobal>

// Gives the whole-number value the quizmaster entered in the ruling panel's prompt; an equation
// that holds the keyword "prompt" takes that value (the match engine answers it).
class TPromptValueSource
{
public:
    virtual ~TPromptValueSource() = default;
    virtual qint32 GetPromptValue() = 0;
};
