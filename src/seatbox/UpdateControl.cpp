#include "seatbox/UpdateControl.h"
#include "common/Constants.h"
#include "common/Helpers.h"
#include "common/PlainFile.h"
#include "platform/Dialogs.h"
#include "platform/WebUpdate.h"
#include "platform/WebUpdateCopy.h"
#include "seatbox/GetUpdate.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/UpdateHistory.h"
#include "seatbox/UpdateHistoryDelegate.h"
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

TUpdateControl* gUpdateControl = nullptr;

namespace {
const QString kHistoryFile = QStringLiteral("updates.xml");
const QString kDownloadFile = QStringLiteral("updates.tmp");
} // namespace

TUpdateControl::TUpdateControl(const QString& exeName, const TUpdateControlControls& controls,
                               TJumpseatInterface* jumpseats, QObject* parent)
    : QObject(parent), fWebUpdate(controls.webUpdate), fWebCopy(controls.webCopy), fWebCopyTimer(controls.webCopyTimer),
      fControls(controls), fJumpseats(jumpseats)
{
    const QString exe = QDir::fromNativeSeparators(exeName);
    fInstallDir = exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1);
    for (int g = 0; g < UPDATE_TYPE_COUNT; ++g)
        fUpdateListGroup[g] = TUpdateListGroup(controls.historyLists[g], controls.detailLists[g]);
    LinkControls();
    TVersion& installed = fSoftwareVersions.installed;
    GetFileVer(exeName, installed.major, installed.minor, installed.release, installed.build);
    ClearDisplayElements();
    ClearHistoryElements();
    fUpdateHistoryStatus = uhsIdle;
    GetUpdateHistoryFromWeb();
}

void TUpdateControl::LinkControls()
{
    if (fWebCopy)
        connect(fWebCopy, &TWebUpdateCopy::CopyDone, this, &TUpdateControl::OnCopyDoneWebCopy);
    if (fWebCopyTimer) {
        if (fWebCopyTimer->interval() == 0) // the page's timer normally comes with its interval
            fWebCopyTimer->setInterval(WAIT_FOR_WEB_COPY);
        connect(fWebCopyTimer, &QTimer::timeout, this, &TUpdateControl::OnTimerWebCopy);
        fWebCopyTimer->start();
    }
    if (fControls.progressGB)
        fControls.progressGB->hide();
    for (QPushButton* button : {fControls.varnekBtn, fControls.equipBtn})
        if (button)
            button->setEnabled(false);
    if (fControls.varnekBtn)
        connect(fControls.varnekBtn, &QPushButton::clicked, this, &TUpdateControl::OnClickUpdateVarnek);
    if (fControls.equipBtn)
        connect(fControls.equipBtn, &QPushButton::clicked, this, &TUpdateControl::OnClickUpdateEquipment);
    for (QListWidget* detail : fControls.detailLists) {
        if (!detail)
            continue;
        // Detail paragraphs are whole sentences: wrapped to the box, not cut off.
        detail->setWordWrap(true);
        detail->setResizeMode(QListView::Adjust);
    }
    for (int g = 0; g < UPDATE_TYPE_COUNT; ++g) {
        QListWidget* list = fControls.historyLists[g];
        if (!list)
            continue;
        list->setProperty("tag", g);
        list->setItemDelegate(new TUpdateHistoryDelegate(list));
        connect(list, &QListWidget::itemClicked, this, [this, list] { OnClickHistoryDetail(list); });
    }
}

const TVersions& TUpdateControl::VersionsOf(TUpdateTypes type) const
{
    switch (type) {
    case utVarnek: return fSoftwareVersions;
    case utConsole: return fConsoleVersions;
    case utConsoleFM: return fConsoleFMVersions;
    case utInterface: break;
    }
    return fInterfaceVersions;
}

TVersions& TUpdateControl::VersionsFor(TUpdateTypes type)
{
    return const_cast<TVersions&>(std::as_const(*this).VersionsOf(type));
}

bool TUpdateControl::IsConnectedToInternet() const
{
    return fWebUpdate && fWebUpdate->IsConnected();
}

void TUpdateControl::GetUpdateHistoryFromWeb()
{
    if (!IsConnectedToInternet() || !fWebCopy)
        return;
    // Into the program folder, where the copy-done handler looks for it.
    fWebCopy->Copy(fWebUpdate->UrlOf(QStringLiteral("/updates/updates.xml")), fInstallDir + kDownloadFile,
                   fInstallDir + kHistoryFile);
}

void TUpdateControl::OnCopyDoneWebCopy()
{
    if (fUpdateHistoryStatus != uhsIdle)
        return; // the history of this run is already shown
    fUpdateHistoryStatus = uhsLoading;
    if (fWebCopyTimer)
        fWebCopyTimer->stop();
    AcceptDownloadedHistory();
    LoadUpdateHistory();
}

void TUpdateControl::OnTimerWebCopy()
{
    if (fUpdateHistoryStatus != uhsIdle)
        return;
    fUpdateHistoryStatus = uhsLoading;
    if (fWebCopyTimer)
        fWebCopyTimer->stop();
    LoadUpdateHistory();
}

void TUpdateControl::AcceptDownloadedHistory()
{
    // Both names in the program folder, where neither is followed if it is a link planted there.
    // A corrupt or missing download leaves the previous history whole; it is replaced through a
    // temporary file, so a failed write keeps it too.
    QByteArray bytes;
    if (ReadPlainFile(fInstallDir, kDownloadFile, TUpdateHistory::kMaxFileBytes, bytes) != prOk ||
        !TUpdateHistory().LoadFromBytes(bytes))
        return;
    if (WritePlainFile(fInstallDir, kHistoryFile, bytes))
        QFile::remove(fInstallDir + kDownloadFile);
}

void TUpdateControl::LoadUpdateHistory()
{
    ClearHistoryElements();
    const QString fileName = fInstallDir + kHistoryFile;
    if (QFile::exists(fileName)) {
        TUpdateHistory history;
        if (!history.LoadFromFile(fileName)) {
            TDialogs::ShowMessage(QStringLiteral("Warning: Update History file is corrupt."));
        } else {
            RetrieveDetails(history);
            UpdateDisplayElements();
        }
    }
    fUpdateHistoryStatus = uhsLoaded; // once per run, whatever was found
}

TUpdateTypes TUpdateControl::GroupOfUnit(const QString& name)
{
    if (name == u"varnek")
        return utVarnek;
    if (name == u"console")
        return utConsole;
    if (name == u"consolefm")
        return utConsoleFM;
    return utInterface; // "interface", and any name not known here
}

void TUpdateControl::RetrieveDetails(const TUpdateHistory& history)
{
    for (const THistoryUnit& unit : history.Units()) {
        const TUpdateTypes type = GroupOfUnit(unit.name);
        TUpdateListGroup& group = fUpdateListGroup[type];
        for (const THistoryVersion& version : unit.versions) {
            if (group.Count() > 0)
                group.AddSpacer();
            group.AddVersion(version.version, version.date);
            if (&version == &unit.versions.front())
                VersionsFor(type).available = version.version;
            for (const THistoryItem& item : version.items)
                group.AddItem(item.type, item.shortDesc, item.paragraphs);
        }
        group.SelectFirstItem();
    }
}

void TUpdateControl::ClearDisplayElements()
{
    for (QLabel* label : {fControls.varnekAvailable, fControls.equipInstalled, fControls.equipAvailable})
        if (label)
            label->clear();
}

void TUpdateControl::ClearHistoryElements()
{
    for (TUpdateListGroup& group : fUpdateListGroup)
        group.Clear();
}

void TUpdateControl::OnClickHistoryDetail(QListWidget* list)
{
    const int g = list ? list->property("tag").toInt() : -1;
    if (g < 0 || g >= UPDATE_TYPE_COUNT)
        return;
    fUpdateListGroup[g].ShowDetail(list->currentRow());
}

TVersion TUpdateControl::DeviceFirmwareVersion() const
{
    if (!fJumpseats)
        return TVersion{};
    const TFirmwareLevel level = fJumpseats->FirmwareInstalled();
    return TVersion{quint16(level.major1 * 10 + level.major2), quint16(level.minor), quint16(level.release), 0};
}

void TUpdateControl::UpdateDisplayElements()
{
    if (fControls.varnekInstalled)
        fControls.varnekInstalled->setText(fSoftwareVersions.installed.ToDisplayString());
    if (fControls.varnekAvailable)
        fControls.varnekAvailable->setText(fSoftwareVersions.available.ToDisplayString());
    if (fControls.varnekBtn)
        fControls.varnekBtn->setEnabled(NewerVersionAvailable(fSoftwareVersions));
    switch (fJumpseats ? fJumpseats->AttachType() : atNone) {
    case atInterface: ShowEquipment(utInterface, QStringLiteral("Interface Firmware")); break;
    case atConsole: ShowEquipment(utConsole, QStringLiteral("Console Firmware")); break;
    case atConsoleFM: ShowEquipment(utConsoleFM, QStringLiteral("Console FM Firmware")); break;
    default: ShowNoEquipment(); break;
    }
}

void TUpdateControl::ShowEquipment(TUpdateTypes type, const QString& caption)
{
    if (fControls.equipGroupBox)
        fControls.equipGroupBox->setTitle(caption);
    if (QTabWidget* pager = fControls.updatePager) {
        for (TUpdateTypes box : {utConsole, utConsoleFM, utInterface})
            pager->setTabVisible(pager->indexOf(fControls.pages[box]), box == type);
        pager->setCurrentWidget(fControls.pages[type]);
    }
    TVersions& versions = VersionsFor(type);
    versions.installed = DeviceFirmwareVersion();
    if (fControls.equipInstalled)
        fControls.equipInstalled->setText(versions.installed.ToDisplayString());
    if (fControls.equipAvailable)
        fControls.equipAvailable->setText(versions.available.ToDisplayString());
    // The program first: a box update waits until the program is current.
    const bool programPending = fControls.varnekBtn && fControls.varnekBtn->isEnabled();
    if (fControls.equipBtn)
        fControls.equipBtn->setEnabled(!programPending && NewerVersionAvailable(versions));
}

void TUpdateControl::ShowNoEquipment()
{
    if (fControls.equipGroupBox)
        fControls.equipGroupBox->setTitle(QStringLiteral("Equipment Firmware"));
    if (QTabWidget* pager = fControls.updatePager) {
        for (TUpdateTypes box : {utConsole, utConsoleFM, utInterface})
            pager->setTabVisible(pager->indexOf(fControls.pages[box]), true);
        pager->setCurrentWidget(fControls.pages[utVarnek]);
    }
    for (QLabel* label : {fControls.equipInstalled, fControls.equipAvailable})
        if (label)
            label->setText(QStringLiteral("N/A"));
    if (fControls.equipBtn)
        fControls.equipBtn->setEnabled(false);
}

void TUpdateControl::OnClickUpdateVarnek()
{
    TGetUpdate::Create(fWebUpdate, QString::fromLatin1(WindowTitles[WINDOW_VARNEK]), fControls.progressGB);
}

void TUpdateControl::OnClickUpdateEquipment()
{
    const QString text =
        QStringLiteral("You have indicated that you would like to update the firmware on your Pellora device.") +
        QStringLiteral("\n\n") + QStringLiteral("Would you like to continue with the update?");
    if (TDialogs::MessageDlg(text, mtWarning, mbOK | mbCancel, QStringLiteral("Update warning")) == mrOk && fJumpseats)
        fJumpseats->RebootToBootloader();
}
