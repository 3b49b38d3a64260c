#pragma once
#include "seatbox/RecorderBackend.h"

// The answer recorder on the computer's own devices, through QtMultimedia.
class TQtRecorderBackend : public TRecorderBackend
{
public:
    TQtRecorderBackend();
    int InputDeviceCount() const override;
    int OutputDeviceCount() const override;
    std::unique_ptr<TAudioRecorder> CreateRecorder() override;
    std::unique_ptr<TAudioPlayer> CreatePlayer() override;
};
