#pragma once
#include "platform/DriveProvider.h"
#include <vector>

// Drives for tests: each is a folder that the test inserts, removes and makes hard to eject.
// An unmount that succeeds takes the drive out of the list, as the system's would; the folder
// and its files stay, so that the test can look at what was left on the drive.
class TFolderDriveProvider : public TDriveProvider
{
    Q_OBJECT
public:
    explicit TFolderDriveProvider(QObject* parent = nullptr) : TDriveProvider(parent) {}

    // folder becomes a drive at the end of the list (with a trailing '/' as its root); signals it.
    QString Insert(const QString& folder, bool removable = true);
    void Remove(const QString& folder);                // pulled out without ejecting; signals it
    void SetBusy(const QString& folder, int failures); // the next unmount attempts that fail; -1 all
    void SetEjectFails(const QString& folder, bool fails);

    qint32 UnmountAttempts(const QString& folder) const;
    bool Ejected(const QString& folder) const; // powered down since its last insertion

    QStringList DriveRoots() override;
    bool IsRemovable(const QString& root) override;
    bool UnmountVolume(const QString& root) override;
    bool EjectMedia(const QString& root) override;

private:
    struct TDrive
    {
        QString root;
        bool removable = true;
        bool present = false;
        bool unmounted = false;
        bool ejected = false;
        bool ejectFails = false;
        qint32 busy = 0;
        qint32 attempts = 0;
    };
    static QString RootOf(const QString& folder);
    TDrive* Find(const QString& folder);
    const TDrive* Find(const QString& folder) const;

    std::vector<TDrive> fDrives; // every drive ever inserted, in insertion order
};
