#include "quiz/ResultsFile.h"
#include "common/Latin1Xml.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include <QXmlStreamWriter>

namespace {

void WriteTeam(QXmlStreamWriter& xml, const TTeam& team)
{
    xml.writeEmptyElement(QStringLiteral("team"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(team.GetGUID()));
    xml.writeAttribute(QStringLiteral("score"), QString::number(team.GetScore()));
    xml.writeAttribute(QStringLiteral("errors"), QString::number(team.GetErrors()));
    xml.writeAttribute(QStringLiteral("place"), QString::number(team.GetFinalPlacement()));
}

void WriteQuizzer(QXmlStreamWriter& xml, const TQuizzer& quizzer)
{
    xml.writeEmptyElement(QStringLiteral("quizzer"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(quizzer.GetGUID()));
    xml.writeAttribute(QStringLiteral("score"), QString::number(quizzer.GetScore()));
    xml.writeAttribute(QStringLiteral("errors"), QString::number(quizzer.GetErrors()));
}

// The match's figures from its newest event: every team, then the quizzers team by team.
void WriteMatch(QXmlStreamWriter& xml, const TScoresheets& store, qint32 round, qint32 room)
{
    const TScoresheet& sheet = store.GetMatchScoresheet(round, room);
    const TScoresheetEvent& last = sheet.LastEvent();
    xml.writeStartElement(QStringLiteral("match"));
    // The multiplier is the number of rounds, as the file always had it; no reader uses the id.
    xml.writeAttribute(QStringLiteral("id"), QString::number((round - 1) * store.GetRounds() + room));
    xml.writeAttribute(QStringLiteral("round"), QString::number(round));
    xml.writeAttribute(QStringLiteral("room"), QString::number(room));
    for (qint32 t = 1; t <= sheet.GetTotalTeams(); ++t)
        WriteTeam(xml, last.GetTeam(t));
    for (qint32 t = 1; t <= sheet.GetTotalTeams(); ++t) {
        const TTeam& team = last.GetTeam(t);
        for (int q = 1; q <= team.GetTotalQuizzers(); ++q)
            WriteQuizzer(xml, team.GetQuizzer(q));
    }
    xml.writeEndElement();
}

} // namespace

QString TResultsFile::ElementText(const TScoresheets& store)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("members"));
    xml.writeStartElement(QStringLiteral("results"));
    for (qint32 round = 1; round <= store.GetRounds(); ++round)
        for (qint32 room = 1; room <= store.GetRooms(); ++room)
            if (store.GetMatchStatus(round, room) == msComplete)
                WriteMatch(xml, store, round, room);
    xml.writeEndElement();
    xml.writeEndElement();
    return text;
}

bool TResultsFile::Write(const TScoresheets& store, const QString& fileName)
{
    return Latin1Xml::WriteFile(fileName, ElementText(store));
}
