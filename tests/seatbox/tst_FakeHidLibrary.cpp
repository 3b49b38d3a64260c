// The stand-in libhidapi-hidraw.so.0: its scenario file drives a driver that loads it as the
// system's hidapi library, as a whole program started with LD_LIBRARY_PATH would.
#include "FakeHidBus.h"
#include "seatbox/JumpseatInterface.h"
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <thread>

namespace {
QString FakeLibraryFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../fakehid");
}

QString WriteScenario(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString file = dir.filePath(QStringLiteral("scenario.txt"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(text);
    return file;
}

// Run as a child process: open the box that the scenario describes through the system's
// library, ask for its version and print what the driver saw.
int ChildMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TJumpseatInterface js(QStringLiteral("/nonexistent/"), dfFull);
    js.SetWaiter([](int) {});
    js.CheckAttachDetach();
    js.GetVersion();
    if (!QTest::qWaitFor([&] { return js.ReportsReceived() > 0; }, 5000))
        return 1;
    std::printf("%s|%d|%s|%d\n", qPrintable(THidApi::LoadedLibraryName()), int(js.AttachType()),
                qPrintable(js.GetSerialNumber()), js.FirmwareInstalled().Key());
    return 0;
}
} // namespace

class tst_FakeHidLibrary : public QObject
{
    Q_OBJECT
private slots:
    void scenarioParsing();
    void badScenarioLine();
    void feedQueuesLinesAsTheyArrive();
    void programAgainstFakeBox();
};

void tst_FakeHidLibrary::scenarioParsing()
{
    TFakeHidBus bus;
    QVERIFY(bus.LoadScenario("# a console and something else\n"
                             "device|C1|1|Maker|Console\n"
                             "device|X|7|Other|Thing|1234\n"
                             "version|C1|0123\n"
                             "owner|C1|FIRST|SECOND\n"
                             "input|C1|87\n"
                             "reply|C1|0F|86 01\n"
                             "reboot|C1|61|C1BOOT\n"));
    hid_device_info* list = bus.Enumerate(0x04D8, 0);
    QVERIFY(list);
    QCOMPARE(list->product_id, 1);
    QCOMPARE(QString::fromWCharArray(list->product_string), QStringLiteral("Console"));
    QVERIFY(!list->next); // the other device has vendor $1234
    bus.FreeEnumeration(list);

    hid_device* handle = bus.Open(0x04D8, 1, L"C1");
    QVERIFY(handle);
    unsigned char in[8] = {};
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 8);
    QCOMPARE(in[0], 0x87);
    const unsigned char beep[8] = {0, 15};
    QCOMPARE(bus.Write(handle, beep, 8), 8);
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 8);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 2), QByteArray::fromHex("8601"));
    const unsigned char version[8] = {0, 10};
    bus.Write(handle, version, 8);
    bus.ReadTimeout(handle, in, 8, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 5), QByteArray("\x84"
                                                                    "0123"));
    const unsigned char group5[8] = {0, 13, 5};
    bus.Write(handle, group5, 8);
    bus.ReadTimeout(handle, in, 8, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 8), QByteArray("\x85\x05SECON", 8));
    const unsigned char reboot[8] = {0, 11};
    bus.Write(handle, reboot, 8);
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), -1); // the box has left the bus
    bus.Close(handle);
    list = bus.Enumerate(0x04D8, 0);
    QVERIFY(list && !list->next);
    QCOMPARE(list->product_id, 61);
    QCOMPARE(QString::fromWCharArray(list->serial_number), QStringLiteral("C1BOOT"));
    bus.FreeEnumeration(list);
}

void tst_FakeHidLibrary::badScenarioLine()
{
    TFakeHidBus bus;
    std::string error;
    QVERIFY(!bus.LoadScenario("device|A|0\nversion|B|0100\n", &error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("line 2: unknown device"));
    QVERIFY(!bus.LoadScenario("device|A|0\ninput|A|zz\n", &error));
}

// A live box: what is appended to the feed reaches the reader while the program runs, line by
// complete line, also while a read is already waiting; lines naming no box or no bytes are skipped.
void tst_FakeHidLibrary::feedQueuesLinesAsTheyArrive()
{
    QTemporaryDir dir;
    const QString feed = dir.filePath(QStringLiteral("feed.txt"));
    TFakeHidBus bus;
    QVERIFY(bus.LoadScenario("device|C1|1\nfeed|" + feed.toStdString() + "\n"));
    hid_device* handle = bus.Open(0x04D8, 1, L"C1");
    QVERIFY(handle);
    unsigned char in[8] = {};
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 0); // no feed file yet
    QFile out(feed);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    out.write("C1|98\r\nC1|9");
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 8);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 8), QByteArray::fromHex("9800000000000000"));
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 0); // the line is not finished
    out.write("9\nX1|81\nC1|zz\nC1|\n# a note\nC1|81 01 02\n");
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 8);
    QCOMPARE(in[0], 0x99);
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 8);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 4), QByteArray::fromHex("81010200"));
    QCOMPARE(bus.ReadTimeout(handle, in, 8, 0), 0);

    // A read that already waits takes a line written after it began, long before its time is up.
    int result = -1;
    std::thread reader([&] { result = bus.ReadTimeout(handle, in, 8, 20000); });
    out.write("C1|87\n");
    reader.join();
    QCOMPARE(result, 8);
    QCOMPARE(in[0], 0x87);
    bus.Close(handle);
}

void tst_FakeHidLibrary::programAgainstFakeBox()
{
    QTemporaryDir dir;
    const QString scenario = WriteScenario(dir, "device|FAKE7|2|Orvalis|Console FM\nversion|FAKE7|0204\n");
    QVERIFY(!scenario.isEmpty());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), FakeLibraryFolder());
    env.insert(QStringLiteral("PELLORA_FAKEHID_SCENARIO"), scenario);
    env.insert(QStringLiteral("PELLORA_FAKEHID_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(),
             QStringLiteral("libhidapi-hidraw.so.0|%1|FAKE7|204").arg(int(atConsoleFM)));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("PELLORA_FAKEHID_CHILD"))
        return ChildMain(argc, argv);
    QCoreApplication app(argc, argv);
    tst_FakeHidLibrary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FakeHidLibrary.moc"
