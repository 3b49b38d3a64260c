#include "lite/LiteFMColorBox.h"
#include <QPixmap>
#include <array>
#include <utility>

namespace LiteFM {

namespace {
// $00BBGGRR values.
const std::array<std::pair<const char*, TColor>, 16> STANDARD_COLORS = {{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
}};

QPixmap Swatch(TColor colour)
{
    QPixmap swatch(14, 14);
    swatch.fill(QColor(QRgb(ColorToRgb(colour))));
    return swatch;
}
} // namespace

TLiteFMColorBox::TLiteFMColorBox(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    for (const auto& [caption, colour] : STANDARD_COLORS)
        addItem(Swatch(colour), QLatin1String(caption), QVariant::fromValue(colour));
}

TColor TLiteFMColorBox::Selected() const
{
    return currentData().value<TColor>();
}

void TLiteFMColorBox::SetSelected(TColor colour)
{
    int index = findData(QVariant::fromValue(colour));
    if (index < 0) {
        addItem(Swatch(colour), QStringLiteral("Custom"), QVariant::fromValue(colour));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

} // namespace LiteFM
