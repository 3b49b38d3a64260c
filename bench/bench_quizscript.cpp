#include "quiz/PromptValueSource.h"
#include "quiz/QuizScript.h"
#include "quiz/QuizScriptVariables.h"
#include <benchmark/benchmark.h>

namespace {

class TBenchMatch : public TQuizScriptVariables, public TPromptValueSource
{
public:
    qint32 GetQuizScriptVariable(TQuizScriptVariable variable) override
    {
        switch (variable) {
        case qvQuizzerErrors: return 2;
        case qvTeamScore: return 140;
        case qvTotalTeams: return 3;
        default: return 0;
        }
    }
    qint32 GetPromptValue() override { return 10; }
};

// A typical scoring equation of a rule set, reading three variables.
void BM_EvaluateScoringEquation(benchmark::State& state)
{
    TBenchMatch match;
    TQuizScript script(match, match);
    const QString equation = QStringLiteral("if(q_errors >= 3, 0-10, max(5, t_score/10) + m_totalteams*2)");
    for (auto _ : state)
        benchmark::DoNotOptimize(script.EvaluateQuizScript(equation));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateScoringEquation);

void BM_EvaluateArithmetic(benchmark::State& state)
{
    TBenchMatch match;
    TQuizScript script(match, match);
    const QString equation = QStringLiteral("(t_score + 20) * 3 / 4 - floor(q_errors / 2)");
    for (auto _ : state)
        benchmark::DoNotOptimize(script.EvaluateQuizScript(equation));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateArithmetic);

} // namespace

BENCHMARK_MAIN();
