#pragma once
#include "tournament/ScheduleFileContent.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyDivisions.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QObject>
#include <QString>
#include <QTime>
#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QWidget;
class TQuizSchedule;

// Columns of the round-times grid; row 0 holds the captions, rows 1..99 rounds 1..99.
constexpr int MATCHTIMES_COLUMN_RND = 0;
constexpr int MATCHTIMES_COLUMN_DATE = 1;
constexpr int MATCHTIMES_COLUMN_TIME = 2;
constexpr int MATCHTIMES_ROWS = MAX_TIMED_ROUNDS + 1;

// Columns of the match list rows (positions of the list box's IND tag).
constexpr int TEAM_START = 70;
constexpr int TEAM_WIDTH = 475; // shared by the team columns, at most 175 each
constexpr int TAB_STATUS = 545;

// Which New button of the participants page answers the Enter key.
enum TDefaultNew : quint8 { dnChurch, dnTeam, dnQuizzer };

// The editor controls of the window that shows the schedule. The window owns them; any of them
// may be missing (nullptr), and what is missing is left alone.
struct TScheduleControls
{
    QComboBox* scheduleXMLCombo = nullptr;
    QPushButton* scheduleXMLSaveBtn = nullptr;
    QPushButton* scheduleXMLDeleteBtn = nullptr;
    QPushButton* scheduleXMLExportBtn = nullptr;
    QSpinBox* roomsSpin = nullptr;
    QSpinBox* roundsSpin = nullptr;
    QSpinBox* teamsPerMatchSpin = nullptr;
    QTabBar* roomTabSet = nullptr;
    QListWidget* matchHeaderListBox = nullptr;
    QListWidget* matchListBox = nullptr;
    QGroupBox* assignTeamsGB = nullptr;
    QListWidget* assignTeamsListBox = nullptr;
    QGroupBox* churchesGroupBox = nullptr;
    QGroupBox* teamsGroupBox = nullptr;
    QGroupBox* quizzersGroupBox = nullptr;
    QLineEdit* churchNameEdit = nullptr;
    QPushButton* churchNewBtn = nullptr;
    QPushButton* churchUpdateBtn = nullptr;
    QPushButton* churchDeleteBtn = nullptr;
    QListWidget* churchList = nullptr;
    QLineEdit* teamNameEdit = nullptr;
    QLineEdit* teamAbbreviationEdit = nullptr;
    QPushButton* teamNewBtn = nullptr;
    QPushButton* teamUpdateBtn = nullptr;
    QPushButton* teamDeleteBtn = nullptr;
    QListWidget* teamList = nullptr;
    QListWidget* quizzersOnTeamList = nullptr;
    QLineEdit* quizzerFirstName = nullptr;
    QLineEdit* quizzerLastName = nullptr;
    QRadioButton* quizzerMaleRadio = nullptr;
    QRadioButton* quizzerFemaleRadio = nullptr;
    QSpinBox* quizzerRookieYearSpin = nullptr;
    QComboBox* quizzerChurchCombo = nullptr;
    QPushButton* quizzerNewBtn = nullptr;
    QPushButton* quizzerUpdateBtn = nullptr;
    QPushButton* quizzerDeleteBtn = nullptr;
    QListWidget* quizzerList = nullptr;
    QCheckBox* quizzerListOnlyShowNonPlacedQuizzers = nullptr;
    QCheckBox* quizzerListFilterOnChurch = nullptr;
    QWidget* matchTimesPanel = nullptr;
    QTableWidget* matchTimesGrid = nullptr;
    QPushButton* matchTimesBTN = nullptr;
    QPushButton* matchTimesClearBTN = nullptr;
    QPushButton* matchTimesDoneBTN = nullptr;
};

// The schedule object of the match program and the command centre: it owns the tournament
// model, knows the editor controls and reads and writes the schedule and results files. Each
// program adds its own behaviour through the seven hooks.
class TBaseSchedule : public QObject
{
public:
    TBaseSchedule(const QString& appDir, const TScheduleControls& controls);
    ~TBaseSchedule() override;

    void ClearSchedule(); // empties the model and the editor
    // Loads "Schedules/<name>.schedule.xml" through the schedule list when the file exists.
    void Load(const QString& name);

    // Raise EPelloraError for a name that is not a plain file name, a missing or unwritable
    // file, or a file the reader refuses; a refused file leaves the open schedule as it was.
    void SaveToXML(const QString& name, const QTableWidget* grid);
    void LoadFromXML(const QString& name, QTableWidget* grid);
    // Results of "Schedules/<name>.results.xml", or of the file name itself when fullPath.
    void LoadResults(const QString& name, bool fullPath);

    void SetDirtyBit(bool value);
    bool GetDirtyBit() const { return fDirtyBit; }
    void FillPlayersCombo(int index, const QString& name); // the saved schedules
    void SetNumberOfRoomTabs(int n);
    void ClearMatchTimesGrid();

    // The round times of a grid (3 columns, rows 1..99 for rounds 1..99) and back.
    static TRoundTimes RoundTimesOfGrid(const QTableWidget* grid);
    static void SetGridRoundTime(QTableWidget* grid, int round, const TRoundTime& time);
    // A time of the grid's TIME column (12-hour with AM/PM, or 24-hour); invalid when unreadable.
    static QTime ParseGridTime(const QString& text);

    const TScheduleMatches& GetMatches() const { return fMatches; }
    TScheduleMatches& GetMatches() { return fMatches; }
    const TTourneyChurches& GetChurches() const { return fChurches; }
    const TTourneyTeams& GetTeams() const { return fTeams; }
    const TTourneyDivisions& GetDivisions() const { return fDivisions; }
    const TTourneyQuizzers& GetQuizzers() const { return fQuizzers; }
    TTourneyChurches& GetChurches() { return fChurches; }
    TTourneyTeams& GetTeams() { return fTeams; }
    TTourneyDivisions& GetDivisions() { return fDivisions; }
    TTourneyQuizzers& GetQuizzers() { return fQuizzers; }
    qint32 GetCurrentChurchID() const { return fCurrentChurchID; }
    qint32 GetCurrentTeamID() const { return fCurrentTeamID; }
    qint32 GetCurrentQuizzerID() const { return fCurrentQuizzerID; }
    qint32 GetMatchRound() const { return fMatchRound; }
    qint32 GetMatchRoom() const { return fMatchRoom; }
    qint32 GetCurrentYear() const { return fCurrentYear; }
    bool IsLoading() const { return fLoading; }
    // The schedule file the model was last read from or saved to; empty for a cleared schedule.
    const QString& GetScheduleName() const { return fScheduleName; }
    const QString& GetAppDir() const { return fAppDir; }

    // The hooks, in slot order; each program's schedule overrides those it needs.
    virtual void EnableMatchButtons() {}
    virtual void SetupBracketsFromLoadedSchedule() {}
    virtual void AddTeamToBrackets(const QString& teamName) { Q_UNUSED(teamName); }
    virtual void UpdateTeamInBrackets(const QString& oldName, const QString& newName)
    {
        Q_UNUSED(oldName);
        Q_UNUSED(newName);
    }
    virtual void SetupBracketsGUI() {}
    virtual void DeleteTeamFromBrackets(const QString& teamName) { Q_UNUSED(teamName); }
    virtual void TransferGeneratedSchedule(const TQuizSchedule& generatedSchedule) { Q_UNUSED(generatedSchedule); }

    // ---- Schedule editor: schedule list, matches and round times (BaseScheduleMatches.cpp) ----
    void XMLSaveOnClick();
    void XMLDeleteOnClick();
    void ShowRoundsForRoom();
    void RoomTabSetChange() { ShowRoundsForRoom(); }
    void MatchesListClick() { EnableMatchButtons(); }
    bool TeamInRound(qint32 teamID, int round) const;
    int GetTeamNumFromID(qint32 id) const; // team slot, -1 when none
    QString FormattedHeader() const;
    QString FormattedRound(int round) const;
    QString FormattedRoundTime(int round, int totalRounds) const;
    void RoomsSpinChange();
    void RoundsSpinChange();
    void TeamsPerMatchSpinChange();
    // Drag and drop: the window hands its drops over with the list the drag came from.
    void MatchesListDragDrop(QObject* source);
    void AssignTeamsListDragDrop(QObject* source);
    void OnClickMatchTimesBtn();
    void OnClickMatchTimesClearBtn();
    void OnClickMatchTimesDoneBtn();
    void MatchTimesGridCellValidate(int column, int row);
    void FillOutMatchTimesGrid();
    // ---- end of the schedule editor ----

    // ---- Participants editor: churches, teams and quizzers (BaseScheduleParticipants.cpp) ----
    static QString StripAbbreviationAndCountFromName(const QString& entry);
    int GetIndexOfChurch(const QString& name) const;
    QString GetChurchName(qint32 id) const;
    int GetTeamNumFromID(const QString& name) const;
    int GetIndexOfQuizzer(const QString& text) const;
    QString GetFormattedQuizzerName(int slot) const;
    TTourneyChurch& GetSelectedChurch();
    TTourneyTeam& GetSelectedTeam();
    TTourneyQuizzer& GetSelectedQuizzer();
    qint32 TotalQuizzersOnTeam(qint32 teamID) const;
    bool AnyQuizzersFromChurch(const QString& entry) const;
    void SetDefaultKey(TDefaultNew kind);
    void UpdateListHeaders();

    void ChurchNameOnChange();
    void ChurchKeyDown(int key);
    void ChurchListOnClick();
    void ShowSelectedChurch(const QString& name);
    void NewChurchClick();
    void UpdateChurchClick();
    void DeleteChurchClick();
    void UpdateChurchDropDown();
    void UpdateChurchCounts();

    void TeamNameOnChange();
    void TeamKeyDown(int key);
    void TeamListOnClick();
    void ShowSelectedTeam(const QString& entry);
    void NewTeamClick();
    void UpdateTeamClick();
    void DeleteTeamClick();
    void UpdateTeamCounts();

    void QuizzerOnChange();
    void QuizzerChurchOnChange() { QuizzerOnChange(); }
    void QuizzerKeyDown(int key);
    void SetQuizzerButtonEnables();
    void QuizzerListOnClick();
    void ShowSelectedQuizzer(const QString& text);
    void NewQuizzerClick();
    void UpdateQuizzerClick();
    void DeleteQuizzerClick();
    void UpdateQuizzerList();
    void QuizzerListNonPlacedOnClick() { UpdateQuizzerList(); }
    void QuizzerListFilterOnChurchOnClick() { UpdateQuizzerList(); }
    // Drag and drop between the quizzer list and the quizzers-on-team list.
    bool QuizzerListMouseDown() const;
    bool QuizzersOnTeamListMouseDown() const;
    bool QuizzersOnTeamListDragOver(QObject* source) const;
    bool QuizzerListDragOver(QObject* source) const;
    void QuizzersOnTeamListDragDrop(QObject* source);
    void QuizzerListDragDrop(QObject* source);
    // ---- end of the participants editor ----

protected:
    // ---- Schedule editor ----
    // The state column of a match list row; the match program shows its stored match's state.
    virtual QString MatchStatusColumn(int round, int room) const
    {
        Q_UNUSED(round);
        Q_UNUSED(room);
        return QString();
    }
    void BindMatchControls();
    // A listed schedule was read whole and is about to replace the open one.
    virtual void BeforeListedScheduleLoads(const QString& name) { Q_UNUSED(name); }
    // The end of a change of the schedule list, before the room's rounds are shown again; loaded
    // tells whether a listed schedule was read.
    virtual void AfterScheduleListChange(bool loaded, const QString& name)
    {
        Q_UNUSED(loaded);
        Q_UNUSED(name);
    }
    // The rooms or rounds control took a new value.
    virtual void RoomsChanged(qint32 rooms) { Q_UNUSED(rooms); }
    virtual void RoundsChanged(qint32 rounds) { Q_UNUSED(rounds); }
    // ---- end of the schedule editor ----

    // ---- Participants editor ----
    bool eventFilter(QObject* watched, QEvent* event) override; // Enter in the participant inputs
    void BindParticipantControls();
    void ShowLoadedParticipants(); // selects and shows the first entries after a load
    // Church, team and quizzer entries carry their record's identifier, so that a name holding
    // "(" or "[", or a name two records share, still finds its own record; an entry without one
    // is found by its (stripped) text.
    int ChurchSlotOfEntry(const QListWidgetItem* entry) const;
    int TeamSlotOfEntry(const QListWidgetItem* entry) const;
    int QuizzerSlotOfEntry(const QListWidgetItem* entry) const;
    // False, with the message of New, when a record other than the one in ownSlot (-1: none)
    // already has the name or, for teams, the abbreviation.
    bool TeamIsUnique(const QString& name, const QString& abbreviation, int ownSlot) const;
    bool QuizzerIsUnique(const QString& first, const QString& last, int ownSlot) const;
    void TagEntries(QListWidget* list, bool teams);
    // ---- end of the participants editor ----

    // Change of the schedule list: a listed name is read, and only once it was read whole is
    // the open schedule replaced by it; a typed name only marks the schedule unsaved.
    void XMLComboOnChange();

    QString fAppDir;
    bool fDirtyBit = false;
    TScheduleMatches fMatches;
    TTourneyChurches fChurches;
    TTourneyTeams fTeams;
    TTourneyDivisions fDivisions;
    TTourneyQuizzers fQuizzers;
    qint32 fCurrentChurchID = 0;
    qint32 fCurrentTeamID = 0;
    qint32 fCurrentQuizzerID = 0;
    qint32 fMatchRound = 1;
    qint32 fMatchRoom = 1;
    qint32 fCurrentYear = 0;
    bool fLoading = false;
    QString fScheduleName;
    TScheduleControls fCtrl;
    QSpinBox* fCtrlBracketsTotalSpin = nullptr; // the command centre's; set by its schedule
    QSpinBox* fCtrlBracketsRoomsSpin = nullptr;
    // Set while a record is shown in the inputs: showing is no change, so the flag stays.
    bool fShowing = false;

private:
    void ClearModel();
    void ClearEditor();
    void ReadIntoModel(const TScheduleFileContent& content, QTableWidget* grid);
    void ReadDivisions(const TScheduleFileContent& content);
    void ReadRounds(const TScheduleFileContent& content, QTableWidget* grid);
    void LoadListedSchedule(const QString& name);
    void FillParticipantLists();
    void CheckName(const QString& name) const; // refuses a name that is not one plain file name
};
