// The controls of the main window and its pages, as the window's design lays them out. Pages
// whose handlers come later show their controls and do nothing yet.
#include "match/MainForm.h"
#include "match/RulesPage.h"
#include "platform/FormParts.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "seatbox/Microphone.h"
#include "seatbox/PositionBar.h"
#include "tournament/BaseSchedule.h"
#include <QButtonGroup>
#include <QChartView>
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
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& caption, const QString& name)
{
    return Named(new QPushButton(caption), name);
}
QLabel* Label(const QString& caption, const QString& name = QString())
{
    return Named(new QLabel(caption), name);
}
QLineEdit* Edit(const QString& name, const QString& text = QString())
{
    return Named(new QLineEdit(text), name);
}
QCheckBox* Check(const QString& caption, const QString& name)
{
    return Named(new QCheckBox(caption), name);
}
QListWidget* List(const QString& name)
{
    return Named(new QListWidget, name);
}

QSpinBox* Spin(const QString& name, int low, int high, int value)
{
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

QSlider* Track(const QString& name, int low, int high, int position)
{
    auto* track = Named(new QSlider(Qt::Horizontal), name);
    track->setRange(low, high);
    track->setPageStep(1);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(1);
    track->setValue(position);
    return track;
}

QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> widgets, const QString& name = QString())
{
    auto* group = Named(new QGroupBox(title), name);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return group;
}

// A titled box of radio buttons whose value is the index of the checked one; the first is checked.
QGroupBox* RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns = 1)
{
    auto* box = Named(new QGroupBox(title), name);
    auto* buttons = new QButtonGroup(box);
    auto* layout = new QGridLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
        layout->addWidget(button, i / columns, i % columns);
    }
    if (!items.isEmpty())
        buttons->button(0)->setChecked(true);
    return box;
}

} // namespace

int TMainForm::RadioIndex(const QGroupBox* group)
{
    const auto* buttons = group->findChild<QButtonGroup*>();
    return buttons ? buttons->checkedId() : -1;
}

void TMainForm::SetRadioIndex(QGroupBox* group, int index)
{
    auto* buttons = group->findChild<QButtonGroup*>();
    if (buttons && buttons->button(index))
        buttons->button(index)->setChecked(true);
}

void TMainForm::BuildWindow()
{
    fClient = new QWidget(this);
    fClient->setObjectName(QStringLiteral("ui_ClientArea"));
    setCentralWidget(fClient);
    ui_PagerMain = Named(new QTabWidget(fClient), QStringLiteral("ui_PagerMain"));
    ui_PageMatchControl = BuildMatchControlPage();
    ui_PagerMain->addTab(ui_PageMatchControl, QStringLiteral("Match Control"));
    ui_PageMatchReview = BuildReviewPage();
    ui_PagerMain->addTab(ui_PageMatchReview, QStringLiteral("Match Review"));
    BuildBottomStrip(fClient);
    ui_AlertMessageBox = Named(new TPopupMessage(fClient), QStringLiteral("ui_AlertMessageBox"));
    ui_SmartMessageBox = Named(new TPopupMessage(fClient), QStringLiteral("ui_SmartMessageBox"));
    BuildTimers();
    ConnectControls();
    fClient->installEventFilter(this);
    resize(1024, 768);
}

QWidget* TMainForm::BuildMatchControlPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageMatchControl"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    ui_PagerMatchControl = Named(new QTabWidget, QStringLiteral("ui_PagerMatchControl"));
    ui_PageSingleMatch = BuildSingleMatchPage();
    ui_PagerMatchControl->addTab(ui_PageSingleMatch, QStringLiteral("Single Match"));
    ui_PageTournament = BuildTournamentPage();
    ui_PagerMatchControl->addTab(ui_PageTournament, QStringLiteral("Tournament"));
    fRulesPage = new TRulesPage;
    ui_PageRules = Named(new QWidget, QStringLiteral("ui_PageRules"));
    (new QVBoxLayout(ui_PageRules))->addWidget(fRulesPage);
    ui_PagerMatchControl->addTab(ui_PageRules, QStringLiteral("Rules"));
    ui_PagePreferences = BuildPreferencesPage();
    ui_PagerMatchControl->addTab(ui_PagePreferences, QStringLiteral("Preferences"));
    ui_PageEquipment = BuildEquipmentPage();
    ui_PagerMatchControl->addTab(ui_PageEquipment, QStringLiteral("Equipment"));
    ui_PageUpdates = BuildUpdatesPage();
    ui_PagerMatchControl->addTab(ui_PageUpdates, QStringLiteral("Updates"));
    ui_PageDebug = BuildDebugPage();
    ui_PagerMatchControl->addTab(ui_PageDebug, QStringLiteral("Debugging"));
    layout->addWidget(ui_PagerMatchControl);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Single match

QWidget* TMainForm::BuildSingleMatchPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageSingleMatch"));
    auto* layout = new QVBoxLayout(page);
    ui_singleTeamsInMatch = Track(QStringLiteral("ui_singleTeamsInMatch"), 1, MAX_TEAMS_SUPPORTED_BY_BOX, 2);
    ui_singleActiveQuizzers = Track(QStringLiteral("ui_singleActiveQuizzers"), 1, MAX_SEATS_PER_TEAM, 4);
    ui_singleReset = Button(QStringLiteral("Start Match"), QStringLiteral("ui_singleReset"));
    ui_singleSeatQuizzers = Check(QStringLiteral("Seat quizzers"), QStringLiteral("ui_singleSeatQuizzers"));
    ui_singleTeamsInMatch->setMinimumWidth(120);
    ui_singleActiveQuizzers->setMinimumWidth(150);
    layout->addWidget(Row({Group(QStringLiteral("Teams in Match"), {ui_singleTeamsInMatch}),
                           Group(QStringLiteral("Seated Quizzers"), {ui_singleActiveQuizzers}), ui_singleReset,
                           ui_singleSeatQuizzers}));
    auto* teams = new QHBoxLayout;
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        teams->addWidget(BuildSingleTeamPanel(team), 1);
    layout->addLayout(teams);
    layout->addStretch();
    return page;
}

QWidget* TMainForm::BuildSingleTeamPanel(int team)
{
    auto* panel =
        Named(new QGroupBox(QStringLiteral("Team %1").arg(team)), QStringLiteral("ui_singleT%1Panel").arg(team));
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Edit(QStringLiteral("ui_singleT%1").arg(team)), 0, 0, 1, 3);
    for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q) {
        const QString name = QStringLiteral("ui_singleT%1Q%2").arg(team).arg(q);
        auto* pair = new QWidget;
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        auto* male = Named(new QRadioButton(QStringLiteral("M")), name + QLatin1Char('M'));
        auto* female = Named(new QRadioButton(QStringLiteral("F")), name + QLatin1Char('F'));
        male->setChecked(true);
        pairLayout->addWidget(male);
        pairLayout->addWidget(female);
        grid->addWidget(Label(QString::number(q)), q, 0);
        grid->addWidget(Edit(name), q, 1);
        grid->addWidget(pair, q, 2);
    }
    return panel;
}

// ---------------------------------------------------------------------------------------------
// Tournament

QWidget* TMainForm::BuildTournamentPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageTournament"));
    auto* layout = new QVBoxLayout(page);
    ui_tournamentPager = Named(new QTabWidget, QStringLiteral("ui_tournamentPager"));
    ui_tournamentPager->addTab(BuildSchedulePage(), QStringLiteral("Schedule"));
    ui_tournamentPager->addTab(BuildParticipantsPage(), QStringLiteral("Participants"));
    ui_tournamentPageNetworking = BuildNetworkingPage();
    ui_tournamentPager->addTab(ui_tournamentPageNetworking, QStringLiteral("Networking"));
    layout->addWidget(ui_tournamentPager);
    return page;
}

QWidget* TMainForm::BuildSchedulePage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_tournamentPageSchedule"));
    auto* layout = new QVBoxLayout(page);
    ui_tournamentSchedule = Named(new QComboBox, QStringLiteral("ui_tournamentSchedule"));
    ui_tournamentSchedule->setEditable(true);
    ui_tournamentSchedule->setMinimumWidth(200);
    ui_tournamentScheduleSaveBTN = Button(QStringLiteral("Save"), QStringLiteral("ui_tournamentScheduleSaveBTN"));
    ui_tournamentScheduleDeleteBTN = Button(QStringLiteral("Delete"), QStringLiteral("ui_tournamentScheduleDeleteBTN"));
    ui_tournamentExportResultsBTN =
        Button(QStringLiteral("Export results"), QStringLiteral("ui_tournamentExportResultsBTN"));
    layout->addWidget(Row({Label(QStringLiteral("Schedule")), ui_tournamentSchedule, ui_tournamentScheduleSaveBTN,
                           ui_tournamentScheduleDeleteBTN, ui_tournamentExportResultsBTN}));
    ui_tournamentRoomsSpin = Spin(QStringLiteral("ui_tournamentRoomsSpin"), 1, 250, 1);
    ui_tournamentRoundsSpin = Spin(QStringLiteral("ui_tournamentRoundsSpin"), 1, 500, 1);
    ui_tournamentTeamsPerMatchSpin = Spin(QStringLiteral("ui_tournamentTeamsPerMatchSpin"), 2, 4, 2);
    ui_tournamentShowNextMatchReminder =
        Check(QStringLiteral("Show next match reminder"), QStringLiteral("ui_tournamentShowNextMatchReminder"));
    ui_tournamentShowNextMatchReminder->setChecked(true);
    ui_matchTimesBTN = Button(QStringLiteral("Round Times"), QStringLiteral("ui_matchTimesBTN"));
    layout->addWidget(Row({Label(QStringLiteral("Rooms")), ui_tournamentRoomsSpin, Label(QStringLiteral("Rounds")),
                           ui_tournamentRoundsSpin, Label(QStringLiteral("Teams per match")),
                           ui_tournamentTeamsPerMatchSpin, ui_matchTimesBTN, ui_tournamentShowNextMatchReminder}));
    ui_tournamentRoomTabSet = Named(new QTabBar, QStringLiteral("ui_tournamentRoomTabSet"));
    ui_tournamentRoomTabSet->setExpanding(false);
    ui_tournamentRoomTabSet->addTab(QStringLiteral("Room 1"));
    ui_tournamentRoomTabSet->setMinimumHeight(ui_tournamentRoomTabSet->sizeHint().height());
    ui_tournamentRoomTabSet->removeTab(0);
    ui_tournamentMatchHeaderListBox = List(QStringLiteral("ui_tournamentMatchHeaderListBox"));
    ui_tournamentMatchHeaderListBox->setFixedHeight(24);
    ui_tournamentMatchesListBox = List(QStringLiteral("ui_tournamentMatchesListBox"));
    ui_tournamentPlayMatchBTN =
        Button(QStringLiteral("PLAY selected match"), QStringLiteral("ui_tournamentPlayMatchBTN"));
    ui_tournamentAssignTeamsListBox = List(QStringLiteral("ui_tournamentAssignTeamsListBox"));
    ui_tournamentAssignTeamsGB = Group(QStringLiteral("Assign Teams"), {ui_tournamentAssignTeamsListBox},
                                       QStringLiteral("ui_tournamentAssignTeamsGB"));
    auto* matches = new QWidget;
    auto* matchesLayout = new QVBoxLayout(matches);
    matchesLayout->setContentsMargins(0, 0, 0, 0);
    matchesLayout->addWidget(ui_tournamentRoomTabSet);
    matchesLayout->addWidget(ui_tournamentMatchHeaderListBox);
    matchesLayout->addWidget(ui_tournamentMatchesListBox, 1);
    matchesLayout->addWidget(Row({ui_tournamentPlayMatchBTN}));
    auto* body = new QHBoxLayout;
    body->addWidget(matches, 3);
    body->addWidget(ui_tournamentAssignTeamsGB, 1);
    body->addWidget(BuildMatchTimesPanel(), 1);
    layout->addLayout(body, 1);
    return page;
}

// The round-times grid, shown by "Round Times" and hidden again by "Done".
QWidget* TMainForm::BuildMatchTimesPanel()
{
    ui_matchTimesPanel = Named(new QWidget, QStringLiteral("ui_matchTimesPanel"));
    auto* layout = new QVBoxLayout(ui_matchTimesPanel);
    ui_matchTimesGrid = Named(new QTableWidget(MATCHTIMES_ROWS, 3), QStringLiteral("ui_matchTimesGrid"));
    ui_matchTimesClearBTN = Button(QStringLiteral("Clear"), QStringLiteral("ui_matchTimesClearBTN"));
    ui_matchTimesDoneBTN = Button(QStringLiteral("Done"), QStringLiteral("ui_matchTimesDoneBTN"));
    layout->addWidget(ui_matchTimesGrid, 1);
    layout->addWidget(Row({ui_matchTimesClearBTN, ui_matchTimesDoneBTN}));
    ui_matchTimesPanel->setVisible(false);
    return ui_matchTimesPanel;
}

QWidget* TMainForm::BuildParticipantsPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_tournamentPageParticipants"));
    auto* layout = new QHBoxLayout(page);
    ui_tournamentChurchNameEdit = Edit(QStringLiteral("ui_tournamentChurchNameEdit"));
    ui_tournamentChurchNewBTN = Button(QStringLiteral("New"), QStringLiteral("ui_tournamentChurchNewBTN"));
    ui_tournamentChurchUpdateBTN = Button(QStringLiteral("Update"), QStringLiteral("ui_tournamentChurchUpdateBTN"));
    ui_tournamentChurchDeleteBTN = Button(QStringLiteral("Delete"), QStringLiteral("ui_tournamentChurchDeleteBTN"));
    ui_tournamentChurchesListBox = List(QStringLiteral("ui_tournamentChurchesListBox"));
    ui_tournamentChurchesGB =
        Group(QStringLiteral("Churches"),
              {Row({Label(QStringLiteral("Name")), ui_tournamentChurchNameEdit}, false),
               Row({ui_tournamentChurchNewBTN, ui_tournamentChurchUpdateBTN, ui_tournamentChurchDeleteBTN}),
               ui_tournamentChurchesListBox},
              QStringLiteral("ui_tournamentChurchesGB"));
    ui_tournamentTeamNameEdit = Edit(QStringLiteral("ui_tournamentTeamNameEdit"));
    ui_tournamentTeamAbbreviationEdit = Edit(QStringLiteral("ui_tournamentTeamAbbreviationEdit"));
    ui_tournamentTeamNewBTN = Button(QStringLiteral("New"), QStringLiteral("ui_tournamentTeamNewBTN"));
    ui_tournamentTeamUpdateBTN = Button(QStringLiteral("Update"), QStringLiteral("ui_tournamentTeamUpdateBTN"));
    ui_tournamentTeamDeleteBTN = Button(QStringLiteral("Delete"), QStringLiteral("ui_tournamentTeamDeleteBTN"));
    ui_tournamentTeamsListBox = List(QStringLiteral("ui_tournamentTeamsListBox"));
    ui_tournamentQuizzersOnTeamListBox = List(QStringLiteral("ui_tournamentQuizzersOnTeamListBox"));
    ui_tournamentTeamsGB = Group(
        QStringLiteral("Teams"),
        {Row({Label(QStringLiteral("Name")), ui_tournamentTeamNameEdit}, false),
         Row({Label(QStringLiteral("Abbreviation")), ui_tournamentTeamAbbreviationEdit}, false),
         Row({ui_tournamentTeamNewBTN, ui_tournamentTeamUpdateBTN, ui_tournamentTeamDeleteBTN}),
         ui_tournamentTeamsListBox, Label(QStringLiteral("Quizzers on team")), ui_tournamentQuizzersOnTeamListBox},
        QStringLiteral("ui_tournamentTeamsGB"));
    ui_tournamentQuizzerFirstNameEdit = Edit(QStringLiteral("ui_tournamentQuizzerFirstNameEdit"));
    ui_tournamentQuizzerLastNameEdit = Edit(QStringLiteral("ui_tournamentQuizzerLastNameEdit"));
    ui_tournamentQuizzerMaleRB =
        Named(new QRadioButton(QStringLiteral("Male")), QStringLiteral("ui_tournamentQuizzerMaleRB"));
    ui_tournamentQuizzerFemaleRB =
        Named(new QRadioButton(QStringLiteral("Female")), QStringLiteral("ui_tournamentQuizzerFemaleRB"));
    ui_tournamentQuizzerRookieYearSpin = Spin(QStringLiteral("ui_tournamentQuizzerRookieYearSpin"), 2000, 2999, 2000);
    ui_tournamentQuizzerChurchCombo = Named(new QComboBox, QStringLiteral("ui_tournamentQuizzerChurchCombo"));
    ui_tournamentQuizzerNewBTN = Button(QStringLiteral("New"), QStringLiteral("ui_tournamentQuizzerNewBTN"));
    ui_tournamentQuizzerUpdateBTN = Button(QStringLiteral("Update"), QStringLiteral("ui_tournamentQuizzerUpdateBTN"));
    ui_tournamentQuizzerDeleteBTN = Button(QStringLiteral("Delete"), QStringLiteral("ui_tournamentQuizzerDeleteBTN"));
    ui_tournamentQuizzersListBox = List(QStringLiteral("ui_tournamentQuizzersListBox"));
    ui_tournamentQuizzersOnlyShowNonPlacedCB = Check(QStringLiteral("Only show quizzers not on a team"),
                                                     QStringLiteral("ui_tournamentQuizzersOnlyShowNonPlacedCB"));
    ui_tournamentQuizzersFilterOnChurchCB =
        Check(QStringLiteral("Filter on church"), QStringLiteral("ui_tournamentQuizzersFilterOnChurchCB"));
    ui_tournamentQuizzersGB = Group(
        QStringLiteral("Quizzers"),
        {Row({Label(QStringLiteral("First name")), ui_tournamentQuizzerFirstNameEdit}, false),
         Row({Label(QStringLiteral("Last name")), ui_tournamentQuizzerLastNameEdit}, false),
         Row({ui_tournamentQuizzerMaleRB, ui_tournamentQuizzerFemaleRB, Label(QStringLiteral("Rookie year")),
              ui_tournamentQuizzerRookieYearSpin}),
         Row({Label(QStringLiteral("Church")), ui_tournamentQuizzerChurchCombo}, false),
         Row({ui_tournamentQuizzerNewBTN, ui_tournamentQuizzerUpdateBTN, ui_tournamentQuizzerDeleteBTN}),
         ui_tournamentQuizzersOnlyShowNonPlacedCB, ui_tournamentQuizzersFilterOnChurchCB, ui_tournamentQuizzersListBox},
        QStringLiteral("ui_tournamentQuizzersGB"));
    layout->addWidget(ui_tournamentChurchesGB, 1);
    layout->addWidget(ui_tournamentTeamsGB, 1);
    layout->addWidget(ui_tournamentQuizzersGB, 1);
    return page;
}

QWidget* TMainForm::BuildNetworkingPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_tournamentPageNetworking"));
    auto* layout = new QVBoxLayout(page);
    ui_networkingServerAddress = Edit(QStringLiteral("ui_networkingServerAddress"));
    ui_networkingQuizmasterName = Edit(QStringLiteral("ui_networkingQuizmasterName"));
    ui_networkingRoom = Named(new QSpinBox, QStringLiteral("ui_networkingRoom"));
    ui_networkingConnectBTN = Button(QStringLiteral("Connect"), QStringLiteral("ui_networkingConnectBTN"));
    layout->addWidget(Group(QStringLiteral("Identification"),
                            {Row({Label(QStringLiteral("IP address of server")), ui_networkingServerAddress,
                                  Label(QStringLiteral("Quizmaster name")), ui_networkingQuizmasterName,
                                  Label(QStringLiteral("Room")), ui_networkingRoom, ui_networkingConnectBTN})}));
    ui_networkingMessages = Named(new QPlainTextEdit, QStringLiteral("ui_networkingMessages"));
    ui_networkingMessageFilter = List(QStringLiteral("ui_networkingMessageFilter"));
    ui_networkingFriends = List(QStringLiteral("ui_networkingFriends"));
    ui_networkingMessageEdit = Edit(QStringLiteral("ui_networkingMessageEdit"));
    ui_networkingMessageFilter->setMaximumWidth(160);
    ui_networkingFriends->setMaximumWidth(220);
    auto* body = new QHBoxLayout;
    body->addWidget(Group(QStringLiteral("Messages"), {ui_networkingMessages, ui_networkingMessageEdit}), 3);
    body->addWidget(Group(QStringLiteral("Show"), {ui_networkingMessageFilter}));
    body->addWidget(Group(QStringLiteral("Select to send message"), {ui_networkingFriends}));
    layout->addLayout(body, 1);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Preferences

QWidget* TMainForm::BuildPreferencesPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PagePreferences"));
    auto* layout = new QGridLayout(page);
    ui_preferencesSoundEventsParamList = List(QStringLiteral("ui_preferencesSoundEventsParamList"));
    ui_preferencesSoundSoundsListBox = List(QStringLiteral("ui_preferencesSoundSoundsListBox"));
    ui_preferencesSoundUseBeep =
        Named(new QRadioButton(QStringLiteral("Beep")), QStringLiteral("ui_preferencesSoundUseBeep"));
    ui_preferencesSoundUseSelected =
        Named(new QRadioButton(QStringLiteral("Use selected sound")), QStringLiteral("ui_preferencesSoundUseSelected"));
    ui_preferencesSoundUseSelected->setChecked(true);
    ui_preferencesSoundTestBTN =
        Button(QStringLiteral("Test selected sound"), QStringLiteral("ui_preferencesSoundTestBTN"));
    ui_preferencesSoundTheme = Named(new QComboBox, QStringLiteral("ui_preferencesSoundTheme"));
    ui_preferencesSoundTheme->setEditable(true);
    ui_preferencesSoundTheme->setInsertPolicy(QComboBox::NoInsert);
    ui_preferencesSoundTheme->setMinimumWidth(180);
    ui_preferencesSoundThemeSaveBTN = Button(QStringLiteral("Save"), QStringLiteral("ui_preferencesSoundThemeSaveBTN"));
    ui_preferencesSoundThemeSaveBTN->setEnabled(false);
    ui_preferencesSoundThemeDeleteBTN =
        Button(QStringLiteral("Delete"), QStringLiteral("ui_preferencesSoundThemeDeleteBTN"));
    ui_preferencesEventSoundsGlobalDisable = Check(QStringLiteral("Disable all event sounds (global override)"),
                                                   QStringLiteral("ui_preferencesEventSoundsGlobalDisable"));
    ui_preferencesAutoAnswerClockCB = Named(new QComboBox, QStringLiteral("ui_preferencesAutoAnswerClockCB"));
    ui_preferencesAutoAnswerClockCB->addItem(QStringLiteral("OFF"));
    for (int seconds = 1; seconds <= 9; ++seconds)
        ui_preferencesAutoAnswerClockCB->addItem(QStringLiteral("%1 sec delay").arg(seconds));
    ui_preferencesRecordAnswers =
        Check(QStringLiteral("Record Answers For Review"), QStringLiteral("ui_preferencesRecordAnswers"));
    layout->addWidget(
        Group(QStringLiteral("Sound Theme"),
              {Row({ui_preferencesSoundTheme, ui_preferencesSoundThemeSaveBTN, ui_preferencesSoundThemeDeleteBTN}),
               ui_preferencesEventSoundsGlobalDisable}),
        0, 0, 1, 2);
    layout->addWidget(Group(QStringLiteral("Events (check to enable)"), {ui_preferencesSoundEventsParamList}), 1, 0);
    layout->addWidget(
        Group(QStringLiteral("Associated sound"), {ui_preferencesSoundSoundsListBox, ui_preferencesSoundUseBeep,
                                                   ui_preferencesSoundUseSelected, ui_preferencesSoundTestBTN}),
        1, 1);
    layout->addWidget(Group(QStringLiteral("Auto-Answer Clock"), {ui_preferencesAutoAnswerClockCB}), 0, 2);
    layout->addWidget(Group(QStringLiteral("Answers"), {ui_preferencesRecordAnswers}), 1, 2, Qt::AlignTop);
    layout->setRowStretch(1, 1);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Equipment

QWidget* TMainForm::BuildEquipmentPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageEquipment"));
    auto* layout = new QGridLayout(page);
    ui_equipmentAttachedSwitches = Named(new QComboBox, QStringLiteral("ui_equipmentAttachedSwitches"));
    ui_equipmentTestSeats = Button(QStringLiteral("Test switches"), QStringLiteral("ui_equipmentTestSeats"));
    ui_equipmentTestSeats->setCheckable(true);
    ui_equipmentTestSeats->setToolTip(QStringLiteral("Allows one-person testing of setup"));
    layout->addWidget(Group(QStringLiteral("Attached switches"), {ui_equipmentAttachedSwitches, ui_equipmentTestSeats}),
                      0, 0);
    auto* orientation = new QGroupBox(QStringLiteral("Switch orientation"));
    auto* orientationLayout = new QGridLayout(orientation);
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        auto* button = Button(QString(), QStringLiteral("ui_equipmentPadOrientation%1").arg(team));
        button->setProperty("tag", team);
        ui_equipmentPadOrientation[size_t(team)] = button;
        SetPadOrientation(team, 1);
        orientationLayout->addWidget(Label(QStringLiteral("Team %1").arg(team)), team - 1, 0);
        orientationLayout->addWidget(button, team - 1, 1);
    }
    layout->addWidget(orientation, 1, 0);
    auto* bad = new QGroupBox(QStringLiteral("Click on buttons below to remove bad pads or switches from strings."));
    auto* badLayout = new QGridLayout(bad);
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        badLayout->addWidget(Label(QStringLiteral("Team %1").arg(team)), team - 1, 0);
        for (int seat = 1; seat <= MAX_SEATS_PER_TEAM; ++seat) {
            auto* button = Named(new TGlowButton, QStringLiteral("ui_equipmentBadT%1S%2").arg(team).arg(seat));
            button->setText(QString::number(seat));
            button->SetTag(team * 10 + seat);
            button->setFixedSize(36, 28);
            ui_equipmentBad[size_t(team)][size_t(seat)] = button;
            badLayout->addWidget(button, team - 1, seat);
        }
    }
    layout->addWidget(bad, 2, 0);
    ui_equipmentUSBAttachedVendor = Label(QString(), QStringLiteral("ui_equipmentUSBAttachedVendor"));
    ui_equipmentUSBAttachedDevice = Label(QString(), QStringLiteral("ui_equipmentUSBAttachedDevice"));
    ui_equipmentUSBAttachedDeviceGB =
        Group(QStringLiteral("Attached USB Device"), {ui_equipmentUSBAttachedVendor, ui_equipmentUSBAttachedDevice},
              QStringLiteral("ui_equipmentUSBAttachedDeviceGB"));
    ui_equipmentPropertyOf1 = Edit(QStringLiteral("ui_equipmentPropertyOf1"), QStringLiteral("ENTER UP TO 18"));
    ui_equipmentPropertyOf2 = Edit(QStringLiteral("ui_equipmentPropertyOf2"), QStringLiteral("CHARS PER LINE"));
    for (QLineEdit* line : {ui_equipmentPropertyOf1, ui_equipmentPropertyOf2}) {
        line->setMaxLength(18);
        line->setAlignment(Qt::AlignCenter);
    }
    ui_equipmentPropertyOfSaveBTN =
        Button(QStringLiteral("Save changes to Console"), QStringLiteral("ui_equipmentPropertyOfSaveBTN"));
    ui_equipmentPropertyOfSaveBTN->setEnabled(false);
    ui_equipmentPropertyOfGB = Group(QStringLiteral("Attached Device is the Property Of"),
                                     {ui_equipmentPropertyOf1, ui_equipmentPropertyOf2, ui_equipmentPropertyOfSaveBTN},
                                     QStringLiteral("ui_equipmentPropertyOfGB"));
    ui_equipmentBeepFromBox = Check(QStringLiteral("Sound buzzer on jump"), QStringLiteral("ui_equipmentBeepFromBox"));
    ui_equipmentBeepFromBoxVolume = Track(QStringLiteral("ui_equipmentBeepFromBoxVolume"), 0, 10, 5);
    ui_equipmentBeepFromBoxVolumeLabel =
        Label(QStringLiteral("100%"), QStringLiteral("ui_equipmentBeepFromBoxVolumeLabel"));
    ui_equipmentBeepFromBoxTestBTN =
        Button(QStringLiteral("Test volume"), QStringLiteral("ui_equipmentBeepFromBoxTestBTN"));
    ui_equipmentBeepFromBoxGB =
        Group(QStringLiteral("Built-in buzzer and volume"),
              {ui_equipmentBeepFromBox,
               Row({Label(QStringLiteral("0%")), ui_equipmentBeepFromBoxVolume, Label(QStringLiteral("100%"))}, false),
               Row({ui_equipmentBeepFromBoxVolumeLabel, ui_equipmentBeepFromBoxTestBTN})},
              QStringLiteral("ui_equipmentBeepFromBoxGB"));
    for (QWidget* hidden :
         {static_cast<QWidget*>(ui_equipmentUSBAttachedDeviceGB), static_cast<QWidget*>(ui_equipmentPropertyOfGB),
          static_cast<QWidget*>(ui_equipmentBeepFromBoxGB)})
        hidden->setVisible(false);
    layout->addWidget(ui_equipmentUSBAttachedDeviceGB, 0, 1);
    layout->addWidget(ui_equipmentPropertyOfGB, 1, 1);
    layout->addWidget(ui_equipmentBeepFromBoxGB, 2, 1, Qt::AlignTop);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Updates

QWidget* TMainForm::BuildUpdatesPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageUpdates"));
    auto* layout = new QVBoxLayout(page);
    ui_updatesVarnekInstalled = Label(QString(), QStringLiteral("ui_updatesVarnekInstalled"));
    ui_updatesVarnekAvailable = Label(QString(), QStringLiteral("ui_updatesVarnekAvailable"));
    ui_updatesVarnekBTN = Button(QStringLiteral("Update program"), QStringLiteral("ui_updatesVarnekBTN"));
    ui_updatesEquipmentInstalled = Label(QString(), QStringLiteral("ui_updatesEquipmentInstalled"));
    ui_updatesEquipmentAvailable = Label(QString(), QStringLiteral("ui_updatesEquipmentAvailable"));
    ui_updatesEquipmentBTN = Button(QStringLiteral("Update firmware"), QStringLiteral("ui_updatesEquipmentBTN"));
    auto* program = Group(QStringLiteral("Varnek"),
                          {Row({Label(QStringLiteral("Installed")), ui_updatesVarnekInstalled}),
                           Row({Label(QStringLiteral("Available")), ui_updatesVarnekAvailable}), ui_updatesVarnekBTN});
    ui_updatesEquipmentGB =
        Group(QStringLiteral("Equipment Firmware"),
              {Row({Label(QStringLiteral("Installed")), ui_updatesEquipmentInstalled}),
               Row({Label(QStringLiteral("Available")), ui_updatesEquipmentAvailable}), ui_updatesEquipmentBTN},
              QStringLiteral("ui_updatesEquipmentGB"));
    ui_updatesProgressGB = Group(QStringLiteral("Updating"), {Label(QStringLiteral("Downloading the update..."))},
                                 QStringLiteral("ui_updatesProgressGB"));
    layout->addWidget(Row({program, ui_updatesEquipmentGB, ui_updatesProgressGB}));
    ui_updatesPager = Named(new QTabWidget, QStringLiteral("ui_updatesPager"));
    const char* captions[] = {"Varnek", "Console", "Console FM", "Interface"};
    for (int g = 0; g < 4; ++g) {
        auto* tab = Named(new QWidget, QStringLiteral("ui_updatesPage%1").arg(g));
        auto* tabLayout = new QHBoxLayout(tab);
        ui_updatesHistoryLists[size_t(g)] = List(QStringLiteral("ui_updatesHistoryList%1").arg(g));
        ui_updatesDetailLists[size_t(g)] = List(QStringLiteral("ui_updatesDetailList%1").arg(g));
        tabLayout->addWidget(ui_updatesHistoryLists[size_t(g)], 1);
        tabLayout->addWidget(ui_updatesDetailLists[size_t(g)], 1);
        ui_updatesPages[size_t(g)] = tab;
        ui_updatesPager->addTab(tab, QString::fromLatin1(captions[g]));
    }
    layout->addWidget(ui_updatesPager, 1);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Debugging

QWidget* TMainForm::BuildDebugPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageDebug"));
    auto* layout = new QGridLayout(page);
    ui_debugVariables =
        RadioGroup(QStringLiteral("ui_debugVariables"), QStringLiteral("Variables"),
                   {QStringLiteral("sw UP"), QStringLiteral("Armed"), QStringLiteral("Obsrv"), QStringLiteral("Obsrvd"),
                    QStringLiteral("pMask"), QStringLiteral("wPMask"), QStringLiteral("lMask"), QStringLiteral("Ports"),
                    QStringLiteral("LastP"), QStringLiteral("Pullup")},
                   2);
    ui_debugGetVariableBTN = Button(QStringLiteral(">>"), QStringLiteral("ui_debugGetVariableBTN"));
    ui_debugGetAllVariablesBTN = Button(QStringLiteral("ALL"), QStringLiteral("ui_debugGetAllVariablesBTN"));
    ui_debugClearVariableListBTN = Button(QStringLiteral("CLR"), QStringLiteral("ui_debugClearVariableListBTN"));
    ui_debugVariablesMemo = Named(new QPlainTextEdit, QStringLiteral("ui_debugVariablesMemo"));
    ui_debugVariablesMemo->setReadOnly(true);
    layout->addWidget(ui_debugVariables, 0, 0);
    layout->addWidget(
        Group(QString(), {ui_debugGetVariableBTN, ui_debugGetAllVariablesBTN, ui_debugClearVariableListBTN}), 0, 1);
    layout->addWidget(Group(QStringLiteral("Debug variables"), {ui_debugVariablesMemo}), 0, 2, 2, 1);
    ui_debugHardwareTweek = RadioGroup(
        QStringLiteral("ui_debugHardwareTweek"), QStringLiteral("Hardware tweak"),
        {QStringLiteral("Use defaults"), QStringLiteral("Always PULLUPS"), QStringLiteral("Always PULLDOWNS")});
    layout->addWidget(ui_debugHardwareTweek, 1, 0, 1, 2);
    layout->addWidget(BuildConsoleTestPanel(), 2, 0, 1, 4);
    ui_debugDisplaySize = List(QStringLiteral("ui_debugDisplaySize"));
    for (const char* size :
         {"XGA (1024x768)", "XGA+ (1152x864)", "WXGA (1280x720)", "WXGA (1280x800)", "SXGA (1280x960)",
          "SXGA (1280x1024)", "HD (1360x768)", "HD (1366x768)", "WXGA+ (1440x900)", "HD+ (1600x900)",
          "UXGA (1600x1200)", "WSXGA+ (1680x1050)", "FHD (1920x1080)", "WUXGA (1920x1200)", "WQHD (2560x1440)"})
        ui_debugDisplaySize->addItem(QString::fromLatin1(size));
    ui_debugDisplaySize->setCurrentRow(0);
    ui_debugSpeakerFrequency = Spin(QStringLiteral("ui_debugSpeakerFrequency"), 100, 10000, 100);
    layout->addWidget(Group(QStringLiteral("Simulated Display Size"), {ui_debugDisplaySize}), 0, 3);
    layout->addWidget(Group(QStringLiteral("Speaker base frequency"), {ui_debugSpeakerFrequency}), 1, 3, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    return page;
}

QWidget* TMainForm::BuildConsoleTestPanel()
{
    ui_debugConsoleBuzzerEdit = Edit(QStringLiteral("ui_debugConsoleBuzzerEdit"), QStringLiteral("0"));
    ui_debugConsoleWriteEEPROMAddressEdit =
        Edit(QStringLiteral("ui_debugConsoleWriteEEPROMAddressEdit"), QStringLiteral("0"));
    ui_debugConsoleWriteEEPROMEdit = Edit(QStringLiteral("ui_debugConsoleWriteEEPROMEdit"), QStringLiteral("255"));
    ui_debugConsoleLCDBacklightSpin = Spin(QStringLiteral("ui_debugConsoleLCDBacklightSpin"), 0, 15, 1);
    const char* leds[] = {"255", "0", "0", "0"};
    for (int n = 1; n <= 4; ++n) {
        ui_debugConsoleLEDsEdit[size_t(n)] =
            Edit(QStringLiteral("ui_debugConsoleLEDsEdit%1").arg(n), QString::fromLatin1(leds[n - 1]));
        ui_debugConsoleLEDsEdit[size_t(n)]->setMaximumWidth(40);
    }
    ui_debugConsoleLEDBrightness = Track(QStringLiteral("ui_debugConsoleLEDBrightness"), 0, 7, 0);
    for (QLineEdit* edit :
         {ui_debugConsoleBuzzerEdit, ui_debugConsoleWriteEEPROMAddressEdit, ui_debugConsoleWriteEEPROMEdit})
        edit->setMaximumWidth(50);
    auto tagged = [](const QString& caption, int tag) {
        auto* button = Button(caption, QStringLiteral("ui_debugConsoleTest%1").arg(tag));
        button->setProperty("tag", tag);
        return button;
    };
    auto* testAll = Check(QStringLiteral("Test all"), QStringLiteral("ui_debugConsoleTestAll"));
    testAll->setProperty("tag", 9);
    auto* console =
        Group(QStringLiteral("Console Testing"),
              {Row({tagged(QStringLiteral("Play Song"), 1), ui_debugConsoleBuzzerEdit,
                    tagged(QStringLiteral("Write EEPROM"), 2), ui_debugConsoleWriteEEPROMAddressEdit,
                    ui_debugConsoleWriteEEPROMEdit, tagged(QStringLiteral("Read EEPROM"), 3)}),
               Row({Label(QStringLiteral("LCD Backlight ")), ui_debugConsoleLCDBacklightSpin,
                    tagged(QStringLiteral("LEDs"), 7), ui_debugConsoleLEDsEdit[1], ui_debugConsoleLEDsEdit[2],
                    ui_debugConsoleLEDsEdit[3], ui_debugConsoleLEDsEdit[4], ui_debugConsoleLEDBrightness}),
               Row({testAll, tagged(QStringLiteral("Read Switches"), 10), tagged(QStringLiteral("Battery Test"), 98),
                    tagged(QStringLiteral("Flash Firmware"), 99)})});
    auto* lcd = new QGroupBox(QStringLiteral("LCD Testing (CFAG14432)"));
    auto* lcdLayout = new QGridLayout(lcd);
    const char* patterns[] = {"Initialize", "Clear", "Fill",     "H stripes",  "V stripes", "Diagonals",  "Checks",
                              "Image",      "Logo",  "Text Set", "Text Clear", "Icons Set", "Icons Clear"};
    for (int i = 0; i < 13; ++i)
        lcdLayout->addWidget(tagged(QString::fromLatin1(patterns[i]), 150 + i), i / 5, i % 5);
    auto* both = new QWidget;
    auto* bothLayout = new QHBoxLayout(both);
    bothLayout->setContentsMargins(0, 0, 0, 0);
    bothLayout->addWidget(console, 1);
    bothLayout->addWidget(lcd, 1);
    return both;
}

// ---------------------------------------------------------------------------------------------
// Match review

QWidget* TMainForm::BuildReviewPage()
{
    auto* page = Named(new QWidget, QStringLiteral("ui_PageMatchReview"));
    auto* layout = new QVBoxLayout(page);
    ui_reviewPager = Named(new QTabWidget, QStringLiteral("ui_reviewPager"));
    auto* events = new QWidget;
    auto* eventsLayout = new QVBoxLayout(events);
    ui_reviewEventsHeaderListBox = List(QStringLiteral("ui_reviewEventsHeaderListBox"));
    ui_reviewEventsHeaderListBox->setFixedHeight(24);
    ui_reviewEventsListBox = List(QStringLiteral("ui_reviewEventsListBox"));
    ui_reviewUndoEventsBTN = Button(QStringLiteral("UNDO last event"), QStringLiteral("ui_reviewUndoEventsBTN"));
    ui_reviewUndoEventsBTN->setProperty("tag", 2);
    ui_reviewUndoEventsBTN->setEnabled(false);
    ui_reviewExportSummaryBTN = Button(QStringLiteral("Export Summary"), QStringLiteral("ui_reviewExportSummaryBTN"));
    ui_reviewExportSummaryBTN->setProperty("tag", 1);
    ui_reviewExportSummaryBTN->setEnabled(false);
    eventsLayout->addWidget(Group(QStringLiteral("Event-by-event match summary"),
                                  {ui_reviewEventsHeaderListBox, ui_reviewEventsListBox,
                                   Row({ui_reviewUndoEventsBTN, ui_reviewExportSummaryBTN})}),
                            3);
    ui_progressChart = Named(new QChartView, QStringLiteral("ui_progressChart"));
    ui_progressChart->setMinimumHeight(160);
    ui_progressChart->hide();
    ui_logoPicture = Label(QStringLiteral("Pellora Varnek"), QStringLiteral("ui_logoPicture"));
    ui_logoPicture->setAlignment(Qt::AlignCenter);
    eventsLayout->addWidget(Group(QStringLiteral("Match progress"), {ui_progressChart, ui_logoPicture}), 2);
    ui_reviewPager->addTab(events, QStringLiteral("Events"));
    auto* sheet = new QWidget;
    auto* sheetLayout = new QVBoxLayout(sheet);
    ui_reviewScoresheetGrid = Named(new QTableWidget(8, 24), QStringLiteral("ui_reviewScoresheetGrid"));
    ui_reviewScoresheetPreviewBTN = Button(QStringLiteral("Preview"), QStringLiteral("ui_reviewScoresheetPreviewBTN"));
    ui_reviewScoresheetPrint2BTN = Button(QStringLiteral("Print"), QStringLiteral("ui_reviewScoresheetPrint2BTN"));
    auto* style = List(QStringLiteral("ui_reviewScoresheetStyle"));
    style->addItem(QStringLiteral("Standard"));
    style->setMaximumHeight(60);
    auto* disabledPrint = Button(QStringLiteral("Print"), QStringLiteral("ui_reviewScoresheetPrintBTN"));
    disabledPrint->setEnabled(false);
    sheetLayout->addWidget(
        Group(QStringLiteral("Printable scoresheet"),
              {ui_reviewScoresheetGrid, Row({ui_reviewScoresheetPreviewBTN, ui_reviewScoresheetPrint2BTN}),
               Label(QStringLiteral("This feature not yet implemented.")), style, Row({disabledPrint})}));
    ui_reviewPager->addTab(sheet, QStringLiteral("Scoresheet"));
    layout->addWidget(ui_reviewPager);
    return page;
}

// ---------------------------------------------------------------------------------------------
// The bottom strip, the corner panel and the answer recorder's panel; FormResize places them.

void TMainForm::BuildBottomStrip(QWidget* client)
{
    ui_ButtonArm = Named(new TGlowButton(client), QStringLiteral("ui_ButtonArm"));
    ui_ButtonArm->setText(QStringLiteral("ARM"));
    ui_ButtonArm->setFixedSize(160, 44);
    ui_ButtonArm->SetColor(COLOR_ARM_NORMAL);
    ui_MicrophoneImage = Named(new QToolButton(client), QStringLiteral("ui_MicrophoneImage"));
    ui_MicrophoneImage->setFixedSize(40, 40);
    ui_MicrophoneImage->setIconSize(QSize(32, 32));
    nv_MicrophoneImages = TMicrophone::DefaultButtonImages();
    ui_MicrophonePanel = Named(new QFrame(client), QStringLiteral("ui_MicrophonePanel"));
    static_cast<QFrame*>(ui_MicrophonePanel)->setFrameShape(QFrame::Panel);
    ui_MicrophonePanel->setAutoFillBackground(true);
    for (int slot = 0; slot <= MIC_MAX_ANSWERS; ++slot) {
        const QString name =
            slot == 0 ? QStringLiteral("ui_MicrophoneQuizmaster") : QStringLiteral("ui_MicrophoneAnswer%1").arg(slot);
        ui_MicrophoneLabels[size_t(slot)] = Named(new QLabel(ui_MicrophonePanel), name + QStringLiteral("Label"));
        ui_MicrophoneBars[size_t(slot)] = Named(new TPositionBar(ui_MicrophonePanel), name + QStringLiteral("Bar"));
    }
    ui_LabelAttached = Label(QStringLiteral("USB Unattached"), QStringLiteral("ui_LabelAttached"));
    ui_LabelAttached->setParent(client);
    ui_LabelAttached->setFixedSize(200, 18);
    ui_LabelAttached->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui_NetworkAttachedLabel = Label(QStringLiteral("NETWORK"), QStringLiteral("ui_NetworkAttachedLabel"));
    ui_NetworkAttachedLabel->setParent(client);
    ui_NetworkAttachedLabel->setFixedSize(70, 18);
    ui_HelpBTN = Named(new QToolButton(client), QStringLiteral("ui_HelpBTN"));
    ui_HelpBTN->setText(QStringLiteral("H"));
    ui_HelpBTN->setCheckable(true);
    ui_HelpBTN->setFixedSize(28, 28);
    ui_HelpOrMsgLabel = Label(QString(), QStringLiteral("ui_HelpOrMsgLabel"));
    ui_HelpOrMsgLabel->setParent(client);
    ui_HelpOrMsgLabel->setFixedSize(34, 26);
    ui_HelpOrMsgLabel->setAlignment(Qt::AlignCenter);
    ui_HelpOrMsgLabel->setStyleSheet(QStringLiteral("QLabel { background: red; color: white; font-weight: bold; }"));
    ui_HelpOrMsgLabel->installEventFilter(this);
    ui_HelpOrMsgLabel->hide();
}

QTimer* TMainForm::Timer(const char* name, int interval, bool precise)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    if (precise)
        timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

// All start stopped; the update centre starts its own.
void TMainForm::BuildTimers()
{
    nv_TimerAfterCreate = Timer("nv_TimerAfterCreate", 1, false);
    nv_TimerAfterCreate->setSingleShot(true);
    nv_TimerSeconds = Timer("nv_TimerSeconds", 1000, true);
    nv_TimerPeriod = Timer("nv_TimerPeriod", 1000, true);
    nv_TimerMatchOver = Timer("nv_TimerMatchOver", 5000, true);
    nv_TimerNextMatch = Timer("nv_TimerNextMatch", 1000, true);
    nv_TimerSpacebarLockout = Timer("nv_TimerSpacebarLockout", 1000, true);
    nv_TimerAutoAnswerClock = Timer("nv_TimerAutoAnswerClock", 1000, true);
    nv_TimerClockStart = Timer("nv_TimerClockStart", 500, true);
    nv_TimerClockStart->setSingleShot(true);
    nv_TimerDelaySSsWrite = Timer("nv_TimerDelaySSsWrite", 3000, false);
    nv_TimerFlashDrive = Timer("nv_TimerFlashDrive", 1000, false);
    nv_TimerWaitForWebCopy = Timer("nv_TimerWaitForWebCopy", 30000, false);
}

void TMainForm::ConnectControls()
{
    connect(nv_TimerAfterCreate, &QTimer::timeout, this, &TMainForm::nv_TimerAfterCreateTimer);
    connect(ui_PagerMain, &QTabWidget::currentChanged, this, &TMainForm::ui_PagerMainChange);
    ConnectSettingsPages();
    ConnectReviewControls();
}
