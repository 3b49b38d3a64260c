// The whole match program, started as the operator starts it: the real Varnek, offscreen,
// against the stand-in hidapi library with a scripted console, from a program folder of its
// own. It lists its window, makes its debug log afresh, opens the console and synchronises it;
// and it plays a tournament match to its end driven by the console alone, leaving the same
// results files as the window does when the same console plays it in this process.
#include "FakeHid.h"
#include "StandInProgram.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "platform/GlowButton.h"
#include "platform/WindowRegistry.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "tournament/ResultsReader.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <map>

namespace {

const QString SCHEDULE = QStringLiteral("Spring");
const QString BOX = QStringLiteral("BOX1");

// What the console does in one question, as data for both runs: each step waits for the program
// to write a command to the box (the first such write after the one awaited before), then the
// box sends its reports in order. The console's ARM button goes down (CMD_BTN_PRESSED $98) and
// up ($99); a jump report ($81) with nobody up is a bounce; a press and release while armed is a
// tap that starts the jump clock, which runs out with nobody standing.
struct TBoxStep
{
    const char* awaited;    // command byte, in hex
    QList<QByteArray> sent; // reports, in hex
};

const QList<TBoxStep> BOX_RESET = {{"01", {}}}; // the console's synchronisation begins
const QList<TBoxStep> BOX_QUESTION = {
    {"03", {"98"}},                     // seats masked, unarmed: ARM goes down...
    {"09", {"99"}},                     // ...the seats adjust, ARM comes up
    {"04", {"8100000000", "98", "99"}}, // armed: a bounce, then a tap for the jump clock
    {"05", {}},                         // the jump clock ran out: disarmed, masked again
};
constexpr int QUESTIONS_FROM_THE_BOX = 2; // the stored match stands at question 2 of 3

QString Command(const QString& logLine)
{
    return logLine.section(QLatin1Char(' '), 2, 2);
}

// Plays the steps against a write log and a feed file of the stand-in library.
class TBoxScript
{
public:
    TBoxScript(QString writeLog, QString feed) : fWriteLog(std::move(writeLog)), fFeed(std::move(feed)) {}

    // The box's part from its reset to the match's last question.
    void PlayTheRest()
    {
        Play(BOX_RESET);
        for (int q = 0; q < QUESTIONS_FROM_THE_BOX && !QTest::currentTestFailed(); ++q)
            Play(BOX_QUESTION);
    }

private:
    void Play(const QList<TBoxStep>& steps)
    {
        for (const TBoxStep& step : steps) {
            Await(QString::fromLatin1(step.awaited));
            if (QTest::currentTestFailed())
                return;
            Send(step.sent);
        }
    }

    void Await(const QString& command)
    {
        // No side effect here: the wait evaluates it once more after it holds.
        auto next = [&] {
            const QStringList lines = TStandInProgram::Lines(fWriteLog);
            for (int i = fCursor; i < lines.size(); ++i)
                if (Command(lines[i]) == command)
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(next() >= 0,
                                  qPrintable(QStringLiteral("no command %1 after line %2 of the box's log:\n%3")
                                                 .arg(command)
                                                 .arg(fCursor)
                                                 .arg(TStandInProgram::Lines(fWriteLog).join(QLatin1Char('\n')))),
                                  30000);
        fCursor = next() + 1;
    }

    void Send(const QList<QByteArray>& reports) const
    {
        QByteArray lines;
        for (const QByteArray& report : reports) {
            QByteArray spaced;
            for (int i = 0; i < report.size(); i += 2)
                spaced += (i ? " " : "") + report.mid(i, 2);
            lines += BOX.toLatin1() + '|' + spaced + '\n';
        }
        QFile feed(fFeed);
        QVERIFY(feed.open(QIODevice::Append | QIODevice::Unbuffered));
        QCOMPARE(feed.write(lines), lines.size()); // whole lines at once
    }

    QString fWriteLog;
    QString fFeed;
    int fCursor = 0;
};

QString Scenario(const QString& writeLog, const QString& feed)
{
    return QStringLiteral("device|%1|1|Orvalis|Pellora CONSOLE\n"
                          "version|%1|0123\n"
                          "writelog|%2\n"
                          "feed|%3\n")
        .arg(BOX, writeLog, feed);
}

// Three teams of three, one room, each pair meeting once.
QByteArray ScheduleFile()
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<members>\r\n"
        "<churches><church id=\"1\">Cedar Hollow Chapel</church></churches>\r\n<teams>\r\n"
        "<team id=\"1\" div=\"1\" abbrev=\"CHS\">Sparrows</team>\r\n"
        "<team id=\"2\" div=\"1\" abbrev=\"CHO\">Owls</team>\r\n"
        "<team id=\"3\" div=\"1\" abbrev=\"CHL\">Lanterns</team>\r\n</teams>\r\n"
        "<divisions total=\"1\" rooms=\"1\"><division id=\"1\"><name>Seniors</name>"
        "<teamsInMatch>2</teamsInMatch><perfectRoundRobins>T</perfectRoundRobins><fixedMatches>2</fixedMatches>"
        "<useAllRooms>T</useAllRooms><shareRooms>0</shareRooms><totalSharing>0</totalSharing>"
        "</division></divisions>\r\n<quizzers>\r\n";
    const char* const names[] = {"Ada", "Bram", "Celia", "Dov", "Esme", "Finn", "Greta", "Hugo", "Iris"};
    for (int q = 1; q <= 9; ++q)
        xml += "<quizzer id=\"" + QByteArray::number(q) + "\"><teamID>" + QByteArray::number((q - 1) / 3 + 1) +
               "</teamID><churchID>1</churchID><firstname>" + names[q - 1] +
               "</firstname><lastname>Lee</lastname><gender>F</gender><rookieYear>2024</rookieYear></quizzer>\r\n";
    xml += "</quizzers>\r\n<schedule>\r\n"
           "<round id=\"1\"><match id=\"101\" room=\"1\" team1=\"1\" team2=\"2\"/></round>\r\n"
           "<round id=\"2\"><match id=\"201\" room=\"1\" team1=\"2\" team2=\"3\"/></round>\r\n"
           "<round id=\"3\"><match id=\"301\" room=\"1\" team1=\"3\" team2=\"1\"/></round>\r\n"
           "</schedule>\r\n</members>\r\n";
    return xml;
}

// The practice set made the room's own: a one-second jump period, three questions, no captains.
QByteArray QuickRules()
{
    QByteArray rules = TStandInProgram::BuiltFile(QStringLiteral("Rules/Practice.rules"));
    rules.replace("Official=1\r\n", "Official=0\r\n")
        .replace("[Jump Period]\r\nDuration=5\r\n", "[Jump Period]\r\nDuration=1\r\n")
        .replace("NumberOfQuestions=15\r\n", "NumberOfQuestions=3\r\n");
    return rules;
}

// A tournament room with no match open: the program takes up the room's next match itself.
QByteArray Settings()
{
    return "[MatchStatus]\r\nStatus=0\r\nIsTournament=1\r\nTournamentName=" + SCHEDULE.toLatin1() +
           "\r\nTournamentRoom=1\r\nTournamentRound=1\r\n[Rules]\r\nLastRuleSet=Quick\r\n";
}

QString StoreFile()
{
    return QStringLiteral("Schedules/") + SCHEDULE + QStringLiteral(".results");
}

QString ResultsFile()
{
    return StoreFile() + QStringLiteral(".xml");
}

// The room's program folder, by relative path, less the settings file (named after the program).
using TFolderFiles = std::map<QString, QByteArray>;

// The seat commands as the box protocol lays them out, report id first: the masks of teams 1 and
// 2 with seats 1 to 3 taken (bytes 2-5), and the hardware options of adjust and arm (byte 2: one
// jump to collect, open-on-jump pads, the first jump locked, pull-ups: $01|$10|$20|$80) with the
// buzzer's volume 0 (byte 3), since the box never said it can beep.
const QString MASK = QStringLiteral("00 03 07 07 00 00");
const QString ADJUST = QStringLiteral("00 09 B1 00");
const QString ARM = QStringLiteral("00 04 B1 00");
const QString DISARM = QStringLiteral("00 05");

// The mask, adjust, arm and disarm commands of the log from the box's reset on, each cut to the
// bytes its command names.
QStringList SeatCommands(const QStringList& log)
{
    QStringList commands;
    bool reset = false;
    for (const QString& line : log) {
        const QString bytes = line.section(QLatin1Char(' '), 1);
        reset = reset || Command(line) == QStringLiteral("01");
        for (const QString& known : {MASK, ADJUST, ARM, DISARM})
            if (reset && Command(line) == known.section(QLatin1Char(' '), 1, 1))
                commands << bytes.left(known.size());
    }
    return commands;
}

QStringList ExpectedSeatCommands()
{
    QStringList expected{MASK}; // the console's synchronisation
    for (int q = 0; q < QUESTIONS_FROM_THE_BOX; ++q)
        expected << MASK << ADJUST << MASK << ARM << DISARM << MASK;
    return expected;
}

} // namespace

class tst_VarnekProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAndOpensTheConsole();
    void consoleAloneEndsTheRoomsMatch();

private:
    bool Prepare(TStandInProgram& varnek) const;
    void StoredMatchInProgress();
    void PlayInTheWindow(TFolderFiles& results);
    void PlayAsProgram(TFolderFiles& results);
    static void CheckResults(const QByteArray& xml);

    QTemporaryDir fRuntime;
    TFolderFiles fRoom;
};

void tst_VarnekProgram::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

bool tst_VarnekProgram::Prepare(TStandInProgram& varnek) const
{
    if (!varnek.Ready())
        return false;
    bool ok = varnek.CopyAssets(QStringLiteral("Rules")) && varnek.CopyAssets(QStringLiteral("sounds"));
    for (const auto& [name, bytes] : fRoom)
        ok = ok && QDir().mkpath(QFileInfo(varnek.File(name)).path()) && varnek.WriteFile(name, bytes);
    return ok;
}

void tst_VarnekProgram::startsAndOpensTheConsole()
{
    TStandInProgram varnek(QStringLiteral("Varnek"));
    QVERIFY2(Prepare(varnek), "build the Varnek program and the fakehid library first");
    const QString log = varnek.File(QStringLiteral("debug.txt"));
    const QString writes = varnek.File(QStringLiteral("writes.txt"));
    QVERIFY(varnek.WriteFile(QStringLiteral("debug.txt"), "12:00:00: a line of the last run\r\n"));
    QVERIFY(varnek.Start(QStringLiteral("device|BOX1|1|Orvalis|Pellora CONSOLE\n"
                                        "version|BOX1|0123\n"
                                        "writelog|%1\n")
                             .arg(writes)));

    // The console is found at the first poll, a second after start, and synchronised: reset,
    // then the seat masks.
    QTRY_VERIFY_WITH_TIMEOUT(TStandInProgram::Lines(writes).filter(QStringLiteral("BOX1: 00 03")).size() > 0, 30000);
    QCOMPARE(varnek.Process().state(), QProcess::Running);
    const QStringList written = TStandInProgram::Lines(writes);
    auto first = [&written](const char* command) {
        for (int i = 0; i < written.size(); ++i)
            if (written[i].startsWith(QStringLiteral("BOX1: 00 ") + QLatin1String(command)))
                return i;
        return -1;
    };
    QVERIFY(first("01") >= 0);
    QVERIFY(first("01") < first("03"));
    // The window is listed for the single-instance test, and the old log is gone (the match
    // program's log takes no lines).
    qputenv("XDG_RUNTIME_DIR", varnek.RuntimePath().toUtf8());
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList{QStringLiteral("Pellora Varnek")});
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
    QVERIFY(!QFile::exists(log));
    // Without a match to resume, the first tick after start-up writes the settings with the new
    // match in progress, so that a kill from now on leaves a match to offer back.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(varnek.File(QStringLiteral("Varnek.ini"))), 10000);
    varnek.Process().kill();
    varnek.Process().waitForFinished();
    QFile ini(varnek.File(QStringLiteral("Varnek.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("[MatchStatus]\r\nStatus=1\r\n"));
}

// A room whose first match was begun earlier and stored when the program closed: seats 1 to 3
// of both teams taken and one correct answer, which leaves no tie for the box's questions. The
// quizmaster did that part here, in the window; the box alone cannot seat quizzers or rule.
void tst_VarnekProgram::StoredMatchInProgress()
{
    fRoom = {{QStringLiteral("Rules/user/Quick.rules"), QuickRules()},
             {QStringLiteral("Schedules/") + SCHEDULE + QStringLiteral(".schedule.xml"), ScheduleFile()}};
    TVarnekWindowRig rig;
    for (const auto& [name, bytes] : fRoom)
        rig.Folder().WriteFile(name, bytes);
    rig.Folder().WriteFile(TVarnekWindowRig::IniName(), Settings());
    rig.Open();
    TMainForm& form = rig.Form();
    form.nv_TimerAfterCreateTimer();
    QCOMPARE(gMC->GetMatchStatus(), msNotStarted); // nothing begun: nothing is taken up
    rig.Attach(PID_CONSOLE);
    form.ui_tournamentRoomTabSet->setCurrentIndex(0);
    form.ui_tournamentMatchesListBox->setCurrentRow(0);
    gSchedule->EnableMatchButtons();
    form.ui_tournamentPlayMatchBTN->click();
    QVERIFY(gMC->GetTournamentMode());
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 3; ++s) {
            QTreeWidget* bench = form.Scoreboard().teams[size_t(t)].benchList;
            bench->setCurrentItem(bench->topLevelItem(0));
            form.ui_T1Q1PicDragDrop(form.Scoreboard().teams[size_t(t)].seats[size_t(s)], bench);
        }
    form.ui_ButtonArmMouseDown();
    form.ui_ButtonArmMouseUp();
    QCOMPARE(gMC->GetOperatingState(), osArmed);
    rig.Deliver(QByteArray::fromHex("8101000000"));
    TGlowButton* correct = nullptr;
    for (TGlowButton* button : gMC->GetRulingControl().GetRulingGroup(1).button)
        if (button && !button->isHidden() && button->text() == QStringLiteral("Correct"))
            correct = button;
    QVERIFY(correct);
    correct->click();
    QCOMPARE(gSS->GetTeamScore(1), 20);
    form.close();
    rig.Close();
    fRoom[StoreFile()] = rig.Folder().ReadFile(StoreFile());
    QVERIFY(!fRoom[StoreFile()].isEmpty());
}

// The match of round 1 in room 1 is complete, the Sparrows first with their 20 points.
void tst_VarnekProgram::CheckResults(const QByteArray& xml)
{
    const std::vector<TMatchResult> results = TResultsReader::Parse(xml);
    QCOMPARE(results.size(), size_t(1));
    QCOMPARE(results[0].fRound, 1);
    QCOMPARE(results[0].fRoom, 1);
    QCOMPARE(results[0].fTeams.size(), size_t(2));
    QCOMPARE(results[0].fTeams[0], (TMatchTeamStats{1, 20, 0, 1}));
    QCOMPARE(results[0].fTeams[1], (TMatchTeamStats{2, 0, 0, 2}));
}

void tst_VarnekProgram::PlayAsProgram(TFolderFiles& results)
{
    TStandInProgram varnek(QStringLiteral("Varnek"));
    QVERIFY2(Prepare(varnek), "build the Varnek program and the fakehid library first");
    QVERIFY(varnek.WriteFile(QStringLiteral("Varnek.ini"), Settings()));
    const QString writes = varnek.File(QStringLiteral("writes.txt"));
    const QString feed = varnek.File(QStringLiteral("feed.txt"));
    QVERIFY(varnek.Start(Scenario(writes, feed)));
    TBoxScript(writes, feed).PlayTheRest();
    if (QTest::currentTestFailed())
        return;
    // The results file and the store at the match's end, then the settings saying so.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(varnek.File(ResultsFile())), 30000);
    const auto storeRewritten = [&] {
        QFile store(varnek.File(StoreFile()));
        return store.open(QIODevice::ReadOnly) && store.readAll() != fRoom[StoreFile()];
    };
    QTRY_VERIFY_WITH_TIMEOUT(storeRewritten(), 30000);
    const auto matchComplete = [&] {
        QFile ini(varnek.File(QStringLiteral("Varnek.ini")));
        return ini.open(QIODevice::ReadOnly) &&
               ini.readAll().contains("[MatchStatus]\r\nStatus=2\r\nIsTournament=1\r\n");
    };
    QTRY_VERIFY_WITH_TIMEOUT(matchComplete(), 30000);
    QVERIFY(!QFile::exists(varnek.File(QStringLiteral("Varnek.resume"))));
    QCOMPARE(SeatCommands(TStandInProgram::Lines(writes)), ExpectedSeatCommands());
    QCOMPARE(varnek.Process().state(), QProcess::Running);
    varnek.Process().terminate();
    QVERIFY(varnek.Process().waitForFinished(30000));
    QVERIFY(matchComplete());
    for (const QString& name : {StoreFile(), ResultsFile()}) {
        QFile file(varnek.File(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        results[name] = file.readAll();
    }
}

void tst_VarnekProgram::PlayInTheWindow(TFolderFiles& results)
{
    TVarnekWindowRig rig;
    for (const auto& [name, bytes] : fRoom)
        rig.Folder().WriteFile(name, bytes);
    rig.Folder().WriteFile(TVarnekWindowRig::IniName(), Settings());
    const QString writes = rig.Folder().File(QStringLiteral("writes.txt"));
    const QString feed = rig.Folder().File(QStringLiteral("feed.txt"));
    QVERIFY(FakeHid::Bus().LoadScenario(Scenario(writes, feed).toStdString()));
    rig.Open(TVarnekWindowRig::TOptions::AsProgram());
    // This process also runs the test's waits, so on a busy machine the tap's press and release
    // can reach the window further apart than the half second that makes a press a hold; what
    // this run compares is the match, not that threshold (the process run keeps it).
    rig.Form().nv_TimerClockStart->setInterval(5000);
    // The room's begun match is taken up where it stood: at its second question, the seats
    // taken, ARM ready.
    QTRY_VERIFY_WITH_TIMEOUT(gSS->GetTotalEvents() > 0, 10000);
    QCOMPARE(gMC->GetTournamentRound(), 1);
    QCOMPARE(gMC->GetMatchStatus(), msInProgress);
    QCOMPARE(gRules->currentQuestionNumber(), 2);
    QCOMPARE(gSS->GetTeamScore(1), 20);
    QCOMPARE(gMC->GetSittingQuizzers(), 6);
    QCOMPARE(rig.Form().ui_ButtonArm->text(), QStringLiteral("Press to ARM"));
    QVERIFY(rig.Form().ui_ButtonArm->isEnabled());
    TBoxScript(writes, feed).PlayTheRest();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(gMC->GetMatchStatus(), msComplete, 30000);
    auto* delayedSave = rig.Form().findChild<QTimer*>(QStringLiteral("nv_TimerDelaySSsWrite"));
    QVERIFY(delayedSave->isActive());
    QVERIFY(QMetaObject::invokeMethod(delayedSave, "timeout"));
    QVERIFY(!delayedSave->isActive());
    QCOMPARE(SeatCommands(TStandInProgram::Lines(writes)), ExpectedSeatCommands());
    QCOMPARE(rig.Dialogs().Requests().size(), 0); // nothing asked that nobody could answer
    QVERIFY(!QFile::exists(rig.Folder().File(QStringLiteral("Varnek.resume"))));
    for (const QString& name : {StoreFile(), ResultsFile()})
        results[name] = rig.Folder().ReadFile(name);
}

// The same match twice from the same room folder: the program as a process, where only the
// console can drive it, and the window here over the fake bus fed the same reports.
void tst_VarnekProgram::consoleAloneEndsTheRoomsMatch()
{
    StoredMatchInProgress();
    if (QTest::currentTestFailed())
        return;
    TFolderFiles asProgram;
    PlayAsProgram(asProgram);
    if (QTest::currentTestFailed())
        return;
    CheckResults(asProgram[ResultsFile()]);
    TFolderFiles inWindow;
    PlayInTheWindow(inWindow);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(inWindow[ResultsFile()], asProgram[ResultsFile()]);
    QCOMPARE(inWindow[StoreFile()], asProgram[StoreFile()]);
}

QTEST_MAIN(tst_VarnekProgram)
#include "tst_VarnekProgram.moc"
