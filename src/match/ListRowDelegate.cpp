#include "match/ListRowDelegate.h"

QSize TListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int rowHeight = parent() ? parent()->property("rowHeight").toInt() : 0;
    if (rowHeight > 0)
        size.setHeight(rowHeight);
    return size;
}
