#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/AllSeats.h"

namespace {
bool IsOutEvent(TScoresheetEventType type)
{
    return type == seQuizOut || type == seErrorOut;
}
} // namespace

// --- undo ---

// The match start is never dropped: every query reads the newest event, so the sheet must keep one.
void TScoresheet::DropNewestEvent()
{
    if (GetTotalEvents() > 0)
        fEvents.pop_back();
}

void TScoresheet::AfterUndo()
{
    ScoresheetHooks().EnableEventButtons(GetTotalEvents() > 0);
    UpdateEventsListBox();
    fQuizzerDisqualified = false;
}

void TScoresheet::DeleteLastEvent()
{
    // A quiz-out or error-out never outlives the question that caused it.
    if (IsOutEvent(LastEvent().GetEventType()))
        DropNewestEvent();
    DropNewestEvent();
    AfterUndo();
}

void TScoresheet::DeleteEventsThrough(qint32 eventNum)
{
    eventNum = qMax(eventNum, 1);
    if (eventNum <= GetTotalEvents()) {
        if (eventNum > 1 && IsOutEvent(GetEvent(eventNum - 1).GetEventType()))
            --eventNum;
        fEvents.resize(size_t(eventNum));
    }
    AfterUndo();
}

// --- substitutions and appeals ---

bool TScoresheet::SubTimeoutConditionMet() const
{
    if (!gRules->generalSubstitutionRequiresTimeout())
        return true;
    for (qint32 i = GetTotalEvents(); i >= 1; --i) {
        const TScoresheetEventType type = GetEvent(i).GetEventType();
        if (IsQuestionEvent(type))
            return false;
        if (type == seTimeout)
            return true;
    }
    return true; // no question yet in this match
}

bool TScoresheet::UnderSubstitutionLimit(qint32 teamID, TScoresheetEventType eventType) const
{
    if (!gRules->GetGeneralOneSubPerTimeout())
        return true;
    int subsIn = 0;
    int subsOut = 0;
    for (qint32 i = GetTotalEvents(); i >= 1; --i) {
        const TScoresheetEvent& e = GetEvent(i);
        if (IsQuestionEvent(e.GetEventType()))
            break;
        if (e.GetSeatedTQ().GetEventTeamID(1) != teamID)
            continue;
        subsIn += e.GetEventType() == seSubIn;
        subsOut += e.GetEventType() == seSubOut;
    }
    return eventType == seSubIn ? subsIn == 0 : subsOut == 0;
}

qint32 TScoresheet::AppealableEvent() const
{
    if (GetTotalEvents() < 1)
        return -1;
    const qint32 newest = LastEvent().GetCurQ().number;
    for (qint32 i = GetTotalEvents(); i >= 1; --i) {
        const TScoresheetEvent& e = GetEvent(i);
        if (e.GetCurQ().number < newest - 1)
            return -1;
        if (IsQuestionEvent(e.GetEventType()) && gRules->GetQuestionSet(e.GetCurQ().index).questionMayBeAppealed)
            return i;
    }
    return -1;
}

qint32 TScoresheet::ChallengeableEvent() const
{
    qint32 i = GetTotalEvents();
    while (i > 0 && !IsQuestionEvent(GetEvent(i).GetEventType()) && GetEvent(i).GetEventType() != seMatchStart)
        --i;
    return i;
}

// --- match figures of the newest event ---

qint32 TScoresheet::PlaceOfTeam(qint32 teamID) const
{
    for (qint32 place = 1; place <= MAX_TEAMS_SUPPORTED_BY_BOX; ++place)
        if (GetSwappedTeamNum(place) == teamID)
            return place;
    return teamID;
}

template <typename Figure> qint32 TScoresheet::SumOverTeams(Figure figure) const
{
    qint32 sum = 0;
    for (qint32 t = 1; t <= fTotalTeams; ++t)
        sum += figure(GetTeam(t));
    return sum;
}

qint32 TScoresheet::GetMatchQuestionsAttempted() const
{
    return SumOverTeams([](const TTeam& t) { return t.GetQuestionAttempts(); });
}

qint32 TScoresheet::GetMatchQuestionsCorrect() const
{
    return SumOverTeams([](const TTeam& t) { return t.GetCorrect(); });
}

qint32 TScoresheet::GetMatchErrors() const
{
    return SumOverTeams([](const TTeam& t) { return t.GetErrors(); });
}

qint32 TScoresheet::GetMatchFouls() const
{
    return SumOverTeams([](const TTeam& t) { return t.GetFouls(); });
}

qint32 TScoresheet::GetMatchEliminatedQuizzers() const
{
    return SumOverTeams([](const TTeam& t) { return t.GetQuizzersEliminated(); });
}

qint32 TScoresheet::GetMatchCurrentQuestion() const
{
    return gRules->currentQuestionNumber();
}

qint32 TScoresheet::GetMatchScheduledQuestions() const
{
    return gRules->generalMatchDurationInQuestions();
}

qint32 TScoresheet::GetMatchQuestionsRemaining() const
{
    return GetMatchScheduledQuestions() - GetMatchCurrentQuestion() + 1;
}

// A question type with a prompt equation is worth what the quizmaster entered at the prompt.
qint32 TScoresheet::GetMatchScoreForQuizzerIfCorrect() const
{
    if (!gRules->GetQuestionPromptEquation().isEmpty())
        return ScoresheetHooks().GetPromptValue();
    return gRules->GetQuestionQuizzerCorrectValue();
}

qint32 TScoresheet::GetMatchScoreForTeamIfCorrect() const
{
    if (!gRules->GetQuestionPromptEquation().isEmpty())
        return ScoresheetHooks().GetPromptValue();
    return gRules->GetQuestionTeamCorrectValue();
}

qint32 TScoresheet::GetEligibleQuizzers() const
{
    const qint32 points = gRules->GetQuestionQuizzerCorrectValue();
    return SumOverTeams([points](const TTeam& t) {
        qint32 n = 0;
        for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q)
            n += t.GetQuizzer(q).IsEligible(points);
        return n;
    });
}

bool TScoresheet::QuizzerEligible(qint32 teamNum, qint32 seatNum, qint32 correctPts) const
{
    return GetQuizzerFromSeats(teamNum, seatNum).IsEligible(correctPts);
}
