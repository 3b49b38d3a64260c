#include "quiz/Quizzer.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include <algorithm>
#include <limits>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();
}

TQuizzer::TQuizzer(qint8 quizzerID, qint8 seatNum, const QString& firstName, const QString& lastName, TQuizzerRank rank,
                   TQuizzerGender gender)
    : fIDm(quizzerID), fSeatNum(seatNum), fFirstName(firstName), fLastName(lastName), fRank(rank), fGender(gender)
{
}

void TQuizzer::SaveToStream(TBinaryWriter& out) const
{
    out.WriteInt8(fIDm);
    out.WriteInt32(fGUID);
    out.WriteInt8(fSeatNum);
    out.WriteString(fFirstName);
    out.WriteString(fLastName);
    out.WriteEnum(fRank);
    out.WriteEnum(fGender);
    out.WriteInt16(fScore);
    out.WriteUInt8(fAttempts);
    out.WriteUInt8(fEligible);
    out.WriteInt32(fQsLeftToSit);
    out.WriteUInt8(fCorrect);
    out.WriteUInt8(fErrors);
    out.WriteUInt8(fFouls);
    out.WriteBool(fQuizzedOut);
    out.WriteBool(fErroredOut);
    out.WriteBool(fFouledOut);
    out.WriteEnum(fRuling);
    out.WriteUInt8(fJumpOrder);
}

void TQuizzer::LoadFromStream(TBinaryReader& in)
{
    // Read into a scratch record so that a record cut short leaves this one as it was.
    TQuizzer q;
    q.fIDm = in.ReadInt8();
    q.fGUID = in.ReadInt32();
    q.fSeatNum = in.ReadInt8();
    q.fFirstName = in.ReadString();
    q.fLastName = in.ReadString();
    q.fRank = in.ReadEnum<TQuizzerRank>();
    q.fGender = in.ReadEnum<TQuizzerGender>();
    q.fScore = in.ReadInt16();
    q.fAttempts = in.ReadUInt8();
    q.fEligible = in.ReadUInt8();
    q.fQsLeftToSit = in.ReadInt32();
    q.fCorrect = in.ReadUInt8();
    q.fErrors = in.ReadUInt8();
    q.fFouls = in.ReadUInt8();
    q.fQuizzedOut = in.ReadBool();
    q.fErroredOut = in.ReadBool();
    q.fFouledOut = in.ReadBool();
    q.fRuling = in.ReadEnum<TEventRuling>();
    q.fJumpOrder = in.ReadUInt8();
    *this = std::move(q);
}

void TQuizzer::Clear()
{
    const TQuizzer blank;
    fFirstName.clear();
    fLastName.clear();
    fRank = blank.fRank;
    fGender = blank.fGender;
    fQsLeftToSit = 0;
    CopyStats(blank);
    fRuling = erNone;
    fJumpOrder = 0;
}

void TQuizzer::CopyStats(const TQuizzer& source)
{
    fScore = source.fScore;
    fAttempts = source.fAttempts;
    fEligible = source.fEligible;
    fCorrect = source.fCorrect;
    fErrors = source.fErrors;
    fFouls = source.fFouls;
    fQuizzedOut = source.fQuizzedOut;
    fErroredOut = source.fErroredOut;
    fFouledOut = source.fFouledOut;
}

QString TQuizzer::GetFullName() const
{
    return (fFirstName + QLatin1Char(' ') + fLastName).trimmed();
}

void TQuizzer::SetName(const QString& firstName, const QString& lastName)
{
    fFirstName = firstName;
    fLastName = lastName;
}

void TQuizzer::SetQsLeftToSit(qint32 questions)
{
    fQsLeftToSit = std::max(fQsLeftToSit, questions);
}

void TQuizzer::ReduceQsLeftToSit()
{
    if (fQsLeftToSit > 0)
        --fQsLeftToSit;
}

qint32 TQuizzer::AddQsToSit(qint32 current, qint32 questions)
{
    // A finite count added to a record that is already out (or nearly so) stays at MaxInt
    // instead of wrapping round to a negative count that would make it eligible again.
    if (questions == MAX_INT)
        return MAX_INT;
    const qint64 sum = qint64(current) + questions;
    return qint32(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(), MAX_INT));
}

void TQuizzer::IncreaseQsLeftToSit(qint32 questions)
{
    fQsLeftToSit = AddQsToSit(fQsLeftToSit, questions);
}
