#pragma once
#include <QGroupBox>

class QLabel;
class QPushButton;
struct TFirmwareLevel;

// "Firmware update": the firmware level in the box and the level of the firmware file shipped
// beside the program, and the button that starts the update.
class TFirmwareGroup : public QGroupBox
{
    Q_OBJECT
public:
    // prefix names the controls: prefix + "FirmwareInstalled", "FirmwareAvailable", "UpdateFirmware".
    explicit TFirmwareGroup(const QString& prefix, QWidget* parent = nullptr);

    void ShowLevels(const TFirmwareLevel& installed, const TFirmwareLevel& available);
    static QString LevelText(const TFirmwareLevel& level); // (major1*10 + major2).minor.release

    QLabel* Installed() const { return fInstalled; }
    QLabel* Available() const { return fAvailable; }
    QPushButton* UpdateButton() const { return fUpdate; }

signals:
    void UpdateClicked();

private:
    QLabel* fInstalled = nullptr;
    QLabel* fAvailable = nullptr;
    QPushButton* fUpdate = nullptr;
};
