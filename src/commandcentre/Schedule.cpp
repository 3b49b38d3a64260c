#include "commandcentre/Schedule.h"
#include "tournament/QuizSchedule.h"
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace Tessarine {

TSchedule* gSchedule = nullptr;

TSchedule::TSchedule(const QString& appDir, const TScheduleControls& controls, QTabWidget* bracketsPager,
                     QSpinBox* bracketsTotal, QSpinBox* bracketsRooms)
    : TBaseSchedule(appDir, controls), fCtrlBracketsPager(bracketsPager)
{
    fCtrlBracketsTotalSpin = bracketsTotal;
    fCtrlBracketsRoomsSpin = bracketsRooms;
    if (bracketsTotal)
        connect(bracketsTotal, &QSpinBox::valueChanged, this, [this] { BracketsTotalSpinChange(); });
    if (bracketsRooms)
        connect(bracketsRooms, &QSpinBox::valueChanged, this, [this] { BracketsRoomsSpinChange(); });
}

void TSchedule::SetPageCaption(int division, const QString& caption)
{
    if (fCtrlBracketsPager)
        fCtrlBracketsPager->setTabText(division - 1, caption);
}

void TSchedule::BracketsTotalSpinChange()
{
    if (fLoading || !fCtrlBracketsTotalSpin)
        return;
    const qint32 shown = fCtrlBracketsTotalSpin->value();
    const qint32 oldTotal = fDivisions.GetTotal();
    for (int division = 1; division <= MAX_TOURNEY_DIVISIONS; ++division) {
        if (division > shown)
            HideBracketPage(division, oldTotal);
        else
            ShowBracketPage(division, oldTotal);
    }
    fDivisions.SetTotal(shown);
    if (fCtrlBracketsPager)
        fCtrlBracketsPager->setCurrentIndex(0);
}

// The page goes and its teams become unplaced, in the model as on the pages still shown: left in
// a division that no longer counts, they would be in no shown list once the schedule is read
// again. The page lets go of them too, so that a later change does not offer them twice.
void TSchedule::HideBracketPage(int division, qint32 oldTotal)
{
    const int page = division - 1;
    if (fCtrlBracketsPager && fCtrlBracketsPager->isTabVisible(page)) {
        if (Frame(1))
            Frame(1)->UncheckLastShareEntry();
        for (int other = 1; other < division; ++other)
            if (Frame(other))
                Frame(other)->DeleteLastShareEntry();
    }
    if (fCtrlBracketsPager)
        fCtrlBracketsPager->setTabVisible(page, false);
    if (!Frame(division))
        return;
    const QStringList teams = Frame(division)->BracketTeams();
    // Only the pages that stay shown take them (the count is always below the old total here).
    const qint32 shown = std::min<qint32>(fCtrlBracketsTotalSpin->value(), oldTotal - 1);
    for (int other = 1; other <= shown; ++other)
        if (Frame(other))
            for (const QString& team : teams)
                Frame(other)->AddTeam(team);
    for (const QString& team : teams)
        fTeams.SetDivisionFromName(-1, team);
    if (!teams.isEmpty()) {
        Frame(division)->ClearTeamLists();
        Frame(division)->UpdateAvailableTeamsCount();
        Frame(division)->UpdateTeamsInBracketCount();
    }
}

void TSchedule::ShowBracketPage(int division, qint32 oldTotal)
{
    TBracketFrameView* frame = Frame(division);
    if (division > oldTotal && frame) {
        frame->SetNotifyObservers(false);
        frame->SetToDefaults();
        const QString name = frame->GetName();
        fDivisions.GetDivisionPtr(division)->fName = name;
        SetPageCaption(division, name);
        if (Frame(1))
            for (const QString& team : Frame(1)->UnplacedTeams())
                frame->AddTeam(team);
        // Every page shown before this one, including those this same change added: a spin typed
        // from 1 to 3 must still let divisions 2 and 3 share with each other.
        for (int existing = 1; existing < division; ++existing) {
            if (!Frame(existing))
                continue;
            Frame(existing)->AddShareEntry(name);
            frame->AddShareEntry(Frame(existing)->GetName());
        }
        frame->SetNotifyObservers(true);
    }
    if (fCtrlBracketsPager)
        fCtrlBracketsPager->setTabVisible(division - 1, true);
}

void TSchedule::BracketsRoomsSpinChange()
{
    if (!fCtrlBracketsRoomsSpin)
        return;
    const qint32 rooms = fCtrlBracketsRoomsSpin->value();
    for (int division = 1; division <= std::min<qint32>(fDivisions.GetTotal(), MAX_TOURNEY_DIVISIONS); ++division) {
        TBracketFrameView* frame = Frame(division);
        if (!frame)
            continue;
        const bool notify = frame->GetNotifyObservers();
        frame->SetNotifyObservers(false);
        if (frame->GetSharedRooms() > rooms)
            frame->SetSharedRooms(rooms);
        frame->SetSharedRoomsMaximum(rooms);
        frame->SetNotifyObservers(notify);
    }
    if (Frame(1))
        Frame(1)->NotifyBracketChanged();
}

qint32 TSchedule::PlacedTeams(const TScheduleMatch& match)
{
    return qint32(std::count_if(match.teamID.begin(), match.teamID.end(), [](qint32 id) { return id != -1; }));
}

void TSchedule::EnableMatchButtons()
{
    QListWidget* list = fCtrl.assignTeamsListBox;
    if (!list)
        return;
    list->clear();
    const int round = fCtrl.matchListBox ? fCtrl.matchListBox->currentRow() + 1 : 0;
    const int room = fCtrl.roomTabSet ? fCtrl.roomTabSet->currentIndex() + 1 : 0;
    const qint32 perMatch = fCtrl.teamsPerMatchSpin ? fCtrl.teamsPerMatchSpin->value() : 0;
    // Without a selected match there is nothing to fill: the list stays empty.
    const bool selected = round >= 1 && round <= MAX_SCHEDULE_ROUNDS && room >= 1 && room <= MAX_SCHEDULE_ROOMS;
    if (selected && PlacedTeams(fMatches.GetMatch(round, room)) < perMatch)
        for (int slot = 1; slot <= fTeams.GetTotal(); ++slot) {
            const TTourneyTeam& team = fTeams.GetTeam(slot);
            if (!TeamInRound(team.fID, round))
                list->addItem(team.fName);
        }
    if (!fCtrl.assignTeamsGB)
        return;
    if (fTeams.GetTotal() == 0)
        fCtrl.assignTeamsGB->setTitle(QStringLiteral("Create teams first."));
    else if (list->count() > 0)
        fCtrl.assignTeamsGB->setTitle(QStringLiteral("Available (%1). Drag into match.").arg(list->count()));
    else
        fCtrl.assignTeamsGB->setTitle(QStringLiteral("Match full."));
}

void TSchedule::SetupBracketsFromLoadedSchedule()
{
    for (int division = 1; division <= MAX_TOURNEY_DIVISIONS; ++division) {
        TBracketFrameView* frame = Frame(division);
        if (!frame)
            continue;
        frame->ClearTeamLists();
        for (int slot = 1; slot <= fTeams.GetTotal(); ++slot) {
            const TTourneyTeam& team = fTeams.GetTeam(slot);
            if (team.fDivisionID == -1)
                frame->AddTeam(team.fName);
            else if (team.fDivisionID == division)
                frame->AppendBracketTeam(team.fName);
        }
        frame->UpdateAvailableTeamsCount();
        frame->UpdateTeamsInBracketCount();
    }
}

void TSchedule::AddTeamToBrackets(const QString& teamName)
{
    for (int division = 1; division <= MAX_TOURNEY_DIVISIONS; ++division)
        if (Frame(division))
            Frame(division)->AddTeam(teamName);
}

void TSchedule::UpdateTeamInBrackets(const QString& oldName, const QString& newName)
{
    for (int division = 1; division <= MAX_TOURNEY_DIVISIONS; ++division)
        if (Frame(division))
            Frame(division)->UpdateTeam(oldName, newName);
}

void TSchedule::DeleteTeamFromBrackets(const QString& teamName)
{
    for (int division = 1; division <= MAX_TOURNEY_DIVISIONS; ++division)
        if (Frame(division))
            Frame(division)->DeleteTeam(teamName);
}

void TSchedule::SetupBracketsGUI()
{
    if (fCtrlBracketsPager)
        for (int page = 1; page < MAX_TOURNEY_DIVISIONS; ++page)
            fCtrlBracketsPager->setTabVisible(page, false);
    if (fDivisions.GetTotal() == 0) {
        if (!Frame(1))
            return;
        Frame(1)->SetToDefaults();
        fDivisions.SetTotal(1);
        Frame(1)->GetInfo(*fDivisions.GetDivisionPtr(1));
        SetPageCaption(1, Frame(1)->GetName());
        if (fCtrlBracketsPager)
            fCtrlBracketsPager->setTabVisible(0, true);
        return;
    }
    for (int division = 1; division <= fDivisions.GetTotal(); ++division) {
        SetPageCaption(division, fDivisions.GetDivision(division).fName);
        if (fCtrlBracketsPager)
            fCtrlBracketsPager->setTabVisible(division - 1, true);
        if (Frame(division))
            Frame(division)->SetInfo(fDivisions);
    }
}

// A slot of the generated schedule without a match stays an empty cell (no teams, identifiers
// -1), so the schedule file and the rooms see no match there.
void TSchedule::TransferGeneratedSchedule(const TQuizSchedule& generatedSchedule)
{
    fMatches.ClearScheduleMatches();
    fMatches.SetRounds(generatedSchedule.Rounds());
    fMatches.SetRooms(generatedSchedule.Rooms());
    const qint32 perMatch = std::clamp<qint32>(generatedSchedule.TeamsInMatch(), 0, MAX_TEAMS_IN_SCHEDULE_MATCH);
    if (fCtrl.roomsSpin)
        fCtrl.roomsSpin->setValue(generatedSchedule.Rooms());
    if (fCtrl.roundsSpin)
        fCtrl.roundsSpin->setValue(generatedSchedule.Rounds());
    if (fCtrl.teamsPerMatchSpin)
        fCtrl.teamsPerMatchSpin->setValue(generatedSchedule.TeamsInMatch());
    for (int round = 1; round <= fMatches.GetRounds(); ++round)
        for (int room = 1; room <= fMatches.GetRooms(); ++room) {
            const TMatch& generated = generatedSchedule.SlotAt(round, room);
            if (generated.IsEmpty())
                continue;
            TScheduleMatch& cell = fMatches.GetMatch(round, room);
            cell.teams = perMatch;
            for (int position = 1; position <= perMatch; ++position)
                cell.teamID[position] = generated.g[std::size_t(position)];
        }
    ShowRoundsForRoom();
}

} // namespace Tessarine
