#include "seatbox/UpdateListGroup.h"
#include "common/Constants.h"
#include <QColor>
#include <QFont>
#include <QListWidget>

namespace {
// The grey of an inactive window caption, behind each version line.
constexpr TColor clInactiveCaption = 0xDBCDBF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clBlack = 0x000000;

TColor ColorOf(const QString& upperType)
{
    if (upperType == u"NEW")
        return clGreen;
    if (upperType == u"FIX")
        return clBlue;
    return clBlack;
}

QColor ToQColor(TColor c)
{
    return QColor::fromRgba(ColorToRgb(c));
}
} // namespace

QString TUpdateListGroup::ColorNameOf(const QString& upperType)
{
    switch (ColorOf(upperType)) {
    case clGreen: return QStringLiteral("clGreen");
    case clBlue: return QStringLiteral("clBlue");
    default: return QStringLiteral("clBlack");
    }
}

void TUpdateListGroup::Clear()
{
    fDetails.clear();
    if (fList)
        fList->clear();
    if (fDetail)
        fDetail->clear();
}

void TUpdateListGroup::Append(TUpdateHistoryLine kind, const QString& text, const QStringList& detail)
{
    fDetails.append(detail);
    if (!fList)
        return;
    auto* item = new QListWidgetItem(text, fList);
    item->setData(UPDATE_LINE_KIND_ROLE, int(kind));
}

void TUpdateListGroup::AddSpacer()
{
    Append(hlSpacer, QString(), {});
}

void TUpdateListGroup::AddVersion(const TVersion& version, const QString& date)
{
    Append(hlVersion, QStringLiteral("Version %1 (released %2)").arg(version.ToDisplayString(), date), {});
    if (!fList)
        return;
    QListWidgetItem* item = fList->item(fList->count() - 1);
    QFont bold = fList->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(ToQColor(clInactiveCaption));
}

void TUpdateListGroup::AddItem(const QString& type, const QString& shortDesc, const QStringList& paragraphs)
{
    const QString upper = type.toUpper();
    Append(hlItem, upper + QLatin1Char('\t') + shortDesc, paragraphs);
    if (!fList)
        return;
    QListWidgetItem* item = fList->item(fList->count() - 1);
    item->setForeground(ToQColor(ColorOf(upper)));
    item->setData(UPDATE_ITEM_TYPE_ROLE, upper);
    item->setData(UPDATE_ITEM_SHORT_ROLE, shortDesc);
}

void TUpdateListGroup::ShowDetail(int row)
{
    if (!fDetail)
        return;
    fDetail->clear();
    if (row < 0 || row >= fDetails.size())
        return;
    // Each paragraph is followed by an empty one, as the history's details are laid out.
    for (const QString& paragraph : fDetails[row]) {
        fDetail->addItem(paragraph);
        fDetail->addItem(QString());
    }
}

void TUpdateListGroup::SelectFirstItem()
{
    // A group whose only line is its version line has no item to select.
    const int row = Count() > 1 ? 1 : -1;
    if (fList)
        fList->setCurrentRow(row);
    ShowDetail(row);
}
