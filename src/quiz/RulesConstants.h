#pragma once
#include <QtGlobal>
#include <array>

// Capacities of a rule set. Each type group has ten slots for types plus one blank slot (index 10)
// that the editor shows while the group is empty.
constexpr int MAX_QUESTION_TYPES = 10;
constexpr int MAX_FOUL_TYPES = 10;
constexpr int MAX_APPEAL_TYPES = 10;
constexpr int RULE_TYPE_SLOTS = 11;
constexpr int BLANK_RULE_SLOT = 10;
constexpr int TABLE_QUESTION_ACTION_ROWS = 5;
constexpr int MAX_TIMES_TO_ANSWER = 2;

// An action value is type index * MAX_QUESTION_OPTION_TYPES + option; the value
// MAX_QUESTION_OPTION_TYPES * (number of types) selects the type's action table.
constexpr int MAX_QUESTION_OPTION_TYPES = 6;
constexpr int QUESTION_OPTION_ALL = 0;
constexpr int QUESTION_OPTION_OPPOSING_QUIZZERS = 1;
constexpr int QUESTION_OPTION_OPPOSING_TEAMS = 2;
constexpr int QUESTION_OPTION_QUIZZER = 3;
constexpr int QUESTION_OPTION_TEAM = 4;
constexpr int QUESTION_OPTION_PREJUMP_MISS = 5;
constexpr qint32 NO_ACTION = -1;

// The keyword that makes the match engine ask the quizmaster for a value.
constexpr const char* EQUATION_PROMPT = "prompt";
// What an equation field holds until the operator writes one.
constexpr const char* EQUATION_PLACEHOLDER =
    "Enter your equation for calculating points here. (See documentation for help.)";

// Labels of the six options, in option order; "%s" takes the name of the next question type.
inline constexpr std::array<const char*, MAX_QUESTION_OPTION_TYPES> QUESTION_RULING_ACTIONS = {
    "%s to all",  "%s to opposing quizzer(s)", "%s to opposing team(s)", "%s to quizzer",
    "%s to team", "%s on prejump miss"};

enum TQuestionNumberABC : quint8 { qnABCIsNormal, qnABCIsA, qnABCIsB, qnABCIsC };

// The letter shown after a question number.
inline constexpr std::array<const char*, 4> QUESTION_NUMBER_ABC = {"", "A", "B", "C"};

enum TPeriodState : quint8 { psNoPeriods, psPeriod, psOvertime };
enum TQuestionFor : quint8 { qfAll, qfOpposingTeams, qfOpposingQuizzers };
enum TQuestionAnswerStatus : quint8 { qasNoAttempt, qasCorrect, qasIncorrect };
