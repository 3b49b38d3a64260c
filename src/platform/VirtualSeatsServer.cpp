#include "platform/VirtualSeatsServer.h"
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int LIVE_PROBE_WAIT = 200; // ms to see whether a socket left in the way still answers
}

TVirtualSeatsServer::TVirtualSeatsServer(const QString& windowTitle, QObject* parent)
    : QObject(parent), fName(ServerNameFor(windowTitle)), fServer(new QLocalServer(this))
{
    fServer->setSocketOptions(QLocalServer::UserAccessOption);
    fServer->setMaxPendingConnections(MAX_CONNECTIONS);
    connect(fServer, &QLocalServer::newConnection, this, &TVirtualSeatsServer::AcceptConnections);
}

TVirtualSeatsServer::~TVirtualSeatsServer()
{
    fServer->close(); // removes the socket file
}

// In the per-user runtime folder, so that no other user can even see the name.
QString TVirtualSeatsServer::ServerNameFor(const QString& windowTitle)
{
    const QString folder = ServerFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return folder.isEmpty() ? QString() : QDir(folder).filePath(windowTitle);
}

// Never the shared temporary folder itself: another user could take the name there first and
// receive the seat states. A folder of our own in it serves only when it is ours alone.
QString TVirtualSeatsServer::ServerFolder(const QString& runtimeFolder)
{
    if (!runtimeFolder.isEmpty())
        return runtimeFolder;
    const QString folder = QDir::tempPath() + QStringLiteral("/pellora-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return QString();
    return folder;
}

bool TVirtualSeatsServer::Listen()
{
    if (fServer->isListening())
        return true;
    if (fName.isEmpty()) {
        qWarning("No private folder for the virtual pads' socket: the virtual pads are not received.");
        return false;
    }
    // Asked first: with owner-only access the socket is made aside and renamed into place, which
    // would quietly take the name from a program still listening on it.
    if (QFileInfo::exists(fName)) {
        if (NameHeldByLiveServer())
            return false;
        QLocalServer::removeServer(fName);
    }
    return fServer->listen(fName);
}

bool TVirtualSeatsServer::Listening() const
{
    return fServer->isListening();
}

QString TVirtualSeatsServer::FullServerName() const
{
    return fServer->fullServerName();
}

bool TVirtualSeatsServer::NameHeldByLiveServer() const
{
    QLocalSocket probe;
    probe.connectToServer(fName);
    const bool live = probe.waitForConnected(LIVE_PROBE_WAIT);
    probe.abort();
    return live;
}

void TVirtualSeatsServer::AcceptConnections()
{
    while (QLocalSocket* socket = fServer->nextPendingConnection()) {
        // One sender is expected; a crowd of connections would use up our descriptors, and a
        // server that cannot accept is closed by Qt for good.
        if (fPending.size() >= MAX_CONNECTIONS) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        fPending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            fPending.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            ReadMessage(socket);
    }
}

void TVirtualSeatsServer::ReadMessage(QLocalSocket* socket)
{
    auto pending = fPending.find(socket);
    if (pending == fPending.end())
        return;
    pending->append(socket->readAll());
    if (pending->size() > MESSAGE_SIZE) {
        // Not a message of ours: nothing of it is taken, and the sender is cut off.
        fPending.remove(socket);
        socket->abort();
        return;
    }
    if (pending->size() < MESSAGE_SIZE)
        return;
    TFourByteArray bytes{};
    for (int i = 0; i < MESSAGE_SIZE; ++i)
        bytes[size_t(i)] = quint8(pending->at(i));
    pending->clear();
    socket->write(QByteArray(1, ANSWER));
    socket->flush();
    emit SeatsReceived(bytes);
}
