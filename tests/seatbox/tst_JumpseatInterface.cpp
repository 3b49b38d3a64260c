// The seat-box driver against the fake bus: attach and detach, the read task, dispatch of
// every box event, the owner-line exchange and the callback binding.
#include "FakeHid.h"
#include "FakeHidOwner.h"
#include "TempProgramFolder.h"
#include "common/DebugLog.h"
#include "seatbox/JumpseatInterface.h"
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(TDriverForm)

class tst_JumpseatInterface : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void creationDefaults();
    void noLibrary();
    void logNames();
    void firstPollOpensTheBox();
    void consoleIsSynchronised();
    void unplugResumesPolling();
    void boxBackWithinOnePollIsOpened();
    void failedOpenIsRetried();
    void twoBoxesGiveOneError();
    void countedProducts_data();
    void countedProducts();
    void foreignProductNeverOpened();
    void bootloaderOpensWithLongReports();
    void deviceInformation();
    void binding();
    void boxEvents_data();
    void boxEvents();
    void jumpDecodesPlayingTeams();
    void forcedAndVirtualJumps();
    void ownerLinesRead();
    void ownerLinesWritten();
    void versionDuringOwnerLineWrite();
    void nextReadWaitsForCallback();
    void destructionWithReportInFlight();
    void writeNeedsOpenBox();

private:
    void MakeDriver(TDriverForm form = dfFull);
    int OpenBox(quint16 productId);
    void Deliver(int device, const QByteArray& report);

    std::unique_ptr<TJumpseatInterface> js;
    TFakeHidOwner owner;
    QStringList errors;
    QList<int> waits;
    QList<int> writesAtWait;
    int box = -1;
};

void tst_JumpseatInterface::init()
{
    FakeHid::Bus().Reset();
    owner.calls.clear();
    owner.attachedAtDeviceChange.clear();
    owner.typeAtDeviceChange.clear();
    owner.onCall = nullptr;
    errors.clear();
    waits.clear();
    writesAtWait.clear();
    box = -1;
    MakeDriver();
}

void tst_JumpseatInterface::cleanup()
{
    js.reset();
}

void tst_JumpseatInterface::MakeDriver(TDriverForm form)
{
    js.reset();
    js = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), form, FakeHidFunctions());
    js->SetErrorReporter([this](const QString& m) { errors << m; });
    js->SetWaiter([this](int ms) {
        waits << ms;
        writesAtWait << int(FakeHid::Bus().Written(box).size());
    });
    js->SetReadWait(5);
    owner.BindAll(*js);
}

int tst_JumpseatInterface::OpenBox(quint16 productId)
{
    box = FakeHid::Bus().AddBox(productId, L"BOX1");
    js->CheckAttachDetach();
    return box;
}

// Queues a report and waits until the driver has decoded it.
void tst_JumpseatInterface::Deliver(int device, const QByteArray& report)
{
    const int before = js->ReportsReceived();
    FakeHid::Queue(device, report);
    QVERIFY(QTest::qWaitFor([&] { return js->ReportsReceived() == before + 1; }, 5000));
}

void tst_JumpseatInterface::creationDefaults()
{
    QCOMPARE(js->GetTotalTeams(), 2);
    QCOMPARE(js->GetSeatsPerTeam(), 4);
    QCOMPARE(js->GetSeatArrangementIndex(), qint8(1));
    QCOMPARE(js->GetSwitchInfoID(), 12);
    QCOMPARE(js->GetJumpsToCollect(), 1);
    QCOMPARE(js->GetBeepFromBox(), 2);
    QCOMPARE(js->BytesInOut(), 8);
    QCOMPARE(js->AttachType(), atNone);
    QCOMPARE(js->TotalAttached(), quint8(0));
    for (int team = 1; team <= 4; ++team)
        QVERIFY(js->GetSeatsOrderedLtoR(team));
    QVERIFY(!js->Polling()); // until the owner activates it
    QCOMPARE(js->ReportsSent(), 0);
}

void tst_JumpseatInterface::noLibrary()
{
    TTempProgramFolder folder;
    InstallDebugLog(nullptr, folder.File("debug.txt"), true);
    const THidFunctions none; // a library without its entry points counts as none
    {
        TJumpseatInterface missing(folder.Path(), dfOlder, &none);
        QVERIFY(!missing.HidAvailable());
        missing.CheckAttachDetach();
        missing.CheckAttachDetach();
        QCOMPARE(missing.TotalAttached(), quint8(0));
        QVERIFY(missing.Polling());
        QVERIFY(!missing.GetVersion());
    }
    const QString log = QString::fromLatin1(folder.ReadFile("debug.txt"));
    InstallDebugLog(nullptr, QString(), false);
    QCOMPARE(log.count(QStringLiteral("no hidapi library")), 1);
}

void tst_JumpseatInterface::logNames()
{
    TTempProgramFolder folder;
    js.reset();
    InstallDebugLog(nullptr, folder.File("debug.txt"), true);
    MakeDriver(dfOlder);
    OpenBox(PID_CONSOLE);
    js->SendConfigValueToDevice(CMD_SETSPKVOLUME, 1);
    js->SendConfigValueToDevice(CMD_SETBATTERYSAVER, true);
    js->SendConfigValueToDevice(CMD_SETSEATOFFPARMS, 1, 2);
    Deliver(box, QByteArray::fromHex("8901"));
    js.reset();
    const QString log = QString::fromLatin1(folder.ReadFile("debug.txt"));
    InstallDebugLog(nullptr, QString(), false);
    QStringList names;
    for (const QString& line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        names << line.section(QStringLiteral(": "), 1);
    QCOMPARE(names.first(), QStringLiteral("TJumpseatInterface.Create"));
    QCOMPARE(names.last(), QStringLiteral("TJumpseatInterface.Destroy"));
    for (const char* name :
         {"TJumpseatInterface.SetCallBack", "TJumpseatInterface.CheckAttachDetach", "TJumpseatInterface.ReadDevice",
          "TJumpseatInterface.WriteReport", "TJumpseatInterface.SynchronizeDeviceWithHost",
          "TJumpseatInterface.ProcessReadData", "TJumpseatInterface.HandleSpeakerVolume",
          "TJumpseatInterface.DoCallBack", "TJumpseatInterface.SendConfigValueToDevice1",
          "TJumpseatInterface.SendConfigValueToDevice2", "TJumpseatInterface.SendConfigValueToDevice3"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
}

void tst_JumpseatInterface::firstPollOpensTheBox()
{
    QCOMPARE(js->AttachInterval(), ATTACH_INTERVAL);
    FakeHid::Bus().AddBox(PID_INTERFACE, L"A");
    js->SetAttachInterval(10);
    js->SetActive(true);
    QTRY_COMPARE(owner.calls, QStringList{"HandleDeviceChange"});
    QCOMPARE(owner.attachedAtDeviceChange, QList<quint8>{1});
    QCOMPARE(owner.typeAtDeviceChange, QList<TAttachType>{atInterface});
    QVERIFY(!js->Polling()); // no polling while a box is open
    QCOMPARE(FakeHid::Bus().OpenHandles(0), 1);
    QVERIFY(FakeHid::Written(0).isEmpty()); // an interface is not synchronised
}

void tst_JumpseatInterface::consoleIsSynchronised()
{
    js->SetTotalTeams(2);
    TSeatStatus all{};
    for (auto& row : all)
        row.fill(true);
    js->UpdateSeatMask(all); // no box yet: only stored
    OpenBox(PID_CONSOLE);
    QCOMPARE(owner.calls, QStringList{"HandleDeviceChange"});
    const QList<QByteArray> written = FakeHid::Written(box);
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0].left(2), QByteArray::fromHex("0001"));
    QCOMPARE(written[1].left(6), QByteArray::fromHex("00031f1f0000"));
    QCOMPARE(written[0].size(), 8);
    // RESET, one second, MASKSEATS, one second.
    QCOMPARE(waits, (QList<int>{1000, 1000}));
    QCOMPARE(writesAtWait, (QList<int>{1, 2}));
}

void tst_JumpseatInterface::unplugResumesPolling()
{
    OpenBox(PID_INTERFACE);
    QVERIFY(!js->Polling());
    FakeHid::Bus().Unplug(box);
    QTRY_VERIFY(js->Polling());
    QCOMPARE(FakeHid::Bus().OpenHandles(box), 0); // closed after the failed read
    js->CheckAttachDetach();
    QCOMPARE(owner.calls, (QStringList{"HandleDeviceChange", "HandleDeviceChange"}));
    QCOMPARE(owner.attachedAtDeviceChange, (QList<quint8>{1, 0}));
    QCOMPARE(owner.typeAtDeviceChange.last(), atNone);
    QVERIFY(js->Polling());
}

void tst_JumpseatInterface::boxBackWithinOnePollIsOpened()
{
    // A firmware update reboots the box into its bootloader: it is gone and back (under
    // another product id) before the next poll, so the count never changes between polls.
    OpenBox(PID_INTERFACE);
    const int boot = FakeHid::Bus().ScriptReboot(box, PID_BOOT_INTERFACE, L"BOOT");
    QVERIFY(js->RebootToBootloader());
    QTRY_VERIFY(js->Polling());
    js->CheckAttachDetach();
    QCOMPARE(js->AttachType(), atInterfaceBootloader);
    QCOMPARE(js->BytesInOut(), BYTES_IN_OUT_PROGRAMMING);
    QCOMPARE(FakeHid::Bus().OpenHandles(boot), 1);
    // No device change for the bootloader; with no firmware file the driver says so and resets
    // the box, which brings the run-mode box back the same way.
    QCOMPARE(owner.calls, (QStringList{"HandleDeviceChange", "HandleMissingInterfaceHexFile"}));
    QTRY_VERIFY(js->Polling());
    js->CheckAttachDetach();
    QCOMPARE(js->AttachType(), atInterface);
    QCOMPARE(js->BytesInOut(), BYTES_IN_OUT_NORMAL);
    QCOMPARE(owner.calls, (QStringList{"HandleDeviceChange", "HandleMissingInterfaceHexFile", "HandleDeviceChange"}));
}

void tst_JumpseatInterface::failedOpenIsRetried()
{
    box = FakeHid::Bus().AddBox(PID_INTERFACE, L"A");
    FakeHid::Bus().SetOpenFails(box, true);
    js->CheckAttachDetach();
    QVERIFY(js->Polling());
    QVERIFY(!js->DeviceOpen());
    QVERIFY(!js->GetVersion());
    FakeHid::Bus().SetOpenFails(box, false);
    js->CheckAttachDetach();
    QVERIFY(js->DeviceOpen());
    QCOMPARE(owner.calls, QStringList{"HandleDeviceChange"});
}

void tst_JumpseatInterface::twoBoxesGiveOneError()
{
    const int a = FakeHid::Bus().AddBox(PID_INTERFACE, L"A");
    const int b = FakeHid::Bus().AddBox(PID_CONSOLE, L"B");
    js->CheckAttachDetach();
    js->CheckAttachDetach();
    js->CheckAttachDetach();
    QCOMPARE(errors,
             QStringList{"Only one Orvalis Pellora device may be attached at a time. Please unplug extra devices."});
    QCOMPARE(FakeHid::Bus().OpenCalls(a) + FakeHid::Bus().OpenCalls(b), 0);
    QVERIFY(js->Polling());
    QVERIFY(owner.calls.isEmpty());
    FakeHid::Bus().Unplug(a);
    js->CheckAttachDetach();
    QCOMPARE(FakeHid::Bus().OpenHandles(b), 1);
    QCOMPARE(js->AttachType(), atConsole);
    QCOMPARE(errors.size(), 1);
}

void tst_JumpseatInterface::countedProducts_data()
{
    QTest::addColumn<TDriverForm>("form");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("type");
    const std::pair<int, TAttachType> full[] = {{0, atInterface},
                                                {1, atConsole},
                                                {2, atConsoleFM},
                                                {3, atInterfaceII},
                                                {4, atInterfaceBT},
                                                {5, atConsoleII},
                                                {6, atNone},
                                                {59, atNone},
                                                {60, atInterfaceBootloader},
                                                {61, atConsoleBootloader},
                                                {62, atConsoleFMBootloader},
                                                {63, atNone}};
    for (auto [pid, type] : full)
        QTest::addRow("full %d", pid) << dfFull << pid << int(type);
    const std::pair<int, TAttachType> older[] = {{0, atInterface},
                                                 {1, atConsole},
                                                 {2, atConsoleFM},
                                                 {3, atNone},
                                                 {4, atNone},
                                                 {5, atNone},
                                                 {60, atInterfaceBootloader},
                                                 {61, atConsoleBootloader},
                                                 {62, atConsoleFMBootloader}};
    for (auto [pid, type] : older)
        QTest::addRow("older %d", pid) << dfOlder << pid << int(type);
}

void tst_JumpseatInterface::countedProducts()
{
    QFETCH(TDriverForm, form);
    QFETCH(int, productId);
    QFETCH(int, type);
    MakeDriver(form);
    OpenBox(quint16(productId));
    QCOMPARE(int(js->AttachType()), type);
    QCOMPARE(js->TotalAttached(), quint8(type == atNone ? 0 : 1));
    QCOMPARE(FakeHid::Bus().OpenHandles(box), type == atNone ? 0 : 1);
}

void tst_JumpseatInterface::foreignProductNeverOpened()
{
    TFakeHidBus::TDeviceSpec foreign;
    foreign.productId = 9;
    foreign.serial = L"F1";
    const int first = FakeHid::Bus().AddDevice(foreign);
    box = FakeHid::Bus().AddBox(PID_CONSOLE_FM, L"BOX");
    foreign.serial = L"F2";
    const int last = FakeHid::Bus().AddDevice(foreign);
    js->CheckAttachDetach();
    QCOMPARE(js->TotalAttached(), quint8(1));
    QCOMPARE(js->AttachType(), atConsoleFM);
    QCOMPARE(FakeHid::Bus().OpenCalls(first) + FakeHid::Bus().OpenCalls(last), 0);
}

void tst_JumpseatInterface::bootloaderOpensWithLongReports()
{
    OpenBox(PID_BOOT_CONSOLE);
    QCOMPARE(js->AttachType(), atConsoleBootloader);
    QCOMPARE(js->BytesInOut(), BYTES_IN_OUT_PROGRAMMING);
    const QStringList missingFile{"HandleMissingConsoleHexFile"}; // no firmware folder in this test
    QCOMPARE(owner.calls, missingFile);
    QVERIFY(js->ResetBootloader());
    const QByteArray sent = FakeHid::LastWritten(box);
    QCOMPARE(sent.size(), 65);
    QCOMPARE(sent.left(2), QByteArray::fromHex("0008"));
    // Run-mode events are not decoded from a bootloader; its query reply is.
    Deliver(box, QByteArray::fromHex("81ff"));
    QCOMPARE(owner.calls, missingFile);
    QByteArray query(65, '\0');
    query[0] = 2;
    query[1] = 58;
    query[3] = 1; // region 1: program memory at $1000, $3000 bytes
    query[5] = 0x10;
    query[9] = 0x30;
    query[12] = char(0xFF);
    Deliver(box, query);
    QCOMPARE(js->FlashTotMemRegions(), quint8(1));
    QCOMPARE(js->FlashParms().bytesPerPacket, quint8(58));
    QCOMPARE(js->FlashParms().memoryRegions[0].address, quint32(0x1000));
    QCOMPARE(js->FlashParms().memoryRegions[0].size, quint32(0x3000));
}

void tst_JumpseatInterface::deviceInformation()
{
    QCOMPARE(js->GetSerialNumber(), QString());
    QCOMPARE(js->GetProduct(), quint16(0));
    TFakeHidBus::TDeviceSpec spec;
    spec.productId = PID_CONSOLE_FM;
    spec.serial = L"SN42";
    spec.manufacturer = L"Maker";
    spec.product = L"Console FM";
    spec.path = "/dev/hidraw7";
    spec.releaseNumber = 0x0203;
    spec.usagePage = 0xFF01;
    spec.usage = 3;
    box = FakeHid::Bus().AddDevice(spec);
    js->CheckAttachDetach();
    QCOMPARE(js->GetDevicePath(), QStringLiteral("/dev/hidraw7"));
    QCOMPARE(js->GetVendor(), quint16(0x04D8));
    QCOMPARE(js->GetProduct(), quint16(2));
    QCOMPARE(js->GetReleaseNumber(), quint16(0x0203));
    QCOMPARE(js->GetSerialNumber(), QStringLiteral("SN42"));
    QCOMPARE(js->GetManufacturer(), QStringLiteral("Maker"));
    QCOMPARE(js->GetProductName(), QStringLiteral("Console FM"));
    QCOMPARE(js->GetUsagePage(), quint16(0xFF01));
    QCOMPARE(js->GetUsage(), quint16(3));
}

void tst_JumpseatInterface::binding()
{
    OpenBox(PID_INTERFACE);
    owner.calls.clear();
    js->SetCallBack(&owner, "HandleJumpp", cbJumpOccured); // misspelt: the slot goes silent
    Deliver(box, QByteArray::fromHex("8101"));
    QVERIFY(owner.calls.isEmpty());

    TFakeHidOwner second;
    js->SetCallBack(&owner, "HandleJump", cbJumpOccured);
    js->SetCallBack(&second, "HandleJump", cbJumpOccured);
    Deliver(box, QByteArray::fromHex("8101"));
    QVERIFY(owner.calls.isEmpty());
    QCOMPARE(second.calls, QStringList{"HandleJump"});

    // A slot may be bound to any published name; an owner that is gone hears nothing.
    {
        TFakeHidOwner shortLived;
        js->SetCallBack(&shortLived, "HandleSeatInfo", cbJumpOccured);
    }
    Deliver(box, QByteArray::fromHex("8101"));
    QCOMPARE(second.calls.size(), 1);
}

void tst_JumpseatInterface::boxEvents_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reply"); // command the driver sends afterwards, -1 for none

    auto row = [](const char* name, const char* hex, const char* cb, const char* field, int value, int reply = -1) {
        QTest::newRow(name) << QByteArray::fromHex(hex) << QString(cb) << QString(field) << value << reply;
    };
    row("80 ack", "80", "", "", 0);
    row("81 jump", "8101", "HandleJump", "seat11", 1);
    row("82 nth jump", "8201", "", "seat11", 0);
    row("83 seat info", "8302", "HandleSeatInfo", "seat12", 1);
    row("84 version", "8430313233", "HandleFirmwareLevelUpdate", "installed", 123, CMD_GETPROPERTY);
    row("86 beep support", "8601", "HandleBeepSupport", "rd2", 1);
    row("87 all reseated", "87", "HandleAllReseated", "", 0);
    row("88 frequency", "881234", "HandleBaseSpeakerFrequency", "frequency", 0x1234);
    row("89 volume", "8904", "HandleSpeakerVolume", "volume", 5);
    row("8A led", "8a02", "HandleLEDBrightness", "led", 3);
    row("8B lcd", "8b07", "HandleLCDBrightness", "lcd", 8);
    row("8C saver on", "8c01", "HandleBatterySaver", "saver", 1);
    row("8C saver 2 is off", "8c02", "HandleBatterySaver", "saver", 0);
    row("8D lock", "8d01", "HandleLockFirstJump", "lock", 1);
    row("8E audio cue", "8e03", "HandleAudioCue", "audiocue", 3);
    row("8F delay", "8f04", "HandleDelayToArm", "delay", 4);
    row("90 seat off", "900302", "HandleSeatOffParms", "seatoff", 0x0302);
    row("91 quiz style", "9105", "HandleQuizStyle", "style", 5);
    row("92 switch type", "9206", "HandleSwitchType", "switchtype", 6);
    row("93 pad arrangement", "930e", "HandlePadArrangement", "pads", 14);
    row("94 jump sound", "9402", "HandleJumpSound", "jumpsound", 2);
    row("95 auto clock", "9501", "HandleAutostartClock", "autoclock", 1);
    row("96 timeout music", "9603", "HandleTimeoutMusic", "music", 3);
    row("97 wireless", "970102", "HandleWirelessStrength", "wireless", 0x0102);
    row("97 no wireless", "970002", "HandleWirelessStrength", "wireless", 0x0002);
    row("98 pressed", "98", "HandleConsoleButtonPressed", "", 0);
    row("99 released", "99", "HandleConsoleButtonReleased", "", 0);
    row("FF debug", "ff05010203", "HandleDebugInfo", "", 0, CMD_DEBUGREPLY);
    row("unknown", "42", "", "", 0);
}

void tst_JumpseatInterface::boxEvents()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, callback);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, reply);
    OpenBox(PID_INTERFACE);
    owner.calls.clear();
    Deliver(box, report);
    QCOMPARE(owner.calls, callback.isEmpty() ? QStringList() : QStringList{callback});
    const std::map<QString, std::function<int()>> fields = {
        {"", [] { return 0; }},
        {"seat11", [&] { return int(js->GetSeatStatusPhysical(1, 1)); }},
        {"seat12", [&] { return int(js->GetSeatStatusPhysical(1, 2)); }},
        {"installed", [&] { return js->FirmwareInstalled().Key(); }},
        {"rd2", [&] { return int(js->DataRD()[2]); }},
        {"frequency", [&] { return js->GetBaseSpeakerFrequency(); }},
        {"volume", [&] { return int(js->GetSpeakerVolume()); }},
        {"led", [&] { return int(js->GetLEDBrightness()); }},
        {"lcd", [&] { return int(js->GetLCDBrightness()); }},
        {"saver", [&] { return int(js->GetBatterySaver()); }},
        {"lock", [&] { return int(js->GetLockPrejump()); }},
        {"audiocue", [&] { return int(js->GetAudioCueIndex()); }},
        {"delay", [&] { return int(js->GetDelayToArmIndex()); }},
        {"seatoff", [&] { return js->GetSeatOffClicks() * 256 + js->GetSeatOffSecondsIndex(); }},
        {"style", [&] { return int(js->GetQuizStyleIndex()); }},
        {"switchtype", [&] { return int(js->GetSwitchTypeIndex()); }},
        {"pads", [&] { return int(js->GetPadArrangement()); }},
        {"jumpsound", [&] { return int(js->GetJumpSoundIndex()); }},
        {"autoclock", [&] { return int(js->GetAutoStartClockIndex()); }},
        {"music", [&] { return int(js->GetTimeoutMusicIndex()); }},
        {"wireless", [&] { return js->GetWirelessInstalled() * 256 + js->GetWirelessStrengthIndex(); }},
    };
    QCOMPARE(fields.at(field)(), value);
    const QList<quint8> sent = FakeHid::WrittenCommands(box);
    QCOMPARE(sent, reply < 0 ? QList<quint8>() : QList<quint8>{quint8(reply)});
}

void tst_JumpseatInterface::jumpDecodesPlayingTeams()
{
    OpenBox(PID_INTERFACE);
    js->SetTotalTeams(2);
    js->SetSeatStatusPhysical(3, 1, true);
    js->SetSeatStatusPhysical(4, 5, true);
    Deliver(box, QByteArray::fromHex("8101100000"));
    QVERIFY(js->GetSeatStatusPhysical(1, 1));
    QVERIFY(js->GetSeatStatusPhysical(2, 5));
    QVERIFY(!js->GetSeatStatusPhysical(2, 1));
    QVERIFY(js->GetSeatStatusPhysical(3, 1)); // bytes 4 and 5 are ignored with two teams
    QVERIFY(js->GetSeatStatusPhysical(4, 5));
    // A team count beyond the box's four teams does not read or write past the matrices.
    js->SetTotalTeams(9);
    Deliver(box, QByteArray::fromHex("8100000000"));
    QVERIFY(!js->GetSeatStatusPhysical(4, 5));
}

void tst_JumpseatInterface::forcedAndVirtualJumps()
{
    js->SetTotalTeams(2);
    js->SetBadSwitch(1, 2, true);
    js->SetSeatStatusPhysical(1, 5, true);
    js->HandleForcedJump(TFourBytes{0x04, 0x00, 0xFF, 0xFF}); // switch 3 of team 1
    QCOMPARE(owner.calls, QStringList{"HandleJump"});
    QVERIFY(js->GetSeatStatusPhysical(1, 2)); // served by switch 3, switch 2 being bad
    QVERIFY(js->GetSeatStatusPhysical(1, 5)); // no switch left for entry 5: unchanged
    QVERIFY(!js->GetSeatStatusPhysical(3, 1));

    // Virtual seats: bit for seat, no bad-switch packing, playing teams only.
    js->HandleDataFromVirtualSeats(TFourByteArray{0x02, 0x10, 0xFF, 0xFF});
    QVERIFY(js->GetSeatStatusPhysical(1, 2));
    QVERIFY(!js->GetSeatStatusPhysical(1, 5));
    QVERIFY(js->GetSeatStatusPhysical(2, 5));
    QVERIFY(!js->GetSeatStatusPhysical(3, 1));
    js->HandleDataFromVirtualSeats(TFourByteArray{0, 0, 0, 0});
    QCOMPARE(owner.calls, (QStringList{"HandleJump", "HandleJump", "HandleJump"}));
}

void tst_JumpseatInterface::ownerLinesRead()
{
    OpenBox(PID_CONSOLE);
    FakeHid::Bus().ScriptOwnerLines(box, "ORVALIS QUIZ CLUB", "SPRINGFIELD");
    FakeHid::Bus().ClearWritten(box);
    owner.calls.clear();
    FakeHid::Queue(box, QByteArray::fromHex("8430313032"));
    QTRY_COMPARE(owner.calls, (QStringList{"HandleFirmwareLevelUpdate", "HandlePropertyOfAvailable"}));
    QCOMPARE(js->GetPropertyLine1(), QStringLiteral("ORVALIS QUIZ CLUB"));
    QCOMPARE(js->GetPropertyLine2(), QStringLiteral("SPRINGFIELD"));
    QList<QByteArray> asked;
    for (const QByteArray& w : FakeHid::Written(box))
        asked << w.left(3);
    QList<QByteArray> expected;
    for (int group = 1; group <= 8; ++group)
        expected << QByteArray::fromHex("000d") + char(group);
    QCOMPARE(asked, expected);
    QCOMPARE(js->ReportsReceived(), 9); // the version and the eight groups
}

void tst_JumpseatInterface::ownerLinesWritten()
{
    OpenBox(PID_CONSOLE);
    FakeHid::Bus().ScriptOwnerLines(box, "", "");
    FakeHid::Bus().ClearWritten(box);
    owner.calls.clear();
    js->WritePropertyLines(QStringLiteral("ABCDEFG"), QStringLiteral("123456789012345678XYZ"));
    QTRY_COMPARE(js->ReportsReceived(), 8);
    const QList<QByteArray> expected = {
        QByteArray::fromHex("000e014142434445"), // characters 1-5
        QByteArray::fromHex("000e024647000000"), // 6-7 and zeros
        QByteArray::fromHex("000e030000000000"), QByteArray::fromHex("000e040000000000"),
        QByteArray::fromHex("000e053132333435"), QByteArray::fromHex("000e063637383930"),
        QByteArray::fromHex("000e073132333435"),
        QByteArray::fromHex("000e083637380000"), // 16-18; the rest of the line is not sent
    };
    QCOMPARE(FakeHid::Written(box), expected);
    QVERIFY(owner.calls.isEmpty());
    QVERIFY(!js->WritingPropertyLines());
    QCOMPARE(FakeHid::Bus().OwnerLine(box, 1), std::string("ABCDEFG"));
    QCOMPARE(FakeHid::Bus().OwnerLine(box, 2), std::string("123456789012345678"));
}

void tst_JumpseatInterface::versionDuringOwnerLineWrite()
{
    OpenBox(PID_CONSOLE);
    FakeHid::Bus().ClearWritten(box);
    js->WritePropertyLines(QStringLiteral("LINE ONE"), QStringLiteral("LINE TWO"));
    QCOMPARE(FakeHid::WrittenCommands(box), QList<quint8>{CMD_SETPROPERTY});
    Deliver(box, QByteArray::fromHex("8430313032"));
    QCOMPARE(FakeHid::WrittenCommands(box), QList<quint8>{CMD_SETPROPERTY}); // no read started
    for (int group = 1; group <= 8; ++group)
        Deliver(box, QByteArray::fromHex("85") + char(group));
    QList<quint8> groups;
    for (const QByteArray& w : FakeHid::Written(box))
        groups << quint8(w[2]);
    QCOMPARE(groups, (QList<quint8>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(js->GetPropertyLine1(), QStringLiteral("LINE ONE"));
    // Once the write is over a version report reads the lines again.
    Deliver(box, QByteArray::fromHex("8430313032"));
    QCOMPARE(FakeHid::WrittenCommands(box).last(), CMD_GETPROPERTY);
}

void tst_JumpseatInterface::nextReadWaitsForCallback()
{
    OpenBox(PID_INTERFACE);
    owner.calls.clear();
    int receivedInsideCallback = -1;
    owner.onCall = [&](const QString&) {
        // A second report is already waiting, yet it is not decoded before this returns.
        QTest::qWait(30);
        receivedInsideCallback = js->ReportsReceived();
    };
    FakeHid::Queue(box, QByteArray::fromHex("8101"));
    FakeHid::Queue(box, QByteArray::fromHex("8102"));
    QTRY_COMPARE(owner.calls.size(), 2);
    QCOMPARE(receivedInsideCallback, 2);
    QCOMPARE(js->ReportsReceived(), 2);
}

void tst_JumpseatInterface::destructionWithReportInFlight()
{
    OpenBox(PID_INTERFACE);
    owner.calls.clear();
    FakeHid::Queue(box, QByteArray::fromHex("8101"));
    QThread::msleep(20); // let the worker hand the report over
    js.reset();
    QCoreApplication::processEvents();
    QCOMPARE(owner.calls, QStringList());
    QCOMPARE(FakeHid::Bus().OpenHandles(box), 0);
}

void tst_JumpseatInterface::writeNeedsOpenBox()
{
    QVERIFY(!js->GetVersion());
    OpenBox(PID_INTERFACE);
    QVERIFY(js->GetVersion());
    FakeHid::Bus().Unplug(box);
    QTRY_VERIFY(js->Polling());
    QVERIFY(!js->BoxCheckedOut());
    QVERIFY(!js->GetVersion());
    QCOMPARE(js->GetSerialNumber(), QString());
}

QTEST_MAIN(tst_JumpseatInterface)
#include "tst_JumpseatInterface.moc"
