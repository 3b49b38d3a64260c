#pragma once
#include <QString>

// What the crash report needs of the main window and the match engine: securing the match before
// anything else, and the names and numbers that pick the files of the bundle and name its copy.
// The main window implements these; until it does, this set (nothing saved, no rule set, no
// schedule, a single match) stands in.
class TCrashReportHooks
{
public:
    virtual ~TCrashReportHooks() = default;

    virtual void SaveResumeFile() {} // the current scoresheet, whatever the match status
    virtual void SaveINIFile() {}

    virtual QString RuleSetName() const { return {}; }  // the rules editor's rule-set combo
    virtual QString ScheduleName() const { return {}; } // the tournament page's schedule combo

    virtual bool TournamentMode() const { return false; }
    virtual QString TournamentName() const { return QStringLiteral("Sample"); }
    virtual qint32 TournamentRoom() const { return 1; }
    virtual qint32 TournamentRound() const { return 1; }
};
