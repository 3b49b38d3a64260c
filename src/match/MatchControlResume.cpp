// Undo, rollback and resume: the match is rebuilt from the scoresheet's newest event, which holds
// the whole state of the match (every event is a full snapshot of the teams).
#include "match/MatchControl.h"
#include "match/QuizAtAGlance.h"
#include "match/SelectNewCaptain.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include <QListWidget>
#include <utility>
#include <vector>

namespace {
// The undo flag stays set for the whole rollback and is cleared however it ends.
class TUndoScope
{
public:
    explicit TUndoScope(TMatchControl& mc) : fMC(mc) { fMC.SetUndoOperation(true); }
    ~TUndoScope() { fMC.SetUndoOperation(false); }
    TUndoScope(const TUndoScope&) = delete;
    TUndoScope& operator=(const TUndoScope&) = delete;

private:
    TMatchControl& fMC;
};

// Each appeal's struck events: the nullified run just before it.
using TStruckRuns = std::vector<std::pair<qint32, qint32>>; // appeal, first struck event
TStruckRuns StruckRuns(const TScoresheet& sheet)
{
    TStruckRuns runs;
    for (qint32 a = 1; a <= sheet.GetTotalEvents(); ++a) {
        if (sheet.GetEvent(a).GetEventType() != seAppeal)
            continue;
        qint32 first = a;
        while (first > 1 && sheet.GetEvent(first - 1).GetNullified())
            --first;
        runs.emplace_back(a, first);
    }
    return runs;
}

// An appeal that was rolled away gives back the events it struck.
bool RestoreStruckEvents(TScoresheet& sheet, const TStruckRuns& runs)
{
    bool restored = false;
    const qint32 newest = sheet.GetTotalEvents();
    for (const auto& [appeal, first] : runs)
        for (qint32 e = first; appeal > newest && e < appeal && e <= newest; ++e) {
            sheet.GetEvent(e).SetNullified(false);
            restored = true;
        }
    return restored;
}

TQuestionAnswerStatus AnswerStatusOf(const TScoresheetEvent& event)
{
    if (event.GetEventType() == seQuestionNoAttempt)
        return qasNoAttempt;
    const TSeatedTeamQuizzerPair& pairs = event.GetSeatedTQ();
    for (qint32 p = 1; p <= pairs.GetTotalPairs(); ++p) {
        const qint32 teamID = pairs.GetEventTeamID(p);
        const qint32 quizzerID = pairs.GetEventQuizzerID(p);
        if (event.HasTeam(teamID) && quizzerID >= 1 && quizzerID <= MAX_QUIZZERS_ON_TEAM &&
            event.GetQuizzer(teamID, quizzerID).GetRuling() == erCorrect)
            return qasCorrect;
    }
    return qasIncorrect;
}
} // namespace

// An event keeps the flag of the question it was recorded on. After a question that moved on
// (its next question differs from its own), the next question is jumped for unless the rules of
// the question just played give it to the opposing quizzers, as the rule set decided in play.
bool TMatchControl::CompeteForJumpAfter(const TScoresheetEvent& event)
{
    if (!IsQuestionEvent(event.GetEventType()) || event.GetNxtQ() == event.GetCurQ())
        return event.GetCompeteForJump();
    const qint32 nextIndex = gRules->currentQuestionIndex();
    gRules->setCurrentQuestionIndex(event.GetCurQ().index);
    const TQuestionAnswerStatus status = AnswerStatusOf(event);
    const bool toQuizzers = status == qasIncorrect ? gRules->OnErrorGiveQuestionToOpposingQuizzers()
                                                   : gRules->OnCorrectGiveQuestionToOpposingQuizzers();
    gRules->setCurrentQuestionIndex(nextIndex);
    return !toQuizzers;
}

void TMatchControl::ResumeMatch()
{
    UnswapAllTeams();
    gSS->SynchronizeTeamPlacement();
    TScoresheetEvent& last = gSS->LastEvent();
    const TQuestionNumberInfo next = last.GetNxtQ();
    gRules->setCurrentQuestionNumber(next.number);
    gRules->setCurrentQuestionIndex(next.index);
    gRules->setCurrentQuestionABC(next.ABC);
    gRules->setCompeteForJump(CompeteForJumpAfter(last));
    if (last.GetEventType() == seMatchComplete)
        last.SetEventType(seNoEvent);
    else
        gSS->AddNullEvent();
    UndoToEvent(gSS->GetTotalEvents());
}

// The first row of the list is the match start (event 0); an event of several seated pairs has
// one row for each, so each row carries the number of its event.
void TMatchControl::NumberEventRows()
{
    if (!fpEventsListBox || !gSS)
        return;
    qint32 row = 0;
    for (qint32 e = 0; e <= gSS->GetTotalEvents(); ++e) {
        const qint32 lines = qMax(1, gSS->GetEvent(e).GetSeatedTQ().GetTotalPairs());
        for (qint32 l = 0; l < lines && row < fpEventsListBox->count(); ++l)
            fpEventsListBox->item(row++)->setData(Qt::UserRole, e);
    }
}

qint32 TMatchControl::EventOfRow(qint32 row) const
{
    if (!fpEventsListBox || row < 0 || row >= fpEventsListBox->count())
        return -1;
    const QVariant event = fpEventsListBox->item(row)->data(Qt::UserRole);
    return event.isValid() ? event.toInt() : row;
}

void TMatchControl::UndoToEvent(qint32 target)
{
    const TUndoScope undo(*this);
    if (SelectNewCaptain)
        SelectNewCaptain->hide();
    RemoveSeatedQuizzers();
    const TStruckRuns struck = StruckRuns(*gSS);
    if (target >= 1 && target < gSS->GetTotalEvents())
        gSS->DeleteEventsThrough(target + 1);
    if (gSS->LastEvent().GetEventType() == seMatchComplete)
        ReopenMatch();
    RollBackToPreviousEvent();
    if (RestoreStruckEvents(*gSS, struck))
        gSS->UpdateEventsListBox();
    ReseatQuizzersFromLastEvent();
    if (gRules->generalMatchRegulatedByPeriods()) {
        const TPeriodInfo period = gSS->LastEvent().GetPeriod();
        gRules->SetCurrentPeriod(period.number);
        SetPeriodClock(qMax(1, period.minutes * 60 + period.seconds), false);
    }
    UpdateScoreBoard();
    ContinueAfterUndo();
}

// The match-complete event goes; in a tournament the stored sheet of the finished match goes too.
void TMatchControl::ReopenMatch()
{
    fMatchStatus = msInProgress;
    SetClock(gRules->GetTimeToAnswerClock(), clockAnswer, false);
    gSS->DeleteLastEvent();
    if (fTournamentMode && gSSs)
        gSSs->DeleteScoresheet(fTournamentRound, fTournamentRoom);
    fWindowHooks->SaveINIFile();
}

// The rule set goes back to the question the newest event was recorded on, then that event goes.
void TMatchControl::RollBackToPreviousEvent()
{
    gRules->setCurrentQuestionIndex(gSS->GetLastRecordedQuestionIndex());
    gRules->setCurrentQuestionNumber(gSS->GetLastRecordedQuestionNumber());
    gRules->setCurrentQuestionABC(gSS->GetLastRecordedQuestionABC());
    gRules->setCompeteForJump(gSS->GetLastRecordedCompeteForJump());
    const qint32 question = gSS->GetLastRecordedQuestionNumber();
    UnswapTeamsToPreviousEvent();
    gSS->DeleteLastEvent();
    if (gSS->GetLastRecordedQuestionNumber() != question && gQuizAtAGlance)
        gQuizAtAGlance->RollBack(question);
}

void TMatchControl::ContinueAfterUndo()
{
    const TScoresheetEvent& newest = gSS->LastEvent();
    const TSeatedTeamQuizzerPair& pairs = newest.GetSeatedTQ();
    switch (newest.GetNextMatchEvent()) {
    case meBonus:
        for (qint32 p = 1; p <= pairs.GetTotalPairs(); ++p)
            ManageMatchEvents(meBonus, gSS->GetTeamNum(pairs.GetEventTeamID(p)),
                              gSS->GetQuizzerSeatNum(pairs.GetEventTeamID(p), pairs.GetEventQuizzerID(p)));
        SetArmedState(asBonus);
        break;
    case meJumpN: ResumeJumpOrder(); break;
    case meTeamBonus:
        gSS->SetNextMatchEvent(meTeamBonus);
        if (pairs.GetTotalPairs() > 0)
            ManageMatchEvents(meTeamBonus, gSS->GetTeamNum(pairs.GetEventTeamID(1)),
                              gSS->GetQuizzerSeatNum(pairs.GetEventTeamID(1), pairs.GetEventQuizzerID(1)));
        break;
    default: SetArmedState(newest.GetEventType() == seMatchComplete ? asNextMatch : asUnarmed); break;
    }
}

// Several jumpers were collected and the next one is to answer: their numbers come back on the
// seats and the current jumper stands again.
void TMatchControl::ResumeJumpOrder()
{
    gSeats->SeatQuizzers();
    gSeats->ChangeSittingToInactive();
    gSeats->ClearOrderLabels();
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        for (qint32 q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q) {
            if (q > gSS->GetTeam(t).GetTotalQuizzers())
                break;
            const qint32 seat = gSS->GetQuizzerSeatNum(t, q);
            const qint32 order = gSS->GetQuizzerJumpOrder(t, q);
            if (seat < 1 || seat > MAX_SEATS_PER_TEAM || order <= 0)
                continue;
            const qint32 teamNum = gSS->GetTeamNum(t);
            gSeats->SetQuizzerJumpOrderLabel(teamNum, seat, QString::number(order));
            gSeats->SetQuizzerJumpOrderVisible(teamNum, seat, true);
        }
    StandJumperNumbered(gSS->GetCurrentJumper());
    gSS->SetNextMatchEvent(meJumpN);
    fNextJumperTurn = true;
    ManageMatchEvents(meJump, -1, -1);
}
