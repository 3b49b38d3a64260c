#pragma once
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include <QBuffer>

// Writes and reads one stream record (a type with SaveToStream and LoadFromStream) in memory.
namespace StreamRecord {

template <typename T> QByteArray Save(const T& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryWriter out(buffer);
    record.SaveToStream(out);
    return out.ok() ? buffer.data() : QByteArray();
}

// Loads bytes into record; true when the whole record was taken and nothing is left over.
template <typename T> bool Load(T& record, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TBinaryReader in(buffer);
    try {
        record.LoadFromStream(in);
    } catch (const EPelloraError&) {
        return false;
    }
    return in.AtEnd();
}

} // namespace StreamRecord
