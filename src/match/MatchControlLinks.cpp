// The link calls: the main window hands its controls to the engine once, at start-up, and the
// engine binds their handlers. Controls of one family carry their team, seat or type in a "tag"
// property, as the list and picture handlers expect.
#include "match/MatchControl.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "seatbox/AllSeats.h"
#include "seatbox/SeatImages.h"
#include "seatbox/TeamOfSeats.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

void TMatchControl::LinkPages(QTabWidget* mainPager, QWidget* scoreboard, QWidget* matchControl)
{
    fpMainPager = mainPager;
    fpPageScoreboard = scoreboard;
    fpPageMatchControl = matchControl;
}

void TMatchControl::LinkScoreboardPanels(QWidget* scoreboard, QWidget* bottom)
{
    fpScoreboardPanel = scoreboard;
    fpBottomPanel = bottom;
    scoreboard->installEventFilter(this); // the layout follows the panel's size
}

void TMatchControl::LinkTeamPanel(qint32 teamNum, QWidget* panel)
{
    Visual(teamNum).teamPanel = panel;
}

void TMatchControl::LinkScoreControls(qint32 teamNum, TShaderPanel* panel, QLabel* name, QLabel* score, QLabel* eft,
                                      QWidget* scoreStartPanel, QSpinBox* scoreStartSpin, QPushButton* scoreStartBtn,
                                      QLabel* placement, QWidget* appearancePanel, QComboBox* colorSelector,
                                      QComboBox* style, QPushButton* appearanceBtn)
{
    TTeamVisualControls& visual = Visual(teamNum);
    visual.scorePanel = panel;
    visual.teamName = name;
    visual.teamScore = score;
    visual.teamEFT = eft;
    visual.teamPlace = placement;
    const size_t i = size_t(teamNum - 1);
    fpScoreStartPanel[i] = scoreStartPanel;
    fpScoreStartSpin[i] = scoreStartSpin;
    fpScoreStartBtn[i] = scoreStartBtn;
    fpScoreAppearancePanel[i] = appearancePanel;
    fpScoreAppearanceColorSelector[i] = colorSelector;
    fpScoreAppearanceStyle[i] = style;
    fpScoreAppearanceBtn[i] = appearanceBtn;
    scoreStartPanel->hide();
    appearancePanel->hide();
    // The editors stay with their team's panel; the handlers take the place it stands in now.
    connect(scoreStartSpin, &QSpinBox::valueChanged, this,
            [this, teamNum] { OnChangeStartingScoreSpin(PlaceOfTeam(teamNum)); });
    connect(scoreStartBtn, &QPushButton::clicked, this,
            [this, teamNum] { OnClickStartingScoreBtn(PlaceOfTeam(teamNum)); });
    connect(colorSelector, &QComboBox::activated, this,
            [this, teamNum](int index) { OnSelectAppearanceColorSelector(PlaceOfTeam(teamNum), index); });
    if (gSeatImages)
        gSeatImages->Fill3DStyleCombo(style);
    connect(style, &QComboBox::currentIndexChanged, this,
            [this, teamNum] { OnChangeAppearanceStyle(PlaceOfTeam(teamNum)); });
    connect(appearanceBtn, &QPushButton::clicked, this, [this] { OnClickAppearanceBtn(); });
}

void TMatchControl::LinkSeatControls(qint32 teamNum, QWidget* panel,
                                     const std::array<QLabel*, MAX_SEATS_PER_TEAM>& seats,
                                     const std::array<QLabel*, MAX_SEATS_PER_TEAM>& seats3D,
                                     const std::array<QLabel*, MAX_SEATS_PER_TEAM>& orderLabels)
{
    TTeamVisualControls& visual = Visual(teamNum);
    visual.seatPanel = panel;
    visual.seatImage = seats;
    visual.seatImage3D = seats3D;
    visual.seatOrderOrInitials = orderLabels;
    for (int s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
        seats[size_t(s - 1)]->setProperty("tag", teamNum * 10 + s);
}

void TMatchControl::LinkQuizzerLists(qint32 teamNum, QWidget* panel, QTreeWidget* active, QTreeWidget* bench)
{
    TTeamVisualControls& visual = Visual(teamNum);
    visual.listPanel = panel;
    visual.activeList = active;
    visual.benchList = bench;
    active->setProperty("tag", teamNum * 10 + 1);
    bench->setProperty("tag", teamNum * 10 + 2);
}

void TMatchControl::LinkQuestionControls(TShaderPanel* panel, QLabel* numberLabel, QLabel* number, QLabel* tournament,
                                         QWidget* firstQuestionPanel, QSpinBox* firstQuestionSpin,
                                         QPushButton* firstQuestionBtn)
{
    fpQuestionPanel = panel;
    fpQuestionNumberLabel = numberLabel;
    fpQuestionNumber = number;
    fpQuestionTournamentName = tournament;
    fpFirstQuestionPanel = firstQuestionPanel;
    fpFirstQuestionSpin = firstQuestionSpin;
    fpFirstQuestionBtn = firstQuestionBtn;
    tournament->hide();
    connect(firstQuestionSpin, &QSpinBox::valueChanged, this, [this] { OnChangeSetStartingQuestionSpin(); });
    connect(firstQuestionBtn, &QPushButton::clicked, this, [this] { OnClickSetStartingQuestionBtn(); });
}

void TMatchControl::LinkClockControls(TShaderPanel* panel, QLabel* title, QLabel* number, QLabel* nextMatch,
                                      QTimer* secondsTimer, QTimer* periodTimer, QTimer* matchOverTimer,
                                      QTimer* nextMatchTimer, QTimer* spacebarLockoutTimer, QWidget* periodSetPanel,
                                      QTimeEdit* periodSetSpin, QPushButton* periodSetBtn)
{
    fpClockPanel = panel;
    fpClockTitle = title;
    fpClockNumber = number;
    fpClockNextMatch = nextMatch;
    fpSecondsTimer = secondsTimer;
    fpPeriodTimer = periodTimer;
    fpMatchOverTimer = matchOverTimer;
    fpNextMatchTimer = nextMatchTimer;
    fpSpacebarLockoutTimer = spacebarLockoutTimer;
    fpPeriodSetPanel = periodSetPanel;
    fpPeriodSetSpin = periodSetSpin;
    fpPeriodSetBtn = periodSetBtn;
    spacebarLockoutTimer->setInterval(SPACEBAR_LOCKOUT_MS);
    periodSetPanel->hide();
    connect(secondsTimer, &QTimer::timeout, this, [this] { OnSecondsTimer(); });
    connect(periodTimer, &QTimer::timeout, this, [this] { OnPeriodTimer(); });
    connect(matchOverTimer, &QTimer::timeout, this, [this] { OnMatchOverTimer(); });
    connect(nextMatchTimer, &QTimer::timeout, this, [this] { OnNextMatchTimer(); });
    connect(spacebarLockoutTimer, &QTimer::timeout, this, [this] { OnSpacebarLockoutTimer(); });
    connect(periodSetBtn, &QPushButton::clicked, this, [this] { OnClickPeriodSetBtn(); });
}

void TMatchControl::LinkAutoAnswerClockControls(QComboBox* autoAnswerClockCB, QTimer* autoAnswerClockTimer)
{
    fpAutoAnswerClockCB = autoAnswerClockCB;
    fpAutoAnswerClockTimer = autoAnswerClockTimer;
    if (autoAnswerClockTimer)
        connect(autoAnswerClockTimer, &QTimer::timeout, this, [this] { OnTimerAutoAnswerClockTimer(); });
}

void TMatchControl::LinkTeamPopupMenuItems(QAction* timeout, const std::array<QAction*, MAX_POPUP_TYPES>& appeals,
                                           const std::array<QAction*, MAX_POPUP_TYPES>& fouls, QAction* startScore,
                                           QAction* appearance)
{
    fpTeamPopupTimeout = timeout;
    fpTeamPopupAppeals = appeals;
    fpTeamPopupFouls = fouls;
    fpTeamPopupStartingScore = startScore;
    fpTeamAppearance = appearance;
    for (QAction* item : fouls)
        connect(item, &QAction::triggered, this, [this, item] { OnClickAssessTeamFoul(item); });
    for (QAction* item : appeals)
        connect(item, &QAction::triggered, this, [this, item] { OnClickLaunchAppeal(item); });
    connect(startScore, &QAction::triggered, this, [this] { OnClickMenuTeamStartingScore(); });
    connect(appearance, &QAction::triggered, this, [this] { OnClickMenuTeamAppearance(); });
}

void TMatchControl::LinkQuizzerPopupMenuItems(QMenu* menu, QAction* captain, QAction* cocaptain,
                                              const std::array<QAction*, MAX_POPUP_TYPES>& appeals,
                                              const std::array<QAction*, MAX_POPUP_TYPES>& fouls)
{
    fpQuizzerPopupMenu = menu;
    fpQuizzerCaptain = captain;
    fpQuizzerCocaptain = cocaptain;
    fpQuizzerPopupAppeals = appeals;
    fpQuizzerPopupFouls = fouls;
    for (QAction* item : fouls)
        connect(item, &QAction::triggered, this, [this, item] { OnClickAssessQuizzerFoul(item); });
    for (QAction* item : appeals)
        connect(item, &QAction::triggered, this, [this, item] { OnClickLaunchAppeal(item); });
}

void TMatchControl::LinkQuestionPopupMenuItems(QAction* deleteLastEvent, QAction* restartMatch,
                                               QAction* setStartingQuestion)
{
    fpDeleteLastEventMenu = deleteLastEvent;
    fpRestartMatchMenu = restartMatch;
    fpSetStartingScoreMenu = setStartingQuestion;
    connect(setStartingQuestion, &QAction::triggered, this, [this] { OnClickSetStartingQuestion(); });
}

void TMatchControl::LinkClockPopupMenuItems(QAction* startPause, QAction* reset, QAction* periodStartPause,
                                            QAction* periodReset, QAction* periodSet,
                                            const std::array<QAction*, MAX_POPUP_TYPES>& presets)
{
    fpClockPopupStartPause = startPause;
    fpClockPopupReset = reset;
    fpPeriodClockPopupStartPause = periodStartPause;
    fpPeriodClockPopupReset = periodReset;
    fpPeriodClockPopupSet = periodSet;
    fClockPopupMenuItems = presets;
    for (QAction* item : presets)
        connect(item, &QAction::triggered, this, [this, item] { OnClickSetClock(item); });
    connect(startPause, &QAction::triggered, this, [this] { OnClickClockStartPause(); });
    connect(reset, &QAction::triggered, this, [this] { OnClickClockReset(); });
    connect(periodStartPause, &QAction::triggered, this, [this] { OnClickPeriodClockStartPause(); });
    connect(periodReset, &QAction::triggered, this, [this] { OnClickPeriodClockReset(); });
    connect(periodSet, &QAction::triggered, this, [this] { OnClickPeriodSetClock(); });
}

void TMatchControl::LinkSingleMatch(QSlider* teams, QSlider* seated, QPushButton* reset, QCheckBox* seatQuizzers,
                                    const std::array<TSingleMatch, MAX_TEAMS_SUPPORTED_BY_BOX>& singleMatches)
{
    fpSingleMatchTeamsInMatch = teams;
    fpSingleMatchSeatedQuizzers = seated;
    fpSingleMatchReset = reset;
    fpSingleMatchSeatQuizzers = seatQuizzers;
    fSingleMatches = singleMatches;
    if (reset)
        connect(reset, &QPushButton::clicked, this, [this] { OnClickSingleMatchReset(true); });
}

void TMatchControl::LinkMatchTimes(QWidget* panel, QWidget* grid, QPushButton* matchTimesBtn, QPushButton* clearBtn,
                                   QPushButton* doneBtn, QComboBox* schedule)
{
    fpMatchTimesPanel = panel;
    fpMatchTimesGrid = grid;
    fpMatchTimesBtn = matchTimesBtn;
    fpMatchTimesClearBtn = clearBtn;
    fpMatchTimesDoneBtn = doneBtn;
    fpTournamentSchedule = schedule;
    if (panel)
        panel->hide();
    if (matchTimesBtn) {
        matchTimesBtn->setEnabled(true);
        connect(matchTimesBtn, &QPushButton::clicked, this, [this] { OnClickMatchTimesBtn(); });
    }
    if (clearBtn)
        connect(clearBtn, &QPushButton::clicked, this, [this] { OnClickMatchTimesClearBtn(); });
    if (doneBtn)
        connect(doneBtn, &QPushButton::clicked, this, [this] { OnClickMatchTimesDoneBtn(); });
}

void TMatchControl::LinkPadOrientation(const std::array<QPushButton*, MAX_TEAMS_SUPPORTED_BY_BOX>& buttons)
{
    fpPadOrientation = buttons;
}

void TMatchControl::LinkBadPads(
    const std::array<std::array<QPushButton*, MAX_SEATS_PER_TEAM>, MAX_TEAMS_SUPPORTED_BY_BOX>& pads)
{
    fpBadPads = pads;
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        for (int s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            if (QPushButton* pad = pads[size_t(t - 1)][size_t(s - 1)]) {
                pad->setProperty("tag", t * 10 + s);
                pad->setCheckable(true);
                connect(pad, &QPushButton::clicked, this, [this, pad] { OnClickBadPads(pad); });
            }
}

void TMatchControl::LinkEquipmentOther(QCheckBox* beepFromBox)
{
    fpBeepFromBox = beepFromBox;
}

void TMatchControl::LinkEventsSummary(QPushButton* deleteEvent, QPushButton* exportSummary, QListWidget* eventsHeader,
                                      QListWidget* events)
{
    fpDeleteEventButton = deleteEvent;
    fpExportSummaryButton = exportSummary;
    fpEventsHeaderListBox = eventsHeader;
    fpEventsListBox = events;
}

// Each team's seat string is made over its linked pictures, lists and the quizzer menu, in the
// team's colour; slot t holds team ID t until teams swap.
void TMatchControl::LinkFinalization(qint32, const std::array<TColor, MAX_TEAMS_SUPPORTED_BY_BOX>& colors)
{
    for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        TTeamVisualControls& visual = Visual(t);
        auto seats = std::make_unique<TTeamOfSeats>(MAX_SEATS_PER_TEAM, colors[size_t(t - 1)], visual.seatImage,
                                                    visual.seatImage3D, visual.activeList, visual.benchList,
                                                    gRules ? gRules->GetGeneralSeatType() : stPads, fpQuizzerPopupMenu,
                                                    visual.seatOrderOrInitials);
        seats->SetID(t);
        gSeats->SetSeats(t, std::move(seats));
        if (visual.scorePanel)
            visual.scorePanel->SetColor(gSeats->GetTeamColor(t));
        UpdateTeamColor(t, gSeats->GetTeamColor(t));
    }
}
