#pragma once
#include <QStyledItemDelegate>

// Every row of a quizzer list is as high as the list's "rowHeight" property says (the scoreboard
// layout sets it), whatever its font would ask for; before the first layout the font decides.
class TListRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
