#pragma once
#include "common/Constants.h"
#include <QString>
#include <array>

// The distinct clock durations, in seconds, that the loaded rule set uses, kept strictly ascending.
// A load or a save of the rule set fills it; editing changes nothing here until the next of either.
class TSupportedClocks
{
public:
    void Clear() { FTotal = 0; }
    void AddClockTime(qint32 clocktimeToAdd); // ignored when full or already present
    bool ClockIsSupported(qint32 clockToCheck) const;
    qint32 TotalClocks() const { return FTotal; }
    qint32 GetClockValue(qint32 clockToGet) const;   // 1-based; 0 when out of range
    QString GetClockString(qint32 clockToGet) const; // 1-based; empty when out of range

private:
    std::array<qint32, MAX_CLOCK_TIMES> FClockTimes{}; // entries 0 .. FTotal-1 are valid
    qint32 FTotal = 0;
};
