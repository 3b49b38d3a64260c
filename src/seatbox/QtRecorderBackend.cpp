#include "seatbox/QtRecorderBackend.h"
#include "seatbox/QtAudioPlayer.h"
#include "seatbox/QtAudioRecorder.h"
#include <QAudioDevice>
#include <QMediaDevices>

TQtRecorderBackend::TQtRecorderBackend()
{
    UseGStreamerMediaBackend();
}

int TQtRecorderBackend::InputDeviceCount() const
{
    return int(QMediaDevices::audioInputs().size());
}

int TQtRecorderBackend::OutputDeviceCount() const
{
    return int(QMediaDevices::audioOutputs().size());
}

std::unique_ptr<TAudioRecorder> TQtRecorderBackend::CreateRecorder()
{
    return std::make_unique<TQtAudioRecorder>();
}

std::unique_ptr<TAudioPlayer> TQtRecorderBackend::CreatePlayer()
{
    return std::make_unique<TQtAudioPlayer>();
}
