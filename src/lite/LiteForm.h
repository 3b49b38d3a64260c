#pragma once
#include "common/Constants.h"
#include "lite/LiteTeamVisual.h"
#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLCDNumber;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TFamilySplash;
class QTabWidget;
class QTimer;
class TAudioOutput;
class TJumpseatInterface;
class TVirtualSeatsServer;
class TWebUpdate;
struct THidFunctions;

namespace Lite {

// The files of the sound table under "sounds/", by index; this program plays 0, 1, 3 and 9..13.
constexpr int TOTAL_LITE_SOUNDS = 14;
extern const std::array<const char*, TOTAL_LITE_SOUNDS> LITE_SOUND_FILES;
enum TLiteSound : quint8 { lsClick = 0, lsJump = 1, lsTimeExpired = 2, lsBuzz = 3, lsPadOne = 9 };

enum TLitePage : quint8 { lpQuiz, lpConfigure, lpDebug };

// What the window is made with; tests give their own bus, sound output and socket name.
struct TFormSetup
{
    const THidFunctions* hid = nullptr; // none: the system's hidapi library
    TAudioOutput* audio = nullptr;      // none: the computer's sound device
    QString virtualSeatsTitle;          // empty: the window's title
    bool checkForUpdates = true;
    bool splash = true;
    int creationPause = 2000; // ms the finished window waits, with the splash up
};

// The lite match program's one window: it arms the seats of two to four teams, shows on lamps
// which seats stand, and runs a jump clock and an answer clock, all from one master key (the ARM
// button or the space bar): press and release to arm, tap to work the clock, hold to re-arm.
// It keeps no score.
class TPelloraForm : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int TOTAL_TEAMS = 4;
    static constexpr int HOLD_INTERVAL = 500; // ms the master key is held to re-arm
    static constexpr int FORM_HEIGHT = 215;

    explicit TPelloraForm(const TFormSetup& setup = TFormSetup(), QWidget* parent = nullptr);
    ~TPelloraForm() override;

    static QString SettingsFileName(); // program folder + executable name + ".ini"

    // --- seen by tests ------------------------------------------------------------------
    TJumpseatInterface* Driver() const { return fJumpseats.get(); }
    TVirtualSeatsServer* VirtualSeats() const { return fVirtualSeats; }
    const TTeamVisual& TeamVisual(int team) const { return tv.at(size_t(team - 1)); }
    TOperatingState OperatingState() const { return operatingState; }
    TClockState ClockState() const { return clockState; }
    qint32 SecondsRemaining() const { return secondsRemaining; }
    qint32 ClockResetValue() const { return clockResetValue; }
    bool MasterDown() const { return masterDown; }
    bool InInit() const { return inInit; }
    qint32 StoredFormWidth() const { return storedFormWidth; }
    TColor ArmColor() const { return fArmColor; }
    QTimer* ClockStartTimer() const { return clockStartTimer; }
    QTimer* SecondsTimer() const { return secondsTimer; }
    QMenu* ClockMenu() const { return fClockMenu; }

    // --- seat-box callbacks, bound by name ----------------------------------------------
    Q_INVOKABLE void HandleDeviceChange(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashStart(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashDone(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleJump(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSeatInfo(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleDebugInfo(TJumpseatInterface* sender);

    // Seat states from the virtual-pads program; ignored until the driver exists.
    void HandleCopyData(const TFourByteArray& bytes);

    // --- the operating cycle ------------------------------------------------------------
    void SetToUnarmedState();
    void SetToArmedState();
    void SetToJumpedState();
    void HandleMasterKey(bool down);
    void HandleClockKey();
    void MasterKeyPress(); // from the space bar or the ARM button
    void MasterKeyRelease();
    void SetClock(qint32 value, TClockState state, bool start);
    void SecondsTimerTimer();
    void ClockStartTimerTimer();

    // --- the clock menu -----------------------------------------------------------------
    void ClockMenuSecondsClick(int seconds);
    void ClockMenuStartClick();
    void ClockMenuResetClick();

    // --- configuration ------------------------------------------------------------------
    void TeamsChange();
    void QuizzersChange();
    void PadArrangementChange();
    void HardwareTweakClick();
    void MaskClick();
    void OneManSeatTestClick();
    void JumpClockClick();
    void AdjustComponentPlacement(bool withFormWidth);
    void PageChange();
    void ToggleDebugTab();
    void DebugVariableClick();
    void DebugAllClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DoCreate(const TFormSetup& setup);
    void FormCreate(const TFormSetup& setup);
    void BindCallBacks();
    void ShowSplash();
    void BuildWindow();
    QWidget* BuildQuizPage();
    QWidget* BuildConfigurePage();
    QWidget* BuildDebugPage();
    void BuildTeamPanel(int team, QWidget* page);
    void BuildClockMenu();
    void ReadSettings();
    void WriteSettings() const;
    void ApplySettingsToDriver();
    void StartUpdateCheck();
    void StartVirtualSeats(const TFormSetup& setup);

    void setArmBtn(const QString& caption, TColor color);
    void setArmCaption(const QString& caption);
    void ShowClock(qint32 value);
    void StartClock();
    void UpdateClockMenu();
    void maskSeats();
    void UpdateLEDs();
    bool AnyMasks() const;
    void UncheckSeatTest();
    void DoSound(int index);
    void PlaceAttachedLabel();
    void SetFormWidth(int width);
    int FormHeight() const;
    int BorderWidth() const;
    bool HandleKeyPress(QKeyEvent* key);
    bool HandleKeyRelease(QKeyEvent* key);
    void AddDebugLine(const QString& line);

    // The system's own fields.
    bool inInit = true;
    QString appDir;
    bool masterDown = false;
    qint32 secondsRemaining = 0;
    TOperatingState operatingState = osUnArmed;
    TClockState clockState = clockNone;
    qint32 clockResetValue = 0;
    qint32 storedFormWidth = 0;
    std::array<TTeamVisual, TOTAL_TEAMS> tv;

    // Controls and helpers.
    TColor fArmColor = COLOR_ARM_NORMAL;
    bool fSpaceHeld = false;
    bool fClosed = false;
    int fDeviceChanges = 0;
    QTabWidget* fPages = nullptr;
    QWidget* fDebugPage = nullptr;
    QPushButton* armBtn = nullptr;
    QLCDNumber* ClockLabel = nullptr;
    QLabel* fAttachedLabel = nullptr;
    QSlider* fTeams = nullptr;
    QSlider* fQuizzers = nullptr;
    QCheckBox* fJumpClock = nullptr;
    QSpinBox* fJumpTime = nullptr;
    QSpinBox* fAnswerTime = nullptr;
    QComboBox* PadArrangement = nullptr;
    QCheckBox* fOneManSeatTest = nullptr;
    QPlainTextEdit* fDebugMemo = nullptr;
    QListWidget* fDebugVariables = nullptr;
    QButtonGroup* fHardwareTweak = nullptr;
    QTimer* clockStartTimer = nullptr;
    QTimer* secondsTimer = nullptr;
    QMenu* fClockMenu = nullptr;
    QAction* fClockMenuStart = nullptr;
    QAction* fClockMenuReset = nullptr;
    TFamilySplash* fSplash = nullptr;
    TWebUpdate* fWebUpdate = nullptr;
    TVirtualSeatsServer* fVirtualSeats = nullptr;
    std::unique_ptr<TAudioOutput> fOwnAudio;
    TAudioOutput* fAudio = nullptr;
    std::unique_ptr<TJumpseatInterface> fJumpseats;
};

} // namespace Lite
