#pragma once
#include "seatbox/AudioOutput.h"
#include "seatbox/AudioStream.h"
#include "seatbox/QtAudioPlayer.h"

// The event sounds on the computer's default output device, one at a time. An image that is not
// a WAV file we can read plays nothing, as does a computer without a sound device.
class TQtAudioOutput : public TAudioOutput
{
public:
    void PlayWave(const QByteArray& image) override;
    void Beep() override;

private:
    TQtAudioPlayer fPlayer;
};
