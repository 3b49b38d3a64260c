// Feeds arbitrary bytes to the sound-theme reader as a theme file, in a program folder holding
// stand-ins for every sound. Invariants: an event's sound comes only from under "sounds/" (a
// name that would leave it loads nothing); a theme that was read and saved reads back the same.
#include "FakeAudioOutput.h"
#include "FuzzSupport.h"
#include "TempProgramFolder.h"
#include "seatbox/Sound.h"
#include <cstddef>
#include <cstdint>
#include <memory>

using FuzzSupport::Check;

namespace {
TTempProgramFolder* gFolder = nullptr;
TFakeAudioOutput gOutput;

// "Match complete" and "Alerts requiring attention" share the section Sound033, as the family's
// theme files always had it; what is saved there is the later event's, so only that one reads back.
bool SectionOwned(const TSound& sound, int index)
{
    for (int later = index + 1; later < sound.GetTotalSounds(); ++later)
        if (sound.GetID(later) == sound.GetID(index))
            return false;
    return true;
}

QStringList Table(const TSound& sound)
{
    QStringList table{QString::number(sound.GetGlobalOff()), QString::number(sound.GetOfficialTheme())};
    for (int i = 0; i < sound.GetTotalSounds(); ++i)
        if (SectionOwned(sound, i))
            table << sound.GetID(i) << QString::number(sound.GetEnabled(i)) << QString::number(sound.GetBeep(i))
                  << sound.GetFilename(i) << QString::fromLatin1(sound.GetSoundData(i).toHex());
    return table;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::App();
    static TTempProgramFolder folder;
    gFolder = &folder;
    WriteStandInSounds(folder);
    TSound sound(&gOutput);
    sound.SaveTheme(folder.File(QStringLiteral("seed.ini")), true, nullptr, nullptr);
    FuzzSupport::WriteSeed(folder.ReadFile(QStringLiteral("seed.ini")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gFolder->WriteFile(QStringLiteral("fuzz.ini"), FuzzSupport::Bytes(data, size));
    TSound sound(&gOutput);
    const QStringList problems = sound.LoadTheme(gFolder->File(QStringLiteral("fuzz.ini")), nullptr, nullptr, nullptr);
    for (int i = 0; i < sound.GetTotalSounds(); ++i) {
        const QByteArray wav = sound.GetSoundData(i);
        const QString name = sound.GetFilename(i).replace(QLatin1Char('\\'), QLatin1Char('/'));
        Check(wav.isEmpty() || wav == StandInSound(name), "a sound comes only from under sounds/");
    }
    Check(sound.SaveTheme(gFolder->File(QStringLiteral("saved.ini")), true, nullptr, nullptr), "a theme is saved");
    TSound back(&gOutput);
    Check(back.LoadTheme(gFolder->File(QStringLiteral("saved.ini")), nullptr, nullptr, nullptr) == problems,
          "a saved theme finds the same sounds");
    Check(Table(back) == Table(sound), "a saved theme reads back the same");
    return 0;
}
