#pragma once
#include <QString>
#include <QtGlobal>

// The variables of the scoring-equation language, in the order of the language's name table.
// The match figures are those of the newest scoresheet event; the team is the one being scored
// and the quizzer that team's quizzer being scored.
enum TQuizScriptVariable : quint8 {
    qvTotalTeams,                        // m_totalteams
    qvInitialQuizzers,                   // m_initialquizzers (always 0, answered by the evaluator)
    qvEligibleQuizzers,                  // m_eligiblequizzers
    qvEliminatedQuizzers,                // m_eliminatedquizzers
    qvCurrentQuestionNumber,             // m_currentquestionnumber
    qvScheduledQuestions,                // m_scheduledquestions
    qvQuestionsRemaining,                // m_questionsremaining
    qvQuestionsAttempted,                // m_questionsattempted
    qvQuestionsAnsweredCorrectly,        // m_questionsansweredcorrectly
    qvErrors,                            // m_errors
    qvFouls,                             // m_fouls
    qvScoreForQuizzerCorrect,            // m_scoreforquizzercorrect
    qvScoreForTeamCorrect,               // m_scoreforteamcorrect
    qvTeamScore,                         // t_score
    qvTeamQuestionsAnsweredCorrectly,    // t_questionsansweredcorrectly
    qvTeamQuizzersWithCorrectResponse,   // t_quizzerswithcorrectresponse
    qvTeamErrors,                        // t_errors
    qvTeamQuizzersWithError,             // t_quizzerswitherror
    qvTeamAttemptedQuestions,            // t_attemptedquestions
    qvTeamQuizzersAttemptingAQuestion,   // t_quizzersattemptingaquestion
    qvTeamFouls,                         // t_fouls
    qvTeamQuizzersWithFoul,              // t_quizzerswithfoul
    qvTeamQuizzersQuizzedOut,            // t_quizzersquizzedout
    qvTeamQuizzersErroredOut,            // t_quizzerserroredout
    qvTeamQuizzersFouledOut,             // t_quizzersfouledout
    qvTeamAppealsDenied,                 // t_appealsdenied
    qvQuizzerScore,                      // q_score
    qvQuizzerQuestionsAnsweredCorrectly, // q_questionsansweredcorrectly
    qvQuizzerErrors,                     // q_errors
    qvQuizzerQuestionsAttempted,         // q_questionsattempted
    qvQuizzerQuestionsEligible,          // q_questionseligible
    qvQuizzerFouls                       // q_fouls
};
constexpr int QUIZ_SCRIPT_VARIABLE_COUNT = qvQuizzerFouls + 1;

// The name an equation uses for the variable, in lower case.
QString QuizScriptVariableName(TQuizScriptVariable variable);
// Looks a lower-case name up in the table; false when the language has no such variable.
bool FindQuizScriptVariable(const QString& name, TQuizScriptVariable& variable);

// Answers the variables of an equation from the current match state (the scoresheet does).
// An answer may itself evaluate equations of the rule set; the evaluator stops a variable that
// is asked for again while its own value is still being worked out.
class TQuizScriptVariables
{
public:
    virtual ~TQuizScriptVariables() = default;
    virtual qint32 GetQuizScriptVariable(TQuizScriptVariable variable) = 0;
};
