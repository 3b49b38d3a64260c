#pragma once
#include "tournament/ScheduleMatch.h"
#include <array>
#include <cstddef>

// The match table of a schedule: 2000 rounds by 100 rooms, about 85 MB when every cell is used.
// It is reserved once as one block of untouched pages; a round's 100 cells are written (set to
// the empty state) only when the round is first reached for writing, so a program holding an
// empty or small schedule stays small. Clearing returns the written pages and takes no time
// worth noticing. The table is never copied or moved.
//
// Read through a const reference where possible: the const GetMatch answers a shared empty
// cell for a round never written, without touching it (so keep no such reference across a
// write to the same round).
class TScheduleMatches
{
public:
    TScheduleMatches();
    ~TScheduleMatches();
    TScheduleMatches(const TScheduleMatches&) = delete;
    TScheduleMatches& operator=(const TScheduleMatches&) = delete;

    void ClearScheduleMatches(); // rounds and rooms 0, every cell empty

    // The cell of round 1..2000 and room 1..100; anything else raises rather than reaching
    // memory outside the table.
    TScheduleMatch& GetMatch(int round, int room);
    const TScheduleMatch& GetMatch(int round, int room) const;

    qint32 GetTotalMatchesInRoom(int room) const;   // rounds 1..rounds with a match in room
    qint32 GetScheduledMatches() const;             // matches in rounds 1..rounds, rooms 1..rooms
    qint32 GetTotalMatchesInRound(int round) const; // rooms 1..rooms with a match in round
    qint32 GetMaxTeamsPerMatch() const;             // largest team count in the whole table, at least 2
    qint32 MinimumRounds() const;                   // highest round holding a match, 1 when none
    qint32 MinimumRooms() const;                    // highest room holding a match, 1 when none

    // The match identifier of the schedule file. It is only ever written: round r room 100
    // gives the same number as round r+1 room 0 would, so it cannot be split back reliably.
    static constexpr qint32 MatchIndex(qint32 round, qint32 room) { return round * 100 + room; }

    // Rounds and rooms in use, held to the size of the table.
    qint32 GetRounds() const { return fRounds; }
    void SetRounds(qint32 rounds);
    qint32 GetRooms() const { return fRooms; }
    void SetRooms(qint32 rooms);

    static const TScheduleMatch& EmptyMatch();

private:
    static constexpr std::size_t RoundBytes = sizeof(TScheduleMatch) * MAX_SCHEDULE_ROOMS;
    static constexpr std::size_t TableBytes = RoundBytes * MAX_SCHEDULE_ROUNDS;

    static void CheckCell(int round, int room);
    void ReleaseRounds(int first, int last);
    TScheduleMatch* RoundCells(int round) const; // room 1 of round; valid only once written
    bool HasMatch(int round, int room) const;

    TScheduleMatch* fMatch = nullptr;                          // MAX_SCHEDULE_ROUNDS x MAX_SCHEDULE_ROOMS
    std::array<bool, MAX_SCHEDULE_ROUNDS + 1> fRoundWritten{}; // by round number 1..2000
    qint32 fRounds = 0;
    qint32 fRooms = 0;
};
