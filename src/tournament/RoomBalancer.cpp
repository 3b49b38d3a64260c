#include "tournament/RoomBalancer.h"
#include "tournament/QuizSchedule.h"
#include <algorithm>
#include <limits>

// The overall score is
//   sum over teams 1..lTeams and rooms of the cost of being in the room more or fewer times than the
//   rounded average allows, plus
//   sum over all slots of the cost of TimesMatchIsInRoom, which counts the slots of the same room whose
//   team set lies within the slot's own (empty slots included).
// The second sum is, per room, 10000 x (number of ordered pairs of slots (s, s') with set(s') within
// set(s), s = s' included, minus the rounds). Taking set X out of a room and putting Y in changes that
// pair count by what X and Y hold and are held by, which the per-room counts of each set ("same")
// and of the sets holding it ("within") give without walking the room.

namespace {

constexpr qint32 kSetCodeBits = 16;
constexpr quint64 kSetCodeMask = (quint64(1) << kSetCodeBits) - 1;
constexpr qint32 kLargestSetCode = qint32(kSetCodeMask);

qint32 Members(quint64 key, std::array<quint64, 4>& codes)
{
    qint32 count = 0;
    for (; key != 0; key >>= kSetCodeBits)
        codes[size_t(count++)] = key & kSetCodeMask;
    return count;
}

// Codes are kept in ascending order, so a set has one key.
quint64 KeyOfCodes(const std::array<quint64, 4>& codes, qint32 count, quint32 mask)
{
    quint64 key = 0;
    qint32 shift = 0;
    for (qint32 i = 0; i < count; ++i)
        if (mask & (1u << i)) {
            key |= codes[size_t(i)] << shift;
            shift += kSetCodeBits;
        }
    return key;
}

bool Within(quint64 inner, quint64 outer)
{
    std::array<quint64, 4> a{};
    std::array<quint64, 4> b{};
    const qint32 na = Members(inner, a);
    const qint32 nb = Members(outer, b);
    for (qint32 i = 0; i < na; ++i)
        if (std::find(b.begin(), b.begin() + nb, a[size_t(i)]) == b.begin() + nb)
            return false;
    return true;
}

} // namespace

TRoomBalancer::TRoomBalancer(TQuizSchedule& schedule) : fSchedule(schedule)
{
    Load();
}

qint32 TRoomBalancer::TeamIndex(qint32 team)
{
    const auto [it, added] = fTeamIndex.try_emplace(team, qint32(fTeamOfIndex.size()));
    if (added)
        fTeamOfIndex.push_back(team);
    return it->second;
}

quint64 TRoomBalancer::KeyOf(const std::array<qint32, 5>& t)
{
    std::array<quint64, 4> codes{};
    qint32 count = 0;
    const qint32 positions = std::min(fPositions, qint32(codes.size())); // a match seats at most four teams
    for (qint32 p = 1; p <= positions; ++p) {
        if (t[size_t(p)] <= 0)
            continue;
        const auto [it, added] = fSetMember.try_emplace(t[size_t(p)], qint32(fSetMember.size()) + 1);
        const quint64 code = quint64(it->second);
        if (std::find(codes.begin(), codes.begin() + count, code) == codes.begin() + count)
            codes[size_t(count++)] = code;
    }
    // Unused entries sort to the end; sorting the whole array keeps the length fixed, which
    // also spares GCC's bounds warning on a variable-length sort of a four-entry array.
    std::fill(codes.begin() + count, codes.end(), std::numeric_limits<quint64>::max());
    std::sort(codes.begin(), codes.end());
    return KeyOfCodes(codes, count, (1u << count) - 1);
}

void TRoomBalancer::Load()
{
    fRooms = fSchedule.Rooms();
    fRounds = fSchedule.Rounds();
    fTeams = fSchedule.Teams();
    fPositions = std::clamp(fSchedule.TeamsInMatch(), 0, 4);
    if (fRooms < 1 || fRounds < 1)
        return;
    fSlots.resize(size_t(fRounds) * size_t(fRooms));
    for (qint32 r = 1; r <= fRounds; ++r)
        for (qint32 room = 1; room <= fRooms; ++room) {
            TSlot& slot = Slot(r, room);
            const TMatch& match = fSchedule.SlotAt(r, room);
            for (qint32 p = 1; p <= 4; ++p) {
                slot.t[size_t(p)] = match.t[size_t(p)];
                const qint32 index = TeamIndex(match.t[size_t(p)]);
                if (std::find(slot.teams.begin(), slot.teams.begin() + slot.teamCount, index) ==
                    slot.teams.begin() + slot.teamCount)
                    slot.teams[size_t(slot.teamCount++)] = index;
            }
            slot.key = KeyOf(slot.t);
        }
    // Set keys hold four 16-bit codes; more distinct teams than that cannot be told apart.
    if (qint32(fSetMember.size()) > kLargestSetCode)
        return;
    fTimes.assign(fTeamOfIndex.size() * size_t(fRooms), 0);
    fRoomSets.assign(size_t(fRooms), {});
    for (qint32 r = 1; r <= fRounds; ++r)
        for (qint32 room = 1; room <= fRooms; ++room) {
            const TSlot& slot = Slot(r, room);
            for (qint32 i = 0; i < slot.teamCount; ++i)
                ++Times(slot.teams[size_t(i)], room);
            AddSet(fRoomSets[size_t(room - 1)], slot.key, +1);
        }
    const auto first = fTeamIndex.find(1);
    qint32 total = 0;
    if (first != fTeamIndex.end())
        for (qint32 room = 1; room <= fRooms; ++room)
            total += Times(first->second, room);
    fLow = total / fRooms;
    fHigh = (total + fRooms - 1) / fRooms;
    fUsable = true;
    fScore = InitialScore();
}

qint64 TRoomBalancer::ShortfallCost(qint32 times) const
{
    if (times > fHigh)
        return TQuizSchedule::TimesInRoomCost(times - fHigh);
    if (times < fLow)
        return TQuizSchedule::TimesInRoomCost(fLow - times);
    return 0;
}

qint64 TRoomBalancer::InitialScore() const
{
    qint64 score = 0;
    for (qint32 team = 1; team <= fTeams; ++team) {
        const auto it = fTeamIndex.find(team);
        for (qint32 room = 1; room <= fRooms; ++room)
            score += ShortfallCost(it == fTeamIndex.end() ? 0 : Times(it->second, room));
    }
    for (qint32 r = 1; r <= fRounds; ++r)
        for (qint32 room = 1; room <= fRooms; ++room)
            score += TQuizSchedule::TimesMatchInRoomCost(SubsetsIn(fRoomSets[size_t(room - 1)], Slot(r, room).key));
    return score;
}

qint32 TRoomBalancer::SubsetsIn(const TRoomSets& room, quint64 key) const
{
    std::array<quint64, 4> codes{};
    const qint32 count = Members(key, codes);
    qint32 subsets = 0;
    for (quint32 mask = 0; mask < (1u << count); ++mask) {
        const auto it = room.find(KeyOfCodes(codes, count, mask));
        if (it != room.end())
            subsets += it->second.same;
    }
    return subsets;
}

qint32 TRoomBalancer::SupersetsIn(const TRoomSets& room, quint64 key) const
{
    const auto it = room.find(key);
    return it == room.end() ? 0 : it->second.within;
}

void TRoomBalancer::AddSet(TRoomSets& room, quint64 key, qint32 by)
{
    std::array<quint64, 4> codes{};
    const qint32 count = Members(key, codes);
    room[key].same += by;
    for (quint32 mask = 0; mask < (1u << count); ++mask)
        room[KeyOfCodes(codes, count, mask)].within += by;
}

qint64 TRoomBalancer::MatchScore(qint32 round, qint32 room) const
{
    const TSlot& slot = Slot(round, room);
    qint64 score = 0;
    for (qint32 p = 1; p <= 4; ++p)
        if (p <= 2 || slot.t[size_t(p)] > 0)
            score += TQuizSchedule::TimesInRoomCost(Times(fTeamIndex.at(slot.t[size_t(p)]), room));
    return score + TQuizSchedule::TimesMatchInRoomCost(SubsetsIn(fRoomSets[size_t(room - 1)], slot.key));
}

// The change of the room-count part when slot a leaves room A for room B and slot b goes the other way.
qint64 TRoomBalancer::RoomCountDelta(qint32 roomA, qint32 roomB, const TSlot& a, const TSlot& b) const
{
    qint64 delta = 0;
    auto move = [&](const TSlot& from, const TSlot& other, qint32 leaves, qint32 enters) {
        for (qint32 i = 0; i < from.teamCount; ++i) {
            const qint32 index = from.teams[size_t(i)];
            const qint32 team = fTeamOfIndex[size_t(index)];
            if (team < 1 || team > fTeams ||
                std::find(other.teams.begin(), other.teams.begin() + other.teamCount, index) !=
                    other.teams.begin() + other.teamCount)
                continue;
            const qint32 left = Times(index, leaves);
            const qint32 entered = Times(index, enters);
            delta += ShortfallCost(left - 1) - ShortfallCost(left);
            delta += ShortfallCost(entered + 1) - ShortfallCost(entered);
        }
    };
    move(a, b, roomA, roomB);
    move(b, a, roomB, roomA);
    return delta;
}

// The change of a room's pair count when set `leaving` is taken out and set `coming` put in.
qint64 TRoomBalancer::SetDelta(const TRoomSets& room, quint64 leaving, quint64 coming) const
{
    const qint64 removed = SubsetsIn(room, leaving) + SupersetsIn(room, leaving) - 1;
    const qint64 added = (SubsetsIn(room, coming) - (Within(leaving, coming) ? 1 : 0)) +
                         (SupersetsIn(room, coming) - (Within(coming, leaving) ? 1 : 0)) + 1;
    return added - removed;
}

qint64 TRoomBalancer::SwapDelta(qint32 round, qint32 roomA, qint32 roomB) const
{
    if (roomA == roomB)
        return 0;
    const TSlot& a = Slot(round, roomA);
    const TSlot& b = Slot(round, roomB);
    const qint64 pairs =
        SetDelta(fRoomSets[size_t(roomA - 1)], a.key, b.key) + SetDelta(fRoomSets[size_t(roomB - 1)], b.key, a.key);
    const qint64 perPair = TQuizSchedule::TimesMatchInRoomCost(2) - TQuizSchedule::TimesMatchInRoomCost(1);
    return RoomCountDelta(roomA, roomB, a, b) + perPair * pairs;
}

void TRoomBalancer::ApplySwap(qint32 round, qint32 roomA, qint32 roomB)
{
    if (roomA == roomB)
        return;
    fScore += SwapDelta(round, roomA, roomB);
    TSlot& a = Slot(round, roomA);
    TSlot& b = Slot(round, roomB);
    for (qint32 i = 0; i < a.teamCount; ++i)
        --Times(a.teams[size_t(i)], roomA), ++Times(a.teams[size_t(i)], roomB);
    for (qint32 i = 0; i < b.teamCount; ++i)
        --Times(b.teams[size_t(i)], roomB), ++Times(b.teams[size_t(i)], roomA);
    AddSet(fRoomSets[size_t(roomA - 1)], a.key, -1);
    AddSet(fRoomSets[size_t(roomA - 1)], b.key, +1);
    AddSet(fRoomSets[size_t(roomB - 1)], b.key, -1);
    AddSet(fRoomSets[size_t(roomB - 1)], a.key, +1);
    std::swap(a, b);
    fSchedule.SwapSlots(round, roomA, roomB);
}

void TRoomBalancer::ImproveRound(qint32 round)
{
    qint32 leading = 0;
    while (leading < fRooms && Slot(round, leading + 1).t[1] > 0)
        ++leading;
    qint32 worst = 1;
    qint64 worstScore = 0;
    for (qint32 room = 1; room <= leading; ++room) {
        const qint64 score = MatchScore(round, room);
        if (score > worstScore) {
            worstScore = score;
            worst = room;
        }
    }
    qint32 chosen = worst;
    qint64 best = fScore;
    for (qint32 room = 1; room <= leading; ++room) {
        const qint64 score = fScore + SwapDelta(round, worst, room);
        if (score < best) {
            best = score;
            chosen = room;
        }
    }
    if (leading > 0)
        ApplySwap(round, worst, chosen);
}

void TRoomBalancer::Run()
{
    if (!fUsable)
        return;
    for (qint64 best = fScore;;) {
        ++fPasses;
        for (qint32 round = 2; round <= fRounds; ++round)
            ImproveRound(round);
        if (fScore >= best)
            break;
        best = fScore;
    }
}
