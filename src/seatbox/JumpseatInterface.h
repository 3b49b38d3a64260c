#pragma once
#include "common/Constants.h"
#include "seatbox/HexFile.h"
#include "seatbox/HidApi.h"
#include "seatbox/SeatTables.h"
#include "seatbox/SeatboxProtocol.h"
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QTimer;
class TReadWorker;

// The callback slots, in the order owners and the driver share.
enum TCallBacks : quint8 {
    cbDeviceChange,
    cbFlashStart,
    cbFlashDone,
    cbFlashMissingInterfaceHex,
    cbFlashMissingConsoleHex,
    cbFlashMissingConsoleFMHex,
    cbJumpOccured,
    cbSeatInfo,
    cbFirmwareLevelUpdate,
    cbPropertyOfAvailable,
    cbBeepSupport,
    cbAllReseated,
    cbBaseSpeakerFrequency,
    cbSpeakerVolume,
    cbLEDBrightness,
    cbLCDBrightness,
    cbBatterySaver,
    cbQuizStyle,
    cbSwitchType,
    cbPadArrangement,
    cbJumpSound,
    cbAutoStartClock,
    cbTimeoutMusic,
    cbWirelessStrength,
    cbLockFirstJump,
    cbAudioCue,
    cbDelayToArm,
    cbSeatOffParms,
    cbConsoleBtnPressed,
    cbConsoleBtnReleased,
    cbDebugInfo,
};
constexpr int TOTAL_CALLBACKS = 31;

constexpr int ATTACH_INTERVAL = 1000;          // ms between polls for attached boxes
constexpr int CONSECUTIVE_WRITES_DELAY = 1000; // ms a console needs between RESET and MASKSEATS
constexpr int READ_WAIT = 100;                 // ms the read task waits in one read

// The seat-box driver: watches for boxes being attached and detached, opens the box when
// exactly one is attached, reads its reports on a worker thread and decodes them on the
// user-interface thread, writes commands, and calls its owner back through 31 slots bound by
// method name. Owners declare their handlers Q_INVOKABLE with the signature
// `void HandleX(TJumpseatInterface* sender)` and read what they need through the accessors.
//
// The lite programs and the configuration tool create it in the older form (dfOlder): it then
// knows only the interface, console and console FM, reads seats without the left-to-right
// reversal, and beeps at volume 10.
class TJumpseatInterface : public QObject
{
    Q_OBJECT
public:
    using TErrorReporter = std::function<void(const QString& message)>;
    using TWaiter = std::function<void(int milliseconds)>;

    // hid: the function table to use; the system's hidapi library when none is given.
    explicit TJumpseatInterface(const QString& appDir, TDriverForm form = dfFull, const THidFunctions* hid = nullptr,
                                QObject* parent = nullptr);
    ~TJumpseatInterface() override;

    // --- binding and life cycle ---------------------------------------------------------
    void SetCallBack(QObject* instance, const char* methodName, TCallBacks slot);
    void DoCallBack(TCallBacks slot);
    Q_INVOKABLE void DoNothingCallBack(TJumpseatInterface* sender);
    void SetActive(bool flag); // starts or stops polling for boxes
    bool BoxCheckedOut() const;
    void CheckAttachDetach(); // the poll; public so that tests can drive it

    // Injected for tests: the poll interval, the read task's wait, the blocking wait between a
    // console's synchronising writes, and where the "too many boxes" error goes (by default to
    // the program's handler of unhandled errors, after the current event).
    void SetAttachInterval(int milliseconds);
    int AttachInterval() const;
    void SetReadWait(int milliseconds) { fReadWait = milliseconds; }
    void SetWaiter(TWaiter waiter) { fWaiter = std::move(waiter); }
    void SetErrorReporter(TErrorReporter reporter) { fErrorReporter = std::move(reporter); }

    // --- reports ------------------------------------------------------------------------
    // Sends the output buffer with byte 0 = 0 and byte 1 = command; the caller placed the
    // parameters. False (nothing sent) unless exactly one box is counted and open. Bytes the
    // command does not name keep what the previous command left there: the box reads only the
    // bytes each command names, so they carry no meaning (the owner-line writer and the boot
    // packets clear the buffer where the box does read the rest).
    bool WriteToDevice(quint8 command);
    const TUSBReport& DataRD() const { return fDataRD; } // the last report, from position 1
    const TUSBReport& DataWR() const { return fDataWR; }
    qint32 ReportsReceived() const { return fReportsReceived; }
    qint32 ReportsSent() const { return fReportsSent; }

    // --- the open box -------------------------------------------------------------------
    TDriverForm Form() const { return fForm; }
    TAttachType AttachType() const { return fAttachType; }
    quint8 TotalAttached() const { return fTotalAttached; }
    int BytesInOut() const { return fBytesInOut; }
    bool Polling() const; // the poll timer runs
    bool DeviceOpen() const { return fDevice != nullptr; }
    const THidDeviceRecord& ActiveDevice() const { return fActiveDevice; }
    bool HidAvailable() const { return fHID.Available(); }
    QString GetDevicePath() const;
    quint16 GetVendor() const;
    quint16 GetProduct() const;
    quint16 GetReleaseNumber() const;
    QString GetSerialNumber() const;
    QString GetManufacturer() const;
    QString GetProductName() const;
    quint16 GetUsagePage() const;
    quint16 GetUsage() const;
    void Disconnect();
    void SynchronizeDeviceWithHost();

    // --- jumps from elsewhere -----------------------------------------------------------
    void HandleForcedJump(const TFourBytes& fourBytes);           // four team bytes as in a jump report
    void HandleDataFromVirtualSeats(const TFourByteArray& bytes); // bit s-1 of byte t-1: team t seat s

    // --- seating ------------------------------------------------------------------------
    qint32 GetTotalTeams() const { return fTotalTeams; }
    void SetTotalTeams(qint32 n) { fTotalTeams = n; }
    qint32 GetSeatsPerTeam() const { return fSeatsPerTeam; }
    void SetSeatsPerTeam(qint32 n) { fSeatsPerTeam = n; }
    qint8 GetSeatArrangementIndex() const { return fSeatArrangementIndex; }
    void SetSeatArrangementIndex(int index);
    qint8 GetSwitchInfoIndex() const { return fSwitchInfoIndex; }
    void SetSwitchInfoIndex(int index);
    qint32 GetSwitchInfoID() const;
    void SetSwitchInfoID(qint32 id);
    static qint32 IdFromSwitchTypeComboIndex(int index);
    static int ComboIndexFromSwitchTypeID(qint32 id);
    bool GetSeatsOrderedLtoRDEFAULT(int team) const;
    bool GetSeatsOrderedLtoR(int team) const;
    void SetSeatsOrderedLtoR(bool t1, bool t2, bool t3, bool t4);
    void SetSeatsOrderedLtoR(int t1, int t2, int t3, int t4); // nonzero: left to right
    TSwType GetSwitchType() const;
    TPullType GetPullupType() const;
    quint8 GetHardwareOptions() const;
    qint32 GetPadsPerString() const;
    qint32 GetJumpsToCollect() const { return fJumpsToCollect; }
    void SetJumpsToCollect(qint32 n) { fJumpsToCollect = n; }
    bool GetLockPrejump() const { return fLockPrejump; }
    void SetLockPrejump(bool flag) { fLockPrejump = flag; }
    qint32 GetPullupTweak() const { return fPullupTweak; }
    void SetPullupTweak(qint32 tweak) { fPullupTweak = tweak; }
    qint32 GetBeepFromBox() const { return fBeepFromBox; }
    void SetBeepFromBox(qint32 value) { fBeepFromBox = value; }

    // Seat status and bad switches, team 1..4 by seat or switch 1..5. An index outside these
    // raises EPelloraError. GetSeatStatus takes the seat in the order the quizzers sit (in the
    // older form: the matrix entry itself); the physical forms take the matrix entry.
    bool GetSeatStatus(int team, int seat) const;
    void SetSeatStatus(int team, int seat, bool value);
    bool GetSeatStatusPhysical(int team, int entry) const;
    void SetSeatStatusPhysical(int team, int entry, bool value);
    bool GetBadSwitch(int team, int sw) const;
    void SetBadSwitch(int team, int sw, bool flag);
    const TSeatStatus& SeatStatus() const { return fSeatStatus; }
    const TSeatMask& SeatMask() const { return fSeatMask; }

    // --- seat commands (false when no single box is open) -------------------------------
    bool UpdateSeatMask(const TSeatStatus& seatsToMask);
    bool ArmSeats();
    bool AdjustSeats();
    bool TestSeats();
    bool UnArmSeats();
    bool ReadSeats();
    bool SetLEDs(quint8 a, quint8 b, quint8 c, quint8 d);
    bool BeepDevice();
    bool BlankDeviceMedia();
    bool GetVersion();
    bool GetConfigurationValues();
    bool GetBeepSupport();
    bool RestoreFactorySettings();
    bool SendConfigValueToDevice(quint8 command, int value);
    bool SendConfigValueToDevice(quint8 command, bool flag); // sends 1 when the flag is false
    bool SendConfigValueToDevice(quint8 command, int value1, int value2);
    bool GetDebugInfo(quint8 item);
    bool GetAllDebugInfo();
    bool TestConsole(quint8 command, const TUSBReport& buffer);
    bool TestSteps(quint8 step);
    QString DebugInfoString() const;

    // --- owner lines --------------------------------------------------------------------
    void ReadPropertyLines();
    void WritePropertyLines(const QString& line1, const QString& line2);
    QString GetPropertyLine1() const { return fPropertyLine1; }
    QString GetPropertyLine2() const { return fPropertyLine2; }
    bool WritingPropertyLines() const { return fSettingPropertyLines && fLastPropertyLineGroup != 0; }

    // --- box settings as last reported ----------------------------------------------------
    // The configuration tool sets the copy to the value it sends, so that the driver holds the
    // box's setting without asking the box again.
    qint32 GetBaseSpeakerFrequency() const { return fBaseSpeakerFrequency; }
    void SetBaseSpeakerFrequency(qint32 hertz) { fBaseSpeakerFrequency = hertz; }
    quint8 GetSpeakerVolume() const { return fSpeakerVolume; }
    void SetSpeakerVolume(quint8 volume) { fSpeakerVolume = volume; } // sent with arm, adjust, test, beep
    quint8 GetLCDBrightness() const { return fLCDBrightness; }
    void SetLCDBrightness(quint8 level) { fLCDBrightness = level; }
    quint8 GetLEDBrightness() const { return fLEDBrightness; }
    void SetLEDBrightness(quint8 level) { fLEDBrightness = level; }
    bool GetBatterySaver() const { return fBatterySaver; }
    void SetBatterySaver(bool flag) { fBatterySaver = flag; }
    quint8 GetQuizStyleIndex() const { return fQuizStyleIndex; }
    void SetQuizStyleIndex(quint8 index) { fQuizStyleIndex = index; }
    quint8 GetSwitchTypeIndex() const { return fSwitchTypeIndex; }
    void SetSwitchTypeIndex(quint8 index) { fSwitchTypeIndex = index; }
    quint8 GetPadArrangement() const { return fPadArrangement; }
    void SetPadArrangement(quint8 code) { fPadArrangement = code; } // the code on the wire: 15, 14 or 10
    quint8 GetJumpSoundIndex() const { return fJumpSoundIndex; }
    void SetJumpSoundIndex(quint8 index) { fJumpSoundIndex = index; }
    quint8 GetAutoStartClockIndex() const { return fAutoStartClockIndex; }
    void SetAutoStartClockIndex(quint8 index) { fAutoStartClockIndex = index; }
    quint8 GetTimeoutMusicIndex() const { return fTimeoutMusicIndex; }
    void SetTimeoutMusicIndex(quint8 index) { fTimeoutMusicIndex = index; }
    bool GetWirelessInstalled() const { return fWirelessInstalled; }
    quint8 GetWirelessStrengthIndex() const { return fWirelessStrengthIndex; }
    void SetWirelessStrengthIndex(quint8 index) { fWirelessStrengthIndex = index; }
    quint8 GetAudioCueIndex() const { return fAudioCueIndex; }
    void SetAudioCueIndex(quint8 index) { fAudioCueIndex = index; }
    quint8 GetDelayToArmIndex() const { return fDelayToArmIndex; }
    void SetDelayToArmIndex(quint8 index) { fDelayToArmIndex = index; }
    quint8 GetSeatOffClicks() const { return fSeatOffClicks; }
    void SetSeatOffClicks(quint8 clicks) { fSeatOffClicks = clicks; }
    quint8 GetSeatOffSecondsIndex() const { return fSeatOffSecondsIndex; }
    void SetSeatOffSecondsIndex(quint8 index) { fSeatOffSecondsIndex = index; }

    // --- firmware (JumpseatFirmware.cpp; the update itself belongs to the firmware unit) ----
    bool FirmwareUpToDate() const;
    bool RebootToBootloader();
    bool ResetBootloader();
    bool ResetInterface();
    static qint32 StrTo2Or4Hex(const QString& text);
    bool RetrieveHexFile(const QString& fileName); // false when the file is unreadable or damaged
    void ProgramFlashStart();
    void ProgramFlashContinue();
    const std::array<quint8, 4>& RetrievedVersion() const { return fRetrievedVersion; }
    const TFirmwareLevel& FirmwareInstalled() const { return fFirmwareInstalled; }
    const TFirmwareLevel& FirmwareAvailable() const { return fFirmwareAvailable; }
    const TBootloaderQueryResults& FlashParms() const { return fFlashParms; }
    quint8 FlashTotMemRegions() const { return fFlashTotMemRegions; }
    bool FlashInProgress() const { return fFlashInProgress; }
    // The result of the last update, read by the flash callbacks: cbFlashDone fires for a
    // failure too, with FlashSucceeded false and FlashError saying what went wrong.
    bool FlashSucceeded() const { return fFlashSucceeded; }
    QString FlashError() const { return fFlashError; }
    const QByteArray& FlashMemRegionData(int region) const { return fFlashMemRegionData.at(region); }

private:
    struct TCallBack
    {
        QPointer<QObject> instance;
        QMetaMethod method;
    };

    // One read at a time: the next starts at the end of ProcessReadData, after the report was
    // decoded and its callback returned.
    void ReadFromDevice();
    void ProcessReadData();

    void Log(const char* name) const;
    void OpenCountedBox(const THidDeviceRecord& record);
    void CloseDevice();
    void ForgetCount(); // the next poll treats whatever it finds as a change
    void ReadDone(quint32 generation, int result, const QByteArray& report);
    void DispatchRunModeEvent();
    void ReportError(const QString& message);
    bool ValidTeam(int team) const;
    int EntryOfSeat(int team, int seat) const; // checks both indexes

    // Event decoders (JumpseatEvents.cpp).
    void ExtractSeatInfoFromReport();
    void DecodeSeatBytes(const quint8* teamBytes); // team 1 first, for the playing teams
    void HandleJump();
    void HandleSeatInfo();
    void HandleVersion();
    void HandlePropertyOf();
    void HandleBaseSpeakerFrequency();
    void HandleSpeakerVolume();
    void HandleLEDBrightness();
    void HandleLCDBrightness();
    void HandleBatterySaver();
    void HandleLockFirstJump();
    void HandleAudioCue();
    void HandleDelayToArm();
    void HandleSeatOffParms();
    void HandleQuizStyle();
    void HandleSwitchType();
    void HandlePadArrangement();
    void HandleJumpSound();
    void HandleAutostartClock();
    void HandleTimeoutMusic();
    void HandleWireless();
    void HandleConsoleBtn(bool pressed);
    void HandleDebugInfo();
    void HandleBootQuery();
    void ExamineFirmwareFile();       // the level of this kind's firmware file, at version time
    QString FirmwareFilePath() const; // this kind's firmware file, empty when there is none
    void BuildRegionImages(const THexFile& file);
    bool SendBootPacket(const std::array<quint8, 64>& packet);
    bool ProgramRegions();
    void RefuseFirmwareFile(const QString& error);
    void FailFlash(const QString& error);
    void SendPropertyGroup(int group);

    QString fAppDir;
    TDriverForm fForm = dfFull;
    THidApi fHID;
    THidDeviceRecord fActiveDevice;
    hid_device* fDevice = nullptr;
    std::atomic<bool> fActive{false};
    TAttachType fAttachType = atNone;
    qint32 fBytesInOut = BYTES_IN_OUT_NORMAL;
    QTimer* fAttachDetachTimer = nullptr;
    quint8 fTotalAttached = 0;
    bool fCountForgotten = false;
    std::unique_ptr<TReadWorker> fReadTask;
    quint32 fReadGeneration = 0;
    bool fTooManyWarning = false;
    TUSBReport fDataWR{};
    TUSBReport fDataRD{};
    std::array<TCallBack, TOTAL_CALLBACKS> fCallBacks;
    QString fPropertyLine1;
    QString fPropertyLine2;
    qint32 fLastPropertyLineGroup = 0;
    bool fSettingPropertyLines = false;
    qint32 fBaseSpeakerFrequency = 0;
    quint8 fSpeakerVolume = 0;
    quint8 fLCDBrightness = 0;
    quint8 fLEDBrightness = 0;
    bool fBatterySaver = false;
    quint8 fQuizStyleIndex = 0;
    quint8 fSwitchTypeIndex = 0;
    quint8 fPadArrangement = 0;
    quint8 fJumpSoundIndex = 0;
    quint8 fAutoStartClockIndex = 0;
    quint8 fTimeoutMusicIndex = 0;
    bool fWirelessInstalled = false;
    quint8 fWirelessStrengthIndex = 0;
    bool fLockPrejump = false;
    quint8 fAudioCueIndex = 0;
    quint8 fDelayToArmIndex = 0;
    quint8 fSeatOffClicks = 0;
    quint8 fSeatOffSecondsIndex = 0;
    std::array<quint8, 4> fRetrievedVersion{};
    TFirmwareLevel fFirmwareInstalled;
    TFirmwareLevel fFirmwareAvailable;
    TBootloaderQueryResults fFlashParms;
    std::array<QByteArray, MC_MAX_DATA_REGIONS> fFlashMemRegionData;
    quint8 fFlashTotMemRegions = 0;
    qint32 fTotalTeams = 2;
    qint32 fSeatsPerTeam = 4;
    qint32 fJumpsToCollect = 1;
    TSeatsLeftToRight fPadsOrderedLtoR{};
    qint8 fSeatArrangementIndex = DEFAULT_SEAT_ARRANGEMENT_INDEX;
    qint8 fSwitchInfoIndex = 0;
    qint32 fBeepFromBox = 2;
    TSeatMask fSeatMask{};
    TSeatStatus fSeatStatus{};
    TSeatStatus fBadSwitch{};
    bool fFlashInProgress = false;
    THexFile fFlashFile; // read and checked before the box is erased
    bool fFlashSucceeded = false;
    QString fFlashError;
    qint32 fPullupTweak = 0;
    qint32 fReportsReceived = 0;
    qint32 fReportsSent = 0;

    int fReadWait = READ_WAIT;
    TWaiter fWaiter;
    TErrorReporter fErrorReporter;
};
