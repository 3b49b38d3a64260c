#pragma once
#include <QString>

// What the match engine asks of the main window and the tournament page above it when a match
// ends: the window's settings, the delayed save of the stored scoresheets and the room's rounds.
// The window implements these and installs itself; until then nothing happens.
class TMatchWindowHooks
{
public:
    virtual ~TMatchWindowHooks() = default;
    virtual void SaveINIFile() {}
    virtual void StartDelayedResultsSave() {} // the stored scoresheets are saved a little later
    virtual void ShowRoundsForRoom() {}
    virtual QString TournamentScheduleName() const { return {}; } // the tournament page's combo text
    // The tournament page's match list: its rows, and selecting one (row = round - 1), which
    // answers whether that match can be played now.
    virtual qint32 ScheduleMatchRows() const { return 0; }
    virtual bool SelectScheduleRow(qint32 /*row*/) { return false; }
    virtual QString NextMatchText() const { return {}; } // the clock box's reminder of the next match
    virtual void ClearMatchTimes() {}                    // the tournament page's match-times grid
};
