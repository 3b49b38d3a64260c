#include "tournament/TourneyDivisions.h"

TTourneyDivisions::TTourneyDivisions() : TTourneySlots("A schedule holds at most 9 divisions; no more can be added.") {}

QString TTourneyDivisions::GetNameFromID(qint32 number) const
{
    return number >= 1 && number <= GetTotal() ? Slot(number).fName : QString();
}
