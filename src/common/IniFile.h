#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// An INI file in the Windows profile format, held in memory. Sections and keys keep their file
// order and their written case, lookups ignore case, values are taken whole after the first '='
// with no quoting or escaping. UpdateFile writes it back through a temporary file with CRLF ends.
class TIniFile
{
public:
    explicit TIniFile(const QString& fileName); // reads the file if it exists
    TIniFile() = default;

    QString FileName() const { return fFileName; }
    bool LoadFromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;
    bool UpdateFile() const; // false when the file could not be written; the old file then stays

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    qint32 ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const;
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;

    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, qint32 value);
    void WriteBool(const QString& section, const QString& ident, bool value);
    void WriteFloat(const QString& section, const QString& ident, double value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;       // the keys, in file order
    QStringList ReadSectionValues(const QString& section) const; // "key=value" lines
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    void Clear() { fSections.clear(); }

    // Integer text as Delphi's StrToIntDef reads it: optional sign, decimal, or hex after '$' or 0x.
    static bool ParseInteger(const QString& text, qint32& value);

private:
    struct TLine
    {
        QString key;   // empty for a line that is not a key (comment, blank, stray text)
        QString value; // the whole text for a non-key line
        bool isKey = false;
    };
    struct TSection
    {
        QString name;
        std::vector<TLine> lines;
    };

    const TSection* FindSection(const QString& section) const;
    TSection* FindSection(const QString& section);
    static const TLine* FindKey(const TSection& s, const QString& ident);

    QString fFileName;
    std::vector<TSection> fSections; // a leading section with an empty name holds lines before the first header
};
