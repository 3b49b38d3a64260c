#include "tournament/UsbClass.h"
#include "platform/Dialogs.h"
#include "platform/MountDriveProvider.h"
#include "tournament/ControlFile.h"
#include <QFileInfo>
#include <QThread>

TUsbClass::TUsbClass(QObject* parent, TDriveProvider* provider) : QObject(parent)
{
    fProvider = provider ? provider : gDriveProvider;
    if (!fProvider)
        fProvider = new TMountDriveProvider(this);
    fWaiter = [](int milliseconds) { QThread::msleep(milliseconds); };
    connect(fProvider, &TDriveProvider::DeviceArrived, this,
            [this](const QString& t, const QString& d, const QString& f) { WMDeviceChange(true, t, d, f); });
    connect(fProvider, &TDriveProvider::DeviceRemoved, this,
            [this](const QString& t, const QString& d, const QString& f) { WMDeviceChange(false, t, d, f); });
    fInitialDrives = GetDriveLetters();
}

TUsbClass::~TUsbClass() = default;

void TUsbClass::WMDeviceChange(bool arrival, const QString& devType, const QString& driverName,
                               const QString& friendlyName)
{
    const TOnUsbChangeEvent& handler = arrival ? FOnUsbInsertion : FOnUsbRemoval;
    if (handler)
        handler(this, devType, driverName, friendlyName);
}

QStringList TUsbClass::GetDriveLetters() const
{
    return fProvider->DriveRoots();
}

bool TUsbClass::IsRemoveableDrive(const QString& root) const
{
    return fProvider->IsRemovable(root);
}

bool TUsbClass::RemoveableDriveAttached(const QString& controlFileName)
{
    // While the refusal of a control file is on screen the owners' timer keeps ticking; those
    // ticks find nothing rather than asking again.
    if (fShowingRefusal)
        return false;
    for (const QString& drive : GetDriveLetters()) {
        if (fInitialDrives.contains(drive) || !IsRemoveableDrive(drive))
            continue;
        const bool taken = fDriveLetter.isEmpty() ? QFileInfo::exists(drive + controlFileName) : drive == fDriveLetter;
        if (!taken)
            continue;
        fDriveLetter = drive;
        ReadControlFile(drive + controlFileName);
        return true;
    }
    return false;
}

void TUsbClass::ReadControlFile(const QString& fileName)
{
    TControlFile control;
    const bool safe = control.Read(fileName);
    fActiveDirectory = control.ActiveDirectory();
    fActiveSchedule = control.ActiveSchedule();
    if (fActiveDirectory.isEmpty() || fActiveSchedule.isEmpty() ||
        !QFileInfo::exists(fDriveLetter + fActiveDirectory + QLatin1Char('/') + fActiveSchedule +
                           QStringLiteral(".schedule.xml")))
        fActiveSchedule.clear();
    if (safe)
        return;
    fShowingRefusal = true;
    TDialogs::Warning(QStringLiteral("Flash Drive"), control.RefusedMessage());
    fShowingRefusal = false;
}

bool TUsbClass::OpenVolume() const
{
    return !fDriveLetter.isEmpty() && fProvider->IsPresent(fDriveLetter);
}

bool TUsbClass::LockVolume()
{
    // A file open on the drive keeps it busy; the operator may close it while we retry.
    for (qint32 attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
        if (fProvider->UnmountVolume(fDriveLetter))
            return true;
        fWaiter(LOCK_RETRY_MS);
    }
    return false;
}

bool TUsbClass::AutoEjectVolume()
{
    return fProvider->EjectMedia(fDriveLetter);
}

TEjectFlashDrive TUsbClass::EjectVolume()
{
    if (!OpenVolume())
        return efdInvalidHandle;
    // Unmounting is the lock and the dismount in one: it succeeds only when nothing is in use.
    if (!LockVolume())
        return efdInvalidHandle;
    return AutoEjectVolume() ? efdAutoEject : efdRemoveSafely;
}
