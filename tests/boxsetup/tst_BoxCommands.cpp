// Every value the configuration tool sends is kept within its range before it becomes a byte:
// out-of-range values must never wrap around on the wire, and the driver keeps the value sent.
#include "FakeHid.h"
#include "boxsetup/BoxCommands.h"
#include "seatbox/JumpseatInterface.h"
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using TSend = std::function<void(TBoxCommands&)>;
using TField = std::function<int(const TJumpseatInterface&)>;
Q_DECLARE_METATYPE(TSend)

class tst_BoxCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clamped_data();
    void clamped();
    void driverCopyFollows();
    void nothingWithoutDriver();

private:
    std::unique_ptr<TJumpseatInterface> fDriver;
    std::unique_ptr<TBoxCommands> fCommands;
    int fBox = -1;
};

void tst_BoxCommands::init()
{
    FakeHid::Bus().Reset();
    fBox = FakeHid::Bus().AddBox(PID_CONSOLE_FM, L"FM1");
    fDriver = std::make_unique<TJumpseatInterface>(QStringLiteral("/nonexistent/"), dfOlder, FakeHidFunctions());
    fDriver->SetReadWait(5);
    fDriver->CheckAttachDetach();
    FakeHid::Bus().ClearWritten(fBox);
    fCommands = std::make_unique<TBoxCommands>();
    fCommands->SetDriver(fDriver.get());
}

void tst_BoxCommands::cleanup()
{
    fCommands.reset();
    fDriver.reset();
}

void tst_BoxCommands::clamped_data()
{
    QTest::addColumn<TSend>("send");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<TField>("field"); // the driver's copy afterwards: the value sent, not the one asked for
    QTest::addColumn<int>("value");
    const TField volume = [](const auto& d) { return int(d.GetSpeakerVolume()); };
    const TField led = [](const auto& d) { return int(d.GetLEDBrightness()); };
    const TField frequency = [](const auto& d) { return int(d.GetBaseSpeakerFrequency()); };
    // Both seat-off values at once: clicks * 100 + seconds position.
    const TField seatOff = [](const auto& d) { return d.GetSeatOffClicks() * 100 + d.GetSeatOffSecondsIndex(); };
    QTest::newRow("volume 0 goes as 0") << TSend([](auto& c) { c.SendSpeakerVolume(0); })
                                        << QByteArray::fromHex("0013000000000000") << volume << 1;
    QTest::newRow("volume 11 goes as 9") << TSend([](auto& c) { c.SendSpeakerVolume(11); })
                                         << QByteArray::fromHex("0013090000000000") << volume << 10;
    QTest::newRow("LED brightness -5") << TSend([](auto& c) { c.SendLEDBrightness(-5); })
                                       << QByteArray::fromHex("0014000000000000") << led << 1;
    QTest::newRow("LCD brightness 300") << TSend([](auto& c) { c.SendLCDBrightness(300); })
                                        << QByteArray::fromHex("0015090000000000")
                                        << TField([](const auto& d) { return int(d.GetLCDBrightness()); }) << 10;
    QTest::newRow("pitch 0 goes as 440") << TSend([](auto& c) { c.SendSpeakerFrequency(0); })
                                         << QByteArray::fromHex("001201b800000000") << frequency << 440;
    QTest::newRow("pitch 70000 goes as 6640") << TSend([](auto& c) { c.SendSpeakerFrequency(70000); })
                                              << QByteArray::fromHex("001219f000000000") << frequency << 6640;
    QTest::newRow("no row chosen goes as the first") << TSend([](auto& c) {
        c.Driver()->SetAudioCueIndex(2);
        c.SendListPosition(CMD_SETAUDIOCUE, -1, 3);
    }) << QByteArray::fromHex("0018000000000000") << TField([](const auto& d) { return int(d.GetAudioCueIndex()); })
                                                     << 0;
    QTest::newRow("position past the last row")
        << TSend([](auto& c) { c.SendListPosition(CMD_SETQUIZSTYLE, 13, 13); })
        << QByteArray::fromHex("001b0c0000000000") << TField([](const auto& d) { return int(d.GetQuizStyleIndex()); })
        << 12;
    QTest::newRow("arrangement -1 goes as code 15")
        << TSend([](auto& c) { c.SendPadArrangement(-1); }) << QByteArray::fromHex("001d0f0000000000")
        << TField([](const auto& d) { return int(d.GetPadArrangement()); }) << 15;
    QTest::newRow("seat-off clicks 0, seconds -1") << TSend([](auto& c) { c.SendSeatOffParms(0, -1, 7); })
                                                   << QByteArray::fromHex("001a020000000000") << seatOff << 200;
    QTest::newRow("seat-off clicks 9, seconds 7") << TSend([](auto& c) { c.SendSeatOffParms(9, 7, 7); })
                                                  << QByteArray::fromHex("001a050600000000") << seatOff << 506;
}

void tst_BoxCommands::clamped()
{
    QFETCH(TSend, send);
    QFETCH(QByteArray, report);
    QFETCH(TField, field);
    QFETCH(int, value);
    send(*fCommands);
    QCOMPARE(FakeHid::Written(fBox), QList<QByteArray>{report});
    QCOMPARE(field(*fDriver), value);
}

void tst_BoxCommands::driverCopyFollows()
{
    fCommands->SendSpeakerVolume(7);
    QCOMPARE(fDriver->GetSpeakerVolume(), quint8(7));
    fCommands->SendLockFirstJump(true);
    QVERIFY(fDriver->GetLockPrejump());
    QCOMPARE(FakeHid::LastWritten(fBox), QByteArray::fromHex("0017010000000000"));
}

void tst_BoxCommands::nothingWithoutDriver()
{
    fCommands->SetDriver(nullptr);
    fCommands->SendSpeakerVolume(5);
    fCommands->SendLEDBrightness(5);
    QVERIFY(!fCommands->LEDOffTimer()->isActive());
    fCommands->LEDOffTimerTimer();
    QVERIFY(FakeHid::Written(fBox).isEmpty());
}

QTEST_GUILESS_MAIN(tst_BoxCommands)
#include "tst_BoxCommands.moc"
