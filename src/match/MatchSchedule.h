#pragma once
#include "common/Constants.h"
#include "tournament/BaseSchedule.h"
#include <QTime>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The Play button's modes; they equal the stored match's state.
enum TPlayButtonMode : quint8 { pbmPlay, pbmResume, pbmReview };

inline constexpr std::array<const char*, 3> msArray = {"PLAY selected match", "RESUME selected match",
                                                       "REVIEW selected match"};

// The match program's schedule: the editor of the base class turned into play. It decides which
// scheduled match the room plays next, starts, resumes or reviews the selected match through the
// match engine, keeps the Play button and the assignable teams in step with the selection,
// counts down to the next round, tells which room this computer plays and exports its results.
// It lives in the match library because it drives the engine; the command centre has its own.
class TSchedule : public TBaseSchedule
{
public:
    using TClock = std::function<QTime()>;

    TSchedule(const QString& appDir, const TScheduleControls& controls, QPushButton* exportResultsBtn,
              QCheckBox* showMatchReminder, QPushButton* playMatchBtn);

    void EnableMatchButtons() override;
    void PlayNextNoncompletedMatch();
    // The interrupted match of the resume file is set up from the schedule, selected on the page;
    // false, with the operator told, when the schedule no longer holds it.
    bool SetUpInterruptedMatch(qint32 round, qint32 room);
    void PlayMatchClick();
    void PlayNextMatch() { PlayMatchClick(); }
    // The room with the most completed matches (lower room on ties); 0 when none is complete.
    qint32 GetRoomOfSchedule() const;
    // Shows, hides and colours the reminder label and answers its text.
    QString GetNextMatchStr(QLabel* label) const;
    void XMLExportResultsOnClick();
    void UpdateMatchStatusInSchedule();

    // Selects the row of round row + 1, or the room's next round after it holding a match that is
    // not complete; true when the Play button then allows playing.
    bool SelectPlayableRow(qint32 row);
    TMatchStatus MatchStatusOf(qint32 round, qint32 room) const;
    void SetClock(TClock clock) { fClock = std::move(clock); } // the time of day of the reminder

protected:
    QString MatchStatusColumn(int round, int room) const override;
    void BeforeListedScheduleLoads(const QString& name) override;
    void AfterScheduleListChange(bool loaded, const QString& name) override;
    void RoomsChanged(qint32 rooms) override;
    void RoundsChanged(qint32 rounds) override;

private:
    qint32 SelectedRound() const; // 0 when no row is selected
    qint32 SelectedRoom() const;
    bool IsMatchInProgress(qint32 round, qint32 room) const;
    QString ReminderText(const QTime& thisTime, const QTime& nextTime, bool& behind) const;
    // The match's teams with empty positions left out; false, with the operator told, when a
    // position names no team of the tournament.
    bool PlayableTeams(qint32 round, qint32 room, TScheduleMatch& match) const;
    void Play(qint32 round, qint32 room, bool resuming);
    void StoreMatchInProgress();
    void ExportFile(const QString& source, const QString& target, QStringList& failed) const;

    QComboBox* fCtrlScheduleXMLCombo = nullptr;
    QPushButton* fCtrlScheduleXMLExportResultsBtn = nullptr;
    QCheckBox* fCtrlShowMatchReminder = nullptr;
    QPushButton* fCtrlPlayMatchBtn = nullptr;
    TClock fClock;
};

extern TSchedule* gSchedule; // created by the main window
