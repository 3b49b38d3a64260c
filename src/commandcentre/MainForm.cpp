#include "commandcentre/MainForm.h"
#include "commandcentre/BracketFrm.h"
#include "commandcentre/ResultsAnalyzer.h"
#include "commandcentre/ResultsCollection.h"
#include "commandcentre/Schedule.h"
#include "commandcentre/ScheduleExport.h"
#include "common/Constants.h"
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "platform/Dialogs.h"
#include "platform/FamilySplash.h"
#include "platform/PopupMessage.h"
#include "seatbox/Sound.h"
#include "tournament/UsbClass.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace Tessarine {

namespace {
const QString SECTION_WINDOW = QStringLiteral("WindowSizeAndPosition");
const QString SECTION_SCHEDULE = QStringLiteral("Schedule");
const QString DEFAULT_SCHEDULE = QStringLiteral("Sample");
constexpr int DEFAULT_WIDTH = 1024;
constexpr int DEFAULT_HEIGHT = 768;
} // namespace

TMainForm::TMainForm(QWidget* parent, TDriveProvider* drives, int startPauseMs) : QMainWindow(parent)
{
    const QString title = QString::fromLatin1(WindowTitles[WINDOW_TESSARINE]);
    TFamilySplash* splash = startPauseMs > 0 ? ShowSplash(title) : nullptr;
    QCoreApplication::setApplicationName(title);
    setWindowTitle(title);
    fAppDir = AppDir();
    gResultsAnalyzer = new TResultsAnalyzer();
    CreateControls();
    CreateBrackets();
    ReadSettings();
    CreateSchedule();
    CreateFlashDrive(drives);
    ConnectControls();
    SetupDragAndDrop();
    TDialogs::SetParent(this);
    // The required pause runs behind the splash, which the window replaces when it is shown.
    if (splash)
        splash->HoldFor(startPauseMs);
}

TFamilySplash* TMainForm::ShowSplash(const QString& title)
{
    auto* splash = new TFamilySplash(title, QColor(0x1F, 0x4F, 0x2F));
    splash->CloseWhenShown(this);
    splash->ShowPainted();
    return splash;
}

TMainForm::~TMainForm()
{
    // The schedule refers to the window's controls, so it goes before they do.
    fResultsCollection.reset();
    fScheduleExport.reset();
    fFlashDrive.reset();
    delete gSchedule;
    gSchedule = nullptr;
    delete gResultsAnalyzer;
    gResultsAnalyzer = nullptr;
}

QString TMainForm::SettingsFileName()
{
    return AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
}

// Only page 1 shows at start; the brackets spin reveals the others.
void TMainForm::CreateBrackets()
{
    for (int n = 1; n <= MAX_TOURNEY_DIVISIONS; ++n) {
        auto* frame = bf[std::size_t(n)];
        bp[std::size_t(n)] = ui_PagerBrackets->widget(n - 1);
        frame->Initialize(bp[std::size_t(n)], this);
        ui_PagerBrackets->setTabVisible(n - 1, n == 1);
        connect(frame, &TBracketFrm::BracketChange, this, &TMainForm::WMBracketChanged);
        connect(frame, &TBracketFrm::BracketNameChange, this, &TMainForm::WMBracketNameChanged);
        connect(frame, &TBracketFrm::BracketCountChange, this, &TMainForm::WMBracketCountChanged);
        connect(frame, &TBracketFrm::RoomSharingChange, this, &TMainForm::WMRoomSharingChanged);
    }
    ui_PagerBrackets->setCurrentIndex(0);
}

void TMainForm::ReadSettings()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect monitor = screen ? screen->geometry() : QRect(0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    const QString fileName = SettingsFileName();
    if (QFileInfo::exists(fileName)) {
        TIniFile ini(fileName);
        const int top = ini.ReadInteger(SECTION_WINDOW, QStringLiteral("Top"), 0);
        const int left = ini.ReadInteger(SECTION_WINDOW, QStringLiteral("Left"), 0);
        const int width =
            ini.ReadInteger(SECTION_WINDOW, QStringLiteral("Width"), std::min(monitor.x() + monitor.width(), DEFAULT_WIDTH));
        const int height = ini.ReadInteger(SECTION_WINDOW, QStringLiteral("Height"),
                                           std::min(monitor.y() + monitor.height(), DEFAULT_HEIGHT));
        resize(width, height);
        move(left, top);
        fSchedule = ini.ReadString(SECTION_SCHEDULE, QStringLiteral("ActiveSchedule"), DEFAULT_SCHEDULE);
        return;
    }
    const int width = std::min(monitor.width(), DEFAULT_WIDTH);
    const int height = std::min(monitor.height(), DEFAULT_HEIGHT);
    resize(width, height);
    move(monitor.x() + std::max(0, (monitor.width() - width) / 2), monitor.y() + std::max(0, (monitor.height() - height) / 2));
    fSchedule = DEFAULT_SCHEDULE;
}

void TMainForm::WriteSettings()
{
    TIniFile ini(SettingsFileName());
    ini.WriteInteger(SECTION_WINDOW, QStringLiteral("Top"), y());
    ini.WriteInteger(SECTION_WINDOW, QStringLiteral("Left"), x());
    ini.WriteInteger(SECTION_WINDOW, QStringLiteral("Width"), width());
    ini.WriteInteger(SECTION_WINDOW, QStringLiteral("Height"), height());
    ini.WriteString(SECTION_SCHEDULE, QStringLiteral("ActiveSchedule"), ui_ManageScheduleScheduleCombo->currentText());
    ini.UpdateFile();
}

void TMainForm::CreateSchedule()
{
    gSchedule = new TSchedule(fAppDir, ScheduleControls(), ui_PagerBrackets, ui_ScheduleTotalBracketsSpin,
                              ui_ScheduleTotalRoomsSpin);
    TBracketFrames frames{};
    for (int n = 1; n <= MAX_TOURNEY_DIVISIONS; ++n) {
        frames[std::size_t(n)] = bf[std::size_t(n)];
        bf[std::size_t(n)]->SetTournamentTeams(&gSchedule->GetTeams());
    }
    gSchedule->LinkBracketFrames(frames);
    gSchedule->Load(fSchedule);
}

void TMainForm::CreateFlashDrive(TDriveProvider* drives)
{
    fFlashDrive = std::make_unique<TUsbClass>(nullptr, drives);
    fScheduleExport = std::make_unique<TScheduleExport>(*fFlashDrive, *this);
    // The collection takes the watcher's insertion event (FlashDriveInserted) for itself.
    fResultsCollection = std::make_unique<TResultsCollection>(*fFlashDrive, *gSchedule, *this, fAppDir);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!fClosed) {
        fClosed = true;
        WriteSettings();
        fResultsCollection.reset();
        fScheduleExport.reset();
        fFlashDrive.reset();
    }
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The bracket pages' reports

void TMainForm::WMBracketChanged(int bracket)
{
    if (bracket < 1 || bracket > MAX_TOURNEY_DIVISIONS)
        return;
    bf[std::size_t(bracket)]->GetInfo(*gSchedule->GetDivisions().GetDivisionPtr(bracket));
    gSchedule->SetDirtyBit(true);
}

void TMainForm::WMBracketNameChanged(int bracket)
{
    Q_UNUSED(bracket);
    UpdateAllRoomSharing();
}

// An unplaced team is unplaced everywhere, so every page offers the same list.
void TMainForm::WMBracketCountChanged(int bracket)
{
    if (bracket < 1 || bracket > MAX_TOURNEY_DIVISIONS)
        return;
    const QStringList unplaced = bf[std::size_t(bracket)]->UnplacedTeams();
    for (int m = 1; m <= MAX_TOURNEY_DIVISIONS; ++m)
        if (m != bracket)
            bf[std::size_t(m)]->SetUnplacedTeams(unplaced);
    UpdateAllRoomSharing();
}

// The divisions that share rooms with bracket see the same partners and the same room count;
// every other shown division falls back to using all rooms. The pages are changed with their
// reports off, so each changed page is copied into its division here, or a save would lose it.
void TMainForm::WMRoomSharingChanged(int bracket)
{
    if (bracket < 1 || bracket > MAX_TOURNEY_DIVISIONS)
        return;
    const TBracketFrm* sender = bf[std::size_t(bracket)];
    const QStringList shares = QStringList{sender->GetName()} + sender->CheckedShareNames();
    SetBracketNotifications(false);
    for (int i = 0; i < MAX_TOURNEY_DIVISIONS; ++i) {
        const int b = i + 1;
        if (b == bracket || !ui_PagerBrackets->isTabVisible(i))
            continue;
        TBracketFrm* other = bf[std::size_t(b)];
        if (sender->IsRoomSharedWithBracket(b)) {
            other->SetSharedRooms(sender->GetSharedRooms());
            other->UpdateRoomSharingChecks(shares, true);
        } else {
            other->UpdateRoomSharingChecks(shares, false);
        }
        other->GetInfo(*gSchedule->GetDivisions().GetDivisionPtr(b));
    }
    SetBracketNotifications(true);
}

void TMainForm::UpdateAllRoomSharing()
{
    const int k = ui_ScheduleTotalBracketsSpin->value();
    const qint32 r = ui_ScheduleTotalRoomsSpin->value();
    QStringList names;
    for (int n = 1; n <= k; ++n)
        names << bf[std::size_t(n)]->GetName();
    for (int n = 1; n <= k; ++n)
        bf[std::size_t(n)]->UpdateRoomSharing(k, r, names);
}

void TMainForm::SetBracketNotifications(bool on)
{
    for (int n = 1; n <= MAX_TOURNEY_DIVISIONS; ++n)
        bf[std::size_t(n)]->SetNotifyObservers(on);
}

// ---------------------------------------------------------------------------------------------
// Export and results

void TMainForm::ui_ManageScheduleScheduleExportBTNClick()
{
    if (fScheduleExport)
        fScheduleExport->ui_ManageScheduleScheduleExportBTNClick(ui_ManageScheduleScheduleCombo->currentText());
}

void TMainForm::ui_AnalyzeResultsClearBTNClick()
{
    gResultsAnalyzer->ClearResultsAnalyzer();
    ui_AnalyzeResultsRetrieveBTN->setEnabled(true);
    ui_AnalyzeResultsAnalyzeBTN->setEnabled(false);
    ui_AnalyzeResultsDisplayBTN->setEnabled(false);
}

// Every room's file can be chosen at once. The filter is written the way the file dialog reads it.
void TMainForm::ui_AnalyzeResultsRetrieveBTNClick()
{
    const QStringList chosen =
        TDialogs::GetOpenFileNames(QStringLiteral("Retrieve results"), fAppDir + QStringLiteral("data/"),
                                   QStringLiteral("Results (*.results.xml);;XML (*.xml)"));
    if (chosen.isEmpty() || !fResultsCollection)
        return;
    fResultsCollection->ui_AnalyzeResultsRetrieveBTNClick(chosen);
}

void TMainForm::ui_AnalyzeResultsAnalyzeBTNClick()
{
    ui_AnalyzeResultsAnalyzeBTN->setEnabled(false);
    ui_AnalyzeResultsRetrieveBTN->setEnabled(false);
    ui_AnalyzeResultsDisplayBTN->setEnabled(true);
    try {
        gResultsAnalyzer->Analyze(gSchedule->GetMatches(), gSchedule->GetTeams(), gSchedule->GetQuizzers(),
                                  gSchedule->GetChurches());
    } catch (const EPelloraError& error) {
        TDialogs::ShowMessage(QString::fromUtf8(error.what()));
    }
}

void TMainForm::ui_AnalyzeResultsDisplayBTNClick()
{
    for (const QString& line : gResultsAnalyzer->GetTeamScoresTable())
        ui_AnalyzeResultsTeamResultsMemo->appendPlainText(line);
    for (const QString& line : gResultsAnalyzer->GetIndividualScoresTable(gSchedule->GetQuizzers()))
        ui_AnalyzeResultsQuizzerResultsMemo->appendPlainText(line);
    ui_AnalyzeResultsStatusMemo->appendPlainText(TResultsAnalyzer::GetRoomSummary(gSchedule->GetMatches()));
}

void TMainForm::ShowSmartMessage(const QString& text) { ui_SmartMessageBox->ShowText(text); }

// The sound table is made on first use: a program folder without its sounds still runs.
void TMainForm::PlayEventSound(const QString& fileName)
{
    if (!fSound && !fSoundFailed) {
        try {
            fSound = std::make_unique<TSound>();
        } catch (const EPelloraError&) {
            fSoundFailed = true;
        }
    }
    if (fSound)
        fSound->Play(fileName);
}

bool TMainForm::AutoCopyResults() const { return ui_ManageScheduleAutoTransferFromFlashdriveCB->isChecked(); }
bool TMainForm::AutoCalculateScores() const { return ui_AnalyzeResultsAutoCalculateCB->isChecked(); }
void TMainForm::ClearResultsAnalyzer() { ui_AnalyzeResultsClearBTNClick(); }

void TMainForm::ClearResultsMemos()
{
    ui_AnalyzeResultsStatusMemo->clear();
    ui_AnalyzeResultsTeamResultsMemo->clear();
    ui_AnalyzeResultsQuizzerResultsMemo->clear();
}

void TMainForm::AddStatusLine(const QString& line) { ui_AnalyzeResultsStatusMemo->appendPlainText(line); }

void TMainForm::AnalyzeAndDisplay()
{
    ui_AnalyzeResultsAnalyzeBTNClick();
    ui_AnalyzeResultsDisplayBTNClick();
}

void TMainForm::EnableAnalyze() { ui_AnalyzeResultsAnalyzeBTN->setEnabled(true); }

// Ctrl+A selects every entry of the quizzer lists and all text of the results memos.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        return DragEvent(watched, event) || QMainWindow::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_A || !(key->modifiers() & Qt::ControlModifier))
        return QMainWindow::eventFilter(watched, event);
    if (auto* list = qobject_cast<QListWidget*>(watched)) {
        list->selectAll();
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) {
        memo->selectAll();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace Tessarine
