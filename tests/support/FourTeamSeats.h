#pragma once
#include "seatbox/AllSeats.h"
#include <QLabel>
#include <array>
#include <memory>

// A seat model of four teams of five seats, each seat on a picture label of its own. Making the
// recoloured pictures takes a while, so a test program builds one and renumbers it per test.
class TFourTeamSeats
{
public:
    TFourTeamSeats();
    TAllSeats& Seats() { return *fSeats; }

private:
    std::array<QLabel, 20> fPictures; // declared first: the seats refer to them until they go
    std::unique_ptr<TAllSeats> fSeats;
};
