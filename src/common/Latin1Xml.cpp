#include "common/Latin1Xml.h"
#include "common/AnsiText.h"
#include "common/PelloraError.h"
#include "common/SaveFile.h"
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// Deep enough for every file of the family; a hostile file cannot run the tree deeper.
constexpr std::size_t kMaxDepth = 64;

// Length of the XML declaration at the start of the bytes (through "?>"), 0 when none.
qsizetype DeclarationLength(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return 0;
    const qsizetype end = bytes.indexOf("?>");
    return end < 0 ? 0 : end + 2;
}

QString DeclaredEncoding(const QByteArray& declaration)
{
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(declaration));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The family wrote its "iso-8859-1" files in the Windows code page, so bytes 0x80..0x9F are
// read as Windows-1252 letters (as web browsers read that label), never as C1 controls.
bool IsLatin1Label(const QString& encoding)
{
    static const QStringList labels = {"iso-8859-1", "iso8859-1", "iso_8859-1",   "latin1", "latin-1",
                                       "l1",         "cp819",     "windows-1252", "cp1252"};
    return labels.contains(encoding);
}

QString Where(const QXmlStreamReader& reader)
{
    return QStringLiteral(" (line %1, column %2)").arg(reader.lineNumber()).arg(reader.columnNumber());
}

[[noreturn]] void Refuse(const QXmlStreamReader& reader, const QString& what)
{
    throw EPelloraError(QStringLiteral("Invalid XML: ") + what + Where(reader));
}

TXmlElement* OpenElement(QXmlStreamReader& reader, TXmlElement& root, std::vector<TXmlElement*>& open)
{
    if (open.size() >= kMaxDepth)
        Refuse(reader, QStringLiteral("elements nested too deeply"));
    TXmlElement* element = &root;
    if (!open.empty()) {
        open.back()->fChildren.emplace_back();
        element = &open.back()->fChildren.back();
    }
    element->fName = reader.name().toString();
    element->fAttributes = reader.attributes();
    return element;
}

TXmlElement ReadTree(QXmlStreamReader& reader)
{
    TXmlElement root;
    // Only the open ancestors are held: a new child may move its earlier siblings, never them.
    std::vector<TXmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: Refuse(reader, QStringLiteral("a document type declaration is not accepted"));
        case QXmlStreamReader::EntityReference:
            Refuse(reader, QStringLiteral("undeclared entity ") + reader.name().toString());
        case QXmlStreamReader::StartElement: open.push_back(OpenElement(reader, root, open)); break;
        case QXmlStreamReader::EndElement: open.pop_back(); break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back()->fText += reader.text();
            break;
        default: break;
        }
    }
    if (reader.hasError())
        Refuse(reader, reader.errorString());
    return root;
}

} // namespace

namespace Latin1Xml {

QByteArray EncodeLatin1(const QString& xmlText)
{
    QByteArray out;
    out.reserve(xmlText.size());
    for (qsizetype i = 0; i < xmlText.size(); ++i) {
        char32_t c = xmlText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < xmlText.size() && xmlText[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(xmlText[i], xmlText[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c))
            c = 0xFFFD; // a lone half of a pair is no character; a reference to it is not XML
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            out += char(c);
        else
            out += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return out;
}

QByteArray DocumentBytes(const QString& elementText)
{
    QString text = elementText;
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // The writer breaks lines with LF only, so a CR is one inside a text; as a reference it
    // survives the reader's line-end folding.
    text.replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QByteArray(Declaration) + "\r\n" + EncodeLatin1(text);
}

bool WriteFile(const QString& fileName, const QString& elementText)
{
    return WriteFileWhole(fileName, DocumentBytes(elementText));
}

TXmlElement Parse(const QByteArray& bytes)
{
    const qsizetype declaration = DeclarationLength(bytes);
    if (declaration > 0 && IsLatin1Label(DeclaredEncoding(bytes.left(declaration)))) {
        // The declaration is dropped from the decoded text: the text is already characters.
        QXmlStreamReader reader(AnsiText::Decode1252(bytes.mid(declaration)));
        return ReadTree(reader);
    }
    QXmlStreamReader reader(bytes); // UTF-8 or UTF-16, by the declaration or the byte order mark
    return ReadTree(reader);
}

TXmlElement ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPelloraError(QStringLiteral("Can't open ") + fileName);
    return Parse(file.readAll());
}

} // namespace Latin1Xml
