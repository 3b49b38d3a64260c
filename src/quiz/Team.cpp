#include "quiz/Team.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include <algorithm>
#include <functional>
#include <utility>

TTeam::TTeam(qint8 teamID) : fIDm(teamID)
{
    for (int slot = 1; slot <= MAX_QUIZZERS_ON_TEAM; ++slot)
        GetQuizzer(slot).SetIDm(qint8(slot));
}

TTeam::TTeam(const TTeam& source)
    : fIDm(source.fIDm), fGUID(source.fGUID), fTeamNum(source.fTeamNum), fName(source.fName),
      fTotalQuizzers(source.fTotalQuizzers), fQuizzers(source.fQuizzers), fQsLeftToSit(source.fQsLeftToSit),
      fScore(source.fScore), fErrors(source.fErrors), fFouls(source.fFouls), fTimeoutsLeft(source.fTimeoutsLeft),
      fLastNPersonBonus(source.fLastNPersonBonus), fAppealsDenied(source.fAppealsDenied), fRuling(rulingNotMade),
      fFinalPlacement(source.fFinalPlacement)
{
}

void TTeam::SaveToStream(TBinaryWriter& out) const
{
    out.WriteInt8(fIDm);
    out.WriteInt32(fGUID);
    out.WriteInt8(fTeamNum);
    out.WriteString(fName);
    out.WriteInt8(fTotalQuizzers);
    for (const TQuizzer& q : fQuizzers) // always seven, whatever the roster
        q.SaveToStream(out);
    out.WriteInt32(fQsLeftToSit);
    out.WriteInt16(fScore);
    out.WriteUInt8(fErrors);
    out.WriteUInt8(fFouls);
    out.WriteUInt8(fTimeoutsLeft);
    out.WriteUInt8(fLastNPersonBonus);
    out.WriteUInt8(fAppealsDenied);
    out.WriteEnum(fRuling);
    out.WriteInt8(fFinalPlacement);
}

void TTeam::LoadFromStream(TBinaryReader& in)
{
    // Read into a scratch team so that a record cut short leaves this one as it was.
    TTeam t(0);
    t.fIDm = in.ReadInt8();
    t.fGUID = in.ReadInt32();
    t.fTeamNum = in.ReadInt8();
    t.fName = in.ReadString();
    t.fTotalQuizzers = in.ReadInt8();
    // Every roster loop runs over slots 1..fTotalQuizzers: a count the seven slots cannot hold
    // would walk off the end of them.
    if (t.fTotalQuizzers < 0 || t.fTotalQuizzers > MAX_QUIZZERS_ON_TEAM)
        in.Fail(QStringLiteral("a team has %1 quizzers on its roster.").arg(t.fTotalQuizzers));
    for (TQuizzer& q : t.fQuizzers) {
        q = TQuizzer();
        q.LoadFromStream(in);
    }
    t.fQsLeftToSit = in.ReadInt32();
    t.fScore = in.ReadInt16();
    t.fErrors = in.ReadUInt8();
    t.fFouls = in.ReadUInt8();
    t.fTimeoutsLeft = in.ReadUInt8();
    t.fLastNPersonBonus = in.ReadUInt8();
    t.fAppealsDenied = in.ReadUInt8();
    t.fRuling = in.ReadEnum<TRulings>();
    t.fFinalPlacement = in.ReadInt8();
    *this = std::move(t);
}

void TTeam::Clear()
{
    for (int slot = 1; slot <= fTotalQuizzers; ++slot)
        GetQuizzer(slot).Clear();
    fTotalQuizzers = 0;
    fQsLeftToSit = 0;
    fScore = 0;
    fErrors = 0;
    fFouls = 0;
    fTimeoutsLeft = 0;
    fLastNPersonBonus = 0;
    fAppealsDenied = 0;
    fFinalPlacement = -1;
}

void TTeam::CopyStats(const TTeam& source)
{
    for (int slot = 1; slot <= fTotalQuizzers; ++slot)
        GetQuizzer(slot).CopyStats(source.GetQuizzer(slot));
    fScore = source.fScore;
    fErrors = source.fErrors;
    fFouls = source.fFouls;
}

void TTeam::AddQuizzer(qint32 guid, const QString& firstName, const QString& lastName, TQuizzerGender gender)
{
    if (fTotalQuizzers >= MAX_QUIZZERS_ON_TEAM)
        throw EPelloraError("Error adding quizzer to team. MAX quizzers exceeded.");
    ++fTotalQuizzers;
    TQuizzer& q = GetQuizzer(fTotalQuizzers);
    q.Clear(); // the seat stays: the seating decides it
    q.SetIDm(fTotalQuizzers);
    q.SetGUID(guid);
    q.SetName(firstName, lastName);
    q.SetRank(rankQuizzer);
    q.SetGender(gender);
}

const TQuizzer& TTeam::FindQuizzer(const QString& fullName) const
{
    for (int slot = 1; slot <= fTotalQuizzers; ++slot)
        if (GetQuizzer(slot).GetFullName() == fullName)
            return GetQuizzer(slot);
    throw EPelloraError("Could not find quizzer's name in Team structure.");
}

TQuizzer& TTeam::FindQuizzer(const QString& fullName)
{
    return const_cast<TQuizzer&>(std::as_const(*this).FindQuizzer(fullName));
}

const TQuizzer& TTeam::GetQuizzer(int index) const
{
    if (index < 1 || index > MAX_QUIZZERS_ON_TEAM)
        throw EPelloraError("Error accessing quizzer on team. Index of quizzer out of bounds.");
    return fQuizzers[index - 1];
}

TQuizzer& TTeam::GetQuizzer(int index)
{
    return const_cast<TQuizzer&>(std::as_const(*this).GetQuizzer(index));
}

void TTeam::ResetQsLeftToSit()
{
    fQsLeftToSit = 0;
    for (TQuizzer& q : fQuizzers)
        q.ResetQsLeftToSit();
}

void TTeam::ReduceQsLeftToSit()
{
    if (fQsLeftToSit > 0)
        --fQsLeftToSit;
}

void TTeam::SetQsLeftToSit(qint32 questions)
{
    fQsLeftToSit = std::max(fQsLeftToSit, questions);
    for (TQuizzer& q : fQuizzers)
        q.SetQsLeftToSit(questions);
}

void TTeam::IncreaseQsLeftToSit(qint32 questions)
{
    fQsLeftToSit = TQuizzer::AddQsToSit(fQsLeftToSit, questions);
}

template <typename Pred> int TTeam::CountQuizzers(Pred pred) const
{
    return int(std::count_if(fQuizzers.begin(), fQuizzers.end(), pred));
}

template <typename Field> int TTeam::SumQuizzers(Field field) const
{
    int sum = 0;
    for (const TQuizzer& q : fQuizzers)
        sum += (q.*field)();
    return sum;
}

int TTeam::GetQuestionAttempts() const
{
    return SumQuizzers(&TQuizzer::GetAttempts);
}
int TTeam::GetCorrect() const
{
    return SumQuizzers(&TQuizzer::GetCorrect);
}
int TTeam::GetQuizzersErrored() const
{
    return SumQuizzers(&TQuizzer::GetErrors);
}
int TTeam::GetQuizzersFouled() const
{
    return SumQuizzers(&TQuizzer::GetFouls);
}
quint8 TTeam::GetErrors() const
{
    return quint8(GetQuizzersErrored() + fErrors);
}
quint8 TTeam::GetFouls() const
{
    return quint8(GetQuizzersFouled() + fFouls);
}

int TTeam::GetQuizzersAttemptingQuestion() const
{
    return CountQuizzers([](const TQuizzer& q) { return q.GetAttempts() > 0; });
}

int TTeam::GetQuizzersCorrect() const
{
    return CountQuizzers([](const TQuizzer& q) { return q.GetCorrect() > 0; });
}

int TTeam::GetQuizzersQuizzedOut() const
{
    return CountQuizzers(std::mem_fn(&TQuizzer::GetQuizzedOut));
}
int TTeam::GetQuizzersErroredOut() const
{
    return CountQuizzers(std::mem_fn(&TQuizzer::GetErroredOut));
}
int TTeam::GetQuizzersFouledOut() const
{
    return CountQuizzers(std::mem_fn(&TQuizzer::GetFouledOut));
}

int TTeam::GetQuizzersEliminated() const
{
    return CountQuizzers([](const TQuizzer& q) { return q.GetQuizzedOut() || q.GetErroredOut() || q.GetFouledOut(); });
}
