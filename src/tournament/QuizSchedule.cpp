#include "tournament/QuizSchedule.h"
#include "platform/Dialogs.h"
#include "tournament/GroupRoundRobin.h"
#include "tournament/RoomBalancer.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <set>

namespace {

const TMatch kEmptyMatch;

bool HoldsTeam(const TMatch& match, qint32 team)
{
    for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p)
        if (match.t[p] == team)
            return true;
    return false;
}

// The team of position p moves to position p - 1 and the first one to the last, with its
// abbreviation and identifier.
TMatch RotatedLeft(const TMatch& match, qint32 positions)
{
    TMatch rotated = match;
    for (qint32 p = 1; p <= positions; ++p) {
        const qint32 from = p == positions ? 1 : p + 1;
        rotated.t[p] = match.t[from];
        rotated.ta[p] = match.ta[from];
        rotated.g[p] = match.g[from];
    }
    return rotated;
}

qint32 PositionsInMatch(qint32 teamsInMatch)
{
    return std::clamp(teamsInMatch, 0, MAX_TEAMS_IN_MATCH);
}

} // namespace

TQuizSchedule::TQuizSchedule()
{
    ClearQuizSchedule();
    for (qint32 n = 1; n <= MAX_TEAMS; ++n) {
        timesInRoomCost[n] = qint32(TimesInRoomCost(n));
        timesMatchInRoomCost[n] = qint32(TimesMatchInRoomCost(n));
    }
}

void TQuizSchedule::Initialize(qint32 teamsInMatch, qint32 teamsInBracket)
{
    lTeamsInMatch = teamsInMatch;
    lTeams = teamsInBracket;
}

void TQuizSchedule::ClearMatchArray(qint64 first, qint64 last)
{
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, qint64(lMatch.size()) - 1);
    for (qint64 i = first; i <= last; ++i)
        lMatch[size_t(i)].Clear();
}

void TQuizSchedule::ClearQuizSchedule()
{
    lTeams = 0;
    lRooms = 0;
    lRounds = 0;
    lMatches = 0;
    lOneMatchShort.clear();
    ClearMatchArray(0, qint64(lMatch.size()) - 1);
}

void TQuizSchedule::CopyQuizSchedule(TQuizSchedule& dest) const
{
    if (&dest == this)
        return;
    dest.lTeamsInMatch = lTeamsInMatch;
    dest.lTeams = lTeams;
    dest.lRooms = lRooms;
    dest.lRounds = lRounds;
    dest.lMatches = lMatches;
    dest.lOneMatchShort = lOneMatchShort;
    if (dest.lMatch.size() < lMatch.size())
        dest.lMatch.resize(lMatch.size());
    std::copy(lMatch.begin(), lMatch.end(), dest.lMatch.begin());
}

// Slots before the first one (round or room below 1) have a negative index and read as outside the list.
qint64 TQuizSchedule::SlotIndex(qint32 round, qint32 room) const
{
    if (round < 1 || room < 1)
        return -1;
    return (qint64(round) - 1) * lRooms + (room - 1);
}

TMatch TQuizSchedule::GetMatch(qint32 round, qint32 room) const
{
    try {
        return SlotAt(round, room);
    } catch (const std::exception& e) {
        TDialogs::ShowMessage(QString::fromLocal8Bit(e.what()));
    }
    return TMatch();
}

const TMatch& TQuizSchedule::SlotAt(qint32 round, qint32 room) const
{
    const qint64 index = SlotIndex(round, room);
    if (index < 0 || index >= qint64(lMatch.size()))
        return kEmptyMatch;
    return lMatch[size_t(index)];
}

void TQuizSchedule::SetMatch(qint32 round, qint32 room, const TMatch& match)
{
    const qint64 index = SlotIndex(round, room);
    if (index < 0)
        return;
    try {
        if (index >= qint64(lMatch.size()))
            lMatch.resize(size_t(index + MATCH_ARRAY_SIZE_INCREASE));
        lMatch[size_t(index)] = match;
    } catch (const std::exception& e) {
        TDialogs::ShowMessage(QString::fromLocal8Bit(e.what()));
    }
}

void TQuizSchedule::SwapSlots(qint32 round, qint32 roomA, qint32 roomB)
{
    const qint64 a = SlotIndex(round, roomA);
    const qint64 b = SlotIndex(round, roomB);
    const qint64 size = qint64(lMatch.size());
    if (a < 0 || b < 0 || a >= size || b >= size)
        return;
    std::swap(lMatch[size_t(a)], lMatch[size_t(b)]);
}

bool TQuizSchedule::GetMatchValidity(qint32 round, qint32 room) const
{
    return SlotAt(round, room).t[1] > 0;
}

qint32 TQuizSchedule::CountMatchesInList() const
{
    return qint32(std::count_if(lMatch.begin(), lMatch.end(), [](const TMatch& m) { return !m.IsEmpty(); }));
}

bool TQuizSchedule::GeneratePerfectRoundRobins()
{
    ClearMatchArray(0, qint64(lMatch.size()) - 1);
    lRooms = 0;
    lRounds = 0;
    lOneMatchShort.clear();
    // A bracket with fewer teams than one match needs would have no rooms, and every later step
    // divides by the rooms: it gets no matches, and the caller learns so from the result.
    if (lTeamsInMatch < 2 || lTeamsInMatch > MAX_TEAMS_IN_MATCH || lTeams < lTeamsInMatch) {
        lMatches = 0;
        return false;
    }
    if (lTeamsInMatch == 2)
        GenerateCircleMethod();
    else
        GenerateGroupRounds();
    lMatches = CountMatchesInList();
    return lMatches > 0;
}

// The circle method: team 1 stays, the others turn around it; with an odd number of teams the
// missing team N is the bye, and its pair is dropped.
void TQuizSchedule::GenerateCircleMethod()
{
    const qint32 n = lTeams;
    const qint32 N = n + n % 2;
    const qint32 G = N - 1;
    lRooms = n / 2;
    lRounds = N - 1;
    for (qint32 r = 1; r <= N - 1; ++r) {
        qint32 room = 0;
        for (qint32 j = 1; j <= N / 2; ++j) {
            qint32 a = 0;
            qint32 b = 0;
            if (j == 1) {
                a = 1;
                b = ((N + r - 2) % G) + 2;
                if (r % 2 == 0)
                    std::swap(a, b);
            } else if (j % 2 == 0) {
                a = ((r + j - 2) % G) + 2;
                b = ((G + r - j) % G) + 2;
            } else {
                a = ((G + r - j) % G) + 2;
                b = ((r + j - 2) % G) + 2;
            }
            if (a > n || b > n)
                continue;
            TMatch match;
            match.t[1] = a;
            match.t[2] = b;
            SetMatch(r, ++room, match);
        }
    }
}

void TQuizSchedule::GenerateGroupRounds()
{
    TGroupRoundRobin design(lTeams, lTeamsInMatch);
    if (design.Generate())
        PlaceDesign(design, {});
}

// The design's rounds become the schedule; each team brings the abbreviation and identifier it
// had in `names`, if any.
void TQuizSchedule::PlaceDesign(const TGroupRoundRobin& design, const std::map<qint32, TMatch>& names)
{
    lRooms = design.Rooms();
    lRounds = qint32(design.Rounds().size());
    for (qint32 r = 1; r <= lRounds; ++r) {
        const TGroupRoundRobin::TRound& round = design.Rounds()[size_t(r - 1)];
        for (qint32 room = 1; room <= qint32(round.size()); ++room) {
            TMatch match;
            const TGroupRoundRobin::TGroup& group = round[size_t(room - 1)];
            for (qint32 p = 1; p <= qint32(group.size()); ++p) {
                match.t[p] = group[size_t(p - 1)];
                const auto named = names.find(match.t[p]);
                if (named != names.end()) {
                    match.ta[p] = named->second.ta[1];
                    match.g[p] = named->second.g[1];
                }
            }
            SetMatch(r, room, match);
        }
    }
}

void TQuizSchedule::MultipleRoundRobins(qint32 multiple)
{
    if (multiple < 2)
        return;
    const qint32 L = lRounds;
    if (L < 1)
        return;
    const qint32 positions = PositionsInMatch(lTeamsInMatch);
    for (qint32 repeat = 1; repeat < multiple; ++repeat) {
        for (qint32 r = lRounds - L + 1; r <= lRounds; ++r)
            for (qint32 room = 1; room <= lRooms; ++room)
                SetMatch(r + L, room, RotatedLeft(SlotAt(r, room), positions));
        lRounds += L;
    }
}

void TQuizSchedule::EnforceMatchLimiting(qint32 maxMatches)
{
    if (lTeamsInMatch > 2) {
        LimitGroupMatches(maxMatches);
        return;
    }
    const qint32 excess = std::min(std::max(0, TotalMatchesForTeam(1) - maxMatches), std::max(0, lRounds));
    for (qint32 r = lRounds - excess + 1; r <= lRounds; ++r)
        for (qint32 room = 1; room <= lRooms; ++room)
            SetMatch(r, room, TMatch());
    lRounds -= excess;
    if (lRounds < 1)
        return;

    std::array<qint32, MAX_TEAMS + 1> appearances{};
    for (const TMatch& match : lMatch) {
        if (match.IsEmpty())
            continue;
        for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p)
            if (match.t[p] >= 1 && match.t[p] <= MAX_TEAMS)
                ++appearances[size_t(match.t[p])];
    }
    std::array<bool, MAX_TEAMS + 1> flagged{};
    for (qint32 team = 1; team <= MAX_TEAMS; ++team)
        flagged[size_t(team)] = appearances[size_t(team)] > maxMatches;

    // A match of the last round whose teams all have one match too many goes; each team loses at most one.
    const qint32 positions = PositionsInMatch(lTeamsInMatch);
    std::vector<TMatch> kept;
    for (qint32 room = 1; room <= lRooms; ++room) {
        const TMatch match = SlotAt(lRounds, room);
        if (match.IsEmpty())
            continue;
        bool allFlagged = true;
        for (qint32 p = 1; p <= positions; ++p) {
            const qint32 team = match.t[p];
            if (team > 0 && (team > MAX_TEAMS || !flagged[size_t(team)]))
                allFlagged = false;
        }
        if (allFlagged) {
            for (qint32 p = 1; p <= positions; ++p)
                if (match.t[p] > 0)
                    flagged[size_t(match.t[p])] = false;
            continue;
        }
        kept.push_back(match);
    }
    for (qint32 room = 1; room <= lRooms; ++room)
        SetMatch(lRounds, room, room <= qint32(kept.size()) ? kept[size_t(room - 1)] : TMatch());
}

// With three or four teams a match, dropping last rounds leaves the teams that sat out in them
// with matches too many, and no choice of whole matches to drop need exist that evens every team
// out. So the schedule is drawn afresh for exactly `maxMatches` a team; when teams x matches is no
// multiple of the teams a match, the last teams play one fewer, and the analysis names them.
void TQuizSchedule::LimitGroupMatches(qint32 maxMatches)
{
    bool over = false;
    for (qint32 team = 1; team <= lTeams && !over; ++team)
        over = TotalMatchesForTeam(team) > maxMatches;
    if (!over)
        return;
    std::map<qint32, TMatch> names;
    for (const TMatch& match : lMatch)
        for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH && !match.IsEmpty(); ++p)
            if (match.t[p] > 0) {
                TMatch& name = names[match.t[p]];
                name.ta[1] = match.ta[p];
                name.g[1] = match.g[p];
            }
    ClearMatchArray(0, qint64(lMatch.size()) - 1);
    lRooms = 0;
    lRounds = 0;
    TGroupRoundRobin design(lTeams, lTeamsInMatch);
    if (design.Draw(maxMatches))
        PlaceDesign(design, names);
    lOneMatchShort = design.OneMatchShort();
    lMatches = CountMatchesInList();
}

void TQuizSchedule::MergeWithSchedule(const TQuizSchedule& other)
{
    TQuizSchedule own;
    CopyQuizSchedule(own);
    TQuizSchedule merged;
    other.CopyQuizSchedule(merged); // other may be this schedule itself
    ClearQuizSchedule();

    lTeamsInMatch = std::max(own.lTeamsInMatch, merged.lTeamsInMatch);
    lTeams = own.lTeams + merged.lTeams;
    lRooms = own.lRooms + merged.lRooms;
    lMatches = own.lMatches + merged.lMatches;
    lRounds = std::max(own.lRounds, merged.lRounds);

    // The other schedule's teams are numbered after all of this one's, whether or not this
    // schedule's last teams got a match.
    qint32 offset = std::max(0, own.lTeams);
    const qint32 positions = PositionsInMatch(lTeamsInMatch);
    for (qint32 r = 1; r <= own.lRounds; ++r)
        for (qint32 room = 1; room <= own.lRooms; ++room) {
            const TMatch& match = own.SlotAt(r, room);
            SetMatch(r, room, match);
            for (qint32 p = 1; p <= positions; ++p)
                offset = std::max(offset, match.t[p]);
        }
    lOneMatchShort = own.lOneMatchShort;
    for (qint32 team : merged.lOneMatchShort)
        lOneMatchShort.push_back(team + offset);
    for (qint32 r = 1; r <= merged.lRounds; ++r)
        for (qint32 room = 1; room <= merged.lRooms; ++room) {
            TMatch match = merged.SlotAt(r, room);
            for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p) {
                if (p > positions)
                    match.t[p] = 0;
                else if (match.t[p] > 0)
                    match.t[p] += offset;
            }
            SetMatch(r, own.lRooms + room, match);
        }
}

// A gap is an empty slot followed by a match in the same round.
bool TQuizSchedule::HasGaps() const
{
    for (qint32 r = 1; r <= lRounds; ++r) {
        bool emptySeen = false;
        for (qint32 room = 1; room <= lRooms; ++room) {
            const bool empty = SlotAt(r, room).IsEmpty();
            if (!empty && emptySeen)
                return true;
            emptySeen = emptySeen || empty;
        }
    }
    return false;
}

bool TQuizSchedule::FitMatchesInAvailableRooms(qint32 rooms)
{
    if (!PackIntoRooms(rooms))
        return false;
    DistributeTeamsAcrossRooms();
    return true;
}

// A schedule that already fits (no more rooms than allowed, no gaps) stays as it is.
bool TQuizSchedule::PackIntoRooms(qint32 rooms)
{
    if (rooms < 1 || lRooms < 1)
        return false;
    if (rooms >= lRooms && !HasGaps()) {
        // A round without matches at the end (a merged-in schedule limited to fewer rounds) would
        // stand in the schedule as a round that nobody plays.
        while (lRounds > 0 && SlotAt(lRounds, 1).IsEmpty())
            --lRounds;
        return true;
    }
    std::vector<TMatch> matches;
    for (qint32 r = 1; r <= lRounds; ++r)
        for (qint32 room = 1; room <= lRooms; ++room)
            if (!SlotAt(r, room).IsEmpty())
                matches.push_back(SlotAt(r, room));
    PlaceInRounds(matches, std::min(lRooms, rooms));
    return true;
}

// Each match, in list order, goes into the first free room of the earliest round that has a free
// room and none of its teams. Re-reading the list in rounds of the new width instead would lose the
// matches that fall beyond the last round and could seat a team twice in one round.
void TQuizSchedule::PlaceInRounds(const std::vector<TMatch>& matches, qint32 rooms)
{
    std::vector<qint32> used;              // matches placed per round, 0-based
    std::vector<std::set<qint32>> playing; // teams per round
    std::vector<std::vector<TMatch>> rounds;
    size_t firstOpen = 0;
    for (const TMatch& match : matches) {
        size_t r = firstOpen;
        for (;; ++r) {
            if (r == rounds.size()) {
                rounds.emplace_back();
                playing.emplace_back();
                used.push_back(0);
            }
            if (used[r] >= rooms)
                continue;
            bool clash = false;
            for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p)
                if (match.t[p] > 0 && playing[r].count(match.t[p]))
                    clash = true;
            if (!clash)
                break;
        }
        rounds[r].push_back(match);
        ++used[r];
        for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p)
            if (match.t[p] > 0)
                playing[r].insert(match.t[p]);
        while (firstOpen < used.size() && used[firstOpen] >= rooms)
            ++firstOpen;
    }
    ClearMatchArray(0, qint64(lMatch.size()) - 1);
    lRooms = rooms;
    lRounds = qint32(rounds.size());
    for (qint32 r = 1; r <= lRounds; ++r)
        for (qint32 room = 1; room <= qint32(rounds[size_t(r - 1)].size()); ++room)
            SetMatch(r, room, rounds[size_t(r - 1)][size_t(room - 1)]);
}

bool TQuizSchedule::DistributeTeamsAcrossRooms()
{
    if (lRooms < 1 || lRounds < 1)
        return false;
    TRoomBalancer balancer(*this);
    balancer.Run();
    return true;
}

bool TQuizSchedule::ScheduleIsValid() const
{
    for (qint32 r = 1; r <= lRounds; ++r) {
        std::set<qint32> seen;
        for (qint32 room = 1; room <= lRooms; ++room) {
            const TMatch& match = SlotAt(r, room);
            if (match.IsEmpty())
                break;
            for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p) {
                const qint32 team = match.t[p];
                if (p > 2 && team <= 0)
                    continue;
                if (room > 1 && seen.count(team))
                    return false;
            }
            for (qint32 p = 1; p <= MAX_TEAMS_IN_MATCH; ++p)
                if (p <= 2 || match.t[p] > 0)
                    seen.insert(match.t[p]);
        }
    }
    return true;
}

void TQuizSchedule::CollectStatistics()
{
    lMatches = 0;
    for (TMatch& counters : lSeating)
        counters.t.fill(0);
    for (const TMatch& match : lMatch) {
        if (match.IsEmpty())
            continue;
        ++lMatches;
        for (qint32 j = 1; j <= MAX_TEAMS_IN_MATCH; ++j)
            if (match.t[j] >= 0 && match.t[j] <= MAX_TEAMS)
                ++lSeating[size_t(match.t[j])].t[j];
    }
    lMinInRoom = std::numeric_limits<qint32>::max();
    lMaxInRoom = 0;
    for (qint32 team = 1; team <= lTeams; ++team)
        for (qint32 room = 1; room <= lRooms; ++room) {
            const qint32 times = TimesTeamIsInRoom(team, room);
            lMinInRoom = std::min(lMinInRoom, times);
            lMaxInRoom = std::max(lMaxInRoom, times);
        }
}

QString TQuizSchedule::MatchText(const TMatch& match, bool useNameAbbreviation) const
{
    const qint32 k = std::clamp(lTeamsInMatch, 2, MAX_TEAMS_IN_MATCH);
    if (useNameAbbreviation) {
        QStringList names;
        for (qint32 p = 1; p <= k; ++p)
            names << match.ta[p];
        return names.join(QStringLiteral(" vs "));
    }
    if (k == 3)
        return QString::asprintf("[%.2d,%.2d,%.2d]", match.t[1], match.t[2], match.t[3]);
    if (k == 4)
        return QString::asprintf("[%.2d,%.2d,%.2d,%.2d]", match.t[1], match.t[2], match.t[3], match.t[4]);
    const char* width = lTeams < 10 ? "1" : lTeams < 100 ? "2" : "3";
    const QByteArray format = QByteArray("[%") + width + "d,%" + width + "d]";
    return QString::asprintf(format.constData(), match.t[1], match.t[2]);
}

void TQuizSchedule::DisplayMatches(QStringList& textBox, bool useNameAbbreviation) const
{
    textBox.clear();
    for (qint32 r = 1; r <= lRounds; ++r) {
        QString line = QString::asprintf("R%2.2d", r) + QLatin1Char('\t');
        for (qint32 room = 1; room <= lRooms; ++room) {
            const TMatch& match = SlotAt(r, room);
            if (match.IsEmpty())
                break;
            line += MatchText(match, useNameAbbreviation) + QLatin1Char('\t');
        }
        textBox << line;
    }
}

void TQuizSchedule::DisplayAnalysis(QStringList& textBox)
{
    textBox.clear();
    CollectStatistics();
    textBox << (ScheduleIsValid() ? QStringLiteral("GOOD SCHEDULE") : QStringLiteral("BAD SCHEDULE"));
    textBox << QStringLiteral("Room Use: MIN %1  MAX %2  DELTA %3")
                   .arg(lMinInRoom)
                   .arg(lMaxInRoom)
                   .arg(qint64(lMaxInRoom) - lMinInRoom);
    const qint32 k = std::clamp(lTeamsInMatch, 2, MAX_TEAMS_IN_MATCH);
    for (qint32 team = 1; team <= lTeams; ++team) {
        const TMatch& seats = team <= MAX_TEAMS ? lSeating[size_t(team)] : kEmptyMatch;
        QString line = QString::asprintf("T%.2d (%d) (", team, TotalMatchesForTeam(team));
        for (qint32 p = 1; p <= k; ++p)
            line += QString::number(seats.t[p]) + (p < k ? QStringLiteral(":") : QString());
        line += QStringLiteral(")  ");
        for (qint32 room = 1; room <= lRooms; ++room)
            line += QString::number(TimesTeamIsInRoom(team, room)) + QLatin1Char(' ');
        textBox << line;
    }
    if (!lOneMatchShort.empty()) {
        QString line = QStringLiteral("One match fewer:");
        for (qint32 team : lOneMatchShort)
            line += QString::asprintf(" T%.2d", team);
        textBox << line;
    }
}

qint32 TQuizSchedule::TimesTeamIsInRoom(qint32 team, qint32 room) const
{
    qint32 times = 0;
    for (qint32 r = 1; r <= lRounds; ++r)
        if (HoldsTeam(SlotAt(r, room), team))
            ++times;
    return times;
}

qint32 TQuizSchedule::TimesMatchIsInRoom(qint32 round, qint32 room) const
{
    const qint32 positions = PositionsInMatch(lTeamsInMatch);
    const TMatch& match = SlotAt(round, room);
    auto inMatch = [&](qint32 team) {
        for (qint32 p = 1; p <= positions; ++p)
            if (match.t[p] == team)
                return true;
        return false;
    };
    qint32 times = 0;
    for (qint32 r = 1; r <= lRounds; ++r) {
        const TMatch& other = SlotAt(r, room);
        bool within = true;
        for (qint32 p = 1; p <= positions; ++p)
            if (other.t[p] > 0 && !inMatch(other.t[p]))
                within = false;
        if (within)
            ++times;
    }
    return times;
}

qint32 TQuizSchedule::TotalMatchesForTeam(qint32 team) const
{
    qint32 total = 0;
    for (qint32 room = 1; room <= lRooms; ++room)
        total += TimesTeamIsInRoom(team, room);
    return total;
}
