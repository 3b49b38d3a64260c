#include "common/PelloraError.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScript.h"
#include "quiz/QuizScriptVariables.h"
#include "quiz/Rules.h"

namespace {

// Stand in while no scoresheet or match engine has handed itself over: an equation that reads a
// variable or the prompt cannot be worked out then, and says so rather than scoring 0.
class TNoScriptVariables : public TQuizScriptVariables
{
public:
    qint32 GetQuizScriptVariable(TQuizScriptVariable) override
    {
        throw EPelloraError("No scoresheet gives the variables of the equation.");
    }
};

class TNoPromptValue : public TPromptValueSource
{
public:
    qint32 GetPromptValue() override { throw EPelloraError("No ruling panel gives the prompt value of the equation."); }
};

TNoScriptVariables gNoScriptVariables;
TNoPromptValue gNoPromptValue;

qint32 ByTeamCount(qint32 teams, qint32 two, qint32 three, qint32 four, qint32 other)
{
    switch (teams) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    default: return other;
    }
}

qint32 TimesEntry(const TTimesToAnswer& times, qint32 i)
{
    return i >= 1 && i <= MAX_TIMES_TO_ANSWER ? times[i - 1] : -1;
}

} // namespace

void TRules::SetQuizScriptVariables(TQuizScriptVariables* variables)
{
    fScriptVariables = variables;
}

void TRules::SetPromptValueSource(TPromptValueSource* promptSource)
{
    fPromptSource = promptSource;
}

qint32 TRules::Points(bool byValue, qint32 value, const QString& equation) const
{
    if (byValue)
        return value;
    TQuizScriptVariables& variables = fScriptVariables ? *fScriptVariables : gNoScriptVariables;
    TPromptValueSource& prompt = fPromptSource ? *fPromptSource : gNoPromptValue;
    TQuizScript script(variables, prompt);
    return TQuizScript::TruncToPoints(script.EvaluateQuizScript(equation));
}

// --- general ---

bool TRules::GetGeneralScoringAppliesToTeam() const
{
    return fMatchControl.ScoringAppliesTo == 0 || fMatchControl.ScoringAppliesTo == 1;
}

bool TRules::GetGeneralScoringAppliesToQuizzer() const
{
    return fMatchControl.ScoringAppliesTo == 0 || fMatchControl.ScoringAppliesTo == 2;
}

bool TRules::GetGeneralOneSubPerTimeout() const
{
    return fMatchControl.SubsPermittedAtBreak == 0;
}

qint32 TRules::GetGeneralTimeoutsAllowedPerTeam() const
{
    const TMatchControlRules& m = fMatchControl;
    return ByTeamCount(fTeamsInMatch, m.Timeouts2TeamAllowance, m.Timeouts3TeamAllowance, m.Timeouts4TeamAllowance, 0);
}

qint32 TRules::GetGeneralQuestionABNumberingBegins() const
{
    // Past any question number a match reaches, so no letters start.
    const TMatchControlRules& m = fMatchControl;
    return ByTeamCount(fTeamsInMatch, m.ABNumbering2TeamStart, m.ABNumbering3TeamStart, m.ABNumbering4TeamStart, 1000);
}

TSeatType TRules::GetGeneralSeatType() const
{
    switch (fMatchControl.SeatingType) {
    case 0: return stHandheld;
    case 2: return stTableTop;
    default: return stPads;
    }
}

// --- question points ---

qint32 TRules::GetQuestionQuizzerCorrectValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsCorrectQuizzerByValue, q.pointsCorrectQuizzerValue, q.pointsCorrectQuizzerEquation);
}

qint32 TRules::GetQuestionTeamCorrectValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsCorrectTeamByValue, q.pointsCorrectTeamValue, q.pointsCorrectTeamEquation);
}

qint32 TRules::GetQuestionQuizzerIncorrectValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsIncorrectQuizzerByValue, q.pointsIncorrectQuizzerValue, q.pointsIncorrectQuizzerEquation);
}

qint32 TRules::GetQuestionTeamIncorrectValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsIncorrectTeamByValue, q.pointsIncorrectTeamValue, q.pointsIncorrectTeamEquation);
}

qint32 TRules::GetQuestionQuizzerQuizoutValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsQuizoutByValue, q.pointsQuizoutValue, q.pointsQuizoutEquation);
}

qint32 TRules::GetQuestionTeamBonusForNQuizzersCorrectValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsTeamNCorrectByValue, q.pointsTeamNCorrectValue, q.pointsTeamNCorrectEquation);
}

qint32 TRules::GetQuestionTeamDeductionForNErrorsValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsTeamDeductionNByValue, q.pointsTeamDeductionNValue, q.pointsTeamDeductionNEquation);
}

qint32 TRules::GetQuestionTeamErrorDeductionAfterQuestionNValue() const
{
    const TQuestions& q = CurrentQuestion();
    return Points(q.pointsTeamDeductionByValue, q.pointsTeamDeductionValue, q.pointsTeamDeductionEquation);
}

// --- question clocks ---

qint32 TRules::GetQuestionPrejumpTimes(qint32 i) const
{
    return TimesEntry(CurrentQuestion().prejumpTimesToAnswer, i);
}

qint32 TRules::GetQuestionAnswerTimes(qint32 i) const
{
    return TimesEntry(CurrentQuestion().timesToAnswer, i);
}

// --- fouls, quizzer side ---

bool TRules::GetFoulQuizzerNResultInError() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer && f.quizzerErrorIsResult;
}

qint32 TRules::GetFoulQuizzerNResultInErrorPoint() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer ? f.quizzerErrorIsResultPoint : 0;
}

qint32 TRules::GetFoulQuizzerDeductionValue() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer
               ? Points(f.quizzerDeductionByValue, f.quizzerDeductionValue, f.quizzerDeductionEquation)
               : 0;
}

bool TRules::GetFoulQuizzerDisqualifiesForNQuestions() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer && f.quizzerDisqualifiedForNQuestions;
}

qint32 TRules::GetFoulQuizzerDisqualifiesForNQuestionsPoint() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer ? f.quizzerDisqualifiedForNQuestionsPoint : 0;
}

bool TRules::GetFoulQuizzerNthResultsInDisqualification() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer && f.quizzerDisqualifiedForMatch;
}

qint32 TRules::GetFoulQuizzerNthResultsInDisqualificationValue() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToQuizzer ? f.quizzerDisqualifiedForMatchPoint : 0;
}

// --- fouls, team side ---

bool TRules::GetFoulTeamNResultInError() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam && f.teamErrorIsResult;
}

qint32 TRules::GetFoulTeamNResultInErrorPoint() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam ? f.teamErrorIsResultPoint : 0;
}

qint32 TRules::GetFoulTeamDeductionValue() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam ? Points(f.teamDeductionByValue, f.teamDeductionValue, f.teamDeductionEquation) : 0;
}

bool TRules::GetFoulTeamDisqualifiesForNQuestions() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam && f.teamDisqualifiedForNQuestions;
}

qint32 TRules::GetFoulTeamDisqualifiesForNQuestionsPoint() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam ? f.teamDisqualifiedForNQuestionsPoint : 0;
}

bool TRules::GetFoulTeamNthResultsInDisqualification() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam && f.teamDisqualifiedForMatch;
}

qint32 TRules::GetFoulTeamNthResultsInDisqualificationPoint() const
{
    const TFouls& f = CurrentFoul();
    return f.consequencesToTeam ? f.teamDisqualifiedForMatchPoint : 0;
}

// --- appeals ---

qint32 TRules::GetAppealDeductionValue() const
{
    const TAppeals& a = CurrentAppeal();
    return Points(a.deductionByValue, a.deductionValue, a.deductionEquation);
}
