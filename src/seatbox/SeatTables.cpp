#include "seatbox/SeatTables.h"
#include "common/PelloraError.h"

const std::array<TSeatArrangement, MAX_SEAT_ARRANGEMENTS> SEAT_ARRANGEMENTS = {{
    {"2 teams of 3", 2, 3},
    {"2 teams of 4", 2, 4},
    {"2 teams of 5", 2, 5},
    {"3 teams of 3", 3, 3},
    {"3 teams of 4", 3, 4},
    {"3 teams of 5", 3, 5},
    {"4 teams of 3", 4, 3},
    {"4 teams of 4", 4, 4},
    {"4 teams of 5", 4, 5},
}};

const std::array<TSwitchInfo, TOTAL_SWITCH_INFOS> SWITCH_INFOS = {{
    {"Orvalis Quiz 3-pad string", 3, stOpenOnJump, ptPullup, true, 1},
    {"Orvalis Quiz 5-pad string", 5, stOpenOnJump, ptPullup, true, 2},
    {"Orvalis Quiz Tarnwick", 5, stOpenOnJump, ptPullup, false, 12},
    {"Orvalis Quiz Handheld", 5, stClosedOnJump, ptPullup, false, 0},
    {"Orvalis Quiz Tabletop", 5, stClosedOnJump, ptPullup, false, 3},
    {"Benches (4 x Open on Jump)", 4, stOpenOnJump, ptPullup, false, 4},
    {"Benches (5 x Open on Jump)", 5, stOpenOnJump, ptPullup, false, 5},
    {"Benches (4 x Closed on Jump)", 4, stClosedOnJump, ptPullup, false, 6},
    {"Benches (5 x Closed on Jump)", 5, stClosedOnJump, ptPullup, false, 7},
    {"Quiz-Time Pads", 5, stClosedOnJump, ptPulldown, true, 8},
    {"Custom (Open on Jump)", 5, stOpenOnJump, ptPullup, false, 9},
    {"Custom (Closed on Jump)", 5, stClosedOnJump, ptPullup, false, 10},
    {"FM (Legacy)", 3, stClosedOnJump, ptPullup, false, 11},
}};

qint32 IdFromSwitchTypeComboIndex(int index)
{
    if (index < 0 || index >= TOTAL_SWITCH_INFOS)
        throw EPelloraError("Invalid index into switch type combo box.");
    return SWITCH_INFOS[index].id;
}

int ComboIndexFromSwitchTypeID(qint32 id)
{
    for (int i = 0; i < TOTAL_SWITCH_INFOS; ++i)
        if (SWITCH_INFOS[i].id == id)
            return i;
    return 0;
}
