#include "quiz/QuizScriptVariables.h"
#include <array>

namespace {

constexpr std::array<const char*, QUIZ_SCRIPT_VARIABLE_COUNT> VARIABLE_NAMES = {
    "m_totalteams",
    "m_initialquizzers",
    "m_eligiblequizzers",
    "m_eliminatedquizzers",
    "m_currentquestionnumber",
    "m_scheduledquestions",
    "m_questionsremaining",
    "m_questionsattempted",
    "m_questionsansweredcorrectly",
    "m_errors",
    "m_fouls",
    "m_scoreforquizzercorrect",
    "m_scoreforteamcorrect",
    "t_score",
    "t_questionsansweredcorrectly",
    "t_quizzerswithcorrectresponse",
    "t_errors",
    "t_quizzerswitherror",
    "t_attemptedquestions",
    "t_quizzersattemptingaquestion",
    "t_fouls",
    "t_quizzerswithfoul",
    "t_quizzersquizzedout",
    "t_quizzerserroredout",
    "t_quizzersfouledout",
    "t_appealsdenied",
    "q_score",
    "q_questionsansweredcorrectly",
    "q_errors",
    "q_questionsattempted",
    "q_questionseligible",
    "q_fouls",
};

} // namespace

QString QuizScriptVariableName(TQuizScriptVariable variable)
{
    return variable < QUIZ_SCRIPT_VARIABLE_COUNT ? QString::fromLatin1(VARIABLE_NAMES[variable]) : QString();
}

bool FindQuizScriptVariable(const QString& name, TQuizScriptVariable& variable)
{
    for (int i = 0; i < QUIZ_SCRIPT_VARIABLE_COUNT; ++i) {
        if (name == QLatin1String(VARIABLE_NAMES[i])) {
            variable = static_cast<TQuizScriptVariable>(i);
            return true;
        }
    }
    return false;
}
