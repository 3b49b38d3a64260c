#include "commandcentre/ResultsLookup.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"

// Each list is walked from its end so that the first entry of an identifier is the one kept.
TResultsLookup::TResultsLookup(const TTourneyTeams& teams, const TTourneyQuizzers& quizzers,
                               const TTourneyChurches& churches)
{
    QHash<qint32, QString> churchNames;
    for (int slot = churches.GetTotal(); slot >= 1; --slot)
        churchNames.insert(churches.GetChurch(slot).fID, churches.GetChurch(slot).fName);
    for (int slot = teams.GetTotal(); slot >= 1; --slot) {
        const TTourneyTeam& team = teams.GetTeam(slot);
        fTeams.insert(team.fID, TTeamInfo{team.fName, team.fDivisionID});
    }
    // A quizzer not in the list still has a team and church lookup: that of identifier -1.
    fNoQuizzer.team = Team(-1).name;
    fNoQuizzer.church = churchNames.value(-1);
    for (int slot = quizzers.GetTotal(); slot >= 1; --slot) {
        const TTourneyQuizzer& q = quizzers.GetQuizzer(slot);
        fQuizzers.insert(
            q.fID, TQuizzerInfo{TTourneyQuizzers::NameOf(q), Team(q.fTeamID).name, churchNames.value(q.fChurchID)});
    }
}

const TResultsLookup::TTeamInfo& TResultsLookup::Team(qint32 teamID) const
{
    const auto it = fTeams.constFind(teamID);
    return it == fTeams.constEnd() ? fNoTeam : *it;
}

const TResultsLookup::TQuizzerInfo& TResultsLookup::Quizzer(qint32 quizzerID) const
{
    const auto it = fQuizzers.constFind(quizzerID);
    return it == fQuizzers.constEnd() ? fNoQuizzer : *it;
}
