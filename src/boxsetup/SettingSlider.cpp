#include "boxsetup/SettingSlider.h"
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

TSettingSlider::TSettingSlider(const QString& name, const QString& caption, int minimum, int maximum, TFormat format,
                               QWidget* parent)
    : QWidget(parent), fSlider(new QSlider(Qt::Horizontal, this)), fValue(new QLabel(this)), fFormat(std::move(format))
{
    setObjectName(name + QStringLiteral("Group"));
    fSlider->setObjectName(name);
    fValue->setObjectName(name + QStringLiteral("Label"));
    fValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fSlider->setRange(minimum, maximum);
    fSlider->setPageStep(qMax(1, (maximum - minimum) / 10));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->addWidget(new QLabel(caption, this), 0, 0);
    layout->addWidget(fValue, 0, 1);
    layout->addWidget(fSlider, 1, 0, 1, 2);
    ShowValue(fSlider->value());
    connect(fSlider, &QSlider::valueChanged, this, [this](int position) {
        ShowValue(position);
        emit Changed(position);
    });
}

int TSettingSlider::Position() const
{
    return fSlider->value();
}

void TSettingSlider::SetPosition(int position)
{
    fSlider->setValue(qBound(fSlider->minimum(), position, fSlider->maximum()));
}

QString TSettingSlider::Hertz(int position)
{
    return QString::asprintf("%d Hz", position);
}

QString TSettingSlider::Percent(int position)
{
    return QString::asprintf("%d%%", 10 * qMax(1, position));
}

void TSettingSlider::ShowValue(int position)
{
    fValue->setText(fFormat ? fFormat(position) : QString::number(position));
}
