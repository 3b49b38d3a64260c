// Feeds arbitrary text to the scoring-equation evaluator. Any exception other than the
// evaluator's own EPelloraError, a crash, a hang, a leak or undefined behaviour is a finding;
// so is a result that is not a finite number.
#include "common/PelloraError.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScript.h"
#include "quiz/QuizScriptVariables.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A match whose score variables evaluate the fuzzed text itself, the way a rule set's
// correct-response equation may read its own score.
class TFuzzMatch : public TQuizScriptVariables, public TPromptValueSource
{
public:
    explicit TFuzzMatch(const QString& expression) : fExpression(expression) {}
    qint32 GetQuizScriptVariable(TQuizScriptVariable variable) override
    {
        if (variable == qvScoreForQuizzerCorrect || variable == qvScoreForTeamCorrect)
            return TQuizScript::TruncToPoints(TQuizScript(*this, *this).EvaluateQuizScript(fExpression));
        if (variable == qvTeamScore)
            return 2147483647;
        if (variable == qvQuizzerScore)
            return -2147483647 - 1;
        return variable * 3 - 20;
    }
    qint32 GetPromptValue() override { return -7; }

private:
    QString fExpression;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString expression = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    TFuzzMatch match(expression);
    try {
        const double value = TQuizScript(match, match).EvaluateQuizScript(expression);
        if (!std::isfinite(value))
            std::abort();
    } catch (const EPelloraError&) {
        // a refused equation is the expected outcome for most inputs
    }
    return 0;
}
