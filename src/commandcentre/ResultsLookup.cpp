#include "commandcentre/ResultsLookup.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"

namespace {
const TTourneyTeam& RecordAt(const TTourneyTeams& list, int slot)
{
    return list.GetTeam(slot);
}
const TTourneyQuizzer& RecordAt(const TTourneyQuizzers& list, int slot)
{
    return list.GetQuizzer(slot);
}
const TTourneyChurch& RecordAt(const TTourneyChurches& list, int slot)
{
    return list.GetChurch(slot);
}
} // namespace

template <typename TList> QHash<qint32, int> TResultsLookup::SlotsByID(const TList& list)
{
    QHash<qint32, int> bySlot;
    bySlot.reserve(list.GetTotal());
    for (int slot = list.GetTotal(); slot >= 1; --slot) // the first in list order wins
        bySlot.insert(RecordAt(list, slot).fID, slot);
    return bySlot;
}

TResultsLookup::TResultsLookup(const TTourneyTeams& teams, const TTourneyQuizzers& quizzers,
                               const TTourneyChurches& churches)
    : fTeams(teams), fQuizzers(quizzers), fChurches(churches), fTeamSlots(SlotsByID(teams)),
      fQuizzerSlots(SlotsByID(quizzers)), fChurchSlots(SlotsByID(churches))
{
}

QString TResultsLookup::TeamName(qint32 teamID) const
{
    const int slot = fTeamSlots.value(teamID, 0);
    return slot == 0 ? QString() : fTeams.GetTeam(slot).fName;
}

qint32 TResultsLookup::TeamDivision(qint32 teamID) const
{
    const int slot = fTeamSlots.value(teamID, 0);
    return slot == 0 ? -1 : fTeams.GetTeam(slot).fDivisionID;
}

QString TResultsLookup::QuizzerName(qint32 quizzerID) const
{
    const int slot = fQuizzerSlots.value(quizzerID, 0);
    return slot == 0 ? QString() : TTourneyQuizzers::NameOf(fQuizzers.GetQuizzer(slot));
}

QString TResultsLookup::QuizzerTeam(qint32 quizzerID) const
{
    const int slot = fQuizzerSlots.value(quizzerID, 0);
    return TeamName(slot == 0 ? -1 : fQuizzers.GetQuizzer(slot).fTeamID);
}

QString TResultsLookup::QuizzerChurch(qint32 quizzerID) const
{
    const int quizzer = fQuizzerSlots.value(quizzerID, 0);
    const int slot = fChurchSlots.value(quizzer == 0 ? -1 : fQuizzers.GetQuizzer(quizzer).fChurchID, 0);
    return slot == 0 ? QString() : fChurches.GetChurch(slot).fName;
}
