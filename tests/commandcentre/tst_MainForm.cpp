#include "ListTexts.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/BracketFrm.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/ResultsAnalyzer.h"
#include "commandcentre/ResultsCollection.h"
#include "commandcentre/Schedule.h"
#include "common/IniFile.h"
#include "platform/FolderDriveProvider.h"
#include "platform/PopupMessage.h"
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
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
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

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n";

// A room's results file with one match and the first team's score.
QByteArray RoomResults(int round, int room, int team, int score)
{
    return kDeclaration + QStringLiteral("<members><results><match round=\"%1\" room=\"%2\">"
                                         "<team id=\"%3\" score=\"%4\" place=\"1\"/></match></results></members>")
                              .arg(round)
                              .arg(room)
                              .arg(team)
                              .arg(score)
                              .toLatin1();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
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
    void roomSharingSurvivesSaveAndReload();
    void returningDriveReportsWhatWasCopied_data();
    void returningDriveReportsWhatWasCopied();
    void autoCalculateRanksOnlyTheDrivesSchedule_data();
    void autoCalculateRanksOnlyTheDrivesSchedule();
    void updateRefusesAnotherTeamsNameOrAbbreviation_data();
    void updateRefusesAnotherTeamsNameOrAbbreviation();
    void updateRefusesAnotherQuizzersName();
    void quizzersWithTheSameNameAreTheirOwnRecords();
    void exportFollowsTheSavedState();
    void dropRefusesATeamAlreadyInTheMatch();
    void teamsWithHighIdentifiersAreFoundInTheirRound();
    void retrieveReadsSeveralFiles();
    void hiddenDivisionsTeamsStayReachable();

private:
    void Open();
    void SaveAs(const QString& name);
    void Reopen();
    QString ReturningDrive(const QString& schedule);
    void Collect(const QString& root);
    void AddQuizzer(const QString& first, const QString& last, const QString& church);
    void SelectEntry(QListWidget* list, const QString& text);
    void AddTeams(const QStringList& names);
    void PlaceTeams(int bracket, int count);

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TMainForm> fForm;
    std::unique_ptr<QTemporaryDir> fDriveRoots;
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
    fDriveRoots.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_MainForm::Open()
{
    fForm.reset();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fForm = std::make_unique<TMainForm>(nullptr, fDrives.get(), 0);
}

void tst_MainForm::SaveAs(const QString& name)
{
    fForm->ui_ManageScheduleScheduleCombo->setEditText(name);
    fForm->ui_ManageScheduleSaveBTN->click();
}

// The window is closed, which keeps the open schedule as the one to load, and opened again.
void tst_MainForm::Reopen()
{
    fForm->close();
    Open();
}

// A drive the rooms bring back: the control file and the schedule's folder with its file.
QString tst_MainForm::ReturningDrive(const QString& schedule)
{
    fDriveRoots = std::make_unique<QTemporaryDir>();
    const QString root = fDriveRoots->filePath("usb") + QLatin1Char('/');
    WriteFile(root + "pl_control.ini",
              ("[CONTROL]\r\nActiveDirectory=" + schedule + "\r\nActiveSchedule=" + schedule + "\r\n").toLatin1());
    WriteFile(root + schedule + "/" + schedule + ".schedule.xml", "<schedule/>");
    return root;
}

void tst_MainForm::Collect(const QString& root)
{
    fForm->ui_ManageScheduleAutoTransferFromFlashdriveCB->setChecked(true);
    fDrives->Insert(root);
    fForm->ResultsCollection()->nv_TimerFlashDriveTimer();
}

void tst_MainForm::AddQuizzer(const QString& first, const QString& last, const QString& church)
{
    fForm->ui_QuizzerFirstNameEdit->setText(first);
    fForm->ui_QuizzerLastNameEdit->setText(last);
    fForm->ui_QuizzerChurchCombo->setCurrentIndex(fForm->ui_QuizzerChurchCombo->findText(church));
    fForm->ui_QuizzerNewBTN->click();
}

void tst_MainForm::SelectEntry(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
    QVERIFY2(item, qPrintable(text));
    list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    emit list->itemClicked(item);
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
    QVERIFY(
        !fForm->ListDrag(fForm->ui_TeamsInfoQuizzersOnTeamListBox, fForm->ui_EditScheduleAssignTeamsListBox, -1, true));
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

// Bracket 1 shares four rooms with bracket 3: the partner's page and its division keep the
// sharing through a save and a reload.
void tst_MainForm::roomSharingSurvivesSaveAndReload()
{
    Open();
    fForm->ui_ScheduleTotalRoomsSpin->setValue(6);
    fForm->ui_ScheduleTotalBracketsSpin->setValue(3);
    fForm->UpdateAllRoomSharing();
    TBracketFrm* one = fForm->Bracket(1);
    one->shareSubsetOfRooms->click();
    one->shareSubsetOfRoomsSpin->setValue(4);
    Check(one->shareSubsetOfRoomsList, 1, true); // entries: 2, 3
    SaveAs("Regional");
    Reopen();
    QCOMPARE(fForm->ActiveScheduleName(), "Regional");
    QVERIFY(!Tessarine::gSchedule->GetDirtyBit());
    QVERIFY(fForm->ui_ManageScheduleScheduleExportBTN->isEnabled()); // read as it was saved

    TBracketFrm* three = fForm->Bracket(3);
    QVERIFY(three->SharesSubsetOfRooms());
    QCOMPARE(three->GetSharedRooms(), 4);
    QCOMPARE(Checks(three->shareSubsetOfRoomsList), (QList<bool>{true, false}));
    const TTourneyDivision& division = Tessarine::gSchedule->GetDivisions().GetDivision(3);
    QVERIFY(!division.fUseAllRooms);
    QCOMPARE(division.fShareRooms, 4);
    QCOMPARE(division.GetTotalSharing(), 1);
    QCOMPARE(division.GetDivisionToShare(1), 1);
    QVERIFY(fForm->Bracket(1)->IsRoomSharedWithBracket(3));
}

void tst_MainForm::returningDriveReportsWhatWasCopied_data()
{
    QTest::addColumn<bool>("dataIsAFile");
    QTest::addRow("no data folder") << false;
    QTest::addRow("data folder cannot be made") << true;
}

// The data folder is made when it is missing; what still cannot be copied is named.
void tst_MainForm::returningDriveReportsWhatWasCopied()
{
    QFETCH(bool, dataIsAFile);
    QVERIFY(QDir(fFolder->File("data")).removeRecursively());
    if (dataIsAFile)
        fFolder->WriteFile("data", "in the way");
    Open();
    const QString root = ReturningDrive("Spring");
    WriteFile(root + "Spring/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    Collect(root);

    const QString message = fForm->ui_SmartMessageBox->text();
    if (dataIsAFile) {
        QVERIFY2(!message.startsWith("Synchronization complete."), qPrintable(message));
        QVERIFY2(message.contains("Spring-001.results.xml"), qPrintable(message));
    } else {
        QCOMPARE(message, "Synchronization complete.\r\nYou may now remove your Flash Drive.");
        QCOMPARE(fFolder->ReadFile("data/Spring-001.results.xml"), RoomResults(1, 1, 5, 120));
    }
}

void tst_MainForm::autoCalculateRanksOnlyTheDrivesSchedule_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<qint32>("score");
    QTest::addRow("the drive's schedule") << "Spring" << 120;
    QTest::addRow("another schedule") << "Autumn" << 0;
}

// Results of Spring are read only into Spring, and only Spring's own room files: those of
// "Spring-Finals", collected earlier, stay out.
void tst_MainForm::autoCalculateRanksOnlyTheDrivesSchedule()
{
    QFETCH(QString, open);
    QFETCH(qint32, score);
    Open();
    SaveAs(open);
    fFolder->WriteFile("data/Spring-Finals-001.results.xml", RoomResults(2, 1, 6, 50));
    const QString root = ReturningDrive("Spring");
    WriteFile(root + "Spring/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    fForm->ui_AnalyzeResultsAutoCalculateCB->setChecked(true);
    Collect(root);

    QCOMPARE(fFolder->ReadFile("data/Spring-001.results.xml"), RoomResults(1, 1, 5, 120));
    const TScheduleMatches& matches = Tessarine::gSchedule->GetMatches();
    QCOMPARE(matches.GetMatch(1, 1).teamData[1].score, score);
    QCOMPARE(matches.GetMatch(2, 1).teamData[1].score, 0);
    const QString status = fForm->ui_AnalyzeResultsStatusMemo->toPlainText();
    QVERIFY2(!status.contains("Spring-Finals"), qPrintable(status));
    QCOMPARE(status.contains("Spring-001.results.xml"), score > 0);
}

void tst_MainForm::updateRefusesAnotherTeamsNameOrAbbreviation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("another's name") << "Alpha"
                                    << "BRA"
                                    << "Team \"Alpha\" already exists.";
    QTest::addRow("another's abbreviation") << "Bravo"
                                            << "ALP"
                                            << "Team abbreviation \"ALP\" already exists.";
    QTest::addRow("own abbreviation") << "Bravo Two"
                                      << "BRA" << QString();
    QTest::addRow("own name") << "Bravo"
                              << "BRV" << QString();
}

void tst_MainForm::updateRefusesAnotherTeamsNameOrAbbreviation()
{
    QFETCH(QString, name);
    QFETCH(QString, abbreviation);
    QFETCH(QString, refusal);
    Open();
    AddTeams({"Alpha", "Bravo"});
    SelectEntry(fForm->ui_TeamsListBox, "Bravo [BRA/0]");
    fForm->ui_TeamsInfoNameEdit->setText(name);
    fForm->ui_TeamsInfoAbbreviationEdit->setText(abbreviation);
    fForm->ui_TeamUpdateBTN->click();

    const TTourneyTeam& bravo = Tessarine::gSchedule->GetTeams().GetTeam(2);
    if (refusal.isEmpty()) {
        QVERIFY(fDialogs->Requests().isEmpty());
        QCOMPARE(bravo.fName, name);
        QCOMPARE(bravo.fTeamAbbreviation, abbreviation);
        QCOMPARE(fForm->Bracket(1)->UnplacedTeams(), (QStringList{"Alpha", name}));
        return;
    }
    QCOMPARE(fDialogs->Texts(), QStringList{refusal});
    QCOMPARE(bravo.fName, "Bravo");
    QCOMPARE(bravo.fTeamAbbreviation, "BRA");
    QCOMPARE(Texts(fForm->ui_TeamsListBox), (QStringList{"Alpha [ALP/0]", "Bravo [BRA/0]"}));
    QCOMPARE(fForm->Bracket(1)->UnplacedTeams(), (QStringList{"Alpha", "Bravo"}));
}

void tst_MainForm::updateRefusesAnotherQuizzersName()
{
    Open();
    fForm->ui_ChurchNameEdit->setText("Grace");
    fForm->ui_ChurchNewBTN->click();
    AddQuizzer("Ann", "Lee", "Grace");
    AddQuizzer("Bob", "Ray", "Grace");
    SelectEntry(fForm->ui_QuizzersListBox, "Ray, Bob");
    fForm->ui_QuizzerFirstNameEdit->setText("Ann");
    fForm->ui_QuizzerLastNameEdit->setText("Lee");
    fForm->ui_QuizzerUpdateBTN->click();
    QCOMPARE(fDialogs->Texts(), QStringList{"Quizzer \"Ann Lee\" already exists."});
    QCOMPARE(Texts(fForm->ui_QuizzersListBox), (QStringList{"Lee, Ann", "Ray, Bob"}));
    QCOMPARE(Tessarine::gSchedule->GetQuizzers().GetQuizzer(2).fFN, "Bob");

    // The quizzer's own name is no clash.
    SelectEntry(fForm->ui_QuizzersListBox, "Ray, Bob");
    fForm->ui_QuizzerFemaleRB->setChecked(true);
    fForm->ui_QuizzerUpdateBTN->click();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QVERIFY(!Tessarine::gSchedule->GetQuizzers().GetQuizzer(2).fMale);
}

// Two quizzers of one name, as a schedule file may hold them: each entry shows and changes its
// own record.
void tst_MainForm::quizzersWithTheSameNameAreTheirOwnRecords()
{
    fFolder->WriteFile("Schedules/Twins.schedule.xml",
                       kDeclaration +
                           "<members><churches><church id=\"1\">Grace</church><church id=\"2\">Hope</church></churches>"
                           "<teams/><quizzers>"
                           "<quizzer id=\"1\"><teamID>-1</teamID><churchID>1</churchID><firstname>Ann</firstname>"
                           "<lastname>Lee</lastname><gender>F</gender><rookieYear>2019</rookieYear></quizzer>"
                           "<quizzer id=\"2\"><teamID>-1</teamID><churchID>2</churchID><firstname>Ann</firstname>"
                           "<lastname>Lee</lastname><gender>F</gender><rookieYear>2020</rookieYear></quizzer>"
                           "</quizzers><schedule/></members>");
    fFolder->WriteFile(QFileInfo(TMainForm::SettingsFileName()).fileName(), "[Schedule]\r\nActiveSchedule=Twins\r\n");
    Open();
    QListWidget* list = fForm->ui_QuizzersListBox;
    QCOMPARE(list->count(), 2);
    QSet<QString> churches;
    int hopeRow = -1;
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        emit list->itemClicked(list->item(row));
        churches << fForm->ui_QuizzerChurchCombo->currentText();
        if (fForm->ui_QuizzerChurchCombo->currentText() == "Hope")
            hopeRow = row;
    }
    QCOMPARE(churches, (QSet<QString>{"Grace", "Hope"}));

    list->setCurrentRow(hopeRow, QItemSelectionModel::ClearAndSelect);
    emit list->itemClicked(list->item(hopeRow));
    fForm->ui_QuizzerFirstNameEdit->setText("Anna");
    fForm->ui_QuizzerUpdateBTN->click();
    QVERIFY(fDialogs->Requests().isEmpty());
    const TTourneyQuizzers& quizzers = Tessarine::gSchedule->GetQuizzers();
    QCOMPARE(quizzers.GetQuizzer(1).fFN, "Ann");
    QCOMPARE(quizzers.GetQuizzer(2).fFN, "Anna");
}

void tst_MainForm::exportFollowsTheSavedState()
{
    Open();
    QPushButton* exportButton = fForm->ui_ManageScheduleScheduleExportBTN;
    QPushButton* save = fForm->ui_ManageScheduleSaveBTN;
    QVERIFY(!exportButton->isEnabled()); // nothing saved to export
    fForm->ui_ManageScheduleScheduleCombo->setEditText("Regional");
    QVERIFY(save->isEnabled());
    QVERIFY(!exportButton->isEnabled());
    save->click();
    QVERIFY(!save->isEnabled());
    QVERIFY(exportButton->isEnabled());
    AddTeams({"Alpha"});
    QVERIFY(save->isEnabled());
    QVERIFY(!exportButton->isEnabled());

    // A name cleared and typed again, while the schedule stays unsaved, offers Save again.
    fForm->ui_ManageScheduleScheduleCombo->setEditText("");
    QVERIFY(!save->isEnabled());
    QVERIFY(!exportButton->isEnabled());
    fForm->ui_ManageScheduleScheduleCombo->setEditText("Finals");
    QVERIFY(save->isEnabled());
    QVERIFY(!exportButton->isEnabled());
}

// The assign list was filled for round 2; its team is dropped on round 1's match twice.
void tst_MainForm::dropRefusesATeamAlreadyInTheMatch()
{
    Open();
    AddTeams({"Alpha", "Bravo", "Charlie"});
    fForm->ui_EditScheduleRoundsSpin->setValue(2);
    QListWidget* matches = fForm->ui_EditScheduleMatchListBox;
    QListWidget* assign = fForm->ui_EditScheduleAssignTeamsListBox;
    for (int drop = 1; drop <= 2; ++drop) {
        matches->setCurrentRow(1);
        emit matches->itemClicked(matches->item(1));
        assign->setCurrentItem(assign->findItems("Alpha", Qt::MatchExactly).value(0));
        QVERIFY(assign->currentItem());
        fForm->ListDrag(matches, assign, 0, true);
    }
    const TScheduleMatch& match = Tessarine::gSchedule->GetMatches().GetMatch(1, 1);
    QCOMPARE(match.teams, 1);
    QCOMPARE(match.teamID[1], Tessarine::gSchedule->GetTeams().GetIDFromName("Alpha"));
    QCOMPARE(match.teamID[2], -1);
    QCOMPARE(fDialogs->Texts(), QStringList{"Team \"Alpha\" is already in this match."});
}

// Team 300 plays in room 1 of round 1, so room 2's match of that round does not offer it.
void tst_MainForm::teamsWithHighIdentifiersAreFoundInTheirRound()
{
    fFolder->WriteFile("Schedules/Big.schedule.xml",
                       kDeclaration + "<members><churches/><teams><team id=\"300\" abbrev=\"AL\">Alpha</team>"
                                      "<team id=\"2\" abbrev=\"BR\">Bravo</team><team id=\"3\" abbrev=\"CH\">Charlie"
                                      "</team></teams><quizzers/><schedule><round id=\"1\" date=\"-1\" time=\"-1\">"
                                      "<match id=\"101\" room=\"1\" team1=\"300\" team2=\"2\"/>"
                                      "<match id=\"102\" room=\"2\"/></round></schedule></members>");
    fFolder->WriteFile(QFileInfo(TMainForm::SettingsFileName()).fileName(), "[Schedule]\r\nActiveSchedule=Big\r\n");
    Open();
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetMatch(1, 1).teamID[1], 300);
    fForm->ui_EditScheduleRoomTabSet->setCurrentIndex(1);
    QCOMPARE(Texts(fForm->ui_EditScheduleAssignTeamsListBox), QStringList{"Charlie"});
}

void tst_MainForm::retrieveReadsSeveralFiles()
{
    Open();
    fFolder->WriteFile("data/Spring-001.results.xml", RoomResults(1, 1, 5, 120));
    fFolder->WriteFile("data/Spring-002.results.xml", RoomResults(1, 2, 6, 80));
    const QStringList chosen{fFolder->File("data/Spring-001.results.xml"),
                             fFolder->File("data/Spring-002.results.xml")};
    fDialogs->Answer(mrOk, chosen.join(QLatin1Char('\n')));
    fForm->ui_AnalyzeResultsClearBTN->click();
    fForm->ui_AnalyzeResultsRetrieveBTN->click();

    QCOMPARE(fDialogs->Requests().size(), 1);
    QCOMPARE(fDialogs->Requests().first().kind, dkOpenFiles);
    QCOMPARE(fDialogs->Requests().first().caption, "Retrieve results");
    QCOMPARE(fForm->ui_AnalyzeResultsStatusMemo->toPlainText().split(QLatin1Char('\n')), chosen);
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetMatch(1, 1).teamData[1].score, 120);
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetMatch(1, 2).teamData[1].score, 80);
    QVERIFY(fForm->ui_AnalyzeResultsAnalyzeBTN->isEnabled());
}

// A division's page is hidden: its teams become unplaced, so after a reload they are offered
// on the pages still shown.
void tst_MainForm::hiddenDivisionsTeamsStayReachable()
{
    Open();
    fForm->ui_ScheduleTotalBracketsSpin->setValue(2);
    AddTeams({"Alpha", "Bravo"});
    PlaceTeams(2, 1);
    const auto divisionOf = [](const QString& team) {
        const TTourneyTeams& teams = Tessarine::gSchedule->GetTeams();
        return teams.GetTeam(Tessarine::gSchedule->GetTeamNumFromID(team)).fDivisionID;
    };
    QCOMPARE(divisionOf("Alpha"), 2);
    fForm->ui_ScheduleTotalBracketsSpin->setValue(1);
    QCOMPARE(divisionOf("Alpha"), -1);
    QCOMPARE(fForm->Bracket(1)->UnplacedTeams(), (QStringList{"Bravo", "Alpha"}));

    SaveAs("Regional");
    Reopen();
    QCOMPARE(divisionOf("Alpha"), -1);
    QCOMPARE(fForm->Bracket(1)->UnplacedTeams(), (QStringList{"Alpha", "Bravo"}));
}

QTEST_MAIN(tst_MainForm)
#include "tst_MainForm.moc"
