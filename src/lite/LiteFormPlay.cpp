// The operating cycle of the lite window: the master key, the clocks, the lamps and the sounds.
#include "lite/LiteForm.h"
#include "lite/LiteLED.h"
#include "lite/LiteSwitch.h"
#include "seatbox/AudioOutput.h"
#include "seatbox/JumpseatInterface.h"
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace Lite {

void TPelloraForm::setArmBtn(const QString& caption, TColor color)
{
    fArmColor = color;
    const QColor face = QColor::fromRgb(ColorToRgb(color));
    armBtn->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid #404040; "
                                         "border-radius: 6px; } QPushButton:pressed { background-color: %2; } "
                                         "QPushButton:disabled { color: #909090; }")
                              .arg(face.name(), face.darker(125).name()));
    setArmCaption(caption);
}

// The captions are long; the button breaks them over lines as the original glow button did.
void TPelloraForm::setArmCaption(const QString& caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("CLOCK "), QStringLiteral("CLOCK\n"));
    armBtn->setText(shown);
    armBtn->setAccessibleName(caption);
}

void TPelloraForm::SetToUnarmedState()
{
    setArmBtn(QStringLiteral("Press to ARM"), COLOR_ARM_NORMAL);
    SetClock(0, clockNone, false);
    if (fJumpseats)
        fJumpseats->UnArmSeats();
    maskSeats();
    operatingState = osUnArmed;
}

void TPelloraForm::HandleMasterKey(bool down)
{
    if (down) {
        masterDown = true;
        setArmCaption(QStringLiteral("Release to ARM"));
        if (fJumpClock->isChecked())
            SetClock(fJumpTime->value(), clockJump, false);
        else
            SetClock(-1, clockNone, false);
        DoSound(lsClick);
        maskSeats();
        if (fJumpseats)
            fJumpseats->AdjustSeats();
        operatingState = osAdjustSeats;
        return;
    }
    masterDown = false;
    for (int team = 1; team <= qMin(fTeams->value(), TOTAL_TEAMS); ++team)
        for (int seat = 1; seat <= TEAM_VISUAL_SEATS; ++seat)
            tv[size_t(team - 1)].SetLEDStatus(seat, false);
    maskSeats();
    SetToArmedState();
}

void TPelloraForm::SetToArmedState()
{
    setArmBtn(QStringLiteral("Tap for CLOCK ** ARMED **"), COLOR_ARM_ARMED);
    operatingState = osArmed;
    UncheckSeatTest();
    if (fJumpseats)
        fJumpseats->ArmSeats();
}

void TPelloraForm::SetToJumpedState()
{
    SetClock(fAnswerTime->value(), clockAnswer, false);
    setArmBtn(QStringLiteral("Tap for CLOCK Hold to ARM"), COLOR_ARM_NORMAL);
    operatingState = osJumped;
}

void TPelloraForm::HandleClockKey()
{
    switch (clockState) {
    case clockJump:
        StartClock();
        setArmBtn(QStringLiteral("Tap for CLOCK"), COLOR_ARM_ARMED);
        break;
    case clockAnswer:
        if (secondsTimer->isActive())
            SetClock(fAnswerTime->value(), clockAnswer, false);
        else
            StartClock();
        break;
    default: break;
    }
    if (clockState != clockNone)
        DoSound(lsClick);
}

// Unarmed or adjusting, the key acts at once; armed or after a jump, it waits to see whether
// it is a tap (the clock) or a hold (re-arm).
void TPelloraForm::MasterKeyPress()
{
    if (operatingState == osUnArmed || operatingState == osAdjustSeats)
        HandleMasterKey(true);
    else
        clockStartTimer->start();
}

void TPelloraForm::MasterKeyRelease()
{
    if (clockStartTimer->isActive()) {
        clockStartTimer->stop();
        HandleClockKey();
    } else
        HandleMasterKey(false);
}

void TPelloraForm::ClockStartTimerTimer()
{
    HandleMasterKey(true);
}

// --- the clock ---------------------------------------------------------------------------

void TPelloraForm::ShowClock(qint32 value)
{
    ClockLabel->display(QStringLiteral("%1").arg(qMax(0, value), 2));
}

void TPelloraForm::SetClock(qint32 value, TClockState state, bool start)
{
    ShowClock(value);
    secondsRemaining = value;
    clockResetValue = value;
    clockState = state;
    if (start)
        secondsTimer->start();
    else
        secondsTimer->stop();
    UpdateClockMenu();
}

void TPelloraForm::StartClock()
{
    secondsTimer->start();
    UpdateClockMenu();
}

void TPelloraForm::UpdateClockMenu()
{
    const bool running = secondsTimer->isActive();
    fClockMenuStart->setText(running ? QStringLiteral("Pause") : QStringLiteral("Start"));
    fClockMenuStart->setEnabled(clockState != clockNone);
    fClockMenuReset->setEnabled(clockState != clockNone && running);
}

void TPelloraForm::SecondsTimerTimer()
{
    --secondsRemaining;
    ShowClock(secondsRemaining);
    if (secondsRemaining > 0)
        return;
    DoSound(lsBuzz);
    secondsTimer->stop();
    if (clockState == clockJump)
        SetToUnarmedState(); // nobody jumped in time
    else if (clockState == clockAnswer)
        SetClock(fAnswerTime->value(), clockAnswer, false);
    else
        UpdateClockMenu();
}

void TPelloraForm::ClockMenuSecondsClick(int seconds)
{
    SetClock(seconds, clockOTHER, true);
}

void TPelloraForm::ClockMenuStartClick()
{
    if (clockState == clockNone)
        return;
    if (secondsTimer->isActive()) {
        secondsTimer->stop();
        fClockMenuStart->setText(QStringLiteral("Resume"));
    } else {
        secondsTimer->start();
        fClockMenuStart->setText(QStringLiteral("Pause"));
        fClockMenuReset->setEnabled(true);
    }
}

void TPelloraForm::ClockMenuResetClick()
{
    switch (clockState) {
    case clockJump: SetClock(fJumpTime->value(), clockJump, false); break;
    case clockAnswer: SetClock(fAnswerTime->value(), clockAnswer, false); break;
    case clockOTHER: SetClock(clockResetValue, clockOTHER, false); break;
    default: return;
    }
    fClockMenuStart->setText(QStringLiteral("Start"));
    fClockMenuReset->setEnabled(false);
}

// --- seats and lamps ---------------------------------------------------------------------

// The box numbers a right-to-left team's seats from the other end of the string.
void TPelloraForm::maskSeats()
{
    if (!fJumpseats)
        return;
    TSeatStatus mask{};
    const int pads = qMin(fJumpseats->GetPadsPerString(), TEAM_VISUAL_SEATS);
    for (int team = 1; team <= qMin(fJumpseats->GetTotalTeams(), TOTAL_TEAMS); ++team)
        for (int k = 1; k <= pads; ++k) {
            const int position = fJumpseats->GetSeatsOrderedLtoR(team) ? k : pads - k + 1;
            mask[size_t(team)][size_t(position)] = tv[size_t(team - 1)].SwitchIsON(k);
        }
    fJumpseats->UpdateSeatMask(mask);
}

void TPelloraForm::UpdateLEDs()
{
    const TSeatStatus& status = fJumpseats->SeatStatus();
    const int pads = qMin(fJumpseats->GetPadsPerString(), TEAM_VISUAL_SEATS);
    int satOn = 0; // the last lamp that went dark: that seat was sat on
    for (int team = 1; team <= qMin(fJumpseats->GetTotalTeams(), TOTAL_TEAMS); ++team) {
        TTeamVisual& visual = tv[size_t(team - 1)];
        for (int k = 1; k <= pads; ++k) {
            const int physical = fJumpseats->GetSeatsOrderedLtoR(team) ? k : pads - k + 1;
            const bool lit = status[size_t(team)][size_t(physical)] && visual.SwitchIsON(k);
            if (visual.GetLEDStatus(k) && !lit)
                satOn = k;
            visual.SetLEDStatus(k, lit);
        }
    }
    if (fOneManSeatTest->isChecked() && satOn > 0)
        DoSound(lsPadOne - 1 + satOn);
}

void TPelloraForm::HandleJump(TJumpseatInterface*)
{
    UpdateLEDs();
    DoSound(lsJump);
    if (operatingState == osArmed)
        SetToJumpedState();
}

void TPelloraForm::HandleSeatInfo(TJumpseatInterface* sender)
{
    UpdateLEDs();
    if (!fPages->isTabVisible(lpDebug))
        return;
    QString line;
    for (int team = 1; team <= qMin(sender->GetTotalTeams(), TOTAL_TEAMS); ++team) {
        for (int sw = 1; sw <= qMin(sender->GetSeatsPerTeam(), TEAM_VISUAL_SEATS); ++sw)
            line += sender->SeatStatus()[size_t(team)][size_t(sw)] ? QLatin1Char('1') : QLatin1Char('0');
        line += QLatin1Char(' ');
    }
    AddDebugLine(line);
}

// Played from the file each time, relative to the program folder (the current directory); a
// missing file plays nothing.
void TPelloraForm::DoSound(int index)
{
    if (index < 0 || index >= TOTAL_LITE_SOUNDS || !*LITE_SOUND_FILES[size_t(index)])
        return;
    QFile file(QStringLiteral("sounds/") + QString::fromLatin1(LITE_SOUND_FILES[size_t(index)]));
    if (file.open(QIODevice::ReadOnly))
        fAudio->PlayWave(file.readAll());
}

// --- keys and clicks ---------------------------------------------------------------------

bool TPelloraForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ClockLabel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        HandleClockKey();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || fClosed)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    return event->type() == QEvent::KeyPress ? HandleKeyPress(key) : HandleKeyRelease(key);
}

bool TPelloraForm::HandleKeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Space && fSpaceHeld)
        return true; // the key repeating while held
    if (masterDown)
        return true;
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_D && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ToggleDebugTab();
        return true;
    }
    if (key->key() == Qt::Key_Space && !key->isAutoRepeat() && armBtn->isVisible() && armBtn->isEnabled() &&
        !armBtn->isDown()) {
        fSpaceHeld = true;
        MasterKeyPress();
        return true;
    }
    if ((key->key() == Qt::Key_C || key->key() == Qt::Key_T) && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        HandleClockKey();
        return true;
    }
    return false;
}

bool TPelloraForm::HandleKeyRelease(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Space || !fSpaceHeld)
        return false;
    if (!key->isAutoRepeat()) {
        fSpaceHeld = false;
        MasterKeyRelease();
    }
    return true;
}

} // namespace Lite
