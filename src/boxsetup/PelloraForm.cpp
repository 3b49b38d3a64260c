#include "boxsetup/PelloraForm.h"
#include "boxsetup/BoxCommands.h"
#include "boxsetup/ConsoleFMSettings.h"
#include "boxsetup/ConsoleSettings.h"
#include "boxsetup/FirmwareGroup.h"
#include "boxsetup/PropertyOfGroup.h"
#include "common/Constants.h"
#include "common/DebugLog.h"
#include "common/Helpers.h"
#include "common/ProgramFolder.h"
#include "platform/FamilySplash.h"
#include "platform/PopupMessage.h"
#include "platform/WebUpdate.h"
#include "seatbox/GetUpdate.h"
#include "seatbox/JumpseatInterface.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplashScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace BoxSetup {

const std::array<TPageInfo, PAGE_COUNT> PAGES = {{
    {"PageNoneAttached", "Please Attach Pellora Device", 490, 184},
    {"PageInterface", "Pellora INTERFACE", 265, 197},
    {"PageConsole", "Pellora CONSOLE", 600, 395},
    {"PageConsoleFM", "Pellora CONSOLE FM", 594, 387},
    {"PageUpdateFirmware", "Updating Device Firmware", 245, 279},
}};

TPelloraForm* PelloraForm = nullptr;

namespace {
const char* const UPDATE_CONTROL_FILE = "/updates/pl_calverin.inf";
constexpr int DEVICE_COLUMN_WIDTH = 200; // owner lines, firmware and factory reset beside the settings

QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

// The ordinary creation runs FormCreate; the callbacks are bound only once it is done.
TPelloraForm::TPelloraForm(const THidFunctions* hid, QWidget* parent) : QMainWindow(parent)
{
    PelloraForm = this;
    FormCreate(hid);
    BindCallBacks();
}

TPelloraForm::~TPelloraForm()
{
    fCommands->SetDriver(nullptr);
    fJumpseats.reset();
    delete fSplash;
    if (PelloraForm == this)
        PelloraForm = nullptr;
}

// The single-instance test has run before the window is created (main); what remains of the
// start-up runs in this order.
void TPelloraForm::FormCreate(const THidFunctions* hid)
{
    ShowSplash();
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_CONFIGURATION]));
    BuildPages();
    ShowPage(pgNoneAttached);
    InstallDebugLog(nullptr, AppDir() + QStringLiteral("debug.txt"), true);
    fConsoleSettings->FillSettingLists();
    fHandleEvents = true;
    StartUpdateCheck();
    fJumpseats = std::make_unique<TJumpseatInterface>(AppDir(), dfOlder, hid);
    fCommands->SetDriver(fJumpseats.get());
    fJumpseats->SetActive(true);
}

// In this order; the flash slots are bound only for the missing-file messages and for the end
// of an update, so that an update that cannot run, or fails on the way, does not end in silence.
void TPelloraForm::BindCallBacks()
{
    static const std::pair<const char*, TCallBacks> bindings[] = {
        {"HandleDeviceChange", cbDeviceChange},
        {"HandlePropertyOfAvailable", cbPropertyOfAvailable},
        {"HandleFirmwareLevelUpdate", cbFirmwareLevelUpdate},
        {"HandleBaseSpeakerFrequency", cbBaseSpeakerFrequency},
        {"HandleSpeakerVolume", cbSpeakerVolume},
        {"HandleLEDBrightness", cbLEDBrightness},
        {"HandleLCDBrightness", cbLCDBrightness},
        {"HandleBatterySaver", cbBatterySaver},
        {"HandleQuizStyle", cbQuizStyle},
        {"HandleSwitchType", cbSwitchType},
        {"HandlePadArrangement", cbPadArrangement},
        {"HandleJumpSound", cbJumpSound},
        {"HandleAutostartClock", cbAutoStartClock},
        {"HandleTimeoutMusic", cbTimeoutMusic},
        {"HandleWirelessStrength", cbWirelessStrength},
        {"HandleLockFirstJump", cbLockFirstJump},
        {"HandleAudioCue", cbAudioCue},
        {"HandleDelayToArm", cbDelayToArm},
        {"HandleSeatOffParms", cbSeatOffParms},
        {"HandleMissingInterfaceHexFile", cbFlashMissingInterfaceHex},
        {"HandleMissingConsoleHexFile", cbFlashMissingConsoleHex},
        {"HandleMissingConsoleFMHexFile", cbFlashMissingConsoleFMHex},
        {"HandleFlashDone", cbFlashDone},
    };
    for (const auto& [name, slot] : bindings)
        fJumpseats->SetCallBack(this, name, slot);
}

void TPelloraForm::ShowSplash()
{
    fSplash = new TFamilySplash(QString::fromLatin1(WindowTitles[WINDOW_CONFIGURATION]), QColor(0x1F, 0x3A, 0x5F));
    fSplash->show();
}

void TPelloraForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The splash goes as the window comes (finish() would wait up to a second for it to be drawn).
    if (fSplash)
        fSplash->close();
}

// FormClose: the box is told that we are going, and the driver stops.
void TPelloraForm::closeEvent(QCloseEvent* event)
{
    Log(QStringLiteral("TPelloraForm.FormClose"));
    fPropertyOfTimer->stop();
    fCommands->LEDOffTimer()->stop();
    if (fJumpseats)
        fJumpseats->Disconnect();
    fCommands->SetDriver(nullptr);
    fJumpseats.reset();
    event->accept();
}

void TPelloraForm::StartUpdateCheck()
{
    fWebUpdate = new TWebUpdate(this);
    fWebUpdate->LoadSettings(TWebUpdate::SettingsFileName());
    fWebUpdate->SetUpdateControlFile(QString::fromLatin1(UPDATE_CONTROL_FILE));
    TGetUpdate::Create(fWebUpdate, QString::fromLatin1(WindowTitles[WINDOW_CONFIGURATION]), nullptr);
}

// --- pages -------------------------------------------------------------------------------

void TPelloraForm::BuildPages()
{
    fCommands = new TBoxCommands(this);
    fPropertyOfTimer = new QTimer(this);
    fPropertyOfTimer->setObjectName(QStringLiteral("PropertyOfTimer"));
    fPropertyOfTimer->setSingleShot(true);
    fPropertyOfTimer->setInterval(PROPERTY_OF_DELAY);
    connect(fPropertyOfTimer, &QTimer::timeout, this, &TPelloraForm::PropertyOfTimerTimer);
    fPageStack = new QStackedWidget(this);
    fPageStack->setObjectName(QStringLiteral("Pages"));
    setCentralWidget(fPageStack);
    for (int page = 0; page < PAGE_COUNT; ++page) {
        fPages[page] = MakePage(TPage(page));
        fPages[page]->setObjectName(QLatin1String(PAGES[page].name));
        fPageStack->addWidget(fPages[page]);
    }
}

QWidget* TPelloraForm::MakePage(TPage page)
{
    switch (page) {
    case pgNoneAttached: return MakeAttachPage();
    case pgInterface: return MakeInterfacePage();
    case pgConsole: return MakeConsolePage();
    case pgConsoleFM: return MakeConsoleFMPage();
    case pgUpdateFirmware: return MakeUpdatePage();
    }
    return nullptr;
}

namespace {
// A page with its caption as a heading; the content goes into the returned layout's second row.
QWidget* PageWithHeading(TPage page, QWidget* parent, QGridLayout*& layout)
{
    auto* widget = new QWidget(parent);
    layout = new QGridLayout(widget);
    layout->setContentsMargins(6, 4, 6, 6);
    auto* heading = new QLabel(QString::fromLatin1(PAGES[page].caption), widget);
    heading->setObjectName(QLatin1String(PAGES[page].name) + QStringLiteral("Caption"));
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    heading->setFont(font);
    heading->setWordWrap(true); // the narrow update page
    layout->addWidget(heading, 0, 0, 1, -1);
    return widget;
}
} // namespace

QWidget* TPelloraForm::MakeAttachPage()
{
    QGridLayout* layout = nullptr;
    QWidget* page = PageWithHeading(pgNoneAttached, this, layout);
    layout->addWidget(WrappedLabel(QStringLiteral("This tool is used to configure your Pellora CONSOLE, CONSOLE FM, "
                                                  "or INTERFACE."),
                                   page),
                      1, 0);
    layout->addWidget(WrappedLabel(QStringLiteral("To use this tool, please plug in your Pellora device into your "
                                                  "computer's USB port."),
                                   page),
                      2, 0);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* TPelloraForm::MakeInterfacePage()
{
    QGridLayout* layout = nullptr;
    QWidget* page = PageWithHeading(pgInterface, this, layout);
    fInterfaceFirmware = new TFirmwareGroup(QStringLiteral("interface"), page);
    connect(fInterfaceFirmware, &TFirmwareGroup::UpdateClicked, this, &TPelloraForm::UpdateFirmwareClick);
    layout->addWidget(fInterfaceFirmware, 1, 0);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* TPelloraForm::MakeConsolePage()
{
    QGridLayout* layout = nullptr;
    QWidget* page = PageWithHeading(pgConsole, this, layout);
    const auto gate = [this] { return fHandleEvents; };
    fConsoleSettings = new TConsoleSettings(*fCommands, gate, page);
    layout->addWidget(fConsoleSettings, 1, 0);
    layout->addWidget(MakeDeviceColumn(atConsole, page), 1, 1);
    return page;
}

QWidget* TPelloraForm::MakeConsoleFMPage()
{
    QGridLayout* layout = nullptr;
    QWidget* page = PageWithHeading(pgConsoleFM, this, layout);
    const auto gate = [this] { return fHandleEvents; };
    fConsoleFMSettings = new TConsoleFMSettings(*fCommands, gate, page);
    layout->addWidget(fConsoleFMSettings, 1, 0);
    layout->addWidget(MakeDeviceColumn(atConsoleFM, page), 1, 1);
    return page;
}

// Owner lines, firmware and factory reset: the same on both console pages.
QWidget* TPelloraForm::MakeDeviceColumn(TAttachType kind, QWidget* parent)
{
    const QString prefix = kind == atConsole ? QStringLiteral("console") : QStringLiteral("consoleFM");
    auto* column = new QWidget(parent);
    column->setFixedWidth(DEVICE_COLUMN_WIDTH);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* propertyOf = new TPropertyOfGroup(prefix, column);
    auto* firmware = new TFirmwareGroup(prefix, column);
    auto* restore = new QPushButton(QStringLiteral("Restore Factory Settings"), column);
    restore->setObjectName(prefix + QStringLiteral("RestoreFactorySettings"));
    connect(propertyOf, &TPropertyOfGroup::Edited, this, &TPelloraForm::PropertyOfChange);
    connect(firmware, &TFirmwareGroup::UpdateClicked, this, &TPelloraForm::UpdateFirmwareClick);
    connect(restore, &QPushButton::clicked, this, &TPelloraForm::RestoreFactorySettingsClick);
    layout->addWidget(propertyOf);
    layout->addWidget(firmware);
    layout->addStretch();
    layout->addWidget(restore);
    (kind == atConsole ? fConsolePropertyOf : fConsoleFMPropertyOf) = propertyOf;
    (kind == atConsole ? fConsoleFirmware : fConsoleFMFirmware) = firmware;
    return column;
}

QWidget* TPelloraForm::MakeUpdatePage()
{
    QGridLayout* layout = nullptr;
    QWidget* page = PageWithHeading(pgUpdateFirmware, this, layout);
    auto* inProgress = new QLabel(QStringLiteral("Update in progress"), page);
    QFont font = inProgress->font();
    font.setBold(true);
    inProgress->setFont(font);
    auto* bar = new QProgressBar(page);
    bar->setObjectName(QStringLiteral("UpdateProgress"));
    bar->setRange(0, 0); // the box does not say how far it has got
    bar->setTextVisible(false);
    auto* moments = new QLabel(QStringLiteral("This will take a few moments . . ."), page);
    for (QLabel* label : {inProgress, moments})
        label->setAlignment(Qt::AlignCenter);
    layout->setRowStretch(1, 1);
    layout->addWidget(inProgress, 2, 0);
    layout->addWidget(moments, 3, 0);
    layout->addWidget(bar, 4, 0);
    layout->setRowStretch(5, 1);
    return page;
}

// Hides the others, shows this one and gives the window the page's size.
void TPelloraForm::ShowPage(TPage page)
{
    fPageStack->setCurrentIndex(page);
    setFixedSize(PAGES[page].width, PAGES[page].height);
    Log(QStringLiteral("TPelloraForm.ShowPage(%1) %2 x %3")
            .arg(QLatin1String(PAGES[page].name))
            .arg(width())
            .arg(height()));
}

TPage TPelloraForm::CurrentPage() const
{
    return TPage(fPageStack->currentIndex());
}

TPropertyOfGroup* TPelloraForm::PropertyOfGroup(TAttachType kind) const
{
    if (kind == atConsole)
        return fConsolePropertyOf;
    return kind == atConsoleFM ? fConsoleFMPropertyOf : nullptr;
}

TFirmwareGroup* TPelloraForm::FirmwareGroup(TAttachType kind) const
{
    if (kind == atConsole)
        return fConsoleFirmware;
    return kind == atConsoleFM ? fConsoleFMFirmware : fInterfaceFirmware;
}

TAttachType TPelloraForm::AttachType() const
{
    return fJumpseats ? fJumpseats->AttachType() : atNone;
}

void TPelloraForm::Log(const QString& message) const
{
    if (dbg)
        dbg->Add(message);
}

} // namespace BoxSetup
