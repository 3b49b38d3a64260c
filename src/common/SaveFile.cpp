#include "common/SaveFile.h"
#include "common/BinaryWriter.h"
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

bool WriteRecordFile(const QString& fileName, const std::function<void(TBinaryWriter&)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TBinaryWriter out(file);
    write(out);
    if (!out.ok()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}
