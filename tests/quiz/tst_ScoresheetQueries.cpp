#include "FourTeamSeats.h"
#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include "seatbox/AllSeats.h"
#include <QLabel>
#include <QtTest>
#include <limits>
#include <memory>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();

// The engine's side: its clocks and prompt, the review page, and team swaps, which it carries out
// on the seat model as the real engine does.
class TRecordingHooks : public TScoresheetHooks
{
public:
    qint32 GetPeriodSecondsRemaining() override { return periodSeconds; }
    qint32 GetPromptValue() override { return promptValue; }
    void EnableEventButtons(bool enabled) override { buttonsEnabled = enabled; }
    void FillEventLists(const QString&, const QStringList&) override { ++listFills; }
    void UnswapTeams(qint32 teamNum1, qint32 teamNum2) override
    {
        swaps << QStringLiteral("%1-%2").arg(teamNum1).arg(teamNum2);
        const qint32 id1 = gSeats->GetTeamID(teamNum1);
        gSeats->SetTeamID(teamNum1, gSeats->GetTeamID(teamNum2));
        gSeats->SetTeamID(teamNum2, id1);
    }

    qint32 periodSeconds = 0;
    qint32 promptValue = 0;
    bool buttonsEnabled = false;
    int listFills = 0;
    QStringList swaps;
};

// Events in a short notation, comma-separated: a letter for the type, then optional figures.
//   A attempt, N no attempt, T timeout, I sub in, O sub out, Q quiz-out, E error-out, P appeal,
//   W swap, C match complete; S (only in results) the match start.
//   "A7" question 7; "a7" question 7 of type 1 (which may not be appealed); "I2" a sub of team 2.
TScoresheetEventType TypeOf(QChar c)
{
    switch (c.toUpper().unicode()) {
    case 'S': return seMatchStart;
    case 'A': return seQuestionAttempt;
    case 'N': return seQuestionNoAttempt;
    case 'T': return seTimeout;
    case 'I': return seSubIn;
    case 'O': return seSubOut;
    case 'Q': return seQuizOut;
    case 'E': return seErrorOut;
    case 'P': return seAppeal;
    case 'W': return seSwapTeams;
    case 'C': return seMatchComplete;
    default: return seNoEvent;
    }
}

QString Types(const TScoresheet& sheet)
{
    QString s;
    for (int i = 0; i <= sheet.GetTotalEvents(); ++i) {
        static const char letters[] = "-SPOCANTIOFFQE-PW";
        s += QLatin1Char(letters[sheet.GetEvent(i).GetEventType()]);
    }
    return s;
}
} // namespace

class tst_ScoresheetQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void undo_data();
    void undo();
    void undoReturnsToTheSnapshotBefore();
    void subTimeoutCondition_data();
    void subTimeoutCondition();
    void substitutionLimit_data();
    void substitutionLimit();
    void appealableEvent_data();
    void appealableEvent();
    void challengeableEvent_data();
    void challengeableEvent();
    void placement_data();
    void placement();
    void tieBrokenInOvertime();
    void matchLength_data();
    void matchLength();
    void noEndAfterAnError();
    void overtimeScoresForPlacementOnly();
    void bulkChanges();
    void synchronizeTeamPlacement_data();
    void synchronizeTeamPlacement();
    void figuresByPosition();
    void matchFigures();
    void valueAtStake();
    void equationVariables();
    void unconfiguredSheetRaises();

private:
    void Record(const QString& events);
    void SetScores(const QList<int>& scores, const QList<int>& places);

    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    std::unique_ptr<TFourTeamSeats> fSeatModel;
    TAllSeats* fSeats = nullptr;
    TRecordingHooks fHooks;
};

// The seat pictures take a while to make: one seat model serves every test, renumbered in init.
void tst_ScoresheetQueries::initTestCase()
{
    fSeatModel = std::make_unique<TFourTeamSeats>();
    fSeats = &fSeatModel->Seats();
}

void tst_ScoresheetQueries::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->QuestionSlot(1).questionMayBeAppealed = false;
    fHooks = {};
    SetScoresheetHooks(&fHooks);
    for (int t = 1; t <= 4; ++t) {
        fSeats->SetTeamID(t, t);
        for (int s = 1; s <= 5; ++s)
            fSeats->SetQuizzerID(t, s, s);
    }
    gSeats = fSeats;
    fSheet = std::make_unique<TScoresheet>(QStringLiteral("/x/"));
    fSheet->SetTotalTeams(4);
    fSheet->Clear();
    fSheet->MakeCurrent();
}

void tst_ScoresheetQueries::cleanup()
{
    fSheet.reset();
    gSeats = nullptr;
    SetScoresheetHooks(nullptr);
    gRules = nullptr;
    fRules.reset();
}

void tst_ScoresheetQueries::Record(const QString& events)
{
    for (const QString& item : events.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QChar letter = item.at(0);
        const int figure = item.size() > 1 ? item.mid(1).toInt() : 0;
        const TScoresheetEventType type = TypeOf(letter);
        const bool question = type == seQuestionAttempt || type == seQuestionNoAttempt;
        if (question || type == seTimeout)
            fRules->setCurrentQuestionNumber(figure > 0 ? figure : fRules->currentQuestionNumber());
        fRules->setCurrentQuestionIndex(letter.isLower() ? 1 : 0);
        auto e = std::make_unique<TScoresheetEvent>(type, &fSheet->LastEvent(), fSheet->GetTotalTeams());
        if (type == seSubIn || type == seSubOut)
            e->AddTQ(figure, figure, 1, 1);
        QVERIFY(fSheet->AddEvent(std::move(e)));
    }
}

void tst_ScoresheetQueries::SetScores(const QList<int>& scores, const QList<int>& places)
{
    for (int t = 1; t <= scores.size(); ++t) {
        fSheet->GetTeam(t).SetScore(qint16(scores[t - 1]));
        fSheet->GetTeam(t).SetFinalPlacement(qint8(places.value(t - 1, -1)));
    }
}

void tst_ScoresheetQueries::undo_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("through"); // 0: DeleteLastEvent, else DeleteEventsThrough(through)
    QTest::addColumn<QString>("left");
    QTest::newRow("last") << "A,T" << 0 << "SA";
    QTest::newRow("last quiz-out takes its question") << "A,T,A,Q" << 0 << "SAT";
    QTest::newRow("last error-out takes its question") << "A,E" << 0 << "S";
    QTest::newRow("last of the start alone keeps it") << "" << 0 << "S";
    QTest::newRow("through") << "A,T,A" << 2 << "SA";
    QTest::newRow("through just after an error-out") << "A,E,T,A" << 3 << "SA";
    QTest::newRow("through just after a quiz-out") << "A,Q,A" << 3 << "SA";
    QTest::newRow("through 1") << "A,T" << 1 << "S";
    QTest::newRow("through 0 keeps the start") << "A,T" << -5 << "S";
    QTest::newRow("through past the end") << "A" << 5 << "SA";
}

void tst_ScoresheetQueries::undo()
{
    QFETCH(QString, events);
    QFETCH(int, through);
    QFETCH(QString, left);
    Record(events);
    fSheet->SetQuizzerDisqualified(true);
    fHooks.buttonsEnabled = !events.isEmpty();
    const int fills = fHooks.listFills;
    if (through == 0)
        fSheet->DeleteLastEvent();
    else
        fSheet->DeleteEventsThrough(through);
    QCOMPARE(Types(*fSheet), left);
    QCOMPARE(fHooks.buttonsEnabled, left.size() > 1);
    QCOMPARE(fHooks.listFills, fills + 1);
    QVERIFY(!fSheet->GetQuizzerDisqualified());
}

void tst_ScoresheetQueries::undoReturnsToTheSnapshotBefore()
{
    Record(QStringLiteral("A1"));
    fSheet->GetTeam(2).SetScore(20);
    Record(QStringLiteral("A2"));
    fSheet->GetTeam(2).SetScore(40);
    fSheet->LastEvent().GetQuizzer(2, 1).SetQuizzedOut(true);
    Record(QStringLiteral("Q"));
    QCOMPARE(fSheet->GetTeamScore(2), 40);
    fSheet->DeleteLastEvent(); // the quiz-out and the question that caused it
    QCOMPARE(fSheet->GetTeamScore(2), 20);
    QVERIFY(!fSheet->GetQuizzerQuizzedOut(2, 1));
    QCOMPARE(fSheet->GetLastRecordedQuestionNumber(), 1);
}

void tst_ScoresheetQueries::subTimeoutCondition_data()
{
    QTest::addColumn<bool>("requireTimeout");
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("met");
    QTest::newRow("rule off") << false << "A" << true;
    QTest::newRow("before any question") << true << "" << true;
    QTest::newRow("subs before any question") << true << "I1,O1" << true;
    QTest::newRow("question since the start") << true << "A" << false;
    QTest::newRow("no attempt counts as a question") << true << "T,N" << false;
    QTest::newRow("timeout since the question") << true << "A,T" << true;
    QTest::newRow("sub after the timeout") << true << "A,T,I1" << true;
    QTest::newRow("question after the timeout") << true << "A,T,A" << false;
}

void tst_ScoresheetQueries::subTimeoutCondition()
{
    QFETCH(bool, requireTimeout);
    QFETCH(QString, events);
    QFETCH(bool, met);
    fRules->MatchControl().SubsRequireTimeout = requireTimeout;
    Record(events);
    QCOMPARE(fSheet->SubTimeoutConditionMet(), met);
}

void tst_ScoresheetQueries::substitutionLimit_data()
{
    QTest::addColumn<bool>("onePerTimeout");
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("inAllowed");  // team 1 may sub in
    QTest::addColumn<bool>("outAllowed"); // team 1 may sub out
    QTest::newRow("rule off") << false << "A,T,I1,O1" << true << true;
    QTest::newRow("nothing yet") << true << "A,T" << true << true;
    QTest::newRow("subbed in: may still sub out") << true << "A,T,I1" << false << true;
    QTest::newRow("subbed in and out") << true << "A,T,I1,O1" << false << false;
    QTest::newRow("a question since") << true << "I1,O1,A" << true << true;
    QTest::newRow("other team's subs") << true << "A,T,I2,O2" << true << true;
    QTest::newRow("before any question") << true << "O1" << true << false;
}

void tst_ScoresheetQueries::substitutionLimit()
{
    QFETCH(bool, onePerTimeout);
    QFETCH(QString, events);
    QFETCH(bool, inAllowed);
    QFETCH(bool, outAllowed);
    fRules->MatchControl().SubsPermittedAtBreak = onePerTimeout ? 0 : 1;
    Record(events);
    QCOMPARE(fSheet->UnderSubstitutionLimit(1, seSubIn), inAllowed);
    QCOMPARE(fSheet->UnderSubstitutionLimit(1, seSubOut), outAllowed);
}

void tst_ScoresheetQueries::appealableEvent_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("event");
    QTest::newRow("nothing after the start") << "" << -1;
    QTest::newRow("newest question") << "A1,A2" << 2;
    QTest::newRow("last question, a timeout since") << "A1,T2" << 1;
    QTest::newRow("question two numbers back") << "A1,T3" << -1;
    QTest::newRow("one back behind an unappealable one") << "A5,a6" << 1;
    QTest::newRow("two back behind unappealable ones") << "A5,a6,a7" << -1;
    QTest::newRow("only unappealable types") << "a1,a2" << -1;
    QTest::newRow("no attempt is a question") << "N4" << 1;
}

void tst_ScoresheetQueries::appealableEvent()
{
    QFETCH(QString, events);
    QFETCH(int, event);
    Record(events);
    QCOMPARE(fSheet->AppealableEvent(), event);
}

void tst_ScoresheetQueries::challengeableEvent_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("event");
    QTest::newRow("start alone") << "" << 0;
    QTest::newRow("no question yet") << "T,I1" << 0;
    QTest::newRow("newest question") << "A,T,P" << 1;
    QTest::newRow("no attempt") << "A,N,T" << 2;
}

void tst_ScoresheetQueries::challengeableEvent()
{
    QFETCH(QString, events);
    QFETCH(int, event);
    Record(events);
    QCOMPARE(fSheet->ChallengeableEvent(), event);
}

void tst_ScoresheetQueries::placement_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("over");
    using L = QList<int>;
    QTest::newRow("tie in the middle") << L{120, 80, 80, 40} << L{} << L{1, -1, -1, 4} << false;
    QTest::newRow("three-way tie") << L{100, 100, 100, 60} << L{} << L{-1, -1, -1, 4} << false;
    QTest::newRow("all apart") << L{10, 20, 30, 40} << L{} << L{4, 3, 2, 1} << true;
    QTest::newRow("two pairs") << L{50, 20, 50, 20} << L{} << L{-1, -1, -1, -1} << false;
    QTest::newRow("places 1 and 3 taken") << L{50, 10, 30} << L{1, -1, 3} << L{1, 2, 3} << true;
    QTest::newRow("ties parted in overtime") << L{120, 90, 80, 40} << L{1, -1, -1, 4} << L{1, 2, 3, 4} << true;
    QTest::newRow("placed teams keep places") << L{0, 90, 95, 0} << L{1, -1, -1, 4} << L{1, 3, 2, 4} << true;
    QTest::newRow("two teams tied") << L{50, 50} << L{} << L{-1, -1} << false;
    QTest::newRow("two teams") << L{40, 50} << L{} << L{2, 1} << true;
    QTest::newRow("negative scores") << L{-10, -30, 0} << L{} << L{2, 3, 1} << true;
}

void tst_ScoresheetQueries::placement()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, over);
    fSheet->SetTotalTeams(int(scores.size()));
    fSheet->Clear();
    SetScores(scores, before);
    fRules->setCurrentQuestionNumber(21); // after the last of 20 questions
    QCOMPARE(fSheet->GetMatchOver(), over);
    for (int t = 1; t <= scores.size(); ++t) {
        QCOMPARE(fSheet->GetTeamFinalPlacement(t), after[t - 1]);
        // a team placed now is out of play for any overtime; one left unplaced still plays
        if (after[t - 1] != -1 && before.value(t - 1, -1) == -1)
            QCOMPARE(fSheet->GetTeam(t).GetQsLeftToSit(), MAX_INT);
        if (after[t - 1] == -1)
            QCOMPARE(fSheet->GetTeam(t).GetQsLeftToSit(), 0);
    }
}

void tst_ScoresheetQueries::tieBrokenInOvertime()
{
    // 20 questions, overtime in groups of 3: a tie after question 20 plays on to question 23
    fRules->MatchControl().MatchDurationOvertimeQuestionGroups = 3;
    SetScores({120, 80, 80, 40}, {});
    fRules->setCurrentQuestionNumber(21);
    QVERIFY(!fSheet->GetMatchOver());
    fSheet->GetTeam(3).SetScore(100);
    for (int q : {22, 23}) {
        fRules->setCurrentQuestionNumber(q);
        QVERIFY(!fSheet->GetMatchOver());
        QCOMPARE(fSheet->GetTeamFinalPlacement(2), -1);
    }
    fRules->setCurrentQuestionNumber(24);
    QVERIFY(fSheet->GetMatchOver());
    QCOMPARE(fSheet->GetTeamFinalPlacement(3), 2);
    QCOMPARE(fSheet->GetTeamFinalPlacement(2), 3);
}

void tst_ScoresheetQueries::matchLength_data()
{
    QTest::addColumn<bool>("byQuestions");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("abc");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<bool>("over");
    // 20 questions or 2 periods
    QTest::newRow("question 20 current") << true << 3 << 20 << 0 << 0 << 0 << false;
    QTest::newRow("after question 20") << true << 3 << 21 << 0 << 0 << 0 << true;
    QTest::newRow("overtime 22") << true << 3 << 22 << 0 << 0 << 0 << false;
    QTest::newRow("overtime 23") << true << 3 << 23 << 0 << 0 << 0 << false;
    QTest::newRow("after overtime group") << true << 3 << 24 << 0 << 0 << 0 << true;
    QTest::newRow("after second group") << true << 3 << 27 << 0 << 0 << 0 << true;
    QTest::newRow("21A current") << true << 3 << 21 << 1 << 0 << 0 << false;
    QTest::newRow("23B current") << true << 3 << 23 << 2 << 0 << 0 << true;
    QTest::newRow("zero groups after 20") << true << 0 << 21 << 0 << 0 << 0 << true;
    QTest::newRow("zero groups in overtime") << true << 0 << 22 << 0 << 0 << 0 << true;
    QTest::newRow("negative groups") << true << -2 << 23 << 0 << 0 << 0 << true;
    QTest::newRow("second period running") << false << 1 << 30 << 0 << 2 << 0 << false;
    QTest::newRow("past the periods, clock running") << false << 1 << 30 << 0 << 3 << 5 << false;
    QTest::newRow("past the periods, clock out") << false << 1 << 30 << 0 << 3 << 0 << true;
}

void tst_ScoresheetQueries::matchLength()
{
    QFETCH(bool, byQuestions);
    QFETCH(int, groups);
    QFETCH(int, question);
    QFETCH(int, abc);
    QFETCH(int, period);
    QFETCH(int, secondsLeft);
    QFETCH(bool, over);
    TMatchControlRules& m = fRules->MatchControl();
    m.MatchDurationRegulatedByQuestions = byQuestions;
    m.MatchDurationRegulatedByPeriods = !byQuestions;
    m.MatchDurationOvertimeQuestionGroups = groups;
    fRules->setCurrentQuestionNumber(question);
    fRules->setCurrentQuestionABC(TQuestionNumberABC(abc));
    fRules->SetCurrentPeriod(period);
    fHooks.periodSeconds = secondsLeft;
    SetScores({40, 30, 20, 10}, {});
    QCOMPARE(fSheet->GetMatchOver(), over);
    QCOMPARE(fSheet->GetTeamFinalPlacement(1), over ? 1 : -1); // no placement unless the length is reached
}

void tst_ScoresheetQueries::noEndAfterAnError()
{
    fRules->MatchControl().MatchDurationEndWithoutError = true;
    SetScores({40, 30, 20, 10}, {});
    fRules->setCurrentQuestionNumber(21);
    fSheet->LastEvent().SetLastAnswerWasError(true);
    QVERIFY(!fSheet->GetMatchOver());
    QCOMPARE(fSheet->GetTeamFinalPlacement(1), -1);
    fSheet->LastEvent().SetLastAnswerWasError(false);
    QVERIFY(fSheet->GetMatchOver());
    fRules->MatchControl().MatchDurationEndWithoutError = false;
    fSheet->LastEvent().SetLastAnswerWasError(true);
    QVERIFY(fSheet->GetMatchOver());
}

void tst_ScoresheetQueries::overtimeScoresForPlacementOnly()
{
    fSheet->GetTeam(1).AddQuizzer(7, QStringLiteral("Ann"), QStringLiteral("Lee"), genderFemale);
    Record(QStringLiteral("A19,A20"));
    fSheet->GetTeam(1).SetScore(50);
    fSheet->LastEvent().GetTeam(1).GetQuizzer(1).SetScore(20);
    Record(QStringLiteral("A21"));
    fSheet->GetTeam(1).SetScore(70);
    fSheet->LastEvent().GetTeam(1).GetQuizzer(1).SetScore(40);
    Record(QStringLiteral("C"));
    const int fills = fHooks.listFills;
    fSheet->AdjustOvertimeScores();
    QCOMPARE(fSheet->GetTeamScore(1), 50);
    QCOMPARE(fSheet->LastEvent().GetQuizzer(1, 1).GetScore(), qint16(20));
    QCOMPARE(fSheet->GetEvent(3).GetTeam(1).GetScore(), qint16(70)); // the overtime event itself stays
    QCOMPARE(fHooks.listFills, fills + 1);

    // a match that never reached the last scheduled question keeps its scores
    fSheet->Clear();
    Record(QStringLiteral("A5,C"));
    fSheet->GetTeam(2).SetScore(30);
    fSheet->AdjustOvertimeScores();
    QCOMPARE(fSheet->GetTeamScore(2), 30);
}

void tst_ScoresheetQueries::bulkChanges()
{
    TTeam& team = fSheet->GetTeam(2);
    team.SetQsLeftToSit(2);
    team.GetQuizzer(7).SetQsLeftToSit(3); // a slot beyond the roster too
    team.GetQuizzer(1).SetCorrect(4);
    team.GetQuizzer(1).SetQuizzedOut(true);
    fSheet->UpdateSitOutQuestions();
    QCOMPARE(team.GetQsLeftToSit(), 1);
    QCOMPARE(team.GetQuizzer(7).GetQsLeftToSit(), 2);
    fSheet->ResetNumberCorrectForEachQuizzer();
    QCOMPARE(team.GetQuizzer(1).GetCorrect(), quint8(0));
    QVERIFY(!team.GetQuizzer(1).GetQuizzedOut());
    fSheet->SetAllEligible();
    QCOMPARE(team.GetQsLeftToSit(), 0);
    QCOMPARE(team.GetQuizzer(7).GetQsLeftToSit(), 0);
}

void tst_ScoresheetQueries::synchronizeTeamPlacement_data()
{
    QTest::addColumn<QList<int>>("tracker"); // the newest event's team ID at positions 1..4
    QTest::addColumn<QStringList>("swaps");
    QTest::newRow("nobody swapped") << QList<int>{1, 2, 3, 4} << QStringList{};
    QTest::newRow("one swap") << QList<int>{2, 1, 3, 4} << QStringList{"1-2"};
    QTest::newRow("two swaps") << QList<int>{4, 2, 3, 1} << QStringList{"1-4"};
    QTest::newRow("round of three") << QList<int>{2, 3, 1, 4} << QStringList{"1-2", "2-3"};
}

void tst_ScoresheetQueries::synchronizeTeamPlacement()
{
    QFETCH(QList<int>, tracker);
    QFETCH(QStringList, swaps);
    // build the tracker by swapping positions as the engine does
    for (int p = 1; p <= 4; ++p)
        for (int q = p; q <= 4; ++q)
            if (fSheet->LastEvent().GetSwappedTeamNum(q) == tracker[p - 1] && q != p)
                fSheet->LastEvent().SwapTeams(p, q);
    fSheet->SynchronizeTeamPlacement();
    QCOMPARE(fHooks.swaps, swaps);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(gSeats->GetTeamID(p), tracker[p - 1]);
}

void tst_ScoresheetQueries::figuresByPosition()
{
    gSeats->SetTeamID(1, 3);
    gSeats->SetTeamID(3, 1);
    gSeats->SetQuizzerID(1, 2, 5); // seat 2 of position 1 holds quizzer 5 of team 3
    TQuizzer& q = fSheet->LastEvent().GetQuizzer(3, 5);
    q.SetName(QStringLiteral("Cy"), QStringLiteral("Ng"));
    q.SetFouledOut(true);
    fSheet->GetTeam(3).SetTimeoutsLeft(2);
    fSheet->SetTeamScoreFromSeats(1, 60);
    fSheet->SetQuizzerRankFromSeats(1, 2, rankCaptain);
    QCOMPARE(fSheet->GetTeamScore(3), 60);
    QCOMPARE(fSheet->GetTeamScoreFromSeats(3), 0);
    QCOMPARE(fSheet->GetTeamTimeoutsLeftFromSeats(1), 2);
    QCOMPARE(fSheet->GetQuizzerFullNameFromSeats(1, 2), QStringLiteral("Cy Ng"));
    QCOMPARE(q.GetRank(), rankCaptain);
    QVERIFY(fSheet->GetQuizzerFouledOutFromSeats(1, 2));
    QVERIFY(!fSheet->GetQuizzerQuizzedOutFromSeats(1, 2));

    // eligibility: a quizzer sitting out is not eligible for points, but is for a question worth none
    q.SetQsLeftToSit(2);
    QVERIFY(!fSheet->QuizzerEligible(1, 2, 20));
    QVERIFY(fSheet->QuizzerEligible(1, 2, 0));
    QCOMPARE(fSheet->GetEligibleQuizzers(), 4 * 7 - 1);
    fSheet->GetTeam(3).SetQsLeftToSit(1); // a team sitting out sits all seven out
    QVERIFY(!fSheet->GetTeamEligibleFromSeats(1));
    QVERIFY(fSheet->GetTeamEligibleFromSeats(3));
    QCOMPARE(fSheet->GetEligibleQuizzers(), 3 * 7);
}

void tst_ScoresheetQueries::matchFigures()
{
    fSheet->SetTotalTeams(3);
    fSheet->Clear();
    fSheet->LastEvent().GetQuizzer(1, 2).SetErrors(2);
    fSheet->GetTeam(3).SetOwnErrors(1);
    fSheet->LastEvent().GetQuizzer(2, 1).SetFouls(3);
    fSheet->LastEvent().GetQuizzer(3, 4).SetAttempts(4);
    fSheet->LastEvent().GetQuizzer(3, 4).SetCorrect(3);
    fSheet->LastEvent().GetQuizzer(2, 2).SetFouledOut(true);
    fRules->setCurrentQuestionNumber(6);
    QCOMPARE(fSheet->GetMatchErrors(), 3);
    QCOMPARE(fSheet->GetTeamErrors(3), 1);
    QCOMPARE(fSheet->GetMatchFouls(), 3);
    QCOMPARE(fSheet->GetMatchQuestionsAttempted(), 4);
    QCOMPARE(fSheet->GetMatchQuestionsCorrect(), 3);
    QCOMPARE(fSheet->GetMatchEliminatedQuizzers(), 1);
    QCOMPARE(fSheet->GetMatchCurrentQuestion(), 6);
    QCOMPARE(fSheet->GetMatchScheduledQuestions(), 20);
    QCOMPARE(fSheet->GetMatchQuestionsRemaining(), 15);
    QCOMPARE(fSheet->GetInitialQuizzers(), 0);
}

void tst_ScoresheetQueries::valueAtStake()
{
    fRules->QuestionSlot(0).pointsCorrectQuizzerValue = 20;
    fRules->QuestionSlot(0).pointsCorrectTeamValue = 30;
    fHooks.promptValue = 15;
    QCOMPARE(fSheet->GetMatchScoreForQuizzerIfCorrect(), 20);
    QCOMPARE(fSheet->GetMatchScoreForTeamIfCorrect(), 30);
    fRules->QuestionSlot(0).promptEquation = QStringLiteral("prompt");
    QCOMPARE(fSheet->GetMatchScoreForQuizzerIfCorrect(), 15);
    QCOMPARE(fSheet->GetMatchScoreForTeamIfCorrect(), 15);
}

void tst_ScoresheetQueries::equationVariables()
{
    fSheet->GetTeam(2).SetScore(70);
    fSheet->LastEvent().GetQuizzer(2, 3).SetErrors(2);
    fSheet->LastEvent().GetQuizzer(1, 3).SetErrors(5);
    fSheet->SetCurrentTeamID(2);
    fSheet->SetCurrentQuizzerID(3);
    QCOMPARE(fSheet->GetQuizScriptVariable(qvTotalTeams), 4);
    QCOMPARE(fSheet->GetQuizScriptVariable(qvTeamScore), 70);
    QCOMPARE(fSheet->GetQuizScriptVariable(qvQuizzerErrors), 2);
    QCOMPARE(fSheet->GetQuizScriptVariable(qvErrors), 7);
    QCOMPARE(fSheet->GetQuizScriptVariable(qvQuestionsRemaining), 20);
    // the current sheet answers the rule set's equations
    TQuestions& type = fRules->QuestionSlot(0);
    type.pointsCorrectQuizzerByValue = false;
    type.pointsCorrectQuizzerByEquation = true;
    type.pointsCorrectQuizzerEquation = QStringLiteral("t_score/10+q_errors");
    QCOMPARE(fRules->GetQuestionQuizzerCorrectValue(), 9);
}

void tst_ScoresheetQueries::unconfiguredSheetRaises()
{
    TScoresheet sheet(QStringLiteral("/x/"));
    try {
        sheet.GetTeam(1);
        QFAIL("no error");
    } catch (const EPelloraError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Error accessing team. Scoresheet not yet configured."));
    }
    QCOMPARE(sheet.GetMatchErrors(), 0);
}

QTEST_MAIN(tst_ScoresheetQueries)
#include "tst_ScoresheetQueries.moc"
