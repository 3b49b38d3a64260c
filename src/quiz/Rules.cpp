#include "quiz/Rules.h"
#include "common/PelloraError.h"
#include "quiz/RulesEditorBinding.h"
#include <algorithm>

TRules* gRules = nullptr;

namespace {
TRulesEditorBinding gNoEditor; // stands in until the rules editor hands over its binding

template <class TSlot> TSlot& Slot(std::array<TSlot, RULE_TYPE_SLOTS>& set, qint32 index, const char* message)
{
    if (index < 0 || index >= RULE_TYPE_SLOTS)
        throw EPelloraError(message);
    return set[index];
}

qint32 BoundedCount(qint32 count, qint32 most)
{
    return std::clamp(count, 0, most);
}
} // namespace

TRules::TRules() : fEditor(&gNoEditor)
{
    ClearRules();
    fLoadingRules = false;
}

void TRules::ClearRules()
{
    fCurrentQuestionNumber = 1;
    fCurrentQuestionABC = qnABCIsNormal;
    fMatchIsDone = false;
    fCompeteForJump = true;
    fMatchControl = TMatchControlRules();
    fTotalQuestionTypes = 0;
    fQuestionSet.fill(TQuestions());
    fTotalFoulTypes = 0;
    fFoulSet.fill(TFouls());
    fTotalAppealTypes = 0;
    fAppealSet.fill(TAppeals());
}

void TRules::SetPromptEquation(qint32 index)
{
    if (index < 0 || index >= RULE_TYPE_SLOTS)
        return;
    TQuestions& q = fQuestionSet[index];
    // Lowest priority first, so the last equation found wins; the flags that choose between value
    // and equation do not matter here.
    const QString* equations[] = {&q.pointsTeamDeductionEquation,    &q.pointsTeamDeductionNEquation,
                                  &q.pointsTeamNCorrectEquation,     &q.pointsIncorrectTeamEquation,
                                  &q.pointsIncorrectQuizzerEquation, &q.pointsQuizoutEquation,
                                  &q.pointsCorrectTeamEquation,      &q.pointsCorrectQuizzerEquation};
    q.promptEquation.clear();
    for (const QString* equation : equations)
        if (equation->contains(QLatin1String(EQUATION_PROMPT), Qt::CaseInsensitive))
            q.promptEquation = *equation;
}

TQuestions& TRules::QuestionSlot(qint32 index)
{
    return Slot(fQuestionSet, index, "Error accessing question types. Index of question type out of bounds.");
}

const TQuestions& TRules::QuestionSlot(qint32 index) const
{
    return const_cast<TRules*>(this)->QuestionSlot(index);
}

TFouls& TRules::FoulSlot(qint32 index)
{
    return Slot(fFoulSet, index, "Error accessing foul types. Index of foul type out of bounds.");
}

const TFouls& TRules::FoulSlot(qint32 index) const
{
    return const_cast<TRules*>(this)->FoulSlot(index);
}

TAppeals& TRules::AppealSlot(qint32 index)
{
    return Slot(fAppealSet, index, "Error accessing appeal types. Index of appeal type out of bounds.");
}

const TAppeals& TRules::AppealSlot(qint32 index) const
{
    return const_cast<TRules*>(this)->AppealSlot(index);
}

void TRules::SetTotalQuestionTypes(qint32 count)
{
    fTotalQuestionTypes = BoundedCount(count, MAX_QUESTION_TYPES);
}

void TRules::SetTotalFoulTypes(qint32 count)
{
    fTotalFoulTypes = BoundedCount(count, MAX_FOUL_TYPES);
}

void TRules::SetTotalAppealTypes(qint32 count)
{
    fTotalAppealTypes = BoundedCount(count, MAX_APPEAL_TYPES);
}

void TRules::SetEditorBinding(TRulesEditorBinding* editor)
{
    fEditor = editor ? editor : &gNoEditor;
}
