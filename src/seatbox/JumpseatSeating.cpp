// How the seats are laid out: arrangement and switch rows, seat order, seat status and bad
// switches.
#include "common/DebugLog.h"
#include "common/PelloraError.h"
#include "seatbox/JumpseatInterface.h"

namespace {
// The matrices hold teams 1..4 by switches 1..5; anything else would read past them.
void CheckSeatIndexes(int team, int seat)
{
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError("Error accessing seat. Index of team out of bounds.");
    if (seat < 1 || seat > MAX_SEATS_PER_TEAM)
        throw EPelloraError("Error accessing seat. Index of seat out of bounds.");
}

void CheckSwitchIndexes(int team, int sw)
{
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError("Error accessing bad switch. Index of team out of bounds.");
    if (sw < 1 || sw > MAX_SEATS_PER_TEAM)
        throw EPelloraError("Error accessing bad switch. Index of switch out of bounds.");
}
} // namespace

bool TJumpseatInterface::ValidTeam(int team) const
{
    return team >= 1 && team <= MAX_TEAMS_SUPPORTED_BY_BOX;
}

void TJumpseatInterface::SetSeatArrangementIndex(int index)
{
    Log("SetSeatArrangementIndex");
    if (index < 0 || index >= MAX_SEAT_ARRANGEMENTS)
        throw EPelloraError("Invalid index into Seat Arrangement dropdown");
    fSeatArrangementIndex = qint8(index);
    fTotalTeams = SEAT_ARRANGEMENTS[index].teams;
    fSeatsPerTeam = SEAT_ARRANGEMENTS[index].seats;
}

void TJumpseatInterface::SetSwitchInfoIndex(int index)
{
    Log("SetSwitchInfoIndex");
    if (index < 0 || index >= TOTAL_SWITCH_INFOS)
        throw EPelloraError("Invalid index into Pad Arrangement dropdown");
    fSwitchInfoIndex = qint8(index);
    // Taken from the team count of this moment; a later change of teams keeps these flags.
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        fPadsOrderedLtoR[team] = GetSeatsOrderedLtoRDEFAULT(team);
}

qint32 TJumpseatInterface::GetSwitchInfoID() const
{
    Log("GetSwitchInfoID");
    return SWITCH_INFOS[fSwitchInfoIndex].id;
}

void TJumpseatInterface::SetSwitchInfoID(qint32 id)
{
    Log("SetSwitchInfoID");
    SetSwitchInfoIndex(ComboIndexFromSwitchTypeID(id));
}

qint32 TJumpseatInterface::IdFromSwitchTypeComboIndex(int index)
{
    dbg->Add(QStringLiteral("TJumpseatInterface.IdFromSwitchTypeComboIndex"));
    return ::IdFromSwitchTypeComboIndex(index);
}

int TJumpseatInterface::ComboIndexFromSwitchTypeID(qint32 id)
{
    dbg->Add(QStringLiteral("TJumpseatInterface.ComboIndexFromSwitchTypeID"));
    return ::ComboIndexFromSwitchTypeID(id);
}

bool TJumpseatInterface::GetSeatsOrderedLtoRDEFAULT(int team) const
{
    Log("GetSeatsOrderedLtoRDEFAULT");
    // Pad strings wired from the far end run right to left on the odd teams, except team 3 of
    // a three-team game, which sits at the end of the row.
    const bool rightToLeft = SWITCH_INFOS[fSwitchInfoIndex].oddTeamsRightToLeft && team >= 1 && team <= fTotalTeams &&
                             team % 2 == 1 && !(fTotalTeams == 3 && team == 3);
    return !rightToLeft;
}

bool TJumpseatInterface::GetSeatsOrderedLtoR(int team) const
{
    Log("GetSeatsOrderedLtoR");
    if (!ValidTeam(team))
        throw EPelloraError("Error accessing seat order. Index of team out of bounds.");
    return fPadsOrderedLtoR[team];
}

void TJumpseatInterface::SetSeatsOrderedLtoR(bool t1, bool t2, bool t3, bool t4)
{
    Log("SetSeatsOrderedLtoR");
    fPadsOrderedLtoR = {true, t1, t2, t3, t4};
}

void TJumpseatInterface::SetSeatsOrderedLtoR(int t1, int t2, int t3, int t4)
{
    SetSeatsOrderedLtoR(t1 != 0, t2 != 0, t3 != 0, t4 != 0);
}

TSwType TJumpseatInterface::GetSwitchType() const
{
    Log("GetSwitchType");
    return SWITCH_INFOS[fSwitchInfoIndex].switchType;
}

TPullType TJumpseatInterface::GetPullupType() const
{
    Log("GetPullupType");
    if (fAttachType == atConsoleFM || fPullupTweak == 1)
        return ptPullup;
    if (fPullupTweak == 2)
        return ptPulldown;
    return SWITCH_INFOS[fSwitchInfoIndex].pullType;
}

quint8 TJumpseatInterface::GetHardwareOptions() const
{
    Log("GetHardwareOptions");
    return SeatboxProtocol::HardwareOptions(fJumpsToCollect, GetSwitchType() == stOpenOnJump, fLockPrejump,
                                            GetPullupType() == ptPullup);
}

qint32 TJumpseatInterface::GetPadsPerString() const
{
    Log("GetPadsPerString");
    return fAttachType == atConsoleFM ? 3 : SWITCH_INFOS[fSwitchInfoIndex].padsPerString;
}

bool TJumpseatInterface::GetSeatStatusPhysical(int team, int entry) const
{
    Log("GetSeatStatusPhysical");
    CheckSeatIndexes(team, entry);
    return fSeatStatus[team][entry];
}

void TJumpseatInterface::SetSeatStatusPhysical(int team, int entry, bool value)
{
    Log("SetSeatStatusPhysical");
    CheckSeatIndexes(team, entry);
    fSeatStatus[team][entry] = value;
}

int TJumpseatInterface::EntryOfSeat(int team, int seat) const
{
    CheckSeatIndexes(team, seat);
    if (fForm == dfOlder || fPadsOrderedLtoR[team])
        return seat;
    const int entry = GetPadsPerString() - seat + 1;
    CheckSeatIndexes(team, entry); // a seat beyond the pads of a right-to-left string
    return entry;
}

bool TJumpseatInterface::GetSeatStatus(int team, int seat) const
{
    Log("GetSeatStatus");
    const int entry = EntryOfSeat(team, seat);
    return fSeatStatus[team][entry];
}

void TJumpseatInterface::SetSeatStatus(int team, int seat, bool value)
{
    Log("SetSeatStatus");
    const int entry = EntryOfSeat(team, seat);
    fSeatStatus[team][entry] = value;
}

bool TJumpseatInterface::GetBadSwitch(int team, int sw) const
{
    Log("GetBadSwitch");
    CheckSwitchIndexes(team, sw);
    return fBadSwitch[team][sw];
}

void TJumpseatInterface::SetBadSwitch(int team, int sw, bool flag)
{
    Log("SetBadSwitch");
    CheckSwitchIndexes(team, sw);
    fBadSwitch[team][sw] = flag;
}
