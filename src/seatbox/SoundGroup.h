#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// The match events that can make a sound, in the order of the sound table.
enum TSoundType : quint8 {
    stArmed,
    stAdjustSeats,
    stJump,
    stJumpN,
    stClockStart,
    stJumpClockExpired,
    stAnswerClockExpired,
    stOtherClockExpired,
    stSubstitutionIn,
    stSubstitutionOut,
    stTimeoutExpired,
    stPeriodExpired,
    stIntermissionExpired,
    stMatchComplete,
    stAnswerCorrect,
    stAnswerIncorrect,
    stQuizoutWithoutError,
    stQuizoutWithError,
    stQuizzerDisqualification,
    stTeamDisqualification,
    stNthPersonTeamBonus,
    stNthPersonDeduction,
    stNthTeamError,
    stLateMatchError,
    stFoulCharged,
    stFoulDeduction,
    stFoulDisqualification,
    stFoulResultsInError,
    stAppealAccepted,
    stAppealDenied,
    stAppealClockExpired,
    stRebuttalClockExpired,
    stOtherRuling,
    stAlert,
    stLastEntryInList, // counts the list; not an event
};
constexpr int TOTAL_SOUND_EVENTS = stLastEntryInList;

// What changed in a schedule, for the schedule editors' sounds.
enum TScheduleSound : quint8 { ssNew, ssUpdate, ssDelete };

// One event of the sound table. The theme section of an event is "Sound" + id.
struct TSoundGroup
{
    TSoundType type = stArmed;
    QString description;
    QString id; // three digits
    bool enabled = true;
    bool beep = false; // the system beep instead of the file
    QString fileName;  // under "sounds/"
    QByteArray wavData;
};

// The table as the program ships it. "Match complete" carries the id of "Alerts requiring
// attention", so both events share the theme section Sound033 that earlier theme files hold.
extern const std::array<TSoundGroup, TOTAL_SOUND_EVENTS> ConstSoundGroups;
