#include "lite/LiteLED.h"
#include <QPainter>

namespace Lite {

TLED::TLED(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // a lamp is only looked at
}

void TLED::SetStatus(bool on)
{
    if (fStatus == on)
        return;
    fStatus = on;
    update();
}

void TLED::SetColor(TColor color)
{
    fColor = color;
    update();
}

void TLED::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor lit = QColor::fromRgb(ColorToRgb(fColor));
    const QColor face = fStatus ? lit : lit.darker(400);
    const int side = qMin(width(), height()) - 2;
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QRadialGradient glow(ring.center() - QPointF(side / 6.0, side / 6.0), side / 1.6);
    glow.setColorAt(0, fStatus ? face.lighter(160) : face.lighter(130));
    glow.setColorAt(1, face);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(glow);
    painter.drawEllipse(ring);
}

} // namespace Lite
