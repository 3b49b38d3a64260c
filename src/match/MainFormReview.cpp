// The window's side of undo, the match review page, printing, the delayed results save and the
// resume offer at start-up; the rollback itself is the engine's.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "platform/Dialogs.h"
#include "platform/MatchListDelegate.h"
#include "platform/PopupMessage.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/Sound.h"
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
constexpr qint32 TAG_UNDO_LAST = 1;
constexpr qint32 TAG_UNDO_SELECTED = 2;
constexpr qint32 TAG_RESTART = 999;

bool Confirmed(const QString& question)
{
    return TDialogs::MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes;
}
} // namespace

void TMainForm::ConnectReviewControls()
{
    ui_reviewEventsHeaderListBox->setItemDelegate(new TMatchListDelegate(ui_reviewEventsHeaderListBox));
    ui_reviewEventsListBox->setItemDelegate(new TMatchListDelegate(ui_reviewEventsListBox));
    connect(ui_reviewUndoEventsBTN, &QPushButton::clicked, this, &TMainForm::ui_reviewUndoEventsBTNClick);
    connect(ui_reviewEventsListBox, &QListWidget::itemSelectionChanged, this, &TMainForm::ui_reviewEventsListBoxClick);
    connect(ui_reviewExportSummaryBTN, &QPushButton::clicked, this, &TMainForm::ui_reviewExportSummaryBTNClick);
    connect(ui_reviewScoresheetPreviewBTN, &QPushButton::clicked, this, &TMainForm::ui_reviewScoresheetPreviewBTNClick);
    connect(ui_reviewScoresheetPrint2BTN, &QPushButton::clicked, this, &TMainForm::ui_reviewScoresheetPrint2BTNClick);
    connect(nv_TimerDelaySSsWrite, &QTimer::timeout, this, &TMainForm::nv_TimerDelaySSsWriteTimer);
}

// The menu items carry their tag as their data; the engine's restart item is known without one.
qint32 TMainForm::UndoTag(const QObject* command) const
{
    if (!command)
        return TAG_UNDO_LAST;
    if (const auto* item = qobject_cast<const QAction*>(command)) {
        if (fEngine && item == fEngine->GetRestartMatchMenu())
            return TAG_RESTART;
        return item->data().isValid() ? item->data().toInt() : TAG_UNDO_LAST;
    }
    return command->property("tag").toInt();
}

// The event to roll back to, by the command's tag; -1 when the operator said no.
qint32 TMainForm::UndoTarget(const QObject* command) const
{
    const qint32 newest = gSS->GetTotalEvents();
    const qint32 tag = UndoTag(command);
    if (tag == TAG_RESTART)
        return Confirmed(QStringLiteral("Are you sure you want to delete all scores\r and restart the match from the "
                                        "beginning?"))
                   ? 1
                   : -1;
    if (tag != TAG_UNDO_SELECTED)
        return newest;
    const qint32 row = ui_reviewEventsListBox->currentRow();
    if (row <= 0 || !ui_reviewEventsListBox->currentItem()->isSelected())
        return newest;
    if (!Confirmed(QStringLiteral("Are you sure you want to roll back the match to the selected event?")))
        return -1;
    return fEngine->EventOfRow(row) + 1;
}

// Undo last event (tag 1, also with no sender), UNDO to selected event (tag 2) and Restart match
// from beginning (tag 999), told apart by the command that called.
void TMainForm::ui_reviewUndoEventsBTNClick()
{
    UndoEvents(sender());
}

void TMainForm::UndoEvents(const QObject* command)
{
    if (!fEngine || !gSS || gSS->GetTotalEvents() < 1)
        return;
    const qint32 target = UndoTarget(command);
    if (target < 0)
        return;
    fEngine->UndoToEvent(target);
    ui_reviewEventsListBoxClick();
}

void TMainForm::ui_reviewEventsListBoxClick()
{
    const bool selected = ui_reviewEventsListBox->currentItem() && ui_reviewEventsListBox->currentItem()->isSelected();
    ui_reviewUndoEventsBTN->setText(selected ? QStringLiteral("UNDO to selected event")
                                             : QStringLiteral("UNDO last event"));
}

void TMainForm::ui_reviewExportSummaryBTNClick()
{
    if (!gSS)
        return;
    const QString folder = fAppDir + QStringLiteral("Schedules/");
    const QString fileName =
        TDialogs::GetSaveFileName(QStringLiteral("Save Event Summary"), folder + QStringLiteral("match_results.txt"),
                                  QStringLiteral("Event Summaries (*.txt)"));
    if (!fileName.isEmpty())
        gSS->UpdateEventsListBox(fileName);
}

namespace {
// The grid's cells as the page shows them: their widths and heights, their lines and their text.
void PaintGrid(QPainter& painter, const QTableWidget& grid)
{
    painter.setPen(QPen(Qt::black, 0));
    qint32 y = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        qint32 x = 0;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QRect cell(x, y, grid.columnWidth(c), grid.rowHeight(r));
            painter.drawRect(cell);
            if (const QTableWidgetItem* item = grid.item(r, c))
                painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, item->text());
            x += cell.width();
        }
        y += grid.rowHeight(r);
    }
}
} // namespace

// The whole grid on one page, as wide as the page allows.
void TMainForm::PrintScoresheetGrid(QPrinter* printer)
{
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const QTableWidget& grid = *ui_reviewScoresheetGrid;
    const qint32 width = grid.horizontalHeader()->length() + 1;
    const qint32 height = grid.verticalHeader()->length() + 1;
    const QRect page = painter.viewport();
    const double scale = std::min(double(page.width()) / width, double(page.height()) / height);
    painter.scale(scale, scale);
    // The text is sized in the grid's own units, so that it scales with the cells.
    QFont font = grid.font();
    font.setPixelSize(std::max(8, grid.verticalHeader()->defaultSectionSize() / 2));
    painter.setFont(font);
    PaintGrid(painter, grid);
}

void TMainForm::ui_reviewScoresheetPreviewBTNClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("ui_PreviewDialog"));
    preview.setWindowTitle(QStringLiteral("Preview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TMainForm::PrintScoresheetGrid);
    preview.exec();
}

// Straight to the computer's default printer; without one the operator is told so rather than
// left waiting for a page that never comes.
void TMainForm::ui_reviewScoresheetPrint2BTNClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty()) {
        TDialogs::Warning(QStringLiteral("Print"), QStringLiteral("No printer is set up on this computer."));
        return;
    }
    PrintScoresheetGrid(&printer);
}

void TMainForm::StartDelayedResultsSave()
{
    nv_TimerDelaySSsWrite->start();
}

// Only a save that went through says so; a failed one leaves the operator a warning instead.
void TMainForm::nv_TimerDelaySSsWriteTimer()
{
    nv_TimerDelaySSsWrite->stop();
    ui_AlertMessageBox->ShowText(QStringLiteral("Saving match results..."));
    if (!gSSs || !gSSs->SaveToFile()) {
        TDialogs::Warning(QStringLiteral("Saving match results"),
                          QStringLiteral("The match results could not be saved."));
        return;
    }
    ui_AlertMessageBox->ShowText(QStringLiteral("Results have been saved."));
    if (gSound)
        gSound->Play(QStringLiteral("shutter.wav"));
}

// A single match left in progress by a close or a kill is offered back; the tournament page
// offers its own matches.
void TMainForm::OfferResume()
{
    if (!fEngine || !gSS)
        return;
    if (fEngine->GetTournamentMode()) {
        OfferTournamentResume();
        return;
    }
    const bool resume = fEngine->GetMatchStatus() == msInProgress && gSS->ResumeFileExists() && AskToResume();
    if (resume && LoadResumeFile()) {
        fEngine->ResumeMatch();
        return;
    }
    fEngine->SetMatchStatus(msInProgress);
    SaveINIFile();
}

bool TMainForm::AskToResume() const
{
    return TDialogs::MessageDlg(QStringLiteral("Data for a match in progress exists. Would you like to resume that "
                                               "match?"),
                                mtConfirmation, mbYes | mbNo, QStringLiteral("Resume match?")) == mrYes;
}

// A tournament match left in progress is set up again from the schedule and its resume file;
// otherwise the room's next match that is not complete comes up. The room's store holds the match
// only once the window was closed or another match was played: after a crash or a kill its resume
// file is all there is, and is offered too, unless the store has the match complete.
void TMainForm::OfferTournamentResume()
{
    if (!gSchedule)
        return;
    const qint32 round = fEngine->GetTournamentRound();
    const qint32 room = fEngine->GetTournamentRoom();
    const bool interrupted = fEngine->GetMatchStatus() == msInProgress && gSS->ResumeFileExists() && gSSs &&
                             gSSs->GetMatchStatus(round, room) != msComplete;
    if (interrupted && AskToResume() && gSchedule->SetUpInterruptedMatch(round, room) && LoadResumeFile()) {
        fEngine->ResumeMatch();
        return;
    }
    gSchedule->PlayNextNoncompletedMatch();
}

// A resume file that cannot be read leaves the fresh match in place and tells the operator.
bool TMainForm::LoadResumeFile()
{
    try {
        gSS->LoadFromResumeFile();
        return true;
    } catch (const std::exception& error) {
        TDialogs::Warning(
            QStringLiteral("Resume match?"),
            QStringLiteral("The match in progress could not be read: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
}
