#pragma once
#include <QString>
#include <QStringList>
#include <array>

class TTourneyDivision;
class TTourneyDivisions;

// What the command centre's schedule asks of one bracket page. The bracket page implements it;
// the schedule keeps the nine pages in step with the tournament through it and never reaches
// into the page's controls itself.
class TBracketFrameView
{
public:
    virtual ~TBracketFrameView() = default;

    virtual QString GetName() const = 0;
    virtual void SetToDefaults() = 0;                             // name "DIVISION " + page number
    virtual void SetInfo(const TTourneyDivisions& divisions) = 0; // shows its own division
    virtual void GetInfo(TTourneyDivision& myDiv) const = 0;

    // While off, the page sends no change messages to the window.
    virtual bool GetNotifyObservers() const = 0;
    virtual void SetNotifyObservers(bool notify) = 0;
    virtual void NotifyBracketChanged() = 0;

    virtual void AddTeam(const QString& team) = 0; // appended to the unplaced list, caption updated
    virtual void UpdateTeam(const QString& oldName, const QString& newName) = 0;
    virtual void DeleteTeam(const QString& team) = 0;

    virtual void ClearTeamLists() = 0; // unplaced list and teams list emptied
    virtual QStringList UnplacedTeams() const = 0;
    virtual QStringList BracketTeams() const = 0;
    virtual void AppendBracketTeam(const QString& team) = 0; // captions are left to the caller
    virtual void UpdateAvailableTeamsCount() = 0;
    virtual void UpdateTeamsInBracketCount() = 0;

    // The list of the other divisions this one may share rooms with, one entry per division.
    virtual int ShareListCount() const = 0;
    virtual void UncheckLastShareEntry() = 0;
    virtual void DeleteLastShareEntry() = 0; // a list left empty also has its text cleared
    virtual void AddShareEntry(const QString& divisionName) = 0;

    virtual qint32 GetSharedRooms() const = 0;
    virtual void SetSharedRooms(qint32 rooms) = 0;
    virtual void SetSharedRoomsMaximum(qint32 rooms) = 0;
};

// The nine bracket pages by division number 1..9; entry 0 is unused.
using TBracketFrames = std::array<TBracketFrameView*, 10>;
