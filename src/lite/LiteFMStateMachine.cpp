#include "lite/LiteFMStateMachine.h"
#include "common/PelloraError.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace LiteFM {

namespace {
QTimer* MakeTimer(QObject* parent, const char* name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setTimerType(Qt::PreciseTimer); // coarse timers fire up to 5 % early or late
    timer->setInterval(interval);
    return timer;
}
} // namespace

TLiteFMStateMachine::TLiteFMStateMachine(TLiteFMHost& host, TJumpseatInterface& driver, TAllSeats& seats,
                                         QWidget* backPanel, const TOrderLabels& labels, QObject* parent)
    : QObject(parent), fHost(host), fDriver(driver), fSeats(seats), fBackPanel(backPanel), orderLabels(labels)
{
    fPrearmTimer = MakeTimer(this, "PrearmTimer", 0);
    fJumpTimer = MakeTimer(this, "JumpTimer", JUMP_TIMER_INTERVAL);
    fFlashTimer = MakeTimer(this, "FlashTimer", FLASH_TIMER_INTERVAL);
    fDisableSeatTimer = MakeTimer(this, "DisableSeatTimer", 1000);
    connect(fPrearmTimer, &QTimer::timeout, this, &TLiteFMStateMachine::PrearmTimerTimer);
    connect(fJumpTimer, &QTimer::timeout, this, &TLiteFMStateMachine::JumpTimerTimer);
    connect(fFlashTimer, &QTimer::timeout, this, &TLiteFMStateMachine::FlashTimerTimer);
    connect(fDisableSeatTimer, &QTimer::timeout, this, &TLiteFMStateMachine::DisableSeatTimerTimer);
    ClearSeatStatusCompares();
}

void TLiteFMStateMachine::SetPrearmInterval(int milliseconds)
{
    fPrearmTimer->setInterval(milliseconds);
}

void TLiteFMStateMachine::SetDisableSeatInterval(int milliseconds)
{
    fDisableSeatTimer->setInterval(milliseconds);
}

void TLiteFMStateMachine::StopTimers()
{
    for (QTimer* timer : {fPrearmTimer, fJumpTimer, fFlashTimer, fDisableSeatTimer})
        timer->stop();
}

// --- the machine ---------------------------------------------------------------------------

void TLiteFMStateMachine::StateMachine(TStateMachine state)
{
    fCurrentState = state;
    fHost.WriteDebug(QStringLiteral("TPelloraForm.StateMachine(%1)").arg(int(state)));
    switch (state) {
    case smEnterUnarmed: EnterUnarmed(); break;
    case smUnarmed: Unarmed(); break;
    case smEnterPrearmed: EnterPrearmed(); break;
    case smPrearmed: Prearmed(); break;
    case smEnterArmed: EnterArmed(); break;
    case smArmed: Armed(); break;
    case smEnterCollectingJumps: fCurrentState = smCollectingJumps; break;
    case smCollectingJumps: CollectingJumps(); break;
    case smJumpsCollected: JumpsCollectedStep(); break;
    }
}

// A restart from any state (device change, pad type, all reseated) also ends the pause, the
// collection window and the flashing of the state it leaves: a prearm timer left running would
// arm the box while quizzers stand, and the back panel would go on flashing while unarmed.
void TLiteFMStateMachine::EnterUnarmed()
{
    fPrearmTimer->stop();
    fJumpTimer->stop();
    fFlashTimer->stop();
    ClearOrderLabels();
    ClearSeatStatusCompares();
    MaskSeats();
    fDriver.AdjustSeats();
    SetBackPanel(ecUnarmed);
    fCurrentState = smUnarmed;
}

void TLiteFMStateMachine::Unarmed()
{
    HandleSeatMovement(false);
    if (AllActiveSitting())
        StateMachine(smEnterPrearmed);
}

void TLiteFMStateMachine::EnterPrearmed()
{
    if (fPrearmTimer->interval() == 0) {
        StateMachine(smEnterArmed);
        return;
    }
    fPrearmTimer->start();
    SetBackPanel(ecPrearm, true);
    fFlashTimer->start();
    fCurrentState = smPrearmed;
    fHost.PlaySound(sfmPrearm);
}

void TLiteFMStateMachine::Prearmed()
{
    HandleSeatMovement(false);
    if (AllActiveSitting())
        return;
    fPrearmTimer->stop();
    fFlashTimer->stop();
    SetBackPanel(ecUnarmed);
    fCurrentState = smUnarmed;
}

void TLiteFMStateMachine::EnterArmed()
{
    fJumpsCollected = 0;
    fFlashTimer->stop();
    SetBackPanel(ecArmed);
    fDriver.UnArmSeats();
    MaskSeats();
    ClearSeatStatusCompares();
    fDriver.SetJumpsToCollect(qMin(fSeats.GetTotalActive(), FM_MAX_JUMPS));
    fDriver.SetLockPrejump(fHost.LockPrejump());
    fDriver.ArmSeats();
    fCurrentState = smArmed;
    fHost.PlaySound(sfmArmed);
}

// The first report after arming.
void TLiteFMStateMachine::Armed()
{
    fJumpsCollected = 1;
    HandleSeatMovement(true);
    fHost.PlaySound(sfmJump);
    if (fSeats.GetTotalActive() < 2) {
        fFlashTimer->start();
        StateMachine(smJumpsCollected);
        return;
    }
    SetBackPanel(ecCollecting, true);
    fFlashTimer->start();
    StateMachine(smEnterCollectingJumps);
}

void TLiteFMStateMachine::CollectingJumps()
{
    ++fJumpsCollected;
    if (fJumpsCollected <= FM_MAX_JUMPS) {
        if (!fJumpTimer->isActive())
            fJumpTimer->start();
        HandleSeatMovement(true);
    }
    if (fJumpsCollected == FM_MAX_JUMPS || fJumpsCollected == fSeats.GetTotalActive())
        StateMachine(smJumpsCollected);
}

// The flash timer runs only on the first entry, straight from collecting.
void TLiteFMStateMachine::JumpsCollectedStep()
{
    if (fFlashTimer->isActive()) {
        fFlashTimer->stop();
        SetBackPanel(ecCollected, true);
        ClearSeatStatusCompares();
        MaskSeats();
        fDriver.AdjustSeats();
        return;
    }
    fJumpTimer->stop();
    HandleSeatMovement(false);
    if (AllActiveSitting())
        StateMachine(smEnterUnarmed);
}

void TLiteFMStateMachine::HandleAllReseated()
{
    fFlashTimer->stop();
    StateMachine(smEnterUnarmed);
}

// --- timers --------------------------------------------------------------------------------

void TLiteFMStateMachine::PrearmTimerTimer()
{
    fPrearmTimer->stop();
    StateMachine(smEnterArmed);
}

void TLiteFMStateMachine::JumpTimerTimer()
{
    fJumpTimer->stop();
    StateMachine(smJumpsCollected);
}

void TLiteFMStateMachine::FlashTimerTimer()
{
    const TColor unarmed = fHost.EventColor(ecUnarmed);
    ShowColor(fShownColor == unarmed ? fBackPanelColor : unarmed);
}

void TLiteFMStateMachine::DisableSeatTimerTimer()
{
    fDisableSeatTimer->stop();
    fDisableSeatCounter.fill(0);
}

// --- seats ---------------------------------------------------------------------------------

int TLiteFMStateMachine::ScreenSeat(int team, int sw) const
{
    return fDriver.GetSeatsOrderedLtoR(team) ? sw : FM_PADS - sw + 1;
}

bool TLiteFMStateMachine::AllActiveSitting() const
{
    return fSeats.GetTotalEnabledSitting() == fSeats.GetTotalActive();
}

void TLiteFMStateMachine::HandleSeatMovement(bool collectingJumps)
{
    fHost.WriteDebug(QStringLiteral("TPelloraForm.HandleSeatMovement(collectingJumps: boolean)"));
    const int teams = qBound(0, fDriver.GetTotalTeams(), FM_TEAMS);
    for (int team = 1; team <= teams; ++team) {
        quint8 jumpBits = 0;
        for (int sw = 1; sw <= FM_PADS; ++sw)
            MoveSeat(team, sw, collectingJumps, jumpBits);
        fSeats.GetSeats(team).ProcessJump(jumpBits, false);
    }
}

void TLiteFMStateMachine::MoveSeat(int team, int sw, bool collectingJumps, quint8& jumpBits)
{
    const bool up = fDriver.GetSeatStatus(team, sw);
    const int seat = ScreenSeat(team, sw);
    bool& numbered = fSeatStatusCompares[team][sw];
    if (up || numbered) {
        jumpBits |= quint8(1u << (seat - 1));
        QLabel* label = orderLabels[team - 1][seat - 1];
        if (collectingJumps && fSeats.GetQuizzerActive(team, seat) && up != numbered && label->text().isEmpty()) {
            numbered = true;
            label->setText(QString::number(fJumpsCollected));
            label->setVisible(true);
        }
    } else if (!collectingJumps) {
        const int seatNumber = (team - 1) * FM_PADS + seat;
        TurnOnOffSeat(seatNumber, true, false);
        CountSitDown(team, sw, seatNumber, up);
    }
    fSeatStatusLast[team][sw] = up;
}

// A quick series of sit-downs on one pad switches its seat off.
void TLiteFMStateMachine::CountSitDown(int team, int sw, int seatNumber, bool up)
{
    const bool satDown = up != fSeatStatusLast[team][sw];
    if (fDisableSeatTimer->isActive()) {
        if (!satDown)
            return;
        if (++fDisableSeatCounter[seatNumber] >= fHost.ClicksToDisable()) {
            fDisableSeatTimer->stop();
            TurnOnOffSeat(seatNumber, false, false);
        }
    } else if (satDown) {
        fDisableSeatCounter.fill(0);
        fDisableSeatCounter[seatNumber] = 1;
        fDisableSeatTimer->start();
    }
}

void TLiteFMStateMachine::CheckSeatNumber(int seatNumber)
{
    if (seatNumber < 1 || seatNumber > FM_SEATS)
        throw EPelloraError("Error accessing seat. Index of seat out of bounds.");
}

void TLiteFMStateMachine::TurnOnOffSeat(int seatNumber, bool active, bool hard)
{
    CheckSeatNumber(seatNumber);
    if (!active && fSeats.GetTotalActive() <= 1)
        return; // the last active seat stays on
    if (!hard && fSeatHardDisabled[seatNumber])
        return;
    const int team = (seatNumber - 1) / FM_PADS + 1;
    const int seat = (seatNumber - 1) % FM_PADS + 1;
    if (fSeats.GetQuizzerActive(team, seat) == active)
        return;
    fSeats.SetQuizzerStanding(team, seat, false);
    fSeats.SetQuizzerActive(team, seat, active);
    fHost.PlaySound(active ? sfmActivate : sfmDeactivate);
    if (hard)
        fSeatHardDisabled[seatNumber] = !active;
}

void TLiteFMStateMachine::ToggleSeatOnOff(int seatNumber)
{
    CheckSeatNumber(seatNumber);
    const int team = (seatNumber - 1) / FM_PADS + 1;
    const int seat = (seatNumber - 1) % FM_PADS + 1;
    TurnOnOffSeat(seatNumber, !fSeats.GetQuizzerActive(team, seat), true);
}

bool TLiteFMStateMachine::SeatHardDisabled(int seatNumber) const
{
    CheckSeatNumber(seatNumber);
    return fSeatHardDisabled[seatNumber];
}

qint32 TLiteFMStateMachine::DisableSeatCounter(int seatNumber) const
{
    CheckSeatNumber(seatNumber);
    return fDisableSeatCounter[seatNumber];
}

void TLiteFMStateMachine::MaskSeats()
{
    fHost.WriteDebug(QStringLiteral("TPelloraForm.MaskSeats"));
    TSeatStatus mask{};
    const int teams = qBound(0, fDriver.GetTotalTeams(), FM_TEAMS);
    for (int team = 1; team <= teams; ++team)
        for (int k = 1; k <= FM_PADS; ++k)
            mask[team][fDriver.GetSeatsOrderedLtoR(team) ? k : FM_PADS - k + 1] = fSeats.GetQuizzerActive(team, k);
    fDriver.UpdateSeatMask(mask);
}

void TLiteFMStateMachine::ClearOrderLabels()
{
    for (const auto& team : orderLabels)
        for (QLabel* label : team) {
            label->clear();
            label->setVisible(false);
        }
}

void TLiteFMStateMachine::ClearSeatStatusCompares()
{
    for (TSeatRow& row : fSeatStatusCompares)
        row.fill(false);
    for (TSeatRow& row : fSeatStatusLast)
        row.fill(true);
}

QString TLiteFMStateMachine::SeatLine(const QString& prefix, const TJumpseatInterface& driver)
{
    QString line = prefix;
    const int teams = qBound(0, driver.GetTotalTeams(), MAX_TEAMS_SUPPORTED_BY_BOX);
    const int seats = qBound(0, driver.GetSeatsPerTeam(), MAX_SEATS_PER_TEAM);
    for (int team = 1; team <= teams; ++team) {
        for (int sw = 1; sw <= seats; ++sw)
            line += driver.GetSeatStatus(team, sw) ? QLatin1Char('1') : QLatin1Char('0');
        line += QLatin1Char(' ');
    }
    return line;
}

// --- back panel ----------------------------------------------------------------------------

void TLiteFMStateMachine::SetBackPanel(TEventColor which, bool flashing)
{
    const TColor colour = fHost.EventColor(which);
    if (flashing)
        fBackPanelColor = colour;
    ShowColor(colour);
}

void TLiteFMStateMachine::ShowColor(TColor colour)
{
    fShownColor = colour;
    if (!fBackPanel)
        return;
    QPalette palette = fBackPanel->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(ColorToRgb(colour))));
    fBackPanel->setPalette(palette);
    fBackPanel->setAutoFillBackground(true);
}

} // namespace LiteFM
