#pragma once
#include <QString>
#include <compare>

// One version of the program or of a box's firmware.
struct TVersion
{
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;
    // Field by field, major first: a weighted sum would let 2.0.10.0 equal 2.1.0.0.
    auto operator<=>(const TVersion&) const = default;
    QString ToDisplayString() const; // "%d.%d.%d": major, minor, release
};

// The installed and the newest available version of one thing to update.
struct TVersions
{
    TVersion installed;
    TVersion available;
    bool NewerAvailable() const { return installed < available; }
};
