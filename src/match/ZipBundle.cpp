#include "match/ZipBundle.h"
#include "common/PlainFile.h"
#include <cstdio>
#include <zip.h>

namespace {

// Adds every entry to an open archive; the bytes stay owned by the caller until zip_close.
bool AddEntries(zip_t* archive, const QList<QByteArray>& names, const QList<QByteArray>& contents)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        zip_source_t* source =
            zip_source_buffer(archive, contents[i].constData(), static_cast<zip_uint64_t>(contents[i].size()), 0);
        if (!source)
            return false;
        if (zip_file_add(archive, names[i].constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return false;
        }
    }
    return true;
}

QByteArray ReadWholeSource(zip_source_t* source)
{
    QByteArray bytes;
    if (zip_source_open(source) < 0)
        return bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(source);
        if (size > 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<qsizetype>(size));
            if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

void TZipBundle::AddFile(const QString& entryName, const QString& root, const QString& relative)
{
    QByteArray bytes;
    if (ReadPlainFile(root, relative, FILE_SIZE_LIMIT, bytes) == prOk)
        AddBytes(entryName, bytes);
}

void TZipBundle::AddBytes(const QString& entryName, const QByteArray& bytes)
{
    fEntries.append({entryName, bytes});
}

QStringList TZipBundle::EntryNames() const
{
    QStringList names;
    for (const TEntry& entry : fEntries)
        names << entry.name;
    return names;
}

QByteArray TZipBundle::ToBytes() const
{
    QList<QByteArray> names;
    QList<QByteArray> contents;
    for (const TEntry& entry : fEntries) {
        names << entry.name.toUtf8();
        contents << entry.bytes;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return {};
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    QByteArray bytes;
    if (archive) {
        zip_source_keep(buffer); // outlives the archive, so that the written bytes can be read back
        if (AddEntries(archive, names, contents) && zip_close(archive) == 0)
            bytes = ReadWholeSource(buffer);
        else
            zip_discard(archive);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

bool TZipBundle::SaveToFile(const QString& root, const QString& relative) const
{
    const QByteArray bytes = ToBytes();
    if (bytes.isEmpty())
        return false;
    return WritePlainFile(root, relative, bytes);
}
