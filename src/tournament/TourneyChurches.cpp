#include "tournament/TourneyChurches.h"

TTourneyChurches::TTourneyChurches() : TTourneySlots("A schedule holds at most 200 churches; no more can be added.") {}

QString TTourneyChurches::GetNameFromID(qint32 id) const
{
    const int slot = FindFirst([id](const TTourneyChurch& c) { return c.fID == id; });
    return slot < 0 ? QString() : Slot(slot).fName;
}
