// Feeds arbitrary bytes to the scoresheet file reader (the scoresheet and resume files).
// Invariants (StreamFuzz): a refused load keeps the live sheet, and a written sheet reads back
// the same.
#include "FuzzSupport.h"
#include "StreamFuzz.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetEvent.h"
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
std::unique_ptr<TScoresheet> Sample()
{
    auto sheet = std::make_unique<TScoresheet>(QStringLiteral("/nowhere/"));
    sheet->SetTotalTeams(3);
    sheet->SetRoom(3);
    sheet->SetRound(5);
    sheet->Clear();
    sheet->LastEvent().GetTeam(1).SetName(QStringLiteral("Owls \u00E9"));
    auto event = std::make_unique<TScoresheetEvent>(seQuestionAttempt, &sheet->LastEvent(), 3);
    event->AddTQ(2, 1, 3, 4);
    event->GetTeam(2).SetScore(-10);
    sheet->AddEvent(std::move(event));
    return sheet;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static TRules rules;
    gRules = &rules;
    FuzzSupport::WriteSeed(StreamFuzz::Save(*Sample()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<TScoresheet> live = Sample();
    TScoresheet fresh(QStringLiteral("/nowhere/"));
    StreamFuzz::CheckRecord(*live, fresh, FuzzSupport::Bytes(data, size));
    return 0;
}
