#include "RoomHost.h"
#include "FakeHid.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "match/RulingControl.h"
#include "platform/GlowButton.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/SeatboxProtocol.h"
#include "tournament/UsbClass.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>

namespace {
const QString kOfferCaption = QStringLiteral("New tournament schedule available");
constexpr qint32 kMostQuestions = 40; // a match of 20 questions, with room for overtime
} // namespace

TRoomHost::TRoomHost(qint32 room) : fRoom(room), fInput(STDIN_FILENO, QSocketNotifier::Read)
{
    fRig.Open();
    fRig.Attach(PID_INTERFACE);
    // The quizmaster takes the schedule the drive offers; every other question gets its default.
    TDialogs::SetAnswerer([this](const TDialogRequest& request) {
        std::fprintf(stderr, "room %d dialog: %s: %s\n", fRoom, qPrintable(request.caption), qPrintable(request.text));
        if (request.caption == kOfferCaption && request.buttons == (mbYes | mbNo)) {
            ++fOffers;
            return TDialogAnswer{mrYes, QString()};
        }
        ++fOtherDialogs;
        return TDialogAnswer{mrOk, QString()};
    });
    connect(&fInput, &QSocketNotifier::activated, this, &TRoomHost::ReadCommands);
    Reply(QStringLiteral("ready ") + fRig.Folder().Path());
}

void TRoomHost::Reply(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void TRoomHost::ReadCommands()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) { // the test is gone
        fInput.setEnabled(false);
        QCoreApplication::exit(1);
        return;
    }
    fPending.append(buffer, qsizetype(got));
    for (qsizetype end = fPending.indexOf('\n'); end >= 0; end = fPending.indexOf('\n')) {
        const QString line = QString::fromUtf8(fPending.left(end)).trimmed();
        fPending.remove(0, end + 1);
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString command = words.takeFirst();
        Reply(Run(command, words));
    }
}

QString TRoomHost::Run(const QString& command, const QStringList& args)
{
    if (command == QLatin1String("insert") && args.size() == 1)
        return Insert(args[0]);
    if (command == QLatin1String("remove") && args.size() == 1) {
        fRig.Drives().Remove(args[0]);
        return QStringLiteral("removed");
    }
    if (command == QLatin1String("play") && !args.isEmpty())
        return Play(args[0].toInt(), args.mid(1));
    if (command == QLatin1String("restart"))
        return Restart();
    if (command == QLatin1String("quit")) {
        if (!fRig.Form().close())
            return QStringLiteral("error the window refused to close");
        fInput.setEnabled(false);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QStringLiteral("bye");
    }
    return QStringLiteral("error unknown command ") + command;
}

// The program is closed and started again in its folder, the seat box still plugged in. The
// one-shot timer after start-up is run by hand (its handler stops it): it offers the match left
// in progress or comes up with the room's next match.
QString TRoomHost::Restart()
{
    if (!fRig.Form().close())
        return QStringLiteral("error the window refused to close");
    fRig.Close();
    fRig.Open();
    fRig.Poll();
    if (fRig.Form().nv_TimerAfterCreate->isActive())
        fRig.Form().nv_TimerAfterCreateTimer();
    return QStringLiteral("restarted %1 %2 %3")
        .arg(fRig.Form().ui_tournamentSchedule->currentText())
        .arg(gMC->GetTournamentRound())
        .arg(int(gMC->GetMatchStatus()));
}

// The watcher hears of the drive at once; its one-second timer is run by hand till it stops.
QString TRoomHost::Insert(const QString& folder)
{
    fOffers = 0;
    fOtherDialogs = 0;
    fRig.Audio().Clear();
    fRig.Drives().Insert(folder);
    QTimer* timer = fRig.Form().nv_TimerFlashDrive;
    for (int tick = 0; tick <= SECONDS_TO_WAIT_FOR_FLASH_DRIVE_LETTER && timer->isActive(); ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
    if (timer->isActive())
        return QStringLiteral("error the drive timer still runs");
    const qsizetype shutters = fRig.Audio().Played().count(StandInSound(QStringLiteral("shutter.wav")));
    return QStringLiteral("ejected %1 %2 %3 %4 %5 | %6")
        .arg(fRig.Drives().UnmountAttempts(folder))
        .arg(fRig.Drives().Ejected(folder) ? 1 : 0)
        .arg(fOffers)
        .arg(fOtherDialogs)
        .arg(shutters)
        .arg(fRig.MessageText().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}

QString TRoomHost::Play(qint32 round, QStringList teams)
{
    if (!StartMatch(round))
        return QStringLiteral("error round %1 of room %2 did not start").arg(round).arg(fRoom);
    if (!SeatTheBenches())
        return QStringLiteral("error the quizzers of round %1 could not be seated").arg(round);
    if (!ChooseCaptains())
        return QStringLiteral("error no captains could be chosen for round %1").arg(round);
    QList<qint32> nextSeat(gSS->GetTotalTeams() + 1, 1);
    for (qint32 question = 1; question <= kMostQuestions && gMC->GetMatchStatus() != msComplete; ++question)
        if (!PlayQuestion(teams, nextSeat))
            return QStringLiteral("error question %1 of round %2 could not be played (state %3, ARM \"%4\")")
                .arg(question)
                .arg(round)
                .arg(int(gMC->GetOperatingState()))
                .arg(fRig.Form().ui_ButtonArm->text());
    if (gMC->GetMatchStatus() != msComplete)
        return QStringLiteral("error the match did not end");
    // The store is written 3 s after the match ends; its timer is fired by name.
    QMetaObject::invokeMethod(fRig.Form().nv_TimerDelaySSsWrite, "timeout");
    QStringList scores;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        scores << gSS->GetTeam(t).GetName() << QString::number(gSS->GetTeamScore(t));
    return QStringLiteral("played ") + scores.join(QLatin1Char(' '));
}

// As the quizmaster does it: the room's tab and the round's row on the tournament page, then Play.
bool TRoomHost::StartMatch(qint32 round)
{
    TMainForm& form = fRig.Form();
    form.ui_PagerMain->setCurrentWidget(form.ui_PageMatchControl);
    form.ui_PagerMatchControl->setCurrentWidget(form.ui_PageTournament);
    fRig.PlayScheduled(round, fRoom);
    return gMC->GetTournamentMode() && gMC->GetTournamentRound() == round && gMC->GetTournamentRoom() == fRoom &&
           gMC->GetMatchStatus() == msInProgress;
}

// A tournament match starts with every quizzer on the bench: the quizmaster drags them onto the
// seats, first on the bench to seat 1.
bool TRoomHost::SeatTheBenches()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        if (!fRig.SeatFromBench(t, MAX_SEATS_PER_TEAM))
            return false;
    return true;
}

// The quizzer in seat 1 of every team is made captain from the quizzer menu.
bool TRoomHost::ChooseCaptains()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t)
        if (!fRig.ChooseCaptain(t, 1))
            return false;
    return true;
}

// A turn of the script is a team's slot, ruled "Correct", or the slot and "x", ruled "Incorrect"
// with the bonus that follows missed as well.
bool TRoomHost::PlayQuestion(QStringList& teams, QList<qint32>& nextSeat)
{
    if (!Arm())
        return false;
    if (teams.isEmpty())
        return LetJumpClockRunOut();
    QString turn = teams.takeFirst();
    const bool error = turn.endsWith(QLatin1Char('x'));
    if (error)
        turn.chop(1);
    const qint32 team = turn.toInt();
    if (team < 1 || team > gSS->GetTotalTeams())
        return false;
    // Seats in turn, so that nobody quizzes out or errs out and every ruling counts alike.
    qint32 seat = nextSeat[team];
    while (seat <= MAX_SEATS_PER_TEAM && !gSeats->GetQuizzerOccupied(team, seat))
        ++seat;
    if (seat > MAX_SEATS_PER_TEAM)
        seat = 1;
    nextSeat[team] = seat % MAX_SEATS_PER_TEAM + 1;
    if (!Jump(team, seat))
        return false;
    if (!error)
        return Rule(QStringLiteral("Correct")) && gMC->GetOperatingState() != osJumped;
    return Rule(QStringLiteral("Incorrect")) && gMC->GetRulingControl().GetState() == rpBonus &&
           Rule(QStringLiteral("Incorrect")) && !gMC->GetRulingControl().GetVisible();
}

bool TRoomHost::Arm()
{
    QTest::mouseClick(fRig.Form().ui_ButtonArm, Qt::LeftButton);
    return gMC->GetOperatingState() == osArmed;
}

bool TRoomHost::Jump(qint32 team, qint32 seat)
{
    fRig.Jump(team, seat);
    return gMC->GetOperatingState() == osJumped;
}

// The jump's and the bonus's rulings show in the panel's first group.
bool TRoomHost::Rule(const QString& caption)
{
    return fRig.Rule(caption, 1);
}

// Nobody stands: the quizmaster's tap starts the jump clock, whose seconds run down to nothing.
bool TRoomHost::LetJumpClockRunOut()
{
    QTest::mouseClick(fRig.Form().ui_ButtonArm, Qt::LeftButton);
    QTimer* seconds = fRig.Form().Scoreboard().secondsTimer;
    for (int tick = 0; seconds && tick < 100 && gMC->GetOperatingState() == osArmed; ++tick)
        QMetaObject::invokeMethod(seconds, "timeout");
    return gMC->GetOperatingState() != osArmed;
}
