#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TDriveProvider;

// The control file a drive carries in its root folder.
inline constexpr char FLASHDRIVE_CONTROL_FILE[] = "pl_control.ini";
// Ticks of the owners' one-second drive timer before they give up on a drive.
inline constexpr qint32 SECONDS_TO_WAIT_FOR_FLASH_DRIVE_LETTER = 30;

enum TEjectFlashDrive : quint8 { efdInvalidHandle, efdRemoveSafely, efdAutoEject };

// The removable-drive watcher of the match program and the command centre. It tells its owner
// when a device arrives or leaves, finds the newly inserted removable drive that carries the
// control file, reads which schedule the drive carries, and ejects that drive when the exchange
// is done. Drives present when the watcher was created are never taken; once a drive was
// taken, only a drive at that same root is taken again.
class TUsbClass : public QObject
{
    Q_OBJECT
public:
    using TOnUsbChangeEvent = std::function<void(TUsbClass* AObject, const QString& ADevType,
                                                 const QString& ADriverName, const QString& AFriendlyName)>;
    using TWaiter = std::function<void(int milliseconds)>;

    static constexpr qint32 LOCK_ATTEMPTS = 20;
    static constexpr qint32 LOCK_RETRY_MS = 500;

    // provider: where the drives come from; gDriveProvider or the system's mount table when none.
    explicit TUsbClass(QObject* parent = nullptr, TDriveProvider* provider = nullptr);
    ~TUsbClass() override;

    void SetOnUsbInsertion(TOnUsbChangeEvent handler) { FOnUsbInsertion = std::move(handler); }
    void SetOnUsbRemoval(TOnUsbChangeEvent handler) { FOnUsbRemoval = std::move(handler); }
    void SetWaiter(TWaiter waiter) { fWaiter = std::move(waiter); } // the pause between lock attempts

    // True when a suitable new drive is found; it then leaves the drive root and the control
    // file's values set. False, changing nothing, otherwise.
    bool RemoveableDriveAttached(const QString& controlFileName);
    // Ejects the drive found last; blocks while a busy drive is retried (about 10 s at most).
    TEjectFlashDrive EjectVolume();

    QString DriveLetter() const { return fDriveLetter; }         // root with trailing '/'; empty until found
    QString ActiveDirectory() const { return fActiveDirectory; } // folder on the drive, relative to its root
    QString ActiveSchedule() const { return fActiveSchedule; }   // empty when its schedule file is absent
    QStringList InitialDrives() const { return fInitialDrives; }
    TDriveProvider* Provider() const { return fProvider; }

private:
    void WMDeviceChange(bool arrival, const QString& devType, const QString& driverName, const QString& friendlyName);
    QStringList GetDriveLetters() const;
    bool IsRemoveableDrive(const QString& root) const;
    void ReadControlFile(const QString& fileName);
    bool OpenVolume() const;
    bool LockVolume();
    bool AutoEjectVolume();

    TDriveProvider* fProvider = nullptr;
    TOnUsbChangeEvent FOnUsbRemoval;
    TOnUsbChangeEvent FOnUsbInsertion;
    QString fActiveDirectory;
    QString fActiveSchedule;
    QString fDriveLetter;
    QStringList fInitialDrives;
    TWaiter fWaiter;
    bool fShowingRefusal = false;
};
