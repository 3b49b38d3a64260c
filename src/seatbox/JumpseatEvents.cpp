// The decoders of the box's events and the jumps that come from elsewhere.
#include "common/DebugLog.h"
#include "seatbox/FirmwareFlash.h"
#include "seatbox/JumpseatInterface.h"

namespace {
int PlayingTeams(qint32 totalTeams)
{
    // The team count is the owner's; the matrices hold four teams whatever it says.
    return qBound(0, totalTeams, MAX_TEAMS_SUPPORTED_BY_BOX);
}
} // namespace

void TJumpseatInterface::DecodeSeatBytes(const quint8* teamBytes)
{
    for (int team = 1; team <= PlayingTeams(fTotalTeams); ++team)
        SeatboxProtocol::DecodeTeamSeats(teamBytes[team - 1], fBadSwitch[team], fPadsOrderedLtoR[team],
                                         fSeatStatus[team]);
}

void TJumpseatInterface::ExtractSeatInfoFromReport()
{
    Log("ExtractSeatInfoFromReport");
    DecodeSeatBytes(&fDataRD[2]);
}

void TJumpseatInterface::HandleJump()
{
    Log("HandleJump");
    ExtractSeatInfoFromReport();
    DoCallBack(cbJumpOccured);
}

void TJumpseatInterface::HandleSeatInfo()
{
    Log("HandleSeatInfo");
    ExtractSeatInfoFromReport();
    DoCallBack(cbSeatInfo);
}

void TJumpseatInterface::HandleForcedJump(const TFourBytes& fourBytes)
{
    Log("HandleForcedJump");
    const std::array<quint8, 4> bytes{fourBytes.b1, fourBytes.b2, fourBytes.b3, fourBytes.b4};
    DecodeSeatBytes(bytes.data());
    DoCallBack(cbJumpOccured);
}

void TJumpseatInterface::HandleDataFromVirtualSeats(const TFourByteArray& bytes)
{
    Log("HandleDataFromVirtualSeats");
    for (int team = 1; team <= PlayingTeams(fTotalTeams); ++team)
        for (int seat = 1; seat <= MAX_SEATS_PER_TEAM; ++seat)
            fSeatStatus[team][seat] = (bytes[team - 1] & (1u << (seat - 1))) != 0;
    DoCallBack(cbJumpOccured);
}

void TJumpseatInterface::HandleVersion()
{
    Log("HandleVersion");
    std::copy_n(fDataRD.begin() + 2, 4, fRetrievedVersion.begin());
    ExamineFirmwareFile();
    fFirmwareInstalled = FirmwareFlash::LevelFromVersionDigits(fRetrievedVersion); // unknown unless four digits
    DoCallBack(cbFirmwareLevelUpdate);
}

void TJumpseatInterface::ReadPropertyLines()
{
    Log("ReadPropertyLines");
    fSettingPropertyLines = false;
    fPropertyLine1.clear();
    fPropertyLine2.clear();
    fDataWR[2] = 1;
    WriteToDevice(CMD_GETPROPERTY);
}

void TJumpseatInterface::WritePropertyLines(const QString& line1, const QString& line2)
{
    Log("WritePropertyLines");
    fLastPropertyLineGroup = 0;
    fSettingPropertyLines = true;
    fPropertyLine1 = line1;
    fPropertyLine2 = line2;
    fLastPropertyLineGroup = 1;
    SendPropertyGroup(1);
}

void TJumpseatInterface::SendPropertyGroup(int group)
{
    std::fill_n(fDataWR.begin(), BYTES_IN_OUT_NORMAL, quint8(0));
    fDataWR[2] = quint8(group);
    const QByteArray chars = SeatboxProtocol::PropertyGroupBytes(fPropertyLine1, fPropertyLine2, group);
    std::copy(chars.begin(), chars.end(), fDataWR.begin() + 3);
    if (!WriteToDevice(CMD_SETPROPERTY))
        fLastPropertyLineGroup = 0; // no box to answer: the write is over
}

void TJumpseatInterface::HandlePropertyOf()
{
    Log("HandlePropertyOf");
    if (fSettingPropertyLines) {
        // Each acknowledgement asks for the next group; one that comes when no write is in
        // progress (counter 0) does not start the write over.
        if (fLastPropertyLineGroup == 0)
            return;
        if (fLastPropertyLineGroup >= SeatboxProtocol::OWNER_LINE_GROUPS) {
            fLastPropertyLineGroup = 0;
            return;
        }
        SendPropertyGroup(++fLastPropertyLineGroup);
        return;
    }
    const int group = fDataRD[2];
    if (group < 1 || group > SeatboxProtocol::OWNER_LINE_GROUPS)
        return; // not a group the box stores: the read goes no further
    SeatboxProtocol::AppendPropertyGroup(&fDataRD[3], group, fPropertyLine1, fPropertyLine2);
    if (group < SeatboxProtocol::OWNER_LINE_GROUPS) {
        fDataWR[2] = quint8(group + 1);
        WriteToDevice(CMD_GETPROPERTY);
    } else {
        DoCallBack(cbPropertyOfAvailable);
    }
}

void TJumpseatInterface::HandleBaseSpeakerFrequency()
{
    Log("HandleBaseSpeakerFrequency");
    fBaseSpeakerFrequency = fDataRD[2] * 256 + fDataRD[3];
    DoCallBack(cbBaseSpeakerFrequency);
}

void TJumpseatInterface::HandleSpeakerVolume()
{
    Log("HandleSpeakerVolume");
    fSpeakerVolume = quint8(fDataRD[2] + 1);
    DoCallBack(cbSpeakerVolume);
}

void TJumpseatInterface::HandleLEDBrightness()
{
    Log("HandleLEDBrightness");
    fLEDBrightness = quint8(fDataRD[2] + 1);
    DoCallBack(cbLEDBrightness);
}

void TJumpseatInterface::HandleLCDBrightness()
{
    Log("HandleLCDBrightness");
    fLCDBrightness = quint8(fDataRD[2] + 1);
    DoCallBack(cbLCDBrightness);
}

void TJumpseatInterface::HandleBatterySaver()
{
    Log("HandleBatterySaver");
    fBatterySaver = fDataRD[2] == 1;
    DoCallBack(cbBatterySaver);
}

void TJumpseatInterface::HandleLockFirstJump()
{
    Log("HandleLockFirstJump");
    fLockPrejump = fDataRD[2] == 1;
    DoCallBack(cbLockFirstJump);
}

void TJumpseatInterface::HandleAudioCue()
{
    Log("HandleAudioCue");
    fAudioCueIndex = fDataRD[2];
    DoCallBack(cbAudioCue);
}

void TJumpseatInterface::HandleDelayToArm()
{
    Log("HandleDelayToArm");
    fDelayToArmIndex = fDataRD[2];
    DoCallBack(cbDelayToArm);
}

void TJumpseatInterface::HandleSeatOffParms()
{
    Log("HandleSeatOffParms");
    fSeatOffClicks = fDataRD[2];
    fSeatOffSecondsIndex = fDataRD[3];
    DoCallBack(cbSeatOffParms);
}

void TJumpseatInterface::HandleQuizStyle()
{
    Log("HandleQuizStyle");
    fQuizStyleIndex = fDataRD[2];
    DoCallBack(cbQuizStyle);
}

void TJumpseatInterface::HandleSwitchType()
{
    Log("HandleSwitchType");
    fSwitchTypeIndex = fDataRD[2];
    DoCallBack(cbSwitchType);
}

void TJumpseatInterface::HandlePadArrangement()
{
    Log("HandlePadArrangement");
    fPadArrangement = fDataRD[2];
    DoCallBack(cbPadArrangement);
}

void TJumpseatInterface::HandleJumpSound()
{
    Log("HandleJumpSound");
    fJumpSoundIndex = fDataRD[2];
    DoCallBack(cbJumpSound);
}

void TJumpseatInterface::HandleAutostartClock()
{
    Log("HandleAutostartClock");
    fAutoStartClockIndex = fDataRD[2];
    DoCallBack(cbAutoStartClock);
}

void TJumpseatInterface::HandleTimeoutMusic()
{
    Log("HandleTimeoutMusic");
    fTimeoutMusicIndex = fDataRD[2];
    DoCallBack(cbTimeoutMusic);
}

void TJumpseatInterface::HandleWireless()
{
    Log("HandleWireless");
    fWirelessInstalled = fDataRD[2] == 1;
    fWirelessStrengthIndex = fDataRD[3];
    DoCallBack(cbWirelessStrength);
}

void TJumpseatInterface::HandleConsoleBtn(bool pressed)
{
    Log("HandleConsoleBtn");
    DoCallBack(pressed ? cbConsoleBtnPressed : cbConsoleBtnReleased);
}

void TJumpseatInterface::HandleDebugInfo()
{
    Log("HandleDebugInfo");
    DoCallBack(cbDebugInfo);
}

void TJumpseatInterface::HandleBootQuery()
{
    Log("HandleBootQuery");
    fFlashTotMemRegions = quint8(SeatboxProtocol::ParseBootQuery(fDataRD, fFlashParms));
}
