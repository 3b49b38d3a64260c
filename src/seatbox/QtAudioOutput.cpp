#include "seatbox/QtAudioOutput.h"
#include "seatbox/WaveData.h"
#include <QApplication>

void TQtAudioOutput::PlayWave(const QByteArray& image)
{
    TAudioStream stream;
    if (!TWaveData::Parse(image, stream)) {
        fPlayer.Stop(); // a new sound cuts off the last even when it cannot itself be played
        return;
    }
    fPlayer.Play(stream);
}

void TQtAudioOutput::Beep()
{
    QApplication::beep();
}
