#include "seatbox/JumpseatInterface.h"
#include "common/DebugLog.h"
#include "platform/PelloraApplication.h"
#include "seatbox/ReadWorker.h"
#include <QThread>
#include <QTimer>

namespace {
const char* const TOO_MANY_BOXES =
    "Only one Orvalis Pellora device may be attached at a time. Please unplug extra devices.";
}

TJumpseatInterface::TJumpseatInterface(const QString& appDir, TDriverForm form, const THidFunctions* hid,
                                       QObject* parent)
    : QObject(parent), fAppDir(appDir), fForm(form), fHID(hid)
{
    Log("Create");
    fAttachDetachTimer = new QTimer(this);
    fAttachDetachTimer->setInterval(ATTACH_INTERVAL);
    connect(fAttachDetachTimer, &QTimer::timeout, this, &TJumpseatInterface::CheckAttachDetach);
    fPadsOrderedLtoR.fill(true);
    fSwitchInfoIndex = qint8(::ComboIndexFromSwitchTypeID(DEFAULT_SWITCH_INFO_ID));
    fWaiter = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
    fErrorReporter = &TPelloraApplication::ReportUnhandledError;
    for (int slot = 0; slot < TOTAL_CALLBACKS; ++slot)
        SetCallBack(this, "DoNothingCallBack", TCallBacks(slot));
    if (!fHID.Available())
        dbg->Add(QStringLiteral("TJumpseatInterface: no hidapi library (libhidapi-hidraw.so.0 or "
                                "libhidapi-libusb.so.0) could be loaded; no seat box can be attached"));
}

TJumpseatInterface::~TJumpseatInterface()
{
    Log("Destroy");
    fActive = false;
    fAttachDetachTimer->stop();
    CloseDevice();
}

void TJumpseatInterface::Log(const char* name) const
{
    dbg->Add(QStringLiteral("TJumpseatInterface.") + QLatin1String(name));
}

// --- binding ----------------------------------------------------------------------------------

void TJumpseatInterface::SetCallBack(QObject* instance, const char* methodName, TCallBacks slot)
{
    Log("SetCallBack");
    if (slot >= TOTAL_CALLBACKS)
        return;
    int index = -1;
    if (instance && methodName) {
        const QByteArray signature = QByteArray(methodName) + "(TJumpseatInterface*)";
        index = instance->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    }
    if (index < 0) {
        const int own = staticMetaObject.indexOfMethod("DoNothingCallBack(TJumpseatInterface*)");
        fCallBacks[slot] = TCallBack{this, staticMetaObject.method(own)};
    } else {
        fCallBacks[slot] = TCallBack{instance, instance->metaObject()->method(index)};
    }
}

void TJumpseatInterface::DoCallBack(TCallBacks slot)
{
    Log("DoCallBack");
    if (slot >= TOTAL_CALLBACKS)
        return;
    const TCallBack callBack = fCallBacks[slot]; // the handler may bind the slot anew
    QObject* target = callBack.instance.data();
    if (!target || !callBack.method.isValid())
        return; // an owner that is gone hears nothing
    callBack.method.invoke(target, Qt::DirectConnection, Q_ARG(TJumpseatInterface*, this));
}

void TJumpseatInterface::DoNothingCallBack(TJumpseatInterface*)
{
    Log("DoNothingCallBack");
}

void TJumpseatInterface::SetActive(bool flag)
{
    Log("SetActive");
    if (flag)
        fAttachDetachTimer->start();
    else
        fAttachDetachTimer->stop();
}

void TJumpseatInterface::SetAttachInterval(int milliseconds)
{
    fAttachDetachTimer->setInterval(milliseconds);
}

int TJumpseatInterface::AttachInterval() const
{
    return fAttachDetachTimer->interval();
}

bool TJumpseatInterface::Polling() const
{
    return fAttachDetachTimer->isActive();
}

bool TJumpseatInterface::BoxCheckedOut() const
{
    return fTotalAttached == 1;
}

// --- attach and detach ------------------------------------------------------------------------

void TJumpseatInterface::CheckAttachDetach()
{
    Log("CheckAttachDetach");
    fAttachDetachTimer->stop();
    fAttachType = atNone;
    QList<THidDeviceRecord> boxes;
    for (const THidDeviceRecord& record : fHID.Enumerate(VID))
        if (record.vendorId == VID && SeatboxProtocol::AttachTypeOfProduct(record.productId, fForm) != atNone)
            boxes.append(record);
    const quint8 count = quint8(qMin<qsizetype>(boxes.size(), 255));
    if (count == fTotalAttached && !fCountForgotten) {
        fAttachDetachTimer->start();
        return;
    }
    fCountForgotten = false;
    fTotalAttached = count;
    if (count == 0) {
        fTooManyWarning = false;
        fAttachDetachTimer->start();
        DoCallBack(cbDeviceChange);
    } else if (count == 1) {
        fTooManyWarning = false;
        OpenCountedBox(boxes.first());
    } else {
        fAttachDetachTimer->start();
        if (!fTooManyWarning) {
            fTooManyWarning = true;
            ReportError(QString::fromLatin1(TOO_MANY_BOXES));
        }
    }
}

void TJumpseatInterface::OpenCountedBox(const THidDeviceRecord& record)
{
    CloseDevice(); // a poll run by hand while a box is open must not leak its handle and worker
    fActiveDevice = record;
    fDevice = fHID.Open(VID, record.productId, record.serialNumber);
    if (!fDevice) {
        // The box may still be starting up: poll again and retry instead of giving up on it.
        dbg->Add(QStringLiteral("TJumpseatInterface.CheckAttachDetach: the seat box could not be opened"));
        ForgetCount();
        fAttachDetachTimer->start();
        return;
    }
    fAttachType = SeatboxProtocol::AttachTypeOfProduct(record.productId, fForm);
    fBytesInOut = SeatboxProtocol::ReportLengthOf(fAttachType);
    // Set here, before the worker runs, so that a stop that comes first is never lost.
    fActive = true;
    const quint32 generation = ++fReadGeneration;
    fReadTask = std::make_unique<TReadWorker>(
        fHID, fDevice, fBytesInOut, fReadWait, fActive, this,
        [this, generation](int result, const QByteArray& report) { ReadDone(generation, result, report); });
    ReadFromDevice();
    if (SeatboxProtocol::IsBootloaderKind(fAttachType)) {
        ProgramFlashStart();
        return;
    }
    DoCallBack(cbDeviceChange);
    if (fAttachType == atConsole || fAttachType == atConsoleII)
        SynchronizeDeviceWithHost();
}

void TJumpseatInterface::CloseDevice()
{
    if (fReadTask) {
        fReadTask->Stop();
        fReadTask.reset();
    }
    ++fReadGeneration; // a hand-over still queued belongs to the closed box
    if (fDevice) {
        fHID.Close(fDevice);
        fDevice = nullptr;
    }
    fLastPropertyLineGroup = 0; // an owner-line write in progress is abandoned
}

void TJumpseatInterface::ForgetCount()
{
    fTotalAttached = 0;
    fCountForgotten = true;
}

void TJumpseatInterface::ReportError(const QString& message)
{
    if (fErrorReporter)
        fErrorReporter(message);
}

// --- reading ----------------------------------------------------------------------------------

void TJumpseatInterface::ReadFromDevice()
{
    Log("ReadDevice");
    if (fReadTask)
        fReadTask->RequestRead();
}

void TJumpseatInterface::ReadDone(quint32 generation, int result, const QByteArray& report)
{
    if (generation != fReadGeneration)
        return;
    if (!fActive) {
        CloseDevice();
        return;
    }
    if (result < 0) {
        // Detached or failed. The count is forgotten so that a box that comes back before the
        // next poll (a reboot into the bootloader) is opened, and a box that is gone is reported.
        fActive = false;
        CloseDevice();
        ForgetCount();
        fAttachDetachTimer->start();
        return;
    }
    const int length = int(qMin<qsizetype>(report.size(), USB_REPORT_SIZE - 1));
    std::copy_n(reinterpret_cast<const quint8*>(report.constData()), length, fDataRD.begin() + 1);
    ProcessReadData();
}

void TJumpseatInterface::ProcessReadData()
{
    Log("ProcessReadData");
    ++fReportsReceived;
    // The next read starts even when an owner's handler throws (its error goes on to the
    // program's handler of unhandled errors); otherwise the box would never be read again.
    struct TNextRead
    {
        TJumpseatInterface* driver;
        ~TNextRead() { driver->ReadFromDevice(); }
    } nextRead{this};
    if (SeatboxProtocol::IsRunModeKind(fAttachType)) {
        DispatchRunModeEvent();
    } else if (fDataRD[1] == CMD_BOOT_QUERY_DEVICE) {
        HandleBootQuery();
        if (fFlashInProgress)
            ProgramFlashContinue();
    }
}

void TJumpseatInterface::DispatchRunModeEvent()
{
    switch (fDataRD[1]) {
    case CMD_JUMP: HandleJump(); break;
    case CMD_SEATINFO: HandleSeatInfo(); break;
    case CMD_VERSION:
        HandleVersion();
        // A write of the owner lines in progress is not broken off by a read.
        if (!WritingPropertyLines())
            ReadPropertyLines();
        break;
    case CMD_PROP_ACK: HandlePropertyOf(); break;
    case CMD_BEEP_SUPPORT: DoCallBack(cbBeepSupport); break;
    case CMD_ALL_RESEATED: DoCallBack(cbAllReseated); break;
    case CMD_SPKFREQ: HandleBaseSpeakerFrequency(); break;
    case CMD_SPKVOLUME: HandleSpeakerVolume(); break;
    case CMD_LEDBRIGHT: HandleLEDBrightness(); break;
    case CMD_LCDBRIGHT: HandleLCDBrightness(); break;
    case CMD_BATTERYSAVER: HandleBatterySaver(); break;
    case CMD_LOCKFIRSTJUMP: HandleLockFirstJump(); break;
    case CMD_AUDIOCUE: HandleAudioCue(); break;
    case CMD_DELAYTOARM: HandleDelayToArm(); break;
    case CMD_SEATOFFPARMS: HandleSeatOffParms(); break;
    case CMD_QUIZSTYLE: HandleQuizStyle(); break;
    case CMD_SWITCHTYPE: HandleSwitchType(); break;
    case CMD_PADARRANGE: HandlePadArrangement(); break;
    case CMD_JUMPSOUND: HandleJumpSound(); break;
    case CMD_AUTOANSWER: HandleAutostartClock(); break;
    case CMD_TIMEOUTMUSIC: HandleTimeoutMusic(); break;
    case CMD_WIRELESS: HandleWireless(); break;
    case CMD_BTN_PRESSED: HandleConsoleBtn(true); break;
    case CMD_BTN_RELEASED: HandleConsoleBtn(false); break;
    case CMD_DEBUGINFO:
        HandleDebugInfo();
        WriteToDevice(CMD_DEBUGREPLY);
        break;
    default: break; // CMD_DEVICE_ACK, CMD_NTHJUMP and unknown codes
    }
}

// --- writing ----------------------------------------------------------------------------------

bool TJumpseatInterface::WriteToDevice(quint8 command)
{
    Log("WriteReport");
    if (!BoxCheckedOut() || !fDevice)
        return false;
    fDataWR[0] = 0;
    fDataWR[1] = command;
    return fHID.Write(fDevice, fDataWR.data(), fBytesInOut) > 0;
}

void TJumpseatInterface::Disconnect()
{
    Log("Disconnect");
    WriteToDevice(CMD_DISCONNECT);
}

void TJumpseatInterface::SynchronizeDeviceWithHost()
{
    Log("SynchronizeDeviceWithHost");
    WriteToDevice(CMD_RESET);
    fWaiter(CONSECUTIVE_WRITES_DELAY);
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        fDataWR[1 + team] = fSeatMask[team];
    WriteToDevice(CMD_MASKSEATS);
    fWaiter(CONSECUTIVE_WRITES_DELAY);
}

// --- device information -----------------------------------------------------------------------

QString TJumpseatInterface::GetDevicePath() const
{
    Log("GetDevicePath");
    return BoxCheckedOut() ? fActiveDevice.path : QString();
}

quint16 TJumpseatInterface::GetVendor() const
{
    Log("GetVendor");
    return BoxCheckedOut() ? fActiveDevice.vendorId : 0;
}

quint16 TJumpseatInterface::GetProduct() const
{
    Log("GetProduct");
    return BoxCheckedOut() ? fActiveDevice.productId : 0;
}

quint16 TJumpseatInterface::GetReleaseNumber() const
{
    Log("GetReleaseNumber");
    return BoxCheckedOut() ? fActiveDevice.releaseNumber : 0;
}

QString TJumpseatInterface::GetSerialNumber() const
{
    Log("GetSerialNumber");
    return BoxCheckedOut() ? fActiveDevice.serialNumber : QString();
}

QString TJumpseatInterface::GetManufacturer() const
{
    Log("GetManufacturer");
    return BoxCheckedOut() ? fActiveDevice.manufacturer : QString();
}

QString TJumpseatInterface::GetProductName() const
{
    Log("GetProductName");
    return BoxCheckedOut() ? fActiveDevice.product : QString();
}

quint16 TJumpseatInterface::GetUsagePage() const
{
    Log("GetUsagePage");
    return BoxCheckedOut() ? fActiveDevice.usagePage : 0;
}

quint16 TJumpseatInterface::GetUsage() const
{
    Log("GetUsage");
    return BoxCheckedOut() ? fActiveDevice.usage : 0;
}
