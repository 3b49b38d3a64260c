#include "boxsetup/ConsoleFMSettings.h"
#include "boxsetup/BoxCommands.h"
#include "boxsetup/SettingSlider.h"
#include "seatbox/SeatboxProtocol.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const char* const AUDIO_CUES[] = {"Same note for all quizzers", "Unique notes for each team",
                                  "Unique notes for each quizzer"};
const char* const DELAYS_TO_ARM[] = {"Arm immediately",   "0.5 seconds delay", "1.0 seconds delay", "1.5 seconds delay",
                                     "2.0 seconds delay", "2.5 seconds delay", "3.0 seconds delay"};
const char* const SEAT_OFF_SECONDS[] = {"0.50 second",  "0.75 seconds", "1.00 second", "1.25 seconds",
                                        "1.50 seconds", "1.75 seconds", "2.00 seconds"};
constexpr int DEFAULT_SEAT_OFF_CLICKS = 3;
constexpr int DEFAULT_SEAT_OFF_SECONDS = 2; // "1.00 second"

template <size_t N> QStringList Rows(const char* const (&texts)[N])
{
    QStringList rows;
    for (const char* text : texts)
        rows.append(QString::fromLatin1(text));
    return rows;
}
} // namespace

TConsoleFMSettings::TConsoleFMSettings(TBoxCommands& commands, TGate handleEvents, QWidget* parent)
    : QWidget(parent), fCommands(commands), fHandleEvents(std::move(handleEvents))
{
    setObjectName(QStringLiteral("consoleFMSettings"));
    // The check boxes' captions are long: they run under both groups.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeListsGroup(), 0, 0);
    layout->addWidget(MakeSlidersGroup(), 1, 0);
    BindControls();
}

QWidget* TConsoleFMSettings::MakeListsGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Console FM settings"), this);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(1);
    consoleFMAudioCue = AddList(group, "consoleFMAudioCue", QStringLiteral("Sound for jumps"), Rows(AUDIO_CUES));
    // No row is chosen until the box reports one or the operator chooses.
    consoleFMAudioCue->setPlaceholderText(QStringLiteral("Same tone for all quizzers"));
    consoleFMAudioCue->setCurrentIndex(-1);
    consoleFMDelayToArm =
        AddList(group, "consoleFMDelayToArm", QStringLiteral("Delay to arm once all are seated"), Rows(DELAYS_TO_ARM));
    layout->addWidget(new QLabel(QStringLiteral("Disabling a seat"), group), 4, 0);
    layout->addWidget(MakeSeatOffRow(group), 5, 0);
    layout->addWidget(MakeSwitchTypeGroup(group), 0, 1, 6, 1, Qt::AlignTop);
    return group;
}

QComboBox* TConsoleFMSettings::AddList(QWidget* group, const char* name, const QString& caption,
                                       const QStringList& rows)
{
    auto* list = new QComboBox(group);
    list->setObjectName(QLatin1String(name));
    list->addItems(rows);
    auto* layout = static_cast<QGridLayout*>(group->layout());
    const int row = layout->rowCount() == 1 && !layout->itemAtPosition(0, 0) ? 0 : layout->rowCount();
    layout->addWidget(new QLabel(caption, group), row, 0);
    layout->addWidget(list, row + 1, 0);
    return list;
}

QWidget* TConsoleFMSettings::MakeSeatOffRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    consoleFMSeatOffClicks = new QSpinBox(row);
    consoleFMSeatOffClicks->setObjectName(QStringLiteral("consoleFMSeatOffClicks"));
    consoleFMSeatOffClicks->setRange(TBoxCommands::MIN_SEAT_OFF_CLICKS, TBoxCommands::MAX_SEAT_OFF_CLICKS);
    consoleFMSeatOffClicks->setValue(DEFAULT_SEAT_OFF_CLICKS);
    consoleFMSeatOffSeconds = new QComboBox(row);
    consoleFMSeatOffSeconds->setObjectName(QStringLiteral("consoleFMSeatOffSeconds"));
    consoleFMSeatOffSeconds->addItems(Rows(SEAT_OFF_SECONDS));
    consoleFMSeatOffSeconds->setCurrentIndex(DEFAULT_SEAT_OFF_SECONDS);
    layout->addWidget(consoleFMSeatOffClicks);
    layout->addWidget(new QLabel(QStringLiteral("clicks in"), row));
    layout->addWidget(consoleFMSeatOffSeconds, 1);
    return row;
}

// The FM console takes its pads as they come; the choice is shown but never sent.
QWidget* TConsoleFMSettings::MakeSwitchTypeGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Switch type"), parent);
    auto* layout = new QVBoxLayout(group);
    consoleFMLegacyPads = new QRadioButton(QStringLiteral("Legacy FM"), group);
    consoleFMLegacyPads->setObjectName(QStringLiteral("consoleFMLegacyPads"));
    consoleFMOrvalisPads = new QRadioButton(QStringLiteral("Orvalis Pads"), group);
    consoleFMOrvalisPads->setObjectName(QStringLiteral("consoleFMOrvalisPads"));
    consoleFMOrvalisPads->setChecked(true);
    layout->addWidget(consoleFMLegacyPads);
    layout->addWidget(consoleFMOrvalisPads);
    return group;
}

QWidget* TConsoleFMSettings::MakeSlidersGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Speaker and lights"), this);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(4);
    consoleFMSpeakerPitch = new TSettingSlider(
        QStringLiteral("consoleFMSpeakerPitch"), QStringLiteral("Frequency that speaker is loudest"),
        TBoxCommands::MIN_SPEAKER_FREQUENCY, TBoxCommands::MAX_SPEAKER_FREQUENCY, TSettingSlider::Hertz, group);
    consoleFMSpeakerVolume =
        new TSettingSlider(QStringLiteral("consoleFMSpeakerVolume"), QStringLiteral("Speaker volume"),
                           TBoxCommands::MIN_LEVEL, TBoxCommands::MAX_LEVEL, TSettingSlider::Percent, group);
    consoleFMLEDBrightness =
        new TSettingSlider(QStringLiteral("consoleFMLEDBrightness"), QStringLiteral("LED brightness"),
                           TBoxCommands::MIN_LEVEL, TBoxCommands::MAX_LEVEL, TSettingSlider::Percent, group);
    consoleFMBatterySaver =
        new QCheckBox(QStringLiteral("Override LED brightness and speaker volume settings."), group);
    consoleFMBatterySaver->setObjectName(QStringLiteral("consoleFMBatterySaver"));
    consoleFMBatterySaver->setToolTip(QStringLiteral("Battery saver mode can significantly extend battery life."));
    consoleFMLockFirstJump =
        new QCheckBox(QStringLiteral("Lock first jump until all eligible jumps have occurred."), group);
    consoleFMLockFirstJump->setObjectName(QStringLiteral("consoleFMLockFirstJump"));
    layout->addWidget(consoleFMSpeakerPitch, 0, 0, 1, 2);
    layout->addWidget(consoleFMSpeakerVolume, 1, 0);
    layout->addWidget(consoleFMLEDBrightness, 1, 1);
    layout->addWidget(consoleFMBatterySaver, 2, 0, 1, 2);
    layout->addWidget(consoleFMLockFirstJump, 3, 0, 1, 2);
    return group;
}

void TConsoleFMSettings::BindControls()
{
    const auto gated = [this](auto send) {
        return [this, send](auto value) {
            if (fHandleEvents())
                (fCommands.*send)(value);
        };
    };
    connect(consoleFMSpeakerPitch, &TSettingSlider::Changed, this, gated(&TBoxCommands::SendSpeakerFrequency));
    connect(consoleFMSpeakerVolume, &TSettingSlider::Changed, this, gated(&TBoxCommands::SendSpeakerVolume));
    connect(consoleFMLEDBrightness, &TSettingSlider::Changed, this, gated(&TBoxCommands::SendLEDBrightness));
    connect(consoleFMBatterySaver, &QCheckBox::toggled, this, gated(&TBoxCommands::SendBatterySaver));
    connect(consoleFMLockFirstJump, &QCheckBox::toggled, this, gated(&TBoxCommands::SendLockFirstJump));
    connect(consoleFMAudioCue, &QComboBox::activated, this, [this](int position) {
        fCommands.SendListPosition(CMD_SETAUDIOCUE, position, consoleFMAudioCue->count());
    });
    connect(consoleFMDelayToArm, &QComboBox::activated, this, [this](int position) {
        fCommands.SendListPosition(CMD_SETDELAYTOARM, position, consoleFMDelayToArm->count());
    });
    connect(consoleFMSeatOffClicks, &QSpinBox::valueChanged, this, &TConsoleFMSettings::SendSeatOffParms);
    connect(consoleFMSeatOffSeconds, &QComboBox::activated, this, &TConsoleFMSettings::SendSeatOffParms);
}

void TConsoleFMSettings::SendSeatOffParms()
{
    fCommands.SendSeatOffParms(consoleFMSeatOffClicks->value(), consoleFMSeatOffSeconds->currentIndex(),
                               consoleFMSeatOffSeconds->count());
}

void TConsoleFMSettings::ShowSpeakerFrequency(int hertz)
{
    consoleFMSpeakerPitch->SetPosition(hertz);
}

void TConsoleFMSettings::ShowSpeakerVolume(int level)
{
    consoleFMSpeakerVolume->SetPosition(level);
}

void TConsoleFMSettings::ShowLEDBrightness(int level)
{
    consoleFMLEDBrightness->SetPosition(level);
}

void TConsoleFMSettings::ShowBatterySaver(bool on)
{
    consoleFMBatterySaver->setChecked(on);
}

void TConsoleFMSettings::ShowLockFirstJump(bool on)
{
    consoleFMLockFirstJump->setChecked(on);
}

void TConsoleFMSettings::ShowAudioCue(int position)
{
    consoleFMAudioCue->setCurrentIndex(position);
}

void TConsoleFMSettings::ShowDelayToArm(int position)
{
    consoleFMDelayToArm->setCurrentIndex(position);
}

// The spin's change signal cannot tell the operator from us, so it is held back here.
void TConsoleFMSettings::ShowSeatOffParms(int clicks, int secondsPosition)
{
    const QSignalBlocker blocker(consoleFMSeatOffClicks);
    consoleFMSeatOffClicks->setValue(clicks);
    consoleFMSeatOffSeconds->setCurrentIndex(secondsPosition);
}
