// The seconds clock, the period clock, the question box and the end of periods and matches.
#include "match/MatchControl.h"
#include "match/SelectNewCaptain.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/Sound.h"
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {
const std::array<QString, 4> place2 = {QStringLiteral("Winner"), QString(), QString(), QString()};
const std::array<QString, 4> place34 = {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                                        QStringLiteral("4th")};

QString ClockTitleFor(TClockState state)
{
    switch (state) {
    case clockTimeout: return QStringLiteral("Timeout");
    case clockAppeal: return gRules->GetAppealSet(gRules->currentAppealIndex()).name;
    case clockRebuttal: return QStringLiteral("Rebuttal");
    case clockMatchOver: return QStringLiteral("Complete");
    default: return QStringLiteral("Clock");
    }
}
} // namespace

void TMatchControl::SetClock(qint32 clockVal, TClockState ckState, bool start)
{
    if (fpClockNumber)
        fpClockNumber->setText(clockVal < 0 ? QStringLiteral("**") : TwoDigits(clockVal));
    fSecondsRemaining = clockVal;
    fClockState = ckState;
    // Under periods the title shows the period clock.
    if (gRules->generalMatchRegulatedByQuestions() && fpClockTitle)
        fpClockTitle->setText(ClockTitleFor(ckState));
    fClockResetValue = clockVal;
    if (fpClockPopupStartPause && fpClockPopupReset) {
        fpClockPopupStartPause->setEnabled(ckState != clockNone);
        fpClockPopupStartPause->setText(ckState != clockNone && start ? QStringLiteral("Pause")
                                                                      : QStringLiteral("Start"));
        fpClockPopupReset->setEnabled(ckState != clockNone && start);
    }
    if (fpSecondsTimer) {
        if (start)
            fpSecondsTimer->start();
        else
            fpSecondsTimer->stop();
    }
}

void TMatchControl::SetPeriodClock(qint32 clockVal, bool start)
{
    if (clockVal == -1) {
        if (fpPeriodTimer)
            fpPeriodTimer->stop();
        if (fpClockTitle)
            fpClockTitle->setText(QStringLiteral("Clock"));
    } else {
        fPeriodSecondsRemaining = clockVal;
        SetPeriodTitle();
        if (fpPeriodTimer) {
            if (start)
                fpPeriodTimer->start();
            else
                fpPeriodTimer->stop();
        }
        if (fpPeriodClockPopupStartPause)
            fpPeriodClockPopupStartPause->setText(QStringLiteral("Start Period"));
    }
    if (fpPeriodClockPopupReset)
        fpPeriodClockPopupReset->setEnabled(false);
}

void TMatchControl::SetPeriodTitle()
{
    const qint32 seconds = std::max(0, fPeriodSecondsRemaining);
    if (fpClockTitle)
        fpClockTitle->setText(
            QStringLiteral("%1:%2 %3")
                .arg(TwoDigits(seconds / 60), TwoDigits(seconds % 60), gRules->GetCurrentPeriodStr()));
}

void TMatchControl::SetQuestionBox(const QString& header, const QString& number)
{
    if (fpQuestionNumberLabel)
        fpQuestionNumberLabel->setText(header);
    if (fpQuestionNumber)
        fpQuestionNumber->setText(number);
}

qint32 TMatchControl::GetMatchClock() const
{
    bool ok = false;
    const qint32 value = fpClockNumber ? fpClockNumber->text().toInt(&ok) : 0;
    return ok ? value : -1; // "**" is no time at all
}

void TMatchControl::SetMatchClock(qint32 value)
{
    if (fpClockNumber)
        fpClockNumber->setText(QString::number(value));
}

void TMatchControl::OnClickPeriodClockStartPause()
{
    if (!fpPeriodTimer)
        return;
    if (fpPeriodTimer->isActive()) {
        fpPeriodTimer->stop();
        if (fpPeriodClockPopupStartPause)
            fpPeriodClockPopupStartPause->setText(QStringLiteral("Resume Period"));
    } else {
        fpPeriodTimer->start();
        if (fpPeriodClockPopupStartPause)
            fpPeriodClockPopupStartPause->setText(QStringLiteral("Pause Period"));
        if (fpPeriodClockPopupReset)
            fpPeriodClockPopupReset->setEnabled(true);
    }
}

void TMatchControl::HandleOfficialTimeout()
{
    SetArmedState(asUnarmed);
    if (fpPeriodTimer && fpPeriodTimer->isActive())
        OnClickPeriodClockStartPause();
    if (fpClockTitle)
        fpClockTitle->setText(QStringLiteral("Official TO"));
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    if (fpClockNumber)
        fpClockNumber->setText(QStringLiteral("**"));
}

void TMatchControl::HandleMatchOrPeriodEnd()
{
    QString message;
    const bool over = CheckMatchEnd(message);
    if (!over && gRules->generalMatchRegulatedByQuestions()) {
        if (gRules->currentQuestionNumber() == gRules->generalMatchDurationInQuestions() + 1 &&
            gRules->currentQuestionABC() == qnABCIsNormal)
            message = QStringLiteral("Entering overtime");
    } else if (!over) {
        CheckPeriodEnd(message);
    }
    if (!message.isEmpty() && fpAlertMessageBox)
        fpAlertMessageBox->ShowText(message);
    ShowPlacements();
}

// The end steps run once, when the sheet first reports the match over: running them again on
// every later scoreboard update would append a match-complete event each time (so that an undo
// no longer reopens the match) and rewrite the results.
// A question is finished only when no bonus and no later jumper waits for it: an error that breaks
// a tie in overtime must not end the match before its bonus is played.
bool TMatchControl::MatchIsOver() const
{
    const TMatchEvent next = gSS->GetNextMatchEvent();
    return next != meBonus && next != meTeamBonus && next != meJumpN && gSS->GetMatchOver();
}

bool TMatchControl::CheckMatchEnd(QString& message)
{
    if (!MatchIsOver()) {
        fMatchEndRecorded = false;
        return false;
    }
    if (fMatchEndRecorded)
        return true;
    fMatchEndRecorded = true;
    if (!fUndoOperation)
        message = QStringLiteral("The match is over");
    if (SelectNewCaptain)
        SelectNewCaptain->hide();
    if (fpMatchOverTimer)
        fpMatchOverTimer->start();
    if (!fUndoOperation) {
        SetArmedState(asNextMatch);
        if (fpArmButton)
            fpArmButton->setEnabled(false);
        PlaySound(stMatchComplete);
    }
    RecordMatchEnd();
    return true;
}

void TMatchControl::RecordMatchEnd()
{
    gSS->AddMatchCompleteEvent();
    if (gRules->generalOvertimeScoresForPlacementOnly())
        gSS->AdjustOvertimeScores();
    fMatchStatus = msComplete;
    if (fTournamentMode && !fUndoOperation && gSSs) {
        gSSs->TransferCurrentScoresheetToStoredEvents(fTournamentRound, fTournamentRoom);
        gSSs->RecordScores(fWindowHooks->TournamentScheduleName());
        // The resume file goes below; the finished match must be on disk before it does, not only
        // after the delayed save, or a program killed in between plays the match again.
        gSSs->SaveToFile();
        fWindowHooks->ShowRoundsForRoom();
        fWindowHooks->StartDelayedResultsSave();
    }
    if (!fUndoOperation) {
        gSS->DeleteResumeFile();
        fWindowHooks->SaveINIFile();
    }
}

void TMatchControl::CheckPeriodEnd(QString& message)
{
    if (!gRules->generalMatchRegulatedByPeriods() || fPeriodSecondsRemaining != 0)
        return;
    gRules->AdvanceToNextPeriod();
    const qint32 periods = gRules->generalMatchDurationInPeriods();
    if (gRules->currentPeriod() > periods) {
        SetPeriodClock(gRules->generalMatchOvertimeDuration(), false);
        const bool firstOvertime = gRules->currentPeriod() == periods + 1;
        message = firstOvertime ? QStringLiteral("Entering overtime") : QStringLiteral("More overtime");
        QueueMatchEvent(firstOvertime ? mePeriodClockExpired : meOvertimeComplete);
    } else {
        SetPeriodClock(gRules->generalMatchPeriodDuration(), false);
        message = QStringLiteral("Period is over");
        const qint32 index = gRules->currentQuestionIndex();
        gRules->setCurrentQuestionIndex(gRules->FirstQuestionIndex());
        if (gRules->GetQuestionQuizzerQuizoutDurationIsPeriod()) {
            gSS->SetAllEligible();
            gSS->ResetNumberCorrectForEachQuizzer();
        }
        gRules->setCurrentQuestionIndex(index);
        QueueMatchEvent(mePeriodClockExpired);
    }
    PlaySound(stPeriodExpired);
}

void TMatchControl::ShowPlacements()
{
    const qint32 teams = gSS->GetTotalTeams();
    for (qint32 t = 1; t <= teams; ++t) {
        QLabel* label = Visual(t).teamPlace;
        const qint32 place = gSS->GetTeamFinalPlacement(gSeats->GetTeamID(t));
        if (place < 1 || place > 4) {
            if (label)
                label->hide();
            continue;
        }
        if (label) {
            label->setText(teams == 2 ? place2[size_t(place - 1)] : place34[size_t(place - 1)]);
            label->show();
        }
        gSeats->ChangeSittingToInactive(t);
    }
}
