#pragma once
#include "seatbox/AudioPlayer.h"
#include <QAudio>
#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

// Picks the GStreamer media backend unless one was chosen already (the ffmpeg one crashes on
// this platform). Must run before the first multimedia object is made.
void UseGStreamerMediaBackend();

// Plays from memory on the default output device. Without an output device, or when the device
// cannot take the stream's format, nothing plays and the player stays inactive.
class TQtAudioPlayer : public QObject, public TAudioPlayer
{
    Q_OBJECT
public:
    explicit TQtAudioPlayer(QObject* parent = nullptr);
    ~TQtAudioPlayer() override;

    void Play(const TAudioStream& stream) override;
    void Stop() override;
    bool Active() const override { return fSink != nullptr; }
    bool Paused() const override { return fPaused; }
    void SetPaused(bool paused) override;
    qint64 Position() const override;
    void SetPosition(qint64 ms) override;

private:
    void HandleStateChanged(QAudio::State state);

    QBuffer fBuffer; // declared first so that the sink reading it goes first
    std::unique_ptr<QAudioSink> fSink;
    QAudioFormat fFormat;
    bool fPaused = false;
    qint64 fBaseMs = 0;          // position at the last start or seek
    qint64 fProcessedAtBase = 0; // the sink's processed time then, in microseconds
};
