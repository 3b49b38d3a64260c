#include "common/DriveFileCopy.h"
#include "common/PlainFile.h"

bool CopyFileSafely(const QString& sourceRoot, const QString& sourceName, const QString& targetRoot,
                    const QString& targetName, QString* error)
{
    QByteArray bytes;
    const TPlainRead read = ReadPlainFile(sourceRoot, sourceName, DRIVE_FILE_SIZE_LIMIT, bytes);
    if (read != prOk) {
        if (error)
            *error = PlainReadMessage(read, DRIVE_FILE_SIZE_LIMIT);
        return false;
    }
    return WritePlainFile(targetRoot, targetName, bytes, error);
}
