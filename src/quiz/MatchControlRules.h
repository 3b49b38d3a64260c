#pragma once
#include "common/Constants.h"
#include <QtGlobal>

// The general rules of a rule set. The initial values are the defaults of a cleared rule set; the
// ranges in the comments are those the editor's controls allow (the model itself does not clamp).
struct TMatchControlRules
{
    bool RulesAreOfficial = false; // protected from being overwritten in the editor
    bool RulesAreCertified = false;
    qint32 SeatingMaxTeamsInMatch = 3;   // 2 to 4
    qint32 SeatingMaxQuizzersOnTeam = 5; // 1 to 7
    qint32 SeatingMaxActiveQuizzers = 4; // 1 to 5
    qint32 SeatingArrangement = 0;       // 0 "12345 12345", 1 "54321 12345"
    qint32 SeatingType = stPads;         // a TSeatType value
    qint32 ScoringAppliesTo = 0;         // 0 team and quizzer, 1 team only, 2 quizzer only
    bool ScoringMayStartNonZero = false;
    qint32 ScoringDefaultStartScore = 0;
    bool ScoringMayStartOtherThanQuestionOne = false;
    bool SubsRequireTimeout = true;
    qint32 SubsBenchedQuestions = 1;
    qint32 SubsPermittedAtBreak = 0; // 0 only one per question break, 1 no limit
    qint32 TimeoutsDuration = 30;    // seconds
    qint32 Timeouts2TeamAllowance = 2;
    qint32 Timeouts3TeamAllowance = 2;
    qint32 Timeouts4TeamAllowance = 2;
    qint32 JumpPeriodDuration = 5; // seconds
    qint32 JumpPeriodJumpsToCount = 1;
    bool IntermissionHasOne = false;
    qint32 IntermissionDuration = 120; // seconds
    bool MatchDurationRegulatedByQuestions = true;
    qint32 MatchDurationNumberOfQuestions = 20;
    bool MatchDurationRegulatedByPeriods = false;
    qint32 MatchDurationNumberOfPeriods = 2;
    qint32 MatchDurationPeriodDuration = 720;   // seconds
    qint32 MatchDurationOvertimeDuration = 720; // seconds
    bool MatchDurationEndWithoutError = false;
    bool MatchDurationOvertimeForPlacementOnly = true;
    qint32 MatchDurationOvertimeQuestionGroups = 1;
    bool ABNumberingUse = false;
    qint32 ABNumbering2TeamStart = 17;
    qint32 ABNumbering3TeamStart = 17;
    qint32 ABNumbering4TeamStart = 17;
    bool CaptainsHasCaptain = true;
    bool CaptainsHasCocaptain = true;
    bool CaptainsOnlyChallenge = true;
    qint32 FirstQuestion2Teams = -1; // index of the question type that opens the match; -1 none
    qint32 FirstQuestion3Teams = -1;
    qint32 FirstQuestion4Teams = -1;

    bool operator==(const TMatchControlRules&) const = default;
};
