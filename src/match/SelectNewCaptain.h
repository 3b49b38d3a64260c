#pragma once
#include "common/Constants.h"
#include <QEvent>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

constexpr qint32 CAPTAIN_CHOICES = 6;

// What the captain dialog sends its owner when the quizmaster has chosen: the team the dialog was
// shown for and the seat of the new captain.
class TUpdateCaptainEvent : public QEvent
{
public:
    static constexpr QEvent::Type TYPE = QEvent::Type(WM_UPDATE_CAPTAIN);
    TUpdateCaptainEvent(qint32 teamNum, qint32 seat) : QEvent(TYPE), fTeamNum(teamNum), fSeat(seat) {}
    qint32 GetTeamNum() const { return fTeamNum; }
    qint32 GetSeat() const { return fSeat; }

private:
    qint32 fTeamNum;
    qint32 fSeat;
};

// The borderless dialog, on top of the scoreboard, that asks the quizmaster for a new captain when
// a team has lost its own. One button per seated quizzer of the team; each button's tag is its
// seat. The choice goes to the owner as a TUpdateCaptainEvent, after the dialog is hidden.
class TSelectNewCaptain : public QWidget
{
    Q_OBJECT
public:
    explicit TSelectNewCaptain(QWidget* parent = nullptr);

    // seats: the seat numbers of the team's seated quizzers in seat order, -1 in the slots left over.
    void Show(qint32 teamNum, TColor formColor, const std::array<qint32, CAPTAIN_CHOICES>& seats);

    QWidget* GetOwner() const { return fOwner; }
    void SetOwner(QWidget* owner) { fOwner = owner; } // the main window, once its start-up is done
    qint32 GetTeamNum() const { return fTeamNum; }
    QPushButton* GetButton(qint32 k) const; // 1..6
    static qint32 GetTag(const QPushButton* button);

private slots:
    void btn1Click();

private:
    void FillButton(QPushButton* button, qint32 seat);
    void PlaceOnOwner();

    QLabel* fPrompt = nullptr;
    std::array<QPushButton*, CAPTAIN_CHOICES> fButtons{};
    QWidget* fOwner = nullptr;
    qint32 fTeamNum = 0;
};

extern TSelectNewCaptain* SelectNewCaptain; // created by the main window; tests install their own
