#include "lite/LiteSwitch.h"
#include <QPainter>

namespace Lite {

TSwitch::TSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus); // the space bar belongs to the ARM button
    setCursor(Qt::PointingHandCursor);
}

// A rocker in a slot: the knob up and green when the seat is used, down and grey when not.
void TSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF slot = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRoundedRect(slot, 5, 5);
    const qreal knobHeight = slot.height() / 2 - 2;
    QRectF knob(slot.left() + 3, 0, slot.width() - 6, knobHeight);
    knob.moveTop(isChecked() ? slot.top() + 3 : slot.bottom() - 3 - knobHeight);
    painter.setBrush(isChecked() ? QColor(90, 220, 90) : QColor(180, 180, 180));
    painter.drawRoundedRect(knob, 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, int(slot.width() / 3)));
    font.setBold(true);
    painter.setFont(font);
    const QRectF label = isChecked() ? QRectF(slot.left(), slot.center().y(), slot.width(), slot.height() / 2)
                                     : QRectF(slot.left(), slot.top(), slot.width(), slot.height() / 2);
    painter.drawText(label, Qt::AlignCenter, isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

} // namespace Lite
