#pragma once
#include <QString>
#include <QStringList>

// Stands in for the walk over the desktop's top-level windows: every running program of the
// family keeps a lock file in the user's runtime folder that holds its window title. An entry
// counts only while its owner holds the file's lock, so a crashed program's entry does not.
class TWindowRegistry
{
public:
    // Registers a title for as long as this object lives.
    explicit TWindowRegistry(const QString& title);
    ~TWindowRegistry();
    TWindowRegistry(const TWindowRegistry&) = delete;
    TWindowRegistry& operator=(const TWindowRegistry&) = delete;

    bool IsRegistered() const { return fFd >= 0; }
    void SetTitle(const QString& title);

    static QString Folder();
    static QStringList OpenTitles(); // live entries, oldest first
    // Handle (an id above 0) of the first live entry whose title contains text, case-sensitive; 0 for none.
    static quint64 FindWindowWithPartialTitle(const QString& text);

private:
    int fFd = -1;
    QString fPath;
};

// Free-standing form used by the single-instance test.
quint64 FindWindowWithPartialTitle(const QString& text);
