#pragma once
#include <QString>

// The control file "pl_control.ini" in a drive's root: which folder on the drive holds the
// exchange files and which schedule the drive carries. The command centre writes it with both
// values set to the schedule's name; the rooms read it. Both names become paths on the drive,
// so a name that is not one plain file-name component is refused and both read as empty.
class TControlFile
{
public:
    // Reads fileName; a missing file, section or key reads as empty. False when a name was
    // refused (RefusedMessage then says why).
    bool Read(const QString& fileName);
    // Writes "[CONTROL]", "ActiveDirectory=" + scheduleName and "ActiveSchedule=" + scheduleName
    // with CR LF ends. False, writing nothing, when the name is not a safe file name or the
    // file could not be written.
    static bool Write(const QString& fileName, const QString& scheduleName);

    QString ActiveDirectory() const { return fActiveDirectory; }
    QString ActiveSchedule() const { return fActiveSchedule; }
    QString RefusedMessage() const { return fRefusedMessage; }

private:
    QString fActiveDirectory;
    QString fActiveSchedule;
    QString fRefusedMessage;
};
