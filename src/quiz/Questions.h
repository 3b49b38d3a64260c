#pragma once
#include "quiz/QuestionActionTableRow.h"
#include "quiz/RulesConstants.h"
#include <QString>
#include <array>

using TQuestionActionTable = std::array<TQuestionActionTableRow, TABLE_QUESTION_ACTION_ROWS>;
using TTimesToAnswer = std::array<qint32, MAX_TIMES_TO_ANSWER>; // -1 is an empty entry

// One question type. Every points item is a group of four fields: use the value, the value, use
// the equation, the equation. The initial values are the defaults of a cleared slot.
struct TQuestions
{
    QString name = QStringLiteral("NEW TYPE");
    bool pointsCorrectQuizzerByValue = true;
    qint32 pointsCorrectQuizzerValue = 20;
    bool pointsCorrectQuizzerByEquation = false;
    QString pointsCorrectQuizzerEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool pointsCorrectTeamByValue = true;
    qint32 pointsCorrectTeamValue = 20;
    bool pointsCorrectTeamByEquation = false;
    QString pointsCorrectTeamEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    qint32 actionIfCorrect2Team = NO_ACTION;
    TQuestionActionTable actionIfCorrect2TeamTable{};
    qint32 actionIfCorrect3Team = NO_ACTION;
    TQuestionActionTable actionIfCorrect3TeamTable{};
    qint32 actionIfCorrect4Team = NO_ACTION;
    TQuestionActionTable actionIfCorrect4TeamTable{};
    bool missCountsAsError = true;
    qint32 beginErrorCountAt = 1; // errors count from this question number on
    bool disqualificationAt = true;
    qint32 disqualificationAtPoint = 3; // errors
    bool pointsIncorrectQuizzerByValue = true;
    qint32 pointsIncorrectQuizzerValue = 10;
    bool pointsIncorrectQuizzerByEquation = false;
    QString pointsIncorrectQuizzerEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool pointsIncorrectTeamByValue = true;
    qint32 pointsIncorrectTeamValue = 10;
    bool pointsIncorrectTeamByEquation = false;
    QString pointsIncorrectTeamEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    qint32 actionIfIncorrect2Team = NO_ACTION;
    TQuestionActionTable actionIfIncorrect2TeamTable{};
    qint32 actionIfIncorrect3Team = NO_ACTION;
    TQuestionActionTable actionIfIncorrect3TeamTable{};
    qint32 actionIfIncorrect4Team = NO_ACTION;
    TQuestionActionTable actionIfIncorrect4TeamTable{};
    bool teamBonusAtNQuizzersCorrect = true;
    qint32 teamBonusAtNQuizzersCorrectPoint = 3;
    bool pointsTeamNCorrectByValue = true;
    qint32 pointsTeamNCorrectValue = 10;
    bool pointsTeamNCorrectByEquation = false;
    QString pointsTeamNCorrectEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool teamDeductionNAt = true;     // a deduction at N team errors
    qint32 teamDeductionNAtValue = 5; // that N
    bool pointsTeamDeductionNByValue = true;
    qint32 pointsTeamDeductionNValue = 10;
    bool pointsTeamDeductionNByEquation = false;
    QString pointsTeamDeductionNEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool teamDeductionAfter = true;      // a deduction for every error from question N on
    qint32 teamDeductionAfterPoint = 17; // that N
    bool pointsTeamDeductionByValue = true;
    qint32 pointsTeamDeductionValue = 10;
    bool pointsTeamDeductionByEquation = false;
    QString pointsTeamDeductionEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool quizoutAt = true;
    qint32 quizoutAtPoint = 4;  // correct answers
    qint32 quizoutDuration = 0; // 0 remainder of match, 1 remainder of period, 2 may stay for bonuses
    bool quizoutBonusRequiresNoErrors = true;
    bool quizoutMayRemainInButNoTeamBonus = false;
    bool pointsQuizoutByValue = true;
    qint32 pointsQuizoutValue = 10;
    bool pointsQuizoutByEquation = false;
    QString pointsQuizoutEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool prejumpTimed = false;
    bool prejumpTimeByValue = true;
    bool prejumpTimeByList = false;
    qint32 prejumpTimeToAnswer = 20; // seconds
    TTimesToAnswer prejumpTimesToAnswer = {-1, -1};
    bool answerTimeByValue = true;
    bool answerTimeByList = false;
    qint32 timeToAnswer = 30; // seconds
    TTimesToAnswer timesToAnswer = {-1, -1};
    bool triggersNextQuestionNumber = true;
    bool questionMayBeAppealed = true;
    QString promptEquation; // derived from the equations above, never stored in a file

    bool operator==(const TQuestions&) const = default;
};
