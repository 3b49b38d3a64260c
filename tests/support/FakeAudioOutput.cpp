#include "FakeAudioOutput.h"
#include "TempProgramFolder.h"
#include "seatbox/SoundGroup.h"

QByteArray StandInSound(const QString& fileName)
{
    return "wav:" + fileName.toUtf8();
}

void WriteStandInSounds(const TTempProgramFolder& folder)
{
    QStringList names;
    for (const TSoundGroup& group : ConstSoundGroups)
        names.append(group.fileName);
    names << "cricket.wav"
          << "bongos.wav"
          << "shutter.wav";
    for (const char* pad : {"one", "two", "three", "four", "five"})
        names.append(QStringLiteral("pads/%1.wav").arg(QLatin1String(pad)));
    names.removeDuplicates();
    for (const QString& name : names)
        folder.WriteFile(QStringLiteral("sounds/") + name, StandInSound(name));
}
