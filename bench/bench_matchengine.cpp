// The match engine's hot path: from a jump report queued on the fake seat box to the ruling panel
// open, beside the bare driver's report-to-callback time; and a scoreboard update with four teams
// of five, beside setting the same number of label texts.
#include "FakeHid.h"
#include "MatchRig.h"
#include "ScriptedDialogs.h"
#include "match/MatchControl.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
const std::vector<QStringList> FourTeams = {{"Lions", "A1", "A2", "A3", "A4", "A5"},
                                            {"Eagles", "B1", "B2", "B3", "B4", "B5"},
                                            {"Bears", "C1", "C2", "C3", "C4", "C5"},
                                            {"Hawks", "D1", "D2", "D3", "D4", "D5"}};

void Percentiles(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    if (micros.empty())
        return;
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// False when the start was refused: the dialog's text is then the benchmark's error.
bool StartFourTeams(TMatchRig& rig, benchmark::State& state)
{
    TMatchControlRules& rules = gRules->MatchControl();
    rules.SeatingMaxTeamsInMatch = 4;
    rules.SeatingMaxActiveQuizzers = 5;
    rules.FirstQuestion3Teams = 0;
    rules.FirstQuestion4Teams = 0;
    rig.StartSingleMatch(FourTeams, 5);
    if (!rig.Dialogs().Texts().isEmpty()) {
        state.SkipWithError(
            qPrintable(QStringLiteral("start refused: ") + rig.Dialogs().Texts().join(QLatin1Char('|'))));
        return false;
    }
    for (int t = 1; t <= 4; ++t)
        rig.MakeCaptain(t, 1);
    return true;
}

void BM_JumpReportToRulingPanel(benchmark::State& state)
{
    TMatchRig rig;
    if (!StartFourTeams(rig, state))
        return;
    const QByteArray jump = QByteArray::fromHex("8100040000");
    std::vector<double> micros;
    for (auto _ : state) {
        rig.Arm();
        // The repaint that the last ruling and the arming asked for is done before the next jump,
        // as it is in a match, where seconds pass between arming and a jump.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        FakeHid::Queue(rig.Box(), jump);
        while (!rig.Engine().GetRulingControl().GetVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 ns = clock.nsecsElapsed();
        micros.push_back(double(ns) / 1000.0);
        state.SetIterationTime(double(ns) * 1e-9);
        if (!rig.Rule(QStringLiteral("Cancel")) || rig.Engine().GetRulingControl().GetVisible()) {
            state.SkipWithError("the ruling did not close");
            break;
        }
    }
    Percentiles(state, micros);
}
BENCHMARK(BM_JumpReportToRulingPanel)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

class TBareOwner : public QObject
{
    Q_OBJECT
public:
    bool jumped = false;
    Q_INVOKABLE void HandleJump(TJumpseatInterface*) { jumped = true; }
};

// The reference: the same report through the driver to a callback that does nothing.
void BM_JumpReportToBareCallback(benchmark::State& state)
{
    TMatchRig rig("Practice");
    TBareOwner owner;
    rig.Driver().SetCallBack(&owner, "HandleJump", cbJumpOccured);
    const QByteArray jump = QByteArray::fromHex("8100040000");
    std::vector<double> micros;
    for (auto _ : state) {
        owner.jumped = false;
        QElapsedTimer clock;
        clock.start();
        FakeHid::Queue(rig.Box(), jump);
        while (!owner.jumped)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 ns = clock.nsecsElapsed();
        micros.push_back(double(ns) / 1000.0);
        state.SetIterationTime(double(ns) * 1e-9);
    }
    Percentiles(state, micros);
}
BENCHMARK(BM_JumpReportToBareCallback)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_UpdateScoreBoardFourTeams(benchmark::State& state)
{
    TMatchRig rig;
    if (!StartFourTeams(rig, state))
        return;
    gSS->AddQuestionEvent(1, 1, 2, gSeats->GetQuizzerID(1, 2), asAnswerWasCorrect, naNew);
    for (auto _ : state)
        rig.Engine().UpdateScoreBoard();
}
BENCHMARK(BM_UpdateScoreBoardFourTeams)->Unit(benchmark::kMicrosecond);

// The reference: as many label texts set as the scoreboard shows for four teams of five.
void BM_SetLabelTexts(benchmark::State& state)
{
    std::vector<std::unique_ptr<QLabel>> labels;
    for (int i = 0; i < 4 * (2 + 5 * 2); ++i)
        labels.push_back(std::make_unique<QLabel>());
    int n = 0;
    for (auto _ : state)
        for (auto& label : labels)
            label->setText(QString::number(++n));
}
BENCHMARK(BM_SetLabelTexts)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_matchengine.moc"
