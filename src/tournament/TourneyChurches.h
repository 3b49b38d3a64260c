#pragma once
#include "tournament/TourneyCapacities.h"
#include "tournament/TourneySlots.h"
#include <QString>

struct TTourneyChurch
{
    qint32 fID = -1;
    QString fName;
};

class TTourneyChurches : public TTourneySlots<TTourneyChurch, MAX_TOURNEY_CHURCHES>
{
public:
    TTourneyChurches();

    const TTourneyChurch& GetChurch(int index) const { return Slot(index); }
    void SetChurch(int index, const TTourneyChurch& church) { Slot(index) = church; }
    TTourneyChurch* GetChurchPtr(int index) { return &Slot(index); }

    QString GetNameFromID(qint32 id) const; // empty when no church has the identifier
};
