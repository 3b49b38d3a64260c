#pragma once
#include "common/Constants.h"
#include "seatbox/TeamOfSeats.h"
#include <array>
#include <memory>

class QLabel;
class TQuizzer;

// The seats of the four teams of the scoreboard. The owner creates the four teams and hands them
// over with SetSeats; team and seat numbers are the scoreboard's (1-4, 1-5), not team IDs.
class TAllSeats
{
public:
    TAllSeats() = default; // four empty team slots

    TTeamOfSeats& GetSeats(int team) const; // 1-4, holding a team
    void SetSeats(int team, std::unique_ptr<TTeamOfSeats> teamOfSeats);
    void SwapSeats(int team1, int team2); // the two seat strings change places, IDs and all

    // For all four teams.
    void ChangeSittingToInactive();
    void ChangeSittingToInactive(int team);
    void ChangeSittingToInactive(int team, int seat);
    void ChangeInactiveToSitting();
    void SeatQuizzers();
    void ClearOrderLabels();
    void BringOrderLabelsToFront();
    void LoadImages();
    void ClearSeats(); // each team emptied and given its number as its ID
    int GetPadsPerString() const { return fPadsPerString; }
    void SetPadsPerString(int pads); // here and on all four teams
    bool CaptainsOnEachTeam(int totalTeams, bool teamsHaveCaptains) const;

    // Counts over the seats in use of all four teams.
    int GetTotalEnabled() const;         // occupied and active
    int GetTotalEnabledSitting() const;  // of those, sitting
    int GetTotalEnabledStanding() const; // of those, standing (not the raised arms)
    int GetTotalActive() const;          // active flag set, occupied or not

    TColor GetTeamColor(int team) const;
    void SetTeamColor(int team, TColor colour);
    qint32 GetTeamID(int team) const;
    void SetTeamID(int team, qint32 id);

    void PlaceQuizzer(int team, int seat, TQuizzer& quizzer);
    void RemoveQuizzer(int team, int seat);
    qint32 GetQuizzerID(int team, int seat) const;
    void SetQuizzerID(int team, int seat, qint32 id);
    TQuizzerRank GetQuizzerRank(int team, int seat) const;
    void SetQuizzerRank(int team, int seat, TQuizzerRank rank); // stored, not drawn
    bool GetQuizzerActive(int team, int seat) const;
    void SetQuizzerActive(int team, int seat, bool active);
    bool GetQuizzerStanding(int team, int seat) const;
    void SetQuizzerStanding(int team, int seat, bool standing);
    bool GetQuizzerOccupied(int team, int seat) const;
    QString GetQuizzerJumpOrderLabel(int team, int seat) const; // empty for a seat without a label
    void SetQuizzerJumpOrderLabel(int team, int seat, const QString& text);
    bool GetQuizzerJumpOrderVisible(int team, int seat) const;
    void SetQuizzerJumpOrderVisible(int team, int seat, bool visible);
    QLabel* GetQuizzerImage(int team, int seat) const;

private:
    TSeat& Seat(int team, int seat) const { return GetSeats(team).GetSeat(seat); }
    template <typename Action> void ForTeams(Action action) const;
    template <typename Pred> int CountSeats(Pred pred) const;

    int fPadsPerString = 0;
    std::array<std::unique_ptr<TTeamOfSeats>, MAX_TEAMS_SUPPORTED_BY_BOX> fTeams; // team t is fTeams[t - 1]
};

extern TAllSeats* gSeats; // created by the program's main window; tests install their own
