#include "commandcentre/MainForm.h"
#include "commandcentre/Schedule.h"
#include <QDropEvent>
#include <QListWidget>

namespace Tessarine {

// Teams go from the assign list onto a match and back; quizzers go between the quizzer list and
// the selected team. The schedule moves the data; the window only says where the drop landed.
void TMainForm::SetupDragAndDrop()
{
    for (QListWidget* list : {ui_EditScheduleAssignTeamsListBox, ui_EditScheduleMatchListBox, ui_QuizzersListBox,
                              ui_TeamsInfoQuizzersOnTeamListBox}) {
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->viewport()->installEventFilter(this);
    }
}

bool TMainForm::ListDrag(QListWidget* target, QObject* source, int row, bool drop)
{
    if (!gSchedule || !source)
        return false;
    if (target == ui_EditScheduleMatchListBox) {
        if (source != ui_EditScheduleAssignTeamsListBox || row < 0)
            return false;
        target->setCurrentRow(row); // the match the team lands on
        if (drop)
            gSchedule->MatchesListDragDrop(source);
        return true;
    }
    if (target == ui_EditScheduleAssignTeamsListBox) {
        if (source != ui_EditScheduleMatchListBox)
            return false;
        if (drop)
            gSchedule->AssignTeamsListDragDrop(source);
        return true;
    }
    if (target == ui_TeamsInfoQuizzersOnTeamListBox) {
        if (source == target || !gSchedule->QuizzersOnTeamListDragOver(source))
            return false;
        if (drop)
            gSchedule->QuizzersOnTeamListDragDrop(source);
        return true;
    }
    if (target == ui_QuizzersListBox) {
        if (source == target || !gSchedule->QuizzerListDragOver(source))
            return false;
        if (drop)
            gSchedule->QuizzerListDragDrop(source);
        return true;
    }
    return false;
}

bool TMainForm::DragEvent(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {ui_EditScheduleAssignTeamsListBox, ui_EditScheduleMatchListBox, ui_QuizzersListBox,
                              ui_TeamsInfoQuizzersOnTeamListBox}) {
        if (watched != list->viewport())
            continue;
        auto* drag = static_cast<QDropEvent*>(event);
        const QListWidgetItem* under = list->itemAt(drag->position().toPoint());
        const int row = under ? list->row(under) : -1;
        if (!ListDrag(list, drag->source(), row, event->type() == QEvent::Drop)) {
            drag->ignore();
            return true;
        }
        // The schedule has moved the entries; a copy action keeps the source list from removing them.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    return false;
}

} // namespace Tessarine
