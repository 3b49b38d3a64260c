#pragma once
#include "seatbox/SeatState.h"
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

class QComboBox;

enum T3DSeatStyle : quint8 { ss3dNone, ss3dChrome, ss3dGlass, ss3dMetal, ss3dPlastic, ss3dStone };

struct T3DStyleInfo
{
    T3DSeatStyle style;
    const char* caption; // shown in the style lists
    const char* suffix;  // of the overlay resources; none for the flat style
};
constexpr int TOTAL_3D_STYLES = 6;
inline constexpr std::array<T3DStyleInfo, TOTAL_3D_STYLES> SEAT_3DSTYLE_INFOS = {{
    {ss3dNone, "Flat", ""},
    {ss3dChrome, "Chrome", "CHROME"},
    {ss3dGlass, "Glass", "GLASS"},
    {ss3dMetal, "Metal", "METAL"},
    {ss3dPlastic, "Plastic", "PLASTIC"},
    {ss3dStone, "Stone", "STONE"},
}};

struct TSeatResourceDimensions
{
    int width = 0;
    int height = 0;
    bool operator==(const TSeatResourceDimensions&) const = default;
};

// The seat pictures as a set: the 3D style every seat shows and the sizing rule of the pictures.
// The pictures are resources of the program (":/seats/<base name>_BASE.png" and
// ":/seats/<base name>_<suffix>.png").
class TSeatImages
{
public:
    TSeatImages();

    void Fill3DStyleCombo(QComboBox* list) const; // the six captions in order, the current one selected
    QString Get3DStyle() const;                   // the current caption
    void Set3DStyle(const QString& caption);      // an unknown caption changes nothing
    T3DSeatStyle Get3DSeatStyle() const { return f3DStyle; }
    bool GetIs3D() const { return f3DStyle != ss3dNone; }
    QString Get3DStyleSuffix() const; // "_" and the style's suffix

    // The largest picture size within width x height: pictures are 2.2 times as high as wide,
    // with an even width.
    static TSeatResourceDimensions BestFitDimensions(int width, int height);

    // The picture of a state that the team recolours (24-bit, one load per base name).
    static QImage BaseImage(TSeatState state);
    // The overlay of a state in a style; a null pixmap for the flat style.
    static QPixmap OverlayImage(TSeatState state, T3DSeatStyle style);

private:
    T3DSeatStyle f3DStyle = ss3dNone;
};

extern TSeatImages* gSeatImages; // created by the program at start-up; tests install their own
