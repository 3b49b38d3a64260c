#include "platform/WindowRegistry.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kMaxTitle = 255;

struct TEntry
{
    quint64 handle;
    QString title;
};

// Reads an entry; false when nobody holds its lock (the owner is gone).
bool ReadLiveEntry(const QString& path, QString& title)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool live = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    if (live) {
        char buffer[1024];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        title = QString::fromUtf8(buffer, n > 0 ? n : 0).left(kMaxTitle);
    } else {
        ::unlink(QFile::encodeName(path).constData());
    }
    ::close(fd);
    return live;
}

QList<TEntry> LiveEntries()
{
    QList<TEntry> entries;
    const QDir dir(TWindowRegistry::Folder());
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.window")}, QDir::Files, QDir::Name)) {
        QString title;
        if (ReadLiveEntry(info.filePath(), title))
            entries.append({info.completeBaseName().section(QLatin1Char('-'), 0, 0).toULongLong(), title});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.handle < b.handle; });
    return entries;
}
} // namespace

QString TWindowRegistry::Folder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/pellora-") + QString::number(::getuid());
    const QString folder = base + QStringLiteral("/pellora-windows");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

TWindowRegistry::TWindowRegistry(const QString& title)
{
    // The name starts with a sequence taken from the clock so that older entries sort first.
    // Two registrations of one process within the same millisecond still get names of their own.
    static std::atomic<quint32> registrations{0};
    const quint32 serial = registrations++;
    const quint64 order = quint64(QDateTime::currentMSecsSinceEpoch()) * 1000 + serial % 1000;
    fPath = Folder() + QStringLiteral("/%1-%2-%3.window")
                           .arg(order, 16, 10, QLatin1Char('0'))
                           .arg(::getpid())
                           .arg(serial);
    // Locked and filled under a temporary name first, so no reader ever sees it unlocked.
    const QString temporary = fPath + QStringLiteral(".tmp");
    fFd = ::open(QFile::encodeName(temporary).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fFd >= 0 && ::flock(fFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fFd);
        fFd = -1;
    }
    SetTitle(title);
    if (fFd >= 0 && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fPath).constData()) != 0) {
        ::unlink(QFile::encodeName(temporary).constData());
        ::close(fFd);
        fFd = -1;
    }
}

TWindowRegistry::~TWindowRegistry()
{
    if (fFd < 0)
        return;
    ::unlink(QFile::encodeName(fPath).constData());
    ::close(fFd);
}

void TWindowRegistry::SetTitle(const QString& title)
{
    if (fFd < 0)
        return;
    const QByteArray bytes = title.left(kMaxTitle).toUtf8();
    if (::ftruncate(fFd, 0) != 0 || ::pwrite(fFd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size())
        return;
}

QStringList TWindowRegistry::OpenTitles()
{
    QStringList titles;
    for (const TEntry& e : LiveEntries())
        titles << e.title;
    return titles;
}

quint64 TWindowRegistry::FindWindowWithPartialTitle(const QString& text)
{
    for (const TEntry& e : LiveEntries())
        if (e.title.contains(text, Qt::CaseSensitive))
            return e.handle;
    return 0;
}

quint64 FindWindowWithPartialTitle(const QString& text)
{
    return TWindowRegistry::FindWindowWithPartialTitle(text);
}
