// The room balancer against the literal one, which recomputes the overall score for every trial swap.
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

} // namespace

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
