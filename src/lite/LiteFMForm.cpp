#include "lite/LiteFMForm.h"
#include "common/Constants.h"
#include "common/DebugLog.h"
#include "common/Helpers.h"
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "lite/LiteFMColorBox.h"
#include "lite/LiteFMDebug.h"
#include "lite/LiteFMSettings.h"
#include "lite/LiteFMSoundGroup.h"
#include "platform/Dialogs.h"
#include "platform/FamilySplash.h"
#include "platform/PopupMessage.h"
#include "platform/WebUpdate.h"
#include "quiz/Quizzer.h"
#include "seatbox/AllSeats.h"
#include "seatbox/GetUpdate.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include "seatbox/Sound.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace LiteFM {

TPelloraForm* PelloraForm = nullptr;

namespace {
constexpr std::array<int, 7> PREARM_INTERVALS = {0, 500, 1000, 1500, 2000, 2500, 3000};
constexpr std::array<int, 5> DISABLE_SEAT_INTERVALS = {500, 750, 1000, 1250, 1500};
constexpr qint32 SWITCH_ID_ORVALIS_3PAD = 1;
constexpr qint32 SWITCH_ID_FM_LEGACY = 11;

int IntervalAt(const auto& intervals, int index)
{
    return intervals[size_t(qBound(0, index, int(intervals.size()) - 1))];
}
} // namespace

TPelloraForm::TPelloraForm(const THidFunctions* hid, int startupPause, QWidget* parent) : QMainWindow(parent)
{
    PelloraForm = this;
    FormCreate(hid);
    DoCreate(startupPause);
}

TPelloraForm::~TPelloraForm()
{
    if (fMachine)
        fMachine->StopTimers();
    fJumpseats.reset();
    if (gSeats == fSeats.get())
        gSeats = nullptr;
    if (gSeatImages == fSeatImages.get())
        gSeatImages = nullptr;
    if (fOwnSound && gSound == fOwnSound.get())
        gSound = nullptr;
    if (PelloraForm == this)
        PelloraForm = nullptr;
}

// The single-instance test has run before the window is created (main); the rest of the
// start-up runs in this order.
void TPelloraForm::FormCreate(const THidFunctions* hid)
{
    ShowSplash();
    appDir = AppDir();
    fDebug = std::make_unique<TDebug>(appDir + QStringLiteral("debug.txt"));
    WriteDebug(QStringLiteral("TPelloraForm.FormCreate"));
    const QString title = QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE_FM]);
    quint16 major = PELLORA_VERSION_MAJOR, minor = PELLORA_VERSION_MINOR, release = PELLORA_VERSION_RELEASE, build = 0;
    GetFileVer(QCoreApplication::applicationFilePath(), major, minor, release, build);
    setWindowTitle(title + QStringLiteral(" %1.%2.%3").arg(major).arg(minor).arg(release));
    BuildWindow();
    CreateDriver(hid);
    for (TLiteFMSoundGroup* group : fSoundGroups)
        group->FillFiles(appDir + QStringLiteral("sounds/"));
    ReadSettings();
    ApplySwitchType();
    BeepFromBoxClick();
    fJumpseats->SetLockPrejump(lockPrejump->isChecked());
    CreateSeats();
    fMachine = new TLiteFMStateMachine(*this, *fJumpseats, *fSeats, backPanel, orderLabels, this);
    ApplyTimerIntervals();
    fMachine->ClearOrderLabels();
    ShowDebugTab(false);
    if (!gSound) {
        try {
            fOwnSound = std::make_unique<TSound>();
            gSound = fOwnSound.get();
        } catch (const EPelloraError& e) {
            // A broken sound folder leaves the program silent, not unusable.
            WriteDebug(QString::fromUtf8(e.what()));
        }
    }
    StartUpdateCheck();
}

void TPelloraForm::DoCreate(int startupPause)
{
    static const std::pair<const char*, TCallBacks> bindings[] = {
        {"HandleDeviceChange", cbDeviceChange},
        {"HandleJump", cbJumpOccured},
        {"HandleSeatInfo", cbSeatInfo},
        {"HandleAllReseated", cbAllReseated},
        {"HandleFirmwareLevelUpdate", cbFirmwareLevelUpdate},
        {"HandleDebugInfo", cbDebugInfo},
        {"HandleBeepSupport", cbBeepSupport},
    };
    for (const auto& [name, slot] : bindings)
        fJumpseats->SetCallBack(this, name, slot);
    UpdateTeamColors();
    fMachine->StateMachine(smEnterUnarmed);
    fInitialized = true;
    // The pause lets the splash be read; it runs behind the painted splash, not in a sleep.
    fSplash->HoldFor(startupPause);
}

void TPelloraForm::ShowSplash()
{
    fSplash = new TFamilySplash(QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE_FM]), QColor(0x1F, 0x3A, 0x5F));
    fSplash->CloseWhenShown(this);
    fSplash->ShowPainted();
}

void TPelloraForm::CreateDriver(const THidFunctions* hid)
{
    fJumpseats = std::make_unique<TJumpseatInterface>(appDir, dfOlder, hid);
    fJumpseats->SetCallBack(this, "HandleDeviceChange", cbDeviceChange);
    fJumpseats->SetActive(true);
    fJumpseats->SetTotalTeams(FM_TEAMS);
    fJumpseats->SetSeatsPerTeam(FM_PADS);
    fJumpseats->SetJumpsToCollect(FM_MAX_JUMPS);
    fJumpseats->SetPullupTweak(0);
}

void TPelloraForm::CreateSeats()
{
    if (!gSeatImages) {
        fSeatImages = std::make_unique<TSeatImages>();
        gSeatImages = fSeatImages.get();
    }
    fSeats = std::make_unique<TAllSeats>();
    gSeats = fSeats.get();
    const std::array<TColor, 4> colours{colorTeam1->Selected(), colorTeam2->Selected(), 0, 0};
    for (int team = 1; team <= MAX_TEAMS_SUPPORTED_BY_BOX; ++team) {
        TPicturePtrs pictures{};
        if (team <= FM_TEAMS)
            for (int seat = 1; seat <= FM_PADS; ++seat)
                pictures[seat - 1] = fPictures[(team - 1) * FM_PADS + seat - 1];
        fSeats->SetSeats(team, TTeamOfSeats::CreateFM(FM_PADS, colours[team - 1], pictures));
    }
    for (int team = 1; team <= FM_TEAMS; ++team)
        for (int seat = 1; seat <= FM_PADS; ++seat) {
            const int id = (team - 1) * FM_PADS + seat;
            fQuizzers[id - 1] = std::make_unique<TQuizzer>(qint8(id), qint8(seat), QStringLiteral("fn%1").arg(id),
                                                           QStringLiteral("ln"), rankQuizzer, genderMale);
            fSeats->PlaceQuizzer(team, seat, *fQuizzers[id - 1]);
        }
    fSeats->SetPadsPerString(FM_PADS);
}

void TPelloraForm::StartUpdateCheck()
{
    fWebUpdate = new TWebUpdate(this);
    fWebUpdate->LoadSettings(TWebUpdate::SettingsFileName());
    fWebUpdate->SetUpdateControlFile(QString::fromLatin1(UPDATE_CONTROL_VARNEK_LITE_FM));
    TGetUpdate::Create(fWebUpdate, QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE_FM]), nullptr);
}

void TPelloraForm::closeEvent(QCloseEvent* event)
{
    WriteDebug(QStringLiteral("TPelloraForm.FormClose"));
    fMachine->StopTimers();
    if (fJumpseats)
        fJumpseats->Disconnect();
    fJumpseats.reset();
    WriteSettings();
    event->accept();
}

// --- settings ------------------------------------------------------------------------------

void TPelloraForm::ReadSettings()
{
    TLiteFMSettings settings;
    const QString fileName = TLiteFMSettings::FileName();
    if (QFile::exists(fileName)) {
        const QScreen* screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        settings.Read(TIniFile(fileName), screen ? screen->geometry() : QRect(0, 0, 1024, 768));
    }
    ApplySettings(settings);
}

void TPelloraForm::WriteSettings()
{
    TLiteFMSettings settings;
    CollectSettings(settings);
    TIniFile ini(TLiteFMSettings::FileName());
    settings.Write(ini);
    if (!ini.UpdateFile())
        TDialogs::Warning(QStringLiteral("Warning"),
                          QStringLiteral("The settings could not be saved to ") + TLiteFMSettings::FileName());
}

void TPelloraForm::ApplySettings(const TLiteFMSettings& settings)
{
    move(settings.left, settings.top);
    resize(settings.width, settings.height);
    PadType[settings.padType == 1 ? 1 : 0]->setChecked(true);
    colorTeam1->SetSelected(settings.team1);
    colorTeam2->SetSelected(settings.team2);
    for (int i = 0; i < TOTAL_EVENT_COLORS; ++i)
        eventColors[i]->SetSelected(settings.eventColors[i]);
    timeAdjustSeatsCB->setCurrentIndex(qBound(0, settings.timeToAdjustSeats, timeAdjustSeatsCB->count() - 1));
    clicksToDisableSpin->setValue(settings.clicksToDisable);
    timeToDisableCB->setCurrentIndex(qBound(0, settings.timeToDisableSeats, timeToDisableCB->count() - 1));
    beepFromBox->setChecked(settings.beepFromBox);
    beepFromBoxVolume->setValue(settings.beepFromBoxVolume);
    lockPrejump->setChecked(settings.lockPrejump);
    for (int i = 0; i < TOTAL_SOUNDS_FM; ++i) {
        fSoundGroups[i]->SetMode(settings.soundModes[i]);
        fSoundGroups[i]->SetFileName(settings.soundFiles[i]);
    }
}

void TPelloraForm::CollectSettings(TLiteFMSettings& settings) const
{
    const QRect bounds = windowFlags().testFlag(Qt::FramelessWindowHint) ? formRect : QRect(pos(), size());
    settings.top = bounds.top();
    settings.left = bounds.left();
    settings.width = bounds.width();
    settings.height = bounds.height();
    settings.windowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    settings.padType = PadType[1]->isChecked() ? 1 : 0;
    settings.team1 = colorTeam1->Selected();
    settings.team2 = colorTeam2->Selected();
    for (int i = 0; i < TOTAL_EVENT_COLORS; ++i)
        settings.eventColors[i] = eventColors[i]->Selected();
    settings.timeToAdjustSeats = timeAdjustSeatsCB->currentIndex();
    settings.clicksToDisable = clicksToDisableSpin->value();
    settings.timeToDisableSeats = timeToDisableCB->currentIndex();
    settings.beepFromBox = beepFromBox->isChecked();
    settings.beepFromBoxVolume = beepFromBoxVolume->value();
    settings.lockPrejump = lockPrejump->isChecked();
    for (int i = 0; i < TOTAL_SOUNDS_FM; ++i) {
        settings.soundModes[i] = fSoundGroups[i]->Mode();
        settings.soundFiles[i] = fSoundGroups[i]->FileName();
    }
}

void TPelloraForm::ApplySwitchType()
{
    fJumpseats->SetSwitchInfoID(PadType[1]->isChecked() ? SWITCH_ID_FM_LEGACY : SWITCH_ID_ORVALIS_3PAD);
}

void TPelloraForm::ApplyTimerIntervals()
{
    fMachine->SetPrearmInterval(IntervalAt(PREARM_INTERVALS, timeAdjustSeatsCB->currentIndex()));
    fMachine->SetDisableSeatInterval(IntervalAt(DISABLE_SEAT_INTERVALS, timeToDisableCB->currentIndex()));
}

void TPelloraForm::PadTypeClick()
{
    if (!fInitialized)
        return;
    ApplySwitchType();
    fMachine->StateMachine(smEnterUnarmed);
}

void TPelloraForm::BeepFromBoxClick()
{
    const bool on = !beepGroup->isHidden() && beepFromBox->isChecked();
    fJumpseats->SetSpeakerVolume(on ? quint8(beepFromBoxVolume->value()) : 0);
    beepFromBoxVolume->setEnabled(beepFromBox->isChecked());
    beepVolumeLabel->setText(QString::number(beepFromBoxVolume->value() * 10) + QLatin1Char('%'));
}

// --- host of the machine -------------------------------------------------------------------

TColor TPelloraForm::EventColor(TEventColor which) const
{
    return eventColors[which]->Selected();
}

int TPelloraForm::ClicksToDisable() const
{
    return clicksToDisableSpin->value();
}

bool TPelloraForm::LockPrejump() const
{
    return lockPrejump->isChecked();
}

void TPelloraForm::PlaySound(TSoundsFM sound)
{
    const TLiteFMSoundGroup* group = fSoundGroups[sound];
    switch (group->Mode()) {
    case smodeOff: break;
    case smodeBeep: QApplication::beep(); break;
    case smodeWav:
        if (gSound)
            gSound->Play(group->FileName());
        break;
    }
}

void TPelloraForm::PlayClick(int tag)
{
    if (gSound && tag >= 1 && tag <= TOTAL_SOUNDS_FM)
        gSound->Play(fSoundGroups[tag - 1]->FileName());
}

void TPelloraForm::WriteDebug(const QString& name)
{
    if (fDebug)
        fDebug->Write(name, 0);
}

// --- seat-box callbacks --------------------------------------------------------------------

void TPelloraForm::HandleDeviceChange(TJumpseatInterface* sender)
{
    WriteDebug(QStringLiteral("TPelloraForm.HandleDeviceChange"));
    const bool attached = sender->DeviceOpen() && sender->AttachType() != atNone;
    if (attached) {
        fAttachedLabel->setText(sender->GetProductName().replace(QStringLiteral("  "), QStringLiteral(" ")));
        manufacturerLabel->setText(sender->GetManufacturer());
        productLabel->setText(sender->GetProductName());
        deviceGroup->setVisible(true);
        sender->GetBeepSupport();
        sender->GetVersion(); // the firmware text needs the installed level, which only the box knows
    } else {
        fAttachedLabel->setText(QStringLiteral("USB Unattached"));
        deviceGroup->setVisible(false);
    }
    if (++fDeviceChanges > 1)
        TPopupMessage::Show(this, attached ? QStringLiteral("USB Interface box was just attached.")
                                           : QStringLiteral("USB Interface box was detached."));
    if (fMachine)
        fMachine->StateMachine(smEnterUnarmed);
    beepGroup->setVisible(false);
}

void TPelloraForm::HandleJump(TJumpseatInterface* sender)
{
    WriteDebug(QStringLiteral("TPelloraForm.WMHandleJump(var Message: TMessage)"));
    fMachine->StateMachine(fMachine->CurrentState());
    if (fPages->isTabVisible(fPages->indexOf(fDebugPage)))
        debugMemo->appendPlainText(TLiteFMStateMachine::SeatLine(QStringLiteral("JUMP: "), *sender));
}

void TPelloraForm::HandleSeatInfo(TJumpseatInterface* sender)
{
    WriteDebug(QStringLiteral("TPelloraForm.HandleSeatInfo"));
    fMachine->StateMachine(fMachine->CurrentState());
    if (fPages->isTabVisible(fPages->indexOf(fDebugPage)))
        debugMemo->appendPlainText(TLiteFMStateMachine::SeatLine(QStringLiteral("INFO: "), *sender));
}

void TPelloraForm::HandleAllReseated(TJumpseatInterface*)
{
    WriteDebug(QStringLiteral("TPelloraForm.HandleAllReseated"));
    fMachine->HandleAllReseated();
}

void TPelloraForm::HandleFirmwareLevelUpdate(TJumpseatInterface* sender)
{
    const TFirmwareLevel& have = sender->FirmwareInstalled();
    const auto level = [](const TFirmwareLevel& l) {
        return QStringLiteral("%1.%2.%3").arg(l.major1 * 10 + l.major2).arg(l.minor).arg(l.release);
    };
    if (sender->FirmwareUpToDate()) {
        firmwareLabel->setText(QStringLiteral("Matches level distributed with software (%1)").arg(level(have)));
        firmwareButton->setEnabled(false);
        firmwareButton->setText(QStringLiteral("Firmware"));
    } else {
        firmwareLabel->setText(QStringLiteral("Update available (new %1 / current %2)")
                                   .arg(level(sender->FirmwareAvailable()), level(have)));
        firmwareButton->setEnabled(true);
        firmwareButton->setText(QStringLiteral("Update"));
    }
}

void TPelloraForm::FirmwareButtonClick()
{
    const QString text = QStringLiteral(
        "Warning: Updating your device's firmware can break it, requiring repair service; we recommend calling "
        "Orvalis before doing updates. We also recommend that updates not be done from a laptop computer.\r\r"
        "Continue with update?");
    if (TDialogs::MessageDlg(text, mtWarning, mbOK | mbCancel, QStringLiteral("Update warning")) == mrOk)
        fJumpseats->RebootToBootloader();
}

void TPelloraForm::FlashFirmwareClick()
{
    fJumpseats->RebootToBootloader();
}

void TPelloraForm::HandleDebugInfo(TJumpseatInterface* sender)
{
    if (fPages->isTabVisible(fPages->indexOf(fDebugPage)))
        debugMemo->appendPlainText(sender->DebugInfoString());
}

void TPelloraForm::HandleBeepSupport(TJumpseatInterface* sender)
{
    beepGroup->setVisible(sender->DataRD()[2] != 0);
    BeepFromBoxClick();
}

// --- keys and window -----------------------------------------------------------------------

void TPelloraForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (key >= Qt::Key_1 && key <= Qt::Key_6 && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        fMachine->ToggleSeatOnOff(key - Qt::Key_0);
    } else if (key == Qt::Key_D && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ShowDebugTab(!fPages->isTabVisible(fPages->indexOf(fDebugPage)));
    } else if (key == Qt::Key_F11) {
        ToggleFullScreen();
    } else {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TPelloraForm::ShowDebugTab(bool visible)
{
    fPages->setTabVisible(fPages->indexOf(fDebugPage), visible);
}

bool TPelloraForm::SystemCommand(int command)
{
    if (command != SC_MAXIMIZE)
        return false;
    ToggleFullScreen();
    return true;
}

// The window manager's maximise becomes the full-screen toggle.
void TPelloraForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        QTimer::singleShot(0, this, [this] { SystemCommand(SC_MAXIMIZE); });
    }
}

void TPelloraForm::ToggleFullScreen()
{
    const bool bordered = !windowFlags().testFlag(Qt::FramelessWindowHint);
    const bool wasVisible = isVisible();
    if (bordered) {
        formRect = QRect(pos(), size());
        const QScreen* screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        setWindowFlag(Qt::FramelessWindowHint, true);
        if (screen)
            setGeometry(screen->geometry());
        if (wasVisible)
            show();
        TPopupMessage::Show(this, QStringLiteral("F11 to restore"));
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        move(formRect.topLeft());
        resize(formRect.size());
        if (wasVisible)
            show();
    }
}

} // namespace LiteFM
