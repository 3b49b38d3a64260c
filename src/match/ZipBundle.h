#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A zip archive built in memory from files on disk, so that the caller can write it out whole
// through QSaveFile. Files that do not exist (or cannot be read) are left out: a bundle always
// lists some that are absent, such as the rule set of the folder it is not in.
class TZipBundle
{
public:
    // fileName is read now; entryName is the name the file carries inside the zip.
    void AddFile(const QString& entryName, const QString& fileName);
    void AddBytes(const QString& entryName, const QByteArray& bytes);

    QStringList EntryNames() const;
    // The archive; empty when libzip fails.
    QByteArray ToBytes() const;
    // Writes the archive whole or leaves an earlier file as it was.
    bool SaveToFile(const QString& fileName) const;

private:
    struct TEntry
    {
        QString name;
        QByteArray bytes;
    };
    QList<TEntry> fEntries;
};
