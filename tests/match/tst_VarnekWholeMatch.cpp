// A whole tournament match as the room's quizmaster plays it, in the real match window over the
// fake seat box: the schedule chosen and its match started from the tournament page, quizzers
// dragged onto the seats and captains chosen from the quizzer menu, the seats armed with the space
// bar and the ARM button, jumps reported by the box, rulings clicked on the panel, and fouls,
// time-outs and a challenge from the team menu. The same script is played once straight through
// and once with the window closed mid-match and the match resumed in a new window.
#include "FakeHid.h"
#include "MatchRig.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/SeatboxProtocol.h"
#include "tournament/ResultsReader.h"
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kSchedule = QStringLiteral("Harvest");

// Three teams of four in one room and two rounds.
QByteArray ScheduleXml()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<members>\n"
                     "  <churches>\n    <church id=\"1\">Elm Street Chapel</church>\n  </churches>\n"
                     "  <teams>\n"
                     "    <team id=\"1\" div=\"1\" abbrev=\"ELK\">Elks</team>\n"
                     "    <team id=\"2\" div=\"1\" abbrev=\"FOX\">Foxes</team>\n"
                     "    <team id=\"3\" div=\"1\" abbrev=\"OWL\">Owls</team>\n"
                     "  </teams>\n"
                     "  <divisions total=\"1\" rooms=\"1\">\n    <division id=\"1\">\n      <name>Seniors</name>\n"
                     "      <teamsInMatch>3</teamsInMatch>\n      <perfectRoundRobins>F</perfectRoundRobins>\n"
                     "      <fixedMatches>1</fixedMatches>\n      <useAllRooms>T</useAllRooms>\n"
                     "      <shareRooms>0</shareRooms>\n      <totalSharing>0</totalSharing>\n"
                     "    </division>\n  </divisions>\n"
                     "  <quizzers>\n";
    for (int q = 1; q <= 12; ++q)
        xml += "    <quizzer id=\"" + QByteArray::number(q) + "\">\n      <teamID>" +
               QByteArray::number((q - 1) / 4 + 1) + "</teamID>\n      <churchID>1</churchID>\n      <firstname>Q" +
               QByteArray::number(q) + "</firstname>\n      <lastname>Team" + QByteArray::number((q - 1) / 4 + 1) +
               "</lastname>\n      <gender>F</gender>\n      <rookieYear>2024</rookieYear>\n    </quizzer>\n";
    xml += "  </quizzers>\n  <schedule>\n    <round id=\"1\" date=\"05/02/2026\" time=\"09:00 AM\">\n"
           "      <match id=\"101\" room=\"1\" team1=\"1\" team2=\"2\" team3=\"3\"/>\n    </round>\n"
           "    <round id=\"2\" date=\"05/02/2026\" time=\"09:30 AM\">\n"
           "      <match id=\"201\" room=\"1\" team1=\"3\" team2=\"1\" team3=\"2\"/>\n    </round>\n"
           "  </schedule>\n</members>\n";
    return xml;
}

// The quizmaster's steps: "space" and "arm" arm the seats, "jump T S" is the box's report of
// team T's seat S, "rule Caption [group]" a click on the ruling panel, "team T Item" an item of the
// team menu over team T's score panel.
// clang-format off
const QStringList kScript = {
    "space", "jump 1 1", "rule Correct",                                    // Q1
    "arm",   "jump 2 2", "rule Correct",                                    // Q2
    "space", "jump 3 1", "rule Correct",                                    // Q3
    "space", "jump 2 2", "rule Correct",                                    // Q4
    "arm",   "jump 1 2", "rule Incorrect", "rule Incorrect 1", "rule Correct 2", // Q5, its bonus
    "space", "jump 2 2", "rule Correct",                                    // Q6
    "team 1 Timeout",
    "space", "jump 3 3", "rule Correct",                                    // Q7
    "space", "jump 2 2", "rule Correct",                                    // Q8: a quiz-out
    "team 3 Foul",
    "arm",   "jump 1 3", "rule Correct",                                    // Q9
    "space", "jump 3 2", "rule Correct",                                    // Q10
    "team 1 Challenge", "rule Accepted", "rule Correct",                    // Q10 an error, its bonus
    "space", "jump 1 4", "rule Correct",                                    // Q11
    "space", "jump 2 1", "rule Correct",                                    // Q12
    "arm",   "jump 3 4", "rule Correct",                                    // Q13
    "space", "jump 1 1", "rule Correct",                                    // Q14
    "space", "jump 2 3", "rule Correct",                                    // Q15
    "space", "jump 1 2", "rule Correct",                                    // Q16
    "arm",   "jump 3 3", "rule Correct",                                    // Q17
    "space", "jump 1 3", "rule Correct",                                    // Q18
    "space", "jump 2 4", "rule Correct",                                    // Q19
    "space", "jump 3 1", "rule Correct",                                    // Q20
};
// clang-format on

// What a finished run leaves: the scoresheet, one line per event, every report written to the box,
// the two results files of the schedule and what the scoreboard shows.
struct TRun
{
    QStringList dump;
    QList<QByteArray> writes;
    QByteArray results;
    QByteArray resultsXml;
    QStringList board;
    QStringList review; // after the end: the next match on ARM, then the finished one reviewed
};

// The seat commands of a run, one line per arming: the mask and the options byte with the volume
// sent with the hold (adjust), the same with the release (arm), and whether the seats were disarmed
// before the next hold. Each report is the report id, the command, then its bytes.
QStringList Armings(const QList<QByteArray>& writes)
{
    QStringList lines;
    QString mask;
    for (const QByteArray& w : writes) {
        const auto command = w.size() > 1 ? quint8(w[1]) : quint8(0);
        if (command == CMD_MASKSEATS)
            mask = QString::fromLatin1(w.mid(2, 4).toHex());
        else if (command == CMD_ADJUSTSEATS)
            lines << mask + QStringLiteral(" adjust ") + QString::fromLatin1(w.mid(2, 2).toHex());
        else if (command == CMD_ARMSEATS && !lines.isEmpty())
            lines.last() +=
                QStringLiteral(" | ") + mask + QStringLiteral(" arm ") + QString::fromLatin1(w.mid(2, 2).toHex());
        else if (command == CMD_UNARMSEATS && !lines.isEmpty() && lines.last().contains(QStringLiteral(" arm ")) &&
                 !lines.last().endsWith(QStringLiteral("unarm")))
            lines.last() += QStringLiteral(" | unarm");
    }
    return lines;
}

QString ResumeFile(TVarnekWindowRig& rig)
{
    return rig.Folder().File(QStringLiteral("Varnek.resume"));
}

} // namespace

class tst_VarnekWholeMatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlRun();
    void resumedMatchEndsAsTheControl_data();
    void resumedMatchEndsAsTheControl();

private:
    void Start(TVarnekWindowRig& rig);
    void Open(TVarnekWindowRig& rig);
    void Play(TVarnekWindowRig& rig, qsizetype from, qsizetype to);
    void Step(TVarnekWindowRig& rig, const QString& step);
    void CloseMidMatch(TVarnekWindowRig& rig, bool killed);
    void Resume(TVarnekWindowRig& rig, int answer);
    TRun Finish(TVarnekWindowRig& rig);
    QStringList Review(TVarnekWindowRig& rig);
    const TRun& Control();

    QTemporaryDir fRuntime;
    TRun fControl;
};

void tst_VarnekWholeMatch::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

// The program's own start: the resume offer runs on the first tick after the window is made.
void tst_VarnekWholeMatch::Open(TVarnekWindowRig& rig)
{
    rig.Open();
    QTRY_VERIFY(!rig.Form().nv_TimerAfterCreate->isActive());
}

// The program folder as installed, with the shipped sample schedule, and the room's schedule beside
// it; the quizmaster picks the room's schedule from the list, plays its match and seats the teams.
void tst_VarnekWholeMatch::Start(TVarnekWindowRig& rig)
{
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Schedules/Sample.schedule.xml"),
                rig.Folder().File(QStringLiteral("Schedules/Sample.schedule.xml")));
    rig.Folder().WriteFile(QStringLiteral("Schedules/") + kSchedule + QStringLiteral(".schedule.xml"), ScheduleXml());
    Open(rig);
    rig.Attach(PID_INTERFACE);
    QComboBox* schedules = rig.Form().ui_tournamentSchedule;
    schedules->setCurrentIndex(schedules->findText(kSchedule));
    QCOMPARE(rig.Form().Engine()->GetTournamentName(), kSchedule);
    rig.PlayScheduled(1, 1);
    QVERIFY(rig.Form().Engine()->GetTournamentMode());
    QCOMPARE(gSS->GetTotalTeams(), 3);
    for (qint32 t = 1; t <= 3; ++t)
        QVERIFY(rig.SeatFromBench(t, 4));
    QCOMPARE(rig.Form().ui_ButtonArm->text(), QStringLiteral("Choose Captains"));
    for (qint32 t = 1; t <= 3; ++t)
        QVERIFY(rig.ChooseCaptain(t, 1));
    QCOMPARE(rig.Form().ui_ButtonArm->text(), QStringLiteral("Press to ARM"));
    QCOMPARE(gSS->GetTotalEvents(), 0);
}

void tst_VarnekWholeMatch::Step(TVarnekWindowRig& rig, const QString& step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& verb = words[0];
    if (verb == QLatin1String("space"))
        rig.PressSpace();
    else if (verb == QLatin1String("arm"))
        rig.ClickArm();
    else if (verb == QLatin1String("jump"))
        rig.Jump(words[1].toInt(), words[2].toInt());
    else if (verb == QLatin1String("rule"))
        QVERIFY2(rig.Rule(words[1], words.value(2, QStringLiteral("1")).toInt()), qPrintable(step));
    else if (verb == QLatin1String("team"))
        QVERIFY2(rig.TeamMenu(words[1].toInt(), words[2]), qPrintable(step));
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

void tst_VarnekWholeMatch::Play(TVarnekWindowRig& rig, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to && !QTest::currentTestFailed(); ++i)
        Step(rig, kScript[i]);
}

// The results store is written 3 s after the match's end.
TRun tst_VarnekWholeMatch::Finish(TVarnekWindowRig& rig)
{
    [&] {
        QCOMPARE(rig.Form().Engine()->GetMatchStatus(), msComplete);
        QVERIFY(rig.Form().nv_TimerDelaySSsWrite->isActive());
        QVERIFY(QMetaObject::invokeMethod(rig.Form().nv_TimerDelaySSsWrite, "timeout"));
    }();
    const QString files = QStringLiteral("Schedules/") + kSchedule;
    return {TMatchRig::Dump(*gSS),
            rig.Written(),
            rig.Folder().ReadFile(files + QStringLiteral(".results")),
            rig.Folder().ReadFile(files + QStringLiteral(".results.xml")),
            rig.Board(),
            {}};
}

// After the pause at the end ARM offers the room's next match and a click plays it; the finished
// match is then reviewed from the tournament page.
QStringList tst_VarnekWholeMatch::Review(TVarnekWindowRig& rig)
{
    rig.Form().Engine()->OnMatchOverTimer();
    QStringList lines{rig.Board().value(4)};
    rig.ClickArm();
    lines << QStringLiteral("round %1:").arg(rig.Form().Engine()->GetTournamentRound());
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        lines.last() += QLatin1Char(' ') + gSS->GetTeam(t).GetName();
    rig.PlayScheduled(1, 1);
    return lines + rig.Board() + TMatchRig::Dump(*gSS);
}

const TRun& tst_VarnekWholeMatch::Control()
{
    if (fControl.dump.isEmpty()) {
        TVarnekWindowRig rig;
        Start(rig);
        Play(rig, 0, kScript.size());
        if (QTest::currentTestFailed())
            return fControl;
        fControl = Finish(rig);
        fControl.review = Review(rig);
    }
    return fControl;
}

// The scores as the rules give them; the files the command centre collects; the seats armed with
// the mask of the seats that may jump, and disarmed after each question.
void tst_VarnekWholeMatch::controlRun()
{
    const TRun& run = Control();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.dump.last(), QStringLiteral("end |  | 150,170,110 | q21 | - | 0"));
    QVERIFY(run.dump.contains(QStringLiteral("quizout | 2.2 | 20,90,50 | q9 | - | 0")));
    QVERIFY(run.dump.contains(QStringLiteral("teamfoul | 3.-1 | 20,90,40 | q9 | - | 0")));
    QVERIFY(run.dump.contains(QStringLiteral("timeout | 1.-1 | 20,60,30 | q7 | - | 0")));
    QVERIFY(run.dump.contains(QStringLiteral("appeal | 1.-1 | 40,90,40 | q11 | - | 0")));
    QVERIFY(run.dump.contains(QStringLiteral("question | 2.2 3.2 | 20,40,30 | q6 | - | 0"))); // the bonus

    QVERIFY(run.resultsXml.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
    const std::vector<TMatchResult> results = TResultsReader::Parse(run.resultsXml);
    QCOMPARE(results.size(), size_t(1));
    QCOMPARE(results[0].fRound, 1);
    QCOMPARE(results[0].fRoom, 1);
    QList<QList<qint32>> teams;
    for (const TMatchTeamStats& team : results[0].fTeams)
        teams << QList<qint32>{team.id, team.score, team.place};
    QCOMPARE(teams, (QList<QList<qint32>>{{1, 150, 2}, {2, 170, 1}, {3, 110, 3}}));
    QCOMPARE(results[0].fQuizzers.size(), size_t(12));

    // The board at the end shows the places, and the review shows them again.
    QCOMPARE(run.board.mid(3), (QStringList{"Complete **", "Next Match (disabled)"}));
    QCOMPARE(run.board[1].section(QStringLiteral(" | "), 1, 3), QStringLiteral("170 | Errors 0  Fouls 0  TOs 2 | 1st"));
    QCOMPARE(run.board[0].section(QStringLiteral(" | "), 3, 3), QStringLiteral("2nd"));
    QCOMPARE(run.board[2].section(QStringLiteral(" | "), 3, 3), QStringLiteral("3rd"));
    QStringList reviewed = run.board;
    reviewed[4] = QStringLiteral("Next Match");
    QCOMPARE(run.review, QStringList({"Next Match", "round 2: Owls Elks Foxes"}) + reviewed + run.dump);

    // Jumps to collect 1, plus $10 open-on-jump pads, $20 first jump locked, $80 pull-ups; volume 0,
    // for the interface said nothing of a buzzer. Team 2's seat 2 is masked off after its quiz-out.
    const QString full = QStringLiteral("0f0f0f00 adjust b100 | 0f0f0f00 arm b100 | unarm");
    const QString quizzedOut = QStringLiteral("0f0d0f00 adjust b100 | 0f0d0f00 arm b100 | unarm");
    QCOMPARE(Armings(run.writes), QStringList(8, full) + QStringList(12, quizzedOut));
}

// closeAt: the step before which the window is closed; resumeFrom: the step the quizmaster takes
// up again after the resume (a question not yet ruled is asked again).
void tst_VarnekWholeMatch::resumedMatchEndsAsTheControl_data()
{
    QTest::addColumn<int>("closeAt");
    QTest::addColumn<int>("resumeFrom");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("killed");
    const auto at = [](const char* step, int offset = 0) { return int(kScript.indexOf(QLatin1String(step))) + offset; };
    QTest::newRow("between questions") << at("team 3 Foul") << at("team 3 Foul") << int(mrYes) << false;
    QTest::newRow("bonus to rule") << at("rule Incorrect 1") << at("rule Incorrect 1") << int(mrYes) << false;
    QTest::newRow("time-out running") << at("team 1 Timeout", 1) << at("team 1 Timeout", 1) << int(mrYes) << false;
    QTest::newRow("seats armed") << at("jump 1 3") << at("jump 1 3", -1) << int(mrYes) << false;
    QTest::newRow("jump to rule") << at("jump 1 3", 1) << at("jump 1 3", -1) << int(mrYes) << false;
    QTest::newRow("challenge to rule") << at("rule Accepted") << at("team 1 Challenge") << int(mrYes) << false;
    QTest::newRow("declined, between questions") << at("team 3 Foul") << at("team 3 Foul") << int(mrNo) << false;
    QTest::newRow("declined, bonus to rule") << at("rule Incorrect 1") << at("rule Incorrect 1") << int(mrNo) << false;
    QTest::newRow("killed, between questions") << at("team 3 Foul") << at("team 3 Foul") << int(mrYes) << true;
    QTest::newRow("killed, bonus to rule") << at("rule Incorrect 1") << at("rule Incorrect 1") << int(mrYes) << true;
    QTest::newRow("bonus after the challenge")
        << at("rule Accepted", 1) << at("rule Accepted", 1) << int(mrYes) << false;
}

// Killed, the program leaves its files as its last save of them: the resume file after every
// event, the settings file when the match began.
void tst_VarnekWholeMatch::CloseMidMatch(TVarnekWindowRig& rig, bool killed)
{
    const QStringList played = TMatchRig::Dump(*gSS);
    if (!killed) {
        rig.Form().close();
        QVERIFY(!rig.Form().isVisible());
    }
    rig.Close();
    TScoresheet resumed(rig.Folder().Path());
    resumed.LoadFromFile(ResumeFile(rig));
    QCOMPARE(TMatchRig::Dump(resumed), played);
    const QByteArray ini = rig.Folder().ReadFile(TVarnekWindowRig::IniName());
    QVERIFY2(ini.contains("[MatchStatus]\r\nStatus=1\r\nIsTournament=1\r\nTournamentName=Harvest\r\n"
                          "TournamentRoom=1\r\nTournamentRound=1\r\n"),
             ini.constData());
}

// Declined, the match comes back all the same: the tournament page takes it up from the room's
// stored scoresheets, which the close brought up to date.
void tst_VarnekWholeMatch::Resume(TVarnekWindowRig& rig, int answer)
{
    rig.Dialogs().Clear();
    rig.Dialogs().Answer(answer);
    Open(rig);
    rig.Poll();
    QCOMPARE(rig.Dialogs().Texts(),
             QStringList{"Data for a match in progress exists. Would you like to resume that match?"});
    QCOMPARE(rig.Dialogs().Requests().first().caption, QStringLiteral("Resume match?"));
    QVERIFY(rig.Form().Engine()->GetTournamentMode());
}

void tst_VarnekWholeMatch::resumedMatchEndsAsTheControl()
{
    QFETCH(int, closeAt);
    QFETCH(int, resumeFrom);
    QFETCH(int, answer);
    QFETCH(bool, killed);
    const TRun& control = Control();
    QVERIFY(!QTest::currentTestFailed());
    TVarnekWindowRig rig;
    Start(rig);
    Play(rig, 0, closeAt);
    const QStringList played = TMatchRig::Dump(*gSS);
    const QStringList board = rig.Board();
    QStringList armings = Armings(rig.Written());
    CloseMidMatch(rig, killed);
    Resume(rig, answer);
    QCOMPARE(TMatchRig::Dump(*gSS), played);
    if (resumeFrom == closeAt)
        QCOMPARE(rig.Board(), board);
    rig.ClearWritten();
    Play(rig, resumeFrom, kScript.size());
    const TRun run = Finish(rig);
    QCOMPARE(run.dump, control.dump);
    QCOMPARE(run.resultsXml, control.resultsXml);
    QCOMPARE(run.results, control.results);
    QVERIFY(!QFile::exists(ResumeFile(rig)));
    // A question asked again was armed for twice; the box heard of it both times.
    const qsizetype again = kScript.mid(resumeFrom, closeAt - resumeFrom).count(QStringLiteral("arm")) +
                            kScript.mid(resumeFrom, closeAt - resumeFrom).count(QStringLiteral("space"));
    armings = armings.mid(0, armings.size() - again) + Armings(run.writes);
    QCOMPARE(armings, Armings(control.writes));
}

QTEST_MAIN(tst_VarnekWholeMatch)
#include "tst_VarnekWholeMatch.moc"
