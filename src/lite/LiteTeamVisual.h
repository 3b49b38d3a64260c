#pragma once
#include <QtGlobal>
#include <array>

class QWidget;

namespace Lite {

class TLED;
class TSwitch;

constexpr int TEAM_VISUAL_SEATS = 5;

// One team's panel: the gradient background with a lamp and an on/off switch for each seat.
// It shows as many seats as the team plays and sizes the panel to them. Seats run 1..5; any
// other seat raises EPelloraError.
class TTeamVisual
{
public:
    using TLEDs = std::array<TLED*, TEAM_VISUAL_SEATS>;
    using TSwitches = std::array<TSwitch*, TEAM_VISUAL_SEATS>;

    // Stores them with 5 seats; the panel is hidden until seats are set.
    void Create(QWidget* background, const TLEDs& leds, const TSwitches& switches);

    void SetTotalSeats(qint32 n); // every switch goes off; 0 or less leaves the panel hidden
    qint32 GetTotalSeats() const { return fTotalSeats; }
    qint32 GetWidth() const { return fWidth; }
    qint32 GetTop() const { return fTop; }
    qint32 GetLeft() const { return fLeft; }
    bool GetVisible() const { return fVisible; }
    void SetVisible(bool visible);
    void SetTop(qint32 y);
    void SetLeft(qint32 x);

    bool AnySwitchesON() const; // among the seats shown
    bool SwitchIsON(int seat) const;
    bool GetLEDStatus(int seat) const;
    void SetLEDStatus(int seat, bool on);

    QWidget* Background() const { return fBackground; }
    TLED* LED(int seat) const;
    TSwitch* Switch(int seat) const;

private:
    static size_t Slot(int seat);

    qint32 fTop = 0;
    qint32 fLeft = 0;
    qint32 fHeight = 0; // the height at creation; nothing changes it
    qint32 fWidth = 0;
    bool fVisible = false;
    qint32 fTotalSeats = TEAM_VISUAL_SEATS;
    QWidget* fBackground = nullptr;
    TLEDs fLEDs{};
    TSwitches fSWs{};
};

} // namespace Lite
