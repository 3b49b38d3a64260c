#include "SchedulePage.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/PelloraError.h"
#include <QtTest>
#include <memory>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n";

struct TFixture
{
    TTempProgramFolder folder;
    TScriptedDialogs dialogs;
    TSchedulePage page;
    std::unique_ptr<TRecordingSchedule> schedule;

    TFixture() { schedule = std::make_unique<TRecordingSchedule>(folder.Path(), page); }
    TScheduleControls& c() { return page.ctrl; }
    TRecordingSchedule& s() { return *schedule; }

    static void Select(QListWidget* list, const QString& text)
    {
        QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(text));
        list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        emit list->itemClicked(item);
    }
    void NewChurch(const QString& name)
    {
        c().churchNameEdit->setText(name);
        c().churchNewBtn->click();
    }
    void NewTeam(const QString& name, const QString& abbreviation)
    {
        c().teamNameEdit->setText(name);
        c().teamAbbreviationEdit->setText(abbreviation);
        c().teamNewBtn->click();
    }
    void NewQuizzer(const QString& first, const QString& last, const QString& church)
    {
        c().quizzerFirstName->setText(first);
        c().quizzerLastName->setText(last);
        c().quizzerChurchCombo->setCurrentIndex(c().quizzerChurchCombo->findText(church));
        c().quizzerNewBtn->click();
    }
    const TTourneyQuizzer& Quizzer(const QString& listText)
    {
        return s().GetQuizzers().GetQuizzer(s().GetIndexOfQuizzer(listText));
    }
};

} // namespace

class tst_ParticipantsEditor : public QObject
{
    Q_OBJECT
private slots:
    void newChurch();
    void duplicateChurchNames();
    void churchWithQuizzersIsKept();
    void enterActsAsNew();
    void identifiersAreNotReused();
    void capacities();
    void newTeamAndItsHooks();
    void duplicateTeams();
    void updateTeam();
    void deleteTeamFreesItsQuizzers();
    void namesWithBrackets_data();
    void namesWithBrackets();
    void quizzerInputs();
    void newUpdateDeleteQuizzer();
    void dragQuizzersOntoTeams();
    void churchFilter();
    void showingARecordChangesNothing();
    void loadedParticipants();
    void stripAndSelectionErrors();
};

void tst_ParticipantsEditor::newChurch()
{
    TFixture f;
    QVERIFY(!f.c().churchNewBtn->isEnabled());
    f.c().scheduleXMLCombo->setEditText("Spring");
    f.s().SetDirtyBit(false);
    f.c().churchNameEdit->setText("Grace");
    QVERIFY(f.c().churchNewBtn->isEnabled());
    QVERIFY(f.c().churchNewBtn->isDefault());
    QVERIFY(!f.c().churchUpdateBtn->isEnabled()); // no church selected
    QVERIFY(f.s().GetDirtyBit());
    QVERIFY(f.c().scheduleXMLSaveBtn->isEnabled());
    f.c().churchNewBtn->click();
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Grace"}));
    QCOMPARE(f.c().churchList->currentItem()->text(), "Grace");
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);
    QCOMPARE(f.s().GetChurches().GetChurch(1).fID, 1);
    QCOMPARE(f.c().quizzerChurchCombo->count(), 1);
    QCOMPARE(f.c().churchesGroupBox->title(), "Churches (1)");
    QVERIFY(f.c().churchUpdateBtn->isEnabled());
    QVERIFY(f.c().churchDeleteBtn->isEnabled());
    f.c().churchNameEdit->clear();
    QVERIFY(!f.c().churchNewBtn->isEnabled());
    QVERIFY(!f.c().churchUpdateBtn->isEnabled());
}

void tst_ParticipantsEditor::duplicateChurchNames()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewChurch("Grace");
    QCOMPARE(f.dialogs.Texts(), QStringList({"Church \"Grace\" already exists."}));
    QCOMPARE(f.dialogs.Requests()[0].type, mtInformation);
    QCOMPARE(f.c().churchList->count(), 1);
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);

    f.NewChurch("Hope");
    f.Select(f.c().churchList, "Grace");
    f.c().churchNameEdit->setText("Hope"); // the name of another church
    f.c().churchUpdateBtn->click();
    f.c().churchNameEdit->setText("Grace"); // its own name counts too
    f.c().churchUpdateBtn->click();
    QCOMPARE(f.dialogs.Texts().mid(1),
             QStringList({"Church \"Hope\" already exists.", "Church \"Grace\" already exists."}));
    f.c().churchNameEdit->setText("Faith");
    f.c().churchUpdateBtn->click();
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Faith", "Hope"}));
    QCOMPARE(f.s().GetChurches().GetChurch(1).fName, "Faith");
    QCOMPARE(f.c().quizzerChurchCombo->itemText(0), "Faith");
}

void tst_ParticipantsEditor::churchWithQuizzersIsKept()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewChurch("Hope");
    f.NewQuizzer("Ann", "Lee", "Grace");
    f.NewQuizzer("Bob", "Ray", "Grace");
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Grace (2)", "Hope"}));
    f.Select(f.c().churchList, "Grace (2)");
    f.c().churchDeleteBtn->click();
    QCOMPARE(f.dialogs.Texts(), QStringList({"You may not delete Grace because it has quizzers from it.\rAssign those "
                                             "quizzers to another church first, and then you may delete the church."}));
    QCOMPARE(f.s().GetChurches().GetTotal(), 2);
    QCOMPARE(f.c().churchList->count(), 2);

    for (const char* quizzer : {"Lee, Ann", "Ray, Bob"}) {
        f.Select(f.c().quizzerList, quizzer);
        f.c().quizzerChurchCombo->setCurrentIndex(f.c().quizzerChurchCombo->findText("Hope"));
        f.c().quizzerUpdateBtn->click();
    }
    f.Select(f.c().churchList, "Grace (2)"); // the counts are not refreshed by a quizzer update
    f.c().churchDeleteBtn->click();
    QCOMPARE(f.dialogs.Texts().size(), 1);
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);
    QCOMPARE(f.s().GetChurches().GetChurch(1).fName, "Hope");
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Hope"}));
    QCOMPARE(f.c().churchNameEdit->text(), "Hope");
    QCOMPARE(f.c().churchesGroupBox->title(), "Churches (1)");
    f.Select(f.c().churchList, "Hope");
    f.c().churchDeleteBtn->click(); // refused: it has the two quizzers now
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);
}

void tst_ParticipantsEditor::enterActsAsNew()
{
    TFixture f;
    QTest::keyClick(f.c().churchNameEdit, Qt::Key_Return);
    QCOMPARE(f.s().GetChurches().GetTotal(), 0);
    f.c().churchNameEdit->setText("Grace");
    QTest::keyClick(f.c().churchNameEdit, Qt::Key_Return);
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);
    f.c().teamNameEdit->setText("Eagles");
    QTest::keyClick(f.c().teamAbbreviationEdit, Qt::Key_Enter);
    QCOMPARE(f.s().GetTeams().GetTotal(), 1);
    f.c().quizzerFirstName->setText("Ann");
    QTest::keyClick(f.c().quizzerLastName, Qt::Key_Return); // no last name and no church yet
    QCOMPARE(f.s().GetQuizzers().GetTotal(), 0);
    f.c().quizzerLastName->setText("Lee");
    f.c().quizzerChurchCombo->setCurrentIndex(0);
    QTest::keyClick(f.c().quizzerChurchCombo, Qt::Key_Return);
    QCOMPARE(f.s().GetQuizzers().GetTotal(), 1);
}

void tst_ParticipantsEditor::identifiersAreNotReused()
{
    TFixture f;
    f.NewChurch("A");
    f.NewChurch("B");
    f.Select(f.c().churchList, "B");
    f.c().churchDeleteBtn->click();
    f.NewChurch("C");
    QCOMPARE(f.s().GetChurches().GetChurch(2).fName, "C");
    QCOMPARE(f.s().GetChurches().GetChurch(2).fID, 3);
    f.NewTeam("X", "X");
    f.Select(f.c().teamList, "X [X/0]");
    f.c().teamDeleteBtn->click();
    QCOMPARE(f.s().GetTeams().GetTotal(), 0);
    QVERIFY(!f.c().teamDeleteBtn->isEnabled());
    f.NewTeam("Y", "Y");
    QCOMPARE(f.s().GetTeams().GetTeam(1).fID, 2);
}

void tst_ParticipantsEditor::capacities()
{
    TFixture f;
    for (int i = 1; i <= MAX_TOURNEY_CHURCHES; ++i)
        f.s().GetChurches().Add() = {i, QString::number(i)};
    for (int i = 1; i <= MAX_TOURNEY_TEAMS; ++i)
        f.s().GetTeams().Add() = {i, -1, QString::number(i), QString::number(i)};
    for (int i = 1; i <= MAX_TOURNEY_QUIZZERS; ++i)
        f.s().GetQuizzers().Add() = {i, -1, 1, QString::number(i), "Q", true, 2020};
    f.c().quizzerChurchCombo->addItem("1");
    f.NewChurch("One more");
    f.NewTeam("One more", "OM");
    f.NewQuizzer("One", "More", "1");
    QCOMPARE(f.dialogs.Texts(), QStringList({"A schedule holds at most 200 churches; no more can be added.",
                                             "A schedule holds at most 200 teams; no more can be added.",
                                             "A schedule holds at most 1000 quizzers; no more can be added."}));
    QCOMPARE(f.s().GetChurches().GetTotal(), MAX_TOURNEY_CHURCHES);
    QCOMPARE(f.c().churchList->count(), 0);
    QCOMPARE(f.c().teamList->count(), 0);
    QCOMPARE(f.c().quizzerList->count(), 0);
}

void tst_ParticipantsEditor::newTeamAndItsHooks()
{
    TFixture f;
    const int matchButtons = f.s().fEnableMatchButtons;
    f.NewTeam("Eagles", "EA");
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Eagles [EA/0]"}));
    QCOMPARE(f.s().fHooks, QStringList({"add Eagles"}));
    QVERIFY(f.s().fEnableMatchButtons > matchButtons);
    const TTourneyTeam& team = f.s().GetTeams().GetTeam(1);
    QCOMPARE(team.fID, 1);
    QCOMPARE(team.fDivisionID, -1);
    QCOMPARE(team.fTeamAbbreviation, "EA");
    QCOMPARE(f.c().teamsGroupBox->title(), "Teams (1)");
    QVERIFY(f.c().teamUpdateBtn->isEnabled());
    QVERIFY(f.c().teamDeleteBtn->isEnabled());
    QVERIFY(f.c().teamNewBtn->isDefault());
    QVERIFY(f.s().GetDirtyBit());
}

void tst_ParticipantsEditor::duplicateTeams()
{
    TFixture f;
    f.NewTeam("Eagles", "EA");
    f.NewTeam("Eagles", "EB");
    f.NewTeam("Hawks", "EA");
    f.NewTeam("Lions", "");
    f.NewTeam("Bears", "");
    QCOMPARE(f.dialogs.Texts(),
             QStringList({"Team \"Eagles\" already exists.", "Team abbreviation \"EA\" already exists.",
                          "Team abbreviation \"\" already exists."}));
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Eagles [EA/0]", "Lions [/0]"}));
    QCOMPARE(f.s().fHooks, QStringList({"add Eagles", "add Lions"}));
}

void tst_ParticipantsEditor::updateTeam()
{
    TFixture f;
    f.NewTeam("Eagles", "EA");
    f.NewTeam("Lions", "LI");
    f.Select(f.c().teamList, "Eagles [EA/0]");
    QCOMPARE(f.c().teamAbbreviationEdit->text(), "EA");
    f.c().teamNameEdit->setText("Hawks");
    f.c().teamAbbreviationEdit->setText("LI"); // the other team's: refused as New refuses it
    f.c().teamUpdateBtn->click();
    QCOMPARE(f.dialogs.Texts(), QStringList({"Team abbreviation \"LI\" already exists."}));
    QCOMPARE(f.s().fHooks.last(), "add Lions");
    f.c().teamAbbreviationEdit->setText("HA");
    f.c().teamUpdateBtn->click();
    QCOMPARE(f.s().fHooks.last(), "update Eagles > Hawks");
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Hawks [HA/0]", "Lions [LI/0]"}));
    QCOMPARE(f.s().GetTeams().GetTeam(1).fName, "Hawks");
    QCOMPARE(f.s().GetTeams().GetTeam(1).fID, 1);
}

void tst_ParticipantsEditor::deleteTeamFreesItsQuizzers()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewTeam("Eagles", "EA");
    f.NewTeam("Lions", "LI");
    f.NewQuizzer("Ann", "Lee", "Grace");
    f.NewQuizzer("Bob", "Ray", "Grace");
    f.c().assignTeamsListBox->addItems({"Eagles", "Lions"});
    f.Select(f.c().teamList, "Eagles [EA/0]");
    f.c().quizzerList->selectAll();
    f.s().QuizzersOnTeamListDragDrop(f.c().quizzerList);
    QCOMPARE(f.c().teamList->item(0)->text(), "Eagles [EA/2]");
    f.Select(f.c().teamList, "Eagles [EA/2]");
    f.c().teamDeleteBtn->click();
    QCOMPARE(f.s().fHooks.last(), "delete Eagles");
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Lions [LI/0]"}));
    QCOMPARE(TSchedulePage::Texts(f.c().assignTeamsListBox), QStringList({"Lions"}));
    QCOMPARE(f.Quizzer("Lee, Ann").fTeamID, -1);
    QCOMPARE(f.Quizzer("Ray, Bob").fTeamID, -1);
    QCOMPARE(f.c().teamNameEdit->text(), "Lions");
    QVERIFY(f.c().quizzersOnTeamList->count() == 0);
    QCOMPARE(f.c().quizzerList->count(), 2);
}

// A name holding the list's decoration characters still finds its record through its entry.
void tst_ParticipantsEditor::namesWithBrackets_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("[") << "Best[2]";
    QTest::newRow("(") << "St. Mary (East)";
}

void tst_ParticipantsEditor::namesWithBrackets()
{
    QFETCH(QString, name);
    TFixture f;
    f.NewChurch(name);
    f.NewQuizzer("Ann", "Lee", name);
    QCOMPARE(f.c().churchList->item(0)->text(), name + " (1)");
    f.NewTeam(name, "B2");
    const QString entry = name + " [B2/0]";
    QCOMPARE(f.c().teamList->item(0)->text(), entry);
    f.Select(f.c().teamList, entry);
    QCOMPARE(f.c().teamNameEdit->text(), name);
    f.Select(f.c().quizzerList, "Lee, Ann");
    f.c().quizzerList->selectAll();
    f.s().QuizzersOnTeamListDragDrop(f.c().quizzerList);
    QCOMPARE(f.c().teamList->item(0)->text(), name + " [B2/1]");
    f.Select(f.c().teamList, name + " [B2/1]");
    f.c().teamDeleteBtn->click();
    QCOMPARE(f.s().GetTeams().GetTotal(), 0);
    QCOMPARE(f.s().fHooks.last(), "delete " + name);
    f.Select(f.c().churchList, name + " (1)");
    QCOMPARE(f.c().churchNameEdit->text(), name);
    f.c().churchDeleteBtn->click(); // refused: Ann is from it
    QCOMPARE(f.s().GetChurches().GetTotal(), 1);
    QCOMPARE(f.dialogs.Texts().size(), 1);
}

void tst_ParticipantsEditor::quizzerInputs()
{
    TFixture f;
    f.NewChurch("Grace");
    f.c().quizzerFirstName->setText("Ann");
    f.c().quizzerLastName->setText("Lee");
    QVERIFY(!f.c().quizzerNewBtn->isEnabled()); // no church chosen
    f.c().quizzerChurchCombo->setCurrentIndex(0);
    QVERIFY(f.c().quizzerNewBtn->isEnabled());
    QVERIFY(f.c().quizzerNewBtn->isDefault());
    QVERIFY(!f.c().churchNewBtn->isDefault());
    QVERIFY(!f.c().quizzerUpdateBtn->isEnabled());
    QVERIFY(!f.c().quizzerDeleteBtn->isEnabled());
    f.c().quizzerFirstName->clear();
    QVERIFY(!f.c().quizzerNewBtn->isEnabled());
}

void tst_ParticipantsEditor::newUpdateDeleteQuizzer()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewChurch("Hope");
    f.c().quizzerFemaleRadio->setChecked(true);
    f.c().quizzerRookieYearSpin->setValue(2021);
    f.NewQuizzer("Ann", "Lee", "Hope");
    const TTourneyQuizzer& ann = f.Quizzer("Lee, Ann");
    QCOMPARE(ann.fID, 1);
    QCOMPARE(ann.fTeamID, -1);
    QCOMPARE(ann.fChurchID, 2);
    QVERIFY(!ann.fMale);
    QCOMPARE(ann.fRookieYear, 2021);
    QCOMPARE(f.c().quizzerList->currentItem()->text(), "Lee, Ann");
    QCOMPARE(f.c().quizzersGroupBox->title(), "Quizzers (1)");
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Grace", "Hope (1)"}));

    f.NewQuizzer("Ann", "Lee", "Grace");
    QCOMPARE(f.dialogs.Texts(), QStringList({"Quizzer \"Ann Lee\" already exists."}));
    QCOMPARE(f.s().GetQuizzers().GetTotal(), 1);

    f.NewQuizzer("Bob", "Ray", "Grace");
    f.Select(f.c().quizzerList, "Lee, Ann");
    QCOMPARE(f.c().quizzerFirstName->text(), "Ann");
    QCOMPARE(f.c().quizzerChurchCombo->currentText(), "Hope");
    QVERIFY(f.c().quizzerFemaleRadio->isChecked());
    QCOMPARE(f.c().quizzerRookieYearSpin->value(), 2021);
    f.c().quizzerLastName->setText("Ray"); // "Ray, Ann" is new; no check against the others
    f.c().quizzerMaleRadio->setChecked(true);
    f.c().quizzerUpdateBtn->click();
    QCOMPARE(TSchedulePage::Texts(f.c().quizzerList), QStringList({"Ray, Ann", "Ray, Bob"}));
    QVERIFY(f.Quizzer("Ray, Ann").fMale);

    f.Select(f.c().quizzerList, "Ray, Ann");
    f.c().quizzerDeleteBtn->click();
    QCOMPARE(TSchedulePage::Texts(f.c().quizzerList), QStringList({"Ray, Bob"}));
    QCOMPARE(f.c().quizzerFirstName->text(), "Bob");
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Grace (1)", "Hope"}));
    f.Select(f.c().quizzerList, "Ray, Bob");
    f.c().quizzerDeleteBtn->click();
    QCOMPARE(f.s().GetQuizzers().GetTotal(), 0);
    QVERIFY(!f.c().quizzerDeleteBtn->isEnabled());
    QVERIFY(f.c().quizzerFirstName->text().isEmpty());
    QVERIFY(f.c().quizzerMaleRadio->isChecked());
    QCOMPARE(f.c().quizzerRookieYearSpin->value(), f.s().GetCurrentYear());
    QCOMPARE(f.c().quizzerChurchCombo->currentIndex(), -1);
    f.NewQuizzer("Cy", "Day", "Grace");
    QCOMPARE(f.s().GetQuizzers().GetQuizzer(1).fID, 3); // 1 and 2 were handed out
}

void tst_ParticipantsEditor::dragQuizzersOntoTeams()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewTeam("Eagles", "EA");
    for (const char* last : {"Lee", "Ray", "Sun"})
        f.NewQuizzer("Ann", last, "Grace");
    f.c().quizzerListOnlyShowNonPlacedQuizzers->click();
    QCOMPARE(f.c().quizzerList->count(), 3);
    f.Select(f.c().teamList, "Eagles [EA/0]");
    QVERIFY(f.s().QuizzersOnTeamListDragOver(f.c().quizzerList));
    QVERIFY(!f.s().QuizzersOnTeamListDragOver(f.c().teamList));
    f.Select(f.c().quizzerList, "Lee, Ann");
    QVERIFY(f.s().QuizzerListMouseDown());
    f.c().quizzerList->findItems("Sun, Ann", Qt::MatchExactly)[0]->setSelected(true);
    f.s().QuizzersOnTeamListDragDrop(f.c().quizzersOnTeamList); // only the quizzer list counts
    QCOMPARE(f.c().quizzersOnTeamList->count(), 0);
    f.s().SetDirtyBit(false);
    f.s().QuizzersOnTeamListDragDrop(f.c().quizzerList);
    QCOMPARE(TSchedulePage::Texts(f.c().quizzersOnTeamList), QStringList({"Lee, Ann", "Sun, Ann"}));
    QCOMPARE(TSchedulePage::Texts(f.c().quizzerList), QStringList({"Ray, Ann"}));
    QCOMPARE(f.c().teamList->item(0)->text(), "Eagles [EA/2]");
    QCOMPARE(f.Quizzer("Sun, Ann").fTeamID, 1);
    QCOMPARE(f.c().quizzersGroupBox->title(), "Quizzers (1)");
    QVERIFY(f.s().GetDirtyBit());

    f.c().quizzerListOnlyShowNonPlacedQuizzers->click(); // all again: a placed one does not drag
    f.Select(f.c().quizzerList, "Lee, Ann");
    QVERIFY(!f.s().QuizzerListMouseDown());
    f.c().quizzerListOnlyShowNonPlacedQuizzers->click();

    f.Select(f.c().quizzersOnTeamList, "Sun, Ann");
    QVERIFY(f.s().QuizzersOnTeamListMouseDown());
    f.s().QuizzerListDragDrop(f.c().quizzerList); // only the team's list counts
    QCOMPARE(f.c().quizzersOnTeamList->count(), 2);
    f.s().QuizzerListDragDrop(f.c().quizzersOnTeamList);
    QCOMPARE(TSchedulePage::Texts(f.c().quizzersOnTeamList), QStringList({"Lee, Ann"}));
    QCOMPARE(TSchedulePage::Texts(f.c().quizzerList), QStringList({"Ray, Ann", "Sun, Ann"}));
    QCOMPARE(f.Quizzer("Sun, Ann").fTeamID, -1);
    QCOMPARE(f.c().teamList->item(0)->text(), "Eagles [EA/1]");
}

void tst_ParticipantsEditor::churchFilter()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewChurch("Hope");
    f.NewQuizzer("Ann", "Lee", "Grace");
    f.NewQuizzer("Bob", "Ray", "Hope");
    f.c().churchList->setCurrentRow(-1);
    f.c().churchList->clearSelection();
    f.c().quizzerListFilterOnChurch->click();
    QCOMPARE(f.c().quizzerList->count(), 2); // no church selected: the filter is off
    f.Select(f.c().churchList, "Hope (1)");
    QCOMPARE(TSchedulePage::Texts(f.c().quizzerList), QStringList({"Ray, Bob"}));
    QCOMPARE(f.c().quizzerList->currentRow(), 0);
    f.c().quizzerListFilterOnChurch->click();
    QCOMPARE(f.c().quizzerList->count(), 2);
}

// Clicking through the lists shows records without marking the schedule unsaved.
void tst_ParticipantsEditor::showingARecordChangesNothing()
{
    TFixture f;
    f.NewChurch("Grace");
    f.NewTeam("Eagles", "EA");
    f.NewQuizzer("Ann", "Lee", "Grace");
    f.NewChurch("Hope");
    f.s().SetDirtyBit(false);
    f.Select(f.c().churchList, "Grace (1)");
    f.Select(f.c().teamList, "Eagles [EA/0]");
    f.Select(f.c().quizzerList, "Lee, Ann");
    QVERIFY(!f.s().GetDirtyBit());
    QVERIFY(f.c().churchUpdateBtn->isEnabled());
    QVERIFY(f.c().teamUpdateBtn->isEnabled());
    QVERIFY(f.c().quizzerUpdateBtn->isEnabled());
    f.c().quizzerFirstName->setText("Anne");
    QVERIFY(f.s().GetDirtyBit());
}

void tst_ParticipantsEditor::loadedParticipants()
{
    TFixture f;
    f.folder.WriteFile("Schedules/Spring.schedule.xml",
                       kDeclaration + "<members><churches><church id=\"5\">Hope</church><church id=\"2\">Grace</church>"
                                      "</churches><teams><team id=\"9\" abbrev=\"LI\">Lions</team></teams><quizzers>"
                                      "<quizzer id=\"7\"><teamID>9</teamID><churchID>2</churchID><firstname>Ann"
                                      "</firstname><lastname>Lee</lastname><gender>F</gender><rookieYear>2019"
                                      "</rookieYear></quizzer></quizzers><schedule/></members>");
    f.s().FillPlayersCombo(-1, QString());
    f.c().scheduleXMLCombo->setEditText("x");
    f.c().scheduleXMLCombo->setCurrentIndex(0);
    QCOMPARE(TSchedulePage::Texts(f.c().churchList), QStringList({"Grace (1)", "Hope"}));
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Lions [LI/1]"}));
    QCOMPARE(f.c().churchNameEdit->text(), "Grace");
    QCOMPARE(f.c().teamNameEdit->text(), "Lions");
    QCOMPARE(TSchedulePage::Texts(f.c().quizzersOnTeamList), QStringList({"Lee, Ann"}));
    QCOMPARE(f.c().quizzerFirstName->text(), "Ann");
    QCOMPARE(f.c().quizzerChurchCombo->currentText(), "Grace");
    QVERIFY(f.c().quizzerFemaleRadio->isChecked());
    QCOMPARE(f.c().quizzerRookieYearSpin->value(), 2019);
    QCOMPARE(f.c().quizzersGroupBox->title(), "Quizzers (1)");
    QVERIFY(!f.s().GetDirtyBit());
    f.NewChurch("Faith");
    QCOMPARE(f.s().GetChurches().GetChurch(3).fID, 6); // after the highest identifier read
}

void tst_ParticipantsEditor::stripAndSelectionErrors()
{
    QCOMPARE(TBaseSchedule::StripAbbreviationAndCountFromName("Eagles [EA/3]"), "Eagles");
    QCOMPARE(TBaseSchedule::StripAbbreviationAndCountFromName("Grace (2)"), "Grace");
    QCOMPARE(TBaseSchedule::StripAbbreviationAndCountFromName("Plain"), "Plain");
    QCOMPARE(TBaseSchedule::StripAbbreviationAndCountFromName("Best[2] [B/0]"), "Bes");
    QCOMPARE(TBaseSchedule::StripAbbreviationAndCountFromName("[x]"), "");
    TFixture f;
    QVERIFY_THROWS_EXCEPTION(EPelloraError, f.s().GetSelectedTeam());
    QVERIFY_THROWS_EXCEPTION(EPelloraError, f.s().GetSelectedQuizzer());
    f.c().teamUpdateBtn->setEnabled(true);
    f.c().teamUpdateBtn->click(); // without a selection nothing happens
    f.c().churchDeleteBtn->setEnabled(true);
    f.c().churchDeleteBtn->click();
    QVERIFY(f.dialogs.Requests().isEmpty());
}

QTEST_MAIN(tst_ParticipantsEditor)
#include "tst_ParticipantsEditor.moc"
