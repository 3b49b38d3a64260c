#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;
class TBaseSchedule;
class TDriveExchangeHost;
class TUsbClass;

// Collection of the rooms' results when an exchange drive comes back: after a device arrives
// (and only while "Auto-copy results from flashdrive" is checked) it looks for the drive once a
// second for up to 30 seconds, copies the schedule's results files and the crash bundles into
// the data folder, ejects the drive and, with "Auto-calculate scores", reads and analyses the
// collected results. It also reads results files the operator chose by hand.
class TResultsCollection : public QObject
{
    Q_OBJECT
public:
    // Takes the watcher's insertion event. appDir: the program folder, with a trailing '/'.
    TResultsCollection(TUsbClass& flashDrive, TBaseSchedule& schedule, TDriveExchangeHost& host, const QString& appDir,
                       QObject* parent = nullptr);

    void FlashDriveInserted();
    void nv_TimerFlashDriveTimer(); // one attempt; the timer calls it every second

    // The files chosen in "Retrieve results", read on top of what the match table holds.
    void ui_AnalyzeResultsRetrieveBTNClick(const QStringList& chosenFiles);

    QTimer* TimerFlashDrive() const { return nv_TimerFlashDrive; }
    qint32 SecondsLeft() const { return fSecondsLeft; } // the timer's tag

private:
    // Both answer the names of the files that could not be copied.
    QStringList CollectFrom(const QString& driveRoot, const QString& directory, const QString& schedule);
    QStringList CopyMatching(const QString& driveRoot, const QString& directory, const QStringList& patterns);
    void EjectExchangeDrive(const QStringList& notCopied);
    void AutoCalculate(const QString& schedule);
    QStringList RoomResultsFiles(const QString& schedule) const;
    void ReadResultsFile(const QString& fullPath);
    QString DataFolder() const { return fAppDir + QStringLiteral("data/"); }

    TUsbClass& fFlashDrive;
    TBaseSchedule& fSchedule;
    TDriveExchangeHost& fHost;
    QString fAppDir;
    QTimer* nv_TimerFlashDrive = nullptr;
    qint32 fSecondsLeft = 0;
};
