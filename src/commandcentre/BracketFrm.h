#pragma once
#include "commandcentre/BracketFrameView.h"
#include "tournament/Match.h"
#include "tournament/QuizSchedule.h"
#include <QFrame>
#include <QStringList>
#include <array>
#include <memory>

class QButtonGroup;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TTourneyDivision;
class TTourneyDivisions;
class TTourneyTeams;

// One division's page of the "Create Schedule" tab: the division's settings, its teams and the
// still unplaced teams, its room sharing with the other divisions, and four memos that show what
// a generation made of it. The frame also owns the division's round-robin generator.
//
// The operator's changes are reported to the main window through the four signals, each carrying
// the frame's division number (its tag, 1..9). They are sent only while notifications are on and
// a message handler is set, so that the program's own filling of the controls stays quiet.
class TBracketFrm : public QFrame, public TBracketFrameView
{
    Q_OBJECT
public:
    static constexpr int TEAM_ENTRIES = 200;   // bracket team numbers 1..200
    static constexpr int TEAMS_LIST_TAG = 100; // drags onto the unplaced list come only from here
    static constexpr int UNPLACED_LIST_TAG = 200;

    explicit TBracketFrm(int tag, QWidget* parent = nullptr);
    ~TBracketFrm() override;

    // owner: the page that shows this frame, whose caption follows the division name.
    void Initialize(QWidget* owner, QObject* msgHandler);
    void SetToDefaults();
    void SetInfo(const TTourneyDivisions& divisions);
    void GetInfo(TTourneyDivision& myDiv) const;

    int Tag() const { return fTag; }
    QString GetName() const;

    // Bracket team number index 1..200; outside that an identifier reads -1, an abbreviation
    // empty, and a write is ignored.
    qint32 GetTeamID(int index) const;
    void SetTeamID(int index, qint32 teamID);
    QString GetTeamAbbreviation(int index) const;
    void SetTeamAbbreviation(int index, const QString& teamAbbreviation);

    int totalTeams() const;
    qint32 teamsPerMatch() const;
    QObject* messageHandler() const { return fMessageHandler; }
    void setMessageHandler(QObject* handler) { fMessageHandler = handler; }
    bool GetNotifyObservers() const { return fNotifyObservers; }
    void SetNotifyObservers(bool notify) { fNotifyObservers = notify; }

    // Teams by name, as the participant editor adds, renames and deletes them.
    void AddTeam(const QString& team);
    void UpdateTeam(const QString& oldName, const QString& newName);
    void DeleteTeam(const QString& team);
    void ClearTeamLists();
    QStringList UnplacedTeams() const;
    QStringList BracketTeams() const;
    void SetUnplacedTeams(const QStringList& teams); // caption updated
    void AppendBracketTeam(const QString& team);     // captions are left to the caller
    void UpdateAvailableTeamsCount();
    void UpdateTeamsInBracketCount();
    // The tournament whose teams change division when they are dragged between the lists.
    void SetTournamentTeams(TTourneyTeams* teams) { fTournamentTeams = teams; }

    void ClearMemos();
    void EnableRoomSharing(bool on);
    void EnableSharedRoomsSelection(bool on);
    bool IsRoomSharedWithBracket(int bracketToTest) const;
    bool SharingOK() const;
    bool SharesSubsetOfRooms() const;
    // bracketNames: entry i is the name of division i + 1.
    void UpdateRoomSharing(int totalBrackets, qint32 totalRooms, const QStringList& bracketNames);
    void UpdateRoomSharingChecks(const QStringList& shares, bool shared);
    QStringList CheckedShareNames() const;

    // The share list, one entry per other division in division order.
    int ShareListCount() const;
    void AddShareEntry(const QString& divisionName);
    void UncheckLastShareEntry();
    void DeleteLastShareEntry();
    qint32 GetSharedRooms() const;
    void SetSharedRooms(qint32 rooms);
    void SetSharedRoomsMaximum(qint32 rooms);

    // Generation. Identifiers and abbreviations of the team-list entries are taken from the
    // tournament first (FillTeamsFromTournament), then the perfect round robin is made, repeated
    // and trimmed; the memos then show the division's and the complete schedule.
    void FillTeamsFromTournament(const TTourneyTeams& teams);
    bool CreatePerfectRoundRobin();
    void MultipleRoundRobins(qint32 mult);
    void RemoveExtraMatchesForMatchLimiting();
    bool FixedMatchesSelected() const;
    qint32 FixedMatches() const;
    void ShowDivisionSchedule(bool useNameAbbreviation);
    void ShowCompleteSchedule(TQuizSchedule& complete, bool useNameAbbreviation);
    TQuizSchedule& quizSchedule() { return *fQuizSchedule; }

    void NotifyBracketChanged();
    void NotifyBracketCountChanged();
    void NotifyRoomSharingChanged();

    // The drag handlers of the two team lists; source is the list the drag started from.
    bool teamsListBoxDragOver(const QObject* source) const;
    void teamsListBoxDragDrop(const QObject* source);
    bool ui_UnplacedTeamsListBoxDragOver(const QObject* source) const;
    void ui_UnplacedTeamsListBoxDragDrop(const QObject* source);

signals:
    void BracketChange(int bracket);
    void BracketNameChange(int bracket);
    void BracketCountChange(int bracket);
    void RoomSharingChange(int bracket);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateGeneralInfo();
    QWidget* CreateMatchStructure();
    QWidget* CreateRoomUse();
    QWidget* CreateTeamLists();
    QWidget* CreateMemos();
    void ConnectControls();
    void ClearTeamTables();
    void SetTeamsPerMatch(qint32 teams);
    void SetStructure(bool perfect);
    void SetUseAllRooms(bool useAll);
    void RebuildShareList(const QStringList& names);
    void SetShareCheck(int position, bool checked);
    bool ShareChecked(int position) const;
    int SharePositionOf(int division) const;
    void MoveSelectedTeams(QListWidget* from, QListWidget* to, qint32 division);
    bool DragEvent(QListWidget* list, QEvent* event);
    void SendCountChanged();
    bool CanNotify() const { return fNotifyObservers && fMessageHandler; }

    void NameEditChanged();
    void UseAllRoomsClicked();
    void ShareClicked();
    void SharingChanged();

    int fTag;
    QObject* fMessageHandler = nullptr;
    bool fNotifyObservers = true;
    std::array<qint32, TEAM_ENTRIES + 1> fTeamID{}; // entries 1..200
    std::array<QString, TEAM_ENTRIES + 1> fTeamAbbreviation;
    QWidget* owningPage = nullptr;
    std::unique_ptr<TQuizSchedule> fQuizSchedule;
    TTourneyTeams* fTournamentTeams = nullptr;

public:
    // The controls, under their names (also their object names).
    QLineEdit* ui_GeneralInfoBracketNameEdit = nullptr;
    QRadioButton* ui_GeneralInfoTwoTeamMatchesRB = nullptr;
    QRadioButton* ui_GeneralInfoThreeTeamMatchesRB = nullptr;
    QRadioButton* ui_GeneralInfoFourTeamMatchesRB = nullptr;
    QRadioButton* ui_MatchStructurePerfectRoundRobinRB = nullptr;
    QRadioButton* ui_MatchStructureFixedMatchesRB = nullptr;
    QSpinBox* ui_MatchStructureFixedMatchesSpin = nullptr;
    QListWidget* teamsListBox = nullptr;
    QLabel* teamsListBoxCaption = nullptr;
    QListWidget* ui_UnplacedTeamsListBox = nullptr;
    QLabel* ui_UnplacedTeamsListBoxCaption = nullptr;
    QRadioButton* useAllRooms = nullptr;
    QRadioButton* shareSubsetOfRooms = nullptr;
    QSpinBox* shareSubsetOfRoomsSpin = nullptr;
    QLabel* shareSubsetOfRoomsLabel = nullptr;
    QListWidget* shareSubsetOfRoomsList = nullptr;
    QTabWidget* ui_ResultsPager = nullptr;
    QPlainTextEdit* ui_ResultsDivisionMatchesMemo = nullptr;
    QPlainTextEdit* ui_ResultsDivisionAnalysisMemo = nullptr;
    QPlainTextEdit* ui_ResultsCompleteMatchesMemo = nullptr;
    QPlainTextEdit* ui_ResultsCompleteAnalysisMemo = nullptr;
};
