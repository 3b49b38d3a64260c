#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include <QtTest>
#include <memory>

// Four question types, so the table marker is 24:
//   0 "Toss Up" (triggers the next number), 1 "Bonus" (triggers), 2 "Repeat" (does not), 3 "Free" (triggers).
// Type 0 opens every match.
class tst_QuestionFlow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void divAndModTruncateTowardZero();
    void actionToTypeAndOption_data();
    void actionToTypeAndOption();
    void actionTable_data();
    void actionTable();
    void otherTeamCountsGiveActionZero();
    void competeFlag_data();
    void competeFlag();
    void competeFlagComesFromTheQuestionJustPlayed();
    void noAttemptGoesToTheFirstType_data();
    void noAttemptGoesToTheFirstType();
    void numbering_data();
    void numbering();
    void resetToBeginningOfMatch_data();
    void resetToBeginningOfMatch();
    void currentQuestionText_data();
    void currentQuestionText();
    void periods_data();
    void periods();
    void clockSupport();

private:
    TQuestions& Type(qint32 index) { return fRules->QuestionSlot(index); }
    void SetAction(qint32 type, qint32 teams, bool isCorrect, qint32 action);
    TQuestionActionTable& Table(qint32 type, qint32 teams, bool isCorrect);
    std::unique_ptr<TRules> fRules;
};

namespace {

constexpr qint32 kTypes = 4;
constexpr qint32 kMarker = kTypes * MAX_QUESTION_OPTION_TYPES;

using TOptionQuery = bool (TRules::*)() const;

// The six named queries of each side, in option order.
const TOptionQuery kOnCorrect[MAX_QUESTION_OPTION_TYPES] = {
    &TRules::OnCorrectGiveQuestionToAll,           &TRules::OnCorrectGiveQuestionToOpposingQuizzers,
    &TRules::OnCorrectGiveQuestionToOpposingTeams, &TRules::OnCorrectGiveQuestionToQuizzer,
    &TRules::OnCorrectGiveQuestionToTeam,          &TRules::OnCorrectPrejumpGiveQuestionToOpposingTeams};
const TOptionQuery kOnError[MAX_QUESTION_OPTION_TYPES] = {
    &TRules::OnErrorGiveQuestionToAll,           &TRules::OnErrorGiveQuestionToOpposingQuizzers,
    &TRules::OnErrorGiveQuestionToOpposingTeams, &TRules::OnErrorGiveQuestionToQuizzer,
    &TRules::OnErrorGiveQuestionToTeam,          &TRules::OnErrorPrejumpGiveQuestionToOpposingTeams};

using TRows = QList<QPair<qint32, qint32>>; // (QuestionPlus, ActionIndex) from row 1

} // namespace

void tst_QuestionFlow::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->SetTotalQuestionTypes(kTypes);
    const char* names[kTypes] = {"Toss Up", "Bonus", "Repeat", "Free"};
    for (qint32 i = 0; i < kTypes; ++i) {
        Type(i).name = QString::fromLatin1(names[i]);
        Type(i).triggersNextQuestionNumber = i != 2;
    }
    TMatchControlRules& m = fRules->MatchControl();
    m.FirstQuestion2Teams = 0;
    m.FirstQuestion3Teams = 0;
    m.FirstQuestion4Teams = 0;
    m.ABNumbering2TeamStart = 16;
    m.ABNumbering3TeamStart = 16;
    m.ABNumbering4TeamStart = 16;
}

void tst_QuestionFlow::cleanup()
{
    gRules = nullptr;
    fRules.reset();
}

TQuestionActionTable& tst_QuestionFlow::Table(qint32 type, qint32 teams, bool isCorrect)
{
    TQuestions& q = Type(type);
    switch (teams) {
    case 2: return isCorrect ? q.actionIfCorrect2TeamTable : q.actionIfIncorrect2TeamTable;
    case 3: return isCorrect ? q.actionIfCorrect3TeamTable : q.actionIfIncorrect3TeamTable;
    default: return isCorrect ? q.actionIfCorrect4TeamTable : q.actionIfIncorrect4TeamTable;
    }
}

void tst_QuestionFlow::SetAction(qint32 type, qint32 teams, bool isCorrect, qint32 action)
{
    TQuestions& q = Type(type);
    qint32* fields[2][3] = {{&q.actionIfIncorrect2Team, &q.actionIfIncorrect3Team, &q.actionIfIncorrect4Team},
                            {&q.actionIfCorrect2Team, &q.actionIfCorrect3Team, &q.actionIfCorrect4Team}};
    *fields[isCorrect][teams - 2] = action;
}

void tst_QuestionFlow::divAndModTruncateTowardZero()
{
    // The flow relies on the quotient and remainder of NO_ACTION: type 0, option -1.
    volatile qint32 none = NO_ACTION;
    QCOMPARE(none / MAX_QUESTION_OPTION_TYPES, 0);
    QCOMPARE(none % MAX_QUESTION_OPTION_TYPES, -1);
}

void tst_QuestionFlow::actionToTypeAndOption_data()
{
    QTest::addColumn<qint32>("teams");
    QTest::addColumn<bool>("isCorrect");
    QTest::addColumn<qint32>("action");
    QTest::addColumn<qint32>("type");
    QTest::addColumn<qint32>("option");

    QTest::newRow("0: first type to all") << 2 << true << 0 << 0 << 0;
    QTest::newRow("7: Bonus to opposing quizzers") << 3 << true << 7 << 1 << 1;
    QTest::newRow("14: Repeat to opposing teams, error") << 3 << false << 14 << 2 << 2;
    QTest::newRow("9: Bonus to quizzer, 4 teams") << 4 << true << 9 << 1 << 3;
    QTest::newRow("22: Free to team, error, 2 teams") << 2 << false << 22 << 3 << 4;
    QTest::newRow("23: Free on prejump miss") << 4 << false << 23 << 3 << 5;
    QTest::newRow("-1: no action") << 3 << true << -1 << 0 << -1;
    QTest::newRow("-7 from a hand-edited file") << 3 << true << -7 << 0 << -1;
    QTest::newRow("table marker with an empty table") << 3 << true << kMarker << 0 << -1;
    QTest::newRow("past the marker with an empty table") << 2 << false << kMarker + 5 << 0 << -1;
}

void tst_QuestionFlow::actionToTypeAndOption()
{
    QFETCH(qint32, teams);
    QFETCH(bool, isCorrect);
    QFETCH(qint32, action);
    QFETCH(qint32, type);
    QFETCH(qint32, option);

    fRules->ResetToBeginningOfMatch(teams);
    // Every other team count and outcome points somewhere else, so reading the wrong field shows.
    for (qint32 t = 2; t <= 4; ++t)
        for (bool c : {false, true})
            SetAction(0, t, c, 3 * MAX_QUESTION_OPTION_TYPES + QUESTION_OPTION_TEAM);
    SetAction(0, teams, isCorrect, action);

    QCOMPARE(fRules->ExtractQuestionIndexFromAction(isCorrect ? qasCorrect : qasIncorrect), type);
    const TOptionQuery* queries = isCorrect ? kOnCorrect : kOnError;
    for (qint32 o = 0; o < MAX_QUESTION_OPTION_TYPES; ++o) {
        QCOMPARE((fRules.get()->*queries[o])(), o == option);
        QCOMPARE(fRules->ActionForCorrectIncorrect(isCorrect, o), o == option);
    }
    QVERIFY(!fRules->ActionForCorrectIncorrect(isCorrect, -2));
}

void tst_QuestionFlow::actionTable_data()
{
    QTest::addColumn<TRows>("rows");
    QTest::addColumn<qint32>("questionNumber");
    QTest::addColumn<qint32>("action");

    const TRows example = {{1, 6}, {10, 13}, {15, -1}, {16, 20}, {17, 21}};
    QTest::newRow("example, question 1") << example << 1 << 6;
    QTest::newRow("example, question 8") << example << 8 << 6;
    QTest::newRow("example, question 9 (10 comes next)") << example << 9 << 13;
    QTest::newRow("example, question 20: row 3 ends the table") << example << 20 << 13;
    QTest::newRow("row 1 applies whatever its QuestionPlus")
        << TRows{{30, 7}, {40, 8}, {1, -1}, {1, -1}, {1, -1}} << 1 << 7;
    QTest::newRow("all five rows taken") << TRows{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}} << 10 << 4;
    QTest::newRow("a later row with a smaller QuestionPlus still applies")
        << TRows{{1, 6}, {10, 13}, {5, 7}, {1, -1}, {1, -1}} << 12 << 7;
    QTest::newRow("a row at the marker ends the table")
        << TRows{{1, 6}, {2, kMarker}, {3, 13}, {1, -1}, {1, -1}} << 10 << 6;
    QTest::newRow("a row below -1 ends the table") << TRows{{1, 6}, {2, -9}, {3, 13}, {1, -1}, {1, -1}} << 10 << 6;
    QTest::newRow("row 1 past the marker is no action")
        << TRows{{1, 99}, {1, -1}, {1, -1}, {1, -1}, {1, -1}} << 10 << -1;
}

void tst_QuestionFlow::actionTable()
{
    QFETCH(TRows, rows);
    QFETCH(qint32, questionNumber);
    QFETCH(qint32, action);

    fRules->ResetToBeginningOfMatch(3);
    fRules->setCurrentQuestionNumber(questionNumber);
    SetAction(0, 3, true, kMarker);
    TQuestionActionTable& table = Table(0, 3, true);
    for (qsizetype r = 0; r < rows.size(); ++r)
        table[r] = {rows[r].first, rows[r].second};

    QCOMPARE(fRules->ActionInForce(true), action);
    QCOMPARE(fRules->ExtractQuestionIndexFromAction(qasCorrect), action / MAX_QUESTION_OPTION_TYPES);
    for (qint32 o = 0; o < MAX_QUESTION_OPTION_TYPES; ++o)
        QCOMPARE(fRules->ActionForCorrectIncorrect(true, o), o == action % MAX_QUESTION_OPTION_TYPES);
}

void tst_QuestionFlow::otherTeamCountsGiveActionZero()
{
    for (qint32 teams : {0, 1, 5}) {
        fRules->ResetToBeginningOfMatch(teams);
        fRules->setCurrentQuestionIndex(2);
        for (qint32 t = 2; t <= 4; ++t)
            SetAction(2, t, true, 9);
        QCOMPARE(fRules->ActionInForce(true), 0);
        QCOMPARE(fRules->ExtractQuestionIndexFromAction(qasCorrect), 0);
        QCOMPARE(fRules->ExtractQuestionIndexFromAction(qasIncorrect), 0);
        QCOMPARE(fRules->ExtractQuestionIndexFromAction(qasNoAttempt), 0);
        QVERIFY(fRules->OnCorrectGiveQuestionToAll());
        QVERIFY(fRules->OnErrorGiveQuestionToAll());
        QCOMPARE(fRules->FirstQuestionIndex(), 0);
    }
}

void tst_QuestionFlow::competeFlag_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qint32>("onCorrect");
    QTest::addColumn<qint32>("onError");
    QTest::addColumn<bool>("compete");
    QTest::addColumn<qint32>("nextType");

    QTest::newRow("correct, to opposing quizzers") << int(qasCorrect) << 7 << 0 << false << 1;
    QTest::newRow("correct, to all") << int(qasCorrect) << 6 << 7 << true << 1;
    QTest::newRow("correct, to the quizzer") << int(qasCorrect) << 9 << 7 << true << 1;
    QTest::newRow("error, to opposing quizzers") << int(qasIncorrect) << 0 << 7 << false << 1;
    QTest::newRow("error, to opposing teams") << int(qasIncorrect) << 7 << 8 << true << 1;
    QTest::newRow("no attempt reads the correct side") << int(qasNoAttempt) << 7 << 0 << false << 0;
    QTest::newRow("no attempt, correct side to all") << int(qasNoAttempt) << 6 << 7 << true << 0;
    QTest::newRow("no action after an error") << int(qasIncorrect) << 7 << -1 << true << 0;
}

void tst_QuestionFlow::competeFlag()
{
    QFETCH(int, status);
    QFETCH(qint32, onCorrect);
    QFETCH(qint32, onError);
    QFETCH(bool, compete);
    QFETCH(qint32, nextType);

    fRules->ResetToBeginningOfMatch(2);
    fRules->setCompeteForJump(!compete);
    SetAction(0, 2, true, onCorrect);
    SetAction(0, 2, false, onError);

    fRules->AdvanceToNextQuestion(static_cast<TQuestionAnswerStatus>(status));
    QCOMPARE(fRules->competeForJump(), compete);
    QCOMPARE(fRules->questionCompeteForJump(), compete);
    QCOMPARE(fRules->currentQuestionIndex(), nextType);
}

void tst_QuestionFlow::competeFlagComesFromTheQuestionJustPlayed()
{
    // Toss Up answered correctly gives a Bonus to the opposing quizzers; the Bonus itself goes
    // back to all. The flag after the toss-up must come from the toss-up's action.
    fRules->ResetToBeginningOfMatch(4);
    SetAction(0, 4, true, 1 * MAX_QUESTION_OPTION_TYPES + QUESTION_OPTION_OPPOSING_QUIZZERS);
    SetAction(1, 4, true, 0 * MAX_QUESTION_OPTION_TYPES + QUESTION_OPTION_ALL);

    fRules->AdvanceToNextQuestion(qasCorrect);
    QCOMPARE(fRules->currentQuestionIndex(), 1);
    QCOMPARE(fRules->competeForJump(), false);
    QCOMPARE(fRules->CurrentQuestionName(), QStringLiteral("Bonus"));

    fRules->AdvanceToNextQuestion(qasCorrect);
    QCOMPARE(fRules->currentQuestionIndex(), 0);
    QCOMPARE(fRules->competeForJump(), true);
    QCOMPARE(fRules->CurrentQuestionStr(), QStringLiteral("3"));
}

void tst_QuestionFlow::noAttemptGoesToTheFirstType_data()
{
    QTest::addColumn<qint32>("teams");
    QTest::addColumn<qint32>("first");
    QTest::newRow("2 teams") << 2 << 1;
    QTest::newRow("3 teams") << 3 << 3;
    QTest::newRow("4 teams") << 4 << 2;
}

void tst_QuestionFlow::noAttemptGoesToTheFirstType()
{
    QFETCH(qint32, teams);
    QFETCH(qint32, first);

    TMatchControlRules& m = fRules->MatchControl();
    m.FirstQuestion2Teams = 1;
    m.FirstQuestion3Teams = 3;
    m.FirstQuestion4Teams = 2;
    fRules->ResetToBeginningOfMatch(teams);
    QCOMPARE(fRules->FirstQuestionIndex(), first);
    QCOMPARE(fRules->currentQuestionIndex(), first);

    // From a type whose actions lead elsewhere, no attempt still returns to the opening type.
    fRules->setCurrentQuestionIndex(0);
    SetAction(0, teams, true, 0);
    SetAction(0, teams, false, 0);
    fRules->AdvanceToNextQuestion(qasNoAttempt);
    QCOMPARE(fRules->currentQuestionIndex(), first);
}

void tst_QuestionFlow::numbering_data()
{
    QTest::addColumn<bool>("abNumbering");
    QTest::addColumn<qint32>("start");
    QTest::addColumn<QList<qint32>>("types"); // the type of each following question
    QTest::addColumn<QStringList>("shown");   // its number as shown

    QTest::newRow("plain numbers rise") << false << 1 << QList<qint32>{0, 1, 3, 0} << QStringList{"2", "3", "4", "5"};
    QTest::newRow("a repeat keeps the number")
        << false << 7 << QList<qint32>{2, 0, 2, 2} << QStringList{"7", "8", "8", "8"};
    QTest::newRow("no letters without A/B numbering")
        << false << 18 << QList<qint32>{1, 1, 0} << QStringList{"19", "20", "21"};
    QTest::newRow("18, 18A, 18B, 19") << true << 18 << QList<qint32>{1, 3, 0} << QStringList{"18A", "18B", "19"};
    QTest::newRow("before the start a triggering type rises")
        << true << 15 << QList<qint32>{1, 1, 3} << QStringList{"16", "16A", "16B"};
    QTest::newRow("a repeat is lettered before the start")
        << true << 15 << QList<qint32>{2, 2, 0} << QStringList{"15A", "15B", "16"};
    QTest::newRow("the first type always rises")
        << true << 17 << QList<qint32>{0, 0, 1, 0} << QStringList{"18", "19", "19A", "20"};
    QTest::newRow("letters stop at C") << true << 18 << QList<qint32>{1, 1, 1, 1, 2, 0}
                                       << QStringList{"18A", "18B", "18C", "18C", "18C", "19"};
}

void tst_QuestionFlow::numbering()
{
    QFETCH(bool, abNumbering);
    QFETCH(qint32, start);
    QFETCH(QList<qint32>, types);
    QFETCH(QStringList, shown);

    fRules->MatchControl().ABNumberingUse = abNumbering;
    fRules->ResetToBeginningOfMatch(3);
    fRules->setCurrentQuestionNumber(start);
    QCOMPARE(fRules->CurrentQuestionStr(), QString::number(start));
    for (qsizetype i = 0; i < types.size(); ++i) {
        SetAction(fRules->currentQuestionIndex(), 3, true, types[i] * MAX_QUESTION_OPTION_TYPES);
        fRules->AdvanceToNextQuestion(qasCorrect);
        QCOMPARE(fRules->currentQuestionIndex(), types[i]);
        QCOMPARE(fRules->CurrentQuestionStr(), shown[i]);
        QVERIFY(fRules->currentQuestionABC() <= qnABCIsC);
    }
}

void tst_QuestionFlow::resetToBeginningOfMatch_data()
{
    QTest::addColumn<qint32>("teams");
    QTest::addColumn<qint32>("index");
    QTest::newRow("2 teams") << 2 << 1;
    QTest::newRow("3 teams") << 3 << 2;
    QTest::newRow("4 teams") << 4 << 3;
    QTest::newRow("5 teams keeps the index") << 5 << 2;
}

void tst_QuestionFlow::resetToBeginningOfMatch()
{
    QFETCH(qint32, teams);
    QFETCH(qint32, index);

    TMatchControlRules& m = fRules->MatchControl();
    m.FirstQuestion2Teams = 1;
    m.FirstQuestion3Teams = 2;
    m.FirstQuestion4Teams = 3;
    // The end of a previous match: a lettered number and a question given to the opposing quizzers.
    fRules->ResetToBeginningOfMatch(2);
    SetAction(1, 2, true, 1 * MAX_QUESTION_OPTION_TYPES + QUESTION_OPTION_OPPOSING_QUIZZERS);
    fRules->setCurrentQuestionNumber(19);
    fRules->setCurrentQuestionABC(qnABCIsB);
    fRules->AdvanceToNextQuestion(qasCorrect);
    fRules->setCurrentQuestionIndex(2);
    QVERIFY(!fRules->competeForJump());

    fRules->ResetToBeginningOfMatch(teams);
    QCOMPARE(fRules->teamsInMatch(), teams);
    QCOMPARE(fRules->currentQuestionNumber(), 1);
    QCOMPARE(fRules->currentQuestionABC(), qnABCIsNormal);
    QCOMPARE(fRules->CurrentQuestionStr(), QStringLiteral("1"));
    QCOMPARE(fRules->matchIsDone(), false);
    QCOMPARE(fRules->currentQuestionIndex(), index);
    QCOMPARE(fRules->currentQuestionFor(), qfAll);
    QCOMPARE(fRules->competeForJump(), true);
}

void tst_QuestionFlow::currentQuestionText_data()
{
    QTest::addColumn<qint32>("number");
    QTest::addColumn<int>("abc");
    QTest::addColumn<QString>("shown");
    QTest::newRow("normal") << 12 << int(qnABCIsNormal) << "12";
    QTest::newRow("A") << 12 << int(qnABCIsA) << "12A";
    QTest::newRow("B") << 3 << int(qnABCIsB) << "3B";
    QTest::newRow("C") << 20 << int(qnABCIsC) << "20C";
    QTest::newRow("a letter past C from a damaged file") << 20 << 9 << "20C";
}

void tst_QuestionFlow::currentQuestionText()
{
    QFETCH(qint32, number);
    QFETCH(int, abc);
    QFETCH(QString, shown);
    fRules->ResetToBeginningOfMatch(2);
    fRules->setCurrentQuestionIndex(3);
    fRules->setCurrentQuestionNumber(number);
    fRules->setCurrentQuestionABC(static_cast<TQuestionNumberABC>(abc));
    QCOMPARE(fRules->CurrentQuestionStr(), shown);
    QCOMPARE(fRules->CurrentQuestionName(), QStringLiteral("Free"));
}

void tst_QuestionFlow::periods_data()
{
    QTest::addColumn<qint32>("period");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 1 << int(psPeriod) << "P1";
    QTest::newRow("last regular") << 3 << int(psPeriod) << "P3";
    QTest::newRow("after the last") << 4 << int(psOvertime) << "OT";
    QTest::newRow("second overtime") << 5 << int(psOvertime) << "OT";
}

void tst_QuestionFlow::periods()
{
    QFETCH(qint32, period);
    QFETCH(int, state);
    QFETCH(QString, shown);
    fRules->MatchControl().MatchDurationNumberOfPeriods = 3;

    QCOMPARE(fRules->GetCurrentPeriodStr(), QString()); // a new rule set has no periods
    fRules->SetCurrentPeriod(period);
    QCOMPARE(fRules->currentPeriod(), period);
    QCOMPARE(int(fRules->currentPeriodState()), state);
    QCOMPARE(fRules->GetCurrentPeriodStr(), shown);

    fRules->setCurrentPeriod(period - 1);
    fRules->AdvanceToNextPeriod();
    QCOMPARE(fRules->currentPeriod(), period);
    QCOMPARE(fRules->GetCurrentPeriodStr(), shown);

    fRules->setCurrentPeriodState(psNoPeriods);
    QCOMPARE(fRules->GetCurrentPeriodStr(), QString());
}

void tst_QuestionFlow::clockSupport()
{
    fRules->SupportedClocks().AddClockTime(30);
    fRules->SupportedClocks().AddClockTime(5);
    QVERIFY(fRules->IsClockSupported(30));
    QVERIFY(fRules->IsClockSupported(5));
    QVERIFY(!fRules->IsClockSupported(20));
}

QTEST_GUILESS_MAIN(tst_QuestionFlow)
#include "tst_QuestionFlow.moc"
