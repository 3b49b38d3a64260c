#pragma once
#include "platform/DriveProvider.h"
#include <QHash>
#include <QList>
#include <functional>

class QSocketNotifier;

// One line of the mount table.
struct TMountEntry
{
    QString device;     // "/dev/sdb1"
    QString mountPoint; // "/media/ann/STICK", spaces and tabs unescaped
    QString fsType;     // "vfat"
};

// The system's drives as the mount table lists them. The kernel flags a change of
// /proc/self/mounts as a priority event on the open file; each one re-reads the table and
// signals the roots that came and went. A drive is any mount of a block device under /dev;
// it is removable when its disk says so in /sys/block/<disk>/removable. Ejecting unmounts the
// file system and then powers the disk down through udisksctl, run without a shell.
class TMountDriveProvider : public TDriveProvider
{
    Q_OBJECT
public:
    // Runs program with arguments and gives its exit code, or -1 when it did not run to the end.
    using TRunner = std::function<int(const QString& program, const QStringList& arguments)>;

    explicit TMountDriveProvider(QObject* parent = nullptr,
                                 const QString& mountsPath = QStringLiteral("/proc/self/mounts"),
                                 const QString& sysRoot = QStringLiteral("/sys"));
    ~TMountDriveProvider() override;

    static QList<TMountEntry> ParseMounts(const QByteArray& text);
    static QString UnescapeField(const QByteArray& field); // the table's octal escapes such as \040
    static QString RootOf(const QString& mountPoint);      // with the trailing '/'

    // The disk a block device belongs to ("sdb" for /dev/sdb1 and for /dev/sdb); empty when
    // the system does not know the device.
    QString DiskOf(const QString& device) const;

    QStringList DriveRoots() override;
    bool IsRemovable(const QString& root) override;
    bool UnmountVolume(const QString& root) override;
    bool EjectMedia(const QString& root) override;

    void Refresh(); // re-reads the table and signals the changes; the watch calls it on each event
    void SetRunner(TRunner runner) { fRunner = std::move(runner); }

private:
    QList<TMountEntry> ReadDrives() const;
    QString DeviceOfRoot(const QString& root) const;
    static int RunProcess(const QString& program, const QStringList& arguments);
    void StartWatch();

    QString fMountsPath;
    QString fSysRoot;
    QList<TMountEntry> fKnown;          // the drives as last signalled
    QHash<QString, QString> fUnmounted; // root -> device of drives we unmounted, for the power-off
    TRunner fRunner;
    int fWatchFd = -1;
    QSocketNotifier* fNotifier = nullptr;
};
