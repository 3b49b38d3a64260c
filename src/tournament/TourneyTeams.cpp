#include "tournament/TourneyTeams.h"

TTourneyTeams::TTourneyTeams() : TTourneySlots("A schedule holds at most 200 teams; no more can be added.") {}

int TTourneyTeams::SlotOfID(qint32 id) const
{
    return FindFirst([id](const TTourneyTeam& t) { return t.fID == id; });
}

int TTourneyTeams::SlotOfName(const QString& name) const
{
    return FindFirst([&name](const TTourneyTeam& t) { return t.fName == name; });
}

qint32 TTourneyTeams::GetDivisionFromID(qint32 id) const
{
    const int slot = SlotOfID(id);
    return slot < 0 ? -1 : Slot(slot).fDivisionID;
}

QString TTourneyTeams::GetNameFromID(qint32 id) const
{
    const int slot = SlotOfID(id);
    return slot < 0 ? QString() : Slot(slot).fName;
}

qint32 TTourneyTeams::GetIDFromName(const QString& name) const
{
    const int slot = SlotOfName(name);
    return slot < 0 ? -1 : Slot(slot).fID;
}

QString TTourneyTeams::GetAbbreviationFromName(const QString& name) const
{
    const int slot = SlotOfName(name);
    return slot < 0 ? QString() : Slot(slot).fTeamAbbreviation;
}

void TTourneyTeams::SetDivisionFromName(qint32 division, const QString& name)
{
    for (int i = 1; i <= GetTotal(); ++i)
        if (Slot(i).fName == name)
            Slot(i).fDivisionID = division;
}
