// The match engine's one entry point, its event queue and the seat-eligibility steps.
#include "common/DebugLog.h"
#include "match/MatchControl.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QAction>

void TMatchControl::ManageMatchEvents(TMatchEvent matchEvent, qint32 jumpTeam, qint32 jumpSeat)
{
    gSS->SetAlert(QString());
    // The box's jump names no quizzer: the engine finds the jumper when it opens the panel. A later
    // jump while a ruling is pending must not lose the quizzer being ruled on.
    if (matchEvent != meJump || jumpTeam >= 0) {
        fJumpTeam = jumpTeam;
        fJumpSeat = jumpSeat;
    }
    ++fEventDepth;
    RunEvent(matchEvent);
    // The tail of every event, handled or not: the next question's number goes on the sheet and
    // the queue drains, last in first out, through the recursion.
    gSS->SetNextQNumInfo(quint8(gRules->currentQuestionNumber()), quint8(gRules->currentQuestionIndex()),
                         gRules->currentQuestionABC());
    ProcessQueuedMatchEvents();
    --fEventDepth;
    // Once the whole event is done, next question included, the resume file takes it.
    if (fEventDepth == 0)
        SaveResumeFile(true);
}

void TMatchControl::RunEvent(TMatchEvent matchEvent)
{
    switch (matchEvent) {
    case meJump: OnJump(); break;
    case meRulingOnJump: OnRulingOnJump(); break;
    case meBonus: OnBonus(); break;
    case meTeamBonus: OnTeamBonus(); break;
    case meRulingOnBonus: OnRulingOnBonus(); break;
    case meRulingOnTeamBonus: OnRulingOnTeamBonus(); break;
    case meRulingOnAppeal: OnRulingOnAppeal(); break;
    case meTimeout: OnTimeout(fJumpTeam); break;
    case meJumpClockExpired: OnJumpClockExpired(); break;
    case meAnswerClockExpired:
        if (gMicrophone)
            gMicrophone->StopRecording();
        PlaySound(stAnswerClockExpired);
        break;
    case meAppealClockExpired: OnAppealClockExpired(); break;
    case meRebuttalClockExpired: PlaySound(stRebuttalClockExpired); break;
    case meQuizOut:
        gSS->AddQuizOutEvent(fJumpTeam, gSeats->GetTeamID(fJumpTeam), fJumpSeat,
                             gSeats->GetQuizzerID(fJumpTeam, fJumpSeat));
        break;
    case meErrorOut:
        gSS->AddErrorOutEvent(fJumpTeam, gSeats->GetTeamID(fJumpTeam), fJumpSeat,
                              gSeats->GetQuizzerID(fJumpTeam, fJumpSeat));
        break;
    case meTeamFoul:
        gSS->AddTeamFoulEvent(fMousedOverTeamNum, gSeats->GetTeamID(fMousedOverTeamNum));
        UpdateScoreBoard();
        break;
    case meQuizzerFoul:
        gSS->AddFoulEvent(fMousedOverTeamNum, gSeats->GetTeamID(fMousedOverTeamNum), fMousedOverSeat,
                          gSeats->GetQuizzerID(fMousedOverTeamNum, fMousedOverSeat));
        UpdateScoreBoard();
        break;
    case mePeriodClockExpired: gSS->AddPeriodCompleteEvent(); break;
    case meOvertimeComplete: gSS->AddOvertimeCompleteEvent(); break;
    case meMatchComplete: gSS->AddMatchCompleteEvent(); break;
    default: break;
    }
}

void TMatchControl::QueueMatchEvent(TMatchEvent matchEvent)
{
    // No path queues more than one event per running event, so a full queue means a fault
    // elsewhere: the event is dropped rather than written past the queue.
    if (fTotalQueuedEvents >= MAX_QUEUED_EVENTS) {
        dbg->Add(QStringLiteral("TMatchControl.QueueMatchEvent: queue full, event %1 dropped").arg(int(matchEvent)));
        return;
    }
    ++fTotalQueuedEvents;
    fQueuedEvents[size_t(fTotalQueuedEvents - 1)] = matchEvent;
}

void TMatchControl::ProcessQueuedMatchEvents()
{
    if (fTotalQueuedEvents <= 0)
        return;
    const TMatchEvent next = fQueuedEvents[size_t(fTotalQueuedEvents - 1)];
    --fTotalQueuedEvents;
    ManageMatchEvents(next, fJumpTeam, fJumpSeat);
}

void TMatchControl::DisableEventUndos()
{
    if (fpDeleteLastEventMenu)
        fpDeleteLastEventMenu->setEnabled(false);
    if (fpRestartMatchMenu)
        fpRestartMatchMenu->setEnabled(false);
}

qint32 TMatchControl::CurrentCorrectValue() const
{
    return gRules->GetQuestionQuizzerCorrectValue();
}

void TMatchControl::ChangeEligibleTeamsToSitting()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        if (gSeats->GetTeamID(t) > 0 && gSS->GetTeamEligibleFromSeats(t))
            ChangeEligibleTeamToSitting(t);
}

void TMatchControl::ChangeEligibleTeamToSitting(qint32 teamNum)
{
    const qint32 points = CurrentCorrectValue();
    for (qint32 s = 1; s <= gSeats->GetPadsPerString(); ++s)
        if (gSeats->GetQuizzerOccupied(teamNum, s) && gSS->QuizzerEligible(teamNum, s, points))
            gSeats->SetQuizzerActive(teamNum, s, true);
}

void TMatchControl::ConvertTeamCocaptainToCaptainIfNeeded(qint32 teamNum)
{
    const qint32 seats = gSeats->GetPadsPerString();
    for (qint32 s = 1; s <= seats; ++s)
        if (gSeats->GetQuizzerOccupied(teamNum, s) && gSeats->GetQuizzerRank(teamNum, s) == rankCaptain)
            return;
    for (qint32 s = 1; s <= seats; ++s) {
        if (gSeats->GetQuizzerOccupied(teamNum, s) && gSeats->GetQuizzerRank(teamNum, s) == rankCoCaptain) {
            gSeats->SetQuizzerRank(teamNum, s, rankCaptain);
            gSS->SetQuizzerRankFromSeats(teamNum, s, rankCaptain);
            gSeats->SetQuizzerActive(teamNum, s, true);
            return;
        }
    }
}
