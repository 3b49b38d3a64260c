#include "match/CrashReport.h"
#include "common/Helpers.h"
#include "common/PlainFile.h"
#include "common/ProgramFolder.h"
#include "common/SafeName.h"
#include "match/ZipBundle.h"
#include "platform/Dialogs.h"
#include "platform/PelloraApplication.h"
#include "quiz/MatchEvent.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QWidget>
#include <exception>

namespace {

constexpr const char* BUG_REPORT_FILE = "bugreport.txt";
constexpr const char* SCREENSHOT_FILE = "screenshot.png";
constexpr const char* DEBUG_ZIP_FILE = "debug.zip";

TCrashReportHooks gNoHooks;
std::atomic<TCrashReport*> gTerminateReport{nullptr};
std::terminate_handler gPreviousTerminate = nullptr;

// A step of the handler that fails must not keep the later ones from securing what they can.
template <typename TStep> bool Guarded(TStep step)
{
    try {
        return step();
    } catch (...) {
        return false;
    }
}

// The program's INI file: the executable's name with ".ini", in the program folder.
QString IniFileName()
{
    QString base = QStringLiteral("Varnek");
    if (QCoreApplication::instance())
        base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return base + QStringLiteral(".ini");
}

QString CurrentExceptionMessage()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return QStringLiteral("Program terminated");
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

bool OnUserInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

TCrashReport::TCrashReport(QWidget* window, TCrashReportHooks* hooks)
    : fWindow(window), fHooks(hooks ? hooks : &gNoHooks), fClock([] { return QDateTime::currentDateTime(); })
{
}

TCrashReport::~TCrashReport()
{
    Unregister();
}

void TCrashReport::SetHooks(TCrashReportHooks* hooks)
{
    fHooks = hooks ? hooks : &gNoHooks;
}

void TCrashReport::Register()
{
    if (auto* app = qobject_cast<TPelloraApplication*>(QCoreApplication::instance()))
        app->SetUnhandledErrorHandler([this](const QString& message) { HandleUnhandledError(message); });
    gTerminateReport = this;
    gPreviousTerminate = std::set_terminate(&TCrashReport::TerminateHandler);
    fRegistered = true;
}

void TCrashReport::Unregister()
{
    if (!fRegistered)
        return;
    fRegistered = false;
    if (auto* app = qobject_cast<TPelloraApplication*>(QCoreApplication::instance()))
        app->SetUnhandledErrorHandler({});
    TCrashReport* self = this;
    if (gTerminateReport.compare_exchange_strong(self, nullptr))
        std::set_terminate(gPreviousTerminate);
}

void TCrashReport::TerminateHandler()
{
    if (TCrashReport* report = gTerminateReport.load())
        report->HandleTerminate(CurrentExceptionMessage());
    std::abort();
}

void TCrashReport::HandleUnhandledError(const QString& message)
{
    if (fHandling.test_and_set())
        return; // an error raised while the bundle is made is not reported again
    RunHook(message, true);
    fHandling.clear();
    // What the user sees after the bundle is made, as in the family's other programs.
    Guarded([&] { return TDialogs::MessageDlg(message, mtError, mbOK) != mrNone; });
}

void TCrashReport::HandleTerminate(const QString& message)
{
    if (fHandling.test_and_set())
        return;
    // Widgets are painted only on their own thread: a crash elsewhere has no screenshot.
    RunHook(message, OnUserInterfaceThread());
    fHandling.clear();
}

void TCrashReport::RunHook(const QString& message, bool takeScreenshot)
{
    QImage screenshot;
    if (takeScreenshot && fWindow)
        Guarded([&] {
            screenshot = fWindow->grab().toImage();
            return true;
        });
    SaveAndBundle(ReportText(message, fClock()), screenshot);
}

bool TCrashReport::MyExceptionHandler(const QString& reportText, const QImage& screenshot)
{
    if (fHandling.test_and_set())
        return false;
    SaveAndBundle(reportText, screenshot);
    fHandling.clear();
    return true;
}

void TCrashReport::SaveAndBundle(const QString& reportText, const QImage& screenshot)
{
    // The match first: the resume file and the settings are what the operator needs to go on.
    Guarded([&] {
        fHooks->SaveResumeFile();
        return true;
    });
    Guarded([&] {
        fHooks->SaveINIFile();
        return true;
    });
    Guarded([&] { return SaveReportFiles(reportText, screenshot); });
    // A copy only of this crash's bundle, never of the one an earlier crash left behind.
    if (Guarded([&] { return UpdateDebugZipFile(); }))
        Guarded([&] { return CopyDebugZip(fClock()); });
    QFile::remove(AppDir() + QLatin1String(BUG_REPORT_FILE));
    QFile::remove(AppDir() + QLatin1String(SCREENSHOT_FILE));
}

// As the debug log does, none of the files of the bundle is written through a link planted in
// its place.
bool TCrashReport::SaveReportFiles(const QString& reportText, const QImage& screenshot) const
{
    bool saved =
        WritePlainFile(AppDir(), QLatin1String(BUG_REPORT_FILE), (reportText + QStringLiteral("\r\n")).toUtf8());
    if (!screenshot.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        saved = buffer.open(QIODevice::WriteOnly) && screenshot.save(&buffer, "PNG") &&
                WritePlainFile(AppDir(), QLatin1String(SCREENSHOT_FILE), png) && saved;
    }
    return saved;
}

QStringList TCrashReport::DebugZipFiles() const
{
    QStringList files{QLatin1String(BUG_REPORT_FILE), QLatin1String(SCREENSHOT_FILE), IniFileName(),
                      QLatin1String(RESUME_FILE)};
    AddRuleFiles(files);
    AddScheduleFiles(files);
    return files;
}

// Both folders: an official set lies in "Rules/", the operator's own in "Rules/user/".
void TCrashReport::AddRuleFiles(QStringList& files) const
{
    const QString ruleSet = fHooks->RuleSetName();
    if (!IsSafeFileName(ruleSet))
        return; // typed by the operator: never a path out of the rules folders
    files << QStringLiteral("Rules/") + ruleSet + QStringLiteral(".rules")
          << QStringLiteral("Rules/user/") + ruleSet + QStringLiteral(".rules");
}

void TCrashReport::AddScheduleFiles(QStringList& files) const
{
    const QString schedule = fHooks->ScheduleName();
    if (!IsSafeFileName(schedule))
        return; // none chosen (a single match), or a name that would leave the schedules folder
    const QString base = QStringLiteral("Schedules/") + schedule;
    files << base + QStringLiteral(".schedule.xml") << base + QStringLiteral(".results.xml")
          << base + QStringLiteral(".results");
}

bool TCrashReport::UpdateDebugZipFile() const
{
    TZipBundle bundle;
    for (const QString& file : DebugZipFiles())
        bundle.AddFile(file, AppDir(), file);
    return bundle.SaveToFile(AppDir(), QLatin1String(DEBUG_ZIP_FILE));
}

bool TCrashReport::CopyDebugZip(const QDateTime& when)
{
    QByteArray zip;
    if (ReadPlainFile(AppDir(), QLatin1String(DEBUG_ZIP_FILE), TZipBundle::FILE_SIZE_LIMIT, zip) != prOk)
        return false;
    // Relative to the current directory; without a "data" folder there no copy is made.
    const QString copyName = FreeCopyName(TimeStamp(when));
    if (!WritePlainFile(QStringLiteral("data/"), copyName.mid(copyName.indexOf(QLatin1Char('/')) + 1), zip))
        return false;
    fLastCopyName = copyName;
    return true;
}

QString TCrashReport::TimeStamp(const QDateTime& when)
{
    // One reading of the clock for date and time, so that a crash at midnight gets one day.
    const QDate date = when.date();
    const QTime time = when.time();
    return QString::asprintf("%04d%02d%02d_%02d%02d%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

QString TCrashReport::CopyName(const QString& stamp) const
{
    const QString name = fHooks->TournamentName();
    if (!fHooks->TournamentMode() || !IsSafeFileName(name))
        return QStringLiteral("data/bug_%1.zip").arg(stamp);
    const QString room = QStringLiteral("%1").arg(fHooks->TournamentRoom(), 2, 10, QLatin1Char('0'));
    const QString round = QStringLiteral("%1").arg(fHooks->TournamentRound(), 2, 10, QLatin1Char('0'));
    // One pass over the pattern: a '%' in the name is never taken for a place holder.
    return QStringLiteral("data/bug_%1_M%2D%3_%4.zip").arg(name, room, round, stamp);
}

QString TCrashReport::FreeCopyName(const QString& stamp) const
{
    // A link counts as taken, even one that leads nowhere.
    const auto taken = [](const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); };
    const QString first = CopyName(stamp);
    if (!taken(first))
        return first;
    // Two crashes in one second: the earlier bundle is kept, the later gets the next number.
    const QString base = first.chopped(4);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1_%2.zip").arg(base, QString::number(n));
        if (!taken(candidate))
            return candidate;
    }
}

QString TCrashReport::ReportText(const QString& message, const QDateTime& when) const
{
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    return QStringList{QStringLiteral("Program: %1 %2").arg(program, ProgramVersionString()),
                       QStringLiteral("Time: %1").arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                       QStringLiteral("Error: %1").arg(message)}
        .join(QStringLiteral("\r\n"));
}
