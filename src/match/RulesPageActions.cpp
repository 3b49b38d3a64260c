// The rules page's operations: loading, saving and deleting rule sets, the dirty bit, the type
// tabs and the equation test.
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "common/SafeName.h"
#include "match/RulesEditor.h"
#include "match/RulesPage.h"
#include "match/RulingActionTable.h"
#include "platform/Dialogs.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScript.h"
#include "quiz/QuizScriptVariables.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char* const kGroupNames[] = {"Questions", "Fouls", "Appeals"};

// Between matches an equation is only checked: variables and the prompt read as 0.
class TZeroVariables : public TQuizScriptVariables, public TPromptValueSource
{
public:
    qint32 GetQuizScriptVariable(TQuizScriptVariable) override { return 0; }
    qint32 GetPromptValue() override { return 0; }
};

TTabGroup Group(TTabSetType type)
{
    return static_cast<TTabGroup>(type);
}

constexpr int kFolderRole = Qt::UserRole; // each list entry keeps the folder it was found in

} // namespace

QTabBar* TRulesPage::TabSet(TTabSetType type) const
{
    return fEditor->TabSet(Group(type));
}

qint32& TRulesPage::LastTab(TTabSetType type)
{
    return type == tsQuestions ? fLastQuestionTab : type == tsFouls ? fLastFoulTab : fLastAppealTab;
}

QString TRulesPage::RulesFolder() const
{
    return AppDir() + "Rules/";
}

QString TRulesPage::UserRulesFolder() const
{
    return AppDir() + "Rules/user/";
}

QString TRulesPage::EntryFolder(qint32 entry) const
{
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    return entry < 0 || entry >= combo->count() ? QString() : combo->itemData(entry, kFolderRole).toString();
}

void TRulesPage::LoadRules(const QString& name)
{
    CloseActionTable();
    fActionTableType = -1; // its rows belong to the set being replaced
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    const bool listed = combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == name;
    fLoadedEntry = listed ? combo->currentIndex() : -1;
    const QString official = RulesFolder() + name + ".rules";
    QString folder = listed ? EntryFolder(fLoadedEntry) : QString();
    if (folder.isEmpty())
        folder = QFile::exists(official) ? RulesFolder() : UserRulesFolder();
    gRules->Load(folder + name + ".rules");
    UpdateCertification();
    for (TTabSetType type : {tsQuestions, tsFouls, tsAppeals}) {
        const bool any = TabSet(type)->count() > 0;
        LastTab(type) = any ? 0 : -1;
        ShowTabSetItems(type, any);
    }
    CycleThroughGeneralChanges();
    CycleThroughQuestionsChanges();
    CycleThroughFoulsChanges();
    CycleThroughAppealsChanges();
    Control<QTabWidget>("ui_rulesPager")->setCurrentIndex(0);
    ClearRulesDirtyBit();
    emit RulesLoaded();
    auto* save = Control<QPushButton>("ui_rulesSaveBTN");
    if (gRules->RuleSetIsGood()) {
        save->setText("Save");
        save->setEnabled(false);
        return;
    }
    save->setText("Show Errors");
    save->setEnabled(true);
    TDialogs::MessageDlg("The \"" + Control<QComboBox>("ui_rulesRuleSetCB")->currentText() +
                             "\" rule set has errors that need correcting before it can be used for a match.",
                         mtWarning, mbOK);
}

void TRulesPage::FillRuleSetCombo(qint32 index, const QString& name, const QString& preferFolder)
{
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    QStringList names;
    QStringList folders;
    for (const QString& folder : {RulesFolder(), UserRulesFolder()}) {
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString& entry : entries)
            if (entry.contains(".rules")) {
                names << entry.left(entry.indexOf(".rules"));
                folders << folder;
            }
    }
    if (!name.isEmpty()) {
        index = -1;
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0 &&
                (index < 0 || (folders[i] == preferFolder && folders[index] != preferFolder)))
                index = i;
    }
    if (index < 0 || index >= names.size())
        index = 0;
    {
        const QSignalBlocker quiet(combo); // refilling the list is not the operator picking a set
        combo->clear();
        for (int i = 0; i < names.size(); ++i)
            combo->addItem(names[i], folders[i]);
        combo->setCurrentIndex(names.isEmpty() ? -1 : index);
        combo->setMaxVisibleItems(std::max<int>(1, static_cast<int>(names.size())));
    }
    ClearRulesDirtyBit();
}

void TRulesPage::UpdateCertification()
{
    QString text = "User-defined rules.";
    if (gRules->generalRulesAreOfficial())
        text = gRules->generalRulesAreCertified() ? "Official rules (CERTIFIED)." : "Official rules (NOT CERTIFIED).";
    Control<QLabel>("ui_rulesCertificationLabel")->setText(text);
}

void TRulesPage::ShowTabSetItems(TTabSetType type, bool visible)
{
    static const QStringList items[] = {
        {"ui_rulesQuestionsNameGroup", "ui_rulesQuestionsFirstQuestionPanel", "ui_rulesQuestionsScoringGroup",
         "ui_rulesQuestionsTeamGroup", "ui_rulesQuestionsDispositionGroup", "ui_rulesQuestionsRemoveBTN"},
        {"ui_rulesFoulsNameGroup", "ui_rulesFoulsQuizzerGroup", "ui_rulesFoulsTeamGroup", "ui_rulesFoulsRemoveBTN"},
        {"ui_rulesAppealsNameGroup", "ui_rulesAppealsDeductionGroup", "ui_rulesAppealsRemoveBTN"}};
    for (const QString& name : items[type])
        Control<QWidget>(name)->setVisible(visible);
}

void TRulesPage::SetRulesDirtyBit()
{
    fRulesDirtyBit = true;
    if (!gRules->loadingRules()) {
        fEditor->UpdateRulesGeneralData();
        // A group whose last tab was removed has no slot to update, but its count must still
        // drop to none, or a save would write the removed type back.
        if (TabSet(tsQuestions)->count() > 0)
            fEditor->UpdateQuestionData(TabSet(tsQuestions)->currentIndex());
        else
            gRules->SetTotalQuestionTypes(0);
        if (TabSet(tsFouls)->count() > 0)
            fEditor->UpdateFoulData(TabSet(tsFouls)->currentIndex());
        else
            gRules->SetTotalFoulTypes(0);
        if (TabSet(tsAppeals)->count() > 0)
            fEditor->UpdateAppealData(TabSet(tsAppeals)->currentIndex());
        else
            gRules->SetTotalAppealTypes(0);
    }
    auto* save = Control<QPushButton>("ui_rulesSaveBTN");
    save->setText(gRules->RuleSetIsGood() ? "Save" : "Show Errors");
    save->setEnabled(true);
}

void TRulesPage::ClearRulesDirtyBit()
{
    fRulesDirtyBit = false;
    Control<QPushButton>("ui_rulesSaveBTN")->setEnabled(false);
}

void TRulesPage::ui_rulesRuleSetCBChange()
{
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    const QString text = combo->currentText();
    if (text.isEmpty())
        Control<QPushButton>("ui_rulesSaveBTN")->setEnabled(false);
    else if (combo->currentIndex() < 0 || text != combo->itemText(combo->currentIndex()))
        SetRulesDirtyBit();
    else if (MayDiscardMatch(text))
        LoadRules(text);
    else
        RestoreLoadedEntry();
}

// A new rule set starts a fresh match; one with events in it is the operator's to give up.
bool TRulesPage::MayDiscardMatch(const QString& name)
{
    if (!gSS || gSS->GetTotalEvents() <= 0)
        return true;
    return TDialogs::MessageDlg("Loading the \"" + name + "\" rule set will reset the match. Do you want to do this?",
                                mtConfirmation, mbYes | mbNo, "Do you want to load?") == mrYes;
}

void TRulesPage::RestoreLoadedEntry()
{
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(fLoadedEntry);
}

void TRulesPage::ui_rulesSaveBTNClick()
{
    auto* save = Control<QPushButton>("ui_rulesSaveBTN");
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    if (save->text() != "Save") {
        if (gRules->RuleSetIsGood()) {
            save->setText("Save");
            save->setEnabled(true);
            TDialogs::MessageDlg("The \"" + combo->currentText() +
                                     "\" rule set does not have any errors and may be used to run a match. "
                                     "Please save it first.",
                                 mtInformation, mbOK, "Information");
        } else
            TDialogs::MessageDlg(gRules->ErrorsInRuleSet(), mtError, mbOK, "Error(s) found in Rule Set.");
        return;
    }
    if (!fRulesDirtyBit)
        return;
    const QString name = combo->currentText().trimmed();
    if (name.isEmpty()) {
        TDialogs::MessageDlg("Please enter a name under which to save\nthis Rule Set before hitting SAVE.",
                             mtInformation, mbOK, "Information");
        return;
    }
    const bool renamed = combo->currentIndex() < 0 || combo->currentText() != combo->itemText(combo->currentIndex());
    if (gRules->generalRulesAreOfficial() && !renamed && !fSuperUser) {
        TDialogs::MessageDlg("You cannot modify official Rule Sets. Please type in a different\nname under which "
                             "to save these modified rules, then click SAVE again.",
                             mtInformation, mbOK, "Information");
        return;
    }
    // The typed name becomes a file name: it must stay one plain name inside the rules folder.
    if (!IsSafeFileName(combo->currentText())) {
        TDialogs::MessageDlg(UnsafeFileNameMessage(combo->currentText()), mtError, mbOK);
        return;
    }
    if (TDialogs::MessageDlg("Saving changes to the rules will reset the match. Do you want to do this?",
                             mtConfirmation, mbYes | mbNo, "Do you want to save?") != mrYes)
        return;
    if (SaveRules(combo->currentText()))
        emit RulesSaved();
}

bool TRulesPage::SaveRules(const QString& name)
{
    bool saved = false;
    if (fSuperUser)
        saved = gRules->Save(RulesFolder() + name + ".rules", true);
    else {
        QDir().mkpath(UserRulesFolder());
        saved = gRules->Save(UserRulesFolder() + name + ".rules", false);
    }
    if (!saved) {
        // The old file stays whole; say so rather than show the set as saved.
        TDialogs::MessageDlg("The \"" + name + "\" rule set could not be saved.", mtError, mbOK);
        return false;
    }
    // The clock menu lists the durations of the set as it now stands, not as it was loaded.
    gRules->RebuildSupportedClocks();
    FillRuleSetCombo(-1, name, fSuperUser ? RulesFolder() : UserRulesFolder());
    fLoadedEntry = Control<QComboBox>("ui_rulesRuleSetCB")->currentIndex();
    UpdateCertification();
    return true;
}

void TRulesPage::ui_rulesDeleteBTNClick()
{
    // Only the selected entry goes, from the folder it was listed from: a typed name could
    // otherwise reach an official file, and a name in both folders must reach the user's copy.
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    const qint32 entry = combo->currentIndex();
    const QString name = entry < 0 ? QString() : combo->itemText(entry);
    if (gRules->generalRulesAreOfficial() || entry < 0 || EntryFolder(entry) != UserRulesFolder()) {
        TDialogs::MessageDlg("You may not delete official Rule Sets.", mtInformation, mbOK, "Information");
        return;
    }
    if (!IsSafeFileName(name)) {
        TDialogs::MessageDlg(UnsafeFileNameMessage(name), mtError, mbOK);
        return;
    }
    QFile::remove(UserRulesFolder() + name + ".rules");
    FillRuleSetCombo(-1, QString());
    fLoadedEntry = -1; // gRules keeps the deleted set until another is picked
    ClearRulesDirtyBit();
}

void TRulesPage::TabSetChange(TTabSetType type)
{
    if (gRules->loadingRules())
        return;
    const bool wasDirty = fRulesDirtyBit;
    qint32& last = LastTab(type);
    if (wasDirty && last >= 0 && last < BLANK_RULE_SLOT) {
        if (type == tsQuestions)
            fEditor->UpdateQuestionData(last);
        else if (type == tsFouls)
            fEditor->UpdateFoulData(last);
        else
            fEditor->UpdateAppealData(last);
    }
    last = TabSet(type)->currentIndex();
    const qint32 slot = last < 0 ? BLANK_RULE_SLOT : last;
    if (type == tsQuestions) {
        fEditor->RetrieveQuestionData(slot);
        CycleThroughQuestionsChanges();
    } else if (type == tsFouls) {
        fEditor->RetrieveFoulData(slot);
        CycleThroughFoulsChanges();
    } else {
        fEditor->RetrieveAppealData(slot);
        CycleThroughAppealsChanges();
    }
    if (!wasDirty)
        ClearRulesDirtyBit();
}

void TRulesPage::NewBTNClick(TTabSetType type)
{
    QTabBar* tabs = TabSet(type);
    const QString group = kGroupNames[type];
    if (type == tsQuestions)
        CloseActionTable(); // its rows are numbered for the types as they are now
    const qint32 oldCount = tabs->count();
    {
        const QSignalBlocker quiet(tabs);
        tabs->addTab(QString());
        tabs->setCurrentIndex(tabs->count() - 1);
    }
    TabSetChange(type);
    tabs->setTabText(tabs->currentIndex(), Control<QLineEdit>("ui_rules" + group + "Name")->text());
    Control<QPushButton>("ui_rules" + group + "RemoveBTN")->setEnabled(true);
    Control<QPushButton>("ui_rules" + group + "NewBTN")->setEnabled(tabs->count() <= 9);
    ShowTabSetItems(type, true);
    if (type == tsQuestions) {
        fEditor->RenumberQuestionActions(-1, oldCount, tabs->count());
        fEditor->RecreateFirstQuestionCombos(-1, -1, -1);
        fEditor->UpdateQuestionActions(uqaInvalidateIndex);
        fEditor->RetrieveQuestionData(tabs->currentIndex()); // the new type's own actions
    }
    SetRulesDirtyBit();
}

void TRulesPage::RemoveBTNClick(TTabSetType type)
{
    QTabBar* tabs = TabSet(type);
    if (tabs->currentIndex() < 0)
        return;
    if (type == tsQuestions)
        CloseActionTable(); // its rows go to their type before the types move down
    const qint32 removed = tabs->currentIndex();
    const qint32 oldCount = tabs->count();
    fEditor->RemoveRule(Group(type), removed);
    if (type == tsQuestions)
        fEditor->RenumberQuestionActions(removed, oldCount, oldCount - 1);
    LastTab(type) = -1;
    tabs->removeTab(removed); // the tab handler shows the type now active
    if (tabs->count() == 0)
        ShowTabSetItems(type, false);
    if (type == tsQuestions) {
        fEditor->RecreateFirstQuestionCombos(-1, -1, -1);
        fEditor->UpdateQuestionActions(uqaInvalidateIndex);
        // The shown type keeps its own actions rather than the cleared lists.
        if (tabs->currentIndex() >= 0)
            fEditor->RetrieveQuestionData(tabs->currentIndex());
    }
    Control<QPushButton>(QString("ui_rules") + kGroupNames[type] + "NewBTN")->setEnabled(true);
    SetRulesDirtyBit();
}

void TRulesPage::NameChange(TTabSetType type)
{
    QTabBar* tabs = TabSet(type);
    if (tabs->count() > 0 && tabs->currentIndex() >= 0)
        tabs->setTabText(tabs->currentIndex(),
                         Control<QLineEdit>(QString("ui_rules") + kGroupNames[type] + "Name")->text());
    if (type == tsQuestions) {
        fEditor->RecreateFirstQuestionCombos(Control<QComboBox>("ui_rulesQuestionsFirst2Teams")->currentIndex(),
                                             Control<QComboBox>("ui_rulesQuestionsFirst3Teams")->currentIndex(),
                                             Control<QComboBox>("ui_rulesQuestionsFirst4Teams")->currentIndex());
        fEditor->UpdateQuestionActions(uqaKeepIndex);
    }
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionCorrectActionChange(qint32 tag)
{
    EnableActionTableButton(tag);
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionCorrectActionBtnClick(qint32 tag)
{
    if (!RulingActionTable)
        return;
    if (fConnectedTable != RulingActionTable) {
        fConnectedTable = RulingActionTable;
        connect(RulingActionTable, &TRulingActionTable::ActionRowClosed, this, &TRulesPage::RulingActionRowClosed);
        connect(RulingActionTable, &TRulingActionTable::RulesChanged, this, [this] {
            if (fActionTableType >= 0)
                SetRulesDirtyBit();
        });
    }
    QStringList names;
    QTabBar* tabs = TabSet(tsQuestions);
    if (tabs->currentIndex() < 0)
        return;
    CloseActionTable(); // an open table goes back to its own type first
    fActionTableType = tabs->currentIndex();
    for (int t = 0; t < tabs->count(); ++t)
        names << tabs->tabText(t);
    RulingActionTable->SetQuestionTypeNames(names); // fills the five lists and selects nothing
    fEditor->RetrieveQuestionActionTableData(tag);
    RulingActionTable->show();
}

// The rows belong to the type the table was opened for, whichever tab is active now.
void TRulesPage::RulingActionRowClosed(qint32 tag, qint32 row, qint32 questionPlus, qint32 actionIndex)
{
    if (fActionTableType >= 0 && fActionTableType < TabSet(tsQuestions)->count())
        fEditor->UpdateActionTableRow(fActionTableType, tag, row, questionPlus, actionIndex);
}

void TRulesPage::CloseActionTable()
{
    if (fConnectedTable && fConnectedTable->isVisible())
        fConnectedTable->close();
}

void TRulesPage::TestEquation(QObject* sender)
{
    static const char* const prefixes[] = {"ui_rulesQuestionQuizzerCorrectPoints",
                                           "ui_rulesQuestionTeamCorrectPoints",
                                           "ui_rulesQuestionQuizOutPoints",
                                           "ui_rulesQuestionIncorrectQuizzerPoints",
                                           "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints",
                                           "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints",
                                           "ui_rulesQuestionTeamScoreDeduction",
                                           "ui_rulesFoulsQuizzerPoints",
                                           "ui_rulesFoulsTeamPoints",
                                           "ui_rulesAppealsDeductionPoints",
                                           "ui_rulesQuestionIncorrectTeamPoints"};
    const int tag = sender->property("tag").toInt();
    if (tag < 1 || tag > 11)
        return;
    const QString text = Control<QLineEdit>(QString(prefixes[tag - 1]) + "EquationEdit")->text();
    TZeroVariables zero;
    TQuizScriptVariables& variables = gSS ? static_cast<TQuizScriptVariables&>(*gSS) : zero;
    try {
        TQuizScript(variables, zero).EvaluateQuizScript(text);
    } catch (const std::exception&) {
        TDialogs::MessageDlg("This equation DOES NOT evaluate correctly.\nPlease make changes and then test again.\n"
                             "Leaving as is will cause an error when running the match!",
                             mtError, mbOK);
        return;
    }
    TDialogs::MessageDlg("This equation evaluates correctly.", mtInformation, mbOK);
}
