// Undo, rollback and resume on the engine, with matches played on the headless rig: after a
// rollback the match stands as it stood then, and playing on gives the same scoresheet.
#include "MatchRig.h"
#include "TempProgramFolder.h"
#include "match/MatchControl.h"
#include "match/MatchWindowHooks.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class tst_MatchUndo : public QObject
{
    Q_OBJECT
private slots:
    void undoRebuildsTheMatch_data();
    void undoRebuildsTheMatch();
    void undoAfterTheMatchEndReopensIt_data();
    void undoAfterTheMatchEndReopensIt();
    void rollingBackPastAnAppealRestoresItsStruckEvents();
    void eventRowsKeepTheirEvent();
    void undoFlagClearedAfterRollback();
    void resumeGoesOnAsUninterrupted_data();
    void resumeGoesOnAsUninterrupted();
};

namespace {
const std::vector<QStringList> TwoTeams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb"},
                                           {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"}};

class TCountingHooks : public TMatchWindowHooks
{
public:
    void SaveINIFile() override { ++iniWrites; }
    int iniWrites = 0;
};

// One step of a scripted match: "C1.2" team 1 seat 2 jumps and is correct, "I2.3" incorrect,
// "B+" and "B-" the waiting bonus ruled correct or incorrect.
bool Play(TMatchRig& rig, const QString& step)
{
    if (step.startsWith(QLatin1Char('B')))
        return rig.Rule(step.endsWith(QLatin1Char('+')) ? QStringLiteral("Correct") : QStringLiteral("Incorrect"));
    const qint32 team = step.mid(1, 1).toInt();
    const qint32 seat = step.mid(3, 1).toInt();
    rig.Arm();
    if (!rig.Jump(team, seat))
        return false;
    if (step.startsWith(QLatin1Char('C')))
        return rig.Rule(QStringLiteral("Correct"));
    return rig.Rule(QStringLiteral("Incorrect")) || rig.Rule(QStringLiteral("Error"));
}

// The sheet after the match start and after each step.
QList<QStringList> PlayAll(TMatchRig& rig, const QStringList& steps)
{
    QList<QStringList> dumps{rig.Dump()};
    for (const QString& step : steps) {
        if (!Play(rig, step))
            return {};
        dumps << rig.Dump();
    }
    return dumps;
}

QString Scores()
{
    return QStringLiteral("%1,%2").arg(gSS->GetTeamScore(1)).arg(gSS->GetTeamScore(2));
}
} // namespace

// target: the undo command's event (0: the newest, the undo of the last event); after: the
// number of steps whose sheet stands after the rollback.
void tst_MatchUndo::undoRebuildsTheMatch_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("after");
    const QStringList three = {"C1.2", "C2.1", "C1.3"};
    QTest::newRow("last event") << three << 0 << 2;
    QTest::newRow("selected event 1") << three << 2 << 1;
    QTest::newRow("selected event 2") << three << 3 << 2;
    QTest::newRow("restart: event 0 stays") << three << 1 << 0;
    QTest::newRow("a ruled bonus: the bonus waits again") << QStringList{"C1.2", "I1.3", "B+"} << 0 << 2;
    QTest::newRow("back past a bonus and its wrong answer") << QStringList{"C1.2", "I1.3", "B+"} << 2 << 1;
    QTest::newRow("a quiz-out goes with its question")
        << QStringList{"C1.1", "C2.2", "C1.1", "C2.2", "C1.1", "C2.3", "C1.1"} << 0 << 6;
}

void tst_MatchUndo::undoRebuildsTheMatch()
{
    QFETCH(QStringList, steps);
    QFETCH(int, target);
    QFETCH(int, after);
    TMatchRig rig;
    rig.StartSingleMatch(TwoTeams);
    const QList<QStringList> played = PlayAll(rig, steps);
    QCOMPARE(played.size(), steps.size() + 1);
    rig.Engine().UndoToEvent(target == 0 ? gSS->GetTotalEvents() : target);
    QCOMPARE(rig.Dump(), played[after]);
    QVERIFY(!rig.Engine().GetUndoOperation());
    QCOMPARE(gRules->currentQuestionNumber(), int(gSS->LastEvent().GetNxtQ().number));
    // Every seated quizzer is back in the seat the event gave it.
    for (qint32 t = 1; t <= 2; ++t)
        for (qint32 q = 1; q <= 4; ++q) {
            const qint32 seat = gSS->GetQuizzerSeatNum(t, q);
            if (seat >= 1)
                QCOMPARE(gSeats->GetQuizzerID(t, seat), q);
        }
    // Playing on from there gives the sheet of the uninterrupted match.
    for (int i = after; i < steps.size(); ++i)
        QVERIFY2(Play(rig, steps[i]), qPrintable(steps[i]));
    QCOMPARE(rig.Dump(), played.last());
}

void tst_MatchUndo::undoAfterTheMatchEndReopensIt_data()
{
    QTest::addColumn<bool>("tournament");
    QTest::newRow("tournament: its stored sheet goes") << true;
    QTest::newRow("single match: a stored tournament sheet stays") << false;
}

void tst_MatchUndo::undoAfterTheMatchEndReopensIt()
{
    QFETCH(bool, tournament);
    TMatchRig rig;
    TCountingHooks hooks;
    rig.Engine().SetWindowHooks(&hooks);
    rig.StartSingleMatch(TwoTeams);
    QStringList beforeLast;
    for (int i = 0; i < 60 && rig.Engine().GetMatchStatus() != msComplete; ++i) {
        beforeLast = rig.Dump();
        QVERIFY(Play(rig, QStringLiteral("C%1.%2").arg(i % 2 + 1).arg(i / 2 % 3 + 1)));
    }
    QCOMPARE(rig.Engine().GetMatchStatus(), msComplete);
    QCOMPARE(gSS->LastEvent().GetEventType(), seMatchComplete);
    gSSs->TransferCurrentScoresheetToStoredEvents(1, 1);
    rig.Engine().SetTournamentMode(tournament);
    const int writes = hooks.iniWrites;
    rig.Engine().UndoToEvent(gSS->GetTotalEvents());
    QCOMPARE(rig.Engine().GetMatchStatus(), msInProgress);
    QCOMPARE(rig.Dump(), beforeLast); // the match end went with the last question
    QVERIFY(hooks.iniWrites > writes);
    QCOMPARE(gSSs->GetMatchStatus(1, 1), tournament ? msNotStarted : msComplete);
    QCOMPARE(rig.Engine().GetOperatingState(), osUnArmed);
    rig.Engine().SetWindowHooks(nullptr);
}

// The appeal of event 3 struck event 2; rolling back to event 2 takes the appeal away, so event 2
// counts again.
void tst_MatchUndo::rollingBackPastAnAppealRestoresItsStruckEvents()
{
    TMatchRig rig;
    rig.StartSingleMatch(TwoTeams);
    QCOMPARE(PlayAll(rig, {"C1.2", "C2.1"}).size(), 3);
    gSS->AddEvent(std::make_unique<TScoresheetEvent>(seAppeal, &gSS->LastEvent(), gSS->GetTotalTeams()));
    gSS->GetEvent(2).SetNullified(true);
    QVERIFY(Play(rig, "C1.3"));
    QCOMPARE(gSS->GetTotalEvents(), 4);
    rig.Engine().UndoToEvent(3);
    QCOMPARE(gSS->GetTotalEvents(), 2);
    QVERIFY(!gSS->GetEvent(2).GetNullified());
    QVERIFY(!rig.Engine().GetEventsListBox() ||
            !rig.Engine().GetEventsListBox()->item(2)->text().contains(QLatin1String("<S>")));
}

// A bonus ruled on two quizzers gives its event two rows; the rows after it still name their
// own events.
void tst_MatchUndo::eventRowsKeepTheirEvent()
{
    TMatchRig rig;
    QPushButton undo, exportSummary;
    QListWidget header, events;
    rig.Engine().LinkEventsSummary(&undo, &exportSummary, &header, &events);
    rig.StartSingleMatch(TwoTeams);
    QCOMPARE(PlayAll(rig, {"C1.2", "C2.1"}).size(), 3);
    gSS->AddQuestionEvent(1, 1, 3, 3, asAnswerWasCorrect, naNew);
    gSS->AddQuestionEvent(2, 2, 3, 3, asAnswerWasIncorrect, naAppend);
    QVERIFY(Play(rig, "C1.1"));
    QListWidget* list = rig.Engine().GetEventsListBox();
    QVERIFY(list);
    QCOMPARE(list->count(), 6);
    const QList<int> expected = {0, 1, 2, 3, 3, 4};
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(rig.Engine().EventOfRow(row), expected[row]);
}

void tst_MatchUndo::undoFlagClearedAfterRollback()
{
    TMatchRig rig;
    rig.StartSingleMatch(TwoTeams);
    QVERIFY(Play(rig, "C1.2"));
    rig.Engine().UndoToEvent(1);
    QVERIFY(!rig.Engine().GetUndoOperation());
    QCOMPARE(gSS->GetTotalEvents(), 0);
}

// The program stops after each of the steps and resumes from the resume file: the match goes on
// to the same scoresheet, scores and all, as one never interrupted.
void tst_MatchUndo::resumeGoesOnAsUninterrupted_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QString>("finalScores");
    // Two of the Eagles answered; the third answers on the bonus, which is not jumped for, so it
    // earns no team bonus for a third quizzer.
    const QStringList bonus = {"C2.1", "C2.2", "I1.3", "B+"};
    QTest::newRow("bonus waits") << bonus << 3 << "0,50";
    QTest::newRow("before the wrong answer") << bonus << 2 << "0,50";
    QTest::newRow("after the bonus") << bonus << 4 << "0,50";
    QTest::newRow("first question") << QStringList{"C1.2", "C2.1"} << 1 << "20,20";
}

void tst_MatchUndo::resumeGoesOnAsUninterrupted()
{
    QFETCH(QStringList, steps);
    QFETCH(int, stop);
    QFETCH(QString, finalScores);
    TMatchRig rig;
    rig.StartSingleMatch(TwoTeams);
    const QList<QStringList> played = PlayAll(rig, steps);
    QCOMPARE(played.size(), steps.size() + 1);
    QCOMPARE(Scores(), finalScores);

    rig.StartSingleMatch(TwoTeams);
    QCOMPARE(PlayAll(rig, steps.mid(0, stop)).size(), stop + 1);
    const bool competeAtStop = gRules->competeForJump(); // a bonus is not jumped for
    QVERIFY(gSS->SaveResumeFile());
    QFile file(gSS->ResumeFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    rig.StartSingleMatch(TwoTeams); // the program starts afresh
    QFile again(gSS->ResumeFileName());
    QVERIFY(again.open(QIODevice::WriteOnly));
    again.write(saved);
    again.close();
    gSS->LoadFromResumeFile();
    rig.Engine().ResumeMatch();
    QCOMPARE(rig.Dump(), played[stop]);
    QCOMPARE(gRules->competeForJump(), competeAtStop);
    for (int i = stop; i < steps.size(); ++i)
        QVERIFY2(Play(rig, steps[i]), qPrintable(steps[i]));
    QCOMPARE(Scores(), finalScores);
    QCOMPARE(rig.Dump(), played.last());
}

QTEST_MAIN(tst_MatchUndo)
#include "tst_MatchUndo.moc"
