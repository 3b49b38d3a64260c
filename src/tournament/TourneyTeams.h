#pragma once
#include "tournament/TourneyCapacities.h"
#include "tournament/TourneySlots.h"
#include <QString>

struct TTourneyTeam
{
    qint32 fID = -1;
    qint32 fDivisionID = -1; // division 1..9, -1 while the team is unplaced
    QString fName;
    QString fTeamAbbreviation; // short name used in generated schedules
};

// Lookups answer for the first team in list order; names compare exactly, case included.
class TTourneyTeams : public TTourneySlots<TTourneyTeam, MAX_TOURNEY_TEAMS>
{
public:
    TTourneyTeams();

    const TTourneyTeam& GetTeam(int index) const { return Slot(index); }
    void SetTeam(int index, const TTourneyTeam& team) { Slot(index) = team; }
    TTourneyTeam* GetTeamPtr(int index) { return &Slot(index); }

    qint32 GetDivisionFromID(qint32 id) const;       // -1 when none
    QString GetNameFromID(qint32 id) const;          // empty when none
    qint32 GetIDFromName(const QString& name) const; // -1 when none
    QString GetAbbreviationFromName(const QString& name) const;
    void SetDivisionFromName(qint32 division, const QString& name); // every team of that name

private:
    int SlotOfID(qint32 id) const;
    int SlotOfName(const QString& name) const;
};
