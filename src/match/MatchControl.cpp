#include "match/MatchControl.h"
#include "common/DebugLog.h"
#include "common/PelloraError.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

TMatchControl* gMC = nullptr;
TJumpseatInterface* gJumpseats = nullptr;

TMatchControl::TMatchControl(qint32 useableFormWidth, const QString& appDir, QObject* parent)
    : QObject(parent), fUseableFormWidth(useableFormWidth), fAppDir(appDir),
      fClockButtonControl(std::make_unique<TClockButtonControl>()),
      fRulingControl(std::make_unique<TRulingControl>(this, fClockButtonControl.get()))
{
    for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        Visual(t).id = t;
    // The scoresheet and the equations reach the engine through these from now on.
    SetScoresheetHooks(this);
    if (gRules)
        gRules->SetPromptValueSource(this);
}

TMatchControl::~TMatchControl()
{
    SetScoresheetHooks(nullptr);
    if (gRules)
        gRules->SetPromptValueSource(nullptr);
}

TTeamVisualControls& TMatchControl::Visual(qint32 teamNum)
{
    if (teamNum < 1 || teamNum > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError("Error accessing team. Index of team out of bounds.");
    return fTeamVisual[size_t(teamNum - 1)];
}

const TTeamVisualControls& TMatchControl::TeamVisual(qint32 teamNum) const
{
    return const_cast<TMatchControl*>(this)->Visual(teamNum);
}

qint32 TMatchControl::GetPromptValue()
{
    return fRulingControl->GetValue();
}

void TMatchControl::SetRuling(qint32 group, TRulings ruling)
{
    fRulingControl->SetRuling(group, ruling);
}

void TMatchControl::EnableEventButtons(bool enabled)
{
    if (fpDeleteEventButton)
        fpDeleteEventButton->setEnabled(enabled);
    if (fpExportSummaryButton)
        fpExportSummaryButton->setEnabled(enabled);
}

void TMatchControl::FillEventLists(const QString& header, const QStringList& lines)
{
    if (fpEventsHeaderListBox) {
        fpEventsHeaderListBox->clear();
        fpEventsHeaderListBox->addItem(header);
    }
    if (fpEventsListBox) {
        fpEventsListBox->clear();
        fpEventsListBox->addItems(lines);
        NumberEventRows();
        fpEventsListBox->scrollToBottom();
    }
}

// A ruling or Cancel also ends the wait of the automatic answer clock, which would otherwise start
// a stray answer clock and recording later.
void TMatchControl::HideRulingPanel()
{
    fRulingControl->Hide();
    if (fpAutoAnswerClockTimer)
        fpAutoAnswerClockTimer->stop();
}

void TMatchControl::PlaySound(TSoundType type)
{
    if (gSound)
        gSound->DoSound(type);
}

QString TMatchControl::TwoDigits(qint32 seconds)
{
    return seconds < 0 ? QStringLiteral("-%1").arg(-seconds, 2, 10, QLatin1Char('0'))
                       : QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}
