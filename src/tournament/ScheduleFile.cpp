#include "tournament/ScheduleFile.h"
#include "common/Latin1Xml.h"
#include "common/PelloraError.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyDivisions.h"
#include <QFile>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {

QString Bool(bool value)
{
    return value ? QStringLiteral("T") : QStringLiteral("F");
}
QString Num(qint32 value)
{
    return QString::number(value);
}
QString OrMinusOne(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-1") : text;
}

[[noreturn]] void TooMany(const QString& what)
{
    throw EPelloraError(QStringLiteral("The schedule file holds ") + what + QStringLiteral("; it cannot be loaded."));
}

// --- writing -------------------------------------------------------------------------------

void WriteChurches(QXmlStreamWriter& xml, const TTourneyChurches& churches)
{
    xml.writeStartElement(QStringLiteral("churches"));
    for (int i = 1; i <= churches.GetTotal(); ++i) {
        const TTourneyChurch& church = churches.GetChurch(i);
        xml.writeStartElement(QStringLiteral("church"));
        xml.writeAttribute(QStringLiteral("id"), Num(church.fID));
        xml.writeCharacters(church.fName);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void WriteTeams(QXmlStreamWriter& xml, const TTourneyTeams& teams)
{
    xml.writeStartElement(QStringLiteral("teams"));
    for (int i = 1; i <= teams.GetTotal(); ++i) {
        const TTourneyTeam& team = teams.GetTeam(i);
        xml.writeStartElement(QStringLiteral("team"));
        xml.writeAttribute(QStringLiteral("id"), Num(team.fID));
        xml.writeAttribute(QStringLiteral("div"), Num(team.fDivisionID));
        xml.writeAttribute(QStringLiteral("abbrev"), team.fTeamAbbreviation);
        xml.writeCharacters(team.fName);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void WriteDivision(QXmlStreamWriter& xml, int number, const TTourneyDivision& division)
{
    xml.writeStartElement(QStringLiteral("division"));
    xml.writeAttribute(QStringLiteral("id"), Num(number));
    xml.writeTextElement(QStringLiteral("name"), division.fName);
    xml.writeTextElement(QStringLiteral("teamsInMatch"), Num(division.fTeamsInMatch));
    xml.writeTextElement(QStringLiteral("perfectRoundRobins"), Bool(division.fPerfectRoundRobins));
    xml.writeTextElement(QStringLiteral("fixedMatches"), Num(division.fFixedMatches));
    xml.writeTextElement(QStringLiteral("useAllRooms"), Bool(division.fUseAllRooms));
    xml.writeTextElement(QStringLiteral("shareRooms"), Num(division.fShareRooms));
    xml.writeTextElement(QStringLiteral("totalSharing"), Num(division.GetTotalSharing()));
    for (int k = 1; k <= division.GetTotalSharing(); ++k)
        xml.writeTextElement(QStringLiteral("shareDiv") + Num(k), Num(division.GetDivisionToShare(k)));
    xml.writeEndElement();
}

void WriteDivisions(QXmlStreamWriter& xml, const TScheduleFileSource& source)
{
    xml.writeStartElement(QStringLiteral("divisions"));
    xml.writeAttribute(QStringLiteral("total"), Num(source.fBracketsTotal));
    xml.writeAttribute(QStringLiteral("rooms"), Num(source.fBracketsRooms));
    for (int i = 1; i <= source.fDivisions->GetTotal(); ++i)
        WriteDivision(xml, i, source.fDivisions->GetDivision(i));
    xml.writeEndElement();
}

void WriteQuizzers(QXmlStreamWriter& xml, const TTourneyQuizzers& quizzers)
{
    xml.writeStartElement(QStringLiteral("quizzers"));
    for (int i = 1; i <= quizzers.GetTotal(); ++i) {
        const TTourneyQuizzer& q = quizzers.GetQuizzer(i);
        xml.writeStartElement(QStringLiteral("quizzer"));
        xml.writeAttribute(QStringLiteral("id"), Num(q.fID));
        xml.writeTextElement(QStringLiteral("teamID"), Num(q.fTeamID));
        xml.writeTextElement(QStringLiteral("churchID"), Num(q.fChurchID));
        xml.writeTextElement(QStringLiteral("firstname"), q.fFN);
        xml.writeTextElement(QStringLiteral("lastname"), q.fLN);
        xml.writeTextElement(QStringLiteral("gender"), q.fMale ? QStringLiteral("M") : QStringLiteral("F"));
        xml.writeTextElement(QStringLiteral("rookieYear"), Num(q.fRookieYear));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void WriteRound(QXmlStreamWriter& xml, int round, const TScheduleFileSource& source)
{
    const TRoundTime none;
    const TRoundTime& time = round <= MAX_TIMED_ROUNDS ? source.fTimes[round] : none;
    xml.writeStartElement(QStringLiteral("round"));
    xml.writeAttribute(QStringLiteral("id"), Num(round));
    xml.writeAttribute(QStringLiteral("date"), OrMinusOne(time.fDate));
    xml.writeAttribute(QStringLiteral("time"), OrMinusOne(time.fTime));
    for (int room = 1; room <= source.fMatches.GetRooms(); ++room) {
        const TScheduleMatch& match = source.fMatches.GetMatch(round, room);
        xml.writeEmptyElement(QStringLiteral("match"));
        xml.writeAttribute(QStringLiteral("id"), Num(TScheduleMatches::MatchIndex(round, room)));
        xml.writeAttribute(QStringLiteral("room"), Num(room));
        for (int k = 1; k <= MAX_TEAMS_IN_SCHEDULE_MATCH; ++k)
            if (match.teamID[k] != -1)
                xml.writeAttribute(QStringLiteral("team") + Num(k), Num(match.teamID[k]));
    }
    xml.writeEndElement();
}

void WriteSchedule(QXmlStreamWriter& xml, const TScheduleFileSource& source)
{
    xml.writeStartElement(QStringLiteral("schedule"));
    for (int round = 1; round <= source.fMatches.GetRounds(); ++round)
        WriteRound(xml, round, source);
    xml.writeEndElement();
}

// --- reading -------------------------------------------------------------------------------

// The children of parent from its first child of that name on, whatever the later ones are
// called: the family's reader walked the siblings of the first one.
std::vector<const TXmlElement*> FromFirst(const TXmlElement* parent, QStringView name)
{
    std::vector<const TXmlElement*> list;
    if (parent)
        for (std::size_t i = parent->IndexOfFirst(name); i < parent->fChildren.size(); ++i)
            list.push_back(&parent->fChildren[i]);
    return list;
}

std::vector<const TXmlElement*> Named(const TXmlElement* parent, QStringView name)
{
    std::vector<const TXmlElement*> list;
    if (parent)
        for (const TXmlElement& child : parent->fChildren)
            if (child.fName == name)
                list.push_back(&child);
    return list;
}

qint32 IntChild(const TXmlElement& element, QStringView name)
{
    return TScheduleFile::ToInt(element.ChildText(name));
}

void ReadChurches(const TXmlElement& root, TScheduleFileContent& content)
{
    const auto list = FromFirst(root.FirstChild(u"churches"), u"church");
    if (list.size() > std::size_t(MAX_TOURNEY_CHURCHES))
        TooMany(QStringLiteral("more than 200 churches"));
    for (const TXmlElement* element : list)
        content.fChurches.push_back({TScheduleFile::ToInt(element->Attribute("id")), element->fText});
}

// A team names its division by number; one that no division can have is read as unplaced.
qint32 DivisionOfTeam(const TXmlElement& element)
{
    if (!element.HasAttribute("div"))
        return -1;
    const qint32 division = TScheduleFile::ToInt(element.Attribute("div"));
    return division >= 1 && division <= MAX_TOURNEY_DIVISIONS ? division : -1;
}

void ReadTeams(const TXmlElement& root, TScheduleFileContent& content)
{
    const auto list = FromFirst(root.FirstChild(u"teams"), u"team");
    if (list.size() > std::size_t(MAX_TOURNEY_TEAMS))
        TooMany(QStringLiteral("more than 200 teams"));
    for (const TXmlElement* element : list) {
        TTourneyTeam team;
        team.fID = TScheduleFile::ToInt(element->Attribute("id"));
        team.fDivisionID = DivisionOfTeam(*element);
        team.fTeamAbbreviation = element->Attribute("abbrev");
        team.fName = element->fText;
        content.fTeams.push_back(team);
    }
}

qint32 Bounded(qint32 value, qint32 low, qint32 high, const QString& what)
{
    if (value < low || value > high)
        throw EPelloraError(QStringLiteral("The schedule file gives %1 as %2; %3 to %4 are allowed.")
                                .arg(value)
                                .arg(what)
                                .arg(low)
                                .arg(high));
    return value;
}

TTourneyDivision ReadDivision(const TXmlElement& element)
{
    TTourneyDivision division;
    division.fName = element.ChildText(u"name");
    division.fTeamsInMatch =
        Bounded(IntChild(element, u"teamsInMatch"), 2, MAX_TEAMS_IN_SCHEDULE_MATCH, QStringLiteral("teams in a match"));
    division.fFixedMatches = IntChild(element, u"fixedMatches");
    division.fShareRooms = IntChild(element, u"shareRooms");
    division.fPerfectRoundRobins = element.ChildText(u"perfectRoundRobins").toUpper() == u"T";
    division.fUseAllRooms = element.ChildText(u"useAllRooms").toUpper() == u"T";
    const qint32 sharing =
        Bounded(IntChild(element, u"totalSharing"), 0, MAX_DIVISIONS_TO_SHARE, QStringLiteral("divisions to share"));
    for (int k = 1; k <= sharing; ++k)
        division.SetDivisionToShare(k, IntChild(element, QStringLiteral("shareDiv") + Num(k)));
    return division;
}

void ReadDivisions(const TXmlElement& root, TScheduleFileContent& content)
{
    const TXmlElement* divisions = root.FirstChild(u"divisions");
    content.fHasDivisions = divisions != nullptr;
    if (!divisions)
        return;
    const auto list = Named(divisions, u"division");
    if (list.size() > std::size_t(MAX_TOURNEY_DIVISIONS))
        TooMany(QStringLiteral("more than 9 divisions"));
    content.fDivisions.fTotal = TScheduleFile::ToInt(divisions->Attribute("total"));
    content.fDivisions.fRooms = TScheduleFile::ToInt(divisions->Attribute("rooms"));
    for (const TXmlElement* element : list)
        content.fDivisions.fDivisions.push_back(ReadDivision(*element));
}

TTourneyQuizzer ReadQuizzer(const TXmlElement& element, qint32 currentYear)
{
    TTourneyQuizzer q;
    q.fID = TScheduleFile::ToInt(element.Attribute("id"));
    q.fTeamID = IntChild(element, u"teamID");
    q.fChurchID = IntChild(element, u"churchID");
    q.fFN = element.ChildText(u"firstname");
    q.fLN = element.ChildText(u"lastname");
    q.fMale = element.ChildText(u"gender").toUpper() == u"M";
    const QString rookie = element.ChildText(u"rookieYear");
    q.fRookieYear = rookie.isEmpty() ? currentYear : TScheduleFile::ToInt(rookie);
    return q;
}

void ReadQuizzers(const TXmlElement& root, qint32 currentYear, TScheduleFileContent& content)
{
    const auto list = Named(root.FirstChild(u"quizzers"), u"quizzer");
    if (list.size() > std::size_t(MAX_TOURNEY_QUIZZERS))
        TooMany(QStringLiteral("more than 1000 quizzers"));
    for (const TXmlElement* element : list)
        content.fQuizzers.push_back(ReadQuizzer(*element, currentYear));
}

TScheduleFileMatch ReadMatch(const TXmlElement& element)
{
    TScheduleFileMatch match;
    match.fRoom =
        Bounded(TScheduleFile::ToInt(element.Attribute("room")), 1, MAX_SCHEDULE_ROOMS, QStringLiteral("a room"));
    for (int k = 1; k <= MAX_TEAMS_IN_SCHEDULE_MATCH; ++k) {
        const QString team = element.Attribute(QStringLiteral("team") + Num(k));
        if (team.isEmpty())
            continue;
        match.fTeamID[k] = TScheduleFile::ToInt(team);
        match.fTeams = k;
    }
    return match;
}

TScheduleFileRound ReadRound(const TXmlElement& element)
{
    TScheduleFileRound round;
    const QString date = element.Attribute("date");
    const QString time = element.Attribute("time");
    round.fTime.fDate = date == u"-1" ? QString() : date;
    round.fTime.fTime = time == u"-1" ? QString() : time;
    for (const TXmlElement* match : Named(&element, u"match"))
        round.fMatches.push_back(ReadMatch(*match));
    return round;
}

void ReadSchedule(const TXmlElement& root, TScheduleFileContent& content)
{
    const auto list = Named(root.FirstChild(u"schedule"), u"round");
    if (list.size() > std::size_t(MAX_SCHEDULE_ROUNDS))
        TooMany(QStringLiteral("more than 2000 rounds"));
    for (const TXmlElement* element : list)
        content.fRounds.push_back(ReadRound(*element));
}

} // namespace

QString TScheduleFile::RelativeName(const QString& name)
{
    return QStringLiteral("Schedules/") + name + QStringLiteral(".schedule.xml");
}

QString TScheduleFile::FileName(const QString& appDir, const QString& name)
{
    return appDir + RelativeName(name);
}

QString TScheduleFile::ElementText(const TScheduleFileSource& source)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("members"));
    WriteChurches(xml, source.fChurches);
    WriteTeams(xml, source.fTeams);
    if (source.fDivisions)
        WriteDivisions(xml, source);
    WriteQuizzers(xml, source.fQuizzers);
    WriteSchedule(xml, source);
    xml.writeEndElement();
    return text;
}

QByteArray TScheduleFile::ToBytes(const TScheduleFileSource& source)
{
    return Latin1Xml::DocumentBytes(ElementText(source));
}

bool TScheduleFile::Write(const QString& fileName, const TScheduleFileSource& source)
{
    return Latin1Xml::WriteFile(fileName, ElementText(source));
}

TScheduleFileContent TScheduleFile::Parse(const QByteArray& bytes, qint32 currentYear)
{
    const TXmlElement root = Latin1Xml::Parse(bytes);
    TScheduleFileContent content;
    ReadChurches(root, content);
    ReadTeams(root, content);
    ReadDivisions(root, content);
    ReadQuizzers(root, currentYear, content);
    ReadSchedule(root, content);
    return content;
}

TScheduleFileContent TScheduleFile::Read(const QString& fileName, qint32 currentYear)
{
    return Parse(
        [&fileName] {
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                throw EPelloraError(QStringLiteral("Can't open ") + fileName);
            return file.readAll();
        }(),
        currentYear);
}

qint32 TScheduleFile::ToInt(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EPelloraError(QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    return value;
}
