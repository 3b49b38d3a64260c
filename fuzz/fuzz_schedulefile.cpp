// Feeds arbitrary bytes to the schedule file reader. Invariants: a refused file raises only the
// reader's own error (the caller's schedule is never handed a part of it); the content of an
// accepted file, taken into a schedule model as the schedule takes it and written out again,
// reads back as a file the writer writes byte for byte again.
#include "FuzzSupport.h"
#include "common/PelloraError.h"
#include "tournament/ScheduleFile.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyDivisions.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

using FuzzSupport::Check;

namespace {
constexpr qint32 kYear = 2026;

struct TModel
{
    TTourneyChurches churches;
    TTourneyTeams teams;
    TTourneyDivisions divisions;
    TTourneyQuizzers quizzers;
    TScheduleMatches matches;
    TRoundTimes times;
    bool hasDivisions = false;
    qint32 bracketsTotal = 0;
    qint32 bracketsRooms = 0;

    TScheduleFileSource Source() const
    {
        return {churches, teams, hasDivisions ? &divisions : nullptr, bracketsTotal, bracketsRooms, quizzers,
                matches,  times};
    }
};

// As the schedule reads a file into its model.
std::unique_ptr<TModel> ModelOf(const TScheduleFileContent& content)
{
    auto m = std::make_unique<TModel>();
    for (const TTourneyChurch& church : content.fChurches)
        m->churches.Add() = church;
    for (const TTourneyTeam& team : content.fTeams)
        m->teams.Add() = team;
    m->hasDivisions = content.fHasDivisions;
    m->bracketsTotal = content.fDivisions.fTotal;
    m->bracketsRooms = content.fDivisions.fRooms;
    for (const TTourneyDivision& division : content.fDivisions.fDivisions)
        m->divisions.Add() = division;
    for (const TTourneyQuizzer& quizzer : content.fQuizzers)
        m->quizzers.Add() = quizzer;
    qint32 rooms = 0;
    int round = 0;
    for (const TScheduleFileRound& fileRound : content.fRounds) {
        ++round;
        if (round <= MAX_TIMED_ROUNDS)
            m->times[round] = fileRound.fTime;
        for (const TScheduleFileMatch& match : fileRound.fMatches) {
            rooms = std::max(rooms, match.fRoom);
            TScheduleMatch& cell = m->matches.GetMatch(round, match.fRoom);
            cell.teamID = match.fTeamID;
            cell.teams = match.fTeams;
        }
    }
    m->matches.SetRounds(std::max(round, 1));
    m->matches.SetRooms(rooms);
    return m;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TScheduleFileContent content;
    try {
        content = TScheduleFile::Parse(FuzzSupport::Bytes(data, size), kYear);
    } catch (const EPelloraError&) {
        return 0; // refused whole; anything else thrown escapes and is a finding
    }
    const QByteArray written = TScheduleFile::ToBytes(ModelOf(content)->Source());
    TScheduleFileContent again;
    try {
        again = TScheduleFile::Parse(written, kYear);
    } catch (const EPelloraError&) {
        Check(false, "what is written is accepted");
    }
    Check(TScheduleFile::ToBytes(ModelOf(again)->Source()) == written, "what is written reads back the same");
    return 0;
}
