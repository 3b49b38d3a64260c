#include "platform/FolderDriveProvider.h"
#include <QDir>

QString TFolderDriveProvider::RootOf(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

TFolderDriveProvider::TDrive* TFolderDriveProvider::Find(const QString& folder)
{
    return const_cast<TDrive*>(std::as_const(*this).Find(folder));
}

const TFolderDriveProvider::TDrive* TFolderDriveProvider::Find(const QString& folder) const
{
    const QString root = RootOf(folder);
    for (const TDrive& d : fDrives)
        if (d.root == root)
            return &d;
    return nullptr;
}

QString TFolderDriveProvider::Insert(const QString& folder, bool removable)
{
    TDrive* drive = Find(folder);
    if (!drive) {
        fDrives.push_back({});
        drive = &fDrives.back();
        drive->root = RootOf(folder);
    }
    const QString root = drive->root;
    *drive = TDrive{root, removable, true};
    emit DeviceArrived(QStringLiteral("folder"), QString(), root);
    return root;
}

void TFolderDriveProvider::Remove(const QString& folder)
{
    TDrive* drive = Find(folder);
    if (!drive || !drive->present)
        return;
    drive->present = false;
    emit DeviceRemoved(QStringLiteral("folder"), QString(), drive->root);
}

void TFolderDriveProvider::SetBusy(const QString& folder, int failures)
{
    if (TDrive* drive = Find(folder))
        drive->busy = failures;
}

void TFolderDriveProvider::SetEjectFails(const QString& folder, bool fails)
{
    if (TDrive* drive = Find(folder))
        drive->ejectFails = fails;
}

qint32 TFolderDriveProvider::UnmountAttempts(const QString& folder) const
{
    const TDrive* drive = Find(folder);
    return drive ? drive->attempts : 0;
}

bool TFolderDriveProvider::Ejected(const QString& folder) const
{
    const TDrive* drive = Find(folder);
    return drive && drive->ejected;
}

QStringList TFolderDriveProvider::DriveRoots()
{
    QStringList roots;
    for (const TDrive& d : fDrives)
        if (d.present)
            roots.append(d.root);
    return roots;
}

bool TFolderDriveProvider::IsRemovable(const QString& root)
{
    const TDrive* drive = Find(root);
    return drive && drive->present && drive->removable;
}

bool TFolderDriveProvider::UnmountVolume(const QString& root)
{
    TDrive* drive = Find(root);
    if (!drive || !drive->present)
        return false;
    ++drive->attempts;
    if (drive->busy != 0) {
        if (drive->busy > 0)
            --drive->busy;
        return false;
    }
    drive->present = false;
    drive->unmounted = true;
    emit DeviceRemoved(QStringLiteral("folder"), QString(), drive->root);
    return true;
}

bool TFolderDriveProvider::EjectMedia(const QString& root)
{
    TDrive* drive = Find(root);
    if (!drive || !drive->unmounted || drive->ejectFails)
        return false;
    drive->ejected = true;
    return true;
}
