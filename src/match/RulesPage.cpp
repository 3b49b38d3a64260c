#include "match/RulesPage.h"
#include "common/PelloraError.h"
#include "match/RulesEditor.h"
#include "platform/FormParts.h"
#include "quiz/Rules.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int POINTS_LIMIT = 9999;
constexpr int COUNT_LIMIT = 999;

QSpinBox* Spin(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    return spin;
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text)
{
    return Named(new QCheckBox(text, parent), name);
}

QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text)
{
    return Named(new QRadioButton(text, parent), name);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    return Named(new QLabel(text, parent), name);
}

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& items = {})
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

QSlider* Track(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* track = Named(new QSlider(Qt::Horizontal, parent), name);
    track->setRange(minimum, maximum);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(1);
    track->setPageStep(1);
    return track;
}

// Two radio buttons that exclude each other whatever else shares their parent.
void Pair(QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(first->parent());
    group->addButton(first);
    group->addButton(second);
}

// A titled box of radio buttons whose value is the index of the checked one.
QGroupBox* RadioGroup(QWidget* parent, const QString& name, const QString& title, const QStringList& items)
{
    auto* box = Named(new QGroupBox(title, parent), name);
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

// The answer-time lists: the operator checks up to two of the times.
QListWidget* CheckList(QWidget* parent, const QString& name)
{
    auto* list = Named(new QListWidget(parent), name);
    for (int seconds : {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}) {
        auto* item = new QListWidgetItem(QString::number(seconds), list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setFixedHeight(64);
    return list;
}

void AddRow(QGridLayout* grid, std::initializer_list<QWidget*> widgets)
{
    const int row = grid->rowCount();
    int column = 0;
    for (QWidget* widget : widgets) {
        if (widget)
            grid->addWidget(widget, row, column);
        ++column;
    }
}

QGroupBox* Box(QWidget* parent, const QString& title, QGridLayout*& grid, const QString& name = QString())
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    return box;
}

// A points group: "Value" with its spin, "Equation" with its edit and the "?" test button.
void PointsRow(QGridLayout* grid, QWidget* parent, const QString& prefix, const QString& caption, int tag)
{
    auto* value = Radio(parent, prefix + "Value", "Value");
    auto* equation = Radio(parent, prefix + "Equation", "Equation");
    Pair(value, equation);
    auto* test = Named(new QPushButton("?", parent), prefix + "EquationTestBtn");
    test->setProperty("tag", tag);
    test->setFixedWidth(24);
    auto* edit = Named(new QLineEdit(parent), prefix + "EquationEdit");
    edit->setMinimumWidth(180);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(Spin(parent, prefix + "ValueSpin", -POINTS_LIMIT, POINTS_LIMIT), row, 2);
    grid->addWidget(equation, row, 3);
    grid->addWidget(edit, row, 4);
    grid->addWidget(test, row, 5);
}

QWidget* Scrolled(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    return scroll;
}

} // namespace

TRulesPage::TRulesPage(QWidget* parent) : QWidget(parent), fEditor(std::make_unique<TRulesEditor>(*this))
{
    setObjectName("ui_PageRules");
    CreateControls();
    ConnectHandlers();
    if (gRules)
        gRules->SetEditorBinding(fEditor.get());
}

TRulesPage::~TRulesPage()
{
    if (gRules)
        gRules->SetEditorBinding(nullptr);
}

void TRulesPage::MissingControl(const QString& name)
{
    throw EPelloraError("The rules page has no control " + name + ".");
}

void TRulesPage::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    QGridLayout* grid = nullptr;
    auto* ruleSet = Box(this, "Rule Set", grid);
    auto* combo = Combo(ruleSet, "ui_rulesRuleSetCB");
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(24);
    auto* save = Named(new QPushButton("Error Check", ruleSet), "ui_rulesSaveBTN");
    save->setEnabled(false);
    AddRow(grid, {combo, save, Named(new QPushButton("Delete", ruleSet), "ui_rulesDeleteBTN")});
    grid->setColumnStretch(0, 1);
    layout->addWidget(ruleSet);
    layout->addWidget(Label(this, "ui_rulesCertificationLabel", "User-defined rules."));
    auto* pager = Named(new QTabWidget(this), "ui_rulesPager");
    pager->addTab(Scrolled(CreateGeneralPage()), "General Parameters");
    pager->addTab(Scrolled(CreateQuestionsPage()), "Questions");
    pager->addTab(Scrolled(CreateFoulsPage()), "Fouls");
    pager->addTab(Scrolled(CreateAppealsPage()), "Appeals && Challenges");
    layout->addWidget(pager, 1);
}

QWidget* TRulesPage::CreateGeneralPage()
{
    auto* page = new QWidget;
    auto* columns = new QGridLayout(page);
    QGridLayout* g = nullptr;
    auto* seating = Box(page, "Seating", g);
    AddRow(g, {new QLabel("Maximum teams in a match", seating), Track(seating, "ui_rulesMaxTeamsTB", 2, 4)});
    AddRow(g, {new QLabel("Maximum quizzers on a team", seating), Track(seating, "ui_rulesMaxQuizzersTB", 1, 7)});
    AddRow(g, {new QLabel("Maximum active quizzers", seating), Track(seating, "ui_rulesMaxActiveTB", 1, 5)});
    AddRow(g, {new QLabel("Seat arrangement", seating),
               Combo(seating, "ui_rulesSeatArrangementCB", {"12345 12345", "54321 12345"})});
    AddRow(g, {new QLabel("Seat type", seating), Combo(seating, "ui_rulesPadsCB", {"Handheld", "Pads", "Tabletop"})});
    columns->addWidget(seating, 0, 0);

    auto* scoring = Box(page, "Scoring", g);
    g->addWidget(RadioGroup(scoring, "ui_rulesScoringAppliesTo", "Scoring applies to",
                            {"TEAM and QUIZZER", "TEAM only", "QUIZZER only"}),
                 0, 0, 1, 3);
    AddRow(g, {Check(scoring, "ui_rulesMayHaveNonZeroStart", "Teams may start with a non-zero score")});
    AddRow(g, {Label(scoring, "ui_rulesDefaultStartScoreLabel", "Default start score"),
               Spin(scoring, "ui_rulesDefaultStartScoreSpin", 0, 1000)});
    AddRow(g, {Check(scoring, "ui_rulesMayStartOtherThanQuestionOne", "Match may start other than at question 1")});
    columns->addWidget(scoring, 1, 0);

    auto* subs = Box(page, "Substitutions", g);
    AddRow(g, {Check(subs, "ui_rulesSubsRequireTimeout", "Substitutions require a time-out")});
    AddRow(g, {new QLabel("Questions a quizzer stays benched", subs), Spin(subs, "ui_rulesQuizzerBenchedSpin", 1, 9)});
    g->addWidget(RadioGroup(subs, "ui_rulesPermittedSubs", "Permitted substitutions",
                            {"Only one per question break", "No limit on the number of substitutions"}),
                 g->rowCount(), 0, 1, 3);
    columns->addWidget(subs, 2, 0);

    auto* timeouts = Box(page, "Time-outs", g);
    AddRow(g, {new QLabel("Duration (seconds)", timeouts), Spin(timeouts, "ui_rulesTimeoutDurationSpin", 1, 999)});
    AddRow(g, {Label(timeouts, "ui_rulesTimeoutTwoTeamLabel", "Per team, two-team match"),
               Spin(timeouts, "ui_rulesTimeoutTwoTeamSpin", 0, 9)});
    AddRow(g, {Label(timeouts, "ui_rulesTimeoutThreeTeamLabel", "Per team, three-team match"),
               Spin(timeouts, "ui_rulesTimeoutThreeTeamSpin", 0, 9)});
    AddRow(g, {Label(timeouts, "ui_rulesTimeoutFourTeamLabel", "Per team, four-team match"),
               Spin(timeouts, "ui_rulesTimeoutFourTeamSpin", 0, 9)});
    columns->addWidget(timeouts, 3, 0);

    auto* jump = Box(page, "Jump period", g);
    AddRow(g, {new QLabel("Duration (seconds)", jump), Spin(jump, "ui_rulesJumpDurationSpin", 1, 99)});
    AddRow(g, {new QLabel("Jumps to count", jump), Spin(jump, "ui_rulesJumpCountSpin", 1, 20)});
    columns->addWidget(jump, 0, 1);

    auto* intermission = Box(page, "Intermission", g);
    AddRow(g, {Check(intermission, "ui_rulesHasIntermission", "Match has an intermission")});
    AddRow(g, {Label(intermission, "ui_rulesIntermissionDurationLabel", "Duration (seconds)"),
               Spin(intermission, "ui_rulesIntermissionDurationSpin", 1, 9999)});
    columns->addWidget(intermission, 1, 1);

    auto* duration = Box(page, "Match duration", g);
    auto* byQuestions = Radio(duration, "ui_rulesMatchDurationQuestions", "Questions");
    auto* byPeriods = Radio(duration, "ui_rulesMatchDurationPeriods", "Periods");
    Pair(byQuestions, byPeriods);
    AddRow(g, {byQuestions, Spin(duration, "ui_rulesMatchDurationQuestionsSpin", 1, 999)});
    AddRow(g, {byPeriods, Spin(duration, "ui_rulesMatchDurationPeriodsSpin", 1, 9)});
    AddRow(g, {Label(duration, "ui_rulesMatchDurationPeriodsDurationLabel", "Period (seconds)"),
               Spin(duration, "ui_rulesMatchDurationPeriodsDurationSpin", 1, 9999)});
    AddRow(g, {Label(duration, "ui_rulesMatchDurationPeriodsOvertimeLabel", "Overtime (seconds)"),
               Spin(duration, "ui_rulesMatchDurationPeriodsOvertimeSpin", 1, 9999)});
    AddRow(g, {Check(duration, "ui_rulesMatchEndWithoutError", "Match must end without an error")});
    AddRow(g, {Check(duration, "ui_rulesMatchEndScoresForPlacementOnly", "Overtime scores for placement only")});
    AddRow(g, {new QLabel("Overtime question groups", duration),
               Spin(duration, "ui_rulesMatchEndOvertimeQuestionGroupsSpin", 1, 99)});
    columns->addWidget(duration, 2, 1);

    auto* ab = Box(page, "A/B numbering", g);
    AddRow(g, {Check(ab, "ui_rulesUseABNumbering", "Use A/B numbering")});
    AddRow(g, {Label(ab, "ui_rulesABNumberingTwoTeamLabel", "Begins at, two teams"),
               Spin(ab, "ui_rulesABNumberingTwoTeamSpin", 1, 999)});
    AddRow(g, {Label(ab, "ui_rulesABNumberingThreeTeamLabel", "Begins at, three teams"),
               Spin(ab, "ui_rulesABNumberingThreeTeamSpin", 1, 999)});
    AddRow(g, {Label(ab, "ui_rulesABNumberingFourTeamLabel", "Begins at, four teams"),
               Spin(ab, "ui_rulesABNumberingFourTeamSpin", 1, 999)});
    columns->addWidget(ab, 3, 1);

    auto* captains = Box(page, "Captains", g);
    AddRow(g, {Check(captains, "ui_rulesTeamHasCaptains", "Teams have captains")});
    AddRow(g, {Check(captains, "ui_rulesTeamMayHaveCocaptains", "Teams may have co-captains")});
    AddRow(g, {Check(captains, "ui_rulesChallengeInitiatedByCaptainOnly", "Only captains may challenge")});
    columns->addWidget(captains, 4, 0, 1, 2);
    columns->setRowStretch(5, 1);
    return page;
}

QWidget* TRulesPage::CreateTypeHeader(const QString& group, QTabBar*& tabs)
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    tabs = Named(new QTabBar(header), "ui_rules" + group + "TabSet");
    tabs->setExpanding(false);
    row->addWidget(tabs, 1);
    row->addWidget(Named(new QPushButton("New", header), "ui_rules" + group + "NewBTN"));
    row->addWidget(Named(new QPushButton("Remove", header), "ui_rules" + group + "RemoveBTN"));
    return header;
}

QWidget* TRulesPage::CreateQuestionsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QTabBar* tabs = nullptr;
    layout->addWidget(CreateTypeHeader("Questions", tabs));
    QGridLayout* g = nullptr;
    auto* name = Box(page, "Question name", g, "ui_rulesQuestionsNameGroup");
    AddRow(g, {Named(new QLineEdit(name), "ui_rulesQuestionsName")});
    layout->addWidget(name);
    layout->addWidget(CreateFirstQuestionPanel());
    layout->addWidget(CreateQuestionScoringGroup());
    layout->addWidget(CreateQuestionTeamGroup());
    layout->addWidget(CreateQuestionDispositionGroup());
    layout->addStretch(1);
    return page;
}

QWidget* TRulesPage::CreateFirstQuestionPanel()
{
    QGridLayout* g = nullptr;
    auto* panel = Box(nullptr, "First question of the match", g, "ui_rulesQuestionsFirstQuestionPanel");
    const QStringList counts = {"2", "3", "4"};
    const QStringList words = {"Two", "Three", "Four"};
    for (int i = 0; i < counts.size(); ++i) {
        const QString n = counts[i];
        g->addWidget(Label(panel, "ui_rulesQuestionsFirst" + n + "TeamsLabel", words[i] + " teams"), 0, 2 * i);
        g->addWidget(Combo(panel, "ui_rulesQuestionsFirst" + n + "Teams"), 0, 2 * i + 1);
    }
    return panel;
}

QGroupBox* TRulesPage::CreateQuestionScoringGroup()
{
    QGridLayout* g = nullptr;
    auto* box = Box(nullptr, "Scoring applied to quizzer and team", g, "ui_rulesQuestionsScoringGroup");
    PointsRow(g, box, "ui_rulesQuestionQuizzerCorrectPoints", "Quizzer correct", 1);
    PointsRow(g, box, "ui_rulesQuestionTeamCorrectPoints", "Team correct", 2);
    PointsRow(g, box, "ui_rulesQuestionIncorrectQuizzerPoints", "Quizzer incorrect", 4);
    PointsRow(g, box, "ui_rulesQuestionIncorrectTeamPoints", "Team incorrect", 11);
    const QStringList words = {"Two", "Three", "Four"};
    for (const char* kind : {"Correct", "Incorrect"}) {
        for (int i = 0; i < words.size(); ++i) {
            const QString name = QString("ui_rulesQuestion%1Action%2Team").arg(kind, words[i]);
            const int tag = (i + 2) * 10 + (QString(kind) == "Correct" ? 1 : 2);
            auto* combo = Combo(box, name);
            combo->setProperty("tag", tag);
            auto* plus = Named(new QPushButton("+", box), name + "Btn");
            plus->setProperty("tag", tag);
            plus->setFixedWidth(24);
            const int row = g->rowCount();
            g->addWidget(
                Label(box, name + "Label", QString("If %1, %2 teams").arg(QString(kind).toLower(), words[i].toLower())),
                row, 0);
            g->addWidget(combo, row, 1, 1, 4);
            g->addWidget(plus, row, 5);
        }
    }
    AddRow(g, {Check(box, "ui_rulesQuestionsMissCountsAsError", "Miss counts as an error")});
    AddRow(g, {Label(box, "ui_rulesQuestionsBeginErrorCountAtLabel", "Errors count from question"),
               Spin(box, "ui_rulesQuestionsBeginErrorCountAtSpin", 0, COUNT_LIMIT)});
    AddRow(g, {Check(box, "ui_rulesQuestionsDisqualificationBeginsAt", "Disqualification at"),
               Spin(box, "ui_rulesQuestionsDisqualificationBeginsAtSpin", 0, COUNT_LIMIT),
               Label(box, "ui_rulesQuestionsDisqualificationBeginsAtLabel", "errors")});
    return box;
}

QGroupBox* TRulesPage::CreateQuestionTeamGroup()
{
    QGridLayout* g = nullptr;
    auto* box = Box(nullptr, "Additional team scoring", g, "ui_rulesQuestionsTeamGroup");
    AddRow(g, {Check(box, "ui_rulesQuestionTeamBonusAtNQuizzersCorrect", "Team bonus at N quizzers correct"),
               Spin(box, "ui_rulesQuestionTeamBonusAtNQuizzersCorrectSpin", 0, COUNT_LIMIT)});
    PointsRow(g, box, "ui_rulesQuestionTeamBonusAtNQuizzersCorrectPoints", "Bonus", 5);
    AddRow(g, {Check(box, "ui_rulesQuestionTeamDeductionAtNTeamErrors", "Team deduction at N team errors"),
               Spin(box, "ui_rulesQuestionTeamDeductionAtNTeamErrorsSpin", 0, COUNT_LIMIT)});
    PointsRow(g, box, "ui_rulesQuestionTeamDeductionAtNTeamErrorsPoints", "Deduction", 6);
    AddRow(g, {Check(box, "ui_rulesQuestionTeamScoreDeductionAfter", "Team deduction for errors from question"),
               Spin(box, "ui_rulesQuestionTeamScoreDeductionAfterSpin", 0, COUNT_LIMIT)});
    PointsRow(g, box, "ui_rulesQuestionTeamScoreDeduction", "Deduction", 7);
    AddRow(g, {Check(box, "ui_rulesQuestionQuizOut", "Quiz out at N correct"),
               Spin(box, "ui_rulesQuestionQuizOutSpin", 0, COUNT_LIMIT)});
    PointsRow(g, box, "ui_rulesQuestionQuizOutPoints", "Quiz-out bonus", 3);
    AddRow(g, {Label(box, "ui_rulesQuestionQuizOutDurationLabel", "Quiz-out lasts"),
               Combo(box, "ui_rulesQuestionQuizOutDurationCB",
                     {"Remainder of match", "Remainder of period", "May stay for bonuses"})});
    AddRow(g, {Check(box, "ui_rulesQuestionQuizOutBonusRequiresNoErrors", "Quiz-out bonus requires no errors")});
    AddRow(g, {Check(box, "ui_rulesQuestionQuizOutMayRemainInButNoTeamBonus",
                     "Quizzer may remain in, but without team bonus")});
    return box;
}

QGroupBox* TRulesPage::CreateQuestionDispositionGroup()
{
    QGridLayout* g = nullptr;
    auto* box = Box(nullptr, "Question disposition and clocks", g, "ui_rulesQuestionsDispositionGroup");
    AddRow(g, {Check(box, "ui_rulesQuestionTimePrejumpComplete", "Time to complete a prejumped question")});
    auto* value = Radio(box, "ui_rulesQuestionTimePrejumpCompleteValue", "Value");
    auto* list = Radio(box, "ui_rulesQuestionTimePrejumpCompleteList", "List");
    Pair(value, list);
    AddRow(g, {value, Spin(box, "ui_rulesQuestionTimePrejumpCompleteSpin", 1, 99), list});
    g->addWidget(CheckList(box, "ui_rulesQuestionTimePrejumpCompleteListEdit"), g->rowCount(), 0, 1, 4);
    AddRow(g, {new QLabel("Time to answer", box)});
    value = Radio(box, "ui_rulesQuestionTimeResponseValue", "Value");
    list = Radio(box, "ui_rulesQuestionTimeResponseList", "List");
    Pair(value, list);
    AddRow(g, {value, Spin(box, "ui_rulesQuestionTimeResponseSpin", 1, 99), list});
    g->addWidget(CheckList(box, "ui_rulesQuestionTimeResponseListEdit"), g->rowCount(), 0, 1, 4);
    AddRow(g, {Check(box, "ui_rulesQuestionTriggersNextNumber", "Triggers the next question number")});
    AddRow(g, {Check(box, "ui_rulesQuestionMayBeAppealed", "Question may be appealed")});
    g->setColumnStretch(3, 1);
    return box;
}

QWidget* TRulesPage::CreateFoulsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QTabBar* tabs = nullptr;
    layout->addWidget(CreateTypeHeader("Fouls", tabs));
    QGridLayout* g = nullptr;
    auto* name = Box(page, "Foul name", g, "ui_rulesFoulsNameGroup");
    AddRow(g, {Named(new QLineEdit(name), "ui_rulesFoulsName")});
    layout->addWidget(name);
    for (const QString& side : {QString("Quizzer"), QString("Team")}) {
        auto* box = Box(page, side + " consequences", g, "ui_rulesFouls" + side + "Group");
        const QString p = "ui_rulesFouls" + side;
        AddRow(g, {Check(box, p, "Consequences apply to " + side.toLower())});
        AddRow(g, {Check(box, p + "PointsErrorIsResult", "An error results after"),
                   Spin(box, p + "PointsErrorIsResultSpin", 0, COUNT_LIMIT),
                   Label(box, p + "PointsErrorIsResultLabel", "fouls")});
        AddRow(g, {Label(box, p + "PointsDeductionLabel", "Deduction")});
        PointsRow(g, box, p + "Points", "", side == "Quizzer" ? 8 : 9);
        AddRow(g, {Check(box, p + "FoulDisqualifies", "Foul disqualifies for"),
                   Spin(box, p + "FoulDisqualifiesSpin", 0, COUNT_LIMIT),
                   Label(box, p + "FoulDisqualifiesLabel", "questions")});
        AddRow(g, {Check(box, p + "FoulDisqualifiesMatch", "Disqualified for the match at foul"),
                   Spin(box, p + "FoulDisqualifiesMatchSpin", 0, COUNT_LIMIT)});
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

QWidget* TRulesPage::CreateAppealsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QTabBar* tabs = nullptr;
    layout->addWidget(CreateTypeHeader("Appeals", tabs));
    QGridLayout* g = nullptr;
    auto* name = Box(page, "Name", g, "ui_rulesAppealsNameGroup");
    AddRow(g, {Named(new QLineEdit(name), "ui_rulesAppealsName")});
    layout->addWidget(name);
    auto* box = Box(page, "Deduction and actions", g, "ui_rulesAppealsDeductionGroup");
    AddRow(g, {new QLabel("If accepted", box), Combo(box, "ui_rulesAppealsAcceptedAction",
                                                     {"Reset points and offer replacement question to all.",
                                                      "Reverse ruling, then follow question action."})});
    AddRow(g, {Check(box, "ui_rulesAppealsChallengeTime", "Time to challenge is limited"),
               Spin(box, "ui_rulesAppealsChallengeTimeSpin", 1, 999)});
    AddRow(g, {Check(box, "ui_rulesAppealsRebuttalTime", "Time to rebut is limited"),
               Spin(box, "ui_rulesAppealsRebuttalTimeSpin", 1, 999)});
    AddRow(g, {Check(box, "ui_rulesAppealsClockStops", "Match clock stops until the ruling")});
    AddRow(g, {Check(box, "ui_rulesAppealsNthDeduction", "Deduct for N+ denials"),
               Spin(box, "ui_rulesAppealsNthDeductionSpin", 0, COUNT_LIMIT)});
    AddRow(g, {Check(box, "ui_rulesAppealsDeductErroneousInfo", "Deduct for erroneous information")});
    PointsRow(g, box, "ui_rulesAppealsDeductionPoints", "Deduction", 10);
    layout->addWidget(box);
    layout->addStretch(1);
    return page;
}
