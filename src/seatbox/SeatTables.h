#pragma once
#include <QString>
#include <array>

// The seating choices the owners offer in their lists, in list order: the list position is the
// index the driver takes; the switch rows also carry the ID that settings files store.

enum TSwType : quint8 { stClosedOnJump, stOpenOnJump };
enum TPullType : quint8 { ptPulldown, ptPullup };

struct TSeatArrangement
{
    const char* caption;
    qint32 teams;
    qint32 seats;
};

struct TSwitchInfo
{
    const char* caption;
    qint32 padsPerString;
    TSwType switchType;
    TPullType pullType;
    bool oddTeamsRightToLeft;
    qint32 id;
};

constexpr int MAX_SEAT_ARRANGEMENTS = 9;
constexpr int TOTAL_SWITCH_INFOS = 13;

extern const std::array<TSeatArrangement, MAX_SEAT_ARRANGEMENTS> SEAT_ARRANGEMENTS;
extern const std::array<TSwitchInfo, TOTAL_SWITCH_INFOS> SWITCH_INFOS;

constexpr int DEFAULT_SEAT_ARRANGEMENT_INDEX = 1; // "2 teams of 4"
constexpr int DEFAULT_SWITCH_INFO_ID = 12;        // "Orvalis Quiz Tarnwick"

// The row's ID; throws EPelloraError for an index outside the table.
qint32 IdFromSwitchTypeComboIndex(int index);
// The first row with that ID; 0 when no row has it.
int ComboIndexFromSwitchTypeID(qint32 id);
