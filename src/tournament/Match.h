#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

constexpr qint32 MAX_TEAMS_IN_MATCH = 4;
constexpr qint32 MAX_TEAMS = 200;                 // bracket team numbers and the length of the cost tables
constexpr qint32 MATCH_ARRAY_SIZE_INCREASE = 100; // entries added when a slot lies beyond the list

// One generated match. Team positions are numbered 1..4 as the operator sees them; entry 0 of each
// array is unused so that t[1] is position 1. A match whose t[1] is 0 or less is an empty slot.
struct TMatch
{
    std::array<qint32, MAX_TEAMS_IN_MATCH + 1> t{}; // bracket team numbers, 0 = empty position
    std::array<QString, MAX_TEAMS_IN_MATCH + 1> ta; // the teams' abbreviations
    std::array<qint32, MAX_TEAMS_IN_MATCH + 1> g{}; // the teams' identifiers in the tournament, 0 when not set

    bool IsEmpty() const { return t[1] <= 0; }
    void Clear() { *this = TMatch(); }
    bool operator==(const TMatch&) const = default;
};
