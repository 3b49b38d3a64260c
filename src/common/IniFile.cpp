#include "common/IniFile.h"
#include "common/AnsiText.h"
#include "common/SaveFile.h"
#include <QFile>
#include <QSaveFile>

TIniFile::TIniFile(const QString& fileName) : fFileName(fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        LoadFromBytes(file.readAll());
}

bool TIniFile::LoadFromBytes(const QByteArray& bytes)
{
    fSections.clear();
    const QString text = AnsiText::DecodeUtf8Or1252(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The leading section holds the lines before the first header, even none: a "[]" header at
    // the top is then a section of its own and is written back as one.
    fSections.push_back({QString(), {}});
    TSection* current = &fSections.back();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            fSections.push_back({trimmed.mid(1, trimmed.size() - 2), {}});
            current = &fSections.back();
            continue;
        }
        // A blank before the '=' is no key: written back as "=value" it would not read as one.
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        if (!key.isEmpty() && !trimmed.startsWith(QLatin1Char(';')))
            current->lines.push_back({key, line.mid(eq + 1), true});
        else
            current->lines.push_back({QString(), line, false});
    }
    return true;
}

QByteArray TIniFile::ToBytes() const
{
    QString text;
    for (const TSection& s : fSections) {
        if (!(s.name.isEmpty() && &s == &fSections.front()))
            text += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const TLine& l : s.lines)
            text += (l.isKey ? l.key + QLatin1Char('=') + l.value : l.value) + QLatin1String("\r\n");
    }
    return AnsiText::EncodeReadingBack(text);
}

bool TIniFile::UpdateFile() const
{
    return WriteFileWhole(fFileName, ToBytes());
}

const TIniFile::TSection* TIniFile::FindSection(const QString& section) const
{
    for (const TSection& s : fSections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0 && !(s.name.isEmpty() && &s == &fSections.front()))
            return &s;
    return nullptr;
}

TIniFile::TSection* TIniFile::FindSection(const QString& section)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(section));
}

const TIniFile::TLine* TIniFile::FindKey(const TSection& s, const QString& ident)
{
    for (const TLine& l : s.lines)
        if (l.isKey && l.key.compare(ident, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    const TSection* s = FindSection(section);
    const TLine* l = s ? FindKey(*s, ident) : nullptr;
    return l ? l->value : defaultValue;
}

namespace {
int DigitValue(char16_t c, int base)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Digits of the base and nothing else: no second sign, prefix or blank among them. A run longer
// than any 32-bit value stops early, so the sum never overflows.
bool ParseDigits(QStringView digits, int base, quint64& magnitude)
{
    if (digits.isEmpty())
        return false;
    magnitude = 0;
    for (QChar c : digits) {
        const int d = DigitValue(c.unicode(), base);
        if (d < 0)
            return false;
        magnitude = magnitude * quint64(base) + quint64(d);
        if (magnitude > 0xFFFFFFFFULL)
            return false;
    }
    return true;
}
} // namespace

bool TIniFile::ParseInteger(const QString& text, qint32& value)
{
    QStringView t = QStringView(text).trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        t = t.mid(1);
        base = 16;
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        base = 16;
    }
    quint64 magnitude = 0;
    if (!ParseDigits(t, base, magnitude))
        return false;
    const qint64 signedValue = negative ? -qint64(magnitude) : qint64(magnitude);
    if (base == 10 && (signedValue < INT32_MIN || signedValue > INT32_MAX))
        return false;
    // Hex is the 32-bit pattern: "$FFFFFFFF" is -1, as the family's colour values expect.
    value = static_cast<qint32>(base == 16 ? static_cast<quint32>(signedValue) : signedValue);
    return true;
}

qint32 TIniFile::ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const
{
    qint32 value = defaultValue;
    return ParseInteger(ReadString(section, ident, QString()), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    bool ok = false;
    const double v = ReadString(section, ident, QString()).trimmed().toDouble(&ok);
    return ok ? v : defaultValue;
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    TSection* s = FindSection(section);
    if (!s) {
        fSections.push_back({section, {}});
        s = &fSections.back();
    }
    for (TLine& l : s->lines)
        if (l.isKey && l.key.compare(ident, Qt::CaseInsensitive) == 0) {
            l.value = value;
            return;
        }
    // New keys go after the last key, before any trailing blank lines.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && !(pos - 1)->isKey && (pos - 1)->value.trimmed().isEmpty())
        --pos;
    s->lines.insert(pos, {ident, value, true});
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, qint32 value)
{
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, QString::number(value, 'g', 15));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    const TSection* s = FindSection(section);
    return s && FindKey(*s, ident);
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection& s : fSections)
        if (!(s.name.isEmpty() && &s == &fSections.front()))
            names << s.name;
    return names;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* s = FindSection(section))
        for (const TLine& l : s->lines)
            if (l.isKey)
                keys << l.key;
    return keys;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList pairs;
    if (const TSection* s = FindSection(section))
        for (const TLine& l : s->lines)
            if (l.isKey)
                pairs << l.key + QLatin1Char('=') + l.value;
    return pairs;
}

void TIniFile::EraseSection(const QString& section)
{
    std::erase_if(fSections, [&](const TSection& s) {
        return !s.name.isEmpty() && s.name.compare(section, Qt::CaseInsensitive) == 0;
    });
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    if (TSection* s = FindSection(section))
        std::erase_if(s->lines,
                      [&](const TLine& l) { return l.isKey && l.key.compare(ident, Qt::CaseInsensitive) == 0; });
}
