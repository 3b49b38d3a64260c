#include "seatbox/QtAudioPlayer.h"
#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

void UseGStreamerMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

TQtAudioPlayer::TQtAudioPlayer(QObject* parent) : QObject(parent)
{
    UseGStreamerMediaBackend();
}

TQtAudioPlayer::~TQtAudioPlayer()
{
    if (fSink) {
        fSink->disconnect(this);
        fSink->stop();
    }
}

void TQtAudioPlayer::Play(const TAudioStream& stream)
{
    Stop();
    if (stream.IsEmpty() || !stream.format.isValid())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(stream.format))
        return;
    fBuffer.close();
    fBuffer.setData(stream.data); // shares the bytes, no copy
    fBuffer.open(QIODevice::ReadOnly);
    fFormat = stream.format;
    fSink = std::make_unique<QAudioSink>(device, fFormat);
    connect(fSink.get(), &QAudioSink::stateChanged, this, &TQtAudioPlayer::HandleStateChanged);
    fSink->start(&fBuffer);
    fBaseMs = 0;
    fProcessedAtBase = 0;
    if (fSink && fSink->error() != QAudio::NoError)
        Stop();
}

void TQtAudioPlayer::Stop()
{
    fPaused = false;
    if (!fSink)
        return;
    // The sink may be the sender of the signal being handled, so it goes on the next turn.
    QAudioSink* sink = fSink.release();
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
    fBuffer.close();
}

void TQtAudioPlayer::SetPaused(bool paused)
{
    if (!fSink || paused == fPaused)
        return;
    fPaused = paused;
    if (paused)
        fSink->suspend();
    else
        fSink->resume();
}

qint64 TQtAudioPlayer::Position() const
{
    if (!fSink)
        return 0;
    return fBaseMs + (fSink->processedUSecs() - fProcessedAtBase) / 1000;
}

void TQtAudioPlayer::SetPosition(qint64 ms)
{
    if (!fSink)
        return;
    const qint64 frame = fFormat.bytesPerFrame();
    qint64 at = fFormat.bytesForDuration(qMax<qint64>(0, ms) * 1000);
    at = qMin(at - at % frame, fBuffer.size());
    fBuffer.seek(at);
    fBaseMs = fFormat.durationForBytes(qint32(at)) / 1000;
    fProcessedAtBase = fSink->processedUSecs();
}

void TQtAudioPlayer::HandleStateChanged(QAudio::State state)
{
    const bool drained = state == QAudio::IdleState && fBuffer.atEnd();
    const bool failed = state == QAudio::StoppedState && fSink && fSink->error() != QAudio::NoError;
    if (drained || failed)
        Stop();
}
