// Feeds arbitrary bytes to the stored-scoresheets reader (the schedule's ".results" store).
// Invariants (StreamFuzz): a refused load keeps the live store, and a written store reads back
// the same.
#include "FuzzSupport.h"
#include "StreamFuzz.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "tournament/TourneyCapacities.h"
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
TScoresheet* gProgramSheet = nullptr;

// Every round and room of the schedule, so that the writer drops no sheet.
void WholeSchedule(TScoresheets& store)
{
    store.SetRounds(MAX_SCHEDULE_ROUNDS);
    store.SetRooms(MAX_SCHEDULE_ROOMS);
}

void Sample(TScoresheets& store)
{
    WholeSchedule(store);
    for (qint32 room : {2, 7}) {
        TScoresheet sheet(QStringLiteral("/nowhere/"));
        sheet.SetTotalTeams(room == 2 ? 2 : 4);
        sheet.SetRoom(room);
        sheet.SetRound(1);
        sheet.Clear();
        sheet.MakeCurrent();
        store.TransferCurrentScoresheetToStoredEvents(1, room);
        gProgramSheet->MakeCurrent();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static TRules rules;
    gRules = &rules;
    static TScoresheet program(QStringLiteral("/program/"));
    gProgramSheet = &program;
    program.MakeCurrent();
    TScoresheets store;
    Sample(store);
    FuzzSupport::WriteSeed(StreamFuzz::Save(store));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TScoresheets live;
    Sample(live);
    TScoresheets fresh;
    WholeSchedule(fresh);
    StreamFuzz::CheckRecord(live, fresh, FuzzSupport::Bytes(data, size));
    return 0;
}
