#include "seatbox/UpdateHistoryDelegate.h"
#include "seatbox/UpdateListGroup.h"
#include <QApplication>
#include <QPainter>

void TUpdateHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (index.data(UPDATE_LINE_KIND_ROLE).toInt() != hlItem) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Background and selection as usual, then the two texts in their places.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QString type = index.data(UPDATE_ITEM_TYPE_ROLE).toString();
    const QString shortDesc = index.data(UPDATE_ITEM_SHORT_ROLE).toString();
    const QRect area = option.rect.adjusted(2, 0, -2, 0);
    const int typeWidth = option.fontMetrics.horizontalAdvance(type) + 4;
    QRect descArea = area;
    descArea.setLeft(option.rect.left() + qMax(INDENT_X, typeWidth + 2));

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, type);
    const QString elided = option.fontMetrics.elidedText(shortDesc, Qt::ElideRight, descArea.width());
    painter->drawText(descArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    painter->restore();
}
