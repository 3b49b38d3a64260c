// The seat commands and seating accessors of the driver, checked through the fake bus's log of
// written reports.
#include "FakeHid.h"
#include "FakeHidOwner.h"
#include "common/PelloraError.h"
#include "seatbox/JumpseatInterface.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using TAction = std::function<void(TJumpseatInterface&)>;

struct TCommandCase
{
    const char* name;
    TAction action;
    const char* bytes; // the whole 8-byte report, report id first
};

TUSBReport EepromWriteBuffer()
{
    TUSBReport b{};
    b[2] = 0x10;
    b[3] = 0x55;
    return b;
}

const std::vector<TCommandCase>& CommandCases()
{
    static const std::vector<TCommandCase> cases = {
        {"ReadSeats", [](auto& j) { j.ReadSeats(); }, "0002000000000000"},
        {"UnArmSeats", [](auto& j) { j.UnArmSeats(); }, "0005000000000000"},
        {"ArmSeats default", [](auto& j) { j.ArmSeats(); }, "0004910000000000"},
        {"ArmSeats lock volume 3 jumps",
         [](auto& j) {
             j.SetLockPrejump(true);
             j.SetSpeakerVolume(7);
             j.SetJumpsToCollect(3);
             j.ArmSeats();
         },
         "0004b30700000000"},
        {"ArmSeats 20 jumps",
         [](auto& j) {
             j.SetJumpsToCollect(20);
             j.ArmSeats();
         },
         "00049f0000000000"},
        {"AdjustSeats", [](auto& j) { j.AdjustSeats(); }, "0009910000000000"},
        {"TestSeats", [](auto& j) { j.TestSeats(); }, "0008110000000000"},
        {"SetLEDs", [](auto& j) { j.SetLEDs(1, 2, 3, 4); }, "0011010203040000"},
        {"BeepDevice",
         [](auto& j) {
             j.SetSpeakerVolume(6);
             j.BeepDevice();
         },
         "0010000600000000"},
        {"BlankDeviceMedia", [](auto& j) { j.BlankDeviceMedia(); }, "0022000000000000"},
        {"GetVersion", [](auto& j) { j.GetVersion(); }, "000a000000000000"},
        {"GetConfigurationValues", [](auto& j) { j.GetConfigurationValues(); }, "004e000000000000"},
        {"GetBeepSupport", [](auto& j) { j.GetBeepSupport(); }, "000f000000000000"},
        {"RestoreFactorySettings", [](auto& j) { j.RestoreFactorySettings(); }, "004f000000000000"},
        {"Disconnect", [](auto& j) { j.Disconnect(); }, "000c000000000000"},
        {"RebootToBootloader", [](auto& j) { j.RebootToBootloader(); }, "000b000000000000"},
        {"ResetInterface", [](auto& j) { j.ResetInterface(); }, "0001000000000000"},
        {"config value", [](auto& j) { j.SendConfigValueToDevice(CMD_SETSPKVOLUME, 4); }, "0013040000000000"},
        {"config flag false", [](auto& j) { j.SendConfigValueToDevice(CMD_SETBATTERYSAVER, false); },
         "0016010000000000"},
        {"config flag true", [](auto& j) { j.SendConfigValueToDevice(CMD_SETLOCKFIRSTJUMP, true); },
         "0017000000000000"},
        {"config two values", [](auto& j) { j.SendConfigValueToDevice(CMD_SETSEATOFFPARMS, 3, 2); },
         "001a030200000000"},
        {"config frequency", [](auto& j) { j.SendConfigValueToDevice(CMD_SETSPKFREQ, 0x1A, 0x90); },
         "00121a9000000000"},
        {"GetDebugInfo", [](auto& j) { j.GetDebugInfo(DEBUG_PMASK); }, "007f050000000000"},
        {"GetAllDebugInfo", [](auto& j) { j.GetAllDebugInfo(); }, "007e000000000000"},
        {"TestSteps", [](auto& j) { j.TestSteps(3); }, "005b030000000000"},
        {"TestConsole", [](auto& j) { j.TestConsole(TST_EEPROM_WR, EepromWriteBuffer()); }, "0051105500000000"},
    };
    return cases;
}
} // namespace

class tst_JumpseatCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commandBytes_data();
    void commandBytes();
    void unsentWithoutBox();
    void optionsByte_data();
    void optionsByte();
    void defaultDirections_data();
    void defaultDirections();
    void masks_data();
    void masks();
    void seatOrder();
    void consoleFM();
    void olderForm();
    void accessorBounds_data();
    void accessorBounds();
    void indexErrors();
    void debugInfoString_data();
    void debugInfoString();
    void debugTime();

private:
    void MakeDriver(TDriverForm form, quint16 productId);
    std::unique_ptr<TJumpseatInterface> js;
    TFakeHidOwner owner;
    int box = -1;
};

void tst_JumpseatCommands::init()
{
    owner.onCall = nullptr;
    MakeDriver(dfFull, PID_INTERFACE);
    owner.calls.clear();
}

void tst_JumpseatCommands::cleanup()
{
    js.reset();
}

void tst_JumpseatCommands::MakeDriver(TDriverForm form, quint16 productId)
{
    js.reset();
    FakeHid::Bus().Reset();
    js = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), form, FakeHidFunctions());
    js->SetWaiter([](int) {});
    js->SetReadWait(5);
    owner.BindAll(*js);
    box = FakeHid::Bus().AddBox(productId, L"BOX");
    js->CheckAttachDetach();
    FakeHid::Bus().ClearWritten(box);
}

void tst_JumpseatCommands::commandBytes_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < CommandCases().size(); ++i)
        QTest::newRow(CommandCases()[i].name) << int(i);
}

void tst_JumpseatCommands::commandBytes()
{
    QFETCH(int, index);
    const TCommandCase& c = CommandCases()[size_t(index)];
    c.action(*js);
    QCOMPARE(FakeHid::Written(box), QList<QByteArray>{QByteArray::fromHex(c.bytes)});
}

void tst_JumpseatCommands::unsentWithoutBox()
{
    FakeHid::Bus().Reset();
    js = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), dfFull, FakeHidFunctions());
    QVERIFY(!js->ArmSeats());
    TSeatStatus all{};
    for (auto& row : all)
        row.fill(true);
    QVERIFY(!js->UpdateSeatMask(all));
    QCOMPARE(js->SeatMask()[1], quint8(0x1F)); // stored all the same
}

void tst_JumpseatCommands::optionsByte_data()
{
    QTest::addColumn<int>("switchIndex");
    QTest::addColumn<int>("tweak");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("arm");
    QTest::addColumn<int>("test");
    // One jump to collect: $10 open on jump, $80 pull-ups; TESTSEATS has $80 inverted.
    const int armed[TOTAL_SWITCH_INFOS] = {0x91, 0x91, 0x91, 0x81, 0x81, 0x91, 0x91,
                                           0x81, 0x81, 0x01, 0x91, 0x81, 0x81};
    for (int i = 0; i < TOTAL_SWITCH_INFOS; ++i)
        QTest::addRow("row %d", i) << i << 0 << int(PID_INTERFACE) << armed[i] << (armed[i] ^ 0x80);
    QTest::newRow("tweak 1 pull-down row") << 9 << 1 << int(PID_INTERFACE) << 0x81 << 0x01;
    QTest::newRow("tweak 1 pull-up row") << 2 << 1 << int(PID_INTERFACE) << 0x91 << 0x11;
    QTest::newRow("tweak 2 pull-up row") << 2 << 2 << int(PID_INTERFACE) << 0x11 << 0x91;
    QTest::newRow("tweak 2 pull-down row") << 9 << 2 << int(PID_INTERFACE) << 0x01 << 0x81;
    QTest::newRow("console FM tweak 2") << 9 << 2 << int(PID_CONSOLE_FM) << 0x81 << 0x01;
    QTest::newRow("console FM tweak 0") << 9 << 0 << int(PID_CONSOLE_FM) << 0x81 << 0x01;
}

void tst_JumpseatCommands::optionsByte()
{
    QFETCH(int, switchIndex);
    QFETCH(int, tweak);
    QFETCH(int, productId);
    QFETCH(int, arm);
    QFETCH(int, test);
    MakeDriver(dfFull, quint16(productId));
    js->SetSwitchInfoIndex(switchIndex);
    js->SetPullupTweak(tweak);
    js->ArmSeats();
    js->TestSeats();
    const QList<QByteArray> written = FakeHid::Written(box);
    QCOMPARE(written.size(), 2);
    QCOMPARE(quint8(written[0][2]), quint8(arm));
    QCOMPARE(quint8(written[1][2]), quint8(test));
}

void tst_JumpseatCommands::defaultDirections_data()
{
    QTest::addColumn<int>("switchIndex");
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("leftToRight");
    QTest::newRow("3-pad, 2 teams") << 0 << 2 << "0111";
    QTest::newRow("5-pad, 3 teams") << 1 << 3 << "0111";
    QTest::newRow("5-pad, 4 teams") << 1 << 4 << "0101";
    QTest::newRow("Quiz-Time, 4 teams") << 9 << 4 << "0101";
    QTest::newRow("5-pad, 1 team") << 1 << 1 << "0111";
    QTest::newRow("Tarnwick, 4 teams") << 2 << 4 << "1111";
}

void tst_JumpseatCommands::defaultDirections()
{
    QFETCH(int, switchIndex);
    QFETCH(int, teams);
    QFETCH(QString, leftToRight);
    js->SetTotalTeams(teams);
    js->SetSwitchInfoIndex(switchIndex);
    QString flags;
    for (int team = 1; team <= 4; ++team)
        flags += js->GetSeatsOrderedLtoR(team) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(flags, leftToRight);
    js->SetTotalTeams(teams == 4 ? 2 : 4); // not recomputed by a later change of teams
    for (int team = 1; team <= 4; ++team)
        QCOMPARE(js->GetSeatsOrderedLtoR(team), leftToRight[team - 1] == QLatin1Char('1'));
}

void tst_JumpseatCommands::masks_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("directions");  // per team, 1 = left to right
    QTest::addColumn<QString>("badSwitches"); // team:switch pairs
    QTest::addColumn<QString>("entries");     // one 5-entry row per team
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two teams full") << 2 << "1111"
                                    << ""
                                    << "11111 11111 11111 11111" << QByteArray::fromHex("00031f1f00000000");
    QTest::newRow("four teams, part") << 4 << "1111"
                                      << ""
                                      << "10000 01000 00100 00011" << QByteArray::fromHex("0003010204180000");
    // Team 1 right to left with switch 2 bad: entries 5,4,3,2 on switches 5,4,3,1.
    // Team 2 left to right with switch 4 bad: entries 1,2,3,4 on switches 1,2,3,5.
    QTest::newRow("bad switches") << 2 << "0111"
                                  << "1:2 2:4"
                                  << "11110 11110 00000 00000" << QByteArray::fromHex("00030d1700000000");
    QTest::newRow("bad, top entries") << 2 << "0111"
                                      << "1:2 2:4"
                                      << "10000 00001 00000 00000" << QByteArray::fromHex("0003000000000000");
}

void tst_JumpseatCommands::masks()
{
    QFETCH(int, teams);
    QFETCH(QString, directions);
    QFETCH(QString, badSwitches);
    QFETCH(QString, entries);
    QFETCH(QByteArray, bytes);
    js->SetTotalTeams(teams);
    js->SetSeatsOrderedLtoR(directions[0] == '1', directions[1] == '1', directions[2] == '1', directions[3] == '1');
    for (const QString& pair : badSwitches.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        js->SetBadSwitch(pair.section(':', 0, 0).toInt(), pair.section(':', 1, 1).toInt(), true);
    TSeatStatus seats{};
    const QStringList rows = entries.split(QLatin1Char(' '));
    for (int team = 1; team <= 4; ++team)
        for (int entry = 1; entry <= 5; ++entry)
            seats[team][entry] = rows[team - 1][entry - 1] == QLatin1Char('1');
    QVERIFY(js->UpdateSeatMask(seats));
    QCOMPARE(FakeHid::LastWritten(box), bytes);
    // The console's synchronisation sends the mask last built.
    FakeHid::Bus().ClearWritten(box);
    js->SynchronizeDeviceWithHost();
    QCOMPARE(FakeHid::Written(box).last().left(6), bytes.left(6));
}

void tst_JumpseatCommands::seatOrder()
{
    js->SetSwitchInfoIndex(0); // 3-pad strings, team 1 right to left
    QVERIFY(!js->GetSeatsOrderedLtoR(1));
    js->SetSeatStatusPhysical(1, 3, true);
    QVERIFY(js->GetSeatStatus(1, 1));
    QVERIFY(!js->GetSeatStatus(1, 3));
    js->SetSeatStatus(1, 3, true);
    QVERIFY(js->GetSeatStatusPhysical(1, 1));
    js->SetSeatStatusPhysical(2, 3, true);
    QVERIFY(js->GetSeatStatus(2, 3)); // left to right: the entry itself
    // Integer form: nonzero is left to right.
    js->SetSeatsOrderedLtoR(1, 0, 2, 0);
    QVERIFY(js->GetSeatsOrderedLtoR(1) && !js->GetSeatsOrderedLtoR(2) && js->GetSeatsOrderedLtoR(3));
    js->SetSwitchInfoID(99);
    QCOMPARE(js->GetSwitchInfoIndex(), qint8(0));
    js->SetSwitchInfoID(8);
    QCOMPARE(js->GetSwitchInfoIndex(), qint8(9));
    QCOMPARE(js->GetSwitchInfoID(), 8);
    js->SetSeatArrangementIndex(5);
    QCOMPARE(js->GetTotalTeams(), 3);
    QCOMPARE(js->GetSeatsPerTeam(), 5);
}

void tst_JumpseatCommands::consoleFM()
{
    MakeDriver(dfFull, PID_CONSOLE_FM);
    for (int row : {1, 9}) {
        js->SetSwitchInfoIndex(row);
        js->SetPullupTweak(2);
        QCOMPARE(js->GetPadsPerString(), 3);
        QCOMPARE(js->GetPullupType(), ptPullup);
    }
    MakeDriver(dfFull, PID_INTERFACE);
    js->SetSwitchInfoIndex(1);
    QCOMPARE(js->GetPadsPerString(), 5);
}

void tst_JumpseatCommands::olderForm()
{
    MakeDriver(dfOlder, PID_CONSOLE_FM);
    js->SetSwitchInfoIndex(0); // team 1 right to left, yet the older form reads entries as they are
    js->SetSeatStatusPhysical(1, 3, true);
    QVERIFY(js->GetSeatStatus(1, 3));
    QVERIFY(!js->GetSeatStatus(1, 1));
    js->SetSpeakerVolume(3);
    js->BeepDevice();
    QCOMPARE(FakeHid::LastWritten(box), QByteArray::fromHex("0010000a00000000"));
}

void tst_JumpseatCommands::accessorBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    const QString team = QStringLiteral("Error accessing seat. Index of team out of bounds.");
    const QString seat = QStringLiteral("Error accessing seat. Index of seat out of bounds.");
    const QString badTeam = QStringLiteral("Error accessing bad switch. Index of team out of bounds.");
    const QString badSwitch = QStringLiteral("Error accessing bad switch. Index of switch out of bounds.");
    QTest::newRow("GetSeatStatus team 0") << 0 << team;
    QTest::newRow("GetSeatStatus team 5") << 1 << team;
    QTest::newRow("GetSeatStatus seat 0") << 2 << seat;
    QTest::newRow("SetSeatStatus seat 6") << 3 << seat;
    QTest::newRow("seat 4 of a 3-pad right-to-left string") << 4 << seat;
    QTest::newRow("GetSeatStatusPhysical entry 6") << 5 << seat;
    QTest::newRow("SetSeatStatusPhysical team -1") << 6 << team;
    QTest::newRow("GetBadSwitch switch 6") << 7 << badSwitch;
    QTest::newRow("SetBadSwitch team 5") << 8 << badTeam;
}

void tst_JumpseatCommands::accessorBounds()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    const std::function<void()> calls[] = {
        [&] { js->GetSeatStatus(0, 1); },
        [&] { js->GetSeatStatus(5, 1); },
        [&] { js->GetSeatStatus(1, 0); },
        [&] { js->SetSeatStatus(1, 6, true); },
        [&] {
            js->SetSwitchInfoIndex(0);
            js->GetSeatStatus(1, 4);
        },
        [&] { js->GetSeatStatusPhysical(1, 6); },
        [&] { js->SetSeatStatusPhysical(-1, 1, true); },
        [&] { js->GetBadSwitch(1, 6); },
        [&] { js->SetBadSwitch(5, 1, true); },
    };
    try {
        calls[index]();
        QFAIL("no error raised");
    } catch (const EPelloraError& e) {
        QCOMPARE(e.Message(), message);
    }
}

void tst_JumpseatCommands::indexErrors()
{
    auto expectError = [](const std::function<void()>& call, const QString& message) {
        try {
            call();
            QFAIL("no error raised");
        } catch (const EPelloraError& e) {
            QCOMPARE(e.Message(), message);
        }
    };
    expectError([&] { js->SetSeatArrangementIndex(9); },
                QStringLiteral("Invalid index into Seat Arrangement dropdown"));
    expectError([&] { js->SetSeatArrangementIndex(-1); },
                QStringLiteral("Invalid index into Seat Arrangement dropdown"));
    expectError([&] { js->SetSwitchInfoIndex(13); }, QStringLiteral("Invalid index into Pad Arrangement dropdown"));
    expectError([&] { TJumpseatInterface::IdFromSwitchTypeComboIndex(13); },
                QStringLiteral("Invalid index into switch type combo box."));
    // Nothing changed.
    QCOMPARE(js->GetSeatArrangementIndex(), qint8(1));
    QCOMPARE(js->GetTotalTeams(), 2);
    QCOMPARE(js->GetSeatsPerTeam(), 4);
    QCOMPARE(js->GetSwitchInfoID(), 12);
}

void tst_JumpseatCommands::debugInfoString_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("text");
    auto row = [](const char* hex, const char* text) {
        QTest::newRow(hex) << QByteArray::fromHex(hex) << QString(text);
    };
    row("ff0107", "SwUP  7");
    row("ff02ff", "Armed 255");
    row("ff0303", "Obsrv 3");
    row("ff0404", "Obsrd 4");
    row("ff050a1bff", "PMask 0A 1B FF");
    row("ff06010203", "WPMsk 01 02 03");
    row("ff07a0b0c0d0", "LMask A0 B0 C0 D0");
    row("ff08111213", "Ports 11 12 13");
    row("ff09212223", "LastP 21 22 23");
    row("ff0a01", "PULL  1");
    row("ff0b12345678", "GWORD 12345678");
    row("ff0b0000000a", "GWORD 0000000A");
    row("ff7c010203040506", "DBG1 01 02 03 04 05 06");
    row("ff7d0a0b0c0d0e0f", "DBG2 0A 0B 0C 0D 0E 0F");
    row("ff7e7f", "SWITCH SW5");
    row("ff7ebf", "SWITCH SW4");
    row("ff7edf", "SWITCH SW3");
    row("ff7eef", "SWITCH SW2");
    row("ff7ef7", "SWITCH SW1");
    row("ff7efb", "SWITCH AUX");
    row("ff7efd", "SWITCH RESET");
    row("ff7efe", "SWITCH MENU");
    row("ff7e00", "SWITCH None pressed");
    row("ff7f2a", "EEPROM 42");
    row("ff0c01", "");
}

void tst_JumpseatCommands::debugInfoString()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, text);
    QString shown;
    owner.onCall = [&](const QString&) { shown = js->DebugInfoString(); };
    FakeHid::Queue(box, report);
    QVERIFY(QTest::qWaitFor([&] { return js->ReportsReceived() == 1; }, 5000));
    QCOMPARE(owner.calls, QStringList{"HandleDebugInfo"});
    QCOMPARE(shown, text);
    // The box is answered after its debug report.
    QCOMPARE(FakeHid::WrittenCommands(box), QList<quint8>{CMD_DEBUGREPLY});
}

void tst_JumpseatCommands::debugTime()
{
    // The host's own time of day; the report's values are not used.
    QString shown;
    owner.onCall = [&](const QString&) { shown = js->DebugInfoString(); };
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    FakeHid::Queue(box, QByteArray::fromHex("ff7b0102030405"));
    QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    QVERIFY(shown.startsWith(QStringLiteral("TIME (ms) ")));
    const int ms = shown.mid(10).toInt();
    QVERIFY2(ms >= before && ms <= after, qPrintable(shown));
}

QTEST_MAIN(tst_JumpseatCommands)
#include "tst_JumpseatCommands.moc"
