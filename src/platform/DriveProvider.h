#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// What the removable-drive watcher needs of the system: the roots of the drives present, whether
// a drive is removable, the two steps of ejecting it, and a signal when a device comes or goes.
// A root is a folder path with a trailing '/', so that root + file name is a path on the drive.
// The real provider watches the mount table; tests use folders that stand for drives.
class TDriveProvider : public QObject
{
    Q_OBJECT
public:
    explicit TDriveProvider(QObject* parent = nullptr) : QObject(parent) {}

    virtual QStringList DriveRoots() = 0;              // in the order the system lists them
    virtual bool IsRemovable(const QString& root) = 0; // false for a root that is not present
    virtual bool IsPresent(const QString& root) { return DriveRoots().contains(root); }
    // One attempt to release the drive's file system; false while a file on it is in use.
    virtual bool UnmountVolume(const QString& root) = 0;
    // Asks the drive to power down once it is unmounted, so that it may be pulled out.
    virtual bool EjectMedia(const QString& root) = 0;

signals:
    // The strings describe the device as far as the provider knows it; no owner relies on them.
    void DeviceArrived(const QString& devType, const QString& driverName, const QString& friendlyName);
    void DeviceRemoved(const QString& devType, const QString& driverName, const QString& friendlyName);
};

// The provider a watcher uses when it is given none; null means the real mount-table provider.
// Whole-program tests install a folder provider here before the program creates its watcher.
extern TDriveProvider* gDriveProvider;
