#include "match/RulesEditor.h"
#include "common/PelloraError.h"
#include "match/RulesPage.h"
#include "match/RulingActionTable.h"
#include "quiz/Rules.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>

namespace {

const QStringList kWords = {"Two", "Three", "Four"};

// One direction of the exchange between a field and its control.
struct TExchange
{
    bool toControls;
    const TRulesPage& page;

    void operator()(const QString& name, bool& field) const
    {
        auto* button = page.Control<QAbstractButton>(name);
        if (toControls)
            button->setChecked(field);
        else
            field = button->isChecked();
    }

    void operator()(const QString& name, QString& field) const
    {
        auto* edit = page.Control<QLineEdit>(name);
        if (toControls)
            edit->setText(field);
        else
            field = edit->text();
    }

    void operator()(const QString& name, qint32& field) const
    {
        QWidget* control = page.Control<QWidget>(name);
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            toControls ? spin->setValue(field) : void(field = spin->value());
        else if (auto* track = qobject_cast<QSlider*>(control))
            toControls ? track->setValue(field) : void(field = track->value());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            toControls ? combo->setCurrentIndex(field) : void(field = combo->currentIndex());
        else
            RadioGroup(control, field);
    }

    void RadioGroup(QWidget* control, qint32& field) const
    {
        auto* group = control->findChild<QButtonGroup*>();
        if (!qobject_cast<QGroupBox*>(control) || !group)
            throw EPelloraError("Rules control " + control->objectName() + " holds no number.");
        if (!toControls) {
            field = group->checkedId();
            return;
        }
        if (QAbstractButton* button = group->button(field)) {
            button->setChecked(true);
            return;
        }
        group->setExclusive(false); // an exclusive group keeps its checked button
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }

    // A check list shows the times that are among its items; the record keeps at most
    // MAX_TIMES_TO_ANSWER of them, the first checked in item order.
    void operator()(const QString& name, TTimesToAnswer& field) const
    {
        auto* list = page.Control<QListWidget>(name);
        if (!toControls)
            field.fill(-1);
        size_t next = 0;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const qint32 seconds = item->text().toInt();
            if (toControls) {
                const bool shown = seconds == field[0] || seconds == field[1];
                item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
            } else if (item->checkState() == Qt::Checked && next < field.size())
                field[next++] = seconds;
        }
    }
};

template <class F>
void Points(F& f, const QString& p, bool& byValue, qint32& value, bool& byEquation, QString& equation)
{
    f(p + "Value", byValue);
    f(p + "ValueSpin", value);
    f(p + "Equation", byEquation);
    f(p + "EquationEdit", equation);
}

template <class F> void VisitGeneral(F& f, TMatchControlRules& m)
{
    f("ui_rulesMaxTeamsTB", m.SeatingMaxTeamsInMatch);
    f("ui_rulesMaxQuizzersTB", m.SeatingMaxQuizzersOnTeam);
    f("ui_rulesMaxActiveTB", m.SeatingMaxActiveQuizzers);
    f("ui_rulesSeatArrangementCB", m.SeatingArrangement);
    f("ui_rulesPadsCB", m.SeatingType);
    f("ui_rulesScoringAppliesTo", m.ScoringAppliesTo);
    f("ui_rulesMayHaveNonZeroStart", m.ScoringMayStartNonZero);
    f("ui_rulesDefaultStartScoreSpin", m.ScoringDefaultStartScore);
    f("ui_rulesMayStartOtherThanQuestionOne", m.ScoringMayStartOtherThanQuestionOne);
    f("ui_rulesSubsRequireTimeout", m.SubsRequireTimeout);
    f("ui_rulesQuizzerBenchedSpin", m.SubsBenchedQuestions);
    f("ui_rulesPermittedSubs", m.SubsPermittedAtBreak);
    f("ui_rulesTimeoutDurationSpin", m.TimeoutsDuration);
    f("ui_rulesTimeoutTwoTeamSpin", m.Timeouts2TeamAllowance);
    f("ui_rulesTimeoutThreeTeamSpin", m.Timeouts3TeamAllowance);
    f("ui_rulesTimeoutFourTeamSpin", m.Timeouts4TeamAllowance);
    f("ui_rulesJumpDurationSpin", m.JumpPeriodDuration);
    f("ui_rulesJumpCountSpin", m.JumpPeriodJumpsToCount);
    f("ui_rulesHasIntermission", m.IntermissionHasOne);
    f("ui_rulesIntermissionDurationSpin", m.IntermissionDuration);
    f("ui_rulesMatchDurationQuestions", m.MatchDurationRegulatedByQuestions);
    f("ui_rulesMatchDurationQuestionsSpin", m.MatchDurationNumberOfQuestions);
    f("ui_rulesMatchDurationPeriods", m.MatchDurationRegulatedByPeriods);
    f("ui_rulesMatchDurationPeriodsSpin", m.MatchDurationNumberOfPeriods);
    f("ui_rulesMatchDurationPeriodsDurationSpin", m.MatchDurationPeriodDuration);
    f("ui_rulesMatchDurationPeriodsOvertimeSpin", m.MatchDurationOvertimeDuration);
    f("ui_rulesMatchEndWithoutError", m.MatchDurationEndWithoutError);
    f("ui_rulesMatchEndScoresForPlacementOnly", m.MatchDurationOvertimeForPlacementOnly);
    f("ui_rulesMatchEndOvertimeQuestionGroupsSpin", m.MatchDurationOvertimeQuestionGroups);
    f("ui_rulesUseABNumbering", m.ABNumberingUse);
    f("ui_rulesABNumberingTwoTeamSpin", m.ABNumbering2TeamStart);
    f("ui_rulesABNumberingThreeTeamSpin", m.ABNumbering3TeamStart);
    f("ui_rulesABNumberingFourTeamSpin", m.ABNumbering4TeamStart);
    f("ui_rulesTeamHasCaptains", m.CaptainsHasCaptain);
    f("ui_rulesTeamMayHaveCocaptains", m.CaptainsHasCocaptain);
    f("ui_rulesChallengeInitiatedByCaptainOnly", m.CaptainsOnlyChallenge);
    f("ui_rulesQuestionsFirst2Teams", m.FirstQuestion2Teams);
    f("ui_rulesQuestionsFirst3Teams", m.FirstQuestion3Teams);
    f("ui_rulesQuestionsFirst4Teams", m.FirstQuestion4Teams);
}

template <class F> void VisitQuestion(F& f, TQuestions& q)
{
    f("ui_rulesQuestionsName", q.name);
    Points(f, "ui_rulesQuestionQuizzerCorrectPoints", q.pointsCorrectQuizzerByValue, q.pointsCorrectQuizzerValue,
           q.pointsCorrectQuizzerByEquation, q.pointsCorrectQuizzerEquation);
    Points(f, "ui_rulesQuestionTeamCorrectPoints", q.pointsCorrectTeamByValue, q.pointsCorrectTeamValue,
           q.pointsCorrectTeamByEquation, q.pointsCorrectTeamEquation);
    f("ui_rulesQuestionCorrectActionTwoTeam", q.actionIfCorrect2Team);
    f("ui_rulesQuestionCorrectActionThreeTeam", q.actionIfCorrect3Team);
    f("ui_rulesQuestionCorrectActionFourTeam", q.actionIfCorrect4Team);
    f("ui_rulesQuestionsMissCountsAsError", q.missCountsAsError);
    f("ui_rulesQuestionsBeginErrorCountAtSpin", q.beginErrorCountAt);
    f("ui_rulesQuestionsDisqualificationBeginsAt", q.disqualificationAt);
    f("ui_rulesQuestionsDisqualificationBeginsAtSpin", q.disqualificationAtPoint);
    Points(f, "ui_rulesQuestionIncorrectQuizzerPoints", q.pointsIncorrectQuizzerByValue, q.pointsIncorrectQuizzerValue,
           q.pointsIncorrectQuizzerByEquation, q.pointsIncorrectQuizzerEquation);
    Points(f, "ui_rulesQuestionIncorrectTeamPoints", q.pointsIncorrectTeamByValue, q.pointsIncorrectTeamValue,
           q.pointsIncorrectTeamByEquation, q.pointsIncorrectTeamEquation);
    f("ui_rulesQuestionIncorrectActionTwoTeam", q.actionIfIncorrect2Team);
    f("ui_rulesQuestionIncorrectActionThreeTeam", q.actionIfIncorrect3Team);
    f("ui_rulesQuestionIncorrectActionFourTeam", q.actionIfIncorrect4Team);
    f("ui_rulesQuestionTeamBonusAtNQuizzersCorrect", q.teamBonusAtNQuizzersCorrect);
    f("ui_rulesQuestionTeamBonusAtNQuizzersCorrectSpin", q.teamBonusAtNQuizzersCorrectPoint);
    Points(f, "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints", q.pointsTeamNCorrectByValue,
           q.pointsTeamNCorrectValue, q.pointsTeamNCorrectByEquation, q.pointsTeamNCorrectEquation);
    f("ui_rulesQuestionTeamDeductionAtNTeamErrors", q.teamDeductionNAt);
    f("ui_rulesQuestionTeamDeductionAtNTeamErrorsSpin", q.teamDeductionNAtValue);
    Points(f, "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints", q.pointsTeamDeductionNByValue,
           q.pointsTeamDeductionNValue, q.pointsTeamDeductionNByEquation, q.pointsTeamDeductionNEquation);
    f("ui_rulesQuestionTeamScoreDeductionAfter", q.teamDeductionAfter);
    f("ui_rulesQuestionTeamScoreDeductionAfterSpin", q.teamDeductionAfterPoint);
    Points(f, "ui_rulesQuestionTeamScoreDeduction", q.pointsTeamDeductionByValue, q.pointsTeamDeductionValue,
           q.pointsTeamDeductionByEquation, q.pointsTeamDeductionEquation);
    f("ui_rulesQuestionQuizOut", q.quizoutAt);
    f("ui_rulesQuestionQuizOutSpin", q.quizoutAtPoint);
    f("ui_rulesQuestionQuizOutDurationCB", q.quizoutDuration);
    f("ui_rulesQuestionQuizOutBonusRequiresNoErrors", q.quizoutBonusRequiresNoErrors);
    f("ui_rulesQuestionQuizOutMayRemainInButNoTeamBonus", q.quizoutMayRemainInButNoTeamBonus);
    Points(f, "ui_rulesQuestionQuizOutPoints", q.pointsQuizoutByValue, q.pointsQuizoutValue, q.pointsQuizoutByEquation,
           q.pointsQuizoutEquation);
    f("ui_rulesQuestionTimePrejumpComplete", q.prejumpTimed);
    f("ui_rulesQuestionTimePrejumpCompleteValue", q.prejumpTimeByValue);
    f("ui_rulesQuestionTimePrejumpCompleteList", q.prejumpTimeByList);
    f("ui_rulesQuestionTimePrejumpCompleteSpin", q.prejumpTimeToAnswer);
    f("ui_rulesQuestionTimePrejumpCompleteListEdit", q.prejumpTimesToAnswer);
    f("ui_rulesQuestionTimeResponseValue", q.answerTimeByValue);
    f("ui_rulesQuestionTimeResponseList", q.answerTimeByList);
    f("ui_rulesQuestionTimeResponseSpin", q.timeToAnswer);
    f("ui_rulesQuestionTimeResponseListEdit", q.timesToAnswer);
    f("ui_rulesQuestionTriggersNextNumber", q.triggersNextQuestionNumber);
    f("ui_rulesQuestionMayBeAppealed", q.questionMayBeAppealed);
}

template <class F> void VisitFoul(F& f, TFouls& r)
{
    f("ui_rulesFoulsName", r.name);
    f("ui_rulesFoulsQuizzer", r.consequencesToQuizzer);
    f("ui_rulesFoulsQuizzerPointsErrorIsResult", r.quizzerErrorIsResult);
    f("ui_rulesFoulsQuizzerPointsErrorIsResultSpin", r.quizzerErrorIsResultPoint);
    Points(f, "ui_rulesFoulsQuizzerPoints", r.quizzerDeductionByValue, r.quizzerDeductionValue,
           r.quizzerDeductionByEquation, r.quizzerDeductionEquation);
    f("ui_rulesFoulsQuizzerFoulDisqualifies", r.quizzerDisqualifiedForNQuestions);
    f("ui_rulesFoulsQuizzerFoulDisqualifiesSpin", r.quizzerDisqualifiedForNQuestionsPoint);
    f("ui_rulesFoulsQuizzerFoulDisqualifiesMatch", r.quizzerDisqualifiedForMatch);
    f("ui_rulesFoulsQuizzerFoulDisqualifiesMatchSpin", r.quizzerDisqualifiedForMatchPoint);
    f("ui_rulesFoulsTeam", r.consequencesToTeam);
    f("ui_rulesFoulsTeamPointsErrorIsResult", r.teamErrorIsResult);
    f("ui_rulesFoulsTeamPointsErrorIsResultSpin", r.teamErrorIsResultPoint);
    Points(f, "ui_rulesFoulsTeamPoints", r.teamDeductionByValue, r.teamDeductionValue, r.teamDeductionByEquation,
           r.teamDeductionEquation);
    f("ui_rulesFoulsTeamFoulDisqualifies", r.teamDisqualifiedForNQuestions);
    f("ui_rulesFoulsTeamFoulDisqualifiesSpin", r.teamDisqualifiedForNQuestionsPoint);
    f("ui_rulesFoulsTeamFoulDisqualifiesMatch", r.teamDisqualifiedForMatch);
    f("ui_rulesFoulsTeamFoulDisqualifiesMatchSpin", r.teamDisqualifiedForMatchPoint);
}

template <class F> void VisitAppeal(F& f, TAppeals& r)
{
    f("ui_rulesAppealsName", r.name);
    f("ui_rulesAppealsAcceptedAction", r.actionIfAccepted);
    f("ui_rulesAppealsChallengeTime", r.challengeIsTimeLimited);
    f("ui_rulesAppealsChallengeTimeSpin", r.timeToChallenge);
    f("ui_rulesAppealsRebuttalTime", r.rebuttalIsTimeLimited);
    f("ui_rulesAppealsRebuttalTimeSpin", r.timeToRebut);
    f("ui_rulesAppealsClockStops", r.clockStops);
    f("ui_rulesAppealsNthDeduction", r.nthDenialCausesDeduction);
    f("ui_rulesAppealsNthDeductionSpin", r.nthDenialPoint);
    f("ui_rulesAppealsDeductErroneousInfo", r.deductionForErroneousInfo);
    Points(f, "ui_rulesAppealsDeductionPoints", r.deductionByValue, r.deductionValue, r.deductionByEquation,
           r.deductionEquation);
}

// Raises the loading flag while controls are filled and puts back what it was: a retrieve
// inside a load must not lower the flag for the rest of the load.
class TLoading
{
public:
    TLoading() : fWas(gRules->loadingRules()) { gRules->SetLoadingRules(true); }
    ~TLoading() { gRules->SetLoadingRules(fWas); }
    TLoading(const TLoading&) = delete;
    TLoading& operator=(const TLoading&) = delete;

private:
    bool fWas;
};

TQuestionActionTable& ActionTable(TQuestions& q, qint32 index)
{
    switch (index) {
    case 21: return q.actionIfCorrect2TeamTable;
    case 22: return q.actionIfIncorrect2TeamTable;
    case 31: return q.actionIfCorrect3TeamTable;
    case 32: return q.actionIfIncorrect3TeamTable;
    case 41: return q.actionIfCorrect4TeamTable;
    case 42: return q.actionIfIncorrect4TeamTable;
    default: throw EPelloraError("Invalid index into the question action tables.");
    }
}

QStringList ActionComboNames()
{
    QStringList names;
    for (const char* kind : {"Correct", "Incorrect"})
        for (const QString& word : kWords)
            names << QString("ui_rulesQuestion%1Action%2Team").arg(kind, word);
    return names;
}

} // namespace

QWidget* TRulesEditor::Control(const QString& name) const
{
    return fPage.Control<QWidget>(name);
}

QString TRulesEditor::ActionText(qint32 option, const QString& typeName)
{
    return QString(QUESTION_RULING_ACTIONS[static_cast<size_t>(option)]).replace("%s", typeName);
}

QTabBar* TRulesEditor::TabSet(TTabGroup group) const
{
    static const char* const names[] = {"ui_rulesQuestionsTabSet", "ui_rulesFoulsTabSet", "ui_rulesAppealsTabSet"};
    return fPage.Control<QTabBar>(names[group]);
}

void TRulesEditor::RetrieveRulesGeneralData()
{
    TLoading loading;
    TExchange f{true, fPage};
    VisitGeneral(f, gRules->MatchControl());
}

void TRulesEditor::UpdateRulesGeneralData()
{
    TExchange f{false, fPage};
    VisitGeneral(f, gRules->MatchControl());
}

void TRulesEditor::RetrieveQuestionData(qint32 question)
{
    TLoading loading;
    TExchange f{true, fPage};
    VisitQuestion(f, gRules->QuestionSlot(question));
}

void TRulesEditor::RetrieveFoulData(qint32 foul)
{
    TLoading loading;
    TExchange f{true, fPage};
    VisitFoul(f, gRules->FoulSlot(foul));
}

void TRulesEditor::RetrieveAppealData(qint32 appeal)
{
    TLoading loading;
    TExchange f{true, fPage};
    VisitAppeal(f, gRules->AppealSlot(appeal));
}

void TRulesEditor::UpdateQuestionData(qint32 question)
{
    gRules->SetTotalQuestionTypes(TabSet(tgQuestions)->count());
    TExchange f{false, fPage};
    VisitQuestion(f, gRules->QuestionSlot(question));
}

void TRulesEditor::UpdateFoulData(qint32 foul)
{
    gRules->SetTotalFoulTypes(TabSet(tgFouls)->count());
    TExchange f{false, fPage};
    VisitFoul(f, gRules->FoulSlot(foul));
}

void TRulesEditor::UpdateAppealData(qint32 appeal)
{
    gRules->SetTotalAppealTypes(TabSet(tgAppeals)->count());
    TExchange f{false, fPage};
    VisitAppeal(f, gRules->AppealSlot(appeal));
}

void TRulesEditor::ClearRuleTabs(TTabGroup group)
{
    QTabBar* tabs = TabSet(group);
    const QSignalBlocker quiet(tabs); // the page's tab handler must not store controls mid-load
    while (tabs->count() > 0)
        tabs->removeTab(tabs->count() - 1);
}

void TRulesEditor::RecreateRuleTabs(TTabGroup group)
{
    ClearRuleTabs(group);
    QTabBar* tabs = TabSet(group);
    const QSignalBlocker quiet(tabs);
    const qint32 count = group == tgQuestions ? gRules->questionTotalTypes()
                         : group == tgFouls   ? gRules->totalFoulTypes()
                                              : gRules->totalAppealTypes();
    for (qint32 i = 0; i < count; ++i) {
        const QString name = group == tgQuestions ? gRules->QuestionSlot(i).name
                             : group == tgFouls   ? gRules->FoulSlot(i).name
                                                  : gRules->AppealSlot(i).name;
        tabs->addTab(name);
    }
    tabs->setCurrentIndex(count > 0 ? 0 : -1);
}

void TRulesEditor::RecreateFirstQuestionCombos(qint32 index2, qint32 index3, qint32 index4)
{
    QTabBar* tabs = TabSet(tgQuestions);
    const qint32 indexes[] = {index2, index3, index4};
    for (int i = 0; i < 3; ++i) {
        auto* combo = fPage.Control<QComboBox>(QString("ui_rulesQuestionsFirst%1Teams").arg(i + 2));
        const QSignalBlocker quiet(combo); // only the final selection counts as a change
        combo->clear();
        for (int t = 0; t < tabs->count(); ++t)
            combo->addItem(tabs->tabText(t));
        combo->setCurrentIndex(indexes[i]);
    }
}

void TRulesEditor::UpdateQuestionActions(TUpdateQuestionActions indexAction)
{
    QTabBar* tabs = TabSet(tgQuestions);
    QStringList items;
    for (int t = 0; t < tabs->count(); ++t)
        for (qint32 option = 0; option < MAX_QUESTION_OPTION_TYPES; ++option)
            items << ActionText(option, tabs->tabText(t));
    items << "Table of actions ...";
    for (const QString& name : ActionComboNames()) {
        auto* combo = fPage.Control<QComboBox>(name);
        const QSignalBlocker quiet(combo);
        const int index = indexAction == uqaInvalidateIndex ? -1 : combo->currentIndex();
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(index);
    }
}

void TRulesEditor::RetrieveQuestionActionTableData(qint32 index)
{
    TQuestionActionTable& table = ActionTable(gRules->QuestionSlot(TabSet(tgQuestions)->currentIndex()), index);
    for (qint32 row = 1; row <= TABLE_QUESTION_ACTION_ROWS; ++row) {
        const TQuestionActionTableRow& r = table[static_cast<size_t>(row - 1)];
        RulingActionTable->SetActionRow(row, r.QuestionPlus, r.ActionIndex);
    }
    RulingActionTable->SetTag(index);
}

void TRulesEditor::UpdateActionTableRow(qint32 type, qint32 index, qint32 row, qint32 questionPlus, qint32 actionIndex)
{
    if (row < 1 || row > TABLE_QUESTION_ACTION_ROWS)
        throw EPelloraError("Invalid row of a question action table.");
    TQuestionActionTable& table = ActionTable(gRules->QuestionSlot(type), index);
    table[static_cast<size_t>(row - 1)] = {questionPlus, actionIndex};
}

namespace {

// An action value names its type by position (type x 6 + option), and the table marker is
// 6 x the number of types: both move when a type comes or goes.
qint32 RenumberedAction(qint32 value, qint32 removed, qint32 oldCount, qint32 newCount)
{
    if (value == oldCount * MAX_QUESTION_OPTION_TYPES)
        return newCount * MAX_QUESTION_OPTION_TYPES;
    if (value < 0 || removed < 0)
        return value;
    const qint32 type = value / MAX_QUESTION_OPTION_TYPES;
    if (type == removed)
        return NO_ACTION;
    return type > removed ? value - MAX_QUESTION_OPTION_TYPES : value;
}

} // namespace

void TRulesEditor::RenumberQuestionActions(qint32 removed, qint32 oldCount, qint32 newCount)
{
    for (qint32 t = 0; t < newCount; ++t) {
        TQuestions& q = gRules->QuestionSlot(t);
        for (qint32* action : {&q.actionIfCorrect2Team, &q.actionIfCorrect3Team, &q.actionIfCorrect4Team,
                               &q.actionIfIncorrect2Team, &q.actionIfIncorrect3Team, &q.actionIfIncorrect4Team})
            *action = RenumberedAction(*action, removed, oldCount, newCount);
        for (qint32 index : {21, 22, 31, 32, 41, 42})
            for (TQuestionActionTableRow& row : ActionTable(q, index))
                row.ActionIndex = row.ActionIndex == oldCount * MAX_QUESTION_OPTION_TYPES
                                      ? NO_ACTION // a table never points at a table
                                      : RenumberedAction(row.ActionIndex, removed, oldCount, newCount);
    }
}

void TRulesEditor::RemoveRule(TTabGroup group, qint32 index)
{
    // Slot 10 keeps its content, so slots 9 and 10 match afterwards; the count follows the tabs
    // at the next update.
    for (qint32 k = index; k < BLANK_RULE_SLOT; ++k) {
        if (group == tgQuestions)
            gRules->QuestionSlot(k) = gRules->QuestionSlot(k + 1);
        else if (group == tgFouls)
            gRules->FoulSlot(k) = gRules->FoulSlot(k + 1);
        else
            gRules->AppealSlot(k) = gRules->AppealSlot(k + 1);
    }
}
