#pragma once
#include "common/Constants.h"
#include <QString>

namespace LiteFM {

// The five event sounds of the program.
enum TSoundsFM : quint8 { sfmActivate, sfmDeactivate, sfmPrearm, sfmArmed, sfmJump };
constexpr int TOTAL_SOUNDS_FM = 5;

// The back-panel colours of the states, in the order of the "Event Colors" selectors.
enum TEventColor : quint8 { ecUnarmed, ecPrearm, ecArmed, ecCollecting, ecCollected };
constexpr int TOTAL_EVENT_COLORS = 5;

// What the arm-and-collect machine asks of the window: the operator's choices as they stand
// now, the event sounds and the debug memo. The window implements it; tests give their own.
class TLiteFMHost
{
public:
    virtual ~TLiteFMHost() = default;
    virtual TColor EventColor(TEventColor which) const = 0;
    virtual int ClicksToDisable() const = 0;
    virtual bool LockPrejump() const = 0;
    virtual void PlaySound(TSoundsFM sound) = 0;
    virtual void WriteDebug(const QString& name) = 0;
};

} // namespace LiteFM
