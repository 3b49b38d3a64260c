#include "seatbox/WaveData.h"
#include <QtEndian>

namespace {
constexpr quint16 WAVE_FORMAT_PCM = 1;
constexpr quint16 WAVE_FORMAT_IEEE_FLOAT = 3;
constexpr quint16 WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

quint16 U16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 U32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QAudioFormat::SampleFormat SampleFormatOf(quint16 tag, quint16 bits)
{
    if (tag == WAVE_FORMAT_IEEE_FLOAT)
        return bits == 32 ? QAudioFormat::Float : QAudioFormat::Unknown;
    switch (bits) {
    case 8: return QAudioFormat::UInt8;
    case 16: return QAudioFormat::Int16;
    case 32: return QAudioFormat::Int32;
    default: return QAudioFormat::Unknown;
    }
}
} // namespace

bool TWaveData::ReadFormat(const QByteArray& chunk, QAudioFormat& format)
{
    if (chunk.size() < 16)
        return false;
    quint16 tag = U16(chunk, 0);
    const quint16 channels = U16(chunk, 2);
    const quint32 rate = U32(chunk, 4);
    const quint16 bits = U16(chunk, 14);
    // The extensible header names the real format in the first two bytes of its sub-format GUID.
    if (tag == WAVE_FORMAT_EXTENSIBLE && chunk.size() >= 26)
        tag = U16(chunk, 24);
    if (tag != WAVE_FORMAT_PCM && tag != WAVE_FORMAT_IEEE_FLOAT)
        return false;
    const QAudioFormat::SampleFormat sample = SampleFormatOf(tag, bits);
    if (sample == QAudioFormat::Unknown || channels == 0 || channels > 8 || rate == 0 || rate > 384000)
        return false;
    format.setSampleFormat(sample);
    format.setChannelCount(channels);
    format.setSampleRate(int(rate));
    return true;
}

bool TWaveData::Parse(const QByteArray& image, TAudioStream& stream)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return false;
    QAudioFormat format;
    bool haveFormat = false;
    qsizetype at = 12;
    while (image.size() - at >= 8) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype length = U32(image, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = qMin(length, image.size() - body);
        if (id == "fmt ") {
            if (available < length || !ReadFormat(image.mid(body, length), format))
                return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            const qsizetype frame = format.bytesPerFrame();
            stream.format = format;
            stream.data = image.mid(body, available - available % frame);
            return true;
        }
        if (available < length)
            return false;
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    return false;
}
