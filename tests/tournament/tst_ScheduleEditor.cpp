#include "SchedulePage.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "common/SafeName.h"
#include <QDateEdit>
#include <QFile>
#include <QTimeEdit>
#include <QtTest>
#include <memory>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n";

// Three teams; three rounds in two rooms, with the times of rounds 1 and 2.
QByteArray SpringSchedule()
{
    return kDeclaration + "<members><churches/><teams>"
                          "<team id=\"1\" abbrev=\"EA\">Eagles</team><team id=\"2\" abbrev=\"LI\">Lions</team>"
                          "<team id=\"3\" abbrev=\"BE\">Bears</team></teams><quizzers/><schedule>"
                          "<round id=\"1\" date=\"05/02/2026\" time=\"09:00 AM\">"
                          "<match id=\"101\" room=\"1\" team1=\"1\" team2=\"2\"/><match id=\"102\" room=\"2\"/></round>"
                          "<round id=\"2\" date=\"05/02/2026\" time=\"09:20 AM\"><match id=\"201\" room=\"1\"/>"
                          "<match id=\"202\" room=\"2\" team1=\"3\"/></round>"
                          "<round id=\"3\" date=\"-1\" time=\"-1\"/></schedule></members>";
}

// A program folder holding "Fall" (empty) and "Spring", and the pages of a window.
struct TFixture
{
    TTempProgramFolder folder;
    TScriptedDialogs dialogs;
    TSchedulePage page;
    std::unique_ptr<TRecordingSchedule> schedule;

    TFixture()
    {
        folder.WriteFile("Schedules/Fall.schedule.xml", kDeclaration + "<members/>");
        folder.WriteFile("Schedules/Spring.schedule.xml", SpringSchedule());
        schedule = std::make_unique<TRecordingSchedule>(folder.Path(), page);
    }
    TScheduleControls& c() { return page.ctrl; }
    void Choose(const QString& name) { c().scheduleXMLCombo->setCurrentIndex(c().scheduleXMLCombo->findText(name)); }
    void SetCell(int row, int column, const QString& text)
    {
        c().matchTimesGrid->setItem(row, column, new QTableWidgetItem(text));
    }
    // Teams of a schedule built by hand, offered in the assign list.
    void AddTeams()
    {
        int id = 0;
        for (const char* name : {"Eagles", "Lions", "Bears"}) {
            schedule->GetTeams().Add() = {++id, -1, name, QString(name).left(2)};
            c().assignTeamsListBox->addItem(name);
        }
        c().roundsSpin->setValue(3);
    }
    void Drop(int row, const QString& team)
    {
        c().matchListBox->setCurrentRow(row);
        c().assignTeamsListBox->setCurrentItem(c().assignTeamsListBox->findItems(team, Qt::MatchExactly).value(0));
        schedule->MatchesListDragDrop(c().assignTeamsListBox);
    }
};

QString Row(const char* body, const QString& columns)
{
    return QStringLiteral("<BODY bgcolor=\"%1\"><IND x=\"000\">").arg(body) + columns + "</BODY>";
}

} // namespace

class tst_ScheduleEditor : public QObject
{
    Q_OBJECT
private slots:
    void typedNameOnlyMarksUnsaved();
    void choosingAListedNameLoadsIt();
    void saveUnderANewName();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void deleteAsksFirst();
    void headerColumns_data();
    void headerColumns();
    void roundRows();
    void dayLettersOnlyWhenDatesDiffer();
    void timesCarryOnAtTheirInterval();
    void datesCarryOnDown();
    void editorsWriteTheirFormats();
    void loadFillsOutTheGrid();
    void clearAndPanelButtons();
    void roomsHeldAtTheHighestUsedRoom();
    void roomsCappedAtTheTable();
    void roundsAndTeamsPerMatchHeld();
    void droppingTeamsIntoMatches();
    void droppingBackClearsTheMatch();
    void teamInRound();
};

void tst_ScheduleEditor::typedNameOnlyMarksUnsaved()
{
    TFixture f;
    QVERIFY(!f.schedule->GetDirtyBit());
    QVERIFY(!f.c().scheduleXMLSaveBtn->isEnabled());
    f.c().scheduleXMLCombo->setEditText("Autumn");
    QVERIFY(f.schedule->GetDirtyBit());
    QVERIFY(f.c().scheduleXMLSaveBtn->isEnabled());
    QCOMPARE(f.schedule->GetTeams().GetTotal(), 0); // nothing was read
    f.c().scheduleXMLCombo->setEditText("");
    QVERIFY(!f.c().scheduleXMLSaveBtn->isEnabled());
}

void tst_ScheduleEditor::choosingAListedNameLoadsIt()
{
    TFixture f;
    f.c().scheduleXMLCombo->setEditText("typed"); // unsaved before the load
    f.Choose("Spring");
    QVERIFY(!f.schedule->GetDirtyBit());
    QVERIFY(!f.c().scheduleXMLSaveBtn->isEnabled());
    QCOMPARE(f.c().roundsSpin->value(), 3);
    QCOMPARE(f.c().roomsSpin->value(), 2);
    QCOMPARE(f.c().roomTabSet->count(), 2);
    QCOMPARE(f.c().teamsPerMatchSpin->value(), 2);
    QCOMPARE(f.c().matchListBox->count(), 3);
    QCOMPARE(f.c().matchListBox->currentRow(), 0);
    QCOMPARE(f.c().matchHeaderListBox->count(), 1);
    QCOMPARE(TSchedulePage::Texts(f.c().teamList), QStringList({"Bears [BE/0]", "Eagles [EA/0]", "Lions [LI/0]"}));
    QCOMPARE(f.c().teamsGroupBox->title(), "Teams (3)");
    QCOMPARE(f.c().churchesGroupBox->title(), "Churches (0)");
    QVERIFY(f.schedule->fEnableMatchButtons > 0);
}

void tst_ScheduleEditor::saveUnderANewName()
{
    TFixture f;
    f.Choose("Spring");
    f.c().scheduleXMLCombo->setEditText("Autumn");
    QVERIFY(f.c().scheduleXMLSaveBtn->isEnabled());
    f.c().scheduleXMLSaveBtn->click();
    QVERIFY(QFile::exists(f.folder.File("Schedules/Autumn.schedule.xml")));
    QCOMPARE(f.c().scheduleXMLCombo->count(), 3);
    QCOMPARE(f.c().scheduleXMLCombo->currentText(), "Autumn");
    QCOMPARE(f.c().scheduleXMLCombo->currentIndex(), f.c().scheduleXMLCombo->findText("Autumn"));
    QVERIFY(!f.schedule->GetDirtyBit());
    QVERIFY(!f.c().scheduleXMLSaveBtn->isEnabled());
    QCOMPARE(f.schedule->GetTeams().GetTotal(), 3); // the schedule stays open
    QVERIFY(f.folder.ReadFile("Schedules/Autumn.schedule.xml").contains("team1=\"1\" team2=\"2\""));
}

void tst_ScheduleEditor::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"../Spring", "a/b", "a\\b", ".hidden", "c:x"})
        QTest::newRow(name) << QString(name);
}

void tst_ScheduleEditor::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    TFixture f;
    f.c().scheduleXMLCombo->setEditText(name);
    f.c().scheduleXMLSaveBtn->click();
    f.schedule->XMLDeleteOnClick();
    QCOMPARE(f.dialogs.Texts(), QStringList({UnsafeFileNameMessage(name), UnsafeFileNameMessage(name)}));
    QVERIFY(f.schedule->GetDirtyBit()); // still unsaved
    QCOMPARE(QDir(f.folder.File("Schedules")).entryList(QDir::Files).size(), 2);
    QVERIFY(QFile::exists(f.folder.File("Schedules/Spring.schedule.xml")));
}

void tst_ScheduleEditor::deleteAsksFirst()
{
    TFixture f;
    f.Choose("Spring");
    f.dialogs.Answer(mrNo);
    f.c().scheduleXMLDeleteBtn->click();
    QVERIFY(QFile::exists(f.folder.File("Schedules/Spring.schedule.xml")));
    QCOMPARE(f.dialogs.Requests().size(), 1);
    QCOMPARE(f.dialogs.Requests()[0].caption, "Please confirm.");
    QCOMPARE(f.dialogs.Requests()[0].text,
             "You are about to delete the Spring schedule. Are you sure you want to do this?");
    QCOMPARE(f.dialogs.Requests()[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    f.dialogs.Answer(mrYes);
    f.c().scheduleXMLDeleteBtn->click();
    QVERIFY(!QFile::exists(f.folder.File("Schedules/Spring.schedule.xml")));
    QCOMPARE(f.c().scheduleXMLCombo->count(), 1);
    QCOMPARE(f.c().scheduleXMLCombo->currentText(), "Fall");
    QCOMPARE(f.schedule->GetTeams().GetTotal(), 3); // the editor keeps what it shows
    QVERIFY(!f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::headerColumns_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("2") << 2 << QList<int>{70, 245};
    QTest::newRow("3") << 3 << QList<int>{70, 228, 386};
    QTest::newRow("4") << 4 << QList<int>{70, 188, 306, 424};
}

void tst_ScheduleEditor::headerColumns()
{
    QFETCH(int, teams);
    QFETCH(QList<int>, positions);
    TFixture f;
    f.c().teamsPerMatchSpin->setValue(teams);
    QString columns = "<B>ROUND</B>";
    for (int k = 0; k < positions.size(); ++k)
        columns += QStringLiteral("<IND x=\"%1\"><B>TEAM %2</B>").arg(positions[k]).arg(k + 1);
    columns += "<IND x=\"545\"><B>STATUS</B>";
    QCOMPARE(f.c().matchHeaderListBox->item(0)->text(), Row("clGray", columns));
    QCOMPARE(f.schedule->GetDirtyBit(), teams != 2); // 2 is where the control starts
}

void tst_ScheduleEditor::roundRows()
{
    TFixture f;
    f.Choose("Spring");
    QCOMPARE(f.c().matchListBox->item(0)->text(),
             Row("clInactiveCaption", "09:00<IND x=\"70\">Eagles<IND x=\"245\">Lions"));
    QCOMPARE(f.c().matchListBox->item(1)->text(), Row("clInactiveBorder", "09:20"));
    f.c().roomTabSet->setCurrentIndex(1);
    QCOMPARE(f.c().matchListBox->item(1)->text(), Row("clInactiveBorder", "09:20<IND x=\"70\">Bears"));
    f.c().matchTimesClearBTN->click();
    QCOMPARE(f.c().matchListBox->item(0)->text(), Row("clInactiveCaption", "  1"));
    f.schedule->fStatus = true; // the match program adds its state column
    f.schedule->ShowRoundsForRoom();
    QCOMPARE(f.c().matchListBox->item(2)->text(), Row("clInactiveCaption", "  3<IND x=\"545\">S3.2"));
}

void tst_ScheduleEditor::dayLettersOnlyWhenDatesDiffer()
{
    TFixture f;
    f.c().roundsSpin->setValue(2);
    f.SetCell(1, MATCHTIMES_COLUMN_DATE, "05/02/2026");
    f.SetCell(1, MATCHTIMES_COLUMN_TIME, "09:00 AM");
    f.SetCell(2, MATCHTIMES_COLUMN_DATE, "05/04/2026");
    f.SetCell(2, MATCHTIMES_COLUMN_TIME, "09:30 AM");
    QCOMPARE(f.schedule->FormattedRoundTime(1, 2), "S 09:00");
    QCOMPARE(f.schedule->FormattedRoundTime(2, 2), "M 09:30");
    f.SetCell(2, MATCHTIMES_COLUMN_DATE, "05/02/2026");
    QCOMPARE(f.schedule->FormattedRoundTime(2, 2), "09:30");
    f.SetCell(2, MATCHTIMES_COLUMN_DATE, "not a date"); // differs, but shows no letter
    QCOMPARE(f.schedule->FormattedRoundTime(2, 2), "09:30");
}

void tst_ScheduleEditor::timesCarryOnAtTheirInterval()
{
    TFixture f;
    f.SetCell(1, MATCHTIMES_COLUMN_TIME, "09:00 AM");
    f.SetCell(2, MATCHTIMES_COLUMN_TIME, "09:30 AM");
    f.schedule->MatchTimesGridCellValidate(MATCHTIMES_COLUMN_TIME, 2);
    QCOMPARE(f.page.Cell(3, MATCHTIMES_COLUMN_TIME), "10:00 AM");
    QCOMPARE(f.page.Cell(4, MATCHTIMES_COLUMN_TIME), "10:30 AM");
    QCOMPARE(f.page.Cell(7, MATCHTIMES_COLUMN_TIME), "12:00 PM");
    QCOMPARE(f.page.Cell(99, MATCHTIMES_COLUMN_TIME), "10:00 AM"); // 49 hours on, past two midnights
    QVERIFY(f.page.Cell(3, MATCHTIMES_COLUMN_DATE).isEmpty());
    QVERIFY(f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::datesCarryOnDown()
{
    TFixture f;
    f.SetCell(2, MATCHTIMES_COLUMN_DATE, "05/03/2026");
    f.schedule->MatchTimesGridCellValidate(MATCHTIMES_COLUMN_DATE, 2); // nothing above it
    QVERIFY(f.page.Cell(3, MATCHTIMES_COLUMN_DATE).isEmpty());
    f.SetCell(1, MATCHTIMES_COLUMN_DATE, "05/02/2026");
    f.schedule->MatchTimesGridCellValidate(MATCHTIMES_COLUMN_DATE, 1); // row 1 carries nothing
    QVERIFY(f.page.Cell(3, MATCHTIMES_COLUMN_DATE).isEmpty());
    f.schedule->MatchTimesGridCellValidate(MATCHTIMES_COLUMN_DATE, 2);
    QCOMPARE(f.page.Cell(3, MATCHTIMES_COLUMN_DATE), "05/03/2026");
    QCOMPARE(f.page.Cell(99, MATCHTIMES_COLUMN_DATE), "05/03/2026");
    QCOMPARE(f.page.Cell(99, MATCHTIMES_COLUMN_RND), "99");
}

// The grid's editors: a date editor in the date column, a time editor elsewhere; their texts go
// into the cell and the validation carries them on.
void tst_ScheduleEditor::editorsWriteTheirFormats()
{
    TFixture f;
    QTableWidget* grid = f.c().matchTimesGrid;
    QAbstractItemDelegate* delegate = grid->itemDelegate();
    auto edit = [&](int row, int column, auto set) {
        const QModelIndex index = grid->model()->index(row, column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        QVERIFY(editor);
        set(editor.get());
        delegate->setModelData(editor.get(), grid->model(), index);
    };
    edit(1, MATCHTIMES_COLUMN_DATE, [](QWidget* e) {
        auto* date = qobject_cast<QDateEdit*>(e);
        QVERIFY(date);
        QCOMPARE(date->displayFormat(), "MM/dd/yyyy");
        date->setDate(QDate(2026, 5, 2));
    });
    edit(1, MATCHTIMES_COLUMN_TIME, [](QWidget* e) { qobject_cast<QTimeEdit*>(e)->setTime(QTime(13, 0)); });
    edit(2, MATCHTIMES_COLUMN_TIME, [](QWidget* e) { qobject_cast<QTimeEdit*>(e)->setTime(QTime(13, 45)); });
    QCOMPARE(f.page.Cell(1, MATCHTIMES_COLUMN_DATE), "05/02/2026");
    QCOMPARE(f.page.Cell(1, MATCHTIMES_COLUMN_TIME), "01:00 PM");
    QCOMPARE(f.page.Cell(3, MATCHTIMES_COLUMN_TIME), "02:30 PM");
    QVERIFY(!delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), grid->model()->index(0, 1)));
    QVERIFY(f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::loadFillsOutTheGrid()
{
    TFixture f;
    f.Choose("Spring");
    QCOMPARE(f.page.Cell(3, MATCHTIMES_COLUMN_TIME), "09:40 AM");
    QCOMPARE(f.page.Cell(4, MATCHTIMES_COLUMN_TIME), "10:00 AM");
    QCOMPARE(f.page.Cell(99, MATCHTIMES_COLUMN_DATE), "05/02/2026");
    QVERIFY(!f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::clearAndPanelButtons()
{
    TFixture f;
    f.page.window.show();
    f.c().matchTimesBTN->click();
    QVERIFY(!f.c().matchTimesBTN->isEnabled());
    QVERIFY(!f.c().matchTimesPanel->isHidden());
    QVERIFY(f.c().assignTeamsGB->isHidden());
    f.c().matchTimesDoneBTN->click();
    QVERIFY(f.c().matchTimesBTN->isEnabled());
    QVERIFY(f.c().matchTimesPanel->isHidden());
    QVERIFY(!f.c().assignTeamsGB->isHidden());
    f.SetCell(5, MATCHTIMES_COLUMN_TIME, "09:00 AM");
    QVERIFY(!f.schedule->GetDirtyBit());
    f.c().matchTimesClearBTN->click();
    QVERIFY(f.page.Cell(5, MATCHTIMES_COLUMN_TIME).isEmpty());
    QCOMPARE(f.page.Cell(0, MATCHTIMES_COLUMN_TIME), "TIME");
    QCOMPARE(f.page.Cell(5, MATCHTIMES_COLUMN_RND), "5");
    QVERIFY(f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::roomsHeldAtTheHighestUsedRoom()
{
    TFixture f;
    f.Choose("Spring");
    f.c().roomsSpin->setValue(1);
    QCOMPARE(f.c().roomsSpin->value(), 2);
    QCOMPARE(f.c().roomTabSet->count(), 2);
    QCOMPARE(f.dialogs.Texts(),
             QStringList({"You have at least one match scheduled in room 2.\rThis room needs to remain scheduled."}));
    QCOMPARE(f.dialogs.Requests()[0].type, mtInformation);
    QVERIFY(f.schedule->GetDirtyBit());
    f.c().roomsSpin->setValue(4);
    QCOMPARE(f.c().roomTabSet->count(), 4);
    QCOMPARE(f.c().roomTabSet->tabText(3), "Room 4");
    QCOMPARE(f.schedule->GetMatches().GetRooms(), 4);
    QCOMPARE(f.dialogs.Requests().size(), 1);
}

void tst_ScheduleEditor::roomsCappedAtTheTable()
{
    TFixture f;
    f.c().roomsSpin->setValue(150);
    QCOMPARE(f.c().roomsSpin->value(), MAX_SCHEDULE_ROOMS);
    QCOMPARE(f.c().roomTabSet->count(), MAX_SCHEDULE_ROOMS);
    QCOMPARE(f.schedule->GetMatches().GetRooms(), MAX_SCHEDULE_ROOMS);
    f.c().roomTabSet->setCurrentIndex(MAX_SCHEDULE_ROOMS - 1);
    QCOMPARE(f.c().matchListBox->count(), 1); // the last room's rows are drawn from the table
}

void tst_ScheduleEditor::roundsAndTeamsPerMatchHeld()
{
    TFixture f;
    f.Choose("Spring");
    f.c().roundsSpin->setValue(1);
    QCOMPARE(f.c().roundsSpin->value(), 2);
    QCOMPARE(f.schedule->GetMatches().GetRounds(), 2);
    QCOMPARE(f.c().matchListBox->count(), 2);
    QCOMPARE(f.dialogs.Texts().value(0),
             "You have at least one match scheduled in round 2.\rThis round needs to remain scheduled.");
    f.c().roundsSpin->setValue(5);
    QCOMPARE(f.c().matchListBox->count(), 5);
    QCOMPARE(f.schedule->GetMatches().GetRounds(), 5);

    f.dialogs.Clear();
    f.c().teamsPerMatchSpin->setValue(3);
    f.c().roomTabSet->setCurrentIndex(0);
    f.c().assignTeamsListBox->addItem("Bears");
    f.Drop(0, "Bears");
    QCOMPARE(f.schedule->GetMatches().GetMatch(1, 1).teams, 3);
    f.c().teamsPerMatchSpin->setValue(2);
    QCOMPARE(f.c().teamsPerMatchSpin->value(), 3);
    QCOMPARE(f.dialogs.Texts(), QStringList({"You have at least one match with 3 teams."}));
}

void tst_ScheduleEditor::droppingTeamsIntoMatches()
{
    TFixture f;
    f.AddTeams();
    QCOMPARE(f.c().matchListBox->count(), 3);
    const int hooks = f.schedule->fEnableMatchButtons;
    f.schedule->SetDirtyBit(false);
    f.Drop(0, "Eagles");
    const TScheduleMatch& cell = std::as_const(f.schedule->GetMatches()).GetMatch(1, 1);
    QCOMPARE(cell.teams, 1);
    QCOMPARE(cell.teamID[1], 1);
    QCOMPARE(f.c().matchListBox->currentRow(), 0); // the match still has room
    QVERIFY(f.schedule->GetDirtyBit());
    QVERIFY(f.schedule->fEnableMatchButtons > hooks);
    f.Drop(0, "Lions");
    QCOMPARE(std::as_const(f.schedule->GetMatches()).GetMatch(1, 1).teamID[2], 2);
    QCOMPARE(f.c().matchListBox->currentRow(), 1); // full: on to the next round
    QCOMPARE(f.c().matchListBox->item(0)->text(),
             Row("clInactiveCaption", "  1<IND x=\"70\">Eagles<IND x=\"245\">Lions"));

    f.Drop(0, "Bears");
    QCOMPARE(f.dialogs.Texts(), QStringList({"Match already has enough teams."}));
    QCOMPARE(std::as_const(f.schedule->GetMatches()).GetMatch(1, 1).teams, 2);

    f.c().matchListBox->setCurrentRow(2);
    f.schedule->MatchesListDragDrop(f.c().teamList); // only the assign list counts
    QCOMPARE(std::as_const(f.schedule->GetMatches()).GetMatch(3, 1).teams, 0);
    f.Drop(2, "Bears");
    f.Drop(2, "Eagles");
    QCOMPARE(f.c().matchListBox->currentRow(), 2); // the last round has no next row
}

void tst_ScheduleEditor::droppingBackClearsTheMatch()
{
    TFixture f;
    f.AddTeams();
    f.Drop(1, "Eagles");
    f.Drop(1, "Lions");
    f.c().matchListBox->setCurrentRow(1);
    f.schedule->AssignTeamsListDragDrop(f.c().assignTeamsListBox); // only the match list counts
    QCOMPARE(std::as_const(f.schedule->GetMatches()).GetMatch(2, 1).teams, 2);
    f.schedule->SetDirtyBit(false);
    f.schedule->AssignTeamsListDragDrop(f.c().matchListBox);
    const TScheduleMatch& cell = std::as_const(f.schedule->GetMatches()).GetMatch(2, 1);
    QCOMPARE(cell.teams, 0);
    QCOMPARE(cell.teamID[1], -1);
    QCOMPARE(cell.teamID[2], -1);
    QCOMPARE(f.c().matchListBox->item(1)->text(), Row("clInactiveBorder", "  2"));
    QVERIFY(f.schedule->GetDirtyBit());
}

void tst_ScheduleEditor::teamInRound()
{
    TFixture f;
    f.Choose("Spring");
    QVERIFY(f.schedule->TeamInRound(1, 1));
    QVERIFY(f.schedule->TeamInRound(3, 2));
    QVERIFY(!f.schedule->TeamInRound(3, 1));
    f.schedule->GetMatches().GetMatch(3, 1).teamID[1] = 300;
    QVERIFY(f.schedule->TeamInRound(300, 3)); // every identifier counts, also above 255
    QCOMPARE(f.schedule->GetTeamNumFromID(qint32(2)), 2);
    QCOMPARE(f.schedule->GetTeamNumFromID(qint32(9)), -1);
}

QTEST_MAIN(tst_ScheduleEditor)
#include "tst_ScheduleEditor.moc"
