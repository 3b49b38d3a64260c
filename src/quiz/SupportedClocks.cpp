#include "quiz/SupportedClocks.h"
#include <utility>

void TSupportedClocks::AddClockTime(qint32 clocktimeToAdd)
{
    if (FTotal >= MAX_CLOCK_TIMES || ClockIsSupported(clocktimeToAdd))
        return;
    FClockTimes[FTotal++] = clocktimeToAdd;
    // The list was ascending, so one pass from the end moves the newcomer to its place.
    for (qint32 j = FTotal - 1; j >= 1; --j)
        if (FClockTimes[j] < FClockTimes[j - 1])
            std::swap(FClockTimes[j], FClockTimes[j - 1]);
}

bool TSupportedClocks::ClockIsSupported(qint32 clockToCheck) const
{
    for (qint32 i = 0; i < FTotal; ++i)
        if (FClockTimes[i] == clockToCheck)
            return true;
    return false;
}

qint32 TSupportedClocks::GetClockValue(qint32 clockToGet) const
{
    return clockToGet >= 1 && clockToGet <= FTotal ? FClockTimes[clockToGet - 1] : 0;
}

QString TSupportedClocks::GetClockString(qint32 clockToGet) const
{
    return clockToGet >= 1 && clockToGet <= FTotal ? QString::number(FClockTimes[clockToGet - 1]) : QString();
}
