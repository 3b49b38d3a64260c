#include "MatchEngineFixture.h"
#include "FakeAudioOutput.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include "seatbox/Sound.h"
#include <QCoreApplication>
#include <QFile>
#include <QVBoxLayout>

namespace {
const std::array<TColor, MAX_TEAMS_SUPPORTED_BY_BOX> TEAM_COLORS = {0x0000E0, 0xE00000, 0x00A000, 0x0080FF};
}

TMatchEngineFixture::TMatchEngineFixture(const QString& ruleSet, const THidFunctions* hid)
    : fFolder(std::make_unique<TTempProgramFolder>()), fDialogs(std::make_unique<TScriptedDialogs>())
{
    const QString assets = QCoreApplication::applicationDirPath() + "/Rules/";
    QFile file(assets + ruleSet + ".rules");
    if (file.open(QIODevice::ReadOnly))
        fFolder->WriteFile("Rules/" + ruleSet + ".rules", file.readAll());
    WriteStandInSounds(*fFolder);
    fAudio = std::make_unique<TFakeAudioOutput>();
    fSound = std::make_unique<TSound>(fAudio.get());
    gSound = fSound.get();
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    gRules->Load(fFolder->File("Rules/" + ruleSet + ".rules"));
    fSheet = std::make_unique<TScoresheet>(fFolder->Path());
    fSheet->MakeCurrent();
    fSheets = std::make_unique<TScoresheets>();
    gSSs = fSheets.get();
    fSeatImages = std::make_unique<TSeatImages>();
    gSeatImages = fSeatImages.get();
    fSeats = std::make_unique<TAllSeats>();
    gSeats = fSeats.get();
    fDriver = std::make_unique<TJumpseatInterface>(fFolder->Path(), dfFull, hid);
    fDriver->SetWaiter([](int) {});
    fDriver->SetReadWait(5);
    gJumpseats = fDriver.get();

    fWindow = std::make_unique<QTabWidget>();
    fWindow->resize(1024, 768);
    fPage = BuildScoreboardPage(fWindow.get());
    auto* layout = new QVBoxLayout(fPage.page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fPage.scoreboardPanel);
    fWindow->addTab(fPage.page, "Scoreboard");
    fSingleMatchPage = new QWidget(fWindow.get());
    fWindow->addTab(fSingleMatchPage, "Single Match");
    fTeams = new QSlider(fSingleMatchPage);
    fTeams->setRange(1, MAX_TEAMS_SUPPORTED_BY_BOX);
    fSeated = new QSlider(fSingleMatchPage);
    fSeated->setRange(1, MAX_SEATS_PER_TEAM);
    fSeatQuizzers = new QCheckBox(fSingleMatchPage);
    for (TSingleMatch& team : fSingleMatches) {
        team.teamName = new QLineEdit(fSingleMatchPage);
        for (TSingleMatchQuizzer& q : team.quizzer) {
            q.name = new QLineEdit(fSingleMatchPage);
            q.male = new QRadioButton(fSingleMatchPage);
            q.male->setAutoExclusive(false); // every quizzer has a choice of its own
            q.male->setChecked(true);
        }
    }

    fEngine = std::make_unique<TMatchControl>(1022, fFolder->Path());
    gMC = fEngine.get();
    fEngine->LinkPages(fWindow.get(), fPage.page, fSingleMatchPage);
    LinkScoreboardPage(*fEngine, fPage);
    LinkScoreboardClocks(*fEngine, fPage);
    fEngine->LinkSingleMatch(fTeams, fSeated, nullptr, fSeatQuizzers, fSingleMatches);
    fEngine->SetArmButton(new TGlowButton(fPage.page));
    fEngine->LinkFinalization(QUIZZERIMAGE_WIDTH, TEAM_COLORS);
    fEngine->SetupClockPopup();
    fEngine->SetupQuestionPopup();
    fEngine->SetupTeamPopup();
    fEngine->SetupQuizzerPopup();
    fWindow->show();
    fPage.scoreboardPanel->resize(fWindow->width(), fWindow->height() - 30);
}

TMatchEngineFixture::~TMatchEngineFixture()
{
    fEngine.reset();
    gMC = nullptr;
    fWindow.reset();
    gJumpseats = nullptr;
    fDriver.reset();
    gSeats = nullptr;
    fSeats.reset();
    gSeatImages = nullptr;
    fSeatImages.reset();
    gSSs = nullptr;
    fSheets.reset();
    gSS = nullptr;
    fSheet.reset();
    gRules = nullptr;
    fRules.reset();
    gSound = nullptr;
    fSound.reset();
}

void TMatchEngineFixture::StartSingleMatch(const std::vector<QStringList>& teams, int seated, bool seatQuizzers)
{
    fTeams->setValue(int(teams.size()));
    fSeated->setValue(seated);
    fSeatQuizzers->setChecked(seatQuizzers);
    for (size_t t = 0; t < fSingleMatches.size(); ++t) {
        const QStringList entry = t < teams.size() ? teams[t] : QStringList();
        fSingleMatches[t].teamName->setText(entry.value(0));
        for (int q = 0; q < MAX_QUIZZERS_ON_TEAM; ++q)
            fSingleMatches[t].quizzer[size_t(q)].name->setText(entry.value(q + 1));
    }
    fEngine->StartSingleMatch();
}

void TMatchEngineFixture::AllowTeams(qint32 teams)
{
    gRules->MatchControl().SeatingMaxTeamsInMatch = teams;
    if (teams == 3)
        gRules->MatchControl().FirstQuestion3Teams = 0;
    if (teams == 4)
        gRules->MatchControl().FirstQuestion4Teams = 0;
}
