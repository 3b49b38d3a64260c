#pragma once
#include "commandcentre/DriveExchangeHost.h"
#include "commandcentre/BracketFrameView.h"
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QTableWidget;
class TBracketFrm;
class TDriveProvider;
class TFamilySplash;
class TPopupMessage;
class TResultsCollection;
class TScheduleExport;
class TSound;
class TUsbClass;
struct TScheduleControls;

namespace Tessarine {

// The command centre's main window: the tournament's participants, the division pages and the
// schedule editor, the export to and collection from the rooms' drives, and the results pages.
// The window owns the schedule object, the results analyser and the drive watcher for as long
// as it lives.
class TMainForm : public QMainWindow, public TDriveExchangeHost
{
    Q_OBJECT
public:
    // drives: where removable drives are looked for (the system's mounts when none is given);
    // startPauseMs: how long the window waits before it is shown, so the splash can be seen.
    explicit TMainForm(QWidget* parent = nullptr, TDriveProvider* drives = nullptr, int startPauseMs = 3000);
    ~TMainForm() override;

    static QString SettingsFileName(); // the executable's name with ".ini", in the program folder

    // The bracket pages' reports, each with the sending division 1..9.
    void WMBracketChanged(int bracket);
    void WMBracketNameChanged(int bracket);
    void WMBracketCountChanged(int bracket);
    void WMRoomSharingChanged(int bracket);
    void UpdateAllRoomSharing();
    void SetBracketNotifications(bool on);

    void ui_ScheduleGenerateBTNClick();
    void ui_ManageScheduleScheduleExportBTNClick();
    void ui_AnalyzeResultsClearBTNClick();
    void ui_AnalyzeResultsRetrieveBTNClick();
    void ui_AnalyzeResultsAnalyzeBTNClick();
    void ui_AnalyzeResultsDisplayBTNClick();

    // TDriveExchangeHost
    void ShowSmartMessage(const QString& text) override;
    void PlayEventSound(const QString& fileName) override;
    bool AutoCopyResults() const override;
    bool AutoCalculateScores() const override;
    void ClearResultsAnalyzer() override;
    void ClearResultsMemos() override;
    void AddStatusLine(const QString& line) override;
    void AnalyzeAndDisplay() override;
    void EnableAnalyze() override;

    // A drag over (drop false) or a drop onto one of the editor's four drag lists, from source,
    // at row (-1: no row under the pointer). Answers whether the list takes what is dragged.
    bool ListDrag(QListWidget* target, QObject* source, int row, bool drop);

    const QString& ActiveScheduleName() const { return fSchedule; }
    TBracketFrm* Bracket(int n) const { return bf[std::size_t(n)]; }
    QWidget* BracketPage(int n) const { return bp[std::size_t(n)]; }
    TUsbClass* FlashDrive() const { return fFlashDrive.get(); }
    TResultsCollection* ResultsCollection() const { return fResultsCollection.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFamilySplash* ShowSplash(const QString& title);

    // ---- pages (MainFormPages.cpp) ----
    void CreateControls();
    QWidget* CreateManageSchedulePage();
    QWidget* CreateScheduleGroup();
    QWidget* CreateParticipantsPage();
    QWidget* CreateChurchesGroup();
    QWidget* CreateTeamsGroup();
    QWidget* CreateQuizzersGroup();
    QWidget* CreateCreateSchedulePage();
    QWidget* CreateEditSchedulePage();
    QWidget* CreateMatchTimesPanel();
    QWidget* CreateAnalyzeScoresPage();
    QWidget* CreatePublishResultsPage();
    TScheduleControls ScheduleControls() const;
    void ConnectControls();
    // ---- end of the pages ----

    void CreateBrackets();
    void ReadSettings();
    void WriteSettings();
    void CreateSchedule();
    void CreateFlashDrive(TDriveProvider* drives);

    // ---- drag and drop between the editor's lists (MainFormDrag.cpp) ----
    void SetupDragAndDrop();
    bool DragEvent(QObject* watched, QEvent* event);
    // ---- end of drag and drop ----

    // ---- generation (MainFormGenerate.cpp) ----
    bool BracketsReadyToGenerate() const;
    void GenerateDivision(int bracket, bool useAbbreviations);
    // ---- end of the generation ----

    QString fAppDir;
    QString fSchedule;
    std::unique_ptr<TUsbClass> fFlashDrive;
    std::array<QWidget*, 10> bp{};
    std::array<TBracketFrm*, 10> bf{};
    std::unique_ptr<TScheduleExport> fScheduleExport;
    std::unique_ptr<TResultsCollection> fResultsCollection;
    std::unique_ptr<TSound> fSound;
    bool fSoundFailed = false;
    bool fClosed = false;

public:
    // The controls, under their names (also their object names).
    QTabWidget* ui_MainPager = nullptr;
    QTabWidget* ui_ManageSchedulePager = nullptr;
    QComboBox* ui_ManageScheduleScheduleCombo = nullptr;
    QPushButton* ui_ManageScheduleSaveBTN = nullptr;
    QPushButton* ui_ManageScheduleDeleteBTN = nullptr;
    QPushButton* ui_ManageScheduleScheduleExportBTN = nullptr;
    QCheckBox* ui_ManageScheduleAutoTransferFromFlashdriveCB = nullptr;

    QGroupBox* ui_ChurchesGB = nullptr;
    QLineEdit* ui_ChurchNameEdit = nullptr;
    QPushButton* ui_ChurchNewBTN = nullptr;
    QPushButton* ui_ChurchUpdateBTN = nullptr;
    QPushButton* ui_ChurchDeleteBTN = nullptr;
    QListWidget* ui_ChurchesListBox = nullptr;
    QGroupBox* ui_TeamsGB = nullptr;
    QLineEdit* ui_TeamsInfoNameEdit = nullptr;
    QLineEdit* ui_TeamsInfoAbbreviationEdit = nullptr;
    QPushButton* ui_TeamNewBTN = nullptr;
    QPushButton* ui_TeamUpdateBTN = nullptr;
    QPushButton* ui_TeamDeleteBTN = nullptr;
    QListWidget* ui_TeamsListBox = nullptr;
    QListWidget* ui_TeamsInfoQuizzersOnTeamListBox = nullptr;
    QGroupBox* ui_QuizzersGB = nullptr;
    QLineEdit* ui_QuizzerFirstNameEdit = nullptr;
    QLineEdit* ui_QuizzerLastNameEdit = nullptr;
    QRadioButton* ui_QuizzerMaleRB = nullptr;
    QRadioButton* ui_QuizzerFemaleRB = nullptr;
    QSpinBox* ui_QuizzerRookieYearSpin = nullptr;
    QComboBox* ui_QuizzerChurchCombo = nullptr;
    QPushButton* ui_QuizzerNewBTN = nullptr;
    QPushButton* ui_QuizzerUpdateBTN = nullptr;
    QPushButton* ui_QuizzerDeleteBTN = nullptr;
    QListWidget* ui_QuizzersListBox = nullptr;
    QCheckBox* ui_QuizzersOnlyShowNonPlacedCB = nullptr;
    QCheckBox* ui_QuizzersFilterOnChurchCB = nullptr;

    QTabWidget* ui_PagerBrackets = nullptr;
    QSpinBox* ui_ScheduleTotalBracketsSpin = nullptr;
    QSpinBox* ui_ScheduleTotalRoomsSpin = nullptr;
    QPushButton* ui_ScheduleGenerateBTN = nullptr;
    QCheckBox* ui_ScheduleUseTeamnameAbbreviationsCB = nullptr;

    QSpinBox* ui_EditScheduleRoomsSpin = nullptr;
    QSpinBox* ui_EditScheduleRoundsSpin = nullptr;
    QSpinBox* ui_EditScheduleTeamsPerMatchSpin = nullptr;
    QTabBar* ui_EditScheduleRoomTabSet = nullptr;
    QListWidget* ui_EditScheduleMatchHeaderListBox = nullptr;
    QListWidget* ui_EditScheduleMatchListBox = nullptr;
    QGroupBox* ui_EditScheduleAssignTeamsGB = nullptr;
    QListWidget* ui_EditScheduleAssignTeamsListBox = nullptr;
    QWidget* ui_MatchTimesPanel = nullptr;
    QTableWidget* ui_MatchTimesGrid = nullptr;
    QPushButton* ui_MatchTimesBTN = nullptr;
    QPushButton* ui_MatchTimesClearBTN = nullptr;
    QPushButton* ui_MatchTimesDoneBTN = nullptr;

    QPushButton* ui_AnalyzeResultsClearBTN = nullptr;
    QPushButton* ui_AnalyzeResultsRetrieveBTN = nullptr;
    QPushButton* ui_AnalyzeResultsAnalyzeBTN = nullptr;
    QPushButton* ui_AnalyzeResultsDisplayBTN = nullptr;
    QCheckBox* ui_AnalyzeResultsAutoCalculateCB = nullptr;
    QPlainTextEdit* ui_AnalyzeResultsTeamResultsMemo = nullptr;
    QPlainTextEdit* ui_AnalyzeResultsQuizzerResultsMemo = nullptr;
    QPlainTextEdit* ui_AnalyzeResultsStatusMemo = nullptr;
    TPopupMessage* ui_SmartMessageBox = nullptr;
};

} // namespace Tessarine
