#include "lite/LiteFMSettings.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace LiteFM {

namespace {
const QString WINDOW = QStringLiteral("WindowSizeAndPosition");
const QString PADS = QStringLiteral("Pads");
const QString COLOR = QStringLiteral("Color");
const QString OPTIONS = QStringLiteral("Options");
const QString SOUND = QStringLiteral("Sound");
const std::array<const char*, 5> EVENT_COLOR_KEYS = {"Unarmed", "Prearm", "Armed", "Collecting", "Collected"};
const std::array<const char*, 5> SOUND_KEYS = {"Activate", "Deactivate", "Prearm", "Armed", "Jump"};

TColor ReadColor(const TIniFile& ini, const char* key, TColor fallback)
{
    return TColor(ini.ReadInteger(COLOR, QLatin1String(key), qint32(fallback)));
}
} // namespace

QString TLiteFMSettings::FileName()
{
    return AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
}

void TLiteFMSettings::Read(const TIniFile& ini, const QRect& screen)
{
    top = ini.ReadInteger(WINDOW, QStringLiteral("Top"), 0);
    left = ini.ReadInteger(WINDOW, QStringLiteral("Left"), 0);
    width = ini.ReadInteger(WINDOW, QStringLiteral("Width"), qMin(screen.right() + 1, 1024));
    height = ini.ReadInteger(WINDOW, QStringLiteral("Height"), qMin(screen.bottom() + 1, 768));
    padType = ini.ReadInteger(PADS, QStringLiteral("Type"), 0);
    team1 = ReadColor(ini, "Team_1", 3408108);
    team2 = ReadColor(ini, "Team_2", 5439228);
    const TLiteFMSettings defaults;
    for (size_t i = 0; i < eventColors.size(); ++i)
        eventColors[i] = ReadColor(ini, EVENT_COLOR_KEYS[i], defaults.eventColors[i]);
    timeToAdjustSeats = ini.ReadInteger(OPTIONS, QStringLiteral("TimeToAdjustSeatsCB"), 0);
    clicksToDisable = ini.ReadInteger(OPTIONS, QStringLiteral("ClicksToDisable"), 3);
    timeToDisableSeats = ini.ReadInteger(OPTIONS, QStringLiteral("TimeToDisableSeatsCB"), 3);
    beepFromBox = ini.ReadBool(OPTIONS, QStringLiteral("BeepFromBox"), true);
    beepFromBoxVolume = ini.ReadInteger(OPTIONS, QStringLiteral("BeepFromBoxVolume"), 5);
    lockPrejump = ini.ReadBool(OPTIONS, QStringLiteral("LockPrejump"), true);
    for (size_t i = 0; i < soundModes.size(); ++i) {
        const QString key = QLatin1String(SOUND_KEYS[i]);
        soundModes[i] = ini.ReadInteger(SOUND, key, 2);
        soundFiles[i] = ini.ReadString(SOUND, key + QStringLiteral("CB"), defaults.soundFiles[i]);
    }
}

void TLiteFMSettings::Write(TIniFile& ini) const
{
    ini.WriteInteger(WINDOW, QStringLiteral("Top"), top);
    ini.WriteInteger(WINDOW, QStringLiteral("Left"), left);
    ini.WriteInteger(WINDOW, QStringLiteral("Width"), width);
    ini.WriteInteger(WINDOW, QStringLiteral("Height"), height);
    ini.WriteInteger(WINDOW, QStringLiteral("WindowState"), windowState);
    ini.WriteInteger(PADS, QStringLiteral("Type"), padType);
    ini.WriteInteger(COLOR, QStringLiteral("Team_1"), qint32(team1));
    ini.WriteInteger(COLOR, QStringLiteral("Team_2"), qint32(team2));
    for (size_t i = 0; i < eventColors.size(); ++i)
        ini.WriteInteger(COLOR, QLatin1String(EVENT_COLOR_KEYS[i]), qint32(eventColors[i]));
    ini.WriteInteger(OPTIONS, QStringLiteral("TimeToAdjustSeatsCB"), timeToAdjustSeats);
    ini.WriteInteger(OPTIONS, QStringLiteral("ClicksToDisable"), clicksToDisable);
    ini.WriteInteger(OPTIONS, QStringLiteral("TimeToDisableSeatsCB"), timeToDisableSeats);
    ini.WriteBool(OPTIONS, QStringLiteral("BeepFromBox"), beepFromBox);
    ini.WriteInteger(OPTIONS, QStringLiteral("BeepFromBoxVolume"), beepFromBoxVolume);
    ini.WriteBool(OPTIONS, QStringLiteral("LockPrejump"), lockPrejump);
    for (size_t i = 0; i < soundModes.size(); ++i) {
        const QString key = QLatin1String(SOUND_KEYS[i]);
        ini.WriteInteger(SOUND, key, soundModes[i]);
        ini.WriteString(SOUND, key + QStringLiteral("CB"), soundFiles[i]);
    }
}

} // namespace LiteFM
