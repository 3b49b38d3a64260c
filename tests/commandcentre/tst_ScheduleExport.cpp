#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/DriveExchangeHost.h"
#include "common/DriveFileCopy.h"
#include "commandcentre/ResultsCollection.h"
#include "commandcentre/ScheduleExport.h"
#include "platform/FolderDriveProvider.h"
#include "tournament/BaseSchedule.h"
#include "tournament/UsbClass.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// The main window as the exchange sees it: it records what it is asked to do.
class TRecordingHost : public TDriveExchangeHost
{
public:
    QStringList fMessages;
    QStringList fSounds;
    QStringList fStatus;
    bool fAutoCopy = true;
    bool fAutoCalculate = false;
    int fMemosCleared = 0;
    int fAnalyzerCleared = 0;
    int fAnalyzed = 0;
    int fAnalyzeEnabled = 0;

    void ShowSmartMessage(const QString& text) override { fMessages << text; }
    void PlayEventSound(const QString& fileName) override { fSounds << fileName; }
    bool AutoCopyResults() const override { return fAutoCopy; }
    bool AutoCalculateScores() const override { return fAutoCalculate; }
    void ClearResultsAnalyzer() override { ++fAnalyzerCleared; }
    void ClearResultsMemos() override
    {
        ++fMemosCleared;
        fStatus.clear();
    }
    void AddStatusLine(const QString& line) override { fStatus << line; }
    void AnalyzeAndDisplay() override { ++fAnalyzed; }
    void EnableAnalyze() override { ++fAnalyzeEnabled; }
};

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";

// A room's results file with one match and the first team's score.
QByteArray RoomResults(int round, int room, int team, int score)
{
    return kDeclaration + QStringLiteral("<members><results><match round=\"%1\" room=\"%2\">"
                                         "<team id=\"%3\" score=\"%4\" place=\"1\"/></match></results></members>")
                              .arg(round)
                              .arg(room)
                              .arg(team)
                              .arg(score)
                              .toLatin1();
}

// A program folder, drives made of folders, the watcher created before any drive is plugged
// in, and the schedule the results are read into.
struct TFixture
{
    TTempProgramFolder program;
    QTemporaryDir drives;
    TScriptedDialogs dialogs;
    TFolderDriveProvider provider;
    std::unique_ptr<TUsbClass> watcher;
    TRecordingHost host;
    TScheduleControls ctrl;
    TBaseSchedule schedule{program.Path(), ctrl};

    TFixture() : watcher(std::make_unique<TUsbClass>(nullptr, &provider))
    {
        watcher->SetWaiter([](int) {}); // a busy drive is retried without waiting
    }

    QString Drive(const QString& name) const { return drives.filePath(name) + QLatin1Char('/'); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A drive the rooms bring back: the control file and the schedule's folder with its file.
    QString ReturningDrive(const QString& name, const QString& schedule)
    {
        const QString root = Drive(name);
        Write(root + "pl_control.ini",
              ("[CONTROL]\r\nActiveDirectory=" + schedule + "\r\nActiveSchedule=" + schedule + "\r\n").toLatin1());
        Write(root + schedule + "/" + schedule + ".schedule.xml", "<schedule/>");
        return root;
    }
};

const QByteArray kControlSpring = "[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=Spring\r\n";
const QString kCopyDone = QStringLiteral("Schedule COPY complete.\r\nYou may now remove your Flash Drive.");
const QString kCopyTray =
    QStringLiteral("Schedule COPY complete.\r\nPlease eject your Flash Drive from the system tray.");
const QString kSyncDone = QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive.");
const QString kSyncTray =
    QStringLiteral("Synchronization complete.\r\nPlease eject your Flash Drive from the system tray.");

} // namespace

class tst_ScheduleExport : public QObject
{
    Q_OBJECT

private slots:
    void exportToPluggedDrive_data();
    void exportToPluggedDrive();
    void exportToFixedFolder();
    void exportReplacesEarlierCopy();
    void exportRefusesUnsafeName_data();
    void exportRefusesUnsafeName();
    void exportStartsInDriveRoot();
    void exportButtonUsesChosenFolder();

    void exportRefusesLinksOnTheDrive_data();
    void exportRefusesLinksOnTheDrive();
    void collectionTakesOnlyPlainFiles_data();
    void collectionTakesOnlyPlainFiles();
    void collectionRefusesLinkedFolder();
    void collectionCopiesResultsAndBundles();
    void collectionAnalysesCollectedResults();
    void collectionWithoutScheduleCopiesNothing();
    void collectionWithoutDataFolder();
    void autoCopyOffIgnoresArrival();
    void arrivalStartsCountAndGivesUp();

    void retrieveReadsOnTop();
};

void tst_ScheduleExport::exportToPluggedDrive_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<QString>("message");
    QTest::newRow("ejected") << 0 << kCopyDone;
    QTest::newRow("busy, then free") << 3 << kCopyDone;
    QTest::newRow("never free") << -1 << kCopyTray;
}

void tst_ScheduleExport::exportToPluggedDrive()
{
    QFETCH(int, busy);
    QFETCH(QString, message);
    TFixture f;
    f.program.WriteFile("Schedules/Spring.schedule.xml", "<schedule>spring</schedule>");
    const QString root = f.Drive("usb");
    QDir().mkpath(root);
    f.provider.Insert(root);
    f.provider.SetBusy(root, busy);

    TScheduleExport exporter(*f.watcher, f.host);
    QVERIFY(exporter.ExportTo(root + "whatever.ini", "  Spring "));
    QCOMPARE(TFixture::Read(root + "pl_control.ini"), kControlSpring);
    QVERIFY(!QFile::exists(root + "whatever.ini"));
    QCOMPARE(TFixture::Read(root + "Spring/Spring.schedule.xml"), QByteArray("<schedule>spring</schedule>"));
    QCOMPARE(f.host.fMessages, QStringList{message});
    QCOMPARE(f.host.fSounds, QStringList{"shutter.wav"});
    QCOMPARE(f.provider.Ejected(root), busy >= 0);
}

void tst_ScheduleExport::exportToFixedFolder()
{
    TFixture f;
    f.program.WriteFile("Schedules/Spring.schedule.xml", "<schedule/>");
    const QString disk = f.Drive("disk");
    QDir().mkpath(disk);
    f.provider.Insert(disk, false);
    TScheduleExport exporter(*f.watcher, f.host);
    QVERIFY(exporter.ExportTo(disk + "pl_control.ini", "Spring"));
    QCOMPARE(TFixture::Read(disk + "pl_control.ini"), kControlSpring);
    QCOMPARE(TFixture::Read(disk + "Spring/Spring.schedule.xml"), QByteArray("<schedule/>"));
    QVERIFY(f.host.fMessages.isEmpty());
    QVERIFY(f.host.fSounds.isEmpty());
    QVERIFY(!f.provider.Ejected(disk));
}

void tst_ScheduleExport::exportReplacesEarlierCopy()
{
    TFixture f;
    f.program.WriteFile("Schedules/Spring.schedule.xml", "<schedule>new</schedule>");
    const QString folder = f.Drive("export");
    TFixture::Write(folder + "Spring/Spring.schedule.xml", "<schedule>old and longer</schedule>");
    TFixture::Write(folder + "pl_control.ini", "[CONTROL]\r\nActiveDirectory=Old\r\nActiveSchedule=Old\r\n");
    TScheduleExport exporter(*f.watcher, f.host);
    QVERIFY(exporter.ExportTo(folder + "pl_control.ini", "Spring"));
    QCOMPARE(TFixture::Read(folder + "Spring/Spring.schedule.xml"), QByteArray("<schedule>new</schedule>"));
    QCOMPARE(TFixture::Read(folder + "pl_control.ini"), kControlSpring);
    QCOMPARE(QDir(folder + "Spring").entryList(QDir::Files | QDir::Hidden), QStringList{"Spring.schedule.xml"});
}

void tst_ScheduleExport::exportRefusesUnsafeName_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"../Spring", "a/b", "", ".hidden", "C:x"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_ScheduleExport::exportRefusesUnsafeName()
{
    QFETCH(QString, name);
    TFixture f;
    const QString root = f.Drive("usb");
    QDir().mkpath(root);
    f.provider.Insert(root);
    TScheduleExport exporter(*f.watcher, f.host);
    QVERIFY(!exporter.ExportTo(root + "pl_control.ini", name));
    QCOMPARE(f.dialogs.Requests().size(), 1);
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(f.drives.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"usb"});
    QVERIFY(f.host.fMessages.isEmpty());
    QVERIFY(!f.provider.Ejected(root));
}

void tst_ScheduleExport::exportStartsInDriveRoot()
{
    TFixture f;
    TScheduleExport exporter(*f.watcher, f.host);
    QCOMPARE(exporter.ExportStartPath(), QStringLiteral("pl_control.ini"));
    const QString root = f.ReturningDrive("usb", "Spring");
    f.provider.Insert(root);
    QCOMPARE(exporter.ExportStartPath(), root + "pl_control.ini");
}

void tst_ScheduleExport::exportButtonUsesChosenFolder()
{
    TFixture f;
    f.program.WriteFile("Schedules/Spring.schedule.xml", "<schedule/>");
    const QString folder = f.Drive("chosen");
    QDir().mkpath(folder);
    TScheduleExport exporter(*f.watcher, f.host);
    f.dialogs.Answer(mrCancel);
    exporter.ui_ManageScheduleScheduleExportBTNClick("Spring");
    QVERIFY(!QFile::exists(folder + "pl_control.ini"));
    f.dialogs.Answer(mrOk, folder + "typed.ini");
    exporter.ui_ManageScheduleScheduleExportBTNClick("Spring");
    QCOMPARE(f.dialogs.Requests().size(), 2);
    QCOMPARE(f.dialogs.Requests().at(1).text, QStringLiteral("pl_control.ini"));
    QCOMPARE(TFixture::Read(folder + "pl_control.ini"), kControlSpring);
    QVERIFY(QFile::exists(folder + "Spring/Spring.schedule.xml"));
}

// Links planted on the drive for the control file, the schedule's folder or its file: the export
// writes nothing outside the drive, says it failed and ejects nothing.
void tst_ScheduleExport::exportRefusesLinksOnTheDrive_data()
{
    QTest::addColumn<QString>("linked");
    QTest::newRow("control file") << "pl_control.ini";
    QTest::newRow("schedule folder") << "Spring";
    QTest::newRow("schedule file") << "Spring/Spring.schedule.xml";
}

void tst_ScheduleExport::exportRefusesLinksOnTheDrive()
{
    QFETCH(QString, linked);
    TFixture f;
    f.program.WriteFile("Schedules/Spring.schedule.xml", "<schedule/>");
    const QString root = f.Drive("usb");
    const QString outside = f.Drive("outside");
    QDir().mkpath(root + "Spring");
    QDir().mkpath(outside);
    const bool folder = linked == "Spring";
    if (folder)
        QDir(root).rmdir("Spring");
    QVERIFY(QFile::link(folder ? outside : outside + "victim", root + linked));
    f.provider.Insert(root);

    TScheduleExport exporter(*f.watcher, f.host);
    QVERIFY(!exporter.ExportTo(root + "pl_control.ini", "Spring"));
    QVERIFY(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QVERIFY(QFileInfo(root + linked).isSymLink());
    QCOMPARE(f.dialogs.Texts().size(), 1);
    QVERIFY2(f.dialogs.Texts().first().startsWith("Schedule export failed"), qPrintable(f.dialogs.Texts().first()));
    QVERIFY(f.host.fMessages.isEmpty());
    QVERIFY(!f.provider.Ejected(root));
}

// Beside a good results file the drive holds a link to an outside file, a FIFO and a file larger
// than any room writes: only the good file is copied, the others are named to the operator, and
// nothing blocks.
void tst_ScheduleExport::collectionTakesOnlyPlainFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to an outside file") << "link";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("oversized") << "large";
}

void tst_ScheduleExport::collectionTakesOnlyPlainFiles()
{
    QFETCH(QString, kind);
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.ReturningDrive("usb", "Spring");
    TFixture::Write(root + "Spring/Spring-001.results.xml", "good");
    const QString hostile = root + "Spring/Spring-002.results.xml";
    if (kind == "link") {
        TFixture::Write(f.Drive("outside") + "secret.txt", "outside");
        QVERIFY(QFile::link(f.Drive("outside") + "secret.txt", hostile));
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", hostile));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(hostile).constData(), 0600), 0);
    } else {
        QFile large(hostile);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(DRIVE_FILE_SIZE_LIMIT + 1)); // sparse: no disk is spent on it
    }
    f.program.WriteFile("data/keep.txt", "kept");
    f.provider.Insert(root);
    collection.FlashDriveInserted();
    collection.nv_TimerFlashDriveTimer();

    QCOMPARE(QDir(f.program.File("data")).entryList(QDir::Files | QDir::System, QDir::Name),
             QStringList({"Spring-001.results.xml", "keep.txt"}));
    QCOMPARE(f.program.ReadFile("data/Spring-001.results.xml"), QByteArray("good"));
    QCOMPARE(f.dialogs.Texts().size(), 1);
    QVERIFY2(f.dialogs.Texts().first().contains("Spring-002.results.xml"), qPrintable(f.dialogs.Texts().first()));
    QCOMPARE(f.host.fMessages, QStringList{"Synchronization incomplete. Not copied: Spring-002.results.xml.\r\n"
                                           "You may now remove your Flash Drive."});
}

// The schedule's folder on the drive is a link to a folder elsewhere: nothing is read from it.
void tst_ScheduleExport::collectionRefusesLinkedFolder()
{
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.ReturningDrive("usb", "Spring");
    const QString elsewhere = f.Drive("elsewhere");
    TFixture::Write(elsewhere + "Spring.schedule.xml", "<schedule/>");
    TFixture::Write(elsewhere + "Spring-009.results.xml", "outside");
    QVERIFY(QDir(root + "Spring").removeRecursively());
    QVERIFY(QFile::link(elsewhere.chopped(1), root + "Spring"));
    f.program.WriteFile("data/keep.txt", "kept");
    f.provider.Insert(root);
    collection.FlashDriveInserted();
    collection.nv_TimerFlashDriveTimer();
    QCOMPARE(QDir(f.program.File("data")).entryList(QDir::Files), QStringList{"keep.txt"});
}

void tst_ScheduleExport::collectionCopiesResultsAndBundles()
{
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.ReturningDrive("usb", "Spring");
    for (const char* name : {"Spring-001.results", "Spring-001.results.xml", "Spring-002.results.xml", "bug_x.zip",
                             "Autumn-001.results.xml", "notes.txt"})
        TFixture::Write(root + "Spring/" + name, QByteArray("drive ") + name);
    f.program.WriteFile("data/Spring-001.results", "collected earlier");
    f.program.WriteFile("data/Other.txt", "kept");
    f.provider.Insert(root);
    f.host.fAutoCopy = true;
    collection.FlashDriveInserted();
    QVERIFY(collection.TimerFlashDrive()->isActive());
    collection.nv_TimerFlashDriveTimer();

    QVERIFY(!collection.TimerFlashDrive()->isActive());
    QCOMPARE(collection.SecondsLeft(), 0);
    QCOMPARE(QDir(f.program.File("data")).entryList(QDir::Files, QDir::Name),
             QStringList(
                 {"Other.txt", "Spring-001.results", "Spring-001.results.xml", "Spring-002.results.xml", "bug_x.zip"}));
    QCOMPARE(f.program.ReadFile("data/Spring-001.results"), QByteArray("drive Spring-001.results"));
    QCOMPARE(f.program.ReadFile("data/bug_x.zip"), QByteArray("drive bug_x.zip"));
    QCOMPARE(f.program.ReadFile("data/Other.txt"), QByteArray("kept"));
    QVERIFY(f.provider.Ejected(root));
    QCOMPARE(f.host.fMessages, QStringList{kSyncDone});
    QCOMPARE(f.host.fSounds, QStringList{"shutter.wav"});
    QCOMPARE(f.host.fAnalyzed, 0); // "Auto-calculate scores" is off
    QCOMPARE(f.host.fAnalyzerCleared, 0);
}

void tst_ScheduleExport::collectionAnalysesCollectedResults()
{
    TFixture f;
    f.schedule.SaveToXML("Spring", nullptr); // the drive's schedule is the one open
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.ReturningDrive("usb", "Spring");
    TFixture::Write(root + "Spring/Spring-001.results", "binary store");
    TFixture::Write(root + "Spring/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    TFixture::Write(root + "Spring/Spring-002.results.xml", RoomResults(1, 2, 6, 80));
    f.program.WriteFile("data/Spring-003.results.xml", "not xml at all");
    f.provider.Insert(root);
    f.provider.SetBusy(root, -1);
    f.host.fAutoCalculate = true;
    collection.FlashDriveInserted();
    collection.nv_TimerFlashDriveTimer();

    QCOMPARE(f.host.fAnalyzerCleared, 1);
    QCOMPARE(f.host.fMemosCleared, 1);
    QCOMPARE(f.host.fStatus.mid(0, 3),
             QStringList({"Spring-001.results.xml", "Spring-002.results.xml", "Spring-003.results.xml"}));
    QCOMPARE(f.host.fStatus.size(), 4); // the unreadable file is named with the reader's complaint
    QCOMPARE(f.host.fAnalyzed, 1);
    QCOMPARE(f.schedule.GetMatches().GetMatch(1, 1).teamData[1].score, 120);
    QCOMPARE(f.schedule.GetMatches().GetMatch(1, 2).teamData[1].score, 80);
    QCOMPARE(f.host.fMessages, QStringList{kSyncTray});
}

void tst_ScheduleExport::collectionWithoutScheduleCopiesNothing()
{
    // A control file naming a schedule whose file is not on the drive carries no schedule.
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.Drive("usb");
    TFixture::Write(root + "pl_control.ini", kControlSpring);
    TFixture::Write(root + "Spring/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    f.program.WriteFile("data/Autumn-001.results.xml", RoomResults(2, 1, 5, 10));
    f.provider.Insert(root);
    f.host.fAutoCalculate = true;
    collection.FlashDriveInserted();
    collection.nv_TimerFlashDriveTimer();
    QCOMPARE(QDir(f.program.File("data")).entryList(QDir::Files), QStringList{"Autumn-001.results.xml"});
    QCOMPARE(f.host.fMessages, QStringList{kSyncDone});
    QVERIFY(f.host.fStatus.isEmpty()); // no other schedule's results are read
    QCOMPARE(f.schedule.GetMatches().GetMatch(2, 1).teamData[1].score, 0);
    QCOMPARE(f.host.fAnalyzed, 1);
}

void tst_ScheduleExport::collectionWithoutDataFolder()
{
    TFixture f;
    QVERIFY(QDir(f.program.File("data")).removeRecursively());
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    const QString root = f.ReturningDrive("usb", "Spring");
    TFixture::Write(root + "Spring/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    f.provider.Insert(root);
    collection.FlashDriveInserted();
    collection.nv_TimerFlashDriveTimer();
    QCOMPARE(f.program.ReadFile("data/Spring-001.results.xml"), RoomResults(1, 1, 5, 120)); // the folder is made
    QVERIFY(f.dialogs.Requests().isEmpty());
    QCOMPARE(f.host.fMessages, QStringList{kSyncDone});
}

void tst_ScheduleExport::autoCopyOffIgnoresArrival()
{
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    f.host.fAutoCopy = false;
    const QString root = f.ReturningDrive("usb", "Spring");
    f.provider.Insert(root); // the watcher hands the arrival on
    QVERIFY(!collection.TimerFlashDrive()->isActive());
    QCOMPARE(collection.SecondsLeft(), 0);
    QVERIFY(!f.provider.Ejected(root));
}

void tst_ScheduleExport::arrivalStartsCountAndGivesUp()
{
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    QCOMPARE(collection.TimerFlashDrive()->interval(), 1000);
    const QString root = f.Drive("usb");
    QDir().mkpath(root);
    f.provider.Insert(root); // no control file: never the exchange drive
    QVERIFY(collection.TimerFlashDrive()->isActive());
    QCOMPARE(collection.SecondsLeft(), 30);
    for (int tick = 1; tick <= 29; ++tick)
        collection.nv_TimerFlashDriveTimer();
    QCOMPARE(collection.SecondsLeft(), 1);
    f.provider.Insert(f.Drive("other")); // a new arrival starts the count again
    QCOMPARE(collection.SecondsLeft(), 30);
    for (int tick = 1; tick <= 30; ++tick)
        collection.nv_TimerFlashDriveTimer();
    QCOMPARE(collection.SecondsLeft(), 0);
    QVERIFY(collection.TimerFlashDrive()->isActive());
    collection.nv_TimerFlashDriveTimer();
    QVERIFY(!collection.TimerFlashDrive()->isActive());
    QVERIFY(f.host.fMessages.isEmpty());
}

void tst_ScheduleExport::retrieveReadsOnTop()
{
    TFixture f;
    TResultsCollection collection(*f.watcher, f.schedule, f.host, f.program.Path());
    f.schedule.GetMatches().SetRounds(3);
    f.schedule.GetMatches().GetMatch(3, 1).teamData[1].score = 33; // already in the table
    f.program.WriteFile("a.results.xml", RoomResults(1, 1, 5, 120));
    f.program.WriteFile("b.xml", "<broken");
    f.program.WriteFile("c.results.xml", RoomResults(2, 1, 6, 70));
    f.host.fStatus = QStringList{"old"};
    collection.ui_AnalyzeResultsRetrieveBTNClick(
        {f.program.File("a.results.xml"), f.program.File("b.xml"), f.program.File("c.results.xml")});

    QCOMPARE(f.host.fMemosCleared, 1);
    QCOMPARE(f.host.fStatus.first(), f.program.File("a.results.xml"));
    QCOMPARE(f.host.fStatus.at(1), f.program.File("b.xml"));
    QCOMPARE(f.host.fStatus.last(), f.program.File("c.results.xml"));
    QCOMPARE(f.host.fStatus.size(), 4); // b.xml's complaint follows its name
    QCOMPARE(f.host.fAnalyzeEnabled, 1);
    QCOMPARE(f.schedule.GetMatches().GetMatch(1, 1).teamData[1].score, 120);
    QCOMPARE(f.schedule.GetMatches().GetMatch(2, 1).teamData[1].score, 70);
    QCOMPARE(f.schedule.GetMatches().GetMatch(3, 1).teamData[1].score, 33);
    QCOMPARE(f.host.fAnalyzerCleared, 0); // Retrieve leaves the analyser alone
    QCOMPARE(f.host.fAnalyzed, 0);
}

QTEST_MAIN(tst_ScheduleExport)
#include "tst_ScheduleExport.moc"
