#pragma once
#include "seatbox/AudioStream.h"

// Records from the computer's microphone into a stream held in memory. Every call returns at once;
// the samples arrive in the stream while recording runs.
class TAudioRecorder
{
public:
    virtual ~TAudioRecorder() = default;
    // Empties the stream and records into it (in the device's own format) until Stop. The stream
    // must outlive the recording.
    virtual void Start(TAudioStream* stream) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};
