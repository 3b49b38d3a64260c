// The scoreboard: team names and scores, errors/fouls/timeouts, quizzer lists, the question box.
#include "match/MatchControl.h"
#include "match/QuizAtAGlance.h"
#include "platform/PopupMessage.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace {
void SetRowStats(QTreeWidgetItem* row, qint32 score, qint32 errors)
{
    row->setText(sublistScore, QString::number(score));
    row->setText(sublistErrors, QString::number(errors));
}
} // namespace

void TMatchControl::UpdateScoreBoard()
{
    HideRulingPanel();
    if (!gSS->GetAlert().isEmpty()) {
        if (fpAlertMessageBox)
            fpAlertMessageBox->ShowText(gSS->GetAlert());
        gSS->SetAlert(QString());
    }
    HandleMatchOrPeriodEnd();
    SaveResumeFile(false);
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        SetTeamScore(t, gSS->GetTeamScoreFromSeats(t));
        SetTeamEFT(t);
        UpdateQuizzerListStats(t);
    }
    if (gSeats)
        gSeats->BringOrderLabelsToFront();
    UpdateQuestionBox();
    UpdateQuestionPopupEnabling();
    if (gQuizAtAGlance)
        gQuizAtAGlance->Update();
}

// Every recorded event reaches the resume file, so a program killed mid-match (a power cut, a
// frozen laptop) resumes where the match stood, not where it started. A scoreboard update saves
// when the sheet changed (a substitution dragged in); the end of a match event always does, since
// its tail sets the next question on the newest event.
void TMatchControl::SaveResumeFile(bool eventDone)
{
    const qint32 events = gSS->GetTotalEvents();
    if (!fInitialized || fUndoOperation || fMatchStatus != msInProgress)
        return;
    if (!eventDone && fEventDepth > 0)
        return; // the event's own end saves, with its next question
    // An empty sheet adds nothing to what the file holds, and may be a match about to be taken up.
    if (events == fResumeFileEvents && (!eventDone || events == 0))
        return;
    if (gSS->SaveResumeFile())
        fResumeFileEvents = events;
}

void TMatchControl::UpdateQuizzerListStats(qint32 teamNum)
{
    const TTeam& team = gSS->GetTeamFromSeats(teamNum);
    const qint32 teamID = team.GetIDm();
    for (QTreeWidget* list : {Visual(teamNum).activeList, Visual(teamNum).benchList}) {
        if (!list)
            continue;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = list->topLevelItem(r);
            const qint32 id = ListRowQuizzerID(row);
            if (id >= 1 && id <= team.GetTotalQuizzers())
                SetRowStats(row, gSS->GetQuizzerScore(teamID, id), gSS->GetQuizzerErrors(teamID, id));
        }
    }
}

void TMatchControl::UpdateQuestionBox()
{
    if (MatchIsOver()) {
        SetQuestionBox(QStringLiteral("Complete"), QStringLiteral("**"));
        SetClock(-1, clockMatchOver, false);
    } else {
        SetQuestionBox(gRules->CurrentQuestionName(), gRules->CurrentQuestionStr());
    }
}

void TMatchControl::UpdateQuestionPopupEnabling()
{
    const qint32 events = gSS->GetTotalEvents();
    if (fpDeleteLastEventMenu)
        fpDeleteLastEventMenu->setEnabled(events >= 1);
    if (fpRestartMatchMenu)
        fpRestartMatchMenu->setEnabled(events >= 2);
    if (fpSetStartingScoreMenu)
        fpSetStartingScoreMenu->setEnabled(fpSetStartingScoreMenu->isVisible() &&
                                           (gRules->currentQuestionNumber() == 1 || events == 0));
}

void TMatchControl::SetTeamName(qint32 teamNum, const QString& name)
{
    if (QLabel* label = Visual(teamNum).teamName)
        label->setText(name);
}

void TMatchControl::SetTeamScore(qint32 teamNum, qint32 score)
{
    if (QLabel* label = Visual(teamNum).teamScore)
        label->setText(QString::number(score));
}

void TMatchControl::IncrementTeamScore(qint32 teamNum, qint32 inc)
{
    if (QLabel* label = Visual(teamNum).teamScore)
        label->setText(QString::number(label->text().toInt() + inc));
}

QString TMatchControl::EFTText(qint32 teams, qint32 errors, qint32 fouls, qint32 timeoutsLeft)
{
    switch (teams) {
    case 0: return QStringLiteral("E 0   F 0   T 0");
    case 1:
    case 2: return QStringLiteral("Errors %1    Fouls %2    TOs left %3").arg(errors).arg(fouls).arg(timeoutsLeft);
    case 3: return QStringLiteral("Errors %1  Fouls %2  TOs %3").arg(errors).arg(fouls).arg(timeoutsLeft);
    default: return QStringLiteral("E %1   F %2   T %3").arg(errors).arg(fouls).arg(timeoutsLeft);
    }
}

void TMatchControl::SetTeamEFT(qint32 teamNum)
{
    QLabel* label = Visual(teamNum).teamEFT;
    if (!label)
        return;
    const qint32 teams = gSS->GetTotalTeams();
    if (teams == 0) {
        label->setText(EFTText(0, 0, 0, 0));
        return;
    }
    label->setText(EFTText(teams, gSS->GetTeamErrorsFromSeats(teamNum), gSS->GetTeamFoulsFromSeats(teamNum),
                           gSS->GetTeamTimeoutsLeftFromSeats(teamNum)));
}

void TMatchControl::SetTournamentName()
{
    if (fpQuestionTournamentName && fpTournamentSchedule)
        fpQuestionTournamentName->setText(fpTournamentSchedule->currentText());
}

qint32 TMatchControl::ListRowQuizzerID(const QTreeWidgetItem* row)
{
    bool ok = false;
    const qint32 id = row ? row->text(sublistID).toInt(&ok) : 0;
    return ok ? id : 0;
}

QTreeWidgetItem* TMatchControl::ListRowOfQuizzer(QTreeWidget* list, qint32 quizzerID)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (ListRowQuizzerID(list->topLevelItem(r)) == quizzerID)
            return list->topLevelItem(r);
    return nullptr;
}

// Rows are found by the quizzer ID in their hidden column, so namesakes on a team stay apart.
void TMatchControl::SetQuizzerStatsInList(QTreeWidget* list, qint32, qint32 quizzerID, qint32 score, qint32 errors)
{
    if (QTreeWidgetItem* row = ListRowOfQuizzer(list, quizzerID))
        SetRowStats(row, score, errors);
}

void TMatchControl::ConfigureQuizzerList(QTreeWidget* list, TColor color)
{
    list->clear();
    list->hide();
    list->setGeometry(0, 0, list->parentWidget() ? list->parentWidget()->width() : list->width(), 0);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(ColorToRgb(color)));
    list->setPalette(palette);
    list->setColumnCount(4);
    list->setHeaderLabels(
        {QStringLiteral("Quizzer"), QStringLiteral("Score"), QStringLiteral("Errors"), QStringLiteral("Tag")});
    list->setColumnWidth(sublistName, TEAMLIST_COL_QUIZZER);
    list->setColumnWidth(sublistScore, TEAMLIST_COL_SCORE);
    list->setColumnWidth(sublistErrors, TEAMLIST_COL_ERRORS);
    list->setColumnHidden(sublistID, true);
    list->headerItem()->setTextAlignment(sublistScore, Qt::AlignRight);
    list->headerItem()->setTextAlignment(sublistErrors, Qt::AlignRight);
}

void TMatchControl::AdjustListHeightAndPosition(qint32 teamNum)
{
    QTreeWidget* active = Visual(teamNum).activeList;
    QTreeWidget* bench = Visual(teamNum).benchList;
    if (!active || !bench)
        return;
    const int activeHeight = active->topLevelItemCount() * fWorkingTeamlistMemberHeight;
    active->setGeometry(active->x(), 0, active->width(), activeHeight);
    bench->setGeometry(bench->x(), activeHeight, bench->width(),
                       bench->topLevelItemCount() * fWorkingTeamlistMemberHeight);
    active->setVisible(active->topLevelItemCount() > 0);
    bench->setVisible(bench->topLevelItemCount() > 0);
}

void TMatchControl::ClearOrderLabels()
{
    for (const TTeamVisualControls& visual : fTeamVisual)
        for (QLabel* label : visual.seatOrderOrInitials)
            if (label) {
                label->clear();
                label->hide();
            }
}

void TMatchControl::UpdateTeamColor(qint32 teamNum, TColor color)
{
    if (gSeats)
        gSeats->SetTeamColor(teamNum, color);
    TTeamVisualControls& visual = Visual(teamNum);
    const QColor shown = QColor::fromRgb(ColorToRgb(color));
    if (visual.scorePanel)
        visual.scorePanel->SetColor(color);
    if (visual.teamEFT) {
        QPalette palette = visual.teamEFT->palette();
        palette.setColor(QPalette::WindowText, shown);
        visual.teamEFT->setPalette(palette);
    }
    if (visual.activeList) {
        QPalette palette = visual.activeList->palette();
        palette.setColor(QPalette::Text, shown);
        visual.activeList->setPalette(palette);
    }
    if (gQuizAtAGlance) {
        gQuizAtAGlance->SetSeriesColor(visual.id, color);
        gQuizAtAGlance->Draw();
    }
}
