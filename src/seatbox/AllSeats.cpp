#include "seatbox/AllSeats.h"
#include "common/PelloraError.h"
#include <QLabel>

TAllSeats* gSeats = nullptr;

namespace {
constexpr const char* TEAM_INDEX_ERROR = "Error accessing seats. Index of team out of bounds.";
constexpr const char* TEAM_ADD_ERROR = "Error adding seats. Index of team out of bounds.";
} // namespace

TTeamOfSeats& TAllSeats::GetSeats(int team) const
{
    // An empty slot has no seats to reach either.
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX || !fTeams[team - 1])
        throw EPelloraError(TEAM_INDEX_ERROR);
    return *fTeams[team - 1];
}

void TAllSeats::SetSeats(int team, std::unique_ptr<TTeamOfSeats> teamOfSeats)
{
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError(TEAM_ADD_ERROR);
    fTeams[team - 1] = std::move(teamOfSeats);
}

void TAllSeats::SwapSeats(int team1, int team2)
{
    GetSeats(team1); // both must hold a team
    GetSeats(team2);
    std::swap(fTeams[size_t(team1 - 1)], fTeams[size_t(team2 - 1)]);
}

template <typename Action> void TAllSeats::ForTeams(Action action) const
{
    for (const std::unique_ptr<TTeamOfSeats>& team : fTeams)
        if (team)
            action(*team);
}

void TAllSeats::ChangeSittingToInactive()
{
    ForTeams([](TTeamOfSeats& team) { team.ChangeSittingToInactive(); });
}

void TAllSeats::ChangeSittingToInactive(int team)
{
    GetSeats(team).ChangeSittingToInactive();
}

void TAllSeats::ChangeSittingToInactive(int team, int seat)
{
    Seat(team, seat).ChangeSittingToInactive();
}

void TAllSeats::ChangeInactiveToSitting()
{
    ForTeams([](TTeamOfSeats& team) { team.ChangeInactiveToSitting(); });
}

void TAllSeats::SeatQuizzers()
{
    ForTeams([](TTeamOfSeats& team) { team.SeatQuizzers(); });
}

void TAllSeats::ClearOrderLabels()
{
    ForTeams([](TTeamOfSeats& team) { team.ClearOrderLabels(); });
}

void TAllSeats::BringOrderLabelsToFront()
{
    ForTeams([](TTeamOfSeats& team) { team.BringOrderLabelsToFront(); });
}

void TAllSeats::LoadImages()
{
    ForTeams([](TTeamOfSeats& team) { team.LoadImages(); });
}

void TAllSeats::ClearSeats()
{
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        if (fTeams[t - 1]) {
            fTeams[t - 1]->Clear();
            fTeams[t - 1]->SetID(t);
        }
}

void TAllSeats::SetPadsPerString(int pads)
{
    fPadsPerString = pads;
    ForTeams([pads](TTeamOfSeats& team) { team.SetPadsPerString(pads); });
}

bool TAllSeats::CaptainsOnEachTeam(int totalTeams, bool teamsHaveCaptains) const
{
    if (!teamsHaveCaptains)
        return true;
    for (int t = 1; t <= totalTeams; ++t)
        if (!GetSeats(t).CaptainOnTeam())
            return false;
    return true;
}

// Seats 1..pads per string of every team, never past the seats a team has.
template <typename Pred> int TAllSeats::CountSeats(Pred pred) const
{
    int count = 0;
    ForTeams([&](TTeamOfSeats& team) {
        const int seats = qBound(0, fPadsPerString, team.GetTotalSeats());
        for (int k = 1; k <= seats; ++k)
            count += pred(team.GetSeat(k)) ? 1 : 0;
    });
    return count;
}

int TAllSeats::GetTotalEnabled() const
{
    return CountSeats([](const TSeat& s) { return IsEnabledSeatState(s.GetSeatState()); });
}

int TAllSeats::GetTotalEnabledSitting() const
{
    return CountSeats([](const TSeat& s) { return IsEnabledSittingSeatState(s.GetSeatState()); });
}

int TAllSeats::GetTotalEnabledStanding() const
{
    return CountSeats([](const TSeat& s) { return IsEnabledStandingSeatState(s.GetSeatState()); });
}

int TAllSeats::GetTotalActive() const
{
    return CountSeats([](const TSeat& s) { return s.GetActive(); });
}

TColor TAllSeats::GetTeamColor(int team) const
{
    return GetSeats(team).GetTeamColor();
}

void TAllSeats::SetTeamColor(int team, TColor colour)
{
    GetSeats(team).SetImageColor(colour);
}

qint32 TAllSeats::GetTeamID(int team) const
{
    return GetSeats(team).GetID();
}

void TAllSeats::SetTeamID(int team, qint32 id)
{
    GetSeats(team).SetID(id);
}

void TAllSeats::PlaceQuizzer(int team, int seat, TQuizzer& quizzer)
{
    Seat(team, seat).PlaceQuizzer(quizzer, seat);
}

void TAllSeats::RemoveQuizzer(int team, int seat)
{
    Seat(team, seat).RemoveQuizzer();
}

qint32 TAllSeats::GetQuizzerID(int team, int seat) const
{
    return Seat(team, seat).GetID();
}

void TAllSeats::SetQuizzerID(int team, int seat, qint32 id)
{
    Seat(team, seat).SetID(id);
}

TQuizzerRank TAllSeats::GetQuizzerRank(int team, int seat) const
{
    return Seat(team, seat).GetRank();
}

void TAllSeats::SetQuizzerRank(int team, int seat, TQuizzerRank rank)
{
    Seat(team, seat).SetRank(rank);
}

bool TAllSeats::GetQuizzerActive(int team, int seat) const
{
    return Seat(team, seat).GetActive();
}

void TAllSeats::SetQuizzerActive(int team, int seat, bool active)
{
    Seat(team, seat).SetActive(active);
}

bool TAllSeats::GetQuizzerStanding(int team, int seat) const
{
    return Seat(team, seat).GetStanding();
}

void TAllSeats::SetQuizzerStanding(int team, int seat, bool standing)
{
    Seat(team, seat).SetStanding(standing);
}

bool TAllSeats::GetQuizzerOccupied(int team, int seat) const
{
    return Seat(team, seat).GetOccupied();
}

QString TAllSeats::GetQuizzerJumpOrderLabel(int team, int seat) const
{
    const QLabel* label = Seat(team, seat).GetOrderLabel();
    return label ? label->text() : QString();
}

void TAllSeats::SetQuizzerJumpOrderLabel(int team, int seat, const QString& text)
{
    if (QLabel* label = Seat(team, seat).GetOrderLabel())
        label->setText(text);
}

bool TAllSeats::GetQuizzerJumpOrderVisible(int team, int seat) const
{
    const QLabel* label = Seat(team, seat).GetOrderLabel();
    return label && !label->isHidden();
}

void TAllSeats::SetQuizzerJumpOrderVisible(int team, int seat, bool visible)
{
    if (QLabel* label = Seat(team, seat).GetOrderLabel())
        label->setVisible(visible);
}

QLabel* TAllSeats::GetQuizzerImage(int team, int seat) const
{
    return Seat(team, seat).GetImage();
}
