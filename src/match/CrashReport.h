#pragma once
#include "match/CrashReportHooks.h"
#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <atomic>
#include <functional>

class QWidget;

// The match program's crash report. When an error reaches no handler of its own (through the
// application's notify() or std::terminate) the match is secured first (resume file and INI file),
// then "debug.zip" is built in the program folder from the report text, a screenshot of the main
// window and the configuration, resume, rule and schedule files, and copied into "data/" under a
// name that tells tournament, room, round and time, for the drive synchronisation to carry home.
class TCrashReport
{
public:
    using TClock = std::function<QDateTime()>;

    // window: what the screenshot shows (may be null); hooks: null for the do-nothing set.
    explicit TCrashReport(QWidget* window, TCrashReportHooks* hooks = nullptr);
    ~TCrashReport();
    TCrashReport(const TCrashReport&) = delete;
    TCrashReport& operator=(const TCrashReport&) = delete;

    // Makes this the application's handler of unhandled errors and the terminate handler;
    // the destructor takes both back.
    void Register();
    void Unregister();

    // The crash hook on the user-interface thread: report, screenshot, bundle, then the error box.
    void HandleUnhandledError(const QString& message);
    // The crash hook for std::terminate: the bundle without the box (the program ends after it).
    void HandleTerminate(const QString& message);

    // The steps taken with what the hook supplies. Each step that fails leaves the next to run;
    // a crash inside the handler is not handled again. False when it was already running.
    bool MyExceptionHandler(const QString& reportText, const QImage& screenshot);

    // The bundle's files, relative to the program folder, in their order.
    QStringList DebugZipFiles() const;
    bool UpdateDebugZipFile() const;

    // "yyyyMMdd_hhmmss" of the crash.
    static QString TimeStamp(const QDateTime& when);
    // "data/bug_<stamp>.zip", or in tournament mode "data/bug_<name>_M<room>D<round>_<stamp>.zip";
    // a tournament name that is not a safe file name gives the single form.
    QString CopyName(const QString& stamp) const;
    // CopyName, or the first of its "_2", "_3", ... forms that does not exist yet.
    QString FreeCopyName(const QString& stamp) const;
    QString ReportText(const QString& message, const QDateTime& when) const;

    // The window registers the report before it has built what the hooks read, and installs them
    // once it has; null puts the do-nothing set back.
    void SetHooks(TCrashReportHooks* hooks);
    void SetClock(TClock clock) { fClock = std::move(clock); } // tests fix the time of the crash
    QString LastCopyName() const { return fLastCopyName; }

private:
    void RunHook(const QString& message, bool takeScreenshot);
    void SaveAndBundle(const QString& reportText, const QImage& screenshot);
    bool SaveReportFiles(const QString& reportText, const QImage& screenshot) const;
    bool CopyDebugZip(const QDateTime& when);
    void AddRuleFiles(QStringList& files) const;
    void AddScheduleFiles(QStringList& files) const;
    static void TerminateHandler();

    QWidget* fWindow = nullptr;
    TCrashReportHooks* fHooks = nullptr;
    TClock fClock;
    QString fLastCopyName;
    std::atomic_flag fHandling = ATOMIC_FLAG_INIT;
    bool fRegistered = false;
};
