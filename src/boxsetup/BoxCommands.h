#pragma once
#include <QObject>

class QTimer;
class TJumpseatInterface;

// Every setting the configuration tool sends to the box goes through here: each value is kept
// within its range before it is put into its byte, so that a control that was never set (or a
// list with nothing chosen) cannot put a wrapped-around byte on the wire. The driver's copy of
// each setting is set to the value sent.
class TBoxCommands : public QObject
{
    Q_OBJECT
public:
    static constexpr int MIN_SPEAKER_FREQUENCY = 440;
    static constexpr int MAX_SPEAKER_FREQUENCY = 6640;
    static constexpr int MIN_LEVEL = 1; // volume and brightness, as the sliders show them
    static constexpr int MAX_LEVEL = 10;
    static constexpr int MIN_SEAT_OFF_CLICKS = 2;
    static constexpr int MAX_SEAT_OFF_CLICKS = 5;
    static constexpr int LED_OFF_DELAY = 2000; // ms the box's display stays lit after a brightness change

    explicit TBoxCommands(QObject* parent = nullptr);

    void SetDriver(TJumpseatInterface* driver) { fDriver = driver; }
    TJumpseatInterface* Driver() const { return fDriver; }

    void SendSpeakerFrequency(int hertz);
    void SendSpeakerVolume(int level);
    void SendLEDBrightness(int level); // and keeps the display lit for LED_OFF_DELAY
    void SendLCDBrightness(int level);
    void SendBatterySaver(bool checked);
    void SendLockFirstJump(bool checked);
    // A list's chosen position; positions outside 0..rows-1 are brought back into it.
    void SendListPosition(quint8 command, int position, int rows);
    void SendPadArrangement(int position);
    void SendSeatOffParms(int clicks, int secondsPosition, int secondsRows);

    QTimer* LEDOffTimer() const { return fLEDOffTimer; }
    void LEDOffTimerTimer(); // the display may go dark again

private:
    void StoreListPosition(quint8 command, quint8 index);

    TJumpseatInterface* fDriver = nullptr; // owned by the window, which clears it before freeing the driver
    QTimer* fLEDOffTimer = nullptr;
};
