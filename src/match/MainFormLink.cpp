// The window's side of the match engine: creating it with the scoreboard, handing it the
// controls, and the engine state the window keeps in its settings file.
//
// TEMPORARY: the engine and the scoreboard page are not on this branch yet. This stand-in puts
// an empty scoreboard page into the pager and keeps the engine's match status in the window, so
// that start-up, the settings file and the crash report run whole; the engine's own version of
// this file replaces it.
#include "match/MainForm.h"
#include <QTabWidget>
#include <QWidget>

void TMainForm::PlaceScoreboardPage(QWidget* page)
{
    page->setObjectName(QStringLiteral("ui_PageScoreboard"));
    ui_PageScoreboard = page;
    ui_PagerMain->insertTab(0, page, QStringLiteral("Scoreboard"));
}

void TMainForm::CreateEngineAndScoreboard()
{
    PlaceScoreboardPage(new QWidget);
}

void TMainForm::LinkEngine() {}
void TMainForm::ResetEngine() {}
void TMainForm::SetEngineUnarmed() {}
void TMainForm::SetEngineInitialized() {}
void TMainForm::LayOutScoreboard() {}

TEngineMatchStatus TMainForm::EngineMatchStatus() const
{
    return fEngineMatchStatus;
}

void TMainForm::SetEngineMatchStatus(const TEngineMatchStatus& status)
{
    fEngineMatchStatus = status;
}
