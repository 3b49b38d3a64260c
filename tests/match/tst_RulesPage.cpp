#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/SafeName.h"
#include "match/RulesEditor.h"
#include "match/RulesPage.h"
#include "match/RulingActionTable.h"
#include "quiz/Rules.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

class tst_RulesPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageLayout();
    void loadShowsTheRuleSet();
    void roundTripLeavesTheRuleSetEqual();
    void everyChangeMarksTheSetChanged();
    void loadingFlagStopsTheCopyBack();
    void checkBoxesEnableTheirControls_data();
    void checkBoxesEnableTheirControls();
    void checkListShowsAndStoresTwoTimes();
    void equationTest_data();
    void equationTest();
    void officialSetIsNotSavedOver();
    void changedOfficialSetSavedUnderANewUserName();
    void declinedSaveWritesNothing();
    void unsafeNameIsRefused();
    void superUserSavesOverTheOfficialSet();
    void typingANameMarksTheSetChanged();
    void actionCombosListEveryOptionAndTheTable();
    void actionTableDialogEditsTheActiveType();
    void renameKeepsTheSelections();
    void newAndRemoveTypes();
    void deleteOnlyUserSets();

private:
    template <class T> T* C(const QString& name) const { return fPage->Control<T>(name); }
    void Load(const QString& name = "Nazarene");
    TRules Reference(const QString& path) const;
    static void CompareRules(const TRules& actual, const TRules& expected);
    bool Poke(QWidget* control);

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TRulesPage> fPage;
};

void tst_RulesPage::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    const QString assets = QCoreApplication::applicationDirPath() + "/Rules/";
    for (const char* name : {"Nazarene", "Practice"}) {
        QFile file(assets + name + ".rules");
        QVERIFY(file.open(QIODevice::ReadOnly));
        fFolder->WriteFile(QString("Rules/") + name + ".rules", file.readAll());
    }
    fDialogs = std::make_unique<TScriptedDialogs>();
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fPage = std::make_unique<TRulesPage>();
    fPage->resize(900, 700);
}

void tst_RulesPage::cleanup()
{
    fPage.reset();
    gRules = nullptr;
    fRules.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_RulesPage::Load(const QString& name)
{
    fPage->FillRuleSetCombo(-1, name);
    fPage->LoadRules(name);
}

TRules tst_RulesPage::Reference(const QString& path) const
{
    TRules rules; // no editor: what the file holds, untouched by any control
    rules.Load(path);
    return rules;
}

void tst_RulesPage::CompareRules(const TRules& actual, const TRules& expected)
{
    QVERIFY(actual.MatchControl() == expected.MatchControl());
    QCOMPARE(actual.questionTotalTypes(), expected.questionTotalTypes());
    QCOMPARE(actual.totalFoulTypes(), expected.totalFoulTypes());
    QCOMPARE(actual.totalAppealTypes(), expected.totalAppealTypes());
    for (qint32 i = 0; i < expected.questionTotalTypes(); ++i) {
        TQuestions a = actual.QuestionSlot(i), e = expected.QuestionSlot(i);
        a.promptEquation = e.promptEquation; // derived on save, not part of what the page edits
        QVERIFY2(a == e, qPrintable(QString("question type %1").arg(i)));
    }
    for (qint32 i = 0; i < expected.totalFoulTypes(); ++i)
        QVERIFY2(actual.FoulSlot(i) == expected.FoulSlot(i), qPrintable(QString("foul type %1").arg(i)));
    for (qint32 i = 0; i < expected.totalAppealTypes(); ++i)
        QVERIFY2(actual.AppealSlot(i) == expected.AppealSlot(i), qPrintable(QString("appeal type %1").arg(i)));
}

// Changes a control the way the operator would; false when it has nothing to change.
bool tst_RulesPage::Poke(QWidget* control)
{
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
    else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        if (radio->isChecked())
            return false; // its partner is the one to check
        radio->setChecked(true);
    } else if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(!check->isChecked()); // disabled boxes too: their field still follows
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(edit->text() + "x");
    else if (auto* track = qobject_cast<QSlider*>(control))
        track->setValue(track->value() < track->maximum() ? track->value() + 1 : track->value() - 1);
    else if (auto* list = qobject_cast<QListWidget*>(control))
        list->item(0)->setCheckState(list->item(0)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    else if (auto* group = control->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
             group && group->button(0)) {
        const int next = group->checkedId() == 0 ? 1 : 0;
        group->button(next)->setChecked(true);
    } else
        return false;
    return true;
}

void tst_RulesPage::pageLayout()
{
    QCOMPARE(fPage->objectName(), QString("ui_PageRules"));
    auto* save = C<QPushButton>("ui_rulesSaveBTN");
    QCOMPARE(save->text(), QString("Error Check"));
    QVERIFY(!save->isEnabled());
    QCOMPARE(C<QPushButton>("ui_rulesDeleteBTN")->text(), QString("Delete"));
    QVERIFY(C<QComboBox>("ui_rulesRuleSetCB")->isEditable());
    auto* pager = C<QTabWidget>("ui_rulesPager");
    QStringList pages;
    for (int i = 0; i < pager->count(); ++i)
        pages << pager->tabText(i);
    QCOMPARE(pages, QStringList({"General Parameters", "Questions", "Fouls", "Appeals && Challenges"}));
    QCOMPARE(C<QSlider>("ui_rulesMaxTeamsTB")->minimum(), 2);
    QCOMPARE(C<QSlider>("ui_rulesMaxTeamsTB")->maximum(), 4);
    QCOMPARE(C<QSpinBox>("ui_rulesIntermissionDurationSpin")->maximum(), 9999);
    QCOMPARE(C<QComboBox>("ui_rulesPadsCB")->itemText(2), QString("Tabletop"));
    QCOMPARE(C<QListWidget>("ui_rulesQuestionTimeResponseListEdit")->count(), 23);
    QCOMPARE(C<QPushButton>("ui_rulesAppealsDeductionPointsEquationTestBtn")->property("tag").toInt(), 10);
    QCOMPARE(C<QComboBox>("ui_rulesQuestionIncorrectActionThreeTeam")->property("tag").toInt(), 32);
}

void tst_RulesPage::loadShowsTheRuleSet()
{
    Load();
    const TRules expected = Reference(fFolder->File("Rules/Nazarene.rules"));
    QCOMPARE(C<QLabel>("ui_rulesCertificationLabel")->text(), QString("Official rules (CERTIFIED)."));
    QCOMPARE(C<QPushButton>("ui_rulesSaveBTN")->text(), QString("Save"));
    QVERIFY(!C<QPushButton>("ui_rulesSaveBTN")->isEnabled());
    QVERIFY(!fPage->rulesDirtyBit());
    QCOMPARE(C<QSpinBox>("ui_rulesTimeoutDurationSpin")->value(), expected.MatchControl().TimeoutsDuration);
    QCOMPARE(C<QSlider>("ui_rulesMaxTeamsTB")->value(), 3);
    QCOMPARE(C<QTabBar>("ui_rulesQuestionsTabSet")->count(), expected.questionTotalTypes());
    QCOMPARE(C<QTabBar>("ui_rulesQuestionsTabSet")->tabText(0), QString("Toss-Up"));
    QCOMPARE(C<QLineEdit>("ui_rulesQuestionsName")->text(), QString("Toss-Up"));
    QCOMPARE(C<QTabBar>("ui_rulesFoulsTabSet")->count(), expected.totalFoulTypes());
    QCOMPARE(C<QComboBox>("ui_rulesQuestionsFirst3Teams")->currentText(), QString("Toss-Up"));
    QCOMPARE(fPage->lastQuestionTab(), 0);
    // four teams are beyond this set's three, so their controls are off
    QVERIFY(!C<QSpinBox>("ui_rulesTimeoutFourTeamSpin")->isEnabled());
    QVERIFY(C<QSpinBox>("ui_rulesTimeoutThreeTeamSpin")->isEnabled());
    C<QSlider>("ui_rulesMaxTeamsTB")->setValue(4);
    QVERIFY(C<QSpinBox>("ui_rulesTimeoutFourTeamSpin")->isEnabled());
    QVERIFY(C<QComboBox>("ui_rulesQuestionIncorrectActionFourTeam")->isEnabled());
    QCOMPARE(gRules->MatchControl().SeatingMaxTeamsInMatch, 4);
    QVERIFY(fDialogs->Requests().isEmpty());
}

void tst_RulesPage::roundTripLeavesTheRuleSetEqual()
{
    Load("Practice"); // other values in the controls first: a load must not copy any of them back
    Load("Nazarene");
    const TRules expected = Reference(fFolder->File("Rules/Nazarene.rules"));
    CompareRules(*gRules, expected);
    fPage->Editor().UpdateRulesGeneralData();
    for (TTabGroup group : {tgQuestions, tgFouls, tgAppeals}) {
        QTabBar* tabs = fPage->Editor().TabSet(group);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            if (group == tgQuestions)
                fPage->Editor().UpdateQuestionData(i);
            else if (group == tgFouls)
                fPage->Editor().UpdateFoulData(i);
            else
                fPage->Editor().UpdateAppealData(i);
        }
    }
    CompareRules(*gRules, expected);
    QVERIFY(!fPage->rulesDirtyBit()); // moving between tabs is no change
}

void tst_RulesPage::everyChangeMarksTheSetChanged()
{
    Load();
    int poked = 0;
    const QList<QWidget*> controls = fPage->findChildren<QWidget*>(QRegularExpression("^ui_rules"));
    for (QWidget* control : controls) {
        if (control->objectName() == "ui_rulesRuleSetCB" || qobject_cast<QTabBar*>(control) ||
            qobject_cast<QTabWidget*>(control) || qobject_cast<QPushButton*>(control))
            continue;
        fPage->ClearRulesDirtyBit();
        const TRules before = *gRules;
        if (!Poke(control))
            continue;
        ++poked;
        const QString name = control->objectName();
        QVERIFY2(fPage->rulesDirtyBit(), qPrintable(name));
        QVERIFY2(C<QPushButton>("ui_rulesSaveBTN")->isEnabled(), qPrintable(name));
        // the change reached the rule set
        QVERIFY2(!(before.MatchControl() == gRules->MatchControl() &&
                   before.QuestionSlot(0) == gRules->QuestionSlot(0) && before.FoulSlot(0) == gRules->FoulSlot(0) &&
                   before.AppealSlot(0) == gRules->AppealSlot(0)),
                 qPrintable(name));
    }
    QVERIFY(poked >= 120); // the loop reached the page's controls, not just a few
}

void tst_RulesPage::loadingFlagStopsTheCopyBack()
{
    Load();
    const qint32 duration = gRules->MatchControl().TimeoutsDuration;
    gRules->SetLoadingRules(true);
    C<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(duration + 5);
    C<QLineEdit>("ui_rulesQuestionsName")->setText("Changed");
    gRules->SetLoadingRules(false);
    QCOMPARE(gRules->MatchControl().TimeoutsDuration, duration);
    QCOMPARE(gRules->QuestionSlot(0).name, QString("Toss-Up"));
    // the retrieve of a tab raises the flag itself and puts back what it found
    gRules->SetLoadingRules(true);
    fPage->Editor().RetrieveQuestionData(1);
    QVERIFY(gRules->loadingRules());
    gRules->SetLoadingRules(false);
    fPage->Editor().RetrieveQuestionData(0);
    QVERIFY(!gRules->loadingRules());
}

void tst_RulesPage::checkBoxesEnableTheirControls_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("dependent");
    QTest::newRow("start score") << "ui_rulesMayHaveNonZeroStart"
                                 << "ui_rulesDefaultStartScoreSpin";
    QTest::newRow("intermission") << "ui_rulesHasIntermission"
                                  << "ui_rulesIntermissionDurationLabel";
    QTest::newRow("co-captains") << "ui_rulesTeamHasCaptains"
                                 << "ui_rulesTeamMayHaveCocaptains";
    QTest::newRow("A/B two teams") << "ui_rulesUseABNumbering"
                                   << "ui_rulesABNumberingTwoTeamSpin";
    QTest::newRow("quiz-out") << "ui_rulesQuestionQuizOut"
                              << "ui_rulesQuestionQuizOutDurationCB";
    QTest::newRow("quiz-out points") << "ui_rulesQuestionQuizOut"
                                     << "ui_rulesQuestionQuizOutPointsValueSpin";
    QTest::newRow("prejump") << "ui_rulesQuestionTimePrejumpComplete"
                             << "ui_rulesQuestionTimePrejumpCompleteSpin";
    QTest::newRow("miss") << "ui_rulesQuestionsMissCountsAsError"
                          << "ui_rulesQuestionsBeginErrorCountAtSpin";
    QTest::newRow("foul quizzer") << "ui_rulesFoulsQuizzer"
                                  << "ui_rulesFoulsQuizzerFoulDisqualifies";
    QTest::newRow("challenge time") << "ui_rulesAppealsChallengeTime"
                                    << "ui_rulesAppealsChallengeTimeSpin";
    QTest::newRow("nth denial") << "ui_rulesAppealsNthDeduction"
                                << "ui_rulesAppealsNthDeductionSpin";
}

void tst_RulesPage::checkBoxesEnableTheirControls()
{
    QFETCH(QString, check);
    QFETCH(QString, dependent);
    Load();
    auto* box = C<QCheckBox>(check);
    for (bool on : {!box->isChecked(), box->isChecked()}) {
        box->setChecked(on);
        QVERIFY(fPage->rulesDirtyBit());
        QCOMPARE(C<QWidget>(dependent)->isEnabled(), on);
    }
}

void tst_RulesPage::checkListShowsAndStoresTwoTimes()
{
    Load();
    TQuestions& q = gRules->QuestionSlot(0);
    q.prejumpTimesToAnswer = {10, -1};
    q.timesToAnswer = {7, 30}; // 7 is not among the items
    fPage->Editor().RetrieveQuestionData(0);
    auto checked = [this](const QString& name) {
        QStringList items;
        auto* list = C<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                items << list->item(i)->text();
        return items;
    };
    QCOMPARE(checked("ui_rulesQuestionTimePrejumpCompleteListEdit"), QStringList{"10"});
    QCOMPARE(checked("ui_rulesQuestionTimeResponseListEdit"), QStringList{"30"});
    C<QListWidget>("ui_rulesQuestionTimePrejumpCompleteListEdit")->item(4)->setCheckState(Qt::Checked); // "5"
    QCOMPARE(q.prejumpTimesToAnswer, (TTimesToAnswer{5, 10}));
    QCOMPARE(q.timesToAnswer, (TTimesToAnswer{30, -1}));
    // a third time has no room in the record and is refused
    C<QListWidget>("ui_rulesQuestionTimePrejumpCompleteListEdit")->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(checked("ui_rulesQuestionTimePrejumpCompleteListEdit"), QStringList({"5", "10"}));
    QCOMPARE(q.prejumpTimesToAnswer, (TTimesToAnswer{5, 10}));
}

void tst_RulesPage::equationTest_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("message");
    const QString good = "This equation evaluates correctly.";
    const QString bad = "This equation DOES NOT evaluate correctly.\nPlease make changes and then test again.\n"
                        "Leaving as is will cause an error when running the match!";
    QTest::newRow("value") << "ui_rulesQuestionQuizzerCorrectPoints"
                           << "20" << good;
    QTest::newRow("condition") << "ui_rulesFoulsTeamPoints"
                               << "if(t_fouls>=3,10,0)" << good;
    QTest::newRow("placeholder") << "ui_rulesQuestionIncorrectTeamPoints"
                                 << "Enter your equation" << bad;
    QTest::newRow("unknown variable") << "ui_rulesAppealsDeductionPoints"
                                      << "q_nosuchthing+1" << bad;
}

void tst_RulesPage::equationTest()
{
    QFETCH(QString, button);
    QFETCH(QString, equation);
    QFETCH(QString, message);
    Load();
    C<QRadioButton>(button + "Equation")->setChecked(true);
    C<QLineEdit>(button + "EquationEdit")->setText(equation);
    fDialogs->Clear();
    C<QPushButton>(button + "EquationTestBtn")->click();
    QCOMPARE(fDialogs->Texts(), QStringList{message});
}

void tst_RulesPage::officialSetIsNotSavedOver()
{
    Load();
    const QByteArray official = fFolder->ReadFile("Rules/Nazarene.rules");
    C<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(45);
    fDialogs->Clear();
    C<QPushButton>("ui_rulesSaveBTN")->click();
    QCOMPARE(fDialogs->Texts(), QStringList{"You cannot modify official Rule Sets. Please type in a different\n"
                                            "name under which to save these modified rules, then click SAVE again."});
    QCOMPARE(fFolder->ReadFile("Rules/Nazarene.rules"), official);
    QVERIFY(!QFile::exists(fFolder->File("Rules/user/Nazarene.rules")));
}

void tst_RulesPage::changedOfficialSetSavedUnderANewUserName()
{
    Load();
    const QByteArray official = fFolder->ReadFile("Rules/Nazarene.rules");
    C<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(45);
    C<QComboBox>("ui_rulesRuleSetCB")->setEditText("Our League");
    fDialogs->Clear();
    fDialogs->Answer(mrYes);
    C<QPushButton>("ui_rulesSaveBTN")->click();
    QCOMPARE(fDialogs->Texts(),
             QStringList{"Saving changes to the rules will reset the match. Do you want to do this?"});
    QCOMPARE(fDialogs->Requests()[0].caption, QString("Do you want to save?"));
    QVERIFY(QFile::exists(fFolder->File("Rules/user/Our League.rules")));
    QCOMPARE(fFolder->ReadFile("Rules/Nazarene.rules"), official);
    QCOMPARE(C<QLabel>("ui_rulesCertificationLabel")->text(), QString("User-defined rules."));
    auto* combo = C<QComboBox>("ui_rulesRuleSetCB");
    QCOMPARE(combo->currentText(), QString("Our League"));
    QCOMPARE(combo->count(), 3); // the two official sets first, then the user's
    QCOMPARE(combo->itemText(2), QString("Our League"));
    QVERIFY(!fPage->rulesDirtyBit());
    const TRules saved = Reference(fFolder->File("Rules/user/Our League.rules"));
    QCOMPARE(saved.MatchControl().TimeoutsDuration, 45);
    QVERIFY(!saved.generalRulesAreOfficial());
}

void tst_RulesPage::declinedSaveWritesNothing()
{
    Load();
    C<QComboBox>("ui_rulesRuleSetCB")->setEditText("Our League");
    fDialogs->Answer(mrNo);
    C<QPushButton>("ui_rulesSaveBTN")->click();
    QVERIFY(!QFile::exists(fFolder->File("Rules/user/Our League.rules")));
    QVERIFY(fPage->rulesDirtyBit());
}

void tst_RulesPage::unsafeNameIsRefused()
{
    Load();
    const QByteArray official = fFolder->ReadFile("Rules/Nazarene.rules");
    C<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(45);
    C<QComboBox>("ui_rulesRuleSetCB")->setEditText("../Nazarene");
    fDialogs->Clear();
    fDialogs->Answer(mrYes);
    C<QPushButton>("ui_rulesSaveBTN")->click();
    QCOMPARE(fDialogs->Texts(), QStringList{UnsafeFileNameMessage("../Nazarene")});
    QCOMPARE(fFolder->ReadFile("Rules/Nazarene.rules"), official);
}

void tst_RulesPage::superUserSavesOverTheOfficialSet()
{
    Load();
    fPage->SetSuperUser();
    C<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(45);
    fDialogs->Answer(mrYes);
    C<QPushButton>("ui_rulesSaveBTN")->click();
    const TRules saved = Reference(fFolder->File("Rules/Nazarene.rules"));
    QCOMPARE(saved.MatchControl().TimeoutsDuration, 45);
    QVERIFY(saved.generalRulesAreOfficial());
    QVERIFY(saved.generalRulesAreCertified());
    QVERIFY(!QFile::exists(fFolder->File("Rules/user/Nazarene.rules")));
    QCOMPARE(C<QLabel>("ui_rulesCertificationLabel")->text(), QString("Official rules (CERTIFIED)."));
}

void tst_RulesPage::typingANameMarksTheSetChanged()
{
    Load();
    auto* combo = C<QComboBox>("ui_rulesRuleSetCB");
    combo->setEditText("Brand new");
    QVERIFY(fPage->rulesDirtyBit());
    QVERIFY(C<QPushButton>("ui_rulesSaveBTN")->isEnabled());
    combo->setEditText("");
    QVERIFY(!C<QPushButton>("ui_rulesSaveBTN")->isEnabled());
    // picking a listed set loads it
    combo->setCurrentIndex(combo->findText("Practice"));
    QVERIFY(!fPage->rulesDirtyBit());
    const TRules practice = Reference(fFolder->File("Rules/Practice.rules"));
    CompareRules(*gRules, practice);
}

void tst_RulesPage::actionCombosListEveryOptionAndTheTable()
{
    Load();
    auto* combo = C<QComboBox>("ui_rulesQuestionCorrectActionTwoTeam");
    QCOMPARE(C<QTabBar>("ui_rulesQuestionsTabSet")->count(), 2);
    QCOMPARE(combo->count(), 13);
    QCOMPARE(combo->itemText(0), QString("Toss-Up to all"));
    QCOMPARE(combo->itemText(12), QString("Table of actions ..."));
    QCOMPARE(combo->currentIndex(), gRules->QuestionSlot(0).actionIfCorrect2Team);
    auto* plus = C<QPushButton>("ui_rulesQuestionCorrectActionTwoTeamBtn");
    QVERIFY(!plus->isEnabled());
    combo->setCurrentIndex(12);
    QVERIFY(plus->isEnabled());
    QCOMPARE(gRules->QuestionSlot(0).actionIfCorrect2Team, 12);
    QVERIFY(fPage->rulesDirtyBit());
}

void tst_RulesPage::actionTableDialogEditsTheActiveType()
{
    TRulingActionTable dialog;
    RulingActionTable = &dialog;
    Load();
    gRules->QuestionSlot(0).actionIfIncorrect3TeamTable[1] = {4, 7};
    C<QComboBox>("ui_rulesQuestionIncorrectActionThreeTeam")->setCurrentIndex(12);
    C<QPushButton>("ui_rulesQuestionIncorrectActionThreeTeamBtn")->click();
    QCOMPARE(dialog.Tag(), 32);
    QCOMPARE(dialog.ActionRow(2).QuestionPlus, 4);
    QCOMPARE(dialog.ActionRow(2).ActionIndex, 7);
    dialog.SetActionRow(3, 9, 2);
    dialog.close();
    QCOMPARE(gRules->QuestionSlot(0).actionIfIncorrect3TeamTable[2], (TQuestionActionTableRow{9, 2}));
    QCOMPARE(gRules->QuestionSlot(0).actionIfIncorrect3TeamTable[1], (TQuestionActionTableRow{4, 7}));
    RulingActionTable = nullptr;
}

void tst_RulesPage::renameKeepsTheSelections()
{
    Load();
    auto* action = C<QComboBox>("ui_rulesQuestionCorrectActionTwoTeam");
    action->setCurrentIndex(7);
    C<QComboBox>("ui_rulesQuestionsFirst2Teams")->setCurrentIndex(1);
    C<QLineEdit>("ui_rulesQuestionsName")->setText("Opener");
    QCOMPARE(C<QTabBar>("ui_rulesQuestionsTabSet")->tabText(0), QString("Opener"));
    QCOMPARE(action->currentIndex(), 7);
    QCOMPARE(action->itemText(0), QString("Opener to all"));
    QCOMPARE(C<QComboBox>("ui_rulesQuestionsFirst2Teams")->currentIndex(), 1);
    QCOMPARE(C<QComboBox>("ui_rulesQuestionsFirst3Teams")->itemText(0), QString("Opener"));
    QCOMPARE(gRules->QuestionSlot(0).name, QString("Opener"));
    QCOMPARE(gRules->MatchControl().FirstQuestion2Teams, 1);
}

void tst_RulesPage::newAndRemoveTypes()
{
    Load();
    const TQuestions second = gRules->QuestionSlot(1);
    auto* tabs = C<QTabBar>("ui_rulesQuestionsTabSet");
    C<QPushButton>("ui_rulesQuestionsNewBTN")->click();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabText(2), QString("NEW TYPE"));
    QCOMPARE(gRules->questionTotalTypes(), 3);
    QCOMPARE(C<QComboBox>("ui_rulesQuestionCorrectActionTwoTeam")->count(), 19);
    QCOMPARE(C<QComboBox>("ui_rulesQuestionsFirst2Teams")->currentIndex(), -1);
    // removing the first type moves the others up
    tabs->setCurrentIndex(0);
    C<QPushButton>("ui_rulesQuestionsRemoveBTN")->click();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(gRules->questionTotalTypes(), 2);
    TQuestions moved = gRules->QuestionSlot(0);
    moved.promptEquation = second.promptEquation;
    // the type numbers behind the action choices moved, so the shown type's choices are cleared
    for (qint32* action :
         {&moved.actionIfCorrect2Team, &moved.actionIfCorrect3Team, &moved.actionIfCorrect4Team,
          &moved.actionIfIncorrect2Team, &moved.actionIfIncorrect3Team, &moved.actionIfIncorrect4Team}) {
        QCOMPARE(*action, NO_ACTION);
        *action = second.actionIfCorrect2Team;
    }
    moved.actionIfIncorrect2Team = second.actionIfIncorrect2Team;
    moved.actionIfIncorrect3Team = second.actionIfIncorrect3Team;
    moved.actionIfIncorrect4Team = second.actionIfIncorrect4Team;
    moved.actionIfCorrect3Team = second.actionIfCorrect3Team;
    moved.actionIfCorrect4Team = second.actionIfCorrect4Team;
    QVERIFY(moved == second);
    QCOMPARE(C<QLineEdit>("ui_rulesQuestionsName")->text(), second.name);
    QVERIFY(fPage->rulesDirtyBit());
    // an emptied group hides its controls and shows the blank type
    auto* fouls = C<QTabBar>("ui_rulesFoulsTabSet");
    while (fouls->count() > 0)
        C<QPushButton>("ui_rulesFoulsRemoveBTN")->click();
    QVERIFY(C<QWidget>("ui_rulesFoulsNameGroup")->isHidden());
    QCOMPARE(gRules->totalFoulTypes(), 0);
    for (int i = 0; i < 10; ++i)
        C<QPushButton>("ui_rulesFoulsNewBTN")->click();
    QCOMPARE(fouls->count(), 10);
    QVERIFY(!C<QPushButton>("ui_rulesFoulsNewBTN")->isEnabled());
    QVERIFY(!C<QWidget>("ui_rulesFoulsNameGroup")->isHidden());
}

void tst_RulesPage::deleteOnlyUserSets()
{
    Load();
    C<QPushButton>("ui_rulesDeleteBTN")->click();
    QCOMPARE(fDialogs->Texts(), QStringList{"You may not delete official Rule Sets."});
    QVERIFY(QFile::exists(fFolder->File("Rules/Nazarene.rules")));
    C<QComboBox>("ui_rulesRuleSetCB")->setEditText("Mine");
    fDialogs->Answer(mrYes);
    C<QPushButton>("ui_rulesSaveBTN")->click();
    QVERIFY(QFile::exists(fFolder->File("Rules/user/Mine.rules")));
    C<QPushButton>("ui_rulesDeleteBTN")->click();
    QVERIFY(!QFile::exists(fFolder->File("Rules/user/Mine.rules")));
    QCOMPARE(C<QComboBox>("ui_rulesRuleSetCB")->count(), 2);
    QCOMPARE(C<QComboBox>("ui_rulesRuleSetCB")->currentIndex(), 0);
    QVERIFY(!fPage->rulesDirtyBit());
}

QTEST_MAIN(tst_RulesPage)
#include "tst_RulesPage.moc"
