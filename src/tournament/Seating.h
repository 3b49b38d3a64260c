#pragma once
#include "tournament/Match.h"
#include <array>

// Seat-position counters: entry k, position j holds in how many matches team k sits in position j;
// entry 0 counts empty positions. Only t[1..4] of each entry is used.
using TSeating = std::array<TMatch, MAX_TEAMS + 1>;
