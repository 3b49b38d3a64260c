#include "commandcentre/ScheduleExport.h"
#include "commandcentre/DriveExchangeHost.h"
#include "commandcentre/DriveFileCopy.h"
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/ControlFile.h"
#include "tournament/UsbClass.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QString kControlFile = QString::fromLatin1(FLASHDRIVE_CONTROL_FILE);

void TellExportFailed(const QString& fileName)
{
    TDialogs::ShowMessage(QStringLiteral("Schedule export failed: could not write ") + fileName + QLatin1Char('.'));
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
    if (!TControlFile::Write(folder + kControlFile, schedule)) {
        TellExportFailed(folder + kControlFile);
        return false;
    }
    const QString scheduleFolder = folder + schedule;
    if (!QDir().mkpath(scheduleFolder)) {
        TellExportFailed(scheduleFolder);
        return false;
    }
    const QString source = QStringLiteral("Schedules/") + schedule + QStringLiteral(".schedule.xml");
    const QString target = scheduleFolder + QLatin1Char('/') + schedule + QStringLiteral(".schedule.xml");
    // A schedule never saved has no file to copy; the export goes on without it.
    if (QFileInfo::exists(source) && !CopyFileSafely(source, target)) {
        TellExportFailed(target);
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
