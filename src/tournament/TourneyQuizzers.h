#pragma once
#include "tournament/TourneyCapacities.h"
#include "tournament/TourneySlots.h"
#include <QString>

struct TTourneyQuizzer
{
    qint32 fID = -1;
    qint32 fTeamID = -1;   // -1 while the quizzer is on no team
    qint32 fChurchID = -1; // -1 when none
    QString fFN;
    QString fLN;
    bool fMale = true;
    qint32 fRookieYear = BASE_ROOKIE_YEAR; // first year of quizzing
};

// Lookups by identifier answer for the first quizzer in list order.
class TTourneyQuizzers : public TTourneySlots<TTourneyQuizzer, MAX_TOURNEY_QUIZZERS>
{
public:
    TTourneyQuizzers();

    using TTourneySlots::Clear;
    void Clear(qint32 rookieYear); // a cleared quizzer starts in the schedule's current year

    const TTourneyQuizzer& GetQuizzer(int index) const { return Slot(index); }
    void SetQuizzer(int index, const TTourneyQuizzer& quizzer) { Slot(index) = quizzer; }
    TTourneyQuizzer* GetQuizzerPtr(int index) { return &Slot(index); }

    static QString NameOf(const TTourneyQuizzer& quizzer); // "last, first"
    QString GetNameFromID(qint32 id) const;                // "last, first"; empty when none
    qint32 GetRookieYearFromID(qint32 id) const;           // BASE_ROOKIE_YEAR when none
    qint32 GetTeamIDFromID(qint32 id) const;               // -1 when none
    qint32 GetChurchIDFromID(qint32 id) const;             // -1 when none

private:
    const TTourneyQuizzer* Find(qint32 id) const;
};
