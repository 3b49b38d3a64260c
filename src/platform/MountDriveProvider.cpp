#include "platform/MountDriveProvider.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

const QString kUdisks = QStringLiteral("udisksctl");
constexpr int kStartTimeout = 3000;
constexpr int kRunTimeout = 15000; // an unmount flushes the drive's pending writes first

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

QString FriendlyName(const TMountEntry& entry)
{
    const QStorageInfo storage(entry.mountPoint);
    const QString label = storage.isValid() ? storage.name() : QString();
    return label.isEmpty() ? QFileInfo(entry.mountPoint).fileName() : label;
}

} // namespace

TMountDriveProvider::TMountDriveProvider(QObject* parent, const QString& mountsPath, const QString& sysRoot)
    : TDriveProvider(parent), fMountsPath(mountsPath), fSysRoot(sysRoot), fRunner(&TMountDriveProvider::RunProcess)
{
    fKnown = ReadDrives();
    StartWatch();
}

TMountDriveProvider::~TMountDriveProvider()
{
    delete fNotifier; // before its descriptor goes
    if (fWatchFd >= 0)
        ::close(fWatchFd);
}

void TMountDriveProvider::StartWatch()
{
    fWatchFd = ::open(QFile::encodeName(fMountsPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fWatchFd < 0)
        return;
    // The mount table signals a change as POLLPRI, which Qt reports as an exception event.
    fNotifier = new QSocketNotifier(fWatchFd, QSocketNotifier::Exception, this);
    connect(fNotifier, &QSocketNotifier::activated, this, &TMountDriveProvider::Refresh);
}

QString TMountDriveProvider::UnescapeField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
            IsOctal(field[i + 3])) {
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

QList<TMountEntry> TMountDriveProvider::ParseMounts(const QByteArray& text)
{
    QList<TMountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        entries.append({UnescapeField(fields[0]), UnescapeField(fields[1]), UnescapeField(fields[2])});
    }
    return entries;
}

QString TMountDriveProvider::RootOf(const QString& mountPoint)
{
    return mountPoint.endsWith(QLatin1Char('/')) ? mountPoint : mountPoint + QLatin1Char('/');
}

QList<TMountEntry> TMountDriveProvider::ReadDrives() const
{
    QFile file(fMountsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMountEntry> drives;
    for (const TMountEntry& entry : ParseMounts(file.readAll())) {
        if (!entry.device.startsWith(QLatin1String("/dev/")))
            continue; // proc, tmpfs, network shares and the like are not drives
        auto same = std::find_if(drives.begin(), drives.end(),
                                 [&](const TMountEntry& d) { return d.mountPoint == entry.mountPoint; });
        if (same != drives.end())
            *same = entry; // a later mount over the same folder hides the earlier one
        else
            drives.append(entry);
    }
    return drives;
}

QStringList TMountDriveProvider::DriveRoots()
{
    QStringList roots;
    for (const TMountEntry& entry : ReadDrives())
        roots.append(RootOf(entry.mountPoint));
    return roots;
}

QString TMountDriveProvider::DeviceOfRoot(const QString& root) const
{
    for (const TMountEntry& entry : ReadDrives())
        if (RootOf(entry.mountPoint) == root)
            return entry.device;
    return QString();
}

QString TMountDriveProvider::DiskOf(const QString& device) const
{
    // Links such as /dev/disk/by-uuid/... lead to the kernel's own name.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    if (name.isEmpty())
        return QString();
    const QDir block(fSysRoot + QStringLiteral("/block"));
    if (block.exists(name))
        return name;
    // A partition is a folder inside its disk's folder, holding a "partition" file.
    for (const QString& disk : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(block.filePath(disk + QLatin1Char('/') + name + QStringLiteral("/partition"))))
            return disk;
    return QString();
}

bool TMountDriveProvider::IsRemovable(const QString& root)
{
    const QString disk = DiskOf(DeviceOfRoot(root));
    if (disk.isEmpty())
        return false;
    QFile flag(fSysRoot + QStringLiteral("/block/") + disk + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

bool TMountDriveProvider::UnmountVolume(const QString& root)
{
    const QString device = DeviceOfRoot(root);
    if (device.isEmpty())
        return false;
    // No user interaction: a password prompt would hold the program until the run times out.
    if (fRunner(kUdisks, {QStringLiteral("unmount"), QStringLiteral("--no-user-interaction"), QStringLiteral("-b"),
                          device}) != 0)
        return false;
    fUnmounted.insert(root, device);
    return true;
}

bool TMountDriveProvider::EjectMedia(const QString& root)
{
    const QString mounted = DeviceOfRoot(root);
    const QString device = mounted.isEmpty() ? fUnmounted.value(root) : mounted;
    if (device.isEmpty())
        return false;
    const QString disk = DiskOf(device);
    const QString target = disk.isEmpty() ? device : QStringLiteral("/dev/") + disk;
    return fRunner(kUdisks, {QStringLiteral("power-off"), QStringLiteral("--no-user-interaction"), QStringLiteral("-b"),
                             target}) == 0;
}

int TMountDriveProvider::RunProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(kStartTimeout))
        return -1;
    if (!process.waitForFinished(kRunTimeout)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TMountDriveProvider::Refresh()
{
    const QList<TMountEntry> now = ReadDrives();
    auto has = [](const QList<TMountEntry>& list, const TMountEntry& e) {
        return std::any_of(list.begin(), list.end(),
                           [&](const TMountEntry& x) { return x.mountPoint == e.mountPoint && x.device == e.device; });
    };
    const QList<TMountEntry> before = std::exchange(fKnown, now);
    for (const TMountEntry& gone : before)
        if (!has(now, gone)) // what we unmounted stays known: its power-off comes after this
            emit DeviceRemoved(gone.device, gone.fsType, QFileInfo(gone.mountPoint).fileName());
    for (const TMountEntry& added : now)
        if (!has(before, added)) {
            fUnmounted.remove(RootOf(added.mountPoint));
            emit DeviceArrived(added.device, added.fsType, FriendlyName(added));
        }
}
