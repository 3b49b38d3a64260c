#include "tournament/TourneyDivision.h"
#include <algorithm>

qint32 TTourneyDivision::GetDivisionToShare(int index) const
{
    if (index < 1 || index > fTotalSharing)
        return -1;
    return fDivisionsToShare[index];
}

void TTourneyDivision::SetDivisionToShare(int index, qint32 division)
{
    if (!fDivisionsToShare.InRange(index))
        return;
    fDivisionsToShare[index] = division;
    fTotalSharing = std::max(fTotalSharing, qint32(index));
}

void TTourneyDivision::SetTotalSharing(qint32 total)
{
    fTotalSharing = std::clamp(total, qint32(0), qint32(MAX_DIVISIONS_TO_SHARE));
}

void TTourneyDivision::ClearDivisionsToShare()
{
    fTotalSharing = 0;
    fDivisionsToShare.Fill(-1);
}
