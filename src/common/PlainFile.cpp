#include "common/PlainFile.h"
#include "common/SaveFile.h"
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
class TFd
{
public:
    explicit TFd(int fd = -1) : fFd(fd) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() { Reset(); }
    int Get() const { return fFd; }
    void Reset(int fd = -1)
    {
        if (fFd >= 0)
            ::close(fFd);
        fFd = fd;
    }

private:
    int fFd = -1;
};

QString SystemReason(int error)
{
    if (error == ELOOP)
        return QStringLiteral("it is a link, which is not followed");
    return QString::fromLocal8Bit(std::strerror(error));
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The folder holding the last component of relative, opened without following links below root.
// With create, missing folders are made on the way. -1 with errno set on failure.
int OpenParentFolder(const QString& root, const QStringList& parts, bool create)
{
    const QString start = root.isEmpty() ? QStringLiteral(".") : root;
    int fd = ::open(QFile::encodeName(start).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 0; fd >= 0 && i + 1 < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts[i]);
        if (create && ::mkdirat(fd, name.constData(), 0777) != 0 && errno != EEXIST) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return -1;
        }
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
    return fd;
}

QStringList PartsOf(const QString& relative)
{
    return relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray TemporaryName(const QByteArray& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, 'x');
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + '.' + suffix; // the pattern QSaveFile uses, so that one clean-up finds both
}

// Writes bytes to a new temporary file in folder and renames it over name.
bool ReplaceInFolder(int folder, const QByteArray& name, const QByteArray& bytes, QString* error)
{
    QByteArray temporary;
    TFd out;
    for (int attempt = 0; attempt < 16 && out.Get() < 0; ++attempt) {
        temporary = TemporaryName(name);
        out.Reset(::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (out.Get() < 0 && errno != EEXIST)
            break;
    }
    if (out.Get() < 0) {
        SetError(error, SystemReason(errno));
        return false;
    }
    bool written = WriteAll(out.Get(), bytes) && ::fsync(out.Get()) == 0;
    int saved = errno;
    if (::close(out.Get()) != 0 && written) {
        written = false;
        saved = errno;
    }
    out.Reset();
    // rename() replaces a link in the file's place by the new file; it never writes through it.
    if (written && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0)
        return true;
    if (written)
        saved = errno;
    ::unlinkat(folder, temporary.constData(), 0);
    SetError(error, SystemReason(saved));
    return false;
}

} // namespace

TPlainRead ReadPlainFile(const QString& root, const QString& relative, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    const QStringList parts = PartsOf(relative);
    if (parts.isEmpty())
        return prMissing;
    TFd folder(OpenParentFolder(root, parts, false));
    if (folder.Get() < 0)
        return errno == ENOENT ? prMissing : errno == ELOOP || errno == ENOTDIR ? prNotPlain : prReadFailed;
    // Without blocking: a FIFO would otherwise hold the open until someone writes to it.
    TFd in(::openat(folder.Get(), QFile::encodeName(parts.last()).constData(),
                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.Get() < 0)
        return errno == ENOENT ? prMissing : errno == ELOOP ? prNotPlain : prReadFailed;
    struct stat info
    {
    };
    if (::fstat(in.Get(), &info) != 0)
        return prReadFailed;
    if (!S_ISREG(info.st_mode))
        return prNotPlain;
    if (info.st_size > limit)
        return prTooLarge;
    // The file may grow while it is read: never more than the limit is taken.
    QByteArray read(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == read.size()) {
            if (done > limit)
                break;
            read.resize(qsizetype(std::min<qint64>(limit + 1, qint64(done) * 2)));
        }
        const ssize_t n = ::read(in.Get(), read.data() + done, size_t(read.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return prReadFailed;
        if (n == 0)
            break;
        done += n;
    }
    if (done > limit)
        return prTooLarge;
    read.truncate(done);
    bytes = read;
    return prOk;
}

bool WritePlainFile(const QString& root, const QString& relative, const QByteArray& bytes, QString* error)
{
    const QStringList parts = PartsOf(relative);
    if (parts.isEmpty()) {
        SetError(error, QStringLiteral("no file name"));
        return false;
    }
    TFd folder(OpenParentFolder(root, parts, false));
    if (folder.Get() < 0) {
        SetError(error, SystemReason(errno));
        return false;
    }
    const QByteArray name = QFile::encodeName(parts.last());
    struct stat info
    {
    };
    if (::fstatat(folder.Get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
        SetError(error, S_ISLNK(info.st_mode) ? SystemReason(ELOOP) : QStringLiteral("it is not a regular file"));
        return false;
    }
    if (!ReplaceInFolder(folder.Get(), name, bytes, error))
        return false;
    RemoveSaveLeftovers(root + parts.join(QLatin1Char('/')));
    return true;
}

bool MakePlainFolder(const QString& root, const QString& relative, QString* error)
{
    // A last part that is only a place holder makes every folder of relative a folder on the way.
    TFd folder(OpenParentFolder(root, PartsOf(relative) << QStringLiteral("-"), true));
    if (folder.Get() < 0) {
        SetError(error, SystemReason(errno));
        return false;
    }
    return true;
}

QString PlainReadMessage(TPlainRead result, qint64 limit)
{
    switch (result) {
    case prOk: return QString();
    case prMissing: return QStringLiteral("it is missing");
    case prNotPlain: return QStringLiteral("it is a link or not a regular file");
    case prTooLarge: return QStringLiteral("it is larger than %1 KB").arg(limit / 1024);
    case prReadFailed: break;
    }
    return QStringLiteral("it cannot be read");
}
