#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/AllSeats.h"
#include <limits>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();
constexpr qint32 ABOVE_EVERY_SCORE = MAX_INT; // scores are 16-bit

struct TUnplacedTeam
{
    qint32 teamID;
    qint32 score;
};
} // namespace

// --- match end ---

bool TScoresheet::DurationReached() const
{
    if (gRules->generalMatchRegulatedByQuestions()) {
        const qint32 q = gRules->currentQuestionNumber();
        const qint32 nq = gRules->generalMatchDurationInQuestions();
        // A hand-edited rule file can hold 0 groups (the editor allows 1..99): then each overtime
        // question is a group of its own, rather than a division by zero.
        const qint32 groups = qMax(gRules->generalOvertimeQuestionGroups(), 1);
        if (q - 1 < nq)
            return false;
        const qint32 played = gRules->currentQuestionABC() == qnABCIsNormal ? q - 1 - nq : q - nq;
        return played % groups == 0;
    }
    return gRules->currentPeriod() > gRules->generalMatchDurationInPeriods() &&
           ScoresheetHooks().GetPeriodSecondsRemaining() == 0;
}

bool TScoresheet::GetMatchOver()
{
    if (!DurationReached())
        return false;
    // The match goes on until a question ends without an error.
    if (gRules->generalMatchMustEndWithoutError() && LastEvent().GetLastAnswerWasError())
        return false;
    const bool over = !AnyRemainingTies();
    SetTeamFinalPlacement();
    return over;
}

bool TScoresheet::AnyRemainingTies() const
{
    const TScoresheetEvent& e = LastEvent();
    for (qint32 a = 1; a <= fTotalTeams; ++a)
        for (qint32 b = a + 1; b <= fTotalTeams; ++b)
            if (e.GetTeam(a).GetFinalPlacement() == -1 && e.GetTeam(b).GetFinalPlacement() == -1 &&
                e.GetTeam(a).GetScore() == e.GetTeam(b).GetScore())
                return true;
    return false;
}

// The free place after place: places already handed out are skipped.
qint32 TScoresheet::NextRemainingPlace(const std::vector<bool>& taken, qint32 place) const
{
    ++place;
    while (place <= fTotalTeams && taken[size_t(place)])
        ++place;
    return place;
}

void TScoresheet::SetTeamFinalPlacement()
{
    TScoresheetEvent& e = LastEvent();
    std::vector<bool> taken(size_t(fTotalTeams) + 1, false); // place p is taken[p]
    std::vector<TUnplacedTeam> list;
    for (qint32 t = 1; t <= fTotalTeams; ++t) {
        const qint32 place = e.GetTeam(t).GetFinalPlacement();
        if (place == -1)
            list.push_back({t, e.GetTeam(t).GetScore()});
        else if (place >= 1 && place <= fTotalTeams)
            taken[size_t(place)] = true;
    }
    // Highest score first; equal scores keep their ID order.
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (list[i].score < list[j].score)
                std::swap(list[i], list[j]);
    qint32 place = 0;
    for (size_t i = 0; i < n; ++i) {
        const qint32 before = i == 0 ? ABOVE_EVERY_SCORE : list[i - 1].score;
        const qint32 after = i + 1 == n ? ABOVE_EVERY_SCORE : list[i + 1].score;
        place = NextRemainingPlace(taken, place);
        TTeam& team = e.GetTeam(list[i].teamID);
        // Tied teams use up the places they share and stay unplaced until an overtime parts them.
        if (list[i].score == before || list[i].score == after) {
            team.SetFinalPlacement(-1);
            continue;
        }
        team.SetFinalPlacement(qint8(place));
        team.SetQsLeftToSit(MAX_INT); // placed teams no longer compete in overtime
    }
}

void TScoresheet::AdjustOvertimeScores()
{
    const qint32 nq = gRules->generalMatchDurationInQuestions();
    for (qint32 i = GetTotalEvents(); i >= 1; --i) {
        const TScoresheetEvent& regulation = GetEvent(i);
        if (regulation.GetCurQ().number != nq)
            continue;
        for (qint32 t = 1; t <= fTotalTeams; ++t)
            LastEvent().GetTeam(t).CopyStats(regulation.GetTeam(t));
        break;
    }
    UpdateEventsListBox();
}

// --- bulk changes to the newest snapshot ---

void TScoresheet::UpdateSitOutQuestions()
{
    for (qint32 t = 1; t <= fTotalTeams; ++t) {
        TTeam& team = GetTeam(t);
        team.ReduceQsLeftToSit();
        for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q)
            team.GetQuizzer(q).ReduceQsLeftToSit();
    }
}

void TScoresheet::SetAllEligible()
{
    for (qint32 t = 1; t <= fTotalTeams; ++t)
        GetTeam(t).ResetQsLeftToSit(); // the team and its seven quizzers
}

void TScoresheet::ResetNumberCorrectForEachQuizzer()
{
    for (qint32 t = 1; t <= fTotalTeams; ++t)
        for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q) {
            TQuizzer& quizzer = GetTeam(t).GetQuizzer(q);
            quizzer.SetCorrect(0);
            quizzer.SetQuizzedOut(false);
        }
}

void TScoresheet::SynchronizeTeamPlacement()
{
    for (qint32 p = 1; p <= fTotalTeams; ++p) {
        const qint32 entry = LastEvent().GetSwappedTeamNum(p);
        if (gSeats->GetTeamID(p) != entry)
            ScoresheetHooks().UnswapTeams(p, entry);
    }
}
