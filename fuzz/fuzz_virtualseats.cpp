// Feeds arbitrary bytes, in pieces, to the virtual-pads receiver over its real local socket. Each
// piece is a length byte (0..5) and its bytes. Invariants: every message taken is the next four
// bytes the sender sent (nothing of a refused or partial message is ever taken), and each taken
// message is answered with exactly one byte 1.
#include "FuzzSupport.h"
#include "platform/VirtualSeatsServer.h"
#include <QElapsedTimer>
#include <QLocalSocket>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

using FuzzSupport::Check;

namespace {
TVirtualSeatsServer* gServer = nullptr;

// Runs both ends until done() or the sender is cut off; a deadline only guards a lost message.
void Settle(QLocalSocket& client, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && client.state() == QLocalSocket::ConnectedState && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        client.waitForReadyRead(1);
    }
    QCoreApplication::processEvents();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::App();
    static TVirtualSeatsServer server(QStringLiteral("Pellora fuzz %1").arg(QCoreApplication::applicationPid()));
    Check(server.Listen(), "the receiver listens");
    gServer = &server;
    FuzzSupport::WriteSeed(QByteArray::fromHex("04051f0081"
                                               "0400000000"
                                               "020102"
                                               "0203ff"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray sent;
    QByteArray taken;
    QByteArray answers;
    const QMetaObject::Connection connection =
        QObject::connect(gServer, &TVirtualSeatsServer::SeatsReceived, [&taken](const TFourByteArray& bytes) {
            for (quint8 b : bytes)
                taken += char(b);
        });
    QLocalSocket client;
    client.connectToServer(gServer->FullServerName());
    Check(client.waitForConnected(2000), "the sender connects");
    QObject::connect(&client, &QLocalSocket::readyRead, [&] { answers += client.readAll(); });
    for (size_t at = 0; at < size && client.state() == QLocalSocket::ConnectedState;) {
        const size_t length = std::min<size_t>(size - at - 1, data[at] % 6);
        const QByteArray piece = FuzzSupport::Bytes(data + at + 1, length);
        at += 1 + length;
        client.write(piece);
        client.flush();
        sent += piece;
        // Every whole message sent so far taken and answered, unless the receiver cut the sender off.
        Settle(client, [&] { return taken.size() == sent.size() / 4 * 4 && answers.size() * 4 == taken.size(); });
        Check(taken == sent.left(taken.size()) && taken.size() % 4 == 0, "a taken message is the next four bytes sent");
    }
    Settle(client, [&] { return answers.size() * 4 >= taken.size(); });
    Check(answers == QByteArray(taken.size() / 4, TVirtualSeatsServer::ANSWER), "each message gets one answer");
    QObject::disconnect(connection);
    client.abort();
    QCoreApplication::processEvents();
    return 0;
}
