#pragma once
#include <QString>

class TDriveExchangeHost;
class TUsbClass;

// Export of the saved schedule for the rooms: the control file "pl_control.ini" in the folder
// the operator chose (normally a drive's root) and a copy of the schedule file in a folder named
// after the schedule beside it. When the folder was the root of the exchange drive, the drive is
// ejected and the operator told so.
class TScheduleExport
{
public:
    TScheduleExport(TUsbClass& flashDrive, TDriveExchangeHost& host) : fFlashDrive(flashDrive), fHost(host) {}

    // The "Export" button: asks where the control file goes, then exports there.
    void ui_ManageScheduleScheduleExportBTNClick(const QString& scheduleComboText);

    // Where the save dialog starts: the control file's name, in the exchange drive's root when
    // the watcher finds that drive.
    QString ExportStartPath();

    // The export to the folder of chosenPath (the name typed is not used, only its folder).
    // False, after telling the operator, when the schedule's name cannot be a folder name or a
    // file could not be written; nothing is ejected then.
    bool ExportTo(const QString& chosenPath, const QString& scheduleComboText);

private:
    void EjectExchangeDrive();

    TUsbClass& fFlashDrive;
    TDriveExchangeHost& fHost;
};
