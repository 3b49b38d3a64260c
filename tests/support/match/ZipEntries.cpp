#include "ZipEntries.h"
#include <QFile>
#include <zip.h>

TZipEntries ReadZip(const QString& fileName)
{
    TZipEntries entries;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
        entries.append({QString::fromUtf8(stat.name), bytes});
    }
    zip_close(archive);
    return entries;
}

QStringList ZipNames(const TZipEntries& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names << entry.first;
    return names;
}

QByteArray ZipEntry(const TZipEntries& entries, const QString& name)
{
    for (const auto& entry : entries)
        if (entry.first == name)
            return entry.second;
    return {};
}
