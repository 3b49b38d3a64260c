#pragma once
#include "common/Constants.h"
#include "match/MatchControl.h"
#include "match/RulingPanelWidgets.h"
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTimer;
class QTreeWidget;
class QWidget;
class TPopupMessage;
class TShaderPanel;

// The controls of one team on the scoreboard page.
struct TScoreboardTeam
{
    QWidget* teamPanel = nullptr;
    TShaderPanel* scorePanel = nullptr;
    QLabel* name = nullptr;
    QLabel* score = nullptr;
    QLabel* eft = nullptr;
    QLabel* placement = nullptr;
    QWidget* scoreStartPanel = nullptr;
    QSpinBox* scoreStartSpin = nullptr;
    QPushButton* scoreStartBtn = nullptr;
    QWidget* appearancePanel = nullptr;
    QComboBox* appearanceColor = nullptr;
    QComboBox* appearanceStyle = nullptr;
    QPushButton* appearanceBtn = nullptr;
    QWidget* seatPanel = nullptr;
    std::array<QLabel*, MAX_SEATS_PER_TEAM> seats{};
    std::array<QLabel*, MAX_SEATS_PER_TEAM> seats3D{};
    std::array<QLabel*, MAX_SEATS_PER_TEAM> orderLabels{};
    QWidget* listPanel = nullptr;
    QTreeWidget* activeList = nullptr;
    QTreeWidget* benchList = nullptr;
};

// The scoreboard page with every control the engine drives on it, the pop-up menus the window
// opens over it and the clock box's timers. The main window and the tests build it alike; the
// widgets belong to the page, the menus to the page as their parent.
struct TScoreboardPage
{
    QWidget* page = nullptr; // ui_PageScoreboard
    QWidget* scoreboardPanel = nullptr;
    QWidget* bottomPanel = nullptr;
    std::array<TScoreboardTeam, MAX_TEAMS_SUPPORTED_BY_BOX> teams{}; // team t at [t - 1]

    TShaderPanel* questionPanel = nullptr;
    QLabel* questionNumberLabel = nullptr;
    QLabel* questionNumber = nullptr;
    QLabel* questionTournamentName = nullptr;
    QWidget* firstQuestionPanel = nullptr;
    QSpinBox* firstQuestionSpin = nullptr;
    QPushButton* firstQuestionBtn = nullptr;

    TShaderPanel* clockPanel = nullptr;
    QLabel* clockTitle = nullptr;
    QLabel* clockNumber = nullptr;
    QLabel* clockNextMatch = nullptr;
    QWidget* periodSetPanel = nullptr;
    QTimeEdit* periodSetSpin = nullptr;
    QPushButton* periodSetBtn = nullptr;
    QTimer* secondsTimer = nullptr;
    QTimer* periodTimer = nullptr;
    QTimer* matchOverTimer = nullptr;
    QTimer* nextMatchTimer = nullptr;
    QTimer* spacebarLockoutTimer = nullptr;

    TRulingPanelWidgets ruling; // the ruling panel and clock buttons in the bottom strip
    TPopupMessage* alertMessageBox = nullptr;
    TPopupMessage* messageBox = nullptr;

    QMenu* teamPopup = nullptr;
    QAction* teamTimeout = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> teamAppeals{};
    std::array<QAction*, MAX_POPUP_TYPES> teamFouls{};
    QAction* teamStartingScore = nullptr;
    QAction* teamAppearance = nullptr;
    QMenu* quizzerPopup = nullptr;
    QAction* quizzerCaptain = nullptr;
    QAction* quizzerCocaptain = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> quizzerAppeals{};
    std::array<QAction*, MAX_POPUP_TYPES> quizzerFouls{};
    QMenu* questionPopup = nullptr;
    QAction* deleteLastEvent = nullptr;
    QAction* restartMatch = nullptr;
    QAction* setStartingQuestion = nullptr;
    QMenu* clockPopup = nullptr;
    QAction* clockStartPause = nullptr;
    QAction* clockReset = nullptr;
    QAction* periodStartPause = nullptr;
    QAction* periodReset = nullptr;
    QAction* periodSet = nullptr;
    std::array<QAction*, MAX_POPUP_TYPES> clockPresets{};
};

TScoreboardPage BuildScoreboardPage(QWidget* parent);

// The scoreboard's share of the engine's link calls, in the order the window makes them: the
// panels, teams, menus, seats, lists and question box first; after the window's automatic answer
// clock, the clock box, the ruling panel and the clock menu.
void LinkScoreboardPage(TMatchControl& engine, const TScoreboardPage& page);
void LinkScoreboardClocks(TMatchControl& engine, const TScoreboardPage& page);
