#pragma once
#include "common/Constants.h"
#include <QRect>
#include <QString>
#include <array>

class TIniFile;

namespace LiteFM {

// The program's settings file (the executable's name with ".ini", in the program folder) as
// values. Some defaults differ between a file that exists and none at all: a first start opens
// a small window with the one-second disable window.
struct TLiteFMSettings
{
    qint32 top = 0;
    qint32 left = 0;
    qint32 width = 768;
    qint32 height = 435;
    qint32 windowState = 0; // 0 normal, 1 minimised, 2 maximised; written only
    qint32 padType = 0;
    TColor team1 = 3408108;
    TColor team2 = 5439228;
    std::array<TColor, 5> eventColors{0, 12632256, 16711680, 12632256, 0}; // by TEventColor
    qint32 timeToAdjustSeats = 0;
    qint32 clicksToDisable = 3;
    qint32 timeToDisableSeats = 2;
    bool beepFromBox = true;
    qint32 beepFromBoxVolume = 5;
    bool lockPrejump = true;
    std::array<qint32, 5> soundModes{2, 2, 2, 2, 2}; // by TSoundsFM: 0 off, 1 beep, 2 .WAV
    std::array<QString, 5> soundFiles{QStringLiteral("welcome.wav"), QStringLiteral("cricket.wav"),
                                      QStringLiteral("click2.wav"), QStringLiteral("click.wav"),
                                      QStringLiteral("jump.wav")};

    // screen: the monitor nearest the window, which bounds the size of an existing file's default.
    void Read(const TIniFile& ini, const QRect& screen);
    void Write(TIniFile& ini) const;
    static QString FileName(); // program folder + executable base name + ".ini"
};

} // namespace LiteFM
