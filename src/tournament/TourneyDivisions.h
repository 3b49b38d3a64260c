#pragma once
#include "tournament/TourneyDivision.h"
#include "tournament/TourneySlots.h"

// Divisions are known by their slot number (1..9); they carry no identifier of their own.
class TTourneyDivisions : public TTourneySlots<TTourneyDivision, MAX_TOURNEY_DIVISIONS>
{
public:
    TTourneyDivisions();

    const TTourneyDivision& GetDivision(int index) const { return Slot(index); }
    void SetDivision(int index, const TTourneyDivision& division) { Slot(index) = division; }
    TTourneyDivision* GetDivisionPtr(int index) { return &Slot(index); }

    QString GetNameFromID(qint32 number) const; // empty unless 1 <= number <= GetTotal()
};
