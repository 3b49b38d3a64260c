#include "commandcentre/BracketFrm.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/Schedule.h"
#include "common/Constants.h"
#include "platform/FormParts.h"
#include "platform/MatchListDelegate.h"
#include "platform/PopupMessage.h"
#include "tournament/BaseSchedule.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Tessarine {

namespace {

QPushButton* Button(const QString& caption, const char* name)
{
    return Named(new QPushButton(caption), name);
}

QSpinBox* Spin(const char* name, int low, int high, int value)
{
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

QListWidget* List(const char* name, bool sorted, bool multi = false)
{
    auto* list = Named(new QListWidget, name);
    list->setSortingEnabled(sorted);
    if (multi)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QWidget* Labelled(const QString& caption, QWidget* control)
{
    return Row({new QLabel(caption), control}, false);
}

} // namespace

void TMainForm::CreateControls()
{
    ui_MainPager = Named(new QTabWidget, "ui_MainPager");
    ui_MainPager->addTab(CreateManageSchedulePage(), QStringLiteral("Manage Schedule"));
    ui_MainPager->addTab(CreateAnalyzeScoresPage(), QStringLiteral("Analyze Scores"));
    ui_MainPager->addTab(CreatePublishResultsPage(), QStringLiteral("Publish Results"));
    setCentralWidget(ui_MainPager);
    ui_SmartMessageBox = Named(new TPopupMessage(this), "ui_SmartMessageBox");
}

QWidget* TMainForm::CreateManageSchedulePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreateScheduleGroup());
    ui_ManageSchedulePager = Named(new QTabWidget, "ui_ManageSchedulePager");
    ui_ManageSchedulePager->addTab(CreateParticipantsPage(), QStringLiteral("Participants"));
    ui_ManageSchedulePager->addTab(CreateCreateSchedulePage(), QStringLiteral("Create Schedule"));
    ui_ManageSchedulePager->addTab(CreateEditSchedulePage(), QStringLiteral("Edit Schedule"));
    layout->addWidget(ui_ManageSchedulePager, 1);
    return page;
}

QWidget* TMainForm::CreateScheduleGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("Schedule")), "ui_ManageScheduleGB");
    auto* layout = new QHBoxLayout(group);
    ui_ManageScheduleScheduleCombo = Named(new QComboBox, "ui_ManageScheduleScheduleCombo");
    ui_ManageScheduleScheduleCombo->setEditable(true);
    ui_ManageScheduleScheduleCombo->setInsertPolicy(QComboBox::NoInsert);
    ui_ManageScheduleScheduleCombo->setMinimumWidth(240);
    ui_ManageScheduleSaveBTN = Button(QStringLiteral("Save"), "ui_ManageScheduleSaveBTN");
    ui_ManageScheduleSaveBTN->setEnabled(false);
    ui_ManageScheduleDeleteBTN = Button(QStringLiteral("Delete"), "ui_ManageScheduleDeleteBTN");
    ui_ManageScheduleScheduleExportBTN = Button(QStringLiteral("Export"), "ui_ManageScheduleScheduleExportBTN");
    ui_ManageScheduleAutoTransferFromFlashdriveCB =
        Named(new QCheckBox(QStringLiteral("Auto-copy results from flashdrive")),
              "ui_ManageScheduleAutoTransferFromFlashdriveCB");
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_ManageScheduleScheduleCombo), static_cast<QWidget*>(ui_ManageScheduleSaveBTN),
          static_cast<QWidget*>(ui_ManageScheduleDeleteBTN), static_cast<QWidget*>(ui_ManageScheduleScheduleExportBTN),
          static_cast<QWidget*>(ui_ManageScheduleAutoTransferFromFlashdriveCB)})
        layout->addWidget(widget);
    layout->addStretch();
    return group;
}

QWidget* TMainForm::CreateParticipantsPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(CreateChurchesGroup(), 1);
    layout->addWidget(CreateTeamsGroup(), 1);
    layout->addWidget(CreateQuizzersGroup(), 1);
    return page;
}

QWidget* TMainForm::CreateChurchesGroup()
{
    ui_ChurchesGB = Named(new QGroupBox(QStringLiteral("Churches")), "ui_ChurchesGB");
    auto* layout = new QVBoxLayout(ui_ChurchesGB);
    ui_ChurchNameEdit = Named(new QLineEdit, "ui_ChurchNameEdit");
    ui_ChurchNewBTN = Button(QStringLiteral("New"), "ui_ChurchNewBTN");
    ui_ChurchUpdateBTN = Button(QStringLiteral("Update"), "ui_ChurchUpdateBTN");
    ui_ChurchDeleteBTN = Button(QStringLiteral("Delete"), "ui_ChurchDeleteBTN");
    ui_ChurchesListBox = List("ui_ChurchesListBox", true);
    layout->addWidget(Labelled(QStringLiteral("Name"), ui_ChurchNameEdit));
    layout->addWidget(Row({ui_ChurchNewBTN, ui_ChurchUpdateBTN, ui_ChurchDeleteBTN}));
    layout->addWidget(ui_ChurchesListBox, 1);
    return ui_ChurchesGB;
}

QWidget* TMainForm::CreateTeamsGroup()
{
    ui_TeamsGB = Named(new QGroupBox(QStringLiteral("Teams")), "ui_TeamsGB");
    auto* layout = new QVBoxLayout(ui_TeamsGB);
    ui_TeamsInfoNameEdit = Named(new QLineEdit, "ui_TeamsInfoNameEdit");
    ui_TeamsInfoAbbreviationEdit = Named(new QLineEdit, "ui_TeamsInfoAbbreviationEdit");
    ui_TeamNewBTN = Button(QStringLiteral("New"), "ui_TeamNewBTN");
    ui_TeamUpdateBTN = Button(QStringLiteral("Update"), "ui_TeamUpdateBTN");
    ui_TeamDeleteBTN = Button(QStringLiteral("Delete"), "ui_TeamDeleteBTN");
    ui_TeamsListBox = List("ui_TeamsListBox", true);
    ui_TeamsInfoQuizzersOnTeamListBox = List("ui_TeamsInfoQuizzersOnTeamListBox", true, true);
    layout->addWidget(Labelled(QStringLiteral("Name"), ui_TeamsInfoNameEdit));
    layout->addWidget(Labelled(QStringLiteral("Abbreviation"), ui_TeamsInfoAbbreviationEdit));
    layout->addWidget(Row({ui_TeamNewBTN, ui_TeamUpdateBTN, ui_TeamDeleteBTN}));
    layout->addWidget(ui_TeamsListBox, 2);
    layout->addWidget(new QLabel(QStringLiteral("Quizzers on team")));
    layout->addWidget(ui_TeamsInfoQuizzersOnTeamListBox, 1);
    return ui_TeamsGB;
}

QWidget* TMainForm::CreateQuizzersGroup()
{
    ui_QuizzersGB = Named(new QGroupBox(QStringLiteral("Quizzers")), "ui_QuizzersGB");
    auto* layout = new QVBoxLayout(ui_QuizzersGB);
    ui_QuizzerFirstNameEdit = Named(new QLineEdit, "ui_QuizzerFirstNameEdit");
    ui_QuizzerLastNameEdit = Named(new QLineEdit, "ui_QuizzerLastNameEdit");
    ui_QuizzerMaleRB = Named(new QRadioButton(QStringLiteral("Male")), "ui_QuizzerMaleRB");
    ui_QuizzerFemaleRB = Named(new QRadioButton(QStringLiteral("Female")), "ui_QuizzerFemaleRB");
    ui_QuizzerRookieYearSpin = Spin("ui_QuizzerRookieYearSpin", 2000, 2999, 2000);
    ui_QuizzerChurchCombo = Named(new QComboBox, "ui_QuizzerChurchCombo");
    ui_QuizzerNewBTN = Button(QStringLiteral("New"), "ui_QuizzerNewBTN");
    ui_QuizzerUpdateBTN = Button(QStringLiteral("Update"), "ui_QuizzerUpdateBTN");
    ui_QuizzerDeleteBTN = Button(QStringLiteral("Delete"), "ui_QuizzerDeleteBTN");
    ui_QuizzersListBox = List("ui_QuizzersListBox", true, true);
    ui_QuizzersOnlyShowNonPlacedCB =
        Named(new QCheckBox(QStringLiteral("Only show quizzers not on a team")), "ui_QuizzersOnlyShowNonPlacedCB");
    ui_QuizzersFilterOnChurchCB =
        Named(new QCheckBox(QStringLiteral("Filter on church")), "ui_QuizzersFilterOnChurchCB");
    layout->addWidget(Labelled(QStringLiteral("First name"), ui_QuizzerFirstNameEdit));
    layout->addWidget(Labelled(QStringLiteral("Last name"), ui_QuizzerLastNameEdit));
    layout->addWidget(Row(
        {ui_QuizzerMaleRB, ui_QuizzerFemaleRB, new QLabel(QStringLiteral("Rookie year")), ui_QuizzerRookieYearSpin}));
    layout->addWidget(Labelled(QStringLiteral("Church"), ui_QuizzerChurchCombo));
    layout->addWidget(Row({ui_QuizzerNewBTN, ui_QuizzerUpdateBTN, ui_QuizzerDeleteBTN}));
    layout->addWidget(ui_QuizzersOnlyShowNonPlacedCB);
    layout->addWidget(ui_QuizzersFilterOnChurchCB);
    layout->addWidget(ui_QuizzersListBox, 1);
    return ui_QuizzersGB;
}

QWidget* TMainForm::CreateCreateSchedulePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    ui_ScheduleTotalBracketsSpin = Spin("ui_ScheduleTotalBracketsSpin", 1, MAX_TOURNEY_DIVISIONS, 1);
    ui_ScheduleTotalRoomsSpin = Spin("ui_ScheduleTotalRoomsSpin", 1, 99, 1);
    ui_ScheduleGenerateBTN = Button(QStringLiteral("Generate"), "ui_ScheduleGenerateBTN");
    ui_ScheduleUseTeamnameAbbreviationsCB =
        Named(new QCheckBox(QStringLiteral("Use team name abbreviations")), "ui_ScheduleUseTeamnameAbbreviationsCB");
    ui_ScheduleUseTeamnameAbbreviationsCB->setChecked(true);
    layout->addWidget(
        Row({new QLabel(QStringLiteral("Divisions")), ui_ScheduleTotalBracketsSpin, new QLabel(QStringLiteral("Rooms")),
             ui_ScheduleTotalRoomsSpin, ui_ScheduleGenerateBTN, ui_ScheduleUseTeamnameAbbreviationsCB}));
    ui_PagerBrackets = Named(new QTabWidget, "ui_PagerBrackets");
    for (int n = 1; n <= MAX_TOURNEY_DIVISIONS; ++n) {
        auto* bracketPage = new QWidget;
        bracketPage->setObjectName(QStringLiteral("ui_PageBracket%1").arg(n));
        auto* pageLayout = new QVBoxLayout(bracketPage);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        bf[std::size_t(n)] = new TBracketFrm(n, bracketPage);
        pageLayout->addWidget(bf[std::size_t(n)]);
        ui_PagerBrackets->addTab(bracketPage, QStringLiteral("Bracket %1").arg(n));
    }
    layout->addWidget(ui_PagerBrackets, 1);
    return page;
}

QWidget* TMainForm::CreateEditSchedulePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    ui_EditScheduleRoomsSpin = Spin("ui_EditScheduleRoomsSpin", 1, 250, 1);
    ui_EditScheduleRoundsSpin = Spin("ui_EditScheduleRoundsSpin", 1, MAX_SCHEDULE_ROUNDS, 1); // the table's limit
    ui_EditScheduleTeamsPerMatchSpin = Spin("ui_EditScheduleTeamsPerMatchSpin", 2, 4, 2);
    ui_MatchTimesBTN = Button(QStringLiteral("Round Times"), "ui_MatchTimesBTN");
    layout->addWidget(
        Row({new QLabel(QStringLiteral("Rooms")), ui_EditScheduleRoomsSpin, new QLabel(QStringLiteral("Rounds")),
             ui_EditScheduleRoundsSpin, new QLabel(QStringLiteral("Teams per match")), ui_EditScheduleTeamsPerMatchSpin,
             ui_MatchTimesBTN}));
    ui_EditScheduleRoomTabSet = Named(new QTabBar, "ui_EditScheduleRoomTabSet");
    ui_EditScheduleRoomTabSet->setExpanding(false);
    // The bar starts without tabs; it keeps the height of one so that the tabs the schedule
    // adds later have room.
    ui_EditScheduleRoomTabSet->addTab(QStringLiteral("Room 1"));
    ui_EditScheduleRoomTabSet->setMinimumHeight(ui_EditScheduleRoomTabSet->sizeHint().height());
    ui_EditScheduleRoomTabSet->removeTab(0);
    ui_EditScheduleMatchHeaderListBox = List("ui_EditScheduleMatchHeaderListBox", false);
    // Exactly one row high: a taller box shows an empty band between the header and round 1.
    ui_EditScheduleMatchHeaderListBox->addItem(QStringLiteral("ROUND"));
    ui_EditScheduleMatchHeaderListBox->setFixedHeight(ui_EditScheduleMatchHeaderListBox->sizeHintForRow(0) +
                                                      2 * ui_EditScheduleMatchHeaderListBox->frameWidth());
    ui_EditScheduleMatchHeaderListBox->clear();
    ui_EditScheduleMatchHeaderListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_EditScheduleMatchHeaderListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_EditScheduleMatchListBox = List("ui_EditScheduleMatchListBox", false);
    ui_EditScheduleMatchHeaderListBox->setItemDelegate(new TMatchListDelegate(ui_EditScheduleMatchHeaderListBox));
    ui_EditScheduleMatchListBox->setItemDelegate(new TMatchListDelegate(ui_EditScheduleMatchListBox));
    ui_EditScheduleAssignTeamsGB = Named(new QGroupBox(QStringLiteral("Assign Teams")), "ui_EditScheduleAssignTeamsGB");
    ui_EditScheduleAssignTeamsListBox = List("ui_EditScheduleAssignTeamsListBox", false);
    (new QVBoxLayout(ui_EditScheduleAssignTeamsGB))->addWidget(ui_EditScheduleAssignTeamsListBox);
    auto* matches = new QWidget;
    auto* matchesLayout = new QVBoxLayout(matches);
    matchesLayout->setContentsMargins(0, 0, 0, 0);
    matchesLayout->addWidget(ui_EditScheduleRoomTabSet);
    matchesLayout->addWidget(ui_EditScheduleMatchHeaderListBox);
    matchesLayout->addWidget(ui_EditScheduleMatchListBox, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(matches, 3);
    body->addWidget(ui_EditScheduleAssignTeamsGB, 1);
    body->addWidget(CreateMatchTimesPanel(), 1);
    layout->addLayout(body, 1);
    return page;
}

// The round-times grid, shown by "Round Times" and hidden again by "Done".
QWidget* TMainForm::CreateMatchTimesPanel()
{
    ui_MatchTimesPanel = Named(new QWidget, "ui_MatchTimesPanel");
    auto* layout = new QVBoxLayout(ui_MatchTimesPanel);
    ui_MatchTimesGrid = Named(new QTableWidget(MATCHTIMES_ROWS, 3), "ui_MatchTimesGrid");
    ui_MatchTimesClearBTN = Button(QStringLiteral("Clear"), "ui_MatchTimesClearBTN");
    ui_MatchTimesDoneBTN = Button(QStringLiteral("Done"), "ui_MatchTimesDoneBTN");
    layout->addWidget(ui_MatchTimesGrid, 1);
    layout->addWidget(Row({ui_MatchTimesClearBTN, ui_MatchTimesDoneBTN}));
    ui_MatchTimesPanel->setVisible(false);
    return ui_MatchTimesPanel;
}

QWidget* TMainForm::CreateAnalyzeScoresPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = Named(new QGroupBox(QStringLiteral("Results Processing")), "ui_AnalyzeResultsGB");
    ui_AnalyzeResultsClearBTN = Button(QStringLiteral("Clear"), "ui_AnalyzeResultsClearBTN");
    ui_AnalyzeResultsRetrieveBTN = Button(QStringLiteral("Retrieve"), "ui_AnalyzeResultsRetrieveBTN");
    ui_AnalyzeResultsAnalyzeBTN = Button(QStringLiteral("Analyze"), "ui_AnalyzeResultsAnalyzeBTN");
    ui_AnalyzeResultsDisplayBTN = Button(QStringLiteral("Display"), "ui_AnalyzeResultsDisplayBTN");
    // "Clear" comes first: the other steps open up one after the other.
    ui_AnalyzeResultsRetrieveBTN->setEnabled(false);
    ui_AnalyzeResultsAnalyzeBTN->setEnabled(false);
    ui_AnalyzeResultsDisplayBTN->setEnabled(false);
    ui_AnalyzeResultsAutoCalculateCB =
        Named(new QCheckBox(QStringLiteral("Auto-calculate scores")), "ui_AnalyzeResultsAutoCalculateCB");
    auto* groupLayout = new QHBoxLayout(group);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_AnalyzeResultsClearBTN), static_cast<QWidget*>(ui_AnalyzeResultsRetrieveBTN),
          static_cast<QWidget*>(ui_AnalyzeResultsAnalyzeBTN), static_cast<QWidget*>(ui_AnalyzeResultsDisplayBTN),
          static_cast<QWidget*>(ui_AnalyzeResultsAutoCalculateCB)})
        groupLayout->addWidget(widget);
    groupLayout->addStretch();
    layout->addWidget(group);
    ui_AnalyzeResultsTeamResultsMemo = FixedPitchMemo("ui_AnalyzeResultsTeamResultsMemo");
    ui_AnalyzeResultsQuizzerResultsMemo = FixedPitchMemo("ui_AnalyzeResultsQuizzerResultsMemo");
    ui_AnalyzeResultsStatusMemo = FixedPitchMemo("ui_AnalyzeResultsStatusMemo");
    auto* memos = Named(new QTabWidget, "ui_AnalyzeResultsPager");
    memos->addTab(ui_AnalyzeResultsTeamResultsMemo, QStringLiteral("Team Scores"));
    memos->addTab(ui_AnalyzeResultsQuizzerResultsMemo, QStringLiteral("Individual Scores"));
    memos->addTab(ui_AnalyzeResultsStatusMemo, QStringLiteral("Status"));
    layout->addWidget(memos, 1);
    return page;
}

QWidget* TMainForm::CreatePublishResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ui_PublishResultsPage"));
    return page;
}

TScheduleControls TMainForm::ScheduleControls() const
{
    TScheduleControls c;
    c.scheduleXMLCombo = ui_ManageScheduleScheduleCombo;
    c.scheduleXMLSaveBtn = ui_ManageScheduleSaveBTN;
    c.scheduleXMLDeleteBtn = ui_ManageScheduleDeleteBTN;
    c.scheduleXMLExportBtn = ui_ManageScheduleScheduleExportBTN;
    c.roomsSpin = ui_EditScheduleRoomsSpin;
    c.roundsSpin = ui_EditScheduleRoundsSpin;
    c.teamsPerMatchSpin = ui_EditScheduleTeamsPerMatchSpin;
    c.roomTabSet = ui_EditScheduleRoomTabSet;
    c.matchHeaderListBox = ui_EditScheduleMatchHeaderListBox;
    c.matchListBox = ui_EditScheduleMatchListBox;
    c.assignTeamsGB = ui_EditScheduleAssignTeamsGB;
    c.assignTeamsListBox = ui_EditScheduleAssignTeamsListBox;
    c.churchesGroupBox = ui_ChurchesGB;
    c.teamsGroupBox = ui_TeamsGB;
    c.quizzersGroupBox = ui_QuizzersGB;
    c.churchNameEdit = ui_ChurchNameEdit;
    c.churchNewBtn = ui_ChurchNewBTN;
    c.churchUpdateBtn = ui_ChurchUpdateBTN;
    c.churchDeleteBtn = ui_ChurchDeleteBTN;
    c.churchList = ui_ChurchesListBox;
    c.teamNameEdit = ui_TeamsInfoNameEdit;
    c.teamAbbreviationEdit = ui_TeamsInfoAbbreviationEdit;
    c.teamNewBtn = ui_TeamNewBTN;
    c.teamUpdateBtn = ui_TeamUpdateBTN;
    c.teamDeleteBtn = ui_TeamDeleteBTN;
    c.teamList = ui_TeamsListBox;
    c.quizzersOnTeamList = ui_TeamsInfoQuizzersOnTeamListBox;
    c.quizzerFirstName = ui_QuizzerFirstNameEdit;
    c.quizzerLastName = ui_QuizzerLastNameEdit;
    c.quizzerMaleRadio = ui_QuizzerMaleRB;
    c.quizzerFemaleRadio = ui_QuizzerFemaleRB;
    c.quizzerRookieYearSpin = ui_QuizzerRookieYearSpin;
    c.quizzerChurchCombo = ui_QuizzerChurchCombo;
    c.quizzerNewBtn = ui_QuizzerNewBTN;
    c.quizzerUpdateBtn = ui_QuizzerUpdateBTN;
    c.quizzerDeleteBtn = ui_QuizzerDeleteBTN;
    c.quizzerList = ui_QuizzersListBox;
    c.quizzerListOnlyShowNonPlacedQuizzers = ui_QuizzersOnlyShowNonPlacedCB;
    c.quizzerListFilterOnChurch = ui_QuizzersFilterOnChurchCB;
    c.matchTimesPanel = ui_MatchTimesPanel;
    c.matchTimesGrid = ui_MatchTimesGrid;
    c.matchTimesBTN = ui_MatchTimesBTN;
    c.matchTimesClearBTN = ui_MatchTimesClearBTN;
    c.matchTimesDoneBTN = ui_MatchTimesDoneBTN;
    return c;
}

void TMainForm::ConnectControls()
{
    connect(ui_ScheduleGenerateBTN, &QPushButton::clicked, this, &TMainForm::ui_ScheduleGenerateBTNClick);
    connect(ui_ManageScheduleScheduleExportBTN, &QPushButton::clicked, this,
            &TMainForm::ui_ManageScheduleScheduleExportBTNClick);
    connect(ui_AnalyzeResultsClearBTN, &QPushButton::clicked, this, &TMainForm::ui_AnalyzeResultsClearBTNClick);
    connect(ui_AnalyzeResultsRetrieveBTN, &QPushButton::clicked, this, &TMainForm::ui_AnalyzeResultsRetrieveBTNClick);
    connect(ui_AnalyzeResultsAnalyzeBTN, &QPushButton::clicked, this, &TMainForm::ui_AnalyzeResultsAnalyzeBTNClick);
    connect(ui_AnalyzeResultsDisplayBTN, &QPushButton::clicked, this, &TMainForm::ui_AnalyzeResultsDisplayBTNClick);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_QuizzersListBox), static_cast<QWidget*>(ui_TeamsInfoQuizzersOnTeamListBox),
          static_cast<QWidget*>(ui_AnalyzeResultsTeamResultsMemo),
          static_cast<QWidget*>(ui_AnalyzeResultsQuizzerResultsMemo),
          static_cast<QWidget*>(ui_AnalyzeResultsStatusMemo)})
        widget->installEventFilter(this);
}

} // namespace Tessarine
