#pragma once
#include "quiz/RulesConstants.h"
#include <QtGlobal>

// One row of a question type's action table: from question QuestionPlus on, ActionIndex says
// what comes next (an action value below the table marker, or NO_ACTION).
struct TQuestionActionTableRow
{
    qint32 QuestionPlus = 1;
    qint32 ActionIndex = NO_ACTION;

    bool operator==(const TQuestionActionTableRow&) const = default;
};
