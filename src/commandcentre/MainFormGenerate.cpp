#include "commandcentre/BracketFrm.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/Schedule.h"
#include "platform/Dialogs.h"
#include "tournament/QuizSchedule.h"
#include <QCheckBox>
#include <QSpinBox>
#include <algorithm>
#include <vector>

namespace Tessarine {

namespace {

// Divisions that play in the same rooms: a sharing division with those that share with it, or
// every division that uses all available rooms.
struct TRoomGroup
{
    std::vector<int> brackets;
    qint32 rooms = 0;
};

} // namespace

bool TMainForm::BracketsReadyToGenerate() const
{
    const int k = ui_ScheduleTotalBracketsSpin->value();
    for (int b = 1; b <= k; ++b)
        if (bf[std::size_t(b)]->totalTeams() < bf[std::size_t(b)]->teamsPerMatch()) {
            TDialogs::MessageDlg(QStringLiteral("Divisions must have enough teams for at least one match. Please drag "
                                                "teams from the UNASSIGNED TEAMS list into the TEAMS IN DIVISION "
                                                "list, then try again."),
                                 mtInformation, mbOK, QStringLiteral("Information"));
            return false;
        }
    for (int b = 1; b <= k; ++b)
        if (!bf[std::size_t(b)]->SharingOK()) {
            TDialogs::MessageDlg(QStringLiteral("Divisions with room sharing must have at least one division checked "
                                                "with which to share rooms. Make your sharing selections in the Room "
                                                "Use dropdown box for each division that shares rooms."),
                                 mtInformation, mbOK, QStringLiteral("Information"));
            return false;
        }
    return true;
}

// A division whose round robin gives its first team no matches (three or four teams a match)
// cannot be repeated up to a fixed count, so it keeps its single round robin.
void TMainForm::GenerateDivision(int bracket, bool useAbbreviations)
{
    TBracketFrm* frame = bf[std::size_t(bracket)];
    frame->FillTeamsFromTournament(gSchedule->GetTeams());
    frame->CreatePerfectRoundRobin();
    const qint32 p = frame->quizSchedule().TotalMatchesForTeam(1);
    if (frame->FixedMatchesSelected() && p > 0 && frame->FixedMatches() > p) {
        const qint32 f = frame->FixedMatches();
        frame->MultipleRoundRobins(f / p + (f % p > 0 ? 1 : 0));
    }
    frame->RemoveExtraMatchesForMatchLimiting();
    frame->quizSchedule().CollectStatistics();
    frame->ShowDivisionSchedule(useAbbreviations);
}

void TMainForm::ui_ScheduleGenerateBTNClick()
{
    if (!BracketsReadyToGenerate())
        return;
    const int k = ui_ScheduleTotalBracketsSpin->value();
    const qint32 totalRooms = ui_ScheduleTotalRoomsSpin->value();
    const bool useAbbreviations = ui_ScheduleUseTeamnameAbbreviationsCB->isChecked();
    for (int b = 1; b <= k; ++b)
        GenerateDivision(b, useAbbreviations);

    std::vector<TRoomGroup> groups;
    std::vector<bool> grouped(std::size_t(k) + 1, false);
    int useAllGroup = -1;
    qint32 sharedRooms = 0;
    for (int b = 1; b <= k; ++b) {
        if (grouped[std::size_t(b)])
            continue;
        TRoomGroup group;
        group.brackets.push_back(b);
        grouped[std::size_t(b)] = true;
        const bool sharing = bf[std::size_t(b)]->SharesSubsetOfRooms();
        for (int c = b + 1; c <= k; ++c) {
            const bool joins = sharing ? bf[std::size_t(c)]->IsRoomSharedWithBracket(b)
                                       : !bf[std::size_t(c)]->SharesSubsetOfRooms();
            if (joins && !grouped[std::size_t(c)]) {
                group.brackets.push_back(c);
                grouped[std::size_t(c)] = true;
            }
        }
        if (sharing) {
            group.rooms = bf[std::size_t(b)]->GetSharedRooms();
            sharedRooms += group.rooms;
        } else {
            useAllGroup = int(groups.size());
        }
        groups.push_back(group);
    }
    // The divisions that use all rooms get what the sharing groups leave, at least one room.
    if (useAllGroup >= 0)
        groups[std::size_t(useAllGroup)].rooms = std::max<qint32>(1, totalRooms - sharedRooms);

    TQuizSchedule complete;
    for (const TRoomGroup& group : groups) {
        TQuizSchedule merged;
        for (int b : group.brackets)
            merged.MergeWithSchedule(bf[std::size_t(b)]->quizSchedule());
        merged.FitMatchesInAvailableRooms(group.rooms);
        complete.MergeWithSchedule(merged);
    }
    for (int b = 1; b <= k; ++b)
        bf[std::size_t(b)]->ShowCompleteSchedule(complete, useAbbreviations);
    gSchedule->TransferGeneratedSchedule(complete);
    gSchedule->SetDirtyBit(true);
}

} // namespace Tessarine
