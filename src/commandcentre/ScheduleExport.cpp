#include "commandcentre/ScheduleExport.h"
#include "commandcentre/DriveExchangeHost.h"
#include "common/DriveFileCopy.h"
#include "common/PlainFile.h"
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/ControlFile.h"
#include "tournament/UsbClass.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QString kControlFile = QString::fromLatin1(FLASHDRIVE_CONTROL_FILE);

void TellExportFailed(const QString& fileName, const QString& reason)
{
    TDialogs::ShowMessage(QStringLiteral("Schedule export failed: could not write ") + fileName +
                          (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')) +
                          QLatin1Char('.'));
}
} // namespace

QString TScheduleExport::ExportStartPath()
{
    if (fFlashDrive.RemoveableDriveAttached(kControlFile) && !fFlashDrive.DriveLetter().isEmpty())
        return fFlashDrive.DriveLetter() + kControlFile;
    return kControlFile;
}

void TScheduleExport::ui_ManageScheduleScheduleExportBTNClick(const QString& scheduleComboText)
{
    const QString chosen = TDialogs::GetSaveFileName(QString(), ExportStartPath(), QString());
    if (!chosen.isEmpty())
        ExportTo(chosen, scheduleComboText);
}

bool TScheduleExport::ExportTo(const QString& chosenPath, const QString& scheduleComboText)
{
    const QString path = QDir::fromNativeSeparators(chosenPath);
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString schedule = scheduleComboText.trimmed();
    // The name becomes a folder on the drive and the rooms' file names: one plain name only.
    if (!IsSafeFileName(schedule)) {
        TDialogs::ShowMessage(UnsafeFileNameMessage(schedule));
        return false;
    }
    // Below the chosen folder nothing on the drive is trusted: a link planted there for the
    // control file, the schedule's folder or its file is refused, never written through.
    QString reason;
    if (!TControlFile::Write(folder + kControlFile, schedule, &reason)) {
        TellExportFailed(folder + kControlFile, reason);
        return false;
    }
    if (!MakePlainFolder(folder, schedule, &reason)) {
        TellExportFailed(folder + schedule, reason);
        return false;
    }
    const QString file = schedule + QStringLiteral(".schedule.xml");
    const QString target = schedule + QLatin1Char('/') + file;
    // A schedule never saved has no file to copy; the export goes on without it.
    if (QFileInfo::exists(QStringLiteral("Schedules/") + file) &&
        !CopyFileSafely(QStringLiteral("Schedules/"), file, folder, target, &reason)) {
        TellExportFailed(folder + target, reason);
        return false;
    }
    if (fFlashDrive.RemoveableDriveAttached(kControlFile))
        EjectExchangeDrive();
    return true;
}

void TScheduleExport::EjectExchangeDrive()
{
    const TEjectFlashDrive result = fFlashDrive.EjectVolume();
    if (result == efdRemoveSafely || result == efdAutoEject)
        fHost.ShowSmartMessage(QStringLiteral("Schedule COPY complete.\r\nYou may now remove your Flash Drive."));
    else
        fHost.ShowSmartMessage(
            QStringLiteral("Schedule COPY complete.\r\nPlease eject your Flash Drive from the system tray."));
    fHost.PlayEventSound(QStringLiteral("shutter.wav"));
}
