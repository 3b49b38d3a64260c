#include "FourTeamSeats.h"
#include "seatbox/TeamOfSeats.h"

TFourTeamSeats::TFourTeamSeats() : fSeats(std::make_unique<TAllSeats>())
{
    for (int t = 1; t <= 4; ++t) {
        TPicturePtrs pictures{};
        for (int k = 0; k < 5; ++k)
            pictures[size_t(k)] = &fPictures[size_t((t - 1) * 5 + k)];
        fSeats->SetSeats(t, TTeamOfSeats::CreateFM(5, 0x0000E0, pictures));
    }
}
