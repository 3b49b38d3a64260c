#include "platform/GlowButton.h"
#include <QPainter>
#include <QPainterPath>

TGlowButton::TGlowButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus); // the space bar is the master key, never a click on a button
}

void TGlowButton::SetColor(TColor color)
{
    fColor = color;
    update();
}

void TGlowButton::SetMirrorColor(TColor color)
{
    fMirrorColor = color;
    update();
}

void TGlowButton::SetColors(TColor color, TColor mirrorColor)
{
    fColor = color;
    fMirrorColor = mirrorColor;
    update();
}

void TGlowButton::SetCheckStyle(bool checkStyle)
{
    if (!checkStyle)
        setChecked(false);
    setCheckable(checkStyle);
}

// Dark faces take white text so that the ruling colours (green, dark red, black) stay readable.
static QColor TextColorOn(const QColor& face)
{
    return face.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void TGlowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = QColor::fromRgb(ColorToRgb(fColor));
    QColor mirror = QColor::fromRgb(ColorToRgb(fMirrorColor));
    if (isDown() || isChecked()) {
        face = face.darker(140);
        mirror = mirror.darker(140);
    }
    if (!isEnabled()) {
        face = QColor::fromHsv(face.hue(), face.saturation() / 3, (face.value() + 255) / 2);
        mirror = face.lighter(110);
    }
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(6.0, frame.height() / 4);
    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, mirror);
    gradient.setColorAt(0.49, mirror.darker(105));
    gradient.setColorAt(0.5, face);
    gradient.setColorAt(1, face.darker(115));
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(face.darker(170), 1));
    painter.drawPath(outline);
    painter.setPen(isEnabled() ? TextColorOn(face) : QColor(Qt::gray));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}
