#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include <QtTest>
#include <functional>

class tst_Rules : public QObject
{
    Q_OBJECT
private slots:
    void clearRulesSetsEveryDefault();
    void clearRulesLeavesMatchPositionAlone();
    void slotAccessIsBoundsChecked();
    void clockList_data();
    void clockList();
    void clockOutOfRange();
    void promptEquation_data();
    void promptEquation();
    void questionTypeUsed_data();
    void questionTypeUsed();
    void errorsInRuleSet_data();
    void errorsInRuleSet();
    void errorsInRuleSetForMatch_data();
    void errorsInRuleSetForMatch();
};

namespace {
const QString kEq = QStringLiteral("Enter your equation for calculating points here. (See documentation for help.)");

// The defaults of a cleared question slot, written out from the record's table.
void VerifyClearedQuestion(const TQuestions& q)
{
    QCOMPARE(q.name, QStringLiteral("NEW TYPE"));
    QCOMPARE(q.pointsCorrectQuizzerByValue, true);
    QCOMPARE(q.pointsCorrectQuizzerValue, 20);
    QCOMPARE(q.pointsCorrectQuizzerByEquation, false);
    QCOMPARE(q.pointsCorrectQuizzerEquation, kEq);
    QCOMPARE(q.pointsCorrectTeamValue, 20);
    QCOMPARE(q.pointsCorrectTeamEquation, kEq);
    for (qint32 a : {q.actionIfCorrect2Team, q.actionIfCorrect3Team, q.actionIfCorrect4Team, q.actionIfIncorrect2Team,
                     q.actionIfIncorrect3Team, q.actionIfIncorrect4Team})
        QCOMPARE(a, -1);
    for (const TQuestionActionTable* t :
         {&q.actionIfCorrect2TeamTable, &q.actionIfCorrect3TeamTable, &q.actionIfCorrect4TeamTable,
          &q.actionIfIncorrect2TeamTable, &q.actionIfIncorrect3TeamTable, &q.actionIfIncorrect4TeamTable})
        for (const TQuestionActionTableRow& row : *t) {
            QCOMPARE(row.QuestionPlus, 1);
            QCOMPARE(row.ActionIndex, -1);
        }
    QCOMPARE(q.missCountsAsError, true);
    QCOMPARE(q.beginErrorCountAt, 1);
    QCOMPARE(q.disqualificationAt, true);
    QCOMPARE(q.disqualificationAtPoint, 3);
    QCOMPARE(q.pointsIncorrectQuizzerByValue, true);
    QCOMPARE(q.pointsIncorrectQuizzerValue, 10);
    QCOMPARE(q.pointsIncorrectQuizzerEquation, kEq);
    QCOMPARE(q.pointsIncorrectTeamValue, 10);
    QCOMPARE(q.pointsIncorrectTeamEquation, kEq);
    QCOMPARE(q.teamBonusAtNQuizzersCorrect, true);
    QCOMPARE(q.teamBonusAtNQuizzersCorrectPoint, 3);
    QCOMPARE(q.pointsTeamNCorrectValue, 10);
    QCOMPARE(q.pointsTeamNCorrectEquation, kEq);
    QCOMPARE(q.teamDeductionNAt, true);
    QCOMPARE(q.teamDeductionNAtValue, 5);
    QCOMPARE(q.pointsTeamDeductionNValue, 10);
    QCOMPARE(q.pointsTeamDeductionNEquation, kEq);
    QCOMPARE(q.teamDeductionAfter, true);
    QCOMPARE(q.teamDeductionAfterPoint, 17);
    QCOMPARE(q.pointsTeamDeductionValue, 10);
    QCOMPARE(q.pointsTeamDeductionEquation, kEq);
    QCOMPARE(q.quizoutAt, true);
    QCOMPARE(q.quizoutAtPoint, 4);
    QCOMPARE(q.quizoutDuration, 0);
    QCOMPARE(q.quizoutBonusRequiresNoErrors, true);
    QCOMPARE(q.quizoutMayRemainInButNoTeamBonus, false);
    QCOMPARE(q.pointsQuizoutByValue, true);
    QCOMPARE(q.pointsQuizoutValue, 10);
    QCOMPARE(q.pointsQuizoutByEquation, false);
    QCOMPARE(q.pointsQuizoutEquation, kEq);
    QCOMPARE(q.prejumpTimed, false);
    QCOMPARE(q.prejumpTimeByValue, true);
    QCOMPARE(q.prejumpTimeByList, false);
    QCOMPARE(q.prejumpTimeToAnswer, 20);
    QCOMPARE(q.prejumpTimesToAnswer, (TTimesToAnswer{-1, -1}));
    QCOMPARE(q.answerTimeByValue, true);
    QCOMPARE(q.answerTimeByList, false);
    QCOMPARE(q.timeToAnswer, 30);
    QCOMPARE(q.timesToAnswer, (TTimesToAnswer{-1, -1}));
    QCOMPARE(q.triggersNextQuestionNumber, true);
    QCOMPARE(q.questionMayBeAppealed, true);
    QCOMPARE(q.promptEquation, QString());
}

void VerifyClearedFoul(const TFouls& f)
{
    QCOMPARE(f.name, QStringLiteral("NEW TYPE"));
    QCOMPARE(f.consequencesToQuizzer, true);
    QCOMPARE(f.quizzerErrorIsResult, false);
    QCOMPARE(f.quizzerErrorIsResultPoint, 2);
    QCOMPARE(f.quizzerDeductionByValue, true);
    QCOMPARE(f.quizzerDeductionValue, 10);
    QCOMPARE(f.quizzerDeductionByEquation, false);
    QCOMPARE(f.quizzerDeductionEquation, kEq);
    QCOMPARE(f.quizzerDisqualifiedForNQuestions, false);
    QCOMPARE(f.quizzerDisqualifiedForNQuestionsPoint, 1);
    QCOMPARE(f.quizzerDisqualifiedForMatch, false);
    QCOMPARE(f.quizzerDisqualifiedForMatchPoint, 3);
    QCOMPARE(f.consequencesToTeam, false);
    QCOMPARE(f.teamErrorIsResult, false);
    QCOMPARE(f.teamErrorIsResultPoint, 2);
    QCOMPARE(f.teamDeductionByValue, true);
    QCOMPARE(f.teamDeductionValue, 10);
    QCOMPARE(f.teamDeductionEquation, kEq);
    QCOMPARE(f.teamDisqualifiedForNQuestions, false);
    QCOMPARE(f.teamDisqualifiedForNQuestionsPoint, 1);
    QCOMPARE(f.teamDisqualifiedForMatch, false);
    QCOMPARE(f.teamDisqualifiedForMatchPoint, 3);
}

void VerifyClearedAppeal(const TAppeals& a)
{
    QCOMPARE(a.name, QStringLiteral("NEW TYPE"));
    QCOMPARE(a.actionIfAccepted, 0);
    QCOMPARE(a.challengeIsTimeLimited, false);
    QCOMPARE(a.timeToChallenge, 60);
    QCOMPARE(a.rebuttalIsTimeLimited, false);
    QCOMPARE(a.timeToRebut, 60);
    QCOMPARE(a.clockStops, true);
    QCOMPARE(a.nthDenialCausesDeduction, true);
    QCOMPARE(a.nthDenialPoint, 2);
    QCOMPARE(a.deductionForErroneousInfo, true);
    QCOMPARE(a.deductionByValue, true);
    QCOMPARE(a.deductionValue, 10);
    QCOMPARE(a.deductionByEquation, false);
    QCOMPARE(a.deductionEquation, kEq);
}

void VerifyClearedGeneral(const TMatchControlRules& m)
{
    const QList<bool> flags = {m.RulesAreOfficial,
                               m.RulesAreCertified,
                               m.ScoringMayStartNonZero,
                               m.ScoringMayStartOtherThanQuestionOne,
                               m.SubsRequireTimeout,
                               m.IntermissionHasOne,
                               m.MatchDurationRegulatedByQuestions,
                               m.MatchDurationRegulatedByPeriods,
                               m.MatchDurationEndWithoutError,
                               m.MatchDurationOvertimeForPlacementOnly,
                               m.ABNumberingUse,
                               m.CaptainsHasCaptain,
                               m.CaptainsHasCocaptain,
                               m.CaptainsOnlyChallenge};
    QCOMPARE(flags,
             QList<bool>({false, false, false, false, true, false, true, false, false, true, false, true, true, true}));
    const QList<qint32> values = {m.SeatingMaxTeamsInMatch,
                                  m.SeatingMaxQuizzersOnTeam,
                                  m.SeatingMaxActiveQuizzers,
                                  m.SeatingArrangement,
                                  m.SeatingType,
                                  m.ScoringAppliesTo,
                                  m.ScoringDefaultStartScore,
                                  m.SubsBenchedQuestions,
                                  m.SubsPermittedAtBreak,
                                  m.TimeoutsDuration,
                                  m.Timeouts2TeamAllowance,
                                  m.Timeouts3TeamAllowance,
                                  m.Timeouts4TeamAllowance,
                                  m.JumpPeriodDuration,
                                  m.JumpPeriodJumpsToCount,
                                  m.IntermissionDuration,
                                  m.MatchDurationNumberOfQuestions,
                                  m.MatchDurationNumberOfPeriods,
                                  m.MatchDurationPeriodDuration,
                                  m.MatchDurationOvertimeDuration,
                                  m.MatchDurationOvertimeQuestionGroups,
                                  m.ABNumbering2TeamStart,
                                  m.ABNumbering3TeamStart,
                                  m.ABNumbering4TeamStart,
                                  m.FirstQuestion2Teams,
                                  m.FirstQuestion3Teams,
                                  m.FirstQuestion4Teams};
    QCOMPARE(values, QList<qint32>({3, 5,   4,  0, 1,   0,   0, 1,  0,  30, 2,  2,  2, 5,
                                    1, 120, 20, 2, 720, 720, 1, 17, 17, 17, -1, -1, -1}));
}

// A rule set that passes: type 0 "Toss Up" opens every match and leads to itself, type 1 "Bonus"
// follows an error and leads back to type 0.
TRules GoodRules(qint32 maxTeams)
{
    TRules r;
    r.MatchControl().SeatingMaxTeamsInMatch = maxTeams;
    r.MatchControl().FirstQuestion2Teams = r.MatchControl().FirstQuestion3Teams = r.MatchControl().FirstQuestion4Teams =
        0;
    r.SetTotalQuestionTypes(2);
    TQuestions& tossUp = r.QuestionSlot(0);
    tossUp.name = "Toss Up";
    tossUp.actionIfCorrect2Team = tossUp.actionIfCorrect3Team = tossUp.actionIfCorrect4Team = 0;
    tossUp.actionIfIncorrect2Team = tossUp.actionIfIncorrect3Team = tossUp.actionIfIncorrect4Team = 7;
    TQuestions& bonus = r.QuestionSlot(1);
    bonus.name = "Bonus";
    bonus.actionIfCorrect2Team = bonus.actionIfCorrect3Team = bonus.actionIfCorrect4Team = 0;
    bonus.actionIfIncorrect2Team = bonus.actionIfIncorrect3Team = bonus.actionIfIncorrect4Team = 0;
    return r;
}

using TMutation = std::function<void(TRules&)>;
struct TErrorCase
{
    const char* name;
    qint32 maxTeams;
    TMutation mutate;
    QString expected;
};

const QString kNoTypes = QStringLiteral("In the \"Questions\" tab, you must create at least one question type.");
QString FirstMissing(int k)
{
    return QStringLiteral("In the \"Questions\" tab, you must select the first question of the match for %1 teams.")
        .arg(k);
}
QString Needs(const char* head, const QString& name, const char* tail)
{
    return QLatin1String(head) + name + QLatin1String(tail);
}
const char* const kThe = "In the \"Questions\" tab, the \"";
const QString kSep = QStringLiteral("\r\r");
QString EquationFault(const char* tab, const char* type, const char* kind, const char* equation, const char* reason)
{
    return QStringLiteral("In the \"%1\" tab, the \"%2\" %3 type's equation \"%4\" cannot be evaluated: %5")
        .arg(tab, type, kind, equation, reason);
}

QList<TErrorCase> ErrorCases()
{
    const QString tossUp = QStringLiteral("Toss Up");
    const QString bonus = QStringLiteral("Bonus");
    return {
        {"good, four teams", 4, [](TRules&) {}, QString()},
        {"no types, first questions unset", 4,
         [](TRules& r) {
             r.SetTotalQuestionTypes(0);
             r.MatchControl().FirstQuestion2Teams = r.MatchControl().FirstQuestion3Teams = -1;
             r.MatchControl().FirstQuestion4Teams = -1;
         },
         kNoTypes},
        {"first question 2 missing", 4, [](TRules& r) { r.MatchControl().FirstQuestion2Teams = -1; }, FirstMissing(2)},
        {"first questions 3 and 4 missing", 4,
         [](TRules& r) { r.MatchControl().FirstQuestion3Teams = r.MatchControl().FirstQuestion4Teams = -1; },
         FirstMissing(3) + kSep + FirstMissing(4)},
        {"two teams ignore 3 and 4", 2,
         [](TRules& r) { r.MatchControl().FirstQuestion3Teams = r.MatchControl().FirstQuestion4Teams = -1; },
         QString()},
        {"first question at type count", 3, [](TRules& r) { r.MatchControl().FirstQuestion3Teams = 2; },
         FirstMissing(3)},
        {"first question beyond slots", 2, [](TRules& r) { r.MatchControl().FirstQuestion2Teams = 11; },
         FirstMissing(2)},
        {"first question below -1", 2, [](TRules& r) { r.MatchControl().FirstQuestion2Teams = -2; }, FirstMissing(2)},
        {"correct 2", 2, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect2Team = -1; },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        {"incorrect 2", 2, [](TRules& r) { r.QuestionSlot(1).actionIfIncorrect2Team = -1; },
         Needs(kThe, bonus, "\" question type needs a two-team action for an incorrect response.")},
        {"correct 3", 3, [](TRules& r) { r.QuestionSlot(1).actionIfCorrect3Team = -1; },
         Needs(kThe, bonus, "\" question type needs a three-team action for a correct response.")},
        {"incorrect 3", 3, [](TRules& r) { r.QuestionSlot(0).actionIfIncorrect3Team = -1; },
         Needs(kThe, tossUp, "\" question type needs a three-team action for an incorrect response.")},
        {"correct 4 has no 'the'", 4, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect4Team = -1; },
         Needs("In the \"Questions\" tab, \"", tossUp,
               "\" question type needs a four-team action for a correct response.")},
        {"incorrect 4", 4, [](TRules& r) { r.QuestionSlot(1).actionIfIncorrect4Team = -1; },
         Needs(kThe, bonus, "\" question type needs a four-team action for an incorrect response.")},
        {"three teams ignore four-team actions", 3, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect4Team = -1; },
         QString()},
        {"one message per team count, first used type first", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfIncorrect2Team = 7; // leads to Bonus
             r.QuestionSlot(0).actionIfCorrect2Team = -1;
             r.QuestionSlot(1).actionIfCorrect2Team = -1;
             r.QuestionSlot(1).actionIfIncorrect2Team = -1;
         },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        {"incorrect of an earlier type before correct of a later one", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfIncorrect2Team = 12; // the table, its row 1 leads to Bonus
             r.QuestionSlot(0).actionIfIncorrect2TeamTable[0].ActionIndex = 6;
             r.QuestionSlot(0).actionIfIncorrect2TeamTable[1].ActionIndex = 12;
             r.QuestionSlot(1).actionIfCorrect2Team = -1;
         },
         Needs(kThe, tossUp, "\" question type needs a two-team action for an incorrect response.")},
        {"each team count reports, in order", 3,
         [](TRules& r) {
             r.MatchControl().FirstQuestion2Teams = -1;
             r.QuestionSlot(0).actionIfCorrect2Team = -1;
             r.QuestionSlot(1).actionIfIncorrect3Team = -1;
         },
         FirstMissing(2) + kSep +
             Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.") + kSep +
             Needs(kThe, bonus, "\" question type needs a three-team action for an incorrect response.")},
        {"unused type is not checked", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfIncorrect2Team = 0;
             r.QuestionSlot(1).actionIfCorrect2Team = -1;
         },
         QString()},
        {"type reached through a table row is checked", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfIncorrect2Team = 0;
             r.QuestionSlot(0).actionIfCorrect2TeamTable[3].ActionIndex = 8; // unused table, still leads to Bonus
             r.QuestionSlot(1).actionIfCorrect2Team = -1;
         },
         Needs(kThe, bonus, "\" question type needs a two-team action for a correct response.")},
        {"action 0 makes the first type used", 2,
         [](TRules& r) {
             r.MatchControl().FirstQuestion2Teams = 1;
             r.QuestionSlot(1).actionIfCorrect2Team = 0;
             r.QuestionSlot(0).actionIfCorrect2Team = -1;
         },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        {"table marker is an action", 2, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect2Team = 12; }, QString()},
        {"action past the table marker", 2, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect2Team = 13; },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        {"action naming a slot without a type", 3, [](TRules& r) { r.QuestionSlot(1).actionIfIncorrect3Team = 30; },
         Needs(kThe, bonus, "\" question type needs a three-team action for an incorrect response.")},
        {"action below -1", 2, [](TRules& r) { r.QuestionSlot(0).actionIfCorrect2Team = -6; },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        {"table row naming no type", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfCorrect2Team = 12;
             r.QuestionSlot(0).actionIfCorrect2TeamTable[0].ActionIndex = 0;
             r.QuestionSlot(0).actionIfCorrect2TeamTable[1] = {10, 12}; // the marker is no row action
         },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.")},
        // equations are tried before a match, not in the middle of scoring one
        {"good equation", 2,
         [](TRules& r) {
             r.QuestionSlot(0).pointsCorrectQuizzerByValue = false;
             r.QuestionSlot(0).pointsCorrectQuizzerEquation = "if(q_errors>=3,10,0)";
         },
         QString()},
        {"equation of a value given as a number is not tried", 2,
         [](TRules& r) { r.QuestionSlot(0).pointsCorrectQuizzerEquation = "q_erors*10"; }, QString()},
        {"misspelt variable", 2,
         [](TRules& r) {
             r.QuestionSlot(1).pointsIncorrectTeamByValue = false;
             r.QuestionSlot(1).pointsIncorrectTeamEquation = "q_erors*10";
         },
         EquationFault("Questions", "Bonus", "question", "q_erors*10",
                       "The equation uses the unknown variable \"q_erors\".")},
        {"text around a conditional", 2,
         [](TRules& r) {
             r.QuestionSlot(0).pointsQuizoutByValue = false;
             r.QuestionSlot(0).pointsQuizoutEquation = "2*if(q_errors>2,10,5)";
         },
         EquationFault("Questions", "Toss Up", "question", "2*if(q_errors>2,10,5)",
                       "A conditional must make up the whole equation, as in if(condition,then,else).")},
        {"prompt whose captions hold if", 2,
         [](TRules& r) {
             r.QuestionSlot(0).pointsCorrectTeamByValue = false;
             r.QuestionSlot(0).pointsCorrectTeamEquation = R"(Prompt({"Fifteen",[15]},{"Half",[5]}))";
         },
         QString()},
        {"foul and appeal equations, after the actions", 2,
         [](TRules& r) {
             r.QuestionSlot(0).actionIfCorrect2Team = -1;
             r.SetTotalFoulTypes(1);
             TFouls& f = r.FoulSlot(0);
             f.name = "Overjump";
             f.consequencesToQuizzer = f.consequencesToTeam = true;
             f.teamDeductionByValue = false;
             f.teamDeductionEquation = "t_fouls+";
             r.SetTotalAppealTypes(1);
             r.AppealSlot(0).name = "Challenge";
             r.AppealSlot(0).deductionByValue = false;
             r.AppealSlot(0).deductionEquation = "t_appealsdenied==2";
         },
         Needs(kThe, tossUp, "\" question type needs a two-team action for a correct response.") + kSep +
             EquationFault("Fouls", "Overjump", "foul", "t_fouls+", "\"+\" is missing an operand.") + kSep +
             EquationFault("Appeals & Challenges", "Challenge", "appeal", "t_appealsdenied==2",
                           "\"==\" is not an operator of the equation language.")},
        {"foul side without consequences is not tried", 2,
         [](TRules& r) {
             r.SetTotalFoulTypes(1);
             r.FoulSlot(0).consequencesToQuizzer = false;
             r.FoulSlot(0).quizzerDeductionByValue = false;
             r.FoulSlot(0).quizzerDeductionEquation = "q_foulz";
         },
         QString()},
    };
}
} // namespace

void tst_Rules::clearRulesSetsEveryDefault()
{
    TRules r;
    r.MatchControl() = GoodRules(4).MatchControl();
    r.MatchControl().RulesAreCertified = true;
    r.SetTotalQuestionTypes(3);
    r.SetTotalFoulTypes(2);
    r.SetTotalAppealTypes(1);
    for (qint32 i = 0; i < RULE_TYPE_SLOTS; ++i) {
        r.QuestionSlot(i).name = "changed";
        r.QuestionSlot(i).actionIfIncorrect3TeamTable[4] = {9, 9};
        r.FoulSlot(i).consequencesToTeam = true;
        r.AppealSlot(i).clockStops = false;
    }
    r.setCurrentQuestionNumber(12);
    r.setCurrentQuestionABC(qnABCIsB);
    r.setCompeteForJump(false);

    r.ClearRules();
    VerifyClearedGeneral(r.MatchControl());
    QCOMPARE(r.questionTotalTypes(), 0);
    QCOMPARE(r.totalFoulTypes(), 0);
    QCOMPARE(r.totalAppealTypes(), 0);
    for (qint32 i = 0; i < RULE_TYPE_SLOTS; ++i) {
        VerifyClearedQuestion(r.QuestionSlot(i));
        VerifyClearedFoul(r.FoulSlot(i));
        VerifyClearedAppeal(r.AppealSlot(i));
    }
    QCOMPARE(r.currentQuestionNumber(), 1);
    QCOMPARE(r.currentQuestionABC(), qnABCIsNormal);
    QCOMPARE(r.matchIsDone(), false);
    QCOMPARE(r.competeForJump(), true);
    QCOMPARE(r.loadingRules(), false);
}

void tst_Rules::clearRulesLeavesMatchPositionAlone()
{
    TRules r;
    QCOMPARE(r.currentQuestionIndex(), 0);
    QCOMPARE(r.currentFoulIndex(), 0);
    QCOMPARE(r.currentAppealIndex(), 0);
    QCOMPARE(r.currentQuestionFor(), qfAll);
    QCOMPARE(r.currentPeriod(), 0);
    QCOMPARE(r.currentPeriodState(), psNoPeriods);
    QCOMPARE(r.teamsInMatch(), 0);
    QCOMPARE(r.SupportedClocks().TotalClocks(), 0);

    r.setCurrentQuestionIndex(2);
    r.setCurrentFoulIndex(3);
    r.setCurrentAppealIndex(4);
    r.setCurrentPeriodState(psOvertime);
    r.SupportedClocks().AddClockTime(45);
    r.ClearRules();
    QCOMPARE(r.currentQuestionIndex(), 2);
    QCOMPARE(r.currentFoulIndex(), 3);
    QCOMPARE(r.currentAppealIndex(), 4);
    QCOMPARE(r.currentPeriodState(), psOvertime);
    QCOMPARE(r.SupportedClocks().GetClockValue(1), 45);
}

void tst_Rules::slotAccessIsBoundsChecked()
{
    TRules r;
    QCOMPARE(r.QuestionSlot(BLANK_RULE_SLOT).name, QStringLiteral("NEW TYPE"));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, r.QuestionSlot(11));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, r.FoulSlot(-1));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, std::as_const(r).AppealSlot(11));
    r.SetTotalQuestionTypes(12);
    QCOMPARE(r.questionTotalTypes(), 10);
    r.SetTotalFoulTypes(-3);
    QCOMPARE(r.totalFoulTypes(), 0);
    r.SetPromptEquation(11); // names no slot: nothing happens
    r.SetPromptEquation(-1);
}

void tst_Rules::clockList_data()
{
    QTest::addColumn<QList<qint32>>("added");
    QTest::addColumn<QList<qint32>>("kept");
    QTest::newRow("30 into {5, 60}") << QList<qint32>{5, 60, 30} << QList<qint32>{5, 30, 60};
    QTest::newRow("duplicates") << QList<qint32>{30, 5, 30, 5, 30} << QList<qint32>{5, 30};
    QTest::newRow("descending") << QList<qint32>{90, 60, 45, 30, 1} << QList<qint32>{1, 30, 45, 60, 90};
    QTest::newRow("tenth kept, eleventh ignored") << QList<qint32>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5}
                                                  << QList<qint32>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    QTest::newRow("full list still ignores a duplicate")
        << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10} << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void tst_Rules::clockList()
{
    QFETCH(QList<qint32>, added);
    QFETCH(QList<qint32>, kept);
    TSupportedClocks clocks;
    for (qint32 t : added)
        clocks.AddClockTime(t);
    QList<qint32> values;
    for (qint32 i = 1; i <= clocks.TotalClocks(); ++i) {
        values << clocks.GetClockValue(i);
        QCOMPARE(clocks.GetClockString(i), QString::number(values.last()));
        QVERIFY(clocks.ClockIsSupported(values.last()));
    }
    QCOMPARE(values, kept);
}

void tst_Rules::clockOutOfRange()
{
    TSupportedClocks clocks;
    clocks.AddClockTime(5);
    clocks.AddClockTime(60);
    QCOMPARE(clocks.GetClockValue(0), 0);
    QCOMPARE(clocks.GetClockValue(3), 0);
    QCOMPARE(clocks.GetClockValue(-1), 0);
    QCOMPARE(clocks.GetClockString(0), QString());
    QCOMPARE(clocks.GetClockString(clocks.TotalClocks() + 1), QString());
    QVERIFY(!clocks.ClockIsSupported(30));
    clocks.Clear();
    QCOMPARE(clocks.TotalClocks(), 0);
    QVERIFY(!clocks.ClockIsSupported(5));
}

void tst_Rules::promptEquation_data()
{
    QTest::addColumn<QStringList>("withPrompt"); // the equation fields that mention the keyword
    QTest::addColumn<QString>("winner");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("lowest alone") << QStringList{"teamDeduction"} << "teamDeduction";
    QTest::newRow("correct quizzer beats team deduction")
        << QStringList{"teamDeduction", "correctQuizzer"} << "correctQuizzer";
    QTest::newRow("correct team beats quiz-out") << QStringList{"quizout", "correctTeam"} << "correctTeam";
    QTest::newRow("quiz-out beats incorrect quizzer") << QStringList{"incorrectQuizzer", "quizout"} << "quizout";
    QTest::newRow("incorrect quizzer beats incorrect team")
        << QStringList{"incorrectTeam", "incorrectQuizzer"} << "incorrectQuizzer";
    QTest::newRow("incorrect team beats bonus") << QStringList{"teamNCorrect", "incorrectTeam"} << "incorrectTeam";
    QTest::newRow("bonus beats deduction at N") << QStringList{"teamDeductionN", "teamNCorrect"} << "teamNCorrect";
    QTest::newRow("deduction at N beats deduction after")
        << QStringList{"teamDeduction", "teamDeductionN"} << "teamDeductionN";
}

void tst_Rules::promptEquation()
{
    QFETCH(QStringList, withPrompt);
    QFETCH(QString, winner);
    TRules r;
    TQuestions& q = r.QuestionSlot(2);
    const QList<std::pair<QString, QString*>> fields = {
        {"teamDeduction", &q.pointsTeamDeductionEquation},       {"teamDeductionN", &q.pointsTeamDeductionNEquation},
        {"teamNCorrect", &q.pointsTeamNCorrectEquation},         {"incorrectTeam", &q.pointsIncorrectTeamEquation},
        {"incorrectQuizzer", &q.pointsIncorrectQuizzerEquation}, {"quizout", &q.pointsQuizoutEquation},
        {"correctTeam", &q.pointsCorrectTeamEquation},           {"correctQuizzer", &q.pointsCorrectQuizzerEquation}};
    QString expected;
    for (const auto& [name, field] : fields)
        if (withPrompt.contains(name)) {
            // Each in its own letter case: the keyword is found whatever the case, and the text is kept.
            *field = QStringLiteral("if(q_errors>2,PROMPT,Prompt) + prompt /*%1*/").arg(name);
            if (name == winner)
                expected = *field;
        } else
            *field = QStringLiteral("t_score/10 /*prompts none*/").replace("prompt", "pr0mpt");
    q.pointsCorrectQuizzerByEquation = false; // the flags do not matter
    q.promptEquation = "stale";
    r.SetPromptEquation(2);
    QCOMPARE(q.promptEquation, expected);
}

void tst_Rules::questionTypeUsed_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("action");       // type 0's correct action for that team count
    QTest::addColumn<int>("rowIndex");     // ActionIndex of row 5 of type 0's incorrect table
    QTest::addColumn<QList<bool>>("used"); // types 0, 1, 2
    QTest::newRow("first question only") << 3 << 1 << -1 << -1 << QList<bool>{false, true, false};
    QTest::newRow("action 0 uses type 0") << 2 << -1 << 0 << -1 << QList<bool>{true, false, false};
    QTest::newRow("option part ignored") << 2 << -1 << 17 << -1 << QList<bool>{false, false, true};
    QTest::newRow("table row counts") << 4 << -1 << -1 << 11 << QList<bool>{false, true, false};
    QTest::newRow("table marker names no type") << 2 << -1 << 18 << -1 << QList<bool>{false, false, false};
    QTest::newRow("five teams never") << 5 << 0 << 0 << -1 << QList<bool>{false, false, false};
}

void tst_Rules::questionTypeUsed()
{
    QFETCH(int, teams);
    QFETCH(int, first);
    QFETCH(int, action);
    QFETCH(int, rowIndex);
    QFETCH(QList<bool>, used);
    TRules r;
    r.SetTotalQuestionTypes(3);
    r.MatchControl().FirstQuestion2Teams = r.MatchControl().FirstQuestion3Teams = r.MatchControl().FirstQuestion4Teams =
        first;
    TQuestions& q = r.QuestionSlot(0);
    q.actionIfCorrect2Team = q.actionIfCorrect3Team = q.actionIfCorrect4Team = action;
    q.actionIfIncorrect2TeamTable[4].ActionIndex = q.actionIfIncorrect3TeamTable[4].ActionIndex = rowIndex;
    q.actionIfIncorrect4TeamTable[4].ActionIndex = rowIndex;
    for (int t = 0; t < 3; ++t)
        QCOMPARE(r.QuestionTypeUsed(t, teams), used[t]);
}

void tst_Rules::errorsInRuleSet_data()
{
    QTest::addColumn<int>("index");
    const QList<TErrorCase> cases = ErrorCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void tst_Rules::errorsInRuleSet()
{
    QFETCH(int, index);
    const TErrorCase c = ErrorCases()[index];
    TRules r = GoodRules(c.maxTeams);
    c.mutate(r);
    QCOMPARE(r.ErrorsInRuleSet(), c.expected);
    QCOMPARE(r.RuleSetIsGood(), c.expected.isEmpty());
}

// A set that allows fewer teams never has its larger first questions checked, so a match of
// more teams than it allows is refused before it starts.
void tst_Rules::errorsInRuleSetForMatch_data()
{
    QTest::addColumn<int>("maxTeams");
    QTest::addColumn<bool>("thirdFirstQuestion"); // the three-team first question is selected
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("expected");
    const QString tooMany =
        QStringLiteral("This rule set allows at most %1 teams in a match; it cannot be used for a match of %2 teams.");
    QTest::newRow("two-team set, three teams") << 2 << false << 3 << tooMany.arg(2).arg(3);
    QTest::newRow("two-team set, two teams") << 2 << false << 2 << QString();
    QTest::newRow("three-team set, four teams") << 3 << true << 4 << tooMany.arg(3).arg(4);
    QTest::newRow("four-team set, three teams") << 4 << true << 3 << QString();
    QTest::newRow("within the limit, the set's own errors") << 3 << false << 2 << FirstMissing(3);
    QTest::newRow("one team plays by the two-team rules") << 4 << true << 1 << QString();
    QTest::newRow("no team") << 4 << true << 0 << tooMany.arg(4).arg(0);
}

void tst_Rules::errorsInRuleSetForMatch()
{
    QFETCH(int, maxTeams);
    QFETCH(bool, thirdFirstQuestion);
    QFETCH(int, teams);
    QFETCH(QString, expected);
    TRules r = GoodRules(maxTeams);
    if (!thirdFirstQuestion)
        r.MatchControl().FirstQuestion3Teams = -1;
    QCOMPARE(r.ErrorsInRuleSetForMatch(teams), expected);
}

QTEST_GUILESS_MAIN(tst_Rules)
#include "tst_Rules.moc"
