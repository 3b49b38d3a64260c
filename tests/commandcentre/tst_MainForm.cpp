#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/BracketFrm.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/ResultsAnalyzer.h"
#include "commandcentre/Schedule.h"
#include "common/IniFile.h"
#include "platform/FolderDriveProvider.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QSet>
#include <QtTest>
#include <memory>

using Tessarine::TMainForm;

namespace {

QList<bool> Checks(const QListWidget* list)
{
    QList<bool> checks;
    for (int i = 0; i < list->count(); ++i)
        checks << (list->item(i)->checkState() == Qt::Checked);
    return checks;
}

void Check(QListWidget* list, int row, bool checked)
{
    list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

qint32 MatchesInTable()
{
    const TScheduleMatches& matches = Tessarine::gSchedule->GetMatches();
    qint32 total = 0;
    for (int room = 1; room <= matches.GetRooms(); ++room)
        total += matches.GetTotalMatchesInRoom(room);
    return total;
}

} // namespace

class tst_MainForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithPagesLinkedBracketsAndCentredWindow();
    void settingsAreReadAndWrittenAtClose();
    void bracketChangeCopiesDivisionAndMarksUnsaved();
    void unplacedTeamsFollowTheChangedBracket();
    void roomSharingIsMirroredOnPartners();
    void generateFitsTwoDivisionsIntoTheRooms();
    void generatePlacesSharingGroupsInTheirOwnRooms();
    void quizzersAreDroppedOntoTheSelectedTeam();
    void generateRefusesDivisionsThatCannotPlay_data();
    void generateRefusesDivisionsThatCannotPlay();

private:
    void Open();
    void AddTeams(const QStringList& names);
    void PlaceTeams(int bracket, int count);

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TMainForm> fForm;
};

void tst_MainForm::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    fDialogs = std::make_unique<TScriptedDialogs>();
}

void tst_MainForm::cleanup()
{
    fForm.reset();
    fDrives.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_MainForm::Open()
{
    fForm.reset();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fForm = std::make_unique<TMainForm>(nullptr, fDrives.get(), 0);
}

void tst_MainForm::AddTeams(const QStringList& names)
{
    for (const QString& name : names) {
        fForm->ui_TeamsInfoNameEdit->setText(name);
        fForm->ui_TeamsInfoAbbreviationEdit->setText(name.left(3).toUpper());
        fForm->ui_TeamNewBTN->click();
    }
}

// The first count unplaced teams of the bracket are dropped onto its team list.
void tst_MainForm::PlaceTeams(int bracket, int count)
{
    TBracketFrm* frame = fForm->Bracket(bracket);
    frame->ui_UnplacedTeamsListBox->clearSelection();
    for (int row = 0; row < count; ++row)
        frame->ui_UnplacedTeamsListBox->item(row)->setSelected(true);
    frame->teamsListBoxDragDrop(frame->ui_UnplacedTeamsListBox);
}

void tst_MainForm::startsWithPagesLinkedBracketsAndCentredWindow()
{
    Open();
    QCOMPARE(fForm->windowTitle(), "Pellora Tessarine");
    QCOMPARE(fForm->ui_MainPager->count(), 3);
    QCOMPARE(fForm->ui_MainPager->tabText(0), "Manage Schedule");
    QCOMPARE(fForm->ui_MainPager->tabText(1), "Analyze Scores");
    QCOMPARE(fForm->ui_MainPager->tabText(2), "Publish Results");
    QCOMPARE(fForm->ui_ManageSchedulePager->tabText(1), "Create Schedule");
    QCOMPARE(fForm->ui_PagerBrackets->count(), 9);
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(fForm->ui_PagerBrackets->isTabVisible(n - 1), n == 1);
        QCOMPARE(fForm->BracketPage(n), fForm->ui_PagerBrackets->widget(n - 1));
        QCOMPARE(fForm->Bracket(n)->Tag(), n);
        QCOMPARE(fForm->Bracket(n)->messageHandler(), fForm.get());
    }
    QVERIFY(fForm->findChild<QSpinBox*>("ui_ScheduleTotalBracketsSpin"));
    QCOMPARE(fForm->ui_ScheduleTotalRoomsSpin->maximum(), 99);
    QVERIFY(fForm->ui_ScheduleUseTeamnameAbbreviationsCB->isChecked());
    QVERIFY(Tessarine::gSchedule);
    QVERIFY(gResultsAnalyzer);
    QVERIFY(fForm->FlashDrive());
    QCOMPARE(fForm->ActiveScheduleName(), "Sample");

    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    const int width = std::min(monitor.width(), 1024);
    const int height = std::min(monitor.height(), 768);
    QCOMPARE(fForm->size(), QSize(width, height));
    QCOMPARE(fForm->pos(), QPoint((monitor.width() - width) / 2, (monitor.height() - height) / 2));
    // Showing the bracket count opens the pages.
    fForm->ui_ScheduleTotalBracketsSpin->setValue(3);
    QVERIFY(fForm->ui_PagerBrackets->isTabVisible(2));
    QVERIFY(!fForm->ui_PagerBrackets->isTabVisible(3));
}

void tst_MainForm::settingsAreReadAndWrittenAtClose()
{
    fFolder->WriteFile(QFileInfo(TMainForm::SettingsFileName()).fileName(),
                       "[WindowSizeAndPosition]\r\nTop=30\r\nLeft=40\r\nWidth=700\r\n"
                       "[Schedule]\r\nActiveSchedule=Regional\r\n");
    Open();
    QCOMPARE(fForm->ActiveScheduleName(), "Regional");
    QCOMPARE(fForm->pos(), QPoint(40, 30));
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(fForm->size(), QSize(700, std::min(monitor.bottom() + 1, 768)));

    fForm->resize(640, 480);
    fForm->move(12, 14);
    fForm->ui_ManageScheduleScheduleCombo->setEditText("Finals");
    fForm->close();
    const TIniFile ini(TMainForm::SettingsFileName());
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Top", -1), 14);
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Left", -1), 12);
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Width", -1), 640);
    QCOMPARE(ini.ReadInteger("WindowSizeAndPosition", "Height", -1), 480);
    QCOMPARE(ini.ReadString("Schedule", "ActiveSchedule", QString()), "Finals");
    QVERIFY(!fForm->FlashDrive()); // the watcher goes with the close
}

void tst_MainForm::bracketChangeCopiesDivisionAndMarksUnsaved()
{
    Open();
    TBracketFrm* frame = fForm->Bracket(1);
    frame->SetNotifyObservers(false);
    frame->ui_GeneralInfoBracketNameEdit->setText("JUNIORS");
    frame->ui_GeneralInfoThreeTeamMatchesRB->setChecked(true);
    frame->SetNotifyObservers(true);
    Tessarine::gSchedule->SetDirtyBit(false);

    frame->NotifyBracketChanged();
    const TTourneyDivision& division = Tessarine::gSchedule->GetDivisions().GetDivision(1);
    QCOMPARE(division.fName, "JUNIORS");
    QCOMPARE(division.fTeamsInMatch, 3);
    QVERIFY(Tessarine::gSchedule->GetDirtyBit());
}

void tst_MainForm::unplacedTeamsFollowTheChangedBracket()
{
    Open();
    fForm->ui_ScheduleTotalBracketsSpin->setValue(3);
    AddTeams({"Alpha", "Bravo", "Charlie"});
    QCOMPARE(fForm->Bracket(3)->UnplacedTeams().size(), 3);

    PlaceTeams(2, 1);
    const QStringList left = fForm->Bracket(2)->UnplacedTeams();
    QCOMPARE(left.size(), 2);
    for (int m : {1, 3, 9})
        QCOMPARE(fForm->Bracket(m)->UnplacedTeams(), left);
}

void tst_MainForm::roomSharingIsMirroredOnPartners()
{
    Open();
    fForm->ui_ScheduleTotalRoomsSpin->setValue(6);
    fForm->ui_ScheduleTotalBracketsSpin->setValue(4);
    fForm->UpdateAllRoomSharing();
    // Division 4 shares with division 2 before division 1 takes up sharing with 3.
    TBracketFrm* four = fForm->Bracket(4);
    four->shareSubsetOfRooms->click();
    Check(four->shareSubsetOfRoomsList, 1, true);
    QVERIFY(fForm->Bracket(2)->SharesSubsetOfRooms());

    TBracketFrm* one = fForm->Bracket(1);
    one->shareSubsetOfRooms->click();
    one->shareSubsetOfRoomsSpin->setValue(4);
    Check(one->shareSubsetOfRoomsList, 1, true); // entries: 2, 3, 4

    TBracketFrm* three = fForm->Bracket(3);
    QCOMPARE(three->GetSharedRooms(), 4);
    QCOMPARE(Checks(three->shareSubsetOfRoomsList), (QList<bool>{true, false, false}));
    QVERIFY(three->SharesSubsetOfRooms());
    for (int other : {2, 4}) {
        QCOMPARE(Checks(fForm->Bracket(other)->shareSubsetOfRoomsList), (QList<bool>{false, false, false}));
        QVERIFY(fForm->Bracket(other)->useAllRooms->isChecked());
    }
    for (int n = 1; n <= 9; ++n)
        QVERIFY(fForm->Bracket(n)->GetNotifyObservers());
}

void tst_MainForm::generateFitsTwoDivisionsIntoTheRooms()
{
    Open();
    fForm->ui_ScheduleTotalBracketsSpin->setValue(2);
    fForm->ui_ScheduleTotalRoomsSpin->setValue(5);
    AddTeams({"Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gum", "Holly", "Ivy", "Juniper"});
    PlaceTeams(1, 6);
    PlaceTeams(2, 4);

    fForm->ui_ScheduleGenerateBTN->click();
    QVERIFY(fDialogs->Requests().isEmpty());
    QCOMPARE(MatchesInTable(), 15 + 6); // both round robins
    QVERIFY(Tessarine::gSchedule->GetMatches().MinimumRooms() <= 5);
    QVERIFY(Tessarine::gSchedule->GetDirtyBit());
    const QString legend = fForm->Bracket(2)->ui_ResultsDivisionMatchesMemo->toPlainText();
    QVERIFY(legend.contains("DIVISION 2"));
    QVERIFY(legend.contains("GUM - Gum"));
    QVERIFY(!fForm->Bracket(1)->ui_ResultsCompleteMatchesMemo->toPlainText().isEmpty());
    QCOMPARE(fForm->Bracket(1)->ui_ResultsCompleteMatchesMemo->toPlainText(),
             fForm->Bracket(2)->ui_ResultsCompleteMatchesMemo->toPlainText());
}

// Divisions 1 and 2 share two rooms; division 3 uses the four that are left, to their right.
void tst_MainForm::generatePlacesSharingGroupsInTheirOwnRooms()
{
    Open();
    fForm->ui_ScheduleTotalBracketsSpin->setValue(3);
    fForm->ui_ScheduleTotalRoomsSpin->setValue(6);
    AddTeams({"Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gum", "Holly", "Ivy", "Juniper", "Kauri", "Larch"});
    for (int b = 1; b <= 3; ++b)
        PlaceTeams(b, 4);
    TBracketFrm* one = fForm->Bracket(1);
    one->shareSubsetOfRooms->click();
    one->shareSubsetOfRoomsSpin->setValue(2);
    Check(one->shareSubsetOfRoomsList, 0, true);
    QVERIFY(fForm->Bracket(2)->IsRoomSharedWithBracket(1));

    fForm->ui_ScheduleGenerateBTN->click();
    QVERIFY(fDialogs->Requests().isEmpty());
    QSet<qint32> third;
    for (const QString& name : fForm->Bracket(3)->BracketTeams())
        third << Tessarine::gSchedule->GetTeams().GetIDFromName(name);
    const TScheduleMatches& matches = Tessarine::gSchedule->GetMatches();
    QCOMPARE(MatchesInTable(), 3 * 6);
    for (int round = 1; round <= matches.GetRounds(); ++round)
        for (int room = 1; room <= matches.GetRooms(); ++room) {
            const TScheduleMatch& match = matches.GetMatch(round, room);
            if (match.teams == 0)
                continue;
            QVERIFY2(room <= 6, qPrintable(QString::number(room)));
            QCOMPARE(third.contains(match.teamID[1]), room > 2);
        }
}

void tst_MainForm::quizzersAreDroppedOntoTheSelectedTeam()
{
    Open();
    fForm->ui_ChurchNameEdit->setText("Grace");
    fForm->ui_ChurchNewBTN->click();
    AddTeams({"Eagles"});
    fForm->ui_QuizzerFirstNameEdit->setText("Ann");
    fForm->ui_QuizzerLastNameEdit->setText("Lee");
    fForm->ui_QuizzerChurchCombo->setCurrentIndex(fForm->ui_QuizzerChurchCombo->findText("Grace"));
    fForm->ui_QuizzerNewBTN->click();
    QListWidgetItem* team = fForm->ui_TeamsListBox->item(0);
    fForm->ui_TeamsListBox->setCurrentItem(team, QItemSelectionModel::ClearAndSelect);
    emit fForm->ui_TeamsListBox->itemClicked(team);
    fForm->ui_QuizzersListBox->clearSelection();
    QTest::keyClick(fForm->ui_QuizzersListBox, Qt::Key_A, Qt::ControlModifier); // selects every quizzer
    QCOMPARE(fForm->ui_QuizzersListBox->selectedItems().size(), 1);

    // Only the quizzer lists feed each other; a team dragged from elsewhere is refused.
    QVERIFY(!fForm->ListDrag(fForm->ui_TeamsInfoQuizzersOnTeamListBox, fForm->ui_EditScheduleAssignTeamsListBox, -1, true));
    QVERIFY(!fForm->ListDrag(fForm->ui_EditScheduleMatchListBox, fForm->ui_QuizzersListBox, 0, true));
    QVERIFY(fForm->ListDrag(fForm->ui_TeamsInfoQuizzersOnTeamListBox, fForm->ui_QuizzersListBox, -1, true));
    QCOMPARE(fForm->ui_TeamsInfoQuizzersOnTeamListBox->count(), 1);
    QCOMPARE(fForm->ui_TeamsListBox->item(0)->text(), "Eagles [EAG/1]");
}

void tst_MainForm::generateRefusesDivisionsThatCannotPlay_data()
{
    QTest::addColumn<bool>("tooFewTeams");
    QTest::addColumn<QString>("message");
    QTest::addRow("one team") << true
                              << "Divisions must have enough teams for at least one match. Please drag teams from the "
                                 "UNASSIGNED TEAMS list into the TEAMS IN DIVISION list, then try again.";
    QTest::addRow("share unchecked")
        << false
        << "Divisions with room sharing must have at least one division checked with which to share rooms. Make "
           "your sharing selections in the Room Use dropdown box for each division that shares rooms.";
}

void tst_MainForm::generateRefusesDivisionsThatCannotPlay()
{
    QFETCH(bool, tooFewTeams);
    QFETCH(QString, message);
    Open();
    fForm->ui_ScheduleTotalBracketsSpin->setValue(2);
    AddTeams({"Ash", "Birch", "Cedar", "Dogwood"});
    PlaceTeams(1, tooFewTeams ? 1 : 2);
    PlaceTeams(2, 2);
    if (!tooFewTeams)
        fForm->Bracket(1)->shareSubsetOfRooms->click();
    Tessarine::gSchedule->SetDirtyBit(false);

    fForm->ui_ScheduleGenerateBTN->click();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QCOMPARE(fDialogs->Requests().first().text, message);
    QCOMPARE(fDialogs->Requests().first().caption, "Information");
    QCOMPARE(MatchesInTable(), 0);
    QVERIFY(!Tessarine::gSchedule->GetDirtyBit());
}

QTEST_MAIN(tst_MainForm)
#include "tst_MainForm.moc"
