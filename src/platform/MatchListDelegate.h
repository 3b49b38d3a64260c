#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

// Draws list rows written in the small markup of the old list boxes: a row colour
// (<BODY bgcolor="clName">), column starts in pixels (<IND x="70">), bold runs (<B>..</B>) and
// struck-through runs (<S>..</S>). The schedule editor's match lists and the match review's event
// lists are written so; without it the operator would see the markup itself.
class TMatchListDelegate : public QStyledItemDelegate
{
public:
    struct TRun
    {
        int x = 0;
        bool bold = false;
        bool struck = false;
        QString text;
    };
    struct TRow
    {
        QColor background; // invalid when the row names no colour
        QList<TRun> runs;
    };

    explicit TMatchListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    static TRow ParseRow(const QString& markup);
    static QColor NamedColor(const QString& name); // the few system colour names the rows use

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
