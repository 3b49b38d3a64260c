#include "lite/LiteTeamVisual.h"
#include "common/PelloraError.h"
#include "lite/LiteLED.h"
#include "lite/LiteSwitch.h"
#include <QWidget>

namespace Lite {

void TTeamVisual::Create(QWidget* background, const TLEDs& leds, const TSwitches& switches)
{
    fBackground = background;
    fLEDs = leds;
    fSWs = switches;
    fHeight = background->height();
    fTotalSeats = TEAM_VISUAL_SEATS;
    fBackground->hide();
}

size_t TTeamVisual::Slot(int seat)
{
    if (seat < 1 || seat > TEAM_VISUAL_SEATS)
        throw EPelloraError("Error accessing seat. Index of seat out of bounds.");
    return size_t(seat - 1);
}

TLED* TTeamVisual::LED(int seat) const
{
    return fLEDs[Slot(seat)];
}

TSwitch* TTeamVisual::Switch(int seat) const
{
    return fSWs[Slot(seat)];
}

void TTeamVisual::SetTotalSeats(qint32 n)
{
    fBackground->hide();
    fTotalSeats = n;
    for (int k = 1; k <= TEAM_VISUAL_SEATS; ++k) {
        LED(k)->setVisible(k <= n);
        Switch(k)->setVisible(k <= n);
        Switch(k)->setChecked(false);
        LED(k)->SetStatus(false);
    }
    if (n <= 0)
        return;
    // The panel ends as far right of the last seat as the first seat starts from its left, measured
    // on the wider of the two columns.
    const bool ledColumn = Switch(1)->width() < LED(1)->width();
    const QWidget* first = ledColumn ? static_cast<QWidget*>(LED(1)) : Switch(1);
    const QWidget* last =
        ledColumn ? static_cast<QWidget*>(LED(qMin(n, TEAM_VISUAL_SEATS))) : Switch(qMin(n, TEAM_VISUAL_SEATS));
    fWidth = last->x() + last->width() + first->x();
    fBackground->resize(fWidth, fBackground->height());
    fBackground->show();
}

void TTeamVisual::SetVisible(bool visible)
{
    fVisible = visible;
    fBackground->setVisible(visible);
}

void TTeamVisual::SetTop(qint32 y)
{
    fTop = y;
    fBackground->move(fBackground->x(), y);
}

void TTeamVisual::SetLeft(qint32 x)
{
    fLeft = x;
    fBackground->move(x, fBackground->y());
}

bool TTeamVisual::AnySwitchesON() const
{
    for (int k = 1; k <= qMin(fTotalSeats, TEAM_VISUAL_SEATS); ++k)
        if (SwitchIsON(k))
            return true;
    return false;
}

bool TTeamVisual::SwitchIsON(int seat) const
{
    return Switch(seat)->isChecked();
}

bool TTeamVisual::GetLEDStatus(int seat) const
{
    return LED(seat)->Status();
}

void TTeamVisual::SetLEDStatus(int seat, bool on)
{
    LED(seat)->SetStatus(on);
}

} // namespace Lite
