#pragma once
#include "lite/LiteFMHost.h"
#include "lite/LiteFMStateMachine.h"
#include <QMainWindow>
#include <QRect>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class TAllSeats;
class TFamilySplash;
class TJumpseatInterface;
class TQuizzer;
class TSeatImages;
class TSound;
class TWebUpdate;
struct THidFunctions;

namespace LiteFM {

class TDebug;
class TLiteFMColorBox;
class TLiteFMSoundGroup;
struct TLiteFMSettings;

constexpr int SC_MAXIMIZE = 61488;
constexpr int STARTUP_PAUSE = 2000; // ms the window waits at the end of its creation

// Varnek_lite_FM's one window: two teams of three pads in team colours, the arm-and-collect
// machine on the "Quiz" page, the settings on "Configure", the box's debug items on "Debug".
class TPelloraForm : public QMainWindow, public TLiteFMHost
{
    Q_OBJECT
public:
    // hid: the seat-box bus to use, the system's hidapi library when none is given.
    explicit TPelloraForm(const THidFunctions* hid = nullptr, int startupPause = STARTUP_PAUSE,
                          QWidget* parent = nullptr);
    ~TPelloraForm() override;

    // Seat-box callbacks, bound by name.
    Q_INVOKABLE void HandleDeviceChange(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleJump(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSeatInfo(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleAllReseated(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFirmwareLevelUpdate(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleDebugInfo(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleBeepSupport(TJumpseatInterface* sender);

    // TLiteFMHost
    TColor EventColor(TEventColor which) const override;
    int ClicksToDisable() const override;
    bool LockPrejump() const override;
    void PlaySound(TSoundsFM sound) override;
    void WriteDebug(const QString& name) override;

    bool SystemCommand(int command); // true when handled here (SC_MAXIMIZE)
    void ToggleFullScreen();
    void UpdateTeamColors();
    void ResizeTimerTimer();
    void FirmwareButtonClick();
    void FlashFirmwareClick();
    void ShowDebugTab(bool visible);

    // For tests and the layout.
    TJumpseatInterface* Driver() const { return fJumpseats.get(); }
    TLiteFMStateMachine* Machine() const { return fMachine; }
    bool Initialized() const { return fInitialized; }
    QRect FormRect() const { return formRect; }
    QLabel* OrderLabel(int team, int seat) const { return orderLabels[team - 1][seat - 1]; }
    QLabel* SeatPicture(int seatNumber) const { return fPictures[seatNumber - 1]; }
    TLiteFMSoundGroup* SoundGroup(TSoundsFM sound) const { return fSoundGroups[sound]; }
    QTabWidget* Pages() const { return fPages; }
    TAllSeats* Seats() const { return fSeats.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const THidFunctions* hid);
    void DoCreate(int startupPause);
    void ShowSplash();
    void CreateDriver(const THidFunctions* hid);
    void BuildWindow();
    QWidget* BuildQuizPage();
    QWidget* BuildTeamPanel(int team, QWidget* parent);
    QWidget* BuildConfigurePage();
    QWidget* BuildSettingsColumn(QWidget* parent);
    QWidget* BuildSoundsColumn(QWidget* parent);
    QWidget* BuildDeviceColumn(QWidget* parent);
    QWidget* BuildEventColorsGroup(QWidget* parent);
    QWidget* BuildDebugPage();
    void ReadSettings();
    void WriteSettings();
    void ApplySettings(const TLiteFMSettings& settings);
    void CollectSettings(TLiteFMSettings& settings) const;
    void ApplySwitchType();
    void ApplyTimerIntervals();
    void CreateSeats();
    void StartUpdateCheck();
    void PadTypeClick();
    void BeepFromBoxClick();
    void PlayClick(int tag);
    void FormResize();
    void LayoutTeam(int team);
    void ResetBeepGroup();

    bool fInitialized = false;
    QString appDir;
    qint32 fDeviceChanges = 0; // the first notice, at start-up, shows no message
    TLiteFMStateMachine::TOrderLabels orderLabels{};
    QRect formRect;

    std::unique_ptr<TDebug> fDebug;
    std::unique_ptr<TJumpseatInterface> fJumpseats;
    std::unique_ptr<TSeatImages> fSeatImages;
    std::unique_ptr<TAllSeats> fSeats;
    std::array<std::unique_ptr<TQuizzer>, FM_SEATS> fQuizzers;
    std::unique_ptr<TSound> fOwnSound;
    TLiteFMStateMachine* fMachine = nullptr;

    QTabWidget* fPages = nullptr;
    QWidget* fQuizPage = nullptr;
    QWidget* fDebugPage = nullptr;
    QWidget* backPanel = nullptr;
    std::array<QWidget*, FM_TEAMS> fTeamPanels{};
    std::array<QLabel*, FM_TEAMS> fNamePanels{};
    std::array<QWidget*, FM_TEAMS> fPicturePanels{};
    std::array<QWidget*, FM_TEAMS> fOrderPanels{};
    std::array<QLabel*, FM_SEATS> fPictures{}; // t1Q1..t2Q3, tags 1..6
    QLabel* fAttachedLabel = nullptr;
    QTimer* fResizeTimer = nullptr;
    TFamilySplash* fSplash = nullptr;
    TWebUpdate* fWebUpdate = nullptr;

public:
    // Configure page, named as the operator knows them.
    std::array<QRadioButton*, 2> PadType{};
    std::array<TLiteFMColorBox*, TOTAL_EVENT_COLORS> eventColors{};
    TLiteFMColorBox* colorTeam1 = nullptr;
    TLiteFMColorBox* colorTeam2 = nullptr;
    QComboBox* timeAdjustSeatsCB = nullptr;
    QSpinBox* clicksToDisableSpin = nullptr;
    QComboBox* timeToDisableCB = nullptr;
    QCheckBox* lockPrejump = nullptr;
    QGroupBox* beepGroup = nullptr;
    QCheckBox* beepFromBox = nullptr;
    QSlider* beepFromBoxVolume = nullptr;
    QLabel* beepVolumeLabel = nullptr;
    QPushButton* beepTest = nullptr;
    std::array<TLiteFMSoundGroup*, TOTAL_SOUNDS_FM> fSoundGroups{};
    QGroupBox* deviceGroup = nullptr;
    QLabel* manufacturerLabel = nullptr;
    QLabel* productLabel = nullptr;
    QLabel* firmwareLabel = nullptr;
    QPushButton* firmwareButton = nullptr;
    QPlainTextEdit* debugMemo = nullptr;
    QListWidget* debugVariables = nullptr;
};

extern TPelloraForm* PelloraForm; // the one window, while it lives

} // namespace LiteFM
