#include "ListTexts.h"
#include "commandcentre/BracketFrm.h"
#include "common/Constants.h"
#include "tournament/TourneyDivisions.h"
#include "tournament/TourneyTeams.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using TMessages = QList<QPair<int, int>>; // (message, bracket) in the order sent

namespace {

// Records the frame's signals as the window messages they stand for.
struct TMessageLog
{
    explicit TMessageLog(TBracketFrm& frame)
    {
        QObject::connect(&frame, &TBracketFrm::BracketChange,
                         [this](int b) { sent << qMakePair(WM_BRACKET_CHANGE, b); });
        QObject::connect(&frame, &TBracketFrm::BracketNameChange,
                         [this](int b) { sent << qMakePair(WM_BRACKET_NAME_CHANGE, b); });
        QObject::connect(&frame, &TBracketFrm::BracketCountChange,
                         [this](int b) { sent << qMakePair(WM_BRACKET_COUNT_CHANGE, b); });
        QObject::connect(&frame, &TBracketFrm::RoomSharingChange,
                         [this](int b) { sent << qMakePair(WM_ROOM_SHARING_CHANGE, b); });
    }
    TMessages sent;
};

TMessages Messages(std::initializer_list<int> messages, int bracket)
{
    TMessages list;
    for (int message : messages)
        list << qMakePair(message, bracket);
    return list;
}

QList<bool> Checks(const QListWidget* list)
{
    QList<bool> checks;
    for (int i = 0; i < list->count(); ++i)
        checks << (list->item(i)->checkState() == Qt::Checked);
    return checks;
}

void ClickCheck(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace

class tst_BracketFrm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaults_data();
    void defaults();
    void teamTablesKeepTo200Entries();
    void controlMessages_data();
    void controlMessages();
    void controlsQuietWithoutNotificationsOrHandler_data();
    void controlsQuietWithoutNotificationsOrHandler();
    void nameChangeRenamesPage();
    void structureAndRoomUseEnableTheirControls();
    void dropOnTeamsListReversesAndPlacesTeams();
    void dropBackUnplacesTeams();
    void dropsAcceptOnlyTheOtherList();
    void dropCountMessageAlsoWithoutNotifications();
    void ctrlASelectsAllTeams();
    void teamsAddedRenamedDeleted();
    void getInfoStoresCheckedDivisions();
    void setInfoShowsDivision();
    void sharingOK();
    void updateRoomSharing();
    void singleDivisionUsesAllRooms();
    void updateRoomSharingChecks();
    void shareEntriesKeptByTheScheduleAreQuiet();
    void generationShownInMemos();
    void generationWithoutAbbreviations();
    void fixedMatchesRepeatAndLimit();
    void tooFewTeamsGenerateNothing_data();
    void tooFewTeamsGenerateNothing();

private:
    void Make(int tag);
    void AddUnplaced(const QStringList& teams);
    void PlaceAll(const QStringList& teams);

    std::unique_ptr<QTabWidget> fPager;
    TBracketFrm* fFrame = nullptr;
    QObject fWindow;
    std::unique_ptr<TMessageLog> fLog;
    TTourneyTeams fTeams;
};

void tst_BracketFrm::init()
{
    fTeams.Clear();
    Make(3);
}

void tst_BracketFrm::cleanup()
{
    fLog.reset();
    fPager.reset();
    fFrame = nullptr;
}

// The frame sits on a page of a pager, as on the "Create Schedule" tab.
void tst_BracketFrm::Make(int tag)
{
    fLog.reset();
    fPager = std::make_unique<QTabWidget>();
    for (int page = 1; page <= tag; ++page)
        fPager->addTab(new QWidget, QStringLiteral("Bracket %1").arg(page));
    QWidget* page = fPager->widget(tag - 1);
    fFrame = new TBracketFrm(tag, page);
    (new QVBoxLayout(page))->addWidget(fFrame);
    fFrame->Initialize(page, &fWindow);
    fFrame->SetTournamentTeams(&fTeams);
    fLog = std::make_unique<TMessageLog>(*fFrame);
}

void tst_BracketFrm::AddUnplaced(const QStringList& teams)
{
    for (const QString& name : teams) {
        TTourneyTeam& team = fTeams.Add();
        team = TTourneyTeam{fTeams.GetTotal() * 10, -1, name, name.left(1) + QString::number(fTeams.GetTotal())};
        fFrame->AddTeam(name);
    }
}

void tst_BracketFrm::PlaceAll(const QStringList& teams)
{
    for (const QString& team : teams)
        fFrame->AppendBracketTeam(team);
    fFrame->UpdateTeamsInBracketCount();
}

// ---------------------------------------------------------------------------------------------

void tst_BracketFrm::defaults_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("sharingEnabled");
    QTest::newRow("first division") << 1 << false;
    QTest::newRow("second division") << 2 << true;
    QTest::newRow("ninth division") << 9 << true;
}

void tst_BracketFrm::defaults()
{
    QFETCH(int, tag);
    QFETCH(bool, sharingEnabled);
    Make(tag);
    AddUnplaced({"Alpha"});
    fFrame->ui_ResultsDivisionMatchesMemo->setPlainText("old");
    fFrame->SetTeamID(5, 42);
    fFrame->SetNotifyObservers(true);

    fFrame->SetToDefaults();

    QCOMPARE(fFrame->GetName(), QStringLiteral("DIVISION %1").arg(tag));
    QCOMPARE(fFrame->teamsPerMatch(), 2);
    QVERIFY(fFrame->ui_MatchStructurePerfectRoundRobinRB->isChecked());
    QCOMPARE(fFrame->FixedMatches(), 99);
    QVERIFY(!fFrame->ui_MatchStructureFixedMatchesSpin->isEnabled());
    QVERIFY(fFrame->useAllRooms->isChecked());
    QCOMPARE(fFrame->shareSubsetOfRooms->isEnabled(), sharingEnabled);
    QCOMPARE(fFrame->shareSubsetOfRoomsLabel->isEnabled(), sharingEnabled);
    QVERIFY(!fFrame->shareSubsetOfRoomsSpin->isEnabled());
    QCOMPARE(fFrame->GetSharedRooms(), 1);
    QCOMPARE(fFrame->ShareListCount(), 0);
    QCOMPARE(fFrame->ui_UnplacedTeamsListBox->count(), 0);
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams"));
    QCOMPARE(fFrame->teamsListBoxCaption->text(), QStringLiteral("Teams in Division"));
    QVERIFY(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().isEmpty());
    QCOMPARE(fFrame->GetTeamID(5), 0);
    QVERIFY(fLog->sent.isEmpty());
    QVERIFY(fFrame->GetNotifyObservers());

    // The controls are found under their own names, and the memo pages carry their captions.
    for (const char* name : {"ui_GeneralInfoBracketNameEdit", "ui_MatchStructureFixedMatchesSpin", "teamsListBox",
                             "ui_UnplacedTeamsListBox", "shareSubsetOfRoomsList", "ui_ResultsCompleteAnalysisMemo"})
        QVERIFY2(fFrame->findChild<QWidget*>(name), name);
    QCOMPARE(fFrame->ui_ResultsPager->tabText(3), QStringLiteral("COMPLETE - Analysis"));
    QCOMPARE(fFrame->ui_MatchStructureFixedMatchesSpin->minimum(), 2);
}

void tst_BracketFrm::teamTablesKeepTo200Entries()
{
    fFrame->SetTeamID(1, 7);
    fFrame->SetTeamID(200, 8);
    fFrame->SetTeamID(201, 9);
    fFrame->SetTeamID(0, 9);
    fFrame->SetTeamAbbreviation(200, "Z");
    fFrame->SetTeamAbbreviation(201, "Y");
    QCOMPARE(fFrame->GetTeamID(1), 7);
    QCOMPARE(fFrame->GetTeamID(200), 8);
    QCOMPARE(fFrame->GetTeamID(201), -1);
    QCOMPARE(fFrame->GetTeamID(0), -1);
    QCOMPARE(fFrame->GetTeamAbbreviation(200), QStringLiteral("Z"));
    QVERIFY(fFrame->GetTeamAbbreviation(201).isEmpty());
}

enum TAction : int {
    acName,
    acThreeTeams,
    acFourTeams,
    acFixedSpin,
    acPerfect,
    acFixed,
    acUseAll,
    acShare,
    acShareCheck,
    acSharedRooms
};

static void Perform(TBracketFrm& frame, int action)
{
    switch (action) {
    case acName: frame.ui_GeneralInfoBracketNameEdit->setText("Juniors"); break;
    case acThreeTeams: frame.ui_GeneralInfoThreeTeamMatchesRB->click(); break;
    case acFourTeams: frame.ui_GeneralInfoFourTeamMatchesRB->click(); break;
    case acFixedSpin: frame.ui_MatchStructureFixedMatchesSpin->setValue(6); break;
    case acPerfect: frame.ui_MatchStructurePerfectRoundRobinRB->click(); break;
    case acFixed: frame.ui_MatchStructureFixedMatchesRB->click(); break;
    case acUseAll: frame.useAllRooms->click(); break;
    case acShare: frame.shareSubsetOfRooms->click(); break;
    case acShareCheck: ClickCheck(frame.shareSubsetOfRoomsList, 1); break;
    case acSharedRooms: frame.shareSubsetOfRoomsSpin->setValue(2); break;
    }
}

void tst_BracketFrm::controlMessages_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<TMessages>("expected");
    const TMessages change = Messages({WM_BRACKET_CHANGE}, 3);
    const TMessages sharing = Messages({WM_ROOM_SHARING_CHANGE, WM_BRACKET_CHANGE}, 3);
    QTest::newRow("name") << int(acName) << Messages({WM_BRACKET_NAME_CHANGE, WM_BRACKET_CHANGE}, 3);
    QTest::newRow("three teams") << int(acThreeTeams) << change;
    QTest::newRow("four teams") << int(acFourTeams) << change;
    QTest::newRow("fixed matches value") << int(acFixedSpin) << change;
    QTest::newRow("perfect round robin") << int(acPerfect) << change;
    QTest::newRow("fixed matches") << int(acFixed) << change;
    QTest::newRow("use all rooms") << int(acUseAll) << change;
    QTest::newRow("share") << int(acShare) << change;
    QTest::newRow("share list check") << int(acShareCheck) << sharing;
    QTest::newRow("shared rooms") << int(acSharedRooms) << sharing;
}

void tst_BracketFrm::controlMessages()
{
    QFETCH(int, action);
    QFETCH(TMessages, expected);
    fFrame->UpdateRoomSharing(4, 5, {"D1", "D2", "D3", "D4"});
    Perform(*fFrame, action);
    QCOMPARE(fLog->sent, expected);
}

void tst_BracketFrm::controlsQuietWithoutNotificationsOrHandler_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("withHandler");
    for (int action = acName; action <= acSharedRooms; ++action) {
        QTest::addRow("notifications off %d", action) << action << true;
        QTest::addRow("no handler %d", action) << action << false;
    }
}

void tst_BracketFrm::controlsQuietWithoutNotificationsOrHandler()
{
    QFETCH(int, action);
    QFETCH(bool, withHandler);
    fFrame->UpdateRoomSharing(4, 5, {"D1", "D2", "D3", "D4"});
    if (withHandler)
        fFrame->SetNotifyObservers(false);
    else
        fFrame->setMessageHandler(nullptr);
    Perform(*fFrame, action);
    QVERIFY(fLog->sent.isEmpty());
}

void tst_BracketFrm::nameChangeRenamesPage()
{
    fFrame->ui_GeneralInfoBracketNameEdit->setText("Juniors");
    QCOMPARE(fPager->tabText(2), QStringLiteral("Juniors"));
    QCOMPARE(fPager->tabText(1), QStringLiteral("Bracket 2"));

    // The program's own filling of the name leaves the page as it is.
    fFrame->SetNotifyObservers(false);
    fFrame->ui_GeneralInfoBracketNameEdit->setText("Seniors");
    QCOMPARE(fPager->tabText(2), QStringLiteral("Juniors"));
}

void tst_BracketFrm::structureAndRoomUseEnableTheirControls()
{
    fFrame->UpdateRoomSharing(4, 5, {"D1", "D2", "D3", "D4"});
    fFrame->ui_MatchStructureFixedMatchesRB->click();
    QVERIFY(fFrame->ui_MatchStructureFixedMatchesSpin->isEnabled());
    fFrame->ui_MatchStructurePerfectRoundRobinRB->click();
    QVERIFY(!fFrame->ui_MatchStructureFixedMatchesSpin->isEnabled());

    fFrame->shareSubsetOfRooms->click();
    QVERIFY(fFrame->shareSubsetOfRoomsSpin->isEnabled());
    QVERIFY(fFrame->shareSubsetOfRoomsList->isEnabled());
    ClickCheck(fFrame->shareSubsetOfRoomsList, 0);
    ClickCheck(fFrame->shareSubsetOfRoomsList, 2);
    fFrame->useAllRooms->click();
    QVERIFY(!fFrame->shareSubsetOfRoomsSpin->isEnabled());
    QVERIFY(!fFrame->shareSubsetOfRoomsList->isEnabled());
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{false, false, false}));
}

void tst_BracketFrm::dropOnTeamsListReversesAndPlacesTeams()
{
    AddUnplaced({"A", "B", "C"});
    fFrame->ui_UnplacedTeamsListBox->selectAll();
    QVERIFY(fFrame->teamsListBoxDragOver(fFrame->ui_UnplacedTeamsListBox));
    fFrame->teamsListBoxDragDrop(fFrame->ui_UnplacedTeamsListBox);

    QCOMPARE(fFrame->BracketTeams(), (QStringList{"C", "B", "A"}));
    QVERIFY(fFrame->UnplacedTeams().isEmpty());
    for (int team = 1; team <= 3; ++team)
        QCOMPARE(fTeams.GetTeam(team).fDivisionID, 3);
    QCOMPARE(fFrame->teamsListBoxCaption->text(), QStringLiteral("Teams in Division (3)"));
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams"));
    QCOMPARE(fFrame->totalTeams(), 3);
    QCOMPARE(fLog->sent, Messages({WM_BRACKET_COUNT_CHANGE, WM_BRACKET_CHANGE}, 3));
}

void tst_BracketFrm::dropBackUnplacesTeams()
{
    AddUnplaced({"A", "B", "C", "D"});
    fFrame->ui_UnplacedTeamsListBox->selectAll();
    fFrame->teamsListBoxDragDrop(fFrame->ui_UnplacedTeamsListBox); // D, C, B, A
    fLog->sent.clear();

    fFrame->teamsListBox->clearSelection();
    fFrame->teamsListBox->item(0)->setSelected(true);
    fFrame->teamsListBox->item(2)->setSelected(true);
    QVERIFY(fFrame->ui_UnplacedTeamsListBoxDragOver(fFrame->teamsListBox));
    fFrame->ui_UnplacedTeamsListBoxDragDrop(fFrame->teamsListBox);

    QCOMPARE(fFrame->BracketTeams(), (QStringList{"C", "A"}));
    QCOMPARE(fFrame->UnplacedTeams(), (QStringList{"B", "D"}));
    QCOMPARE(fTeams.GetTeam(fTeams.GetTotal()).fName, QStringLiteral("D"));
    QCOMPARE(fTeams.GetTeam(4).fDivisionID, -1); // D
    QCOMPARE(fTeams.GetTeam(2).fDivisionID, -1); // B
    QCOMPARE(fTeams.GetTeam(1).fDivisionID, 3);  // A stays
    QCOMPARE(fFrame->teamsListBoxCaption->text(), QStringLiteral("Teams in Division (2)"));
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams (2)"));
    QCOMPARE(fLog->sent, Messages({WM_BRACKET_COUNT_CHANGE, WM_BRACKET_CHANGE}, 3));
}

void tst_BracketFrm::dropsAcceptOnlyTheOtherList()
{
    AddUnplaced({"A", "B"});
    fFrame->ui_UnplacedTeamsListBox->selectAll();
    QListWidget foreign;
    foreign.setProperty("tag", TBracketFrm::UNPLACED_LIST_TAG);
    QVERIFY(!fFrame->teamsListBoxDragOver(fFrame->teamsListBox));
    QVERIFY(!fFrame->teamsListBoxDragOver(nullptr));
    QVERIFY(!fFrame->teamsListBoxDragOver(&foreign));
    QVERIFY(!fFrame->ui_UnplacedTeamsListBoxDragOver(fFrame->ui_UnplacedTeamsListBox));
    fFrame->teamsListBoxDragDrop(fFrame->teamsListBox);
    fFrame->ui_UnplacedTeamsListBoxDragDrop(fFrame->ui_UnplacedTeamsListBox);
    QCOMPARE(fFrame->UnplacedTeams(), (QStringList{"A", "B"}));
    QVERIFY(fLog->sent.isEmpty());

    // A drag event without a team list behind it (from another program) is refused.
    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fFrame->teamsListBox->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

void tst_BracketFrm::dropCountMessageAlsoWithoutNotifications()
{
    AddUnplaced({"A"});
    fFrame->SetNotifyObservers(false);
    fFrame->ui_UnplacedTeamsListBox->selectAll();
    fFrame->teamsListBoxDragDrop(fFrame->ui_UnplacedTeamsListBox);
    QCOMPARE(fLog->sent, Messages({WM_BRACKET_COUNT_CHANGE}, 3));

    fLog->sent.clear();
    fFrame->setMessageHandler(nullptr);
    fFrame->teamsListBox->selectAll();
    fFrame->ui_UnplacedTeamsListBoxDragDrop(fFrame->teamsListBox);
    QVERIFY(fLog->sent.isEmpty());
    QCOMPARE(fFrame->UnplacedTeams(), QStringList{"A"});
}

void tst_BracketFrm::ctrlASelectsAllTeams()
{
    AddUnplaced({"A", "B", "C"});
    PlaceAll({"X", "Y"});
    for (QListWidget* list : {fFrame->ui_UnplacedTeamsListBox, fFrame->teamsListBox}) {
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), list->count());
    }
}

void tst_BracketFrm::teamsAddedRenamedDeleted()
{
    AddUnplaced({"A", "B", "A"});
    PlaceAll({"B", "C"});
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams (3)"));

    fFrame->UpdateTeam("A", "Z");
    fFrame->UpdateTeam("C", "Y");
    QCOMPARE(fFrame->UnplacedTeams(), (QStringList{"Z", "B", "A"}));
    QCOMPARE(fFrame->BracketTeams(), (QStringList{"B", "Y"}));

    fFrame->DeleteTeam("B");
    QCOMPARE(fFrame->UnplacedTeams(), (QStringList{"Z", "A"}));
    QCOMPARE(fFrame->BracketTeams(), QStringList{"Y"});
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams (2)"));

    fFrame->SetUnplacedTeams({"P", "Q", "R", "S"});
    QCOMPARE(fFrame->ui_UnplacedTeamsListBoxCaption->text(), QStringLiteral("Unassigned Teams (4)"));
    QVERIFY(fLog->sent.isEmpty());
}

// Bracket 3's share list holds divisions 1, 2, 4 and 5; entries 2 and 4 stand for 2 and 5.
void tst_BracketFrm::getInfoStoresCheckedDivisions()
{
    fFrame->UpdateRoomSharing(5, 6, {"D1", "D2", "D3", "D4", "D5"});
    QCOMPARE(Texts(fFrame->shareSubsetOfRoomsList), (QStringList{"D1", "D2", "D4", "D5"}));
    fFrame->shareSubsetOfRooms->click();
    ClickCheck(fFrame->shareSubsetOfRoomsList, 1);
    ClickCheck(fFrame->shareSubsetOfRoomsList, 3);
    fFrame->shareSubsetOfRoomsSpin->setValue(4);
    fFrame->ui_GeneralInfoFourTeamMatchesRB->click();
    fFrame->ui_MatchStructureFixedMatchesRB->click();
    fFrame->ui_MatchStructureFixedMatchesSpin->setValue(7);

    TTourneyDivision division;
    division.SetDivisionToShare(3, 9); // a stale entry from before is dropped
    fFrame->GetInfo(division);
    QCOMPARE(division.fName, QStringLiteral("DIVISION 3"));
    QCOMPARE(division.fTeamsInMatch, 4);
    QVERIFY(!division.fPerfectRoundRobins);
    QCOMPARE(division.fFixedMatches, 7);
    QVERIFY(!division.fUseAllRooms);
    QCOMPARE(division.fShareRooms, 4);
    QCOMPARE(division.GetTotalSharing(), 2);
    QCOMPARE(division.GetDivisionToShare(1), 2);
    QCOMPARE(division.GetDivisionToShare(2), 5);

    QVERIFY(fFrame->IsRoomSharedWithBracket(2));
    QVERIFY(fFrame->IsRoomSharedWithBracket(5));
    for (int bracket : {0, 1, 3, 4, 6, 9})
        QVERIFY2(!fFrame->IsRoomSharedWithBracket(bracket), qPrintable(QString::number(bracket)));
    QCOMPARE(fFrame->CheckedShareNames(), (QStringList{"D2", "D5"}));
}

void tst_BracketFrm::setInfoShowsDivision()
{
    TTourneyDivisions divisions;
    divisions.SetTotal(5);
    for (int d = 1; d <= 5; ++d)
        divisions.GetDivisionPtr(d)->fName = QStringLiteral("Div %1").arg(d);
    TTourneyDivision* mine = divisions.GetDivisionPtr(3);
    mine->fTeamsInMatch = 3;
    mine->fPerfectRoundRobins = false;
    mine->fFixedMatches = 12;
    mine->fUseAllRooms = false;
    mine->fShareRooms = 3;
    mine->SetDivisionToShare(1, 2);
    mine->SetDivisionToShare(2, 5);
    fFrame->ui_ResultsCompleteMatchesMemo->setPlainText("old");

    fFrame->SetInfo(divisions);

    QCOMPARE(fFrame->GetName(), QStringLiteral("Div 3"));
    QCOMPARE(fFrame->teamsPerMatch(), 3);
    QVERIFY(fFrame->FixedMatchesSelected());
    QVERIFY(fFrame->ui_MatchStructureFixedMatchesSpin->isEnabled());
    QCOMPARE(fFrame->FixedMatches(), 12);
    QVERIFY(fFrame->SharesSubsetOfRooms());
    QVERIFY(fFrame->shareSubsetOfRoomsList->isEnabled());
    QCOMPARE(fFrame->GetSharedRooms(), 3);
    QCOMPARE(Texts(fFrame->shareSubsetOfRoomsList), (QStringList{"Div 1", "Div 2", "Div 4", "Div 5"}));
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{false, true, false, true}));
    QVERIFY(fFrame->ui_ResultsCompleteMatchesMemo->toPlainText().isEmpty());
    QVERIFY(fLog->sent.isEmpty());

    // What GetInfo writes, SetInfo shows again.
    TTourneyDivision copy;
    fFrame->GetInfo(copy);
    QCOMPARE(copy.GetTotalSharing(), 2);
    QCOMPARE(copy.GetDivisionToShare(1), 2);
    QCOMPARE(copy.GetDivisionToShare(2), 5);

    // A teams-per-match value the radios do not offer leaves them as they are.
    mine->fTeamsInMatch = 7;
    fFrame->SetInfo(divisions);
    QCOMPARE(fFrame->teamsPerMatch(), 3);
}

void tst_BracketFrm::sharingOK()
{
    fFrame->UpdateRoomSharing(3, 4, {"D1", "D2", "D3"});
    QVERIFY(fFrame->SharingOK());
    fFrame->shareSubsetOfRooms->click();
    QVERIFY(!fFrame->SharingOK());
    ClickCheck(fFrame->shareSubsetOfRoomsList, 0);
    QVERIFY(fFrame->SharingOK());
}

void tst_BracketFrm::updateRoomSharing()
{
    fFrame->UpdateRoomSharing(4, 10, {"D1", "D2", "D3", "D4"});
    fFrame->shareSubsetOfRooms->click();
    fFrame->shareSubsetOfRoomsSpin->setValue(8);
    ClickCheck(fFrame->shareSubsetOfRoomsList, 1);
    fLog->sent.clear();

    // A renamed division keeps its check by position; the room total lowers the spin.
    fFrame->UpdateRoomSharing(4, 5, {"D1", "Seniors", "D3", "D4"});
    QCOMPARE(Texts(fFrame->shareSubsetOfRoomsList), (QStringList{"D1", "Seniors", "D4"}));
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{false, true, false}));
    QCOMPARE(fFrame->GetSharedRooms(), 5);
    QCOMPARE(fFrame->shareSubsetOfRoomsSpin->maximum(), 5);
    QVERIFY(fLog->sent.isEmpty());
    QVERIFY(fFrame->GetNotifyObservers());

    // Called while the program has notifications off, it leaves them off.
    fFrame->SetNotifyObservers(false);
    fFrame->UpdateRoomSharing(4, 20, {"D1", "D2", "D3", "D4"});
    QVERIFY(!fFrame->GetNotifyObservers());
    QCOMPARE(fFrame->GetSharedRooms(), 5);
    QCOMPARE(fFrame->shareSubsetOfRoomsSpin->maximum(), 20);
}

void tst_BracketFrm::singleDivisionUsesAllRooms()
{
    Make(1);
    fFrame->UpdateRoomSharing(2, 4, {"D1", "D2"});
    QVERIFY(fFrame->shareSubsetOfRooms->isEnabled());
    fFrame->shareSubsetOfRooms->click();
    ClickCheck(fFrame->shareSubsetOfRoomsList, 0);
    fLog->sent.clear();

    fFrame->UpdateRoomSharing(1, 4, {"D1"});
    QVERIFY(fFrame->useAllRooms->isChecked());
    QVERIFY(!fFrame->shareSubsetOfRooms->isEnabled());
    QVERIFY(!fFrame->shareSubsetOfRoomsLabel->isEnabled());
    QVERIFY(!fFrame->shareSubsetOfRoomsList->isEnabled());
    QCOMPARE(fFrame->ShareListCount(), 0);
    QVERIFY(fFrame->SharingOK());
    QVERIFY(fLog->sent.isEmpty());
}

void tst_BracketFrm::updateRoomSharingChecks()
{
    fFrame->UpdateRoomSharing(4, 6, {"D1", "D2", "D3", "D4"});
    fFrame->UpdateRoomSharingChecks({"D1", "D4", "D9"}, true);
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{true, false, true}));
    QVERIFY(fFrame->SharesSubsetOfRooms());
    QVERIFY(fFrame->shareSubsetOfRoomsSpin->isEnabled());

    fFrame->UpdateRoomSharingChecks({"D1"}, false);
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{false, false, false}));
    QVERIFY(fFrame->useAllRooms->isChecked());
    QVERIFY(!fFrame->shareSubsetOfRoomsList->isEnabled());

    fFrame->UpdateRoomSharingChecks({"nobody"}, true);
    QVERIFY(fFrame->useAllRooms->isChecked());
}

// The schedule object adds and removes the entries of shown and hidden divisions itself, with
// notifications on: none of that is the operator's change.
void tst_BracketFrm::shareEntriesKeptByTheScheduleAreQuiet()
{
    fFrame->AddShareEntry("D1");
    fFrame->AddShareEntry("D2");
    fFrame->shareSubsetOfRooms->click();
    ClickCheck(fFrame->shareSubsetOfRoomsList, 1);
    fLog->sent.clear();

    fFrame->UncheckLastShareEntry();
    QCOMPARE(Checks(fFrame->shareSubsetOfRoomsList), (QList<bool>{false, false}));
    fFrame->DeleteLastShareEntry();
    fFrame->DeleteLastShareEntry();
    fFrame->DeleteLastShareEntry();
    QCOMPARE(fFrame->ShareListCount(), 0);
    fFrame->UncheckLastShareEntry();
    QVERIFY(!fFrame->IsRoomSharedWithBracket(1));
    QVERIFY(fLog->sent.isEmpty());
}

void tst_BracketFrm::generationShownInMemos()
{
    AddUnplaced({"Ark", "Bee", "Cod", "Doe"});
    fFrame->ui_UnplacedTeamsListBox->selectAll();
    fFrame->teamsListBoxDragDrop(fFrame->ui_UnplacedTeamsListBox); // Doe, Cod, Bee, Ark
    fFrame->FillTeamsFromTournament(fTeams);
    QCOMPARE(fFrame->GetTeamID(1), 40);
    QCOMPARE(fFrame->GetTeamAbbreviation(1), QStringLiteral("D4"));

    QVERIFY(fFrame->CreatePerfectRoundRobin());
    const TMatch first = fFrame->quizSchedule().GetMatch(1, 2);
    QCOMPARE(first.t[1], 3);
    QCOMPARE(first.ta[1], QStringLiteral("B2"));
    QCOMPARE(first.g[1], 20);
    QCOMPARE(first.ta[2], QStringLiteral("A1"));
    QCOMPARE(first.g[2], 10);

    fFrame->ShowDivisionSchedule(true);
    QCOMPARE(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText(),
             QStringLiteral("R01\tD4 vs C3\tB2 vs A1\t\n"
                            "R02\tB2 vs D4\tA1 vs C3\t\n"
                            "R03\tD4 vs A1\tC3 vs B2\t\n"
                            "\n"
                            "DIVISION 3\n"
                            "D4 - Doe\nC3 - Cod\nB2 - Bee\nA1 - Ark"));
    const QStringList analysis = fFrame->ui_ResultsDivisionAnalysisMemo->toPlainText().split('\n');
    QCOMPARE(analysis.value(0), QStringLiteral("GOOD SCHEDULE"));
    QCOMPARE(analysis.size(), 2 + 4);

    fFrame->ShowCompleteSchedule(fFrame->quizSchedule(), false);
    QVERIFY(fFrame->ui_ResultsCompleteMatchesMemo->toPlainText().startsWith("R01\t[1,2]\t[3,4]\t\n"));
    QVERIFY(fFrame->ui_ResultsCompleteAnalysisMemo->toPlainText().startsWith("GOOD SCHEDULE\n"));

    fFrame->ClearMemos();
    QVERIFY(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().isEmpty());
    QVERIFY(fFrame->ui_ResultsCompleteAnalysisMemo->toPlainText().isEmpty());
}

void tst_BracketFrm::generationWithoutAbbreviations()
{
    PlaceAll({"A", "B", "C", "D", "E"});
    QVERIFY(fFrame->CreatePerfectRoundRobin());
    fFrame->ShowDivisionSchedule(false);
    QCOMPARE(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().split('\n').value(0),
             QStringLiteral("R01\t[1,2]\t[5,4]\t"));
    QCOMPARE(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().split('\n').size(), 5); // no legend
    // Teams without identities carry the table's zero, not a stale value.
    QCOMPARE(fFrame->quizSchedule().GetMatch(1, 1).g[1], 0);
}

// Five teams play 4 matches in one round robin: fixed 6 needs two, then the schedule is cut to 6.
void tst_BracketFrm::fixedMatchesRepeatAndLimit()
{
    PlaceAll({"A", "B", "C", "D", "E"});
    fFrame->ui_MatchStructureFixedMatchesRB->click();
    fFrame->ui_MatchStructureFixedMatchesSpin->setValue(6);
    QVERIFY(fFrame->CreatePerfectRoundRobin());
    QCOMPARE(fFrame->quizSchedule().TotalMatchesForTeam(1), 4);
    fFrame->MultipleRoundRobins(2);
    QCOMPARE(fFrame->quizSchedule().TotalMatchesForTeam(1), 8);
    fFrame->RemoveExtraMatchesForMatchLimiting();

    // The same steps straight on a generator: the page limits to its fixed-matches value.
    TQuizSchedule reference;
    reference.Initialize(2, 5);
    reference.GeneratePerfectRoundRobins();
    reference.MultipleRoundRobins(2);
    reference.EnforceMatchLimiting(6);
    QCOMPARE(fFrame->quizSchedule().Rounds(), reference.Rounds());
    QVERIFY(fFrame->quizSchedule().Rounds() < 10);
    for (qint32 round = 1; round <= reference.Rounds(); ++round)
        for (qint32 room = 1; room <= reference.Rooms(); ++room)
            QCOMPARE(fFrame->quizSchedule().GetMatch(round, room).t, reference.GetMatch(round, room).t);

    // With perfect round robins selected, limiting leaves the schedule alone.
    fFrame->ui_MatchStructurePerfectRoundRobinRB->click();
    fFrame->MultipleRoundRobins(2);
    const qint32 rounds = fFrame->quizSchedule().Rounds();
    fFrame->RemoveExtraMatchesForMatchLimiting();
    QCOMPARE(fFrame->quizSchedule().Rounds(), rounds);
}

void tst_BracketFrm::tooFewTeamsGenerateNothing_data()
{
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<int>("teamsInMatch");
    QTest::newRow("no teams") << QStringList() << 2;
    QTest::newRow("one team") << QStringList{"A"} << 2;
    QTest::newRow("two teams, three a match") << QStringList{"A", "B"} << 3;
}

// A regenerated division with too few teams shows no matches, not those of the last generation.
void tst_BracketFrm::tooFewTeamsGenerateNothing()
{
    QFETCH(QStringList, teams);
    QFETCH(int, teamsInMatch);
    PlaceAll({"W", "X", "Y", "Z"});
    QVERIFY(fFrame->CreatePerfectRoundRobin());

    fFrame->ClearTeamLists();
    PlaceAll(teams);
    if (teamsInMatch == 3)
        fFrame->ui_GeneralInfoThreeTeamMatchesRB->click();
    QVERIFY(!fFrame->CreatePerfectRoundRobin());
    QCOMPARE(fFrame->quizSchedule().Rounds(), 0);
    fFrame->ShowDivisionSchedule(true);
    fFrame->ShowCompleteSchedule(fFrame->quizSchedule(), false);
    QVERIFY(!fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().contains("R01"));
    QVERIFY(fFrame->ui_ResultsCompleteMatchesMemo->toPlainText().isEmpty());
    QVERIFY(fFrame->ui_ResultsDivisionMatchesMemo->toPlainText().contains("DIVISION 3"));
}

QTEST_MAIN(tst_BracketFrm)
#include "tst_BracketFrm.moc"
