#include "quiz/Scoresheet.h"

namespace {
using TMatchFigure = qint32 (TScoresheet::*)() const;
using TTeamFigure = qint32 (TScoresheet::*)(qint32) const;
using TQuizzerFigure = qint32 (TScoresheet::*)(qint32, qint32) const;

struct TVariableSource
{
    TMatchFigure match = nullptr;
    TTeamFigure team = nullptr;
    TQuizzerFigure quizzer = nullptr;
};

// In the order of TQuizScriptVariable; the team is the one being scored, the quizzer its quizzer.
const TVariableSource SOURCES[QUIZ_SCRIPT_VARIABLE_COUNT] = {
    {&TScoresheet::GetTotalTeams},
    {&TScoresheet::GetInitialQuizzers},
    {&TScoresheet::GetEligibleQuizzers},
    {&TScoresheet::GetMatchEliminatedQuizzers},
    {&TScoresheet::GetMatchCurrentQuestion},
    {&TScoresheet::GetMatchScheduledQuestions},
    {&TScoresheet::GetMatchQuestionsRemaining},
    {&TScoresheet::GetMatchQuestionsAttempted},
    {&TScoresheet::GetMatchQuestionsCorrect},
    {&TScoresheet::GetMatchErrors},
    {&TScoresheet::GetMatchFouls},
    {&TScoresheet::GetMatchScoreForQuizzerIfCorrect},
    {&TScoresheet::GetMatchScoreForTeamIfCorrect},
    {nullptr, &TScoresheet::GetTeamScore},
    {nullptr, &TScoresheet::GetTeamQuestionsCorrect},
    {nullptr, &TScoresheet::GetTeamQuizzersCorrect},
    {nullptr, &TScoresheet::GetTeamErrors},
    {nullptr, &TScoresheet::GetTeamQuizzersErrored},
    {nullptr, &TScoresheet::GetTeamQuestionAttempts},
    {nullptr, &TScoresheet::GetTeamQuizzersAttemptingQuestion},
    {nullptr, &TScoresheet::GetTeamFouls},
    {nullptr, &TScoresheet::GetTeamQuizzersFouled},
    {nullptr, &TScoresheet::GetTeamQuizzersQuizzedOut},
    {nullptr, &TScoresheet::GetTeamQuizzersErroredOut},
    {nullptr, &TScoresheet::GetTeamQuizzersFouledOut},
    {nullptr, &TScoresheet::GetTeamAppealsDenied},
    {nullptr, nullptr, &TScoresheet::GetQuizzerScore},
    {nullptr, nullptr, &TScoresheet::GetQuizzerCorrect},
    {nullptr, nullptr, &TScoresheet::GetQuizzerErrors},
    {nullptr, nullptr, &TScoresheet::GetQuizzerAttempted},
    {nullptr, nullptr, &TScoresheet::GetQuizzerQuestionsEligible},
    {nullptr, nullptr, &TScoresheet::GetQuizzerFouls},
};
} // namespace

qint32 TScoresheet::GetQuizScriptVariable(TQuizScriptVariable variable)
{
    if (variable >= QUIZ_SCRIPT_VARIABLE_COUNT)
        return 0;
    const TVariableSource& source = SOURCES[variable];
    if (source.match)
        return (this->*source.match)();
    if (source.team)
        return (this->*source.team)(fCurrentTeamID);
    return (this->*source.quizzer)(fCurrentTeamID, fCurrentQuizzerID);
}
