#include "FakeRecorderBackend.h"

QAudioFormat TFakeAudioRecorder::Format()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    return format;
}

void TFakeAudioRecorder::Start(TAudioStream* stream)
{
    fStream = stream;
    stream->Clear();
    stream->format = Format();
    ++fStarts;
}

void TFakeAudioRecorder::Stop()
{
    fStream = nullptr;
}

void TFakeAudioRecorder::Capture(qint64 ms)
{
    if (fStream)
        fStream->data.append(QByteArray(Format().bytesForDuration(ms * 1000), char(0x80)));
}

void TFakeAudioPlayer::Play(const TAudioStream& stream)
{
    fData = stream.data;
    fLengthMs = stream.LengthMs();
    fActive = !stream.IsEmpty();
    fPaused = false;
    fPosition = 0;
    ++fPlays;
}

void TFakeAudioPlayer::Stop()
{
    fActive = false;
    fPaused = false;
    fPosition = 0;
}

void TFakeAudioPlayer::SetPosition(qint64 ms)
{
    if (fActive)
        fPosition = qBound<qint64>(0, ms, fLengthMs);
}

void TFakeAudioPlayer::Advance(qint64 ms)
{
    if (!fActive || fPaused)
        return;
    fPosition += ms;
    if (fPosition >= fLengthMs)
        Stop();
}

std::unique_ptr<TAudioRecorder> TFakeRecorderBackend::CreateRecorder()
{
    auto recorder = std::make_unique<TFakeAudioRecorder>();
    fRecorders.append(recorder.get());
    return recorder;
}

std::unique_ptr<TAudioPlayer> TFakeRecorderBackend::CreatePlayer()
{
    auto player = std::make_unique<TFakeAudioPlayer>();
    fPlayers.append(player.get());
    return player;
}
