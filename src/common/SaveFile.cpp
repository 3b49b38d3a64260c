#include "common/SaveFile.h"
#include <QSaveFile>

bool CommitSaveFile(QSaveFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        written = false;
    }
    written = written && CommitSaveFile(file);
    if (!written && error)
        *error = file.errorString();
    return written;
}
