// The seat-box driver's hot path and idle cost on the fake bus: from a report queued on the
// device to its callback on the user-interface thread, and the CPU an open, quiet box costs.
#include "FakeHid.h"
#include "seatbox/JumpseatInterface.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

namespace {
class TBenchOwner : public QObject
{
    Q_OBJECT
public:
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    bool jumped = false;
    Q_INVOKABLE void HandleJump(TJumpseatInterface*)
    {
        elapsedNs = clock.nsecsElapsed();
        jumped = true;
    }
};

std::unique_ptr<TJumpseatInterface> OpenFakeBox(int& box)
{
    FakeHid::Bus().Reset();
    box = FakeHid::Bus().AddBox(PID_INTERFACE, L"BENCH");
    auto js = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), dfFull, FakeHidFunctions());
    js->CheckAttachDetach();
    return js;
}

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_ReportToCallback(benchmark::State& state)
{
    int box = -1;
    auto js = OpenFakeBox(box);
    TBenchOwner owner;
    js->SetCallBack(&owner, "HandleJump", cbJumpOccured);
    const QByteArray jump = QByteArray::fromHex("8101000000000000");
    std::vector<double> latencies;
    for (auto _ : state) {
        owner.jumped = false;
        owner.clock.start();
        FakeHid::Queue(box, jump);
        while (!owner.jumped)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        latencies.push_back(double(owner.elapsedNs) / 1000.0);
        state.SetIterationTime(double(owner.elapsedNs) * 1e-9);
    }
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["median_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
}
BENCHMARK(BM_ReportToCallback)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_IdleOpenBox(benchmark::State& state)
{
    int box = -1;
    auto js = OpenFakeBox(box);
    const int seconds = 3;
    for (auto _ : state) {
        const double cpuBefore = CpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent_of_core"] = (CpuSeconds() - cpuBefore) / seconds * 100.0;
    }
}
BENCHMARK(BM_IdleOpenBox)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_jumpseat.moc"
