// The armed state shown on the ARM button, the seat mask sent to the box, and how a reported
// jump is shown on the seats. The equipment page's bad-pad buttons live here too.
#include "common/PelloraError.h"
#include "match/MatchControl.h"
#include "match/SelectNewCaptain.h"
#include "platform/Dialogs.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
constexpr std::array<quint8, MAX_SEATS_PER_TEAM + 1> invert = {0, 1, 3, 7, 15, 31}; // all pads of 1..5

qint32 PadsPerString()
{
    return gJumpseats ? std::clamp(gJumpseats->GetPadsPerString(), 0, MAX_SEATS_PER_TEAM) : 0;
}

bool LeftToRight(qint32 teamNum)
{
    return !gJumpseats || gJumpseats->GetSeatsOrderedLtoR(teamNum);
}

// The switch of a screen seat: strings wired right to left count from the other end.
qint32 SwitchOfSeat(qint32 teamNum, qint32 seat)
{
    return LeftToRight(teamNum) ? seat : PadsPerString() - seat + 1;
}
} // namespace

void TMatchControl::SetArmBtnAppearance(const QString& caption, TColor color)
{
    if (!fpArmButton)
        return;
    fpArmButton->setText(caption);
    fpArmButton->SetColors(color, color);
}

void TMatchControl::SetArmedState(TArmedState armState)
{
    fArmState = armState;
    if (fpArmButton)
        fpArmButton->setEnabled(true);
    if (gMicrophone)
        gMicrophone->StopRecording();
    switch (armState) {
    case asUnarmed:
        if (GetSittingQuizzers() == 0) {
            SetArmBtnAppearance(QStringLiteral("Place quizzers"), COLOR_ARM_NORMAL);
            if (fpArmButton)
                fpArmButton->setEnabled(false);
        } else if (!CaptainsComplete()) {
            SetArmedState(asAwaitingCaptain);
        } else {
            SetArmBtnAppearance(QStringLiteral("Press to ARM"), COLOR_ARM_NORMAL);
        }
        if (gJumpseats)
            gJumpseats->UnArmSeats();
        MaskSeats();
        fOperatingState = osUnArmed;
        break;
    case asArmed: ArmTheSeats(); break;
    case asAwaitingCaptain: AwaitCaptains(); break;
    case asJumped:
    case asBonus:
        SetArmBtnAppearance(QStringLiteral("Tap for CLOCK"), COLOR_ARM_NORMAL);
        fOperatingState = osJumped;
        break;
    case asClockArmed: SetArmBtnAppearance(QStringLiteral("Tap for CLOCK"), COLOR_ARM_ARMED); break;
    case asClockUnarmed: SetArmBtnAppearance(QStringLiteral("Tap for CLOCK"), COLOR_ARM_NORMAL); break;
    case asNextMatch: ShowNextMatchState(); break;
    }
}

void TMatchControl::ArmTheSeats()
{
    SetArmBtnAppearance(QStringLiteral("Tap for CLOCK"), COLOR_ARM_ARMED);
    fOperatingState = osArmed;
    if (fpTestSeats)
        fpTestSeats->setDown(false);
    // The box is told how many jumps to collect; with no active seat there is nothing to arm for,
    // and a count of 0 would also take the several-jumpers path.
    const qint32 jumps = std::max(1, std::min(gRules->generalJumpsToCount(), gSeats->GetTotalActive()));
    if (gJumpseats) {
        gJumpseats->SetJumpsToCollect(jumps);
        gJumpseats->ArmSeats();
    }
    gSS->SetJumpsCollected(0);
    gSS->SetCurrentJumper(1);
    ClearOrderLabels();
    HideRulingPanel();
    if (fpAutoAnswerClockTimer)
        fpAutoAnswerClockTimer->stop();
    if (fpPeriodTimer && !fpPeriodTimer->isActive() && fPeriodSecondsRemaining > 0 &&
        gRules->generalMatchRegulatedByPeriods())
        OnClickPeriodClockStartPause();
    if (gMicrophone) {
        if (gRules->currentQuestionNumber() != fLastQuestionNumber) {
            gMicrophone->EraseRecordings();
            fLastQuestionNumber = gRules->currentQuestionNumber();
        }
        gMicrophone->StartRecording(0);
    }
}

void TMatchControl::AwaitCaptains()
{
    if (gSS->GetMatchOver())
        return;
    SetArmBtnAppearance(QStringLiteral("Choose Captains"), COLOR_ARM_NORMAL);
    if (gJumpseats)
        gJumpseats->UnArmSeats();
    fOperatingState = osAwaitingCaptain;
    if (fpArmButton)
        fpArmButton->setEnabled(false);
    // At question 1 the quizmaster picks captains from the quizzer menu; later a dialog asks.
    if (gRules->currentQuestionNumber() < 2 || !SelectNewCaptain || SelectNewCaptain->isVisible())
        return;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        const TTeamOfSeats& team = gSeats->GetSeats(t);
        if (team.CaptainOnTeam())
            continue;
        std::array<qint32, CAPTAIN_CHOICES> seats;
        seats.fill(-1);
        size_t slot = 0;
        for (qint32 s = 1; s <= team.GetTotalSeats() && slot < seats.size(); ++s)
            if (gSeats->GetQuizzerOccupied(t, s))
                seats[slot++] = s;
        const TColor color = TeamColor(t);
        SelectNewCaptain->Show(t, color, seats);
        return;
    }
}

void TMatchControl::ShowNextMatchState()
{
    bool playable = !fTournamentMode;
    if (fTournamentMode && gSSs) {
        for (qint32 round = fTournamentRound + 1; round <= fWindowHooks->ScheduleMatchRows(); ++round) {
            if (gSSs->GetMatchStatus(round, fTournamentRoom) < msComplete) {
                playable = fWindowHooks->SelectScheduleRow(round - 1);
                break;
            }
        }
    }
    SetArmBtnAppearance(playable ? QStringLiteral("Next Match") : QStringLiteral("Match Over"), COLOR_ARM_NORMAL);
    if (fpArmButton)
        fpArmButton->setEnabled(playable);
    fOperatingState = osMatchOver;
}

void TMatchControl::MaskSeats()
{
    TSeatStatus mask{};
    const qint32 points = CurrentCorrectValue();
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        if (!gSS->GetTeamEligibleFromSeats(t))
            continue;
        for (qint32 j = 1; j <= PadsPerString(); ++j)
            if (gSeats->GetQuizzerOccupied(t, j) && gSS->QuizzerEligible(t, j, points))
                mask[size_t(t)][size_t(SwitchOfSeat(t, j))] = true;
    }
    if (gJumpseats)
        gJumpseats->UpdateSeatMask(mask);
}

// The box reports switches as wired; the screen's seats run left to right, so a string wired
// the other way round is read from its far end.
quint8 TMatchControl::JumpDataOfTeam(qint32 teamNum) const
{
    quint8 data = 0;
    const qint32 pads = PadsPerString();
    for (qint32 r = 1; r <= pads; ++r)
        if (gJumpseats && gJumpseats->GetSeatStatusPhysical(teamNum, r))
            data |= quint8(1u << (LeftToRight(teamNum) ? r - 1 : pads - r));
    return data;
}

void TMatchControl::NumberTheJumpers(qint32 teamNum, quint8 jumpData)
{
    const qint32 collected = gSS->GetJumpsCollected();
    for (qint32 r = 1; r <= PadsPerString(); ++r) {
        QLabel* label = Visual(teamNum).seatOrderOrInitials[size_t(r - 1)];
        if (!gSeats->GetQuizzerOccupied(teamNum, r) || !(jumpData & (1u << (r - 1))) || !label || label->isVisible())
            continue;
        label->setText(QString::number(collected));
        label->show();
        gSS->GetQuizzerFromSeats(teamNum, r).SetJumpOrder(quint8(collected));
    }
}

void TMatchControl::DisplayJump(bool keepStanding)
{
    const qint32 collected = gSS->GetJumpsCollected();
    const qint32 toCollect = gJumpseats ? gJumpseats->GetJumpsToCollect() : 1;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        const quint8 data = JumpDataOfTeam(t);
        if (collected == 1 || fOperatingState == osAdjustSeats)
            ProcessJumpData(t, data, keepStanding);
        if (toCollect > 1 && collected <= toCollect)
            NumberTheJumpers(t, data);
        if (fTestingSeats && gSound) {
            const quint8 open = invert[size_t(PadsPerString())] ^ data;
            for (int pad = 1; pad <= MAX_SEATS_PER_TEAM; ++pad)
                if (open == (1u << (pad - 1)))
                    gSound->DoPadTest(pad);
        }
    }
}

void TMatchControl::ProcessJumpData(qint32 teamNum, quint8 jumpData, bool keepStanding)
{
    if (gSS->GetTeamEligibleFromSeats(teamNum))
        gSeats->GetSeats(teamNum).ProcessJump(jumpData, keepStanding);
}

void TMatchControl::ProcessVirtualSeatsJumpData(quint32 data)
{
    for (qint32 t = 1; t <= 3; ++t)
        gSeats->GetSeats(t).ProcessJump(quint8(data >> (8 * (t - 1))), true);
}

qint32 TMatchControl::GetSittingQuizzers() const
{
    if (!gSeats || !gSS)
        return 0;
    const qint32 seats =
        std::clamp(gJumpseats ? gJumpseats->GetSeatsPerTeam() : MAX_SEATS_PER_TEAM, 0, MAX_SEATS_PER_TEAM);
    qint32 sitting = 0;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        for (qint32 s = 1; s <= seats; ++s)
            sitting += gSeats->GetQuizzerOccupied(t, s) ? 1 : 0;
    return sitting;
}

void TMatchControl::SetJumpTeamAndSeat()
{
    const qint32 seats =
        std::clamp(gJumpseats ? gJumpseats->GetSeatsPerTeam() : MAX_SEATS_PER_TEAM, 0, MAX_SEATS_PER_TEAM);
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        for (qint32 s = 1; s <= seats; ++s)
            if (gSeats->GetQuizzerStanding(t, s)) {
                fJumpTeam = t;
                fJumpSeat = s;
                return;
            }
    throw EPelloraError("ERROR in SetJumpAndSeat");
}

qint32 TMatchControl::GoodSwitches(qint32 teamNum) const
{
    qint32 good = 0;
    for (qint32 sw = 1; sw <= PadsPerString(); ++sw)
        good += gJumpseats && gJumpseats->GetBadSwitch(teamNum, sw) ? 0 : 1;
    return good;
}

void TMatchControl::OnClickBadPads(QPushButton* button)
{
    const qint32 tag = button->property("tag").toInt();
    const qint32 team = tag / 10;
    const qint32 maxActive = gRules->generalMaxActiveQuizzers();
    if (button->isChecked() && GoodSwitches(team) <= maxActive) {
        TDialogs::MessageDlg(QStringLiteral("Only %1 pad(s) may be removed. Rules require at least %2 good pads.")
                                 .arg(PadsPerString() - maxActive)
                                 .arg(maxActive),
                             mtInformation, mbOK);
        button->setChecked(false);
        return;
    }
    qint32 good = 0;
    for (qint32 i = 1; i <= MAX_SEATS_PER_TEAM; ++i) {
        QPushButton* pad = fpBadPads[size_t(team - 1)][size_t(i - 1)];
        if (!pad)
            continue;
        const bool bad = pad->isChecked();
        if (gJumpseats)
            gJumpseats->SetBadSwitch(team, LeftToRight(team) ? i : MAX_SEATS_PER_TEAM + 1 - i, bad);
        pad->setText(bad ? QString() : QString::number(++good));
    }
}
