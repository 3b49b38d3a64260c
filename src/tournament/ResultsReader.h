#pragma once
#include "tournament/ScheduleMatch.h"
#include <QByteArray>
#include <QString>
#include <vector>

class TScheduleMatches;

// One match of a results file, as the room's program recorded it.
struct TMatchResult
{
    qint32 fRound = 0;
    qint32 fRoom = 0;
    std::vector<TMatchTeamStats> fTeams;          // team elements in order, at most 4
    std::vector<TMatchIndividualStats> fQuizzers; // quizzer elements in order, at most 28
};

// Reads a room's results file "<name>.results.xml" into the match table. A file is checked
// whole before any of it is stored, so a corrupt one leaves the table as it was.
class TResultsReader
{
public:
    static QString RelativeName(const QString& name); // "Schedules/<name>.results.xml"

    // The matches of a file; raises EPelloraError for a file that is not well-formed, lacks a
    // required number, or names a round, room or position outside the match table.
    static std::vector<TMatchResult> Parse(const QByteArray& bytes);

    // Stores the results into their cells, raising the table's rounds and rooms to the highest
    // named. The cells' team counts stay: the schedule decides how many positions a match has.
    static void Apply(const std::vector<TMatchResult>& results, TScheduleMatches& matches);

    // Parse and Apply of the file; a file that does not exist changes nothing and is no error.
    static void Read(const QString& fileName, TScheduleMatches& matches);
};
