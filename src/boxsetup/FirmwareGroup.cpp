#include "boxsetup/FirmwareGroup.h"
#include "seatbox/SeatboxProtocol.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The captions may wrap where the group is narrow.
QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

TFirmwareGroup::TFirmwareGroup(const QString& prefix, QWidget* parent)
    : QGroupBox(QStringLiteral("Firmware update"), parent), fInstalled(new QLabel(this)), fAvailable(new QLabel(this)),
      fUpdate(new QPushButton(QStringLiteral("Update Firmware"), this))
{
    setObjectName(prefix + QStringLiteral("FirmwareGroup"));
    fInstalled->setObjectName(prefix + QStringLiteral("FirmwareInstalled"));
    fAvailable->setObjectName(prefix + QStringLiteral("FirmwareAvailable"));
    fUpdate->setObjectName(prefix + QStringLiteral("UpdateFirmware"));
    for (QLabel* level : {fInstalled, fAvailable})
        level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 1);
    layout->addWidget(Caption(QStringLiteral("Installed version of firmware:"), this), 0, 0);
    layout->addWidget(fInstalled, 0, 1);
    layout->addWidget(Caption(QStringLiteral("Available version of firmware:"), this), 1, 0);
    layout->addWidget(fAvailable, 1, 1);
    layout->addWidget(fUpdate, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(fUpdate, &QPushButton::clicked, this, &TFirmwareGroup::UpdateClicked);
}

void TFirmwareGroup::ShowLevels(const TFirmwareLevel& installed, const TFirmwareLevel& available)
{
    fInstalled->setText(LevelText(installed));
    fAvailable->setText(LevelText(available));
}

QString TFirmwareGroup::LevelText(const TFirmwareLevel& level)
{
    return QString::asprintf("%d.%d.%d", level.major1 * 10 + level.major2, level.minor, level.release);
}
