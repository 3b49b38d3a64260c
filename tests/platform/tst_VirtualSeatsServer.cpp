// The local socket that stands in for the virtual-pads program's window messages: four-byte
// messages answered with 1, anything else ignored, owner-only access, stale sockets taken over.
#include "platform/VirtualSeatsServer.h"
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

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
    void withoutRuntimeFolderAPrivateOne_data();
    void withoutRuntimeFolderAPrivateOne();
    void connectionsAreLimited();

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

// No runtime folder: never the shared temporary folder itself, only a folder of our own there,
// and none at all when what stands at that name is not ours alone.
void tst_VirtualSeatsServer::withoutRuntimeFolderAPrivateOne_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing there") << "" << true;
    QTest::newRow("ours already") << "private" << true;
    QTest::newRow("open to others") << "open" << false;
    QTest::newRow("a link") << "link" << false;
    QTest::newRow("a file") << "file" << false;
}

void tst_VirtualSeatsServer::withoutRuntimeFolderAPrivateOne()
{
    QFETCH(QString, prepared);
    QFETCH(bool, taken);
    QTemporaryDir shared;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString expected = shared.path() + QStringLiteral("/pellora-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(expected);
    if (prepared == "private" || prepared == "open")
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
    if (prepared == "open")
        QCOMPARE(::chmod(path.constData(), 0777), 0);
    if (prepared == "link")
        QVERIFY(QFile::link(shared.path(), expected));
    if (prepared == "file")
        QVERIFY(QFile(expected).open(QIODevice::WriteOnly));
    const QString folder = TVirtualSeatsServer::ServerFolder(QString());
    qputenv("TMPDIR", oldTemp);
    QCOMPARE(folder, taken ? expected : QString());
    if (taken) {
        struct stat info
        {
        };
        QCOMPARE(::lstat(path.constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
    }
    QCOMPARE(TVirtualSeatsServer::ServerFolder("/run/user/x"), QString("/run/user/x"));
}

// A crowd of connections is turned away beyond the limit; the server keeps serving.
void tst_VirtualSeatsServer::connectionsAreLimited()
{
    TVirtualSeatsServer server(Title());
    QVERIFY(server.Listen());
    std::vector<std::unique_ptr<QLocalSocket>> crowd;
    for (int i = 0; i < TVirtualSeatsServer::MAX_CONNECTIONS + 4; ++i) {
        crowd.push_back(Connect(server));
        QVERIFY(crowd.back());
    }
    const auto closed = [&] {
        int n = 0;
        for (auto& socket : crowd)
            n += socket->state() == QLocalSocket::UnconnectedState ? 1 : 0;
        return n;
    };
    QTRY_COMPARE(closed(), 4);
    QVERIFY(server.Listening());
    QLocalSocket* first = crowd.front().get();
    first->write(QByteArray::fromHex("01 00 00 00"));
    QVERIFY(QTest::qWaitFor([&] { return first->bytesAvailable() > 0 || first->waitForReadyRead(10); }, 3000));
    QCOMPARE(first->readAll(), QByteArray::fromHex("01"));
}

QTEST_MAIN(tst_VirtualSeatsServer)
#include "tst_VirtualSeatsServer.moc"
