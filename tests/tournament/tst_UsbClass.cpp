#include "common/SafeName.h"
#include "platform/FolderDriveProvider.h"
#include "support/ScriptedDialogs.h"
#include "tournament/UsbClass.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Folders stand for drives; the test plugs them in, pulls them out and keeps them busy.
class tst_UsbClass : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir fDir;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    QList<int> fWaits;

    QString Folder(const QString& name) const { return fDir.filePath(name); }
    QString MakeDrive(const QString& name, const QByteArray& control = QByteArray(),
                      const QString& scheduleFile = QString()) const;
    std::unique_ptr<TUsbClass> MakeWatcher();

private slots:
    void init();
    void cleanup();
    void driveOfStartIsNeverTaken();
    void firstNewRemovableDriveWithControlFile();
    void rememberedRootOnly();
    void notFoundChangesNothing();
    void controlFile_data();
    void controlFile();
    void refusalAsksOnce();
    void insertionAndRemovalEvents();
    void eject_data();
    void eject();
    void ejectWithoutDrive();
    void installedProviderIsUsed();
};

QString tst_UsbClass::MakeDrive(const QString& name, const QByteArray& control, const QString& scheduleFile) const
{
    const QString folder = Folder(name);
    QDir().mkpath(folder);
    if (!control.isNull()) {
        QFile file(folder + QStringLiteral("/pl_control.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(control);
    }
    if (!scheduleFile.isEmpty()) {
        QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + scheduleFile).path());
        QFile file(folder + QLatin1Char('/') + scheduleFile);
        file.open(QIODevice::WriteOnly);
        file.write("<schedule/>");
    }
    return folder;
}

std::unique_ptr<TUsbClass> tst_UsbClass::MakeWatcher()
{
    auto watcher = std::make_unique<TUsbClass>(nullptr, fDrives.get());
    watcher->SetWaiter([this](int ms) { fWaits.append(ms); });
    return watcher;
}

void tst_UsbClass::init()
{
    QVERIFY(fDir.isValid());
    fDrives = std::make_unique<TFolderDriveProvider>();
    fDialogs = std::make_unique<TScriptedDialogs>();
    fWaits.clear();
    fDrives->Insert(MakeDrive(QStringLiteral("system")), false);
}

void tst_UsbClass::cleanup()
{
    fDialogs.reset();
    fDrives.reset();
    for (const QString& entry : QDir(fDir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(Folder(entry)).removeRecursively();
}

const QByteArray kSpring = "[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=Spring\r\n";

void tst_UsbClass::driveOfStartIsNeverTaken()
{
    const QString old = fDrives->Insert(MakeDrive("old", kSpring, "Spring/Spring.schedule.xml"));
    auto watcher = MakeWatcher();
    QCOMPARE(watcher->InitialDrives(), QStringList({Folder("system") + "/", old}));
    QVERIFY(!watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    // Pulled out and plugged in again, it is still the same root of the start.
    fDrives->Remove(old);
    fDrives->Insert(Folder("old"));
    QVERIFY(!watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QVERIFY(watcher->DriveLetter().isEmpty());
}

void tst_UsbClass::firstNewRemovableDriveWithControlFile()
{
    auto watcher = MakeWatcher();
    fDrives->Insert(MakeDrive("fixed", kSpring), false);
    fDrives->Insert(MakeDrive("e"));
    const QString f = fDrives->Insert(MakeDrive("f", kSpring, "Spring/Spring.schedule.xml"));
    fDrives->Insert(MakeDrive("g", kSpring, "Spring/Spring.schedule.xml"));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QCOMPARE(watcher->DriveLetter(), f);
    QCOMPARE(watcher->ActiveDirectory(), QStringLiteral("Spring"));
    QCOMPARE(watcher->ActiveSchedule(), QStringLiteral("Spring"));
}

void tst_UsbClass::rememberedRootOnly()
{
    auto watcher = MakeWatcher();
    const QString e = fDrives->Insert(MakeDrive("e", kSpring, "Spring/Spring.schedule.xml"));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    fDrives->Remove(e);

    fDrives->Insert(MakeDrive("f", kSpring, "Spring/Spring.schedule.xml"));
    QVERIFY(!watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QCOMPARE(watcher->DriveLetter(), e);

    // Another stick at the remembered root is taken even without a control file.
    QDir(Folder("e")).removeRecursively();
    fDrives->Insert(MakeDrive("e"));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QCOMPARE(watcher->DriveLetter(), e);
    QVERIFY(watcher->ActiveDirectory().isEmpty());
    QVERIFY(watcher->ActiveSchedule().isEmpty());
}

void tst_UsbClass::notFoundChangesNothing()
{
    auto watcher = MakeWatcher();
    const QString e = fDrives->Insert(MakeDrive("e", kSpring, "Spring/Spring.schedule.xml"));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    fDrives->Remove(e);
    QVERIFY(!watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QCOMPARE(watcher->DriveLetter(), e);
    QCOMPARE(watcher->ActiveDirectory(), QStringLiteral("Spring"));
    QCOMPARE(watcher->ActiveSchedule(), QStringLiteral("Spring"));
}

void tst_UsbClass::controlFile_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("scheduleFile");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QString>("refused"); // the name named in the warning, if one is shown
    const QString springFile = QStringLiteral("Spring/Spring.schedule.xml");
    QTest::newRow("both set, file present") << kSpring << springFile << "Spring"
                                            << "Spring"
                                            << "";
    QTest::newRow("schedule file missing") << kSpring << ""
                                           << "Spring"
                                           << ""
                                           << "";
    QTest::newRow("schedule file in the root") << kSpring << "Spring.schedule.xml"
                                               << "Spring"
                                               << ""
                                               << "";
    QTest::newRow("other case, LF ends") << QByteArray("[control]\nactivedirectory=Spring\nACTIVESCHEDULE=Spring\n")
                                         << springFile << "Spring"
                                         << "Spring"
                                         << "";
    QTest::newRow("different folder") << QByteArray("[CONTROL]\r\nActiveDirectory=Ex\r\nActiveSchedule=Spring\r\n")
                                      << "Ex/Spring.schedule.xml"
                                      << "Ex"
                                      << "Spring"
                                      << "";
    QTest::newRow("no section") << QByteArray("ActiveDirectory=Spring\r\n") << springFile << ""
                                << ""
                                << "";
    QTest::newRow("folder missing") << QByteArray("[CONTROL]\r\nActiveSchedule=Spring\r\n") << "Spring.schedule.xml"
                                    << ""
                                    << ""
                                    << "";
    QTest::newRow("empty file") << QByteArray("") << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("folder climbs out") << QByteArray("[CONTROL]\r\nActiveDirectory=..\r\nActiveSchedule=Spring\r\n")
                                       << springFile << ""
                                       << ""
                                       << "..";
    QTest::newRow("schedule with a path")
        << QByteArray("[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=../../x\r\n") << springFile << ""
        << ""
        << "../../x";
    QTest::newRow("backslash folder") << QByteArray("[CONTROL]\r\nActiveDirectory=a\\b\r\nActiveSchedule=Spring\r\n")
                                      << springFile << ""
                                      << ""
                                      << "a\\b";
    QTest::newRow("hidden schedule") << QByteArray("[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=.x\r\n")
                                     << springFile << ""
                                     << ""
                                     << ".x";
    // "*" would make the auto-calculation read every tournament's results.
    QTest::newRow("wildcard schedule") << QByteArray("[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=*\r\n")
                                       << springFile << ""
                                       << ""
                                       << "*";
}

void tst_UsbClass::controlFile()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, scheduleFile);
    QFETCH(QString, refused);
    auto watcher = MakeWatcher();
    fDrives->Insert(MakeDrive("e", control, scheduleFile));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QTEST(watcher->ActiveDirectory(), "directory");
    QTEST(watcher->ActiveSchedule(), "schedule");
    const QStringList expected = refused.isEmpty() ? QStringList() : QStringList{UnsafeFileNameMessage(refused)};
    QCOMPARE(fDialogs->Texts(), expected);
}

void tst_UsbClass::refusalAsksOnce()
{
    auto watcher = MakeWatcher();
    fDrives->Insert(MakeDrive("e", "[CONTROL]\r\nActiveDirectory=..\r\nActiveSchedule=x\r\n"));
    // The owners' timer ticks on while the warning is open: those ticks find nothing.
    int asked = 0;
    bool foundMeanwhile = true;
    TDialogs::SetAnswerer([&](const TDialogRequest&) {
        ++asked;
        foundMeanwhile = watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE);
        return TDialogAnswer{mrOk, QString()};
    });
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    QCOMPARE(asked, 1);
    QVERIFY(!foundMeanwhile);
    QVERIFY(watcher->ActiveDirectory().isEmpty());
}

void tst_UsbClass::insertionAndRemovalEvents()
{
    auto watcher = MakeWatcher();
    fDrives->Insert(MakeDrive("e")); // no handler set yet: nothing happens
    QStringList seen;
    auto record = [&](const QString& what) {
        return [&seen, what, w = watcher.get()](TUsbClass* sender, const QString&, const QString&, const QString&) {
            seen << what + (sender == w ? "" : " from elsewhere");
        };
    };
    watcher->SetOnUsbInsertion(record("in"));
    fDrives->Remove(Folder("e"));
    watcher->SetOnUsbRemoval(record("out"));
    fDrives->Insert(Folder("f"));
    fDrives->Remove(Folder("f"));
    QCOMPARE(seen, QStringList({"in", "out"}));
}

void tst_UsbClass::eject_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<bool>("ejectFails");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("attempts");
    QTest::newRow("free") << 0 << false << int(efdAutoEject) << 1;
    QTest::newRow("busy a while") << 3 << false << int(efdAutoEject) << 4;
    QTest::newRow("free on the last try") << 19 << false << int(efdAutoEject) << 20;
    QTest::newRow("busy throughout") << -1 << false << int(efdInvalidHandle) << 20;
    QTest::newRow("power-off refused") << 0 << true << int(efdRemoveSafely) << 1;
}

void tst_UsbClass::eject()
{
    QFETCH(int, busy);
    QFETCH(bool, ejectFails);
    QFETCH(int, attempts);
    auto watcher = MakeWatcher();
    const QString e = fDrives->Insert(MakeDrive("e", kSpring));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    fDrives->SetBusy(e, busy);
    fDrives->SetEjectFails(e, ejectFails);
    QTEST(int(watcher->EjectVolume()), "result");
    QCOMPARE(fDrives->UnmountAttempts(e), attempts);
    // A 500 ms pause after each failed attempt, the twentieth too.
    const int failures = busy < 0 ? TUsbClass::LOCK_ATTEMPTS : busy;
    QCOMPARE(fWaits, QList<int>(failures, TUsbClass::LOCK_RETRY_MS));
    QCOMPARE(fDrives->Ejected(e), !ejectFails && busy >= 0);
    QVERIFY(QFile::exists(e + "pl_control.ini")); // ejecting leaves the files alone
}

void tst_UsbClass::ejectWithoutDrive()
{
    auto watcher = MakeWatcher();
    QCOMPARE(watcher->EjectVolume(), efdInvalidHandle); // nothing found yet
    const QString e = fDrives->Insert(MakeDrive("e", kSpring));
    QVERIFY(watcher->RemoveableDriveAttached(FLASHDRIVE_CONTROL_FILE));
    fDrives->Remove(e); // pulled out before the eject
    QCOMPARE(watcher->EjectVolume(), efdInvalidHandle);
    QCOMPARE(fDrives->UnmountAttempts(e), 0);
    QVERIFY(fWaits.isEmpty());
}

void tst_UsbClass::installedProviderIsUsed()
{
    gDriveProvider = fDrives.get();
    TUsbClass watcher;
    gDriveProvider = nullptr;
    QCOMPARE(watcher.Provider(), fDrives.get());
    QCOMPARE(watcher.InitialDrives(), QStringList({Folder("system") + "/"}));
}

QTEST_GUILESS_MAIN(tst_UsbClass)
#include "tst_UsbClass.moc"
