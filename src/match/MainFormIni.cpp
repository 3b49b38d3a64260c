// The program's settings file: read at start-up, written whole at close, after a match and by
// the crash report. Every value read is kept to its range, so that a hand-edited file cannot
// start the program in an impossible state.
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "common/SaveFile.h"
#include "match/MainForm.h"
#include "match/RulesPage.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include "tournament/TourneyCapacities.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

namespace {
const QString SPLASH = QStringLiteral("Splash");
const QString WINDOW = QStringLiteral("WindowSizeAndPosition");
const QString MATCH_STATUS = QStringLiteral("MatchStatus");
const QString APPEARANCE = QStringLiteral("Appearance");
const QString SINGLE_CONFIGURATION = QStringLiteral("Single Match Configuration");
const QString SINGLE_QUIZZERS = QStringLiteral("Single Match Quizzers");
const QString CONFIGURATION = QStringLiteral("Configuration");
const QString RULES = QStringLiteral("Rules");
const QString SOUNDS = QStringLiteral("Sounds");
const QString PREFERENCES = QStringLiteral("Preferences");
const QString TWEAKS = QStringLiteral("Tweaks");

constexpr int DEFAULT_WIDTH = 1024;
constexpr int DEFAULT_HEIGHT = 768;
constexpr int MIN_WIDTH = 800;
constexpr int MIN_HEIGHT = 576;
constexpr TColor MAX_COLOR = 0xFFFFFF;

qint32 ReadBounded(const TIniFile& ini, const QString& section, const QString& key, qint32 def, qint32 low, qint32 high)
{
    return std::clamp(ini.ReadInteger(section, key, def), low, high);
}

QString Key(const char* pattern, int team, int quizzer = 0)
{
    return QString::asprintf(pattern, team, quizzer);
}

// A length kept inside what the desktop can show, never below the window's minimum.
int FitLength(int length, int minimum, int available)
{
    return std::clamp(length, minimum, std::max(minimum, available));
}

// A position that keeps the window on the desktop: a second monitor left of the first has a
// negative origin, so the range starts at the desktop's own origin, not at 0.
int FitPosition(int position, int length, int origin, int available)
{
    return std::clamp(position, origin, std::max(origin, origin + available - length));
}
} // namespace

QRect TMainForm::Monitor() const
{
    if (fSetup.screen.isValid())
        return fSetup.screen;
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

// A stored position may lie on any monitor: it is kept within all of them together.
QRect TMainForm::Desktop() const
{
    if (fSetup.screen.isValid())
        return fSetup.screen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : Monitor();
}

TColor TMainForm::TeamColor(int team) const
{
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX)
        return 0;
    // The seat model holds the colours once the scoreboard's teams exist; until then the file's.
    if (gSeats) {
        try {
            return gSeats->GetTeamColor(gSS ? gSS->GetSwappedTeamNum(team) : team);
        } catch (const EPelloraError&) {
        }
    }
    return fTeamColors[size_t(team)];
}

qint32 TMainForm::PadOrientation(int team) const
{
    return ui_equipmentPadOrientation[size_t(team)]->property("imageIndex").toInt();
}

void TMainForm::SetPadOrientation(int team, qint32 imageIndex)
{
    QPushButton* button = ui_equipmentPadOrientation[size_t(team)];
    button->setProperty("imageIndex", imageIndex);
    button->setText(imageIndex == 1 ? QStringLiteral("1 2 3 4 5  \u2192") : QStringLiteral("\u2190  5 4 3 2 1"));
}

void TMainForm::ReadINIFile()
{
    const QString fileName = IniFileName();
    const bool exists = QFileInfo::exists(fileName);
    TIniFile ini;
    if (exists)
        ini = TIniFile(fileName);
    const QRect monitor = Monitor();
    const QRect desktop = Desktop();

    fSplashStartTime = ReadBounded(ini, SPLASH, QStringLiteral("LastStartTime"), 50, 0, 100000);

    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    const int width =
        FitLength(ini.ReadInteger(WINDOW, QStringLiteral("Width"), std::min(DEFAULT_WIDTH, monitor.width())), MIN_WIDTH,
                  desktop.width());
    const int height =
        FitLength(ini.ReadInteger(WINDOW, QStringLiteral("Height"), std::min(DEFAULT_HEIGHT, monitor.height())),
                  MIN_HEIGHT, desktop.height());
    resize(width, height);
    if (exists)
        move(FitPosition(ini.ReadInteger(WINDOW, QStringLiteral("Left"), 0), width, desktop.x(), desktop.width()),
             FitPosition(ini.ReadInteger(WINDOW, QStringLiteral("Top"), 0), height, desktop.y(), desktop.height()));
    else
        ApplyDefaultPlacement();

    TEngineMatchStatus match;
    match.status =
        TMatchStatus(ReadBounded(ini, MATCH_STATUS, QStringLiteral("Status"), msNotStarted, msNotStarted, msComplete));
    match.tournamentMode = ini.ReadBool(MATCH_STATUS, QStringLiteral("IsTournament"), false);
    schedule = ini.ReadString(MATCH_STATUS, QStringLiteral("TournamentName"), QStringLiteral("Sample"));
    match.tournamentName = schedule;
    match.tournamentRoom = ReadBounded(ini, MATCH_STATUS, QStringLiteral("TournamentRoom"), 1, 1, MAX_SCHEDULE_ROOMS);
    match.tournamentRound =
        ReadBounded(ini, MATCH_STATUS, QStringLiteral("TournamentRound"), 1, 1, MAX_SCHEDULE_ROUNDS);
    SetEngineMatchStatus(match);

    const std::array<TColor, 5> defaults{0, 255, 65535, 32768, 8421376};
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        fTeamColors[size_t(team)] = TColor(ReadBounded(ini, APPEARANCE, Key("ColorTeam%d", team),
                                                       qint32(defaults[size_t(team)]), 0, qint32(MAX_COLOR)));
    gSeatImages->Set3DStyle(ini.ReadString(APPEARANCE, QStringLiteral("Style"), QStringLiteral("Chrome")));

    // The track bars keep a position to their own range.
    ui_singleTeamsInMatch->setValue(ini.ReadInteger(SINGLE_CONFIGURATION, QStringLiteral("TeamsInMatch"), 2));
    lastSingleMatchTeamsInMatchPosition = ui_singleTeamsInMatch->value();
    ui_singleActiveQuizzers->setValue(ini.ReadInteger(SINGLE_CONFIGURATION, QStringLiteral("ActiveQuizzers"), 4));
    lastSingleMatchActiveQuizzersPosition = ui_singleActiveQuizzers->value();
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        singleTeamEdits[size_t(team)]->setText(ini.ReadString(SINGLE_QUIZZERS, Key("Team%d", team), QString()));
        for (int q = 1; q <= MAX_SEATS_PER_TEAM; ++q) {
            singlematchQuizzerEdits[size_t(team)][size_t(q)]->setText(
                ini.ReadString(SINGLE_QUIZZERS, Key("QuizzerT%dQ%d", team, q), QString()));
            auto& gender = singlematchQuizzerGender[size_t(team)][size_t(q)];
            gender[genderMale]->setChecked(ini.ReadBool(SINGLE_QUIZZERS, Key("QuizzerT%dQ%dM", team, q), true));
            gender[genderFemale]->setChecked(ini.ReadBool(SINGLE_QUIZZERS, Key("QuizzerT%dQ%dF", team, q), false));
        }
    }

    ui_tournamentShowNextMatchReminder->setChecked(
        ini.ReadBool(CONFIGURATION, QStringLiteral("ShowNextMatchReminder"), true));
    fJumpseats->SetSwitchInfoID(
        ReadBounded(ini, CONFIGURATION, QStringLiteral("PadArrangement"), DEFAULT_SWITCH_INFO_ID, 0, 255));
    ui_equipmentAttachedSwitches->setCurrentIndex(fJumpseats->GetSwitchInfoIndex());
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        SetPadOrientation(team, ReadBounded(ini, CONFIGURATION, Key("PadOrientation%d", team), 1, 0, 1));
    ui_equipmentBeepFromBox->setChecked(ini.ReadBool(CONFIGURATION, QStringLiteral("BeepFromBox"), true));
    ui_equipmentBeepFromBoxVolume->setValue(ini.ReadInteger(CONFIGURATION, QStringLiteral("BeepFromBoxVolume"), 5));

    fIniRuleSet = ini.ReadString(RULES, QStringLiteral("LastRuleSet"), QStringLiteral("Nazarene"));
    fIniSoundTheme = ini.ReadString(SOUNDS, QStringLiteral("SoundTheme"), QStringLiteral("Competition"));
    ui_preferencesAutoAnswerClockCB->setCurrentIndex(ReadBounded(ini, PREFERENCES, QStringLiteral("AutoAnswerClock"), 0,
                                                                 0, ui_preferencesAutoAnswerClockCB->count() - 1));
    ui_preferencesRecordAnswers->setChecked(ini.ReadBool(PREFERENCES, QStringLiteral("RecordAnswers"), false));
    SetRadioIndex(ui_debugHardwareTweek, ReadBounded(ini, TWEAKS, QStringLiteral("Pullups"), 0, 0, 2));

    ApplyEquipmentSettings();
    fIniRead = true;
}

// Centred on the monitor, its origin included.
void TMainForm::ApplyDefaultPlacement()
{
    const QRect monitor = Monitor();
    move(monitor.x() + std::max(0, (monitor.width() - width()) / 2),
         monitor.y() + std::max(0, (monitor.height() - height()) / 2));
}

void TMainForm::ApplyEquipmentSettings()
{
    SendPadOrientations();
    ApplyBuzzerSettings();
}

void TMainForm::SaveINIFile()
{
    if (!fIniRead)
        return;
    Log(QStringLiteral("SaveINIFile"));
    TIniFile ini;
    ini.WriteInteger(SPLASH, QStringLiteral("LastStartTime"), fSplashStartTime);
    ini.WriteInteger(WINDOW, QStringLiteral("Top"), y());
    ini.WriteInteger(WINDOW, QStringLiteral("Left"), x());
    ini.WriteInteger(WINDOW, QStringLiteral("Width"), width());
    ini.WriteInteger(WINDOW, QStringLiteral("Height"), height());
    const TEngineMatchStatus match = EngineMatchStatus();
    ini.WriteInteger(MATCH_STATUS, QStringLiteral("Status"), match.status);
    ini.WriteBool(MATCH_STATUS, QStringLiteral("IsTournament"), match.tournamentMode);
    ini.WriteString(MATCH_STATUS, QStringLiteral("TournamentName"), match.tournamentName);
    ini.WriteInteger(MATCH_STATUS, QStringLiteral("TournamentRoom"), match.tournamentRoom);
    ini.WriteInteger(MATCH_STATUS, QStringLiteral("TournamentRound"), match.tournamentRound);
    ini.WriteString(APPEARANCE, QStringLiteral("Style"), gSeatImages ? gSeatImages->Get3DStyle() : QString());
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        ini.WriteInteger(APPEARANCE, Key("ColorTeam%d", team), qint32(TeamColor(team)));
    ini.WriteInteger(SINGLE_CONFIGURATION, QStringLiteral("TeamsInMatch"), ui_singleTeamsInMatch->value());
    ini.WriteInteger(SINGLE_CONFIGURATION, QStringLiteral("ActiveQuizzers"), ui_singleActiveQuizzers->value());
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        ini.WriteString(SINGLE_QUIZZERS, Key("Team%d", team), singleTeamEdits[size_t(team)]->text());
        for (int q = 1; q <= MAX_SEATS_PER_TEAM; ++q) {
            ini.WriteString(SINGLE_QUIZZERS, Key("QuizzerT%dQ%d", team, q),
                            singlematchQuizzerEdits[size_t(team)][size_t(q)]->text());
            const auto& gender = singlematchQuizzerGender[size_t(team)][size_t(q)];
            ini.WriteBool(SINGLE_QUIZZERS, Key("QuizzerT%dQ%dM", team, q), gender[genderMale]->isChecked());
            ini.WriteBool(SINGLE_QUIZZERS, Key("QuizzerT%dQ%dF", team, q), gender[genderFemale]->isChecked());
        }
    }
    ini.WriteBool(CONFIGURATION, QStringLiteral("ShowNextMatchReminder"),
                  ui_tournamentShowNextMatchReminder->isChecked());
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        ini.WriteInteger(CONFIGURATION, Key("PadOrientation%d", team), PadOrientation(team));
    ini.WriteInteger(CONFIGURATION, QStringLiteral("PadArrangement"),
                     TJumpseatInterface::IdFromSwitchTypeComboIndex(ui_equipmentAttachedSwitches->currentIndex()));
    ini.WriteBool(CONFIGURATION, QStringLiteral("BeepFromBox"), ui_equipmentBeepFromBox->isChecked());
    ini.WriteInteger(CONFIGURATION, QStringLiteral("BeepFromBoxVolume"), ui_equipmentBeepFromBoxVolume->value());
    ini.WriteString(RULES, QStringLiteral("LastRuleSet"), RuleSetName());
    ini.WriteString(SOUNDS, QStringLiteral("SoundTheme"), ui_preferencesSoundTheme->currentText());
    ini.WriteInteger(PREFERENCES, QStringLiteral("AutoAnswerClock"), ui_preferencesAutoAnswerClockCB->currentIndex());
    ini.WriteBool(PREFERENCES, QStringLiteral("RecordAnswers"), ui_preferencesRecordAnswers->isChecked());
    ini.WriteInteger(TWEAKS, QStringLiteral("Pullups"), RadioIndex(ui_debugHardwareTweek));
    WriteFileWhole(IniFileName(), ini.ToBytes());
}
