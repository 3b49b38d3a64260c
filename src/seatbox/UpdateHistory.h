#pragma once
#include "seatbox/Versions.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct THistoryItem
{
    QString type;
    QString shortDesc;
    QStringList paragraphs; // the text of each child element of the item, its own children's included
    bool operator==(const THistoryItem&) const = default;
};

struct THistoryVersion
{
    TVersion version;
    QString date;
    std::vector<THistoryItem> items;
    bool operator==(const THistoryVersion&) const = default;
};

struct THistoryUnit
{
    QString name;
    std::vector<THistoryVersion> versions;
    bool operator==(const THistoryUnit&) const = default;
};

// What the Updates page shows of "updates.xml": under the document element, every element from the
// first "unit" on is a unit; in each unit every element from the first "version" on is a version;
// every child of a version is an item and every child of an item a paragraph. Nothing else of the
// file is kept, so a hostile file costs no more than its own size.
class TUpdateHistory
{
public:
    static constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024; // the real history is a few hundred KB
    static constexpr int kMaxDepth = 64;

    // False, and the history left as it was, for a file that is not well-formed XML, nests deeper
    // than kMaxDepth or is larger than kMaxFileBytes.
    bool LoadFromBytes(const QByteArray& bytes);
    bool LoadFromFile(const QString& fileName); // also false when the file cannot be read

    const std::vector<THistoryUnit>& Units() const { return fUnits; }

private:
    std::vector<THistoryUnit> fUnits;
};
