// Feeds arbitrary bytes to the reader of a room's results file. Invariants: a refused file
// leaves the match table as it was; the results of an accepted file, written out again as a
// results file, read back the same.
#include "FuzzSupport.h"
#include "common/Latin1Xml.h"
#include "common/PelloraError.h"
#include "tournament/ResultsReader.h"
#include "tournament/ScheduleMatches.h"
#include <QXmlStreamWriter>
#include <cstddef>
#include <cstdint>
#include <vector>

using FuzzSupport::Check;

namespace {
void Preset(TScheduleMatches& matches)
{
    matches.SetRounds(2);
    matches.SetRooms(3);
    TScheduleMatch& cell = matches.GetMatch(2, 3);
    cell.teams = 2;
    cell.teamID[1] = 4;
    cell.teamID[2] = 9;
}

bool SameTable(const TScheduleMatches& a, const TScheduleMatches& b)
{
    if (a.GetRounds() != b.GetRounds() || a.GetRooms() != b.GetRooms())
        return false;
    for (int round = 1; round <= a.GetRounds(); ++round)
        for (int room = 1; room <= a.GetRooms(); ++room)
            if (!(a.GetMatch(round, room) == b.GetMatch(round, room)))
                return false;
    return true;
}

void Number(QXmlStreamWriter& xml, const char* name, qint32 value)
{
    xml.writeAttribute(QLatin1String(name), QString::number(value));
}

QByteArray Written(const std::vector<TMatchResult>& results)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("members"));
    xml.writeStartElement(QStringLiteral("results"));
    for (const TMatchResult& match : results) {
        xml.writeStartElement(QStringLiteral("match"));
        Number(xml, "round", match.fRound);
        Number(xml, "room", match.fRoom);
        for (const TMatchTeamStats& team : match.fTeams) {
            xml.writeStartElement(QStringLiteral("team"));
            Number(xml, "id", team.id);
            Number(xml, "score", team.score);
            Number(xml, "errors", team.errors);
            Number(xml, "place", team.place);
            xml.writeEndElement();
        }
        for (const TMatchIndividualStats& quizzer : match.fQuizzers) {
            xml.writeStartElement(QStringLiteral("quizzer"));
            Number(xml, "id", quizzer.id);
            Number(xml, "score", quizzer.score);
            Number(xml, "errors", quizzer.errors);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return Latin1Xml::DocumentBytes(text);
}

bool SameResults(const std::vector<TMatchResult>& a, const std::vector<TMatchResult>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].fRound != b[i].fRound || a[i].fRoom != b[i].fRoom || a[i].fTeams != b[i].fTeams ||
            a[i].fQuizzers != b[i].fQuizzers)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::WriteSeed(Written({{1, 2, {{4, 60, 1, 1}, {9, 20, 0, 2}}, {{11, 40, 0}, {12, 20, 1}}}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QString file = FuzzSupport::Scratch(QStringLiteral("fuzz.results.xml"));
    FuzzSupport::WriteFileBytes(file, bytes);
    TScheduleMatches live, preset;
    Preset(live);
    Preset(preset);
    try {
        TResultsReader::Read(file, live);
    } catch (const EPelloraError&) {
        Check(SameTable(live, preset), "a refused file leaves the match table as it was");
        return 0;
    }
    const std::vector<TMatchResult> results = TResultsReader::Parse(bytes);
    Check(SameResults(TResultsReader::Parse(Written(results)), results), "written results read back the same");
    return 0;
}
