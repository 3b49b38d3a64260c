#include "commandcentre/ResultsAnalyzer.h"
#include "commandcentre/ResultsLookup.h"
#include "common/PelloraError.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QHash>
#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

TResultsAnalyzer* gResultsAnalyzer = nullptr;

namespace {

const char* const TooManyTeams = "The results hold more than 200 teams; they cannot be analysed.";
const char* const TooManyQuizzers = "The results hold more than 1000 quizzers; they cannot be analysed.";
const char* const TooManyTeamMatches = "A team has more than 200 matches in the results; they cannot be analysed.";
const char* const TooManyQuizzerMatches =
    "A quizzer has more than 200 matches in the results; they cannot be analysed.";

qint32 CountPlace(const TTeamStat& stat, qint32 place)
{
    qint32 count = 0;
    for (int m = 1; m <= stat.totMatches; ++m)
        if (stat.places[m] == place)
            ++count;
    return count;
}

// Whether moving may pass earlier when it is inserted towards the front of the list.
bool TeamMovesPast(const TTeamStat& moving, const TTeamStat& earlier, TResultsSortType sortType)
{
    switch (sortType) {
    case rsNameAsc: return earlier.teamName > moving.teamName;
    case rsNameDesc: return earlier.teamName < moving.teamName;
    case rsDivision: return moving.divisionID < earlier.divisionID;
    case rsScoreAsc: return moving.sum < earlier.sum;
    case rsScoreDesc: return moving.sum > earlier.sum;
    case rsAvgAsc: return moving.avg < earlier.avg;
    case rsAvgDesc: return moving.avg > earlier.avg;
    case rsErrorsAsc: return moving.totalErrors < earlier.totalErrors;
    case rsErrorsDesc: return moving.totalErrors > earlier.totalErrors;
    case rsPlace: return CountPlace(moving, 1) > CountPlace(earlier, 1);
    default: return false; // church, team and rookie orders do not apply to teams
    }
}

bool QuizzerMovesPast(const TQuizzerStat& moving, const TQuizzerStat& earlier, TResultsSortType sortType)
{
    switch (sortType) {
    case rsNameAsc: return earlier.quizzerName > moving.quizzerName;
    case rsNameDesc: return earlier.quizzerName < moving.quizzerName;
    case rsChurchAsc: return earlier.church > moving.church;
    case rsChurchDesc: return earlier.church < moving.church;
    case rsTeamAsc: return earlier.team > moving.team;
    case rsTeamDesc: return earlier.team < moving.team;
    case rsRookie: return !moving.rookie && earlier.rookie;
    case rsScoreAsc: return moving.sum < earlier.sum;
    case rsScoreDesc: return moving.sum > earlier.sum;
    case rsAvgAsc: return moving.avg < earlier.avg;
    case rsAvgDesc: return moving.avg > earlier.avg;
    case rsErrorsAsc: return moving.totalErrors < earlier.totalErrors;
    case rsErrorsDesc: return moving.totalErrors > earlier.totalErrors;
    default: return false; // division and place orders do not apply to quizzers
    }
}

// One more match of an entry: the per-match arrays must have room before anything changes.
template <typename TStat> int NextMatch(TStat& stat, qint32 score, qint32 errors, const char* fullMessage)
{
    if (stat.totMatches >= MAX_MATCHES_PER_TEAM)
        throw EPelloraError(fullMessage);
    const int m = ++stat.totMatches;
    stat.sum += score;
    stat.totalErrors += errors;
    stat.avg = double(stat.sum) / stat.totMatches;
    stat.scores[m] = score;
    stat.errors[m] = errors;
    return m;
}

// Every result of an entry brings the same shared text: assigning it again would only count
// references up and down.
void Keep(QString& field, const QString& text)
{
    if (!field.isSharedWith(text))
        field = text;
}

// A stable sort that moves each entry once: the entries are large, so the order is found on
// their indexes first.
template <typename TStat, typename TLess> void StableSortEntries(TStat* first, int count, TLess less)
{
    std::vector<int> order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(first[a], first[b]); });
    std::vector<TStat> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(std::move(first[i]));
    std::move(sorted.begin(), sorted.end(), first);
}

QString Average(double avg)
{
    return QString::asprintf("%.1f", avg);
}

QString MatchScores(const TSlotArray<qint32, MAX_MATCHES_PER_TEAM>& scores, qint32 count)
{
    QString text;
    for (int m = 1; m <= count; ++m)
        text += '\t' + QString::number(scores[m]);
    return text;
}

} // namespace

void TResultsAnalyzer::ClearResultsAnalyzer()
{
    fTotalTeams = 0;
    fTotalQuizzers = 0;
    fTeamStats.Fill(TTeamStat());
    fQuizzerStats.Fill(TQuizzerStat());
}

int TResultsAnalyzer::IndexOfTeam(qint32 id) const
{
    for (int i = 1; i <= fTotalTeams; ++i)
        if (fTeamStats[i].id == id)
            return i;
    return 0;
}

int TResultsAnalyzer::IndexOfQuizzer(qint32 id) const
{
    for (int i = 1; i <= fTotalQuizzers; ++i)
        if (fQuizzerStats[i].id == id)
            return i;
    return 0;
}

const TTeamStat* TResultsAnalyzer::FindTeam(qint32 id) const
{
    const int ndx = IndexOfTeam(id);
    return ndx == 0 ? nullptr : &fTeamStats[ndx];
}

const TQuizzerStat* TResultsAnalyzer::FindQuizzer(qint32 id) const
{
    const int ndx = IndexOfQuizzer(id);
    return ndx == 0 ? nullptr : &fQuizzerStats[ndx];
}

void TResultsAnalyzer::AddTeamScore(qint32 teamID, qint32 teamDivisionID, qint32 teamScore, qint32 teamErrors,
                                    qint32 teamPlace, const QString& tName)
{
    AddTeamScoreAt(IndexOfTeam(teamID), teamID, teamDivisionID, teamScore, teamErrors, teamPlace, tName);
}

void TResultsAnalyzer::AddQuizzerScore(qint32 quizzerID, qint32 quizzerScore, qint32 quizzerErrors, bool quizzerRookie,
                                       const QString& qName, const QString& qTeam, const QString& qChurch)
{
    AddQuizzerScoreAt(IndexOfQuizzer(quizzerID), quizzerID, quizzerScore, quizzerErrors, quizzerRookie, qName, qTeam,
                      qChurch);
}

int TResultsAnalyzer::AddTeamScoreAt(int ndx, qint32 teamID, qint32 teamDivisionID, qint32 teamScore, qint32 teamErrors,
                                     qint32 teamPlace, const QString& tName)
{
    if (ndx == 0 && fTotalTeams >= MAX_ANALYZER_TEAMS)
        throw EPelloraError(TooManyTeams);
    const int at = ndx == 0 ? fTotalTeams + 1 : ndx;
    TTeamStat& stat = fTeamStats[at];
    const int m = NextMatch(stat, teamScore, teamErrors, TooManyTeamMatches);
    stat.places[m] = teamPlace;
    stat.id = teamID;
    Keep(stat.teamName, tName);
    stat.divisionID = teamDivisionID;
    if (ndx == 0)
        ++fTotalTeams;
    return at;
}

int TResultsAnalyzer::AddQuizzerScoreAt(int ndx, qint32 quizzerID, qint32 quizzerScore, qint32 quizzerErrors,
                                        bool quizzerRookie, const QString& qName, const QString& qTeam,
                                        const QString& qChurch)
{
    if (ndx == 0 && fTotalQuizzers >= MAX_ANALYZER_QUIZZERS)
        throw EPelloraError(TooManyQuizzers);
    const int at = ndx == 0 ? fTotalQuizzers + 1 : ndx;
    TQuizzerStat& stat = fQuizzerStats[at];
    NextMatch(stat, quizzerScore, quizzerErrors, TooManyQuizzerMatches);
    stat.id = quizzerID;
    Keep(stat.quizzerName, qName);
    Keep(stat.team, qTeam);
    Keep(stat.church, qChurch);
    stat.rookie = quizzerRookie;
    if (ndx == 0)
        ++fTotalQuizzers;
    return at;
}

// The lists are ranked by insertion: an entry moves towards the front past every entry it
// beats and stops at the first it does not. With strict comparisons that is a stable sort.
void TResultsAnalyzer::SortTeamResults(TResultsSortType sortType)
{
    StableSortEntries(fTeamStats.begin(), fTotalTeams,
                      [sortType](const TTeamStat& a, const TTeamStat& b) { return TeamMovesPast(a, b, sortType); });
}

void TResultsAnalyzer::SortQuizzerResults(TResultsSortType sortType)
{
    StableSortEntries(fQuizzerStats.begin(), fTotalQuizzers, [sortType](const TQuizzerStat& a, const TQuizzerStat& b) {
        return QuizzerMovesPast(a, b, sortType);
    });
}

// The whole table is tallied through hashes from identifier to entry: a search per result
// would grow as the square of the participants.
struct TResultsAnalyzer::TTally
{
    // An identifier's entry in the list (0 while it has none) and its names, found once.
    template <typename TInfo> struct TEntry
    {
        int ndx = 0;
        const TInfo* info = nullptr;
    };

    TTally(const TResultsAnalyzer& analyzer, const TTourneyTeams& teams, const TTourneyQuizzers& quizzers,
           const TTourneyChurches& churches)
        : lookup(teams, quizzers, churches)
    {
        for (int i = analyzer.fTotalTeams; i >= 1; --i) // the first entry of an identifier wins
            teamEntries[analyzer.fTeamStats[i].id].ndx = i;
        for (int i = analyzer.fTotalQuizzers; i >= 1; --i)
            quizzerEntries[analyzer.fQuizzerStats[i].id].ndx = i;
    }

    TResultsLookup lookup;
    QHash<qint32, TEntry<TResultsLookup::TTeamInfo>> teamEntries;
    QHash<qint32, TEntry<TResultsLookup::TQuizzerInfo>> quizzerEntries;
};

void TResultsAnalyzer::AddMatch(const TScheduleMatch& cell, TTally& tally)
{
    for (int t = 1; t <= cell.teams; ++t) {
        const TMatchTeamStats& team = cell.teamData[t];
        if (team.id == -1)
            continue;
        auto& entry = tally.teamEntries[team.id];
        if (!entry.info)
            entry.info = &tally.lookup.Team(team.id);
        entry.ndx = AddTeamScoreAt(entry.ndx, team.id, entry.info->division, team.score, team.errors, team.place,
                                   entry.info->name);
    }
    for (int q = 1; q <= cell.quizzers; ++q) {
        const TMatchIndividualStats& quizzer = cell.quizzerData[q];
        if (quizzer.id == -1)
            continue;
        auto& entry = tally.quizzerEntries[quizzer.id];
        if (!entry.info)
            entry.info = &tally.lookup.Quizzer(quizzer.id);
        entry.ndx = AddQuizzerScoreAt(entry.ndx, quizzer.id, quizzer.score, quizzer.errors, false, entry.info->name,
                                      entry.info->team, entry.info->church);
    }
}

void TResultsAnalyzer::Analyze(const TScheduleMatches& matches, const TTourneyTeams& teams,
                               const TTourneyQuizzers& quizzers, const TTourneyChurches& churches)
{
    // Worked on a copy so that a table too large to hold leaves no half-added figures behind.
    auto scratch = std::make_unique<TResultsAnalyzer>(*this);
    TTally tally(*scratch, teams, quizzers, churches);
    for (int round = 1; round <= matches.GetRounds(); ++round)
        for (int room = 1; room <= matches.GetRooms(); ++room)
            scratch->AddMatch(matches.GetMatch(round, room), tally);
    // The last sort is the primary key: division, then wins, average and errors.
    for (TResultsSortType sortType : {rsErrorsAsc, rsAvgDesc, rsPlace, rsDivision})
        scratch->SortTeamResults(sortType);
    // Average first, then errors, church and name.
    for (TResultsSortType sortType : {rsNameAsc, rsChurchAsc, rsErrorsAsc, rsAvgDesc})
        scratch->SortQuizzerResults(sortType);
    *this = *scratch;
}

qint32 TResultsAnalyzer::MostTeamMatches() const
{
    qint32 most = 0;
    for (int i = 1; i <= fTotalTeams; ++i)
        most = std::max(most, fTeamStats[i].totMatches);
    return most;
}

QString TResultsAnalyzer::MatchColumns(qint32 count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += "\tR" + QString::number(i);
    return text;
}

QStringList TResultsAnalyzer::GetTeamScoresTable() const
{
    QStringList lines{"Team\tDiv\tW\tL\tAvg\tTot\tErrors" + MatchColumns(MostTeamMatches())};
    for (int i = 1; i <= fTotalTeams; ++i) {
        const TTeamStat& stat = fTeamStats[i];
        if (stat.id < 0)
            continue;
        const QStringList fields{stat.teamName,
                                 QString::number(stat.divisionID),
                                 QString::number(CountPlace(stat, 1)),
                                 QString::number(CountPlace(stat, 2)),
                                 Average(stat.avg),
                                 QString::number(stat.sum),
                                 QString::number(stat.totalErrors)};
        lines << fields.join('\t') + MatchScores(stat.scores, stat.totMatches);
    }
    return lines;
}

QStringList TResultsAnalyzer::GetIndividualScoresTable(const TTourneyQuizzers& quizzers) const
{
    QStringList lines{"\tQuizzer\tTeam\tChurch\tAvg\tTot\tErrors" + MatchColumns(MostTeamMatches())};
    for (int i = 1; i <= fTotalQuizzers; ++i) {
        const TQuizzerStat& stat = fQuizzerStats[i];
        if (stat.id < 0)
            continue;
        const QStringList fields{QString::number(quizzers.GetRookieYearFromID(stat.id)),
                                 stat.quizzerName,
                                 stat.team,
                                 stat.church,
                                 Average(stat.avg),
                                 QString::number(stat.sum),
                                 QString::number(stat.totalErrors)};
        lines << fields.join('\t') + MatchScores(stat.scores, stat.totMatches);
    }
    return lines;
}

QString TResultsAnalyzer::GetRoomSummary(const TScheduleMatches& matches)
{
    QString text = "Rooms: ";
    for (int room = 1; room <= matches.GetRooms(); ++room) {
        qint32 played = 0;
        for (int round = 1; round <= matches.GetRounds(); ++round)
            if (matches.GetMatch(round, room).teamData[1].id != -1)
                ++played;
        text += QString::asprintf("%d(%d) ", room, played);
    }
    return text;
}

QString TResultsAnalyzer::GetTeamName(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->teamName : QString();
}

qint32 TResultsAnalyzer::GetTeamDivision(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->divisionID : 0;
}

qint32 TResultsAnalyzer::GetTeamSum(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->sum : 0;
}

qint32 TResultsAnalyzer::GetTeamErrors(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->totalErrors : 0;
}

double TResultsAnalyzer::GetTeamAvg(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->avg : 0.0;
}

qint32 TResultsAnalyzer::GetTeamTotMatches(qint32 id) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? stat->totMatches : 0;
}

qint32 TResultsAnalyzer::GetTeamCountPlace(qint32 id, qint32 place) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat ? CountPlace(*stat, place) : 0;
}

qint32 TResultsAnalyzer::GetTeamMatchScore(qint32 id, int m) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat && stat->scores.InRange(m) ? stat->scores[m] : 0;
}

qint32 TResultsAnalyzer::GetTeamMatchPlace(qint32 id, int m) const
{
    const TTeamStat* stat = FindTeam(id);
    return stat && stat->places.InRange(m) ? stat->places[m] : 0;
}

QString TResultsAnalyzer::GetQuizzerName(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->quizzerName : QString();
}

QString TResultsAnalyzer::GetQuizzerChurch(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->church : QString();
}

QString TResultsAnalyzer::GetQuizzerTeam(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->team : QString();
}

qint32 TResultsAnalyzer::GetQuizzerSum(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->sum : 0;
}

double TResultsAnalyzer::GetQuizzerAvg(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->avg : 0.0;
}

qint32 TResultsAnalyzer::GetQuizzerErrors(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->totalErrors : 0;
}

qint32 TResultsAnalyzer::GetQuizzerTotMatches(qint32 id) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat ? stat->totMatches : 0;
}

qint32 TResultsAnalyzer::GetQuizzerMatchScore(qint32 id, int m) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat && stat->scores.InRange(m) ? stat->scores[m] : 0;
}

qint32 TResultsAnalyzer::GetQuizzerMatchErrors(qint32 id, int m) const
{
    const TQuizzerStat* stat = FindQuizzer(id);
    return stat && stat->errors.InRange(m) ? stat->errors[m] : 0;
}
