#include "match/MainForm.h"
#include "common/DebugLog.h"
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "match/CrashReport.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "match/QuizAtAGlance.h"
#include "match/RulesEditor.h"
#include "match/RulesPage.h"
#include "match/SelectNewCaptain.h"
#include "platform/Dialogs.h"
#include "platform/FamilySplash.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "platform/SingleInstance.h"
#include "platform/WebUpdate.h"
#include "platform/WebUpdateCopy.h"
#include "platform/WindowRegistry.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
#include "seatbox/GetUpdate.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Microphone.h"
#include "seatbox/PositionBar.h"
#include "seatbox/SeatImages.h"
#include "seatbox/Sound.h"
#include "seatbox/UpdateControl.h"
#include "tournament/NetworkClient.h"
#include "tournament/UsbClass.h"
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

TMainForm* MainForm = nullptr;

namespace {
QString OwnTitle()
{
    return QString::fromLatin1(WindowTitles[WINDOW_VARNEK]);
}
} // namespace

TMainForm::TMainForm(const TMainFormSetup& setup, QWidget* parent) : QMainWindow(parent), fSetup(setup)
{
    MainForm = this;
    CreateUnitGlobals();
    BuildWindow();
    DoCreate();
}

// The driver goes first so that no callback reaches a half-destroyed window; the crash report
// last, so that an error while the rest goes is still bundled.
TMainForm::~TMainForm()
{
    ReleaseEngineAndDriver();
    if (gSchedule == fSchedule.get())
        gSchedule = nullptr;
    fSchedule.reset();
    delete gUpdateControl;
    gUpdateControl = nullptr;
    delete gMicrophone;
    gMicrophone = nullptr;
    delete gQuizAtAGlance;
    gQuizAtAGlance = nullptr;
    fScoresheets.reset();
    fScoresheet.reset();
    if (gSeats == fSeats.get())
        gSeats = nullptr;
    if (gSeatImages == fSeatImages.get())
        gSeatImages = nullptr;
    delete ui_SplashScreen;
    if (fOwnSound && gSound == fOwnSound.get())
        gSound = nullptr;
    fOwnSound.reset();
    delete fRulesPage; // it lets go of gRules as it goes
    fRulesPage = nullptr;
    if (fOwnRules && gRules == fOwnRules.get())
        gRules = nullptr;
    fOwnRules.reset();
    if (fCrashReport)
        fCrashReport->SetHooks(nullptr);
    fCrashReport.reset();
    if (MainForm == this)
        MainForm = nullptr;
}

QString TMainForm::IniFileName()
{
    return AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
}

// The rule set and the sound table exist before the window, as their units start; a test may
// have installed its own. A sound folder that cannot be read leaves the program silent.
void TMainForm::CreateUnitGlobals()
{
    if (!gRules) {
        fOwnRules = std::make_unique<TRules>();
        gRules = fOwnRules.get();
    }
    if (!gSound) {
        try {
            fOwnSound = std::make_unique<TSound>(fSetup.audio);
            gSound = fOwnSound.get();
        } catch (const EPelloraError&) {
        }
    }
}

void TMainForm::Log(const QString& line) const
{
    const QString text = QStringLiteral("TMainForm.") + line;
    if (fSetup.trace)
        fSetup.trace(text);
    dbg->Add(text);
}

void TMainForm::Step(int number)
{
    Log(QStringLiteral("FormCreate step %1").arg(number));
}

// The inherited creation, then the callbacks; nothing is bound when the start-up ended early.
void TMainForm::DoCreate()
{
    FormCreate();
    if (!fStarted)
        return;
    static const std::pair<const char*, TCallBacks> bindings[] = {
        {"HandleDeviceChange", cbDeviceChange},
        {"HandleMissingInterfaceHexFile", cbFlashMissingInterfaceHex},
        {"HandleMissingConsoleHexFile", cbFlashMissingConsoleHex},
        {"HandleMissingConsoleFMHexFile", cbFlashMissingConsoleFMHex},
        {"HandleFlashStart", cbFlashStart},
        {"HandleFlashDone", cbFlashDone},
        {"HandleJump", cbJumpOccured},
        {"HandleSeatInfo", cbSeatInfo},
        {"HandlePropertyOfAvailable", cbPropertyOfAvailable},
        {"HandleFirmwareLevelUpdate", cbFirmwareLevelUpdate},
        {"HandleDebugInfo", cbDebugInfo},
        {"HandleBeepSupport", cbBeepSupport},
        {"HandleConsoleButtonPressed", cbConsoleBtnPressed},
        {"HandleConsoleButtonReleased", cbConsoleBtnReleased},
    };
    for (const auto& [name, slot] : bindings) {
        Log(QStringLiteral("DoCreate SetCallBack %1 %2").arg(QLatin1String(name)).arg(int(slot)));
        fJumpseats->SetCallBack(this, name, slot);
    }
    ConnectOperatorInput();
    ConnectEquipmentAndDebugPages();
    StartVirtualSeats();
    if (fSetup.startPause > 0) {
        QEventLoop pause;
        QTimer::singleShot(fSetup.startPause, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void TMainForm::FormCreate()
{
    Step(1);
    // First of all, so that a crash anywhere in the rest of the start-up leaves its bundle.
    fCrashReport = std::make_unique<TCrashReport>(this, this);
    fCrashReport->Register();
    Step(2);
    if (!SingleInstanceTest())
        return;
    fStarted = true;
    Step(3);
    if (fSetup.splash) {
        ui_SplashScreen = new TFamilySplash(OwnTitle(), QColor(0x1F, 0x2F, 0x5F));
        ui_SplashScreen->show();
    }
    Step(4);
    QCoreApplication::setApplicationName(OwnTitle());
    setWindowTitle(OwnTitle());
    fWindowRegistration = std::make_unique<TWindowRegistry>(OwnTitle());
    fInitialized = false;
    superUser = false;
    masterDown = false;
    ui_ButtonArm->setEnabled(false);
    Step(5);
    fAppDir = AppDir();
    InstallDebugLog(nullptr, fAppDir + QStringLiteral("debug.txt"), fSetup.writeDebugLog);
    Step(6);
    CreateDriver();
    Step(7);
    CreateUpdateControl();
    Step(8);
    FillAttachedSwitches();
    Step(9);
    CreateSeats();
    Step(10);
    FillSoundLists();
    Step(11);
    CreateNetworkClient();
    Step(12);
    CreateFlashDrive();
    Step(13);
    ReadINIFile();
    Step(14);
    gQuizAtAGlance = new TQuizAtAGlance(ui_progressChart, TeamColor(1), TeamColor(2), TeamColor(3), TeamColor(4));
    Step(15);
    CreateMicrophone();
    Step(16);
    CreateEngineAndScoreboard();
    Step(17);
    CreateScoresheets();
    Step(18);
    // The engine takes the message boxes and the match status in its link step.
    fJumpseats->SetPullupTweak(RadioIndex(ui_debugHardwareTweek));
    Step(19);
    AdjustSingleMatchVisuals();
    Step(20);
    LinkEngine();
    InstallSeatingDrag();
    Step(21);
    ResetEngine();
    Step(22);
    ui_PagerMain->setCurrentWidget(ui_PageScoreboard);
    ui_PagerMatchControl->setCurrentWidget(EngineMatchStatus().tournamentMode ? ui_PageTournament : ui_PageSingleMatch);
    ui_PagerMatchControl->setTabVisible(ui_PagerMatchControl->indexOf(ui_PageDebug), false);
    Step(23);
    Step(24);
    LoadRuleSetAndTheme();
    Step(25);
    SetEngineUnarmed();
    Step(26);
    CreateSchedule();
    Step(27);
    FinishStart();
    TDialogs::SetParent(this);
}

// Rows 1 to 4 of the window titles, in that order; the command centre and the virtual pads
// may run beside the match program.
bool TMainForm::SingleInstanceTest()
{
    if (PassSingleInstanceTest())
        return true;
    QCoreApplication::quit();
    return false;
}

// The device-change callback is bound at once, so that the first attach report reaches the window.
void TMainForm::CreateDriver()
{
    fJumpseats = std::make_unique<TJumpseatInterface>(fAppDir, dfFull, fSetup.hid);
    fJumpseats->SetCallBack(this, "HandleDeviceChange", cbDeviceChange);
    fJumpseats->SetActive(true);
}

void TMainForm::CreateUpdateControl()
{
    fWebUpdate = new TWebUpdate(this);
    fWebUpdate->LoadSettings(TWebUpdate::SettingsFileName());
    fWebUpdate->SetUpdateControlFile(QString::fromLatin1(UPDATE_CONTROL_VARNEK));
    fWebCopy = new TWebUpdateCopy(this);
    TUpdateControlControls c;
    c.updatePager = ui_updatesPager;
    for (int g = 0; g < UPDATE_TYPE_COUNT; ++g) {
        c.pages[g] = ui_updatesPages[g];
        c.historyLists[g] = ui_updatesHistoryLists[g];
        c.detailLists[g] = ui_updatesDetailLists[g];
    }
    c.equipGroupBox = ui_updatesEquipmentGB;
    c.varnekInstalled = ui_updatesVarnekInstalled;
    c.varnekAvailable = ui_updatesVarnekAvailable;
    c.equipInstalled = ui_updatesEquipmentInstalled;
    c.equipAvailable = ui_updatesEquipmentAvailable;
    c.varnekBtn = ui_updatesVarnekBTN;
    c.equipBtn = ui_updatesEquipmentBTN;
    c.progressGB = ui_updatesProgressGB;
    c.webCopyTimer = nv_TimerWaitForWebCopy;
    c.webCopy = fWebCopy;
    c.webUpdate = fWebUpdate;
    gUpdateControl = new TUpdateControl(QCoreApplication::applicationFilePath(), c, fJumpseats.get());
}

void TMainForm::FillAttachedSwitches()
{
    ui_equipmentAttachedSwitches->clear();
    for (const TSwitchInfo& row : SWITCH_INFOS)
        ui_equipmentAttachedSwitches->addItem(QString::fromLatin1(row.caption));
    ui_equipmentAttachedSwitches->setMaxVisibleItems(TOTAL_SWITCH_INFOS);
    ui_equipmentAttachedSwitches->setCurrentIndex(fJumpseats->GetSwitchInfoIndex());
    fJumpseats->SetLockPrejump(true);
}

void TMainForm::CreateSeats()
{
    fSeats = std::make_unique<TAllSeats>();
    gSeats = fSeats.get();
    fSeatImages = std::make_unique<TSeatImages>();
    gSeatImages = fSeatImages.get();
    SetupSingleMatchVisuals();
}

void TMainForm::FillSoundLists()
{
    if (gSound)
        gSound->FillParamList(ui_preferencesSoundEventsParamList);
    TSound::FillFileList(ui_preferencesSoundSoundsListBox, fAppDir + QStringLiteral("sounds/"));
}

void TMainForm::CreateNetworkClient()
{
    fNetworkClient = new TNetworkClient(this, ui_networkingServerAddress, ui_networkingQuizmasterName,
                                        ui_networkingRoom, ui_networkingConnectBTN, ui_networkingMessages,
                                        ui_networkingMessageFilter, ui_networkingFriends, ui_networkingMessageEdit,
                                        ui_HelpBTN, ui_HelpOrMsgLabel, ui_NetworkAttachedLabel);
}

void TMainForm::CreateFlashDrive()
{
    fFlashDrive = std::make_unique<TUsbClass>(nullptr, fSetup.drives);
    fFlashDrive->SetOnUsbInsertion(
        [this](TUsbClass*, const QString&, const QString&, const QString&) { FlashDriveIN(); });
    fFlashDrive->SetOnUsbRemoval(
        [this](TUsbClass*, const QString&, const QString&, const QString&) { FlashDriveOUT(); });
    fLastScheduleLoaded.clear();
}

// The quizmaster's pair first, then the ten answers.
void TMainForm::CreateMicrophone()
{
    gMicrophone = new TMicrophone(ui_MicrophonePanel, ui_MicrophoneImage, nv_MicrophoneImages,
                                  ui_preferencesRecordAnswers->isChecked(), fSetup.recorder);
    for (int slot = 0; slot <= MIC_MAX_ANSWERS; ++slot)
        gMicrophone->AddControls(ui_MicrophoneLabels[size_t(slot)], ui_MicrophoneBars[size_t(slot)]);
}

void TMainForm::CreateScoresheets()
{
    fScoresheet = std::make_unique<TScoresheet>(fAppDir);
    fScoresheet->MakeCurrent();
    fScoresheets = std::make_unique<TScoresheets>();
    gSSs = fScoresheets.get();
}

// Steps 23 and 24: the rule set and the sound theme the settings file names.
void TMainForm::LoadRuleSetAndTheme()
{
    fRulesPage->FillRuleSetCombo(-1, fIniRuleSet);
    for (TTabGroup group : {tgQuestions, tgFouls, tgAppeals})
        fRulesPage->Editor().ClearRuleTabs(group);
    auto* ruleSets = fRulesPage->Control<QComboBox>(QStringLiteral("ui_rulesRuleSetCB"));
    ruleSets->setEditText(ruleSets->currentText());
    fRulesPage->LoadRules(ruleSets->currentText());
    FillSoundThemeCombo(-1, fIniSoundTheme);
    LoadSoundTheme(ui_preferencesSoundTheme->currentText());
}

void TMainForm::FinishStart()
{
    ui_progressChart->show();
    ui_logoPicture->hide();
    fInitialized = true;
    SetEngineInitialized();
    nv_TimerAfterCreate->start();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (ui_SplashScreen)
        ui_SplashScreen->close(); // the splash goes as the window comes
}

// Runs once, on the first tick after start-up: the captain dialog learns its owner and a match
// left in progress is offered back.
void TMainForm::nv_TimerAfterCreateTimer()
{
    nv_TimerAfterCreate->stop();
    if (SelectNewCaptain)
        SelectNewCaptain->SetOwner(this);
    OfferResume();
}

// ---------------------------------------------------------------------------------------------
// Closing

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// False while the results of a tournament match wait to be saved: the operator closes again later.
bool TMainForm::FormClose()
{
    if (nv_TimerDelaySSsWrite->isActive())
        return false;
    if (fClosed || !fStarted)
        return true;
    fClosed = true;
    Log(QStringLiteral("FormClose"));
    ReleaseEngineAndDriver();
    const TEngineMatchStatus match = EngineMatchStatus();
    if (match.status == msInProgress && gSS) {
        gSS->SaveResumeFile();
        if (match.tournamentMode && gSS->ResumeFileExists() && gSSs &&
            gSSs->TransferCurrentScoresheetToStoredEvents(match.tournamentRound, match.tournamentRoom))
            gSSs->SaveToFile();
    }
    SaveINIFile();
    return true;
}

void TMainForm::ReleaseEngineAndDriver()
{
    if (fJumpseats)
        fJumpseats->Disconnect();
    // The match's state is the engine's until it goes; the resume file and the settings file are
    // written from what it held.
    fEngineMatchStatus = EngineMatchStatus();
    // The engine lets go of the scoresheet's hooks and the rule set before they go.
    fEngine.reset();
    gMC = nullptr;
    gJumpseats = nullptr;
    fJumpseats.reset();
    fFlashDrive.reset();
}

// ---------------------------------------------------------------------------------------------
// Frame

void TMainForm::UpdateTitleBar()
{
    setWindowTitle(OwnTitle() + QStringLiteral(" (") + RuleSetName() + QStringLiteral(")"));
}

void TMainForm::ui_PagerMainChange()
{
    const bool scoreboard = ui_PageScoreboard && ui_PagerMain->currentWidget() == ui_PageScoreboard;
    ui_ButtonArm->setVisible(scoreboard);
    ui_MicrophoneImage->setVisible(scoreboard && gMicrophone && gMicrophone->CanShow());
    if (scoreboard)
        FormResize();
    else if (fSchedule)
        fSchedule->ShowRoundsForRoom(); // the match states may have moved on
}

// "M" is the room server's message sign; a help request's room number stays up until answered.
void TMainForm::ui_HelpOrMsgLabelClick()
{
    if (ui_HelpOrMsgLabel->text() == QLatin1String("M"))
        ui_HelpOrMsgLabel->hide();
    ui_PagerMain->setCurrentWidget(ui_PageMatchControl);
    ui_PagerMatchControl->setCurrentWidget(ui_PageTournament);
    ui_tournamentPager->setCurrentWidget(ui_tournamentPageNetworking);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (OperatorInputEvent(watched, event) || SeatingDragEvent(watched, event))
        return true;
    if (watched == fClient && event->type() == QEvent::Resize)
        FormResize();
    if (watched == ui_HelpOrMsgLabel && event->type() == QEvent::MouseButtonPress) {
        ui_HelpOrMsgLabelClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The crash report's view of the window: the resume file only once the scoresheet exists, the
// settings only once they were read (SaveINIFile refuses before).

void TMainForm::SaveResumeFile()
{
    if (gSS && fScoresheet)
        gSS->SaveResumeFile();
}

QString TMainForm::RuleSetName() const
{
    return fRulesPage ? fRulesPage->Control<QComboBox>(QStringLiteral("ui_rulesRuleSetCB"))->currentText() : QString();
}

QString TMainForm::ScheduleName() const
{
    return TournamentScheduleName();
}

bool TMainForm::TournamentMode() const
{
    return EngineMatchStatus().tournamentMode;
}
QString TMainForm::TournamentName() const
{
    return EngineMatchStatus().tournamentName;
}
qint32 TMainForm::TournamentRoom() const
{
    return EngineMatchStatus().tournamentRoom;
}
qint32 TMainForm::TournamentRound() const
{
    return EngineMatchStatus().tournamentRound;
}
