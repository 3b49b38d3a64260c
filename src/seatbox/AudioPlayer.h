#pragma once
#include "seatbox/AudioStream.h"

// Plays one stream at a time from memory, with pause and position. Every call returns at once.
class TAudioPlayer
{
public:
    virtual ~TAudioPlayer() = default;
    virtual void Play(const TAudioStream& stream) = 0; // from the beginning, cutting off any other
    virtual void Stop() = 0;
    virtual bool Active() const = 0; // playing or paused; false once the end was reached
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual qint64 Position() const = 0; // ms from the start; 0 when not active
    virtual void SetPosition(qint64 ms) = 0;
};
