// The results analyser at capacity: 200 teams of five quizzers (1000 quizzers), each team in 200
// matches of four teams (50 rooms, 200 rounds), beside a plain hash-based tally of the same table.
#include "commandcentre/ResultsAnalyzer.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QHash>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int TEAMS = MAX_ANALYZER_TEAMS;
constexpr int QUIZZERS_PER_TEAM = MAX_ANALYZER_QUIZZERS / MAX_ANALYZER_TEAMS;
constexpr int ROOMS = TEAMS / 4;
constexpr int ROUNDS = MAX_MATCHES_PER_TEAM;

struct TTournament
{
    TTourneyChurches churches;
    TTourneyTeams teams;
    TTourneyQuizzers quizzers;
    TScheduleMatches matches;
};

// Identifiers are handed out from 1 in list order, as the editors do.
std::unique_ptr<TTournament> MakeTournament()
{
    auto t = std::make_unique<TTournament>();
    for (int c = 1; c <= 50; ++c)
        t->churches.Add() = {c, QStringLiteral("Church %1").arg(c)};
    for (int team = 1; team <= TEAMS; ++team) {
        t->teams.Add() = {team, team % 9 + 1, QStringLiteral("Team %1").arg(team), QStringLiteral("T%1").arg(team)};
        for (int q = 1; q <= QUIZZERS_PER_TEAM; ++q) {
            const int id = (team - 1) * QUIZZERS_PER_TEAM + q;
            t->quizzers.Add() = {
                id,   team, team % 50 + 1, QStringLiteral("First%1").arg(q), QStringLiteral("Last%1").arg(id),
                true, 2020};
        }
    }
    t->matches.SetRounds(ROUNDS);
    t->matches.SetRooms(ROOMS);
    for (int round = 1; round <= ROUNDS; ++round)
        for (int room = 1; room <= ROOMS; ++room) {
            TScheduleMatch& m = t->matches.GetMatch(round, room);
            m.teams = 4;
            m.quizzers = 4 * QUIZZERS_PER_TEAM;
            for (int k = 1; k <= 4; ++k) {
                // Each round shifts the teams so that the rooms mix them.
                const int team = ((room - 1) * 4 + k - 1 + round * 7) % TEAMS + 1;
                m.teamID[k] = team;
                m.teamData[k] = {team, 100 + k * 10, k % 3, k};
                for (int q = 1; q <= QUIZZERS_PER_TEAM; ++q)
                    m.quizzerData[(k - 1) * QUIZZERS_PER_TEAM + q] = {(team - 1) * QUIZZERS_PER_TEAM + q, 20 * q,
                                                                      q % 2};
            }
        }
    return t;
}

void BM_AnalyzeAtCapacity(benchmark::State& state)
{
    const auto t = MakeTournament();
    auto analyzer = std::make_unique<TResultsAnalyzer>();
    for (auto _ : state) {
        analyzer->ClearResultsAnalyzer();
        analyzer->Analyze(t->matches, t->teams, t->quizzers, t->churches);
        benchmark::DoNotOptimize(analyzer->GetTotalQuizzers());
    }
}
BENCHMARK(BM_AnalyzeAtCapacity)->Unit(benchmark::kMillisecond);

// The reference: every result of the table added into a hash of sums by identifier, with the
// names looked up through hashes as well.
void BM_HashTallyReference(benchmark::State& state)
{
    const auto t = MakeTournament();
    struct TSum
    {
        qint32 sum = 0;
        qint32 errors = 0;
        qint32 matches = 0;
        QString name;
    };
    for (auto _ : state) {
        QHash<qint32, QString> names;
        for (int i = 1; i <= t->quizzers.GetTotal(); ++i)
            names.insert(t->quizzers.GetQuizzer(i).fID, TTourneyQuizzers::NameOf(t->quizzers.GetQuizzer(i)));
        QHash<qint32, TSum> teams;
        QHash<qint32, TSum> quizzers;
        for (int round = 1; round <= ROUNDS; ++round)
            for (int room = 1; room <= ROOMS; ++room) {
                const TScheduleMatch& m = t->matches.GetMatch(round, room);
                for (int k = 1; k <= m.teams; ++k) {
                    TSum& s = teams[m.teamData[k].id];
                    s.sum += m.teamData[k].score;
                    s.errors += m.teamData[k].errors;
                    ++s.matches;
                }
                for (int q = 1; q <= m.quizzers; ++q) {
                    TSum& s = quizzers[m.quizzerData[q].id];
                    s.sum += m.quizzerData[q].score;
                    s.errors += m.quizzerData[q].errors;
                    ++s.matches;
                    s.name = names.value(m.quizzerData[q].id);
                }
            }
        benchmark::DoNotOptimize(quizzers.size());
    }
}
BENCHMARK(BM_HashTallyReference)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
