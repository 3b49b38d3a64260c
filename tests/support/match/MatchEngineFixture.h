#pragma once
#include "match/ScoreboardPage.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <array>
#include <memory>

class TRules;
class TScoresheet;
class TScoresheets;
class TAllSeats;
class TSeatImages;
class TTempProgramFolder;
class TJumpseatInterface;
class TScriptedDialogs;
class TFakeAudioOutput;
class TSound;
struct THidFunctions;

// The match engine on a real scoreboard page, with a rule set from the shipped ones, the current
// scoresheet, the stored scoresheets and the seat model installed as the program's globals, and
// the single-match page's controls to start matches from. One per test.
class TMatchEngineFixture
{
public:
    // hid: the driver's function table (the fake bus in the match rig); none opens no box.
    explicit TMatchEngineFixture(const QString& ruleSet = QStringLiteral("Nazarene"),
                                 const THidFunctions* hid = nullptr);
    virtual ~TMatchEngineFixture();

    TMatchControl& Engine() { return *fEngine; }
    TScoreboardPage& Page() { return fPage; }
    QWidget& Window() { return *fWindow; }
    TTempProgramFolder& Folder() { return *fFolder; }
    TScriptedDialogs& Dialogs() { return *fDialogs; }
    TJumpseatInterface& Driver() { return *fDriver; }
    TFakeAudioOutput& Audio() { return *fAudio; } // what the event sounds played

    // A single match of the given teams: each entry is a team name followed by its quizzers.
    void StartSingleMatch(const std::vector<QStringList>& teams, int seated = 4, bool seatQuizzers = true);
    // The loaded rule set plays up to teams (3 or 4) teams, with its first question for that many
    // (a rule set with no first question for a team count refuses such a match).
    static void AllowTeams(qint32 teams);

private:
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TSound> fSound;
    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    std::unique_ptr<TScoresheets> fSheets;
    std::unique_ptr<TSeatImages> fSeatImages;
    std::unique_ptr<TAllSeats> fSeats;
    std::unique_ptr<TJumpseatInterface> fDriver;
    std::unique_ptr<QTabWidget> fWindow;
    TScoreboardPage fPage;
    QWidget* fSingleMatchPage = nullptr;
    QSlider* fTeams = nullptr;
    QSlider* fSeated = nullptr;
    QCheckBox* fSeatQuizzers = nullptr;
    std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX> fSingleMatches{};
    std::unique_ptr<TMatchControl> fEngine;
};
