#include "lite/LiteForm.h"
#include "common/Helpers.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "lite/LiteLED.h"
#include "lite/LiteSwitch.h"
#include "platform/Dialogs.h"
#include "platform/FamilySplash.h"
#include "platform/PopupMessage.h"
#include "platform/VirtualSeatsServer.h"
#include "platform/WebUpdate.h"
#include "seatbox/GetUpdate.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/QtAudioOutput.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace Lite {

const std::array<const char*, TOTAL_LITE_SOUNDS> LITE_SOUND_FILES = {
    "click.wav",    "jump.wav", "time_expired.wav", "buzz.wav",     "bongos.wav",     "alert.wav",     "fanfare.wav",
    "youstink.wav", "",         "pads/one.wav",     "pads/two.wav", "pads/three.wav", "pads/four.wav", "pads/five.wav",
};

namespace {
// Team panels run from black to the team's colour; lamps light in their own colours.
constexpr std::array<TColor, 4> TEAM_COLORS = {0x0000FF, 0x00FFFF, 0x008000, 2396927};
constexpr std::array<TColor, 4> LED_COLORS = {4210943, 8454143, TLED::DEFAULT_COLOR, 2396927};

constexpr int PANEL_HEIGHT = 130;
constexpr int PANEL_MARGIN = 5; // above and below the team panels
constexpr int SEAT_LEFT = 10;   // first seat's column inside the panel
constexpr int SEAT_STEP = 38;   // from one seat's column to the next
constexpr int LED_SIZE = 30;
constexpr int LED_TOP = 12;
constexpr int SWITCH_WIDTH = 30;
constexpr int SWITCH_HEIGHT = 60;
constexpr int SWITCH_TOP = 54;
constexpr int ARM_WIDTH = 110;
constexpr int ARM_HEIGHT = 70;
constexpr int CLOCK_TOP = 80;
constexpr int CLOCK_HEIGHT = 50;
constexpr int ATTACHED_LABEL_WIDTH = 170;
constexpr int CONFIGURE_WIDTH = 404;
constexpr int DEBUG_WIDTH = 438;

// Section and key names of the settings file.
const QString WINDOW_SECTION = QStringLiteral("WindowSizeAndPosition");
const QString CONFIGURATION_SECTION = QStringLiteral("Configuration");
const QString CLOCKS_SECTION = QStringLiteral("Clocks");
const QString TWEAKS_SECTION = QStringLiteral("Tweaks");
} // namespace

TPelloraForm::TPelloraForm(const TFormSetup& setup, QWidget* parent) : QMainWindow(parent)
{
    DoCreate(setup);
}

TPelloraForm::~TPelloraForm()
{
    // The driver goes first so that no callback reaches a half-destroyed window.
    fJumpseats.reset();
}

QString TPelloraForm::SettingsFileName()
{
    return AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
}

// The ordinary creation, then the callbacks, then a pause with the splash up.
void TPelloraForm::DoCreate(const TFormSetup& setup)
{
    FormCreate(setup);
    BindCallBacks();
    if (fSplash)
        fSplash->HoldFor(setup.creationPause);
}

// The single-instance test has run before the window is created (main).
void TPelloraForm::FormCreate(const TFormSetup& setup)
{
    if (setup.splash)
        ShowSplash();
    appDir = AppDir();
    inInit = true;
    masterDown = false;
    fAudio = setup.audio;
    if (!fAudio) {
        fOwnAudio = std::make_unique<TQtAudioOutput>();
        fAudio = fOwnAudio.get();
    }
    BuildWindow();
    armBtn->setEnabled(false);
    fPages->setTabVisible(lpDebug, false);
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE]));

    fJumpseats = std::make_unique<TJumpseatInterface>(appDir, dfOlder, setup.hid);
    fJumpseats->SetCallBack(this, "HandleDeviceChange", cbDeviceChange);
    fJumpseats->SetActive(true);

    for (const TSwitchInfo& row : SWITCH_INFOS)
        PadArrangement->addItem(QString::fromLatin1(row.caption));
    PadArrangement->setMaxVisibleItems(TOTAL_SWITCH_INFOS);
    PadArrangement->setCurrentIndex(fJumpseats->GetSwitchInfoIndex());

    ReadSettings();
    ApplySettingsToDriver();
    JumpClockClick();
    AdjustComponentPlacement(true);
    inInit = false;
    if (setup.checkForUpdates)
        StartUpdateCheck();
    StartVirtualSeats(setup);
}

// In this order.
void TPelloraForm::BindCallBacks()
{
    static const std::pair<const char*, TCallBacks> bindings[] = {
        {"HandleDeviceChange", cbDeviceChange}, {"HandleFlashStart", cbFlashStart}, {"HandleFlashDone", cbFlashDone},
        {"HandleJump", cbJumpOccured},          {"HandleSeatInfo", cbSeatInfo},     {"HandleDebugInfo", cbDebugInfo},
    };
    for (const auto& [name, slot] : bindings)
        fJumpseats->SetCallBack(this, name, slot);
}

void TPelloraForm::ShowSplash()
{
    fSplash = new TFamilySplash(QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE]), QColor(0x5F, 0x1F, 0x1F));
    fSplash->CloseWhenShown(this); // the splash goes as the window comes
    fSplash->ShowPainted();
}

void TPelloraForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    PageChange(); // the pages are laid out now: the Quiz page takes its own height
}

void TPelloraForm::StartUpdateCheck()
{
    fWebUpdate = new TWebUpdate(this);
    fWebUpdate->LoadSettings(TWebUpdate::SettingsFileName());
    fWebUpdate->SetUpdateControlFile(QString::fromLatin1(UPDATE_CONTROL_VARNEK_LITE));
    TGetUpdate::Create(fWebUpdate, QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE]), nullptr);
}

// Without the socket the program still runs; only the virtual pads cannot reach it.
void TPelloraForm::StartVirtualSeats(const TFormSetup& setup)
{
    const QString title = setup.virtualSeatsTitle.isEmpty() ? windowTitle() : setup.virtualSeatsTitle;
    fVirtualSeats = new TVirtualSeatsServer(title, this);
    connect(fVirtualSeats, &TVirtualSeatsServer::SeatsReceived, this, &TPelloraForm::HandleCopyData);
    fVirtualSeats->Listen();
}

// FormClose: the box is let go, then the settings are written.
void TPelloraForm::closeEvent(QCloseEvent* event)
{
    if (!fClosed) {
        fClosed = true;
        clockStartTimer->stop();
        secondsTimer->stop();
        if (fJumpseats)
            fJumpseats->Disconnect();
        fJumpseats.reset();
        WriteSettings();
    }
    event->accept();
}

// --- the window --------------------------------------------------------------------------

void TPelloraForm::BuildWindow()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    fPages = new QTabWidget(central);
    fPages->setObjectName(QStringLiteral("Pages"));
    fPages->setTabPosition(QTabWidget::South);
    fPages->addTab(BuildQuizPage(), QStringLiteral("Quiz"));
    fPages->addTab(BuildConfigurePage(), QStringLiteral("Configure"));
    fDebugPage = BuildDebugPage();
    fPages->addTab(fDebugPage, QStringLiteral("Debug"));
    connect(fPages, &QTabWidget::currentChanged, this, &TPelloraForm::PageChange);
    fAttachedLabel = new QLabel(QStringLiteral("USB Unattached"), central);
    fAttachedLabel->setObjectName(QStringLiteral("AttachedLabel"));
    fAttachedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fAttachedLabel->resize(ATTACHED_LABEL_WIDTH, 18);

    clockStartTimer = new QTimer(this);
    clockStartTimer->setObjectName(QStringLiteral("clockStartTimer"));
    clockStartTimer->setSingleShot(true);
    clockStartTimer->setTimerType(Qt::PreciseTimer); // the hold and the clock are durations the user meets
    clockStartTimer->setInterval(HOLD_INTERVAL);
    connect(clockStartTimer, &QTimer::timeout, this, &TPelloraForm::ClockStartTimerTimer);
    secondsTimer = new QTimer(this);
    secondsTimer->setObjectName(QStringLiteral("secondsTimer"));
    secondsTimer->setTimerType(Qt::PreciseTimer);
    secondsTimer->setInterval(1000);
    connect(secondsTimer, &QTimer::timeout, this, &TPelloraForm::SecondsTimerTimer);
    BuildClockMenu();
    qApp->installEventFilter(this); // the window sees every key first
    setFixedSize(CONFIGURE_WIDTH, FORM_HEIGHT);
}

QWidget* TPelloraForm::BuildQuizPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("QuizPage"));
    for (int team = 1; team <= TOTAL_TEAMS; ++team)
        BuildTeamPanel(team, page);
    armBtn = new QPushButton(QStringLiteral("Press to ARM"), page);
    armBtn->setObjectName(QStringLiteral("armBtn"));
    armBtn->setToolTip(QStringLiteral("SPACEBAR controls ARM button"));
    armBtn->setGeometry(0, 5, ARM_WIDTH, ARM_HEIGHT);
    QFont font = armBtn->font();
    font.setBold(true);
    armBtn->setFont(font);
    connect(armBtn, &QPushButton::pressed, this, [this] {
        if (!fSpaceHeld)
            MasterKeyPress();
    });
    connect(armBtn, &QPushButton::released, this, [this] {
        if (!fSpaceHeld)
            MasterKeyRelease();
    });
    setArmBtn(QStringLiteral("Press to ARM"), COLOR_ARM_NORMAL);
    ClockLabel = new QLCDNumber(2, page);
    ClockLabel->setObjectName(QStringLiteral("ClockLabel"));
    ClockLabel->setSegmentStyle(QLCDNumber::Flat);
    ClockLabel->setGeometry(0, CLOCK_TOP, ARM_WIDTH, CLOCK_HEIGHT);
    ClockLabel->setStyleSheet(QStringLiteral("QLCDNumber { background: black; color: #ff4040; }"));
    ClockLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    ClockLabel->installEventFilter(this);
    connect(ClockLabel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { fClockMenu->popup(ClockLabel->mapToGlobal(at)); });
    ShowClock(0);
    return page;
}

void TPelloraForm::BuildTeamPanel(int team, QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Team%1Panel").arg(team));
    panel->setAttribute(Qt::WA_StyledBackground);
    const QColor colour = QColor::fromRgb(ColorToRgb(TEAM_COLORS[size_t(team - 1)]));
    panel->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 black, "
                                        "stop:1 %2); border-radius: 4px; }")
                             .arg(panel->objectName(), colour.name()));
    panel->resize(200, PANEL_HEIGHT);
    TTeamVisual::TLEDs leds{};
    TTeamVisual::TSwitches switches{};
    for (int seat = 1; seat <= TEAM_VISUAL_SEATS; ++seat) {
        auto* led = new TLED(panel);
        led->setObjectName(QStringLiteral("led%1%2").arg(team).arg(seat));
        led->SetColor(LED_COLORS[size_t(team - 1)]);
        led->setGeometry(SEAT_LEFT + (seat - 1) * SEAT_STEP, LED_TOP, LED_SIZE, LED_SIZE);
        auto* sw = new TSwitch(panel);
        sw->setObjectName(QStringLiteral("s%1%2").arg(team).arg(seat));
        sw->setGeometry(SEAT_LEFT + (seat - 1) * SEAT_STEP, SWITCH_TOP, SWITCH_WIDTH, SWITCH_HEIGHT);
        connect(sw, &TSwitch::clicked, this, &TPelloraForm::MaskClick);
        leds[size_t(seat - 1)] = led;
        switches[size_t(seat - 1)] = sw;
    }
    tv[size_t(team - 1)].Create(panel, leds, switches);
}

namespace {
QSlider* TrackBar(const QString& name, int low, int high, const QString& hint)
{
    auto* bar = new QSlider(Qt::Horizontal);
    bar->setObjectName(name);
    bar->setRange(low, high);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    bar->setToolTip(hint);
    return bar;
}

QSpinBox* Spin(const QString& name, const QString& hint)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(1, 99);
    spin->setToolTip(hint);
    return spin;
}

// A track bar with its range written under the ends and its value beside it.
QGroupBox* TrackBarGroup(const QString& title, QSlider* bar)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    auto* value = new QLabel(QString::number(bar->value()));
    value->setMinimumWidth(14);
    QObject::connect(bar, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
    grid->addWidget(bar, 0, 0, 1, 2);
    grid->addWidget(value, 0, 2);
    grid->addWidget(new QLabel(QString::number(bar->minimum())), 1, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel(QString::number(bar->maximum())), 1, 1, Qt::AlignRight);
    grid->setVerticalSpacing(0);
    return group;
}
} // namespace

QWidget* TPelloraForm::BuildConfigurePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ConfigurePage"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    fTeams = TrackBar(QStringLiteral("TeamsTrackBar"), 2, 4, QStringLiteral("Number of teams quizzing"));
    fQuizzers =
        TrackBar(QStringLiteral("QuizzersTrackBar"), 3, 5, QStringLiteral("Maximum number of quizzers per team"));
    connect(fTeams, &QSlider::valueChanged, this, &TPelloraForm::TeamsChange);
    connect(fQuizzers, &QSlider::valueChanged, this, &TPelloraForm::QuizzersChange);
    grid->addWidget(TrackBarGroup(QStringLiteral("Teams"), fTeams), 0, 0);
    grid->addWidget(TrackBarGroup(QStringLiteral("Quizzers"), fQuizzers), 0, 1);

    auto* clocks = new QGroupBox(QStringLiteral("Clocks"));
    auto* clockGrid = new QGridLayout(clocks);
    fJumpClock = new QCheckBox(QStringLiteral("Jump"));
    fJumpClock->setObjectName(QStringLiteral("JumpClock"));
    connect(fJumpClock, &QCheckBox::clicked, this, &TPelloraForm::JumpClockClick);
    fJumpTime = Spin(QStringLiteral("JumpClockTime"), QStringLiteral("Time to allow a jump"));
    fAnswerTime = Spin(QStringLiteral("AnswerClockTime"), QStringLiteral("Time allowed to answer"));
    clockGrid->addWidget(fJumpClock, 0, 0);
    clockGrid->addWidget(fJumpTime, 0, 1);
    clockGrid->addWidget(new QLabel(QStringLiteral("Answer")), 1, 0);
    clockGrid->addWidget(fAnswerTime, 1, 1);
    grid->addWidget(clocks, 0, 2);

    auto* equipment = new QGroupBox(QStringLiteral("Equipment"));
    auto* equipmentLayout = new QVBoxLayout(equipment);
    PadArrangement = new QComboBox;
    PadArrangement->setObjectName(QStringLiteral("PadArrangement"));
    PadArrangement->setToolTip(QStringLiteral("Type of equipment attached to Pellora"));
    connect(PadArrangement, &QComboBox::currentIndexChanged, this, &TPelloraForm::PadArrangementChange);
    fOneManSeatTest = new QCheckBox(QStringLiteral("One-man seat test"));
    fOneManSeatTest->setObjectName(QStringLiteral("OneManSeatTest"));
    connect(fOneManSeatTest, &QCheckBox::clicked, this, &TPelloraForm::OneManSeatTestClick);
    equipmentLayout->addWidget(PadArrangement);
    equipmentLayout->addWidget(fOneManSeatTest);
    grid->addWidget(equipment, 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* TPelloraForm::BuildDebugPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DebugPage"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    fDebugMemo = new QPlainTextEdit;
    fDebugMemo->setObjectName(QStringLiteral("DebugMemo"));
    fDebugMemo->setReadOnly(true);
    grid->addWidget(fDebugMemo, 0, 0, 3, 1);

    auto* variables = new QGroupBox(QStringLiteral("Debug variables"));
    auto* variablesGrid = new QGridLayout(variables);
    fDebugVariables = new QListWidget;
    fDebugVariables->setObjectName(QStringLiteral("DebugVariables"));
    fDebugVariables->addItems({"Sw Tp", "Armed", "Jumps", "pMask", "lMask", "Ports", "Dbg1", "Dbg2"});
    fDebugVariables->setCurrentRow(0);
    fDebugVariables->setMaximumWidth(90);
    auto* one = new QPushButton(QStringLiteral(">>"));
    one->setObjectName(QStringLiteral("DebugVariableButton"));
    auto* all = new QPushButton(QStringLiteral("All"));
    all->setObjectName(QStringLiteral("DebugAllButton"));
    connect(one, &QPushButton::clicked, this, &TPelloraForm::DebugVariableClick);
    connect(all, &QPushButton::clicked, this, &TPelloraForm::DebugAllClick);
    variablesGrid->addWidget(fDebugVariables, 0, 0, 2, 1);
    variablesGrid->addWidget(one, 0, 1);
    variablesGrid->addWidget(all, 1, 1);
    grid->addWidget(variables, 0, 1);

    auto* tweak = new QGroupBox(QStringLiteral("Hardware tweak"));
    tweak->setObjectName(QStringLiteral("HardwareTweak"));
    auto* tweakLayout = new QVBoxLayout(tweak);
    tweakLayout->setSpacing(0);
    fHardwareTweak = new QButtonGroup(this);
    const char* const captions[] = {"Use defaults", "Always PULLUPS", "Always PULLDOWNS"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(captions[i]));
        radio->setObjectName(QStringLiteral("HardwareTweak%1").arg(i));
        fHardwareTweak->addButton(radio, i);
        tweakLayout->addWidget(radio);
    }
    fHardwareTweak->button(0)->setChecked(true);
    connect(fHardwareTweak, &QButtonGroup::idClicked, this, &TPelloraForm::HardwareTweakClick);
    grid->addWidget(tweak, 1, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

void TPelloraForm::BuildClockMenu()
{
    fClockMenu = new QMenu(this);
    fClockMenu->setObjectName(QStringLiteral("ClockMenu"));
    for (int seconds : {30, 45, 60}) {
        QAction* item = fClockMenu->addAction(QStringLiteral("%1 seconds").arg(seconds));
        item->setData(seconds);
        connect(item, &QAction::triggered, this, [this, seconds] { ClockMenuSecondsClick(seconds); });
    }
    fClockMenu->addSeparator();
    fClockMenuStart = fClockMenu->addAction(QStringLiteral("Start"));
    fClockMenuStart->setObjectName(QStringLiteral("ClockMenuStart"));
    connect(fClockMenuStart, &QAction::triggered, this, &TPelloraForm::ClockMenuStartClick);
    fClockMenuReset = fClockMenu->addAction(QStringLiteral("Reset"));
    fClockMenuReset->setObjectName(QStringLiteral("ClockMenuReset"));
    connect(fClockMenuReset, &QAction::triggered, this, &TPelloraForm::ClockMenuResetClick);
    fClockMenuStart->setEnabled(false);
    fClockMenuReset->setEnabled(false);
}

// --- settings ----------------------------------------------------------------------------

// Read into the controls while inInit holds their handlers back; the same defaults apply with
// or without a file.
void TPelloraForm::ReadSettings()
{
    const TIniFile ini(SettingsFileName());
    move(ini.ReadInteger(WINDOW_SECTION, QStringLiteral("Left"), 0),
         ini.ReadInteger(WINDOW_SECTION, QStringLiteral("Top"), 0));
    fJumpseats->SetSwitchInfoID(
        ini.ReadInteger(CONFIGURATION_SECTION, QStringLiteral("PadArrangement"), DEFAULT_SWITCH_INFO_ID));
    PadArrangement->setCurrentIndex(fJumpseats->GetSwitchInfoIndex());
    fTeams->setValue(ini.ReadInteger(CONFIGURATION_SECTION, QStringLiteral("TeamsInMatch"), 2));
    fQuizzers->setValue(ini.ReadInteger(CONFIGURATION_SECTION, QStringLiteral("QuizzersPerTeam"), 4));
    fJumpClock->setChecked(ini.ReadBool(CLOCKS_SECTION, QStringLiteral("JumpClock"), true));
    fJumpTime->setValue(ini.ReadInteger(CLOCKS_SECTION, QStringLiteral("JumpClockTime"), 5));
    fAnswerTime->setValue(ini.ReadInteger(CLOCKS_SECTION, QStringLiteral("AnswerClockTime"), 30));
    // Brought into the group's range as the other controls bring their values into theirs.
    const int tweak = ini.ReadInteger(TWEAKS_SECTION, QStringLiteral("Pullups"), 0);
    fHardwareTweak->button(qBound(0, tweak, 2))->setChecked(true);
}

void TPelloraForm::ApplySettingsToDriver()
{
    fJumpseats->SetTotalTeams(fTeams->value());
    fJumpseats->SetSeatsPerTeam(fQuizzers->value());
    fJumpseats->SetPullupTweak(fHardwareTweak->checkedId());
}

void TPelloraForm::WriteSettings() const
{
    TIniFile ini(SettingsFileName());
    ini.WriteInteger(WINDOW_SECTION, QStringLiteral("Top"), y());
    ini.WriteInteger(WINDOW_SECTION, QStringLiteral("Left"), x());
    ini.WriteInteger(CONFIGURATION_SECTION, QStringLiteral("PadArrangement"),
                     IdFromSwitchTypeComboIndex(qMax(0, PadArrangement->currentIndex())));
    ini.WriteInteger(CONFIGURATION_SECTION, QStringLiteral("TeamsInMatch"), fTeams->value());
    ini.WriteInteger(CONFIGURATION_SECTION, QStringLiteral("QuizzersPerTeam"), fQuizzers->value());
    ini.WriteBool(CLOCKS_SECTION, QStringLiteral("JumpClock"), fJumpClock->isChecked());
    ini.WriteInteger(CLOCKS_SECTION, QStringLiteral("JumpClockTime"), fJumpTime->value());
    ini.WriteInteger(CLOCKS_SECTION, QStringLiteral("AnswerClockTime"), fAnswerTime->value());
    ini.WriteInteger(TWEAKS_SECTION, QStringLiteral("Pullups"), fHardwareTweak->checkedId());
    ini.UpdateFile();
}

// --- configuration -----------------------------------------------------------------------

void TPelloraForm::TeamsChange()
{
    if (inInit || !fJumpseats)
        return;
    fJumpseats->SetTotalTeams(fTeams->value());
    AdjustComponentPlacement(false);
}

void TPelloraForm::QuizzersChange()
{
    if (inInit || !fJumpseats)
        return;
    if (fJumpseats->GetPadsPerString() < fQuizzers->value()) {
        TDialogs::MessageDlg(
            QStringLiteral("You have chosen a team composition that has more quizzers than the selected "
                           "equipment allows. Please make another selection."),
            mtWarning, mbOK, QStringLiteral("Invalid selection"));
        const QSignalBlocker quiet(fQuizzers);
        fQuizzers->setValue(fJumpseats->GetSeatsPerTeam());
        return;
    }
    fJumpseats->SetSeatsPerTeam(fQuizzers->value());
    AdjustComponentPlacement(false);
}

void TPelloraForm::PadArrangementChange()
{
    if (inInit || !fJumpseats || PadArrangement->currentIndex() < 0)
        return;
    const int remembered = fJumpseats->GetSwitchInfoIndex();
    fJumpseats->SetSwitchInfoIndex(PadArrangement->currentIndex());
    if (fJumpseats->GetPadsPerString() < fJumpseats->GetSeatsPerTeam()) {
        TDialogs::MessageDlg(QStringLiteral("You have chosen an equipment setting that will not support the desired "
                                            "number of quizzers per team. Please make another selection."),
                             mtWarning, mbOK, QStringLiteral("Invalid selection"));
        fJumpseats->SetSwitchInfoIndex(remembered);
        const QSignalBlocker quiet(PadArrangement);
        PadArrangement->setCurrentIndex(remembered);
    } else
        AdjustComponentPlacement(false);
    SetToUnarmedState();
    UncheckSeatTest();
}

void TPelloraForm::HardwareTweakClick()
{
    if (inInit || !fJumpseats)
        return;
    fJumpseats->SetPullupTweak(fHardwareTweak->checkedId());
    SetToUnarmedState();
    UncheckSeatTest();
}

void TPelloraForm::JumpClockClick()
{
    fJumpTime->setEnabled(fJumpClock->isChecked());
}

void TPelloraForm::MaskClick()
{
    if (!fJumpseats)
        return;
    SetToUnarmedState();
    armBtn->setEnabled(AnyMasks());
    if (armBtn->isEnabled())
        armBtn->setFocus();
}

void TPelloraForm::OneManSeatTestClick()
{
    SetToUnarmedState();
    if (fOneManSeatTest->isChecked()) {
        armBtn->setEnabled(false);
        if (fJumpseats)
            fJumpseats->TestSeats();
    } else
        armBtn->setEnabled(true);
}

// Unchecking the seat test from the program ends the test as the operator's click would, so that
// the ARM button it disabled comes back.
void TPelloraForm::UncheckSeatTest()
{
    if (!fOneManSeatTest->isChecked())
        return;
    fOneManSeatTest->setChecked(false);
    armBtn->setEnabled(true);
}

bool TPelloraForm::AnyMasks() const
{
    for (int team = 1; team <= qMin(fTeams->value(), TOTAL_TEAMS); ++team)
        if (tv[size_t(team - 1)].AnySwitchesON())
            return true;
    return false;
}

// --- layout ------------------------------------------------------------------------------

void TPelloraForm::AdjustComponentPlacement(bool withFormWidth)
{
    // The switches go off, lamps dark, before the unarmed state sends the mask: a mask of the old
    // switches would leave the box watching seats the screen shows as off.
    const int teams = fJumpseats->GetTotalTeams();
    for (int i = 1; i <= TOTAL_TEAMS; ++i) {
        TTeamVisual& team = tv[size_t(i - 1)];
        team.SetTotalSeats(i <= teams ? fJumpseats->GetSeatsPerTeam() : 0);
        team.SetTop(PANEL_MARGIN);
    }
    SetToUnarmedState();
    UncheckSeatTest();
    const int w = tv[0].GetWidth();
    const int b = armBtn->width();
    // The window's client area; the frame adds its own border.
    storedFormWidth = teams * (w + 5) + qMax(b, ClockLabel->width()) + 22;
    int armLeft = w + 10;
    tv[0].SetLeft(5);
    if (teams >= 4) {
        tv[1].SetLeft(w + 10);
        armLeft = tv[1].GetLeft() + w + 5;
        tv[2].SetLeft(tv[1].GetLeft() + tv[1].GetWidth() + b + 10);
        tv[3].SetLeft(tv[2].GetLeft() + tv[2].GetWidth() + 5);
    } else {
        tv[1].SetLeft(w + b + 15);
        tv[2].SetLeft(2 * w + b + 20);
    }
    armBtn->move(armLeft, armBtn->y());
    ClockLabel->move(armLeft, ClockLabel->y());
    if (withFormWidth)
        SetFormWidth(storedFormWidth);
}

void TPelloraForm::PageChange()
{
    switch (fPages->currentIndex()) {
    case lpConfigure: SetFormWidth(CONFIGURE_WIDTH); break;
    case lpDebug: SetFormWidth(DEBUG_WIDTH); break;
    default: SetFormWidth(storedFormWidth); break;
    }
}

void TPelloraForm::SetFormWidth(int width)
{
    setFixedSize(width, FormHeight());
    PlaceAttachedLabel();
}

// The settings pages need the full height; the Quiz page is only as high as its team panels, so
// that no empty band shows below them. The tabs' own height is known once they are laid out.
int TPelloraForm::FormHeight() const
{
    const QWidget* page = fPages->currentWidget();
    const int chrome = fPages->height() - (page ? page->height() : 0);
    if (fPages->currentIndex() != lpQuiz || chrome <= 0 || chrome >= fPages->height())
        return FORM_HEIGHT;
    return std::min(FORM_HEIGHT, chrome + PANEL_HEIGHT + 2 * PANEL_MARGIN);
}

void TPelloraForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fPages->setGeometry(centralWidget()->rect());
    PlaceAttachedLabel();
}

void TPelloraForm::PlaceAttachedLabel()
{
    const QWidget* area = centralWidget();
    fAttachedLabel->move(area->width() - fAttachedLabel->width() - 10, area->height() - 20);
    fAttachedLabel->raise();
}

void TPelloraForm::ToggleDebugTab()
{
    const bool show = !fPages->isTabVisible(lpDebug);
    fPages->setTabVisible(lpDebug, show);
    fPages->setCurrentIndex(show ? lpDebug : lpQuiz);
    PageChange();
}

void TPelloraForm::DebugVariableClick()
{
    if (fJumpseats && fDebugVariables->currentRow() >= 0)
        fJumpseats->GetDebugInfo(quint8(fDebugVariables->currentRow() + 1));
}

void TPelloraForm::DebugAllClick()
{
    if (fJumpseats)
        fJumpseats->GetAllDebugInfo();
}

void TPelloraForm::AddDebugLine(const QString& line)
{
    fDebugMemo->appendPlainText(line);
}

// --- seat-box callbacks ------------------------------------------------------------------

void TPelloraForm::HandleDeviceChange(TJumpseatInterface* sender)
{
    const bool attached = sender->AttachType() != atNone;
    if (attached) {
        static const QRegularExpression blanks(QStringLiteral(" {2,}"));
        fAttachedLabel->setText(sender->GetProductName().replace(blanks, QStringLiteral(" ")));
    } else {
        fAttachedLabel->setText(QStringLiteral("USB Unattached"));
        UncheckSeatTest();
    }
    // The first notice comes with the start-up and is not news.
    if (++fDeviceChanges > 1)
        TPopupMessage::Show(this, attached ? QStringLiteral("USB Interface box was just attached.")
                                           : QStringLiteral("USB Interface box was detached."));
}

void TPelloraForm::HandleFlashStart(TJumpseatInterface*)
{
    TPopupMessage::Show(this, QStringLiteral("Updating firmware ..."));
}

// The driver ends a failed update through the same slot; that must not read as a success.
void TPelloraForm::HandleFlashDone(TJumpseatInterface* sender)
{
    if (sender->FlashSucceeded())
        TPopupMessage::Show(this, QStringLiteral("... update complete."));
    else
        TPopupMessage::Show(this, QStringLiteral("Firmware update failed: ") + sender->FlashError(), 6000);
}

void TPelloraForm::HandleDebugInfo(TJumpseatInterface* sender)
{
    AddDebugLine(sender->DebugInfoString());
}

void TPelloraForm::HandleCopyData(const TFourByteArray& bytes)
{
    if (fJumpseats)
        fJumpseats->HandleDataFromVirtualSeats(bytes);
}

} // namespace Lite
