#include "common/SaveFile.h"
#include "common/BinaryWriter.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {
constexpr qint64 kLeftoverAgeSeconds = 60;

// QSaveFile's temporary names end in '.' and six letters and digits. All lower-case letters is
// left alone: such an ending is far likelier a name of the operator's (".backup") than ours.
bool IsLeftoverSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    bool notAWord = false;
    for (QChar c : suffix) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            return false;
        notAWord = notAWord || !c.isLower();
    }
    return notAWord;
}

// Fails the save file, keeping the reason the system gave rather than the cancel's own. Qt 6.4
// often reports a failed write as "Unknown error"; the system's own code then says more.
bool Fail(QSaveFile& file, QString* error, int systemError)
{
    QString reason = file.errorString();
    if (systemError != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        reason = QString::fromLocal8Bit(std::strerror(systemError));
    file.cancelWriting();
    if (error)
        *error = reason;
    return false;
}
} // namespace

bool CommitSaveFile(QSaveFile& file, QString* error)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return Fail(file, error, errno);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    RemoveSaveLeftovers(file.fileName());
    return true;
}

void RemoveSaveLeftovers(const QString& fileName)
{
    const QFileInfo target(fileName);
    const QString prefix = target.fileName() + QLatin1Char('.');
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    // Compared by hand: a name filter would take '[' or '*' in the file's own name for a wildcard.
    const QFileInfoList found = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& info : found) {
        const QString name = info.fileName();
        if (name.startsWith(prefix) && IsLeftoverSuffix(QStringView(name).mid(prefix.size())) &&
            info.lastModified() < before)
            QFile::remove(info.filePath());
    }
}

bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return Fail(file, error, errno);
    return CommitSaveFile(file, error);
}

bool WriteRecordFile(const QString& fileName, const std::function<void(TBinaryWriter&)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TBinaryWriter out(file);
    write(out);
    if (!out.ok()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}
