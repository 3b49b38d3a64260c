#include "quiz/ScoresheetEvent.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/AllSeats.h"
#include <utility>

namespace {
const char* const TEAM_NOT_CONFIGURED = "Error accessing team. Scoresheet not yet configured.";

TQuestionNumberInfo CurrentQuestionOfRules()
{
    return {quint8(gRules->currentQuestionNumber()), quint8(gRules->currentQuestionIndex()),
            gRules->currentQuestionABC()};
}

TPeriodInfo PeriodOf(qint32 number, qint32 seconds)
{
    seconds = qMax(seconds, 0);
    return {quint8(number), quint16(seconds / 60), quint8(seconds % 60)};
}

void WriteQuestion(TBinaryWriter& out, const TQuestionNumberInfo& q)
{
    out.WriteUInt8(q.number);
    out.WriteUInt8(q.index);
    out.WriteEnum(q.ABC);
}

// A foul or appeal type index names a slot of the rule set's type table, as the event list does.
qint32 ReadTypeIndex(TBinaryReader& in, const char* kind)
{
    const qint32 index = in.ReadInt32();
    if (index < 0 || index >= RULE_TYPE_SLOTS)
        in.Fail(QStringLiteral("%1 type is %2.").arg(QLatin1String(kind)).arg(index));
    return index;
}

TQuestionNumberInfo ReadQuestion(TBinaryReader& in)
{
    TQuestionNumberInfo q;
    q.number = in.ReadUInt8();
    q.index = in.ReadUInt8();
    // The event list names the type and a resumed match plays on with it: it must be a slot of
    // the rule set's type table.
    if (q.index >= RULE_TYPE_SLOTS)
        in.Fail(QStringLiteral("a question type is %1.").arg(q.index));
    const quint8 abc = in.ReadUInt8();
    // The letter indexes the table of suffixes: a value past C has no text to show.
    if (abc > qnABCIsC)
        in.Fail(QStringLiteral("a question letter is %1.").arg(abc));
    q.ABC = TQuestionNumberABC(abc);
    return q;
}
} // namespace

TScoresheetEvent::TScoresheetEvent(qint32 totalTeams)
{
    CheckTeamCount(totalTeams);
    for (qint32 t = 1; t <= totalTeams; ++t)
        fTeams[t - 1] = std::make_unique<TTeam>(qint8(t));
}

TScoresheetEvent::TScoresheetEvent(TScoresheetEventType eventType, qint32 totalTeams) : TScoresheetEvent(totalTeams)
{
    fEventType = eventType;
    fCurQ = fNxtQ = TQuestionNumberInfo{1, 0, qnABCIsNormal};
    fPeriod = PeriodOf(1, gRules ? gRules->generalMatchPeriodDuration() : 0);
    fCompeteForJump = true;
}

TScoresheetEvent::TScoresheetEvent(const TScoresheetEvent& copy, qint32 totalTeams)
    : fEventType(copy.fEventType), fSwappedTeamTracker(copy.fSwappedTeamTracker), fSeatedTQ(copy.fSeatedTQ),
      fCurQ(copy.fCurQ), fNxtQ(copy.fNxtQ), fPeriod(copy.fPeriod), fFoulIndex(copy.fFoulIndex),
      fAppealIndex(copy.fAppealIndex), fNextMatchEvent(copy.fNextMatchEvent), fNullified(copy.fNullified),
      fLastAnswerWasError(copy.fLastAnswerWasError), fCurrentJumper(copy.fCurrentJumper),
      fJumpsCollected(copy.fJumpsCollected), fCompeteForJump(copy.fCompeteForJump)
{
    CopyTeamsFrom(copy, totalTeams);
    // A copy of a recorded event is the same record: unlike a new event built on it, it keeps the
    // teams' rulings (an appeal's "Accepted" or "Denied" lives there).
    for (qint32 t = 1; t <= totalTeams; ++t)
        if (copy.HasTeam(t))
            fTeams[t - 1]->SetRuling(copy.GetTeam(t).GetRuling());
}

TScoresheetEvent::TScoresheetEvent(TScoresheetEventType eventType, const TScoresheetEvent* previous, qint32 totalTeams)
    : fEventType(eventType)
{
    fCurQ = fNxtQ = CurrentQuestionOfRules();
    fPeriod = PeriodOf(gRules->currentPeriod(), ScoresheetHooks().GetPeriodSecondsRemaining());
    fAppealIndex = gRules->currentAppealIndex();
    fFoulIndex = gRules->currentFoulIndex();
    fCompeteForJump = gRules->competeForJump();
    if (!previous) {
        CheckTeamCount(totalTeams);
        for (qint32 t = 1; t <= totalTeams; ++t)
            fTeams[t - 1] = std::make_unique<TTeam>(qint8(t));
        return;
    }
    fLastAnswerWasError = previous->fLastAnswerWasError;
    fCurrentJumper = previous->fCurrentJumper;
    fJumpsCollected = previous->fJumpsCollected;
    fSwappedTeamTracker = previous->fSwappedTeamTracker;
    CopyTeamsFrom(*previous, totalTeams); // the copies start without a team ruling
}

TScoresheetEvent::TScoresheetEvent(TBinaryReader& in, quint16 serialNumber, qint32 totalTeams)
    : TScoresheetEvent(totalTeams)
{
    LoadFromStream(in, serialNumber);
}

void TScoresheetEvent::CheckTeamCount(qint32 totalTeams)
{
    if (totalTeams < 0 || totalTeams > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError(TEAM_NOT_CONFIGURED);
}

void TScoresheetEvent::CopyTeamsFrom(const TScoresheetEvent& source, qint32 totalTeams)
{
    CheckTeamCount(totalTeams);
    for (qint32 t = 1; t <= totalTeams; ++t)
        fTeams[t - 1] =
            source.HasTeam(t) ? std::make_unique<TTeam>(source.GetTeam(t)) : std::make_unique<TTeam>(qint8(t));
}

void TScoresheetEvent::SaveToStream(TBinaryWriter& out, quint8 totalTeams) const
{
    out.WriteEnum(fEventType);
    out.WriteUInt8(totalTeams);
    for (qint32 t = 1; t <= totalTeams; ++t)
        GetTeam(t).SaveToStream(out);
    for (qint32 id : fSwappedTeamTracker)
        out.WriteInt32(id);
    fSeatedTQ.SaveToStream(out);
    WriteQuestion(out, fCurQ);
    WriteQuestion(out, fNxtQ);
    out.WriteUInt8(fPeriod.number);
    out.WriteUInt8(0);
    out.WriteUInt16(fPeriod.minutes);
    out.WriteUInt8(fPeriod.seconds);
    out.WriteUInt8(0);
    out.WriteInt32(fFoulIndex);
    out.WriteInt32(fAppealIndex);
    out.WriteBool(fAccepted);
    out.WriteEnum(fNextMatchEvent);
    out.WriteBool(fNullified);
    out.WriteBool(fLastAnswerWasError);
    out.WriteInt32(fCurrentJumper);
    out.WriteInt32(fJumpsCollected);
    out.WriteBool(fCompeteForJump);
}

void TScoresheetEvent::LoadFromStream(TBinaryReader& in, quint16 serialNumber)
{
    TScoresheetEvent e(0); // scratch: this event stays as it was when the record is bad
    const quint8 type = in.ReadUInt8();
    if (type >= SCORESHEET_EVENT_TYPE_COUNT)
        in.Fail(QStringLiteral("an event has type %1.").arg(type));
    e.fEventType = TScoresheetEventType(type);
    const quint8 teams = in.ReadUInt8();
    if (teams > MAX_TEAMS_SUPPORTED_BY_BOX)
        in.Fail(QStringLiteral("an event holds %1 teams.").arg(teams));
    for (qint32 t = 1; t <= teams; ++t) {
        e.fTeams[t - 1] = std::make_unique<TTeam>(qint8(t));
        e.fTeams[t - 1]->LoadFromStream(in);
    }
    for (qint32& id : e.fSwappedTeamTracker) {
        id = in.ReadInt32();
        // Every position maps to the team sitting there; the engine swaps positions by these.
        if (id < 1 || id > MAX_TEAMS_SUPPORTED_BY_BOX)
            in.Fail(QStringLiteral("a swapped team is %1.").arg(id));
    }
    e.fSeatedTQ.LoadFromStream(in);
    e.fCurQ = ReadQuestion(in);
    e.fNxtQ = ReadQuestion(in);
    e.fPeriod.number = in.ReadUInt8();
    in.ReadUInt8(); // padding
    e.fPeriod.minutes = in.ReadUInt16();
    e.fPeriod.seconds = in.ReadUInt8();
    in.ReadUInt8(); // padding
    e.fFoulIndex = ReadTypeIndex(in, "a foul");
    e.fAppealIndex = ReadTypeIndex(in, "an appeal");
    e.fAccepted = in.ReadBool();
    const quint8 next = in.ReadUInt8();
    if (next >= MATCH_EVENT_COUNT)
        in.Fail(QStringLiteral("an event's next match event is %1.").arg(next));
    e.fNextMatchEvent = TMatchEvent(next);
    e.fNullified = in.ReadBool();
    e.fLastAnswerWasError = in.ReadBool();
    e.fCurrentJumper = in.ReadInt32();
    e.fJumpsCollected = in.ReadInt32();
    e.fCompeteForJump = serialNumber < 2 ? true : in.ReadBool(); // serial 1 files predate the flag
    *this = std::move(e);
}

namespace {
const char* const POSITION_ERROR = "Error accessing seats. Index of team out of bounds.";

void CheckPosition(qint32 teamNum)
{
    if (teamNum < 1 || teamNum > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError(POSITION_ERROR);
}
} // namespace

void TScoresheetEvent::AddTQ(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    fSeatedTQ.Add(teamNum, teamID, quizzerNum, quizzerID);
}

void TScoresheetEvent::SwapTeams(qint32 teamNum1, qint32 teamNum2)
{
    CheckPosition(teamNum1);
    CheckPosition(teamNum2);
    std::swap(fSwappedTeamTracker[teamNum1 - 1], fSwappedTeamTracker[teamNum2 - 1]);
}

qint32 TScoresheetEvent::GetSwappedTeamNum(qint32 teamNum) const
{
    CheckPosition(teamNum);
    return fSwappedTeamTracker[teamNum - 1];
}

bool TScoresheetEvent::HasTeam(qint32 teamID) const
{
    return teamID >= 1 && teamID <= MAX_TEAMS_SUPPORTED_BY_BOX && fTeams[teamID - 1];
}

const TTeam& TScoresheetEvent::GetTeam(qint32 teamID) const
{
    if (!HasTeam(teamID))
        throw EPelloraError(TEAM_NOT_CONFIGURED);
    return *fTeams[teamID - 1];
}

TTeam& TScoresheetEvent::GetTeam(qint32 teamID)
{
    return const_cast<TTeam&>(std::as_const(*this).GetTeam(teamID));
}

const TTeam& TScoresheetEvent::GetTeamFromSeats(qint32 teamNum) const
{
    return GetTeam(gSeats->GetTeamID(teamNum));
}

TTeam& TScoresheetEvent::GetTeamFromSeats(qint32 teamNum)
{
    return GetTeam(gSeats->GetTeamID(teamNum));
}

const TQuizzer& TScoresheetEvent::GetQuizzer(qint32 teamID, qint32 quizzerID) const
{
    return GetTeam(teamID).GetQuizzer(quizzerID);
}

TQuizzer& TScoresheetEvent::GetQuizzer(qint32 teamID, qint32 quizzerID)
{
    return GetTeam(teamID).GetQuizzer(quizzerID);
}

const TQuizzer& TScoresheetEvent::GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum) const
{
    return GetQuizzer(gSeats->GetTeamID(teamNum), gSeats->GetQuizzerID(teamNum, seatNum));
}

TQuizzer& TScoresheetEvent::GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum)
{
    return GetQuizzer(gSeats->GetTeamID(teamNum), gSeats->GetQuizzerID(teamNum, seatNum));
}
