#pragma once
#include "common/Constants.h"
#include "lite/LiteFMHost.h"
#include "seatbox/SeatboxProtocol.h"
#include <QObject>
#include <array>

class QLabel;
class QTimer;
class QWidget;
class TAllSeats;
class TJumpseatInterface;

namespace LiteFM {

enum TStateMachine : quint8 {
    smEnterUnarmed,
    smUnarmed,
    smEnterPrearmed,
    smPrearmed,
    smEnterArmed,
    smArmed,
    smEnterCollectingJumps,
    smCollectingJumps,
    smJumpsCollected,
};

constexpr int FM_TEAMS = 2;
constexpr int FM_PADS = 3; // pads per string
constexpr int FM_SEATS = FM_TEAMS * FM_PADS;
constexpr int FM_MAX_JUMPS = 4; // the most jumps the box collects
constexpr int JUMP_TIMER_INTERVAL = 5000;
constexpr int FLASH_TIMER_INTERVAL = 250;

// The arm-and-collect machine: waits until every active seat is occupied, holds the optional
// prearm pause, arms the box, numbers the jumpers in the order of the box's reports and goes
// back to unarmed once everyone sits again. Beside it the seat handling: sitting switches a seat
// on, a quick series of sit-downs switches it off, the operator toggles seats by key or click.
// Seat numbers 1..6 run team 1 seats 1..3 (left to right on the screen), then team 2.
class TLiteFMStateMachine : public QObject
{
    Q_OBJECT
public:
    using TOrderLabels = std::array<std::array<QLabel*, FM_PADS>, FM_TEAMS>; // [team-1][seat-1]

    TLiteFMStateMachine(TLiteFMHost& host, TJumpseatInterface& driver, TAllSeats& seats, QWidget* backPanel,
                        const TOrderLabels& orderLabels, QObject* parent = nullptr);

    void StateMachine(TStateMachine state); // one step
    void HandleAllReseated();
    void HandleSeatMovement(bool collectingJumps);
    void TurnOnOffSeat(int seatNumber, bool active, bool hard);
    void ToggleSeatOnOff(int seatNumber);
    void MaskSeats();
    void ClearOrderLabels();
    void ClearSeatStatusCompares();
    void StopTimers(); // before the driver goes

    // "JUMP: " or "INFO: " and, per team, one character per switch ("1" up), a blank after each.
    static QString SeatLine(const QString& prefix, const TJumpseatInterface& driver);

    void SetPrearmInterval(int milliseconds);
    void SetDisableSeatInterval(int milliseconds);

    TStateMachine CurrentState() const { return fCurrentState; }
    qint32 JumpsCollected() const { return fJumpsCollected; }
    TColor BackPanelColor() const { return fBackPanelColor; } // the colour flashed against Unarmed
    TColor ShownColor() const { return fShownColor; }         // what the back panel shows now
    bool SeatHardDisabled(int seatNumber) const;
    qint32 DisableSeatCounter(int seatNumber) const;
    QTimer* PrearmTimer() const { return fPrearmTimer; }
    QTimer* JumpTimer() const { return fJumpTimer; }
    QTimer* FlashTimer() const { return fFlashTimer; }
    QTimer* DisableSeatTimer() const { return fDisableSeatTimer; }

    // The timers' expiries; public so that tests run them without waiting.
    void PrearmTimerTimer();
    void JumpTimerTimer();
    void FlashTimerTimer();
    void DisableSeatTimerTimer();

private:
    void EnterUnarmed();
    void Unarmed();
    void EnterPrearmed();
    void Prearmed();
    void EnterArmed();
    void Armed();
    void CollectingJumps();
    void JumpsCollectedStep();
    void MoveSeat(int team, int sw, bool collectingJumps, quint8& jumpBits);
    void CountSitDown(int team, int sw, int seatNumber, bool up);
    void SetBackPanel(TEventColor which, bool flashing = false);
    void ShowColor(TColor colour);
    bool AllActiveSitting() const;
    int ScreenSeat(int team, int sw) const;
    static void CheckSeatNumber(int seatNumber);

    TLiteFMHost& fHost;
    TJumpseatInterface& fDriver;
    TAllSeats& fSeats;
    QWidget* fBackPanel = nullptr;
    TOrderLabels orderLabels{};

    TStateMachine fCurrentState = smEnterUnarmed;
    qint32 fJumpsCollected = 0;
    TColor fBackPanelColor = 0;
    TColor fShownColor = 0;
    TSeatStatus fSeatStatusCompares{};
    TSeatStatus fSeatStatusLast{};
    std::array<qint32, FM_SEATS + 1> fDisableSeatCounter{}; // [1..6]
    std::array<bool, FM_SEATS + 1> fSeatHardDisabled{};     // [1..6]

    QTimer* fPrearmTimer = nullptr;
    QTimer* fJumpTimer = nullptr;
    QTimer* fFlashTimer = nullptr;
    QTimer* fDisableSeatTimer = nullptr;
};

} // namespace LiteFM
