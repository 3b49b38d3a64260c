#include "tournament/TourneyQuizzers.h"

TTourneyQuizzers::TTourneyQuizzers() : TTourneySlots("A schedule holds at most 1000 quizzers; no more can be added.") {}

void TTourneyQuizzers::Clear(qint32 rookieYear)
{
    TTourneyQuizzer cleared;
    cleared.fRookieYear = rookieYear;
    Clear(cleared);
}

const TTourneyQuizzer* TTourneyQuizzers::Find(qint32 id) const
{
    const int slot = FindFirst([id](const TTourneyQuizzer& q) { return q.fID == id; });
    return slot < 0 ? nullptr : &Slot(slot);
}

QString TTourneyQuizzers::NameOf(const TTourneyQuizzer& quizzer)
{
    return quizzer.fLN + ", " + quizzer.fFN;
}

QString TTourneyQuizzers::GetNameFromID(qint32 id) const
{
    const TTourneyQuizzer* q = Find(id);
    return q ? NameOf(*q) : QString();
}

qint32 TTourneyQuizzers::GetRookieYearFromID(qint32 id) const
{
    const TTourneyQuizzer* q = Find(id);
    return q ? q->fRookieYear : BASE_ROOKIE_YEAR;
}

qint32 TTourneyQuizzers::GetTeamIDFromID(qint32 id) const
{
    const TTourneyQuizzer* q = Find(id);
    return q ? q->fTeamID : -1;
}

qint32 TTourneyQuizzers::GetChurchIDFromID(qint32 id) const
{
    const TTourneyQuizzer* q = Find(id);
    return q ? q->fChurchID : -1;
}
