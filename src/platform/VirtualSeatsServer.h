#pragma once
#include "common/Constants.h"
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Where the virtual-pads program sends seat states: a local socket in the user's runtime folder,
// named after the receiving program's window title and open to its owner only. A message is
// exactly four bytes (byte t-1 for team t, bit s-1 for seat s); each is answered with the single
// byte 1 before the sender may send the next. Anything else is outside input of unknown origin:
// a connection that sends more than four bytes at once is dropped, and a partial message left
// when the sender goes is forgotten.
class TVirtualSeatsServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int MESSAGE_SIZE = 4;
    static constexpr char ANSWER = 1;
    static constexpr int MAX_CONNECTIONS = 8; // further ones are closed at once

    explicit TVirtualSeatsServer(const QString& windowTitle, QObject* parent = nullptr);
    ~TVirtualSeatsServer() override;

    // False when another live program holds the name, or the socket cannot be made (also when
    // there is no private folder for it, which is logged). A socket file left behind by a
    // program that has gone is taken over.
    bool Listen();
    bool Listening() const;
    QString FullServerName() const;                           // the socket's path once listening
    static QString ServerNameFor(const QString& windowTitle); // empty without a private folder
    // runtimeFolder when given; else a folder of our own (mode 0700) in the temporary folder,
    // and empty when that one is not ours alone (a link, another owner, open to others).
    static QString ServerFolder(const QString& runtimeFolder);

signals:
    void SeatsReceived(const TFourByteArray& bytes);

private:
    void AcceptConnections();
    void ReadMessage(QLocalSocket* socket);
    bool NameHeldByLiveServer() const;

    QString fName;
    QLocalServer* fServer = nullptr;
    QHash<QLocalSocket*, QByteArray> fPending;
};
