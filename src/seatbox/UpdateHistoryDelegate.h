#pragma once
#include <QStyledItemDelegate>

// Paints the item lines of a history list as the history lays them out: the type, and the short
// description indented to 30 pixels, both in the type's colour. Version lines (bold on grey) and
// spacer lines need nothing beyond the item's own font and colours. Texts are drawn as plain text.
class TUpdateHistoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int INDENT_X = 30;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
