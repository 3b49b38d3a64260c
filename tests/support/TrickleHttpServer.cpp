#include "TrickleHttpServer.h"
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kAcceptWaitMs = 10000;
constexpr int kPollStepMs = 10;

// Waits for fd to become readable, in short steps so that a stop is seen; false on stop or time-out.
bool WaitReadable(int fd, int timeoutMs, const std::atomic<bool>& stop)
{
    for (int waited = 0; waited < timeoutMs && !stop.load(); waited += kPollStepMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kPollStepMs) > 0)
            return true;
    }
    return false;
}
} // namespace

TTrickleHttpServer::TTrickleHttpServer(int total, int intervalMs)
{
    fListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // loopback only
    socklen_t length = sizeof address;
    ::bind(fListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fListener, 4);
    ::getsockname(fListener, reinterpret_cast<sockaddr*>(&address), &length);
    fPort = ntohs(address.sin_port);
    fThread = std::thread([this, total, intervalMs] { Run(total, intervalMs); });
}

TTrickleHttpServer::~TTrickleHttpServer()
{
    fStop = true;
    fThread.join();
    ::close(fListener);
}

QString TTrickleHttpServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(fPort);
}

void TTrickleHttpServer::Run(int total, int intervalMs)
{
    if (!WaitReadable(fListener, kAcceptWaitMs, fStop))
        return;
    const int client = ::accept4(fListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
           WaitReadable(client, kAcceptWaitMs, fStop)) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, size_t(n));
    }
    const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(total) + "\r\n\r\n";
    bool open = ::send(client, header.data(), header.size(), MSG_NOSIGNAL) == ssize_t(header.size());
    for (int i = 0; open && i < total && !fStop.load(); ++i) {
        // The pause is spent waiting on the client, which also tells when it hangs up.
        pollfd p{client, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, intervalMs) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            break;
        open = ::send(client, ";", 1, MSG_NOSIGNAL) == 1;
        if (open)
            ++fSent;
    }
    fFinished = fSent.load() == total;
    ::close(client);
}
