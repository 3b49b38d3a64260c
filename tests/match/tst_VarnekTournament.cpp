// The match program's tournament page as the room's quizmaster uses it: the sample schedule in a
// temporary program folder, the whole window over the fake seat box, scripted dialogs and fake
// sound: playing the selected match, the Play button by match state, the next match of the room,
// the next-round reminder at fixed times, the results written at match end and their export.
#include "StandInProgram.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "tournament/ResultsReader.h"
#include "tournament/ScheduleMatches.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray SampleSchedule()
{
    return TStandInProgram::BuiltFile(QStringLiteral("Schedules/Sample.schedule.xml"));
}

QStringList TeamNames()
{
    QStringList names;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        names << gSS->GetTeam(t).GetName();
    return names;
}

} // namespace

class tst_VarnekTournament : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playButtonPlaysTheSelectedMatch();
    void finishedMatchWritesTheResultsFiles();
    void matchKilledRightAfterItsEndIsKept();
    void matchNamingNoTeamIsRefused_data();
    void matchNamingNoTeamIsRefused();
    void nothingPlaysWithoutASelectedRow();
    void unreadableScheduleAtStartUp();
    void nextNoncompletedMatchOfTheRoom();
    void interruptedMatchResumesAtStartUp();
    void reminderAtFixedTimes_data();
    void reminderAtFixedTimes();
    void reminderFinalRounds();
    void exportNamesTheRoom();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    void Open(const QByteArray& schedule);
    void OpenWindow();
    void PlayAt(qint32 round, qint32 room);
    void Finish();                         // ends the match and lets the delayed save run
    void Start(qint32 round, qint32 room); // a match with one event, kept in the store
    QPushButton* PlayButton() const { return Form().ui_tournamentPlayMatchBTN; }

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_VarnekTournament::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekTournament::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    QDir().mkpath(Folder().File(QStringLiteral("Schedules")));
}

void tst_VarnekTournament::cleanup()
{
    fRig.reset();
}

// The window on whatever screen it opens on, its driver running as the program's does.
void tst_VarnekTournament::OpenWindow()
{
    auto options = TVarnekWindowRig::TOptions::AsProgram();
    options.screen = QRect();
    fRig->Open(options);
}

// The settings file names no schedule of its own; the test's schedule is loaded through the list.
void tst_VarnekTournament::Open(const QByteArray& schedule)
{
    Folder().WriteFile(QStringLiteral("Schedules/Spring.schedule.xml"), schedule);
    OpenWindow();
    QVERIFY(gSchedule);
    gSchedule->Load(QStringLiteral("Spring"));
    QCOMPARE(Form().ui_tournamentSchedule->currentText(), QStringLiteral("Spring"));
    QCOMPARE(gSSs->GetSaveFile(), TScoresheets::StoreFileName(QStringLiteral("Spring")));
}

void tst_VarnekTournament::PlayAt(qint32 round, qint32 room)
{
    fRig->SelectScheduled(round, room);
    PlayButton()->click();
}

void tst_VarnekTournament::Finish()
{
    fRig->EndMatch();
    fRig->SaveResults();
}

void tst_VarnekTournament::Start(qint32 round, qint32 room)
{
    PlayAt(round, room);
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    QVERIFY(gSSs->TransferCurrentScoresheetToStoredEvents(round, room));
}

void tst_VarnekTournament::playButtonPlaysTheSelectedMatch()
{
    Open(SampleSchedule());
    fRig->SelectScheduled(1, 1);
    QCOMPARE(PlayButton()->text(), QStringLiteral("PLAY selected match"));
    QCOMPARE(PlayButton()->property("tag").toInt(), int(pbmPlay));
    QVERIFY(PlayButton()->isEnabled());
    QCOMPARE(Form().ui_tournamentAssignTeamsGB->title(), QStringLiteral("Match full."));
    QCOMPARE(Form().ui_tournamentAssignTeamsListBox->count(), 0);

    PlayButton()->click();
    QVERIFY(gMC->GetTournamentMode());
    QCOMPARE(gMC->GetTournamentRound(), 1);
    QCOMPARE(gMC->GetTournamentRoom(), 1);
    QCOMPARE(gMC->GetMatchStatus(), msInProgress);
    QCOMPARE(TeamNames(), QStringList({"Lakeside Anchors", "Millbrook Millers", "Millbrook Otters"}));
    QVERIFY(gSS->GetTeam(1).GetTotalQuizzers() > 0);
    QCOMPARE(Form().ui_PagerMain->currentWidget(), Form().ui_PageScoreboard);

    fRig->SelectScheduled(1, 1);
    QCOMPARE(PlayButton()->text(), QStringLiteral("Match IN PROGRESS"));
    QVERIFY(!PlayButton()->isEnabled());
    fRig->SelectScheduled(1, 2);
    QCOMPARE(PlayButton()->text(), QStringLiteral("PLAY selected match"));
    QVERIFY(PlayButton()->isEnabled());

    // A team taken out of a match is offered again, but not one already playing that round.
    gSchedule->GetMatches().GetMatch(2, 1).teams = 2;
    gSchedule->GetMatches().GetMatch(2, 1).teamID[3] = -1;
    fRig->SelectScheduled(2, 1);
    QCOMPARE(Form().ui_tournamentAssignTeamsListBox->count(), 1);
    QCOMPARE(Form().ui_tournamentAssignTeamsListBox->item(0)->text(), QStringLiteral("Cedar Hollow Sparrows"));
    QCOMPARE(Form().ui_tournamentAssignTeamsGB->title(), QStringLiteral("Available (1). Drag into match."));
}

// At the match's end the results go beside the schedule at once and the store 3 s later; the
// command centre's reader takes the results back, the page shows the match complete, and the
// Play button reviews it.
void tst_VarnekTournament::finishedMatchWritesTheResultsFiles()
{
    Open(SampleSchedule());
    PlayAt(1, 2);
    const QString results = Folder().File(QStringLiteral("Schedules/Spring.results.xml"));
    QVERIFY(!QFile::exists(results));
    Finish();
    QVERIFY(QFile::exists(results));
    QVERIFY(QFile::exists(Folder().File(QStringLiteral("Schedules/Spring.results"))));
    TScheduleMatches read;
    TResultsReader::Read(results, read);
    const TScheduleMatch& match = read.GetMatch(1, 2);
    QList<qint32> ids;
    for (int k = 1; k <= 3; ++k)
        ids << match.teamData[k].id;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<qint32>({1, 2, 3}));

    fRig->SelectScheduled(1, 2);
    QCOMPARE(PlayButton()->text(), QStringLiteral("REVIEW selected match"));
    QCOMPARE(PlayButton()->property("tag").toInt(), int(pbmReview));
    QVERIFY(Form().ui_tournamentMatchesListBox->item(0)->text().contains(QStringLiteral("COMPLETE")));
    QCOMPARE(gSchedule->GetRoomOfSchedule(), 2);

    // A second run of the program finds the stored match.
    fRig->Close();
    Open(SampleSchedule());
    QCOMPARE(gSSs->GetMatchStatus(1, 2), msComplete);
}

// The resume file goes at the match's end, so the room's store must hold the match by then: a
// program killed before the delayed save came round would otherwise play the match again.
void tst_VarnekTournament::matchKilledRightAfterItsEndIsKept()
{
    Open(SampleSchedule());
    PlayAt(1, 2);
    fRig->EndMatch();
    QVERIFY(!gSS->ResumeFileExists());
    fRig->Close(); // the window gone without its close, as by a kill
    Open(SampleSchedule());
    QCOMPARE(gSSs->GetMatchStatus(1, 2), msComplete);
}

void tst_VarnekTournament::matchNamingNoTeamIsRefused_data()
{
    QTest::addColumn<QString>("team");
    QTest::newRow("deleted team") << "9";
    QTest::newRow("team 0") << "0";
}

void tst_VarnekTournament::matchNamingNoTeamIsRefused()
{
    QFETCH(QString, team);
    QByteArray xml = SampleSchedule();
    xml.replace("room=\"1\" team1=\"4\"", "room=\"1\" team1=\"" + team.toLatin1() + "\"");
    Open(xml);
    Dialogs().Clear();
    PlayAt(1, 1);
    QCOMPARE(Dialogs().Requests().size(), 1);
    QVERIFY(Dialogs().Requests()[0].text.contains(QStringLiteral("names a team that is not in the tournament")));
    QVERIFY(!gMC->GetTournamentMode());
}

void tst_VarnekTournament::nothingPlaysWithoutASelectedRow()
{
    Open(SampleSchedule());
    Form().ui_tournamentMatchesListBox->setCurrentRow(-1);
    gSchedule->EnableMatchButtons();
    QVERIFY(!PlayButton()->isEnabled());
    gSchedule->PlayMatchClick();
    QVERIFY(!gMC->GetTournamentMode());
    QCOMPARE(Form().ui_tournamentAssignTeamsListBox->count(), 0);
}

// A schedule that the settings name but whose file cannot be read is refused with the reader's
// message at start-up; the program starts without it.
void tst_VarnekTournament::unreadableScheduleAtStartUp()
{
    Folder().WriteFile(QStringLiteral("Schedules/Spring.schedule.xml"),
                       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<members><divisions total=\"1\" "
                       "rooms=\"1\"><division id=\"1\"><teamsInMatch>two</teamsInMatch></division></divisions>"
                       "</members>\r\n");
    const QString ini = TVarnekWindowRig::IniName();
    Folder().WriteFile(ini, "[MatchStatus]\r\nTournamentName=Spring\r\n");
    OpenWindow();
    QVERIFY(Form().Initialized());
    QCOMPARE(Dialogs().Texts(), QStringList{QStringLiteral("'two' is not a valid integer value")});
    QVERIFY(gSchedule->GetScheduleName().isEmpty());
}

// Room 1 has two complete matches, room 2 two started ones: room 1 wins the tie and plays its
// first round not complete; round 3 of room 1 holds no match and is passed over.
void tst_VarnekTournament::nextNoncompletedMatchOfTheRoom()
{
    QByteArray xml = SampleSchedule();
    xml.replace("<match id=\"301\" room=\"1\" team1=\"6\" team2=\"3\" team3=\"4\"/>", "");
    Open(xml);
    gSchedule->PlayNextNoncompletedMatch();
    QVERIFY(!gMC->GetTournamentMode());
    QCOMPARE(gMC->GetMatchStatus(), msNotStarted);
    QCOMPARE(gSchedule->GetRoomOfSchedule(), 0);

    Start(1, 2);
    Start(2, 2);
    for (qint32 round : {1, 2}) {
        PlayAt(round, 1);
        Finish();
    }
    QCOMPARE(gSchedule->GetRoomOfSchedule(), 1);
    // The room's next match after round 2, as the ARM button asks for it, is round 4.
    QVERIFY(gSchedule->SelectPlayableRow(2));
    QCOMPARE(Form().ui_tournamentMatchesListBox->currentRow(), 3);
    Form().ui_tournamentMatchesListBox->setCurrentRow(0);
    gSchedule->PlayNextNoncompletedMatch();
    QCOMPARE(gMC->GetTournamentRoom(), 1);
    QCOMPARE(gMC->GetTournamentRound(), 4);
    QCOMPARE(Form().ui_tournamentRoomTabSet->currentIndex(), 0);
    QCOMPARE(Form().ui_tournamentMatchesListBox->currentRow(), 3);
    QCOMPARE(TeamNames(), QStringList({"Cedar Hollow Owls", "Millbrook Otters", "Cedar Hollow Sparrows"}));
}

// A tournament match left by closing the program comes back at the next start, where it stood.
void tst_VarnekTournament::interruptedMatchResumesAtStartUp()
{
    Open(SampleSchedule());
    PlayAt(1, 2);
    gSS->AddQuestionEvent(1, 1, 1, gSeats->GetQuizzerID(1, 1), asAnswerWasCorrect, naNew);
    gSS->AddQuestionEvent(2, 2, 1, gSeats->GetQuizzerID(2, 1), asAnswerWasCorrect, naNew);
    const QStringList names = TeamNames();
    gMC->SetTournamentName(QStringLiteral("Spring")); // as choosing it in the list does
    Form().close();
    fRig->Close();
    QVERIFY(QFile::exists(Folder().File(QStringLiteral("Varnek.resume"))));

    OpenWindow();
    Dialogs().Clear();
    Dialogs().Answer(mrYes);
    Form().nv_TimerAfterCreateTimer();
    QVERIFY2(Dialogs().Texts().value(0).contains(QStringLiteral("resume that match")),
             qPrintable(Dialogs().Texts().join('|')));
    QVERIFY(gMC->GetTournamentMode());
    QCOMPARE(gMC->GetTournamentRound(), 1);
    QCOMPARE(gMC->GetTournamentRoom(), 2);
    QCOMPARE(gSS->GetTotalEvents(), 2);
    QCOMPARE(TeamNames(), names);
    QCOMPARE(gSS->GetTeamScore(1), 20);
    QCOMPARE(gSS->GetTeamScore(2), 20);
}

void tst_VarnekTournament::reminderAtFixedTimes_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blinks");
    QTest::newRow("before the round") << false << "08:59:30"
                                      << "Round starts in 00:30" << false;
    QTest::newRow("hours ahead") << false << "06:58:00"
                                 << "Round starts in 02:02:00" << false;
    QTest::newRow("round late") << false << "09:10:00"
                                << "Running behind (10:00)" << true;
    QTest::newRow("next round ahead") << true << "09:10:00"
                                      << "Next round in 20:00" << false;
    QTest::newRow("next round late") << true << "09:35:00"
                                     << "Running behind (05:00)" << true;
}

void tst_VarnekTournament::reminderAtFixedTimes()
{
    QFETCH(bool, started);
    QFETCH(QString, now);
    QFETCH(QString, text);
    QFETCH(bool, blinks);
    Open(SampleSchedule());
    gSchedule->SetClock([now] { return QTime::fromString(now, QStringLiteral("hh:mm:ss")); });
    fRig->SelectScheduled(1, 1);
    if (started)
        Start(1, 1);
    auto* label = Form().findChild<QLabel*>(QStringLiteral("ui_ClockNextMatch"));
    QVERIFY(label);
    const QColor grey(0x80, 0x80, 0x80);
    const QColor red(255, 0, 0);
    // One call a second: a late text turns red and grey by turns, any other stays grey.
    QList<QColor> colors;
    for (int second = 0; second < 4; ++second) {
        QCOMPARE(gSchedule->GetNextMatchStr(label), text);
        colors << label->palette().color(QPalette::WindowText);
    }
    QVERIFY(!label->isHidden());
    if (blinks) {
        QCOMPARE(colors.mid(1), colors[1] == red ? QList<QColor>({red, grey, red}) : QList<QColor>({grey, red, grey}));
    } else {
        QCOMPARE(colors, QList<QColor>({grey, grey, grey, grey}));
    }

    Form().ui_tournamentShowNextMatchReminder->setChecked(false);
    gSchedule->GetNextMatchStr(label);
    QVERIFY(label->isHidden());
}

void tst_VarnekTournament::reminderFinalRounds()
{
    Open(SampleSchedule());
    auto* label = Form().findChild<QLabel*>(QStringLiteral("ui_ClockNextMatch"));
    QTableWidget* grid = Form().ui_matchTimesGrid;
    PlayAt(2, 1);
    grid->item(3, MATCHTIMES_COLUMN_DATE)->setText(QStringLiteral("05/03/2026"));
    QCOMPARE(gSchedule->GetNextMatchStr(label), QStringLiteral("Final round of day"));
    PlayAt(4, 1);
    QCOMPARE(gSchedule->GetNextMatchStr(label), QStringLiteral("Final round")); // round 5's time was filled in
    QVERIFY(!label->isHidden());
    grid->item(5, MATCHTIMES_COLUMN_TIME)->setText(QString());
    gSchedule->GetNextMatchStr(label);
    QVERIFY(label->isHidden());
}

// The file name proposed carries the room with the most complete matches; files that do not
// exist are not copied, and the shutter sounds either way.
void tst_VarnekTournament::exportNamesTheRoom()
{
    QByteArray xml = SampleSchedule();
    xml.replace("room=\"2\"", "room=\"3\"").replace("rooms=\"2\"", "rooms=\"3\"");
    Open(xml);
    const QString target = Folder().File(QStringLiteral("out/room"));
    QDir().mkpath(Folder().File(QStringLiteral("out")));
    fRig->Audio().Clear();
    Dialogs().Clear();
    Dialogs().Answer(mrOk, target);
    Form().ui_tournamentExportResultsBTN->click();
    QCOMPARE(Dialogs().Requests().size(), 1);
    QCOMPARE(Dialogs().Requests()[0].caption, QStringLiteral("Export Results"));
    QCOMPARE(Dialogs().Requests()[0].text, QStringLiteral("Spring-000"));
    // The store was made empty as the schedule was taken; no results file exists yet.
    QCOMPARE(QDir(Folder().File(QStringLiteral("out"))).entryList(QDir::Files), QStringList({"room.results"}));
    QCOMPARE(fRig->Audio().Played().size(), 1);
    QCOMPARE(fRig->Audio().Played()[0], StandInSound(QStringLiteral("shutter.wav")));

    PlayAt(1, 3);
    Finish();
    Dialogs().Clear();
    Dialogs().Answer(mrOk, target);
    Form().ui_tournamentExportResultsBTN->click();
    QCOMPARE(Dialogs().Requests()[0].text, QStringLiteral("Spring-003"));
    QCOMPARE(Folder().ReadFile(QStringLiteral("out/room.results")),
             Folder().ReadFile(QStringLiteral("Schedules/Spring.results")));
    QCOMPARE(Folder().ReadFile(QStringLiteral("out/room.results.xml")),
             Folder().ReadFile(QStringLiteral("Schedules/Spring.results.xml")));
}

QTEST_MAIN(tst_VarnekTournament)
#include "tst_VarnekTournament.moc"
