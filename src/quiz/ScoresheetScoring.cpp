#include "common/Helpers.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/Sound.h"
#include <algorithm>
#include <limits>
#include <optional>

// Every operation reads its rule values through the getters of the rule set, which answer for the
// current question, foul or appeal type; a value worked out by equation reads the current team and
// quizzer of this sheet, which is why each operation names them before it asks for a value.
namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();

using TChosenSound = std::optional<TSoundType>;

QString Nth(qint32 n)
{
    return QString::number(n) + NumberSuffix(n);
}

void PlaySound(const TChosenSound& sound)
{
    if (sound && gSound)
        gSound->DoSound(*sound);
}

void PlaySound(TSoundType sound)
{
    PlaySound(TChosenSound(sound));
}

void AddPoints(TQuizzer& quizzer, qint32 points)
{
    quizzer.SetScore(qint16(quizzer.GetScore() + points));
}

void AddPoints(TTeam& team, qint32 points)
{
    team.SetScore(qint16(team.GetScore() + points));
}

// A quizzer who is out for the rest of the match leaves the seats.
void TakeOffSeat(TQuizzer& quizzer)
{
    quizzer.SetSeatNum(-1);
}

// Texts added to an alert that already says something go on a line of their own.
void AppendAlert(TScoresheet& sheet, const QString& text)
{
    QString alert = sheet.GetAlert();
    if (!alert.isEmpty())
        alert += QLatin1Char('\r');
    sheet.SetAlert(alert + text);
}

// The team side of an error: the larger of the deductions that apply, not their sum.
void HandleTeamErrors(TScoresheet& sheet, TTeam& team, TChosenSound& sound)
{
    qint32 deduction = gRules->GetQuestionTeamIncorrectValue();
    if (gRules->GetQuestionTeamDeductionForNErrors() &&
        team.GetErrors() >= gRules->GetQuestionTeamDeductionForNErrorsPoint()) {
        deduction = std::max(deduction, gRules->GetQuestionTeamDeductionForNErrorsValue());
        if (sheet.GetAlert().isEmpty()) {
            sheet.SetAlert(QStringLiteral("Deduction for ") + Nth(team.GetErrors()) + QStringLiteral(" team error"));
            sound = stNthTeamError;
        }
    }
    if (gRules->GetQuestionTeamErrorDeductionAfterQuestionN() &&
        gRules->currentQuestionNumber() >= gRules->GetQuestionTeamErrorDeductionAfterQuestionNPoint()) {
        deduction = std::max(deduction, gRules->GetQuestionTeamErrorDeductionAfterQuestionNValue());
        if (sheet.GetAlert().isEmpty()) {
            sheet.SetAlert(QStringLiteral("Late-match error"));
            sound = stLateMatchError;
        }
    }
    AddPoints(team, -deduction);
}

// A new snapshot from the newest event, already on the sheet; nullptr when the sheet is full, and
// then nothing is changed: the match goes on unrecorded rather than scoring into an older event.
TScoresheetEvent* NewEvent(TScoresheet& sheet, TScoresheetEventType type, const TScoresheetEvent& from)
{
    // Every event stores the rule set's current types; one that names no slot (a match the set
    // cannot play) would make the sheet and its resume file unreadable, so it raises before
    // anything is recorded.
    gRules->QuestionSlot(gRules->currentQuestionIndex());
    gRules->FoulSlot(gRules->currentFoulIndex());
    gRules->AppealSlot(gRules->currentAppealIndex());
    auto event = std::make_unique<TScoresheetEvent>(type, &from, sheet.GetTotalTeams());
    TScoresheetEvent* added = event.get();
    return sheet.AddEvent(std::move(event)) ? added : nullptr;
}

TScoresheetEvent* NewEvent(TScoresheet& sheet, TScoresheetEventType type)
{
    return NewEvent(sheet, type, sheet.LastEvent());
}

// --- questions ---

void ScoreIncorrectAnswer(TScoresheet& sheet, TScoresheetEvent& event, TQuizzer& quizzer, TTeam& team,
                          TChosenSound& sound)
{
    quizzer.SetRuling(erIncorrect);
    sound = stAnswerIncorrect;
    if (gRules->GetQuestionMissCountsAsError() &&
        gRules->currentQuestionNumber() >= gRules->GetQuestionBeginErrorCountAt())
        quizzer.SetErrors(quint8(quizzer.GetErrors() + 1));
    if (gRules->competeForJump())
        event.SetLastAnswerWasError(true);
    if (gRules->GetQuestionQuizzerDisqualificationForErrors() &&
        quizzer.GetErrors() >= gRules->GetQuestionDisqualificationPoint()) {
        quizzer.SetErroredOut(true);
        TakeOffSeat(quizzer);
        sheet.SetAlert(QStringLiteral("Quizzer has ERRORED OUT"));
        sound = stQuizzerDisqualification;
        sheet.SetQuizzerDisqualified(true);
    }

    const qint32 points = gRules->GetQuestionQuizzerIncorrectValue();
    AddPoints(quizzer, -points);
    const bool byEquation = gRules->QuestionSlot(gRules->currentQuestionIndex()).pointsIncorrectQuizzerByEquation;
    if (byEquation && points > 0 && sheet.GetAlert().isEmpty()) {
        sheet.SetAlert(QStringLiteral("Deduction for ") + Nth(quizzer.GetErrors()) + QStringLiteral(" error"));
        sound = stNthPersonDeduction;
    }
    HandleTeamErrors(sheet, team, sound);
}

bool ReachedQuizOut(const TQuizzer& quizzer)
{
    return gRules->GetQuestionQuizzerHasQuizouts() && quizzer.GetCorrect() >= gRules->GetQuestionQuizzerQuizoutPoint();
}

void ScoreQuizOut(TScoresheet& sheet, TQuizzer& quizzer, TTeam& team, TChosenSound& sound)
{
    if (gRules->GetQuestionQuizzerQuizoutBonusRequiresNoErrors() && quizzer.GetErrors() > 0) {
        sheet.SetAlert(QStringLiteral("Quiz-out WITH ERROR"));
        sound = stQuizoutWithError;
    } else {
        const qint32 bonus = gRules->GetQuestionQuizzerQuizoutValue();
        AddPoints(quizzer, bonus);
        AddPoints(team, bonus);
        sheet.SetAlert(QStringLiteral("Quiz-out WITHOUT ERROR!"));
        sound = stQuizoutWithoutError;
    }
    sheet.SetQuizzerDisqualified(true);
}

// Paid once for each new count of quizzers with a correct answer.
void ScoreTeamBonus(TScoresheet& sheet, TTeam& team, TChosenSound& sound)
{
    if (!gRules->GetQuestionTeamBonusForNQuizzersCorrect())
        return;
    const qint32 n = team.GetQuizzersCorrect();
    if (n < gRules->GetQuestionTeamBonusForNQuizzersCorrectPoint() || team.GetLastNPersonBonus() >= n)
        return;
    AddPoints(team, gRules->GetQuestionTeamBonusForNQuizzersCorrectValue());
    team.SetLastNPersonBonus(quint8(n));
    sheet.SetAlert(Nth(n) + QStringLiteral("-person BONUS!"));
    sound = stNthPersonTeamBonus;
}

void ScoreCorrectAnswer(TScoresheet& sheet, TScoresheetEvent& event, TQuizzer& quizzer, TTeam& team,
                        TChosenSound& sound)
{
    quizzer.SetRuling(erCorrect);
    sound = stAnswerCorrect;
    if (gRules->competeForJump()) {
        if (gRules->GetQuestionQuizzerCorrectValue() > 0)
            quizzer.SetCorrect(quint8(quizzer.GetCorrect() + 1));
        event.SetLastAnswerWasError(false);
    }
    if (ReachedQuizOut(quizzer)) {
        quizzer.SetQuizzedOut(true);
        TakeOffSeat(quizzer);
    }

    AddPoints(quizzer, gRules->GetQuestionQuizzerCorrectValue());
    AddPoints(team, gRules->GetQuestionTeamCorrectValue());
    if (ReachedQuizOut(quizzer))
        ScoreQuizOut(sheet, quizzer, team, sound);
    else
        ScoreTeamBonus(sheet, team, sound);
}

} // namespace

void TScoresheet::AddQuestionEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID,
                                   TAnswerStatus answerStatus, TEventNewAppend newAppend)
{
    fCurrentTeamNum = teamNum;
    fCurrentTeamID = teamID;
    fCurrentQuizzerNum = quizzerNum;
    fCurrentQuizzerID = quizzerID;
    fAlert.clear();

    // An event holds four pairs: a fifth quizzer ruled on the same question gets an event of its
    // own, so that no score changes without the event saying whose it is.
    const bool append = newAppend == naAppend && LastEvent().GetEventType() == seQuestionAttempt &&
                        LastEvent().GetSeatedTQ().GetTotalPairs() < TSeatedTeamQuizzerPair::MAX_PAIRS;
    TScoresheetEvent* event = append ? &LastEvent() : NewEvent(*this, seQuestionAttempt);
    if (!event)
        return;
    event->AddTQ(teamNum, teamID, quizzerNum, quizzerID);

    TQuizzer& quizzer = event->GetQuizzer(teamID, quizzerID);
    TTeam& team = event->GetTeam(teamID);
    if (gRules->competeForJump())
        quizzer.SetAttempts(quint8(quizzer.GetAttempts() + 1));
    TChosenSound sound;
    if (answerStatus == asAnswerWasIncorrect)
        ScoreIncorrectAnswer(*this, *event, quizzer, team, sound);
    else
        ScoreCorrectAnswer(*this, *event, quizzer, team, sound);

    UpdateEventsListBox();
    PlaySound(sound);
}

void TScoresheet::AddQuestionNoAttemptEvent()
{
    fAlert.clear();
    TScoresheetEvent* event = NewEvent(*this, seQuestionNoAttempt);
    if (!event)
        return;
    if (gRules->competeForJump())
        event->SetLastAnswerWasError(false);
    UpdateEventsListBox();
}

// --- fouls ---

void TScoresheet::AddFoulEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    fCurrentTeamNum = teamNum;
    fCurrentTeamID = teamID;
    fCurrentQuizzerNum = quizzerNum;
    fCurrentQuizzerID = quizzerID;
    TChosenSound sound = stFoulCharged;
    TScoresheetEvent* event = NewEvent(*this, seFoul);
    if (!event)
        return;
    event->AddTQ(teamNum, teamID, quizzerNum, quizzerID);

    TQuizzer& quizzer = event->GetQuizzer(teamID, quizzerID);
    TTeam& team = event->GetTeam(teamID);
    quizzer.SetFouls(quint8(quizzer.GetFouls() + 1));
    const qint32 deduction = gRules->GetFoulQuizzerDeductionValue();
    AddPoints(quizzer, -deduction);
    AddPoints(team, -gRules->GetFoulTeamDeductionValue());

    const bool consequences = gRules->GetFoulQuizzerConsequencesApply();
    if (consequences && gRules->GetFoulQuizzerNthResultsInDisqualification() &&
        quizzer.GetFouls() >= gRules->GetFoulQuizzerNthResultsInDisqualificationValue()) {
        quizzer.SetQsLeftToSit(MAX_INT);
        AppendAlert(*this, QStringLiteral("Quizzer disqualified from match"));
        fQuizzerDisqualified = true;
        TakeOffSeat(quizzer);
    } else if (consequences && gRules->GetFoulQuizzerDisqualifiesForNQuestions()) {
        quizzer.IncreaseQsLeftToSit(gRules->GetFoulQuizzerDisqualifiesForNQuestionsPoint());
        AppendAlert(*this, QStringLiteral("Must sit out %1 questions").arg(quizzer.GetQsLeftToSit()));
    }
    if (deduction > 0) {
        AppendAlert(*this, QString::number(deduction) + QStringLiteral("-point deduction"));
        sound = stFoulDeduction;
    }
    if (consequences && gRules->GetFoulQuizzerNResultInError() &&
        quizzer.GetFouls() >= gRules->GetFoulQuizzerNResultInErrorPoint()) {
        quizzer.SetErrors(quint8(quizzer.GetErrors() + 1));
        sound = stFoulResultsInError;
        AppendAlert(*this, QStringLiteral("Error for ") + Nth(quizzer.GetFouls()) + QStringLiteral(" foul"));
        HandleTeamErrors(*this, team, sound);
    }

    UpdateEventsListBox();
    PlaySound(sound);
}

namespace {
void TeamFoulSitOut(TScoresheet& sheet, TTeam& team)
{
    if (!gRules->GetFoulTeamConsequencesApply())
        return;
    if (gRules->GetFoulTeamNthResultsInDisqualification() &&
        team.GetFouls() >= gRules->GetFoulTeamNthResultsInDisqualificationPoint()) {
        team.SetQsLeftToSit(MAX_INT);
        AppendAlert(sheet, QStringLiteral("Team disqualified from match"));
    } else if (gRules->GetFoulTeamDisqualifiesForNQuestions()) {
        const qint32 p = gRules->GetFoulTeamDisqualifiesForNQuestionsPoint();
        team.IncreaseQsLeftToSit(p);
        AppendAlert(sheet,
                    QStringLiteral("Team out for %1 question").arg(p) + (p >= 2 ? QStringLiteral("s") : QString()));
    }
}

} // namespace

void TScoresheet::AddTeamFoulEvent(qint32 teamNum, qint32 teamID)
{
    fCurrentTeamNum = teamNum;
    fCurrentTeamID = teamID;
    TScoresheetEvent* event = NewEvent(*this, seTeamFoul);
    if (!event)
        return;
    event->AddTQ(teamNum, teamID, -1, -1);

    TTeam& team = event->GetTeam(teamID);
    team.SetOwnFouls(quint8(team.GetOwnFouls() + 1));
    const qint32 deduction = gRules->GetFoulTeamDeductionValue();
    AddPoints(team, -deduction);
    TChosenSound sound = stFoulCharged;
    if (deduction > 0) {
        fAlert = QString::number(deduction) + QStringLiteral("-point deduction");
        sound = stFoulDeduction;
    }
    if (gRules->GetFoulTeamConsequencesApply() && gRules->GetFoulTeamNResultInError() &&
        team.GetQuizzersFouled() >= gRules->GetFoulTeamNResultInErrorPoint()) {
        team.SetOwnErrors(quint8(team.GetOwnErrors() + 1));
        AppendAlert(*this, QStringLiteral("Error for ") + Nth(team.GetErrors()) + QStringLiteral(" team foul"));
        sound = stFoulResultsInError;
    }
    TeamFoulSitOut(*this, team);

    UpdateEventsListBox();
    PlaySound(sound);
}

// --- appeals ---

namespace {
bool HasQuizzerPair(const TScoresheetEvent& event)
{
    const TSeatedTeamQuizzerPair& pairs = event.GetSeatedTQ();
    const qint32 teamID = pairs.GetEventTeamID(1);
    const qint32 quizzerID = pairs.GetEventQuizzerID(1);
    return teamID >= 1 && quizzerID >= 1 && quizzerID <= MAX_QUIZZERS_ON_TEAM && event.HasTeam(teamID);
}

// The seat the replayed ruling is made on. A quizzer whose answer took them out (quiz-out or
// error-out) left the seats in that very event; the pair still holds the seat they answered from.
qint32 SeatOfAppealedQuizzer(const TScoresheetEvent& appealed)
{
    const TSeatedTeamQuizzerPair& pairs = appealed.GetSeatedTQ();
    const qint32 seat = appealed.GetQuizzerSeatNum(pairs.GetEventTeamID(1), pairs.GetEventQuizzerID(1));
    return seat > 0 ? seat : pairs.GetEventQuizzerNum(1);
}

bool PairWasCorrect(const TScoresheetEvent& event, qint32 pair)
{
    const TSeatedTeamQuizzerPair& pairs = event.GetSeatedTQ();
    const qint32 teamID = pairs.GetEventTeamID(pair);
    const qint32 quizzerID = pairs.GetEventQuizzerID(pair);
    if (!event.HasTeam(teamID) || quizzerID < 1 || quizzerID > MAX_QUIZZERS_ON_TEAM)
        return false;
    return event.GetQuizzer(teamID, quizzerID).GetRuling() == erCorrect;
}

// The appealed question becomes the current one again, on the sheet and in the rule set.
void RestoreAppealedQuestion(TScoresheetEvent& event, const TScoresheetEvent& appealed)
{
    const TQuestionNumberInfo curQ = appealed.GetCurQ();
    event.SetCurQ(curQ);
    event.SetCompeteForJump(appealed.GetCompeteForJump());
    gRules->setCurrentQuestionNumber(curQ.number);
    gRules->setCurrentQuestionABC(curQ.ABC);
    gRules->setCurrentQuestionIndex(curQ.index);
    gRules->setCompeteForJump(appealed.GetCompeteForJump());
}

// How the appealed question was ruled on: the bonus to the opposing quizzers and the team bonus
// have ruling panels of their own. The engine noted the bonus it was to raise in the newest event
// of the question before (a timeout may have come between); only a bonus rules several quizzers
// in one event.
TMatchEvent RulingOfAppealed(const TScoresheet& sheet, qint32 appealed)
{
    for (qint32 i = appealed - 1; i >= 1; --i) {
        const TScoresheetEvent& event = sheet.GetEvent(i);
        if (event.GetNextMatchEvent() == meTeamBonus)
            return meRulingOnTeamBonus;
        if (event.GetNextMatchEvent() == meBonus)
            return meRulingOnBonus;
        if (IsQuestionEvent(event.GetEventType()))
            break;
    }
    return sheet.GetEvent(appealed).GetSeatedTQ().GetTotalPairs() > 1 ? meRulingOnBonus : meRulingOnJump;
}

// The team that jumped for the question a bonus came from: it answers none of the bonus, and the
// engine's bonus ruling goes to the teams other than it.
qint32 JumperOfBonus(const TScoresheet& sheet, qint32 appealed)
{
    for (qint32 i = appealed - 1; i >= 1; --i) {
        const TScoresheetEvent& event = sheet.GetEvent(i);
        if (event.GetEventType() == seQuestionAttempt)
            return event.GetSeatedTQ().GetEventTeamID(1);
        if (IsQuestionEvent(event.GetEventType()))
            break;
    }
    return -1;
}

// A challenge replays the question as it was played: the first quizzer's ruling reversed, each
// quizzer after it ruled as before, one ruling group each.
void SetReplayedRulings(const TScoresheetEvent& appealed)
{
    TScoresheetHooks& engine = ScoresheetHooks();
    const qint32 pairs = appealed.GetSeatedTQ().GetTotalPairs();
    for (qint32 pair = 1; pair <= pairs; ++pair) {
        const bool correct = PairWasCorrect(appealed, pair) != (pair == 1);
        engine.SetRuling(pair, correct ? rulingCorrect : rulingIncorrect);
    }
}

// An appeal plays the question again; a challenge reverses the ruling on it and scores it again.
void ReplayAppealedQuestion(const TScoresheet& sheet, qint32 a)
{
    TScoresheetHooks& engine = ScoresheetHooks();
    const TScoresheetEvent& appealed = sheet.GetEvent(a);
    // a question nobody answered has no ruling to reverse
    const bool challenge = !gRules->GetAppealAcceptedHandleAsAppeal() && HasQuizzerPair(appealed);
    if (challenge)
        SetReplayedRulings(appealed);
    engine.RemoveSeatedQuizzers();
    engine.ReseatQuizzersFromLastEvent();
    PlaySound(stAppealAccepted);
    engine.UpdateScoreBoard();
    if (!challenge)
        return;
    const TMatchEvent ruling = RulingOfAppealed(sheet, a);
    const qint32 teamID =
        ruling == meRulingOnBonus ? JumperOfBonus(sheet, a) : appealed.GetSeatedTQ().GetEventTeamID(1);
    // The engine addresses teams by the place they sit in now, which a swap may have changed.
    engine.ManageMatchEvents(ruling, sheet.PlaceOfTeam(teamID), SeatOfAppealedQuizzer(appealed));
}

void AcceptAppeal(TScoresheet& sheet, qint32 teamNum, qint32 teamID, TRulings ruling)
{
    const qint32 a = sheet.AppealableEvent();
    if (a < 1) {
        // The engine offers an accepted appeal only when a question can be appealed; with none
        // there is no snapshot to go back to, so nothing is recorded. The engine shows the alert
        // at its next scoreboard update and clears it before the next event, so the update is
        // asked for now or the operator never learns why nothing happened.
        sheet.SetAlert(QStringLiteral("No question can be appealed."));
        ScoresheetHooks().UpdateScoreBoard();
        return;
    }
    const qint32 newest = sheet.GetTotalEvents();
    const TScoresheetEvent& appealed = sheet.GetEvent(a);
    // the snapshot before the appealed question: every score change from it on is taken back
    TScoresheetEvent* event = NewEvent(sheet, seAppeal, sheet.GetEvent(a - 1));
    if (!event)
        return;
    for (qint32 i = a; i <= newest; ++i)
        sheet.GetEvent(i).SetNullified(true);
    event->AddTQ(teamNum, teamID, -1, -1);
    event->GetTeam(teamID).SetRuling(ruling);
    RestoreAppealedQuestion(*event, appealed);
    ReplayAppealedQuestion(sheet, a);
}

void DenyAppeal(TScoresheet& sheet, qint32 teamNum, qint32 teamID, TRulings ruling)
{
    const quint8 numberBefore = sheet.GetTotalEvents() >= 1 ? sheet.LastEvent().GetCurQ().number : quint8(0);
    TScoresheetEvent* event = NewEvent(sheet, seAppeal);
    if (!event)
        return;
    event->AddTQ(teamNum, teamID, -1, -1);
    TTeam& team = event->GetTeam(teamID);
    team.SetRuling(ruling);
    TQuestionNumberInfo curQ = event->GetCurQ();
    curQ.number = numberBefore;
    event->SetCurQ(curQ);

    if (gRules->GetAppealDeductForNPlusDenials()) {
        team.SetAppealsDenied(quint8(team.GetAppealsDenied() + 1));
        if (team.GetAppealsDenied() >= gRules->GetAppealDeductForNPlusDenialsPoint()) {
            AddPoints(team, -gRules->GetAppealDeductionValue());
            const QString name = gRules->GetAppealSet(gRules->currentAppealIndex()).name;
            sheet.SetAlert(Nth(team.GetAppealsDenied()) + QStringLiteral(" denied ") + name);
        }
    }
    if (ruling == rulingDeniedWithErroneousInformation)
        AddPoints(team, -gRules->GetAppealDeductionValue());
    PlaySound(stAppealDenied);
    ScoresheetHooks().UpdateScoreBoard();
}

} // namespace

void TScoresheet::AddAppealEvent(qint32 teamNum, qint32 teamID, TRulings ruling)
{
    fCurrentTeamNum = teamNum;
    fCurrentTeamID = teamID;
    fAlert.clear();
    if (ruling == rulingAccepted || ruling == rulingAcceptedWithErroneousInformation)
        AcceptAppeal(*this, teamNum, teamID, ruling);
    else
        DenyAppeal(*this, teamNum, teamID, ruling);
    UpdateEventsListBox();
}

// --- timeouts, substitutions, quiz-outs and the rest ---

void TScoresheet::AddTimeoutEvent(qint32 teamNum, qint32 teamID)
{
    TScoresheetEvent* event = NewEvent(*this, seTimeout);
    if (!event)
        return;
    event->AddTQ(teamNum, teamID, -1, -1);
    if (teamNum > 0) {
        fCurrentTeamNum = teamNum;
        fCurrentTeamID = teamID;
        TTeam& team = event->GetTeam(teamID);
        // The count is unsigned: a timeout called with none left must not wrap to 255 left.
        if (team.GetTimeoutsLeft() > 0)
            team.SetTimeoutsLeft(quint8(team.GetTimeoutsLeft() - 1));
    }
    UpdateEventsListBox();
}

namespace {
void AddQuizzerEvent(TScoresheet& sheet, TScoresheetEventType type, qint32 teamNum, qint32 teamID, qint32 quizzerNum,
                     qint32 quizzerID)
{
    if (TScoresheetEvent* event = NewEvent(sheet, type)) {
        event->AddTQ(teamNum, teamID, quizzerNum, quizzerID);
        sheet.UpdateEventsListBox();
    }
}

} // namespace

// The question event before carries the consequences; this one only marks the departure.
void TScoresheet::AddQuizOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    AddQuizzerEvent(*this, seQuizOut, teamNum, teamID, quizzerNum, quizzerID);
}

void TScoresheet::AddErrorOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    AddQuizzerEvent(*this, seErrorOut, teamNum, teamID, quizzerNum, quizzerID);
}

// The engine moves the quizzers on the seats itself.
void TScoresheet::AddSubInEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    AddQuizzerEvent(*this, seSubIn, teamNum, teamID, quizzerNum, quizzerID);
    PlaySound(stSubstitutionIn);
    ScoresheetHooks().UpdateScoreBoard();
}

void TScoresheet::AddSubOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID)
{
    AddQuizzerEvent(*this, seSubOut, teamNum, teamID, quizzerNum, quizzerID);
    PlaySound(stSubstitutionOut);
    ScoresheetHooks().UpdateScoreBoard();
}

void TScoresheet::AddSwapTeamsEvent(qint32 team1Num, qint32 team2Num)
{
    if (TScoresheetEvent* event = NewEvent(*this, seSwapTeams)) {
        event->SwapTeams(team1Num, team2Num);
        UpdateEventsListBox();
    }
}

// Consecutive swaps make one event, and undo unswaps without recording anything.
void TScoresheet::AppendSwapTeamsEvent(qint32 team1Num, qint32 team2Num)
{
    LastEvent().SwapTeams(team1Num, team2Num);
}

namespace {
void AddPlainEvent(TScoresheet& sheet, TScoresheetEventType type)
{
    if (NewEvent(sheet, type))
        sheet.UpdateEventsListBox();
}

} // namespace

void TScoresheet::AddPeriodCompleteEvent()
{
    AddPlainEvent(*this, sePeriodComplete);
}

void TScoresheet::AddOvertimeCompleteEvent()
{
    AddPlainEvent(*this, seOvertimeComplete);
}

void TScoresheet::AddMatchCompleteEvent()
{
    AddPlainEvent(*this, seMatchComplete);
}

// A resumed match appends one and undoes it at once, so the undo path restores the engine from
// the newest real event; the list is not refreshed for it.
void TScoresheet::AddNullEvent()
{
    NewEvent(*this, seNoEvent);
}

void TScoresheet::SetNextQNumInfo(quint8 qNumber, quint8 qIndex, TQuestionNumberABC qABC)
{
    LastEvent().SetNxtQ(TQuestionNumberInfo{qNumber, qIndex, qABC});
}
