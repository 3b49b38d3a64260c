#pragma once
// The room balancing exactly as described, recomputing the overall score for every trial swap. It is
// the reference that TRoomBalancer, which scores a trial from the slots it touches, must agree with.
#include "tournament/QuizSchedule.h"
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace literal {

// The overall score straight from the schedule's own queries.
inline qint64 DefinitionScore(const TQuizSchedule& s)
{
    const qint32 T = s.TotalMatchesForTeam(1);
    const qint32 lo = T / s.Rooms();
    const qint32 hi = (T + s.Rooms() - 1) / s.Rooms();
    qint64 score = 0;
    for (qint32 team = 1; team <= s.Teams(); ++team)
        for (qint32 room = 1; room <= s.Rooms(); ++room) {
            const qint32 n = s.TimesTeamIsInRoom(team, room);
            if (n > hi)
                score += TQuizSchedule::TimesInRoomCost(n - hi);
            if (n < lo)
                score += TQuizSchedule::TimesInRoomCost(lo - n);
        }
    for (qint32 round = 1; round <= s.Rounds(); ++round)
        for (qint32 room = 1; room <= s.Rooms(); ++room)
            score += TQuizSchedule::TimesMatchInRoomCost(s.TimesMatchIsInRoom(round, room));
    return score;
}

// The same score counted afresh in one walk over the slots (fast enough for large schedules).
// Team numbers must be below 65536.
inline qint64 CountedScore(const TQuizSchedule& s)
{
    const qint32 rooms = s.Rooms();
    const qint32 k = std::clamp(s.TeamsInMatch(), 0, 4);
    std::vector<qint32> times(size_t(s.Teams() + 1) * size_t(rooms), 0);
    std::vector<std::unordered_map<quint64, qint32>> sets;
    sets.resize(size_t(rooms));
    std::vector<std::vector<qint32>> members(size_t(s.Rounds()) * size_t(rooms));
    for (qint32 round = 1; round <= s.Rounds(); ++round)
        for (qint32 room = 1; room <= rooms; ++room) {
            const TMatch& m = s.SlotAt(round, room);
            std::vector<qint32> seen;
            for (qint32 p = 1; p <= 4; ++p)
                if (std::find(seen.begin(), seen.end(), m.t[p]) == seen.end())
                    seen.push_back(m.t[p]);
            for (qint32 team : seen)
                if (team >= 1 && team <= s.Teams())
                    ++times[size_t(team) * size_t(rooms) + size_t(room - 1)];
            std::vector<qint32>& set = members[size_t(round - 1) * size_t(rooms) + size_t(room - 1)];
            for (qint32 p = 1; p <= k; ++p)
                if (m.t[p] > 0 && std::find(set.begin(), set.end(), m.t[p]) == set.end())
                    set.push_back(m.t[p]);
            std::sort(set.begin(), set.end());
            quint64 key = 0;
            for (qint32 team : set)
                key = (key << 16) | quint64(team);
            ++sets[size_t(room - 1)][key];
        }
    const qint32 T = [&] {
        qint32 total = 0;
        for (qint32 room = 1; room <= rooms && s.Teams() >= 1; ++room)
            total += times[size_t(rooms) + size_t(room - 1)];
        return total;
    }();
    const qint32 lo = T / rooms;
    const qint32 hi = (T + rooms - 1) / rooms;
    qint64 score = 0;
    for (qint32 team = 1; team <= s.Teams(); ++team)
        for (qint32 room = 1; room <= rooms; ++room) {
            const qint32 n = times[size_t(team) * size_t(rooms) + size_t(room - 1)];
            if (n > hi)
                score += TQuizSchedule::TimesInRoomCost(n - hi);
            if (n < lo)
                score += TQuizSchedule::TimesInRoomCost(lo - n);
        }
    for (qint32 round = 1; round <= s.Rounds(); ++round)
        for (qint32 room = 1; room <= rooms; ++room) {
            const std::vector<qint32>& set = members[size_t(round - 1) * size_t(rooms) + size_t(room - 1)];
            qint32 within = 0;
            for (quint32 mask = 0; mask < (1u << set.size()); ++mask) {
                quint64 key = 0;
                for (size_t i = 0; i < set.size(); ++i)
                    if (mask & (1u << i))
                        key = (key << 16) | quint64(set[i]);
                const auto it = sets[size_t(room - 1)].find(key);
                within += it == sets[size_t(room - 1)].end() ? 0 : it->second;
            }
            score += TQuizSchedule::TimesMatchInRoomCost(within);
        }
    return score;
}

using TScorer = std::function<qint64(const TQuizSchedule&)>;

inline qint64 MatchScore(const TQuizSchedule& s, qint32 round, qint32 room)
{
    const TMatch m = s.GetMatch(round, room);
    qint64 score = 0;
    for (qint32 p = 1; p <= 4; ++p)
        if (p <= 2 || m.t[p] > 0)
            score += TQuizSchedule::TimesInRoomCost(s.TimesTeamIsInRoom(m.t[p], room));
    return score + TQuizSchedule::TimesMatchInRoomCost(s.TimesMatchIsInRoom(round, room));
}

inline void Swap(TQuizSchedule& s, qint32 round, qint32 a, qint32 b)
{
    const TMatch first = s.GetMatch(round, a);
    const TMatch second = s.GetMatch(round, b);
    s.SetMatch(round, a, second);
    s.SetMatch(round, b, first);
}

inline void ImproveRound(TQuizSchedule& s, qint32 round, const TScorer& score)
{
    qint32 leading = 0;
    while (leading < s.Rooms() && s.GetMatchValidity(round, leading + 1))
        ++leading;
    qint32 worst = 1;
    qint64 worstScore = 0;
    for (qint32 room = 1; room <= leading; ++room)
        if (MatchScore(s, round, room) > worstScore) {
            worstScore = MatchScore(s, round, room);
            worst = room;
        }
    qint64 best = score(s);
    qint32 chosen = worst;
    for (qint32 room = 1; room <= leading; ++room) {
        Swap(s, round, worst, room);
        const qint64 trial = score(s);
        Swap(s, round, worst, room);
        if (trial < best) {
            best = trial;
            chosen = room;
        }
    }
    if (leading > 0)
        Swap(s, round, worst, chosen);
}

// Returns the number of passes.
inline qint32 Distribute(TQuizSchedule& s, const TScorer& score = DefinitionScore)
{
    if (s.Rooms() < 1 || s.Rounds() < 1)
        return 0;
    qint32 passes = 0;
    for (qint64 best = score(s);;) {
        ++passes;
        for (qint32 round = 2; round <= s.Rounds(); ++round)
            ImproveRound(s, round, score);
        const qint64 now = score(s);
        if (now >= best)
            break;
        best = now;
    }
    return passes;
}

} // namespace literal
