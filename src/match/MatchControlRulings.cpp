// The ruling panel's buttons, the clock shortcut buttons and the launch of an appeal.
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QAction>
#include <QCheckBox>
#include <QTimer>

void TMatchControl::LinkRulingGroup(qint32 rgNumber, TShaderPanel* shader, QLabel* caption,
                                    const std::array<TGlowButton*, MAX_RULING_GROUP_BUTTONS>& buttons,
                                    QCheckBox* checkBox)
{
    TRulingGroup group;
    group.shader = shader;
    group.caption = caption;
    group.button = buttons;
    group.checkBox = checkBox;
    fRulingControl->SetRulingGroup(rgNumber, group);
    for (TGlowButton* button : buttons) {
        if (!button)
            continue;
        connect(button, &QPushButton::clicked, this, [this, button] { HandleRulingButton(button); });
        button->hide();
    }
}

void TMatchControl::LinkClockButtons(TGlowButton* b1, TGlowButton* b2, TGlowButton* b3, TGlowButton* b4)
{
    fClockButtonControl->SetButton(clockButtonAnswer, 1, b1);
    fClockButtonControl->SetButton(clockButtonAnswer, 2, b2);
    fClockButtonControl->SetButton(clockButtonPrejump, 1, b3);
    fClockButtonControl->SetButton(clockButtonPrejump, 2, b4);
    for (TGlowButton* button : {b1, b2, b3, b4}) {
        if (!button)
            continue;
        connect(button, &QPushButton::pressed, this, [this, button] { OnClickClockButtonDown(button); });
        connect(button, &QPushButton::released, this, [this, button] { OnClickClockButtonUp(button); });
        button->hide();
    }
}

void TMatchControl::ShowClockButtons()
{
    const auto fill = [this](TClockButtons type, bool byList, auto timeOf) {
        for (qint32 i = 1; i <= CLOCK_BUTTONS_PER_TYPE; ++i) {
            TGlowButton* button = fClockButtonControl->GetButton(type, i);
            if (!button)
                continue;
            const qint32 time = byList ? timeOf(i) : -1;
            button->SetTag(time);
            button->setProperty("tag", time);
            button->setText(time == -1 ? QString() : QString::number(time));
        }
    };
    fill(clockButtonPrejump, gRules->GetQuestionPrejumpTimed() && gRules->GetQuestionPrejumpTimeByList(),
         [](qint32 i) { return gRules->GetQuestionPrejumpTimes(i); });
    fill(clockButtonAnswer, gRules->GetQuestionAnswerTimeByList(),
         [](qint32 i) { return gRules->GetQuestionAnswerTimes(i); });
    fClockButtonControl->Show();
}

void TMatchControl::CancelRuling()
{
    HideRulingPanel();
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    gSeats->SeatQuizzers();
    ChangeEligibleTeamsToSitting();
    SetArmedState(asUnarmed);
}

void TMatchControl::HandleRulingButton(TGlowButton* sender)
{
    const quint32 tag = quint32(sender->GetTag());
    const qint32 group = qint32(tag >> 24);
    const quint32 kind = tag & RULING_BTN_MASK;
    const qint32 value = qint32(tag & RULING_VAL_MASK);
    switch (fRulingControl->GetState()) {
    case rpJump: RulingOnJumpButton(sender, kind, group, value); break;
    case rpBonus:
    case rpTeamBonus: RulingOnBonusButton(sender, kind, group, value); break;
    case rpAppeal: RulingOnAppealButton(kind); break;
    default: break;
    }
}

void TMatchControl::RulingOnJumpButton(TGlowButton* sender, quint32 kind, qint32 group, qint32 value)
{
    switch (kind) {
    case RULING_BTN_CANCEL:
        CancelRuling();
        gSeats->ClearOrderLabels();
        return; // nothing is recorded
    case RULING_BTN_CORRECT: fRulingControl->SetRuling(group, rulingCorrect); break;
    case RULING_BTN_INCORRECT: fRulingControl->SetRuling(group, rulingIncorrect); break;
    case RULING_BTN_INCORRECT_PREJUMP: fRulingControl->SetRuling(group, rulingIncorrectPrejump); break;
    case RULING_BTN_PROMPT_VALUE:
        if (sender->GetCheckStyle())
            fRulingControl->EnableAllButtonsInGroup(group);
        else
            fRulingControl->SetRuling(group, rulingCorrect);
        fRulingControl->SetValue(value);
        break;
    default: return;
    }
    if (fRulingControl->AllRulingsMade())
        ManageMatchEvents(meRulingOnJump, fJumpTeam, fJumpSeat);
}

void TMatchControl::RulingOnBonusButton(TGlowButton* sender, quint32 kind, qint32 group, qint32 value)
{
    fRulingControl->ReleaseOtherButtonsInGroup(group, sender);
    fRulingControl->SetRuling(group, kind == RULING_BTN_INCORRECT ? rulingIncorrect : rulingCorrect);
    fRulingControl->SetValue(value);
    if (fRulingControl->AllRulingsMade())
        ManageMatchEvents(fRulingControl->GetState() == rpBonus ? meRulingOnBonus : meRulingOnTeamBonus, fJumpTeam,
                          fJumpSeat);
}

// Cancel ends the appeal with nothing recorded; it must not run the appeal's ruling.
void TMatchControl::RulingOnAppealButton(quint32 kind)
{
    if (kind == RULING_BTN_CANCEL) {
        CancelRuling();
        return;
    }
    const TRulingGroup group = fRulingControl->GetRulingGroup(1);
    const bool erroneous = group.checkBox && group.checkBox->isVisible() && group.checkBox->isChecked();
    if (kind == RULING_BTN_ACCEPTED)
        fRulingControl->SetRuling(1, erroneous ? rulingAcceptedWithErroneousInformation : rulingAccepted);
    else if (kind == RULING_BTN_DENIED)
        fRulingControl->SetRuling(1, erroneous ? rulingDeniedWithErroneousInformation : rulingDenied);
    else
        return;
    ManageMatchEvents(meRulingOnAppeal, fAppealTeam, -1);
}

// The team and seat are taken now: the mouse may be over another team by the time of the ruling.
void TMatchControl::OnClickLaunchAppeal(QAction* item)
{
    const qint32 index = item->data().toInt();
    gRules->setCurrentAppealIndex(index);
    if (fpPeriodTimer && fpPeriodTimer->isActive() && gRules->generalMatchRegulatedByPeriods() &&
        gRules->GetAppealMatchClockStopsUntilRuling())
        OnClickPeriodClockStartPause();
    if (gRules->GetAppealChallengeIsTimeLimited())
        SetClock(gRules->GetAppealChallengeTimeValue(), clockAppeal, false);
    else
        SetClock(-1, clockNone, false);
    fAppealTeam = fMousedOverTeamNum;
    fAppealSeat = fMousedOverSeat;
    if (fAppealSeat < 1 && gRules->generalCaptainsOnlyChallenge())
        fAppealSeat = gSeats->GetSeats(fAppealTeam).GetSeatIndexOfCaptain();
    // The seat model keeps its seat type from its creation, so the quizzer simply stands.
    if (fAppealSeat >= 1)
        gSeats->SetQuizzerStanding(fAppealTeam, fAppealSeat, true);
    const TColor color = Visual(fAppealTeam).scorePanel ? Visual(fAppealTeam).scorePanel->GetColor() : 0;
    fRulingControl->LaunchRuling(rpAppeal, 1, color, gRules->GetAppealSet(index).name);
}
