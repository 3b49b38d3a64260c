#pragma once
#include "seatbox/AudioStream.h"

// Unpacks a WAV image (RIFF "WAVE" with a PCM "fmt " chunk and a "data" chunk) into samples and
// their format. Every chunk length is checked against what the image holds; a data chunk that
// claims more than is there is cut to what is there, as players do with truncated files.
class TWaveData
{
public:
    static bool Parse(const QByteArray& image, TAudioStream& stream);

private:
    static bool ReadFormat(const QByteArray& chunk, QAudioFormat& format);
};
