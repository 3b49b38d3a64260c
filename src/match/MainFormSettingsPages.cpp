// The main window's single-match page, its sound-theme and preference page, and what follows a
// rule set being loaded or saved on the rules page.
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/RulesPage.h"
#include "match/RulingActionTable.h"
#include "platform/Dialogs.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AudioOutput.h"
#include "seatbox/Microphone.h"
#include "seatbox/Sound.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// A theme is tried on a table of its own before the match's table takes it; the trial plays nothing.
class TSilentOutput : public TAudioOutput
{
public:
    void PlayWave(const QByteArray&) override {}
    void Beep() override {}
};

QStringList TrialLoadProblems(const QString& themeFile)
{
    try {
        TSilentOutput silent;
        TSound trial(&silent);
        return trial.LoadTheme(themeFile, nullptr, nullptr, nullptr);
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what())};
    }
}

qint32 IndexWithoutCase(const QComboBox* combo, const QString& name)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

void TMainForm::ConnectSettingsPages()
{
    // The rules page's "+" buttons open the one action table dialog of the run.
    if (!RulingActionTable) {
        RulingActionTable = new TRulingActionTable(this);
        connect(RulingActionTable, &QObject::destroyed, [] { RulingActionTable = nullptr; });
    }
    connect(fRulesPage, &TRulesPage::RulesLoaded, this, &TMainForm::RefreshAfterRules);
    connect(fRulesPage, &TRulesPage::RulesSaved, this, &TMainForm::RefreshAfterRules);
    connect(ui_singleTeamsInMatch, &QSlider::valueChanged, this, &TMainForm::ui_singleTeamsInMatchChange);
    connect(ui_singleActiveQuizzers, &QSlider::valueChanged, this, &TMainForm::ui_singleActiveQuizzersChange);
    connect(ui_preferencesSoundTheme, &QComboBox::currentTextChanged, this, &TMainForm::ui_preferencesSoundThemeChange);
    connect(ui_preferencesSoundThemeSaveBTN, &QPushButton::clicked, this,
            &TMainForm::ui_preferencesSoundThemeSaveBTNClick);
    connect(ui_preferencesSoundThemeDeleteBTN, &QPushButton::clicked, this,
            &TMainForm::ui_preferencesSoundThemeDeleteBTNClick);
    connect(ui_preferencesSoundEventsParamList, &QListWidget::currentRowChanged, this,
            &TMainForm::ui_preferencesSoundEventsParamListClick);
    connect(ui_preferencesSoundEventsParamList, &QListWidget::itemChanged, this,
            &TMainForm::ui_preferencesSoundEventsParamListCheckClick);
    connect(ui_preferencesSoundSoundsListBox, &QListWidget::itemClicked, this,
            &TMainForm::ui_preferencesSoundSoundsListBoxClick);
    connect(ui_preferencesSoundUseBeep, &QRadioButton::clicked, this,
            &TMainForm::ui_preferencesSoundSoundsListBoxClick);
    connect(ui_preferencesSoundUseSelected, &QRadioButton::clicked, this,
            &TMainForm::ui_preferencesSoundSoundsListBoxClick);
    connect(ui_preferencesSoundTestBTN, &QPushButton::clicked, this, &TMainForm::ui_preferencesSoundTestBTNClick);
    connect(ui_preferencesEventSoundsGlobalDisable, &QCheckBox::clicked, this,
            &TMainForm::ui_preferencesEventSoundsGlobalDisableClick);
    connect(ui_preferencesRecordAnswers, &QCheckBox::clicked, this, &TMainForm::ui_preferencesRecordAnswersClick);
}

void TMainForm::SetSuperUser()
{
    superUser = true;
    if (fRulesPage)
        fRulesPage->SetSuperUser();
}

// ---------------------------------------------------------------------------------------------
// Single match

void TMainForm::SetupSingleMatchVisuals()
{
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        singleTeamPanels[size_t(team)] = findChild<QGroupBox*>(QStringLiteral("ui_singleT%1Panel").arg(team));
        singleTeamEdits[size_t(team)] = findChild<QLineEdit*>(QStringLiteral("ui_singleT%1").arg(team));
        for (int q = 1; q <= MAX_QUIZZERS_ON_TEAM; ++q) {
            const QString name = QStringLiteral("ui_singleT%1Q%2").arg(team).arg(q);
            singlematchQuizzerEdits[size_t(team)][size_t(q)] = findChild<QLineEdit*>(name);
            singlematchQuizzerGender[size_t(team)][size_t(q)] = {findChild<QRadioButton*>(name + QLatin1Char('M')),
                                                                 findChild<QRadioButton*>(name + QLatin1Char('F'))};
        }
    }
}

void TMainForm::AdjustSingleMatchVisuals()
{
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team)
        singleTeamPanels[size_t(team)]->setVisible(team <= ui_singleTeamsInMatch->value());
}

bool TMainForm::ValidTeamAndSeatCombination() const
{
    return true; // every combination the track bars allow can be played
}

void TMainForm::ui_singleTeamsInMatchChange()
{
    if (!ValidTeamAndSeatCombination()) {
        ui_singleTeamsInMatch->setValue(lastSingleMatchTeamsInMatchPosition);
        return;
    }
    AdjustSingleMatchVisuals();
    lastSingleMatchTeamsInMatchPosition = ui_singleTeamsInMatch->value();
}

void TMainForm::ui_singleActiveQuizzersChange()
{
    if (!ValidTeamAndSeatCombination()) {
        ui_singleActiveQuizzers->setValue(lastSingleMatchActiveQuizzersPosition);
        return;
    }
    lastSingleMatchActiveQuizzersPosition = ui_singleActiveQuizzers->value();
}

// A lower maximum also pulls a position above it down (the track bar keeps its value in range).
void TMainForm::SynchronizeSingleMatchWithRules()
{
    if (gRules->generalMaxTeamsInMatch() != ui_singleTeamsInMatch->maximum())
        ui_singleTeamsInMatch->setMaximum(gRules->generalMaxTeamsInMatch());
    if (gRules->generalMaxActiveQuizzers() != ui_singleActiveQuizzers->maximum())
        ui_singleActiveQuizzers->setMaximum(gRules->generalMaxActiveQuizzers());
    if (fEngine)
        fEngine->StartSingleMatch();
}

// ---------------------------------------------------------------------------------------------
// What follows the rule set, after a load and after a save

void TMainForm::RefreshAfterRules()
{
    if (fEngine) {
        fEngine->SetupClockPopup();
        fEngine->SetupTeamPopup();
        fEngine->SetupQuizzerPopup();
        fEngine->SetupQuestionPopup();
    }
    FillAnswerRecorders();
    SynchronizeSingleMatchWithRules();
    if (gSS)
        gSS->UpdateEventsListBox();
    UpdateTitleBar();
}

// Every type's slot shows the answer time of the question type now current.
void TMainForm::FillAnswerRecorders()
{
    if (!gMicrophone)
        return;
    gMicrophone->BeginAddingAnswerRecorderInfo();
    for (qint32 type = 0; type < gRules->questionTotalTypes(); ++type)
        gMicrophone->AddAnswerRecorder(gRules->GetQuestionName(type), gRules->GetTimeToAnswerClock());
}

// ---------------------------------------------------------------------------------------------
// Sound themes

QString TMainForm::SoundThemeFile(const QString& name) const
{
    return fAppDir + QStringLiteral("sounds/") + name + QStringLiteral(".theme");
}

bool TMainForm::SoundThemeFileIsOfficial(const QString& name) const
{
    const QString file = SoundThemeFile(name);
    return QFile::exists(file) &&
           TIniFile(file).ReadBool(QStringLiteral("Certification"), QStringLiteral("Official"), false);
}

void TMainForm::FillSoundThemeCombo(qint32 index, const QString& name)
{
    QStringList themes;
    const QDir folder(fAppDir + QStringLiteral("sounds/"));
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const int at = entry.indexOf(QStringLiteral(".theme"));
        if (at >= 0)
            themes << entry.left(at);
    }
    themes.sort(Qt::CaseInsensitive);
    {
        const QSignalBlocker quiet(ui_preferencesSoundTheme); // refilling is not the operator choosing
        ui_preferencesSoundTheme->clear();
        ui_preferencesSoundTheme->addItems(themes);
        if (!name.isEmpty())
            index = IndexWithoutCase(ui_preferencesSoundTheme, name);
        if (index < 0 || index >= themes.size())
            index = 0;
        ui_preferencesSoundTheme->setCurrentIndex(themes.isEmpty() ? -1 : index);
        ui_preferencesSoundTheme->setMaxVisibleItems(std::max(1, int(themes.size())));
    }
    soundsDirtyIndex = index;
    ClearSoundsThemesDirtyBit();
}

// A theme whose files do not all load is not taken: the match keeps the sounds it had.
void TMainForm::LoadSoundTheme(const QString& name)
{
    if (gSound && !name.isEmpty()) {
        QStringList problems;
        if (!IsSafeFileName(name))
            problems << UnsafeFileNameMessage(name);
        else
            problems = TrialLoadProblems(SoundThemeFile(name));
        if (!problems.isEmpty()) {
            TDialogs::MessageDlg(QStringLiteral("The \"%1\" sound theme was not loaded:\n").arg(name) +
                                     problems.join(QLatin1Char('\n')),
                                 mtWarning, mbOK);
            ShowLoadedSoundTheme();
            return;
        }
        gSound->LoadTheme(SoundThemeFile(name), ui_preferencesSoundEventsParamList, ui_preferencesSoundSoundsListBox,
                          ui_preferencesEventSoundsGlobalDisable);
        fLoadedSoundTheme = name;
    }
    ClearSoundsThemesDirtyBit();
}

void TMainForm::ShowLoadedSoundTheme()
{
    const qint32 loaded = fLoadedSoundTheme.isEmpty() ? -1 : ui_preferencesSoundTheme->findText(fLoadedSoundTheme);
    if (loaded < 0)
        return;
    const QSignalBlocker quiet(ui_preferencesSoundTheme);
    ui_preferencesSoundTheme->setCurrentIndex(loaded);
    soundsDirtyIndex = loaded;
}

void TMainForm::SetSoundThemesDirtyBit()
{
    soundsDirtyBit = true;
    soundsDirtyIndex = ui_preferencesSoundTheme->currentIndex();
    ui_preferencesSoundThemeSaveBTN->setEnabled(true);
}

void TMainForm::ClearSoundsThemesDirtyBit()
{
    soundsDirtyBit = false;
    ui_preferencesSoundThemeSaveBTN->setEnabled(false);
}

void TMainForm::ui_preferencesSoundThemeChange()
{
    const QString text = ui_preferencesSoundTheme->currentText();
    const qint32 selected = ui_preferencesSoundTheme->currentIndex();
    if (text.isEmpty())
        ui_preferencesSoundThemeSaveBTN->setEnabled(false);
    else if (selected >= 0 && text == ui_preferencesSoundTheme->itemText(selected))
        LoadSoundTheme(text);
    else
        SetSoundThemesDirtyBit();
}

// An official theme, whichever case its name is typed in, is written over only in super-user
// mode; a typed name that matches a listed theme saves over that theme's file.
void TMainForm::ui_preferencesSoundThemeSaveBTNClick()
{
    if (!soundsDirtyBit || !gSound)
        return;
    const QString typed = ui_preferencesSoundTheme->currentText();
    if (typed.trimmed().isEmpty()) {
        TDialogs::MessageDlg(QStringLiteral("Please enter a name under which to save\nthis Sound Theme before "
                                            "hitting SAVE."),
                             mtInformation, mbOK, QStringLiteral("Information"));
        return;
    }
    if (!IsSafeFileName(typed)) {
        TDialogs::MessageDlg(UnsafeFileNameMessage(typed), mtError, mbOK);
        return;
    }
    const qint32 listed = IndexWithoutCase(ui_preferencesSoundTheme, typed);
    const QString name = listed >= 0 ? ui_preferencesSoundTheme->itemText(listed) : typed;
    const bool overLoadedOfficial =
        gSound->GetOfficialTheme() && name.compare(fLoadedSoundTheme, Qt::CaseInsensitive) == 0;
    if (!superUser && (overLoadedOfficial || SoundThemeFileIsOfficial(name))) {
        TDialogs::MessageDlg(QStringLiteral("You cannot modify official Sound Themes. Please type in a different\n"
                                            "name under which to save this modified theme, then click SAVE again."),
                             mtInformation, mbOK, QStringLiteral("Information"));
        return;
    }
    if (!gSound->SaveTheme(SoundThemeFile(name), superUser, ui_preferencesSoundEventsParamList,
                           ui_preferencesEventSoundsGlobalDisable)) {
        TDialogs::MessageDlg(QStringLiteral("The \"%1\" sound theme could not be saved.").arg(name), mtError, mbOK);
        return;
    }
    fLoadedSoundTheme = name;
    FillSoundThemeCombo(-1, name);
}

// The selected theme is the one deleted, never the typed text, and never an official one.
void TMainForm::ui_preferencesSoundThemeDeleteBTNClick()
{
    if (!gSound)
        return;
    const qint32 selected = ui_preferencesSoundTheme->currentIndex();
    const QString name = selected >= 0 ? ui_preferencesSoundTheme->itemText(selected) : QString();
    if (gSound->GetOfficialTheme() || (!name.isEmpty() && SoundThemeFileIsOfficial(name))) {
        TDialogs::MessageDlg(QStringLiteral("You may not delete official sound themes."), mtInformation, mbOK,
                             QStringLiteral("Information"));
        return;
    }
    if (name.isEmpty())
        return;
    if (!IsSafeFileName(name)) {
        TDialogs::MessageDlg(UnsafeFileNameMessage(name), mtError, mbOK);
        return;
    }
    QFile::remove(SoundThemeFile(name));
    FillSoundThemeCombo(-1, QString());
    ClearSoundsThemesDirtyBit();
}

void TMainForm::ui_preferencesSoundEventsParamListClick()
{
    if (gSound)
        gSound->SynchronizeWithSelectedEvent(ui_preferencesSoundEventsParamList, ui_preferencesSoundSoundsListBox,
                                             ui_preferencesSoundUseSelected, ui_preferencesSoundUseBeep);
}

void TMainForm::ui_preferencesSoundEventsParamListCheckClick()
{
    if (!gSound || gSound->GetLoadingSounds())
        return;
    gSound->UpdateChecksFromList(ui_preferencesSoundEventsParamList);
    SetSoundThemesDirtyBit();
}

void TMainForm::ui_preferencesSoundSoundsListBoxClick()
{
    if (!gSound)
        return;
    gSound->UpdateSelectedEvent(ui_preferencesSoundEventsParamList, ui_preferencesSoundSoundsListBox,
                                ui_preferencesSoundUseSelected, ui_preferencesSoundUseBeep);
    SetSoundThemesDirtyBit();
}

void TMainForm::ui_preferencesSoundTestBTNClick()
{
    if (gSound)
        gSound->TestSound(ui_preferencesSoundSoundsListBox);
}

void TMainForm::ui_preferencesEventSoundsGlobalDisableClick()
{
    if (!gSound)
        return;
    gSound->SetGlobalOff(ui_preferencesEventSoundsGlobalDisable->isChecked());
    SetSoundThemesDirtyBit();
}

void TMainForm::ui_preferencesRecordAnswersClick()
{
    if (!gMicrophone || gMicrophone->EnableRecording(ui_preferencesRecordAnswers->isChecked()))
        return;
    TDialogs::MessageDlg(QStringLiteral("Recording and playback of audio is not supported on this computer."),
                         mtWarning, mbOK, QStringLiteral("Recording not supported"));
    ui_preferencesRecordAnswers->setChecked(false);
}
