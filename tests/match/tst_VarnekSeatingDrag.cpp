// Seating by drag and drop in the whole match window: drops handed to the scoreboard's controls
// as Qt drag events carrying the window's drag data, presses with QTest's mouse, the refusals
// answered by scripted dialogs.
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Sound.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
QStringList Names(const QTreeWidget* list)
{
    QStringList names;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        names << list->topLevelItem(r)->text(sublistName) + "#" + list->topLevelItem(r)->text(sublistID);
    return names;
}
} // namespace

class tst_VarnekSeatingDrag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusalsLeaveEverythingAsItWas_data();
    void refusalsLeaveEverythingAsItWas();
    void lineUpRecordsNothingLaterDropsRecordSubstitutions();
    void namesakesAreToldApartByTheirID();
    void pictureOnItsActiveListGoesToTheBench();
    void lastQuizzerOffDisablesArm();
    void scorePanelsAcceptOnlyTeamsInPlay_data();
    void scorePanelsAcceptOnlyTeamsInPlay();
    void swapMovesTheTeamsControlsAndIsRecorded();
    void pressForcesAJumpOnlyWhileJumpsAreTaken_data();
    void pressForcesAJumpOnlyWhileJumpsAreTaken();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    void Open(const QString& ruleSet);
    void Start(const std::vector<QStringList>& teams, int seated);
    bool Drop(QWidget* target, const QWidget* source) { return fRig->Drop(target, source); }
    const TScoreboardTeam& Team(int t) const { return Form().Scoreboard().teams[size_t(t - 1)]; }
    QTreeWidget* Bench(int t) { return Team(t).benchList; }
    QTreeWidget* Active(int t) { return Team(t).activeList; }
    QLabel* Seat(int t, int s) { return Team(t).seats[size_t(s - 1)]; }
    qint32 SeatedID(int team, int seat) const;

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
    QStringList fTrace;
};

void tst_VarnekSeatingDrag::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekSeatingDrag::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    fTrace.clear();
}

void tst_VarnekSeatingDrag::cleanup()
{
    fRig.reset();
}

void tst_VarnekSeatingDrag::Open(const QString& ruleSet)
{
    const QString ini = TVarnekWindowRig::IniName();
    Folder().WriteFile(ini, ("[Rules]\r\nLastRuleSet=" + ruleSet + "\r\n").toLatin1());
    auto options = TVarnekWindowRig::TOptions::AsProgram();
    options.trace = [this](const QString& line) { fTrace << line; };
    fRig->Open(options);
    QVERIFY(Form().Initialized());
    QCOMPARE(gRules->generalTeamsHaveCaptain(), ruleSet == "Nazarene"); // the set the settings named
    Form().show();
}

// A single match from the single-match page: each entry is a team name and its quizzers.
void tst_VarnekSeatingDrag::Start(const std::vector<QStringList>& teams, int seated)
{
    Form().ui_singleTeamsInMatch->setValue(int(teams.size()));
    Form().ui_singleActiveQuizzers->setValue(seated);
    Form().ui_singleSeatQuizzers->setChecked(true);
    for (int t = 1; t <= 4; ++t) {
        const QStringList entry = size_t(t) <= teams.size() ? teams[size_t(t - 1)] : QStringList();
        Form().findChild<QLineEdit*>(QStringLiteral("ui_singleT%1").arg(t))->setText(entry.value(0));
        for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q)
            Form().findChild<QLineEdit*>(QStringLiteral("ui_singleT%1Q%2").arg(t).arg(q))->setText(entry.value(q));
    }
    Form().Engine()->StartSingleMatch();
    QCOMPARE(gSS->GetTotalEvents(), 0);
}

qint32 tst_VarnekSeatingDrag::SeatedID(int team, int seat) const
{
    return gSeats->GetQuizzerOccupied(team, seat) ? gSeats->GetQuizzerID(team, seat) : 0;
}

void tst_VarnekSeatingDrag::refusalsLeaveEverythingAsItWas_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("second sub-in in one timeout") << "subbed"
                                                  << "Only one substitution allowed per timeout.";
    QTest::newRow("quizzed out") << "out"
                                 << "Quizzer may not be seated.";
    QTest::newRow("one question to sit") << "sit1"
                                         << "Quizzer must sit out for 1 more question.";
    QTest::newRow("three questions to sit") << "sit3"
                                            << "Quizzer must sit out for 3 more questions.";
    QTest::newRow("no timeout since the question") << "question"
                                                   << "Substitutions require a timeout.";
}

// One substitution per timeout and subs only in a timeout, as the Nazarene rules have it.
void tst_VarnekSeatingDrag::refusalsLeaveEverythingAsItWas()
{
    QFETCH(QString, state);
    QFETCH(QString, refusal);
    Open("Nazarene");
    Start({{"Eagles", "Ann", "Ben", "Cal", "Dee", "Eve"}, {"Hawks", "Fay", "Gus", "Hal", "Ida"}}, 3);
    gSS->AddQuestionNoAttemptEvent();
    gSS->AddTimeoutEvent(1, gSeats->GetTeamID(1));
    if (state == "subbed") {
        Bench(1)->setCurrentItem(Bench(1)->topLevelItem(0)); // Dee
        QVERIFY(Drop(Seat(1, 1), Bench(1)));
        QCOMPARE(SeatedID(1, 1), 4);
        QVERIFY(Dialogs().Requests().isEmpty());
    }
    if (state == "question")
        gSS->AddQuestionNoAttemptEvent();
    TQuizzer& eve = gSS->GetTeam(1).GetQuizzer(5);
    eve.SetQsLeftToSit(state == "out" ? 1001 : state == "sit1" ? 1 : state == "sit3" ? 3 : 0);
    const qint32 events = gSS->GetTotalEvents();
    const QStringList bench = Names(Bench(1));
    const QStringList active = Names(Active(1));
    Bench(1)->setCurrentItem(Bench(1)->findItems("Eve", Qt::MatchExactly).value(0));
    QVERIFY(Drop(Seat(1, 2), Bench(1)));
    QCOMPARE(Dialogs().Texts(), QStringList{refusal});
    QCOMPARE(Dialogs().Requests().first().type, mtInformation);
    QCOMPARE(gSS->GetTotalEvents(), events);
    QCOMPARE(Names(Bench(1)), bench);
    QCOMPARE(Names(Active(1)), active);
    QCOMPARE(SeatedID(1, 2), 2);
}

void tst_VarnekSeatingDrag::lineUpRecordsNothingLaterDropsRecordSubstitutions()
{
    Open("Practice");
    Start({{"Eagles", "Ann", "Ben", "Cal"}, {"Hawks", "Fay", "Gus"}}, 2);
    // Before the first event the drop only changes the line-up: Cal for Ann.
    Bench(1)->setCurrentItem(Bench(1)->topLevelItem(0));
    QVERIFY(Drop(Seat(1, 1), Bench(1)));
    QCOMPARE(SeatedID(1, 1), 3);
    QCOMPARE(Names(Active(1)), QStringList({"Cal#3", "Ben#2"}));
    QCOMPARE(Names(Bench(1)), QStringList{"Ann#1"});
    QCOMPARE(gSS->GetTotalEvents(), 0);

    gSS->AddQuestionNoAttemptEvent();
    Bench(1)->setCurrentItem(Bench(1)->topLevelItem(0));
    QVERIFY(Drop(Seat(1, 2), Bench(1)));
    QVERIFY(Dialogs().Requests().isEmpty());
    QCOMPARE(gSS->GetTotalEvents(), 3);
    QCOMPARE(gSS->GetEvent(2).GetEventType(), seSubOut);
    QCOMPARE(gSS->GetEvent(3).GetEventType(), seSubIn);
    QCOMPARE(SeatedID(1, 2), 1);
    QCOMPARE(gSS->GetTeam(1).GetQuizzer(2).GetSeatNum(), qint8(-1));
    QCOMPARE(Names(Active(1)), QStringList({"Cal#3", "Ann#1"}));
    QCOMPARE(Names(Bench(1)), QStringList{"Ben#2"});
}

// The single-match page lets two quizzers of a team share a name.
void tst_VarnekSeatingDrag::namesakesAreToldApartByTheirID()
{
    Open("Practice");
    Start({{"Eagles", "Sam", "Ann", "Sam"}, {"Hawks", "Fay"}}, 1);
    QCOMPARE(SeatedID(1, 1), 1);
    gSS->GetTeam(1).GetQuizzer(1).SetQsLeftToSit(3); // the seated Sam; the bench Sam may play
    Bench(1)->setCurrentItem(Bench(1)->topLevelItem(1));
    QVERIFY(Drop(Seat(1, 2), Bench(1)));
    QVERIFY(Dialogs().Requests().isEmpty());
    QCOMPARE(SeatedID(1, 2), 3);
    QCOMPARE(Names(Active(1)), QStringList({"Sam#1", "Sam#3"}));

    // The second Sam's row goes back to the bench from his own seat.
    Active(1)->setCurrentItem(Active(1)->topLevelItem(1));
    QVERIFY(Drop(Bench(1), Active(1)));
    QCOMPARE(SeatedID(1, 1), 1);
    QCOMPARE(SeatedID(1, 2), 0);
    QCOMPARE(Names(Active(1)), QStringList{"Sam#1"});
    QCOMPARE(Names(Bench(1)), QStringList({"Ann#2", "Sam#3"}));
}

void tst_VarnekSeatingDrag::pictureOnItsActiveListGoesToTheBench()
{
    Open("Practice");
    Start({{"Eagles", "Ann", "Ben"}, {"Hawks", "Fay"}}, 2);
    QVERIFY(!Drop(Active(2), Seat(1, 1))); // another team's list
    QVERIFY(Drop(Active(1), Seat(1, 1)));
    QCOMPARE(SeatedID(1, 1), 0);
    QCOMPARE(Names(Active(1)), QStringList{"Ben#2"});
    QCOMPARE(Names(Bench(1)), QStringList{"Ann#1"});
    QCOMPARE(gSS->GetTotalEvents(), 0);
}

void tst_VarnekSeatingDrag::lastQuizzerOffDisablesArm()
{
    Open("Practice");
    Start({{"Eagles", "Ann", "Ben"}, {"Hawks", "Fay"}}, 1);
    QVERIFY(Form().ui_ButtonArm->isEnabled());
    QVERIFY(Drop(Bench(1), Seat(1, 1)));
    QVERIFY(Form().ui_ButtonArm->isEnabled());
    QVERIFY(Drop(Bench(2), Seat(2, 1)));
    QVERIFY(!Form().ui_ButtonArm->isEnabled());
    QCOMPARE(Form().ui_ButtonArm->text(), "Place quizzers");
    Bench(2)->setCurrentItem(Bench(2)->topLevelItem(0));
    QVERIFY(Drop(Seat(2, 1), Bench(2)));
    QVERIFY(Form().ui_ButtonArm->isEnabled());
}

void tst_VarnekSeatingDrag::scorePanelsAcceptOnlyTeamsInPlay_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("panel 1 on panel 2") << "panel1" << 2 << true << true;
    QTest::newRow("team 2's name label on panel 1") << "name2" << 1 << true << true;
    QTest::newRow("panel on itself") << "panel1" << 1 << true << false;
    QTest::newRow("panel of a team not in the match") << "panel3" << 1 << false << false;
    QTest::newRow("seat picture") << "seat1" << 2 << false << false;
    QTest::newRow("jump-order label") << "order1" << 2 << false << false;
}

void tst_VarnekSeatingDrag::scorePanelsAcceptOnlyTeamsInPlay()
{
    QFETCH(QString, source);
    QFETCH(int, target);
    QFETCH(bool, accepted);
    QFETCH(bool, swapped);
    Open("Practice");
    Start({{"Eagles", "Ann"}, {"Hawks", "Fay"}}, 1);
    const int t = source.right(1).toInt();
    const QWidget* from = source.startsWith("panel")  ? static_cast<QWidget*>(Team(t).scorePanel)
                          : source.startsWith("name") ? static_cast<QWidget*>(Team(t).name)
                          : source.startsWith("seat") ? static_cast<QWidget*>(Seat(t, 1))
                                                      : static_cast<QWidget*>(Team(t).orderLabels[0]);
    QCOMPARE(Drop(Team(target).scorePanel, from), accepted);
    QCOMPARE(gSeats->GetTeamID(1), swapped ? 2 : 1);
    QCOMPARE(Form().Engine()->TeamVisual(1).scorePanel, Team(swapped ? 2 : 1).scorePanel);
    QCOMPARE(gSS->GetTotalEvents(), 0); // before the first event a swap is part of the start
}

void tst_VarnekSeatingDrag::swapMovesTheTeamsControlsAndIsRecorded()
{
    Open("Practice");
    Start({{"Eagles", "Ann", "Ben"}, {"Hawks", "Fay", "Gus"}}, 1);
    Form().Engine()->SetTeamScore(1, 40);
    gSS->AddQuestionNoAttemptEvent();
    const int left1 = Team(1).teamPanel->x();
    const int left2 = Team(2).teamPanel->x();
    const TColor color1 = Team(1).scorePanel->GetColor();
    QVERIFY(Drop(Team(1).scorePanel, Team(2).scorePanel));
    QCOMPARE(gSS->GetTotalEvents(), 2);
    QCOMPARE(gSS->LastEvent().GetEventType(), seSwapTeams);
    QCOMPARE(gSS->GetSwappedTeamNum(1), 2);
    // Eagles' panel, seats, lists, score and colour stand together in the second place now.
    QCOMPARE(Team(1).teamPanel->x(), left2);
    QCOMPARE(Team(2).teamPanel->x(), left1);
    const TTeamVisualControls& second = Form().Engine()->TeamVisual(2);
    QCOMPARE(second.scorePanel, Team(1).scorePanel);
    QCOMPARE(second.activeList, Active(1));
    QCOMPARE(second.seatImage[0], Seat(1, 1));
    QCOMPARE(Team(1).score->text(), "40");
    QCOMPARE(Team(1).scorePanel->GetColor(), color1);
    QCOMPARE(gSeats->GetTeamID(2), 1);
    QCOMPARE(gSS->GetTeamFromSeats(2).GetName(), "Eagles");

    // Eagles' bench name still goes onto Eagles' seat where they stand now.
    Bench(1)->setCurrentItem(Bench(1)->topLevelItem(0));
    QVERIFY(Drop(Seat(1, 2), Bench(1)));
    QCOMPARE(SeatedID(2, 2), 2);
    QCOMPARE(gSS->LastEvent().GetEventType(), seSubIn);
    QCOMPARE(Names(Active(1)), QStringList({"Ann#1", "Ben#2"}));

    // The menus opened over Eagles' panel and seat are Eagles' menus, in their new place.
    TMatchControl& engine = *Form().Engine();
    for (QWidget* control : {static_cast<QWidget*>(Team(1).scorePanel), static_cast<QWidget*>(Seat(1, 1))}) {
        engine.SetMousedOverTeamNum(0);
        QTest::mousePress(control, Qt::RightButton);
        Form().Scoreboard().teamPopup->hide();
        Form().Scoreboard().quizzerPopup->hide();
        QCOMPARE(engine.GetMousedOverTeamNum(), 2);
    }
    // Eagles' starting score is set in the editor on Eagles' panel.
    QTest::mousePress(Team(1).scorePanel, Qt::RightButton);
    Form().Scoreboard().teamPopup->hide();
    engine.OnClickMenuTeamStartingScore();
    QVERIFY(Team(1).scoreStartPanel->isVisibleTo(Team(1).scorePanel));
    QVERIFY(!Team(2).scoreStartPanel->isVisibleTo(Team(2).scorePanel));
    QCOMPARE(Team(1).scoreStartSpin->value(), gSS->GetTeamScoreFromSeats(2));
    Team(1).scoreStartSpin->setValue(70);
    QCOMPARE(gSS->GetTeamScoreFromSeats(2), 70);
    QCOMPARE(Team(1).score->text(), "70");
    QCOMPARE(Team(2).score->text(), "0");
    QTest::mouseClick(Team(1).scoreStartBtn, Qt::LeftButton);
    QVERIFY(!Team(1).scoreStartPanel->isVisibleTo(Team(1).scorePanel));
    QVERIFY(Team(1).eft->isVisibleTo(Team(1).scorePanel));
}

void tst_VarnekSeatingDrag::pressForcesAJumpOnlyWhileJumpsAreTaken_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("toCollect");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("badPads"); // pads 1..n flagged bad
    QTest::addColumn<bool>("jumps");
    QTest::newRow("unarmed") << int(osUnArmed) << 1 << true << 0 << false;
    QTest::newRow("armed, active") << int(osArmed) << 1 << true << 0 << true;
    QTest::newRow("armed, inactive") << int(osArmed) << 1 << false << 0 << false;
    QTest::newRow("jumped, collecting two") << int(osJumped) << 2 << false << 0 << true;
    QTest::newRow("unarmed, collecting two") << int(osUnArmed) << 2 << true << 0 << false;
    QTest::newRow("awaiting captain, collecting two") << int(osAwaitingCaptain) << 2 << true << 0 << false;
    QTest::newRow("first pad bad") << int(osArmed) << 1 << true << 1 << true;
    QTest::newRow("past the good pads") << int(osArmed) << 1 << true << 4 << false;
}

void tst_VarnekSeatingDrag::pressForcesAJumpOnlyWhileJumpsAreTaken()
{
    QFETCH(int, state);
    QFETCH(int, toCollect);
    QFETCH(bool, active);
    QFETCH(int, badPads);
    QFETCH(bool, jumps);
    Open("Practice");
    Start({{"Eagles", "Ann", "Ben"}, {"Hawks", "Fay"}}, 2);
    TMatchControl& mc = *Form().Engine();
    gSeats->SetQuizzerActive(1, 2, active);
    for (int sw = 1; sw <= badPads; ++sw)
        Form().Driver()->SetBadSwitch(1, sw, true);
    Form().Driver()->SetJumpsToCollect(toCollect);
    mc.SetOperatingState(TOperatingState(state));
    fTrace.clear();
    QTest::mousePress(Seat(1, 2), Qt::LeftButton);
    QCOMPARE(mc.GetMousedOverTeamNum(), 1);
    QCOMPARE(mc.GetMousedOverSeat(), 2);
    QCOMPARE(fTrace.contains("TMainForm.HandleJump"), jumps);
    // The box's bit comes back as the pressed picture's seat: a bad pad is skipped both ways.
    for (int seat = 1; seat <= MAX_SEATS_PER_TEAM; ++seat)
        QCOMPARE(Form().Driver()->GetSeatStatusPhysical(1, seat), jumps && seat == 2);
    QTest::mouseRelease(Seat(1, 2), Qt::LeftButton);

    // The right button only tells the menus whose picture it was.
    fTrace.clear();
    QTest::mousePress(Seat(2, 1), Qt::RightButton);
    QCOMPARE(mc.GetMousedOverTeamNum(), 2);
    QCOMPARE(mc.GetMousedOverSeat(), 1);
    QVERIFY(!fTrace.contains("TMainForm.HandleJump"));
}

QTEST_MAIN(tst_VarnekSeatingDrag)
#include "tst_VarnekSeatingDrag.moc"
