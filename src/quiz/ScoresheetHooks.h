#pragma once
#include "common/Constants.h"
#include "quiz/MatchEvent.h"
#include <QString>
#include <QStringList>

// What the scoresheet needs of the match engine, which sits above it: the engine's clock and prompt
// value, its review-page controls, and the steps it takes on the scoresheet's behalf during appeals
// and when seating is synchronised. The engine implements these and installs itself with
// SetScoresheetHooks; until then a set that does nothing stands in (tests, the lite programs).
class TScoresheetHooks
{
public:
    virtual ~TScoresheetHooks() = default;

    // The engine's state that new events record.
    virtual qint32 GetPeriodSecondsRemaining() { return 0; }
    virtual qint32 GetPromptValue() { return 0; } // the value entered at the ruling panel's prompt

    // The match review page: delete-event and export-summary buttons, header and event lists.
    virtual void EnableEventButtons(bool /*enabled*/) {}
    virtual void FillEventLists(const QString& /*header*/, const QStringList& /*lines*/) {}

    // Steps of the engine that scoring and synchronising ask for.
    virtual void ManageMatchEvents(TMatchEvent /*matchEvent*/, qint32 /*jumpTeam*/, qint32 /*jumpSeat*/) {}
    virtual void SetRuling(qint32 /*group*/, TRulings /*ruling*/) {}
    virtual void UnswapTeams(qint32 /*teamNum1*/, qint32 /*teamNum2*/) {} // swap back, no event recorded
    virtual void RemoveSeatedQuizzers() {}
    virtual void ReseatQuizzersFromLastEvent() {}
    virtual void UpdateScoreBoard() {}
};

// Never null: the engine's hooks once installed, else the set that does nothing.
TScoresheetHooks& ScoresheetHooks();
void SetScoresheetHooks(TScoresheetHooks* hooks); // nullptr puts the do-nothing set back
