#include "tournament/GroupRoundRobin.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <tuple>

// The method. With n teams and k teams per match a round holds at most n div k matches.
//
// 1. Matches per team M: every team has n - 1 opponents and meets k - 1 of them per match, so M is at
//    least (n - 1) / (k - 1) rounded up; and since n x M team places must fill whole matches, n x M is
//    a multiple of k. M is the smallest number with both properties; should no schedule be found for
//    it, every next such number is tried in turn, up to 15 steps on. Should none of them work, the
//    bracket gets no matches.
// 2. Rounds: the n x M / k matches are spread over R rounds, as evenly as the rooms allow, R being
//    the smallest number of rounds that holds them (and at least M); when the search below finds no
//    schedule in which every pair meets, one more round is tried before M grows, unless so many
//    pairs stayed apart that one round will not join them. Each round sits out the teams it has no
//    room for, taken in turn from a cyclic list, so every team sits out exactly R - M rounds and plays
//    exactly M.
// 3. Within that frame the playing teams of each round are first grouped greedily, round after
//    round (each match takes the players who have met its members least often), and then improved by
//    simulated annealing. The move exchanges two teams of different matches of one round, which keeps
//    every team's number of matches and keeps a round free of doubles; the cost is, over all pairs of
//    teams, the square of their number of meetings, plus a large penalty for pairs that never meet and
//    a smaller one for pairs that meet more often than the most even spread has any pair meet. With
//    the total of meetings fixed, the squares are smallest when the meetings are as even as they can
//    be, so the search stops as soon as it reaches that bound: every pair meets the rounded-down or
//    rounded-up average number of times (exactly once for a perfect design). A last repair moves the
//    teams of pairs that meet more than twice, where that keeps every pair meeting.
// 4. The seat positions of each match are then chosen so that every team sits in every position about
//    equally often.
// When n - 1 = M x (k - 1) every pair can meet exactly once (a perfect design); the search finds
// such designs for small sizes (9 teams in threes, 16 in fours) and otherwise lands on
// the next M. The random numbers come from a fixed seed, so a bracket always gets the same schedule.
//
// A fixed number of matches below M (Draw) uses the same frame and search for that number, where
// not every pair can meet; the greedy grouping in team order is kept when it does better, pairs
// meeting more than twice counting first and pairs never meeting second.

namespace {

constexpr qint64 kNeverMetPenalty = 40;
constexpr qint64 kTooOftenPenalty = 8;
constexpr qint32 kExtraRounds = 1;
constexpr qint64 kDrawBudgetShare = 4; // a draw for a fixed number starts from a good grouping
constexpr qint32 kSmallBracket = 24;
constexpr qint32 kSmallBracketTries = 8;
constexpr qint32 kMatchesPerTeamTries = 16; // up to 15 steps above the least, as far as it always reached

// Squares spread the meetings evenly; the two penalties put meeting everyone first and a low most
// meetings of any pair second. evenMost is the most meetings of a pair in the most even spread.
qint64 PairCost(qint64 meetings, qint64 evenMost)
{
    const qint64 over = std::max<qint64>(0, meetings - evenMost);
    return meetings * meetings + (meetings == 0 ? kNeverMetPenalty : 0) + kTooOftenPenalty * over * over;
}

} // namespace

struct TGroupRoundRobin::TTrial
{
    qint32 n = 0;
    qint32 k = 0;
    qint32 rounds = 0;
    qint32 matchesPerTeam = 0;
    std::vector<std::vector<qint32>> seats; // per round: the players in groups of k, then those who sit out
    std::vector<qint32> matchesInRound;
    std::vector<quint16> meetings; // n x n, both halves kept
    qint64 cost = 0;
    qint64 bound = 0;               // the cost of the most even spread of meetings
    qint32 evenMost = 0;            // the most meetings of any pair in that spread
    bool shuffled = true;           // the players of each round in random order before the greedy grouping
    bool grouped = true;            // the search starts from the greedy grouping
    qint64 unavoidableNeverMet = 0; // pairs that cannot meet when there are fewer meetings than pairs
    std::vector<qint64> pairCost;   // PairCost by meetings 0..matchesPerTeam

    quint16& Met(qint32 a, qint32 b) { return meetings[size_t(a) * size_t(n) + size_t(b)]; }
    qint32 MetCount(qint32 a, qint32 b) const { return meetings[size_t(a) * size_t(n) + size_t(b)]; }
    void Build(qint32 teams, qint32 teamsInMatch, qint32 perTeam, qint32 roundCount, std::mt19937& rng);
    void Count();
    void GroupGreedily();
    void Repair();
    qint64 Beyond() const;
    qint64 SwapDelta(qint32 round, qint32 i, qint32 j) const;
    void Swap(qint32 round, qint32 i, qint32 j);
    bool AllMet() const;
    qint64 NeverMet() const;
    qint32 MostMet() const;
    qint32 FewestMet() const;
};

void TGroupRoundRobin::TTrial::Build(qint32 teams, qint32 teamsInMatch, qint32 perTeam, qint32 roundCount,
                                     std::mt19937& rng)
{
    n = teams;
    k = teamsInMatch;
    rounds = roundCount;
    matchesPerTeam = perTeam;
    const qint32 matches = n * perTeam / k;
    seats.assign(size_t(rounds), {});
    matchesInRound.assign(size_t(rounds), matches / rounds);
    for (qint32 r = 0; r < matches % rounds; ++r)
        ++matchesInRound[size_t(r)];
    // The teams that sit out come in turn from a cyclic list, so each sits out equally often. When
    // the matches cannot seat every team equally often, the list starts so that the teams that sit
    // out once more (and play one match fewer) are the last ones.
    const qint32 sittings = rounds * n - matches * k;
    qint32 nextToSit = (n - sittings % n) % n;
    for (qint32 r = 0; r < rounds; ++r) {
        const qint32 sitting = n - k * matchesInRound[size_t(r)];
        std::vector<bool> sits(size_t(n), false);
        for (qint32 s = 0; s < sitting; ++s)
            sits[size_t((nextToSit + s) % n)] = true;
        nextToSit = (nextToSit + sitting) % n;
        std::vector<qint32>& row = seats[size_t(r)];
        for (qint32 team = 0; team < n; ++team)
            if (!sits[size_t(team)])
                row.push_back(team);
        if (shuffled)
            std::shuffle(row.begin(), row.end(), rng);
        for (qint32 team = 0; team < n; ++team)
            if (sits[size_t(team)])
                row.push_back(team);
    }
    const qint64 pairs = qint64(n) * (n - 1) / 2;
    const qint64 total = qint64(matches) * k * (k - 1) / 2;
    const qint64 low = total / pairs;
    const qint64 high = total % pairs;
    evenMost = qint32(low + (high > 0 ? 1 : 0));
    pairCost.resize(size_t(perTeam) + 2);
    for (size_t m = 0; m < pairCost.size(); ++m)
        pairCost[m] = PairCost(qint64(m), evenMost);
    bound = (pairs - high) * PairCost(low, evenMost) + high * PairCost(low + 1, evenMost);
    unavoidableNeverMet = std::max<qint64>(0, pairs - total);
    if (grouped)
        GroupGreedily();
    Count();
}

// Each round in turn, each match is made of the first player left and, one by one, the player who
// has met those already in it least often so far: a good start that the search only has to polish.
void TGroupRoundRobin::TTrial::GroupGreedily()
{
    meetings.assign(size_t(n) * size_t(n), 0);
    for (qint32 r = 0; r < rounds; ++r) {
        std::vector<qint32>& row = seats[size_t(r)];
        const qint32 players = matchesInRound[size_t(r)] * k;
        for (qint32 place = 0; place < players; ++place) {
            const qint32 start = place - place % k;
            if (place > start) {
                qint32 best = place;
                qint32 bestMet = -1;
                for (qint32 candidate = place; candidate < players; ++candidate) {
                    qint32 met = 0;
                    for (qint32 member = start; member < place; ++member)
                        met += MetCount(row[size_t(candidate)], row[size_t(member)]);
                    if (bestMet < 0 || met < bestMet) {
                        bestMet = met;
                        best = candidate;
                    }
                }
                std::swap(row[size_t(place)], row[size_t(best)]);
            }
            for (qint32 member = start; member < place; ++member) {
                ++Met(row[size_t(place)], row[size_t(member)]);
                ++Met(row[size_t(member)], row[size_t(place)]);
            }
        }
    }
}

// Pairs that meet more than twice (or more than the even spread needs): each swap of one of them
// with a player of another match of that round is tried, with such meetings weighing above all
// else, and the best one that lowers the cost is made, until none is left. It may leave a pair
// apart to spare a third meeting; the callers decide whether the result is kept.
void TGroupRoundRobin::TTrial::Repair()
{
    const qint32 most = std::max(2, evenMost);
    std::vector<qint64> strict(pairCost.size());
    for (size_t m = 0; m < strict.size(); ++m) {
        const qint64 beyond = std::max<qint64>(0, qint64(m) - most);
        strict[m] = pairCost[m] + 100000 * beyond;
    }
    std::swap(strict, pairCost);
    for (bool moved = true; moved;) {
        moved = false;
        for (qint32 r = 0; r < rounds; ++r) {
            const qint32 players = matchesInRound[size_t(r)] * k;
            for (qint32 i = 0; i < players; ++i) {
                const std::vector<qint32>& row = seats[size_t(r)];
                const qint32 start = i - i % k;
                bool over = false;
                for (qint32 p = start; p < start + k; ++p)
                    over = over || (p != i && MetCount(row[size_t(i)], row[size_t(p)]) > most);
                if (!over)
                    continue;
                qint64 best = 0;
                qint32 bestJ = -1;
                for (qint32 j = 0; j < players; ++j) {
                    if (j / k == i / k)
                        continue;
                    const qint64 delta = SwapDelta(r, i, j);
                    if (delta < best) {
                        best = delta;
                        bestJ = j;
                    }
                }
                if (bestJ >= 0) {
                    Swap(r, i, bestJ);
                    moved = true;
                }
            }
        }
    }
    std::swap(strict, pairCost);
    Count();
}

qint64 TGroupRoundRobin::TTrial::Beyond() const
{
    const qint32 most = std::max(2, evenMost);
    qint64 beyond = 0;
    for (qint32 a = 0; a < n; ++a)
        for (qint32 b = a + 1; b < n; ++b)
            beyond += MetCount(a, b) > most ? 1 : 0;
    return beyond;
}

void TGroupRoundRobin::TTrial::Count()
{
    meetings.assign(size_t(n) * size_t(n), 0);
    for (qint32 r = 0; r < rounds; ++r)
        for (qint32 m = 0; m < matchesInRound[size_t(r)]; ++m)
            for (qint32 a = 0; a < k; ++a)
                for (qint32 b = a + 1; b < k; ++b) {
                    const qint32 x = seats[size_t(r)][size_t(m * k + a)];
                    const qint32 y = seats[size_t(r)][size_t(m * k + b)];
                    ++Met(x, y);
                    ++Met(y, x);
                }
    cost = 0;
    for (qint32 a = 0; a < n; ++a)
        for (qint32 b = a + 1; b < n; ++b)
            cost += pairCost[size_t(MetCount(a, b))];
}

// The change of cost when the players at places i and j of a round (in different matches) change places.
qint64 TGroupRoundRobin::TTrial::SwapDelta(qint32 round, qint32 i, qint32 j) const
{
    // The search spends its time here: plain pointers keep it quick in unoptimised builds too.
    const qint32* row = seats[size_t(round)].data();
    const quint16* met = meetings.data();
    const qint64* cost = pairCost.data(); // a pair meets at most once per match of either team
    const qint32 a = row[i];
    const qint32 b = row[j];
    const qint32 startA = i - i % k;
    const qint32 startB = j - j % k;
    qint64 delta = 0;
    for (qint32 p = 0; p < k; ++p) {
        if (startA + p != i) {
            const qint32 x = row[startA + p];
            const qint32 ax = met[a * n + x];
            const qint32 bx = met[b * n + x];
            delta += cost[ax - 1] - cost[ax] + cost[bx + 1] - cost[bx];
        }
        if (startB + p != j) {
            const qint32 y = row[startB + p];
            const qint32 by = met[b * n + y];
            const qint32 ay = met[a * n + y];
            delta += cost[by - 1] - cost[by] + cost[ay + 1] - cost[ay];
        }
    }
    return delta;
}

void TGroupRoundRobin::TTrial::Swap(qint32 round, qint32 i, qint32 j)
{
    std::vector<qint32>& row = seats[size_t(round)];
    const qint32 a = row[size_t(i)];
    const qint32 b = row[size_t(j)];
    const qint32 startA = i - i % k;
    const qint32 startB = j - j % k;
    for (qint32 p = 0; p < k; ++p) {
        if (startA + p != i) {
            const qint32 x = row[size_t(startA + p)];
            --Met(a, x), --Met(x, a), ++Met(b, x), ++Met(x, b);
        }
        if (startB + p != j) {
            const qint32 y = row[size_t(startB + p)];
            --Met(b, y), --Met(y, b), ++Met(a, y), ++Met(y, a);
        }
    }
    std::swap(row[size_t(i)], row[size_t(j)]);
}

bool TGroupRoundRobin::TTrial::AllMet() const
{
    return FewestMet() > 0;
}

qint64 TGroupRoundRobin::TTrial::NeverMet() const
{
    qint64 never = 0;
    for (qint32 a = 0; a < n; ++a)
        for (qint32 b = a + 1; b < n; ++b)
            never += MetCount(a, b) == 0 ? 1 : 0;
    return never;
}

qint32 TGroupRoundRobin::TTrial::MostMet() const
{
    qint32 most = 0;
    for (qint32 a = 0; a < n; ++a)
        for (qint32 b = a + 1; b < n; ++b)
            most = std::max(most, MetCount(a, b));
    return most;
}

qint32 TGroupRoundRobin::TTrial::FewestMet() const
{
    qint32 fewest = n > 1 ? MetCount(0, 1) : 0;
    for (qint32 a = 0; a < n; ++a)
        for (qint32 b = a + 1; b < n; ++b)
            fewest = std::min(fewest, MetCount(a, b));
    return fewest;
}

TGroupRoundRobin::TGroupRoundRobin(qint32 teams, qint32 teamsInMatch) : fTeams(teams), fTeamsInMatch(teamsInMatch) {}

bool TGroupRoundRobin::Generate()
{
    fRounds.clear();
    fOneMatchShort.clear();
    const qint32 n = fTeams;
    const qint32 k = fTeamsInMatch;
    if (k < 2 || n < k)
        return false;
    const qint32 step = k / std::gcd(n, k);
    qint32 perTeam = (n - 1 + k - 2) / (k - 1);
    perTeam = (perTeam + step - 1) / step * step;
    // Every admissible number in turn: skipping one can settle on several more matches than needed.
    for (qint32 tries = 0; tries < kMatchesPerTeamTries; ++tries, perTeam += step)
        if (TryMatchesPerTeam(perTeam))
            break;
    BalanceSeatPositions();
    return !fRounds.empty();
}

bool TGroupRoundRobin::Draw(qint32 matchesPerTeam)
{
    fRounds.clear();
    fOneMatchShort.clear();
    const qint32 n = fTeams;
    const qint32 k = fTeamsInMatch;
    if (k < 2 || n < k || matchesPerTeam < 1)
        return false;
    const qint32 matches = n * matchesPerTeam / k;
    const qint32 rounds = std::max(matchesPerTeam, (matches + n / k - 1) / (n / k));
    std::mt19937 rng(quint32(n * 7919 + k * 104729 + matchesPerTeam * 613));
    // The search from random orders, and the greedy grouping of the players in team order as it
    // stands; the better one is kept, pairs meeting more than twice counting first.
    auto rank = [](const TTrial& t) { return std::tuple(t.Beyond(), t.NeverMet(), t.cost); };
    TTrial trial;
    trial.shuffled = false;
    trial.Build(n, k, matchesPerTeam, rounds, rng);
    trial.Repair();
    // Small brackets are quick to search and tight to fit: they get several tries.
    const qint32 tries = n <= kSmallBracket ? kSmallBracketTries : 1;
    for (qint32 attempt = 0; attempt < tries; ++attempt) {
        TTrial searched;
        searched.Build(n, k, matchesPerTeam, rounds, rng);
        Anneal(searched, kDrawBudgetShare);
        searched.Repair();
        if (rank(searched) < rank(trial))
            trial = searched;
    }
    Keep(trial);
    BalanceSeatPositions();
    std::vector<qint32> played(size_t(n) + 1, 0);
    for (const TRound& round : fRounds)
        for (const TGroup& group : round)
            for (qint32 team : group)
                ++played[size_t(team)];
    for (qint32 team = 1; team <= n; ++team)
        if (played[size_t(team)] < matchesPerTeam)
            fOneMatchShort.push_back(team);
    return true;
}

// Searches rounds for M matches per team; keeps the best schedule in which every pair meets.
bool TGroupRoundRobin::TryMatchesPerTeam(qint32 matchesPerTeam)
{
    const qint32 n = fTeams;
    const qint32 k = fTeamsInMatch;
    const qint32 matches = n * matchesPerTeam / k;
    const qint32 roomsPerRound = n / k;
    const qint32 fewestRounds = std::max(matchesPerTeam, (matches + roomsPerRound - 1) / roomsPerRound);
    const qint32 lastRounds = fewestRounds + kExtraRounds;
    bool found = false;
    qint64 bestExcess = 0;
    for (qint32 rounds = fewestRounds; rounds <= lastRounds; ++rounds) {
        TTrial trial = Searched(matchesPerTeam, rounds, true);
        // A small bracket's search sometimes joins every pair only from the random start.
        if (!trial.AllMet() && n <= kSmallBracket)
            trial = Searched(matchesPerTeam, rounds, false);
        if (!trial.AllMet()) {
            // So many pairs apart that one more round will not bring them together either.
            if (n > kSmallBracket && trial.NeverMet() * 100 > qint64(n) * (n - 1) / 2)
                break;
            continue;
        }
        TTrial repaired = trial;
        repaired.Repair();
        if (repaired.AllMet() && repaired.Beyond() < trial.Beyond())
            trial = repaired;
        const qint64 excess = trial.cost - trial.bound;
        if (!found || excess < bestExcess) {
            found = true;
            bestExcess = excess;
            Keep(trial);
        }
        if (excess == 0)
            break;
    }
    return found;
}

TGroupRoundRobin::TTrial TGroupRoundRobin::Searched(qint32 matchesPerTeam, qint32 rounds, bool grouped) const
{
    std::mt19937 rng(quint32(fTeams * 7919 + fTeamsInMatch * 104729 + rounds));
    TTrial trial;
    trial.grouped = grouped;
    trial.Build(fTeams, fTeamsInMatch, matchesPerTeam, rounds, rng);
    Anneal(trial, 1);
    return trial;
}

void TGroupRoundRobin::Anneal(TTrial& trial, qint64 budgetShare) const
{
    std::mt19937 rng(quint32(trial.n * 31 + trial.rounds));
    std::vector<qint32> roundsToMove;
    for (qint32 r = 0; r < trial.rounds; ++r)
        if (trial.matchesInRound[size_t(r)] >= 2)
            roundsToMove.push_back(r);
    if (roundsToMove.empty() || trial.cost == trial.bound)
        return;
    const qint64 budget = (20000 + qint64(trial.n) * trial.n * trial.rounds * 2) / budgetShare;
    constexpr int kCoolings = 4;
    constexpr qint64 kSteps = 256; // the temperature drops in steps
    const qint64 perCooling = budget / kCoolings;
    const double startTemperature = 2.0;
    const double endTemperature = 0.05;
    const double cooling = std::pow(endTemperature / startTemperature, 1.0 / double(kSteps));
    // Acceptance of a rise by d, as a threshold for a 32-bit random number, for the current temperature.
    std::array<quint32, 64> accept{};
    auto setTemperature = [&accept](double temperature) {
        for (size_t d = 0; d < accept.size(); ++d)
            accept[d] = quint32(std::exp(-double(d) / temperature) * 4294967295.0);
    };
    TTrial best = trial;
    for (int c = 0; c < kCoolings && best.cost > trial.bound; ++c) {
        double temperature = startTemperature;
        setTemperature(temperature);
        for (qint64 it = 0; it < perCooling && trial.cost > trial.bound; ++it) {
            if (it % (perCooling / kSteps + 1) == 0)
                setTemperature(temperature *= cooling);
            const qint32 r = roundsToMove[rng() % roundsToMove.size()];
            const qint32 players = trial.matchesInRound[size_t(r)] * trial.k;
            const qint32 i = qint32(rng() % quint32(players));
            const qint32 j = qint32(rng() % quint32(players));
            if (i / trial.k == j / trial.k)
                continue;
            const qint64 delta = trial.SwapDelta(r, i, j);
            if (delta > 0 && (delta >= qint64(accept.size()) || rng() >= accept[size_t(delta)]))
                continue;
            trial.Swap(r, i, j);
            trial.cost += delta;
        }
        // A cooling ends in a local minimum; the next one starts hot again from the best so far, unless
        // this one found nothing better, or left so many pairs apart that no later one will join them.
        const bool improved = trial.cost < best.cost;
        if (improved)
            best = trial;
        trial = best;
        if (!improved || (best.NeverMet() - best.unavoidableNeverMet) * 100 > qint64(best.n) * (best.n - 1) / 2)
            break;
    }
}

void TGroupRoundRobin::Keep(const TTrial& trial)
{
    fMatchesPerTeam = trial.matchesPerTeam;
    fMostMeetings = trial.MostMet();
    fFewestMeetings = trial.FewestMet();
    fRooms = *std::max_element(trial.matchesInRound.begin(), trial.matchesInRound.end());
    fRounds.assign(size_t(trial.rounds), {});
    for (qint32 r = 0; r < trial.rounds; ++r)
        for (qint32 m = 0; m < trial.matchesInRound[size_t(r)]; ++m) {
            TGroup group;
            for (qint32 p = 0; p < trial.k; ++p)
                group.push_back(trial.seats[size_t(r)][size_t(m * trial.k + p)] + 1);
            std::sort(group.begin(), group.end());
            fRounds[size_t(r)].push_back(group);
        }
}

// Seats each match's teams in the order that adds least to the positions they have sat in so far.
// Fixed arrays, not vectors: it runs for every match, also in the sanitized test builds.
void TGroupRoundRobin::BalanceSeatPositions()
{
    const size_t k = size_t(fTeamsInMatch);
    std::vector<qint32> sat((size_t(fTeams) + 1) * k, 0); // by team and position
    for (TRound& round : fRounds)
        for (TGroup& group : round) {
            const size_t size = std::min(group.size(), size_t(4));
            std::array<qint32, 4> order{};
            std::copy(group.begin(), group.begin() + qint64(size), order.begin());
            std::sort(order.begin(), order.begin() + qint64(size));
            std::array<qint32, 4> best = order;
            qint64 bestLoad = -1;
            do {
                qint64 load = 0;
                for (size_t p = 0; p < size; ++p) {
                    const qint64 times = sat[size_t(order[p]) * k + p];
                    load += times * times;
                }
                if (bestLoad < 0 || load < bestLoad) {
                    bestLoad = load;
                    best = order;
                }
            } while (std::next_permutation(order.begin(), order.begin() + qint64(size)));
            for (size_t p = 0; p < size; ++p) {
                group[p] = best[p];
                ++sat[size_t(best[p]) * k + p];
            }
        }
}
