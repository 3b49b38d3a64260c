#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/Schedule.h"
#include "tournament/QuizSchedule.h"
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using Tessarine::TSchedule;

namespace {

// A bracket page reduced to its lists, share entries and shared-rooms spin.
class TFakeFrame : public TBracketFrameView
{
public:
    explicit TFakeFrame(int tag) : fTag(tag) {}

    int fTag;
    QString fName;
    QStringList fUnplaced;
    QStringList fTeams;
    QStringList fShares;
    QList<bool> fChecks;
    bool fNotify = true;
    qint32 fSharedRooms = 1;
    qint32 fSharedRoomsMax = 99;
    int fChangedSent = 0;
    int fInfoShown = 0;

    QString GetName() const override { return fName; }
    void SetToDefaults() override
    {
        fName = QStringLiteral("DIVISION %1").arg(fTag);
        fUnplaced.clear();
        fTeams.clear();
        fShares.clear();
        fChecks.clear();
        fSharedRooms = 1;
    }
    void SetInfo(const TTourneyDivisions& divisions) override
    {
        fName = divisions.GetDivision(fTag).fName;
        ++fInfoShown;
    }
    void GetInfo(TTourneyDivision& myDiv) const override { myDiv.fName = fName; }
    bool GetNotifyObservers() const override { return fNotify; }
    void SetNotifyObservers(bool notify) override { fNotify = notify; }
    void NotifyBracketChanged() override
    {
        if (fNotify)
            ++fChangedSent;
    }
    void AddTeam(const QString& team) override { fUnplaced << team; }
    void UpdateTeam(const QString& oldName, const QString& newName) override
    {
        for (QStringList* list : {&fUnplaced, &fTeams})
            if (const qsizetype at = list->indexOf(oldName); at >= 0)
                (*list)[at] = newName;
    }
    void DeleteTeam(const QString& team) override
    {
        fUnplaced.removeOne(team);
        fTeams.removeOne(team);
    }
    void ClearTeamLists() override
    {
        fUnplaced.clear();
        fTeams.clear();
    }
    QStringList UnplacedTeams() const override { return fUnplaced; }
    QStringList BracketTeams() const override { return fTeams; }
    void AppendBracketTeam(const QString& team) override { fTeams << team; }
    void UpdateAvailableTeamsCount() override {}
    void UpdateTeamsInBracketCount() override {}
    int ShareListCount() const override { return int(fShares.size()); }
    void UncheckLastShareEntry() override
    {
        if (!fChecks.isEmpty())
            fChecks.last() = false;
    }
    void DeleteLastShareEntry() override
    {
        if (fShares.isEmpty())
            return;
        fShares.removeLast();
        fChecks.removeLast();
    }
    void AddShareEntry(const QString& divisionName) override
    {
        fShares << divisionName;
        fChecks << false;
    }
    qint32 GetSharedRooms() const override { return fSharedRooms; }
    void SetSharedRooms(qint32 rooms) override { fSharedRooms = rooms; }
    void SetSharedRoomsMaximum(qint32 rooms) override { fSharedRoomsMax = rooms; }
};

// The command centre's schedule over a page of editor controls, a pager of nine pages and nine
// fake bracket pages.
struct TFixture
{
    TTempProgramFolder folder;
    TScriptedDialogs dialogs;
    QWidget window;
    TScheduleControls ctrl;
    QTabWidget* pager = new QTabWidget(&window);
    QSpinBox* brackets = new QSpinBox(&window);
    QSpinBox* rooms = new QSpinBox(&window);
    std::vector<std::unique_ptr<TFakeFrame>> frames;
    std::unique_ptr<TSchedule> schedule;

    TFixture()
    {
        ctrl.roomsSpin = Spin(1, 100);
        ctrl.roundsSpin = Spin(1, 500);
        ctrl.teamsPerMatchSpin = Spin(2, 4);
        ctrl.roomTabSet = new QTabBar(&window);
        ctrl.matchListBox = new QListWidget(&window);
        ctrl.assignTeamsGB = new QGroupBox(&window);
        ctrl.assignTeamsListBox = new QListWidget(&window);
        brackets->setRange(1, 9);
        rooms->setRange(1, 99);
        rooms->setValue(10);
        for (int page = 1; page <= 9; ++page)
            pager->addTab(new QWidget, QStringLiteral("page %1").arg(page));
        schedule = std::make_unique<TSchedule>(folder.Path(), ctrl, pager, brackets, rooms);
        TBracketFrames links{};
        frames.emplace_back(); // division numbers start at 1
        for (int tag = 1; tag <= 9; ++tag) {
            frames.push_back(std::make_unique<TFakeFrame>(tag));
            links[std::size_t(tag)] = frames.back().get();
        }
        schedule->LinkBracketFrames(links);
        schedule->SetupBracketsGUI(); // a schedule without divisions: one page, DIVISION 1
    }

    QSpinBox* Spin(int low, int high)
    {
        auto* spin = new QSpinBox(&window);
        spin->setRange(low, high);
        return spin;
    }

    TFakeFrame& F(int division) { return *frames[std::size_t(division)]; }

    void AddTeam(qint32 id, const QString& name, qint32 division = -1)
    {
        TTourneyTeam& team = schedule->GetTeams().Add();
        team = TTourneyTeam{id, division, name, QString()};
    }

    QList<bool> VisiblePages() const
    {
        QList<bool> visible;
        for (int page = 0; page < 9; ++page)
            visible << pager->isTabVisible(page);
        return visible;
    }
};

QList<bool> Shown(int pages)
{
    QList<bool> visible;
    for (int page = 0; page < 9; ++page)
        visible << (page < pages);
    return visible;
}

} // namespace

class tst_CommandCentreSchedule : public QObject
{
    Q_OBJECT

private slots:
    void scheduleWithoutDivisionsShowsOneDefaultPage();
    void loadedDivisionsShowTheirPages();
    void raisingBracketsAddsDivisionWithUnplacedTeams();
    void typedBracketCountLinksAllNewDivisions();
    void loweringBracketsOffersHiddenTeams();
    void bracketsIgnoredWhileLoading();
    void roomsLimitSharedRooms();
    void loadedTeamsGoToTheirPages();
    void teamChangesReachEveryPage();
    void assignableTeams_data();
    void assignableTeams();
    void generatedScheduleFillsMatchTable();
};

void tst_CommandCentreSchedule::scheduleWithoutDivisionsShowsOneDefaultPage()
{
    TFixture f;
    QCOMPARE(f.VisiblePages(), Shown(1));
    QCOMPARE(f.pager->tabText(0), QStringLiteral("DIVISION 1"));
    QCOMPARE(f.schedule->GetDivisions().GetTotal(), 1);
    QCOMPARE(f.schedule->GetDivisions().GetDivision(1).fName, QStringLiteral("DIVISION 1"));
}

void tst_CommandCentreSchedule::loadedDivisionsShowTheirPages()
{
    TFixture f;
    f.brackets->setValue(4);
    TTourneyDivisions& divisions = f.schedule->GetDivisions();
    divisions.SetTotal(2);
    divisions.GetDivisionPtr(1)->fName = QStringLiteral("Juniors");
    divisions.GetDivisionPtr(2)->fName = QStringLiteral("Seniors");
    f.schedule->SetupBracketsGUI();
    QCOMPARE(f.VisiblePages(), Shown(2));
    QCOMPARE(f.pager->tabText(0), QStringLiteral("Juniors"));
    QCOMPARE(f.pager->tabText(1), QStringLiteral("Seniors"));
    QCOMPARE(f.F(2).fName, QStringLiteral("Seniors"));
    QCOMPARE(f.F(2).fInfoShown, 1);
    QCOMPARE(f.F(3).fInfoShown, 0);
}

void tst_CommandCentreSchedule::raisingBracketsAddsDivisionWithUnplacedTeams()
{
    TFixture f;
    f.F(1).fUnplaced = {QStringLiteral("Eagles"), QStringLiteral("Hawks")};
    f.brackets->setValue(2);
    QCOMPARE(f.VisiblePages(), Shown(2));
    QCOMPARE(f.pager->tabText(1), QStringLiteral("DIVISION 2"));
    QCOMPARE(f.schedule->GetDivisions().GetTotal(), 2);
    QCOMPARE(f.schedule->GetDivisions().GetDivision(2).fName, QStringLiteral("DIVISION 2"));
    QCOMPARE(f.F(2).fUnplaced, QStringList({"Eagles", "Hawks"}));
    QCOMPARE(f.F(1).fShares, QStringList({"DIVISION 2"}));
    QCOMPARE(f.F(2).fShares, QStringList({"DIVISION 1"}));
    QVERIFY(f.F(2).fNotify);
    QCOMPARE(f.pager->currentIndex(), 0);

    f.brackets->setValue(3);
    QCOMPARE(f.F(1).fShares, QStringList({"DIVISION 2", "DIVISION 3"}));
    QCOMPARE(f.F(2).fShares, QStringList({"DIVISION 1", "DIVISION 3"}));
    QCOMPARE(f.F(3).fShares, QStringList({"DIVISION 1", "DIVISION 2"}));
}

void tst_CommandCentreSchedule::typedBracketCountLinksAllNewDivisions()
{
    TFixture f;
    f.brackets->setValue(4); // typed: one change from 1 to 4
    QCOMPARE(f.VisiblePages(), Shown(4));
    QCOMPARE(f.F(1).fShares, QStringList({"DIVISION 2", "DIVISION 3", "DIVISION 4"}));
    QCOMPARE(f.F(2).fShares, QStringList({"DIVISION 1", "DIVISION 3", "DIVISION 4"}));
    QCOMPARE(f.F(3).fShares, QStringList({"DIVISION 1", "DIVISION 2", "DIVISION 4"}));
    QCOMPARE(f.F(4).fShares, QStringList({"DIVISION 1", "DIVISION 2", "DIVISION 3"}));
    f.F(4).fTeams = {QStringLiteral("T4")};
    f.brackets->setValue(1); // and back down at once
    QCOMPARE(f.VisiblePages(), Shown(1));
    QCOMPARE(f.F(1).fShares, QStringList());
    QCOMPARE(f.F(1).fUnplaced, QStringList({"T4"}));
    QCOMPARE(f.F(2).fUnplaced, QStringList());
}

void tst_CommandCentreSchedule::loweringBracketsOffersHiddenTeams()
{
    TFixture f;
    f.brackets->setValue(3);
    f.F(3).fTeams = {QStringLiteral("T1"), QStringLiteral("T2")};
    f.AddTeam(1, QStringLiteral("T1"), 3);
    f.AddTeam(2, QStringLiteral("T2"), 3);
    f.F(1).fChecks.last() = true;
    f.brackets->setValue(2);
    QCOMPARE(f.VisiblePages(), Shown(2));
    QCOMPARE(f.schedule->GetDivisions().GetTotal(), 2);
    QCOMPARE(f.F(1).fUnplaced, QStringList({"T1", "T2"}));
    QCOMPARE(f.F(2).fUnplaced, QStringList({"T1", "T2"}));
    QCOMPARE(f.F(1).fShares, QStringList({"DIVISION 2"}));
    QCOMPARE(f.F(1).fChecks, QList<bool>({false}));
    QCOMPARE(f.F(2).fShares, QStringList({"DIVISION 1"}));
    // The hidden page's teams are unplaced in the model too; the page lets go of them, so that
    // lowering the count again does not offer them twice.
    QCOMPARE(f.F(3).fTeams, QStringList());
    QCOMPARE(f.schedule->GetTeams().GetDivisionFromID(1), -1);
    QCOMPARE(f.schedule->GetTeams().GetDivisionFromID(2), -1);
    f.brackets->setValue(1);
    QCOMPARE(f.F(1).fUnplaced, QStringList({"T1", "T2"}));

    // Shown again, the page starts afresh as a new division.
    f.brackets->setValue(3);
    QCOMPARE(f.F(3).fTeams, QStringList());
    QCOMPARE(f.F(3).fShares, QStringList({"DIVISION 1", "DIVISION 2"}));
    QCOMPARE(f.F(1).fShares, QStringList({"DIVISION 2", "DIVISION 3"}));
}

void tst_CommandCentreSchedule::bracketsIgnoredWhileLoading()
{
    // A schedule being read sets its pages itself; the spin change it causes is no operator's.
    struct TLoadingSchedule : TSchedule
    {
        using TSchedule::TSchedule;
        void Change()
        {
            fLoading = true;
            BracketsTotalSpinChange();
            fLoading = false;
        }
    };
    TFixture f;
    auto* loading = new TLoadingSchedule(f.folder.Path(), f.ctrl, f.pager, nullptr, nullptr);
    std::unique_ptr<TLoadingSchedule> owner(loading);
    loading->Change();
    QCOMPARE(f.VisiblePages(), Shown(1));
}

void tst_CommandCentreSchedule::roomsLimitSharedRooms()
{
    TFixture f;
    f.brackets->setValue(3);
    f.F(2).fSharedRooms = 5;
    f.F(3).fSharedRooms = 2;
    f.F(3).fNotify = false;
    f.F(1).fChangedSent = f.F(2).fChangedSent = 0;
    f.rooms->setValue(3);
    QCOMPARE(f.F(2).fSharedRooms, 3);
    QCOMPARE(f.F(2).fSharedRoomsMax, 3);
    QCOMPARE(f.F(3).fSharedRooms, 2);
    QCOMPARE(f.F(3).fSharedRoomsMax, 3);
    QCOMPARE(f.F(4).fSharedRoomsMax, 99); // beyond the divisions in use
    QVERIFY(f.F(2).fNotify);
    QVERIFY(!f.F(3).fNotify); // each page's own notification state comes back
    QCOMPARE(f.F(1).fChangedSent, 1);
    QCOMPARE(f.F(2).fChangedSent, 0);
}

void tst_CommandCentreSchedule::loadedTeamsGoToTheirPages()
{
    TFixture f;
    f.F(2).fUnplaced = {QStringLiteral("stale")};
    f.AddTeam(1, QStringLiteral("Alpha"), 2);
    f.AddTeam(2, QStringLiteral("Beta"));
    f.AddTeam(3, QStringLiteral("Gamma"), 1);
    f.AddTeam(4, QStringLiteral("Delta"), 2);
    f.schedule->SetupBracketsFromLoadedSchedule();
    QCOMPARE(f.F(1).fTeams, QStringList({"Gamma"}));
    QCOMPARE(f.F(2).fTeams, QStringList({"Alpha", "Delta"}));
    for (int division = 1; division <= 9; ++division)
        QCOMPARE(f.F(division).fUnplaced, QStringList({"Beta"}));
}

void tst_CommandCentreSchedule::teamChangesReachEveryPage()
{
    TFixture f;
    f.F(4).fTeams = {QStringLiteral("Owls")};
    f.schedule->AddTeamToBrackets(QStringLiteral("Eagles"));
    f.schedule->UpdateTeamInBrackets(QStringLiteral("Owls"), QStringLiteral("Night Owls"));
    QCOMPARE(f.F(4).fTeams, QStringList({"Night Owls"}));
    for (int division = 1; division <= 9; ++division)
        QCOMPARE(f.F(division).fUnplaced, QStringList({"Eagles"}));
    f.schedule->DeleteTeamFromBrackets(QStringLiteral("Eagles"));
    for (int division = 1; division <= 9; ++division)
        QVERIFY(f.F(division).fUnplaced.isEmpty());
}

void tst_CommandCentreSchedule::assignableTeams_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("perMatch");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("caption");
    // Round 2 room 1 holds team 1; room 2 of the same round holds team 2.
    QTest::newRow("no teams") << 0 << 2 << QStringList() << "Create teams first.";
    QTest::newRow("others of the round") << 4 << 2 << QStringList({"C", "D"}) << "Available (2). Drag into match.";
    QTest::newRow("match full") << 4 << 1 << QStringList() << "Match full.";
    QTest::newRow("nobody left") << 2 << 3 << QStringList() << "Match full.";
}

void tst_CommandCentreSchedule::assignableTeams()
{
    QFETCH(int, teams);
    QFETCH(int, perMatch);
    QFETCH(QStringList, available);
    QFETCH(QString, caption);
    TFixture f;
    for (int id = 1; id <= teams; ++id)
        f.AddTeam(id, QString(QChar('A' + id - 1)));
    TScheduleMatches& matches = f.schedule->GetMatches();
    matches.SetRounds(3);
    matches.SetRooms(2);
    matches.GetMatch(2, 1).teamID[1] = 1;
    matches.GetMatch(2, 1).teams = 1;
    matches.GetMatch(2, 2).teamID[1] = 2;
    matches.GetMatch(2, 2).teams = 1;
    matches.GetMatch(1, 1).teamID[1] = 3; // another round: no bar
    {
        const QSignalBlocker quiet(f.ctrl.teamsPerMatchSpin); // only the count is wanted, not the editor's reaction
        f.ctrl.teamsPerMatchSpin->setMinimum(1);
        f.ctrl.teamsPerMatchSpin->setValue(perMatch);
    }
    f.ctrl.roomTabSet->addTab(QStringLiteral("Room 1"));
    f.ctrl.matchListBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    f.ctrl.matchListBox->setCurrentRow(1);
    f.ctrl.assignTeamsListBox->addItem(QStringLiteral("stale"));
    f.schedule->EnableMatchButtons();
    QStringList listed;
    for (int row = 0; row < f.ctrl.assignTeamsListBox->count(); ++row)
        listed << f.ctrl.assignTeamsListBox->item(row)->text();
    QCOMPARE(listed, available);
    QCOMPARE(f.ctrl.assignTeamsGB->title(), caption);
}

void tst_CommandCentreSchedule::generatedScheduleFillsMatchTable()
{
    TFixture f;
    TScheduleMatches& matches = f.schedule->GetMatches();
    matches.SetRounds(9);
    matches.SetRooms(9);
    matches.GetMatch(9, 9).teamID[1] = 77; // an earlier schedule is cleared first
    matches.GetMatch(9, 9).teams = 1;

    TQuizSchedule generated;
    generated.Initialize(2, 5);
    QVERIFY(generated.GeneratePerfectRoundRobins());
    generated.SetMatch(1, 1, TMatch()); // a slot without a match, as a merged group leaves them
    for (int round = 1; round <= generated.Rounds(); ++round)
        for (int room = 1; room <= generated.Rooms(); ++room) {
            TMatch match = generated.GetMatch(round, room);
            for (int p = 1; p <= 2 && !match.IsEmpty(); ++p)
                match.g[std::size_t(p)] = 100 + match.t[std::size_t(p)];
            generated.SetMatch(round, room, match);
        }
    f.schedule->TransferGeneratedSchedule(generated);

    QCOMPARE(matches.GetRounds(), generated.Rounds());
    QCOMPARE(matches.GetRooms(), generated.Rooms());
    QCOMPARE(f.ctrl.roundsSpin->value(), generated.Rounds());
    QCOMPARE(f.ctrl.roomsSpin->value(), generated.Rooms());
    QCOMPARE(f.ctrl.teamsPerMatchSpin->value(), 2);
    QCOMPARE(f.ctrl.matchListBox->count(), generated.Rounds()); // the match list is redrawn
    QCOMPARE(matches.GetMatch(9, 9), TScheduleMatches::EmptyMatch());
    QCOMPARE(matches.GetScheduledMatches(), 9); // five teams, each pair once, less the cleared slot
    QCOMPARE(matches.GetMatch(1, 1), TScheduleMatches::EmptyMatch());
    for (int round = 1; round <= generated.Rounds(); ++round)
        for (int room = 1; room <= generated.Rooms(); ++room) {
            const TMatch& source = generated.SlotAt(round, room);
            const TScheduleMatch& cell = matches.GetMatch(round, room);
            if (source.IsEmpty()) {
                QCOMPARE(cell, TScheduleMatches::EmptyMatch());
                continue;
            }
            QCOMPARE(cell.teams, 2);
            QCOMPARE(cell.teamID[1], 100 + source.t[1]);
            QCOMPARE(cell.teamID[2], 100 + source.t[2]);
            QCOMPARE(cell.teamID[3], -1);
        }
}

QTEST_MAIN(tst_CommandCentreSchedule)
#include "tst_CommandCentreSchedule.moc"
