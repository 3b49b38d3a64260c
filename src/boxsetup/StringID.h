#pragma once
#include <QString>
#include <QtGlobal>

// One row of a setting list: the box knows the row only by its position in the list; the ID is
// carried along for the reader of the table and is never sent.
struct TStringID
{
    qint32 ID;
    const char* Str;
};
