// The events of a question: a jump, the rulings on it and on the bonuses that follow, appeals,
// timeouts and the clocks running out.
#include "common/DebugLog.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <limits>

namespace {
// Mutes the event sounds for the life of the object; the flag is put back however the scope
// ends (an equation error throws).
class TMutedSounds
{
public:
    TMutedSounds() : fWasOff(gSound && gSound->GetGlobalOff())
    {
        if (gSound)
            gSound->SetGlobalOff(true);
    }
    ~TMutedSounds()
    {
        if (gSound)
            gSound->SetGlobalOff(fWasOff);
    }
    TMutedSounds(const TMutedSounds&) = delete;
    TMutedSounds& operator=(const TMutedSounds&) = delete;

private:
    bool fWasOff;
};

bool AnyoneStanding()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            if (gSeats->GetQuizzerStanding(t, s))
                return true;
    return false;
}
} // namespace

TColor TMatchControl::TeamColor(qint32 teamNum) const
{
    const TTeamVisualControls& visual = TeamVisual(teamNum);
    return visual.scorePanel ? visual.scorePanel->GetColor() : gSeats->GetTeamColor(teamNum);
}

void TMatchControl::AdvanceQuestion(TQuestionAnswerStatus status)
{
    gRules->AdvanceToNextQuestion(status);
    if (gRules->FirstQuestionIndex() == gRules->currentQuestionIndex())
        gSS->UpdateSitOutQuestions();
}

void TMatchControl::CaptainCheck()
{
    if (!CaptainsComplete())
        return;
    SetArmedState(asUnarmed);
    if (GetSittingQuizzers() == 0 && fpArmButton)
        fpArmButton->setEnabled(false);
}

bool TMatchControl::CaptainsComplete() const
{
    return gSeats->CaptainsOnEachTeam(gSS->GetTotalTeams(), gRules->generalTeamsHaveCaptain());
}

void TMatchControl::SetAnswerClock()
{
    SetClock(gRules->GetTimeToAnswerClock(), clockAnswer, false);
}

// A report with nobody standing (a bounce, or an empty word from the virtual pads) is no jump:
// the count is taken back and the seats stay armed.
void TMatchControl::OnJump()
{
    const bool firstTurn = fOperatingState == osArmed || fNextJumperTurn;
    const bool nextJumperTurn = fNextJumperTurn;
    fNextJumperTurn = false;
    DisplayJump(true);
    if (firstTurn && !nextJumperTurn && !AnyoneStanding()) {
        gSS->SetJumpsCollected(std::max(0, gSS->GetJumpsCollected() - 1));
        if (dbg)
            dbg->Add(QStringLiteral("TMatchControl.ManageMatchEvents: a jump with nobody standing was ignored"));
        return;
    }
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    if (fpSpacebarLockoutTimer)
        fpSpacebarLockoutTimer->start();
    const qint32 collected = gSS->GetJumpsCollected();
    const qint32 toCollect = gJumpseats ? gJumpseats->GetJumpsToCollect() : 1;
    if (collected == 1)
        PlaySound(stJump);
    else if (collected <= toCollect)
        PlaySound(stJumpN);
    if (!firstTurn)
        return; // a later jumper while a ruling is pending is only numbered
    SetAnswerClock();
    if (fpAutoAnswerClockCB && fpAutoAnswerClockTimer && fpAutoAnswerClockCB->currentIndex() > 0) {
        fpAutoAnswerClockTimer->setInterval(fpAutoAnswerClockCB->currentIndex() * 1000);
        fpAutoAnswerClockTimer->start();
    }
    ShowClockButtons();
    SetArmedState(asJumped);
    SetJumpTeamAndSeat();
    fRulingControl->LaunchRuling(rpJump, 1, TeamColor(fJumpTeam),
                                 gSS->GetQuizzerFullNameFromSeats(fJumpTeam, fJumpSeat));
    gSeats->ChangeSittingToInactive();
}

void TMatchControl::GiveQuestionAfterCorrect()
{
    const qint32 teams = gSS->GetTotalTeams();
    if (gRules->OnCorrectGiveQuestionToTeam()) {
        for (qint32 t = 1; t <= teams; ++t)
            if (t != fJumpTeam)
                gSS->GetTeamFromSeats(t).SetQsLeftToSit(1);
        QueueMatchEvent(meTeamBonus);
        gSS->SetNextMatchEvent(meTeamBonus);
    } else if (gRules->OnCorrectGiveQuestionToQuizzer()) {
        for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            if (s != fJumpSeat && gSeats->GetQuizzerOccupied(fJumpTeam, s))
                gSS->GetQuizzerFromSeats(fJumpTeam, s).SetQsLeftToSit(1);
        for (qint32 t = 1; t <= teams; ++t)
            if (t != fJumpTeam)
                gSS->GetTeamFromSeats(t).SetQsLeftToSit(1);
    } else if (gRules->OnCorrectGiveQuestionToOpposingTeams()) {
        for (qint32 t = 1; t <= teams; ++t)
            if (t != fJumpTeam && gSS->GetTeamFromSeats(t).GetQsLeftToSit() == 0) {
                gSS->GetTeamFromSeats(fJumpTeam).SetQsLeftToSit(1);
                break;
            }
    }
}

void TMatchControl::ChangeEligibleTeamsOnlyToSitting()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        if (gSS->GetTeamEligibleFromSeats(t))
            ChangeEligibleTeamToSitting(t);
}

// The jumper's team sits the question out and the others may answer it.
void TMatchControl::GiveQuestionToOpposingTeams()
{
    gSS->GetTeamFromSeats(fJumpTeam).SetQsLeftToSit(1);
    gSeats->ChangeSittingToInactive(fJumpTeam);
    ChangeEligibleTeamsOnlyToSitting();
}

bool TMatchControl::RuleIncorrectJump()
{
    // The rules are read before the question advances: they belong to the question just played.
    const bool toQuizzers = gRules->OnErrorGiveQuestionToOpposingQuizzers();
    const bool toTeams = gRules->OnErrorGiveQuestionToOpposingTeams();
    const bool prejumpToTeams = gRules->OnErrorPrejumpGiveQuestionToOpposingTeams();
    bool waitToSelectCaptain = false;
    const qint32 toCollect = gJumpseats ? gJumpseats->GetJumpsToCollect() : 1;
    if (toCollect == 1) {
        AdvanceQuestion(qasIncorrect);
        if (toQuizzers) {
            QueueMatchEvent(meBonus);
            waitToSelectCaptain = true;
            gSS->SetNextMatchEvent(meBonus);
        } else if (toTeams) {
            GiveQuestionToOpposingTeams();
        } else {
            ChangeEligibleTeamsToSitting();
        }
    } else if (prejumpToTeams && fRulingControl->GetRulingGroup(1).ruling == rulingIncorrectPrejump) {
        AdvanceQuestion(qasIncorrect);
        gSS->GetTeamFromSeats(fJumpTeam).SetQsLeftToSit(1);
        gSeats->ClearOrderLabels();
        gSeats->ChangeSittingToInactive(fJumpTeam);
        ChangeEligibleTeamsOnlyToSitting();
    } else {
        gSeats->SetQuizzerActive(fJumpTeam, fJumpSeat, false);
        gSeats->SetQuizzerStanding(fJumpTeam, fJumpSeat, false);
        if (gSS->GetCurrentJumper() < gSS->GetJumpsCollected())
            CallNextJumper();
        else {
            AdvanceQuestion(qasNoAttempt);
            gSeats->ClearOrderLabels();
            ChangeEligibleTeamsToSitting();
        }
    }
    return waitToSelectCaptain;
}

void TMatchControl::CallNextJumper()
{
    const qint32 next = gSS->GetCurrentJumper() + 1;
    gSS->SetCurrentJumper(next);
    StandJumperNumbered(next);
    fNextJumperTurn = true;
    QueueMatchEvent(meJump);
    gSS->SetNextMatchEvent(meJumpN);
}

void TMatchControl::OnRulingOnJump()
{
    HideRulingPanel();
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    gSeats->SeatQuizzers();
    gSS->SetQuizzerDisqualified(false);
    const qint32 teamID = gSeats->GetTeamID(fJumpTeam);
    const qint32 quizzerID = gSeats->GetQuizzerID(fJumpTeam, fJumpSeat);
    bool waitToSelectCaptain = false;
    if (fRulingControl->GetRulingGroup(1).ruling == rulingCorrect) {
        gSS->AddQuestionEvent(fJumpTeam, teamID, fJumpSeat, quizzerID, asAnswerWasCorrect, naNew);
        if (gSS->GetQuizzerQuizzedOutFromSeats(fJumpTeam, fJumpSeat))
            gSS->AddQuizOutEvent(fJumpTeam, teamID, fJumpSeat, quizzerID);
        GiveQuestionAfterCorrect();
        AdvanceQuestion(qasCorrect);
        gSeats->ClearOrderLabels();
        ChangeEligibleTeamsToSitting();
    } else {
        gSS->AddQuestionEvent(fJumpTeam, teamID, fJumpSeat, quizzerID, asAnswerWasIncorrect, naNew);
        if (gSS->GetQuizzerErroredOutFromSeats(fJumpTeam, fJumpSeat))
            gSS->AddErrorOutEvent(fJumpTeam, teamID, fJumpSeat, quizzerID);
        waitToSelectCaptain = RuleIncorrectJump();
    }
    UpdateScoreBoard();
    RetireJumperIfOut();
    if (MatchIsOver())
        return;
    if (CaptainsComplete())
        CaptainCheck();
    else if (!waitToSelectCaptain)
        SetArmedState(asAwaitingCaptain);
}

// A quizzer who quizzed out, errored out or fouled out leaves the seat (or stays inactive for the
// bonuses, where the rule set says so) and sits out the rest of the match.
void TMatchControl::RetireJumperIfOut()
{
    if (!gSeats->GetQuizzerOccupied(fJumpTeam, fJumpSeat))
        return;
    TQuizzer& jumper = gSS->GetQuizzerFromSeats(fJumpTeam, fJumpSeat);
    if (!jumper.GetQuizzedOut() && !jumper.GetErroredOut() && !jumper.GetFouledOut())
        return;
    if (gRules->GetQuestionQuizzerQuizoutMayStayForBonuses()) {
        gSeats->ChangeSittingToInactive(fJumpTeam, fJumpSeat);
    } else {
        RemoveQuizzer(Visual(fJumpTeam).seatImage[size_t(fJumpSeat - 1)], Visual(fJumpTeam).benchList,
                      ermDoNotRecordEvent, true);
        ConvertTeamCocaptainToCaptainIfNeeded(fJumpTeam);
    }
    jumper.SetQsLeftToSit(std::numeric_limits<qint32>::max());
}

// The quizzer the jump order numbered n stands up to answer.
void TMatchControl::StandJumperNumbered(qint32 n)
{
    const QString label = QString::number(n);
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            if (gSeats->GetQuizzerJumpOrderVisible(t, s) && gSeats->GetQuizzerJumpOrderLabel(t, s) == label) {
                gSeats->SetQuizzerActive(t, s, true);
                gSeats->SetQuizzerStanding(t, s, true);
            }
}

// The teams a bonus goes to, in the order of the ruling groups: every opposing team with a
// quizzer in the jumper's seat that may still answer, at most as many as there are groups.
QList<qint32> TMatchControl::BonusTeams() const
{
    QList<qint32> teams;
    for (qint32 t = 1; t <= gSS->GetTotalTeams() && teams.size() < MAX_VISIBLE_RULING_GROUPS; ++t)
        if (t != fJumpTeam && gSeats->GetQuizzerOccupied(t, fJumpSeat) && gSS->GetTeamEligibleFromSeats(t))
            teams << t;
    return teams;
}

// The question goes to the quizzer in the same seat on each opposing team.
void TMatchControl::OnBonus()
{
    SetAnswerClock();
    std::array<TColor, MAX_PANELS> colors{};
    std::array<QString, MAX_PANELS> names{};
    const QList<qint32> teams = BonusTeams();
    const qint32 counted = qint32(teams.size());
    for (qint32 k = 0; k < counted; ++k) {
        const qint32 t = teams[k];
        colors[size_t(k)] = gSeats->GetTeamColor(t);
        names[size_t(k)] = gSS->GetQuizzerFullNameFromSeats(t, fJumpSeat);
        gSeats->SetQuizzerActive(t, fJumpSeat, true);
        gSeats->SetQuizzerStanding(t, fJumpSeat, true);
    }
    if (counted == 0) {
        if (gRules->GetQuestionIncrementsQuestionNumber())
            gRules->setCurrentQuestionNumber(gRules->currentQuestionNumber() - 1);
        AdvanceQuestion(qasNoAttempt);
        ChangeEligibleTeamsToSitting();
        UpdateScoreBoard();
        if (fOperatingState != osMatchOver)
            SetArmedState(asUnarmed);
        return;
    }
    gSeats->ChangeSittingToInactive();
    ShowClockButtons();
    fRulingControl->LaunchRuling(rpBonus, counted, colors[0], names[0], colors[1], names[1], colors[2], names[2]);
    SetArmedState(asBonus);
}

void TMatchControl::OnTeamBonus()
{
    SetAnswerClock();
    ShowClockButtons();
    fRulingControl->LaunchRuling(rpTeamBonus, 1, TeamColor(fJumpTeam), gSS->GetTeamFromSeats(fJumpTeam).GetName());
    SetArmedState(asBonus);
}

void TMatchControl::OnRulingOnBonus()
{
    HideRulingPanel();
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    gSeats->SeatQuizzers();
    {
        const TMutedSounds muted;
        qint32 counted = 0;
        for (const qint32 t : BonusTeams()) {
            ++counted;
            const bool correct = fRulingControl->GetRulingGroup(counted).ruling == rulingCorrect;
            gSS->AddQuestionEvent(t, gSeats->GetTeamID(t), fJumpSeat, gSeats->GetQuizzerID(t, fJumpSeat),
                                  correct ? asAnswerWasCorrect : asAnswerWasIncorrect, counted == 1 ? naNew : naAppend);
            gSeats->SetQuizzerStanding(t, fJumpSeat, false);
            if (gSS->GetQuizzerFromSeats(t, fJumpSeat).GetQsLeftToSit() > 0)
                gSeats->ChangeSittingToInactive(t, fJumpSeat);
        }
        AdvanceQuestion(qasCorrect);
        ChangeEligibleTeamsToSitting();
    }
    PlaySound(stOtherRuling);
    UpdateScoreBoard();
    CaptainCheck();
}

void TMatchControl::OnRulingOnTeamBonus()
{
    HideRulingPanel();
    if (fpSecondsTimer)
        fpSecondsTimer->stop();
    gSS->AddQuestionEvent(fJumpTeam, gSeats->GetTeamID(fJumpTeam), fJumpSeat,
                          gSeats->GetQuizzerID(fJumpTeam, fJumpSeat),
                          fRulingControl->AnswerWasCorrect(1) ? asAnswerWasCorrect : asAnswerWasIncorrect, naNew);
    AdvanceQuestion(qasCorrect);
    ChangeEligibleTeamsToSitting();
    PlaySound(stOtherRuling);
    UpdateScoreBoard();
    CaptainCheck();
}

void TMatchControl::OnRulingOnAppeal()
{
    HideRulingPanel();
    gSeats->SeatQuizzers();
    gSS->AddAppealEvent(fJumpTeam, gSeats->GetTeamID(fJumpTeam), fRulingControl->AppealRuling());
    if (fpPeriodTimer && !fpPeriodTimer->isActive() && fPeriodSecondsRemaining >= 1 &&
        gRules->generalMatchRegulatedByPeriods())
        OnClickPeriodClockStartPause();
}

void TMatchControl::OnTimeout(qint32 jumpTeam)
{
    if (jumpTeam > 0) {
        gSS->AddTimeoutEvent(fMousedOverTeamNum, gSeats->GetTeamID(fMousedOverTeamNum));
        UpdateScoreBoard();
        SetClock(gRules->generalTimeoutDuration(), clockTimeout, true);
    } else {
        gSS->AddTimeoutEvent(0, 0);
        HandleOfficialTimeout();
        UpdateScoreBoard();
    }
}

void TMatchControl::OnJumpClockExpired()
{
    SetArmedState(asUnarmed);
    PlaySound(stJumpClockExpired);
    gSS->AddQuestionNoAttemptEvent();
    AdvanceQuestion(qasNoAttempt);
    ChangeEligibleTeamsToSitting();
    UpdateScoreBoard();
}

void TMatchControl::OnAppealClockExpired()
{
    PlaySound(stAppealClockExpired);
    if (gRules->GetAppealRebuttalIsTimeLimited())
        SetClock(gRules->GetAppealRebutalTimeValue(), clockRebuttal, false);
    else
        SetClock(-1, clockNone, false);
}
