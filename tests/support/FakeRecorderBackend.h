#pragma once
#include "seatbox/AudioPlayer.h"
#include "seatbox/AudioRecorder.h"
#include "seatbox/RecorderBackend.h"
#include <QList>

// A recorder that records only what the test feeds it, at 8000 one-byte samples a second.
class TFakeAudioRecorder : public TAudioRecorder
{
public:
    static QAudioFormat Format();
    void Start(TAudioStream* stream) override;
    void Stop() override;
    bool Active() const override { return fStream != nullptr; }

    void Capture(qint64 ms); // that much sound arrives while recording
    int Starts() const { return fStarts; }

private:
    TAudioStream* fStream = nullptr;
    int fStarts = 0;
};

// A player whose position moves only when the test says so.
class TFakeAudioPlayer : public TAudioPlayer
{
public:
    void Play(const TAudioStream& stream) override;
    void Stop() override;
    bool Active() const override { return fActive; }
    bool Paused() const override { return fPaused; }
    void SetPaused(bool paused) override { fPaused = fActive && paused; }
    qint64 Position() const override { return fActive ? fPosition : 0; }
    void SetPosition(qint64 ms) override;

    void Advance(qint64 ms); // plays on; reaching the end stops the player
    int Plays() const { return fPlays; }
    QByteArray Playing() const { return fData; }

private:
    bool fActive = false;
    bool fPaused = false;
    qint64 fPosition = 0;
    qint64 fLengthMs = 0;
    QByteArray fData;
    int fPlays = 0;
};

// Device counts as set; every recorder and player it hands out stays reachable by slot order.
class TFakeRecorderBackend : public TRecorderBackend
{
public:
    int InputDeviceCount() const override { return fInputs; }
    int OutputDeviceCount() const override { return fOutputs; }
    std::unique_ptr<TAudioRecorder> CreateRecorder() override;
    std::unique_ptr<TAudioPlayer> CreatePlayer() override;

    void SetDevices(int inputs, int outputs)
    {
        fInputs = inputs;
        fOutputs = outputs;
    }
    TFakeAudioRecorder& Recorder(int slot) const { return *fRecorders.at(slot); }
    TFakeAudioPlayer& Player(int slot) const { return *fPlayers.at(slot); }

private:
    int fInputs = 1;
    int fOutputs = 1;
    QList<TFakeAudioRecorder*> fRecorders;
    QList<TFakeAudioPlayer*> fPlayers;
};
