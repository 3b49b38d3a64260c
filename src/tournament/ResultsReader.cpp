#include "tournament/ResultsReader.h"
#include "common/Latin1Xml.h"
#include "common/PelloraError.h"
#include "tournament/ScheduleFile.h"
#include "tournament/ScheduleMatches.h"
#include <QFile>
#include <algorithm>

namespace {

qint32 Required(const TXmlElement& element, const QString& name)
{
    return TScheduleFile::ToInt(element.Attribute(name));
}

qint32 Optional(const TXmlElement& element, const QString& name)
{
    const QString text = element.Attribute(name);
    return text.isEmpty() ? 0 : TScheduleFile::ToInt(text);
}

[[noreturn]] void Refuse(const QString& what)
{
    throw EPelloraError(QStringLiteral("The results file ") + what + QStringLiteral("; it cannot be read."));
}

qint32 InRange(qint32 value, qint32 high, const char* what)
{
    if (value < 1 || value > high)
        Refuse(QStringLiteral("names %1 %2, outside 1 to %3").arg(QLatin1String(what)).arg(value).arg(high));
    return value;
}

void ReadEntry(const TXmlElement& entry, TMatchResult& result)
{
    if (entry.fName == u"team") {
        if (result.fTeams.size() >= std::size_t(MAX_TEAMS_IN_SCHEDULE_MATCH))
            Refuse(QStringLiteral("holds more than 4 teams in one match"));
        result.fTeams.push_back(
            {Required(entry, "id"), Required(entry, "score"), Optional(entry, "errors"), Required(entry, "place")});
    } else if (entry.fName == u"quizzer") {
        if (result.fQuizzers.size() >= std::size_t(MAX_QUIZZERS_IN_SCHEDULE_MATCH))
            Refuse(QStringLiteral("holds more than 28 quizzers in one match"));
        result.fQuizzers.push_back({Required(entry, "id"), Required(entry, "score"), Optional(entry, "errors")});
    }
}

TMatchResult ReadMatch(const TXmlElement& element)
{
    TMatchResult result;
    result.fRound = InRange(Required(element, "round"), MAX_SCHEDULE_ROUNDS, "round");
    result.fRoom = InRange(Required(element, "room"), MAX_SCHEDULE_ROOMS, "room");
    for (const TXmlElement& entry : element.fChildren)
        ReadEntry(entry, result);
    return result;
}

} // namespace

QString TResultsReader::RelativeName(const QString& name)
{
    return QStringLiteral("Schedules/") + name + QStringLiteral(".results.xml");
}

std::vector<TMatchResult> TResultsReader::Parse(const QByteArray& bytes)
{
    const TXmlElement root = Latin1Xml::Parse(bytes);
    std::vector<TMatchResult> results;
    const TXmlElement* list = root.FirstChild(u"results");
    if (!list)
        return results;
    // The first match and every element after it, as the family's reader walked them.
    for (std::size_t i = list->IndexOfFirst(u"match"); i < list->fChildren.size(); ++i)
        results.push_back(ReadMatch(list->fChildren[i]));
    return results;
}

void TResultsReader::Apply(const std::vector<TMatchResult>& results, TScheduleMatches& matches)
{
    for (const TMatchResult& result : results) {
        matches.SetRounds(std::max(matches.GetRounds(), result.fRound));
        matches.SetRooms(std::max(matches.GetRooms(), result.fRoom));
        TScheduleMatch& cell = matches.GetMatch(result.fRound, result.fRoom);
        for (std::size_t i = 0; i < result.fTeams.size(); ++i) {
            cell.teamID[int(i) + 1] = result.fTeams[i].id;
            cell.teamData[int(i) + 1] = result.fTeams[i];
        }
        cell.quizzers = qint32(result.fQuizzers.size());
        for (std::size_t j = 0; j < result.fQuizzers.size(); ++j)
            cell.quizzerData[int(j) + 1] = result.fQuizzers[j];
    }
}

void TResultsReader::Read(const QString& fileName, TScheduleMatches& matches)
{
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw EPelloraError(QStringLiteral("Can't open ") + fileName);
    Apply(Parse(file.readAll()), matches);
}
