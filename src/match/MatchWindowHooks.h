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
};
