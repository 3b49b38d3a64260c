#include "quiz/SeatedTeamQuizzerPair.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

void TSeatedTeamQuizzerPair::SaveToStream(TBinaryWriter& out) const
{
    out.WriteInt32(fTotalPairs);
    for (const TTeamQuizzerPair& p : fPairs) { // all four, the unused ones as they stand
        out.WriteInt32(p.teamNum);
        out.WriteInt32(p.teamID);
        out.WriteInt32(p.quizzerNum);
        out.WriteInt32(p.quizzerID);
    }
}

void TSeatedTeamQuizzerPair::LoadFromStream(TBinaryReader& in)
{
    TSeatedTeamQuizzerPair list;
    list.fTotalPairs = in.ReadCount(0, MAX_PAIRS, "team and quizzer pairs");
    for (TTeamQuizzerPair& p : list.fPairs) {
        p.teamNum = in.ReadInt32();
        p.teamID = in.ReadInt32();
        p.quizzerNum = in.ReadInt32();
        p.quizzerID = in.ReadInt32();
    }
    *this = list;
}

void TSeatedTeamQuizzerPair::Add(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    // No event concerns more than four pairs; a fifth has nowhere to go.
    if (fTotalPairs >= MAX_PAIRS)
        return;
    fPairs[fTotalPairs++] = {teamNum, teamID, quizzerNum, quizzerID};
}

TTeamQuizzerPair TSeatedTeamQuizzerPair::Pair(int i) const
{
    if (i < 1 || i > MAX_PAIRS)
        return {};
    return fPairs[i - 1];
}
