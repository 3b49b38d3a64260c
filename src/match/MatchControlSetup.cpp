// Starting a single match, resetting the scoreboard, seating and unseating quizzers, team swaps.
#include "match/MatchControl.h"
#include "match/QuizAtAGlance.h"
#include "platform/Dialogs.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "tournament/ScheduleMatch.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {
constexpr int BENCH_INSERT_INDEX = 5;
constexpr qint8 SEAT_REMOVED = -1; // stored as 255

qint32 TagOf(const QWidget* control)
{
    return control ? control->property("tag").toInt() : 0;
}

QTreeWidgetItem* CopyRow(const QTreeWidgetItem* row)
{
    auto* copy = new QTreeWidgetItem;
    for (int c = 0; c <= sublistID; ++c) {
        copy->setText(c, row->text(c));
        copy->setTextAlignment(c, Qt::Alignment(row->textAlignment(c)));
    }
    return copy;
}

// The quizzer's row leaves the active list for the bench, where it goes in near the top.
void MoveRowToBench(QTreeWidget* active, QTreeWidget* bench, qint32 id)
{
    if (QTreeWidgetItem* row = TMatchControl::ListRowOfQuizzer(active, id)) {
        bench->insertTopLevelItem(qMin(BENCH_INSERT_INDEX, bench->topLevelItemCount()), CopyRow(row));
        delete active->takeTopLevelItem(active->indexOfTopLevelItem(row));
    }
}
} // namespace

// A list or picture keeps the tag of the team it was made for and moves with that team when teams
// swap places: its team is found where that team ID sits now. (The sheet's map runs from place to
// team ID; reading it the other way round is right for a pair swapped, wrong for three in a cycle.)
qint32 TMatchControl::TeamOfListTag(const QWidget* control) const
{
    return PlaceOfTeam(TagOf(control) / 10);
}

qint32 TMatchControl::PlaceOfTeam(qint32 teamID) const
{
    return gSS->PlaceOfTeam(teamID);
}

void TMatchControl::Reset()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        SetTeamName(t, QStringLiteral("Team Name"));
        SetTeamScore(t, 0);
        SetTeamEFT(t);
        if (QLabel* place = Visual(t).teamPlace)
            place->hide();
        if (gSeats)
            gSeats->GetSeats(t).Clear();
        if (Visual(t).activeList)
            ConfigureQuizzerList(Visual(t).activeList, 0xC0C0C0);
        if (Visual(t).benchList)
            ConfigureQuizzerList(Visual(t).benchList, TEAMLIST_BENCH_COLOR);
    }
    if (fpQuestionNumber)
        fpQuestionNumber->setText(QStringLiteral("1"));
    fLastQuestionNumber = 1;
    HideRulingPanel();
    if (!gRules->generalMatchRegulatedByQuestions()) {
        fPeriodClockResetValue = gRules->generalMatchPeriodDuration();
        gRules->SetCurrentPeriod(1);
        SetPeriodClock(gRules->generalMatchPeriodDuration(), false);
    } else {
        SetPeriodClock(-1, false);
    }
    if (gSeats)
        gSeats->ClearOrderLabels();
}

// Clears the sheet for a new match of the given teams and sets every team's starting score.
void TMatchControl::ResetTeamsOfSheet(qint32 teams)
{
    gSS->SetTotalTeams(teams);
    gSS->Clear();
    // A fresh sheet must never replace the resume file of a match about to be taken up again.
    fResumeFileEvents = 0;
    gSeats->ClearSeats();
    if (gJumpseats)
        gJumpseats->SetTotalTeams(teams);
    gRules->ResetToBeginningOfMatch(teams);
    gRules->setCurrentQuestionIndex(gRules->FirstQuestionIndex()); // a one-team match too
    if (gQuizAtAGlance)
        gQuizAtAGlance->Clear();
    for (qint32 t = 1; t <= teams; ++t) {
        TTeam& team = gSS->GetTeam(t);
        team.Clear();
        if (gRules->generalMatchMayStartWithNonzeroTeamScores())
            team.SetScore(qint16(gRules->generalDefaultStartScore()));
    }
}

// A match the rule set cannot play is refused before anything is recorded.
bool TMatchControl::RuleSetCanPlay(qint32 teams)
{
    const QString errors = gRules->ErrorsInRuleSetForMatch(teams);
    if (errors.isEmpty())
        return true;
    TDialogs::MessageDlg(errors, mtWarning, mbOK);
    return false;
}

void TMatchControl::OnClickSingleMatchReset(bool fromButton)
{
    if (!RuleSetCanPlay(fpSingleMatchTeamsInMatch ? fpSingleMatchTeamsInMatch->value() : 2))
        return;
    if (fInitialized && fTournamentMode && gSS->ResumeFileExists()) {
        if (gSSs)
            gSSs->TransferCurrentScoresheetToStoredEvents(fTournamentRound, fTournamentRoom);
        gSS->DeleteResumeFile();
    }
    if (fInitialized)
        fTournamentMode = false;
    if (fpQuestionTournamentName)
        fpQuestionTournamentName->hide();
    if (fpNextMatchTimer)
        fpNextMatchTimer->stop();
    if (fpClockNextMatch)
        fpClockNextMatch->hide();
    UnswapAllTeams();
    Reset();
    const qint32 teams = fpSingleMatchTeamsInMatch ? fpSingleMatchTeamsInMatch->value() : 2;
    ResetTeamsOfSheet(teams);
    gSS->SetRoom(1);
    gSS->SetRound(1);
    if (gJumpseats && fpSingleMatchSeatedQuizzers)
        gJumpseats->SetSeatsPerTeam(fpSingleMatchSeatedQuizzers->value());
    for (qint32 t = 1; t <= teams; ++t) {
        TTeam& team = gSS->GetTeam(t);
        const TSingleMatch& entries = fSingleMatches[size_t(t - 1)];
        team.SetName(entries.teamName ? entries.teamName->text() : QStringLiteral("Team %1").arg(t));
        team.SetTeamNum(qint8(t));
        team.SetGUID(t);
        team.SetIDm(qint8(t));
        for (const TSingleMatchQuizzer& q : entries.quizzer)
            if (q.name && !q.name->text().isEmpty())
                team.AddQuizzer(-1, q.name->text(), QString(),
                                !q.male || q.male->isChecked() ? genderMale : genderFemale);
        AddTeam(t, false);
        team.ResetQsLeftToSit();
        team.SetTimeoutsLeft(quint8(gRules->GetGeneralTimeoutsAllowedPerTeam()));
    }
    DistributeComponents();
    UpdateScoreBoard();
    if (fpSingleMatchSeatQuizzers && fpSingleMatchSeatQuizzers->isChecked()) {
        SingleMatchSeatQuizzers();
        SetArmedState(gRules->generalTeamsHaveCaptain() ? asAwaitingCaptain : asUnarmed);
    }
    if (fromButton)
        ShowScoreboardPage();
    if (fInitialized) {
        fMatchStatus = msInProgress;
        fWindowHooks->SaveINIFile();
        gSS->SaveResumeFile();
    }
}

void TMatchControl::ShowScoreboardPage()
{
    if (fpMainPager && fpPageScoreboard)
        fpMainPager->setCurrentWidget(fpPageScoreboard);
}

void TMatchControl::AddTeam(qint32 teamNum, bool sorted)
{
    const TTeam& team = gSS->GetTeam(teamNum);
    SetTeamName(teamNum, team.GetName());
    TTeamVisualControls& visual = Visual(teamNum);
    if (visual.activeList)
        ConfigureQuizzerList(visual.activeList, visual.scorePanel ? visual.scorePanel->GetColor() : 0xFFFFFF);
    QTreeWidget* bench = visual.benchList;
    if (!bench)
        return;
    ConfigureQuizzerList(bench, TEAMLIST_BENCH_COLOR);
    bench->setSortingEnabled(sorted);
    if (sorted)
        bench->sortByColumn(sublistName, Qt::AscendingOrder);
    for (qint32 q = 1; q <= team.GetTotalQuizzers(); ++q) {
        auto* row = new QTreeWidgetItem(
            {team.GetQuizzer(q).GetFullName(), QStringLiteral("0"), QStringLiteral("0"), QString::number(q)});
        row->setTextAlignment(sublistScore, Qt::AlignRight);
        row->setTextAlignment(sublistErrors, Qt::AlignRight);
        bench->addTopLevelItem(row);
    }
    bench->setGeometry(bench->x(), 0, bench->width(), team.GetTotalQuizzers() * fWorkingTeamlistMemberHeight + 2);
    bench->setVisible(team.GetTotalQuizzers() > 0);
}

void TMatchControl::SwapTeams(qint32 team1, qint32 team2, TSwapType mode, TEventRecordMode recordMode)
{
    if (team1 == team2)
        return;
    gSeats->SwapSeats(team1, team2);
    std::swap(Visual(team1), Visual(team2));
    QWidget* panel1 = Visual(team1).teamPanel;
    QWidget* panel2 = Visual(team2).teamPanel;
    if (panel1 && panel2) {
        const int left1 = panel1->x();
        panel1->move(panel2->x(), panel1->y());
        panel2->move(left1, panel2->y());
    }
    if (mode == stUnswap)
        return;
    // Before the first event the swap is part of the match start: the teams just sat down so.
    if (gSS->GetTotalEvents() == 0 || gSS->LastEvent().GetEventType() == seSwapTeams ||
        recordMode == ermDoNotRecordEvent)
        gSS->AppendSwapTeamsEvent(team1, team2);
    else
        gSS->AddSwapTeamsEvent(team1, team2);
}

void TMatchControl::UnswapTeams(qint32 teamNum1, qint32 teamNum2)
{
    SwapTeams(teamNum1, teamNum2, stUnswap, ermDoNotRecordEvent);
}

// Each pass puts at least one team back in its own slot; repeating until none moves also undoes
// cycles of three and four teams, which a single pass leaves half done.
void TMatchControl::UnswapAllTeams()
{
    if (!gSeats)
        return;
    for (int pass = 0; pass < MAX_TEAMS_SUPPORTED_BY_BOX; ++pass) {
        bool moved = false;
        for (qint32 slot = 1; slot <= MAX_TEAMS_SUPPORTED_BY_BOX; ++slot) {
            const qint32 id = gSeats->GetTeamID(slot);
            if (id != slot && id >= 1 && id <= MAX_TEAMS_SUPPORTED_BY_BOX) {
                SwapTeams(slot, id, stUnswap, ermDoNotRecordEvent);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

void TMatchControl::UnswapTeamsToPreviousEvent()
{
    if (gSS->GetTotalEvents() < 1)
        return;
    const TScoresheetEvent& previous = gSS->PreviousEvent();
    for (int pass = 0; pass < MAX_TEAMS_SUPPORTED_BY_BOX; ++pass) {
        bool moved = false;
        for (qint32 slot = 1; slot <= MAX_TEAMS_SUPPORTED_BY_BOX; ++slot) {
            const qint32 wanted = previous.GetSwappedTeamNum(slot);
            const qint32 current = gSS->GetSwappedTeamNum(slot);
            if (wanted == current)
                continue;
            const qint32 from = PlaceOfTeam(wanted); // where the wanted team sits now
            SwapTeams(slot, from, stUnswap, ermDoNotRecordEvent);
            gSS->AppendSwapTeamsEvent(slot, from);
            moved = true;
        }
        if (!moved)
            return;
    }
}

TQuizzer* TMatchControl::PlaceQuizzer(QLabel* picture, QTreeWidget* list, TEventRecordMode recordMode, bool eligible)
{
    const qint32 team = TeamOfListTag(list);
    fMousedOverTeamNum = team;
    const qint32 seat = TagOf(picture) % 10;
    QTreeWidgetItem* row = list->currentItem();
    const qint32 id = ListRowQuizzerID(row);
    TTeam& sheetTeam = gSS->GetTeamFromSeats(team);
    if (!row || id < 1 || id > sheetTeam.GetTotalQuizzers())
        return nullptr;
    TQuizzer& quizzer = sheetTeam.GetQuizzer(id);
    if (eligible)
        quizzer.ResetQsLeftToSit();
    gSeats->PlaceQuizzer(team, seat, quizzer);
    qint32 left = 0;
    for (qint32 s = 1; s < seat; ++s)
        left += gSeats->GetQuizzerOccupied(team, s) ? 1 : 0;
    QTreeWidget* active = Visual(team).activeList;
    active->insertTopLevelItem(qMin(left, active->topLevelItemCount()), CopyRow(row));
    delete Visual(team).benchList->takeTopLevelItem(Visual(team).benchList->indexOfTopLevelItem(row));
    AdjustListHeightAndPosition(team);
    if (recordMode == ermRecordEvent)
        gSS->AddSubInEvent(team, gSeats->GetTeamID(team), seat, id);
    if (gJumpseats)
        gSeats->SetPadsPerString(gJumpseats->GetPadsPerString());
    return &quizzer;
}

void TMatchControl::RemoveQuizzer(QLabel* picture, QTreeWidget*, TEventRecordMode recordMode, bool eligible)
{
    const qint32 team = TeamOfListTag(picture);
    const qint32 seat = TagOf(picture) % 10;
    fMousedOverTeamNum = team;
    fMousedOverSeat = seat;
    if (!gSeats->GetQuizzerOccupied(team, seat))
        return;
    const qint32 id = gSeats->GetQuizzerID(team, seat);
    QTreeWidget* active = Visual(team).activeList;
    QTreeWidget* bench = Visual(team).benchList;
    MoveRowToBench(active, bench, id);
    AdjustListHeightAndPosition(team);
    TQuizzer& quizzer = gSS->GetQuizzerFromSeats(team, seat);
    quizzer.SetRank(rankQuizzer);
    quizzer.SetSeatNum(SEAT_REMOVED);
    quizzer.ResetQsLeftToSit();
    if (!eligible)
        quizzer.SetQsLeftToSit(gRules->generalSubQuestionsBenchedBeforeReentry());
    if (recordMode == ermRecordEvent)
        gSS->AddSubOutEvent(team, gSeats->GetTeamID(team), seat, id);
    gSeats->RemoveQuizzer(team, seat);
}

void TMatchControl::RemoveQuizzer(QTreeWidget* active, QTreeWidget* bench, TEventRecordMode recordMode, bool eligible)
{
    const qint32 team = TeamOfListTag(active);
    const qint32 id = ListRowQuizzerID(active->currentItem());
    for (qint32 s = 1; s <= gSeats->GetSeats(team).GetTotalSeats(); ++s) {
        if (gSeats->GetQuizzerOccupied(team, s) && gSeats->GetQuizzerID(team, s) == id) {
            RemoveQuizzer(Visual(team).seatImage[size_t(s - 1)], bench, recordMode, eligible);
            return;
        }
    }
}

// Clears the seats before they are filled again from an event (undo, an accepted appeal). Only
// the seats and lists change: the sheet's newest event is the snapshot the seats are filled from,
// and marking its quizzers as taken off would leave nobody to seat.
void TMatchControl::RemoveSeatedQuizzers()
{
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        QTreeWidget* active = Visual(t).activeList;
        QTreeWidget* bench = Visual(t).benchList;
        for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s) {
            if (!gSeats->GetQuizzerOccupied(t, s))
                continue;
            MoveRowToBench(active, bench, gSeats->GetQuizzerID(t, s));
            gSeats->RemoveQuizzer(t, s);
        }
        AdjustListHeightAndPosition(t);
    }
}

void TMatchControl::ReseatQuizzersFromLastEvent()
{
    ReseatQuizzersFromEvent(gSS->LastEvent());
}

void TMatchControl::ReseatQuizzersFromEvent(const TScoresheetEvent& ev)
{
    const qint32 teams = gSS->GetTotalTeams();
    for (qint32 t = 1; t <= teams; ++t)
        for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
            gSeats->SetQuizzerActive(t, s, false);
    const qint32 points = CurrentCorrectValue();
    for (qint32 p = 1; p <= teams; ++p) {
        const TTeam& eventTeam = ev.GetTeamFromSeats(p);
        for (qint32 q = 1; q <= gSS->GetTeamFromSeats(p).GetTotalQuizzers(); ++q) {
            const qint32 seat = eventTeam.GetQuizzer(q).GetSeatNum();
            if (seat < 1 || seat > MAX_SEATS_PER_TEAM)
                continue;
            QTreeWidget* bench = Visual(p).benchList;
            bench->setCurrentItem(ListRowOfQuizzer(bench, q));
            PlaceQuizzer(Visual(p).seatImage[size_t(seat - 1)], bench, ermDoNotRecordEvent, false);
            const bool active = gSeats->GetQuizzerOccupied(p, seat) && eventTeam.IsEligible() &&
                                ev.GetQuizzerFromSeats(p, seat).IsEligible(points);
            if (active) {
                const TQuizzerRank rank = ev.GetQuizzerFromSeats(p, seat).GetRank();
                gSeats->SetQuizzerRank(p, seat, rank);
                gSS->SetQuizzerRankFromSeats(p, seat, rank);
            }
            gSeats->SetQuizzerActive(p, seat, active);
        }
    }
}

// The first n named quizzers of each team sit on seats 1..n.
void TMatchControl::SingleMatchSeatQuizzers()
{
    const qint32 teams = fpSingleMatchTeamsInMatch ? fpSingleMatchTeamsInMatch->value() : gSS->GetTotalTeams();
    const qint32 seated = fpSingleMatchSeatedQuizzers ? fpSingleMatchSeatedQuizzers->value() : MAX_SEATS_PER_TEAM;
    for (qint32 t = 1; t <= teams; ++t) {
        const TTeam& team = gSS->GetTeamFromSeats(t);
        QTreeWidget* bench = Visual(t).benchList;
        qint32 q = 0; // the edits that are filled are the team's quizzers 1, 2, ... in order
        for (qint32 i = 1; i <= seated && i <= MAX_QUIZZERS_ON_TEAM; ++i) {
            const QLineEdit* edit = fSingleMatches[size_t(t - 1)].quizzer[size_t(i - 1)].name;
            if (!edit || edit->text().isEmpty())
                continue;
            ++q;
            if (q > team.GetTotalQuizzers())
                break;
            bench->setCurrentItem(ListRowOfQuizzer(bench, q));
            PlaceQuizzer(Visual(t).seatImage[size_t(i - 1)], bench, ermDoNotRecordEvent, false);
        }
    }
}

void TMatchControl::StartNextMatchDisplay()
{
    SetTournamentName();
    if (fpQuestionTournamentName)
        fpQuestionTournamentName->show();
    if (fpNextMatchTimer)
        fpNextMatchTimer->start();
    if (fpClockNextMatch)
        fpClockNextMatch->show();
}

void TMatchControl::PlayTournamentMatch(const TScheduleMatch& match, qint32 round, qint32 room, TResumeMode resumeMode,
                                        const TTourneyTeams& teams, const TTourneyQuizzers& quizzers)
{
    if (!RuleSetCanPlay(std::clamp(match.teams, 1, MAX_TEAMS_SUPPORTED_BY_BOX)))
        return;
    if (!fTournamentMode)
        gSS->DeleteResumeFile();
    fTournamentMode = true;
    StartNextMatchDisplay();
    UnswapAllTeams();
    Reset();
    const qint32 total = std::clamp(match.teams, 1, MAX_TEAMS_SUPPORTED_BY_BOX);
    ResetTeamsOfSheet(total);
    gSS->SetRoom(room);
    gSS->SetRound(round);
    if (gJumpseats)
        gJumpseats->SetSeatsPerTeam(gRules->generalMaxActiveQuizzers());
    for (qint32 q = 1; q <= total; ++q)
        AddTournamentTeam(q, match.teamID[q], teams, quizzers);
    DistributeComponents();
    UpdateScoreBoard();
    ShowScoreboardPage();
    fTournamentRoom = room;
    fTournamentRound = round;
    if (resumeMode == rmNewMatch || !gSSs || gSSs->GetMatchStatus(round, room) != msComplete)
        fMatchStatus = msInProgress;
    if (resumeMode == rmNewMatch && gSS->ResumeFileExists()) {
        gSS->SaveResumeFile();
        if (gSSs)
            gSSs->TransferCurrentScoresheetToStoredEvents(round, room);
        gSS->DeleteResumeFile();
    }
    fWindowHooks->SaveINIFile();
}

void TMatchControl::AddTournamentTeam(qint32 slot, qint32 teamID, const TTourneyTeams& teams,
                                      const TTourneyQuizzers& quizzers)
{
    TTeam& team = gSS->GetTeam(slot);
    for (qint32 i = 1; i <= teams.GetTotal(); ++i)
        if (teams.GetTeam(i).fID == teamID)
            team.SetName(teams.GetTeam(i).fName);
    team.SetTeamNum(qint8(slot));
    team.SetIDm(qint8(slot));
    team.SetGUID(teamID);
    QStringList leftOut;
    for (qint32 i = 1; i <= quizzers.GetTotal(); ++i) {
        const TTourneyQuizzer& quizzer = quizzers.GetQuizzer(i);
        if (quizzer.fTeamID != teamID)
            continue;
        const QString name = quizzer.fFN + QLatin1Char(' ') + quizzer.fLN;
        if (team.GetTotalQuizzers() >= MAX_QUIZZERS_ON_TEAM) {
            leftOut.append(name);
            continue;
        }
        team.AddQuizzer(quizzer.fID, name, QString(), quizzer.fMale ? genderMale : genderFemale);
    }
    if (!leftOut.isEmpty())
        gSS->SetAlert(gSS->GetAlert() + QStringLiteral("Only %1 quizzers fit a team; left off %2: %3. ")
                                            .arg(MAX_QUIZZERS_ON_TEAM)
                                            .arg(team.GetName(), leftOut.join(QStringLiteral(", "))));
    AddTeam(slot, false);
    team.ResetQsLeftToSit();
    team.SetTimeoutsLeft(quint8(gRules->GetGeneralTimeoutsAllowedPerTeam()));
}
