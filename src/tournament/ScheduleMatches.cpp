#include "tournament/ScheduleMatches.h"
#include "common/PelloraError.h"
#include <algorithm>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

TScheduleMatches::TScheduleMatches()
{
    // Anonymous pages cost nothing until written; NORESERVE keeps the kernel from counting the
    // whole table against the commit limit of a machine that will never fill it.
    void* block = mmap(nullptr, TableBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    fMatch = static_cast<TScheduleMatch*>(block);
    ClearScheduleMatches();
}

TScheduleMatches::~TScheduleMatches()
{
    munmap(fMatch, TableBytes);
}

const TScheduleMatch& TScheduleMatches::EmptyMatch()
{
    static const TScheduleMatch empty;
    return empty;
}

void TScheduleMatches::ClearScheduleMatches()
{
    fRounds = 0;
    fRooms = 0;
    const auto first = std::find(fRoundWritten.begin() + 1, fRoundWritten.end(), true);
    if (first == fRoundWritten.end())
        return;
    const auto last = std::find(fRoundWritten.rbegin(), fRoundWritten.rend(), true);
    ReleaseRounds(int(first - fRoundWritten.begin()), int(fRoundWritten.rend() - last) - 1);
    std::fill(fRoundWritten.begin(), fRoundWritten.end(), false);
}

// Hands the pages of rounds first..last back to the system: they read as zero afterwards, and
// each round is written afresh when next used. A page shared with a neighbouring round goes
// too, which is harmless as every round is marked unwritten with it.
void TScheduleMatches::ReleaseRounds(int first, int last)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t from = std::size_t(first - 1) * RoundBytes / page * page;
    const std::size_t to = std::min(TableBytes, (std::size_t(last) * RoundBytes + page - 1) / page * page);
    madvise(reinterpret_cast<char*>(fMatch) + from, to - from, MADV_DONTNEED);
}

void TScheduleMatches::CheckCell(int round, int room)
{
    if (round < 1 || round > MAX_SCHEDULE_ROUNDS || room < 1 || room > MAX_SCHEDULE_ROOMS)
        throw EPelloraError("Error accessing schedule match. Round or room out of bounds.");
}

TScheduleMatch* TScheduleMatches::RoundCells(int round) const
{
    return fMatch + std::size_t(round - 1) * MAX_SCHEDULE_ROOMS;
}

TScheduleMatch& TScheduleMatches::GetMatch(int round, int room)
{
    CheckCell(round, room);
    TScheduleMatch* cells = RoundCells(round);
    if (!fRoundWritten[round]) {
        std::uninitialized_fill_n(cells, MAX_SCHEDULE_ROOMS, EmptyMatch());
        fRoundWritten[round] = true;
    }
    return cells[room - 1];
}

const TScheduleMatch& TScheduleMatches::GetMatch(int round, int room) const
{
    CheckCell(round, room);
    return fRoundWritten[round] ? RoundCells(round)[room - 1] : EmptyMatch();
}

bool TScheduleMatches::HasMatch(int round, int room) const
{
    return fRoundWritten[round] && RoundCells(round)[room - 1].teams > 0;
}

qint32 TScheduleMatches::GetTotalMatchesInRoom(int room) const
{
    if (room < 1 || room > MAX_SCHEDULE_ROOMS)
        return 0;
    qint32 total = 0;
    for (int round = 1; round <= fRounds; ++round)
        total += HasMatch(round, room);
    return total;
}

qint32 TScheduleMatches::GetTotalMatchesInRound(int round) const
{
    if (round < 1 || round > MAX_SCHEDULE_ROUNDS || !fRoundWritten[round])
        return 0;
    qint32 total = 0;
    for (int room = 1; room <= fRooms; ++room)
        total += HasMatch(round, room);
    return total;
}

qint32 TScheduleMatches::GetScheduledMatches() const
{
    qint32 total = 0;
    for (int round = 1; round <= fRounds; ++round)
        total += GetTotalMatchesInRound(round);
    return total;
}

qint32 TScheduleMatches::GetMaxTeamsPerMatch() const
{
    qint32 most = 2;
    for (int round = 1; round <= MAX_SCHEDULE_ROUNDS; ++round) {
        if (!fRoundWritten[round])
            continue;
        const TScheduleMatch* cells = RoundCells(round);
        for (int i = 0; i < MAX_SCHEDULE_ROOMS; ++i)
            most = std::max(most, cells[i].teams);
    }
    return most;
}

qint32 TScheduleMatches::MinimumRounds() const
{
    for (int round = MAX_SCHEDULE_ROUNDS; round >= 1; --round)
        for (int room = 1; fRoundWritten[round] && room <= MAX_SCHEDULE_ROOMS; ++room)
            if (HasMatch(round, room))
                return round;
    return 1;
}

qint32 TScheduleMatches::MinimumRooms() const
{
    qint32 highest = 1;
    for (int round = 1; round <= MAX_SCHEDULE_ROUNDS; ++round)
        for (int room = MAX_SCHEDULE_ROOMS; fRoundWritten[round] && room > highest; --room)
            if (HasMatch(round, room)) {
                highest = room;
                break;
            }
    return highest;
}

void TScheduleMatches::SetRounds(qint32 rounds)
{
    fRounds = std::clamp(rounds, qint32(0), qint32(MAX_SCHEDULE_ROUNDS));
}

void TScheduleMatches::SetRooms(qint32 rooms)
{
    fRooms = std::clamp(rooms, qint32(0), qint32(MAX_SCHEDULE_ROOMS));
}
