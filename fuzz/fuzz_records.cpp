// Feeds arbitrary bytes to the quizzer and team records (the first byte picks which). Invariants
// (StreamFuzz): a refused load keeps the old record, and a written record reads back equal.
#include "FuzzSupport.h"
#include "StreamFuzz.h"
#include "quiz/Quizzer.h"
#include "quiz/Team.h"
#include <cstddef>
#include <cstdint>

namespace {
TQuizzer SampleQuizzer()
{
    TQuizzer quizzer(3, 2, QStringLiteral("Zo\u00EB"), QStringLiteral("Ng \u20AC"), rankCaptain, genderFemale);
    quizzer.SetScore(40);
    quizzer.SetQsLeftToSit(2);
    return quizzer;
}

TTeam SampleTeam()
{
    TTeam team(2);
    team.SetName(QStringLiteral("Owls"));
    team.AddQuizzer(7, QStringLiteral("Ann"), QStringLiteral("Lee"), genderFemale);
    team.SetScore(-10);
    return team;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TTeam team = SampleTeam();
    FuzzSupport::WriteSeed(QByteArray(1, '\x01') + StreamFuzz::Save(team)); // a team holds quizzers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = FuzzSupport::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        TTeam live = SampleTeam();
        TTeam fresh(1);
        StreamFuzz::CheckRecord(live, fresh, bytes);
        if (StreamFuzz::Load(fresh, StreamFuzz::Save(live)))
            FuzzSupport::Check(fresh == live, "a written team reads back equal");
    } else {
        TQuizzer live = SampleQuizzer();
        TQuizzer fresh;
        StreamFuzz::CheckRecord(live, fresh, bytes);
        if (StreamFuzz::Load(fresh, StreamFuzz::Save(live)))
            FuzzSupport::Check(fresh == live, "a written quizzer reads back equal");
    }
    return 0;
}
