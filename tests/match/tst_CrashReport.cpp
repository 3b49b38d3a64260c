#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "ThrowingObject.h"
#include "ZipEntries.h"
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "match/CrashReport.h"
#include "match/ZipBundle.h"
#include "platform/PelloraApplication.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

QString IniName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
}

const QDateTime kCrashTime(QDate(2025, 1, 31), QTime(23, 59, 58));

// The main window's part: it saves the match when asked, and names the files and the match.
class TTestHooks : public TCrashReportHooks
{
public:
    explicit TTestHooks(const TTempProgramFolder& folder) : fFolder(folder) {}

    void SaveResumeFile() override
    {
        calls << QStringLiteral("resume");
        fFolder.WriteFile(QStringLiteral("Varnek.resume"), "resume of the moment");
        if (throwOnResume)
            throw EPelloraError("Stream write error");
    }
    void SaveINIFile() override
    {
        calls << QStringLiteral("ini");
        fFolder.WriteFile(IniName(), "[MatchStatus]\r\nStatus=1\r\n");
        if (onIni)
            onIni();
    }
    QString RuleSetName() const override { return ruleSet; }
    QString ScheduleName() const override { return schedule; }
    bool TournamentMode() const override { return tournament; }
    QString TournamentName() const override { return tournamentName; }
    qint32 TournamentRoom() const override { return room; }
    qint32 TournamentRound() const override { return round; }

    QStringList calls;
    bool throwOnResume = false;
    std::function<void()> onIni;
    QString ruleSet;
    QString schedule;
    bool tournament = false;
    QString tournamentName = QStringLiteral("Sample");
    qint32 room = 1;
    qint32 round = 1;

private:
    const TTempProgramFolder& fFolder;
};

} // namespace

class tst_CrashReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void timeStamp_data();
    void timeStamp();
    void copyName_data();
    void copyName();
    void bundleHoldsTheFilesOfTheMoment();
    void singleMatchWithoutSchedule();
    void namesFromOutsideStayInTheirFolders();
    void laterCrashKeepsEarlierCopy();
    void noDataFolderNoCopy();
    void plantedLinksAreNotFollowed_data();
    void plantedLinksAreNotFollowed();
    void failingStepLeavesTheRest();
    void crashInsideTheHandlerIsNotHandledAgain();
    void errorEscapingAnEventMakesTheBundle();
    void terminateMakesTheBundle();

private:
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TTestHooks> fHooks;
    std::unique_ptr<TCrashReport> fReport;
    QImage fScreenshot;
};

void tst_CrashReport::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    fHooks = std::make_unique<TTestHooks>(*fFolder);
    fReport = std::make_unique<TCrashReport>(nullptr, fHooks.get());
    fReport->SetClock([] { return kCrashTime; });
    fScreenshot = QImage(40, 30, QImage::Format_RGB32);
    fScreenshot.fill(QColor(255, 64, 64));
}

void tst_CrashReport::cleanup()
{
    fReport.reset();
    fHooks.reset();
    fFolder.reset();
}

void tst_CrashReport::timeStamp_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("last second of January") << kCrashTime << "20250131_235958";
    QTest::newRow("single digits padded") << QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) << "20260304_050607";
    QTest::newRow("midnight") << QDateTime(QDate(2025, 2, 1), QTime(0, 0, 0)) << "20250201_000000";
}

void tst_CrashReport::timeStamp()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, stamp);
    QCOMPARE(TCrashReport::TimeStamp(when), stamp);
}

void tst_CrashReport::copyName_data()
{
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("copy");
    const QString stamp = QStringLiteral("20250131_235958");
    QTest::newRow("tournament") << true << "Spring" << 3 << 12 << "data/bug_Spring_M03D12_" + stamp + ".zip";
    QTest::newRow("single match") << false << "Spring" << 3 << 12 << "data/bug_" + stamp + ".zip";
    QTest::newRow("default name") << true << "Sample" << 1 << 1 << "data/bug_Sample_M01D01_" + stamp + ".zip";
    QTest::newRow("three digits in full") << true << "Fall" << 123 << 100 << "data/bug_Fall_M123D100_" + stamp + ".zip";
    QTest::newRow("percent kept as text") << true << "A%2B" << 4 << 5 << "data/bug_A%2B_M04D05_" + stamp + ".zip";
    QTest::newRow("unsafe name: single form") << true << "../../x" << 3 << 12 << "data/bug_" + stamp + ".zip";
    QTest::newRow("empty name: single form") << true << "" << 3 << 12 << "data/bug_" + stamp + ".zip";
}

void tst_CrashReport::copyName()
{
    QFETCH(bool, tournament);
    QFETCH(QString, name);
    QFETCH(int, room);
    QFETCH(int, round);
    QFETCH(QString, copy);
    fHooks->tournament = tournament;
    fHooks->tournamentName = name;
    fHooks->room = room;
    fHooks->round = round;
    QCOMPARE(fReport->CopyName(QStringLiteral("20250131_235958")), copy);
}

void tst_CrashReport::bundleHoldsTheFilesOfTheMoment()
{
    fHooks->ruleSet = QStringLiteral("Mine");
    fHooks->schedule = QStringLiteral("Spring");
    fHooks->tournament = true;
    fHooks->tournamentName = QStringLiteral("Spring");
    fHooks->room = 3;
    fHooks->round = 12;
    fFolder->WriteFile(QStringLiteral("Varnek.resume"), "stale resume");
    fFolder->WriteFile(QStringLiteral("Rules/user/Mine.rules"), "[General]\r\n");
    fFolder->WriteFile(QStringLiteral("Schedules/Spring.schedule.xml"), "<schedule/>");
    fFolder->WriteFile(QStringLiteral("Schedules/Spring.results"), "results");

    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("Error: boom"), fScreenshot));

    QCOMPARE(fHooks->calls, (QStringList{"resume", "ini"}));
    const TZipEntries entries = ReadZip(fFolder->File(QStringLiteral("debug.zip")));
    // Absent files (the official rule set, the results XML) are left out; the rest keep their order.
    QCOMPARE(ZipNames(entries),
             (QStringList{"bugreport.txt", "screenshot.png", IniName(), "Varnek.resume", "Rules/user/Mine.rules",
                          "Schedules/Spring.schedule.xml", "Schedules/Spring.results"}));
    QCOMPARE(ZipEntry(entries, "bugreport.txt"), QByteArray("Error: boom\r\n"));
    QCOMPARE(ZipEntry(entries, "Varnek.resume"), QByteArray("resume of the moment"));
    QCOMPARE(ZipEntry(entries, IniName()), QByteArray("[MatchStatus]\r\nStatus=1\r\n"));
    QCOMPARE(ZipEntry(entries, "Schedules/Spring.results"), QByteArray("results"));
    const QImage shot = QImage::fromData(ZipEntry(entries, "screenshot.png"), "PNG");
    QCOMPARE(shot.size(), QSize(40, 30));
    QCOMPARE(shot.pixelColor(5, 5), QColor(255, 64, 64));

    QVERIFY(!QFileInfo::exists(fFolder->File("bugreport.txt")));
    QVERIFY(!QFileInfo::exists(fFolder->File("screenshot.png")));
    const QString copy = QStringLiteral("data/bug_Spring_M03D12_20250131_235958.zip");
    QCOMPARE(fReport->LastCopyName(), copy);
    QCOMPARE(fFolder->ReadFile(copy), fFolder->ReadFile("debug.zip"));
}

void tst_CrashReport::singleMatchWithoutSchedule()
{
    fHooks->ruleSet = QStringLiteral("Official");
    fFolder->WriteFile(QStringLiteral("Rules/Official.rules"), "[General]\r\n");
    fFolder->WriteFile(QStringLiteral("Schedules/.schedule.xml"), "not ours");
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("report"), QImage()));
    const TZipEntries entries = ReadZip(fFolder->File(QStringLiteral("data/bug_20250131_235958.zip")));
    // No screenshot was supplied, so none is listed either.
    QCOMPARE(ZipNames(entries), (QStringList{"bugreport.txt", IniName(), "Varnek.resume", "Rules/Official.rules"}));
}

void tst_CrashReport::namesFromOutsideStayInTheirFolders()
{
    fHooks->ruleSet = QStringLiteral("../secret");
    fHooks->schedule = QStringLiteral("../secret");
    fFolder->WriteFile(QStringLiteral("secret.rules"), "outside the rules folders");
    fFolder->WriteFile(QStringLiteral("secret.schedule.xml"), "outside the schedules folder");
    QCOMPARE(fReport->DebugZipFiles(), (QStringList{"bugreport.txt", "screenshot.png", IniName(), "Varnek.resume"}));
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("report"), fScreenshot));
    QCOMPARE(ZipNames(ReadZip(fFolder->File("debug.zip"))),
             (QStringList{"bugreport.txt", "screenshot.png", IniName(), "Varnek.resume"}));
}

void tst_CrashReport::laterCrashKeepsEarlierCopy()
{
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("first"), fScreenshot));
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("second"), fScreenshot));
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("third"), fScreenshot));
    QCOMPARE(QDir(fFolder->File("data")).entryList(QDir::Files),
             (QStringList{"bug_20250131_235958.zip", "bug_20250131_235958_2.zip", "bug_20250131_235958_3.zip"}));
    QCOMPARE(ZipEntry(ReadZip(fFolder->File("data/bug_20250131_235958.zip")), "bugreport.txt"), "first\r\n");
    QCOMPARE(ZipEntry(ReadZip(fFolder->File("data/bug_20250131_235958_3.zip")), "bugreport.txt"), "third\r\n");
    // The program folder keeps only the newest bundle.
    QCOMPARE(ZipEntry(ReadZip(fFolder->File("debug.zip")), "bugreport.txt"), "third\r\n");
}

void tst_CrashReport::noDataFolderNoCopy()
{
    QVERIFY(QDir(fFolder->Path()).rmdir(QStringLiteral("data")));
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("report"), fScreenshot));
    QVERIFY(QFileInfo::exists(fFolder->File("debug.zip")));
    QVERIFY(!QFileInfo::exists(fFolder->File("data")));
    QVERIFY(fReport->LastCopyName().isEmpty());
    QVERIFY(!QFileInfo::exists(fFolder->File("bugreport.txt")));
}

// A link planted in the program folder for a file the handler writes, or for one it zips, leads
// to a file outside: that file is neither written nor carried off in the bundle.
void tst_CrashReport::plantedLinksAreNotFollowed_data()
{
    QTest::addColumn<QString>("planted");
    for (const char* name :
         {"bugreport.txt", "screenshot.png", "debug.zip", "data/bug_20250131_235958.zip", "Schedules/Spring.results"})
        QTest::newRow(name) << QString(name);
}

void tst_CrashReport::plantedLinksAreNotFollowed()
{
    QFETCH(QString, planted);
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath("secret");
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    fHooks->schedule = QStringLiteral("Spring");
    fFolder->WriteFile(QStringLiteral("Schedules/Spring.schedule.xml"), "<schedule/>");
    // The copy's name is taken only when free: a link there leads to no file yet.
    const bool dangling = planted.startsWith("data/");
    QVERIFY(QFile::link(dangling ? outsideDir.filePath("copy") : outside, fFolder->File(planted)));
    fReport->MyExceptionHandler(QStringLiteral("report"), fScreenshot);
    QCOMPARE(QDir(outsideDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"secret"});

    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside"));
    QVERIFY(QFileInfo(fFolder->File(planted)).isSymLink() || planted == "bugreport.txt" ||
            planted == "screenshot.png"); // those two are removed after the bundle, the link with them
    QStringList bundles = QDir(fFolder->File("data")).entryList({"*.zip"}, QDir::Files | QDir::NoSymLinks);
    for (QString& name : bundles)
        name.prepend("data/");
    if (!QFileInfo(fFolder->File("debug.zip")).isSymLink())
        bundles << "debug.zip";
    QVERIFY(!bundles.isEmpty() || planted == "debug.zip"); // no bundle then, and so no copy
    for (const QString& bundle : bundles) {
        const TZipEntries entries = ReadZip(fFolder->File(bundle));
        QVERIFY(!entries.isEmpty());
        for (const QString& name : ZipNames(entries))
            QVERIFY2(ZipEntry(entries, name) != "outside", qPrintable(bundle + ": " + name));
    }
}

void tst_CrashReport::failingStepLeavesTheRest()
{
    fHooks->throwOnResume = true;
    QVERIFY(fReport->MyExceptionHandler(QStringLiteral("report"), fScreenshot));
    QCOMPARE(fHooks->calls, (QStringList{"resume", "ini"}));
    QCOMPARE(ZipNames(ReadZip(fFolder->File("data/bug_20250131_235958.zip"))),
             (QStringList{"bugreport.txt", "screenshot.png", IniName(), "Varnek.resume"}));
}

void tst_CrashReport::crashInsideTheHandlerIsNotHandledAgain()
{
    TScriptedDialogs dialogs;
    bool innerRan = true;
    fHooks->onIni = [&] {
        fReport->HandleUnhandledError(QStringLiteral("inner"));
        innerRan = fReport->MyExceptionHandler(QStringLiteral("inner"), QImage());
        throw EPelloraError("INI write failed");
    };
    fReport->HandleUnhandledError(QStringLiteral("outer"));
    QVERIFY(!innerRan);
    QCOMPARE(fHooks->calls, (QStringList{"resume", "ini"}));
    QCOMPARE(dialogs.Texts(), QStringList{"outer"});
    QCOMPARE(QDir(fFolder->File("data")).entryList(QDir::Files).size(), 1);
    // Once done, the next crash is handled again.
    fHooks->onIni = nullptr;
    fReport->HandleUnhandledError(QStringLiteral("later"));
    QCOMPARE(dialogs.Texts(), (QStringList{"outer", "later"}));
    QCOMPARE(QDir(fFolder->File("data")).entryList(QDir::Files).size(), 2);
}

void tst_CrashReport::errorEscapingAnEventMakesTheBundle()
{
    TScriptedDialogs dialogs;
    QWidget window;
    window.resize(120, 80);
    fReport = std::make_unique<TCrashReport>(&window);
    fReport->SetHooks(fHooks.get());
    fReport->SetClock([] { return kCrashTime; });
    fReport->Register();
    TThrowingObject thrower("ERROR in SetJumpAndSeat");
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);

    QCOMPARE(dialogs.Texts(), QStringList{"ERROR in SetJumpAndSeat"});
    QCOMPARE(dialogs.Requests().first().type, mtError);
    const TZipEntries entries = ReadZip(fFolder->File("data/bug_20250131_235958.zip"));
    QVERIFY(ZipEntry(entries, "bugreport.txt").contains("Error: ERROR in SetJumpAndSeat"));
    QVERIFY(ZipEntry(entries, "bugreport.txt").contains("Time: 2025-01-31 23:59:58"));
    QCOMPARE(QImage::fromData(ZipEntry(entries, "screenshot.png"), "PNG").size(), QSize(120, 80));

    // Taken back with the report: the application's own message box again, no bundle.
    fReport.reset();
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(dialogs.Texts(), (QStringList{"ERROR in SetJumpAndSeat", "ERROR in SetJumpAndSeat"}));
    QCOMPARE(QDir(fFolder->File("data")).entryList(QDir::Files).size(), 1);
}

void tst_CrashReport::terminateMakesTheBundle()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--terminate"), fFolder->Path()});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList copies = QDir(fFolder->File("data")).entryList({QStringLiteral("bug_*.zip")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const TZipEntries entries = ReadZip(fFolder->File("data/" + copies.first()));
    QVERIFY(ZipEntry(entries, "bugreport.txt").contains("Error: uncaught in start-up"));
    QCOMPARE(ZipNames(entries), QStringList{"bugreport.txt"});
}

// With "--terminate <folder>" the test program plays a program whose start-up throws past main.
[[noreturn]] static void Terminate(const QString& folder)
{
    SetAppDir(folder);
    QDir::setCurrent(folder);
    static TCrashReport report(nullptr);
    report.Register();
    throw EPelloraError("uncaught in start-up");
}

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--terminate")
        Terminate(QString::fromLocal8Bit(argv[2]));
    tst_CrashReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CrashReport.moc"
