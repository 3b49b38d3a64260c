#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTabWidget;
class TRulesEditor;
class TRulingActionTable;

enum TTabSetType : quint8 { tsQuestions, tsFouls, tsAppeals };

// The "Rules" page of the match program's main window: the operator picks, edits, checks, saves
// and deletes rule sets here. The page shows gRules through its editor binding (TRulesEditor),
// which it hands to gRules while it lives. The main window places the page, sets the super-user
// flag and hooks the rest of the program to the two signals.
class TRulesPage : public QWidget
{
    Q_OBJECT
public:
    explicit TRulesPage(QWidget* parent = nullptr);
    ~TRulesPage() override;

    // A control of the page by its name; raises EPelloraError when there is none of that kind.
    template <class T> T* Control(const QString& name) const
    {
        T* control = findChild<T*>(name);
        if (!control)
            MissingControl(name);
        return control;
    }
    TRulesEditor& Editor() { return *fEditor; }

    // Loads the selected entry from the folder it was listed from when the name is that entry's,
    // else the official set of that name, else the operator's own.
    void LoadRules(const QString& name);
    // A name may be listed twice, official first; preferFolder picks the entry of that folder.
    void FillRuleSetCombo(qint32 index, const QString& name, const QString& preferFolder = QString());
    void UpdateCertification();
    void ShowTabSetItems(TTabSetType type, bool visible);
    void SetRulesDirtyBit();
    void ClearRulesDirtyBit();
    void CycleThroughGeneralChanges();
    void CycleThroughQuestionsChanges();
    void CycleThroughFoulsChanges();
    void CycleThroughAppealsChanges();
    void TestEquation(QObject* sender);

    bool rulesDirtyBit() const { return fRulesDirtyBit; }
    bool superUser() const { return fSuperUser; }
    void SetSuperUser() { fSuperUser = true; } // never cleared once set
    qint32 lastQuestionTab() const { return fLastQuestionTab; }
    qint32 lastFoulTab() const { return fLastFoulTab; }
    qint32 lastAppealTab() const { return fLastAppealTab; }

    // Button and list handlers, public so that the main window's keys can reach them.
    void ui_rulesRuleSetCBChange();
    void ui_rulesSaveBTNClick();
    void ui_rulesDeleteBTNClick();
    void TabSetChange(TTabSetType type);
    void NewBTNClick(TTabSetType type);
    void RemoveBTNClick(TTabSetType type);
    void NameChange(TTabSetType type);
    void ui_rulesQuestionCorrectActionChange(qint32 tag);
    void ui_rulesQuestionCorrectActionBtnClick(qint32 tag);
    // The ruling action table dialog hands its rows back here when it closes.
    void RulingActionRowClosed(qint32 tag, qint32 row, qint32 questionPlus, qint32 actionIndex);

signals:
    // After a load, and after a save: the main window rebuilds the match engine's pop-up menus,
    // the answer recorder's list, the single-match page, the event list and its title bar.
    void RulesLoaded();
    void RulesSaved();

private:
    [[noreturn]] static void MissingControl(const QString& name);

    // construction (RulesPage.cpp)
    void CreateControls();
    QWidget* CreateGeneralPage();
    QWidget* CreateQuestionsPage();
    QWidget* CreateFoulsPage();
    QWidget* CreateAppealsPage();
    QWidget* CreateTypeHeader(const QString& group, QTabBar*& tabs);
    QGroupBox* CreateQuestionScoringGroup();
    QGroupBox* CreateQuestionTeamGroup();
    QGroupBox* CreateQuestionDispositionGroup();
    QWidget* CreateFirstQuestionPanel();
    void ConnectHandlers();
    void ConnectChangeHandlers();
    void ConnectEnablingHandlers();
    void ConnectTypeGroups();

    // enabling rules (RulesPageEnabling.cpp)
    void SetEnabled(const QStringList& names, bool enabled);
    bool Checked(const QString& name) const;
    void EnableTeamCountControls(const QString& count, bool present);
    void ui_rulesMaxTeamsTBChange();
    void ui_rulesMayHaveNonZeroStartClick();
    void ui_rulesHasIntermissionClick();
    void ui_rulesMatchDurationQuestionsClick();
    void ui_rulesTeamHasCaptainsClick();
    void ui_rulesUseABNumberingClick();
    void EnablePointsGroup(const QString& prefix, bool groupEnabled);
    void PointsValueClick(const QString& prefix);
    void ui_rulesQuestionsDeductionsBeginAtClick();
    void ui_rulesQuestionsMissCountsAsErrorClick();
    void ui_rulesQuestionsDisqualificationBeginsAtClick();
    void TeamScoringCheckClick(const QString& check, const QString& prefix);
    void ui_rulesQuestionQuizOutClick();
    void ui_rulesQuestionTimePrejumpCompleteClick();
    void ui_rulesQuestionTimePrejumpCompleteValueClick();
    void ui_rulesQuestionTimeResponseValueClick();
    void FoulConsequencesClick(const QString& side);
    void OwnSpinClick(const QString& check);
    void AppealTimeClick(const QString& check);
    void ui_rulesAppealsNthDeductionClick();
    void EnableActionTableButton(qint32 tag);

    // rule-set files (RulesPage.cpp)
    QString RulesFolder() const;
    QString UserRulesFolder() const;
    bool SaveRules(const QString& name);
    QString EntryFolder(qint32 entry) const; // the folder an entry of the list was found in
    bool MayDiscardMatch(const QString& name);
    void RestoreLoadedEntry();
    void CloseActionTable();
    QTabBar* TabSet(TTabSetType type) const;
    qint32& LastTab(TTabSetType type);

    std::unique_ptr<TRulesEditor> fEditor;
    QPointer<TRulingActionTable> fConnectedTable; // the dialog whose signals reach this page
    bool fRulesDirtyBit = false;
    bool fSuperUser = false;
    qint32 fLastQuestionTab = -1;
    qint32 fLastFoulTab = -1;
    qint32 fLastAppealTab = -1;
    qint32 fLoadedEntry = -1;     // the list entry whose set gRules holds
    qint32 fActionTableType = -1; // the question type the open action table belongs to
};
