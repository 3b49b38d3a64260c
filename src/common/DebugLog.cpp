#include "common/DebugLog.h"
#include "common/AnsiText.h"
#include <QFile>
#include <QLocale>
#include <QTime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {
TDebugLog gDefaultLog(nullptr, QString());
std::unique_ptr<TDebugLog> gInstalledLog;
} // namespace

TDebugLog* dbg = &gDefaultLog;

namespace {
// The user's long time format is the time of day to the second. Qt's long format also names
// the time zone, which the log's lines do not carry, so that part of the pattern is dropped.
QString TimeOfDay()
{
    const QString pattern = QLocale::system().timeFormat(QLocale::LongFormat);
    QString withoutZone;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            withoutZone.append(c);
    }
    return QLocale::system().toString(QTime::currentTime(), withoutZone.simplified());
}
} // namespace

TDebugLog::TDebugLog(QWidget* memo, const QString& logFile, bool writes)
    : fMemo(memo), fLogFile(logFile), fWrites(writes)
{
    if (!fLogFile.isEmpty() && QFile::exists(fLogFile))
        QFile::remove(fLogFile);
}

void TDebugLog::Add(const QString& msg) const
{
    if (!fWrites || fLogFile.isEmpty())
        return;
    const QString line = TimeOfDay() + QStringLiteral(": ") + msg + QStringLiteral("\r\n");
    const QByteArray bytes = AnsiText::Encode1252(line);
    // Opened and closed for every line so that the file can be read while the program runs.
    // A link in the log's place is not followed, and a failed write is dropped: the log is
    // written from inside the seat-box driver and must never disturb it.
    const int fd =
        ::open(QFile::encodeName(fLogFile).constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    (void)written;
    ::close(fd);
}

void InstallDebugLog(QWidget* memo, const QString& logFile, bool writes)
{
    auto log = std::make_unique<TDebugLog>(memo, logFile, writes);
    dbg = log.get();
    gInstalledLog = std::move(log);
}
