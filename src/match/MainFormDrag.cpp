// Seating by drag and drop on the scoreboard: bench names onto seat pictures, pictures and active
// names back onto the lists, and one score panel onto another to swap the two teams' places.
// Every drag carries the source control's object name and tag, so a drop is told apart from
// anything another program drags over the window.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "platform/Dialogs.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/TeamOfSeats.h"
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {
qint32 TagOf(const QWidget* control)
{
    return control ? control->property("tag").toInt() : 0;
}

bool IsList(const QWidget* control)
{
    return qobject_cast<const QTreeWidget*>(control) != nullptr;
}

bool IsPicture(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) != nullptr && TagOf(control) > 10 && TagOf(control) % 10 >= 1;
}

// A team position shown on the scoreboard holds seats in the seat model.
bool TeamInPlay(qint32 team)
{
    return gSS && team >= 1 && team <= gSS->GetTotalTeams();
}

// Seating before the first event of the match is its line-up, not a substitution.
TEventRecordMode RecordMode()
{
    return gSS->GetTotalEvents() > 0 ? ermRecordEvent : ermDoNotRecordEvent;
}

void Refuse(const QString& text)
{
    TDialogs::MessageDlg(text, mtInformation, mbOK);
}
} // namespace

void TMainForm::InstallSeatingDrag()
{
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        const TScoreboardTeam& team = fScoreboard.teams[size_t(t - 1)];
        for (QWidget* control : {static_cast<QWidget*>(team.scorePanel), static_cast<QWidget*>(team.name),
                                 static_cast<QWidget*>(team.score), static_cast<QWidget*>(team.eft),
                                 static_cast<QWidget*>(team.placement)})
            control->setProperty("tag", t);
        team.scorePanel->setAcceptDrops(true);
        team.scorePanel->installEventFilter(this);
        for (QLabel* seat : team.seats) {
            seat->setAcceptDrops(true);
            seat->installEventFilter(this);
        }
        for (QTreeWidget* list : {team.activeList, team.benchList}) {
            list->setAcceptDrops(true);
            list->viewport()->setAcceptDrops(true);
            list->viewport()->installEventFilter(this);
            list->installEventFilter(this); // the focus leaves the list itself
        }
    }
}

QTreeWidget* TMainForm::ListOfViewport(const QObject* watched) const
{
    for (const TScoreboardTeam& team : fScoreboard.teams)
        for (QTreeWidget* list : {team.activeList, team.benchList})
            if (list && list->viewport() == watched)
                return list;
    return nullptr;
}

QLabel* TMainForm::PictureOf(const QObject* watched) const
{
    for (const TScoreboardTeam& team : fScoreboard.teams)
        for (QLabel* seat : team.seats)
            if (seat && seat == watched)
                return seat;
    return nullptr;
}

QWidget* TMainForm::ScorePanelOf(const QObject* watched) const
{
    for (const TScoreboardTeam& team : fScoreboard.teams)
        if (team.scorePanel && team.scorePanel == watched)
            return team.scorePanel;
    return nullptr;
}

// The drag data names a control of this scoreboard whose tag still matches; anything else is no
// source at all.
QWidget* TMainForm::SeatingDragSource(const QByteArray& data) const
{
    const QList<QByteArray> lines = data.split('\n');
    if (lines.size() != 2 || lines[0].isEmpty() || !fScoreboard.page)
        return nullptr;
    bool ok = false;
    const int tag = lines[1].toInt(&ok);
    for (const TScoreboardTeam& team : fScoreboard.teams) {
        const std::initializer_list<QWidget*> controls = {
            team.scorePanel, team.name,     team.score,    team.eft,      team.placement, team.activeList,
            team.benchList,  team.seats[0], team.seats[1], team.seats[2], team.seats[3],  team.seats[4]};
        for (QWidget* control : controls)
            if (ok && control && control->objectName() == QString::fromUtf8(lines[0]) && TagOf(control) == tag)
                return control;
    }
    return nullptr;
}

namespace {
bool IsSeatingEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}
} // namespace

bool TMainForm::SeatingDragEvent(QObject* watched, QEvent* event)
{
    if (!IsSeatingEvent(event->type()) || !fEngine || !gSS || !gSeats)
        return false;
    QTreeWidget* list = ListOfViewport(watched);
    QLabel* picture = PictureOf(watched);
    QWidget* panel = ScorePanelOf(watched);
    QWidget* target = list ? static_cast<QWidget*>(list) : picture ? static_cast<QWidget*>(picture) : panel;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        fSeatingDragPending = nullptr;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (picture)
            ui_T1Q1PicMouseDown(picture, mouse->button());
        else if (panel)
            ScorePanelMouseDown(panel, mouse->button());
        else if (list && mouse->button() == Qt::LeftButton) {
            list->setCurrentItem(list->itemAt(mouse->position().toPoint()));
            fSeatingDragPending = list->currentItem() ? list : nullptr;
            return false; // the list keeps its own press handling
        }
        return fSeatingDragPending != nullptr; // a picture or panel taken for a drag keeps the mouse
    }
    case QEvent::MouseMove:
        if (target && fSeatingDragPending == target && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            fSeatingDragPending = nullptr;
            StartSeatingDrag(target);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: fSeatingDragPending = nullptr; return false;
    case QEvent::FocusOut:
        if (auto* focusList = qobject_cast<QTreeWidget*>(watched))
            ui_T1BenchListExit(focusList);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return target && SeatingDragTransfer(target, event);
    default: return false;
    }
}

// Drag-over and drop on one of our targets, the source taken from the drag data.
bool TMainForm::SeatingDragTransfer(QWidget* target, QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    QWidget* source = SeatingDragSource(drop->mimeData()->data(QLatin1String(SEATING_DRAG_FORMAT)));
    auto* picture = qobject_cast<QLabel*>(target);
    auto* list = qobject_cast<QTreeWidget*>(target);
    const bool accepted = source && (picture ? ui_T1Q1PicDragOver(picture, source)
                                     : list  ? ui_T1ActiveListDragOver(list, source)
                                             : ScorePanelDragOver(target, source));
    if (!accepted) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    if (event->type() != QEvent::Drop)
        return true;
    if (picture)
        ui_T1Q1PicDragDrop(picture, source);
    else if (list)
        ui_T1ActiveListDragDrop(list, source);
    else
        ScorePanelDragDrop(target, source);
    return true;
}

void TMainForm::StartSeatingDrag(QWidget* source)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(SEATING_DRAG_FORMAT),
                  source->objectName().toUtf8() + '\n' + QByteArray::number(TagOf(source)));
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    if (auto* label = qobject_cast<QLabel*>(source); label && !label->pixmap().isNull())
        drag->setPixmap(label->pixmap().scaled(label->size(), Qt::KeepAspectRatio));
    drag->exec(Qt::MoveAction);
}

// ---------------------------------------------------------------------------------------------
// Seat pictures

// While the seats wait for jumps, a click on a quizzer stands in for the pad.
bool TMainForm::PressForcesJump(qint32 team, qint32 seat) const
{
    const TOperatingState state = fEngine->GetOperatingState();
    const bool armed = state == osArmed;
    if (armed && gSeats->GetQuizzerActive(team, seat))
        return true;
    return gJumpseats && gJumpseats->GetJumpsToCollect() > 1 && (armed || state == osJumped);
}

void TMainForm::ui_T1Q1PicMouseDown(QLabel* picture, Qt::MouseButton button)
{
    const qint32 tag = TagOf(picture);
    const qint32 team = fEngine->PlaceOfTeam(tag / 10);
    const qint32 seat = tag % 10;
    fEngine->SetMousedOverTeamNum(team);
    fEngine->SetMousedOverSeat(seat);
    if (button != Qt::LeftButton || !TeamInPlay(team) || !gSeats->GetQuizzerOccupied(team, seat))
        return;
    if (PressForcesJump(team, seat))
        ForceJump();
    else
        fSeatingDragPending = picture;
}

bool TMainForm::ui_T1Q1PicDragOver(const QLabel* picture, const QWidget* source) const
{
    return IsList(source) && TagOf(source) / 10 == TagOf(picture) / 10 && TagOf(source) % 10 == 2;
}

bool TMainForm::SubstitutionRefused(qint32 team, TScoresheetEventType type, bool disqualified) const
{
    if (!gSS->UnderSubstitutionLimit(gSeats->GetTeamID(team), type)) {
        Refuse(QStringLiteral("Only one substitution allowed per timeout."));
        return true;
    }
    if (!gSS->SubTimeoutConditionMet() && !disqualified) {
        Refuse(QStringLiteral("Substitutions require a timeout."));
        return true;
    }
    return false;
}

bool TMainForm::SitOutRefused(qint32 questions) const
{
    if (questions > TQuizzer::DISQUALIFIED_ABOVE) {
        Refuse(QStringLiteral("Quizzer may not be seated."));
        return true;
    }
    if (questions > 0) {
        Refuse(QStringLiteral("Quizzer must sit out for %1 more question%2.")
                   .arg(questions)
                   .arg(questions == 1 ? QString() : QStringLiteral("s")));
        return true;
    }
    return false;
}

void TMainForm::ui_T1Q1PicDragDrop(QLabel* picture, QWidget* source)
{
    auto* list = qobject_cast<QTreeWidget*>(source);
    if (!list || !ui_T1Q1PicDragOver(picture, list))
        return;
    const qint32 team = fEngine->PlaceOfTeam(TagOf(list) / 10);
    const qint32 seat = TagOf(picture) % 10;
    fEngine->SetMousedOverTeamNum(team);
    fEngine->SetMousedOverSeat(seat);
    if (!TeamInPlay(team) || !list->currentItem())
        return;
    if (!gSS->UnderSubstitutionLimit(gSeats->GetTeamID(team), seSubIn)) {
        Refuse(QStringLiteral("Only one substitution allowed per timeout."));
        return;
    }
    list->clearSelection();
    // By the row's quizzer ID: two quizzers of a team may share a name.
    const qint32 id = TMatchControl::ListRowQuizzerID(list->currentItem());
    TTeam& sheetTeam = gSS->GetTeamFromSeats(team);
    if (id < 1 || id > sheetTeam.GetTotalQuizzers() || SitOutRefused(sheetTeam.GetQuizzer(id).GetQsLeftToSit()))
        return;
    if (SubstitutionRefused(team, seSubIn, gSS->GetQuizzerDisqualified()))
        return;
    const TEventRecordMode mode = RecordMode();
    if (gSeats->GetQuizzerOccupied(team, seat))
        fEngine->RemoveQuizzer(picture, list, mode, true);
    fEngine->PlaceQuizzer(picture, list, mode, true);
    CheckCaptainsAfterSeating(team, true);
}

// ---------------------------------------------------------------------------------------------
// Quizzer lists

bool TMainForm::ui_T1ActiveListDragOver(const QTreeWidget* list, const QWidget* source) const
{
    const qint32 tag = TagOf(list);
    if (IsPicture(source))
        return TagOf(source) / 10 == tag / 10;
    return IsList(source) && TagOf(source) / 10 == tag / 10 && TagOf(source) % 10 == 1 && tag % 10 == 2;
}

void TMainForm::ui_T1ActiveListDragDrop(QTreeWidget* list, QWidget* source)
{
    if (!ui_T1ActiveListDragOver(list, source))
        return;
    fEngine->SetMousedOverTeamNum(1);
    fEngine->SetMousedOverSeat(-1);
    const qint32 team = fEngine->PlaceOfTeam(TagOf(source) / 10);
    fEngine->SetMousedOverTeamNum(team);
    if (!TeamInPlay(team))
        return;
    auto* active = qobject_cast<QTreeWidget*>(source);
    qint32 seat = IsPicture(source) ? TagOf(source) % 10 : -1;
    if (active) {
        const qint32 id = TMatchControl::ListRowQuizzerID(active->currentItem());
        for (qint32 s = gSeats->GetSeats(team).GetTotalSeats(); s >= 1; --s)
            if (gSeats->GetQuizzerOccupied(team, s) && gSeats->GetQuizzerID(team, s) == id)
                seat = s;
    }
    if (seat < 1 || !gSeats->GetQuizzerOccupied(team, seat))
        return;
    fEngine->SetMousedOverSeat(seat);
    if (SubstitutionRefused(team, seSubOut, gSS->GetQuizzerFromSeats(team, seat).Disqualified()))
        return;
    const TEventRecordMode mode = RecordMode();
    if (active)
        fEngine->RemoveQuizzer(active, list, mode, true);
    else
        fEngine->RemoveQuizzer(static_cast<QLabel*>(source), list, mode, true);
    CheckCaptainsAfterSeating(team, false);
}

void TMainForm::ui_T1BenchListExit(QTreeWidget* list)
{
    list->clearSelection();
}

// ARM follows the seats: it is offered once someone sits and every team has its captain.
void TMainForm::CheckCaptainsAfterSeating(qint32 team, bool seated)
{
    fEngine->ConvertTeamCocaptainToCaptainIfNeeded(team);
    if (!fEngine->CaptainsComplete()) {
        fEngine->SetArmedState(asAwaitingCaptain);
        return;
    }
    fEngine->SetArmedState(asUnarmed);
    const bool anyoneSits = fEngine->GetSittingQuizzers() > 0;
    if (seated && anyoneSits) {
        ui_ButtonArm->setEnabled(true);
        ui_ButtonArm->setFocus();
    } else if (!seated && !anyoneSits) {
        ui_ButtonArm->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Score panels

// The slot a score panel (or one of its labels) sits in now; only the teams of the match count.
qint32 TMainForm::TeamSlotOfScorePanel(const QWidget* control) const
{
    if (!control || !gSS)
        return 0;
    const QWidget* panel = ScorePanelOf(control) ? control : control->parentWidget();
    for (qint32 slot = 1; slot <= gSS->GetTotalTeams(); ++slot)
        if (panel && fEngine->TeamVisual(slot).scorePanel == panel)
            return slot;
    return 0;
}

void TMainForm::ScorePanelMouseDown(QWidget* panel, Qt::MouseButton button)
{
    fEngine->SetMousedOverTeamNum(fEngine->PlaceOfTeam(TagOf(panel)));
    fEngine->SetMousedOverSeat(-1);
    if (button == Qt::LeftButton && TeamSlotOfScorePanel(panel) > 0)
        fSeatingDragPending = panel;
}

bool TMainForm::ScorePanelDragOver(const QWidget* panel, const QWidget* source) const
{
    return TeamSlotOfScorePanel(panel) > 0 && TeamSlotOfScorePanel(source) > 0;
}

// The panels' slots, not their tags: after an earlier swap a tag no longer names the place its
// panel stands in.
void TMainForm::ScorePanelDragDrop(QWidget* panel, QWidget* source)
{
    const qint32 from = TeamSlotOfScorePanel(source);
    const qint32 to = TeamSlotOfScorePanel(panel);
    if (from < 1 || to < 1 || from == to)
        return;
    fEngine->SwapTeams(from, to, stSwap, RecordMode());
}
