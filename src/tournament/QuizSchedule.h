#pragma once
#include "tournament/Match.h"
#include "tournament/Seating.h"
#include <QStringList>
#include <array>
#include <map>
#include <vector>

class TGroupRoundRobin;

// The round-robin generator of one bracket, or of several brackets merged into one block of rooms.
// Teams are bracket team numbers 1..lTeams; the schedule is one flat list of slots in which the slot
// of (round, room) sits at (round - 1) x lRooms + (room - 1), so changing lRooms re-reads the list as
// rounds of another width. The list only ever grows.
class TQuizSchedule
{
public:
    TQuizSchedule();

    void Initialize(qint32 teamsInMatch, qint32 teamsInBracket);
    void ClearMatchArray(qint64 first, qint64 last);
    void ClearQuizSchedule();
    void CopyQuizSchedule(TQuizSchedule& dest) const;

    TMatch GetMatch(qint32 round, qint32 room) const;
    void SetMatch(qint32 round, qint32 room, const TMatch& match);
    bool GetMatchValidity(qint32 round, qint32 room) const;
    // The slot itself, without a copy; a slot outside the list reads as an empty match.
    const TMatch& SlotAt(qint32 round, qint32 room) const;
    // Exchanges two slots of one round (the balancer's move); slots outside the list are left alone.
    void SwapSlots(qint32 round, qint32 roomA, qint32 roomB);

    // False, with nothing generated, when the bracket has too few teams for one match.
    bool GeneratePerfectRoundRobins();
    void MultipleRoundRobins(qint32 multiple);
    // Two teams a match: the last rounds go. Three or four: every team plays exactly maxMatches,
    // or one fewer where teams x maxMatches cannot fill whole matches (TeamsOneMatchShort).
    void EnforceMatchLimiting(qint32 maxMatches);
    void MergeWithSchedule(const TQuizSchedule& other);
    // False, with the schedule unchanged, for fewer than one room or a schedule without rooms.
    bool FitMatchesInAvailableRooms(qint32 rooms);
    // The fit without the balancing: the matches placed into at most `rooms` rooms.
    bool PackIntoRooms(qint32 rooms);
    bool DistributeTeamsAcrossRooms();

    bool ScheduleIsValid() const;
    void CollectStatistics();
    void DisplayMatches(QStringList& textBox, bool useNameAbbreviation) const;
    void DisplayAnalysis(QStringList& textBox);

    qint32 TimesTeamIsInRoom(qint32 team, qint32 room) const;
    qint32 TimesMatchIsInRoom(qint32 round, qint32 room) const;
    qint32 TotalMatchesForTeam(qint32 team) const;
    static qint32 MaxTeamsPerMatch() { return 2; }

    // The costs by their formulas, so that counts above the tables' 200 entries still have a cost;
    // up to 200 they are the table values.
    static qint64 TimesInRoomCost(qint64 n) { return 5 * n - 4; }
    static qint64 TimesMatchInRoomCost(qint64 n) { return 10000 * (n - 1); }
    qint32 TimesInRoomCostTable(qint32 n) const { return timesInRoomCost.at(n); }
    qint32 TimesMatchInRoomCostTable(qint32 n) const { return timesMatchInRoomCost.at(n); }

    qint32 Teams() const { return lTeams; }
    qint32 Rooms() const { return lRooms; }
    qint32 Rounds() const { return lRounds; }
    qint32 TeamsInMatch() const { return lTeamsInMatch; }
    qint32 Matches() const { return lMatches; }
    bool ValidSchedule() const { return ScheduleIsValid(); }
    bool MatchIsValid(qint32 round, qint32 room) const { return GetMatchValidity(round, room); }
    const TSeating& SeatingDistribution() const { return lSeating; }
    qint32 MinValueOfTeamsInRoom() const { return lMinInRoom; }
    qint32 MaxValueOfTeamsInRoom() const { return lMaxInRoom; }
    qint64 ListLength() const { return qint64(lMatch.size()); }
    // The teams that play one match fewer than the fixed number, which the analysis names.
    const std::vector<qint32>& TeamsOneMatchShort() const { return lOneMatchShort; }

private:
    qint64 SlotIndex(qint32 round, qint32 room) const;
    qint32 CountMatchesInList() const;
    void GenerateCircleMethod();
    void GenerateGroupRounds();
    void PlaceDesign(const TGroupRoundRobin& design, const std::map<qint32, TMatch>& names);
    void LimitGroupMatches(qint32 maxMatches);
    QString MatchText(const TMatch& match, bool useNameAbbreviation) const;
    bool HasGaps() const;
    void PlaceInRounds(const std::vector<TMatch>& matches, qint32 rooms);

    qint32 lTeamsInMatch = 0;
    qint32 lTeams = 0;
    qint32 lRooms = 0;
    qint32 lRounds = 0;
    qint32 lMatches = 0;
    TSeating lSeating;
    std::vector<TMatch> lMatch;
    std::array<qint32, MAX_TEAMS + 1> timesInRoomCost{};      // entries 1..200
    std::array<qint32, MAX_TEAMS + 1> timesMatchInRoomCost{}; // entries 1..200
    qint32 lMinInRoom = 0;
    qint32 lMaxInRoom = 0;
    std::vector<qint32> lOneMatchShort;
};
