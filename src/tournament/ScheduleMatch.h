#pragma once
#include "common/Constants.h"
#include "tournament/SlotArray.h"
#include "tournament/TourneyCapacities.h"
#include <type_traits>

// Result of one team in one match, as read back from a results file.
struct TMatchTeamStats
{
    qint32 id = -1; // team identifier, -1 = none
    qint32 score = 0;
    qint32 errors = 0;
    qint32 place = 0; // 1 = first
    bool operator==(const TMatchTeamStats&) const = default;
};

// Result of one quizzer in one match.
struct TMatchIndividualStats
{
    qint32 id = -1; // quizzer identifier, -1 = none
    qint32 score = 0;
    qint32 errors = 0;
    bool operator==(const TMatchIndividualStats&) const = default;
};

// One cell of the match table: the teams placed in a room in one round and their results.
// A default cell is the empty state. It holds no strings or pointers, so a table of them can be
// copied as bytes and left unwritten until used.
struct TScheduleMatch
{
    TSlotArray<qint32, MAX_TEAMS_IN_SCHEDULE_MATCH> teamID =
        TSlotArray<qint32, MAX_TEAMS_IN_SCHEDULE_MATCH>::Filled(-1); // -1 = empty position
    qint32 teams = 0;                                                // team positions in use; 0 = no match in this cell
    qint32 quizzers = 0; // entries of quizzerData filled from a results file
    TSlotArray<TMatchTeamStats, MAX_TEAMS_IN_SCHEDULE_MATCH> teamData;
    TSlotArray<TMatchIndividualStats, MAX_QUIZZERS_IN_SCHEDULE_MATCH> quizzerData;
    // Not kept up to date here: a match's state is asked of the stored scoresheets.
    TMatchStatus status = msNotStarted;

    bool operator==(const TScheduleMatch&) const = default;
};

static_assert(std::is_trivially_copyable_v<TScheduleMatch>);
static_assert(std::is_trivially_destructible_v<TScheduleMatch>);
