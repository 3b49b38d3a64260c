#include "seatbox/UpdateHistory.h"
#include <QFile>
#include <QXmlStreamReader>

namespace {
// Levels of the open path: document element, unit, version, item, paragraph.
enum THistoryLevel : int { hlRoot = 1, hlUnit, hlVersion, hlItem, hlParagraph };

quint16 NumberAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toUShort();
}

QString TextAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// Builds the units as the reader walks the file. kept counts the levels of the open path that
// are kept; text below a kept paragraph, at any depth, is that paragraph's text.
class THistoryBuilder
{
public:
    explicit THistoryBuilder(std::vector<THistoryUnit>& units) : fUnits(units) {}

    void Start(int depth, const QXmlStreamReader& reader)
    {
        if (fKept == depth - 1 && Keep(depth, reader))
            fKept = depth;
    }
    void End(int depth)
    {
        if (fKept == depth)
            fKept = depth - 1;
    }
    void Text(QStringView text)
    {
        if (fKept == hlParagraph)
            fUnits.back().versions.back().items.back().paragraphs.back() += text;
    }

private:
    bool Keep(int depth, const QXmlStreamReader& reader);

    std::vector<THistoryUnit>& fUnits;
    int fKept = 0;
    bool fUnitSeen = false;    // in the document element
    bool fVersionSeen = false; // in the current unit
};

bool THistoryBuilder::Keep(int depth, const QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    switch (depth) {
    case hlRoot: return true;
    case hlUnit:
        if (!fUnitSeen && reader.name() != u"unit")
            return false;
        fUnitSeen = true;
        fVersionSeen = false;
        fUnits.push_back({TextAttribute(attributes, "name"), {}});
        return true;
    case hlVersion:
        if (!fVersionSeen && reader.name() != u"version")
            return false;
        fVersionSeen = true;
        fUnits.back().versions.push_back(
            {TVersion{NumberAttribute(attributes, "major"), NumberAttribute(attributes, "minor"),
                      NumberAttribute(attributes, "release"), NumberAttribute(attributes, "build")},
             TextAttribute(attributes, "date"),
             {}});
        return true;
    case hlItem:
        fUnits.back().versions.back().items.push_back(
            {TextAttribute(attributes, "type"), TextAttribute(attributes, "shortdesc"), {}});
        return true;
    case hlParagraph: fUnits.back().versions.back().items.back().paragraphs.append(QString()); return true;
    default: return false;
    }
}
} // namespace

bool TUpdateHistory::LoadFromBytes(const QByteArray& bytes)
{
    if (bytes.size() > kMaxFileBytes)
        return false;
    std::vector<THistoryUnit> units;
    THistoryBuilder builder(units);
    QXmlStreamReader reader(bytes);
    int depth = 0;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (++depth > kMaxDepth)
                return false;
            haveRoot = true;
            builder.Start(depth, reader);
        } else if (reader.isEndElement()) {
            builder.End(depth--);
        } else if (reader.isCharacters()) {
            builder.Text(reader.text());
        }
    }
    if (!haveRoot || reader.hasError())
        return false;
    fUnits = std::move(units);
    return true;
}

bool TUpdateHistory::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    return file.error() == QFileDevice::NoError && LoadFromBytes(bytes);
}
