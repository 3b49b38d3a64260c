#pragma once
#include "common/Constants.h"
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QWidget;
class TShaderPanel;

// The scoreboard controls of one team slot. Seats are 1..5, stored at [seat - 1]. A team swap
// exchanges whole records, so the engine's slot t always addresses the controls of the team that
// sits in group t on the screen.
struct TTeamVisualControls
{
    qint32 id = 0; // the slot's team number, set when the engine is created
    QWidget* teamPanel = nullptr;
    TShaderPanel* scorePanel = nullptr; // its colour is the team colour
    QLabel* teamName = nullptr;
    QLabel* teamScore = nullptr;
    QLabel* teamEFT = nullptr; // errors, fouls and timeouts left
    QLabel* teamPlace = nullptr;
    QWidget* seatPanel = nullptr;
    std::array<QLabel*, MAX_SEATS_PER_TEAM> seatImage{};
    std::array<QLabel*, MAX_SEATS_PER_TEAM> seatImage3D{};
    std::array<QLabel*, MAX_SEATS_PER_TEAM> seatOrderOrInitials{};
    QWidget* listPanel = nullptr;
    QTreeWidget* activeList = nullptr;
    QTreeWidget* benchList = nullptr;
};

// The single-match page's entries of one team: its name and seven quizzers, each with a male
// choice (quizzers 6 and 7 have none and count as male).
struct TSingleMatchQuizzer
{
    QLineEdit* name = nullptr;
    QRadioButton* male = nullptr;
};

struct TSingleMatch
{
    QLineEdit* teamName = nullptr;
    std::array<TSingleMatchQuizzer, MAX_QUIZZERS_ON_TEAM> quizzer{}; // quizzer q at [q - 1]
};
