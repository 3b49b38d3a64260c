#pragma once
#include <QtGlobal>
#include <array>

class TGlowButton;

enum TClockButtons : quint8 { clockButtonAnswer = 1, clockButtonPrejump = 2 };

constexpr qint32 CLOCK_BUTTONS_PER_TYPE = 2;

// The four shortcut buttons that set the answer clock to one of the times the rule set lists. A
// button whose tag is -1 has no time for the current question and stays hidden.
class TClockButtonControl
{
public:
    TClockButtonControl() = default;
    virtual ~TClockButtonControl() = default;

    void Show();
    void Hide();

    // index 1..2; anything else raises EPelloraError
    TGlowButton* GetButton(TClockButtons btnType, qint32 index) const;
    void SetButton(TClockButtons btnType, qint32 index, TGlowButton* button);

private:
    static void CheckIndex(TClockButtons btnType, qint32 index);

    std::array<std::array<TGlowButton*, CLOCK_BUTTONS_PER_TYPE>, 2> fButton{}; // [type - 1][index - 1]
};
