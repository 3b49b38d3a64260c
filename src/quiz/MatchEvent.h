#pragma once
#include "quiz/RulesConstants.h"
#include <QtGlobal>

// The match engine's events. The scoresheet owns the enumeration because every scoresheet event
// stores the one the engine is to raise next (one byte in the file).
enum TMatchEvent : quint8 {
    meNoEvent,
    meJump,
    meJumpN,
    meRulingOnJump,
    meBonus,
    meTeamBonus,
    meRulingOnBonus,
    meRulingOnTeamBonus,
    meAppeal,
    meRulingOnAppeal,
    meQuizOut,
    meErrorOut,
    meTeamFoul,
    meQuizzerFoul,
    meJumpClockExpired,
    meAnswerClockExpired,
    mePeriodClockExpired,
    meIntermissionClockExpired,
    meAppealClockExpired,
    meRebuttalClockExpired,
    meOvertimeComplete,
    meMatchComplete,
    meSubstitution,
    meTimeout,
    meIntermission
};
constexpr int MATCH_EVENT_COUNT = meIntermission + 1;

// What a scoresheet event records (one byte in the file).
enum TScoresheetEventType : quint8 {
    seNoEvent,
    seMatchStart,
    sePeriodComplete,
    seOvertimeComplete,
    seMatchComplete,
    seQuestionAttempt,
    seQuestionNoAttempt,
    seTimeout,
    seSubIn,
    seSubOut,
    seFoul,
    seTeamFoul,
    seQuizOut,
    seErrorOut,
    seTeamError, // reserved: nothing records it
    seAppeal,
    seSwapTeams
};
constexpr int SCORESHEET_EVENT_TYPE_COUNT = seSwapTeams + 1;

// A question read and ruled on, whether anyone attempted it or not.
inline bool IsQuestionEvent(TScoresheetEventType type)
{
    return type == seQuestionAttempt || type == seQuestionNoAttempt;
}

// A question's number, rule-set type index (0-based) and A/B/C letter; three bytes in the file.
struct TQuestionNumberInfo
{
    quint8 number = 1;
    quint8 index = 0;
    TQuestionNumberABC ABC = qnABCIsNormal;

    bool operator==(const TQuestionNumberInfo&) const = default;
};

// The period number and the period clock's time left; six bytes in the file (two of them padding).
struct TPeriodInfo
{
    quint8 number = 1;
    quint16 minutes = 0;
    quint8 seconds = 0;

    bool operator==(const TPeriodInfo&) const = default;
};

constexpr quint16 SCORESHEET_SERIAL_NUMBER = 2; // serial 1 files lack each event's compete-for-jump byte
constexpr int MAX_SCORESHEET_EVENTS = 1000;     // events after the match start
constexpr const char* RESUME_FILE = "Varnek.resume";
