// Memory held by a tournament model, empty and at capacity, and the cost of clearing it.
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyDivisions.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

double ResidentMB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the schedule object owns.
struct TModel
{
    TScheduleMatches fMatches;
    TTourneyChurches fChurches;
    TTourneyTeams fTeams;
    TTourneyDivisions fDivisions;
    TTourneyQuizzers fQuizzers;
};

void FillMatches(TScheduleMatches& matches, int rounds, int rooms)
{
    for (int round = 1; round <= rounds; ++round)
        for (int room = 1; room <= rooms; ++room) {
            TScheduleMatch& m = matches.GetMatch(round, room);
            for (int k = 1; k <= 4; ++k) {
                m.teamID[k] = k;
                m.teamData[k] = {k, 100 + k, 1, k};
            }
            m.teams = 4;
            m.quizzers = 28;
            for (int j = 1; j <= 28; ++j)
                m.quizzerData[j] = {j, 20, 0};
        }
    matches.SetRounds(rounds);
    matches.SetRooms(rooms);
}

void FillParticipants(TModel& model)
{
    for (int i = 1; i <= MAX_TOURNEY_CHURCHES; ++i)
        model.fChurches.Add() = {i, QString("Church number %1").arg(i)};
    for (int i = 1; i <= MAX_TOURNEY_TEAMS; ++i)
        model.fTeams.Add() = {i, 1 + i % 9, QString("Team number %1").arg(i), QString("T%1").arg(i)};
    for (int i = 1; i <= MAX_TOURNEY_DIVISIONS; ++i)
        model.fDivisions.Add().fName = QString("Division %1").arg(i);
    for (int i = 1; i <= MAX_TOURNEY_QUIZZERS; ++i)
        model.fQuizzers.Add() = {i,    1 + i % 200, 1 + i % 200, QString("First%1").arg(i), QString("Last%1").arg(i),
                                 true, 2020};
}

// Resident memory of the process before and after it takes up a model; runs once.
void BM_ResidentEmptyModel(benchmark::State& state)
{
    const double before = ResidentMB();
    std::unique_ptr<TModel> model;
    for (auto _ : state) {
        model = std::make_unique<TModel>();
        benchmark::DoNotOptimize(model.get());
    }
    state.counters["process_MB"] = ResidentMB();
    state.counters["model_MB"] = ResidentMB() - before;
}
BENCHMARK(BM_ResidentEmptyModel)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentFullModel(benchmark::State& state)
{
    const double before = ResidentMB();
    std::unique_ptr<TModel> model;
    for (auto _ : state) {
        model = std::make_unique<TModel>();
        FillParticipants(*model);
        FillMatches(model->fMatches, MAX_SCHEDULE_ROUNDS, MAX_SCHEDULE_ROOMS);
    }
    state.counters["process_MB"] = ResidentMB();
    state.counters["model_MB"] = ResidentMB() - before;
    model->fMatches.ClearScheduleMatches();
    state.counters["after_clear_MB"] = ResidentMB() - before;
}
BENCHMARK(BM_ResidentFullModel)->Iterations(1)->Unit(benchmark::kMillisecond);

// Clearing a table filled to rounds x rooms (the fill is not timed).
void BM_ClearScheduleMatches(benchmark::State& state)
{
    static TScheduleMatches matches;
    for (auto _ : state) {
        state.PauseTiming();
        FillMatches(matches, int(state.range(0)), int(state.range(1)));
        state.ResumeTiming();
        matches.ClearScheduleMatches();
    }
}
BENCHMARK(BM_ClearScheduleMatches)
    ->Args({0, 0})
    ->Args({20, 10})
    ->Args({MAX_SCHEDULE_ROUNDS, MAX_SCHEDULE_ROOMS})
    ->Unit(benchmark::kMicrosecond);

// The participant half of clearing a schedule: every slot back to its cleared record.
void BM_ClearParticipants(benchmark::State& state)
{
    static TModel model;
    for (auto _ : state) {
        state.PauseTiming();
        FillParticipants(model);
        state.ResumeTiming();
        model.fChurches.Clear();
        model.fTeams.Clear();
        model.fDivisions.Clear();
        model.fQuizzers.Clear(2026);
    }
}
BENCHMARK(BM_ClearParticipants)->Unit(benchmark::kMicrosecond);

// The queries the rooms, rounds and teams-per-match controls ask on every change.
void BM_TableQueries(benchmark::State& state)
{
    static TScheduleMatches matches;
    matches.ClearScheduleMatches();
    FillMatches(matches, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(matches.MinimumRooms());
        benchmark::DoNotOptimize(matches.MinimumRounds());
        benchmark::DoNotOptimize(matches.GetMaxTeamsPerMatch());
    }
    matches.ClearScheduleMatches();
}
BENCHMARK(BM_TableQueries)
    ->Args({20, 10})
    ->Args({MAX_SCHEDULE_ROUNDS, MAX_SCHEDULE_ROOMS})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
