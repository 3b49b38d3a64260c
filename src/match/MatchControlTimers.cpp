// The clock box's timers, the clock pop-up menu, the clock shortcut buttons and the match times.
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

void TMatchControl::OnSecondsTimer()
{
    --fSecondsRemaining;
    if (fpClockNumber)
        fpClockNumber->setText(TwoDigits(std::max(0, fSecondsRemaining)));
    if (fSecondsRemaining > 0)
        return;
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    switch (fClockState) {
    case clockJump: ManageMatchEvents(meJumpClockExpired, fJumpTeam, fJumpSeat); break;
    case clockAnswer: ManageMatchEvents(meAnswerClockExpired, fJumpTeam, fJumpSeat); break;
    case clockTimeout: PlaySound(stTimeoutExpired); break;
    case clockAppeal: ManageMatchEvents(meAppealClockExpired, -1, -1); break;
    case clockRebuttal: ManageMatchEvents(meRebuttalClockExpired, -1, -1); break;
    case clockOTHER: PlaySound(stOtherClockExpired); break;
    default: break;
    }
}

// A period that runs out while a question is running ends at the next scoreboard update.
void TMatchControl::OnPeriodTimer()
{
    --fPeriodSecondsRemaining;
    SetPeriodTitle();
    if (fPeriodSecondsRemaining > 0)
        return;
    if (fpPeriodTimer)
        fpPeriodTimer->stop();
    if (fOperatingState == osUnArmed)
        HandleMatchOrPeriodEnd();
}

void TMatchControl::OnMatchOverTimer()
{
    if (fpMatchOverTimer)
        fpMatchOverTimer->stop();
    if (fpArmButton)
        fpArmButton->setEnabled(!fTournamentMode || fpArmButton->text() != QStringLiteral("Match Over"));
}

void TMatchControl::OnNextMatchTimer()
{
    if (fpClockNextMatch)
        fpClockNextMatch->setText(fWindowHooks->NextMatchText());
}

void TMatchControl::OnSpacebarLockoutTimer()
{
    if (fpSpacebarLockoutTimer)
        fpSpacebarLockoutTimer->stop();
}

bool TMatchControl::SpacebarLockedOut() const
{
    return fpSpacebarLockoutTimer && fpSpacebarLockoutTimer->isActive();
}

void TMatchControl::OnTimerAutoAnswerClockTimer()
{
    if (fpAutoAnswerClockTimer)
        fpAutoAnswerClockTimer->stop();
    if (fpSecondsTimer && fpSecondsTimer->isActive())
        return;
    SetClock(gRules->GetTimeToAnswerClock(), clockAnswer, true);
    if (gMicrophone)
        gMicrophone->StartRecording(gRules->currentQuestionIndex() + 1);
}

void TMatchControl::OnClickSetClock(QAction* item)
{
    SetClock(item->data().toInt(), clockOTHER, true);
}

void TMatchControl::OnClickClockStartPause()
{
    if (!fpSecondsTimer)
        return;
    if (fpSecondsTimer->isActive()) {
        fpSecondsTimer->stop();
        if (fpClockPopupStartPause)
            fpClockPopupStartPause->setText(QStringLiteral("Resume"));
    } else {
        fpSecondsTimer->start();
        if (fpClockPopupStartPause)
            fpClockPopupStartPause->setText(QStringLiteral("Pause"));
        if (fpClockPopupReset)
            fpClockPopupReset->setEnabled(true);
    }
}

void TMatchControl::OnClickClockReset()
{
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    if (fpClockNumber)
        fpClockNumber->setText(QString::number(fClockResetValue));
    fSecondsRemaining = fClockResetValue;
    if (fpClockPopupStartPause)
        fpClockPopupStartPause->setText(QStringLiteral("Start"));
    if (fpClockPopupReset)
        fpClockPopupReset->setEnabled(false);
}

void TMatchControl::OnClickPeriodClockReset()
{
    if (fpPeriodTimer)
        fpPeriodTimer->stop();
    SetPeriodClock(fPeriodClockResetValue, false);
    fPeriodSecondsRemaining = fPeriodClockResetValue;
    if (fpPeriodClockPopupStartPause)
        fpPeriodClockPopupStartPause->setText(QStringLiteral("Start Period"));
    if (fpPeriodClockPopupReset)
        fpPeriodClockPopupReset->setEnabled(false);
}

void TMatchControl::OnClickPeriodSetClock()
{
    if (fpPeriodSetSpin)
        fpPeriodSetSpin->setTime(QTime(0, 0).addSecs(std::max(0, fPeriodSecondsRemaining)));
    if (fpPeriodSetPanel)
        fpPeriodSetPanel->show();
    if (fpPeriodTimer && fpPeriodTimer->isActive())
        OnClickPeriodClockStartPause();
}

void TMatchControl::OnClickPeriodSetBtn()
{
    if (fpPeriodSetSpin) {
        const QTime time = fpPeriodSetSpin->time(); // hours are ignored
        SetPeriodClock(time.minute() * 60 + time.second(), false);
    }
    if (fpPeriodSetPanel)
        fpPeriodSetPanel->hide();
}

void TMatchControl::OnClickClockButtonDown(QPushButton* button)
{
    SetClock(button->property("tag").toInt(), clockAnswer, false);
}

void TMatchControl::OnClickClockButtonUp(QPushButton* button)
{
    SetClock(button->property("tag").toInt(), clockAnswer, true);
}

void TMatchControl::OnClickMatchTimesBtn()
{
    if (fpMatchTimesBtn)
        fpMatchTimesBtn->setEnabled(false);
    if (fpMatchTimesPanel)
        fpMatchTimesPanel->show();
}

void TMatchControl::OnClickMatchTimesClearBtn()
{
    fWindowHooks->ClearMatchTimes();
}

void TMatchControl::OnClickMatchTimesDoneBtn()
{
    if (fpMatchTimesPanel)
        fpMatchTimesPanel->hide();
    if (fpMatchTimesBtn)
        fpMatchTimesBtn->setEnabled(true);
}
