// The quizmaster's keys, the ARM button (also the console's), the scoreboard's pop-up menus and
// the captain choices. The master key is one input with three sources: a hold prepares the seats
// and the release arms them; a short tap while armed or after a jump works the clock.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "match/SelectNewCaptain.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>

namespace {
bool IsClockKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_C:
    case Qt::Key_T:
    case Qt::Key_F5: return true;
    case Qt::Key_3: return key.modifiers().testFlag(Qt::KeypadModifier);
    default: return false;
    }
}

bool CtrlShiftOnly(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

void PlayEventSound(TSoundType type)
{
    if (gSound)
        gSound->DoSound(type);
}
} // namespace

// The window sees every key before its controls, so the application's events pass through here.
void TMainForm::ConnectOperatorInput()
{
    qApp->installEventFilter(this);
    connect(nv_TimerClockStart, &QTimer::timeout, this, &TMainForm::nv_TimerClockStartTimer);
    if (fScoreboard.teamPopup)
        connect(fScoreboard.teamPopup, &QMenu::aboutToShow, this, &TMainForm::ui_MenuTeamPopupPopup);
    if (fScoreboard.quizzerPopup)
        connect(fScoreboard.quizzerPopup, &QMenu::aboutToShow, this, &TMainForm::ui_MenuQuizzerPopupPopup);
    if (fScoreboard.teamTimeout)
        connect(fScoreboard.teamTimeout, &QAction::triggered, this, &TMainForm::ui_menuTeamTimeoutClick);
    if (fScoreboard.quizzerCaptain)
        connect(fScoreboard.quizzerCaptain, &QAction::triggered, this, &TMainForm::ui_menuQuizzerCaptainClick);
    if (fScoreboard.quizzerCocaptain)
        connect(fScoreboard.quizzerCocaptain, &QAction::triggered, this, &TMainForm::ui_menuQuizzerCocaptainClick);
    for (QAction* item : {fScoreboard.quizzerCaptain, fScoreboard.quizzerCocaptain})
        if (item)
            item->setCheckable(true);
    if (fScoreboard.clockPopup) {
        fScoreboard.clockPopup->addSeparator();
        ui_menuOfficialTimeout = fScoreboard.clockPopup->addAction(QStringLiteral("Official time-out"));
        ui_menuOfficialTimeout->setObjectName(QStringLiteral("ui_menuOfficialTimeout"));
        connect(ui_menuOfficialTimeout, &QAction::triggered, this, &TMainForm::ui_menuOfficialTimeoutClick);
    }
}

// True when the event was taken and goes no further.
bool TMainForm::OperatorInputEvent(QObject* watched, QEvent* event)
{
    if (!fEngine)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return event->type() == QEvent::KeyPress ? FormKeyDown(key) : FormKeyUp(key);
    }
    case QEvent::WindowDeactivate:
        if (watched == this)
            ReleaseMasterKey();
        return false;
    case QEvent::EnabledChange:
    case QEvent::Hide:
        if (watched == ui_ButtonArm && !ArmUsable())
            ReleaseMasterKey();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second tap comes as a double click
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (watched == ui_ButtonArm) {
            if (event->type() != QEvent::MouseButtonRelease)
                ui_ButtonArmMouseDown();
            else
                ui_ButtonArmMouseUp();
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress && mouse.button() == Qt::RightButton)
            return OpenScoreboardPopup(watched, mouse.globalPosition().toPoint());
        return false;
    }
    default: return false;
    }
}

bool TMainForm::ArmUsable() const
{
    return ui_ButtonArm->isEnabled() && ui_ButtonArm->isVisible();
}

// The release went elsewhere (another window took the keyboard, ARM went away): without this the
// key would count as held for good and every later press would be ignored.
void TMainForm::ReleaseMasterKey()
{
    masterDown = false;
    fSpacePressTaken = false;
    fArmPressTaken = false;
    nv_TimerClockStart->stop();
}

bool TMainForm::FormKeyDown(const QKeyEvent& key)
{
    if (fEngine->GetOperatingState() == osMatchOver)
        return false;
    // A held key repeats; only the first press counts.
    if (key.isAutoRepeat())
        return key.key() == Qt::Key_Space;
    if (!masterDown) {
        if (ArmUsable())
            ui_ButtonArm->setFocus();
        // Elsewhere these letters are typed into the pages' edits.
        if (IsClockKey(key)) {
            if (ui_PagerMain->currentWidget() != ui_PageScoreboard)
                return false;
            HandleClockKey();
            return true;
        }
        if (key.key() == Qt::Key_D && CtrlShiftOnly(key)) {
            ToggleDebugPage();
            return true;
        }
        if (key.key() == Qt::Key_S && CtrlShiftOnly(key)) {
            SetSuperUser();
            return true;
        }
        if (key.key() == Qt::Key_Space) {
            if (!ArmUsable())
                return false;
            const TOperatingState state = fEngine->GetOperatingState();
            if (state == osArmed || state == osJumped) {
                if (fEngine->SpacebarLockedOut())
                    return true;
                nv_TimerClockStart->start();
            } else {
                HandleMasterKey(true);
            }
            fSpacePressTaken = true;
            return true;
        }
    }
    if (key.key() == Qt::Key_F11) {
        // Re-making the window mid-hold would lose the master key's release.
        if (!masterDown)
            ToggleFullScreenMode();
        return true;
    }
    return masterDown;
}

bool TMainForm::FormKeyUp(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Space)
        return false;
    if (key.isAutoRepeat())
        return true;
    // After the match only a click on "Next Match" starts the next one, never the keyboard.
    if (!ArmUsable() || !fSpacePressTaken || fEngine->GetOperatingState() == osMatchOver) {
        fSpacePressTaken = false;
        return ArmUsable();
    }
    fSpacePressTaken = false;
    if (nv_TimerClockStart->isActive()) {
        nv_TimerClockStart->stop();
        HandleClockKey();
    } else {
        HandleMasterKey(false);
    }
    return true;
}

void TMainForm::ToggleDebugPage()
{
    const int tab = ui_PagerMatchControl->indexOf(ui_PageDebug);
    const bool show = !ui_PagerMatchControl->isTabVisible(tab);
    ui_PagerMatchControl->setTabVisible(tab, show);
    ui_PagerMatchControl->setCurrentIndex(show ? tab : 0);
}

// The console's button reaches here too, also while ARM is disabled ("Choose Captains",
// "Place quizzers"): it counts only while the on-screen button could be pressed.
void TMainForm::ui_ButtonArmMouseDown()
{
    fArmPressTaken = false;
    if (!ui_ButtonArm->isEnabled())
        return;
    const TOperatingState state = fEngine->GetOperatingState();
    if (state == osMatchOver) {
        fArmPressTaken = true;
        return;
    }
    if (state == osArmed || state == osJumped)
        nv_TimerClockStart->start();
    else
        HandleMasterKey(true);
    fArmPressTaken = true;
}

void TMainForm::ui_ButtonArmMouseUp()
{
    if (!fArmPressTaken || !ui_ButtonArm->isEnabled()) {
        fArmPressTaken = false;
        return;
    }
    fArmPressTaken = false;
    if (fEngine->GetOperatingState() != osMatchOver && nv_TimerClockStart->isActive()) {
        nv_TimerClockStart->stop();
        HandleClockKey();
        return;
    }
    nv_TimerClockStart->stop();
    HandleMasterKey(false);
}

void TMainForm::nv_TimerClockStartTimer()
{
    nv_TimerClockStart->stop();
    if (!fEngine->GetRulingControl().GetVisible())
        HandleMasterKey(true);
}

void TMainForm::HandleMasterKey(bool pressed)
{
    masterDown = pressed;
    fEngine->SetTestingSeats(false);
    if (fEngine->GetOperatingState() == osMatchOver) {
        // A tournament goes on with the room's next match; a single match starts afresh.
        if (fEngine->GetTournamentMode() && gSchedule)
            gSchedule->PlayNextMatch();
        else if (!fEngine->GetTournamentMode())
            fEngine->StartSingleMatch();
        fEngine->SetArmedState(asUnarmed);
        return;
    }
    const bool rulingShown = fEngine->GetRulingControl().GetVisible();
    if (pressed) {
        if (!rulingShown) {
            ui_ButtonArm->setText(QStringLiteral("Release to ARM"));
            fEngine->SetClock(gRules->generalJumpDuration(), clockJump, false);
        }
        fEngine->MaskSeats();
        if (gJumpseats)
            gJumpseats->AdjustSeats();
        fEngine->SetOperatingState(osAdjustSeats);
        PlayEventSound(stAdjustSeats);
        return;
    }
    if (rulingShown)
        return;
    fEngine->MaskSeats();
    fEngine->SetArmedState(asArmed);
    PlayEventSound(stArmed);
}

void TMainForm::HandleClockKey()
{
    QTimer* seconds = fScoreboard.secondsTimer;
    switch (fEngine->GetClockState()) {
    case clockNone: return;
    case clockJump:
        seconds->start();
        fEngine->SetArmedState(asClockArmed);
        break;
    case clockAnswer:
        if (!seconds->isActive()) {
            fEngine->SetClock(gRules->GetTimeToAnswerClock(), clockAnswer, true);
            if (gMicrophone)
                gMicrophone->StartRecording(gRules->currentQuestionIndex() + 1);
        } else {
            if (gMicrophone)
                gMicrophone->StopRecording();
            fEngine->SetClock(gRules->GetTimeToAnswerClock(), clockAnswer, false);
        }
        break;
    case clockAppeal:
    case clockRebuttal:
        if (seconds->isActive())
            seconds->stop();
        else
            seconds->start();
        fEngine->SetArmedState(asClockUnarmed);
        break;
    default: break;
    }
    PlayEventSound(stClockStart);
}

// The picture's position counts only good switches. A position past the team's good switches
// names no seat, and nothing is sent: the box would otherwise hear of a sixth seat or of none.
void TMainForm::ForceJump()
{
    if (!gJumpseats)
        return;
    gJumpseats->UnArmSeats();
    const qint32 team = fEngine->GetMousedOverTeamNum();
    const qint32 position = fEngine->GetMousedOverSeat();
    if (team < 1 || team > MAX_TEAMS_SUPPORTED_BY_BOX || position < 1)
        return;
    const bool leftToRight = gJumpseats->GetSeatsOrderedLtoR(team);
    qint32 count = 0;
    for (int step = 0; step < MAX_SEATS_PER_TEAM; ++step) {
        const int seat = leftToRight ? step + 1 : MAX_SEATS_PER_TEAM - step;
        if (gJumpseats->GetBadSwitch(team, seat))
            continue;
        if (++count < position)
            continue;
        const auto bit = quint8(1u << (seat - 1));
        TFourBytes word;
        quint8* bytes[] = {&word.b1, &word.b2, &word.b3, &word.b4};
        *bytes[team - 1] = bit;
        gJumpseats->HandleForcedJump(word);
        return;
    }
}

// A right press over a score panel, a seat picture, the question box or the clock box opens its
// menu where the mouse is; the engine learns first whose menu it is. The controls were made for
// a team, which a swap may have moved to another place, as a left press knows too.
bool TMainForm::OpenScoreboardPopup(QObject* watched, const QPoint& globalPos)
{
    QMenu* menu = nullptr;
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX && !menu; ++t) {
        const TScoreboardTeam& team = fScoreboard.teams[size_t(t - 1)];
        if (watched == team.scorePanel) {
            fEngine->SetMousedOverTeamNum(fEngine->PlaceOfTeam(t));
            fEngine->SetMousedOverSeat(-1);
            menu = fScoreboard.teamPopup;
        }
        for (int s = 1; s <= MAX_SEATS_PER_TEAM && !menu; ++s)
            if (watched == team.seats[size_t(s - 1)] || watched == team.seats3D[size_t(s - 1)]) {
                fEngine->SetMousedOverTeamNum(fEngine->PlaceOfTeam(t));
                fEngine->SetMousedOverSeat(s);
                menu = fScoreboard.quizzerPopup;
            }
    }
    if (!menu && watched == fScoreboard.questionPanel)
        menu = fScoreboard.questionPopup;
    if (!menu && watched == fScoreboard.clockPanel)
        menu = fScoreboard.clockPopup;
    if (!menu)
        return false;
    menu->popup(globalPos);
    return true;
}

void TMainForm::ui_MenuTeamPopupPopup()
{
    const qint32 team = fEngine->GetMousedOverTeamNum();
    const bool hasTeam = gSS && team >= 1 && team <= gSS->GetTotalTeams();
    fScoreboard.teamTimeout->setEnabled(hasTeam && gSS->GetTeamTimeoutsLeftFromSeats(team) > 0);
    fEngine->EnableTeamPopup(fEngine->GetOperatingState() != osArmed && !fEngine->GetRulingControl().GetVisible());
}

void TMainForm::ui_menuTeamTimeoutClick()
{
    fEngine->ManageMatchEvents(meTimeout, fEngine->GetMousedOverTeamNum(), fEngine->GetMousedOverSeat());
}

void TMainForm::ui_menuOfficialTimeoutClick()
{
    fEngine->ManageMatchEvents(meTimeout, 0, 0);
}

void TMainForm::ui_MenuQuizzerPopupPopup()
{
    fScoreboard.quizzerCaptain->setChecked(false);
    fScoreboard.quizzerCocaptain->setChecked(false);
    const qint32 team = fEngine->GetMousedOverTeamNum();
    const qint32 seat = fEngine->GetMousedOverSeat();
    if (gSS && team >= 1 && team <= gSS->GetTotalTeams() && seat >= 1 && seat <= MAX_SEATS_PER_TEAM &&
        gSeats->GetQuizzerOccupied(team, seat)) {
        const TQuizzerRank rank = gSS->GetQuizzerRankFromSeats(team, seat);
        fScoreboard.quizzerCaptain->setChecked(rank == rankCaptain);
        fScoreboard.quizzerCocaptain->setChecked(rank == rankCoCaptain);
    }
    fEngine->EnableQuizzerPopup(fEngine->GetOperatingState() != osArmed && !fEngine->GetRulingControl().GetVisible());
}

void TMainForm::ui_menuQuizzerCaptainClick()
{
    MakeQuizzerRank(rankCaptain);
}

void TMainForm::ui_menuQuizzerCocaptainClick()
{
    MakeQuizzerRank(rankCoCaptain);
}

// The team's holder of the rank, if any, goes back to the quizzers; an empty seat takes no rank.
void TMainForm::MakeQuizzerRank(TQuizzerRank rank)
{
    const qint32 team = fEngine->GetMousedOverTeamNum();
    const qint32 seat = fEngine->GetMousedOverSeat();
    if (!gSS || team < 1 || team > gSS->GetTotalTeams() || seat < 1 || seat > MAX_SEATS_PER_TEAM ||
        !gSeats->GetQuizzerOccupied(team, seat))
        return;
    const qint32 seats = std::min<qint32>(gRules->generalMaxActiveQuizzers(), MAX_SEATS_PER_TEAM);
    for (int s = 1; s <= seats; ++s) {
        if (!gSeats->GetQuizzerOccupied(team, s))
            continue;
        if (gSeats->GetQuizzerRank(team, s) == rank) {
            gSeats->SetQuizzerRank(team, s, rankQuizzer);
            gSeats->SetQuizzerActive(team, s, true);
        }
        if (gSS->GetQuizzerRankFromSeats(team, s) == rank)
            gSS->SetQuizzerRankFromSeats(team, s, rankQuizzer);
    }
    gSeats->SetQuizzerRank(team, seat, rank);
    gSS->SetQuizzerRankFromSeats(team, seat, rank);
    gSeats->SetQuizzerActive(team, seat, true);
    CaptainsTest();
}

void TMainForm::CaptainsTest()
{
    if (fEngine->CaptainsComplete())
        fEngine->SetArmedState(asUnarmed);
    else
        fEngine->SetArmedState(asAwaitingCaptain);
}

void TMainForm::customEvent(QEvent* event)
{
    if (event->type() == TUpdateCaptainEvent::TYPE) {
        const auto* choice = static_cast<TUpdateCaptainEvent*>(event);
        WMUpdateCaptain(choice->GetTeamNum(), choice->GetSeat());
        return;
    }
    QMainWindow::customEvent(event);
}

// The dialog's answer may come after the match moved on: a team or seat that holds no quizzer
// now is not made captain.
void TMainForm::WMUpdateCaptain(qint32 teamNum, qint32 seat)
{
    if (!fEngine || !gSS || teamNum < 1 || teamNum > gSS->GetTotalTeams() || seat < 1 || seat > MAX_SEATS_PER_TEAM ||
        !gSeats->GetQuizzerOccupied(teamNum, seat))
        return;
    gSeats->SetQuizzerRank(teamNum, seat, rankCaptain);
    gSS->SetQuizzerRankFromSeats(teamNum, seat, rankCaptain);
    gSeats->SetQuizzerActive(teamNum, seat, true);
    CaptainsTest();
}
