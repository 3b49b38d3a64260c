#pragma once
#include <QtGlobal>
#include <array>

// What a seat's picture shows. The order is fixed: the team's recoloured pictures are kept in it,
// and each active row of three (sitting, standing, arm raised) is followed by its captain ("C")
// and co-captain ("CC") rows.
enum TSeatState : quint8 {
    ssDisabledSitting,
    ssDisabledStanding,
    ssDisabledArmRaised,
    ssMaleInactive,
    ssMaleInactiveC,
    ssMaleInactiveCC,
    ssMaleSitting,
    ssMaleStanding,
    ssMaleArmRaised,
    ssMaleSittingC,
    ssMaleStandingC,
    ssMaleArmRaisedC,
    ssMaleSittingCC,
    ssMaleStandingCC,
    ssMaleArmRaisedCC,
    ssFemaleInactive,
    ssFemaleInactiveC,
    ssFemaleInactiveCC,
    ssFemaleSitting,
    ssFemaleStanding,
    ssFemaleArmRaised,
    ssFemaleSittingC,
    ssFemaleStandingC,
    ssFemaleArmRaisedC,
    ssFemaleSittingCC,
    ssFemaleStandingCC,
    ssFemaleArmRaisedCC,
};
constexpr int TOTAL_SEAT_STATES = 27;

// The picture resource base name of each state; "_BASE" is appended for the picture that is
// recoloured, "_" + a 3D style's suffix for that style's overlay.
inline constexpr std::array<const char*, TOTAL_SEAT_STATES> SeatImagesBASE = {
    "BOY_SITTING",     "BOY_STANDING",     "BOY_ARM",     "BOY_SITTING",    "BOY_SITTING_C",   "BOY_SITTING_CC",
    "BOY_SITTING",     "BOY_STANDING",     "BOY_ARM",     "BOY_SITTING_C",  "BOY_STANDING_C",  "BOY_ARM_C",
    "BOY_SITTING_CC",  "BOY_STANDING_CC",  "BOY_ARM_CC",  "GIRL_SITTING",   "GIRL_SITTING_C",  "GIRL_SITTING_CC",
    "GIRL_SITTING",    "GIRL_STANDING",    "GIRL_ARM",    "GIRL_SITTING_C", "GIRL_STANDING_C", "GIRL_ARM_C",
    "GIRL_SITTING_CC", "GIRL_STANDING_CC", "GIRL_ARM_CC",
};

inline constexpr bool IsDisabledSeatState(TSeatState state)
{
    return state <= ssDisabledArmRaised;
}

inline constexpr bool IsInactiveSeatState(TSeatState state)
{
    return (state >= ssMaleInactive && state <= ssMaleInactiveCC) ||
           (state >= ssFemaleInactive && state <= ssFemaleInactiveCC);
}

// Occupied and active: every state that is neither disabled nor inactive.
inline constexpr bool IsEnabledSeatState(TSeatState state)
{
    return !IsDisabledSeatState(state) && !IsInactiveSeatState(state);
}

inline constexpr bool IsEnabledSittingSeatState(TSeatState state)
{
    switch (state) {
    case ssMaleSitting:
    case ssMaleSittingC:
    case ssMaleSittingCC:
    case ssFemaleSitting:
    case ssFemaleSittingC:
    case ssFemaleSittingCC: return true;
    default: return false;
    }
}

// The arm-raised states are not standing ones here.
inline constexpr bool IsEnabledStandingSeatState(TSeatState state)
{
    switch (state) {
    case ssMaleStanding:
    case ssMaleStandingC:
    case ssMaleStandingCC:
    case ssFemaleStanding:
    case ssFemaleStandingC:
    case ssFemaleStandingCC: return true;
    default: return false;
    }
}
