#pragma once
#include <QGroupBox>
#include <array>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace LiteFM {

enum TSoundMode : quint8 { smodeOff, smodeBeep, smodeWav };

// One event's sound: "Off", "Beep" or ".WAV" with the file to play and a "Play" button. The
// file list and the button are usable only while ".WAV" is chosen.
class TLiteFMSoundGroup : public QGroupBox
{
    Q_OBJECT
public:
    TLiteFMSoundGroup(const QString& caption, int tag, QWidget* parent = nullptr);

    int Tag() const { return fTag; }
    TSoundMode Mode() const;
    void SetMode(int mode); // an index outside 0..2 chooses ".WAV"
    QString FileName() const;
    void SetFileName(const QString& fileName); // a name not in the list is added to it
    void FillFiles(const QString& folder);
    QComboBox* FileList() const { return fFiles; }
    QPushButton* PlayButton() const { return fPlay; }
    QRadioButton* ModeButton(TSoundMode mode) const { return fModes[mode]; }

signals:
    void PlayClicked(int tag);

private:
    void ModeClick();

    int fTag = 0;
    QButtonGroup* fModeGroup = nullptr;
    std::array<QRadioButton*, 3> fModes{};
    QComboBox* fFiles = nullptr;
    QPushButton* fPlay = nullptr;
};

} // namespace LiteFM
