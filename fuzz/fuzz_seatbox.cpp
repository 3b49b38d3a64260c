// Feeds arbitrary reports from a fake seat box through the driver: its read worker, the hand-over
// to the UI thread and the decoding of every kind of report, for every kind of box. The first
// byte picks the box; then each report is a length byte and its bytes. Invariants: while the box
// is open every report is handed over and counted exactly once, and the driver holds it as read.
#include "FakeHid.h"
#include "FuzzSupport.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatboxProtocol.h"
#include <QElapsedTimer>
#include <QThread>
#include <array>
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

namespace {
constexpr std::array<quint16, 9> kProducts = {PID_INTERFACE,      PID_CONSOLE,      PID_CONSOLE_FM,
                                              PID_INTERFACE_II,   PID_INTERFACE_BT, PID_CONSOLE_II,
                                              PID_BOOT_INTERFACE, PID_BOOT_CONSOLE, PID_BOOT_CONSOLE_FM};

// The hand-over is a queued call from the worker; a generous deadline only guards a lost one.
bool WaitForReport(const TJumpseatInterface& js, qint32 expected)
{
    QElapsedTimer clock;
    clock.start();
    while (js.ReportsReceived() < expected && js.DeviceOpen() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::yieldCurrentThread();
    }
    return js.ReportsReceived() >= expected || !js.DeviceOpen();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::App();
    FuzzSupport::WriteSeed(QByteArray::fromHex("00"
                                               "02"
                                               "8101"
                                               "06"
                                               "8200000000ff"
                                               "05"
                                               "0501020304"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FakeHid::Bus().Reset();
    const int box = FakeHid::Bus().AddBox(kProducts[data[0] % kProducts.size()], L"FUZZ");
    TJumpseatInterface js(QStringLiteral("/nonexistent/"), dfFull, FakeHidFunctions());
    js.SetReadWait(1);
    js.SetWaiter([](int) {});
    js.SetErrorReporter([](const QString&) {}); // the program shows these; here they are expected
    js.CheckAttachDetach();
    qint32 queued = js.ReportsReceived();
    size_t at = 1;
    while (at < size && js.DeviceOpen()) {
        const size_t length = std::min<size_t>(size - at - 1, 1 + data[at] % USB_REPORT_SIZE);
        const QByteArray report = FuzzSupport::Bytes(data + at + 1, length);
        at += 1 + length;
        if (report.isEmpty())
            break;
        FakeHid::Queue(box, report);
        Check(WaitForReport(js, ++queued), "every report is handed over");
        if (!js.DeviceOpen())
            break;
        Check(js.ReportsReceived() == queued, "every report is counted once");
        const int held = std::min<int>(int(report.size()), SeatboxProtocol::ReportLengthOf(js.AttachType()));
        for (int i = 0; i < held; ++i)
            Check(js.DataRD()[size_t(i) + 1] == quint8(report[i]), "the driver holds the report as read");
    }
    return 0;
}
