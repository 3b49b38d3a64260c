#pragma once
#include <QListWidget>
#include <QStringList>

// The rows' texts of a list, top to bottom.
inline QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
