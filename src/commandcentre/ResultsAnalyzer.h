#pragma once
#include "tournament/SlotArray.h"
#include "tournament/TourneyCapacities.h"
#include <QString>
#include <QStringList>

class TScheduleMatches;
struct TScheduleMatch;
class TTourneyChurches;
class TTourneyQuizzers;
class TTourneyTeams;

constexpr int MAX_ANALYZER_TEAMS = 200;
constexpr int MAX_ANALYZER_QUIZZERS = 1000;

enum TResultsSortType : quint8 {
    rsNameAsc,
    rsNameDesc,
    rsChurchAsc,
    rsChurchDesc,
    rsTeamAsc,
    rsTeamDesc,
    rsDivision,
    rsRookie,
    rsScoreAsc,
    rsScoreDesc,
    rsAvgAsc,
    rsAvgDesc,
    rsErrorsAsc,
    rsErrorsDesc,
    rsPlace
};

// Entry m of the per-match arrays is the m-th match in the order it was added.
struct TTeamStat
{
    qint32 id = -1; // -1 = free entry
    QString teamName;
    qint32 divisionID = 0;
    qint32 sum = 0;
    double avg = 0.0;
    qint32 totalErrors = 0;
    qint32 totMatches = 0;
    TSlotArray<qint32, MAX_MATCHES_PER_TEAM> scores;
    TSlotArray<qint32, MAX_MATCHES_PER_TEAM> errors;
    TSlotArray<qint32, MAX_MATCHES_PER_TEAM> places; // 1 = first
};

struct TQuizzerStat
{
    qint32 id = -1; // -1 = free entry
    QString quizzerName;
    QString church;
    QString team;
    bool rookie = false;
    qint32 sum = 0;
    qint32 totalErrors = 0;
    double avg = 0.0;
    qint32 totMatches = 0;
    TSlotArray<qint32, MAX_MATCHES_PER_TEAM> scores;
    TSlotArray<qint32, MAX_MATCHES_PER_TEAM> errors;
};

// Gathers the teams' and quizzers' scores from the match table and ranks them. The object is
// about 2 MB: make it on the heap.
class TResultsAnalyzer
{
public:
    TResultsAnalyzer() { ClearResultsAnalyzer(); }

    void ClearResultsAnalyzer();

    qint32 GetTotalTeams() const { return fTotalTeams; }
    qint32 GetTotalQuizzers() const { return fTotalQuizzers; }
    int IndexOfTeam(qint32 id) const;    // 1-based, 0 when absent
    int IndexOfQuizzer(qint32 id) const; // 1-based, 0 when absent

    // Raise EPelloraError, leaving the entries as they were, when the list or the entry's
    // matches are full.
    void AddTeamScore(qint32 teamID, qint32 teamDivisionID, qint32 teamScore, qint32 teamErrors, qint32 teamPlace,
                      const QString& tName);
    void AddQuizzerScore(qint32 quizzerID, qint32 quizzerScore, qint32 quizzerErrors, bool quizzerRookie,
                         const QString& qName, const QString& qTeam, const QString& qChurch);

    // Stable: entries that compare equal keep their order, so successive sorts build a
    // composite order whose primary key is the last sort.
    void SortTeamResults(TResultsSortType sortType);
    void SortQuizzerResults(TResultsSortType sortType);

    // Every result of the match table added, then both lists ranked. The figures are added to
    // what the analyser already holds; a table the analyser cannot hold raises EPelloraError
    // and leaves the analyser as it was.
    void Analyze(const TScheduleMatches& matches, const TTourneyTeams& teams, const TTourneyQuizzers& quizzers,
                 const TTourneyChurches& churches);

    // The printed tables: a header line, then one tab-separated line per entry in sorted order.
    QStringList GetTeamScoresTable() const;
    QStringList GetIndividualScoresTable(const TTourneyQuizzers& quizzers) const;
    // "Rooms: " and, per room, "k(n) " with n the rounds of room k holding a team result.
    static QString GetRoomSummary(const TScheduleMatches& matches);

    // Queries by identifier: an absent identifier, or a match number outside 1..200, gives an
    // empty text or 0.
    QString GetTeamName(qint32 id) const;
    qint32 GetTeamDivision(qint32 id) const;
    qint32 GetTeamSum(qint32 id) const;
    qint32 GetTeamErrors(qint32 id) const;
    double GetTeamAvg(qint32 id) const;
    qint32 GetTeamTotMatches(qint32 id) const;
    qint32 GetTeamCountPlace(qint32 id, qint32 place) const;
    qint32 GetTeamMatchScore(qint32 id, int m) const;
    qint32 GetTeamMatchPlace(qint32 id, int m) const;
    QString GetQuizzerName(qint32 id) const;
    QString GetQuizzerChurch(qint32 id) const;
    QString GetQuizzerTeam(qint32 id) const;
    qint32 GetQuizzerSum(qint32 id) const;
    double GetQuizzerAvg(qint32 id) const;
    qint32 GetQuizzerErrors(qint32 id) const;
    qint32 GetQuizzerTotMatches(qint32 id) const;
    qint32 GetQuizzerMatchScore(qint32 id, int m) const;
    qint32 GetQuizzerMatchErrors(qint32 id, int m) const;

    // By index 1..200 or 1..1000, without lookup: -1 for a free entry.
    qint32 GetTeamID(int ndx) const { return fTeamStats[ndx].id; }
    qint32 GetQuizzerID(int ndx) const { return fQuizzerStats[ndx].id; }

private:
    const TTeamStat* FindTeam(qint32 id) const;
    const TQuizzerStat* FindQuizzer(qint32 id) const;
    struct TTally;
    // The entry index that took the result; ndx 0 opens a new entry.
    int AddTeamScoreAt(int ndx, qint32 teamID, qint32 teamDivisionID, qint32 teamScore, qint32 teamErrors,
                       qint32 teamPlace, const QString& tName);
    int AddQuizzerScoreAt(int ndx, qint32 quizzerID, qint32 quizzerScore, qint32 quizzerErrors, bool quizzerRookie,
                          const QString& qName, const QString& qTeam, const QString& qChurch);
    void AddMatch(const TScheduleMatch& cell, TTally& tally);
    qint32 MostTeamMatches() const;
    static QString MatchColumns(qint32 count);

    TSlotArray<TTeamStat, MAX_ANALYZER_TEAMS> fTeamStats;
    TSlotArray<TQuizzerStat, MAX_ANALYZER_QUIZZERS> fQuizzerStats;
    qint32 fTotalTeams = 0;
    qint32 fTotalQuizzers = 0;
};

extern TResultsAnalyzer* gResultsAnalyzer; // created by the command centre at start-up
