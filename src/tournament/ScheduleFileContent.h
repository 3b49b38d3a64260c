#pragma once
#include "tournament/SlotArray.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyDivision.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QString>
#include <vector>

// The round-times grid holds rounds 1..99; later rounds have no date or time.
constexpr int MAX_TIMED_ROUNDS = 99;

struct TRoundTime
{
    QString fDate; // "" when the round has none
    QString fTime;
};
using TRoundTimes = TSlotArray<TRoundTime, MAX_TIMED_ROUNDS>;

// The command centre's bracket set: its two controls and the divisions, in slot order.
struct TScheduleFileDivisions
{
    qint32 fTotal = 0; // bracket count
    qint32 fRooms = 0; // rooms of the whole tournament
    std::vector<TTourneyDivision> fDivisions;
};

struct TScheduleFileMatch
{
    qint32 fRoom = 0;
    TSlotArray<qint32, MAX_TEAMS_IN_SCHEDULE_MATCH> fTeamID =
        TSlotArray<qint32, MAX_TEAMS_IN_SCHEDULE_MATCH>::Filled(-1);
    qint32 fTeams = 0; // the highest team position given
};

struct TScheduleFileRound
{
    TRoundTime fTime;
    std::vector<TScheduleFileMatch> fMatches;
};

// Everything a schedule file held, read and checked whole before any of it reaches the
// schedule, so that a file refused half way leaves the open schedule as it was.
struct TScheduleFileContent
{
    std::vector<TTourneyChurch> fChurches;
    std::vector<TTourneyTeam> fTeams;
    bool fHasDivisions = false; // the file carries the command centre's divisions block
    TScheduleFileDivisions fDivisions;
    std::vector<TTourneyQuizzer> fQuizzers;
    std::vector<TScheduleFileRound> fRounds;
};
