#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A zip archive built in memory from files on disk, so that the caller can write it out whole
// through a temporary file. Files that do not exist (or cannot be read) are left out: a bundle
// always lists some that are absent, such as the rule set of the folder it is not in. Below the
// given root no link is followed, so that a link planted in the program folder cannot bring an
// outside file into a bundle that leaves the machine, nor have the bundle written elsewhere.
class TZipBundle
{
public:
    // No file of the bundle is anywhere near this; a larger one is left out.
    static constexpr qint64 FILE_SIZE_LIMIT = 64 * 1024 * 1024;

    // root + relative is read now (only a regular file, not a link); entryName is the name the
    // file carries inside the zip.
    void AddFile(const QString& entryName, const QString& root, const QString& relative);
    void AddBytes(const QString& entryName, const QByteArray& bytes);

    QStringList EntryNames() const;
    // The archive; empty when libzip fails.
    QByteArray ToBytes() const;
    // Writes the archive whole to root + relative or leaves an earlier file as it was; a link in
    // its place is refused.
    bool SaveToFile(const QString& root, const QString& relative) const;

private:
    struct TEntry
    {
        QString name;
        QByteArray bytes;
    };
    QList<TEntry> fEntries;
};
