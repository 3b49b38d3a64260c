#pragma once
// A greedy draw of the kind other quiz-meet programs make, the yardstick for our schedules: each
// round the teams with fewest matches so far (lowest numbers first among equals) fill as many
// matches as the round has rooms, and each match is built from the first team left, adding one by
// one the team that has met those already in it least often. Flat arrays keep it quick under the
// sanitizers, where the tests run it for every size and count.
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace greedy {

struct TDraw
{
    qint32 teams = 0;
    std::vector<qint32> meetings; // (teams + 1) x (teams + 1), both halves
    std::vector<qint32> played;   // by team 1..teams
    qint32 rounds = 0;

    qint32& Met(qint32 a, qint32 b) { return meetings[size_t(a) * size_t(teams + 1) + size_t(b)]; }
    qint64 NeverMet() const
    {
        qint64 never = 0;
        for (qint32 a = 1; a <= teams; ++a)
            for (qint32 b = a + 1; b <= teams; ++b)
                never += meetings[size_t(a) * size_t(teams + 1) + size_t(b)] == 0 ? 1 : 0;
        return never;
    }
};

// Groups players[0..count) in place, k at a time, and counts the meetings.
inline void GroupRound(TDraw& draw, qint32* players, qint32 count, qint32 teamsInMatch)
{
    for (qint32 place = 0; place < count; ++place) {
        const qint32 start = place - place % teamsInMatch;
        qint32 best = place;
        qint32 bestMet = -1;
        for (qint32 candidate = place; candidate < count && place > start; ++candidate) {
            qint32 met = 0;
            for (qint32 member = start; member < place; ++member)
                met += draw.Met(players[candidate], players[member]);
            if (bestMet < 0 || met < bestMet) {
                bestMet = met;
                best = candidate;
            }
        }
        // The rest keep their order, so that ties go to the team that comes first.
        std::rotate(players + place, players + best, players + best + 1);
        for (qint32 member = start; member < place; ++member) {
            ++draw.Met(players[place], players[member]);
            ++draw.Met(players[member], players[place]);
        }
        ++draw.played[size_t(players[place])];
    }
}

inline TDraw Draw(qint32 teams, qint32 teamsInMatch, qint32 matchesPerTeam)
{
    TDraw draw;
    draw.teams = teams;
    draw.meetings.assign(size_t(teams + 1) * size_t(teams + 1), 0);
    draw.played.assign(size_t(teams) + 1, 0);
    std::vector<qint32> players;
    for (;;) {
        players.clear();
        for (qint32 team = 1; team <= teams; ++team)
            if (draw.played[size_t(team)] < matchesPerTeam)
                players.push_back(team);
        std::stable_sort(players.begin(), players.end(),
                         [&](qint32 a, qint32 b) { return draw.played[size_t(a)] < draw.played[size_t(b)]; });
        const qint32 matches = std::min(teams / teamsInMatch, qint32(players.size()) / teamsInMatch);
        if (matches == 0)
            return draw;
        ++draw.rounds;
        GroupRound(draw, players.data(), matches * teamsInMatch, teamsInMatch);
    }
}

} // namespace greedy
