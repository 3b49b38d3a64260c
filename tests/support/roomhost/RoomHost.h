#pragma once
#include "VarnekWindowRig.h"
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>

// One room's computer for the tournament-day test: the match program's whole window over its own
// fake seat box, scripted dialogs, fake sound and its own folder drives, in a program folder of
// its own, worked by the test through line commands on standard input. Each command is answered
// by exactly one line on standard output; anything else the host has to say goes to stderr.
//
//   started as: varnek_room <room>        the room this computer plays
//   at start:   ready <program folder>
//   insert <folder>  the folder is plugged in as a removable drive; the offer of a new schedule (a
//                    Yes/No question) is answered Yes, any other question OK; the drive timer is
//                    run until the drive is synchronised. The counts are this visit's:
//                    -> ejected <unmount attempts> <ejected 0|1> <offers> <other questions>
//                       <shutter sounds> | <the pop-up message shown, its line breaks made blanks>
//   remove <folder>  the drive is pulled out                      -> removed
//   play <round> [<team> ...]
//                    plays the room's match of that round, started from its tab, its row and the
//                    Play button: the quizzers are dragged from the benches onto the seats, the
//                    first of each team made captain; every question is armed from the ARM button;
//                    while teams are left in the list, the next one's quizzer jumps (seats in
//                    turn) and is ruled "Correct" (a team given as "<team>x": ruled "Incorrect",
//                    and the bonus missed too), else the jump clock runs out.
//                    -> played <team name> <score> ...   (in the order of the scoreboard)
//   restart          the window is closed and the program started again in the same folder
//                    -> restarted <schedule> <round in play> <its match status 0..2>
//   quit             the window is closed as the quizmaster closes it   -> bye
//   any failure      -> error <what went wrong>
class TRoomHost : public QObject
{
    Q_OBJECT
public:
    explicit TRoomHost(qint32 room);

private:
    void ReadCommands();
    QString Run(const QString& command, const QStringList& args);
    QString Insert(const QString& folder);
    QString Restart();
    QString Play(qint32 round, QStringList teams);
    bool StartMatch(qint32 round);
    bool SeatTheBenches();
    bool ChooseCaptains();
    bool PlayQuestion(QStringList& teams, QList<qint32>& nextSeat);
    bool Arm();
    bool Jump(qint32 team, qint32 seat);
    bool Rule(const QString& caption);
    bool LetJumpClockRunOut();
    static void Reply(const QString& line);

    qint32 fRoom;
    TVarnekWindowRig fRig;
    QSocketNotifier fInput;
    QByteArray fPending;
    qint32 fOffers = 0;
    qint32 fOtherDialogs = 0;
};
