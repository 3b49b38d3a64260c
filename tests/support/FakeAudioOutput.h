#pragma once
#include "seatbox/AudioOutput.h"
#include <QList>

// An audio output that only records what it was asked to play.
class TFakeAudioOutput : public TAudioOutput
{
public:
    void PlayWave(const QByteArray& image) override { fPlayed.append(image); }
    void Beep() override { ++fBeeps; }

    const QList<QByteArray>& Played() const { return fPlayed; }
    int Beeps() const { return fBeeps; }
    void Clear()
    {
        fPlayed.clear();
        fBeeps = 0;
    }

private:
    QList<QByteArray> fPlayed;
    int fBeeps = 0;
};

class TTempProgramFolder;

// Writes a stand-in for every WAV file the sound table and the pad test name into the folder's
// "sounds/": the bytes are "wav:" + the file name, so a test can tell which file played.
void WriteStandInSounds(const TTempProgramFolder& folder);
QByteArray StandInSound(const QString& fileName);
