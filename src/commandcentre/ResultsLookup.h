#pragma once
#include <QHash>
#include <QString>

class TTourneyChurches;
class TTourneyQuizzers;
class TTourneyTeams;

// The tournament's names and divisions by identifier, for tallying a whole match table: the
// lists' own lookups search from the front for every result. Answers as those lookups do: the
// first entry in list order, an empty text or -1 when none has the identifier. A copy taken when
// built: later changes to the lists do not reach it.
class TResultsLookup
{
public:
    struct TTeamInfo
    {
        QString name;
        qint32 division = -1;
    };
    struct TQuizzerInfo
    {
        QString name;   // "last, first"
        QString team;   // the name of the quizzer's team
        QString church; // the name of the quizzer's church
    };

    TResultsLookup(const TTourneyTeams& teams, const TTourneyQuizzers& quizzers, const TTourneyChurches& churches);

    const TTeamInfo& Team(qint32 teamID) const;
    const TQuizzerInfo& Quizzer(qint32 quizzerID) const;

private:
    QHash<qint32, TTeamInfo> fTeams;
    QHash<qint32, TQuizzerInfo> fQuizzers;
    TTeamInfo fNoTeam;
    TQuizzerInfo fNoQuizzer;
};
