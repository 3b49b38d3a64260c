#pragma once
#include "common/Constants.h"
#include "match/CrashReportHooks.h"
#include "match/MatchWindowHooks.h"
#include "match/ScoreboardPage.h"
#include "quiz/MatchEvent.h"
#include "quiz/Quizzer.h"
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

class QChartView;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QSplashScreen;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class TAllSeats;
class TAudioOutput;
class TCrashReport;
class TDriveProvider;
class TGlowButton;
class TJumpseatInterface;
class TNetworkClient;
class TPopupMessage;
class TPositionBar;
class TRecorderBackend;
class TRules;
class TRulesPage;
class TSchedule;
class TScoresheet;
class TScoresheets;
class TSeatImages;
class TSound;
class TUsbClass;
class TVirtualSeatsServer;
class TWebUpdate;
class TWebUpdateCopy;
class TWindowRegistry;
struct THidFunctions;

// What the window is made with. The program passes nothing; tests give their own bus, drives,
// sounds, recorder, screen, trace and pauses.
struct TMainFormSetup
{
    const THidFunctions* hid = nullptr;   // none: the system's hidapi library
    TDriveProvider* drives = nullptr;     // none: the system's mount table
    TAudioOutput* audio = nullptr;        // none: the computer's sound device (for a sound table made here)
    TRecorderBackend* recorder = nullptr; // none: the computer's recording devices
    QRect screen;                         // empty: the monitor the window opens on
    bool splash = true;
    int startPause = 0;                        // ms the finished window waits with the splash up
    bool writeDebugLog = false;                // the log of "debug.txt" takes lines (the program's does not)
    std::function<void(const QString&)> trace; // every line given to the debug log, also when it writes none
};

// The match engine's state the window keeps in its settings file and hands over at start-up.
struct TEngineMatchStatus
{
    TMatchStatus status = msNotStarted;
    bool tournamentMode = false;
    QString tournamentName = QStringLiteral("Sample");
    qint32 tournamentRoom = 1;
    qint32 tournamentRound = 1;
};

// The match program's main window. It creates and wires every subsystem object at start-up,
// refuses to run beside another member of the family, keeps the operator's settings in the INI
// file beside the program and owns every control; the match engine is handed the controls once.
//
// Controls the engine's link step takes (LinkEngine, MainFormLink.cpp), all members below:
//   pages: ui_PagerMain, ui_PageScoreboard, ui_PageMatchControl, ui_PagerMatchControl
//   single match: ui_singleTeamsInMatch, ui_singleActiveQuizzers, ui_singleReset, ui_singleSeatQuizzers,
//     singleTeamEdits[1..4], singlematchQuizzerEdits[1..4][1..7], singlematchQuizzerGender[1..4][1..7][0..1]
//   match times: ui_matchTimesPanel, ui_matchTimesGrid, ui_matchTimesBTN, ui_matchTimesClearBTN,
//     ui_matchTimesDoneBTN and the schedule combo ui_tournamentSchedule
//   equipment: ui_equipmentPadOrientation[1..4], ui_equipmentBad[1..4][1..5], ui_equipmentBeepFromBox,
//     ui_equipmentTestSeats
//   review: ui_reviewUndoEventsBTN, ui_reviewExportSummaryBTN, ui_reviewEventsHeaderListBox,
//     ui_reviewEventsListBox, ui_progressChart
//   preferences: ui_preferencesAutoAnswerClockCB with nv_TimerAutoAnswerClock
//   clocks: nv_TimerSeconds, nv_TimerPeriod, nv_TimerMatchOver, nv_TimerNextMatch, nv_TimerSpacebarLockout
//   bottom strip and messages: ui_ButtonArm, ui_AlertMessageBox, ui_SmartMessageBox
//   team colours: TeamColor(1..4), as read from the settings file
class TMainForm : public QMainWindow, public TCrashReportHooks, public TMatchWindowHooks
{
    Q_OBJECT
public:
    explicit TMainForm(const TMainFormSetup& setup = TMainFormSetup(), QWidget* parent = nullptr);
    ~TMainForm() override;

    static QString IniFileName(); // the executable's name with ".ini", in the program folder

    // False when another member of the family runs: the program then ends at once.
    bool Started() const { return fStarted; }
    bool Initialized() const { return fInitialized; }
    bool IniWasRead() const { return fIniRead; }
    TJumpseatInterface* Driver() const { return fJumpseats.get(); }
    TNetworkClient* NetworkClient() const { return fNetworkClient; }
    TUsbClass* FlashDrive() const { return fFlashDrive.get(); }
    TRulesPage* RulesPage() const { return fRulesPage; }
    const QString& IniSchedule() const { return schedule; }
    TColor TeamColor(int team) const; // 1..4
    TEngineMatchStatus EngineMatchStatus() const;
    void SetEngineMatchStatus(const TEngineMatchStatus& status);

    // Writes the whole file; nothing before the file was read, so that an early crash or close
    // never replaces the operator's settings with the defaults.
    void SaveINIFile() override;
    QString TournamentScheduleName() const override; // the tournament page's schedule combo
    TMatchControl* Engine() const { return fEngine.get(); }
    void UpdateTitleBar();
    void FormResize();
    void ui_PagerMainChange();
    void ui_HelpOrMsgLabelClick();
    void nv_TimerAfterCreateTimer();
    void FillSoundThemeCombo(qint32 index, const QString& name);
    void LoadSoundTheme(const QString& name);
    void SetupSingleMatchVisuals();
    void AdjustSingleMatchVisuals();
    void FlashDriveIN();
    void FlashDriveOUT();

    // --- seat-box callbacks, bound by name ------------------------------------------------
    Q_INVOKABLE void HandleDeviceChange(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingInterfaceHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingConsoleHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleMissingConsoleFMHexFile(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashStart(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFlashDone(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleJump(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleSeatInfo(TJumpseatInterface* sender);
    Q_INVOKABLE void HandlePropertyOfAvailable(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleFirmwareLevelUpdate(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleDebugInfo(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleBeepSupport(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleConsoleButtonPressed(TJumpseatInterface* sender);
    Q_INVOKABLE void HandleConsoleButtonReleased(TJumpseatInterface* sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- start-up (MainForm.cpp) ----
    void CreateUnitGlobals();
    void FormCreate();
    void DoCreate();
    bool SingleInstanceTest();
    void CreateDriver();
    void CreateUpdateControl();
    void FillAttachedSwitches();
    void CreateSeats();
    void FillSoundLists();
    void CreateNetworkClient();
    void CreateFlashDrive();
    void CreateMicrophone();
    void CreateScoresheets();
    void LoadRuleSetAndTheme();
    void FinishStart();
    bool FormClose();
    void ReleaseEngineAndDriver(); // the driver disconnected first, the engine before the rest
    void Log(const QString& line) const;
    void Step(int number);
    // ---- end of start-up ----

    // ---- the settings file (MainFormIni.cpp) ----
    void ReadINIFile();
    void ApplyDefaultPlacement();
    void ApplyEquipmentSettings();
    QRect Monitor() const; // the monitor the window opens on
    QRect Desktop() const; // every monitor together
    qint32 PadOrientation(int team) const;
    void SetPadOrientation(int team, qint32 imageIndex);
    // ---- end of the settings file ----

    // ---- the engine's side (MainFormLink.cpp) ----
    void CreateEngineAndScoreboard(); // step 16: the engine, the scoreboard page, the review lists
    void LinkEngine();                // step 20: every control handed to the engine
    void ResetEngine();               // step 21
    void SetEngineUnarmed();          // step 25
    void SetEngineInitialized();      // step 27
    void PlaceScoreboardPage(QWidget* page);
    // ---- end of the engine's side ----

    // ---- pages (MainFormPages.cpp) ----
    void BuildWindow();
    QWidget* BuildMatchControlPage();
    QWidget* BuildSingleMatchPage();
    QWidget* BuildSingleTeamPanel(int team);
    QWidget* BuildTournamentPage();
    QWidget* BuildSchedulePage();
    QWidget* BuildMatchTimesPanel();
    QWidget* BuildParticipantsPage();
    QWidget* BuildNetworkingPage();
    QWidget* BuildPreferencesPage();
    QWidget* BuildEquipmentPage();
    QWidget* BuildUpdatesPage();
    QWidget* BuildDebugPage();
    QWidget* BuildConsoleTestPanel();
    QWidget* BuildReviewPage();
    void BuildBottomStrip(QWidget* client);
    void BuildTimers();
    QTimer* Timer(const char* name, int interval, bool precise);
    void ConnectControls();
    static int RadioIndex(const QGroupBox* group); // -1 when none is checked
    static void SetRadioIndex(QGroupBox* group, int index);
    // ---- end of the pages ----

    // ---- keys, the ARM button, pop-up menus and captains (MainFormKeys.cpp) ----
public:
    // The master key's three sources end here; the console's button comes with no sender.
    void ui_ButtonArmMouseDown();
    void ui_ButtonArmMouseUp();
    void nv_TimerClockStartTimer();
    void HandleMasterKey(bool pressed);
    void HandleClockKey();
    void ForceJump(); // the quizzer under the mouse jumps as if the box had said so
    void ui_MenuTeamPopupPopup();
    void ui_menuTeamTimeoutClick();
    void ui_menuOfficialTimeoutClick();
    void ui_MenuQuizzerPopupPopup();
    void ui_menuQuizzerCaptainClick();
    void ui_menuQuizzerCocaptainClick();
    void WMUpdateCaptain(qint32 teamNum, qint32 seat);
    bool SuperUser() const { return superUser; }
    bool MasterDown() const { return masterDown; }
    QAction* OfficialTimeoutItem() const { return ui_menuOfficialTimeout; }

private:
    void customEvent(QEvent* event) override;
    void ConnectOperatorInput(); // once the scoreboard page and the engine exist
    bool OperatorInputEvent(QObject* watched, QEvent* event);
    bool FormKeyDown(const QKeyEvent& key);
    bool FormKeyUp(const QKeyEvent& key);
    bool ArmUsable() const;
    void ReleaseMasterKey(); // a lost release: the key counts as up, nothing is armed
    void ToggleDebugPage();
    bool OpenScoreboardPopup(QObject* watched, const QPoint& globalPos);
    void MakeQuizzerRank(TQuizzerRank rank);
    void CaptainsTest();
    QAction* ui_menuOfficialTimeout = nullptr;
    bool fSpacePressTaken = false; // the release counts only after a press that was acted on
    bool fArmPressTaken = false;
    // ---- end of keys, the ARM button, pop-up menus and captains ----

    // ---- seat-box callbacks, equipment and debugging pages, virtual pads (MainFormCallbacks.cpp) ----
public:
    void WMCopyData(const TFourByteArray& seats); // seat states from the virtual-pads program
    TVirtualSeatsServer* VirtualSeats() const { return fVirtualSeats; }
    void ui_equipmentAttachedSwitchesChange();
    void ui_equipmentTestSeatsClick();
    void padOrientationClick(QPushButton* button);
    void ui_equipmentPropertyOf1Change();
    void ui_equipmentPropertyOfSaveBTNClick();
    void ui_equipmentBeepFromBoxClick();
    void ui_equipmentBeepFromBoxTestBTNClick();
    void ui_debugGetVariableBTNClick();
    void ui_debugGetAllVariablesBTNClick();
    void ui_debugClearVariableListBTNClick();
    void ui_debugHardwareTweekClick();
    void TestConsoleClick(QObject* control);
    void ui_debugDisplaySizeChange();
    void ui_debugSpeakerFrequencyChange();
    void SetDisplaySize(int width, int height);

private:
    void StartVirtualSeats();
    void ConnectEquipmentAndDebugPages();
    void ShowSmartMessage(const QString& text);
    void ShowAttachedDevice();
    void SendPadOrientations();
    void ApplyBuzzerSettings(); // the buzzer check and volume, to the box and to the page
    void UnarmForEquipmentChange();
    bool EditByte(QLineEdit* edit, quint8& value); // false, with a message, when it holds no whole number
    TVirtualSeatsServer* fVirtualSeats = nullptr;
    // ---- end of seat-box callbacks, equipment and debugging pages, virtual pads ----

    // ---- undo, match review, printing and resume (MainFormReview.cpp) ----
    bool AskToResume() const;
    void OfferTournamentResume();

public:
    // The three undo commands: the review page's button, the question menu's undo and restart
    // items; a direct call undoes the newest event.
    void ui_reviewUndoEventsBTNClick();
    void UndoEvents(const QObject* command); // nullptr: the newest event
    void ui_reviewEventsListBoxClick();
    void ui_reviewExportSummaryBTNClick();
    void ui_reviewScoresheetPreviewBTNClick();
    void ui_reviewScoresheetPrint2BTNClick();
    void PrintScoresheetGrid(QPrinter* printer);
    void nv_TimerDelaySSsWriteTimer();
    void StartDelayedResultsSave() override;

private:
    void ConnectReviewControls();
    qint32 UndoTag(const QObject* command) const;
    qint32 UndoTarget(const QObject* command) const;
    void OfferResume();
    bool LoadResumeFile();
    // ---- end of undo, match review, printing and resume ----

    // ---- seating by drag and drop (MainFormDrag.cpp) ----
public:
    // The scoreboard's drag data: the source control's object name and tag, one to a line.
    static constexpr const char* SEATING_DRAG_FORMAT = "application/x-pellora-varnek-seating";
    // The handlers, each given the control the event reached and the drag's source control.
    void ui_T1Q1PicMouseDown(QLabel* picture, Qt::MouseButton button);
    bool ui_T1Q1PicDragOver(const QLabel* picture, const QWidget* source) const;
    void ui_T1Q1PicDragDrop(QLabel* picture, QWidget* source);
    bool ui_T1ActiveListDragOver(const QTreeWidget* list, const QWidget* source) const;
    void ui_T1ActiveListDragDrop(QTreeWidget* list, QWidget* source);
    void ui_T1BenchListExit(QTreeWidget* list);
    void ScorePanelMouseDown(QWidget* panel, Qt::MouseButton button);
    bool ScorePanelDragOver(const QWidget* panel, const QWidget* source) const;
    void ScorePanelDragDrop(QWidget* panel, QWidget* source);
    QWidget* SeatingDragSource(const QByteArray& data) const; // none unless a scoreboard control of ours
    const TScoreboardPage& Scoreboard() const { return fScoreboard; }

private:
    void InstallSeatingDrag(); // after the engine's link step, which tags the seats and lists
    bool SeatingDragEvent(QObject* watched, QEvent* event); // true when the event was taken
    bool SeatingDragTransfer(QWidget* target, QEvent* event);
    void StartSeatingDrag(QWidget* source);
    bool PressForcesJump(qint32 team, qint32 seat) const;
    bool SubstitutionRefused(qint32 team, TScoresheetEventType type, bool disqualified) const;
    bool SitOutRefused(qint32 questions) const;
    void CheckCaptainsAfterSeating(qint32 team, bool seated);
    qint32 TeamSlotOfScorePanel(const QWidget* control) const; // 0: not a score panel in play
    QTreeWidget* ListOfViewport(const QObject* watched) const;
    QLabel* PictureOf(const QObject* watched) const;
    QWidget* ScorePanelOf(const QObject* watched) const;
    QWidget* fSeatingDragPending = nullptr; // pressed, and dragged at the first move
    // ---- end of seating by drag and drop ----

    // ---- the tournament page and the drive exchange (MainFormTournament.cpp) ----
    void CreateSchedule(); // step 26: the schedule player over the tournament page, the INI's schedule
    void ShowRoundsForRoom() override;
    qint32 ScheduleMatchRows() const override;
    bool SelectScheduleRow(qint32 row) override;
    QString NextMatchText() const override;
    void ClearMatchTimes() override;
    void nv_TimerFlashDriveTimer();
    void SynchronizeWithFlashDrive();
    void OfferDriveSchedule(const QString& schedule, QStringList& failed);
    void CopyResultsToDrive(const QString& schedule, qint32 room, QStringList& failed);
    void EjectFlashDrive(const QStringList& failed);
    std::unique_ptr<TSchedule> fSchedule;
    bool fSynchronizing = false; // the drive's question is open: another drive waits
    // ---- end of the tournament page and the drive exchange ----

    // ---- single-match, sound-theme and preference pages, rules page wiring (MainFormSettingsPages.cpp) ----
public:
    // Ctrl+Shift+S: official rule sets and sound themes may be saved over from now on.
    void SetSuperUser();
    void SynchronizeSingleMatchWithRules();

private:
    void ConnectSettingsPages();
    bool ValidTeamAndSeatCombination() const;
    void ui_singleTeamsInMatchChange();
    void ui_singleActiveQuizzersChange();
    void RefreshAfterRules(); // after a rule set was loaded or saved
    void FillAnswerRecorders();
    QString SoundThemeFile(const QString& name) const;
    bool SoundThemeFileIsOfficial(const QString& name) const;
    void ShowLoadedSoundTheme(); // the list back on the theme in force
    void SetSoundThemesDirtyBit();
    void ClearSoundsThemesDirtyBit();
    void ui_preferencesSoundThemeChange();
    void ui_preferencesSoundThemeSaveBTNClick();
    void ui_preferencesSoundThemeDeleteBTNClick();
    void ui_preferencesSoundEventsParamListClick();
    void ui_preferencesSoundEventsParamListCheckClick();
    void ui_preferencesSoundSoundsListBoxClick();
    void ui_preferencesSoundTestBTNClick();
    void ui_preferencesEventSoundsGlobalDisableClick();
    void ui_preferencesRecordAnswersClick();
    QString fLoadedSoundTheme; // the theme gSound holds; a failed load leaves it in force
    // ---- end of single-match, sound-theme and preference pages, rules page wiring ----

    // ---- layout, full screen and appearance (MainFormLayout.cpp) ----
public:
    // Borderless over the whole monitor, or back to the bounds it had before.
    void ToggleFullScreenMode();
    bool FullScreen() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }
    // The window manager's system commands: a maximise toggles full screen; false for others.
    bool WMSysCommand(quint32 command);

protected:
    void changeEvent(QEvent* event) override;

private:
    // ---- end of layout, full screen and appearance ----

    // TCrashReportHooks
    void SaveResumeFile() override;
    QString RuleSetName() const override;
    QString ScheduleName() const override;
    bool TournamentMode() const override;
    QString TournamentName() const override;
    qint32 TournamentRoom() const override;
    qint32 TournamentRound() const override;

    TMainFormSetup fSetup;
    bool fStarted = false;
    bool fIniRead = false;
    bool fClosed = false;
    std::unique_ptr<TCrashReport> fCrashReport;
    std::unique_ptr<TWindowRegistry> fWindowRegistration;

    // The system's own fields, in their order.
    bool fInitialized = false;
    QString fAppDir;
    bool masterDown = false;
    bool rulesDirtyBit = false;
    bool soundsDirtyBit = false;
    qint32 soundsDirtyIndex = 0;
    QString schedule;
    bool superUser = false;
    qint32 lastQuestionTab = -1;
    qint32 lastFoulTab = -1;
    qint32 lastAppealTab = -1;
    QRect formRect;
    QString savedPropertyLine1;
    QString savedPropertyLine2;
    std::array<QGroupBox*, 5> singleTeamPanels{};                                          // 1..4
    std::array<QLineEdit*, 5> singleTeamEdits{};                                           // 1..4
    std::array<std::array<QLineEdit*, 8>, 5> singlematchQuizzerEdits{};                    // [1..4][1..7]
    std::array<std::array<std::array<QRadioButton*, 2>, 8>, 5> singlematchQuizzerGender{}; // [1..4][1..7][M, F]
    qint32 lastSingleMatchTeamsInMatchPosition = 2;
    qint32 lastSingleMatchActiveQuizzersPosition = 4;
    QString fLastScheduleLoaded;
    TNetworkClient* fNetworkClient = nullptr;
    std::unique_ptr<TUsbClass> fFlashDrive;

    // Read from the settings file before the objects that take them exist.
    std::array<TColor, 5> fTeamColors{0, 255, 65535, 32768, 8421376}; // 1..4
    TEngineMatchStatus fEngineMatchStatus; // the settings file's, until the engine takes them at step 16
    std::unique_ptr<TMatchControl> fEngine;
    TScoreboardPage fScoreboard;
    qint32 fSplashStartTime = 50;
    QString fIniRuleSet;
    QString fIniSoundTheme;

    // Objects the window owns for the whole run.
    std::unique_ptr<TRules> fOwnRules;
    std::unique_ptr<TSound> fOwnSound;
    std::unique_ptr<TJumpseatInterface> fJumpseats;
    std::unique_ptr<TAllSeats> fSeats;
    std::unique_ptr<TSeatImages> fSeatImages;
    std::unique_ptr<TScoresheet> fScoresheet;
    std::unique_ptr<TScoresheets> fScoresheets;
    TWebUpdate* fWebUpdate = nullptr;
    TWebUpdateCopy* fWebCopy = nullptr;
    TRulesPage* fRulesPage = nullptr;
    QWidget* fClient = nullptr;

public:
    // ---- the controls, under their names (also their object names) ----
    QTabWidget* ui_PagerMain = nullptr;
    QWidget* ui_PageScoreboard = nullptr;
    QWidget* ui_PageMatchControl = nullptr;
    QTabWidget* ui_PagerMatchControl = nullptr;
    QWidget* ui_PageMatchReview = nullptr;
    QSplashScreen* ui_SplashScreen = nullptr;
    TPopupMessage* ui_AlertMessageBox = nullptr;
    TPopupMessage* ui_SmartMessageBox = nullptr;

    // bottom strip and corner
    TGlowButton* ui_ButtonArm = nullptr;
    QToolButton* ui_MicrophoneImage = nullptr;
    QWidget* ui_MicrophonePanel = nullptr;
    QList<QIcon> nv_MicrophoneImages;
    std::array<QLabel*, 11> ui_MicrophoneLabels{}; // the quizmaster's, then answers 1..10
    std::array<TPositionBar*, 11> ui_MicrophoneBars{};
    QLabel* ui_LabelAttached = nullptr;
    QLabel* ui_NetworkAttachedLabel = nullptr;
    QToolButton* ui_HelpBTN = nullptr;
    QLabel* ui_HelpOrMsgLabel = nullptr;

    // single match
    QWidget* ui_PageSingleMatch = nullptr;
    QSlider* ui_singleTeamsInMatch = nullptr;
    QSlider* ui_singleActiveQuizzers = nullptr;
    QPushButton* ui_singleReset = nullptr;
    QCheckBox* ui_singleSeatQuizzers = nullptr;

    // tournament
    QWidget* ui_PageTournament = nullptr;
    QTabWidget* ui_tournamentPager = nullptr;
    QWidget* ui_tournamentPageNetworking = nullptr;
    QComboBox* ui_tournamentSchedule = nullptr;
    QPushButton* ui_tournamentScheduleSaveBTN = nullptr;
    QPushButton* ui_tournamentScheduleDeleteBTN = nullptr;
    QPushButton* ui_tournamentExportResultsBTN = nullptr;
    QSpinBox* ui_tournamentRoomsSpin = nullptr;
    QSpinBox* ui_tournamentRoundsSpin = nullptr;
    QSpinBox* ui_tournamentTeamsPerMatchSpin = nullptr;
    QCheckBox* ui_tournamentShowNextMatchReminder = nullptr;
    QPushButton* ui_tournamentPlayMatchBTN = nullptr;
    QTabBar* ui_tournamentRoomTabSet = nullptr;
    QListWidget* ui_tournamentMatchHeaderListBox = nullptr;
    QListWidget* ui_tournamentMatchesListBox = nullptr;
    QGroupBox* ui_tournamentAssignTeamsGB = nullptr;
    QListWidget* ui_tournamentAssignTeamsListBox = nullptr;
    QWidget* ui_matchTimesPanel = nullptr;
    QTableWidget* ui_matchTimesGrid = nullptr;
    QPushButton* ui_matchTimesBTN = nullptr;
    QPushButton* ui_matchTimesClearBTN = nullptr;
    QPushButton* ui_matchTimesDoneBTN = nullptr;
    QGroupBox* ui_tournamentChurchesGB = nullptr;
    QLineEdit* ui_tournamentChurchNameEdit = nullptr;
    QPushButton* ui_tournamentChurchNewBTN = nullptr;
    QPushButton* ui_tournamentChurchUpdateBTN = nullptr;
    QPushButton* ui_tournamentChurchDeleteBTN = nullptr;
    QListWidget* ui_tournamentChurchesListBox = nullptr;
    QGroupBox* ui_tournamentTeamsGB = nullptr;
    QLineEdit* ui_tournamentTeamNameEdit = nullptr;
    QLineEdit* ui_tournamentTeamAbbreviationEdit = nullptr;
    QPushButton* ui_tournamentTeamNewBTN = nullptr;
    QPushButton* ui_tournamentTeamUpdateBTN = nullptr;
    QPushButton* ui_tournamentTeamDeleteBTN = nullptr;
    QListWidget* ui_tournamentTeamsListBox = nullptr;
    QListWidget* ui_tournamentQuizzersOnTeamListBox = nullptr;
    QGroupBox* ui_tournamentQuizzersGB = nullptr;
    QLineEdit* ui_tournamentQuizzerFirstNameEdit = nullptr;
    QLineEdit* ui_tournamentQuizzerLastNameEdit = nullptr;
    QRadioButton* ui_tournamentQuizzerMaleRB = nullptr;
    QRadioButton* ui_tournamentQuizzerFemaleRB = nullptr;
    QSpinBox* ui_tournamentQuizzerRookieYearSpin = nullptr;
    QComboBox* ui_tournamentQuizzerChurchCombo = nullptr;
    QPushButton* ui_tournamentQuizzerNewBTN = nullptr;
    QPushButton* ui_tournamentQuizzerUpdateBTN = nullptr;
    QPushButton* ui_tournamentQuizzerDeleteBTN = nullptr;
    QListWidget* ui_tournamentQuizzersListBox = nullptr;
    QCheckBox* ui_tournamentQuizzersOnlyShowNonPlacedCB = nullptr;
    QCheckBox* ui_tournamentQuizzersFilterOnChurchCB = nullptr;
    QLineEdit* ui_networkingServerAddress = nullptr;
    QLineEdit* ui_networkingQuizmasterName = nullptr;
    QSpinBox* ui_networkingRoom = nullptr;
    QPushButton* ui_networkingConnectBTN = nullptr;
    QPlainTextEdit* ui_networkingMessages = nullptr;
    QListWidget* ui_networkingMessageFilter = nullptr;
    QListWidget* ui_networkingFriends = nullptr;
    QLineEdit* ui_networkingMessageEdit = nullptr;

    // rules
    QWidget* ui_PageRules = nullptr;

    // preferences
    QWidget* ui_PagePreferences = nullptr;
    QListWidget* ui_preferencesSoundEventsParamList = nullptr;
    QListWidget* ui_preferencesSoundSoundsListBox = nullptr;
    QRadioButton* ui_preferencesSoundUseBeep = nullptr;
    QRadioButton* ui_preferencesSoundUseSelected = nullptr;
    QPushButton* ui_preferencesSoundTestBTN = nullptr;
    QComboBox* ui_preferencesSoundTheme = nullptr;
    QPushButton* ui_preferencesSoundThemeSaveBTN = nullptr;
    QPushButton* ui_preferencesSoundThemeDeleteBTN = nullptr;
    QCheckBox* ui_preferencesEventSoundsGlobalDisable = nullptr;
    QComboBox* ui_preferencesAutoAnswerClockCB = nullptr;
    QCheckBox* ui_preferencesRecordAnswers = nullptr;

    // equipment
    QWidget* ui_PageEquipment = nullptr;
    QComboBox* ui_equipmentAttachedSwitches = nullptr;
    QPushButton* ui_equipmentTestSeats = nullptr;
    std::array<QPushButton*, 5> ui_equipmentPadOrientation{};     // 1..4
    std::array<std::array<TGlowButton*, 6>, 5> ui_equipmentBad{}; // [team 1..4][seat 1..5]
    QGroupBox* ui_equipmentUSBAttachedDeviceGB = nullptr;
    QLabel* ui_equipmentUSBAttachedVendor = nullptr;
    QLabel* ui_equipmentUSBAttachedDevice = nullptr;
    QGroupBox* ui_equipmentPropertyOfGB = nullptr;
    QLineEdit* ui_equipmentPropertyOf1 = nullptr;
    QLineEdit* ui_equipmentPropertyOf2 = nullptr;
    QPushButton* ui_equipmentPropertyOfSaveBTN = nullptr;
    QGroupBox* ui_equipmentBeepFromBoxGB = nullptr;
    QCheckBox* ui_equipmentBeepFromBox = nullptr;
    QSlider* ui_equipmentBeepFromBoxVolume = nullptr;
    QLabel* ui_equipmentBeepFromBoxVolumeLabel = nullptr;
    QPushButton* ui_equipmentBeepFromBoxTestBTN = nullptr;

    // updates
    QWidget* ui_PageUpdates = nullptr;
    QTabWidget* ui_updatesPager = nullptr;
    std::array<QWidget*, 4> ui_updatesPages{};
    std::array<QListWidget*, 4> ui_updatesHistoryLists{};
    std::array<QListWidget*, 4> ui_updatesDetailLists{};
    QGroupBox* ui_updatesEquipmentGB = nullptr;
    QLabel* ui_updatesVarnekInstalled = nullptr;
    QLabel* ui_updatesVarnekAvailable = nullptr;
    QLabel* ui_updatesEquipmentInstalled = nullptr;
    QLabel* ui_updatesEquipmentAvailable = nullptr;
    QPushButton* ui_updatesVarnekBTN = nullptr;
    QPushButton* ui_updatesEquipmentBTN = nullptr;
    QGroupBox* ui_updatesProgressGB = nullptr;

    // debugging
    QWidget* ui_PageDebug = nullptr;
    QGroupBox* ui_debugVariables = nullptr;
    QPushButton* ui_debugGetVariableBTN = nullptr;
    QPushButton* ui_debugGetAllVariablesBTN = nullptr;
    QPushButton* ui_debugClearVariableListBTN = nullptr;
    QPlainTextEdit* ui_debugVariablesMemo = nullptr;
    QGroupBox* ui_debugHardwareTweek = nullptr;
    QLineEdit* ui_debugConsoleBuzzerEdit = nullptr;
    QLineEdit* ui_debugConsoleWriteEEPROMAddressEdit = nullptr;
    QLineEdit* ui_debugConsoleWriteEEPROMEdit = nullptr;
    QSpinBox* ui_debugConsoleLCDBacklightSpin = nullptr;
    std::array<QLineEdit*, 5> ui_debugConsoleLEDsEdit{}; // 1..4
    QSlider* ui_debugConsoleLEDBrightness = nullptr;
    QListWidget* ui_debugDisplaySize = nullptr;
    QSpinBox* ui_debugSpeakerFrequency = nullptr;

    // match review
    QTabWidget* ui_reviewPager = nullptr;
    QListWidget* ui_reviewEventsHeaderListBox = nullptr;
    QListWidget* ui_reviewEventsListBox = nullptr;
    QPushButton* ui_reviewUndoEventsBTN = nullptr;
    QPushButton* ui_reviewExportSummaryBTN = nullptr;
    QTableWidget* ui_reviewScoresheetGrid = nullptr;
    QPushButton* ui_reviewScoresheetPreviewBTN = nullptr;
    QPushButton* ui_reviewScoresheetPrint2BTN = nullptr;
    QChartView* ui_progressChart = nullptr;
    QLabel* ui_logoPicture = nullptr;

    // timers
    QTimer* nv_TimerAfterCreate = nullptr;
    QTimer* nv_TimerSeconds = nullptr;
    QTimer* nv_TimerPeriod = nullptr;
    QTimer* nv_TimerMatchOver = nullptr;
    QTimer* nv_TimerNextMatch = nullptr;
    QTimer* nv_TimerSpacebarLockout = nullptr;
    QTimer* nv_TimerAutoAnswerClock = nullptr;
    QTimer* nv_TimerClockStart = nullptr;
    QTimer* nv_TimerDelaySSsWrite = nullptr;
    QTimer* nv_TimerFlashDrive = nullptr;
    QTimer* nv_TimerWaitForWebCopy = nullptr;
};

extern TMainForm* MainForm; // the match program's window while it lives
