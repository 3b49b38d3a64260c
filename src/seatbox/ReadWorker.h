#pragma once
#include "seatbox/HidApi.h"
#include <QByteArray>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

// The read task of the seat-box driver: one worker thread per open box. It waits in a read with
// a short time-out (so it costs nothing while the box is quiet and still sees a stop request
// soon), and hands each report to the user-interface thread with a queued call on the context
// object. It reads again only when asked, after the previous report was decoded.
class TReadWorker
{
public:
    // result is the byte count or -1; report holds the bytes read.
    using THandOver = std::function<void(int result, const QByteArray& report)>;

    TReadWorker(const THidApi& hid, hid_device* device, int length, int timeoutMs, const std::atomic<bool>& active,
                QObject* context, THandOver handOver);
    ~TReadWorker();
    TReadWorker(const TReadWorker&) = delete;
    TReadWorker& operator=(const TReadWorker&) = delete;

    void RequestRead();
    // Ends the thread and joins it; a read in progress ends within the time-out.
    void Stop();

private:
    void Run();
    bool WaitForRequest();

    const THidApi& fHid;
    hid_device* fDevice = nullptr;
    int fLength = 0;
    int fTimeoutMs = 0;
    const std::atomic<bool>& fActive;
    QObject* fContext = nullptr; // outlives the thread: the driver joins before it goes
    THandOver fHandOver;

    std::mutex fMutex;
    std::condition_variable fWake;
    bool fReadRequested = false;
    std::atomic<bool> fStopping{false};
    std::thread fThread;
};
