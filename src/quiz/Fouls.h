#pragma once
#include "quiz/RulesConstants.h"
#include <QString>

// One foul type; the initial values are the defaults of a cleared slot.
struct TFouls
{
    QString name = QStringLiteral("NEW TYPE");
    bool consequencesToQuizzer = true;
    bool quizzerErrorIsResult = false; // fouls turn into an error after N fouls
    qint32 quizzerErrorIsResultPoint = 2;
    bool quizzerDeductionByValue = true;
    qint32 quizzerDeductionValue = 10;
    bool quizzerDeductionByEquation = false;
    QString quizzerDeductionEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool quizzerDisqualifiedForNQuestions = false;
    qint32 quizzerDisqualifiedForNQuestionsPoint = 1;
    bool quizzerDisqualifiedForMatch = false;
    qint32 quizzerDisqualifiedForMatchPoint = 3;
    bool consequencesToTeam = false;
    bool teamErrorIsResult = false; // a team error after N quizzers receive fouls
    qint32 teamErrorIsResultPoint = 2;
    bool teamDeductionByValue = true;
    qint32 teamDeductionValue = 10;
    bool teamDeductionByEquation = false;
    QString teamDeductionEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);
    bool teamDisqualifiedForNQuestions = false;
    qint32 teamDisqualifiedForNQuestionsPoint = 1;
    bool teamDisqualifiedForMatch = false;
    qint32 teamDisqualifiedForMatchPoint = 3;

    bool operator==(const TFouls&) const = default;
};
