#include "FakeHid.h"
#include "LocalHttpServer.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "platform/WebUpdate.h"
#include "platform/WebUpdateCopy.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/UpdateControl.h"
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(TVersion)

namespace {
// Newest first in each unit, as the history is laid out.
const QByteArray kHistory = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<history>
  <unit name="varnek">
    <version major="2" minor="1" release="1" build="0" date="2024-03-01">
      <item type="NEW" shortdesc="Room server"><p>First paragraph.</p><p>Second &lt;b&gt;not bold&lt;/b&gt;.</p></item>
      <item type="fix" shortdesc="&lt;b&gt;Clock&lt;/b&gt; &amp; timer"><p>Clock fix.</p></item>
    </version>
    <version major="2" minor="0" release="9" build="0" date="2023-11-20">
      <item type="Change" shortdesc="Older"><p>Old.</p></item>
    </version>
  </unit>
  <unit name="console">
    <version major="12" minor="3" release="5" build="0" date="2024-01-02"><item type="NEW" shortdesc="Console"><p>c</p></item></version>
  </unit>
  <unit name="consolefm">
    <version major="12" minor="3" release="5" build="0" date="2024-01-03"><item type="NEW" shortdesc="FM"><p>f</p></item></version>
  </unit>
  <unit name="Interface">
    <version major="1" minor="2" release="3" build="0" date="2023-05-06"/>
  </unit>
</history>
)";

const QByteArray kOldHistory = R"(<?xml version="1.0"?>
<history><unit name="varnek"><version major="2" minor="0" release="9" build="0" date="old"><item type="NEW" shortdesc="Old line"><p>o</p></item></version></unit></history>
)";

// The Updates page as the match program's window lays it out.
struct TUpdatesPage
{
    TUpdatesPage()
    {
        for (int g = 0; g < UPDATE_TYPE_COUNT; ++g) {
            controls.pages[g] = new QWidget;
            pager.addTab(controls.pages[g], QString::number(g));
            controls.historyLists[g] = new QListWidget(controls.pages[g]);
            controls.detailLists[g] = new QListWidget(controls.pages[g]);
        }
        controls.updatePager = &pager;
        controls.equipGroupBox = &equip;
        controls.varnekInstalled = &varnekInstalled;
        controls.varnekAvailable = &varnekAvailable;
        controls.equipInstalled = &equipInstalled;
        controls.equipAvailable = &equipAvailable;
        controls.varnekBtn = &varnekBtn;
        controls.equipBtn = &equipBtn;
        controls.progressGB = &progress;
        controls.webCopyTimer = &timer;
        controls.webCopy = &copy;
        controls.webUpdate = &web;
        timer.setInterval(WAIT_FOR_WEB_COPY);
    }
    std::unique_ptr<TUpdateControl> Create(const QString& exeName, TJumpseatInterface* jumpseats)
    {
        return std::make_unique<TUpdateControl>(exeName, controls, jumpseats);
    }
    QStringList Lines(TUpdateTypes type) const
    {
        QStringList lines;
        for (int i = 0; i < controls.historyLists[type]->count(); ++i)
            lines << controls.historyLists[type]->item(i)->text();
        return lines;
    }
    QStringList DetailLines(TUpdateTypes type) const
    {
        QStringList lines;
        for (int i = 0; i < controls.detailLists[type]->count(); ++i)
            lines << controls.detailLists[type]->item(i)->text();
        return lines;
    }
    bool TabVisible(TUpdateTypes type) const { return pager.isTabVisible(pager.indexOf(controls.pages[type])); }

    TUpdateControlControls controls;
    QTabWidget pager;
    QGroupBox equip;
    QLabel varnekInstalled, varnekAvailable, equipInstalled, equipAvailable;
    QPushButton varnekBtn, equipBtn;
    QGroupBox progress;
    QTimer timer;
    TWebUpdateCopy copy;
    TWebUpdate web;
};
} // namespace

class tst_UpdateControl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newerVersionComparesFieldByField_data();
    void newerVersionComparesFieldByField();
    void validDownloadReplacesTheHistory();
    void historyLinesAndTheirLook();
    void historyTextIsShownAsPlainText();
    void clickShowsTheLinesDetail();
    void groupWithOnlyAVersionLineSelectsNothing();
    void programUpdateComesBeforeTheBox();
    void consoleFMFirmwareShownAsTwoDigitMajor();
    void noBoxShowsEquipmentNotAvailable();
    void corruptDownloadStaysAndOldHistoryIsShown();
    void corruptHistoryGivesTheWarning();
    void hostileHistoryIsRefused_data();
    void hostileHistoryIsRefused();
    void downloadAfterTheTimerIsIgnored();
    void noServerAddressShowsTheHistoryOnDisk();
    void boxUpdateAsksBeforeRebooting_data();
    void boxUpdateAsksBeforeRebooting();

private:
    QString WriteExe(const QByteArray& version);
    void AttachBox(quint16 productId, TAttachType expected);
    void ReportVersion(const QByteArray& digits);

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TLocalHttpServer> fServer;
    std::unique_ptr<TUpdatesPage> fPage;
    std::unique_ptr<TJumpseatInterface> fJumpseats;
    int fBox = -1;
};

void tst_UpdateControl::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    fDialogs = std::make_unique<TScriptedDialogs>();
    fServer = std::make_unique<TLocalHttpServer>();
    fPage = std::make_unique<TUpdatesPage>();
    fPage->web.SetServerAddress(fServer->Address());
    FakeHid::Bus().Reset();
    fJumpseats = std::make_unique<TJumpseatInterface>(fFolder->Path(), dfFull, FakeHidFunctions());
    fJumpseats->SetReadWait(5);
    fJumpseats->SetWaiter([](int) {});
    fBox = -1;
}

void tst_UpdateControl::cleanup()
{
    fPage.reset();
    fJumpseats.reset();
    fServer.reset();
    fDialogs.reset();
    fFolder.reset();
}

// A stand-in executable that carries the version stamp GetFileVer looks for.
QString tst_UpdateControl::WriteExe(const QByteArray& version)
{
    fFolder->WriteFile("Varnek", "\x7f"
                                 "ELF...PELLORA_FILE_"
                                 "VERSION=" +
                                     version + ";...");
    return fFolder->File("Varnek");
}

// A box on the fake bus, opened by the driver's poll.
void tst_UpdateControl::AttachBox(quint16 productId, TAttachType expected)
{
    fBox = FakeHid::Bus().AddBox(productId, L"BOX1");
    fJumpseats->CheckAttachDetach();
    QCOMPARE(fJumpseats->AttachType(), expected);
}

// The box answers a version request with its four firmware digits.
void tst_UpdateControl::ReportVersion(const QByteArray& digits)
{
    const int before = fJumpseats->ReportsReceived();
    FakeHid::Queue(fBox, QByteArray::fromHex("84") + digits);
    QTRY_VERIFY(fJumpseats->ReportsReceived() > before);
}

void tst_UpdateControl::newerVersionComparesFieldByField_data()
{
    QTest::addColumn<TVersion>("installed");
    QTest::addColumn<TVersion>("available");
    QTest::addColumn<bool>("newer");
    QTest::newRow("2.1.0.5 < 2.1.1.0") << TVersion{2, 1, 0, 5} << TVersion{2, 1, 1, 0} << true;
    QTest::newRow("2.1.1.0 > 2.1.0.5") << TVersion{2, 1, 1, 0} << TVersion{2, 1, 0, 5} << false;
    QTest::newRow("equal") << TVersion{2, 1, 1, 0} << TVersion{2, 1, 1, 0} << false;
    QTest::newRow("console FM 12.3.4 equal") << TVersion{12, 3, 4, 0} << TVersion{12, 3, 4, 0} << false;
    QTest::newRow("console FM 12.3.4 < 12.3.5") << TVersion{12, 3, 4, 0} << TVersion{12, 3, 5, 0} << true;
    QTest::newRow("build decides") << TVersion{1, 0, 0, 8} << TVersion{1, 0, 0, 9} << true;
    // A weighted key gives these pairs the same value or the wrong order.
    QTest::newRow("2.0.10.0 < 2.1.0.0") << TVersion{2, 0, 10, 0} << TVersion{2, 1, 0, 0} << true;
    QTest::newRow("2.1.0.0 > 2.0.10.0") << TVersion{2, 1, 0, 0} << TVersion{2, 0, 10, 0} << false;
    QTest::newRow("2.0.0.15 < 2.0.1.0") << TVersion{2, 0, 0, 15} << TVersion{2, 0, 1, 0} << true;
    QTest::newRow("1.20.0.0 < 2.0.0.0") << TVersion{1, 20, 0, 0} << TVersion{2, 0, 0, 0} << true;
}

void tst_UpdateControl::newerVersionComparesFieldByField()
{
    QFETCH(TVersion, installed);
    QFETCH(TVersion, available);
    QFETCH(bool, newer);
    QCOMPARE(TUpdateControl::NewerVersionAvailable(TVersions{installed, available}), newer);
}

void tst_UpdateControl::validDownloadReplacesTheHistory()
{
    fFolder->WriteFile("updates.xml", kOldHistory);
    fServer->Serve("/updates/updates.xml", kHistory);
    QSignalSpy copied(&fPage->copy, &TWebUpdateCopy::CopyDone);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    QCOMPARE(control->HistoryStatus(), uhsIdle);
    QVERIFY(fPage->timer.isActive());
    QVERIFY(copied.wait(5000));
    QCOMPARE(fServer->RequestedPaths(), QStringList{"/updates/updates.xml"});
    QCOMPARE(control->HistoryStatus(), uhsLoaded);
    QVERIFY(!fPage->timer.isActive());
    QCOMPARE(fFolder->ReadFile("updates.xml"), kHistory);
    QVERIFY(!QFile::exists(fFolder->File("updates.tmp")));
    QCOMPARE(fPage->Lines(utVarnek).first(), QString("Version 2.1.1 (released 2024-03-01)"));
    QCOMPARE(fPage->varnekAvailable.text(), QString("2.1.1"));
    QVERIFY(fDialogs->Requests().isEmpty());
}

void tst_UpdateControl::historyLinesAndTheirLook()
{
    fFolder->WriteFile("updates.xml", kHistory);
    fPage->web.SetServerAddress(QString());
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(fPage->Lines(utVarnek),
             QStringList({"Version 2.1.1 (released 2024-03-01)", "NEW\tRoom server", "FIX\t<b>Clock</b> & timer", "",
                          "Version 2.0.9 (released 2023-11-20)", "CHANGE\tOlder"}));
    QCOMPARE(control->Group(utVarnek).Details().size(), 6);
    // "Interface" with a capital I is not a known name, so it is filed under the interface box.
    QCOMPARE(fPage->Lines(utInterface), QStringList{"Version 1.2.3 (released 2023-05-06)"});
    QCOMPARE(control->VersionsOf(utInterface).available, (TVersion{1, 2, 3, 0}));
    QCOMPARE(control->VersionsOf(utConsoleFM).available, (TVersion{12, 3, 5, 0}));
    QCOMPARE(control->VersionsOf(utVarnek).available, (TVersion{2, 1, 1, 0}));

    QListWidget* list = fPage->controls.historyLists[utVarnek];
    QCOMPARE(list->item(1)->foreground().color(), QColor(0, 128, 0)); // NEW green
    QCOMPARE(list->item(2)->foreground().color(), QColor(0, 0, 255)); // "fix" shown as FIX in blue
    QCOMPARE(list->item(5)->foreground().color(), QColor(0, 0, 0));
    QCOMPARE(list->item(2)->data(UPDATE_ITEM_TYPE_ROLE).toString(), QString("FIX"));
    for (int row : {0, 4}) {
        QVERIFY(list->item(row)->font().bold());
        QCOMPARE(list->item(row)->background().color(), QColor(0xBF, 0xCD, 0xDB));
    }
    QVERIFY(!list->item(1)->font().bold());
    QCOMPARE(list->item(1)->data(UPDATE_LINE_KIND_ROLE).toInt(), int(hlItem));
    QCOMPARE(list->item(3)->data(UPDATE_LINE_KIND_ROLE).toInt(), int(hlSpacer));

    // The FIX line is drawn blue, its description indented to 30 pixels.
    fPage->pager.resize(320, 240);
    fPage->pager.show();
    list->resize(300, 200);
    QCoreApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->item(2));
    auto bluePixels = [&](int from, int to) {
        int n = 0;
        for (int x = row.left() + from; x < row.left() + to; ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                n += image.pixelColor(x, y) == QColor(0, 0, 255);
        return n;
    };
    QVERIFY(bluePixels(0, 30) > 0);
    QVERIFY(bluePixels(30, 120) > 0);
}

void tst_UpdateControl::historyTextIsShownAsPlainText()
{
    fFolder->WriteFile("updates.xml", kHistory);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QListWidget* list = fPage->controls.historyLists[utVarnek];
    QCOMPARE(list->item(2)->data(UPDATE_ITEM_SHORT_ROLE).toString(), QString("<b>Clock</b> & timer"));
    list->setCurrentRow(1);
    control->OnClickHistoryDetail(list);
    QCOMPARE(fPage->DetailLines(utVarnek), QStringList({"First paragraph.", "", "Second <b>not bold</b>.", ""}));
}

void tst_UpdateControl::clickShowsTheLinesDetail()
{
    fFolder->WriteFile("updates.xml", kHistory);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    // After loading, the first item of each group is selected and its detail shown.
    QListWidget* list = fPage->controls.historyLists[utVarnek];
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(fPage->DetailLines(utVarnek), QStringList({"First paragraph.", "", "Second <b>not bold</b>.", ""}));
    QCOMPARE(fPage->DetailLines(utConsoleFM), QStringList({"f", ""}));

    list->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
    QCOMPARE(fPage->DetailLines(utVarnek), QStringList({"Old.", ""}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(fPage->DetailLines(utVarnek).isEmpty()); // version lines carry no detail
}

void tst_UpdateControl::groupWithOnlyAVersionLineSelectsNothing()
{
    fFolder->WriteFile("updates.xml", kHistory);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(fPage->controls.historyLists[utInterface]->count(), 1);
    QCOMPARE(fPage->controls.historyLists[utInterface]->currentRow(), -1);
    QVERIFY(fPage->DetailLines(utInterface).isEmpty());
}

void tst_UpdateControl::programUpdateComesBeforeTheBox()
{
    fFolder->WriteFile("updates.xml", kHistory);
    AttachBox(PID_CONSOLE, atConsole);
    ReportVersion("0100"); // far older than the history's 12.3.5
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(fPage->varnekInstalled.text(), QString("2.1.0"));
    QCOMPARE(fPage->varnekAvailable.text(), QString("2.1.1"));
    QVERIFY(fPage->varnekBtn.isEnabled());
    QVERIFY(!fPage->equipBtn.isEnabled());
    QCOMPARE(fPage->equipInstalled.text(), QString("1.0.0"));
}

void tst_UpdateControl::consoleFMFirmwareShownAsTwoDigitMajor()
{
    fFolder->WriteFile("updates.xml", kHistory);
    AttachBox(PID_CONSOLE_FM, atConsoleFM);
    ReportVersion("1234");
    auto control = fPage->Create(WriteExe("2.1.1.0"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(control->DeviceFirmwareVersion(), (TVersion{12, 3, 4, 0}));
    QCOMPARE(fPage->equip.title(), QString("Console FM Firmware"));
    QCOMPARE(fPage->equipInstalled.text(), QString("12.3.4"));
    QCOMPARE(fPage->equipAvailable.text(), QString("12.3.5"));
    QVERIFY(!fPage->varnekBtn.isEnabled());
    QVERIFY(fPage->equipBtn.isEnabled());
    QVERIFY(fPage->TabVisible(utVarnek));
    QVERIFY(fPage->TabVisible(utConsoleFM));
    QVERIFY(!fPage->TabVisible(utConsole));
    QVERIFY(!fPage->TabVisible(utInterface));
    QCOMPARE(fPage->pager.currentWidget(), fPage->controls.pages[utConsoleFM]);

    // The box reports its new firmware; the window asks for the display again.
    ReportVersion("1235");
    control->UpdateDisplayElements();
    QCOMPARE(fPage->equipInstalled.text(), QString("12.3.5"));
    QVERIFY(!fPage->equipBtn.isEnabled());
}

void tst_UpdateControl::noBoxShowsEquipmentNotAvailable()
{
    fFolder->WriteFile("updates.xml", kHistory);
    auto control = fPage->Create(WriteExe("2.1.1.0"), fJumpseats.get());
    control->OnTimerWebCopy();
    for (auto [product, type] :
         {std::pair{-1, atNone}, {PID_CONSOLE_II, atConsoleII}, {PID_BOOT_CONSOLE_FM, atConsoleFMBootloader}}) {
        if (product >= 0) {
            if (fBox >= 0) { // the previous box goes, the driver sees none, the next one comes
                FakeHid::Bus().Unplug(fBox);
                QTRY_VERIFY(fJumpseats->Polling());
                fJumpseats->CheckAttachDetach();
            }
            AttachBox(quint16(product), type);
        }
        control->UpdateDisplayElements();
        QCOMPARE(fPage->equip.title(), QString("Equipment Firmware"));
        QCOMPARE(fPage->equipInstalled.text(), QString("N/A"));
        QCOMPARE(fPage->equipAvailable.text(), QString("N/A"));
        QVERIFY(!fPage->equipBtn.isEnabled());
        for (TUpdateTypes type : {utVarnek, utConsole, utConsoleFM, utInterface})
            QVERIFY(fPage->TabVisible(type));
        QCOMPARE(fPage->pager.currentWidget(), fPage->controls.pages[utVarnek]);
    }
}

void tst_UpdateControl::corruptDownloadStaysAndOldHistoryIsShown()
{
    fFolder->WriteFile("updates.xml", kOldHistory);
    fServer->Serve("/updates/updates.xml", "<history><unit name=\"varnek\">cut short");
    QSignalSpy copied(&fPage->copy, &TWebUpdateCopy::CopyDone);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    QVERIFY(copied.wait(5000));
    QCOMPARE(control->HistoryStatus(), uhsLoaded);
    QCOMPARE(fFolder->ReadFile("updates.tmp"), QByteArray("<history><unit name=\"varnek\">cut short"));
    QCOMPARE(fFolder->ReadFile("updates.xml"), kOldHistory);
    QCOMPARE(fPage->Lines(utVarnek), QStringList({"Version 2.0.9 (released old)", "NEW\tOld line"}));
    QVERIFY(fDialogs->Requests().isEmpty());
}

void tst_UpdateControl::corruptHistoryGivesTheWarning()
{
    fFolder->WriteFile("updates.xml", "<history><unit name=\"varnek\"></history>");
    fPage->web.SetServerAddress(QString());
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(fDialogs->Texts(), QStringList{"Warning: Update History file is corrupt."});
    QCOMPARE(control->HistoryStatus(), uhsLoaded);
    for (TUpdateTypes type : {utVarnek, utConsole, utConsoleFM, utInterface}) {
        QCOMPARE(fPage->controls.historyLists[type]->count(), 0);
        QCOMPARE(control->Group(type).Count(), 0);
    }
}

void tst_UpdateControl::hostileHistoryIsRefused_data()
{
    QTest::addColumn<QByteArray>("history");
    // Every level used to hold the text of all levels below it, and was freed by recursion.
    const int levels = 50000;
    QTest::newRow("nested 50000 deep") << QByteArray("<history><unit name=\"varnek\"><version><item>") +
                                              QByteArray("<p>").repeated(levels) + "x" +
                                              QByteArray("</p>").repeated(levels) +
                                              "</item></version></unit></history>";
    QTest::newRow("larger than any history") << kHistory + QByteArray(4 * 1024 * 1024, ' ');
}

// A hostile download never replaces the history; the same file on disk gives the warning.
void tst_UpdateControl::hostileHistoryIsRefused()
{
    QFETCH(QByteArray, history);
    fFolder->WriteFile("updates.xml", kOldHistory);
    fServer->Serve("/updates/updates.xml", history);
    QSignalSpy copied(&fPage->copy, &TWebUpdateCopy::CopyDone);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    QVERIFY(copied.wait(5000));
    QCOMPARE(fFolder->ReadFile("updates.xml"), kOldHistory);
    QCOMPARE(fPage->Lines(utVarnek), QStringList({"Version 2.0.9 (released old)", "NEW\tOld line"}));
    QVERIFY(fDialogs->Requests().isEmpty());

    control.reset();
    fFolder->WriteFile("updates.xml", history);
    fPage->web.SetServerAddress(QString());
    control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    control->OnTimerWebCopy();
    QCOMPARE(fDialogs->Texts(), QStringList{"Warning: Update History file is corrupt."});
    for (TUpdateTypes type : {utVarnek, utConsole, utConsoleFM, utInterface})
        QCOMPARE(control->Group(type).Count(), 0);
}

void tst_UpdateControl::downloadAfterTheTimerIsIgnored()
{
    fFolder->WriteFile("updates.xml", kOldHistory);
    fServer->Serve("/updates/updates.xml", kHistory);
    fServer->Hold("/updates/updates.xml");
    fPage->timer.setInterval(10);
    QSignalSpy copied(&fPage->copy, &TWebUpdateCopy::CopyDone);
    QSignalSpy asked(fServer.get(), &TLocalHttpServer::Requested);
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    QTRY_COMPARE(control->HistoryStatus(), uhsLoaded); // the timer came first
    QVERIFY(!fPage->timer.isActive());
    QCOMPARE(fPage->Lines(utVarnek).first(), QString("Version 2.0.9 (released old)"));

    QTRY_COMPARE(asked.size(), 1);
    fServer->Release("/updates/updates.xml");
    QVERIFY(copied.wait(5000));
    // Downloaded, but neither taken nor shown in this run.
    QCOMPARE(fFolder->ReadFile("updates.tmp"), kHistory);
    QCOMPARE(fFolder->ReadFile("updates.xml"), kOldHistory);
    QCOMPARE(fPage->Lines(utVarnek).first(), QString("Version 2.0.9 (released old)"));
}

void tst_UpdateControl::noServerAddressShowsTheHistoryOnDisk()
{
    fFolder->WriteFile("updates.xml", kOldHistory);
    fPage->web.SetServerAddress(QString());
    fPage->timer.setInterval(10); // stands for the 30 seconds
    auto control = fPage->Create(WriteExe("2.1.0.5"), fJumpseats.get());
    QVERIFY(!control->IsConnectedToInternet());
    QVERIFY(!fPage->copy.Busy());
    QCOMPARE(control->HistoryStatus(), uhsIdle);
    QTRY_COMPARE(control->HistoryStatus(), uhsLoaded);
    QCOMPARE(fPage->Lines(utVarnek), QStringList({"Version 2.0.9 (released old)", "NEW\tOld line"}));
    QVERIFY(fServer->Requests().isEmpty());
    QVERIFY(!QFile::exists(fFolder->File("updates.tmp")));
}

void tst_UpdateControl::boxUpdateAsksBeforeRebooting_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reboots");
    QTest::newRow("OK") << int(mrOk) << 1;
    QTest::newRow("Cancel") << int(mrCancel) << 0;
}

void tst_UpdateControl::boxUpdateAsksBeforeRebooting()
{
    QFETCH(int, answer);
    QFETCH(int, reboots);
    fPage->web.SetServerAddress(QString());
    AttachBox(PID_CONSOLE_FM, atConsoleFM);
    auto control = fPage->Create(WriteExe("2.1.1.0"), fJumpseats.get());
    fDialogs->Answer(answer);
    control->OnClickUpdateEquipment();
    QCOMPARE(FakeHid::WrittenCommands(fBox).count(CMD_REBOOT_TO_BOOTLOADER), reboots);
    QCOMPARE(fDialogs->Requests().size(), 1);
    const TDialogRequest& request = fDialogs->Requests().first();
    QCOMPARE(request.caption, QString("Update warning"));
    QCOMPARE(request.text, QString("You have indicated that you would like to update the firmware on your Pellora "
                                   "device.\n\nWould you like to continue with the update?"));
    QCOMPARE(request.buttons, TMsgDlgButtons(mbOK | mbCancel));
}

QTEST_MAIN(tst_UpdateControl)
#include "tst_UpdateControl.moc"
