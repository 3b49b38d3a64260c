#include "platform/MountDriveProvider.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A mount table and a /sys tree written into a temporary folder; nothing is really mounted.
class tst_MountDriveProvider : public QObject
{
    Q_OBJECT

private:
    struct TCall
    {
        QString program;
        QStringList arguments;
    };

    QTemporaryDir fDir;
    QList<TCall> fCalls;
    QList<int> fExitCodes; // one per run, 0 once they run out

    QString MountsPath() const { return fDir.filePath(QStringLiteral("mounts")); }
    QString SysRoot() const { return fDir.filePath(QStringLiteral("sys")); }
    void WriteMounts(const QByteArray& text) const;
    void MakeDisk(const QString& disk, const QByteArray& removable, const QStringList& partitions) const;
    std::unique_ptr<TMountDriveProvider> MakeProvider();

private slots:
    void init();
    void parse_data();
    void parse();
    void rootsAreBlockDeviceMounts();
    void removable_data();
    void removable();
    void refreshSignalsChanges();
    void ejectRunsUdisksWithFixedArguments();
    void failedOrUnknownEject();
};

void tst_MountDriveProvider::WriteMounts(const QByteArray& text) const
{
    QFile file(MountsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// As the kernel lays it out: /sys/block/<disk>/removable, and each partition a folder inside
// its disk's folder with a "partition" file.
void tst_MountDriveProvider::MakeDisk(const QString& disk, const QByteArray& removable,
                                      const QStringList& partitions) const
{
    const QString folder = SysRoot() + QStringLiteral("/block/") + disk;
    QVERIFY(QDir().mkpath(folder));
    QFile flag(folder + QStringLiteral("/removable"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write(removable);
    for (const QString& part : partitions) {
        QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + part));
        QFile number(folder + QLatin1Char('/') + part + QStringLiteral("/partition"));
        QVERIFY(number.open(QIODevice::WriteOnly));
        number.write("1\n");
    }
}

std::unique_ptr<TMountDriveProvider> tst_MountDriveProvider::MakeProvider()
{
    auto provider = std::make_unique<TMountDriveProvider>(nullptr, MountsPath(), SysRoot());
    provider->SetRunner([this](const QString& program, const QStringList& arguments) {
        fCalls.append({program, arguments});
        return fExitCodes.isEmpty() ? 0 : fExitCodes.takeFirst();
    });
    return provider;
}

void tst_MountDriveProvider::init()
{
    QVERIFY(fDir.isValid());
    QDir(SysRoot()).removeRecursively();
    fCalls.clear();
    fExitCodes.clear();
    MakeDisk(QStringLiteral("sda"), "0\n", {QStringLiteral("sda1"), QStringLiteral("sda2")});
    MakeDisk(QStringLiteral("sdb"), "1\n", {QStringLiteral("sdb1")});
    MakeDisk(QStringLiteral("sdc"), "1\n", {});
    MakeDisk(QStringLiteral("nvme0n1"), "0\n", {QStringLiteral("nvme0n1p2")});
    MakeDisk(QStringLiteral("mmcblk0"), "1", {QStringLiteral("mmcblk0p1")});
}

void tst_MountDriveProvider::parse_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<QString>("fsType");
    QTest::newRow("plain") << QByteArray("/dev/sdb1 /media/ann/STICK vfat rw,nosuid 0 0") << "/dev/sdb1"
                           << "/media/ann/STICK"
                           << "vfat";
    QTest::newRow("space") << QByteArray("/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0") << "/dev/sdb1"
                           << "/media/ann/MY STICK"
                           << "vfat";
    QTest::newRow("tab and backslash") << QByteArray("/dev/sdc /media/a\\011b\\134c exfat rw 0 0") << "/dev/sdc"
                                       << "/media/a\tb\\c"
                                       << "exfat";
    QTest::newRow("utf-8 label") << QByteArray("/dev/sdb1 /media/ann/\xc3\xa9t\xc3\xa9 vfat rw 0 0") << "/dev/sdb1"
                                 << QString::fromUtf8("/media/ann/\xc3\xa9t\xc3\xa9") << "vfat";
    QTest::newRow("short escape kept") << QByteArray("/dev/sdb1 /media/x\\04 vfat rw 0 0") << "/dev/sdb1"
                                       << "/media/x\\04"
                                       << "vfat";
}

void tst_MountDriveProvider::parse()
{
    QFETCH(QByteArray, line);
    const QList<TMountEntry> entries = TMountDriveProvider::ParseMounts("\n" + line + "\nbroken\n");
    QCOMPARE(entries.size(), 1); // blank and short lines are no entries
    QTEST(entries[0].device, "device");
    QTEST(entries[0].mountPoint, "mountPoint");
    QTEST(entries[0].fsType, "fsType");
}

void tst_MountDriveProvider::rootsAreBlockDeviceMounts()
{
    WriteMounts("sysfs /sys sysfs rw 0 0\n"
                "proc /proc proc rw 0 0\n"
                "/dev/nvme0n1p2 / ext4 rw 0 0\n"
                "tmpfs /run tmpfs rw 0 0\n"
                "/dev/sdb1 /media/ann/STICK vfat rw 0 0\n"
                "server:/share /mnt/share nfs rw 0 0\n"
                "/dev/sdc /media/ann/OTHER exfat rw 0 0\n"
                "/dev/sda1 /media/ann/STICK ext4 rw 0 0\n");
    auto provider = MakeProvider();
    QCOMPARE(provider->DriveRoots(), QStringList({"/", "/media/ann/STICK/", "/media/ann/OTHER/"}));
    // The later mount over the same folder is the one in force.
    QVERIFY(!provider->IsRemovable(QStringLiteral("/media/ann/STICK/")));
    QVERIFY(provider->IsRemovable(QStringLiteral("/media/ann/OTHER/")));
}

void tst_MountDriveProvider::removable_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("removable");
    QTest::newRow("partition of a stick") << "/dev/sdb1"
                                          << "sdb" << true;
    QTest::newRow("whole stick") << "/dev/sdc"
                                 << "sdc" << true;
    QTest::newRow("partition of a fixed disk") << "/dev/sda2"
                                               << "sda" << false;
    QTest::newRow("nvme partition") << "/dev/nvme0n1p2"
                                    << "nvme0n1" << false;
    QTest::newRow("card reader, flag without newline") << "/dev/mmcblk0p1"
                                                       << "mmcblk0" << true;
    QTest::newRow("unknown device") << "/dev/sdz9"
                                    << "" << false;
}

void tst_MountDriveProvider::removable()
{
    QFETCH(QString, device);
    QFETCH(bool, removable);
    WriteMounts(device.toUtf8() + " /media/ann/D vfat rw 0 0\n");
    auto provider = MakeProvider();
    QTEST(provider->DiskOf(device), "disk");
    QCOMPARE(provider->IsRemovable(QStringLiteral("/media/ann/D/")), removable);
    QVERIFY(!provider->IsRemovable(QStringLiteral("/media/ann/absent/")));
}

void tst_MountDriveProvider::refreshSignalsChanges()
{
    WriteMounts("/dev/nvme0n1p2 / ext4 rw 0 0\n/dev/sdb1 /media/ann/OLD vfat rw 0 0\n");
    auto provider = MakeProvider();
    QSignalSpy arrived(provider.get(), &TDriveProvider::DeviceArrived);
    QSignalSpy removed(provider.get(), &TDriveProvider::DeviceRemoved);

    provider->Refresh();
    QCOMPARE(arrived.count() + removed.count(), 0); // nothing changed since creation

    WriteMounts("/dev/nvme0n1p2 / ext4 rw 0 0\ntmpfs /tmp/x tmpfs rw 0 0\n/dev/sdc /media/ann/NEW exfat rw 0 0\n");
    provider->Refresh();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][0].toString(), QStringLiteral("/dev/sdb1"));
    QCOMPARE(arrived.count(), 1); // tmpfs is no drive
    QCOMPARE(arrived[0][0].toString(), QStringLiteral("/dev/sdc"));
    QCOMPARE(arrived[0][1].toString(), QStringLiteral("exfat"));
    QCOMPARE(arrived[0][2].toString(), QStringLiteral("NEW"));
}

void tst_MountDriveProvider::ejectRunsUdisksWithFixedArguments()
{
    // A device name with a space and shell characters stays one argument: no shell sees it.
    WriteMounts("/dev/sdb1 /media/ann/STICK vfat rw 0 0\n/dev/odd\\040;x /media/ann/ODD vfat rw 0 0\n");
    auto provider = MakeProvider();
    QVERIFY(provider->UnmountVolume(QStringLiteral("/media/ann/STICK/")));
    WriteMounts("/dev/odd\\040;x /media/ann/ODD vfat rw 0 0\n"); // the unmount took it out of the table
    provider->Refresh();
    QVERIFY(provider->EjectMedia(QStringLiteral("/media/ann/STICK/")));
    QVERIFY(provider->UnmountVolume(QStringLiteral("/media/ann/ODD/")));

    QCOMPARE(fCalls.size(), 3);
    for (const TCall& call : fCalls)
        QCOMPARE(call.program, QStringLiteral("udisksctl"));
    QCOMPARE(fCalls[0].arguments, QStringList({"unmount", "--no-user-interaction", "-b", "/dev/sdb1"}));
    // The power-off goes to the whole disk, not to the partition.
    QCOMPARE(fCalls[1].arguments, QStringList({"power-off", "--no-user-interaction", "-b", "/dev/sdb"}));
    QCOMPARE(fCalls[2].arguments, QStringList({"unmount", "--no-user-interaction", "-b", "/dev/odd ;x"}));
}

void tst_MountDriveProvider::failedOrUnknownEject()
{
    WriteMounts("/dev/sdb1 /media/ann/STICK vfat rw 0 0\n");
    auto provider = MakeProvider();
    fExitCodes = {1, -1, 32};
    QVERIFY(!provider->UnmountVolume(QStringLiteral("/media/ann/STICK/"))); // busy
    QVERIFY(!provider->UnmountVolume(QStringLiteral("/media/ann/STICK/"))); // did not run
    QVERIFY(!provider->EjectMedia(QStringLiteral("/media/ann/STICK/")));    // still mounted: refused
    QCOMPARE(fCalls.size(), 3);
    QCOMPARE(fCalls[2].arguments.last(), QStringLiteral("/dev/sdb"));

    fCalls.clear();
    QVERIFY(!provider->UnmountVolume(QStringLiteral("/media/ann/absent/")));
    QVERIFY(!provider->EjectMedia(QStringLiteral("/media/ann/absent/")));
    QVERIFY(fCalls.isEmpty()); // nothing to run for a root the table does not hold
}

QTEST_GUILESS_MAIN(tst_MountDriveProvider)
#include "tst_MountDriveProvider.moc"
