// Firmware levels and the update through the bootloader, against boxes on the fake bus: the
// level of a firmware file and the up-to-date rule, the whole update packet by packet, and
// the updates that must stop (missing or damaged file, a bootloader that asks for impossible
// packets, a box that drops off while it is programmed).
#include "FakeBootloader.h"
#include "FakeHid.h"
#include "FakeHidOwner.h"
#include "TempProgramFolder.h"
#include "seatbox/FirmwareFlash.h"
#include "seatbox/JumpseatInterface.h"
#include <QtTest>
#include <memory>

using FakeBootloader::HexLine;
using FakeBootloader::TRegion;

namespace {
const QByteArray kDigits = "1234";
const QByteArray kEnd = ":00000001FF\r\n";

// A report as the bus logs it: 65 bytes, report id first, zeros where nothing is given.
QByteArray Report(const char* hex, int size = 65)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.resize(size, '\0');
    return bytes;
}

// An interface image with code at $1000 and the level digits in the region's last bytes.
QByteArray InterfaceFile(const QByteArray& digits = kDigits)
{
    return HexLine(0, 0x1000, QByteArray::fromHex("01020304")) + HexLine(0, 0x3FFC, digits) + kEnd;
}
} // namespace

class tst_Firmware : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void strTo2Or4Hex_data();
    void strTo2Or4Hex();
    void levels_data();
    void levels();
    void olderFormReportsDamagedFile();
    void wholeUpdate();
    void updateRoundTrip();
    void regionSizesCapped();
    void smallerBytesPerPacket();
    void missingFile_data();
    void missingFile();
    void damagedFileNotErased_data();
    void damagedFileNotErased();
    void badBytesPerPacket_data();
    void badBytesPerPacket();
    void writeFailureReported();

private:
    void MakeDriver(TDriverForm form = dfFull);
    void Deliver(int device, const QByteArray& report);
    void WaitForFlashEnd();

    std::unique_ptr<TTempProgramFolder> folder;
    std::unique_ptr<TJumpseatInterface> js;
    TFakeHidOwner owner;
    QStringList errors;
};

void tst_Firmware::init()
{
    FakeHid::Bus().Reset();
    owner.calls.clear();
    errors.clear();
    folder = std::make_unique<TTempProgramFolder>();
    MakeDriver();
}

void tst_Firmware::cleanup()
{
    js.reset();
    folder.reset();
}

void tst_Firmware::MakeDriver(TDriverForm form)
{
    js.reset();
    js = std::make_unique<TJumpseatInterface>(folder->Path(), form, FakeHidFunctions());
    js->SetErrorReporter([this](const QString& m) { errors << m; });
    js->SetWaiter([](int) {});
    js->SetReadWait(5);
    owner.BindAll(*js);
}

void tst_Firmware::Deliver(int device, const QByteArray& report)
{
    const int before = js->ReportsReceived();
    FakeHid::Queue(device, report);
    QVERIFY(QTest::qWaitFor([&] { return js->ReportsReceived() == before + 1; }, 5000));
}

void tst_Firmware::WaitForFlashEnd()
{
    QVERIFY(QTest::qWaitFor([&] { return owner.calls.contains(QStringLiteral("HandleFlashDone")); }, 5000));
}

void tst_Firmware::strTo2Or4Hex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    for (auto [text, value] : {std::pair{"1a", 26},
                               {"G1", 1},
                               {"00", 0},
                               {"FF", 255},
                               {"ffff", 65535},
                               {"0030", 0x30},
                               {"10FF", 0x10FF},
                               {"zz", 0},
                               {"1g2F", 0x102F}})
        QTest::addRow("%s", text) << QString::fromLatin1(text) << value;
}

void tst_Firmware::strTo2Or4Hex()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TJumpseatInterface::StrTo2Or4Hex(text), value);
}

void tst_Firmware::levels_data()
{
    QTest::addColumn<quint16>("product");
    QTest::addColumn<QString>("fileName"); // as it lies in the firmware folder; empty: none
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("installedDigits");
    QTest::addColumn<int>("availableKey");
    QTest::addColumn<int>("installedKey");
    QTest::addColumn<bool>("upToDate");

    const QByteArray console = HexLine(4, 0, QByteArray::fromHex("0001")) + HexLine(0, 0xFBFC, kDigits) + kEnd;
    const QByteArray consoleFM = HexLine(0, 0x7FFC, kDigits) + kEnd;
    QTest::newRow("older box") << PID_INTERFACE << "interface.hex" << InterfaceFile() << QByteArray("1233") << 1234
                               << 1233 << false;
    QTest::newRow("same level") << PID_INTERFACE << "Interface.HEX" << InterfaceFile() << QByteArray("1234") << 1234
                                << 1234 << true;
    QTest::newRow("newer box") << PID_INTERFACE << "INTERFACE.HEX" << InterfaceFile() << QByteArray("1235") << 1234
                               << 1235 << true;
    QTest::newRow("box level 0.0.0.0") << PID_INTERFACE << "interface.hex" << InterfaceFile() << QByteArray("0000")
                                       << 1234 << 0 << true;
    QTest::newRow("console") << PID_CONSOLE << "console.hex" << console << QByteArray("0999") << 1234 << 999 << false;
    QTest::newRow("console FM") << PID_CONSOLE_FM << "ConsoleFM.hex" << consoleFM << QByteArray("1100") << 1234 << 1100
                                << false;
    // Characters that are not digits would give a low key and an update offered for nothing.
    QTest::newRow("box digits with a blank")
        << PID_INTERFACE << "interface.hex" << InterfaceFile() << QByteArray(" 123") << 1234 << 0 << true;
    QTest::newRow("box digits with a colon")
        << PID_INTERFACE << "interface.hex" << InterfaceFile() << QByteArray("12:4") << 1234 << 0 << true;
    // A file without its digits holds $FF there: unknown, not newer than every box.
    QTest::newRow("file without digits") << PID_INTERFACE << "interface.hex" << (HexLine(0, 0x1000, "\x01\x02") + kEnd)
                                         << QByteArray("0001") << 0 << 1 << true;
    QTest::newRow("file digits not digits")
        << PID_INTERFACE << "interface.hex" << InterfaceFile("12a4") << QByteArray("0001") << 0 << 1 << true;
    QTest::newRow("no file") << PID_INTERFACE << "" << QByteArray() << QByteArray("0001") << 0 << 1 << true;
    QTest::newRow("file of another kind")
        << PID_INTERFACE << "console.hex" << InterfaceFile() << QByteArray("0001") << 0 << 1 << true;
    QTest::newRow("interface II has no file")
        << PID_INTERFACE_II << "interface.hex" << InterfaceFile() << QByteArray("0001") << 0 << 1 << true;
    QByteArray damaged = InterfaceFile();
    damaged[damaged.indexOf("\r\n") - 1] = '0'; // the first record's checksum
    QTest::newRow("damaged file") << PID_INTERFACE << "interface.hex" << damaged << QByteArray("0001") << 0 << 1
                                  << true;
    // LF line ends, blank lines, text and a record with leading blanks are read as the file goes.
    const QByteArray loose = "firmware image\n\n" + HexLine(0, 0x3FFC, "9999").replace("\r\n", "\n") + "  " +
                             HexLine(0, 0x3FFC, "5555") + HexLine(0, 0x3FFC, kDigits) + kEnd +
                             HexLine(0, 0x3FFC, "8888");
    QTest::newRow("loose lines") << PID_INTERFACE << "interface.hex" << loose << QByteArray("1233") << 1234 << 1233
                                 << false;
}

void tst_Firmware::levels()
{
    QFETCH(quint16, product);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, installedDigits);
    QFETCH(int, availableKey);
    QFETCH(int, installedKey);
    QFETCH(bool, upToDate);
    if (!fileName.isEmpty())
        folder->WriteFile(QStringLiteral("firmware/") + fileName, hex);
    const int box = FakeHid::Bus().AddBox(product, L"BOX");
    js->CheckAttachDetach();
    Deliver(box, QByteArray("\x84") + installedDigits);
    QCOMPARE(owner.calls.count(QStringLiteral("HandleFirmwareLevelUpdate")), 1);
    QCOMPARE(js->FirmwareAvailable().Key(), availableKey);
    QCOMPARE(js->FirmwareInstalled().Key(), installedKey);
    QCOMPARE(js->FirmwareUpToDate(), upToDate);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(js->RetrievedVersion().data()), 4), installedDigits);
    if (availableKey == 1234)
        QCOMPARE(js->FirmwareAvailable(), (TFirmwareLevel{1, 2, 3, 4}));
    QVERIFY(errors.isEmpty());
}

void tst_Firmware::olderFormReportsDamagedFile()
{
    // The older driver raised input errors; the operator is told which line is bad.
    MakeDriver(dfOlder);
    folder->WriteFile("firmware/interface.hex", HexLine(0, 0x3FFC, kDigits) + ":0410000001020304E3\r\n" + kEnd);
    const int box = FakeHid::Bus().AddBox(PID_INTERFACE, L"BOX");
    js->CheckAttachDetach();
    Deliver(box, "\x84"
                 "0001");
    QCOMPARE(js->FirmwareAvailable().Key(), 0);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains("interface.hex") && errors[0].contains("line 2"), qPrintable(errors[0]));
}

void tst_Firmware::wholeUpdate()
{
    // Records written out by hand: code at $1000, the level at $107C, data for the EEPROM at
    // $F00000 and configuration bits at $300000, a start address record that is ignored, and
    // records after the end that are never read.
    folder->WriteFile("firmware/Interface.hex", ":0410000001020304E2\r\n"
                                                ":04107C0031323334A6\r\n"
                                                ":0200000400F00A\r\n"
                                                ":02000000AABB99\r\n"
                                                ":020000040030CA\r\n"
                                                ":0200000001FFFE\r\n"
                                                ":0400000500001000E7\r\n"
                                                ":00000001FF\r\n"
                                                ":0410000009090909C8\r\n");
    const int boot = FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", 58,
                                         {TRegion{1, 0x1000, 0x80}, TRegion{2, 0xF00000, 4}, TRegion{3, 0x300000, 14}});
    js->CheckAttachDetach();
    WaitForFlashEnd();
    QCOMPARE(owner.calls, (QStringList{"HandleFlashStart", "HandleFlashDone"}));
    QVERIFY(js->FlashSucceeded());
    QVERIFY(js->FlashError().isEmpty());
    QVERIFY(!js->FlashInProgress());

    const QByteArray complete = Report("0006");
    const QList<QByteArray> expected{
        Report("0004"), // erase
        Report("0002"), // query
        complete,       // before the region's first packet
        // $1000, 58 bytes from the start of the data field
        QByteArray::fromHex("0005"
                            "00100000"
                            "3a"
                            "01020304") +
            QByteArray(54, char(0xFF)),
        // $103A-$1073 is blank and not sent; the run goes on after a PROGRAM_COMPLETE
        complete,
        // $1074, the region's last 12 bytes, right-justified
        QByteArray::fromHex("0005"
                            "74100000"
                            "0c") +
            QByteArray(46, '\0') + QByteArray(8, char(0xFF)) + "1234",
        complete, // end of the program region
        complete, // before the EEPROM region's first packet
        QByteArray::fromHex("0005"
                            "0000f000"
                            "04") +
            QByteArray(54, '\0') + QByteArray::fromHex("aabbffff"),
        complete,       // end of the EEPROM region; the configuration region is left alone
        Report("0008"), // restart in run mode
    };
    const QList<QByteArray> written = FakeHid::Written(boot);
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(written[i] == expected[i],
                 qPrintable(QStringLiteral("write %1: %2").arg(i).arg(QString::fromLatin1(written[i].toHex()))));
}

void tst_Firmware::updateRoundTrip()
{
    // The operator's reboot, the flash in the bootloader and the box back in run mode.
    folder->WriteFile("firmware/interface.hex", InterfaceFile("1300"));
    const int box = FakeHid::Bus().AddBox(PID_INTERFACE, L"BOX");
    const int boot = FakeHid::Bus().ScriptReboot(box, PID_BOOT_INTERFACE, L"BOOT");
    FakeBootloader::AnswerQuery(boot, 58, {TRegion{1, 0x1000, 0x3000}});
    js->CheckAttachDetach();
    QVERIFY(js->RebootToBootloader());
    QTRY_VERIFY(js->Polling());
    js->CheckAttachDetach();
    WaitForFlashEnd();
    QVERIFY(js->FlashSucceeded());
    QTRY_VERIFY(js->Polling()); // the bootloader left the bus
    js->CheckAttachDetach();
    QCOMPARE(js->AttachType(), atInterface);
    QCOMPARE(owner.calls,
             (QStringList{"HandleDeviceChange", "HandleFlashStart", "HandleFlashDone", "HandleDeviceChange"}));
    const QMap<quint32, quint8> programmed = FakeBootloader::Programmed(boot, 58);
    QCOMPARE(programmed.value(0x1000), quint8(1));
    QCOMPARE(programmed.value(0x1003), quint8(4));
    QCOMPARE(programmed.value(0x3FFC), quint8('1'));
    QCOMPARE(programmed.value(0x3FFF), quint8('0'));
    QVERIFY(!programmed.contains(0x2000)); // blank packets were skipped
    QVERIFY(!programmed.contains(0x4000));
}

void tst_Firmware::regionSizesCapped()
{
    // A box that claims a region of 4 GB is programmed no further than the interface's $3000 bytes.
    folder->WriteFile("firmware/interface.hex", InterfaceFile());
    const int boot = FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", 58, {TRegion{1, 0x1000, 0xFFFFFFFF}});
    js->CheckAttachDetach();
    WaitForFlashEnd();
    QVERIFY(js->FlashSucceeded());
    const QByteArray complete = Report("0006");
    const QList<QByteArray> expected{Report("0004"), Report("0002"), complete,
                                     QByteArray::fromHex("0005"
                                                         "00100000"
                                                         "3a"
                                                         "01020304") +
                                         QByteArray(54, char(0xFF)),
                                     complete, // 210 blank packets skipped
                                     // $3FCE: 12288 bytes are 211 packets of 58 and 50 more, right-justified
                                     QByteArray::fromHex("0005"
                                                         "ce3f0000"
                                                         "32") +
                                         QByteArray(8, '\0') + QByteArray(46, char(0xFF)) + "1234",
                                     complete, Report("0008")};
    QCOMPARE(FakeHid::Written(boot), expected);
    QCOMPARE(js->FlashMemRegionData(0).size(), 0x3000 + 1);
}

void tst_Firmware::smallerBytesPerPacket()
{
    // With 16 bytes per packet: full packets from the start of the data field, the last one
    // of the region (8 bytes) at its end.
    QByteArray code;
    for (int i = 0; i < 40; ++i)
        code.append(char(i));
    folder->WriteFile("firmware/console.hex", HexLine(0, 0x1000, code) + kEnd);
    const int boot = FakeBootloader::Add(PID_BOOT_CONSOLE, L"BOOT", 16, {TRegion{1, 0x1000, 40}});
    js->CheckAttachDetach();
    WaitForFlashEnd();
    const QList<QByteArray> written = FakeHid::Written(boot);
    QCOMPARE(written.size(), 8);
    QCOMPARE(written[3], QByteArray::fromHex("0005"
                                             "00100000"
                                             "10"
                                             "000102030405060708090a0b0c0d0e0f") +
                             QByteArray(42, '\0'));
    QCOMPARE(written[4], QByteArray::fromHex("0005"
                                             "10100000"
                                             "10"
                                             "101112131415161718191a1b1c1d1e1f") +
                             QByteArray(42, '\0'));
    QCOMPARE(written[5], QByteArray::fromHex("0005"
                                             "20100000"
                                             "08") +
                             QByteArray(50, '\0') + QByteArray::fromHex("2021222324252627"));
    QCOMPARE(FakeBootloader::Programmed(boot, 16).size(), 40);
}

void tst_Firmware::missingFile_data()
{
    QTest::addColumn<quint16>("product");
    QTest::addColumn<QString>("callBack");
    QTest::addColumn<QString>("otherFile"); // present, but for another kind
    QTest::newRow("interface") << PID_BOOT_INTERFACE << "HandleMissingInterfaceHexFile"
                               << "console.hex";
    QTest::newRow("console") << PID_BOOT_CONSOLE << "HandleMissingConsoleHexFile"
                             << "consolefm.hex";
    QTest::newRow("console FM") << PID_BOOT_CONSOLE_FM << "HandleMissingConsoleFMHexFile"
                                << "interface.hex";
}

void tst_Firmware::missingFile()
{
    QFETCH(quint16, product);
    QFETCH(QString, callBack);
    QFETCH(QString, otherFile);
    folder->WriteFile(QStringLiteral("firmware/") + otherFile, InterfaceFile());
    const int boot = FakeBootloader::Add(product, L"BOOT", 58, {TRegion{1, 0x1000, 0x80}});
    js->CheckAttachDetach();
    QCOMPARE(owner.calls, QStringList{callBack});
    QCOMPARE(FakeHid::Written(boot), QList<QByteArray>{Report("0008")}); // reset, never erased
    QVERIFY(!js->FlashSucceeded());
    QVERIFY(!js->FlashInProgress());
    QVERIFY2(js->FlashError().contains("missing"), qPrintable(js->FlashError()));
}

void tst_Firmware::damagedFileNotErased_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::addColumn<QString>("why");
    QTest::newRow("checksum") << QByteArray(":0410000001020304E3") << "checksum";
    QTest::newRow("count longer than the line") << QByteArray(":0510000001020304E1") << "length";
    QTest::newRow("count shorter than the line") << QByteArray(":0310000001020304E3") << "length";
    QTest::newRow("not hexadecimal") << QByteArray(":04100000010203G4E2") << "hexadecimal";
    QTest::newRow("cut short") << QByteArray(":0410") << "short";
    QTest::newRow("only a colon") << QByteArray(":") << "short";
    QTest::newRow("address record of one byte") << QByteArray(":0100000400FB") << "extended address";
}

void tst_Firmware::damagedFileNotErased()
{
    QFETCH(QByteArray, badLine);
    QFETCH(QString, why);
    folder->WriteFile("firmware/interface.hex", HexLine(0, 0x3FFC, kDigits) + badLine + "\r\n" + kEnd);
    const int boot = FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", 58, {TRegion{1, 0x1000, 0x3000}});
    js->CheckAttachDetach();
    QCOMPARE(owner.calls, QStringList{"HandleMissingInterfaceHexFile"});
    QCOMPARE(FakeHid::Written(boot), QList<QByteArray>{Report("0008")});
    QVERIFY(!js->FlashSucceeded());
    QVERIFY2(js->FlashError().contains("line 2") && js->FlashError().contains(why), qPrintable(js->FlashError()));
    QVERIFY(errors.isEmpty()); // the full driver tells the owner only
}

void tst_Firmware::badBytesPerPacket_data()
{
    QTest::addColumn<int>("bytesPerPacket");
    for (int n : {0, 59, 64, 255})
        QTest::addRow("%d", n) << n;
}

void tst_Firmware::badBytesPerPacket()
{
    QFETCH(int, bytesPerPacket);
    folder->WriteFile("firmware/interface.hex", InterfaceFile());
    const int boot =
        FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", quint8(bytesPerPacket), {TRegion{1, 0x1000, 0x3000}});
    js->CheckAttachDetach();
    WaitForFlashEnd();
    QCOMPARE(owner.calls, (QStringList{"HandleFlashStart", "HandleFlashDone"}));
    QVERIFY(!js->FlashSucceeded());
    QVERIFY2(js->FlashError().contains("bytes per packet"), qPrintable(js->FlashError()));
    QCOMPARE(FakeHid::WrittenCommands(boot), (QList<quint8>{CMD_BOOT_ERASE_DEVICE, CMD_BOOT_QUERY_DEVICE}));
}

void tst_Firmware::writeFailureReported()
{
    folder->WriteFile("firmware/interface.hex", InterfaceFile());
    const int boot = FakeBootloader::Add(PID_BOOT_INTERFACE, L"BOOT", 58, {TRegion{1, 0x1000, 0x3000}});
    FakeBootloader::FailAfterProgramPackets(boot, 1);
    js->CheckAttachDetach();
    WaitForFlashEnd();
    QCOMPARE(owner.calls, (QStringList{"HandleFlashStart", "HandleFlashDone"}));
    QVERIFY(!js->FlashSucceeded());
    QVERIFY2(js->FlashError().contains("failed"), qPrintable(js->FlashError()));
    // Nothing more went out after the write that failed.
    QCOMPARE(FakeHid::WrittenCommands(boot), (QList<quint8>{CMD_BOOT_ERASE_DEVICE, CMD_BOOT_QUERY_DEVICE,
                                                            CMD_BOOT_PROGRAM_COMPLETE, CMD_BOOT_PROGRAM_DEVICE}));
}

QTEST_MAIN(tst_Firmware)
#include "tst_Firmware.moc"
