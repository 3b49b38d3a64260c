// The room balancer against the literal one, which recomputes the overall score for every trial swap;
// the generation of three- and four-team round robins against the greedy draw and the circle method.
#include "tournament/GreedyDraw.h"
#include "tournament/LiteralBalancer.h"
#include "tournament/QuizSchedule.h"
#include "tournament/RoomBalancer.h"
#include <benchmark/benchmark.h>

namespace {

// A bracket's round robin packed into fewer rooms, as the fit leaves it before balancing.
TQuizSchedule Packed(qint32 teamsInMatch, qint32 teams, qint32 rooms)
{
    TQuizSchedule s;
    s.Initialize(teamsInMatch, teams);
    s.GeneratePerfectRoundRobins();
    s.PackIntoRooms(rooms);
    return s;
}

void Balance(benchmark::State& state, bool literalScorer, qint32 teamsInMatch)
{
    const TQuizSchedule packed = Packed(teamsInMatch, qint32(state.range(0)), qint32(state.range(1)));
    qint32 passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TQuizSchedule s;
        packed.CopyQuizSchedule(s);
        state.ResumeTiming();
        if (literalScorer) {
            passes = literal::Distribute(s, literal::CountedScore);
        } else {
            TRoomBalancer balancer(s);
            balancer.Run();
            passes = balancer.Passes();
        }
        benchmark::DoNotOptimize(s);
    }
    state.counters["rounds"] = packed.Rounds();
    state.counters["passes"] = passes;
}

void BM_LiteralBalancer(benchmark::State& state)
{
    Balance(state, true, 2);
}
void BM_RoomBalancer(benchmark::State& state)
{
    Balance(state, false, 2);
}
void BM_RoomBalancerThreeTeams(benchmark::State& state)
{
    Balance(state, false, 3);
}

// GeneratePerfectRoundRobins: teams, teams per match.
void BM_Generate(benchmark::State& state)
{
    qint32 perTeam = 0;
    for (auto _ : state) {
        TQuizSchedule s;
        s.Initialize(qint32(state.range(1)), qint32(state.range(0)));
        s.GeneratePerfectRoundRobins();
        perTeam = s.TotalMatchesForTeam(1);
        benchmark::DoNotOptimize(s);
    }
    state.counters["matches"] = perTeam;
}

// A generated round robin limited to one match a team fewer than its own number.
void BM_LimitOneBelow(benchmark::State& state)
{
    TQuizSchedule generated;
    generated.Initialize(qint32(state.range(1)), qint32(state.range(0)));
    generated.GeneratePerfectRoundRobins();
    const qint32 fixed = generated.TotalMatchesForTeam(1) - 1;
    for (auto _ : state) {
        state.PauseTiming();
        TQuizSchedule s;
        generated.CopyQuizSchedule(s);
        state.ResumeTiming();
        s.EnforceMatchLimiting(fixed);
        benchmark::DoNotOptimize(s);
    }
    state.counters["matches"] = fixed;
}

// The reference: a greedy draw of the same number of matches, as other quiz-meet programs make.
void BM_GreedyDraw(benchmark::State& state)
{
    TQuizSchedule generated;
    generated.Initialize(qint32(state.range(1)), qint32(state.range(0)));
    generated.GeneratePerfectRoundRobins();
    const qint32 perTeam = generated.TotalMatchesForTeam(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(greedy::Draw(qint32(state.range(0)), qint32(state.range(1)), perTeam));
    state.counters["matches"] = perTeam;
}

} // namespace

BENCHMARK(BM_Generate)->Args({60, 2})->Args({60, 3})->Args({60, 4})->Args({47, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitOneBelow)->Args({60, 3})->Args({60, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreedyDraw)->Args({60, 3})->Args({60, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralBalancer)
    ->Args({20, 4})
    ->Args({60, 12})
    ->Args({120, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_RoomBalancer)
    ->Args({20, 4})
    ->Args({60, 12})
    ->Args({120, 20})
    ->Args({200, 100})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomBalancerThreeTeams)->Args({60, 10})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
