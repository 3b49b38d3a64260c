#include "match/ClockButtonControl.h"
#include "common/PelloraError.h"
#include "platform/GlowButton.h"

void TClockButtonControl::Show()
{
    for (const auto& type : fButton)
        for (TGlowButton* button : type)
            if (button)
                button->setVisible(button->GetTag() != -1);
}

void TClockButtonControl::Hide()
{
    for (const auto& type : fButton)
        for (TGlowButton* button : type)
            if (button)
                button->hide();
}

void TClockButtonControl::CheckIndex(TClockButtons btnType, qint32 index)
{
    if ((btnType != clockButtonAnswer && btnType != clockButtonPrejump) || index < 1 || index > CLOCK_BUTTONS_PER_TYPE)
        throw EPelloraError("Error accessing clock buttons. Index of clock button out of bounds.");
}

TGlowButton* TClockButtonControl::GetButton(TClockButtons btnType, qint32 index) const
{
    CheckIndex(btnType, index);
    return fButton[size_t(btnType - 1)][size_t(index - 1)];
}

void TClockButtonControl::SetButton(TClockButtons btnType, qint32 index, TGlowButton* button)
{
    CheckIndex(btnType, index);
    fButton[size_t(btnType - 1)][size_t(index - 1)] = button;
}
