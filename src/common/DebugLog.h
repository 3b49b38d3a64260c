#pragma once
#include <QString>

class QWidget;

// The debug log. Creating one on a file deletes that file. Only a log made writing (the
// configuration tool's) appends lines; in the other programs Add does nothing.
class TDebugLog
{
public:
    TDebugLog(QWidget* memo, const QString& logFile, bool writes = false);

    void Add(const QString& msg) const;
    QString LogFile() const { return fLogFile; }

private:
    QWidget* fMemo = nullptr; // kept for the callers that pass one; nothing is shown in it
    QString fLogFile;
    bool fWrites = false;
};

// The program's debug log; start-up replaces it with one bound to "debug.txt".
extern TDebugLog* dbg;

// Replaces the global log, freeing the previous one created through here.
void InstallDebugLog(QWidget* memo, const QString& logFile, bool writes);
