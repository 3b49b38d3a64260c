#include "seatbox/TeamOfSeats.h"
#include "common/PelloraError.h"
#include "seatbox/SeatImages.h"
#include <QLabel>

namespace {
constexpr TColor DISABLED_SEAT_COLOR = 0x202020; // empty seats are dark grey in every team
constexpr const char* SEAT_INDEX_ERROR = "Error accessing seat. Index of seat out of bounds.";
constexpr const char* SEAT_ADD_ERROR = "Error adding seat. Index of seat out of bounds.";
} // namespace

TTeamOfSeats::TTeamOfSeats(int seats)
{
    if (seats < 0 || seats > MAX_SEATS_PER_TEAM)
        throw EPelloraError(SEAT_ADD_ERROR);
    fTotalSeats = seats;
    fPadsPerString = seats;
}

TTeamOfSeats::TTeamOfSeats(int seats, TColor colour, const TPicturePtrs& pictures, const TPicturePtrs& overlays,
                           QWidget* activeList, QWidget* benchList, TSeatType seatType, QMenu* popupMenu,
                           const TOrderLabelPtrs& orderLabels)
    : TTeamOfSeats(seats)
{
    fActiveList = activeList;
    fBenchList = benchList;
    for (int k = 1; k <= fTotalSeats; ++k) {
        fSeats[k - 1] = std::make_unique<TSeat>(pictures[k - 1], overlays[k - 1], &fColoredImages, seatType, popupMenu,
                                                orderLabels[k - 1]);
        fSeats[k - 1]->SetID(k);
    }
    SetImageColor(colour);
}

std::unique_ptr<TTeamOfSeats> TTeamOfSeats::CreateFM(int seats, TColor colour, const TPicturePtrs& pictures)
{
    std::unique_ptr<TTeamOfSeats> team(new TTeamOfSeats(seats));
    for (int k = 1; k <= team->fTotalSeats; ++k) {
        team->fSeats[k - 1] = TSeat::CreateFM(pictures[k - 1], &team->fColoredImages);
        team->fSeats[k - 1]->SetID(k);
    }
    team->SetImageColor(colour);
    return team;
}

template <typename Action> void TTeamOfSeats::ForSeatsInUse(Action action) const
{
    for (int k = 1; k <= GetSeatsInUse(); ++k)
        action(*fSeats[k - 1]);
}

void TTeamOfSeats::Clear()
{
    for (int k = 1; k <= fTotalSeats; ++k) {
        fSeats[k - 1]->ClearSeat();
        fSeats[k - 1]->SetID(k);
    }
}

void TTeamOfSeats::SetImageColor(TColor colour)
{
    if (fColoredImagesBuilt && colour == fTeamColor)
        return;
    fTeamColor = colour;
    fColoredImagesBuilt = true;
    UpdateColoredImages();
    LoadImages();
}

void TTeamOfSeats::LoadImages()
{
    for (int k = 1; k <= fTotalSeats; ++k)
        fSeats[k - 1]->LoadImages();
}

void TTeamOfSeats::RecolorPicture(QImage& picture, TColor colour, bool inactive)
{
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const int R = colour & 0xFF;
    const int G = (colour >> 8) & 0xFF;
    const int B = (colour >> 16) & 0xFF;
    const int scale = inactive ? 767 : 255;
    // Scan lines from one pointer: asking the picture its size or a line per pixel costs more
    // than the recolouring itself.
    const int width = picture.width();
    const int height = picture.height();
    const qsizetype stride = picture.bytesPerLine();
    uchar* bits = picture.bits();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = 0; x < width; ++x) {
            const int r = qRed(line[x]);
            const bool key = r > qGreen(line[x]) && qGreen(line[x]) == qBlue(line[x]);
            if (inactive || key)
                line[x] = qRgb(R * r / scale, G * r / scale, B * r / scale);
        }
    }
}

void TTeamOfSeats::UpdateColoredImages()
{
    for (int state = 0; state < TOTAL_SEAT_STATES; ++state) {
        const TSeatState s = TSeatState(state);
        QImage work = TSeatImages::BaseImage(s);
        RecolorPicture(work, IsDisabledSeatState(s) ? DISABLED_SEAT_COLOR : fTeamColor, IsInactiveSeatState(s));
        fColoredImages[state] = work;
    }
}

void TTeamOfSeats::ProcessJump(quint8 jumpData, bool keepStanding)
{
    for (int k = 1; k <= GetSeatsInUse(); ++k) {
        TSeat& seat = *fSeats[k - 1];
        if (!seat.GetOccupied() || (keepStanding && seat.GetStanding()))
            continue;
        seat.SetStanding((jumpData >> (k - 1)) & 1);
    }
}

void TTeamOfSeats::ChangeSittingToInactive()
{
    ForSeatsInUse([](TSeat& seat) { seat.ChangeSittingToInactive(); });
}

void TTeamOfSeats::ChangeInactiveToSitting()
{
    ForSeatsInUse([](TSeat& seat) {
        if (seat.GetOccupied() && !seat.GetStanding())
            seat.SetActive(true);
    });
}

int TTeamOfSeats::GetSeatIndexOfCaptain() const
{
    for (int k = 1; k <= GetSeatsInUse(); ++k)
        if (fSeats[k - 1]->GetRank() == rankCaptain)
            return k;
    return -1;
}

void TTeamOfSeats::SeatQuizzers()
{
    ForSeatsInUse([](TSeat& seat) { seat.SetStanding(false); });
}

void TTeamOfSeats::ClearOrderLabels()
{
    ForSeatsInUse([](TSeat& seat) {
        QLabel* label = seat.GetOrderLabel();
        if (!label)
            return;
        label->setText(seat.GetOccupied() ? seat.GetQuizzerInitials() : QString());
        label->setVisible(seat.GetOccupied());
    });
}

void TTeamOfSeats::BringOrderLabelsToFront()
{
    ForSeatsInUse([](TSeat& seat) {
        QLabel* label = seat.GetOrderLabel();
        if (!label || label->isHidden())
            return;
        label->raise();
        label->hide(); // shown again at once, so that it repaints over the picture
        label->show();
    });
}

bool TTeamOfSeats::CaptainOnTeam() const
{
    bool anyOccupied = false;
    for (int k = 1; k <= GetSeatsInUse(); ++k) {
        const TSeat& seat = *fSeats[k - 1];
        if (!seat.GetOccupied())
            continue;
        if (seat.GetRank() == rankCaptain)
            return true;
        anyOccupied = true;
    }
    return !anyOccupied;
}

TSeat& TTeamOfSeats::GetSeat(int seat) const
{
    if (seat < 1 || seat > fTotalSeats)
        throw EPelloraError(SEAT_INDEX_ERROR);
    return *fSeats[seat - 1];
}

void TTeamOfSeats::SetSeat(int seat, std::unique_ptr<TSeat> s)
{
    if (seat < 1 || seat > GetSeatsInUse() || !s)
        throw EPelloraError(SEAT_ADD_ERROR);
    fSeats[seat - 1] = std::move(s);
}
