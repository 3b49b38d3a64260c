#pragma once
#include "seatbox/Versions.h"
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;

// The kinds of line in a history list; each list item carries its kind in UPDATE_LINE_KIND_ROLE.
enum TUpdateHistoryLine : quint8 { hlSpacer, hlVersion, hlItem };

constexpr int UPDATE_LINE_KIND_ROLE = 0x0100 + 1;  // Qt::UserRole + 1
constexpr int UPDATE_ITEM_TYPE_ROLE = 0x0100 + 2;  // the upper-cased type of an item line
constexpr int UPDATE_ITEM_SHORT_ROLE = 0x0100 + 3; // the short description of an item line

// One group of the update history: the list of history lines, the detail box and one detail
// text per line (a list of paragraphs). The lists are the window's; the group only fills them.
// Every text comes from the downloaded history and is shown as plain text, never as markup.
class TUpdateListGroup
{
public:
    TUpdateListGroup() = default;
    TUpdateListGroup(QListWidget* list, QListWidget* detail) : fList(list), fDetail(detail) {}

    QListWidget* List() const { return fList; }
    QListWidget* Detail() const { return fDetail; }
    int Count() const { return int(fDetails.size()); }
    const QList<QStringList>& Details() const { return fDetails; }

    void Clear();
    // The line list and the detail list always grow together.
    void AddSpacer();
    void AddVersion(const TVersion& version, const QString& date);
    void AddItem(const QString& type, const QString& shortDesc, const QStringList& paragraphs);

    void ShowDetail(int row); // the detail box shows the row's paragraphs; nothing for no row
    void SelectFirstItem();   // line 1 (the first item of the newest version) when there is one

    static QString ColorNameOf(const QString& upperType); // "clGreen", "clBlue" or "clBlack"

private:
    void Append(TUpdateHistoryLine kind, const QString& text, const QStringList& detail);

    QListWidget* fList = nullptr;
    QListWidget* fDetail = nullptr;
    QList<QStringList> fDetails;
};
