#include "tournament/ControlFile.h"
#include "common/IniFile.h"
#include "common/SafeName.h"

namespace {
const QString kSection = QStringLiteral("CONTROL");
const QString kDirectoryKey = QStringLiteral("ActiveDirectory");
const QString kScheduleKey = QStringLiteral("ActiveSchedule");
} // namespace

bool TControlFile::Read(const QString& fileName)
{
    const TIniFile ini(fileName);
    fActiveDirectory = ini.ReadString(kSection, kDirectoryKey, QString());
    fActiveSchedule = ini.ReadString(kSection, kScheduleKey, QString());
    fRefusedMessage.clear();
    for (const QString& name : {fActiveDirectory, fActiveSchedule})
        if (!name.isEmpty() && !IsSafeFileName(name)) {
            fRefusedMessage = UnsafeFileNameMessage(name);
            break;
        }
    if (fRefusedMessage.isEmpty())
        return true;
    // Neither value is trusted: the folder and the schedule together make every path used.
    fActiveDirectory.clear();
    fActiveSchedule.clear();
    return false;
}

bool TControlFile::Write(const QString& fileName, const QString& scheduleName)
{
    if (!IsSafeFileName(scheduleName))
        return false;
    TIniFile ini(fileName);
    ini.Clear(); // the file holds these two lines only, whatever an older one held
    ini.WriteString(kSection, kDirectoryKey, scheduleName);
    ini.WriteString(kSection, kScheduleKey, scheduleName);
    return ini.UpdateFile();
}
