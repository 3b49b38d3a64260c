#pragma once
#include "seatbox/AudioPlayer.h"
#include "seatbox/AudioRecorder.h"
#include "seatbox/AudioStream.h"
#include <memory>

class QLabel;
class TPositionBar;

// One answer slot of the microphone panel: its caption, its position bar, the answer time and
// the recording with the recorder and player that work on it.
struct TRecorder
{
    QLabel* label = nullptr;
    TPositionBar* bar = nullptr;
    int length = 30; // the answer time in seconds given with the answer
    TAudioStream stream;
    std::unique_ptr<TAudioRecorder> recorder;
    std::unique_ptr<TAudioPlayer> player;

    bool HoldsRecording() const { return !stream.IsEmpty(); }
    // The bar's maximum, step and the label's colour as the panel shows the slot.
    void ConfigureForDisplay();
    static double StepFor(double maximum);
};
