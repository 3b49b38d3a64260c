#pragma once
#include "quiz/RulesConstants.h"
#include <QString>

// One appeal or challenge type; the initial values are the defaults of a cleared slot.
struct TAppeals
{
    QString name = QStringLiteral("NEW TYPE");
    // 0 "Reset points and offer replacement question to all." (an appeal),
    // 1 "Reverse ruling, then follow question action." (a challenge)
    qint32 actionIfAccepted = 0;
    bool challengeIsTimeLimited = false;
    qint32 timeToChallenge = 60; // seconds
    bool rebuttalIsTimeLimited = false;
    qint32 timeToRebut = 60; // seconds
    bool clockStops = true;  // the match clock stops until the ruling
    bool nthDenialCausesDeduction = true;
    qint32 nthDenialPoint = 2;
    bool deductionForErroneousInfo = true;
    bool deductionByValue = true;
    qint32 deductionValue = 10;
    bool deductionByEquation = false;
    QString deductionEquation = QString::fromLatin1(EQUATION_PLACEHOLDER);

    bool operator==(const TAppeals&) const = default;
};
