#pragma once
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;
class TBoxCommands;
class TSettingSlider;

// The settings of an FM console. As on the console page, lists and the spin send only on the
// operator's own change, sliders and check boxes only while the gate lets events through.
class TConsoleFMSettings : public QWidget
{
    Q_OBJECT
public:
    using TGate = std::function<bool()>;
    TConsoleFMSettings(TBoxCommands& commands, TGate handleEvents, QWidget* parent = nullptr);

    // What the box reported.
    void ShowSpeakerFrequency(int hertz);
    void ShowSpeakerVolume(int level);
    void ShowLEDBrightness(int level);
    void ShowBatterySaver(bool on);
    void ShowLockFirstJump(bool on);
    void ShowAudioCue(int position);
    void ShowDelayToArm(int position);
    void ShowSeatOffParms(int clicks, int secondsPosition);

    TSettingSlider* consoleFMSpeakerPitch = nullptr;
    TSettingSlider* consoleFMSpeakerVolume = nullptr;
    TSettingSlider* consoleFMLEDBrightness = nullptr;
    QCheckBox* consoleFMBatterySaver = nullptr;
    QCheckBox* consoleFMLockFirstJump = nullptr;
    QComboBox* consoleFMAudioCue = nullptr;
    QComboBox* consoleFMDelayToArm = nullptr;
    QSpinBox* consoleFMSeatOffClicks = nullptr;
    QComboBox* consoleFMSeatOffSeconds = nullptr;
    QRadioButton* consoleFMLegacyPads = nullptr;
    QRadioButton* consoleFMOrvalisPads = nullptr;

private:
    QWidget* MakeListsGroup();
    QWidget* MakeSeatOffRow(QWidget* parent);
    QWidget* MakeSwitchTypeGroup(QWidget* parent);
    QWidget* MakeSlidersGroup();
    QComboBox* AddList(QWidget* group, const char* name, const QString& caption, const QStringList& rows);
    void BindControls();
    void SendSeatOffParms();

    TBoxCommands& fCommands;
    TGate fHandleEvents;
};
