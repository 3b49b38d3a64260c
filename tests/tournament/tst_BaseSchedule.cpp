#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/PelloraError.h"
#include "tournament/BaseSchedule.h"
#include "tournament/ResultsReader.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

// The schedule page of a window, with the controls' ranges of the programs.
struct TPage
{
    QWidget window;
    TScheduleControls ctrl;

    TPage()
    {
        ctrl.scheduleXMLCombo = new QComboBox(&window);
        ctrl.scheduleXMLCombo->setEditable(true); // the operator types new names into it
        ctrl.scheduleXMLSaveBtn = new QPushButton(&window);
        ctrl.scheduleXMLDeleteBtn = new QPushButton(&window);
        ctrl.roomsSpin = Spin(1, 250);
        ctrl.roundsSpin = Spin(1, 500);
        ctrl.teamsPerMatchSpin = Spin(2, 4);
        ctrl.roomTabSet = new QTabBar(&window);
        ctrl.assignTeamsListBox = new QListWidget(&window);
        ctrl.churchNameEdit = new QLineEdit(&window);
        ctrl.churchList = new QListWidget(&window);
        ctrl.churchUpdateBtn = new QPushButton(&window);
        ctrl.teamList = new QListWidget(&window);
        ctrl.quizzerList = new QListWidget(&window);
        ctrl.quizzersOnTeamList = new QListWidget(&window);
        ctrl.quizzerChurchCombo = new QComboBox(&window);
        ctrl.quizzerChurchCombo->addItem("stale");
        ctrl.quizzerListOnlyShowNonPlacedQuizzers = new QCheckBox(&window);
        ctrl.quizzerListOnlyShowNonPlacedQuizzers->setChecked(true);
        ctrl.matchTimesPanel = new QWidget(&window);
        ctrl.matchTimesGrid = new QTableWidget(MATCHTIMES_ROWS, 3, &window);
        ctrl.matchTimesBTN = new QPushButton(&window);
        ctrl.matchTimesBTN->setEnabled(false);
    }

    QSpinBox* Spin(int low, int high)
    {
        auto* spin = new QSpinBox(&window);
        spin->setRange(low, high);
        return spin;
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = ctrl.matchTimesGrid->item(row, column);
        return item ? item->text() : QString();
    }
};

// A program's schedule: it counts the hooks and, as the command centre, has the bracket controls.
class TTestSchedule : public TBaseSchedule
{
public:
    TTestSchedule(const QString& appDir, TPage& page, bool commandCentre = false) : TBaseSchedule(appDir, page.ctrl)
    {
        if (commandCentre) {
            fCtrlBracketsTotalSpin = page.Spin(1, 9);
            fCtrlBracketsRoomsSpin = page.Spin(1, 100);
        }
    }
    void SetupBracketsFromLoadedSchedule() override { ++fFromLoaded; }
    void SetupBracketsGUI() override
    {
        ++fGUI;
        fDivisionsAtGUI = fDivisions.GetTotal();
    }
    QSpinBox* BracketsTotal() const { return fCtrlBracketsTotalSpin; }
    QSpinBox* BracketsRooms() const { return fCtrlBracketsRoomsSpin; }

    int fFromLoaded = 0;
    int fGUI = 0;
    int fDivisionsAtGUI = -1;
};

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";

QByteArray Doc(const QByteArray& body)
{
    return kDeclaration + "<members>" + body + "</members>";
}

// Two churches, two teams, a quizzer and two rounds in two rooms, with the round times.
void FillSchedule(TBaseSchedule& s, QTableWidget* grid)
{
    s.GetChurches().Add() = {4, QString::fromUtf8("Église")};
    s.GetChurches().Add() = {2, "Grace"};
    s.GetTeams().Add() = {7, -1, "Eagles", "EA"};
    s.GetTeams().Add() = {3, 2, QString::fromUtf8("Lions €"), "LI"};
    s.GetQuizzers().Add() = {11, 7, 4, "Ann", "Lee", false, 2020};
    TScheduleMatches& m = s.GetMatches();
    m.SetRounds(2);
    m.SetRooms(2);
    TScheduleMatch& cell = m.GetMatch(2, 2);
    cell.teams = 3;
    cell.teamID[1] = 7;
    cell.teamID[3] = 3;
    TBaseSchedule::SetGridRoundTime(grid, 1, {"05/02/2026", "09:00 AM"});
    TBaseSchedule::SetGridRoundTime(grid, 2, {"", "09:30 AM"});
}

QByteArray Results(const QByteArray& matches)
{
    return kDeclaration + "<members><results>" + matches + "</results></members>";
}

} // namespace

class tst_BaseSchedule : public QObject
{
    Q_OBJECT
private slots:
    void creation();
    void saveAndLoadByName();
    void clearSchedule();
    void refusedFileKeepsTheSchedule_data();
    void refusedFileKeepsTheSchedule();
    void missingFile();
    void unsafeNames();
    void roundsAndRoomsOfAFile_data();
    void roundsAndRoomsOfAFile();
    void divisionsOfTheCommandCentre();
    void results();
    void refusedResultsChangeNothing_data();
    void refusedResultsChangeNothing();
};

void tst_BaseSchedule::creation()
{
    TTempProgramFolder folder;
    folder.WriteFile("Schedules/Spring.schedule.xml", Doc(""));
    folder.WriteFile("Schedules/Fall.schedule.xml", Doc(""));
    folder.WriteFile("Schedules/Fall.results.xml", Results(""));
    TPage page;
    TTestSchedule s(folder.Path(), page);
    QCOMPARE(page.ctrl.scheduleXMLCombo->count(), 2);
    QCOMPARE(page.ctrl.scheduleXMLCombo->itemText(0), "Fall");
    QCOMPARE(page.ctrl.scheduleXMLCombo->itemText(1), "Spring");
    QVERIFY(page.ctrl.scheduleXMLDeleteBtn->isEnabled());
    QCOMPARE(s.GetMatches().GetRounds(), 1);
    QCOMPARE(s.GetMatches().GetRooms(), 1);
    QCOMPARE(s.GetMatchRound(), 1);
    QCOMPARE(s.GetMatchRoom(), 1);
    QCOMPARE(s.GetCurrentYear(), QDate::currentDate().year());
    QCOMPARE(s.GetQuizzers().GetQuizzer(1000).fRookieYear, s.GetCurrentYear());
    QVERIFY(!s.GetDirtyBit());
    QVERIFY(!s.IsLoading());
    QCOMPARE(page.ctrl.roomTabSet->count(), 1);
    QCOMPARE(page.ctrl.roomTabSet->tabText(0), "Room 1");
    QCOMPARE(page.ctrl.quizzerChurchCombo->count(), 0);
    QVERIFY(page.ctrl.matchTimesPanel->isHidden());
    QVERIFY(page.ctrl.matchTimesBTN->isEnabled());
    QCOMPARE(page.Cell(0, 0), "#");
    QCOMPARE(page.Cell(0, 1), "DATE");
    QCOMPARE(page.Cell(0, 2), "TIME");
    QCOMPARE(page.Cell(99, 0), "99");
    QVERIFY(!page.ctrl.quizzerListOnlyShowNonPlacedQuizzers->isChecked());
}

void tst_BaseSchedule::saveAndLoadByName()
{
    TTempProgramFolder folder;
    {
        TPage page;
        TTestSchedule s(folder.Path(), page);
        FillSchedule(s, page.ctrl.matchTimesGrid);
        s.SaveToXML("District", page.ctrl.matchTimesGrid);
    }
    QVERIFY(folder.ReadFile("Schedules/District.schedule.xml").startsWith(kDeclaration + "<members>\r\n"));

    TPage page;
    TTestSchedule s(folder.Path(), page);
    s.Load("District");
    QCOMPARE(s.GetChurches().GetTotal(), 2);
    QCOMPARE(s.GetChurches().GetChurch(1).fName, QString::fromUtf8("Église"));
    QCOMPARE(s.GetCurrentChurchID(), 4);
    QCOMPARE(s.GetTeams().GetTotal(), 2);
    QCOMPARE(s.GetTeams().GetTeam(2).fName, QString::fromUtf8("Lions €"));
    QCOMPARE(s.GetTeams().GetTeam(2).fDivisionID, 2);
    QCOMPARE(s.GetCurrentTeamID(), 7);
    QCOMPARE(s.GetQuizzers().GetTotal(), 1);
    QCOMPARE(s.GetCurrentQuizzerID(), 11);
    QVERIFY(!s.GetQuizzers().GetQuizzer(1).fMale);
    QCOMPARE(s.GetMatches().GetRounds(), 2);
    QCOMPARE(s.GetMatches().GetRooms(), 2);
    const TScheduleMatch& cell = s.GetMatches().GetMatch(2, 2);
    QCOMPARE(cell.teams, 3);
    QCOMPARE(cell.teamID[1], 7);
    QCOMPARE(cell.teamID[2], -1);
    QCOMPARE(cell.teamID[3], 3);
    QCOMPARE(page.ctrl.roundsSpin->value(), 2);
    QCOMPARE(page.ctrl.roomsSpin->value(), 2);
    QCOMPARE(page.ctrl.teamsPerMatchSpin->value(), 3);
    QCOMPARE(page.Cell(1, 1), "05/02/2026");
    QCOMPARE(page.Cell(2, 1), "");
    QCOMPARE(page.Cell(2, 2), "09:30 AM");
    QCOMPARE(page.ctrl.scheduleXMLCombo->currentText(), "District");
    QCOMPARE(page.ctrl.churchList->count(), 2);
    QCOMPARE(page.ctrl.quizzerList->item(0)->text(), "Lee, Ann");
    QCOMPARE(s.fFromLoaded, 1);
    QCOMPARE(s.fGUI, 0); // no divisions block
    QVERIFY(!s.GetDirtyBit());
    QVERIFY(!s.IsLoading());
}

void tst_BaseSchedule::clearSchedule()
{
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    FillSchedule(s, page.ctrl.matchTimesGrid);
    s.GetDivisions().Add().fTeamsInMatch = 4;
    s.SetNumberOfRoomTabs(3);
    page.ctrl.churchList->addItem("Grace");
    s.SetDirtyBit(true);
    s.ClearSchedule();
    QCOMPARE(s.GetChurches().GetTotal(), 0);
    QCOMPARE(s.GetChurches().GetChurch(1).fID, -1);
    QCOMPARE(s.GetTeams().GetTeam(2).fName, "");
    QCOMPARE(s.GetDivisions().GetDivision(1).fTeamsInMatch, 2);
    QCOMPARE(s.GetQuizzers().GetQuizzer(1).fRookieYear, s.GetCurrentYear());
    QCOMPARE(s.GetCurrentTeamID(), 0);
    QCOMPARE(s.GetMatches().GetMatch(2, 2).teams, 0);
    QCOMPARE(s.GetMatches().GetRounds(), 1);
    QCOMPARE(page.ctrl.roomTabSet->count(), 1);
    QCOMPARE(page.ctrl.churchList->count(), 0);
    QCOMPARE(page.Cell(1, 1), "");
    QVERIFY(!s.GetDirtyBit());
}

void tst_BaseSchedule::refusedFileKeepsTheSchedule_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("truncated") << QByteArray(kDeclaration + "<members><churches><church id=\"1\">A</church>");
    QTest::newRow("id not a number") << Doc(
        "<churches><church id=\"1\">A</church><church id=\"two\">B</church></churches>");
    QTest::newRow("room beyond the table")
        << Doc("<schedule><round><match room=\"101\" team1=\"1\"/></round></schedule>");
    QTest::newRow("too many churches") << Doc("<churches>" + QByteArray("<church id=\"1\">A</church>").repeated(201) +
                                              "</churches>");
}

// A file refused half way changes nothing: neither by the list nor read directly.
void tst_BaseSchedule::refusedFileKeepsTheSchedule()
{
    QFETCH(QByteArray, bytes);
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    FillSchedule(s, page.ctrl.matchTimesGrid);
    s.SaveToXML("Good", page.ctrl.matchTimesGrid);
    s.FillPlayersCombo(-1, "Good"); // as the Save button does
    s.ClearSchedule();
    s.Load("Good");
    folder.WriteFile("Schedules/Bad.schedule.xml", bytes);
    s.FillPlayersCombo(-1, "Bad");
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.LoadFromXML("Bad", page.ctrl.matchTimesGrid));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.Load("Bad"));
    QVERIFY(!s.IsLoading());
    QCOMPARE(s.GetChurches().GetTotal(), 2);
    QCOMPARE(s.GetCurrentChurchID(), 4);
    QCOMPARE(s.GetMatches().GetMatch(2, 2).teams, 3);
    QCOMPARE(s.GetMatches().GetRounds(), 2);
    QCOMPARE(page.Cell(1, 1), "05/02/2026");
    QCOMPARE(page.ctrl.churchList->count(), 2);
}

void tst_BaseSchedule::missingFile()
{
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    try {
        s.LoadFromXML("Nope", page.ctrl.matchTimesGrid);
        QFAIL("a missing file was read");
    } catch (const EPelloraError& e) {
        QCOMPARE(e.Message(), "Can't open Schedules/Nope.schedule.xml");
    }
    s.Load("Nope");
    QCOMPARE(s.fFromLoaded, 0);
    s.LoadResults("Nope", false); // no results yet: nothing to read, no error
    QCOMPARE(s.GetMatches().GetRounds(), 1);
}

void tst_BaseSchedule::unsafeNames()
{
    TTempProgramFolder folder;
    folder.WriteFile("outside.schedule.xml", Doc("<churches><church id=\"1\">A</church></churches>"));
    TScriptedDialogs dialogs;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.SaveToXML("../outside", page.ctrl.matchTimesGrid));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.LoadFromXML("../outside", page.ctrl.matchTimesGrid));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.LoadResults("a/b", false));
    s.Load("../outside");
    QCOMPARE(dialogs.Requests().size(), 1);
    QCOMPARE(s.GetChurches().GetTotal(), 0);
    QVERIFY(!QFile::exists(folder.File("Schedules/../outside.schedule.xml.tmp")));
}

void tst_BaseSchedule::roundsAndRoomsOfAFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("rooms");
    QTest::addColumn<int>("roomsControl");
    QTest::newRow("no round") << QByteArray("<schedule/>") << 1 << 0 << 1;
    QTest::newRow("rooms 1 and 4")
        << QByteArray("<schedule><round><match room=\"1\"/></round><round><match room=\"4\" team1=\"2\"/></round>"
                      "<round/></schedule>")
        << 3 << 4 << 4;
    // More rounds than the rounds control holds, the last one played: the load asks nothing and
    // keeps every round.
    QTest::newRow("2000 rounds") << QByteArray("<schedule>") + QByteArray("<round/>").repeated(1999) +
                                        "<round><match room=\"1\" team1=\"2\"/></round></schedule>"
                                 << 2000 << 1 << 1;
}

void tst_BaseSchedule::roundsAndRoomsOfAFile()
{
    QFETCH(QByteArray, body);
    QFETCH(int, rounds);
    QFETCH(int, rooms);
    QFETCH(int, roomsControl);
    TTempProgramFolder folder;
    folder.WriteFile("Schedules/S.schedule.xml", Doc(body));
    TScriptedDialogs dialogs;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    s.Load("S");
    QCOMPARE(s.GetMatches().GetRounds(), rounds);
    QCOMPARE(s.GetMatches().GetRooms(), rooms);
    QCOMPARE(page.ctrl.roomsSpin->value(), roomsControl);
    QCOMPARE(dialogs.Requests().size(), 0);
}

void tst_BaseSchedule::divisionsOfTheCommandCentre()
{
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page, true);
    s.GetDivisions().Add().fName = "Seniors";
    s.GetDivisions().Add().fName = "Juniors";
    s.BracketsTotal()->setValue(2);
    s.BracketsRooms()->setValue(6);
    s.SaveToXML("Brackets", page.ctrl.matchTimesGrid);
    s.FillPlayersCombo(-1, "Brackets");
    QVERIFY(folder.ReadFile("Schedules/Brackets.schedule.xml").contains("  <divisions total=\"2\" rooms=\"6\">\r\n"));

    s.ClearSchedule();
    s.BracketsTotal()->setValue(1);
    s.BracketsRooms()->setValue(1);
    s.Load("Brackets");
    QCOMPARE(s.fGUI, 1);
    QCOMPARE(s.fDivisionsAtGUI, 2); // the hook sees the divisions read
    QCOMPARE(s.GetDivisions().GetDivision(2).fName, "Juniors");
    QCOMPARE(s.BracketsTotal()->value(), 2);
    QCOMPARE(s.BracketsRooms()->value(), 6);

    // The match program reads the block and leaves it to its empty hook.
    TPage matchPage;
    TBaseSchedule matchProgram(folder.Path(), matchPage.ctrl);
    matchProgram.Load("Brackets");
    QCOMPARE(matchProgram.GetDivisions().GetTotal(), 2);
    matchProgram.SaveToXML("Played", matchPage.ctrl.matchTimesGrid);
    QVERIFY(!folder.ReadFile("Schedules/Played.schedule.xml").contains("<divisions"));
}

void tst_BaseSchedule::results()
{
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    TScheduleMatches& m = s.GetMatches();
    m.SetRounds(5);
    m.SetRooms(2);
    TScheduleMatch& scheduled = m.GetMatch(7, 2);
    scheduled.teams = 2;
    folder.WriteFile("Schedules/Cup.results.xml", Results("<match id=\"14\" round=\"7\" room=\"2\">"
                                                          "<team id=\"5\" score=\"120\" errors=\"2\" place=\"1\"/>"
                                                          "<team id=\"8\" score=\"-10\" place=\"2\"/>"
                                                          "<note/>"
                                                          "<quizzer id=\"51\" score=\"60\" errors=\"\"/>"
                                                          "<quizzer id=\"81\" score=\"0\" errors=\"3\"/>"
                                                          "</match>"));
    s.LoadResults("Cup", false);
    QCOMPARE(m.GetRounds(), 7);
    QCOMPARE(m.GetRooms(), 2);
    const TScheduleMatch& cell = m.GetMatch(7, 2);
    QCOMPARE(cell.teams, 2);
    QCOMPARE(cell.teamID[1], 5);
    QCOMPARE(cell.teamID[2], 8);
    QCOMPARE(cell.teamData[1], (TMatchTeamStats{5, 120, 2, 1}));
    QCOMPARE(cell.teamData[2], (TMatchTeamStats{8, -10, 0, 2}));
    QCOMPARE(cell.quizzers, 2);
    QCOMPARE(cell.quizzerData[1], (TMatchIndividualStats{51, 60, 0}));
    QCOMPARE(cell.quizzerData[2], (TMatchIndividualStats{81, 0, 3}));

    // A later file, named by its full path, overwrites the cells it names.
    folder.WriteFile("room3.xml", Results("<match round=\"7\" room=\"2\"><quizzer id=\"99\" score=\"20\"/></match>"
                                          "<match round=\"1\" room=\"3\"/>"));
    s.LoadResults(folder.File("room3.xml"), true);
    QCOMPARE(m.GetRooms(), 3);
    QCOMPARE(m.GetMatch(7, 2).quizzers, 1);
    QCOMPARE(m.GetMatch(7, 2).quizzerData[1].id, 99);
    QCOMPARE(m.GetMatch(7, 2).teamData[1].score, 120);
}

void tst_BaseSchedule::refusedResultsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("matches");
    const QByteArray team = "<team id=\"1\" score=\"1\" place=\"1\"/>";
    const QByteArray quizzer = "<quizzer id=\"1\" score=\"1\"/>";
    QTest::newRow("score missing") << QByteArray(
        "<match round=\"1\" room=\"1\"/><match round=\"2\" room=\"1\"><team id=\"1\" place=\"1\"/></match>");
    QTest::newRow("round not a number") << QByteArray("<match round=\"x\" room=\"1\"/>");
    QTest::newRow("round 2001") << QByteArray("<match round=\"2001\" room=\"1\"/>");
    QTest::newRow("round 0") << QByteArray("<match round=\"0\" room=\"1\"/>");
    QTest::newRow("room 101") << QByteArray("<match round=\"1\" room=\"101\"/>");
    QTest::newRow("five teams") << "<match round=\"1\" room=\"1\">" + team.repeated(5) + "</match>";
    QTest::newRow("29 quizzers") << "<match round=\"1\" room=\"1\">" + quizzer.repeated(29) + "</match>";
    QTest::newRow("errors not a number") << QByteArray(
        "<match round=\"1\" room=\"1\"><quizzer id=\"1\" score=\"1\" errors=\"many\"/></match>");
}

void tst_BaseSchedule::refusedResultsChangeNothing()
{
    QFETCH(QByteArray, matches);
    TTempProgramFolder folder;
    TPage page;
    TTestSchedule s(folder.Path(), page);
    folder.WriteFile("Schedules/Cup.results.xml", Results(matches));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, s.LoadResults("Cup", false));
    QCOMPARE(s.GetMatches().GetRounds(), 1);
    QCOMPARE(s.GetMatches().GetRooms(), 1);
    QCOMPARE(s.GetMatches().GetMatch(1, 1), TScheduleMatches::EmptyMatch());

    // Filled to the capacity of a match, the same file is read.
    folder.WriteFile("Schedules/Full.results.xml",
                     Results("<match round=\"2000\" room=\"100\">" +
                             QByteArray("<team id=\"1\" score=\"1\" place=\"1\"/>").repeated(4) +
                             QByteArray("<quizzer id=\"1\" score=\"1\"/>").repeated(28) + "</match>"));
    s.LoadResults("Full", false);
    QCOMPARE(s.GetMatches().GetMatch(2000, 100).quizzers, 28);
}

QTEST_MAIN(tst_BaseSchedule)
#include "tst_BaseSchedule.moc"
