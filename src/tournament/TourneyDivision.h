#pragma once
#include "tournament/SlotArray.h"
#include "tournament/TourneyCapacities.h"
#include <QString>

// One division (bracket) of the command centre. A new or cleared division plays perfect round
// robins of two-team matches in any room and shares its rooms with no other division.
class TTourneyDivision
{
public:
    QString fName;
    qint32 fTeamsInMatch = 2;
    bool fPerfectRoundRobins = true;
    qint32 fFixedMatches = 99; // matches per team when not playing perfect round robins
    bool fUseAllRooms = true;
    qint32 fShareRooms = 2; // rooms of the shared subset when not using all rooms

    // Division number of sharing entry index, -1 beyond the entries in use.
    qint32 GetDivisionToShare(int index) const;
    // Stores entry index (1..8; others are ignored) and raises the count of entries in use to
    // index when it is larger. The count is never lowered here: see ClearDivisionsToShare.
    void SetDivisionToShare(int index, qint32 division);

    qint32 GetTotalSharing() const { return fTotalSharing; }
    // The count may come from a schedule file: it is held to 0..8 so that no lookup reads past
    // the eight entries.
    void SetTotalSharing(qint32 total);
    void ClearDivisionsToShare(); // no entries in use, all of them -1

private:
    qint32 fTotalSharing = 0;
    TSlotArray<qint32, MAX_DIVISIONS_TO_SHARE> fDivisionsToShare =
        TSlotArray<qint32, MAX_DIVISIONS_TO_SHARE>::Filled(-1);
};
