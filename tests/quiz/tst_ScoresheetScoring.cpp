#include "FakeAudioOutput.h"
#include "StreamRecord.h"
#include "TempProgramFolder.h"
#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/AllSeats.h"
#include "seatbox/Sound.h"
#include <QLabel>
#include <QtTest>
#include <limits>
#include <memory>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();

// The engine's side: what the scoresheet asks of it, in order.
class TRecordingHooks : public TScoresheetHooks
{
public:
    void FillEventLists(const QString&, const QStringList&) override { ++listFills; }
    void ManageMatchEvents(TMatchEvent matchEvent, qint32 jumpTeam, qint32 jumpSeat) override
    {
        calls << QStringLiteral("Manage %1 %2 %3").arg(int(matchEvent)).arg(jumpTeam).arg(jumpSeat);
    }
    void SetRuling(qint32 group, TRulings ruling) override
    {
        calls << QStringLiteral("SetRuling %1 %2").arg(group).arg(int(ruling));
    }
    void RemoveSeatedQuizzers() override { calls << QStringLiteral("Remove"); }
    void ReseatQuizzersFromLastEvent() override { calls << QStringLiteral("Reseat"); }
    void UpdateScoreBoard() override
    {
        calls << QStringLiteral("Update");
        alertsShown << (gSS ? gSS->GetAlert() : QString());
    }

    int listFills = 0;
    QStringList calls;
    QStringList alertsShown; // the alert as it stood at each scoreboard update, when the engine shows it
};

// The engine's rulings on the jump and on the bonuses, as far as a replayed challenge needs them:
// the question is scored again from the rulings the sheet set in the ruling groups.
class TReplayingHooks : public TRecordingHooks
{
public:
    void SetRuling(qint32 group, TRulings ruling) override
    {
        TRecordingHooks::SetRuling(group, ruling);
        rulings[size_t(group - 1)] = ruling;
    }
    void ManageMatchEvents(TMatchEvent matchEvent, qint32 jumpTeam, qint32 jumpSeat) override
    {
        TRecordingHooks::ManageMatchEvents(matchEvent, jumpTeam, jumpSeat);
        if (matchEvent != meRulingOnBonus) {
            Rule(jumpTeam, jumpSeat, 1, naNew);
            return;
        }
        // the bonus goes to the seat of the jump on every other team, one ruling group each
        qint32 group = 0;
        for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
            if (t != jumpTeam) {
                ++group;
                Rule(t, jumpSeat, group, group == 1 ? naNew : naAppend);
            }
    }

    std::array<TRulings, 4> rulings{};

private:
    void Rule(qint32 team, qint32 seat, qint32 group, TEventNewAppend newAppend)
    {
        const bool correct = rulings[size_t(group - 1)] == rulingCorrect;
        gSS->AddQuestionEvent(team, team, seat, seat, correct ? asAnswerWasCorrect : asAnswerWasIncorrect, newAppend);
    }
};

// Team 1 sits in position 1 and team 2 in position 2; quizzer s sits in seat s.
constexpr qint32 T1 = 1;
constexpr qint32 T2 = 2;
constexpr qint32 T3 = 3;
} // namespace

Q_DECLARE_METATYPE(TSoundType)

class tst_ScoresheetScoring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void correctAnswer_data();
    void correctAnswer();
    void incorrectAnswer_data();
    void incorrectAnswer();
    void severalQuizzersOnOneQuestion();
    void equationsScoreTheQuizzerRuledOn();
    void noAttempt();
    void quizzerFoul_data();
    void quizzerFoul();
    void teamFoul_data();
    void teamFoul();
    void acceptedAppealRestoresTheSnapshotBefore();
    void acceptedChallengeReplaysTheReversedRuling_data();
    void acceptedChallengeReplaysTheReversedRuling();
    void acceptedAppealWithNothingToAppeal();
    void challengedBonusIsReplayedAsPlayed_data();
    void challengedBonusIsReplayedAsPlayed();
    void challengedTeamBonusIsReplayedAsATeamBonus();
    void matchTheRuleSetCannotPlayRecordsNothing();
    void challengeOfAQuestionNobodyAnswered();
    void deniedAppeal_data();
    void deniedAppeal();
    void timeouts_data();
    void timeouts();
    void departuresAndSubstitutions();
    void swapsAndPlainEvents();
    void fullSheetScoresNothing();

private:
    void MakeSheet(qint32 teams);
    void Answer(qint32 teamID, qint32 quizzerID, TAnswerStatus status, TEventNewAppend newAppend = naNew);
    TSoundType LastSound() const;
    int SoundsPlayed() const { return int(fOutput.Played().size()); }
    TQuizzer& Quizzer(qint32 teamID, qint32 quizzerID) { return fSheet->GetTeam(teamID).GetQuizzer(quizzerID); }
    TQuestions& Question() { return fRules->QuestionSlot(0); }
    TFouls& Foul() { return fRules->FoulSlot(0); }
    TAppeals& Appeal() { return fRules->AppealSlot(0); }

    std::unique_ptr<TTempProgramFolder> fFolder;
    TFakeAudioOutput fOutput;
    std::unique_ptr<TSound> fSound;
    std::unique_ptr<TAllSeats> fSeats;
    std::array<QLabel, 10> fPictures;
    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    TRecordingHooks fHooks;
};

void tst_ScoresheetScoring::initTestCase()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    fSound = std::make_unique<TSound>(&fOutput);
    // several events share a file: each gets bytes of its own, so the test can tell which played;
    // and every event is heard, including those the shipped table keeps quiet
    for (int i = 0; i < TOTAL_SOUND_EVENTS; ++i) {
        fSound->SetSoundData(i, "sound " + QByteArray::number(i));
        fSound->SetEnabled(i, true);
    }
    fSeats = std::make_unique<TAllSeats>();
    for (int t = 1; t <= 2; ++t) {
        TPicturePtrs pictures{};
        for (int k = 0; k < 5; ++k)
            pictures[k] = &fPictures[size_t((t - 1) * 5 + k)];
        fSeats->SetSeats(t, TTeamOfSeats::CreateFM(5, 0x0000E0, pictures));
    }
}

void tst_ScoresheetScoring::cleanupTestCase()
{
    fSound.reset();
    fSeats.reset();
    fFolder.reset();
}

// The rule set is the defaults of a cleared type with the figures the cases rely on made plain.
void tst_ScoresheetScoring::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->ResetToBeginningOfMatch(2);
    fRules->setCurrentQuestionIndex(0);
    TQuestions& q = Question();
    q.pointsCorrectQuizzerValue = 20;
    q.pointsCorrectTeamValue = 20;
    q.pointsIncorrectQuizzerValue = 10;
    q.pointsIncorrectTeamValue = 10;
    q.quizoutAtPoint = 4;
    q.pointsQuizoutValue = 10;
    q.teamBonusAtNQuizzersCorrectPoint = 3;
    q.pointsTeamNCorrectValue = 10;
    q.teamDeductionNAtValue = 5;
    q.pointsTeamDeductionNValue = 15;
    q.teamDeductionAfterPoint = 17;
    q.pointsTeamDeductionValue = 20;
    q.questionMayBeAppealed = true;
    fHooks = {};
    SetScoresheetHooks(&fHooks);
    for (int t = 1; t <= 2; ++t) {
        fSeats->SetTeamID(t, t);
        for (int s = 1; s <= 5; ++s)
            fSeats->SetQuizzerID(t, s, s);
    }
    gSeats = fSeats.get();
    gSound = fSound.get();
    MakeSheet(2);
}

// Team t sits in position t; quizzer s sits in seat s.
void tst_ScoresheetScoring::MakeSheet(qint32 teams)
{
    fSheet = std::make_unique<TScoresheet>(fFolder->Path());
    fSheet->SetTotalTeams(teams);
    fSheet->Clear();
    fSheet->MakeCurrent();
    for (qint32 t = 1; t <= teams; ++t) {
        fSheet->GetTeam(t).SetTeamNum(qint8(t));
        for (qint32 s = 1; s <= 5; ++s) {
            Quizzer(t, s).SetIDm(qint8(s));
            Quizzer(t, s).SetSeatNum(qint8(s));
        }
    }
    fOutput.Clear();
    fHooks.listFills = 0;
}

void tst_ScoresheetScoring::cleanup()
{
    fSheet.reset();
    gSound = nullptr;
    gSeats = nullptr;
    SetScoresheetHooks(nullptr);
    gRules = nullptr;
    fRules.reset();
}

void tst_ScoresheetScoring::Answer(qint32 teamID, qint32 quizzerID, TAnswerStatus status, TEventNewAppend newAppend)
{
    fSheet->AddQuestionEvent(teamID, teamID, quizzerID, quizzerID, status, newAppend);
}

TSoundType tst_ScoresheetScoring::LastSound() const
{
    if (fOutput.Played().isEmpty())
        return stLastEntryInList;
    const QByteArray last = fOutput.Played().last();
    for (int i = 0; i < TOTAL_SOUND_EVENTS; ++i)
        if (fSound->GetSoundData(i) == last)
            return TSoundType(i);
    return stLastEntryInList;
}

// --- questions ---

void tst_ScoresheetScoring::correctAnswer_data()
{
    QTest::addColumn<bool>("compete");
    QTest::addColumn<int>("priorCorrect");
    QTest::addColumn<int>("priorErrors");
    QTest::addColumn<int>("othersCorrect"); // team mates 2.. with a correct answer already
    QTest::addColumn<int>("lastBonus");
    QTest::addColumn<int>("quizzerGain");
    QTest::addColumn<int>("teamGain");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<TSoundType>("sound");
    QTest::addColumn<bool>("out"); // quizzed out, off the seats, disqualified flag

    QTest::newRow("plain") << true << 0 << 0 << 0 << 0 << 20 << 20 << 1 << "" << stAnswerCorrect << false;
    QTest::newRow("bonus question counts nothing")
        << false << 3 << 0 << 0 << 0 << 20 << 20 << 3 << "" << stAnswerCorrect << false;
    QTest::newRow("quiz-out without error")
        << true << 3 << 0 << 0 << 0 << 30 << 30 << 4 << "Quiz-out WITHOUT ERROR!" << stQuizoutWithoutError << true;
    QTest::newRow("quiz-out with error") << true << 3 << 1 << 0 << 0 << 20 << 20 << 4 << "Quiz-out WITH ERROR"
                                         << stQuizoutWithError << true;
    QTest::newRow("third person bonus") << true << 0 << 0 << 2 << 0 << 20 << 30 << 1 << "3rd-person BONUS!"
                                        << stNthPersonTeamBonus << false;
    QTest::newRow("same three again: no bonus")
        << true << 1 << 0 << 2 << 3 << 20 << 20 << 2 << "" << stAnswerCorrect << false;
    QTest::newRow("fourth person bonus") << true << 0 << 0 << 3 << 3 << 20 << 30 << 1 << "4th-person BONUS!"
                                         << stNthPersonTeamBonus << false;
    QTest::newRow("quiz-out passes over the team bonus")
        << true << 3 << 0 << 2 << 0 << 30 << 30 << 4 << "Quiz-out WITHOUT ERROR!" << stQuizoutWithoutError << true;
}

void tst_ScoresheetScoring::correctAnswer()
{
    QFETCH(bool, compete);
    QFETCH(int, priorCorrect);
    QFETCH(int, priorErrors);
    QFETCH(int, othersCorrect);
    QFETCH(int, lastBonus);
    QFETCH(int, quizzerGain);
    QFETCH(int, teamGain);
    QFETCH(int, correct);
    QFETCH(QString, alert);
    QFETCH(TSoundType, sound);
    QFETCH(bool, out);

    fRules->setCompeteForJump(compete);
    Quizzer(T1, 1).SetCorrect(quint8(priorCorrect));
    Quizzer(T1, 1).SetErrors(quint8(priorErrors));
    for (int s = 2; s < 2 + othersCorrect; ++s)
        Quizzer(T1, s).SetCorrect(1);
    fSheet->GetTeam(T1).SetLastNPersonBonus(quint8(lastBonus));
    fSheet->LastEvent().SetLastAnswerWasError(true);
    const qint32 teamBefore = fSheet->GetTeamScore(T1);

    Answer(T1, 1, asAnswerWasCorrect);

    QCOMPARE(fSheet->GetTotalEvents(), 1);
    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seQuestionAttempt);
    QCOMPARE(e.GetSeatedTQ().GetTotalPairs(), 1);
    const TQuizzer& q = fSheet->GetQuizzer(T1, 1);
    QCOMPARE(q.GetRuling(), erCorrect);
    QCOMPARE(int(q.GetScore()), quizzerGain);
    QCOMPARE(fSheet->GetTeamScore(T1) - teamBefore, teamGain);
    QCOMPARE(int(q.GetCorrect()), correct);
    QCOMPARE(int(q.GetAttempts()), compete ? 1 : 0);
    QCOMPARE(e.GetLastAnswerWasError(), !compete);
    QCOMPARE(fSheet->GetAlert(), alert);
    QCOMPARE(LastSound(), sound);
    QCOMPARE(SoundsPlayed(), 1);
    QCOMPARE(q.GetQuizzedOut(), out);
    QCOMPARE(int(q.GetSeatNum()), out ? -1 : 1);
    QCOMPARE(fSheet->GetQuizzerDisqualified(), out);
    QCOMPARE(fSheet->GetTeamScore(T2), 0);
    QCOMPARE(fHooks.listFills, 1);
    // the snapshot before is left as it was
    QCOMPARE(int(fSheet->GetEvent(0).GetQuizzerScore(T1, 1)), 0);
}

void tst_ScoresheetScoring::incorrectAnswer_data()
{
    QTest::addColumn<bool>("compete");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("beginAt");
    QTest::addColumn<int>("priorErrors");
    QTest::addColumn<int>("teamOwnErrors");
    QTest::addColumn<bool>("byEquation");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("teamLoss");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<TSoundType>("sound");
    QTest::addColumn<bool>("erroredOut");

    QTest::newRow("plain") << true << 1 << 1 << 0 << 0 << false << 1 << 10 << "" << stAnswerIncorrect << false;
    QTest::newRow("bonus question") << false << 1 << 1 << 0 << 0 << false << 1 << 10 << "" << stAnswerIncorrect
                                    << false;
    QTest::newRow("before errors count") << true << 3 << 5 << 0 << 0 << false << 0 << 10 << "" << stAnswerIncorrect
                                         << false;
    QTest::newRow("third error errors out") << true << 1 << 1 << 2 << 0 << false << 3 << 10 << "Quizzer has ERRORED OUT"
                                            << stQuizzerDisqualification << true;
    QTest::newRow("fifth team error") << true << 1 << 1 << 0 << 4 << false << 1 << 15 << "Deduction for 5th team error"
                                      << stNthTeamError << false;
    QTest::newRow("late-match error") << true << 17 << 1 << 0 << 0 << false << 1 << 20 << "Late-match error"
                                      << stLateMatchError << false;
    QTest::newRow("both: the larger, not the sum")
        << true << 17 << 1 << 0 << 4 << false << 1 << 20 << "Deduction for 5th team error" << stNthTeamError << false;
    QTest::newRow("error-out keeps its alert") << true << 1 << 1 << 2 << 2 << false << 3 << 15
                                               << "Quizzer has ERRORED OUT" << stQuizzerDisqualification << true;
    QTest::newRow("deduction by equation")
        << true << 1 << 1 << 1 << 0 << true << 2 << 10 << "Deduction for 2nd error" << stNthPersonDeduction << false;
}

void tst_ScoresheetScoring::incorrectAnswer()
{
    QFETCH(bool, compete);
    QFETCH(int, question);
    QFETCH(int, beginAt);
    QFETCH(int, priorErrors);
    QFETCH(int, teamOwnErrors);
    QFETCH(bool, byEquation);
    QFETCH(int, errors);
    QFETCH(int, teamLoss);
    QFETCH(QString, alert);
    QFETCH(TSoundType, sound);
    QFETCH(bool, erroredOut);

    fRules->setCompeteForJump(compete);
    fRules->setCurrentQuestionNumber(question);
    Question().beginErrorCountAt = beginAt;
    if (byEquation) {
        Question().pointsIncorrectQuizzerByValue = false;
        Question().pointsIncorrectQuizzerByEquation = true;
        Question().pointsIncorrectQuizzerEquation = QStringLiteral("10");
    }
    Quizzer(T1, 1).SetErrors(quint8(priorErrors));
    fSheet->GetTeam(T1).SetOwnErrors(quint8(teamOwnErrors));

    Answer(T1, 1, asAnswerWasIncorrect);

    const TQuizzer& q = fSheet->GetQuizzer(T1, 1);
    QCOMPARE(q.GetRuling(), erIncorrect);
    QCOMPARE(int(q.GetErrors()), errors);
    QCOMPARE(int(q.GetScore()), -10);
    QCOMPARE(fSheet->GetTeamScore(T1), -teamLoss);
    QCOMPARE(int(q.GetAttempts()), compete ? 1 : 0);
    QCOMPARE(fSheet->LastEvent().GetLastAnswerWasError(), compete);
    QCOMPARE(fSheet->GetAlert(), alert);
    QCOMPARE(LastSound(), sound);
    QCOMPARE(SoundsPlayed(), 1);
    QCOMPARE(q.GetErroredOut(), erroredOut);
    QCOMPARE(int(q.GetSeatNum()), erroredOut ? -1 : 1);
    QCOMPARE(fSheet->GetQuizzerDisqualified(), erroredOut);
}

void tst_ScoresheetScoring::severalQuizzersOnOneQuestion()
{
    Answer(T1, 1, asAnswerWasCorrect);
    Answer(T2, 2, asAnswerWasIncorrect, naAppend);
    QCOMPARE(fSheet->GetTotalEvents(), 1);
    QCOMPARE(fSheet->LastEvent().GetSeatedTQ().GetTotalPairs(), 2);
    QCOMPARE(fSheet->GetTeamScore(T1), 20);
    QCOMPARE(fSheet->GetTeamScore(T2), -10);
    QCOMPARE(fSheet->GetCurrentTeamID(), T2);
    QCOMPARE(fSheet->GetCurrentQuizzerID(), 2);

    // an event holds four pairs: a fifth quizzer gets an event of its own rather than going unrecorded
    Answer(T1, 2, asAnswerWasCorrect, naAppend);
    Answer(T1, 3, asAnswerWasCorrect, naAppend);
    Answer(T1, 4, asAnswerWasCorrect, naAppend);
    QCOMPARE(fSheet->GetTotalEvents(), 2);
    QCOMPARE(fSheet->GetEvent(1).GetSeatedTQ().GetTotalPairs(), 4);
    QCOMPARE(fSheet->GetEvent(2).GetSeatedTQ().GetEventQuizzerID(1), 4);
    QCOMPARE(fSheet->GetQuizzerScore(T1, 4), 20);
}

// The figures of an equation are those of the team and quizzer being scored, in the new event.
void tst_ScoresheetScoring::equationsScoreTheQuizzerRuledOn()
{
    Question().pointsIncorrectQuizzerByValue = false;
    Question().pointsIncorrectQuizzerByEquation = true;
    Question().pointsIncorrectQuizzerEquation = QStringLiteral("q_errors * 5");
    Quizzer(T2, 3).SetErrors(1);
    Answer(T2, 3, asAnswerWasIncorrect);
    QCOMPARE(fSheet->GetQuizzerScore(T2, 3), -10);
    QCOMPARE(fSheet->GetAlert(), QStringLiteral("Deduction for 2nd error"));

    Foul().consequencesToTeam = true;
    Foul().teamDeductionByValue = false;
    Foul().teamDeductionByEquation = true;
    Foul().teamDeductionEquation = QStringLiteral("t_fouls * 3");
    fSheet->GetTeam(T1).SetOwnFouls(4);
    fSheet->AddTeamFoulEvent(T1, T1);
    QCOMPARE(fSheet->GetTeamScore(T1), -15);
    QCOMPARE(fSheet->GetAlert(), QStringLiteral("15-point deduction"));
}

void tst_ScoresheetScoring::noAttempt()
{
    fSheet->LastEvent().SetLastAnswerWasError(true);
    fSheet->SetAlert(QStringLiteral("old"));
    fSheet->AddQuestionNoAttemptEvent();
    QCOMPARE(fSheet->LastEvent().GetEventType(), seQuestionNoAttempt);
    QVERIFY(!fSheet->LastEvent().GetLastAnswerWasError());
    QCOMPARE(fSheet->GetAlert(), QString());
    QCOMPARE(SoundsPlayed(), 0);

    fRules->setCompeteForJump(false);
    fSheet->LastEvent().SetLastAnswerWasError(true);
    fSheet->AddQuestionNoAttemptEvent();
    QVERIFY(fSheet->LastEvent().GetLastAnswerWasError());
    QCOMPARE(fHooks.listFills, 2);
}

// --- fouls ---

void tst_ScoresheetScoring::quizzerFoul_data()
{
    QTest::addColumn<bool>("consequences");
    QTest::addColumn<int>("quizzerDeduction");
    QTest::addColumn<int>("teamDeduction"); // 0: no team consequences
    QTest::addColumn<int>("priorFouls");
    QTest::addColumn<int>("sitOutFor");     // 0: off
    QTest::addColumn<int>("outForMatchAt"); // 0: off
    QTest::addColumn<int>("errorAt");       // 0: off
    QTest::addColumn<int>("qsLeftToSit");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("teamLoss");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<TSoundType>("sound");

    QTest::newRow("deductions 2 and 1") << true << 2 << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 1 << "2-point deduction"
                                        << stFoulDeduction;
    QTest::newRow("no deduction") << true << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << "" << stFoulCharged;
    QTest::newRow("consequences off") << false << 10 << 0 << 2 << 2 << 3 << 2 << 0 << 0 << 0 << "" << stFoulCharged;
    QTest::newRow("sits out") << true << 0 << 0 << 0 << 2 << 0 << 0 << 2 << 0 << 0 << "Must sit out 2 questions"
                              << stFoulCharged;
    QTest::newRow("third foul disqualifies") << true << 0 << 0 << 2 << 2 << 3 << 0 << MAX_INT << 0 << 0
                                             << "Quizzer disqualified from match" << stFoulCharged;
    QTest::newRow("second foul is an error")
        << true << 0 << 0 << 1 << 0 << 0 << 2 << 0 << 1 << 10 << "Error for 2nd foul" << stFoulResultsInError;
    QTest::newRow("everything at once") << true << 5 << 0 << 1 << 1 << 0 << 2 << 1 << 1 << 10
                                        << "Must sit out 1 questions\r5-point deduction\rError for 2nd foul"
                                        << stFoulResultsInError;
}

void tst_ScoresheetScoring::quizzerFoul()
{
    QFETCH(bool, consequences);
    QFETCH(int, quizzerDeduction);
    QFETCH(int, teamDeduction);
    QFETCH(int, priorFouls);
    QFETCH(int, sitOutFor);
    QFETCH(int, outForMatchAt);
    QFETCH(int, errorAt);
    QFETCH(int, qsLeftToSit);
    QFETCH(int, errors);
    QFETCH(int, teamLoss);
    QFETCH(QString, alert);
    QFETCH(TSoundType, sound);

    TFouls& f = Foul();
    f.consequencesToQuizzer = consequences;
    f.quizzerDeductionValue = quizzerDeduction;
    f.consequencesToTeam = teamDeduction > 0;
    f.teamDeductionValue = teamDeduction;
    f.quizzerDisqualifiedForNQuestions = sitOutFor > 0;
    f.quizzerDisqualifiedForNQuestionsPoint = sitOutFor;
    f.quizzerDisqualifiedForMatch = outForMatchAt > 0;
    f.quizzerDisqualifiedForMatchPoint = outForMatchAt;
    f.quizzerErrorIsResult = errorAt > 0;
    f.quizzerErrorIsResultPoint = errorAt;
    Quizzer(T1, 2).SetFouls(quint8(priorFouls));

    fSheet->AddFoulEvent(T1, T1, 2, 2);

    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seFoul);
    QCOMPARE(e.GetSeatedTQ().GetEventQuizzerID(1), 2);
    const TQuizzer& q = fSheet->GetQuizzer(T1, 2);
    QCOMPARE(int(q.GetFouls()), priorFouls + 1);
    QCOMPARE(int(q.GetScore()), consequences ? -quizzerDeduction : 0);
    QCOMPARE(fSheet->GetTeamScore(T1), -teamLoss);
    QCOMPARE(q.GetQsLeftToSit(), qsLeftToSit);
    QCOMPARE(int(q.GetErrors()), errors);
    QCOMPARE(fSheet->GetAlert(), alert);
    QCOMPARE(LastSound(), sound);
    QCOMPARE(SoundsPlayed(), 1);
    const bool out = qsLeftToSit == MAX_INT;
    QCOMPARE(int(q.GetSeatNum()), out ? -1 : 2);
    QCOMPARE(fSheet->GetQuizzerDisqualified(), out);
}

void tst_ScoresheetScoring::teamFoul_data()
{
    QTest::addColumn<bool>("consequences");
    QTest::addColumn<int>("deduction");
    QTest::addColumn<int>("quizzerFouls"); // already charged to quizzers 1..n, one each
    QTest::addColumn<int>("ownFouls");
    QTest::addColumn<int>("errorAt");       // 0: off
    QTest::addColumn<int>("outFor");        // 0: off
    QTest::addColumn<int>("outForMatchAt"); // 0: off
    QTest::addColumn<int>("ownErrors");
    QTest::addColumn<int>("qsLeftToSit");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<TSoundType>("sound");

    QTest::newRow("after three quizzer fouls")
        << true << 10 << 3 << 0 << 0 << 0 << 0 << 0 << 0 << "10-point deduction" << stFoulDeduction;
    QTest::newRow("consequences off") << false << 10 << 3 << 0 << 2 << 1 << 1 << 0 << 0 << "" << stFoulCharged;
    QTest::newRow("error after quizzer fouls") << true << 10 << 3 << 0 << 2 << 0 << 0 << 1 << 0
                                               << "10-point deduction\rError for 1st team foul" << stFoulResultsInError;
    QTest::newRow("too few quizzer fouls for an error")
        << true << 0 << 1 << 0 << 2 << 0 << 0 << 0 << 0 << "" << stFoulCharged;
    QTest::newRow("out for 1 question") << true << 0 << 0 << 0 << 0 << 1 << 0 << 0 << 1 << "Team out for 1 question"
                                        << stFoulCharged;
    QTest::newRow("out for 2 questions") << true << 0 << 0 << 0 << 0 << 2 << 0 << 0 << 2 << "Team out for 2 questions"
                                         << stFoulCharged;
    QTest::newRow("third foul disqualifies")
        << true << 0 << 1 << 1 << 0 << 2 << 3 << 0 << MAX_INT << "Team disqualified from match" << stFoulCharged;
}

void tst_ScoresheetScoring::teamFoul()
{
    QFETCH(bool, consequences);
    QFETCH(int, deduction);
    QFETCH(int, quizzerFouls);
    QFETCH(int, ownFouls);
    QFETCH(int, errorAt);
    QFETCH(int, outFor);
    QFETCH(int, outForMatchAt);
    QFETCH(int, ownErrors);
    QFETCH(int, qsLeftToSit);
    QFETCH(QString, alert);
    QFETCH(TSoundType, sound);

    TFouls& f = Foul();
    f.consequencesToTeam = consequences;
    f.teamDeductionValue = deduction;
    f.teamErrorIsResult = errorAt > 0;
    f.teamErrorIsResultPoint = errorAt;
    f.teamDisqualifiedForNQuestions = outFor > 0;
    f.teamDisqualifiedForNQuestionsPoint = outFor;
    f.teamDisqualifiedForMatch = outForMatchAt > 0;
    f.teamDisqualifiedForMatchPoint = outForMatchAt;
    for (int s = 1; s <= quizzerFouls; ++s)
        Quizzer(T2, s).SetFouls(1);
    fSheet->GetTeam(T2).SetOwnFouls(quint8(ownFouls));

    fSheet->AddTeamFoulEvent(T2, T2);

    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seTeamFoul);
    QCOMPARE(e.GetSeatedTQ().GetEventTeamID(1), T2);
    QCOMPARE(e.GetSeatedTQ().GetEventQuizzerID(1), -1);
    const TTeam& team = fSheet->GetTeam(T2);
    QCOMPARE(int(team.GetFouls()), quizzerFouls + ownFouls + 1);
    QCOMPARE(int(team.GetOwnErrors()), ownErrors);
    QCOMPARE(int(team.GetScore()), consequences ? -deduction : 0);
    QCOMPARE(team.GetQsLeftToSit(), qsLeftToSit);
    QCOMPARE(fSheet->GetAlert(), alert);
    QCOMPARE(LastSound(), sound);
    QCOMPARE(SoundsPlayed(), 1);
}

// --- appeals ---

void tst_ScoresheetScoring::acceptedAppealRestoresTheSnapshotBefore()
{
    Answer(T1, 1, asAnswerWasCorrect); // event 1, question 1
    fRules->setCurrentQuestionNumber(2);
    fRules->setCompeteForJump(false);
    Answer(T2, 3, asAnswerWasCorrect); // event 2, question 2: the one appealed
    fSheet->AddTimeoutEvent(T1, T1);   // event 3
    fRules->setCurrentQuestionNumber(3);
    fRules->setCompeteForJump(true);
    fHooks.calls.clear();
    fOutput.Clear();
    QCOMPARE(fSheet->AppealableEvent(), 2);

    fSheet->AddAppealEvent(T1, T1, rulingAcceptedWithErroneousInformation);

    QCOMPARE(fSheet->GetTotalEvents(), 4);
    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seAppeal);
    QCOMPARE(e.GetSeatedTQ().GetEventTeamID(1), T1);
    QCOMPARE(e.GetTeam(T1).GetRuling(), rulingAcceptedWithErroneousInformation);
    QCOMPARE(fSheet->GetTeamScore(T1), 20);
    QCOMPARE(fSheet->GetTeamScore(T2), 0);
    QCOMPARE(fSheet->GetQuizzerScore(T2, 3), 0);
    QCOMPARE(int(fSheet->GetTeamTimeoutsLeft(T1)), int(fSheet->GetEvent(1).GetTeam(T1).GetTimeoutsLeft()));
    QVERIFY(!fSheet->GetEvent(1).GetNullified());
    QVERIFY(fSheet->GetEvent(2).GetNullified());
    QVERIFY(fSheet->GetEvent(3).GetNullified());
    QVERIFY(!e.GetNullified());
    // the appealed question is the current one again
    QCOMPARE(int(e.GetCurQ().number), 2);
    QVERIFY(!e.GetCompeteForJump());
    QCOMPARE(fRules->currentQuestionNumber(), 2);
    QVERIFY(!fRules->competeForJump());
    QCOMPARE(fHooks.calls, QStringList({"Remove", "Reseat", "Update"}));
    QCOMPARE(LastSound(), stAppealAccepted);
    QCOMPARE(fSheet->GetAlert(), QString());
}

void tst_ScoresheetScoring::acceptedChallengeReplaysTheReversedRuling_data()
{
    QTest::addColumn<int>("priorCorrect");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reversed");
    QTest::newRow("correct becomes incorrect") << 0 << int(asAnswerWasCorrect) << "SetRuling 1 2";
    QTest::newRow("incorrect becomes correct") << 0 << int(asAnswerWasIncorrect) << "SetRuling 1 1";
    // the quiz-out took the quizzer off the seats in the appealed event; the replay is on the seat answered from
    QTest::newRow("quiz-out replayed from its seat") << 3 << int(asAnswerWasCorrect) << "SetRuling 1 2";
}

void tst_ScoresheetScoring::acceptedChallengeReplaysTheReversedRuling()
{
    QFETCH(int, priorCorrect);
    QFETCH(int, status);
    QFETCH(QString, reversed);
    Appeal().actionIfAccepted = 1;
    Quizzer(T2, 4).SetCorrect(quint8(priorCorrect));
    Answer(T2, 4, TAnswerStatus(status));
    fHooks.calls.clear();

    fSheet->AddAppealEvent(T1, T1, rulingAccepted);

    QCOMPARE(fSheet->LastEvent().GetEventType(), seAppeal);
    QCOMPARE(fSheet->GetTeamScore(T2), 0);
    const QString replay = QStringLiteral("Manage %1 %2 4").arg(int(meRulingOnJump)).arg(T2);
    QCOMPARE(fHooks.calls, QStringList({reversed, "Remove", "Reseat", "Update", replay}));
}

void tst_ScoresheetScoring::acceptedAppealWithNothingToAppeal()
{
    fSheet->AddTimeoutEvent(T1, T1);
    fHooks.calls.clear();
    QCOMPARE(fSheet->AppealableEvent(), -1);
    fSheet->AddAppealEvent(T2, T2, rulingAccepted);
    QCOMPARE(fSheet->GetTotalEvents(), 1);
    QVERIFY(!fSheet->GetEvent(1).GetNullified());
    // the engine clears the alert before its next event: only a scoreboard update shows it
    QCOMPARE(fHooks.calls, QStringList({"Update"}));
    QCOMPARE(fHooks.alertsShown, QStringList({"No question can be appealed."}));
}

// Team 1's quizzer 2 misses the toss-up, the bonus goes to seat 2 of every other team, all ruled
// in one event, and team 1 challenges it. The replay is the bonus as it was played
// with the first ruling reversed, and every other answer stands.
void tst_ScoresheetScoring::challengedBonusIsReplayedAsPlayed_data()
{
    QTest::addColumn<QList<bool>>("correct"); // the bonus rulings of teams 2 and 3, if it plays
    QTest::addColumn<QList<int>>("before");   // team scores after the bonus
    QTest::addColumn<QList<int>>("after");    // and after the accepted challenge
    QTest::addColumn<QStringList>("rulings");
    QTest::addColumn<bool>("timeoutBetween"); // a timeout between the toss-up and the bonus
    QTest::newRow("both correct") << QList<bool>{true, true} << QList<int>{0, 10, 10} << QList<int>{0, 0, 10}
                                  << QStringList{"SetRuling 1 2", "SetRuling 2 1"} << false;
    QTest::newRow("first incorrect") << QList<bool>{false, true} << QList<int>{0, 0, 10} << QList<int>{0, 10, 10}
                                     << QStringList{"SetRuling 1 1", "SetRuling 2 1"} << false;
    QTest::newRow("second incorrect") << QList<bool>{true, false} << QList<int>{0, 10, 0} << QList<int>{0, 0, 0}
                                      << QStringList{"SetRuling 1 2", "SetRuling 2 2"} << false;
    // with two teams the bonus is one answer, told from a jump by the engine's note
    QTest::newRow("two teams, after a timeout")
        << QList<bool>{true} << QList<int>{0, 10} << QList<int>{0, 0} << QStringList{"SetRuling 1 2"} << true;
}

void tst_ScoresheetScoring::challengedBonusIsReplayedAsPlayed()
{
    QFETCH(QList<bool>, correct);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, rulings);
    QFETCH(bool, timeoutBetween);
    TReplayingHooks engine;
    SetScoresheetHooks(&engine);
    const qint32 teams = qint32(before.size());
    MakeSheet(teams);
    const auto scores = [&] {
        QList<int> s;
        for (qint32 t = 1; t <= teams; ++t)
            s << fSheet->GetTeamScore(t);
        return s;
    };
    Appeal().actionIfAccepted = 1; // handled as a challenge
    TQuestions& q = Question();
    q.pointsCorrectQuizzerValue = q.pointsCorrectTeamValue = 10;
    q.pointsIncorrectQuizzerValue = q.pointsIncorrectTeamValue = 0;
    fRules->ResetToBeginningOfMatch(teams);
    fRules->setCurrentQuestionIndex(0);

    Answer(T1, 2, asAnswerWasIncorrect); // event 1: the toss-up
    fSheet->SetNextMatchEvent(meBonus);
    if (timeoutBetween)
        fSheet->AddTimeoutEvent(T2, T2);
    fRules->setCompeteForJump(false);
    fRules->setCurrentQuestionABC(qnABCIsA);
    Answer(T2, 2, correct[0] ? asAnswerWasCorrect : asAnswerWasIncorrect); // the bonus
    if (correct.size() > 1)
        Answer(T3, 2, correct[1] ? asAnswerWasCorrect : asAnswerWasIncorrect, naAppend);
    const qint32 bonus = fSheet->GetTotalEvents();
    QCOMPARE(scores(), before);
    fRules->setCompeteForJump(true);
    fRules->setCurrentQuestionNumber(2);
    fRules->setCurrentQuestionABC(qnABCIsNormal);
    QCOMPARE(fSheet->AppealableEvent(), bonus);

    fSheet->AddAppealEvent(T1, T1, rulingAccepted);

    const QString replay = QStringLiteral("Manage %1 %2 2").arg(int(meRulingOnBonus)).arg(T1);
    QCOMPARE(engine.calls, rulings + QStringList({"Remove", "Reseat", "Update", replay}));
    QCOMPARE(fSheet->GetTotalEvents(), bonus + 2); // the appeal and the replayed bonus
    QCOMPARE(fSheet->LastEvent().GetSeatedTQ().GetTotalPairs(), teams - 1);
    QCOMPARE(scores(), after);
    QCOMPARE(int(fSheet->GetQuizzerAttempted(T2, 2)), 0); // a bonus, not a jump
    QCOMPARE(int(fSheet->GetQuizzerAttempted(T1, 2)), 1);
    SetScoresheetHooks(&fHooks);
}

// A team bonus is ruled on its own panel: a replay through the jump ruling would hand out
// another team bonus.
void tst_ScoresheetScoring::challengedTeamBonusIsReplayedAsATeamBonus()
{
    TReplayingHooks engine;
    SetScoresheetHooks(&engine);
    MakeSheet(2);
    Appeal().actionIfAccepted = 1;
    Answer(T1, 3, asAnswerWasCorrect); // the toss-up: 20
    fSheet->SetNextMatchEvent(meTeamBonus);
    Answer(T1, 3, asAnswerWasCorrect); // the team bonus: 40

    fSheet->AddAppealEvent(T2, T2, rulingAccepted);

    const QString replay = QStringLiteral("Manage %1 %2 3").arg(int(meRulingOnTeamBonus)).arg(T1);
    QCOMPARE(engine.calls, QStringList({"SetRuling 1 2", "Remove", "Reseat", "Update", replay}));
    QCOMPARE(fSheet->GetTeamScore(T1), 10); // the toss-up stands, the bonus is now an error
    SetScoresheetHooks(&fHooks);
}

// A set that allows two teams has no first question for three: a three-team match is refused
// before it starts, and a sheet asked to score one anyway records nothing that would spoil it.
void tst_ScoresheetScoring::matchTheRuleSetCannotPlayRecordsNothing()
{
    TMatchControlRules& m = fRules->MatchControl();
    m.SeatingMaxTeamsInMatch = 2;
    m.FirstQuestion2Teams = 0;
    m.FirstQuestion3Teams = -1;
    fRules->SetTotalQuestionTypes(1);
    Question().actionIfCorrect2Team = Question().actionIfIncorrect2Team = 0;
    QCOMPARE(fRules->ErrorsInRuleSet(), QString());
    QCOMPARE(fRules->ErrorsInRuleSetForMatch(2), QString());
    QVERIFY(!fRules->ErrorsInRuleSetForMatch(3).isEmpty());

    MakeSheet(3);
    fRules->ResetToBeginningOfMatch(3);
    const QByteArray before = StreamRecord::Save(*fSheet);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, Answer(T1, 1, asAnswerWasCorrect));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fSheet->AddTimeoutEvent(T2, T2));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fSheet->AddQuestionNoAttemptEvent());
    QCOMPARE(fSheet->GetTotalEvents(), 0);
    QCOMPARE(StreamRecord::Save(*fSheet), before);
    TScoresheet reloaded(fFolder->Path());
    QVERIFY(StreamRecord::Load(reloaded, before));
}

void tst_ScoresheetScoring::challengeOfAQuestionNobodyAnswered()
{
    Appeal().actionIfAccepted = 1;
    fSheet->AddQuestionNoAttemptEvent();
    fHooks.calls.clear();
    fSheet->AddAppealEvent(T1, T1, rulingAccepted);
    QCOMPARE(fSheet->LastEvent().GetEventType(), seAppeal);
    QVERIFY(fSheet->GetEvent(1).GetNullified());
    QCOMPARE(fHooks.calls, QStringList({"Remove", "Reseat", "Update"}));
}

void tst_ScoresheetScoring::deniedAppeal_data()
{
    QTest::addColumn<int>("ruling");
    QTest::addColumn<bool>("countDenials");
    QTest::addColumn<int>("priorDenials");
    QTest::addColumn<int>("denials");
    QTest::addColumn<int>("loss");
    QTest::addColumn<QString>("alert");
    QTest::newRow("first denial") << int(rulingDenied) << true << 0 << 1 << 0 << "";
    QTest::newRow("second denial") << int(rulingDenied) << true << 1 << 2 << 10 << "2nd denied Appeal";
    QTest::newRow("denials not counted") << int(rulingDenied) << false << 1 << 1 << 0 << "";
    QTest::newRow("erroneous information") << int(rulingDeniedWithErroneousInformation) << true << 0 << 1 << 10 << "";
    QTest::newRow("erroneous at the limit: both")
        << int(rulingDeniedWithErroneousInformation) << true << 1 << 2 << 20 << "2nd denied Appeal";
}

void tst_ScoresheetScoring::deniedAppeal()
{
    QFETCH(int, ruling);
    QFETCH(bool, countDenials);
    QFETCH(int, priorDenials);
    QFETCH(int, denials);
    QFETCH(int, loss);
    QFETCH(QString, alert);
    Appeal().name = QStringLiteral("Appeal");
    Appeal().nthDenialCausesDeduction = countDenials;
    Appeal().nthDenialPoint = 2;
    Appeal().deductionValue = 10;
    Answer(T1, 1, asAnswerWasCorrect); // question 1
    fRules->setCurrentQuestionNumber(2);
    fSheet->GetTeam(T2).SetAppealsDenied(quint8(priorDenials));
    fHooks.calls.clear();
    fOutput.Clear();

    fSheet->AddAppealEvent(T2, T2, TRulings(ruling));

    QCOMPARE(fSheet->GetTotalEvents(), 2);
    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seAppeal);
    QCOMPARE(e.GetTeam(T2).GetRuling(), TRulings(ruling));
    QCOMPARE(int(e.GetCurQ().number), 1); // the question of the event before
    QVERIFY(!fSheet->GetEvent(1).GetNullified());
    QCOMPARE(fSheet->GetTeamScore(T1), 20);
    QCOMPARE(fSheet->GetTeamScore(T2), -loss);
    QCOMPARE(int(fSheet->GetTeamAppealsDenied(T2)), denials);
    QCOMPARE(fSheet->GetAlert(), alert);
    QCOMPARE(LastSound(), stAppealDenied);
    QCOMPARE(fHooks.calls, QStringList({"Update"}));
}

// --- the rest ---

void tst_ScoresheetScoring::timeouts_data()
{
    QTest::addColumn<int>("teamID"); // 0: the officials
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("leftAfter");
    QTest::newRow("team") << 1 << 2 << 1;
    QTest::newRow("officials") << 0 << 2 << 2;
    QTest::newRow("none left stays at none") << 1 << 0 << 0;
}

void tst_ScoresheetScoring::timeouts()
{
    QFETCH(int, teamID);
    QFETCH(int, left);
    QFETCH(int, leftAfter);
    fSheet->GetTeam(T1).SetTimeoutsLeft(quint8(left));
    fSheet->AddTimeoutEvent(teamID, teamID);
    const TScoresheetEvent& e = fSheet->LastEvent();
    QCOMPARE(e.GetEventType(), seTimeout);
    QCOMPARE(e.GetSeatedTQ().GetTotalPairs(), 1);
    QCOMPARE(e.GetSeatedTQ().GetEventTeamID(1), teamID);
    QCOMPARE(e.GetSeatedTQ().GetEventQuizzerID(1), -1);
    QCOMPARE(int(fSheet->GetTeamTimeoutsLeft(T1)), leftAfter);
    QCOMPARE(fHooks.listFills, 1);
}

void tst_ScoresheetScoring::departuresAndSubstitutions()
{
    fSheet->GetTeam(T1).SetScore(40);
    fSheet->AddQuizOutEvent(T1, T1, 2, 2);
    fSheet->AddErrorOutEvent(T2, T2, 3, 3);
    QCOMPARE(fSheet->GetEvent(1).GetEventType(), seQuizOut);
    QCOMPARE(fSheet->GetEvent(2).GetEventType(), seErrorOut);
    QCOMPARE(fSheet->GetEvent(2).GetSeatedTQ().GetEventQuizzerNum(1), 3);
    QCOMPARE(fSheet->GetTeamScore(T1), 40);
    QCOMPARE(SoundsPlayed(), 0);
    QVERIFY(fHooks.calls.isEmpty());

    fSheet->AddSubInEvent(T1, T1, 5, 5);
    QCOMPARE(fSheet->LastEvent().GetEventType(), seSubIn);
    QCOMPARE(LastSound(), stSubstitutionIn);
    fSheet->AddSubOutEvent(T1, T1, 1, 1);
    QCOMPARE(fSheet->LastEvent().GetEventType(), seSubOut);
    QCOMPARE(fSheet->LastEvent().GetSeatedTQ().GetEventQuizzerID(1), 1);
    QCOMPARE(LastSound(), stSubstitutionOut);
    QCOMPARE(fHooks.calls, QStringList({"Update", "Update"}));
    QCOMPARE(fHooks.listFills, 4);
}

void tst_ScoresheetScoring::swapsAndPlainEvents()
{
    fSheet->AddSwapTeamsEvent(1, 2);
    QCOMPARE(fSheet->LastEvent().GetEventType(), seSwapTeams);
    QCOMPARE(fSheet->GetSwappedTeamNum(1), 2);
    QCOMPARE(fSheet->GetEvent(0).GetSwappedTeamNum(1), 1);
    fSheet->AppendSwapTeamsEvent(1, 2);
    QCOMPARE(fSheet->GetTotalEvents(), 1);
    QCOMPARE(fSheet->GetSwappedTeamNum(1), 1);

    fSheet->AddPeriodCompleteEvent();
    fSheet->AddOvertimeCompleteEvent();
    fSheet->AddMatchCompleteEvent();
    QCOMPARE(fSheet->GetEvent(2).GetEventType(), sePeriodComplete);
    QCOMPARE(fSheet->GetEvent(3).GetEventType(), seOvertimeComplete);
    QCOMPARE(fSheet->GetEvent(4).GetEventType(), seMatchComplete);
    QCOMPARE(fHooks.listFills, 4);

    fSheet->AddNullEvent();
    QCOMPARE(fSheet->LastEvent().GetEventType(), seNoEvent);
    QCOMPARE(fHooks.listFills, 4); // no refresh for it

    fSheet->SetNextQNumInfo(7, 1, qnABCIsB);
    QCOMPARE(fSheet->LastEvent().GetNxtQ(), (TQuestionNumberInfo{7, 1, qnABCIsB}));
    QCOMPARE(fSheet->GetEvent(4).GetNxtQ().number, quint8(1));
}

void tst_ScoresheetScoring::fullSheetScoresNothing()
{
    for (int i = 0; i < MAX_SCORESHEET_EVENTS; ++i)
        fSheet->AddNullEvent();
    QCOMPARE(fSheet->GetTotalEvents(), MAX_SCORESHEET_EVENTS);
    Answer(T1, 1, asAnswerWasCorrect);
    fSheet->AddFoulEvent(T1, T1, 1, 1);
    fSheet->AddTimeoutEvent(T1, T1);
    fSheet->AddAppealEvent(T1, T1, rulingDenied);
    QCOMPARE(fSheet->GetTotalEvents(), MAX_SCORESHEET_EVENTS);
    QCOMPARE(fSheet->LastEvent().GetEventType(), seNoEvent);
    QCOMPARE(fSheet->GetQuizzerScore(T1, 1), 0);
    QCOMPARE(int(fSheet->GetQuizzerFouls(T1, 1)), 0);
    QCOMPARE(fSheet->GetTeamScore(T1), 0);
}

QTEST_MAIN(tst_ScoresheetScoring)
#include "tst_ScoresheetScoring.moc"
