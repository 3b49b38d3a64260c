#include "common/PelloraError.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScriptVariables.h"
#include "quiz/Rules.h"
#include <QHash>
#include <QtTest>
#include <functional>
#include <memory>

class tst_RuleQueries : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scoringAppliesTo_data();
    void scoringAppliesTo();
    void oneSubPerTimeout();
    void byTeamCount_data();
    void byTeamCount();
    void seatType_data();
    void seatType();
    void points_data();
    void points();
    void equationErrorsPassOut_data();
    void equationErrorsPassOut();
    void equationWithoutScoresheet();
    void foulSideOff_data();
    void foulSideOff();
    void derivedQuestionQueries();
    void appealHandling();
    void gettersReadTheCurrentType();
    void typeCopies();

private:
    std::unique_ptr<TRules> fRules;
};

namespace {

// Answers the variables of the test's equations and the quizmaster's prompt.
class TFakeScoresheet : public TQuizScriptVariables, public TPromptValueSource
{
public:
    qint32 GetQuizScriptVariable(TQuizScriptVariable variable) override { return fValues.value(variable, 0); }
    qint32 GetPromptValue() override { return fPrompt; }
    QHash<TQuizScriptVariable, qint32> fValues;
    qint32 fPrompt = 0;
};

// One points item of a record: where its value, flag and equation live, and its getter.
struct TPointsItem
{
    const char* name;
    std::function<void(TRules&, bool byValue, qint32 value, const QString& equation)> set;
    qint32 (TRules::*get)() const;
};

template <class TRecord>
auto Setter(TRecord& (TRules::*slot)(qint32), bool TRecord::*byValue, qint32 TRecord::*value,
            QString TRecord::*equation)
{
    return [=](TRules& r, bool b, qint32 v, const QString& e) {
        TRecord& rec = (r.*slot)(0);
        rec.*byValue = b;
        rec.*value = v;
        rec.*equation = e;
    };
}

using TQ = TQuestions;
const TPointsItem kPointsItems[] = {
    {"quizzer correct",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsCorrectQuizzerByValue, &TQ::pointsCorrectQuizzerValue,
                &TQ::pointsCorrectQuizzerEquation),
     &TRules::GetQuestionQuizzerCorrectValue},
    {"team correct",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsCorrectTeamByValue, &TQ::pointsCorrectTeamValue,
                &TQ::pointsCorrectTeamEquation),
     &TRules::GetQuestionTeamCorrectValue},
    {"quizzer incorrect",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsIncorrectQuizzerByValue, &TQ::pointsIncorrectQuizzerValue,
                &TQ::pointsIncorrectQuizzerEquation),
     &TRules::GetQuestionQuizzerIncorrectValue},
    {"team incorrect",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsIncorrectTeamByValue, &TQ::pointsIncorrectTeamValue,
                &TQ::pointsIncorrectTeamEquation),
     &TRules::GetQuestionTeamIncorrectValue},
    {"team error",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsIncorrectTeamByValue, &TQ::pointsIncorrectTeamValue,
                &TQ::pointsIncorrectTeamEquation),
     &TRules::GetQuestionTeamErrorValue},
    {"quiz-out",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsQuizoutByValue, &TQ::pointsQuizoutValue, &TQ::pointsQuizoutEquation),
     &TRules::GetQuestionQuizzerQuizoutValue},
    {"n-correct bonus",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsTeamNCorrectByValue, &TQ::pointsTeamNCorrectValue,
                &TQ::pointsTeamNCorrectEquation),
     &TRules::GetQuestionTeamBonusForNQuizzersCorrectValue},
    {"n-errors deduction",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsTeamDeductionNByValue, &TQ::pointsTeamDeductionNValue,
                &TQ::pointsTeamDeductionNEquation),
     &TRules::GetQuestionTeamDeductionForNErrorsValue},
    {"late-match deduction",
     Setter<TQ>(&TRules::QuestionSlot, &TQ::pointsTeamDeductionByValue, &TQ::pointsTeamDeductionValue,
                &TQ::pointsTeamDeductionEquation),
     &TRules::GetQuestionTeamErrorDeductionAfterQuestionNValue},
    {"foul quizzer deduction",
     Setter<TFouls>(&TRules::FoulSlot, &TFouls::quizzerDeductionByValue, &TFouls::quizzerDeductionValue,
                    &TFouls::quizzerDeductionEquation),
     &TRules::GetFoulQuizzerDeductionValue},
    {"foul team deduction",
     Setter<TFouls>(&TRules::FoulSlot, &TFouls::teamDeductionByValue, &TFouls::teamDeductionValue,
                    &TFouls::teamDeductionEquation),
     &TRules::GetFoulTeamDeductionValue},
    {"appeal deduction",
     Setter<TAppeals>(&TRules::AppealSlot, &TAppeals::deductionByValue, &TAppeals::deductionValue,
                      &TAppeals::deductionEquation),
     &TRules::GetAppealDeductionValue},
};

QString ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EPelloraError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

void tst_RuleQueries::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->SetTotalQuestionTypes(2);
    fRules->SetTotalFoulTypes(2);
    fRules->SetTotalAppealTypes(2);
    // Both sides of the foul carry consequences unless a test turns one off.
    fRules->FoulSlot(0).consequencesToTeam = true;
}

void tst_RuleQueries::cleanup()
{
    gRules = nullptr;
    fRules.reset();
}

void tst_RuleQueries::scoringAppliesTo_data()
{
    QTest::addColumn<qint32>("setting");
    QTest::addColumn<bool>("team");
    QTest::addColumn<bool>("quizzer");
    QTest::newRow("0 both") << 0 << true << true;
    QTest::newRow("1 team only") << 1 << true << false;
    QTest::newRow("2 quizzer only") << 2 << false << true;
    QTest::newRow("3 neither") << 3 << false << false;
}

void tst_RuleQueries::scoringAppliesTo()
{
    QFETCH(qint32, setting);
    QFETCH(bool, team);
    QFETCH(bool, quizzer);
    fRules->MatchControl().ScoringAppliesTo = setting;
    QCOMPARE(fRules->GetGeneralScoringAppliesToTeam(), team);
    QCOMPARE(fRules->GetGeneralScoringAppliesToQuizzer(), quizzer);
}

void tst_RuleQueries::oneSubPerTimeout()
{
    fRules->MatchControl().SubsPermittedAtBreak = 0;
    QVERIFY(fRules->GetGeneralOneSubPerTimeout());
    fRules->MatchControl().SubsPermittedAtBreak = 1;
    QVERIFY(!fRules->GetGeneralOneSubPerTimeout());
}

void tst_RuleQueries::byTeamCount_data()
{
    QTest::addColumn<qint32>("teams");
    QTest::addColumn<qint32>("timeouts");
    QTest::addColumn<qint32>("abStart");
    QTest::newRow("2 teams") << 2 << 3 << 12;
    QTest::newRow("3 teams") << 3 << 4 << 13;
    QTest::newRow("4 teams") << 4 << 5 << 14;
    QTest::newRow("1 team") << 1 << 0 << 1000;
    QTest::newRow("5 teams") << 5 << 0 << 1000;
    QTest::newRow("no match yet") << 0 << 0 << 1000;
}

void tst_RuleQueries::byTeamCount()
{
    QFETCH(qint32, teams);
    QFETCH(qint32, timeouts);
    QFETCH(qint32, abStart);
    TMatchControlRules& m = fRules->MatchControl();
    m.Timeouts2TeamAllowance = 3;
    m.Timeouts3TeamAllowance = 4;
    m.Timeouts4TeamAllowance = 5;
    m.ABNumbering2TeamStart = 12;
    m.ABNumbering3TeamStart = 13;
    m.ABNumbering4TeamStart = 14;
    if (teams > 0)
        fRules->ResetToBeginningOfMatch(teams);
    QCOMPARE(fRules->GetGeneralTimeoutsAllowedPerTeam(), timeouts);
    QCOMPARE(fRules->GetGeneralQuestionABNumberingBegins(), abStart);
}

void tst_RuleQueries::seatType_data()
{
    QTest::addColumn<qint32>("setting");
    QTest::addColumn<int>("seatType");
    QTest::newRow("0 handheld") << 0 << int(stHandheld);
    QTest::newRow("1 pads") << 1 << int(stPads);
    QTest::newRow("2 table-top") << 2 << int(stTableTop);
    QTest::newRow("3 pads") << 3 << int(stPads);
    QTest::newRow("-1 pads") << -1 << int(stPads);
}

void tst_RuleQueries::seatType()
{
    QFETCH(qint32, setting);
    QFETCH(int, seatType);
    fRules->SetGeneralSeatType(setting);
    QCOMPARE(fRules->MatchControl().SeatingType, setting);
    QCOMPARE(int(fRules->GetGeneralSeatType()), seatType);
}

void tst_RuleQueries::points_data()
{
    QTest::addColumn<bool>("byValue");
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<qint32>("points");

    QTest::newRow("by value") << true << 15 << "q_errors*100" << 15;
    QTest::newRow("by value, broken equation unread") << true << -4 << "((" << -4;
    QTest::newRow("by equation") << false << 15 << "q_errors*3+t_score/10" << 2 * 3 + 5;
    QTest::newRow("7.9 scores 7") << false << 0 << "79/10" << 7;
    QTest::newRow("-2.5 scores -2") << false << 0 << "0-5/2" << -2;
    QTest::newRow("prompt") << false << 0 << "5*prompt" << 12;
    QTest::newRow("conditional") << false << 0 << "if(q_errors>=2,20,0)" << 20;
}

void tst_RuleQueries::points()
{
    QFETCH(bool, byValue);
    QFETCH(qint32, value);
    QFETCH(QString, equation);
    QFETCH(qint32, points);

    TFakeScoresheet sheet;
    sheet.fValues = {{qvQuizzerErrors, 2}, {qvTeamScore, 50}};
    sheet.fPrompt = 12;
    fRules->SetQuizScriptVariables(&sheet);
    fRules->SetPromptValueSource(&sheet);
    for (const TPointsItem& item : kPointsItems) {
        item.set(*fRules, byValue, value, equation);
        QVERIFY2((fRules.get()->*item.get)() == points, item.name);
    }
}

void tst_RuleQueries::equationErrorsPassOut_data()
{
    QTest::addColumn<QString>("equation");
    QTest::newRow("division by zero") << "t_score/0";
    QTest::newRow("unknown variable") << "q_nosuch+1";
    QTest::newRow("empty") << "";
    QTest::newRow("the placeholder left in") << QString::fromLatin1(EQUATION_PLACEHOLDER);
}

void tst_RuleQueries::equationErrorsPassOut()
{
    QFETCH(QString, equation);
    TFakeScoresheet sheet;
    fRules->SetQuizScriptVariables(&sheet);
    fRules->SetPromptValueSource(&sheet);
    for (const TPointsItem& item : kPointsItems) {
        item.set(*fRules, false, 10, equation);
        QVERIFY2(!ErrorOf([&] { (fRules.get()->*item.get)(); }).isEmpty(), item.name);
    }
}

void tst_RuleQueries::equationWithoutScoresheet()
{
    TQuestions& q = fRules->QuestionSlot(0);
    q.pointsCorrectQuizzerByValue = false;
    q.pointsCorrectQuizzerEquation = QStringLiteral("max(3,7)");
    QCOMPARE(fRules->GetQuestionQuizzerCorrectValue(), 7);

    q.pointsCorrectQuizzerEquation = QStringLiteral("q_errors+1");
    QCOMPARE(ErrorOf([&] { fRules->GetQuestionQuizzerCorrectValue(); }),
             QStringLiteral("No scoresheet gives the variables of the equation."));
    q.pointsCorrectQuizzerEquation = QStringLiteral("prompt");
    QCOMPARE(ErrorOf([&] { fRules->GetQuestionQuizzerCorrectValue(); }),
             QStringLiteral("No ruling panel gives the prompt value of the equation."));

    // A scoresheet that goes away hands itself back.
    TFakeScoresheet sheet;
    sheet.fPrompt = 4;
    fRules->SetPromptValueSource(&sheet);
    QCOMPARE(fRules->GetQuestionQuizzerCorrectValue(), 4);
    fRules->SetPromptValueSource(nullptr);
    QVERIFY(!ErrorOf([&] { fRules->GetQuestionQuizzerCorrectValue(); }).isEmpty());
}

void tst_RuleQueries::foulSideOff_data()
{
    QTest::addColumn<bool>("quizzerSide");
    QTest::addColumn<bool>("teamSide");
    QTest::newRow("both on") << true << true;
    QTest::newRow("quizzer off") << false << true;
    QTest::newRow("team off") << true << false;
    QTest::newRow("both off") << false << false;
}

void tst_RuleQueries::foulSideOff()
{
    QFETCH(bool, quizzerSide);
    QFETCH(bool, teamSide);

    TFouls& f = fRules->FoulSlot(0);
    f.consequencesToQuizzer = quizzerSide;
    f.consequencesToTeam = teamSide;
    f.quizzerErrorIsResult = f.quizzerDisqualifiedForNQuestions = f.quizzerDisqualifiedForMatch = true;
    f.teamErrorIsResult = f.teamDisqualifiedForNQuestions = f.teamDisqualifiedForMatch = true;
    f.quizzerErrorIsResultPoint = 2;
    f.quizzerDisqualifiedForNQuestionsPoint = 3;
    f.quizzerDisqualifiedForMatchPoint = 4;
    f.teamErrorIsResultPoint = 5;
    f.teamDisqualifiedForNQuestionsPoint = 6;
    f.teamDisqualifiedForMatchPoint = 7;
    // An equation that could not be worked out: a side that is off must not even look at it.
    f.quizzerDeductionByValue = f.teamDeductionByValue = false;
    f.quizzerDeductionEquation = QStringLiteral("8");
    f.teamDeductionEquation = QStringLiteral("9");
    if (!quizzerSide)
        f.quizzerDeductionEquation = QStringLiteral("1/0");
    if (!teamSide)
        f.teamDeductionEquation = QStringLiteral("1/0");

    const TRules& r = *fRules;
    QCOMPARE(r.GetFoulQuizzerConsequencesApply(), quizzerSide);
    QCOMPARE(r.GetFoulQuizzerNResultInError(), quizzerSide);
    QCOMPARE(r.GetFoulQuizzerNResultInErrorPoint(), quizzerSide ? 2 : 0);
    QCOMPARE(r.GetFoulQuizzerDisqualifiesForNQuestions(), quizzerSide);
    QCOMPARE(r.GetFoulQuizzerDisqualifiesForNQuestionsPoint(), quizzerSide ? 3 : 0);
    QCOMPARE(r.GetFoulQuizzerNthResultsInDisqualification(), quizzerSide);
    QCOMPARE(r.GetFoulQuizzerNthResultsInDisqualificationValue(), quizzerSide ? 4 : 0);
    QCOMPARE(r.GetFoulQuizzerDeductionValue(), quizzerSide ? 8 : 0);
    QCOMPARE(r.GetFoulTeamConsequencesApply(), teamSide);
    QCOMPARE(r.GetFoulTeamNResultInError(), teamSide);
    QCOMPARE(r.GetFoulTeamNResultInErrorPoint(), teamSide ? 5 : 0);
    QCOMPARE(r.GetFoulTeamDisqualifiesForNQuestions(), teamSide);
    QCOMPARE(r.GetFoulTeamDisqualifiesForNQuestionsPoint(), teamSide ? 6 : 0);
    QCOMPARE(r.GetFoulTeamNthResultsInDisqualification(), teamSide);
    QCOMPARE(r.GetFoulTeamNthResultsInDisqualificationPoint(), teamSide ? 7 : 0);
    QCOMPARE(r.GetFoulTeamDeductionValue(), teamSide ? 9 : 0);

    // With the side on, a flag that is off still answers false.
    if (quizzerSide) {
        fRules->FoulSlot(0).quizzerDisqualifiedForMatch = false;
        QVERIFY(!r.GetFoulQuizzerNthResultsInDisqualification());
    }
}

void tst_RuleQueries::derivedQuestionQueries()
{
    TQuestions& q = fRules->QuestionSlot(0);
    const TRules& r = *fRules;
    const bool durations[3][3] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (qint32 d = 0; d < 3; ++d) {
        q.quizoutDuration = d;
        QCOMPARE(r.GetQuestionQuizzerQuizoutDurationIsMatch(), durations[d][0]);
        QCOMPARE(r.GetQuestionQuizzerQuizoutDurationIsPeriod(), durations[d][1]);
        QCOMPARE(r.GetQuestionQuizzerQuizoutMayStayForBonuses(), durations[d][2]);
    }

    q.timeToAnswer = 45;
    QCOMPARE(r.GetTimeToAnswerClock(), 45);
    q.timesToAnswer = {15, 25};
    q.prejumpTimesToAnswer = {10, -1};
    QCOMPARE(r.GetQuestionAnswerTimes(1), 15);
    QCOMPARE(r.GetQuestionAnswerTimes(2), 25);
    QCOMPARE(r.GetQuestionPrejumpTimes(1), 10);
    QCOMPARE(r.GetQuestionPrejumpTimes(2), -1);
    // Past the two-entry list reads as an empty entry rather than beside the list.
    for (qint32 outside : {0, 3, -1})
        QCOMPARE(r.GetQuestionAnswerTimes(outside), -1);
    QCOMPARE(r.GetQuestionPrejumpTimes(3), -1);
}

void tst_RuleQueries::appealHandling()
{
    const TRules& r = *fRules;
    fRules->AppealSlot(0).actionIfAccepted = 0;
    QVERIFY(r.GetAppealAcceptedHandleAsAppeal());
    QVERIFY(!r.GetAppealAcceptedHandleAsChallenge());
    fRules->AppealSlot(0).actionIfAccepted = 1;
    QVERIFY(!r.GetAppealAcceptedHandleAsAppeal());
    QVERIFY(r.GetAppealAcceptedHandleAsChallenge());
}

void tst_RuleQueries::gettersReadTheCurrentType()
{
    fRules->QuestionSlot(1).pointsCorrectQuizzerValue = 40;
    fRules->QuestionSlot(1).triggersNextQuestionNumber = false;
    fRules->FoulSlot(1).quizzerDeductionValue = 7;
    fRules->AppealSlot(1).timeToRebut = 90;
    fRules->setCurrentQuestionIndex(1);
    fRules->setCurrentFoulIndex(1);
    fRules->setCurrentAppealIndex(1);
    QCOMPARE(fRules->GetQuestionQuizzerCorrectValue(), 40);
    QCOMPARE(fRules->GetQuestionIncrementsQuestionNumber(), false);
    QCOMPARE(fRules->GetFoulQuizzerDeductionValue(), 7);
    QCOMPARE(fRules->GetAppealRebutalTimeValue(), 90);

    fRules->setCurrentQuestionIndex(0);
    fRules->setCurrentFoulIndex(0);
    fRules->setCurrentAppealIndex(0);
    QCOMPARE(fRules->GetQuestionQuizzerCorrectValue(), 20);
    QCOMPARE(fRules->GetQuestionIncrementsQuestionNumber(), true);
    QCOMPARE(fRules->GetFoulQuizzerDeductionValue(), 10);
    QCOMPARE(fRules->GetAppealRebutalTimeValue(), 60);

    // No type chosen for the opening question (-1): the getters refuse rather than read beside the set.
    fRules->setCurrentQuestionIndex(-1);
    fRules->setCurrentFoulIndex(11);
    fRules->setCurrentAppealIndex(-1);
    QCOMPARE(ErrorOf([&] { fRules->GetQuestionMayBeAppealed(); }),
             QStringLiteral("Error accessing question types. Index of question type out of bounds."));
    QCOMPARE(ErrorOf([&] { fRules->CurrentQuestionName(); }),
             QStringLiteral("Error accessing question types. Index of question type out of bounds."));
    QCOMPARE(ErrorOf([&] { fRules->GetFoulTeamConsequencesApply(); }),
             QStringLiteral("Error accessing foul types. Index of foul type out of bounds."));
    QCOMPARE(ErrorOf([&] { fRules->GetAppealMatchClockStopsUntilRuling(); }),
             QStringLiteral("Error accessing appeal types. Index of appeal type out of bounds."));
}

void tst_RuleQueries::typeCopies()
{
    fRules->QuestionSlot(1).name = QStringLiteral("Bonus");
    TQuestions copy = fRules->GetQuestionSet(1);
    QCOMPARE(copy.name, QStringLiteral("Bonus"));
    QCOMPARE(fRules->GetQuestionName(1), QStringLiteral("Bonus"));
    copy.name = QStringLiteral("Changed");
    QCOMPARE(fRules->QuestionSlot(1).name, QStringLiteral("Bonus"));

    TFouls foul = fRules->GetFoulSet(0);
    foul.teamDeductionValue = 99;
    QCOMPARE(fRules->FoulSlot(0).teamDeductionValue, 10);
    QCOMPARE(fRules->GetAppealSet(0), TAppeals());

    QVERIFY(!ErrorOf([&] { fRules->GetQuestionSet(11); }).isEmpty());
    QVERIFY(!ErrorOf([&] { fRules->GetFoulSet(-1); }).isEmpty());
    QVERIFY(!ErrorOf([&] { fRules->GetAppealSet(11); }).isEmpty());
}

QTEST_GUILESS_MAIN(tst_RuleQueries)
#include "tst_RuleQueries.moc"
