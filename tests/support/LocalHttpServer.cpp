#include "LocalHttpServer.h"
#include <QTcpSocket>

TLocalHttpServer::TLocalHttpServer()
{
    fServer.listen(QHostAddress::LocalHost, 0); // loopback only
    connect(&fServer, &QTcpServer::newConnection, this, &TLocalHttpServer::OnConnection);
}

QString TLocalHttpServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(fServer.serverPort());
}

void TLocalHttpServer::Serve(const QString& path, const QByteArray& body, int status)
{
    fAnswers.insert(path, TAnswer{status, body});
}

QStringList TLocalHttpServer::RequestedPaths() const
{
    QStringList paths;
    for (const TRequest& r : fRequests)
        paths << r.path;
    return paths;
}

void TLocalHttpServer::Release(const QString& path)
{
    fHeld.remove(path);
    const auto waiting = fWaiting;
    fWaiting.clear();
    for (const auto& [socket, asked] : waiting) {
        if (asked == path)
            Answer(socket, asked);
        else
            fWaiting.append({socket, asked});
    }
}

void TLocalHttpServer::OnConnection()
{
    while (QTcpSocket* socket = fServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TLocalHttpServer::OnReadable(QTcpSocket* socket)
{
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("pending", pending);
        return;
    }
    const QList<QByteArray> lines = pending.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    TRequest request;
    request.path = QString::fromLatin1(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    fRequests.append(request);
    emit Requested(request.path);
    if (fHeld.contains(request.path))
        fWaiting.append({socket, request.path});
    else
        Answer(socket, request.path);
}

void TLocalHttpServer::Answer(QTcpSocket* socket, const QString& path)
{
    if (!socket)
        return; // the client gave up while its answer was held
    const TAnswer answer = fAnswers.value(path);
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Other");
    if (answer.status >= 300 && answer.status < 400 && answer.status != 304)
        reply += "\r\nLocation: " + answer.body; // a redirect's body is where it leads
    reply += "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(reply + answer.body);
    socket->disconnectFromHost();
}
