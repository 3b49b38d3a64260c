#pragma once
#include "seatbox/SeatboxProtocol.h"
#include <QMainWindow>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSplashScreen;
class QStackedWidget;
class QTimer;
class TBoxCommands;
class TConsoleFMSettings;
class TConsoleSettings;
class TFirmwareGroup;
class TJumpseatInterface;
class TPropertyOfGroup;
class TWebUpdate;
struct THidFunctions;

namespace BoxSetup {

// The pages of the window, one shown at a time; each sets the window's size.
enum TPage : quint8 { pgNoneAttached, pgInterface, pgConsole, pgConsoleFM, pgUpdateFirmware };
constexpr int PAGE_COUNT = 5;

struct TPageInfo
{
    const char* name;    // the page's object name
    const char* caption; // shown at the top of the page
    int width;           // of the window while the page shows
    int height;
};
extern const std::array<TPageInfo, PAGE_COUNT> PAGES;

// The configuration tool's window: it shows the attached seat box and lets the operator read
// and change what the box stores (settings, owner lines), restore its factory settings and
// update its firmware. It keeps no settings of its own.
class TPelloraForm : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int PROPERTY_OF_DELAY = 2000; // ms after the last keystroke before the lines go to the box
    static constexpr const char* EMPTY_LINE_1 = "ENTER UP TO 18";
    static constexpr const char* EMPTY_LINE_2 = "CHARS PER LINE";

    // hid: the seat-box bus to use; the system's hidapi library when none is given.
    explicit TPelloraForm(const THidFunctions* hid = nullptr, QWidget* parent = nullptr);
    ~TPelloraForm() override;

    TJumpseatInterface* Driver() const { return fJumpseats.get(); }
    TPage CurrentPage() const;
    QWidget* Page(TPage page) const { return fPages[page]; }
    TConsoleSettings* ConsoleSettings() const { return fConsoleSettings; }
    TConsoleFMSettings* ConsoleFMSettings() const { return fConsoleFMSettings; }
    TPropertyOfGroup* PropertyOfGroup(TAttachType kind) const; // console or console FM, else none
    TFirmwareGroup* FirmwareGroup(TAttachType kind) const;     // console, console FM, else interface
    QTimer* PropertyOfTimer() const { return fPropertyOfTimer; }
    TBoxCommands* Commands() const { return fCommands; }
    bool HandleEvents() const { return fHandleEvents; }
    QString SavedPropertyLine1() const { return savedPropertyLine1; }
    QString SavedPropertyLine2() const { return savedPropertyLine2; }

    // Seat-box callbacks, bound by name.
    Q_INVOKABLE void HandleDeviceChange(TJumpseatInterface* sender);
    Q_INVOKABLE void HandlePropertyOfAvailable(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFirmwareLevelUpdate(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleBaseSpeakerFrequency(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSpeakerVolume(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleLEDBrightness(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleLCDBrightness(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleBatterySaver(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleQuizStyle(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSwitchType(TJumpseatInterface* sender);
    Q_INVOKABLE void HandlePadArrangement(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleJumpSound(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleAutostartClock(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleTimeoutMusic(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleWirelessStrength(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleLockFirstJump(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleAudioCue(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleDelayToArm(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSeatOffParms(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingInterfaceHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingConsoleHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingConsoleFMHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashDone(TJumpseatInterface* sender); // speaks only when the update failed

    // The operator's commands.
    void UpdateFirmwareClick();
    void RestoreFactorySettingsClick();
    void PropertyOfChange();
    void PropertyOfTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const THidFunctions* hid);
    void BindCallBacks();
    void ShowSplash();
    void BuildPages();
    QWidget* MakePage(TPage page);
    QWidget* MakeAttachPage();
    QWidget* MakeInterfacePage();
    QWidget* MakeConsolePage();
    QWidget* MakeConsoleFMPage();
    QWidget* MakeUpdatePage();
    QWidget* MakeDeviceColumn(TAttachType kind, QWidget* parent);
    void ShowPage(TPage page);
    void StartUpdateCheck();
    TAttachType AttachType() const;
    void Log(const QString& message) const;
    // Puts a value the box reported into a control without sending it back.
    template <typename F> void FromBox(F&& show);

    bool fHandleEvents = false;
    QString savedPropertyLine1;
    QString savedPropertyLine2;

    QStackedWidget* fPageStack = nullptr;
    std::array<QWidget*, PAGE_COUNT> fPages{};
    TConsoleSettings* fConsoleSettings = nullptr;
    TConsoleFMSettings* fConsoleFMSettings = nullptr;
    TPropertyOfGroup* fConsolePropertyOf = nullptr;
    TPropertyOfGroup* fConsoleFMPropertyOf = nullptr;
    TFirmwareGroup* fInterfaceFirmware = nullptr;
    TFirmwareGroup* fConsoleFirmware = nullptr;
    TFirmwareGroup* fConsoleFMFirmware = nullptr;
    QTimer* fPropertyOfTimer = nullptr;
    TBoxCommands* fCommands = nullptr;
    QSplashScreen* fSplash = nullptr;
    TWebUpdate* fWebUpdate = nullptr;
    std::unique_ptr<TJumpseatInterface> fJumpseats;
};

extern TPelloraForm* PelloraForm; // the one window, while it lives

} // namespace BoxSetup
