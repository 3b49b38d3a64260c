#pragma once
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class TBoxCommands;
class TSettingSlider;

// The settings of a console: seven lists, four sliders and the battery-save box. An operator's
// change goes to the box at once; a setting the box reports is put into its control without
// being sent back (lists send only when the operator chooses a row; sliders and the check box
// only while the gate lets events through).
class TConsoleSettings : public QWidget
{
    Q_OBJECT
public:
    using TGate = std::function<bool()>;
    TConsoleSettings(TBoxCommands& commands, TGate handleEvents, QWidget* parent = nullptr);

    void FillSettingLists();

    // What the box reported.
    void ShowSpeakerFrequency(int hertz);
    void ShowSpeakerVolume(int level);
    void ShowLEDBrightness(int level);
    void ShowLCDBrightness(int level);
    void ShowBatterySaver(bool on);
    void ShowQuizStyle(int position);
    void ShowSwitchType(int position);
    void ShowPadArrangement(int code); // a code no row has leaves the list as it is
    void ShowJumpSound(int position);
    void ShowAutoStartClock(int position);
    void ShowTimeoutMusic(int position);
    void ShowWirelessStrength(int position, bool installed);

    TSettingSlider* consoleSpeakerPitch = nullptr;
    TSettingSlider* consoleSpeakerVolume = nullptr;
    TSettingSlider* consoleLEDBrightness = nullptr;
    TSettingSlider* consoleLCDBrightness = nullptr;
    QCheckBox* consoleBatterySaver = nullptr;
    QComboBox* consoleQuizStyle = nullptr;
    QComboBox* consoleSwitchType = nullptr;
    QComboBox* consolePadArrangement = nullptr;
    QLabel* consolePadArrangementLabel = nullptr;
    QComboBox* consoleJumpSound = nullptr;
    QComboBox* consoleAutoStartClock = nullptr;
    QComboBox* consoleTimeoutMusic = nullptr;
    QComboBox* consoleWirelessStrength = nullptr;
    QLabel* consoleWirelessStrengthLabel = nullptr;

private:
    QWidget* MakeListsGroup();
    QWidget* MakeSlidersGroup();
    QComboBox* AddList(QWidget* group, const char* name, const QString& caption, QLabel** label = nullptr);
    void BindLists();
    void BindSliders();
    void BindList(QComboBox* list, quint8 command);
    void consoleSwitchTypeChange(int position);
    void EnablePadArrangement(bool enabled);

    TBoxCommands& fCommands;
    TGate fHandleEvents;
};
