#pragma once
#include "common/Constants.h"
#include "match/ClockButtonControl.h"
#include "match/MatchTypes.h"
#include "match/MatchWindowHooks.h"
#include "match/RulingControl.h"
#include "match/TeamVisualControls.h"
#include "quiz/MatchEvent.h"
#include "quiz/PromptValueSource.h"
#include "quiz/ScoresheetHooks.h"
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <memory>

enum TSoundType : quint8;

class QAction;
class QChartView;
class QCheckBox;
class QComboBox;
class QFont;
struct TScoreboardGeometry;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTimeEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TGlowButton;
class TJumpseatInterface;
class TQuizzer;
class TTourneyQuizzers;
class TTourneyTeams;
struct TScheduleMatch;
class TScoresheetEvent;
class TPopupMessage;
class TShaderPanel;

constexpr int MAX_QUEUED_EVENTS = 50;
constexpr int MAX_POPUP_TYPES = 10; // appeal and foul items per menu, preset clock items
constexpr int TEAMLIST_COL_QUIZZER = 206;
constexpr int TEAMLIST_COL_SCORE = 60;
constexpr int TEAMLIST_COL_ERRORS = 30;
constexpr int TEAMLIST_MEMBER_HEIGHT = 34;
constexpr TColor TEAMLIST_ACTIVE_COLOR = 0xFFFFFF;
constexpr TColor TEAMLIST_BENCH_COLOR = 0x808080;
constexpr int QUIZZERIMAGE_WIDTH = 60;
constexpr int SPACEBAR_LOCKOUT_MS = 1000;

enum TResumeMode : quint8 { rmNewMatch, rmResuming };
enum TSwapType : quint8 { stSwap, stUnswap };
enum TEventRecordMode : quint8 { ermRecordEvent, ermDoNotRecordEvent };

// Columns of a quizzer list row: the caption, then score, errors and the quizzer ID.
enum TQuizzerListColumn : quint8 { sublistName, sublistScore, sublistErrors, sublistID };

// The match engine of the match program. Every match event reaches it through ManageMatchEvents;
// it asks the rule set what follows, records the scoresheet, moves the seat model and drives the
// controls the main window hands it once at start-up (the window owns them). The parts live in
// files by concern: data and hooks here and in MatchControl.cpp, events and the queue in
// MatchControlEvents.cpp, the scoreboard in MatchControlScoreboard.cpp, the pop-up menus and
// their editors in MatchControlMenus.cpp, the link calls in MatchControlLinks.cpp, the clocks in
// MatchControlClocks.cpp.
class TMatchControl : public QObject, public TScoresheetHooks, public TPromptValueSource, public TRulingPanelHost
{
    Q_OBJECT
public:
    TMatchControl(qint32 useableFormWidth, const QString& appDir, QObject* parent = nullptr);
    ~TMatchControl() override;

    // --- events and the queue (MatchControlEvents.cpp) ---
    void ManageMatchEvents(TMatchEvent matchEvent, qint32 jumpTeam, qint32 jumpSeat) override;
    void QueueMatchEvent(TMatchEvent matchEvent); // a full queue drops the event and logs it
    void ProcessQueuedMatchEvents();
    qint32 TotalQueuedEvents() const { return fTotalQueuedEvents; }
    void DisableEventUndos();
    void ChangeEligibleTeamsToSitting();
    void ChangeEligibleTeamToSitting(qint32 teamNum);
    void ConvertTeamCocaptainToCaptainIfNeeded(qint32 teamNum);

    // --- match set-up and seating (MatchControlSetup.cpp) ---
    void OnClickSingleMatchReset(bool fromButton);
    void StartSingleMatch() { OnClickSingleMatchReset(false); }
    // The schedule's teams and quizzers are handed in with the match; more than seven quizzers of a
    // team do not fit its slots, so the first seven play and the operator is told who was left out.
    void PlayTournamentMatch(const TScheduleMatch& match, qint32 round, qint32 room, TResumeMode resumeMode,
                             const TTourneyTeams& teams, const TTourneyQuizzers& quizzers);
    void Reset();
    void AddTeam(qint32 teamNum, bool sorted);
    void SwapTeams(qint32 team1, qint32 team2, TSwapType mode, TEventRecordMode recordMode);
    void UnswapTeams(qint32 teamNum1, qint32 teamNum2) override;
    void UnswapTeamsToPreviousEvent();
    void UnswapAllTeams();
    TQuizzer* PlaceQuizzer(QLabel* picture, QTreeWidget* list, TEventRecordMode recordMode, bool eligible);
    void RemoveQuizzer(QLabel* picture, QTreeWidget* bench, TEventRecordMode recordMode, bool eligible);
    void RemoveQuizzer(QTreeWidget* active, QTreeWidget* bench, TEventRecordMode recordMode, bool eligible);
    void RemoveSeatedQuizzers() override;
    void ReseatQuizzersFromLastEvent() override;
    void ReseatQuizzersFromEvent(const TScoresheetEvent& ev);
    void SingleMatchSeatQuizzers();
    // The place (team number) where a team ID sits now; controls made for a team carry its ID.
    qint32 PlaceOfTeam(qint32 teamID) const;

    // --- scoreboard (MatchControlScoreboard.cpp) ---
    void UpdateScoreBoard() override;
    void SetTeamName(qint32 teamNum, const QString& name);
    void SetTeamScore(qint32 teamNum, qint32 score);
    void IncrementTeamScore(qint32 teamNum, qint32 inc);
    void SetTeamEFT(qint32 teamNum);
    static QString EFTText(qint32 teams, qint32 errors, qint32 fouls, qint32 timeoutsLeft);
    void SetTournamentName();
    void SetQuizzerStatsInList(QTreeWidget* list, qint32 teamNum, qint32 quizzerID, qint32 score, qint32 errors);
    void ConfigureQuizzerList(QTreeWidget* list, TColor color);
    void AdjustListHeightAndPosition(qint32 teamNum);
    void ClearOrderLabels();
    void DistributeComponents(); // MatchControlLayout.cpp
    void UpdateTeamColor(qint32 teamNum, TColor color);
    static qint32 ListRowQuizzerID(const QTreeWidgetItem* row);
    bool CaptainsComplete() const; // every team has the captain the rule set asks for
    static QTreeWidgetItem* ListRowOfQuizzer(QTreeWidget* list, qint32 quizzerID); // none: nullptr

    // --- pop-up menus and their editors (MatchControlMenus.cpp) ---
    void SetupClockPopup();
    void SetupQuestionPopup();
    void SetupTeamPopup();
    void SetupQuizzerPopup();
    void EnableTeamPopup(bool enabled);
    void EnableQuizzerPopup(bool enabled);
    void EnableQuestionNumberPopup(bool enabled);
    void OnClickMenuTeamAppearance();
    void OnClickAppearanceBtn();
    void OnSelectAppearanceColorSelector(qint32 teamNum, qint32 index);
    void OnChangeAppearanceStyle(qint32 teamNum);
    void OnClickMenuTeamStartingScore();
    void OnChangeStartingScoreSpin(qint32 teamNum);
    void OnClickStartingScoreBtn(qint32 teamNum);
    void OnClickSetStartingQuestion();
    void OnChangeSetStartingQuestionSpin();
    void OnClickSetStartingQuestionBtn();
    void OnClickAssessTeamFoul(QAction* item);
    void OnClickAssessQuizzerFoul(QAction* item);

    // --- clocks and match end (MatchControlClocks.cpp) ---
    void SetClock(qint32 clockVal, TClockState ckState, bool start);
    void SetPeriodClock(qint32 clockVal, bool start);
    void SetQuestionBox(const QString& header, const QString& number);
    void HandleMatchOrPeriodEnd();
    void HandleOfficialTimeout();
    void OnClickPeriodClockStartPause();
    void OnSecondsTimer();
    void OnPeriodTimer();
    void OnMatchOverTimer();
    void OnNextMatchTimer();
    void OnSpacebarLockoutTimer();
    void OnTimerAutoAnswerClockTimer();
    void OnClickSetClock(QAction* item);
    void OnClickClockStartPause();
    void OnClickClockReset();
    void OnClickPeriodClockReset();
    void OnClickPeriodSetClock();
    void OnClickPeriodSetBtn();
    void OnClickClockButtonDown(QPushButton* button);
    void OnClickClockButtonUp(QPushButton* button);
    void OnClickMatchTimesBtn();
    void OnClickMatchTimesClearBtn();
    void OnClickMatchTimesDoneBtn();
    bool SpacebarLockedOut() const; // a jump locks out the space bar's clock tap for a second
    qint32 GetMatchClock() const;   // -1 while the clock shows "**"
    void SetMatchClock(qint32 value);

    // --- link calls (MatchControlLinks.cpp), made once by the main window ---
    void LinkPages(QTabWidget* mainPager, QWidget* scoreboard, QWidget* matchControl);
    void LinkScoreboardPanels(QWidget* scoreboard, QWidget* bottom);
    void LinkTeamPanel(qint32 teamNum, QWidget* panel);
    void LinkScoreControls(qint32 teamNum, TShaderPanel* panel, QLabel* name, QLabel* score, QLabel* eft,
                           QWidget* scoreStartPanel, QSpinBox* scoreStartSpin, QPushButton* scoreStartBtn,
                           QLabel* placement, QWidget* appearancePanel, QComboBox* appearanceColorSelector,
                           QComboBox* appearanceStyle, QPushButton* appearanceBtn);
    void LinkSeatControls(qint32 teamNum, QWidget* panel, const std::array<QLabel*, MAX_SEATS_PER_TEAM>& seats,
                          const std::array<QLabel*, MAX_SEATS_PER_TEAM>& seats3D,
                          const std::array<QLabel*, MAX_SEATS_PER_TEAM>& orderLabels);
    void LinkQuizzerLists(qint32 teamNum, QWidget* panel, QTreeWidget* active, QTreeWidget* bench);
    void LinkQuestionControls(TShaderPanel* panel, QLabel* numberLabel, QLabel* number, QLabel* tournament,
                              QWidget* firstQuestionPanel, QSpinBox* firstQuestionSpin, QPushButton* firstQuestionBtn);
    void LinkClockControls(TShaderPanel* panel, QLabel* title, QLabel* number, QLabel* nextMatch, QTimer* secondsTimer,
                           QTimer* periodTimer, QTimer* matchOverTimer, QTimer* nextMatchTimer,
                           QTimer* spacebarLockoutTimer, QWidget* periodSetPanel, QTimeEdit* periodSetSpin,
                           QPushButton* periodSetBtn);
    void LinkAutoAnswerClockControls(QComboBox* autoAnswerClockCB, QTimer* autoAnswerClockTimer);
    void LinkTeamPopupMenuItems(QAction* timeout, const std::array<QAction*, MAX_POPUP_TYPES>& appeals,
                                const std::array<QAction*, MAX_POPUP_TYPES>& fouls, QAction* startScore,
                                QAction* appearance);
    void LinkQuizzerPopupMenuItems(QMenu* menu, QAction* captain, QAction* cocaptain,
                                   const std::array<QAction*, MAX_POPUP_TYPES>& appeals,
                                   const std::array<QAction*, MAX_POPUP_TYPES>& fouls);
    void LinkQuestionPopupMenuItems(QAction* deleteLastEvent, QAction* restartMatch, QAction* setStartingQuestion);
    void LinkClockPopupMenuItems(QAction* startPause, QAction* reset, QAction* periodStartPause, QAction* periodReset,
                                 QAction* periodSet, const std::array<QAction*, MAX_POPUP_TYPES>& presets);
    void LinkSingleMatch(QSlider* teams, QSlider* seated, QPushButton* reset, QCheckBox* seatQuizzers,
                         const std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX>& singleMatches);
    void LinkMatchTimes(QWidget* panel, QWidget* grid, QPushButton* matchTimesBtn, QPushButton* clearBtn,
                        QPushButton* doneBtn, QComboBox* schedule);
    void LinkPadOrientation(const std::array<QPushButton*, MAX_TEAMS_SUPPORTED_BY_BOX>& buttons);
    void LinkBadPads(const std::array<std::array<QPushButton*, MAX_SEATS_PER_TEAM>, MAX_TEAMS_SUPPORTED_BY_BOX>& pads);
    void LinkEquipmentOther(QCheckBox* beepFromBox);
    void LinkEventsSummary(QPushButton* deleteEvent, QPushButton* exportSummary, QListWidget* eventsHeader,
                           QListWidget* events);
    void LinkFinalization(qint32 quizzerWidth, const std::array<TColor, MAX_TEAMS_SUPPORTED_BY_BOX>& colors);

    // --- the scoresheet's hooks ---
    qint32 GetPeriodSecondsRemaining() override { return fPeriodSecondsRemaining; }
    qint32 GetPromptValue() override;
    void EnableEventButtons(bool enabled) override;
    void FillEventLists(const QString& header, const QStringList& lines) override;

    // --- rulings (MatchControlRulings.cpp) ---
    void HandleRulingButton(TGlowButton* sender);
    void ShowClockButtons();
    void LinkRulingGroup(qint32 rgNumber, TShaderPanel* shader, QLabel* caption,
                         const std::array<TGlowButton*, MAX_RULING_GROUP_BUTTONS>& buttons, QCheckBox* checkBox);
    void LinkClockButtons(TGlowButton* b1, TGlowButton* b2, TGlowButton* b3, TGlowButton* b4);
    void OnClickLaunchAppeal(QAction* item);
    TRulingControl& GetRulingControl() { return *fRulingControl; }
    TClockButtonControl& GetClockButtonControl() { return *fClockButtonControl; }
    void SetRuling(qint32 group, TRulings ruling) override;

    // --- armed state, jump display and seat masks (MatchControlArmed.cpp) ---
    void MaskSeats();
    void DisplayJump(bool keepStanding);
    void ProcessJumpData(qint32 teamNum, quint8 jumpData, bool keepStanding);
    void ProcessVirtualSeatsJumpData(quint32 data);
    qint32 GetSittingQuizzers() const;
    void SetJumpTeamAndSeat();
    qint32 GoodSwitches(qint32 teamNum) const;
    void OnClickBadPads(QPushButton* button);

    // --- the ruling panel's host ---
    TOperatingState GetOperatingState() const override { return fOperatingState; }
    void SetArmedState(TArmedState armState) override;

    // --- accessors ---
    bool GetInitialized() const { return fInitialized; }
    void SetInitialized(bool value) { fInitialized = value; }
    QString GetAppDir() const { return fAppDir; }
    bool GetUndoOperation() const { return fUndoOperation; }
    void SetUndoOperation(bool value) { fUndoOperation = value; }
    qint32 GetJumpTeam() const { return fJumpTeam; }
    void SetJumpTeam(qint32 value) { fJumpTeam = value; }
    qint32 GetJumpSeat() const { return fJumpSeat; }
    void SetJumpSeat(qint32 value) { fJumpSeat = value; }
    QString GetJumpName() const { return fJumpName; }
    void SetOperatingState(TOperatingState state) { fOperatingState = state; }
    bool GetTestingSeats() const { return fTestingSeats; }
    void SetTestingSeats(bool value) { fTestingSeats = value; }
    qint32 GetSecondsRemaining() const { return fSecondsRemaining; }
    qint32 GetClockResetValue() const { return fClockResetValue; }
    qint32 GetPeriodClockResetValue() const { return fPeriodClockResetValue; }
    void SetPeriodClockResetValue(qint32 value) { fPeriodClockResetValue = value; }
    TClockState GetClockState() const { return fClockState; }
    void SetClockState(TClockState state) { fClockState = state; }
    qint32 GetMousedOverTeamNum() const { return fMousedOverTeamNum; }
    void SetMousedOverTeamNum(qint32 value) { fMousedOverTeamNum = value; }
    qint32 GetMousedOverSeat() const { return fMousedOverSeat; }
    void SetMousedOverSeat(qint32 value) { fMousedOverSeat = value; }
    QString GetTournamentName() const { return fTournamentName; }
    void SetTournamentName(const QString& name) { fTournamentName = name; }
    bool GetTournamentMode() const { return fTournamentMode; }
    void SetTournamentMode(bool value) { fTournamentMode = value; }
    qint32 GetTournamentRoom() const { return fTournamentRoom; }
    void SetTournamentRoom(qint32 value) { fTournamentRoom = value; }
    qint32 GetTournamentRound() const { return fTournamentRound; }
    void SetTournamentRound(qint32 value) { fTournamentRound = value; }
    TMatchStatus GetMatchStatus() const { return fMatchStatus; }
    void SetMatchStatus(TMatchStatus status) { fMatchStatus = status; }
    qint32 GetWorkingTeamlistMemberHeight() const { return fWorkingTeamlistMemberHeight; }
    const TTeamVisualControls& TeamVisual(qint32 teamNum) const; // 1..4
    TGlowButton* GetArmButton() const { return fpArmButton; }
    void SetArmButton(TGlowButton* button) { fpArmButton = button; }
    QChartView* GetProgressChart() const { return fpProgressChart; }
    void SetProgressChart(QChartView* chart) { fpProgressChart = chart; }
    QPushButton* GetTestSeats() const { return fpTestSeats; }
    void SetTestSeats(QPushButton* button) { fpTestSeats = button; }
    TPopupMessage* GetAlertMessageBox() const { return fpAlertMessageBox; }
    void SetAlertMessageBox(TPopupMessage* box) { fpAlertMessageBox = box; }
    TPopupMessage* GetMessageBox() const { return fpMessageBox; }
    void SetMessageBox(TPopupMessage* box) { fpMessageBox = box; }
    QPushButton* GetDeleteEventButton() const { return fpDeleteEventButton; }
    QPushButton* GetExportSummaryButton() const { return fpExportSummaryButton; }
    QListWidget* GetEventsHeaderListBox() const { return fpEventsHeaderListBox; }
    QListWidget* GetEventsListBox() const { return fpEventsListBox; }
    bool GetHandleEvents() const { return fHandleEvents; }
    void SetWindowHooks(TMatchWindowHooks* hooks) { fWindowHooks = hooks ? hooks : &fNoWindowHooks; }

    // The menu items the window's pop-ups show; tests look at them.
    QAction* GetDeleteLastEventMenu() const { return fpDeleteLastEventMenu; }
    QAction* GetRestartMatchMenu() const { return fpRestartMatchMenu; }
    QAction* GetSetStartingScoreMenu() const { return fpSetStartingScoreMenu; }
    QAction* GetTeamPopupAppeal(qint32 i) const { return fpTeamPopupAppeals[size_t(i - 1)]; }
    QAction* GetTeamPopupFoul(qint32 i) const { return fpTeamPopupFouls[size_t(i - 1)]; }
    QAction* GetQuizzerPopupAppeal(qint32 i) const { return fpQuizzerPopupAppeals[size_t(i - 1)]; }
    QAction* GetQuizzerPopupFoul(qint32 i) const { return fpQuizzerPopupFouls[size_t(i - 1)]; }
    QAction* GetQuizzerCaptain() const { return fpQuizzerCaptain; }
    QAction* GetQuizzerCocaptain() const { return fpQuizzerCocaptain; }
    QAction* GetTeamPopupStartingScore() const { return fpTeamPopupStartingScore; }

    // --- undo, rollback and resume (MatchControlResume.cpp) ---
    // Rolls the match back to event target - 1 (target 1: to the match start; the newest event or
    // beyond: only the newest goes) and rebuilds seats, rulings and armed state from what is left.
    void UndoToEvent(qint32 target);
    // After the resume file or a stored sheet became the current scoresheet: the match goes on
    // from its last event as if it had never stopped.
    void ResumeMatch();
    void NumberEventRows();                                         // each row of the event list learns its event
    qint32 EventOfRow(qint32 row) const;                            // -1 for no row
    static bool CompeteForJumpAfter(const TScoresheetEvent& event); // the flag of the next question
    // The steps of the rollback.
    void ReopenMatch();
    void RollBackToPreviousEvent();
    void ContinueAfterUndo();
    void ResumeJumpOrder();

    // --- scoreboard layout (MatchControlLayout.cpp) ---
    // The layout for a scoreboard panel of cw x ch with the given teams, seats per team and the
    // largest team's quizzers; listFont is the quizzer lists' font, whose size the rows decide.
    static TScoreboardGeometry ComputeScoreboardGeometry(int cw, int ch, int teams, int seats, int largestTeam,
                                                         const QFont& listFont);
    // The extent of text in font, measured on a scratch picture; width and height are only set.
    static void GetFontExtents(const QString& text, const QFont& font, int& width, int& height);

private:
    void LayOutBottom(const TScoreboardGeometry& g);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTeamVisualControls& Visual(qint32 teamNum);
    static void PlaySound(TSoundType type);   // the event sound, when sounds are set up
    static QString TwoDigits(qint32 seconds); // a clock's figure, "07" or "-07"
    void StandJumperNumbered(qint32 n);
    QList<qint32> BonusTeams() const;
    void RunEvent(TMatchEvent matchEvent);
    void RulingOnJumpButton(TGlowButton* sender, quint32 kind, qint32 group, qint32 value);
    void RulingOnBonusButton(TGlowButton* sender, quint32 kind, qint32 group, qint32 value);
    void RulingOnAppealButton(quint32 kind);
    void CancelRuling();
    void OnJump();
    void OnRulingOnJump();
    bool RuleIncorrectJump(); // true when a bonus waits, so the captain choice waits too
    void GiveQuestionAfterCorrect();
    void GiveQuestionToOpposingTeams();
    void ChangeEligibleTeamsOnlyToSitting();
    void CallNextJumper();
    void RetireJumperIfOut();
    void OnBonus();
    void OnTeamBonus();
    void OnRulingOnBonus();
    void OnRulingOnTeamBonus();
    void OnRulingOnAppeal();
    void OnTimeout(qint32 jumpTeam);
    void OnJumpClockExpired();
    void OnAppealClockExpired();
    void CaptainCheck();
    void SetAnswerClock();
    TColor TeamColor(qint32 teamNum) const;
    void HideRulingPanel();
    void RecordMatchEnd();
    void AdvanceQuestion(TQuestionAnswerStatus status);
    void UpdateQuizzerListStats(qint32 teamNum);
    void SaveResumeFile(bool eventDone);
    void UpdateQuestionBox();
    void UpdateQuestionPopupEnabling();
    void ShowPlacements();
    void SetPeriodTitle();
    bool MatchIsOver() const;
    bool CheckMatchEnd(QString& message);
    void CheckPeriodEnd(QString& message);
    void SetupAppealItems(const std::array<QAction*, MAX_POPUP_TYPES>& items);
    void SetupFoulItems(const std::array<QAction*, MAX_POPUP_TYPES>& items, bool forTeamMenu);
    qint32 CurrentCorrectValue() const;
    qint32 TeamOfListTag(const QWidget* control) const; // the team a list or picture belongs to now
    qint32 TeamVisualIndexOf(const QWidget* control) const;
    void ResetTeamsOfSheet(qint32 teams);
    bool RuleSetCanPlay(qint32 teams);
    void AddTournamentTeam(qint32 slot, qint32 teamID, const TTourneyTeams& teams, const TTourneyQuizzers& quizzers);
    void StartNextMatchDisplay();
    void ArmTheSeats();
    void AwaitCaptains();
    void ShowNextMatchState();
    void SetArmBtnAppearance(const QString& caption, TColor color);
    quint8 JumpDataOfTeam(qint32 teamNum) const;
    void NumberTheJumpers(qint32 teamNum, quint8 jumpData);
    void ShowScoreboardPage();
    void LayOutRulingPanel(int boxW, int cw, int bh);

    bool fInitialized = false;
    bool fUndoOperation = false;
    TArmedState fArmState = asUnarmed;
    qint32 fUseableFormWidth = 0;
    QString fAppDir;
    qint32 fWorkingTeamlistMemberHeight = TEAMLIST_MEMBER_HEIGHT;
    qint32 fJumpTeam = 1;
    qint32 fJumpSeat = 1;
    QString fJumpName = QStringLiteral("Jumper Name");
    QString fTournamentName;
    bool fTournamentMode = false;
    qint32 fTournamentRoom = 1;
    qint32 fTournamentRound = 1;
    TMatchStatus fMatchStatus = msNotStarted;
    qint32 fLastQuestionNumber = 1;
    bool fMatchEndRecorded = false; // the end steps ran for the current end of the match
    qint32 fResumeFileEvents = -1;  // the events the resume file held when it was last written
    qint32 fEventDepth = 0;         // match events running, one inside the other

    QTabWidget* fpMainPager = nullptr;
    QWidget* fpPageScoreboard = nullptr;
    QWidget* fpPageMatchControl = nullptr;
    QWidget* fpScoreboardPanel = nullptr;
    QWidget* fpBottomPanel = nullptr;
    std::array<TTeamVisualControls, MAX_TEAMS_SUPPORTED_BY_BOX> fTeamVisual{};
    QSlider* fpSingleMatchTeamsInMatch = nullptr;
    QSlider* fpSingleMatchSeatedQuizzers = nullptr;
    QPushButton* fpSingleMatchReset = nullptr;
    QCheckBox* fpSingleMatchSeatQuizzers = nullptr;
    std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX> fSingleMatches{};
    std::array<QPushButton*, MAX_TEAMS_SUPPORTED_BY_BOX> fpPadOrientation{};
    std::array<std::array<QPushButton*, MAX_SEATS_PER_TEAM>, MAX_TEAMS_SUPPORTED_BY_BOX> fpBadPads{};
    std::array<QWidget*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreStartPanel{};
    std::array<QSpinBox*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreStartSpin{};
    std::array<QPushButton*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreStartBtn{};
    std::array<QWidget*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreAppearancePanel{};
    std::array<QComboBox*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreAppearanceColorSelector{};
    std::array<QComboBox*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreAppearanceStyle{};
    std::array<QPushButton*, MAX_TEAMS_SUPPORTED_BY_BOX> fpScoreAppearanceBtn{};
    QAction* fpClockPopupStartPause = nullptr;
    QAction* fpClockPopupReset = nullptr;
    QAction* fpPeriodClockPopupStartPause = nullptr;
    QAction* fpPeriodClockPopupReset = nullptr;
    QAction* fpPeriodClockPopupSet = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> fClockPopupMenuItems{};
    QAction* fpTeamPopupTimeout = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> fpTeamPopupAppeals{};
    std::array<QAction*, MAX_POPUP_TYPES> fpQuizzerPopupAppeals{};
    std::array<QAction*, MAX_POPUP_TYPES> fpTeamPopupFouls{};
    QAction* fpTeamPopupStartingScore = nullptr;
    QAction* fpTeamAppearance = nullptr;
    QMenu* fpQuizzerPopupMenu = nullptr;
    QAction* fpQuizzerCaptain = nullptr;
    QAction* fpQuizzerCocaptain = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> fpQuizzerPopupFouls{};
    QAction* fpDeleteLastEventMenu = nullptr;
    QAction* fpRestartMatchMenu = nullptr;
    QAction* fpSetStartingScoreMenu = nullptr;
    TShaderPanel* fpQuestionPanel = nullptr;
    QLabel* fpQuestionNumberLabel = nullptr;
    QLabel* fpQuestionNumber = nullptr;
    QLabel* fpQuestionTournamentName = nullptr;
    QWidget* fpFirstQuestionPanel = nullptr;
    QSpinBox* fpFirstQuestionSpin = nullptr;
    QPushButton* fpFirstQuestionBtn = nullptr;
    TShaderPanel* fpClockPanel = nullptr;
    QLabel* fpClockTitle = nullptr;
    QLabel* fpClockNumber = nullptr;
    QLabel* fpClockNextMatch = nullptr;
    QWidget* fpPeriodSetPanel = nullptr;
    QTimeEdit* fpPeriodSetSpin = nullptr;
    QPushButton* fpPeriodSetBtn = nullptr;
    QComboBox* fpAutoAnswerClockCB = nullptr;
    QTimer* fpAutoAnswerClockTimer = nullptr;
    QChartView* fpProgressChart = nullptr;
    qint32 fpClockBase = 0;
    TOperatingState fOperatingState = osUnArmed;
    bool fTestingSeats = false;
    TGlowButton* fpArmButton = nullptr;
    QTimer* fpSecondsTimer = nullptr;
    QTimer* fpPeriodTimer = nullptr;
    QTimer* fpMatchOverTimer = nullptr;
    QTimer* fpNextMatchTimer = nullptr;
    QTimer* fpSpacebarLockoutTimer = nullptr;
    qint32 fSecondsRemaining = 0;
    qint32 fPeriodSecondsRemaining = 0;
    qint32 fClockResetValue = 0;
    qint32 fPeriodClockResetValue = 0;
    TClockState fClockState = clockNone;
    QPushButton* fpTestSeats = nullptr;
    QCheckBox* fpBeepFromBox = nullptr;
    QPushButton* fpMatchTimesBtn = nullptr;
    QWidget* fpMatchTimesPanel = nullptr;
    QWidget* fpMatchTimesGrid = nullptr;
    QPushButton* fpMatchTimesClearBtn = nullptr;
    QPushButton* fpMatchTimesDoneBtn = nullptr;
    QComboBox* fpTournamentSchedule = nullptr;
    TPopupMessage* fpAlertMessageBox = nullptr;
    TPopupMessage* fpMessageBox = nullptr;
    QPushButton* fpDeleteEventButton = nullptr;
    QPushButton* fpExportSummaryButton = nullptr;
    QListWidget* fpEventsHeaderListBox = nullptr;
    QListWidget* fpEventsListBox = nullptr;
    std::array<TMatchEvent, MAX_QUEUED_EVENTS> fQueuedEvents{}; // entry i at [i - 1]
    qint32 fTotalQueuedEvents = 0;
    qint32 fMousedOverTeamNum = 0;
    qint32 fMousedOverSeat = 0;
    bool fHandleEvents = true;
    TMatchWindowHooks fNoWindowHooks;
    std::unique_ptr<TClockButtonControl> fClockButtonControl;
    std::unique_ptr<TRulingControl> fRulingControl;
    qint32 fAppealTeam = 0; // the team and seat an appeal concerns, taken when it is launched
    qint32 fAppealSeat = -1;
    bool fNextJumperTurn = false; // the queued jump is the next jumper's turn to answer
    TMatchWindowHooks* fWindowHooks = &fNoWindowHooks;
};

extern TMatchControl* gMC;             // created by the main window at start-up; tests install their own
extern TJumpseatInterface* gJumpseats; // the seat-box driver, created by the main window
