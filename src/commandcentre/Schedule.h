#pragma once
#include "commandcentre/BracketFrameView.h"
#include "tournament/BaseSchedule.h"

class QSpinBox;
class QTabWidget;

namespace Tessarine {

// The command centre's schedule: the editor of the base class linked to the nine bracket pages.
// It shows as many pages as there are divisions, keeps the pages' lists of other divisions and
// their shared-room limits in step with the bracket and room totals, fills the pages from a
// loaded schedule, follows the participant editor's team changes on every page, and takes a
// generated schedule into the match table.
class TSchedule : public TBaseSchedule
{
public:
    // bracketsPager: page i (0-based) shows frame i + 1; bracketsTotal 1..9, bracketsRooms 1..99.
    TSchedule(const QString& appDir, const TScheduleControls& controls, QTabWidget* bracketsPager,
              QSpinBox* bracketsTotal, QSpinBox* bracketsRooms);

    void LinkBracketFrames(const TBracketFrames& frames) { bf = frames; }

    void BracketsTotalSpinChange();
    void BracketsRoomsSpinChange();

    void EnableMatchButtons() override;
    void SetupBracketsFromLoadedSchedule() override;
    void AddTeamToBrackets(const QString& teamName) override;
    void UpdateTeamInBrackets(const QString& oldName, const QString& newName) override;
    void SetupBracketsGUI() override;
    void DeleteTeamFromBrackets(const QString& teamName) override;
    void TransferGeneratedSchedule(const TQuizSchedule& generatedSchedule) override;

private:
    TBracketFrameView* Frame(int division) const { return bf[std::size_t(division)]; }
    void HideBracketPage(int division, qint32 oldTotal);
    void ShowBracketPage(int division, qint32 oldTotal);
    void SetPageCaption(int division, const QString& caption);
    static qint32 PlacedTeams(const TScheduleMatch& match);

    TBracketFrames bf{};
    QTabWidget* fCtrlBracketsPager = nullptr;
};

extern TSchedule* gSchedule; // created by the main window

} // namespace Tessarine
