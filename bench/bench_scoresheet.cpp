#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A long four-team match: five named quizzers a team and `events` question events after the start.
std::unique_ptr<TScoresheet> MakeSheet(int events)
{
    auto sheet = std::make_unique<TScoresheet>(QStringLiteral("/bench/"));
    sheet->SetTotalTeams(4);
    sheet->Clear();
    for (int t = 1; t <= 4; ++t) {
        TTeam& team = sheet->GetTeam(t);
        team.SetName(QStringLiteral("Team %1").arg(t));
        for (int q = 1; q <= 5; ++q)
            team.AddQuizzer(t * 10 + q, QStringLiteral("First%1").arg(q), QStringLiteral("Last%1").arg(t),
                            genderFemale);
    }
    for (int i = 1; i <= events; ++i) {
        gRules->setCurrentQuestionNumber(i);
        auto e = std::make_unique<TScoresheetEvent>(seQuestionAttempt, &sheet->LastEvent(), 4);
        e->GetTeam(i % 4 + 1).SetScore(qint16(i * 10));
        e->AddTQ(i % 4 + 1, i % 4 + 1, 1, 1);
        sheet->AddEvent(std::move(e));
    }
    return sheet;
}

QByteArray Save(const TScoresheet& sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryWriter out(buffer);
    sheet.SaveToStream(out);
    return buffer.data();
}

void BM_SaveScoresheet(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    const auto sheet = MakeSheet(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = Save(*sheet);
        bytes += data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(bytes);
    gRules = nullptr;
}
BENCHMARK(BM_SaveScoresheet)->Arg(60)->Arg(1000);

void BM_LoadScoresheet(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    const QByteArray data = Save(*MakeSheet(int(state.range(0))));
    TScoresheet sheet(QStringLiteral("/bench/"));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        TBinaryReader in(buffer);
        sheet.LoadFromStream(in);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    gRules = nullptr;
}
BENCHMARK(BM_LoadScoresheet)->Arg(60)->Arg(1000);

// The same resume file from a file on disk: reading it whole first, it should cost about what the
// bytes cost from memory (BM_LoadScoresheet beside it is the reference).
void BM_LoadResumeFile(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("Varnek.resume"));
    const auto written = MakeSheet(int(state.range(0)));
    written->SaveToFile(fileName);
    TScoresheet sheet(QStringLiteral("/bench/"));
    for (auto _ : state)
        sheet.LoadFromFile(fileName);
    state.SetBytesProcessed(state.iterations() * QFile(fileName).size());
    gRules = nullptr;
}
BENCHMARK(BM_LoadResumeFile)->Arg(60)->Arg(1000);

// A room's stored scoresheets: `matches` matches of 60 events each, keyed by round.
QByteArray StoredSheets(int matches, const QString& fileName)
{
    auto current = MakeSheet(60);
    gSS = current.get();
    TScoresheets store;
    store.SetRounds(matches);
    store.SetRooms(1);
    store.LoadOrCreate(fileName); // a new store file: written empty
    for (int round = 1; round <= matches; ++round)
        store.TransferCurrentScoresheetToStoredEvents(round, 1);
    store.SaveToFile();
    gSS = nullptr;
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void BM_LoadStoredScoresheetsFromFile(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("Bench-001.results"));
    StoredSheets(int(state.range(0)), fileName);
    TScoresheets store;
    for (auto _ : state)
        store.LoadOrCreate(fileName);
    state.SetBytesProcessed(state.iterations() * QFile(fileName).size());
    gRules = nullptr;
}
BENCHMARK(BM_LoadStoredScoresheetsFromFile)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// The reference: the same bytes parsed from memory.
void BM_LoadStoredScoresheetsFromMemory(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    QTemporaryDir dir;
    const QByteArray data = StoredSheets(int(state.range(0)), dir.filePath(QStringLiteral("Bench-001.results")));
    TScoresheets store;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        TBinaryReader in(buffer);
        store.LoadFromStream(in);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    gRules = nullptr;
}
BENCHMARK(BM_LoadStoredScoresheetsFromMemory)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// What every scoring operation does first: a new snapshot built on the newest event.
void BM_NewEventFromNewest(benchmark::State& state)
{
    TRules rules;
    gRules = &rules;
    const auto sheet = MakeSheet(1);
    for (auto _ : state) {
        TScoresheetEvent e(seQuestionAttempt, &sheet->LastEvent(), 4);
        benchmark::DoNotOptimize(&e);
    }
    gRules = nullptr;
}
BENCHMARK(BM_NewEventFromNewest);

} // namespace

BENCHMARK_MAIN();
