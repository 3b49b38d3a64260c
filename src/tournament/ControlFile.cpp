#include "tournament/ControlFile.h"
#include "common/IniFile.h"
#include "common/PlainFile.h"
#include "common/SafeName.h"

namespace {
const QString kSection = QStringLiteral("CONTROL");
const QString kDirectoryKey = QStringLiteral("ActiveDirectory");
const QString kScheduleKey = QStringLiteral("ActiveSchedule");

// The folder of fileName (with its '/') and its last component.
std::pair<QString, QString> SplitPath(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return {fileName.left(slash + 1), fileName.mid(slash + 1)};
}

// A name from a drive becomes a path and a folder listing's filter: one plain name, no wildcard.
bool IsDriveName(const QString& name)
{
    return IsSafeFileName(name) && !HasWildcard(name);
}
} // namespace

bool TControlFile::Read(const QString& fileName)
{
    fActiveDirectory.clear();
    fActiveSchedule.clear();
    fRefusedMessage.clear();
    const auto [folder, name] = SplitPath(fileName);
    QByteArray bytes;
    const TPlainRead read = ReadPlainFile(folder, name, CONTROL_FILE_SIZE_LIMIT, bytes);
    if (read == prMissing)
        return true;
    if (read != prOk) {
        fRefusedMessage = QStringLiteral("The control file \"%1\" was not read: %2.")
                              .arg(name, PlainReadMessage(read, CONTROL_FILE_SIZE_LIMIT));
        return false;
    }
    TIniFile ini;
    ini.LoadFromBytes(bytes);
    const QString directory = ini.ReadString(kSection, kDirectoryKey, QString());
    const QString schedule = ini.ReadString(kSection, kScheduleKey, QString());
    for (const QString& value : {directory, schedule})
        if (!value.isEmpty() && !IsDriveName(value)) {
            // Neither value is trusted: the folder and the schedule together make every path used.
            fRefusedMessage = UnsafeFileNameMessage(value);
            return false;
        }
    fActiveDirectory = directory;
    fActiveSchedule = schedule;
    return true;
}

bool TControlFile::Write(const QString& fileName, const QString& scheduleName, QString* error)
{
    if (!IsDriveName(scheduleName))
        return false;
    TIniFile ini;
    ini.WriteString(kSection, kDirectoryKey, scheduleName);
    ini.WriteString(kSection, kScheduleKey, scheduleName);
    const auto [folder, name] = SplitPath(fileName);
    // Not through a link planted on the drive in the control file's place.
    return WritePlainFile(folder, name, ini.ToBytes(), error);
}
