#include "seatbox/ReadWorker.h"
#include <QMetaObject>
#include <QObject>
#include <array>

TReadWorker::TReadWorker(const THidApi& hid, hid_device* device, int length, int timeoutMs,
                         const std::atomic<bool>& active, QObject* context, THandOver handOver)
    : fHid(hid), fDevice(device), fLength(length), fTimeoutMs(timeoutMs), fActive(active), fContext(context),
      fHandOver(std::move(handOver))
{
    fThread = std::thread([this] { Run(); });
}

TReadWorker::~TReadWorker()
{
    Stop();
}

void TReadWorker::RequestRead()
{
    {
        std::lock_guard lock(fMutex);
        fReadRequested = true;
    }
    fWake.notify_one();
}

void TReadWorker::Stop()
{
    {
        std::lock_guard lock(fMutex);
        fStopping = true;
    }
    fWake.notify_one();
    if (fThread.joinable())
        fThread.join();
}

bool TReadWorker::WaitForRequest()
{
    std::unique_lock lock(fMutex);
    fWake.wait(lock, [this] { return fReadRequested || fStopping; });
    fReadRequested = false;
    return !fStopping;
}

void TReadWorker::Run()
{
    std::array<quint8, 128> buffer{};
    while (WaitForRequest()) {
        int result = 0;
        while (result == 0 && fActive && !fStopping)
            result = fHid.ReadTimeout(fDevice, buffer.data(), fLength, fTimeoutMs);
        if (fStopping)
            return;
        if (result == 0)
            continue; // the driver cleared its active flag: no report to hand over
        const QByteArray report(reinterpret_cast<const char*>(buffer.data()), result > 0 ? result : 0);
        // The context is the driver, which lives on the user-interface thread: a hand-over still
        // queued when it is destroyed is dropped with it.
        QMetaObject::invokeMethod(
            fContext, [handOver = fHandOver, result, report] { handOver(result, report); }, Qt::QueuedConnection);
    }
}
