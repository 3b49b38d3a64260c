#include "seatbox/Sound.h"
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "seatbox/QtAudioOutput.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScopeGuard>

TSound* gSound = nullptr;

namespace {
const QString SOUNDS_FOLDER = QStringLiteral("sounds/");
constexpr std::array<const char*, 5> PAD_FILES = {"one.wav", "two.wav", "three.wav", "four.wav", "five.wav"};

// The path of a file under "sounds/", or an empty string when the name would leave the folder.
// Subfolders are allowed ("pads/one.wav"); a theme written on Windows may separate them with '\'.
QString SoundPath(const QString& fileName)
{
    QString relative = fileName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (!IsSafeFileName(part))
            return QString();
    return SOUNDS_FOLDER + relative;
}

QString CannotOpenMessage(const QString& path)
{
    return QStringLiteral("Cannot open file \"%1\".").arg(path);
}

QString SectionOf(const TSoundGroup& group)
{
    return QStringLiteral("Sound") + group.id;
}

QListWidgetItem* SelectedItem(QListWidget* list)
{
    if (!list || list->currentRow() < 0)
        return nullptr;
    QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void ClearSelection(QListWidget* list)
{
    if (!list)
        return;
    list->setCurrentRow(-1);
    list->clearSelection();
}
} // namespace

TSound::TSound(TAudioOutput* output) : fOutput(output), fSoundGroups(ConstSoundGroups)
{
    if (!fOutput) {
        fOwnOutput = std::make_unique<TQtAudioOutput>();
        fOutput = fOwnOutput.get();
    }
    // The default files are part of the program; without them the installation is broken.
    for (TSoundGroup& group : fSoundGroups) {
        const QString problem = LoadEventData(group);
        if (!problem.isEmpty())
            throw EPelloraError(problem);
    }
}

TSound::~TSound() = default;

const TSoundGroup& TSound::Group(int index) const
{
    if (index < 0 || index >= fTotalSounds)
        throw EPelloraError("Error accessing sounds.");
    return fSoundGroups[size_t(index)];
}

TSoundGroup& TSound::Group(int index)
{
    return const_cast<TSoundGroup&>(std::as_const(*this).Group(index));
}

bool TSound::LoadSoundToString(const QString& fileName, QByteArray& data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

QString TSound::LoadEventData(TSoundGroup& group) const
{
    group.wavData.clear();
    const QString path = SoundPath(group.fileName);
    if (path.isEmpty())
        return UnsafeFileNameMessage(group.fileName);
    return LoadSoundToString(path, group.wavData) ? QString() : CannotOpenMessage(path);
}

QStringList TSound::LoadTheme(const QString& themeFile, QListWidget* eventList, QListWidget* fileList,
                              QCheckBox* globalOffBox)
{
    fLoadingSounds = true;
    const auto loaded = qScopeGuard([this] { fLoadingSounds = false; });
    const TIniFile ini(themeFile);
    fOfficialTheme = ini.ReadBool(QStringLiteral("Certification"), QStringLiteral("Official"), false);
    fGlobalOff = ini.ReadBool(QStringLiteral("Global"), QStringLiteral("DisableEventSounds"), false);
    if (globalOffBox)
        globalOffBox->setChecked(fGlobalOff);
    QStringList problems;
    for (int i = 0; i < fTotalSounds; ++i) {
        TSoundGroup& group = fSoundGroups[size_t(i)];
        const QString section = SectionOf(group);
        group.enabled = ini.ReadBool(section, QStringLiteral("Enabled"), true);
        if (eventList && i < eventList->count())
            eventList->item(i)->setCheckState(group.enabled ? Qt::Checked : Qt::Unchecked);
        group.beep = ini.ReadBool(section, QStringLiteral("Beep"), false);
        group.fileName = ini.ReadString(section, QStringLiteral("Filename"), ConstSoundGroups[size_t(i)].fileName);
        const QString problem = LoadEventData(group);
        if (!problem.isEmpty() && !problems.contains(problem))
            problems.append(problem);
    }
    ClearSelection(eventList);
    ClearSelection(fileList);
    return problems;
}

bool TSound::SaveTheme(const QString& themeFile, bool saveCertification, QListWidget* /*eventList*/,
                       QCheckBox* globalOffBox)
{
    // A fresh file: sections of an older theme do not survive the save.
    TIniFile target(themeFile);
    target.Clear();
    if (saveCertification)
        target.WriteBool(QStringLiteral("Certification"), QStringLiteral("Official"), fOfficialTheme);
    else
        fOfficialTheme = false;
    const bool globalOff = globalOffBox ? globalOffBox->isChecked() : fGlobalOff;
    target.WriteBool(QStringLiteral("Global"), QStringLiteral("DisableEventSounds"), globalOff);
    for (const TSoundGroup& group : fSoundGroups) {
        const QString section = SectionOf(group);
        target.WriteBool(section, QStringLiteral("Enabled"), group.enabled);
        target.WriteBool(section, QStringLiteral("Beep"), group.beep);
        target.WriteString(section, QStringLiteral("Filename"), group.fileName);
    }
    return target.UpdateFile();
}

void TSound::FillParamList(QListWidget* eventList) const
{
    eventList->clear();
    for (const TSoundGroup& group : fSoundGroups) {
        auto* item = new QListWidgetItem(group.description, eventList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(group.enabled ? Qt::Checked : Qt::Unchecked);
    }
}

void TSound::FillFileList(QListWidget* list, const QString& folder)
{
    list->clear();
    const QDir dir(folder);
    list->addItems(dir.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted));
}

void TSound::UpdateChecksFromList(QListWidget* eventList)
{
    for (int i = 0; i < fTotalSounds && i < eventList->count(); ++i)
        fSoundGroups[size_t(i)].enabled = eventList->item(i)->checkState() == Qt::Checked;
}

void TSound::SynchronizeWithSelectedEvent(QListWidget* eventList, QListWidget* fileList, QAbstractButton* useFile,
                                          QAbstractButton* useBeep)
{
    QListWidgetItem* event = SelectedItem(eventList);
    if (!event)
        return;
    const int index = eventList->row(event);
    TSoundGroup& group = Group(index);
    group.enabled = event->checkState() == Qt::Checked;
    ClearSelection(fileList);
    const QList<QListWidgetItem*> found = fileList->findItems(group.fileName, Qt::MatchFixedString);
    if (!found.isEmpty()) {
        fileList->setCurrentItem(found.first());
        found.first()->setSelected(true);
    }
    useFile->setChecked(!group.beep);
    useBeep->setChecked(group.beep);
}

void TSound::UpdateSelectedEvent(QListWidget* eventList, QListWidget* fileList, QAbstractButton* /*useFile*/,
                                 QAbstractButton* useBeep)
{
    QListWidgetItem* event = SelectedItem(eventList);
    if (!event)
        return;
    TSoundGroup& group = Group(eventList->row(event));
    group.enabled = event->checkState() == Qt::Checked;
    group.beep = useBeep->isChecked();
    if (QListWidgetItem* file = SelectedItem(fileList))
        group.fileName = file->text(); // the data follow at the next theme load
}

void TSound::DoSound(TSoundType type)
{
    const TSoundGroup& group = Group(type);
    if (fGlobalOff || !group.enabled)
        return;
    if (group.beep)
        fOutput->Beep();
    else if (!group.wavData.isEmpty())
        fOutput->PlayWave(group.wavData);
}

void TSound::Play(const QString& fileName)
{
    const QString path = SoundPath(fileName);
    QByteArray data;
    if (!path.isEmpty() && LoadSoundToString(path, data))
        fOutput->PlayWave(data);
}

void TSound::DoScheduleSound(TScheduleSound kind)
{
    switch (kind) {
    case ssNew: Play(QStringLiteral("click.wav")); break;
    case ssUpdate: Play(QStringLiteral("cricket.wav")); break;
    case ssDelete: Play(QStringLiteral("bongos.wav")); break;
    }
}

void TSound::TestSound(QListWidget* fileList)
{
    if (QListWidgetItem* file = SelectedItem(fileList))
        Play(file->text());
}

void TSound::DoPadTest(int pad)
{
    if (pad >= 1 && pad <= int(PAD_FILES.size()))
        Play(QStringLiteral("pads/") + QString::fromLatin1(PAD_FILES[size_t(pad - 1)]));
}
