#include "match/MatchControl.h"
#include "common/DebugLog.h"
#include "common/PelloraError.h"
#include "platform/GlowButton.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/Microphone.h"
#include <QListWidget>
#include <QWidget>
#include <QPushButton>

TMatchControl* gMC = nullptr;
TJumpseatInterface* gJumpseats = nullptr;

TMatchControl::TMatchControl(qint32 useableFormWidth, const QString& appDir, QObject* parent)
    : QObject(parent), fUseableFormWidth(useableFormWidth), fAppDir(appDir)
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
    return fPromptValue;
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
        fpEventsListBox->scrollToBottom();
    }
}

namespace {
void SetArmBtnAppearance(TGlowButton* button, const QString& caption, TColor color)
{
    if (!button)
        return;
    button->setText(caption);
    button->SetColors(color, color);
}
} // namespace

// The button, the operating state and the microphone; the seat commands of each state follow
// with the armed-state work.
void TMatchControl::SetArmedState(TArmedState armState)
{
    fArmState = armState;
    if (fpArmButton)
        fpArmButton->setEnabled(true);
    if (gMicrophone)
        gMicrophone->StopRecording();
    switch (armState) {
    case asUnarmed:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Press to ARM"), COLOR_ARM_NORMAL);
        fOperatingState = osUnArmed;
        break;
    case asArmed:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Tap for CLOCK"), COLOR_ARM_ARMED);
        fOperatingState = osArmed;
        break;
    case asAwaitingCaptain:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Choose Captains"), COLOR_ARM_NORMAL);
        fOperatingState = osAwaitingCaptain;
        if (fpArmButton)
            fpArmButton->setEnabled(false);
        break;
    case asJumped:
    case asBonus:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Tap for CLOCK"), COLOR_ARM_NORMAL);
        fOperatingState = osJumped;
        break;
    case asClockArmed:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Tap for CLOCK"), COLOR_ARM_ARMED);
        break;
    case asClockUnarmed:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Tap for CLOCK"), COLOR_ARM_NORMAL);
        break;
    case asNextMatch:
        SetArmBtnAppearance(fpArmButton, QStringLiteral("Next Match"), COLOR_ARM_NORMAL);
        fOperatingState = osMatchOver;
        break;
    }
}

void TMatchControl::HideRulingPanel()
{
    if (fRulingPanelArea && fRulingPanelArea->isVisible()) {
        if (fOperatingState != osMatchOver)
            SetArmedState(asUnarmed);
        fRulingPanelArea->hide();
    }
}
