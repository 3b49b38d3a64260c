// The commands the owners send to the box. Each fills the parameter bytes of its report and
// writes it; the stored masks and settings change even when no box is there to receive them.
#include "common/DebugLog.h"
#include "seatbox/JumpseatInterface.h"
#include <QTime>

bool TJumpseatInterface::UpdateSeatMask(const TSeatStatus& seatsToMask)
{
    Log("UpdateSeatMask");
    fSeatMask.fill(0);
    const int teams = qBound(0, fTotalTeams, MAX_TEAMS_SUPPORTED_BY_BOX);
    for (int team = 1; team <= teams; ++team)
        fSeatMask[team] = SeatboxProtocol::EncodeTeamMask(seatsToMask[team], fBadSwitch[team], fPadsOrderedLtoR[team]);
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        fDataWR[1 + team] = fSeatMask[team];
    return WriteToDevice(CMD_MASKSEATS);
}

bool TJumpseatInterface::ArmSeats()
{
    Log("ArmSeats");
    fDataWR[2] = GetHardwareOptions();
    fDataWR[3] = fSpeakerVolume;
    return WriteToDevice(CMD_ARMSEATS);
}

bool TJumpseatInterface::AdjustSeats()
{
    Log("AdjustSeats");
    fDataWR[2] = GetHardwareOptions();
    fDataWR[3] = fSpeakerVolume;
    return WriteToDevice(CMD_ADJUSTSEATS);
}

bool TJumpseatInterface::TestSeats()
{
    Log("TestSeats");
    fDataWR[2] = SeatboxProtocol::TestSeatsOptions(GetHardwareOptions());
    fDataWR[3] = fSpeakerVolume;
    return WriteToDevice(CMD_TESTSEATS);
}

bool TJumpseatInterface::UnArmSeats()
{
    Log("UnArmSeats");
    return WriteToDevice(CMD_UNARMSEATS);
}

bool TJumpseatInterface::ReadSeats()
{
    Log("ReadSeats");
    return WriteToDevice(CMD_READSEATS);
}

bool TJumpseatInterface::SetLEDs(quint8 a, quint8 b, quint8 c, quint8 d)
{
    Log("SetLEDs");
    fDataWR[2] = a;
    fDataWR[3] = b;
    fDataWR[4] = c;
    fDataWR[5] = d;
    return WriteToDevice(CMD_SETLEDS);
}

bool TJumpseatInterface::BeepDevice()
{
    Log("BeepDevice");
    fDataWR[2] = 0;
    fDataWR[3] = fForm == dfOlder ? 10 : fSpeakerVolume;
    return WriteToDevice(CMD_BEEPDEVICE);
}

bool TJumpseatInterface::BlankDeviceMedia()
{
    Log("BlankDeviceMedia");
    return WriteToDevice(CMD_BLANKDEVICEMEDIA);
}

bool TJumpseatInterface::GetVersion()
{
    Log("GetVersion");
    return WriteToDevice(CMD_GETVERSION);
}

bool TJumpseatInterface::GetConfigurationValues()
{
    Log("GetConfigurationValues");
    return WriteToDevice(CMD_GETCONFIGVALUES);
}

bool TJumpseatInterface::GetBeepSupport()
{
    Log("GetBeepSupport");
    return WriteToDevice(CMD_SUPPORTBEEP);
}

bool TJumpseatInterface::RestoreFactorySettings()
{
    Log("RestoreFactorySettings");
    return WriteToDevice(CMD_RESTOREFACTORY);
}

bool TJumpseatInterface::SendConfigValueToDevice(quint8 command, int value)
{
    Log("SendConfigValueToDevice1");
    fDataWR[2] = quint8(value);
    return WriteToDevice(command);
}

bool TJumpseatInterface::SendConfigValueToDevice(quint8 command, bool flag)
{
    Log("SendConfigValueToDevice2");
    // The configuration tool passes the negation of its check box; the box takes 1 for on.
    fDataWR[2] = flag ? 0 : 1;
    return WriteToDevice(command);
}

bool TJumpseatInterface::SendConfigValueToDevice(quint8 command, int value1, int value2)
{
    Log("SendConfigValueToDevice3");
    fDataWR[2] = quint8(value1);
    fDataWR[3] = quint8(value2);
    return WriteToDevice(command);
}

bool TJumpseatInterface::GetDebugInfo(quint8 item)
{
    Log("GetDebugInfo");
    fDataWR[2] = item;
    return WriteToDevice(CMD_GETDEBUG);
}

bool TJumpseatInterface::GetAllDebugInfo()
{
    Log("GetAllDebugInfo");
    return WriteToDevice(CMD_GETDEBUGALL);
}

bool TJumpseatInterface::TestConsole(quint8 command, const TUSBReport& buffer)
{
    Log("TestConsole");
    fDataWR = buffer;
    return WriteToDevice(command);
}

bool TJumpseatInterface::TestSteps(quint8 step)
{
    Log("TestSteps");
    fDataWR[2] = step;
    return WriteToDevice(TST_STEPS);
}

QString TJumpseatInterface::DebugInfoString() const
{
    Log("DebugInfoString");
    return SeatboxProtocol::DebugInfoText(fDataRD, QTime::currentTime().msecsSinceStartOfDay());
}
