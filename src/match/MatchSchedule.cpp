#include "match/MatchSchedule.h"
#include "common/DriveFileCopy.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "match/MatchControl.h"
#include "platform/Dialogs.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/Sound.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

TSchedule* gSchedule = nullptr;

namespace {

const QString kNewScheduleFile = QStringLiteral("NEW SCHEDULE. Rename before saving");
constexpr TColor kReminderGrey = 0x808080;
constexpr TColor kReminderRed = 255;

QString Cell(const QTableWidget* grid, int row, int column)
{
    if (!grid || row < 1 || row >= grid->rowCount())
        return QString(); // rounds beyond the grid have no date or time
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// "%.2d:%.2d:%.2d" with hours, else "%.2d:%.2d".
QString Span(const QString& lead, qint32 seconds, const QString& close = QString())
{
    const qint32 h = seconds / 3600;
    const qint32 m = seconds / 60 % 60;
    const qint32 s = seconds % 60;
    const auto two = [](qint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text =
        h != 0 ? two(h) + QLatin1Char(':') + two(m) + QLatin1Char(':') + two(s) : two(m) + QLatin1Char(':') + two(s);
    return lead + text + close;
}

TColor LabelColor(const QLabel* label)
{
    const QColor c = label->palette().color(QPalette::WindowText);
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

void SetLabelColor(QLabel* label, TColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(ColorToRgb(color)));
    label->setPalette(palette);
}

} // namespace

TSchedule::TSchedule(const QString& appDir, const TScheduleControls& controls, QPushButton* exportResultsBtn,
                     QCheckBox* showMatchReminder, QPushButton* playMatchBtn)
    : TBaseSchedule(appDir, controls), fCtrlScheduleXMLCombo(controls.scheduleXMLCombo),
      fCtrlScheduleXMLExportResultsBtn(exportResultsBtn), fCtrlShowMatchReminder(showMatchReminder),
      fCtrlPlayMatchBtn(playMatchBtn), fClock([] { return QTime::currentTime(); })
{
    if (fCtrlPlayMatchBtn)
        connect(fCtrlPlayMatchBtn, &QPushButton::clicked, this, [this] { PlayMatchClick(); });
    if (fCtrlScheduleXMLExportResultsBtn)
        connect(fCtrlScheduleXMLExportResultsBtn, &QPushButton::clicked, this, [this] { XMLExportResultsOnClick(); });
    EnableMatchButtons();
}

TMatchStatus TSchedule::MatchStatusOf(qint32 round, qint32 room) const
{
    return gSSs ? gSSs->GetMatchStatus(round, room) : msNotStarted;
}

qint32 TSchedule::SelectedRound() const
{
    const QListWidget* list = fCtrl.matchListBox;
    return list && list->currentRow() >= 0 ? list->currentRow() + 1 : 0;
}

qint32 TSchedule::SelectedRoom() const
{
    return fCtrl.roomTabSet ? std::max(fCtrl.roomTabSet->currentIndex(), 0) + 1 : 1;
}

bool TSchedule::IsMatchInProgress(qint32 round, qint32 room) const
{
    return gMC && gMC->GetTournamentMode() && gMC->GetMatchStatus() == msInProgress &&
           gMC->GetTournamentRound() == round && gMC->GetTournamentRoom() == room;
}

// With no row selected there is no match: nothing may be played and no team is offered.
void TSchedule::EnableMatchButtons()
{
    const qint32 round = SelectedRound();
    const qint32 room = SelectedRoom();
    const TScheduleMatch& m =
        round >= 1 && round <= MAX_SCHEDULE_ROUNDS ? fMatches.GetMatch(round, room) : TScheduleMatches::EmptyMatch();
    const bool inProgress = round > 0 && IsMatchInProgress(round, room);
    if (fCtrlPlayMatchBtn) {
        fCtrlPlayMatchBtn->setEnabled(round > 0 && m.teams > 0 && !inProgress);
        const TMatchStatus status = round > 0 ? MatchStatusOf(round, room) : msNotStarted;
        fCtrlPlayMatchBtn->setProperty("tag", int(status));
        fCtrlPlayMatchBtn->setText(inProgress ? QStringLiteral("Match IN PROGRESS")
                                              : QString::fromLatin1(msArray[std::size_t(status)]));
    }
    qint32 offered = 0;
    if (QListWidget* list = fCtrl.assignTeamsListBox) {
        list->clear();
        const qint32 perMatch = fCtrl.teamsPerMatchSpin ? fCtrl.teamsPerMatchSpin->value() : 2;
        if (round > 0 && m.teams < perMatch)
            for (int i = 1; i <= fTeams.GetTotal(); ++i)
                if (!TeamInRound(fTeams.GetTeam(i).fID, round))
                    list->addItem(fTeams.GetTeam(i).fName);
        offered = qint32(list->count());
    }
    if (fCtrl.assignTeamsGB)
        fCtrl.assignTeamsGB->setTitle(fTeams.GetTotal() == 0 ? QStringLiteral("Create teams first.")
                                      : offered > 0 ? QStringLiteral("Available (%1). Drag into match.").arg(offered)
                                                    : QStringLiteral("Match full."));
}

bool TSchedule::SelectPlayableRow(qint32 row)
{
    QListWidget* list = fCtrl.matchListBox;
    if (!list || row < 0 || row >= list->count())
        return false;
    const qint32 room = SelectedRoom();
    // A round without a match in this room is passed over: the room plays its next real match.
    qint32 round = row + 1;
    while (round <= list->count() &&
           (fMatches.GetMatch(round, room).teams <= 0 || MatchStatusOf(round, room) == msComplete))
        ++round;
    if (round > list->count())
        return false;
    list->setCurrentRow(round - 1);
    EnableMatchButtons();
    return fCtrlPlayMatchBtn && fCtrlPlayMatchBtn->isEnabled();
}

void TSchedule::PlayNextNoncompletedMatch()
{
    fMatchRoom = 1;
    qint32 best = 0;
    const qint32 rounds = std::min(fMatches.GetRounds(), qint32(MAX_SCHEDULE_ROUNDS));
    for (qint32 room = 1; room <= std::min(fMatches.GetRooms(), qint32(MAX_SCHEDULE_ROOMS)); ++room) {
        qint32 count = 0;
        for (qint32 round = 1; round <= rounds; ++round)
            if (MatchStatusOf(round, room) != msNotStarted)
                ++count;
        if (count > best) {
            best = count;
            fMatchRoom = room;
        }
    }
    if (best == 0) {
        if (gMC)
            gMC->SetMatchStatus(msNotStarted);
        return;
    }
    if (fCtrl.roomTabSet)
        fCtrl.roomTabSet->setCurrentIndex(fMatchRoom - 1);
    for (qint32 round = 1; round <= rounds; ++round) {
        // Rounds without a match in the room are skipped, as the ARM button's next match does.
        if (MatchStatusOf(round, fMatchRoom) == msComplete || fMatches.GetMatch(round, fMatchRoom).teams <= 0)
            continue;
        if (fCtrl.matchListBox && round <= fCtrl.matchListBox->count())
            fCtrl.matchListBox->setCurrentRow(round - 1);
        fMatchRound = round;
        // A round not yet started has no stored sheet to go on from: it starts afresh.
        Play(round, fMatchRoom, MatchStatusOf(round, fMatchRoom) != msNotStarted);
        return;
    }
}

bool TSchedule::SetUpInterruptedMatch(qint32 round, qint32 room)
{
    TScheduleMatch match;
    if (!gMC || !PlayableTeams(round, room, match))
        return false;
    fMatchRoom = room;
    fMatchRound = round;
    if (fCtrl.roomTabSet)
        fCtrl.roomTabSet->setCurrentIndex(room - 1);
    if (fCtrl.matchListBox && round <= fCtrl.matchListBox->count())
        fCtrl.matchListBox->setCurrentRow(round - 1);
    gMC->PlayTournamentMatch(match, round, room, rmResuming, fTeams, fQuizzers);
    return true;
}

void TSchedule::StoreMatchInProgress()
{
    if (!gMC || !gSSs || !gSS || !gMC->GetTournamentMode() || gMC->GetMatchStatus() != msInProgress ||
        gSS->GetTotalEvents() < 1)
        return;
    gSSs->TransferCurrentScoresheetToStoredEvents(gMC->GetTournamentRound(), gMC->GetTournamentRoom());
    gSSs->SaveToFile();
    gSS->DeleteResumeFile();
}

void TSchedule::PlayMatchClick()
{
    const qint32 round = SelectedRound();
    if (round == 0 || !gMC)
        return; // no row, no match
    StoreMatchInProgress();
    fMatchRound = round;
    fMatchRoom = SelectedRoom();
    const TMatchStatus status = MatchStatusOf(fMatchRound, fMatchRoom);
    gMC->SetMatchStatus(status);
    Play(fMatchRound, fMatchRoom, status != msNotStarted);
    ShowRoundsForRoom();
}

bool TSchedule::PlayableTeams(qint32 round, qint32 room, TScheduleMatch& match) const
{
    const TScheduleMatch& cell = fMatches.GetMatch(round, room);
    match = cell;
    match.teamID = decltype(match.teamID)::Filled(-1);
    match.teams = 0;
    for (int k = 1; k <= MAX_TEAMS_IN_SCHEDULE_MATCH; ++k) {
        const qint32 id = cell.teamID[k];
        if (id == -1)
            continue; // an empty position
        if (id <= 0 || GetTeamNumFromID(id) < 0) {
            TDialogs::MessageDlg(QStringLiteral("The match of round %1 in room %2 names a team that is not in the "
                                                "tournament (%3). Place its teams again before playing it.")
                                     .arg(round)
                                     .arg(room)
                                     .arg(id),
                                 mtWarning, mbOK);
            return false;
        }
        match.teamID[++match.teams] = id;
    }
    return match.teams > 0;
}

void TSchedule::Play(qint32 round, qint32 room, bool resuming)
{
    TScheduleMatch match;
    if (!gMC || !PlayableTeams(round, room, match))
        return;
    gMC->PlayTournamentMatch(match, round, room, resuming ? rmResuming : rmNewMatch, fTeams, fQuizzers);
    if (!resuming || !gSSs || !gMC->GetTournamentMode() || gMC->GetTournamentRound() != round ||
        gMC->GetTournamentRoom() != room)
        return;
    // The stored scoresheet becomes the current one and the match goes on from its last event: its
    // question, its seats and ranks, and whatever the question still waited for (a bonus, the next
    // jumper), as after the resume offer.
    gSSs->TransferStoredEventsToCurrentScoresheet(round, room);
    gMC->ResumeMatch();
}

qint32 TSchedule::GetRoomOfSchedule() const
{
    qint32 best = 0;
    qint32 winner = 0;
    const qint32 rounds = std::min(fMatches.GetRounds(), qint32(MAX_SCHEDULE_ROUNDS));
    for (qint32 room = 1; room <= std::min(fMatches.GetRooms(), qint32(MAX_SCHEDULE_ROOMS)); ++room) {
        qint32 count = 0;
        for (qint32 round = 1; round <= rounds; ++round)
            if (MatchStatusOf(round, room) == msComplete)
                ++count;
        if (count > best) {
            best = count;
            winner = room;
        }
    }
    return winner;
}

QString TSchedule::ReminderText(const QTime& thisTime, const QTime& nextTime, bool& behind) const
{
    const QTime now = fClock();
    const TMatchStatus status = MatchStatusOf(fMatchRound, SelectedRoom());
    const QTime& mark = status == msNotStarted ? thisTime : nextTime;
    behind = now > mark;
    if (behind)
        return Span(QStringLiteral("Running behind ("), mark.secsTo(now), QStringLiteral(")"));
    return Span(status == msNotStarted ? QStringLiteral("Round starts in ") : QStringLiteral("Next round in "),
                now.secsTo(mark));
}

QString TSchedule::GetNextMatchStr(QLabel* label) const
{
    if (!label)
        return QString();
    if (fCtrlShowMatchReminder && !fCtrlShowMatchReminder->isChecked()) {
        label->hide();
        return label->text();
    }
    const TColor previous = LabelColor(label);
    TColor color = kReminderGrey;
    const QTableWidget* grid = fCtrl.matchTimesGrid;
    const QString thisTime = Cell(grid, fMatchRound, MATCHTIMES_COLUMN_TIME);
    const QString nextTime = Cell(grid, fMatchRound + 1, MATCHTIMES_COLUMN_TIME);
    if (thisTime.isEmpty() || nextTime.isEmpty()) {
        label->hide();
        SetLabelColor(label, color);
        return label->text();
    }
    label->show();
    QString text;
    if (fMatchRound >= fMatches.GetRounds())
        text = QStringLiteral("Final round");
    else if (Cell(grid, fMatchRound, MATCHTIMES_COLUMN_DATE) != Cell(grid, fMatchRound + 1, MATCHTIMES_COLUMN_DATE))
        text = QStringLiteral("Final round of day");
    else {
        bool behind = false;
        text = ReminderText(ParseGridTime(thisTime), ParseGridTime(nextTime), behind);
        if (behind)
            color = previous == kReminderGrey ? kReminderRed : kReminderGrey; // blinks at the call rate
    }
    SetLabelColor(label, color);
    return text;
}

void TSchedule::ExportFile(const QString& source, const QString& target, QStringList& failed) const
{
    if (!QFileInfo::exists(fAppDir + source))
        return; // nothing of this kind yet
    const QFileInfo to(target);
    QString reason;
    if (!CopyFileSafely(fAppDir, source, to.absolutePath() + QLatin1Char('/'), to.fileName(), &reason))
        failed << to.fileName() + QStringLiteral(": ") + reason;
}

void TSchedule::XMLExportResultsOnClick()
{
    const QString name = fCtrlScheduleXMLCombo ? fCtrlScheduleXMLCombo->currentText() : QString();
    const QString proposed = name + QStringLiteral("-%1").arg(GetRoomOfSchedule(), 3, 10, QLatin1Char('0'));
    QString path = TDialogs::GetSaveFileName(QStringLiteral("Export Results"), proposed,
                                             QStringLiteral("Results files (*.results)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".results");
    if (!path.isEmpty() && IsSafeFileName(name)) {
        QStringList failed;
        ExportFile(QStringLiteral("Schedules/") + name + QStringLiteral(".results"), path, failed);
        ExportFile(QStringLiteral("Schedules/") + name + QStringLiteral(".results.xml"), path + QStringLiteral(".xml"),
                   failed);
        if (!failed.isEmpty())
            TDialogs::MessageDlg(QStringLiteral("Not exported:\r") + failed.join(QLatin1Char('\r')), mtWarning, mbOK);
    }
    if (gSound)
        gSound->Play(QStringLiteral("shutter.wav"));
}

void TSchedule::UpdateMatchStatusInSchedule()
{
    if (fCtrl.roomsSpin)
        fMatches.SetRooms(fCtrl.roomsSpin->value());
    if (fCtrlScheduleXMLCombo)
        SaveToXML(fCtrlScheduleXMLCombo->currentText(), fCtrl.matchTimesGrid);
}

QString TSchedule::MatchStatusColumn(int round, int room) const
{
    switch (MatchStatusOf(round, room)) {
    case msInProgress: return QStringLiteral("STARTED");
    case msComplete: return QStringLiteral("COMPLETE");
    default: return QStringLiteral("");
    }
}

// Another schedule ends the tournament of the one before: its match in progress is kept first.
void TSchedule::BeforeListedScheduleLoads(const QString& name)
{
    if (!gMC || name == gMC->GetTournamentName())
        return;
    if (gMC->GetTournamentMode() && gMC->GetMatchStatus() == msInProgress && gSSs)
        gSSs->TransferCurrentScoresheetToStoredEvents(gMC->GetTournamentRound(), gMC->GetTournamentRoom());
    gMC->SetTournamentMode(false);
    gMC->SetTournamentName(name);
    gMC->StartSingleMatch();
}

void TSchedule::AfterScheduleListChange(bool loaded, const QString& name)
{
    if (!gSSs)
        return;
    if (fCtrl.roomsSpin)
        gSSs->SetRooms(fCtrl.roomsSpin->value());
    if (fCtrl.roundsSpin)
        gSSs->SetRounds(fCtrl.roundsSpin->value());
    if (!loaded || name == kNewScheduleFile)
        return;
    try {
        gSSs->LoadOrCreate(TScoresheets::StoreFileName(name));
    } catch (const EPelloraError& e) {
        TDialogs::MessageDlg(QString::fromUtf8(e.what()), mtWarning, mbOK);
    }
}

void TSchedule::RoomsChanged(qint32 rooms)
{
    if (gSSs)
        gSSs->SetRooms(rooms);
}

void TSchedule::RoundsChanged(qint32 rounds)
{
    if (gSSs)
        gSSs->SetRounds(rounds);
}
