#pragma once
#include "common/Constants.h"
#include "quiz/Quizzer.h"
#include "seatbox/SeatState.h"
#include <QImage>
#include <QMetaObject>
#include <QString>
#include <array>
#include <memory>

class QLabel;
class QMenu;
class QWidget;

// A team's pictures of the 27 states in its colour, in state order.
using TTeamColoredImages = std::array<QImage, TOTAL_SEAT_STATES>;

// One on-screen seat: who sits there and the picture that shows it. The seat draws into controls
// its owner made and keeps; each control may be none (the lite FM program's spare teams have no
// pictures at all).
class TSeat
{
public:
    TSeat(QLabel* picture, QLabel* overlay, const TTeamColoredImages* teamPictures, TSeatType seatType,
          QMenu* popupMenu, QLabel* orderLabel);
    static std::unique_ptr<TSeat> CreateFM(QLabel* picture, const TTeamColoredImages* teamPictures);
    ~TSeat();
    TSeat(const TSeat&) = delete;
    TSeat& operator=(const TSeat&) = delete;

    void PlaceQuizzer(TQuizzer& quizzer, int seatNumber); // sets the quizzer's seat number too
    void RemoveQuizzer();                                 // keeps the initials and the active flag
    void ClearSeat();                                     // as RemoveQuizzer, and no initials
    void SetStanding(bool standing);
    void SetActive(bool active);
    void ChangeSittingToInactive();
    void ReplaceImage(); // works out the state; draws only when it changed
    void LoadImages();   // draws the current state's picture and the overlay

    // Initials of a name: first letter of the first name, the letter after the first name's first
    // blank (when more follows it), first letter of the last name.
    static QString MakeInitials(const QString& firstName, const QString& lastName);
    // The seat control a menu was last opened from (the "moused-over" seat), or none.
    static QWidget* GetPopupComponent(const QMenu* menu);

    bool GetOccupied() const { return fOccupied; }
    QString GetQuizzerInitials() const { return fQuizzerInitials; }
    TQuizzerGender GetGender() const { return fGender; }
    bool GetStanding() const { return fStanding; }
    TQuizzerRank GetRank() const { return fRank; }
    void SetRank(TQuizzerRank rank) { fRank = rank; } // no redraw: the next change of state shows it
    TSeatState GetSeatState() const { return fSeatState; }
    TSeatState GetActiveState() const { return fActiveState; }
    bool GetActive() const { return fActive; }
    qint32 GetID() const { return fID; }
    void SetID(qint32 id) { fID = id; }
    TSeatType GetSeatType() const { return fSeatType; }
    QLabel* GetImage() const { return fImagePtr; }
    QLabel* GetImage3D() const { return fImage3DPtr; }
    QLabel* GetOrderLabel() const { return fOrderLabel; }
    QMenu* GetPopupMenu() const { return fPopupMenu; }

private:
    TSeatState ComputeState() const;
    void AttachPopupMenu();
    void DetachPopupMenu();
    void HideOrderLabel();

    bool fOccupied = false;
    QString fQuizzerInitials;
    TQuizzerGender fGender = genderMale;
    bool fStanding = false;
    TQuizzerRank fRank = rankQuizzer;
    TSeatState fSeatState = ssDisabledSitting;
    QLabel* fImagePtr = nullptr;
    QLabel* fImage3DPtr = nullptr;
    bool fActive = false;
    TSeatState fActiveState = ssDisabledSitting;
    qint32 fID = 0;
    TSeatType fSeatType = stPads;
    QMenu* fPopupMenu = nullptr;
    QLabel* fOrderLabel = nullptr;
    const TTeamColoredImages* fPTeamColoredImages = nullptr;
    std::array<QMetaObject::Connection, 3> fMenuLinks; // picture, overlay, order label
};
