// The rules page's enabling rules and the wiring of its controls to their handlers.
#include "match/RulesEditor.h"
#include "match/RulesPage.h"
#include "quiz/Rules.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>

namespace {

// The controls whose change only marks the set changed (the enabling handlers cover the rest).
const char* const kChangedGuiElements[] = {"ui_rulesMaxQuizzersTB",
                                           "ui_rulesMaxActiveTB",
                                           "ui_rulesScoringAppliesTo",
                                           "ui_rulesSeatArrangementCB",
                                           "ui_rulesTimeoutTwoTeamSpin",
                                           "ui_rulesTimeoutDurationSpin",
                                           "ui_rulesTimeoutThreeTeamSpin",
                                           "ui_rulesTimeoutFourTeamSpin",
                                           "ui_rulesIntermissionDurationSpin",
                                           "ui_rulesSubsRequireTimeout",
                                           "ui_rulesPermittedSubs",
                                           "ui_rulesQuizzerBenchedSpin",
                                           "ui_rulesTeamMayHaveCocaptains",
                                           "ui_rulesPadsCB",
                                           "ui_rulesMatchDurationQuestionsSpin",
                                           "ui_rulesMatchDurationPeriodsSpin",
                                           "ui_rulesMatchDurationPeriodsDurationSpin",
                                           "ui_rulesMatchDurationPeriodsOvertimeSpin",
                                           "ui_rulesABNumberingTwoTeamSpin",
                                           "ui_rulesABNumberingThreeTeamSpin",
                                           "ui_rulesABNumberingFourTeamSpin",
                                           "ui_rulesJumpCountSpin",
                                           "ui_rulesJumpDurationSpin",
                                           "ui_rulesMatchEndWithoutError",
                                           "ui_rulesMatchEndScoresForPlacementOnly",
                                           "ui_rulesMatchEndOvertimeQuestionGroupsSpin",
                                           "ui_rulesDefaultStartScoreSpin",
                                           "ui_rulesMayStartOtherThanQuestionOne",
                                           "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPointsValueSpin",
                                           "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPointsEquationEdit",
                                           "ui_rulesQuestionTeamBonusAtNQuizzersCorrectSpin",
                                           "ui_rulesQuestionTeamScoreDeductionAfterSpin",
                                           "ui_rulesQuestionTeamScoreDeductionValueSpin",
                                           "ui_rulesQuestionTeamScoreDeductionEquationEdit",
                                           "ui_rulesQuestionTeamDeductionAtNTeamErrorsSpin",
                                           "ui_rulesQuestionTeamDeductionAtNTeamErrorsPointsValueSpin",
                                           "ui_rulesQuestionTeamDeductionAtNTeamErrorsPointsEquationEdit",
                                           "ui_rulesQuestionTimePrejumpCompleteSpin",
                                           "ui_rulesQuestionTriggersNextNumber",
                                           "ui_rulesQuestionMayBeAppealed",
                                           "ui_rulesQuestionTimeResponseSpin",
                                           "ui_rulesQuestionQuizzerCorrectPointsValueSpin",
                                           "ui_rulesQuestionQuizzerCorrectPointsEquationEdit",
                                           "ui_rulesQuestionQuizOutSpin",
                                           "ui_rulesQuestionQuizOutDurationCB",
                                           "ui_rulesQuestionQuizOutBonusRequiresNoErrors",
                                           "ui_rulesQuestionQuizOutMayRemainInButNoTeamBonus",
                                           "ui_rulesQuestionQuizOutPointsEquationEdit",
                                           "ui_rulesQuestionQuizOutPointsValueSpin",
                                           "ui_rulesQuestionTeamCorrectPointsValueSpin",
                                           "ui_rulesQuestionTeamCorrectPointsEquationEdit",
                                           "ui_rulesQuestionIncorrectQuizzerPointsValueSpin",
                                           "ui_rulesQuestionIncorrectQuizzerPointsEquationEdit",
                                           "ui_rulesQuestionsDisqualificationBeginsAtSpin",
                                           "ui_rulesQuestionIncorrectTeamPointsValueSpin",
                                           "ui_rulesQuestionIncorrectTeamPointsEquationEdit",
                                           "ui_rulesQuestionsBeginErrorCountAtSpin",
                                           "ui_rulesQuestionsFirst2Teams",
                                           "ui_rulesQuestionsFirst3Teams",
                                           "ui_rulesQuestionsFirst4Teams",
                                           "ui_rulesFoulsQuizzerPointsValueSpin",
                                           "ui_rulesFoulsQuizzerPointsEquationEdit",
                                           "ui_rulesFoulsQuizzerPointsErrorIsResultSpin",
                                           "ui_rulesFoulsQuizzerFoulDisqualifiesSpin",
                                           "ui_rulesFoulsQuizzerFoulDisqualifiesMatchSpin",
                                           "ui_rulesFoulsTeamPointsValueSpin",
                                           "ui_rulesFoulsTeamPointsEquationEdit",
                                           "ui_rulesFoulsTeamPointsErrorIsResultSpin",
                                           "ui_rulesFoulsTeamFoulDisqualifiesSpin",
                                           "ui_rulesFoulsTeamFoulDisqualifiesMatchSpin",
                                           "ui_rulesAppealsNthDeductionSpin",
                                           "ui_rulesAppealsDeductionPointsValueSpin",
                                           "ui_rulesAppealsDeductionPointsEquationEdit",
                                           "ui_rulesAppealsClockStops",
                                           "ui_rulesAppealsChallengeTimeSpin",
                                           "ui_rulesAppealsRebuttalTimeSpin",
                                           "ui_rulesAppealsAcceptedAction"};

const QStringList kPointsGroups = {"ui_rulesQuestionQuizzerCorrectPoints",
                                   "ui_rulesQuestionTeamCorrectPoints",
                                   "ui_rulesQuestionQuizOutPoints",
                                   "ui_rulesQuestionIncorrectQuizzerPoints",
                                   "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints",
                                   "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints",
                                   "ui_rulesQuestionTeamScoreDeduction",
                                   "ui_rulesFoulsQuizzerPoints",
                                   "ui_rulesFoulsTeamPoints",
                                   "ui_rulesAppealsDeductionPoints",
                                   "ui_rulesQuestionIncorrectTeamPoints"};

const qint32 kActionTags[] = {21, 31, 41, 22, 32, 42};

QString ActionComboName(qint32 tag)
{
    static const char* const words[] = {"", "", "Two", "Three", "Four"};
    return QString("ui_rulesQuestion%1Action%2Team").arg(tag % 10 == 1 ? "Correct" : "Incorrect", words[tag / 10]);
}

} // namespace

// --- wiring ---

void TRulesPage::ConnectHandlers()
{
    auto* combo = Control<QComboBox>("ui_rulesRuleSetCB");
    connect(combo, &QComboBox::currentTextChanged, this, [this] { ui_rulesRuleSetCBChange(); });
    // A name listed twice (official, then the operator's own) keeps its text when the other
    // entry is picked, so only the index tells.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int entry) {
        if (entry >= 0 && entry != fLoadedEntry && fLoadedEntry >= 0 && fLoadedEntry < combo->count() &&
            combo->itemText(entry) == combo->itemText(fLoadedEntry))
            ui_rulesRuleSetCBChange();
    });
    connect(Control<QPushButton>("ui_rulesSaveBTN"), &QPushButton::clicked, this, [this] { ui_rulesSaveBTNClick(); });
    connect(Control<QPushButton>("ui_rulesDeleteBTN"), &QPushButton::clicked, this,
            [this] { ui_rulesDeleteBTNClick(); });
    ConnectChangeHandlers();
    ConnectEnablingHandlers();
    ConnectTypeGroups();
}

void TRulesPage::ConnectChangeHandlers()
{
    auto dirty = [this] { SetRulesDirtyBit(); };
    for (const char* name : kChangedGuiElements) {
        QWidget* control = Control<QWidget>(name);
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            connect(spin, &QSpinBox::valueChanged, this, dirty);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, dirty);
        else if (auto* track = qobject_cast<QSlider*>(control))
            connect(track, &QSlider::valueChanged, this, dirty);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::currentIndexChanged, this, dirty);
        else if (auto* check = qobject_cast<QAbstractButton*>(control))
            connect(check, &QAbstractButton::toggled, this, dirty);
        else if (auto* group = control->findChild<QButtonGroup*>())
            connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
                if (on)
                    SetRulesDirtyBit();
            });
    }
}

void TRulesPage::ConnectEnablingHandlers()
{
    auto onToggle = [this](const QString& name, auto handler) {
        connect(Control<QAbstractButton>(name), &QAbstractButton::toggled, this, handler);
    };
    connect(Control<QSlider>("ui_rulesMaxTeamsTB"), &QSlider::valueChanged, this,
            [this] { ui_rulesMaxTeamsTBChange(); });
    onToggle("ui_rulesMayHaveNonZeroStart", [this] { ui_rulesMayHaveNonZeroStartClick(); });
    onToggle("ui_rulesHasIntermission", [this] { ui_rulesHasIntermissionClick(); });
    onToggle("ui_rulesMatchDurationQuestions", [this] { ui_rulesMatchDurationQuestionsClick(); });
    onToggle("ui_rulesTeamHasCaptains", [this] { ui_rulesTeamHasCaptainsClick(); });
    onToggle("ui_rulesChallengeInitiatedByCaptainOnly", [this] { ui_rulesTeamHasCaptainsClick(); });
    onToggle("ui_rulesUseABNumbering", [this] { ui_rulesUseABNumberingClick(); });
    for (const QString& p : kPointsGroups)
        onToggle(p + "Value", [this, p] { PointsValueClick(p); });
    onToggle("ui_rulesQuestionsMissCountsAsError", [this] { ui_rulesQuestionsMissCountsAsErrorClick(); });
    onToggle("ui_rulesQuestionsDisqualificationBeginsAt", [this] { ui_rulesQuestionsDisqualificationBeginsAtClick(); });
    for (auto [check, prefix] :
         {std::pair{"ui_rulesQuestionTeamBonusAtNQuizzersCorrect", "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints"},
          {"ui_rulesQuestionTeamDeductionAtNTeamErrors", "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints"},
          {"ui_rulesQuestionTeamScoreDeductionAfter", "ui_rulesQuestionTeamScoreDeduction"}})
        onToggle(check, [this, check, prefix] { TeamScoringCheckClick(check, prefix); });
    onToggle("ui_rulesQuestionQuizOut", [this] { ui_rulesQuestionQuizOutClick(); });
    onToggle("ui_rulesQuestionTimePrejumpComplete", [this] { ui_rulesQuestionTimePrejumpCompleteClick(); });
    onToggle("ui_rulesQuestionTimePrejumpCompleteValue", [this] { ui_rulesQuestionTimePrejumpCompleteValueClick(); });
    onToggle("ui_rulesQuestionTimeResponseValue", [this] { ui_rulesQuestionTimeResponseValueClick(); });
    for (const char* list : {"ui_rulesQuestionTimePrejumpCompleteListEdit", "ui_rulesQuestionTimeResponseListEdit"})
        connect(Control<QListWidget>(list), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            // The record keeps two times: a third check is refused.
            QListWidget* owner = item->listWidget();
            int checked = 0;
            for (int i = 0; i < owner->count(); ++i)
                checked += owner->item(i)->checkState() == Qt::Checked ? 1 : 0;
            if (checked > MAX_TIMES_TO_ANSWER && !gRules->loadingRules()) {
                const QSignalBlocker quiet(owner);
                item->setCheckState(Qt::Unchecked);
                return;
            }
            SetRulesDirtyBit();
        });
    for (const QString& side : {QString("Quizzer"), QString("Team")}) {
        onToggle("ui_rulesFouls" + side, [this, side] { FoulConsequencesClick(side); });
        for (const QString& own :
             {QString("PointsErrorIsResult"), QString("FoulDisqualifies"), QString("FoulDisqualifiesMatch")}) {
            const QString check = "ui_rulesFouls" + side + own;
            onToggle(check, [this, check] { OwnSpinClick(check); });
        }
    }
    for (const QString& check : {QString("ui_rulesAppealsChallengeTime"), QString("ui_rulesAppealsRebuttalTime")})
        onToggle(check, [this, check] { AppealTimeClick(check); });
    onToggle("ui_rulesAppealsNthDeduction", [this] { ui_rulesAppealsNthDeductionClick(); });
    onToggle("ui_rulesAppealsDeductErroneousInfo", [this] { ui_rulesAppealsNthDeductionClick(); });
    for (const QString& p : kPointsGroups)
        connect(Control<QPushButton>(p + "EquationTestBtn"), &QPushButton::clicked, this,
                [this] { TestEquation(sender()); });
}

void TRulesPage::ConnectTypeGroups()
{
    for (TTabSetType type : {tsQuestions, tsFouls, tsAppeals}) {
        const QString group = type == tsQuestions ? "Questions" : type == tsFouls ? "Fouls" : "Appeals";
        connect(TabSet(type), &QTabBar::currentChanged, this, [this, type] { TabSetChange(type); });
        connect(Control<QPushButton>("ui_rules" + group + "NewBTN"), &QPushButton::clicked, this,
                [this, type] { NewBTNClick(type); });
        connect(Control<QPushButton>("ui_rules" + group + "RemoveBTN"), &QPushButton::clicked, this,
                [this, type] { RemoveBTNClick(type); });
        connect(Control<QLineEdit>("ui_rules" + group + "Name"), &QLineEdit::textChanged, this,
                [this, type] { NameChange(type); });
    }
    for (qint32 tag : kActionTags) {
        connect(Control<QComboBox>(ActionComboName(tag)), &QComboBox::currentIndexChanged, this,
                [this, tag] { ui_rulesQuestionCorrectActionChange(tag); });
        connect(Control<QPushButton>(ActionComboName(tag) + "Btn"), &QPushButton::clicked, this,
                [this, tag] { ui_rulesQuestionCorrectActionBtnClick(tag); });
    }
}

// --- enabling rules ---

void TRulesPage::SetEnabled(const QStringList& names, bool enabled)
{
    for (const QString& name : names)
        Control<QWidget>(name)->setEnabled(enabled);
}

bool TRulesPage::Checked(const QString& name) const
{
    return Control<QAbstractButton>(name)->isChecked();
}

void TRulesPage::EnableTeamCountControls(const QString& count, bool present)
{
    SetEnabled({"ui_rulesTimeout" + count + "TeamLabel", "ui_rulesTimeout" + count + "TeamSpin",
                "ui_rulesQuestionCorrectAction" + count + "TeamLabel", "ui_rulesQuestionCorrectAction" + count + "Team",
                "ui_rulesQuestionIncorrectAction" + count + "TeamLabel",
                "ui_rulesQuestionIncorrectAction" + count + "Team"},
               present);
    const QString n = count == "Three" ? "3" : "4";
    SetEnabled({"ui_rulesQuestionsFirst" + n + "TeamsLabel", "ui_rulesQuestionsFirst" + n + "Teams"}, present);
    SetEnabled({"ui_rulesABNumbering" + count + "TeamLabel", "ui_rulesABNumbering" + count + "TeamSpin"},
               present && Checked("ui_rulesUseABNumbering"));
}

void TRulesPage::ui_rulesMaxTeamsTBChange()
{
    const int teams = Control<QSlider>("ui_rulesMaxTeamsTB")->value();
    EnableTeamCountControls("Four", teams > 3);
    EnableTeamCountControls("Three", teams > 2);
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesMayHaveNonZeroStartClick()
{
    SetEnabled({"ui_rulesDefaultStartScoreLabel", "ui_rulesDefaultStartScoreSpin"},
               Checked("ui_rulesMayHaveNonZeroStart"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesHasIntermissionClick()
{
    SetEnabled({"ui_rulesIntermissionDurationLabel", "ui_rulesIntermissionDurationSpin"},
               Checked("ui_rulesHasIntermission"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesMatchDurationQuestionsClick()
{
    const bool byQuestions = Checked("ui_rulesMatchDurationQuestions");
    SetEnabled({"ui_rulesMatchDurationQuestionsSpin"}, byQuestions);
    SetEnabled({"ui_rulesMatchDurationPeriodsSpin", "ui_rulesMatchDurationPeriodsDurationLabel",
                "ui_rulesMatchDurationPeriodsDurationSpin", "ui_rulesMatchDurationPeriodsOvertimeLabel",
                "ui_rulesMatchDurationPeriodsOvertimeSpin", "ui_rulesAppealsClockStops"},
               !byQuestions);
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesTeamHasCaptainsClick()
{
    SetEnabled({"ui_rulesTeamMayHaveCocaptains", "ui_rulesChallengeInitiatedByCaptainOnly"},
               Checked("ui_rulesTeamHasCaptains"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesUseABNumberingClick()
{
    const bool use = Checked("ui_rulesUseABNumbering");
    const int teams = Control<QSlider>("ui_rulesMaxTeamsTB")->value();
    SetEnabled({"ui_rulesABNumberingTwoTeamLabel", "ui_rulesABNumberingTwoTeamSpin"}, use);
    SetEnabled({"ui_rulesABNumberingThreeTeamLabel", "ui_rulesABNumberingThreeTeamSpin"}, use && teams > 2);
    SetEnabled({"ui_rulesABNumberingFourTeamLabel", "ui_rulesABNumberingFourTeamSpin"}, use && teams > 3);
    SetRulesDirtyBit();
}

// A points group under a check box: the radio buttons follow the box, the spin and the edit
// follow the box and their radio button.
void TRulesPage::EnablePointsGroup(const QString& prefix, bool groupEnabled)
{
    SetEnabled({prefix + "Value", prefix + "Equation"}, groupEnabled);
    SetEnabled({prefix + "ValueSpin"}, groupEnabled && Checked(prefix + "Value"));
    SetEnabled({prefix + "EquationEdit", prefix + "EquationTestBtn"}, groupEnabled && Checked(prefix + "Equation"));
}

void TRulesPage::PointsValueClick(const QString& prefix)
{
    SetEnabled({prefix + "ValueSpin"}, Checked(prefix + "Value"));
    SetEnabled({prefix + "EquationEdit", prefix + "EquationTestBtn"}, Checked(prefix + "Equation"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionsDeductionsBeginAtClick()
{
    PointsValueClick("ui_rulesQuestionIncorrectQuizzerPoints");
    PointsValueClick("ui_rulesQuestionIncorrectTeamPoints");
}

void TRulesPage::ui_rulesQuestionsMissCountsAsErrorClick()
{
    const bool miss = Checked("ui_rulesQuestionsMissCountsAsError");
    SetEnabled({"ui_rulesQuestionsBeginErrorCountAtLabel", "ui_rulesQuestionsBeginErrorCountAtSpin",
                "ui_rulesQuestionsDisqualificationBeginsAt", "ui_rulesQuestionsDisqualificationBeginsAtLabel"},
               miss);
    SetEnabled({"ui_rulesQuestionsDisqualificationBeginsAtSpin"},
               miss && Checked("ui_rulesQuestionsDisqualificationBeginsAt"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionsDisqualificationBeginsAtClick()
{
    SetEnabled({"ui_rulesQuestionsDisqualificationBeginsAtSpin"}, Checked("ui_rulesQuestionsDisqualificationBeginsAt"));
    SetRulesDirtyBit();
}

void TRulesPage::TeamScoringCheckClick(const QString& check, const QString& prefix)
{
    EnablePointsGroup(prefix, Checked(check));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionQuizOutClick()
{
    const bool on = Checked("ui_rulesQuestionQuizOut");
    SetEnabled({"ui_rulesQuestionQuizOutDurationLabel", "ui_rulesQuestionQuizOutDurationCB",
                "ui_rulesQuestionQuizOutBonusRequiresNoErrors", "ui_rulesQuestionQuizOutMayRemainInButNoTeamBonus"},
               on);
    EnablePointsGroup("ui_rulesQuestionQuizOutPoints", on);
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionTimePrejumpCompleteClick()
{
    const bool on = Checked("ui_rulesQuestionTimePrejumpComplete");
    SetEnabled({"ui_rulesQuestionTimePrejumpCompleteValue", "ui_rulesQuestionTimePrejumpCompleteList"}, on);
    SetEnabled({"ui_rulesQuestionTimePrejumpCompleteSpin"}, on && Checked("ui_rulesQuestionTimePrejumpCompleteValue"));
    SetEnabled({"ui_rulesQuestionTimePrejumpCompleteListEdit"},
               on && Checked("ui_rulesQuestionTimePrejumpCompleteList"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionTimePrejumpCompleteValueClick()
{
    SetEnabled({"ui_rulesQuestionTimePrejumpCompleteSpin"}, Checked("ui_rulesQuestionTimePrejumpCompleteValue"));
    SetEnabled({"ui_rulesQuestionTimePrejumpCompleteListEdit"}, Checked("ui_rulesQuestionTimePrejumpCompleteList"));
    SetRulesDirtyBit();
}

void TRulesPage::ui_rulesQuestionTimeResponseValueClick()
{
    SetEnabled({"ui_rulesQuestionTimeResponseSpin"}, Checked("ui_rulesQuestionTimeResponseValue"));
    SetEnabled({"ui_rulesQuestionTimeResponseListEdit"}, Checked("ui_rulesQuestionTimeResponseList"));
    SetRulesDirtyBit();
}

void TRulesPage::FoulConsequencesClick(const QString& side)
{
    const QString p = "ui_rulesFouls" + side;
    const bool on = Checked(p);
    SetEnabled({p + "PointsErrorIsResult", p + "PointsErrorIsResultSpin", p + "PointsErrorIsResultLabel",
                p + "PointsDeductionLabel", p + "FoulDisqualifies", p + "FoulDisqualifiesSpin",
                p + "FoulDisqualifiesLabel", p + "FoulDisqualifiesMatch", p + "FoulDisqualifiesMatchSpin"},
               on);
    EnablePointsGroup(p + "Points", on);
    SetRulesDirtyBit();
}

void TRulesPage::OwnSpinClick(const QString& check)
{
    SetEnabled({check + "Spin"}, Checked(check));
    SetRulesDirtyBit();
}

void TRulesPage::AppealTimeClick(const QString& check)
{
    SetRulesDirtyBit();
    SetEnabled({check + "Spin"}, Checked(check));
}

void TRulesPage::ui_rulesAppealsNthDeductionClick()
{
    const bool nth = Checked("ui_rulesAppealsNthDeduction");
    const bool either = nth || Checked("ui_rulesAppealsDeductErroneousInfo");
    SetEnabled({"ui_rulesAppealsNthDeductionSpin"}, nth);
    SetEnabled({"ui_rulesAppealsDeductionPointsValueSpin"}, either && Checked("ui_rulesAppealsDeductionPointsValue"));
    SetEnabled({"ui_rulesAppealsDeductionPointsEquationEdit"},
               either && Checked("ui_rulesAppealsDeductionPointsEquation"));
    SetRulesDirtyBit();
}

void TRulesPage::EnableActionTableButton(qint32 tag)
{
    const int marker = TabSet(tsQuestions)->count() * MAX_QUESTION_OPTION_TYPES;
    SetEnabled({ActionComboName(tag) + "Btn"}, Control<QComboBox>(ActionComboName(tag))->currentIndex() == marker);
}

// --- re-run lists ---

void TRulesPage::CycleThroughGeneralChanges()
{
    ui_rulesMatchDurationQuestionsClick();
    OwnSpinClick("ui_rulesFoulsQuizzerFoulDisqualifies");
    ui_rulesMayHaveNonZeroStartClick();
    ui_rulesHasIntermissionClick();
    ui_rulesUseABNumberingClick();
    // The team-count controls follow the track bar as well; a load does not move it when the
    // count stays the same.
    ui_rulesMaxTeamsTBChange();
    ui_rulesTeamHasCaptainsClick();
}

void TRulesPage::CycleThroughQuestionsChanges()
{
    PointsValueClick("ui_rulesQuestionQuizzerCorrectPoints");
    PointsValueClick("ui_rulesQuestionTeamCorrectPoints");
    ui_rulesQuestionsDeductionsBeginAtClick();
    ui_rulesQuestionsDisqualificationBeginsAtClick();
    ui_rulesQuestionsMissCountsAsErrorClick();
    TeamScoringCheckClick("ui_rulesQuestionTeamBonusAtNQuizzersCorrect",
                          "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints");
    TeamScoringCheckClick("ui_rulesQuestionTeamDeductionAtNTeamErrors",
                          "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints");
    TeamScoringCheckClick("ui_rulesQuestionTeamScoreDeductionAfter", "ui_rulesQuestionTeamScoreDeduction");
    ui_rulesQuestionQuizOutClick();
    ui_rulesQuestionTimePrejumpCompleteClick();
    ui_rulesQuestionTimeResponseValueClick();
    for (qint32 tag : kActionTags)
        ui_rulesQuestionCorrectActionChange(tag);
}

void TRulesPage::CycleThroughFoulsChanges()
{
    FoulConsequencesClick("Quizzer");
    OwnSpinClick("ui_rulesFoulsQuizzerPointsErrorIsResult");
    OwnSpinClick("ui_rulesFoulsQuizzerFoulDisqualifies");
    OwnSpinClick("ui_rulesFoulsQuizzerFoulDisqualifiesMatch");
    FoulConsequencesClick("Team");
    OwnSpinClick("ui_rulesFoulsTeamPointsErrorIsResult");
    OwnSpinClick("ui_rulesFoulsTeamFoulDisqualifies");
    OwnSpinClick("ui_rulesFoulsTeamFoulDisqualifiesMatch");
}

void TRulesPage::CycleThroughAppealsChanges()
{
    PointsValueClick("ui_rulesAppealsDeductionPoints");
    ui_rulesAppealsNthDeductionClick();
    AppealTimeClick("ui_rulesAppealsChallengeTime");
    AppealTimeClick("ui_rulesAppealsRebuttalTime");
}
