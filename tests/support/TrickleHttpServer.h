#pragma once
#include <QString>
#include <atomic>
#include <thread>

// A hostile update server on 127.0.0.1 that never stalls long enough for a transfer timeout:
// it answers one request with a header promising `total` bytes and then sends one byte every
// `intervalMs`. It runs on its own thread, so that it goes on while the thread under test is
// blocked. Bounded: it sends at most `total` bytes, gives up waiting for a client after a few
// seconds, and stops when the client goes or the server is destroyed.
class TTrickleHttpServer
{
public:
    TTrickleHttpServer(int total, int intervalMs);
    ~TTrickleHttpServer();
    TTrickleHttpServer(const TTrickleHttpServer&) = delete;
    TTrickleHttpServer& operator=(const TTrickleHttpServer&) = delete;

    QString Address() const; // "http://127.0.0.1:<port>"
    int BytesSent() const { return fSent.load(); }
    bool Finished() const { return fFinished.load(); } // all `total` bytes were sent

private:
    void Run(int total, int intervalMs);

    int fListener = -1;
    quint16 fPort = 0;
    std::atomic<int> fSent{0};
    std::atomic<bool> fFinished{false};
    std::atomic<bool> fStop{false};
    std::thread fThread;
};
