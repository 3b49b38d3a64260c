#pragma once
#include "common/Constants.h"

// What the ARM button shows and what the seats may do; not stored, each SetArmedState call sets the
// button and the engine's operating state.
enum TArmedState : quint8 {
    asUnarmed,
    asArmed,
    asAwaitingCaptain,
    asJumped,
    asBonus,
    asClockArmed,
    asClockUnarmed,
    asNextMatch,
};

enum TRulingPanelState : quint8 { rpJump, rpBonus, rpTeamBonus, rpAppeal, rpPrompt, rpMatchComplete };

constexpr int MAX_PANELS = 4;               // ruling groups
constexpr int MAX_RULING_GROUP_BUTTONS = 7; // buttons per ruling group

// Every ruling button carries group << 24 | kind << 16 | value in its tag.
constexpr quint32 RULING_GRP_MASK = 0xFF000000;
constexpr quint32 RULING_GRP_MULT = 0x01000000;
constexpr quint32 RULING_BTN_MASK = 0x00FF0000;
constexpr quint32 RULING_BTN_MULT = 0x00010000;
constexpr quint32 RULING_VAL_MASK = 0x0000FFFF;
constexpr quint32 RULING_BTN_PROMPT_VALUE = 0x000000;
constexpr quint32 RULING_BTN_CORRECT = 0x010000;
constexpr quint32 RULING_BTN_INCORRECT = 0x020000;
constexpr quint32 RULING_BTN_INCORRECT_PREJUMP = 0x030000;
constexpr quint32 RULING_BTN_ACCEPTED = 0x040000;
constexpr quint32 RULING_BTN_DENIED = 0x050000;
constexpr quint32 RULING_BTN_CANCEL = 0xFF0000;

// The largest value a prompt-value button can carry in its tag.
constexpr qint32 RULING_MAX_PROMPT_VALUE = 0xFFFF;

// What the ruling panel needs of the match engine that owns it: hiding the panel returns the match
// to unarmed unless it is over.
class TRulingPanelHost
{
public:
    virtual ~TRulingPanelHost() = default;
    virtual TOperatingState GetOperatingState() const = 0;
    virtual void SetArmedState(TArmedState armState) = 0;
};
