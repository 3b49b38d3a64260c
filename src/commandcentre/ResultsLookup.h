#pragma once
#include <QHash>
#include <QString>

class TTourneyChurches;
class TTourneyQuizzers;
class TTourneyTeams;

// The tournament's names and divisions by identifier, for tallying a whole match table: the
// lists' own lookups search from the front for every result. Answers as those lookups do: the
// first entry in list order, an empty text or -1 when none has the identifier. Valid while the
// lists it was built from are unchanged.
class TResultsLookup
{
public:
    TResultsLookup(const TTourneyTeams& teams, const TTourneyQuizzers& quizzers, const TTourneyChurches& churches);

    QString TeamName(qint32 teamID) const;
    qint32 TeamDivision(qint32 teamID) const;
    QString QuizzerName(qint32 quizzerID) const;   // "last, first"
    QString QuizzerTeam(qint32 quizzerID) const;   // the name of the quizzer's team
    QString QuizzerChurch(qint32 quizzerID) const; // the name of the quizzer's church

private:
    template <typename TList> static QHash<qint32, int> SlotsByID(const TList& list);

    const TTourneyTeams& fTeams;
    const TTourneyQuizzers& fQuizzers;
    const TTourneyChurches& fChurches;
    QHash<qint32, int> fTeamSlots;
    QHash<qint32, int> fQuizzerSlots;
    QHash<qint32, int> fChurchSlots;
};
