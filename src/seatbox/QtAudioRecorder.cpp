#include "seatbox/QtAudioRecorder.h"
#include "seatbox/QtAudioPlayer.h"
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

TQtAudioRecorder::TQtAudioRecorder(QObject* parent) : QObject(parent)
{
    UseGStreamerMediaBackend();
}

TQtAudioRecorder::~TQtAudioRecorder()
{
    if (fSource) {
        fSource->disconnect(this);
        fSource->stop();
    }
}

void TQtAudioRecorder::Start(TAudioStream* stream)
{
    Stop();
    stream->Clear();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return;
    stream->format = device.preferredFormat();
    fStream = stream;
    fSource = std::make_unique<QAudioSource>(device, stream->format);
    fInput = fSource->start();
    if (!fInput || fSource->error() != QAudio::NoError) {
        Stop();
        return;
    }
    connect(fInput, &QIODevice::readyRead, this, &TQtAudioRecorder::TakeSamples);
}

void TQtAudioRecorder::Stop()
{
    if (!fSource)
        return;
    TakeSamples();
    QAudioSource* source = fSource.release();
    source->disconnect(this);
    if (fInput)
        fInput->disconnect(this);
    source->stop();
    source->deleteLater(); // it may be the sender of the signal being handled
    fInput = nullptr;
    fStream = nullptr;
}

void TQtAudioRecorder::TakeSamples()
{
    if (fInput && fStream)
        fStream->data.append(fInput->readAll());
}
