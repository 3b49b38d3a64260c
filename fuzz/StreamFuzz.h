#pragma once
// The two invariants of every binary record the fuzz targets feed (a type with SaveToStream and
// LoadFromStream): a refused load leaves the live record as it was, and what is written of an
// accepted one loads into a fresh record that writes the same bytes.
#include "FuzzSupport.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include <QBuffer>

namespace StreamFuzz {

// SaveToStream is not const for every record (the stored scoresheets drop sheets first).
template <typename T> QByteArray Save(T& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryWriter out(buffer);
    record.SaveToStream(out);
    FuzzSupport::Check(out.ok(), "a record is written whole");
    return buffer.data();
}

// True when the record took the bytes; a refusal is EPelloraError, anything else escapes.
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
    return true;
}

template <typename T> void CheckRecord(T& live, T& fresh, const QByteArray& bytes)
{
    const QByteArray before = Save(live);
    if (!Load(live, bytes)) {
        FuzzSupport::Check(Save(live) == before, "a refused load leaves the record as it was");
        return;
    }
    const QByteArray written = Save(live);
    FuzzSupport::Check(Load(fresh, written), "what is written loads again");
    FuzzSupport::Check(Save(fresh) == written, "what is written reads back the same");
}

} // namespace StreamFuzz
