#pragma once
#include <QAudioFormat>
#include <QByteArray>

// Sound held in memory: raw samples and the format they are in. Answer recordings are kept like
// this, and WAV images are unpacked into it before they are played.
struct TAudioStream
{
    QAudioFormat format;
    QByteArray data;

    bool IsEmpty() const { return data.isEmpty(); }
    void Clear() { data.clear(); }
    qint64 LengthMs() const { return format.isValid() ? format.durationForBytes(qint32(data.size())) / 1000 : 0; }
};
