// The window's side of the match engine: creating it with the scoreboard page, handing it the
// controls once, and the engine state the window keeps in its settings file.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/ScoreboardPage.h"
#include "platform/GlowButton.h"
#include "quiz/Scoresheet.h"
#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

void TMainForm::PlaceScoreboardPage(QWidget* page)
{
    page->setObjectName(QStringLiteral("ui_PageScoreboard"));
    ui_PageScoreboard = page;
    ui_PagerMain->insertTab(0, page, QStringLiteral("Scoreboard"));
}

void TMainForm::CreateEngineAndScoreboard()
{
    gJumpseats = fJumpseats.get();
    fScoreboard = BuildScoreboardPage(ui_PagerMain);
    auto* layout = new QVBoxLayout(fScoreboard.page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fScoreboard.scoreboardPanel);
    PlaceScoreboardPage(fScoreboard.page);
    fEngine = std::make_unique<TMatchControl>(ui_PageScoreboard->width() - 2, fAppDir);
    gMC = fEngine.get();
    fEngine->SetWindowHooks(this);
    SetEngineMatchStatus(fEngineMatchStatus); // what the settings file held
    fEngine->LinkEventsSummary(ui_reviewUndoEventsBTN, ui_reviewExportSummaryBTN, ui_reviewEventsHeaderListBox,
                               ui_reviewEventsListBox);
}

namespace {
std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX>
SingleMatchEntries(const std::array<QLineEdit*, 5>& teams, const std::array<std::array<QLineEdit*, 8>, 5>& quizzers,
                   const std::array<std::array<std::array<QRadioButton*, 2>, 8>, 5>& genders)
{
    std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX> entries{};
    for (size_t t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        entries[t - 1].teamName = teams[t];
        for (size_t q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q)
            entries[t - 1].quizzer[q - 1] = {quizzers[t][q], genders[t][q][0]};
    }
    return entries;
}
} // namespace

// The link calls in the window's order; the scoreboard page links its own controls.
void TMainForm::LinkEngine()
{
    TMatchControl& mc = *fEngine;
    mc.LinkPages(ui_PagerMain, ui_PageScoreboard, ui_PageMatchControl);
    LinkScoreboardPage(mc, fScoreboard);
    mc.SetAlertMessageBox(ui_AlertMessageBox);
    mc.SetMessageBox(ui_SmartMessageBox);
    mc.LinkAutoAnswerClockControls(ui_preferencesAutoAnswerClockCB, nv_TimerAutoAnswerClock);
    LinkScoreboardClocks(mc, fScoreboard);
    mc.LinkSingleMatch(ui_singleTeamsInMatch, ui_singleActiveQuizzers, ui_singleReset, ui_singleSeatQuizzers,
                       SingleMatchEntries(singleTeamEdits, singlematchQuizzerEdits, singlematchQuizzerGender));
    mc.LinkMatchTimes(ui_matchTimesPanel, ui_matchTimesGrid, ui_matchTimesBTN, ui_matchTimesClearBTN,
                      ui_matchTimesDoneBTN, ui_tournamentSchedule);
    mc.LinkPadOrientation({ui_equipmentPadOrientation[1], ui_equipmentPadOrientation[2], ui_equipmentPadOrientation[3],
                           ui_equipmentPadOrientation[4]});
    std::array<std::array<QPushButton*, MAX_SEATS_PER_TEAM>, MAX_TEAMS_SUPPORTED_BY_BOX> pads{};
    for (size_t t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        for (size_t s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            pads[t - 1][s - 1] = ui_equipmentBad[t][s];
    mc.LinkBadPads(pads);
    mc.LinkEquipmentOther(ui_equipmentBeepFromBox);
    mc.SetProgressChart(ui_progressChart);
    mc.SetTestSeats(ui_equipmentTestSeats);
    mc.SetArmButton(ui_ButtonArm);
    mc.LinkFinalization(QUIZZERIMAGE_WIDTH, {TeamColor(1), TeamColor(2), TeamColor(3), TeamColor(4)});
    // The question box's menu undoes the last event or restarts the match through the review
    // page's handler, which tells the two apart by the item.
    for (QAction* item : {fScoreboard.deleteLastEvent, fScoreboard.restartMatch})
        connect(item, &QAction::triggered, this, &TMainForm::ui_reviewUndoEventsBTNClick);
    mc.SetupClockPopup();
    mc.SetupQuestionPopup();
    mc.SetupTeamPopup();
    mc.SetupQuizzerPopup();
}

void TMainForm::ResetEngine()
{
    fEngine->Reset();
}

void TMainForm::SetEngineUnarmed()
{
    fEngine->SetArmedState(asUnarmed);
}

// A first start, or one after a finished match, shows the single-match page's teams rather than
// an empty scoreboard; it is set up before the engine counts as initialised, so nothing is saved.
void TMainForm::SetEngineInitialized()
{
    if (gSS && gSS->GetTotalTeams() == 0 && !fEngine->GetTournamentMode())
        fEngine->StartSingleMatch();
    fEngine->SetInitialized(true);
}

TEngineMatchStatus TMainForm::EngineMatchStatus() const
{
    if (!fEngine)
        return fEngineMatchStatus;
    return {fEngine->GetMatchStatus(), fEngine->GetTournamentMode(), fEngine->GetTournamentName(),
            fEngine->GetTournamentRoom(), fEngine->GetTournamentRound()};
}

void TMainForm::SetEngineMatchStatus(const TEngineMatchStatus& status)
{
    fEngineMatchStatus = status;
    if (!fEngine)
        return;
    fEngine->SetMatchStatus(status.status);
    fEngine->SetTournamentMode(status.tournamentMode);
    fEngine->SetTournamentName(status.tournamentName);
    fEngine->SetTournamentRoom(status.tournamentRoom);
    fEngine->SetTournamentRound(status.tournamentRound);
}

QString TMainForm::TournamentScheduleName() const
{
    return ui_tournamentSchedule ? ui_tournamentSchedule->currentText() : QString();
}
