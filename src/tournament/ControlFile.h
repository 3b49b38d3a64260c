#pragma once
#include <QString>

// The control file "pl_control.ini" in a drive's root: which folder on the drive holds the
// exchange files and which schedule the drive carries. The command centre writes it with both
// values set to the schedule's name; the rooms read it. Both names become paths on the drive,
// so a name that is not one plain file-name component, or that holds a wildcard, is refused and
// both read as empty. The file itself is read and written without following a link in its place.
class TControlFile
{
public:
    // Three short lines; anything larger is not a control file of ours.
    static constexpr qint64 CONTROL_FILE_SIZE_LIMIT = 64 * 1024;

    // Reads fileName; a missing file, section or key reads as empty. False when a name, or the
    // file itself (a link, a FIFO, a device or larger than the limit), was refused (RefusedMessage
    // then says why).
    bool Read(const QString& fileName);
    // Writes "[CONTROL]", "ActiveDirectory=" + scheduleName and "ActiveSchedule=" + scheduleName
    // with CR LF ends. False, writing nothing, when the name is not a safe file name or the
    // file could not be written (error, when given, then says why).
    static bool Write(const QString& fileName, const QString& scheduleName, QString* error = nullptr);

    QString ActiveDirectory() const { return fActiveDirectory; }
    QString ActiveSchedule() const { return fActiveSchedule; }
    QString RefusedMessage() const { return fRefusedMessage; }

private:
    QString fActiveDirectory;
    QString fActiveSchedule;
    QString fRefusedMessage;
};
