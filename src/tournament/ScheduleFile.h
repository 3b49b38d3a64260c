#pragma once
#include "tournament/ScheduleFileContent.h"
#include <QByteArray>
#include <QString>

class TScheduleMatches;
class TTourneyDivisions;

// What a schedule file is written from, as the schedule object holds it. Divisions are written
// only when given (the command centre), with the values of its bracket-count and rooms controls.
struct TScheduleFileSource
{
    const TTourneyChurches& fChurches;
    const TTourneyTeams& fTeams;
    const TTourneyDivisions* fDivisions; // nullptr: no divisions block
    qint32 fBracketsTotal;
    qint32 fBracketsRooms;
    const TTourneyQuizzers& fQuizzers;
    const TScheduleMatches& fMatches;
    const TRoundTimes& fTimes;
};

// The schedule file "Schedules/<name>.schedule.xml": members with churches, teams, divisions,
// quizzers and the schedule of rounds and matches.
class TScheduleFile
{
public:
    static QString FileName(const QString& appDir, const QString& name); // the path of a schedule
    static QString RelativeName(const QString& name);                    // "Schedules/<name>.schedule.xml"

    static QString ElementText(const TScheduleFileSource& source); // the element tree, indented
    static QByteArray ToBytes(const TScheduleFileSource& source);  // the whole file
    static bool Write(const QString& fileName, const TScheduleFileSource& source);

    // The content of a file, every count and number checked; raises EPelloraError for a file
    // that is not well-formed, holds a number that is not an integer, or more than the
    // schedule's tables hold. The caller's schedule is never touched.
    // A quizzer without a rookie year gets currentYear.
    static TScheduleFileContent Parse(const QByteArray& bytes, qint32 currentYear);
    static TScheduleFileContent Read(const QString& fileName, qint32 currentYear);

    // A decimal integer, blanks around it allowed; anything else raises the conversion error
    // "'<text>' is not a valid integer value".
    static qint32 ToInt(const QString& text);
};
