// The match program's window with its single-match, sound-theme, preference and rules pages, as
// the operator uses them: the page follows the rule set, themes are saved and deleted with their
// refusals, recording is refused without devices, and the match, its menus and the title follow
// the rule set loaded or saved on the rules page.
#include "VarnekWindowRig.h"
#include "common/IniFile.h"
#include "common/SafeName.h"
#include "match/RulesPage.h"
#include "match/RulingActionTable.h"
#include "platform/PelloraApplication.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Sound.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kOfficialTheme = "[Certification]\r\nOfficial=1\r\n[Global]\r\nDisableEventSounds=0\r\n";
const QByteArray kUserTheme = "[Global]\r\nDisableEventSounds=1\r\n";

QByteArray ReplaceFirst(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
    return text;
}

// Where an action value sends the next question, by the type's name, so that a renumbering shows.
QString Target(const TRules& rules, qint32 value)
{
    if (value < 0)
        return QStringLiteral("none");
    if (value == rules.questionTotalTypes() * MAX_QUESTION_OPTION_TYPES)
        return QStringLiteral("table");
    return rules.GetQuestionName(value / MAX_QUESTION_OPTION_TYPES) + QLatin1Char('/') +
           QString::number(value % MAX_QUESTION_OPTION_TYPES);
}

// Every action and table row of each type, keyed by the type's name.
QMap<QString, QStringList> ActionTargets(const TRules& rules)
{
    QMap<QString, QStringList> targets;
    for (qint32 t = 0; t < rules.questionTotalTypes(); ++t) {
        const TQuestions& q = rules.QuestionSlot(t);
        QStringList& list = targets[q.name];
        for (qint32 value : {q.actionIfCorrect2Team, q.actionIfCorrect3Team, q.actionIfCorrect4Team,
                             q.actionIfIncorrect2Team, q.actionIfIncorrect3Team, q.actionIfIncorrect4Team})
            list << Target(rules, value);
        for (const TQuestionActionTable* table :
             {&q.actionIfCorrect2TeamTable, &q.actionIfCorrect3TeamTable, &q.actionIfCorrect4TeamTable,
              &q.actionIfIncorrect2TeamTable, &q.actionIfIncorrect3TeamTable, &q.actionIfIncorrect4TeamTable})
            for (const TQuestionActionTableRow& row : *table)
                list << Target(rules, row.ActionIndex);
    }
    return targets;
}

QStringList MenuTexts(const QWidget* form, const QString& menu)
{
    QStringList texts;
    for (const QAction* item : form->findChild<QMenu*>(menu)->actions())
        if (item->isVisible() && !item->isSeparator())
            texts << item->text();
    return texts;
}

} // namespace

class tst_VarnekSettingsPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void themesAreSortedAndAMissingThemeSelectsTheFirst();
    void trackBarsFollowTheRuleSet_data();
    void trackBarsFollowTheRuleSet();
    void singleMatchStartsWithThePagesTeams();
    void themeSave_data();
    void themeSave();
    void themeDeleteTakesOnlyTheSelectedUserTheme();
    void themeWithMissingFilesKeepsTheOldTheme();
    void recordingIsRefusedWithoutDevices();
    void ruleSetLoadRefreshesTheWindow();
    void ruleSetSaveRefreshesTheClockMenu();
    void officialRuleSetTypedByNameIsNotDeleted();
    void userSetShadowingAnOfficialNameIsLoadedAndDeleted();
    void newThenRemoveKeepsEveryActionOnItsType();
    void actionTableWritesIntoTheTypeItWasOpenedFor();
    void pickingARuleSetAsksBeforeDiscardingTheMatch();
    void superUserReachesTheRulesPage();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    void Open();
    template <class T> T* R(const QString& name) const { return Form().RulesPage()->Control<T>(name); }
    void PickRuleSet(int entry);
    QComboBox* Themes() const { return Form().ui_preferencesSoundTheme; }
    void TypeTheme(const QString& text);
    void WriteRules(const QString& relative, const QByteArray& bytes) const { Folder().WriteFile(relative, bytes); }
    QByteArray Asset(const QString& name) const { return Folder().ReadFile("Rules/" + name + ".rules"); }
    QByteArray FourTeamPractice() const;

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_VarnekSettingsPages::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekSettingsPages::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    QDir().mkpath(Folder().File(QStringLiteral("Rules/user")));
    Folder().WriteFile(QStringLiteral("sounds/Competition.theme"), kOfficialTheme);
    Folder().WriteFile(QStringLiteral("sounds/Quiet.theme"), kUserTheme);
}

void tst_VarnekSettingsPages::cleanup()
{
    fRig.reset();
}

void tst_VarnekSettingsPages::Open()
{
    fRig->Open(TVarnekWindowRig::TOptions::AsProgram());
    QVERIFY(Form().Initialized());
    Dialogs().Clear();
}

// The practice set opened to four teams, each team count with its first question.
QByteArray tst_VarnekSettingsPages::FourTeamPractice() const
{
    QByteArray rules = Asset("Practice");
    rules.replace("MaxTeamsInMatch=2", "MaxTeamsInMatch=4");
    rules.replace("FirstQuestion3Teams=-1", "FirstQuestion3Teams=0");
    rules.replace("FirstQuestion4Teams=-1", "FirstQuestion4Teams=0");
    return rules;
}

// As the operator picks an entry from the drop-down list.
void tst_VarnekSettingsPages::PickRuleSet(int entry)
{
    R<QComboBox>("ui_rulesRuleSetCB")->setCurrentIndex(entry);
}

void tst_VarnekSettingsPages::TypeTheme(const QString& text)
{
    Themes()->setEditText(text);
}

void tst_VarnekSettingsPages::themesAreSortedAndAMissingThemeSelectsTheFirst()
{
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Sounds]\r\nSoundTheme=Missing\r\n");
    Folder().WriteFile(QStringLiteral("sounds/alpine.theme"), kUserTheme);
    Open();
    QStringList listed;
    for (int i = 0; i < Themes()->count(); ++i)
        listed << Themes()->itemText(i);
    QCOMPARE(listed, QStringList({"alpine", "Competition", "Quiet"}));
    QCOMPARE(Themes()->currentText(), "alpine");
    QVERIFY(!Form().ui_preferencesSoundThemeSaveBTN->isEnabled());
}

void tst_VarnekSettingsPages::trackBarsFollowTheRuleSet_data()
{
    QTest::addColumn<int>("maxTeams");
    QTest::addColumn<int>("maxActive");
    QTest::addColumn<int>("teamsBefore");
    QTest::addColumn<int>("teamsAfter");
    QTest::addColumn<int>("activeAfter");
    QTest::newRow("lower maxima pull the positions down") << 3 << 3 << 4 << 3 << 3;
    QTest::newRow("higher maxima keep the positions") << 4 << 5 << 2 << 2 << 4;
}

void tst_VarnekSettingsPages::trackBarsFollowTheRuleSet()
{
    QFETCH(int, maxTeams);
    QFETCH(int, maxActive);
    QFETCH(int, teamsBefore);
    QFETCH(int, teamsAfter);
    QFETCH(int, activeAfter);
    QByteArray rules = FourTeamPractice(); // the start-up set leaves all four
    WriteRules("Rules/Practice.rules", rules);
    rules.replace("MaxTeamsInMatch=4", "MaxTeamsInMatch=" + QByteArray::number(maxTeams));
    rules.replace("MaxActiveQuizzers=5", "MaxActiveQuizzers=" + QByteArray::number(maxActive));
    WriteRules("Rules/user/Limits.rules", rules);
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Practice\r\n");
    Open();
    Form().ui_singleTeamsInMatch->setValue(teamsBefore);
    Form().ui_singleActiveQuizzers->setValue(4);
    QCOMPARE(Form().ui_singleTeamsInMatch->maximum(), 4);
    PickRuleSet(R<QComboBox>("ui_rulesRuleSetCB")->findText("Limits"));
    QCOMPARE(Form().ui_singleTeamsInMatch->maximum(), maxTeams);
    QCOMPARE(Form().ui_singleActiveQuizzers->maximum(), maxActive);
    QCOMPARE(Form().ui_singleTeamsInMatch->value(), teamsAfter);
    QCOMPARE(Form().ui_singleActiveQuizzers->value(), activeAfter);
    for (int team = 1; team <= 4; ++team)
        QCOMPARE(!Form().findChild<QGroupBox*>(QString("ui_singleT%1Panel").arg(team))->isHidden(), team <= teamsAfter);
    // The fresh match the rule set starts has the page's teams.
    QVERIFY2(Dialogs().Texts().isEmpty(), qPrintable(Dialogs().Texts().join('|')));
    QCOMPARE(gSS->GetTotalTeams(), teamsAfter);
}

void tst_VarnekSettingsPages::singleMatchStartsWithThePagesTeams()
{
    WriteRules("Rules/Practice.rules", FourTeamPractice());
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Practice\r\n");
    Open();
    Form().ui_singleTeamsInMatch->setValue(3);
    Form().ui_singleActiveQuizzers->setValue(3);
    QVERIFY(!Form().findChild<QGroupBox*>("ui_singleT3Panel")->isHidden());
    QVERIFY(Form().findChild<QGroupBox*>("ui_singleT4Panel")->isHidden());
    Form().findChild<QLineEdit*>("ui_singleT3")->setText("Gamma");
    Form().findChild<QLineEdit*>("ui_singleT3Q2")->setText("Ruth");
    Form().ui_singleReset->click();
    QVERIFY2(Dialogs().Texts().isEmpty(), qPrintable(Dialogs().Texts().join('|')));
    QCOMPARE(gSS->GetTotalTeams(), 3);
    QCOMPARE(gSS->GetTeam(3).GetName(), "Gamma");
    QCOMPARE(gSS->GetTeam(3).GetQuizzer(1).GetFirstName(), "Ruth"); // blank names take no slot
    QCOMPARE(Form().Driver()->GetSeatsPerTeam(), 3);
}

void tst_VarnekSettingsPages::themeSave_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");    // empty: saved
    QTest::addColumn<QString>("file");       // the file that holds the theme afterwards
    QTest::addColumn<bool>("officialAfter"); // of that file
    const QString refusal = "You cannot modify official Sound Themes. Please type in a different\nname under "
                            "which to save this modified theme, then click SAVE again.";
    QTest::newRow("blank name") << "Quiet" << false << "   "
                                << "Please enter a name under which to save\nthis Sound Theme before hitting SAVE."
                                << "Quiet" << false;
    QTest::newRow("official under its own name")
        << "Competition" << false << "Competition" << refusal << "Competition" << true;
    QTest::newRow("official name in other case")
        << "Quiet" << false << "competition" << refusal << "Competition" << true;
    QTest::newRow("a new name is a user theme") << "Competition" << false << "Mine"
                                                << ""
                                                << "Mine" << false;
    QTest::newRow("another user theme is written over") << "Competition" << false << "quiet"
                                                        << ""
                                                        << "Quiet" << false;
    QTest::newRow("super-user keeps it official") << "Competition" << true << "Competition"
                                                  << ""
                                                  << "Competition" << true;
    QTest::newRow("a path is refused") << "Quiet" << false << "../Escape" << UnsafeFileNameMessage("../Escape")
                                       << "Quiet" << false;
}

void tst_VarnekSettingsPages::themeSave()
{
    QFETCH(QString, loaded);
    QFETCH(bool, superUser);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(bool, officialAfter);
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Sounds]\r\nSoundTheme=" + loaded.toLatin1() + "\r\n");
    Open();
    if (superUser)
        Form().SetSuperUser();
    QCOMPARE(Themes()->currentText(), loaded);
    Form().ui_preferencesSoundEventsParamList->item(0)->setCheckState(Qt::Unchecked); // a change to save
    QVERIFY(Form().ui_preferencesSoundThemeSaveBTN->isEnabled());
    if (typed != loaded)
        TypeTheme(typed);
    Form().ui_preferencesSoundThemeSaveBTN->click();
    QCOMPARE(Dialogs().Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    const TIniFile theme(Folder().File("sounds/" + file + ".theme"));
    QCOMPARE(theme.ReadBool("Certification", "Official", false), officialAfter);
    QCOMPARE(theme.ReadBool("Sound001", "Enabled", true), !message.isEmpty());
    QVERIFY(!QFile::exists(Folder().File("Escape.theme")));
    if (message.isEmpty()) {
        QCOMPARE(Themes()->currentText(), file);
        QVERIFY(!Form().ui_preferencesSoundThemeSaveBTN->isEnabled());
    }
    // The official theme's file stays as it was unless super-user mode wrote it.
    if (!superUser)
        QCOMPARE(Folder().ReadFile("sounds/Competition.theme"), kOfficialTheme);
}

void tst_VarnekSettingsPages::themeDeleteTakesOnlyTheSelectedUserTheme()
{
    Folder().WriteFile(QStringLiteral("sounds/Mine.theme"), kUserTheme);
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Sounds]\r\nSoundTheme=Mine\r\n");
    Open();
    // A typed official name does not reach the official file: the selected theme goes.
    TypeTheme("Competition");
    Form().ui_preferencesSoundThemeDeleteBTN->click();
    QVERIFY(Dialogs().Texts().isEmpty());
    QVERIFY(!QFile::exists(Folder().File("sounds/Mine.theme")));
    QCOMPARE(Folder().ReadFile("sounds/Competition.theme"), kOfficialTheme);
    QCOMPARE(Themes()->currentText(), "Competition");
    QCOMPARE(Themes()->count(), 2);
    // The official theme itself is refused, in super-user mode too.
    Themes()->setCurrentIndex(Themes()->findText("Competition"));
    Form().SetSuperUser();
    Form().ui_preferencesSoundThemeDeleteBTN->click();
    QCOMPARE(Dialogs().Texts(), QStringList{"You may not delete official sound themes."});
    QCOMPARE(Dialogs().Requests().first().caption, "Information");
    QVERIFY(QFile::exists(Folder().File("sounds/Competition.theme")));
}

void tst_VarnekSettingsPages::themeWithMissingFilesKeepsTheOldTheme()
{
    Folder().WriteFile(QStringLiteral("sounds/Broken.theme"),
                       "[Global]\r\nDisableEventSounds=1\r\n[Sound003]\r\nFilename=nosuch.wav\r\n");
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Sounds]\r\nSoundTheme=Competition\r\n");
    Open();
    const QByteArray jump = gSound->GetSoundData(2);
    QVERIFY(!jump.isEmpty());
    Themes()->setCurrentIndex(Themes()->findText("Broken"));
    QCOMPARE(Dialogs().Texts(),
             QStringList{"The \"Broken\" sound theme was not loaded:\nCannot open file \"sounds/nosuch.wav\"."});
    QCOMPARE(gSound->GetFilename(2), "jump.wav");
    QCOMPARE(gSound->GetSoundData(2), jump);
    QVERIFY(!gSound->GetGlobalOff());
    QVERIFY(gSound->GetOfficialTheme());
    QCOMPARE(Themes()->currentText(), "Competition");
}

void tst_VarnekSettingsPages::recordingIsRefusedWithoutDevices()
{
    fRig->Recorder().SetDevices(0, 0);
    Open();
    Form().ui_preferencesRecordAnswers->click();
    QCOMPARE(Dialogs().Texts(), QStringList{"Recording and playback of audio is not supported on this computer."});
    QCOMPARE(Dialogs().Requests().first().caption, "Recording not supported");
    QVERIFY(!Form().ui_preferencesRecordAnswers->isChecked());
}

void tst_VarnekSettingsPages::ruleSetLoadRefreshesTheWindow()
{
    QByteArray rules = Asset("Practice");
    rules.replace("[Timeouts]\r\nDuration=60", "[Timeouts]\r\nDuration=77");
    rules.replace("MaxTeamsInMatch=2", "MaxTeamsInMatch=3");
    rules.replace("TeamHasCaptain=0", "TeamHasCaptain=1");
    WriteRules("Rules/user/Longer.rules", rules);
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Practice\r\n");
    Open();
    QVERIFY(!MenuTexts(&Form(), "ui_ClockPopup").contains("77"));
    QVERIFY(!MenuTexts(&Form(), "ui_QuizzerPopup").contains("Captain"));
    QCOMPARE(Form().ui_singleTeamsInMatch->maximum(), 2);
    PickRuleSet(R<QComboBox>("ui_rulesRuleSetCB")->findText("Longer"));
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Longer)");
    QVERIFY(MenuTexts(&Form(), "ui_ClockPopup").contains("77"));
    QVERIFY(MenuTexts(&Form(), "ui_QuizzerPopup").contains("Captain"));
    QCOMPARE(Form().ui_singleTeamsInMatch->maximum(), 3);
    // The answer recorder lists one slot per question type.
    QStringList captions;
    for (const QLabel* label : Form().ui_MicrophoneLabels)
        captions << label->text();
    for (qint32 type = 0; type < gRules->questionTotalTypes(); ++type)
        QVERIFY(captions.contains(gRules->GetQuestionName(type)));
}

void tst_VarnekSettingsPages::ruleSetSaveRefreshesTheClockMenu()
{
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Practice\r\n");
    Open();
    R<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(83);
    R<QComboBox>("ui_rulesRuleSetCB")->setEditText("Eighty");
    Dialogs().Answer(mrYes);
    R<QPushButton>("ui_rulesSaveBTN")->click();
    QVERIFY(QFile::exists(Folder().File("Rules/user/Eighty.rules")));
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Eighty)");
    QVERIFY(MenuTexts(&Form(), "ui_ClockPopup").contains("83"));
}

void tst_VarnekSettingsPages::officialRuleSetTypedByNameIsNotDeleted()
{
    WriteRules("Rules/user/Mine.rules", Asset("Practice").replace("Official=1", "Official=0"));
    Open();
    PickRuleSet(R<QComboBox>("ui_rulesRuleSetCB")->findText("Mine"));
    QVERIFY(!gRules->generalRulesAreOfficial());
    const QByteArray official = Asset("Practice");
    R<QComboBox>("ui_rulesRuleSetCB")->setEditText("Practice");
    R<QPushButton>("ui_rulesDeleteBTN")->click();
    QCOMPARE(Asset("Practice"), official);
    QVERIFY(!QFile::exists(Folder().File("Rules/user/Mine.rules")));
    // The official entry itself is refused.
    PickRuleSet(R<QComboBox>("ui_rulesRuleSetCB")->findText("Practice"));
    Dialogs().Clear();
    R<QPushButton>("ui_rulesDeleteBTN")->click();
    QCOMPARE(Dialogs().Texts(), QStringList{"You may not delete official Rule Sets."});
    QCOMPARE(Asset("Practice"), official);
}

void tst_VarnekSettingsPages::userSetShadowingAnOfficialNameIsLoadedAndDeleted()
{
    WriteRules("Rules/user/Practice.rules", FourTeamPractice().replace("Official=1", "Official=0"));
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Nazarene\r\n");
    Open();
    auto* sets = R<QComboBox>("ui_rulesRuleSetCB");
    QStringList entries;
    for (int i = 0; i < sets->count(); ++i)
        entries << sets->itemText(i);
    QCOMPARE(entries.count("Practice"), 2);
    const int userEntry = int(entries.lastIndexOf("Practice"));
    PickRuleSet(entries.indexOf("Practice"));
    QCOMPARE(gRules->generalMaxTeamsInMatch(), 2);
    PickRuleSet(userEntry);
    QCOMPARE(gRules->generalMaxTeamsInMatch(), 4);
    QVERIFY(!gRules->generalRulesAreOfficial());
    R<QPushButton>("ui_rulesDeleteBTN")->click();
    QVERIFY2(Dialogs().Texts().isEmpty(), qPrintable(Dialogs().Texts().join('|')));
    QVERIFY(!QFile::exists(Folder().File("Rules/user/Practice.rules")));
    QVERIFY(QFile::exists(Folder().File("Rules/Practice.rules")));
}

void tst_VarnekSettingsPages::newThenRemoveKeepsEveryActionOnItsType()
{
    // The first type's four-team action is its table, the second type's tables point at itself.
    QByteArray rules = Asset("Nazarene").replace("Official=1", "Official=0");
    rules = ReplaceFirst(rules, "ActionIfCorrect4Team=0", "ActionIfCorrect4Team=12");
    const qsizetype second = rules.indexOf("[Question2]");
    rules = rules.left(second) + ReplaceFirst(rules.mid(second), "ActionIfCorrect2TeamTable1ActionIndex=-1",
                                              "ActionIfCorrect2TeamTable1ActionIndex=7");
    WriteRules("Rules/user/Ladder.rules", rules);
    Open();
    PickRuleSet(R<QComboBox>("ui_rulesRuleSetCB")->findText("Ladder"));
    QCOMPARE(gRules->questionTotalTypes(), 2);
    const QString removed = gRules->GetQuestionName(0);
    QMap<QString, QStringList> expected = ActionTargets(*gRules);
    QVERIFY(expected[removed].contains("table"));
    expected.remove(removed);
    for (QStringList& list : expected)
        for (QString& target : list)
            if (target.startsWith(removed + '/'))
                target = "none";

    R<QPushButton>("ui_rulesQuestionsNewBTN")->click();
    R<QTabBar>("ui_rulesQuestionsTabSet")->setCurrentIndex(0);
    R<QPushButton>("ui_rulesQuestionsRemoveBTN")->click();
    // What pointed at the removed type points nowhere; the operator gives those a new action.
    QCOMPARE(R<QTabBar>("ui_rulesQuestionsTabSet")->tabText(0), "Bonus");
    const char* const actions[] = {"Correct", "Correct", "Correct", "Incorrect", "Incorrect", "Incorrect"};
    const char* const teams[] = {"Two", "Three", "Four"};
    for (int i = 0; i < 6; ++i) {
        auto* combo = R<QComboBox>(QString("ui_rulesQuestion%1Action%2Team").arg(actions[i], teams[i % 3]));
        QCOMPARE(combo->currentIndex() < 0, expected["Bonus"][i] == "none");
        if (combo->currentIndex() < 0) {
            combo->setCurrentIndex(1);
            expected["Bonus"][i] = "Bonus/1";
        }
    }
    for (const char* first :
         {"ui_rulesQuestionsFirst2Teams", "ui_rulesQuestionsFirst3Teams", "ui_rulesQuestionsFirst4Teams"})
        R<QComboBox>(first)->setCurrentIndex(0);
    R<QComboBox>("ui_rulesRuleSetCB")->setEditText("Ladder2");
    Dialogs().Answer(mrYes);
    R<QPushButton>("ui_rulesSaveBTN")->click();
    QVERIFY2(QFile::exists(Folder().File("Rules/user/Ladder2.rules")), qPrintable(Dialogs().Texts().join('|')));

    TRules reread;
    reread.Load(Folder().File("Rules/user/Ladder2.rules"));
    QCOMPARE(reread.questionTotalTypes(), 2);
    QMap<QString, QStringList> after = ActionTargets(reread);
    after.remove("NEW TYPE");
    QCOMPARE(after, expected);
}

void tst_VarnekSettingsPages::actionTableWritesIntoTheTypeItWasOpenedFor()
{
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Nazarene\r\n");
    Open();
    QVERIFY(RulingActionTable);
    const TQuestionActionTable second = gRules->QuestionSlot(1).actionIfCorrect2TeamTable;
    R<QComboBox>("ui_rulesQuestionCorrectActionTwoTeam")->setCurrentIndex(12);
    R<QPushButton>("ui_rulesQuestionCorrectActionTwoTeamBtn")->click();
    QVERIFY(RulingActionTable->isVisible());
    R<QTabBar>("ui_rulesQuestionsTabSet")->setCurrentIndex(1);
    RulingActionTable->SetActionRow(3, 9, 2);
    RulingActionTable->close();
    QCOMPARE(gRules->QuestionSlot(0).actionIfCorrect2TeamTable[2], (TQuestionActionTableRow{9, 2}));
    QCOMPARE(gRules->QuestionSlot(1).actionIfCorrect2TeamTable, second);
}

void tst_VarnekSettingsPages::pickingARuleSetAsksBeforeDiscardingTheMatch()
{
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Nazarene\r\n");
    Open();
    gSS->AddTimeoutEvent(0, 0);
    QCOMPARE(gSS->GetTotalEvents(), 1);
    auto* sets = R<QComboBox>("ui_rulesRuleSetCB");
    Dialogs().Answer(mrNo);
    PickRuleSet(sets->findText("Practice"));
    QCOMPARE(Dialogs().Texts(),
             QStringList{"Loading the \"Practice\" rule set will reset the match. Do you want to do this?"});
    QCOMPARE(sets->currentText(), "Nazarene");
    QCOMPARE(gSS->GetTotalEvents(), 1);
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Nazarene)");
    Dialogs().Answer(mrYes);
    PickRuleSet(sets->findText("Practice"));
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Practice)");
    QCOMPARE(gSS->GetTotalEvents(), 0);
}

void tst_VarnekSettingsPages::superUserReachesTheRulesPage()
{
    Folder().WriteFile(TVarnekWindowRig::IniName(), "[Rules]\r\nLastRuleSet=Practice\r\n");
    Open();
    QVERIFY(!Form().RulesPage()->superUser());
    Form().SetSuperUser();
    QVERIFY(Form().SuperUser());
    QVERIFY(Form().RulesPage()->superUser());
    // An official set is now saved over under its own name, in the official folder.
    R<QSpinBox>("ui_rulesTimeoutDurationSpin")->setValue(91);
    Dialogs().Answer(mrYes);
    R<QPushButton>("ui_rulesSaveBTN")->click();
    QCOMPARE(TIniFile(Folder().File("Rules/Practice.rules")).ReadInteger("Timeouts", "Duration", 0), 91);
    QVERIFY(TIniFile(Folder().File("Rules/Practice.rules")).ReadBool("Certification", "Official", false));
    QVERIFY(!QFile::exists(Folder().File("Rules/user/Practice.rules")));
}

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    tst_VarnekSettingsPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_VarnekSettingsPages.moc"
