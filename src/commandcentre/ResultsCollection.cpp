#include "commandcentre/ResultsCollection.h"
#include "commandcentre/DriveExchangeHost.h"
#include "commandcentre/DriveFileCopy.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/BaseSchedule.h"
#include "tournament/UsbClass.h"
#include <QDir>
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
    if (!schedule.isEmpty())
        CollectFrom(fFlashDrive.DriveLetter(), fFlashDrive.ActiveDirectory(), schedule);
    EjectExchangeDrive();
    if (fHost.AutoCalculateScores())
        AutoCalculate(schedule);
}

void TResultsCollection::CollectFrom(const QString& driveRoot, const QString& directory, const QString& schedule)
{
    CopyMatching(driveRoot, directory, {schedule + QStringLiteral("*.results*"), QStringLiteral("bug*.zip")});
}

// Every room's file is copied over the one collected before, so the data folder holds the
// newest results. Names listed on the drive reach a path here: only plain names are taken, and
// only regular files that are not links, of a size a room's file can have; the operator is told
// of the others.
void TResultsCollection::CopyMatching(const QString& driveRoot, const QString& directory, const QStringList& patterns)
{
    if (!QDir(DataFolder()).exists())
        return;
    // The folder too is read from below the drive's root, so that a link in its place is refused.
    const QStringList names = QDir(driveRoot + directory).entryList(patterns, QDir::Files | QDir::System, QDir::Name);
    QStringList refused;
    for (const QString& name : names) {
        QString reason;
        if (IsSafeFileName(name) &&
            !CopyFileSafely(driveRoot, directory + QLatin1Char('/') + name, DataFolder(), name, &reason))
            refused << name + QStringLiteral(": ") + reason;
    }
    if (!refused.isEmpty())
        TDialogs::Warning(QStringLiteral("Flash Drive"),
                          QStringLiteral("These files on the flash drive were not copied:\n") +
                              refused.join(QLatin1Char('\n')));
}

void TResultsCollection::EjectExchangeDrive()
{
    const TEjectFlashDrive result = fFlashDrive.EjectVolume();
    if (result == efdRemoveSafely || result == efdAutoEject)
        fHost.ShowSmartMessage(QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
    else
        fHost.ShowSmartMessage(
            QStringLiteral("Synchronization complete.\r\nPlease eject your Flash Drive from the system tray."));
    fHost.PlayEventSound(QStringLiteral("shutter.wav"));
}

void TResultsCollection::AutoCalculate(const QString& schedule)
{
    fHost.ClearResultsAnalyzer();
    fHost.ClearResultsMemos();
    // Without a schedule on the drive nothing was collected, and "*" would read every file.
    if (!schedule.isEmpty()) {
        const QStringList names =
            QDir(DataFolder()).entryList({schedule + QStringLiteral("*.results.xml")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            fHost.AddStatusLine(name);
            ReadResultsFile(DataFolder() + name);
        }
    }
    fHost.AnalyzeAndDisplay();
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
