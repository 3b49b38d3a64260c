#pragma once
#include <QByteArray>

// Where the event sounds go: a WAV image played without waiting, or the system beep. The
// program uses the output on the computer's sound device; tests install one that records.
class TAudioOutput
{
public:
    virtual ~TAudioOutput() = default;
    // Starts playing and returns at once; a sound still playing is cut off.
    virtual void PlayWave(const QByteArray& image) = 0;
    virtual void Beep() = 0;
};
