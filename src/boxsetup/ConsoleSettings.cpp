#include "boxsetup/ConsoleSettings.h"
#include "boxsetup/BoxCommands.h"
#include "boxsetup/SettingLists.h"
#include "boxsetup/SettingSlider.h"
#include "seatbox/SeatboxProtocol.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TConsoleSettings::TConsoleSettings(TBoxCommands& commands, TGate handleEvents, QWidget* parent)
    : QWidget(parent), fCommands(commands), fHandleEvents(std::move(handleEvents))
{
    setObjectName(QStringLiteral("consoleSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeListsGroup());
    layout->addWidget(MakeSlidersGroup());
    BindLists();
    BindSliders();
}

QWidget* TConsoleSettings::MakeListsGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Console settings"), this);
    auto* layout = new QFormLayout(group);
    layout->setVerticalSpacing(2);
    consoleQuizStyle = AddList(group, "consoleQuizStyle", QStringLiteral("Quiz style"));
    consoleSwitchType = AddList(group, "consoleSwitchType", QStringLiteral("Switch type"));
    consolePadArrangement =
        AddList(group, "consolePadArrangement", QStringLiteral("Seat arrangement"), &consolePadArrangementLabel);
    consoleJumpSound = AddList(group, "consoleJumpSound", QStringLiteral("Jump sound"));
    consoleAutoStartClock = AddList(group, "consoleAutoStartClock", QStringLiteral("Auto-start clock"));
    consoleTimeoutMusic = AddList(group, "consoleTimeoutMusic", QStringLiteral("Timeout music"));
    consoleWirelessStrength =
        AddList(group, "consoleWirelessStrength", QStringLiteral("Wireless strength"), &consoleWirelessStrengthLabel);
    // Until the box says otherwise: the first switch type strings no pads, and no wireless module.
    EnablePadArrangement(false);
    consoleWirelessStrength->setEnabled(false);
    consoleWirelessStrengthLabel->setEnabled(false);
    return group;
}

QComboBox* TConsoleSettings::AddList(QWidget* group, const char* name, const QString& caption, QLabel** label)
{
    auto* captionLabel = new QLabel(caption, group);
    captionLabel->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    auto* list = new QComboBox(group);
    list->setObjectName(QLatin1String(name));
    static_cast<QFormLayout*>(group->layout())->addRow(captionLabel, list);
    if (label)
        *label = captionLabel;
    return list;
}

QWidget* TConsoleSettings::MakeSlidersGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Speaker and lights"), this);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(4);
    consoleSpeakerPitch = new TSettingSlider(QStringLiteral("consoleSpeakerPitch"), QStringLiteral("Speaker pitch"),
                                             TBoxCommands::MIN_SPEAKER_FREQUENCY, TBoxCommands::MAX_SPEAKER_FREQUENCY,
                                             TSettingSlider::Hertz, group);
    consoleSpeakerVolume =
        new TSettingSlider(QStringLiteral("consoleSpeakerVolume"), QStringLiteral("Speaker volume"),
                           TBoxCommands::MIN_LEVEL, TBoxCommands::MAX_LEVEL, TSettingSlider::Percent, group);
    consoleLEDBrightness =
        new TSettingSlider(QStringLiteral("consoleLEDBrightness"), QStringLiteral("LED brightness"),
                           TBoxCommands::MIN_LEVEL, TBoxCommands::MAX_LEVEL, TSettingSlider::Percent, group);
    consoleLCDBrightness =
        new TSettingSlider(QStringLiteral("consoleLCDBrightness"), QStringLiteral("LCD brightness"),
                           TBoxCommands::MIN_LEVEL, TBoxCommands::MAX_LEVEL, TSettingSlider::Percent, group);
    consoleBatterySaver = new QCheckBox(QStringLiteral("Enable battery-save mode."), group);
    consoleBatterySaver->setObjectName(QStringLiteral("consoleBatterySaver"));
    consoleBatterySaver->setToolTip(QStringLiteral("Battery saver mode can significantly extend battery life."));
    layout->addWidget(consoleSpeakerPitch, 0, 0);
    layout->addWidget(consoleSpeakerVolume, 0, 1);
    layout->addWidget(consoleLEDBrightness, 1, 0);
    layout->addWidget(consoleLCDBrightness, 1, 1);
    layout->addWidget(consoleBatterySaver, 2, 0, 1, 2);
    return group;
}

void TConsoleSettings::FillSettingLists()
{
    SettingLists::Fill(consoleQuizStyle, SettingLists::QuizStyles());
    SettingLists::Fill(consoleSwitchType, SettingLists::SwitchTypes());
    SettingLists::Fill(consolePadArrangement, SettingLists::PadArrangements());
    SettingLists::Fill(consoleJumpSound, SettingLists::JumpSounds());
    SettingLists::Fill(consoleAutoStartClock, SettingLists::AutoStartClocks());
    SettingLists::Fill(consoleTimeoutMusic, SettingLists::TimeoutMusic());
    SettingLists::Fill(consoleWirelessStrength, SettingLists::WirelessStrengths());
}

// activated comes only from the operator's choice, never from a position the box reported.
void TConsoleSettings::BindLists()
{
    BindList(consoleQuizStyle, CMD_SETQUIZSTYLE);
    BindList(consoleJumpSound, CMD_SETJUMPSOUND);
    BindList(consoleAutoStartClock, CMD_SETAUTOCLOCK);
    BindList(consoleTimeoutMusic, CMD_SETTIMEOUTMUSIC);
    BindList(consoleWirelessStrength, CMD_SETWIRELESS);
    connect(consoleSwitchType, &QComboBox::activated, this, &TConsoleSettings::consoleSwitchTypeChange);
    connect(consolePadArrangement, &QComboBox::activated, this,
            [this](int position) { fCommands.SendPadArrangement(position); });
}

void TConsoleSettings::BindList(QComboBox* list, quint8 command)
{
    connect(list, &QComboBox::activated, this,
            [this, list, command](int position) { fCommands.SendListPosition(command, position, list->count()); });
}

void TConsoleSettings::BindSliders()
{
    connect(consoleSpeakerPitch, &TSettingSlider::Changed, this, [this](int hertz) {
        if (fHandleEvents())
            fCommands.SendSpeakerFrequency(hertz);
    });
    connect(consoleSpeakerVolume, &TSettingSlider::Changed, this, [this](int level) {
        if (fHandleEvents())
            fCommands.SendSpeakerVolume(level);
    });
    connect(consoleLEDBrightness, &TSettingSlider::Changed, this, [this](int level) {
        if (fHandleEvents())
            fCommands.SendLEDBrightness(level);
    });
    connect(consoleLCDBrightness, &TSettingSlider::Changed, this, [this](int level) {
        if (fHandleEvents())
            fCommands.SendLCDBrightness(level);
    });
    connect(consoleBatterySaver, &QCheckBox::toggled, this, [this](bool checked) {
        if (fHandleEvents())
            fCommands.SendBatterySaver(checked);
    });
}

void TConsoleSettings::consoleSwitchTypeChange(int position)
{
    fCommands.SendListPosition(CMD_SETSWITCHTYPE, position, consoleSwitchType->count());
    const bool strung = SettingLists::SwitchTypeHasPadArrangement(position);
    if (!strung)
        consolePadArrangement->setCurrentIndex(0); // not sent: the box ignores it for this switch type
    EnablePadArrangement(strung);
}

void TConsoleSettings::EnablePadArrangement(bool enabled)
{
    consolePadArrangement->setEnabled(enabled);
    consolePadArrangementLabel->setEnabled(enabled);
}

void TConsoleSettings::ShowSpeakerFrequency(int hertz)
{
    consoleSpeakerPitch->SetPosition(hertz);
}

void TConsoleSettings::ShowSpeakerVolume(int level)
{
    consoleSpeakerVolume->SetPosition(level);
}

void TConsoleSettings::ShowLEDBrightness(int level)
{
    consoleLEDBrightness->SetPosition(level);
}

void TConsoleSettings::ShowLCDBrightness(int level)
{
    consoleLCDBrightness->SetPosition(level);
}

void TConsoleSettings::ShowBatterySaver(bool on)
{
    consoleBatterySaver->setChecked(on);
}

void TConsoleSettings::ShowQuizStyle(int position)
{
    consoleQuizStyle->setCurrentIndex(position);
}

// The reported switch type is shown as it is; whether the arrangement list is open stays as the
// operator's last choice of switch type left it.
void TConsoleSettings::ShowSwitchType(int position)
{
    consoleSwitchType->setCurrentIndex(position);
}

void TConsoleSettings::ShowPadArrangement(int code)
{
    const int position = SettingLists::PadArrangementPosition(code);
    if (position >= 0)
        consolePadArrangement->setCurrentIndex(position);
}

void TConsoleSettings::ShowJumpSound(int position)
{
    consoleJumpSound->setCurrentIndex(position);
}

void TConsoleSettings::ShowAutoStartClock(int position)
{
    consoleAutoStartClock->setCurrentIndex(position);
}

void TConsoleSettings::ShowTimeoutMusic(int position)
{
    consoleTimeoutMusic->setCurrentIndex(position);
}

void TConsoleSettings::ShowWirelessStrength(int position, bool installed)
{
    consoleWirelessStrength->setCurrentIndex(position);
    consoleWirelessStrength->setEnabled(installed);
    consoleWirelessStrengthLabel->setEnabled(installed);
}
