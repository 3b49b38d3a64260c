// Feeds arbitrary bytes to the rule-set reader as a rule-set file. Invariants: a rule set that
// was read and saved reads back to the same rule set (the same saved bytes), and it is judged
// the same by the rule-set checks.
#include "FuzzSupport.h"
#include "quiz/Rules.h"
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString seed = FuzzSupport::Scratch(QStringLiteral("seed.rules"));
    TRules defaults;
    defaults.Save(seed, true);
    FuzzSupport::WriteSeed(FuzzSupport::ReadFileBytes(seed));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = FuzzSupport::Scratch(QStringLiteral("fuzz.rules"));
    const QString first = FuzzSupport::Scratch(QStringLiteral("first.rules"));
    const QString second = FuzzSupport::Scratch(QStringLiteral("second.rules"));
    FuzzSupport::WriteFileBytes(input, FuzzSupport::Bytes(data, size));
    TRules rules;
    rules.Load(input);
    Check(rules.Save(first, true), "a rule set is saved");
    TRules back;
    back.Load(first);
    Check(back.Save(second, true), "a rule set is saved again");
    Check(FuzzSupport::ReadFileBytes(second) == FuzzSupport::ReadFileBytes(first),
          "a saved rule set reads back the same");
    Check(back.ErrorsInRuleSet() == rules.ErrorsInRuleSet(), "a saved rule set is judged the same");
    return 0;
}
