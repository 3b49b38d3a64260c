#include "commandcentre/ResultsCollection.h"
#include "commandcentre/DriveExchangeHost.h"
#include "common/DriveFileCopy.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/BaseSchedule.h"
#include "tournament/UsbClass.h"
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

TResultsCollection::TResultsCollection(TUsbClass& flashDrive, TBaseSchedule& schedule, TDriveExchangeHost& host,
                                       const QString& appDir, QObject* parent)
    : QObject(parent), fFlashDrive(flashDrive), fSchedule(schedule), fHost(host), fAppDir(appDir),
      nv_TimerFlashDrive(new QTimer(this))
{
    nv_TimerFlashDrive->setInterval(1000);
    connect(nv_TimerFlashDrive, &QTimer::timeout, this, &TResultsCollection::nv_TimerFlashDriveTimer);
    fFlashDrive.SetOnUsbInsertion(
        [this](TUsbClass*, const QString&, const QString&, const QString&) { FlashDriveInserted(); });
}

// A new arrival starts the count afresh.
void TResultsCollection::FlashDriveInserted()
{
    if (!fHost.AutoCopyResults())
        return;
    fSecondsLeft = SECONDS_TO_WAIT_FOR_FLASH_DRIVE_LETTER;
    nv_TimerFlashDrive->start();
}

void TResultsCollection::nv_TimerFlashDriveTimer()
{
    if (fSecondsLeft <= 0) {
        nv_TimerFlashDrive->stop();
        return;
    }
    if (!fFlashDrive.RemoveableDriveAttached(QString::fromLatin1(FLASHDRIVE_CONTROL_FILE))) {
        --fSecondsLeft;
        return;
    }
    nv_TimerFlashDrive->stop();
    fSecondsLeft = 0;
    const QString schedule = fFlashDrive.ActiveSchedule();
    QStringList notCopied;
    if (!schedule.isEmpty())
        notCopied = CollectFrom(fFlashDrive.DriveLetter(), fFlashDrive.ActiveDirectory(), schedule);
    EjectExchangeDrive(notCopied);
    if (fHost.AutoCalculateScores())
        AutoCalculate(schedule);
    for (const QString& name : notCopied)
        fHost.AddStatusLine(QStringLiteral("Not copied to the data folder: ") + name);
}

QStringList TResultsCollection::CollectFrom(const QString& driveRoot, const QString& directory,
                                        const QString& schedule)
{
    return CopyMatching(driveRoot, directory, {schedule + QStringLiteral("*.results*"), QStringLiteral("bug*.zip")});
}

// Every room's file is copied over the one collected before, so the data folder holds the
// newest results. Names listed on the drive reach a path here: only plain names are taken, and
// only regular files that are not links, of a size a room's file can have; the operator is told
// of the others. A missing data folder is made, so that a first collection is not lost.
QStringList TResultsCollection::CopyMatching(const QString& driveRoot, const QString& directory,
                                         const QStringList& patterns)
{
    QDir().mkpath(DataFolder());
    // The folder too is read from below the drive's root, so that a link in its place is refused.
    const QStringList names = QDir(driveRoot + directory).entryList(patterns, QDir::Files | QDir::System, QDir::Name);
    QStringList notCopied;
    QStringList refused;
    for (const QString& name : names) {
        QString reason;
        if (IsSafeFileName(name) &&
            !CopyFileSafely(driveRoot, directory + QLatin1Char('/') + name, DataFolder(), name, &reason)) {
            notCopied << name;
            refused << name + QStringLiteral(": ") + reason;
        }
    }
    if (!refused.isEmpty())
        TDialogs::Warning(QStringLiteral("Flash Drive"),
                          QStringLiteral("These files on the flash drive were not copied:\n") +
                              refused.join(QLatin1Char('\n')));
    return notCopied;
}

// The drive still goes out when a copy failed: its files stay on it for another collection.
void TResultsCollection::EjectExchangeDrive(const QStringList& notCopied)
{
    const TEjectFlashDrive result = fFlashDrive.EjectVolume();
    const QString outcome = notCopied.isEmpty() ? QStringLiteral("Synchronization complete.")
                                                : QStringLiteral("Synchronization incomplete. Not copied: ") +
                                                      notCopied.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (result == efdRemoveSafely || result == efdAutoEject)
        fHost.ShowSmartMessage(outcome + QStringLiteral("\r\nYou may now remove your Flash Drive."));
    else
        fHost.ShowSmartMessage(outcome + QStringLiteral("\r\nPlease eject your Flash Drive from the system tray."));
    fHost.PlayEventSound(QStringLiteral("shutter.wav"));
}

// A schedule's results name its teams and quizzers by their identifiers in that schedule, so
// they are ranked only while that schedule is open; they wait in the data folder till then.
void TResultsCollection::AutoCalculate(const QString& schedule)
{
    if (!schedule.isEmpty() && schedule != fSchedule.GetScheduleName().trimmed()) {
        fHost.AddStatusLine(
            QStringLiteral("The results of %1 were not analysed: open the %1 schedule to analyse them.").arg(schedule));
        return;
    }
    fHost.ClearResultsAnalyzer();
    fHost.ClearResultsMemos();
    // Without a schedule on the drive nothing was collected, and "*" would read every file.
    if (!schedule.isEmpty())
        for (const QString& name : RoomResultsFiles(schedule)) {
            fHost.AddStatusLine(name);
            ReadResultsFile(DataFolder() + name);
        }
    fHost.AnalyzeAndDisplay();
}

// The rooms' files are the schedule's name, "-", the room and ".results.xml": a wildcard on the
// name alone would also take another schedule whose name begins with this one.
QStringList TResultsCollection::RoomResultsFiles(const QString& schedule) const
{
    const QRegularExpression roomFile(QRegularExpression::anchoredPattern(QRegularExpression::escape(schedule) +
                                                                          QStringLiteral("-\\d{3,}\\.results\\.xml")),
                                      QRegularExpression::CaseInsensitiveOption);
    return QDir(DataFolder()).entryList({QStringLiteral("*.results.xml")}, QDir::Files, QDir::Name).filter(roomFile);
}

// A room's file that cannot be read is named in the Status memo and the others are still read:
// the reader leaves the match table as it was for that file.
void TResultsCollection::ReadResultsFile(const QString& fullPath)
{
    try {
        fSchedule.LoadResults(fullPath, true);
    } catch (const EPelloraError& error) {
        fHost.AddStatusLine(QString::fromUtf8(error.what()));
    }
}

void TResultsCollection::ui_AnalyzeResultsRetrieveBTNClick(const QStringList& chosenFiles)
{
    if (chosenFiles.isEmpty())
        return; // the dialog was cancelled
    fHost.ClearResultsMemos();
    for (const QString& file : chosenFiles) {
        fHost.AddStatusLine(file);
        ReadResultsFile(file);
    }
    fHost.EnableAnalyze();
}
