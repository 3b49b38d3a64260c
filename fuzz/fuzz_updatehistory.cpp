// Feeds arbitrary bytes to the update-history reader as "updates.xml". Invariants: a refused
// file leaves the history as it was; the history of an accepted file, written out again as an
// update history, reads back the same.
#include "FuzzSupport.h"
#include "seatbox/UpdateHistory.h"
#include <QXmlStreamWriter>
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

namespace {
QByteArray Written(const std::vector<THistoryUnit>& units)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("history"));
    for (const THistoryUnit& unit : units) {
        xml.writeStartElement(QStringLiteral("unit"));
        xml.writeAttribute(QStringLiteral("name"), unit.name);
        for (const THistoryVersion& v : unit.versions) {
            xml.writeStartElement(QStringLiteral("version"));
            xml.writeAttribute(QStringLiteral("major"), QString::number(v.version.major));
            xml.writeAttribute(QStringLiteral("minor"), QString::number(v.version.minor));
            xml.writeAttribute(QStringLiteral("release"), QString::number(v.version.release));
            xml.writeAttribute(QStringLiteral("build"), QString::number(v.version.build));
            xml.writeAttribute(QStringLiteral("date"), v.date);
            for (const THistoryItem& item : v.items) {
                xml.writeStartElement(QStringLiteral("item"));
                xml.writeAttribute(QStringLiteral("type"), item.type);
                xml.writeAttribute(QStringLiteral("shortdesc"), item.shortDesc);
                for (const QString& paragraph : item.paragraphs)
                    xml.writeTextElement(QStringLiteral("p"), paragraph);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

std::vector<THistoryUnit> Sample()
{
    return {{QStringLiteral("varnek"),
             {{{2, 1, 1, 0},
               QStringLiteral("2024-03-01"),
               {{QStringLiteral("NEW"),
                 QStringLiteral("Room server"),
                 {QStringLiteral("First."), QStringLiteral("<b>")}}}}}},
            {QStringLiteral("console"), {{{12, 3, 5, 0}, QStringLiteral("2024-01-02"), {}}}}};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::WriteSeed(Written(Sample()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TUpdateHistory history;
    Check(history.LoadFromBytes(Written(Sample())) && history.Units() == Sample(), "the sample reads back");
    if (!history.LoadFromBytes(FuzzSupport::Bytes(data, size))) {
        Check(history.Units() == Sample(), "a refused file leaves the history as it was");
        return 0;
    }
    TUpdateHistory back;
    Check(back.LoadFromBytes(Written(history.Units())), "a written history is accepted");
    Check(back.Units() == history.Units(), "a written history reads back the same");
    return 0;
}
