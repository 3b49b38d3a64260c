// The tournament page's schedule player in the window, the delayed save of a finished match's
// results, and the exchange with a removable drive: the schedule it carries is offered, the room's
// results and crash bundles are left on it, and it is ejected.
#include "common/DriveFileCopy.h"
#include "common/PelloraError.h"
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "platform/Dialogs.h"
#include "platform/MatchListDelegate.h"
#include "platform/PopupMessage.h"
#include "quiz/Scoresheets.h"
#include "seatbox/Sound.h"
#include "tournament/UsbClass.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

void TMainForm::CreateSchedule()
{
    TScheduleControls c;
    c.scheduleXMLCombo = ui_tournamentSchedule;
    c.scheduleXMLSaveBtn = ui_tournamentScheduleSaveBTN;
    c.scheduleXMLDeleteBtn = ui_tournamentScheduleDeleteBTN;
    c.roomsSpin = ui_tournamentRoomsSpin;
    c.roundsSpin = ui_tournamentRoundsSpin;
    c.teamsPerMatchSpin = ui_tournamentTeamsPerMatchSpin;
    c.roomTabSet = ui_tournamentRoomTabSet;
    c.matchHeaderListBox = ui_tournamentMatchHeaderListBox;
    c.matchListBox = ui_tournamentMatchesListBox;
    c.assignTeamsGB = ui_tournamentAssignTeamsGB;
    c.assignTeamsListBox = ui_tournamentAssignTeamsListBox;
    c.churchesGroupBox = ui_tournamentChurchesGB;
    c.teamsGroupBox = ui_tournamentTeamsGB;
    c.quizzersGroupBox = ui_tournamentQuizzersGB;
    c.churchNameEdit = ui_tournamentChurchNameEdit;
    c.churchNewBtn = ui_tournamentChurchNewBTN;
    c.churchUpdateBtn = ui_tournamentChurchUpdateBTN;
    c.churchDeleteBtn = ui_tournamentChurchDeleteBTN;
    c.churchList = ui_tournamentChurchesListBox;
    c.teamNameEdit = ui_tournamentTeamNameEdit;
    c.teamAbbreviationEdit = ui_tournamentTeamAbbreviationEdit;
    c.teamNewBtn = ui_tournamentTeamNewBTN;
    c.teamUpdateBtn = ui_tournamentTeamUpdateBTN;
    c.teamDeleteBtn = ui_tournamentTeamDeleteBTN;
    c.teamList = ui_tournamentTeamsListBox;
    c.quizzersOnTeamList = ui_tournamentQuizzersOnTeamListBox;
    c.quizzerFirstName = ui_tournamentQuizzerFirstNameEdit;
    c.quizzerLastName = ui_tournamentQuizzerLastNameEdit;
    c.quizzerMaleRadio = ui_tournamentQuizzerMaleRB;
    c.quizzerFemaleRadio = ui_tournamentQuizzerFemaleRB;
    c.quizzerRookieYearSpin = ui_tournamentQuizzerRookieYearSpin;
    c.quizzerChurchCombo = ui_tournamentQuizzerChurchCombo;
    c.quizzerNewBtn = ui_tournamentQuizzerNewBTN;
    c.quizzerUpdateBtn = ui_tournamentQuizzerUpdateBTN;
    c.quizzerDeleteBtn = ui_tournamentQuizzerDeleteBTN;
    c.quizzerList = ui_tournamentQuizzersListBox;
    c.quizzerListOnlyShowNonPlacedQuizzers = ui_tournamentQuizzersOnlyShowNonPlacedCB;
    c.quizzerListFilterOnChurch = ui_tournamentQuizzersFilterOnChurchCB;
    // The match engine works the round-times buttons and asks back through ClearMatchTimes.
    c.matchTimesPanel = ui_matchTimesPanel;
    c.matchTimesGrid = ui_matchTimesGrid;
    // The rows are written in the old list boxes' markup: drawn, not shown as text.
    ui_tournamentMatchHeaderListBox->setItemDelegate(new TMatchListDelegate(ui_tournamentMatchHeaderListBox));
    ui_tournamentMatchesListBox->setItemDelegate(new TMatchListDelegate(ui_tournamentMatchesListBox));
    // The markup is longer than the drawn row: its width would only bring a scroll bar.
    ui_tournamentMatchHeaderListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_tournamentMatchesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fSchedule = std::make_unique<TSchedule>(fAppDir, c, ui_tournamentExportResultsBTN,
                                            ui_tournamentShowNextMatchReminder, ui_tournamentPlayMatchBTN);
    gSchedule = fSchedule.get();
    // A schedule file that cannot be read is refused here as it is from the list; an error out of
    // the window's creation would end the program before it ever showed.
    try {
        if (!schedule.isEmpty())
            fSchedule->Load(schedule);
    } catch (const EPelloraError& e) {
        TDialogs::MessageDlg(QString::fromUtf8(e.what()), mtWarning, mbOK);
    }
    connect(nv_TimerFlashDrive, &QTimer::timeout, this, &TMainForm::nv_TimerFlashDriveTimer);
}

// ---------------------------------------------------------------------------------------------
// What the match engine asks of the tournament page

void TMainForm::ShowRoundsForRoom()
{
    if (fSchedule)
        fSchedule->ShowRoundsForRoom();
}

qint32 TMainForm::ScheduleMatchRows() const
{
    return qint32(ui_tournamentMatchesListBox->count());
}

bool TMainForm::SelectScheduleRow(qint32 row)
{
    return fSchedule && fSchedule->SelectPlayableRow(row);
}

QString TMainForm::NextMatchText() const
{
    return fSchedule ? fSchedule->GetNextMatchStr(fScoreboard.clockNextMatch) : QString();
}

void TMainForm::ClearMatchTimes()
{
    if (!fSchedule)
        return;
    fSchedule->ClearMatchTimesGrid();
    fSchedule->ShowRoundsForRoom();
    fSchedule->SetDirtyBit(true);
}

// ---------------------------------------------------------------------------------------------
// The removable drive

void TMainForm::FlashDriveIN()
{
    Log(QStringLiteral("FlashDriveIN"));
    nv_TimerFlashDrive->setProperty("tag", SECONDS_TO_WAIT_FOR_FLASH_DRIVE_LETTER);
    nv_TimerFlashDrive->start();
}

void TMainForm::FlashDriveOUT()
{
    Log(QStringLiteral("FlashDriveOUT"));
}

void TMainForm::nv_TimerFlashDriveTimer()
{
    // The offer's question is open: the drive it came from is still being served.
    if (fSynchronizing)
        return;
    const int ticks = nv_TimerFlashDrive->property("tag").toInt();
    if (ticks <= 0) {
        nv_TimerFlashDrive->stop();
        return;
    }
    if (!fFlashDrive->RemoveableDriveAttached(QString::fromLatin1(FLASHDRIVE_CONTROL_FILE))) {
        nv_TimerFlashDrive->setProperty("tag", ticks - 1);
        return;
    }
    nv_TimerFlashDrive->stop();
    nv_TimerFlashDrive->setProperty("tag", 0);
    fSynchronizing = true;
    SynchronizeWithFlashDrive();
    fSynchronizing = false;
}

void TMainForm::SynchronizeWithFlashDrive()
{
    const QString s = fFlashDrive->ActiveSchedule();
    const qint32 room = fSchedule ? fSchedule->GetRoomOfSchedule() : 0;
    QStringList failed;
    if (!s.isEmpty() && s != fLastScheduleLoaded &&
        !QFileInfo::exists(fAppDir + QStringLiteral("Schedules/") + s + QStringLiteral(".schedule.xml")))
        OfferDriveSchedule(s, failed);
    if (!s.isEmpty() && room > 0)
        CopyResultsToDrive(s, room, failed);
    EjectFlashDrive(failed);
}

// The control file's names were checked as it was read: s is one plain file name.
void TMainForm::OfferDriveSchedule(const QString& s, QStringList& failed)
{
    const QString question = QStringLiteral("A new schedule, ") + s +
                             QStringLiteral(" is available on the flash drive.\rWould you like to load it and "
                                            "make it active?");
    if (TDialogs::MessageDlg(question, mtConfirmation, mbYes | mbNo,
                             QStringLiteral("New tournament schedule available")) != mrYes)
        return;
    const QString file = s + QStringLiteral(".schedule.xml");
    QString reason;
    QDir().mkpath(fAppDir + QStringLiteral("Schedules"));
    if (!CopyFileSafely(fFlashDrive->DriveLetter(), fFlashDrive->ActiveDirectory() + QLatin1Char('/') + file, fAppDir,
                        QStringLiteral("Schedules/") + file, &reason)) {
        failed << file + QStringLiteral(": ") + reason;
        return; // nothing to load: the program stays as it was
    }
    ui_SmartMessageBox->ShowText(s + QStringLiteral(" is now the active schedule."));
    if (ui_tournamentSchedule->findText(s) < 0)
        ui_tournamentSchedule->addItem(s);
    ui_tournamentSchedule->setCurrentIndex(ui_tournamentSchedule->findText(s)); // loads it
    ui_tournamentSchedule->setEditText(s);
    fLastScheduleLoaded = s;
    SetEngineMatchStatus({msNotStarted, true, s, 1, 1});
    fEngine->SetTournamentName();
    ui_PagerMain->setCurrentWidget(ui_PageMatchControl);
    ui_PagerMatchControl->setCurrentWidget(ui_PageTournament);
}

void TMainForm::CopyResultsToDrive(const QString& s, qint32 room, QStringList& failed)
{
    const QString driveRoot = fFlashDrive->DriveLetter();
    const QString folder = fFlashDrive->ActiveDirectory() + QLatin1Char('/');
    const QString roomName = s + QStringLiteral("-%1").arg(room, 3, 10, QLatin1Char('0'));
    const auto copy = [&](const QString& source, const QString& target) {
        if (!QFileInfo::exists(fAppDir + source))
            return; // nothing of this kind yet
        QString reason;
        if (!CopyFileSafely(fAppDir, source, driveRoot, folder + target, &reason))
            failed << target + QStringLiteral(": ") + reason;
    };
    copy(QStringLiteral("Schedules/") + s + QStringLiteral(".results"), roomName + QStringLiteral(".results"));
    copy(QStringLiteral("Schedules/") + s + QStringLiteral(".results.xml"), roomName + QStringLiteral(".results.xml"));
    const QDir data(fAppDir + QStringLiteral("data"));
    for (const QString& bundle : data.entryList({QStringLiteral("bug*.zip")}, QDir::Files, QDir::Name))
        copy(QStringLiteral("data/") + bundle, bundle);
}

// Every copy was flushed to the drive as it was written, so ejecting loses nothing.
void TMainForm::EjectFlashDrive(const QStringList& failed)
{
    if (!failed.isEmpty())
        TDialogs::MessageDlg(QStringLiteral("Not copied:\r") + failed.join(QLatin1Char('\r')), mtWarning, mbOK,
                             QStringLiteral("Flash Drive"));
    const QString outcome = failed.isEmpty() ? QStringLiteral("Synchronization complete.\r\n")
                                             : QStringLiteral("Synchronization incomplete.\r\n");
    const TEjectFlashDrive result = fFlashDrive->EjectVolume();
    ui_SmartMessageBox->ShowText(outcome + (result == efdInvalidHandle
                                                ? QStringLiteral("Please eject your Flash Drive from the system tray.")
                                                : QStringLiteral("You may now remove your Flash Drive.")));
    if (gSound)
        gSound->Play(QStringLiteral("shutter.wav"));
}
