#pragma once
#include <memory>

class TAudioPlayer;
class TAudioRecorder;

// What the answer recorder needs of the computer: how many recording and playback devices it
// has, and a recorder and a player for each answer slot. Tests install a fake.
class TRecorderBackend
{
public:
    virtual ~TRecorderBackend() = default;
    virtual int InputDeviceCount() const = 0;
    virtual int OutputDeviceCount() const = 0;
    virtual std::unique_ptr<TAudioRecorder> CreateRecorder() = 0;
    virtual std::unique_ptr<TAudioPlayer> CreatePlayer() = 0;
};
