#include "platform/MatchListDelegate.h"
#include <QPainter>
#include <QRegularExpression>

QColor TMatchListDelegate::NamedColor(const QString& name)
{
    const QString key = name.toLower();
    if (key == QLatin1String("clgray"))
        return QColor(128, 128, 128);
    if (key == QLatin1String("clinactivecaption"))
        return QColor(191, 205, 219);
    if (key == QLatin1String("clinactiveborder"))
        return QColor(244, 247, 252);
    if (key == QLatin1String("clwhite"))
        return QColor(Qt::white);
    if (key == QLatin1String("clhighlight"))
        return QColor(0, 120, 215);
    return QColor();
}

// A tag the row does not know is dropped, its text kept.
TMatchListDelegate::TRow TMatchListDelegate::ParseRow(const QString& markup)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)([^>]*)>"));
    static const QRegularExpression attribute(QStringLiteral("(bgcolor|x)=\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    TRow row;
    TRun run;
    int at = 0;
    auto flush = [&] {
        if (!run.text.isEmpty())
            row.runs << run;
        run.text.clear();
    };
    for (auto match = tag.globalMatch(markup); match.hasNext();) {
        const auto found = match.next();
        run.text += markup.mid(at, found.capturedStart() - at);
        at = int(found.capturedEnd());
        const QString name = found.captured(2).toUpper();
        const bool closing = !found.captured(1).isEmpty();
        const auto value = attribute.match(found.captured(3));
        flush();
        if (name == QLatin1String("B"))
            run.bold = !closing;
        else if (name == QLatin1String("S"))
            run.struck = !closing;
        else if (name == QLatin1String("IND") && value.hasMatch())
            run.x = value.captured(2).toInt();
        else if (name == QLatin1String("BODY") && !closing && value.hasMatch())
            row.background = NamedColor(value.captured(2));
    }
    run.text += markup.mid(at);
    flush();
    return row;
}

void TMatchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TRow row = ParseRow(index.data(Qt::DisplayRole).toString());
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (row.background.isValid())
        painter->fillRect(option.rect, row.background);
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    for (int i = 0; i < row.runs.size(); ++i) {
        const TRun& run = row.runs[i];
        QFont font = option.font;
        font.setBold(run.bold);
        font.setStrikeOut(run.struck);
        painter->setFont(font);
        const int right =
            i + 1 < row.runs.size() && row.runs[i + 1].x > run.x ? row.runs[i + 1].x : option.rect.width();
        const QRect cell(option.rect.left() + run.x + 2, option.rect.top(), right - run.x - 2, option.rect.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, run.text);
    }
    painter->restore();
}
