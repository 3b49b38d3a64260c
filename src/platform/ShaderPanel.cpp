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
    gradient.setColorAt(0, base.lighter(160));
    gradient.setColorAt(1, base);
    painter.fillRect(rect(), gradient);
}
