#pragma once
#include <QtGlobal>
#include <array>

class TBinaryReader;
class TBinaryWriter;

// One team and quizzer an event is about, by number (position, seat) and by ID.
struct TTeamQuizzerPair
{
    qint32 teamNum = -1;
    qint32 teamID = -1;
    qint32 quizzerNum = -1;
    qint32 quizzerID = -1;

    bool operator==(const TTeamQuizzerPair&) const = default;
};

// The (at most four) team and quizzer pairs a scoresheet event is about.
class TSeatedTeamQuizzerPair
{
public:
    static constexpr int MAX_PAIRS = 4;

    void SaveToStream(TBinaryWriter& out) const;
    void LoadFromStream(TBinaryReader& in); // refuses a count above four; keeps the old list on bad data

    void Add(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID); // ignored when full
    qint32 GetTotalPairs() const { return fTotalPairs; }
    // Pair i is 1..4; an unused pair (or one out of range) answers -1.
    qint32 GetEventTeamNum(int i) const { return Pair(i).teamNum; }
    qint32 GetEventTeamID(int i) const { return Pair(i).teamID; }
    qint32 GetEventQuizzerNum(int i) const { return Pair(i).quizzerNum; }
    qint32 GetEventQuizzerID(int i) const { return Pair(i).quizzerID; }

    bool operator==(const TSeatedTeamQuizzerPair&) const = default;

private:
    TTeamQuizzerPair Pair(int i) const;

    std::array<TTeamQuizzerPair, MAX_PAIRS> fPairs; // pair i is fPairs[i - 1]
    qint32 fTotalPairs = 0;
};
