#include "lite/LiteFMSoundGroup.h"
#include "seatbox/Sound.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace LiteFM {

TLiteFMSoundGroup::TLiteFMSoundGroup(const QString& caption, int tag, QWidget* parent)
    : QGroupBox(caption, parent), fTag(tag)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 1);
    layout->setVerticalSpacing(1);
    fModeGroup = new QButtonGroup(this);
    static const char* const captions[] = {"Off", "Beep", ".WAV"};
    for (int mode = 0; mode < 3; ++mode) {
        fModes[mode] = new QRadioButton(QLatin1String(captions[mode]), this);
        fModeGroup->addButton(fModes[mode], mode);
        layout->addWidget(fModes[mode], 0, mode);
    }
    // Narrow enough for the Configure page's middle column at the window's default size.
    fFiles = new QComboBox(this);
    fFiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fFiles->setMinimumContentsLength(10);
    fPlay = new QPushButton(QStringLiteral("Play"), this);
    fPlay->setMaximumWidth(fPlay->fontMetrics().horizontalAdvance(fPlay->text()) + 24);
    layout->addWidget(fFiles, 1, 0, 1, 2);
    layout->addWidget(fPlay, 1, 2);
    connect(fModeGroup, &QButtonGroup::idClicked, this, &TLiteFMSoundGroup::ModeClick);
    connect(fPlay, &QPushButton::clicked, this, [this] { emit PlayClicked(fTag); });
    SetMode(smodeWav);
}

TSoundMode TLiteFMSoundGroup::Mode() const
{
    return TSoundMode(qMax(0, fModeGroup->checkedId()));
}

void TLiteFMSoundGroup::SetMode(int mode)
{
    fModes[(mode < 0 || mode > 2) ? smodeWav : mode]->setChecked(true);
    ModeClick();
}

void TLiteFMSoundGroup::ModeClick()
{
    const bool wav = Mode() == smodeWav;
    fFiles->setEnabled(wav);
    fPlay->setEnabled(wav);
}

QString TLiteFMSoundGroup::FileName() const
{
    return fFiles->currentText();
}

void TLiteFMSoundGroup::SetFileName(const QString& fileName)
{
    int index = fFiles->findText(fileName);
    if (index < 0 && !fileName.isEmpty()) {
        fFiles->addItem(fileName);
        index = fFiles->count() - 1;
    }
    fFiles->setCurrentIndex(index);
}

// The sounds' own listing of the folder, so that both lite programs offer the same files.
void TLiteFMSoundGroup::FillFiles(const QString& folder)
{
    QListWidget listing;
    TSound::FillFileList(&listing, folder);
    fFiles->clear();
    for (int i = 0; i < listing.count(); ++i)
        fFiles->addItem(listing.item(i)->text());
    fFiles->model()->sort(0);
}

} // namespace LiteFM
