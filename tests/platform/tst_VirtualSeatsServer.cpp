// The local socket that stands in for the virtual-pads program's window messages: four-byte
// messages answered with 1, anything else ignored, owner-only access, stale sockets taken over.
#include "platform/VirtualSeatsServer.h"
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(TFourByteArray)

class tst_VirtualSeatsServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void messageAnsweredWithOne();
    void messagesInTurnOnOneConnection();
    void splitMessageIsJoined();
    void wrongLengthsIgnored_data();
    void wrongLengthsIgnored();
    void ownerOnlyInRuntimeFolder();
    void liveNameNotTaken();
    void staleSocketTakenOver();

private:
    QString Title() const;
    std::unique_ptr<QLocalSocket> Connect(const TVirtualSeatsServer& server);
    int fRun = 0;
};

void tst_VirtualSeatsServer::init()
{
    qRegisterMetaType<TFourByteArray>();
    ++fRun;
}

QString tst_VirtualSeatsServer::Title() const
{
    return QStringLiteral("Virtual seats test %1 %2").arg(QCoreApplication::applicationPid()).arg(fRun);
}

std::unique_ptr<QLocalSocket> tst_VirtualSeatsServer::Connect(const TVirtualSeatsServer& server)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(server.FullServerName());
    if (!socket->waitForConnected(2000))
        return nullptr;
    return socket;
}

void tst_VirtualSeatsServer::messageAnsweredWithOne()
{
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    QSignalSpy received(&server, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(server);
    QVERIFY(client);
    client->write(QByteArray::fromHex("05 1f 00 81"));
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() > 0 || client->waitForReadyRead(10); }, 3000));
    QCOMPARE(client->readAll(), QByteArray::fromHex("01"));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).value<TFourByteArray>(), (TFourByteArray{0x05, 0x1F, 0x00, 0x81}));
}

void tst_VirtualSeatsServer::messagesInTurnOnOneConnection()
{
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    QSignalSpy received(&server, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(server);
    QVERIFY(client);
    for (quint8 team1 : {1, 2, 4}) {
        client->write(QByteArray::fromHex("00 00 00 00").replace(0, 1, QByteArray(1, char(team1))));
        QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() > 0 || client->waitForReadyRead(10); }, 3000));
        QCOMPARE(client->readAll(), QByteArray::fromHex("01"));
    }
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.at(2).at(0).value<TFourByteArray>()[0], quint8(4));
}

void tst_VirtualSeatsServer::splitMessageIsJoined()
{
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    QSignalSpy received(&server, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(server);
    QVERIFY(client);
    client->write(QByteArray::fromHex("01 02"));
    client->flush();
    QTest::qWait(50);
    QCOMPARE(received.size(), 0);
    client->write(QByteArray::fromHex("03 04"));
    QVERIFY(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
    QCOMPARE(received.at(0).at(0).value<TFourByteArray>(), (TFourByteArray{1, 2, 3, 4}));
}

void tst_VirtualSeatsServer::wrongLengthsIgnored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three, then gone") << QByteArray::fromHex("01 02 03");
    QTest::newRow("five") << QByteArray::fromHex("01 02 03 04 05");
    QTest::newRow("two messages unanswered") << QByteArray::fromHex("01 02 03 04 05 06 07 08");
    QTest::newRow("one") << QByteArray::fromHex("ff");
}

// Nothing of a message of the wrong length reaches the program, and no answer is given.
void tst_VirtualSeatsServer::wrongLengthsIgnored()
{
    QFETCH(QByteArray, bytes);
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    QSignalSpy received(&server, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(server);
    QVERIFY(client);
    client->write(bytes);
    client->flush();
    QTest::qWait(50);
    client->disconnectFromServer();
    QTest::qWait(50);
    QCOMPARE(received.size(), 0);
    QCOMPARE(client->readAll(), QByteArray());
    // The server still serves the next sender.
    auto next = Connect(server);
    QVERIFY(next);
    next->write(QByteArray::fromHex("01 00 00 00"));
    QVERIFY(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
}

void tst_VirtualSeatsServer::ownerOnlyInRuntimeFolder()
{
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    const QString path = server.FullServerName();
    QCOMPARE(path, TVirtualSeatsServer::ServerNameFor(Title()));
    QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
    const QFile::Permissions perms = QFile::permissions(path);
    QVERIFY(perms & QFile::ReadOwner);
    QVERIFY(!(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
}

void tst_VirtualSeatsServer::liveNameNotTaken()
{
    TVirtualSeatsServer first(Title());
    QVERIFY(first.Listen());
    TVirtualSeatsServer second(Title());
    QVERIFY(!second.Listen());
    QVERIFY(first.Listening());
    QSignalSpy received(&first, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(first);
    QVERIFY(client);
    client->write(QByteArray::fromHex("01 00 00 00"));
    QVERIFY(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
}

// A program that ended without closing its socket leaves the file; the next start takes it.
void tst_VirtualSeatsServer::staleSocketTakenOver()
{
    const QString path = TVirtualSeatsServer::ServerNameFor(Title());
    {
        QLocalServer stale;
        QVERIFY(stale.listen(path));
        QVERIFY(QFile::exists(path));
        // Keep the file as a crashed program would.
        QFile::rename(path, path + ".keep");
    }
    QFile::rename(path + ".keep", path);
    QVERIFY(QFile::exists(path));
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    QSignalSpy received(&server, &TVirtualSeatsServer::SeatsReceived);
    auto client = Connect(server);
    QVERIFY(client);
    client->write(QByteArray::fromHex("02 00 00 00"));
    QVERIFY(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
}

QTEST_MAIN(tst_VirtualSeatsServer)
#include "tst_VirtualSeatsServer.moc"
