#pragma once
#include "common/Constants.h"
#include "seatbox/Seat.h"
#include <array>
#include <memory>

class QLabel;
class QMenu;
class QWidget;

// The seats of one team with the team's 27 pictures in its colour. Seats are numbered 1 to the
// seats created; the pads per string say how many of them are in use.
class TTeamOfSeats
{
public:
    // seats 0..5; seat k draws into pictures[k-1], overlays[k-1] and orderLabels[k-1] (each may be none)
    TTeamOfSeats(int seats, TColor colour, const TPicturePtrs& pictures, const TPicturePtrs& overlays,
                 QWidget* activeList, QWidget* benchList, TSeatType seatType, QMenu* popupMenu,
                 const TOrderLabelPtrs& orderLabels);
    // The lite FM program's team: pad seats with no overlay, order label, menu or lists.
    static std::unique_ptr<TTeamOfSeats> CreateFM(int seats, TColor colour, const TPicturePtrs& pictures);
    TTeamOfSeats(const TTeamOfSeats&) = delete; // the seats point at fColoredImages
    TTeamOfSeats& operator=(const TTeamOfSeats&) = delete;

    void Clear(); // every created seat emptied and numbered 1..n again
    void SetImageColor(TColor colour);
    void ProcessJump(quint8 jumpData, bool keepStanding); // bit k-1 is seat k
    void ChangeSittingToInactive();
    void ChangeInactiveToSitting();
    int GetSeatIndexOfCaptain() const; // -1 when no seat in use holds the captain
    void SeatQuizzers();
    void ClearOrderLabels();
    void BringOrderLabelsToFront();
    void LoadImages();
    bool CaptainOnTeam() const; // also true for a team with nobody seated

    TSeat& GetSeat(int seat) const;                   // 1..seats created
    void SetSeat(int seat, std::unique_ptr<TSeat> s); // 1..seats in use

    // The colouring of the pictures: for the inactive states every pixel becomes a dim shade of
    // the colour by its red; otherwise only the key pixels (red above green, green equal to blue)
    // take the colour, scaled by their red.
    static void RecolorPicture(QImage& picture, TColor colour, bool inactive);

    qint32 GetID() const { return fID; }
    void SetID(qint32 id) { fID = id; }
    TColor GetTeamColor() const { return fTeamColor; }
    int GetTotalSeats() const { return fTotalSeats; }
    int GetPadsPerString() const { return fPadsPerString; }
    void SetPadsPerString(int pads) { fPadsPerString = pads; }
    // The seats the pads per string reach, never past the seats created.
    int GetSeatsInUse() const { return qBound(0, fPadsPerString, fTotalSeats); }
    const TTeamColoredImages& GetColoredImages() const { return fColoredImages; }
    QWidget* GetActiveList() const { return fActiveList; }
    QWidget* GetBenchList() const { return fBenchList; }

private:
    explicit TTeamOfSeats(int seats);
    void UpdateColoredImages();
    template <typename Action> void ForSeatsInUse(Action action) const;

    qint32 fID = 1;
    QWidget* fActiveList = nullptr;
    QWidget* fBenchList = nullptr;
    std::array<std::unique_ptr<TSeat>, MAX_SEATS_PER_TEAM> fSeats; // seat k is fSeats[k - 1]
    int fTotalSeats = 0;
    int fPadsPerString = 0;
    TColor fTeamColor = 0;
    bool fColoredImagesBuilt = false; // the first colour always builds them
    TTeamColoredImages fColoredImages;
};
