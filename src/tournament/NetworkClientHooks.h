#pragma once
#include <QApplication>

// What the room-server client needs from the program around it. The main window may give its
// own; the defaults sound the system beep.
class TNetworkClientHooks
{
public:
    virtual ~TNetworkClientHooks() = default;
    // The room-in-use and error replies sound 2048 Hz for 500 ms; the platform beep has one tone.
    virtual void Beep(int frequency, int duration)
    {
        Q_UNUSED(frequency);
        Q_UNUSED(duration);
        QApplication::beep();
    }
};
