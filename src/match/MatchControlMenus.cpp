// The team, quizzer, question and clock pop-up menus, and the editors they open: starting score,
// starting question and the team's appearance. Team and quizzer fouls enter the engine here.
#include "match/MatchControl.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/SeatImages.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

void TMatchControl::SetupClockPopup()
{
    const TSupportedClocks& clocks = gRules->SupportedClocks();
    for (qint32 i = 1; i <= MAX_POPUP_TYPES; ++i) {
        QAction* item = fClockPopupMenuItems[size_t(i - 1)];
        if (!item)
            continue;
        item->setVisible(i <= clocks.TotalClocks());
        item->setText(clocks.GetClockString(i));
        item->setData(clocks.GetClockValue(i));
    }
}

void TMatchControl::SetupQuestionPopup()
{
    if (fpSetStartingScoreMenu)
        fpSetStartingScoreMenu->setVisible(gRules->generalMatchMayStartOtherThanQuestionOne());
}

void TMatchControl::SetupAppealItems(const std::array<QAction*, MAX_POPUP_TYPES>& items)
{
    const qint32 types = gRules->totalAppealTypes();
    for (qint32 i = 0; i < MAX_POPUP_TYPES; ++i) {
        QAction* item = items[size_t(i)];
        if (!item)
            continue;
        item->setVisible(i < types);
        if (i < types) {
            item->setText(gRules->GetAppealSet(i).name);
            item->setData(i);
        }
    }
}

void TMatchControl::SetupFoulItems(const std::array<QAction*, MAX_POPUP_TYPES>& items, bool forTeamMenu)
{
    const qint32 types = gRules->totalFoulTypes();
    for (qint32 i = 0; i < MAX_POPUP_TYPES; ++i) {
        QAction* item = items[size_t(i)];
        if (!item)
            continue;
        if (i >= types) {
            item->setVisible(false);
            continue;
        }
        const TFouls foul = gRules->GetFoulSet(i);
        item->setText(foul.name);
        item->setData(i);
        item->setVisible(forTeamMenu ? foul.consequencesToTeam || foul.consequencesToQuizzer
                                     : foul.consequencesToQuizzer);
    }
}

void TMatchControl::SetupTeamPopup()
{
    SetupAppealItems(fpTeamPopupAppeals);
    SetupFoulItems(fpTeamPopupFouls, true);
    if (fpTeamPopupStartingScore)
        fpTeamPopupStartingScore->setVisible(gRules->generalMatchMayStartWithNonzeroTeamScores());
}

void TMatchControl::SetupQuizzerPopup()
{
    if (fpQuizzerCaptain)
        fpQuizzerCaptain->setVisible(gRules->generalTeamsHaveCaptain());
    if (fpQuizzerCocaptain)
        fpQuizzerCocaptain->setVisible(gRules->generalTeamsHaveCaptain() && gRules->generalTeamsMayHaveCocaptain());
    SetupAppealItems(fpQuizzerPopupAppeals);
    SetupFoulItems(fpQuizzerPopupFouls, false);
}

void TMatchControl::EnableTeamPopup(bool enabled)
{
    const bool appealable = enabled && gSS->GetTotalEvents() >= 1 && gSS->AppealableEvent() >= 0;
    for (QAction* item : fpTeamPopupAppeals)
        if (item)
            item->setEnabled(appealable);
    for (QAction* item : fpTeamPopupFouls)
        if (item)
            item->setEnabled(enabled);
}

void TMatchControl::EnableQuizzerPopup(bool enabled)
{
    if (fpQuizzerCaptain)
        fpQuizzerCaptain->setEnabled(enabled);
    if (fpQuizzerCocaptain)
        fpQuizzerCocaptain->setEnabled(enabled);
    bool appealable = enabled && gSS->GetTotalEvents() >= 1 && gSS->AppealableEvent() >= 0;
    if (appealable && gRules->generalCaptainsOnlyChallenge())
        appealable =
            fMousedOverSeat >= 1 && gSS->GetQuizzerRankFromSeats(fMousedOverTeamNum, fMousedOverSeat) == rankCaptain;
    for (QAction* item : fpQuizzerPopupAppeals)
        if (item)
            item->setEnabled(appealable);
    for (QAction* item : fpQuizzerPopupFouls)
        if (item)
            item->setEnabled(enabled);
}

void TMatchControl::EnableQuestionNumberPopup(bool) {}

namespace {
// The starting-score and appearance editors were made with their team's score panel and move with
// it when teams swap: the editors of a place are those of the team standing there now.
size_t EditorOf(qint32 place)
{
    return size_t((gSS ? gSS->GetSwappedTeamNum(place) : place) - 1);
}
} // namespace

// --- appearance ---

void TMatchControl::OnClickMenuTeamAppearance()
{
    for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        if (QLabel* eft = Visual(t).teamEFT)
            eft->hide();
        if (QWidget* panel = fpScoreAppearancePanel[EditorOf(t)])
            panel->show();
    }
}

void TMatchControl::OnClickAppearanceBtn()
{
    for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        if (QWidget* panel = fpScoreAppearancePanel[EditorOf(t)])
            panel->hide();
        if (QLabel* eft = Visual(t).teamEFT)
            eft->show();
    }
}

void TMatchControl::OnSelectAppearanceColorSelector(qint32 teamNum, qint32 index)
{
    QComboBox* selector = fpScoreAppearanceColorSelector[EditorOf(teamNum)];
    if (!selector || index < 0)
        return;
    UpdateTeamColor(teamNum, TColor(selector->itemData(index).toUInt()));
}

// The other teams' style boxes follow the chosen one; their own change events must not echo.
void TMatchControl::OnChangeAppearanceStyle(qint32 teamNum)
{
    if (!fHandleEvents)
        return;
    QComboBox* chosen = fpScoreAppearanceStyle[EditorOf(teamNum)];
    if (!chosen)
        return;
    fHandleEvents = false;
    for (QComboBox* box : fpScoreAppearanceStyle)
        if (box && box != chosen)
            box->setCurrentIndex(chosen->currentIndex());
    fHandleEvents = true;
    if (gSeatImages)
        gSeatImages->Set3DStyle(chosen->currentText());
    if (gSeats)
        gSeats->LoadImages();
}

// --- starting score and question ---

void TMatchControl::OnClickMenuTeamStartingScore()
{
    const qint32 t = fMousedOverTeamNum;
    if (t < 1 || t > MAX_TEAMS_SUPPORTED_BY_BOX)
        return;
    if (QLabel* eft = Visual(t).teamEFT)
        eft->hide();
    if (QSpinBox* spin = fpScoreStartSpin[EditorOf(t)])
        spin->setValue(gSS->GetTeamScoreFromSeats(t));
    if (QWidget* panel = fpScoreStartPanel[EditorOf(t)])
        panel->show();
}

void TMatchControl::OnChangeStartingScoreSpin(qint32 teamNum)
{
    QSpinBox* spin = fpScoreStartSpin[EditorOf(teamNum)];
    if (!spin || teamNum > gSS->GetTotalTeams())
        return;
    gSS->SetTeamScoreFromSeats(teamNum, spin->value());
    SetTeamScore(teamNum, spin->value());
}

void TMatchControl::OnClickStartingScoreBtn(qint32 teamNum)
{
    if (QWidget* panel = fpScoreStartPanel[EditorOf(teamNum)])
        panel->hide();
    if (QLabel* eft = Visual(teamNum).teamEFT)
        eft->show();
}

void TMatchControl::OnClickSetStartingQuestion()
{
    if (!fpFirstQuestionSpin)
        return;
    fpFirstQuestionSpin->setMaximum(gRules->generalMatchDurationInQuestions());
    fpFirstQuestionSpin->setValue(gSS->GetEvent(0).GetCurQ().number);
    if (fpFirstQuestionPanel)
        fpFirstQuestionPanel->show();
}

void TMatchControl::OnChangeSetStartingQuestionSpin()
{
    if (!fpFirstQuestionSpin)
        return;
    const qint32 number = fpFirstQuestionSpin->value();
    TQuestionNumberInfo curQ = gSS->GetEvent(0).GetCurQ();
    curQ.number = quint8(number);
    gSS->GetEvent(0).SetCurQ(curQ);
    gRules->setCurrentQuestionNumber(number);
    UpdateScoreBoard();
}

void TMatchControl::OnClickSetStartingQuestionBtn()
{
    if (fpFirstQuestionPanel)
        fpFirstQuestionPanel->hide();
}

// --- fouls ---

void TMatchControl::OnClickAssessTeamFoul(QAction* item)
{
    gRules->setCurrentFoulIndex(item->data().toInt());
    const qint32 team = fMousedOverTeamNum;
    ManageMatchEvents(meTeamFoul, team, -1);
    if (!gSS->GetTeamEligibleFromSeats(team))
        gSeats->ChangeSittingToInactive(team);
}

void TMatchControl::OnClickAssessQuizzerFoul(QAction* item)
{
    gRules->setCurrentFoulIndex(item->data().toInt());
    const qint32 team = fMousedOverTeamNum;
    const qint32 seat = fMousedOverSeat;
    ManageMatchEvents(meQuizzerFoul, team, seat);
    if (!gSS->QuizzerEligible(team, seat, CurrentCorrectValue()))
        gSeats->ChangeSittingToInactive(team, seat);
    if (gSS->GetQuizzerFromSeats(team, seat).Disqualified()) {
        RemoveQuizzer(Visual(team).seatImage[size_t(seat - 1)], Visual(team).benchList, ermDoNotRecordEvent, true);
        gSeats->SetQuizzerActive(team, seat, true);
    }
}
