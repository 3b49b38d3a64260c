#pragma once
#include <QtGlobal>
#include <array>
#include <unordered_map>
#include <vector>

class TQuizSchedule;

// Moves matches between the rooms of each round so that every team visits the rooms evenly and no
// match keeps coming back to one room. The decisions are those of recomputing the overall score for
// every trial swap; this class keeps the counts the score is made of (times each team is in each
// room, and per room the multiset of team sets with the number of sets above each set) so that a
// trial costs only the slots it touches.
class TRoomBalancer
{
public:
    explicit TRoomBalancer(TQuizSchedule& schedule);

    qint64 Score() const { return fScore; } // the overall score of the schedule as it stands
    qint32 Passes() const { return fPasses; }
    void Run();

private:
    struct TSlot
    {
        std::array<qint32, 5> t{};     // team numbers of positions 1..4, entry 0 unused
        std::array<qint32, 4> teams{}; // distinct teams of positions 1..4, as indexes
        qint32 teamCount = 0;
        quint64 key = 0; // the set of teams > 0 in positions 1..teams-in-match
    };
    struct TSetCounts
    {
        qint32 same = 0;   // slots of the room with exactly this set
        qint32 within = 0; // slots of the room whose set holds this set
    };
    using TRoomSets = std::unordered_map<quint64, TSetCounts>;

    qint32 TeamIndex(qint32 team);
    quint64 KeyOf(const std::array<qint32, 5>& t);
    void Load();
    qint64 InitialScore() const;
    qint64 ShortfallCost(qint32 times) const;
    qint32 SubsetsIn(const TRoomSets& room, quint64 key) const;
    qint32 SupersetsIn(const TRoomSets& room, quint64 key) const;
    void AddSet(TRoomSets& room, quint64 key, qint32 by);
    qint64 MatchScore(qint32 round, qint32 room) const;
    qint64 RoomCountDelta(qint32 roomA, qint32 roomB, const TSlot& a, const TSlot& b) const;
    qint64 SetDelta(const TRoomSets& room, quint64 leaving, quint64 coming) const;
    qint64 SwapDelta(qint32 round, qint32 roomA, qint32 roomB) const;
    void ApplySwap(qint32 round, qint32 roomA, qint32 roomB);
    void ImproveRound(qint32 round);
    TSlot& Slot(qint32 round, qint32 room) { return fSlots[size_t(round - 1) * size_t(fRooms) + size_t(room - 1)]; }
    const TSlot& Slot(qint32 round, qint32 room) const
    {
        return fSlots[size_t(round - 1) * size_t(fRooms) + size_t(room - 1)];
    }
    qint32& Times(qint32 teamIndex, qint32 room)
    {
        return fTimes[size_t(teamIndex) * size_t(fRooms) + size_t(room - 1)];
    }
    qint32 Times(qint32 teamIndex, qint32 room) const
    {
        return fTimes[size_t(teamIndex) * size_t(fRooms) + size_t(room - 1)];
    }

    TQuizSchedule& fSchedule;
    qint32 fRooms = 0;
    qint32 fRounds = 0;
    qint32 fTeams = 0;
    qint32 fPositions = 0;
    qint32 fLow = 0;
    qint32 fHigh = 0;
    bool fUsable = false;
    std::unordered_map<qint32, qint32> fTeamIndex; // team number -> index, for every number in the slots
    std::vector<qint32> fTeamOfIndex;
    std::unordered_map<qint32, qint32> fSetMember; // team number > 0 -> its code in a set key (1..65535)
    std::vector<TSlot> fSlots;
    std::vector<qint32> fTimes; // per team index and room
    std::vector<TRoomSets> fRoomSets;
    qint64 fScore = 0;
    qint32 fPasses = 0;
};
