#include "platform/ShaderPanel.h"
#include <QPainter>

TShaderPanel::TShaderPanel(QWidget* parent) : QFrame(parent) {}

void TShaderPanel::SetColor(TColor color)
{
    fColor = color;
    update();
}

void TShaderPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor base = QColor::fromRgb(ColorToRgb(fColor));
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, base.lighter(140));
    gradient.setColorAt(0.6, base);
    gradient.setColorAt(1, base.darker(300)); // labels in the panel's own colour stay readable at the foot
    painter.fillRect(rect(), gradient);
}
