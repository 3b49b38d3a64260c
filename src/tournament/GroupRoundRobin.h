#pragma once
#include <QtGlobal>
#include <vector>

// Round robins of three or four teams per match (see GroupRoundRobin.cpp for the method).
// Every team plays the same number of matches, no team plays twice in one round, every pair of teams
// meets at least once and the meetings of the pairs are spread as evenly as the search manages.
class TGroupRoundRobin
{
public:
    using TGroup = std::vector<qint32>; // team numbers 1..teams in seat-position order
    using TRound = std::vector<TGroup>;

    TGroupRoundRobin(qint32 teams, qint32 teamsInMatch);

    // False, with no rounds, when there are too few teams for one match.
    bool Generate();
    // Rounds in which every team plays exactly `matchesPerTeam` matches, drawn so that as many pairs
    // as possible meet and none meets much more often than the rest. When teams x matches is no
    // multiple of the teams per match, the last teams play one match fewer (OneMatchShort).
    bool Draw(qint32 matchesPerTeam);
    // The search for one number of matches per team: true, with the schedule kept, when it finds one
    // in which every pair meets.
    bool TryMatchesPerTeam(qint32 matchesPerTeam);

    const std::vector<TRound>& Rounds() const { return fRounds; }
    qint32 MatchesPerTeam() const { return fMatchesPerTeam; }
    qint32 Rooms() const { return fRooms; } // most matches in one round
    qint32 MostMeetings() const { return fMostMeetings; }
    qint32 FewestMeetings() const { return fFewestMeetings; }
    const std::vector<qint32>& OneMatchShort() const { return fOneMatchShort; }

private:
    struct TTrial;
    TTrial Searched(qint32 matchesPerTeam, qint32 rounds, bool grouped) const;
    void Anneal(TTrial& trial, qint64 budgetShare) const;
    void Keep(const TTrial& trial);
    void BalanceSeatPositions();

    qint32 fTeams = 0;
    qint32 fTeamsInMatch = 0;
    qint32 fMatchesPerTeam = 0;
    qint32 fRooms = 0;
    qint32 fMostMeetings = 0;
    qint32 fFewestMeetings = 0;
    std::vector<TRound> fRounds;
    std::vector<qint32> fOneMatchShort;
};
