#include "tournament/NetworkClient.h"
#include "tournament/RoomLineReader.h"
#include "tournament/RoomMessage.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

// Plays the room server on 127.0.0.1: takes one client at a time and keeps what it sent.
class TRoomServer
{
public:
    bool Listen(quint16 port = 0)
    {
        if (!fServer.listen(QHostAddress::LocalHost, port))
            return false;
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket* socket = fServer.nextPendingConnection()) {
                fPeer = socket;
                ++fConnections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { fReceived += socket->readAll(); });
            }
        });
        return true;
    }
    quint16 Port() const { return fServer.serverPort(); }
    bool HasPeer() const { return fPeer && fPeer->state() == QAbstractSocket::ConnectedState; }
    int Connections() const { return fConnections; }
    void Send(const QByteArray& bytes)
    {
        fPeer->write(bytes);
        fPeer->flush();
    }
    void DropPeer()
    {
        if (fPeer)
            fPeer->disconnectFromHost();
    }
    void Close()
    {
        fServer.close();
        DropPeer();
    }
    QByteArray TakeReceived() { return std::exchange(fReceived, QByteArray()); }
    const QByteArray& Received() const { return fReceived; }

private:
    QTcpServer fServer;
    QPointer<QTcpSocket> fPeer;
    QByteArray fReceived;
    int fConnections = 0;
};

class TRecordingHooks : public TNetworkClientHooks
{
public:
    void Beep(int frequency, int duration) override
    {
        ++fBeeps;
        fFrequency = frequency;
        fDuration = duration;
    }
    int fBeeps = 0;
    int fFrequency = 0;
    int fDuration = 0;
};

// Waits for the server to have the bytes, then takes them. (QTRY_COMPARE would take them twice.)
#define EXPECT_RECEIVED(expected)                                                                                      \
    do {                                                                                                               \
        const QByteArray wanted(expected);                                                                             \
        QTRY_VERIFY(fServer->Received().size() >= wanted.size());                                                      \
        QCOMPARE(fServer->TakeReceived(), wanted);                                                                     \
    } while (false)

static const QRegularExpression TIMED_LINE(R"(^\d{1,2}:\d\d:\d\d (.*)$)");

class tst_NetworkClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void digest_data();
    void digest();
    void roomFromFriend_data();
    void roomFromFriend();
    void lineBytes();
    void lineReader();

    void creation();
    void editsEnableConnect();
    void connectRegistersRoom();
    void keepAlivePings();
    void messageSelectsSender();
    void receivedLines();
    void flowLinesFollowFilter();
    void helpRequestAndClear();
    void helpOutlastsMessageFlash();
    void roomInUse();
    void errorLine();
    void sendMessageToSelected();
    void helpButtonSends();
    void userDisconnect();
    void disconnectCancelsAttempt();
    void ticksDuringAttemptKeepIt();
    void sendFile();
    void serverGoneAndBack();
    void serverDownThenUp();
    void malformedFields_data();
    void malformedFields();
    void garbageAndOverlongLines();
    void memoKeepsLast500();
    void floodKeepsMemoryAndWindowBounded();
    void destroyWhileConnected();
    void windowFreesClient();

private:
    void Connect();
    QStringList MemoLines() const;
    QString LastMemoLine() const { return MemoLines().value(MemoLines().size() - 1); }
    QTcpSocket* Socket() const { return fClient->findChild<QTcpSocket*>(); }
    QTimer* Timer(const char* name) const { return fClient->findChild<QTimer*>(name); }
    bool Shown(const QWidget* w) const { return !w->isHidden(); }

    std::unique_ptr<QWidget> fWindow;
    QLineEdit* fHost = nullptr;
    QLineEdit* fQuizmaster = nullptr;
    QSpinBox* fRoom = nullptr;
    QPushButton* fButton = nullptr;
    QPlainTextEdit* fMemo = nullptr;
    QListWidget* fFilters = nullptr;
    QListWidget* fFriends = nullptr;
    QLineEdit* fMsgEdit = nullptr;
    QToolButton* fHelp = nullptr;
    QLabel* fIndicator = nullptr;
    QLabel* fNetworkLabel = nullptr;
    TRecordingHooks fHooks;
    std::unique_ptr<TNetworkClient> fClient;
    std::unique_ptr<TRoomServer> fServer;
};

void tst_NetworkClient::init()
{
    fWindow = std::make_unique<QWidget>();
    fHost = new QLineEdit(fWindow.get());
    fQuizmaster = new QLineEdit(fWindow.get());
    fRoom = new QSpinBox(fWindow.get());
    fButton = new QPushButton(fWindow.get());
    fMemo = new QPlainTextEdit(fWindow.get());
    fFilters = new QListWidget(fWindow.get());
    fFriends = new QListWidget(fWindow.get());
    fMsgEdit = new QLineEdit(fWindow.get());
    fHelp = new QToolButton(fWindow.get());
    fIndicator = new QLabel(fWindow.get());
    fNetworkLabel = new QLabel(fWindow.get());
    fHooks = TRecordingHooks();
    fClient = std::make_unique<TNetworkClient>(fWindow.get(), fHost, fQuizmaster, fRoom, fButton, fMemo, fFilters,
                                               fFriends, fMsgEdit, fHelp, fIndicator, fNetworkLabel, &fHooks);
    fServer = std::make_unique<TRoomServer>();
    QVERIFY(fServer->Listen());
    // Only ever the local test server.
    fHost->setText("127.0.0.1");
    fClient->SetServerPort(fServer->Port());
}

void tst_NetworkClient::cleanup()
{
    fClient.reset();
    fServer.reset();
    fWindow.reset();
}

QStringList tst_NetworkClient::MemoLines() const
{
    QStringList lines;
    if (fMemo->document()->isEmpty())
        return lines;
    for (QTextBlock b = fMemo->document()->firstBlock(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

// Connected and registered as room 5, quizmaster Anna.
void tst_NetworkClient::Connect()
{
    fRoom->setValue(5);
    fQuizmaster->setText("Anna");
    QCOMPARE(fButton->text(), QString("Connect"));
    fButton->click();
    QTRY_VERIFY(fServer->HasPeer());
    QTRY_COMPARE(fButton->text(), QString("Connecting"));
    QVERIFY(!fButton->isEnabled());
    QCOMPARE(fClient->ConnectState(), csConnecting);
    fClient->OnKeepAliveTimer();
    QCOMPARE(fClient->ConnectState(), csConnected);
    EXPECT_RECEIVED(QByteArray("R~5~Anna~\r\n"));
}

// ---- the line format

void tst_NetworkClient::digest_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("message with an empty field") << "M~3~~Hello" << int(cmdMessage) << "Hello" << QStringList{"3", ""};
    QTest::newRow("friends") << "F~Alpha (1)~Beta (5)~" << int(cmdFriends) << ""
                             << QStringList{"Alpha (1)", "Beta (5)"};
    QTest::newRow("no command") << "welcome all" << int(cmdNonCommand) << "welcome all" << QStringList{};
    QTest::newRow("no command with delimiters") << "x~1~2" << int(cmdNonCommand) << "x~1~2" << QStringList{};
    QTest::newRow("empty") << "" << int(cmdNonCommand) << "" << QStringList{};
    QTest::newRow("delimiter first") << "~~" << int(cmdNonCommand) << "~~" << QStringList{};
    QTest::newRow("ack") << "k~" << int(cmdKeepAliveACK) << "" << QStringList{};
    QTest::newRow("command only") << "E" << int(cmdError) << "" << QStringList{};
    QTest::newRow("no fields") << "E~room taken" << int(cmdError) << "room taken" << QStringList{};
    QTest::newRow("one empty field") << "M~~hi" << int(cmdMessage) << "hi" << QStringList{""};
    QTest::newRow("second character unread") << "Sx3~hi" << int(cmdSvrMsg) << "hi" << QStringList{"3"};
    QTest::newRow("tilde in the message") << "M~2~a~b~c" << int(cmdMessage) << "c" << QStringList{"2", "a", "b"};
    QTest::newRow("case of h") << "h~" << int(cmdHelpClr) << "" << QStringList{};
    QTest::newRow("help") << "H~7~" << int(cmdHelp) << "" << QStringList{"7"};
    QTest::newRow("room in use") << "r~" << int(cmdRoomInUse) << "" << QStringList{};
    QTest::newRow("question mark") << "?~x" << int(cmdNonCommand) << "?~x" << QStringList{};
}

void tst_NetworkClient::digest()
{
    QFETCH(QString, line);
    QFETCH(int, cmd);
    QFETCH(QString, message);
    QFETCH(QStringList, fields);
    TCommand gotCmd = cmdRoomAndQuizMaster;
    QString gotMessage = "old";
    QStringList gotFields{"old"};
    DigestCommandAndMessage(line, gotCmd, gotMessage, gotFields);
    QCOMPARE(int(gotCmd), cmd);
    QCOMPARE(gotMessage, message);
    QCOMPARE(gotFields, fields);
}

void tst_NetworkClient::roomFromFriend_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("room"); // -1: not an entry
    QTest::newRow("plain") << "Alpha (1)" << 1;
    QTest::newRow("blanks") << "Beta ( 12 )" << 12;
    QTest::newRow("brackets in the label") << "John (JJ) (3)" << 3;
    QTest::newRow("label empty") << "(5)" << 5;
    QTest::newRow("no brackets") << "Alpha" << -1;
    QTest::newRow("not a number") << "Alpha (x)" << -1;
    QTest::newRow("unclosed") << "Alpha (12" << -1;
    QTest::newRow("empty room") << "Alpha ()" << -1;
    QTest::newRow("too large") << "Alpha (99999999999)" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_NetworkClient::roomFromFriend()
{
    QFETCH(QString, entry);
    QFETCH(int, room);
    const std::optional<qint32> got = RoomFromFriend(entry);
    QCOMPARE(got.has_value(), room >= 0);
    if (got)
        QCOMPARE(*got, room);
}

void tst_NetworkClient::lineBytes()
{
    QCOMPARE(EncodeNetworkLine("R~5~Zo\u00eb~"), QByteArray("R~5~Zo?~\r\n"));
    QCOMPARE(EncodeNetworkLine(QString::fromUtf8("M~1~\xF0\x9F\x98\x80!")), QByteArray("M~1~?!\r\n"));
    QCOMPARE(EncodeNetworkLine(""), QByteArray("\r\n"));
    QCOMPARE(DecodeNetworkLine(QByteArray("S~caf\xc3\xa9\r")), QString("S~caf??"));
    QCOMPARE(DecodeNetworkLine(QByteArray("a\0b\rc\td", 7)), QString("a?b?c\td"));
}

void tst_NetworkClient::lineReader()
{
    TRoomLineReader reader(8);
    QByteArray line;
    reader.Append("k~\r\nwel");
    QCOMPARE(reader.Next(line), TRoomLineReader::lkLine);
    QCOMPARE(line, QByteArray("k~\r"));
    QCOMPARE(reader.Next(line), TRoomLineReader::lkNone); // a partial line waits
    reader.Append("come\n");
    QCOMPARE(reader.Next(line), TRoomLineReader::lkLine);
    QCOMPARE(line, QByteArray("welcome"));
    reader.Append("12345678\r\n"); // at the bound, with its CR
    QCOMPARE(reader.Next(line), TRoomLineReader::lkLine);
    QCOMPARE(line, QByteArray("12345678\r"));
    // An endless line is reported once and never held.
    for (int i = 0; i < 100; ++i) {
        reader.Append("xxxxxxxxxxxx");
        QCOMPARE(reader.Next(line), i == 0 ? TRoomLineReader::lkTooLong : TRoomLineReader::lkNone);
        QVERIFY(reader.Pending() <= 12);
    }
    reader.Append("xx\nS~ok\n");
    QCOMPARE(reader.Next(line), TRoomLineReader::lkLine);
    QCOMPARE(line, QByteArray("S~ok"));
    reader.Append("123456789\nk~\n"); // too long but whole in one piece
    QCOMPARE(reader.Next(line), TRoomLineReader::lkTooLong);
    QCOMPARE(reader.Next(line), TRoomLineReader::lkLine);
    QCOMPARE(line, QByteArray("k~"));
}

// ---- the client and its controls

void tst_NetworkClient::creation()
{
    TRoomServer unused;
    QWidget window;
    auto* host = new QLineEdit("old", &window);
    auto* qm = new QLineEdit("old", &window);
    auto* room = new QSpinBox(&window);
    auto* button = new QPushButton(&window);
    auto* memo = new QPlainTextEdit("old", &window);
    auto* filters = new QListWidget(&window);
    auto* friends = new QListWidget(&window);
    auto* msg = new QLineEdit("old", &window);
    auto* help = new QToolButton(&window);
    auto* indicator = new QLabel(&window);
    auto* network = new QLabel(&window);
    friends->addItem("old (2)");
    TNetworkClient client(&window, host, qm, room, button, memo, filters, friends, msg, help, indicator, network);
    QCOMPARE(host->text(), QString(NETWORK_DEFAULT_ADDRESS));
    QVERIFY(qm->text().isEmpty());
    QCOMPARE(room->value(), 1);
    QCOMPARE(button->text(), QString("Connect"));
    QVERIFY(!button->isEnabled());
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(filters->count(), 5);
    const QStringList captions{"Messages", "General", "Connect", "Flow Control", "Error"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(filters->item(i)->text(), captions[i]);
        QCOMPARE(filters->item(i)->checkState(), i == 3 ? Qt::Unchecked : Qt::Checked);
    }
    QVERIFY(msg->text().isEmpty());
    QCOMPARE(friends->count(), 0);
    QVERIFY(!msg->isEnabled());
    QVERIFY(!friends->isEnabled());
    QVERIFY(help->isHidden());
    QVERIFY(indicator->isHidden());
    QVERIFY(network->isHidden());
    QCOMPARE(client.ConnectState(), csDisconnected);
    QCOMPARE(client.ServerPort(), quint16(6000));
    QVERIFY(client.findChild<QTimer*>("fReadTimer")->isActive());
    QCOMPARE(client.findChild<QTimer*>("fReadTimer")->interval(), 100);
    QVERIFY(!client.findChild<QTimer*>("fKeepAliveTimer")->isActive());
    QCOMPARE(client.findChild<QTimer*>("fKeepAliveTimer")->interval(), 2000);
    QCOMPARE(client.findChild<QTimer*>("fMsgFlashTimer")->interval(), 750);
    QVERIFY(!client.ConnectedStatus());
}

void tst_NetworkClient::editsEnableConnect()
{
    fHost->clear();
    fHost->setText("127.0.0.1");
    QVERIFY(!fButton->isEnabled()); // no quizmaster name yet
    fQuizmaster->setText("Anna");
    QVERIFY(fButton->isEnabled());
    QCOMPARE(fButton->text(), QString("Connect"));
    QVERIFY(MemoLines().isEmpty());
}

void tst_NetworkClient::connectRegistersRoom()
{
    Connect();
    const QStringList lines = MemoLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(TIMED_LINE.match(lines[0]).hasMatch());
    QCOMPARE(TIMED_LINE.match(lines[0]).captured(1), QString("CONNECTING to server ..."));
    QCOMPARE(TIMED_LINE.match(lines[1]).captured(1), QString("CONNECTED to server."));
    QCOMPARE(fButton->text(), QString("Disconnect"));
    QVERIFY(fButton->isEnabled());
    QVERIFY(fMsgEdit->isEnabled());
    QVERIFY(fFriends->isEnabled());
    QVERIFY(Shown(fNetworkLabel));
    QVERIFY(Shown(fHelp));
    QVERIFY(fIndicator->isHidden()); // nothing to show yet
    QVERIFY(Timer("fKeepAliveTimer")->isActive());
    QVERIFY(fClient->ConnectedStatus());
}

void tst_NetworkClient::keepAlivePings()
{
    Connect();
    fClient->OnKeepAliveTimer();
    EXPECT_RECEIVED(QByteArray("K~\r\n"));
    QCOMPARE(MemoLines().size(), 2); // Flow Control is off by default
    fFilters->item(3)->setCheckState(Qt::Checked);
    fClient->OnKeepAliveTimer();
    QCOMPARE(TIMED_LINE.match(LastMemoLine()).captured(1), QString("PING sent."));
    EXPECT_RECEIVED(QByteArray("K~\r\n"));
}

void tst_NetworkClient::messageSelectsSender()
{
    Connect();
    fServer->Send("F~Alpha (1)~Charlie (3)~Delta (3)~\r\n");
    QTRY_COMPARE(fFriends->count(), 3);
    fServer->Send("M~3~~Hello\r\n");
    QTRY_COMPARE(LastMemoLine(), QString("Hello")); // no time on messages
    QCOMPARE(fIndicator->text(), QString("M"));
    QVERIFY(Shown(fIndicator));
    QCOMPARE(fIndicator->palette().color(QPalette::Window).rgba(), ColorToRgb(COLOR_MSG));
    QVERIFY(Timer("fMsgFlashTimer")->isActive());
    QVERIFY(!fFriends->item(0)->isSelected());
    QVERIFY(fFriends->item(1)->isSelected());
    QVERIFY(fFriends->item(2)->isSelected());
    // With a friend chosen, a message from another room leaves the choice alone.
    fServer->Send("M~1~~Hi again\r\n");
    QTRY_COMPARE(LastMemoLine(), QString("Hi again"));
    QVERIFY(!fFriends->item(0)->isSelected());
    QVERIFY(fFriends->item(1)->isSelected());
}

void tst_NetworkClient::receivedLines()
{
    Connect();
    fServer->Send("F~Alpha (1)~Beta (5)~\nwelcome all\r\nS~from the server\n");
    QTRY_COMPARE(LastMemoLine(), QString("from the server"));
    QCOMPARE(fFriends->count(), 1);
    QCOMPARE(fFriends->item(0)->text(), QString("Alpha (1)"));
    const QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 2)).captured(1), QString("welcome all"));
    QCOMPARE(fIndicator->text(), QString("M"));
    // A tilde in a message is taken for a field end.
    fServer->Send("M~1~see you ~ later\r\n");
    QTRY_COMPARE(LastMemoLine(), QString(" later"));
    // A line without its end waits for it.
    fServer->Send("S~first ha");
    QTest::qWait(250);
    QCOMPARE(LastMemoLine(), QString(" later"));
    fServer->Send("lf\r\n");
    QTRY_COMPARE(LastMemoLine(), QString("first half"));
    // Unchecked filters keep lines out of the memo.
    fFilters->item(0)->setCheckState(Qt::Unchecked);
    fServer->Send("S~hidden\r\nwelcome again\r\n");
    QTRY_VERIFY(LastMemoLine().endsWith("welcome again"));
    QVERIFY(!fMemo->toPlainText().contains("hidden"));
}

void tst_NetworkClient::flowLinesFollowFilter()
{
    Connect();
    fServer->Send("k~\r\nwelcome\r\n");
    QTRY_VERIFY(LastMemoLine().endsWith("welcome"));
    QVERIFY(!fMemo->toPlainText().contains("ACK"));
    fFilters->item(3)->setCheckState(Qt::Checked);
    fServer->Send("k~\r\n");
    QTRY_COMPARE(TIMED_LINE.match(LastMemoLine()).captured(1), QString("ACK received."));
}

void tst_NetworkClient::helpRequestAndClear()
{
    Connect();
    fServer->Send("H~7~\r\n");
    QTRY_COMPARE(fIndicator->text(), QString("7"));
    QCOMPARE(fClient->HelpRequestRoom(), 7);
    QCOMPARE(fIndicator->property("tag").toInt(), 7);
    QCOMPARE(fIndicator->palette().color(QPalette::Window).rgba(), ColorToRgb(COLOR_ALERT));
    QVERIFY(Shown(fIndicator));
    QVERIFY(Timer("fMsgFlashTimer")->isActive());
    fClient->OnMsgFlashTimer();
    QVERIFY(fIndicator->isHidden()); // flashing
    fServer->Send("h~\r\n");
    QTRY_COMPARE(fClient->HelpRequestRoom(), 0);
    QVERIFY(fIndicator->text().isEmpty());
    QVERIFY(fIndicator->isHidden());
    QVERIFY(!Timer("fMsgFlashTimer")->isActive());
    // A cleared request leaves an "M" in place.
    fServer->Send("M~1~hi\r\nh~\r\n");
    QTRY_COMPARE(LastMemoLine(), QString("hi"));
    QVERIFY(fIndicator->isHidden());
    QCOMPARE(fIndicator->text(), QString("M"));
}

void tst_NetworkClient::helpOutlastsMessageFlash()
{
    Connect();
    fServer->Send("M~2~hi\r\n");
    QTRY_COMPARE(fIndicator->text(), QString("M"));
    fClient->OnMsgFlashTimer();
    fClient->OnMsgFlashTimer();
    fServer->Send("H~4~\r\n");
    QTRY_COMPARE(fClient->HelpRequestRoom(), 4);
    fServer->Send("M~2~again\r\n");
    QTRY_COMPARE(fIndicator->text(), QString("M"));
    for (int tick = 1; tick <= 4; ++tick) {
        fClient->OnMsgFlashTimer();
        QCOMPARE(fIndicator->isHidden(), tick % 2 == 1); // four toggles
    }
    QVERIFY(Timer("fMsgFlashTimer")->isActive());
    fClient->OnMsgFlashTimer();
    QVERIFY(!Timer("fMsgFlashTimer")->isActive());
    QVERIFY(Shown(fIndicator));
    QCOMPARE(fIndicator->text(), QString("4"));
    QCOMPARE(fIndicator->palette().color(QPalette::Window).rgba(), ColorToRgb(COLOR_ALERT));
}

void tst_NetworkClient::roomInUse()
{
    Connect();
    fServer->Send("r~\r\nS~after the close\r\n");
    QTRY_COMPARE(fButton->text(), QString("Connect"));
    QVERIFY(fButton->isEnabled());
    QCOMPARE(fHooks.fBeeps, 1);
    QCOMPARE(fHooks.fFrequency, 2048);
    QCOMPARE(fHooks.fDuration, 500);
    QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 2)).captured(1),
             QString("Room already in use. Please change."));
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 1)).captured(1), QString("DISCONNECTED from server."));
    QVERIFY(!fMemo->toPlainText().contains("after the close"));
    QVERIFY(!Timer("fKeepAliveTimer")->isActive());
    QVERIFY(!fMsgEdit->isEnabled());
    QVERIFY(fNetworkLabel->isHidden());
    QTRY_VERIFY(!fServer->HasPeer());
}

void tst_NetworkClient::errorLine()
{
    Connect();
    fServer->Send("E~Server full\r\n");
    QTRY_COMPARE(fHooks.fBeeps, 1);
    QCOMPARE(fButton->text(), QString("Update"));
    QVERIFY(fButton->isEnabled());
    const QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(2)).captured(1), QString("Server full"));
    QCOMPARE(TIMED_LINE.match(lines.value(3)).captured(1), QString("DISCONNECTING from server ..."));
    QCOMPARE(TIMED_LINE.match(lines.value(4)).captured(1), QString("DISCONNECTED from server."));
    QVERIFY(!Timer("fKeepAliveTimer")->isActive());
    QVERIFY(fHelp->isHidden());
    QTRY_VERIFY(!fServer->HasPeer());
    // "Update" finishes the disconnect and offers Connect again.
    fButton->click();
    QCOMPARE(fButton->text(), QString("Connect"));
    QVERIFY(fButton->isEnabled());
}

void tst_NetworkClient::sendMessageToSelected()
{
    Connect();
    fServer->Send("F~Alpha (1)~Beta (2)~Gamma (3)~\r\n");
    QTRY_COMPARE(fFriends->count(), 3);
    fMsgEdit->setText("nobody to hear");
    QTest::keyClick(fMsgEdit, Qt::Key_Return);
    QCOMPARE(fMsgEdit->text(), QString("nobody to hear"));
    fFriends->item(2)->setSelected(true);
    fFriends->item(0)->setSelected(true);
    fMsgEdit->setText("Caf\u00e9 at 10");
    QTest::keyClick(fMsgEdit, Qt::Key_Enter);
    EXPECT_RECEIVED(QByteArray("M~1~3~Caf? at 10\r\n"));
    QVERIFY(fMsgEdit->text().isEmpty());
    QCOMPARE(LastMemoLine(), QString("ME: Caf\u00e9 at 10"));
}

void tst_NetworkClient::helpButtonSends()
{
    Connect();
    fHelp->click();
    EXPECT_RECEIVED(QByteArray("H~REQUEST FOR HELP.\r\n"));
    QVERIFY(fHelp->isChecked());
    fHelp->click();
    EXPECT_RECEIVED(QByteArray("h~HELP REQUEST CLEARED.\r\n"));
}

void tst_NetworkClient::userDisconnect()
{
    Connect();
    fButton->click();
    QCOMPARE(fButton->text(), QString("Connect"));
    QVERIFY(fButton->isEnabled());
    const QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(2)).captured(1), QString("DISCONNECTING from server ..."));
    QCOMPARE(TIMED_LINE.match(lines.value(3)).captured(1), QString("DISCONNECTED from server."));
    QVERIFY(!Timer("fKeepAliveTimer")->isActive());
    QTRY_VERIFY(!fServer->HasPeer());
    // Sending without a link says so under Error.
    fClient->SendCommandAndMessage(cmdHelp, "REQUEST FOR HELP.");
    QCOMPARE(TIMED_LINE.match(LastMemoLine()).captured(1), QString("Not Connected"));
}

// A disconnect while an attempt is under way cancels it: its end must not restart the keep-alive.
void tst_NetworkClient::disconnectCancelsAttempt()
{
    fQuizmaster->setText("Anna");
    fButton->click();
    QVERIFY(Timer("fKeepAliveTimer")->isActive());
    fClient->DisconnectFromServer();
    QTest::qWait(100);
    QCOMPARE(fButton->text(), QString("Connect"));
    QVERIFY(fButton->isEnabled());
    QVERIFY(!Timer("fKeepAliveTimer")->isActive());
    QVERIFY(!Timer("fConnectTimeout")->isActive()); // nothing left to end the attempt later
    QCOMPARE(Socket()->state(), QAbstractSocket::UnconnectedState);
}

// Ticks while an attempt is under way leave it alone instead of restarting it on the same socket.
void tst_NetworkClient::ticksDuringAttemptKeepIt()
{
    fQuizmaster->setText("Anna");
    fButton->click();
    for (int i = 0; i < 3; ++i)
        fClient->OnKeepAliveTimer();
    QTRY_COMPARE(fButton->text(), QString("Connecting"));
    QTRY_VERIFY(fServer->HasPeer());
    QTest::qWait(50);
    QCOMPARE(fServer->Connections(), 1);
    QCOMPARE(Socket()->state(), QAbstractSocket::ConnectedState);
}

void tst_NetworkClient::sendFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("room 5.results"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("ab\0\xff\n", 5));
    file.close();
    fClient->SendFileToServer(file.fileName()); // not connected: nothing
    QVERIFY(MemoLines().isEmpty());
    Connect();
    fClient->SendFileToServer(dir.filePath("missing"));
    fClient->SendFileToServer(file.fileName());
    EXPECT_RECEIVED(QByteArray("T\r\n"
                               "room 5.results\r\n"
                               "5\r\n"
                               "ab\0\xff\n",
                               27));
}

void tst_NetworkClient::serverGoneAndBack()
{
    Connect();
    fServer->DropPeer();
    QTRY_COMPARE(Socket()->state(), QAbstractSocket::UnconnectedState);
    fClient->OnKeepAliveTimer();
    QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(2)).captured(1), QString("DISCONNECTED from server."));
    QCOMPARE(TIMED_LINE.match(lines.value(3)).captured(1), QString("CONNECTING to server ..."));
    QVERIFY(!fMsgEdit->isEnabled());
    QVERIFY(fNetworkLabel->isHidden());
    QCOMPARE(fClient->ConnectState(), csConnecting);
    QTRY_COMPARE(fServer->Connections(), 2);
    QTRY_COMPARE(fButton->text(), QString("Connecting"));
    fClient->OnKeepAliveTimer();
    EXPECT_RECEIVED(QByteArray("R~5~Anna~\r\n"));
    QCOMPARE(fButton->text(), QString("Disconnect"));
    QVERIFY(fMsgEdit->isEnabled());
}

void tst_NetworkClient::serverDownThenUp()
{
    Connect();
    const quint16 port = fServer->Port();
    fServer->Close();
    fServer.reset();
    QTRY_COMPARE(Socket()->state(), QAbstractSocket::UnconnectedState);
    fClient->OnKeepAliveTimer();
    QTRY_COMPARE(fButton->text(), QString("Connecting")); // the refused attempt ended
    const int memoLines = int(MemoLines().size());
    fClient->OnKeepAliveTimer(); // another attempt, silently refused
    QTest::qWait(100);
    QCOMPARE(MemoLines().size(), memoLines);
    QCOMPARE(fClient->ConnectState(), csConnecting);
    fServer = std::make_unique<TRoomServer>();
    QVERIFY(fServer->Listen(port));
    // Ticks as the keep-alive timer gives them, until one finds the link.
    QTRY_VERIFY(fClient->ConnectState() == csConnected || (fClient->OnKeepAliveTimer(), false));
    QCOMPARE(fButton->text(), QString("Disconnect"));
    EXPECT_RECEIVED(QByteArray("R~5~Anna~\r\n"));
    QCOMPARE(fClient->ConnectState(), csConnected);
}

void tst_NetworkClient::malformedFields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("friend room not a number")
        << QByteArray("F~Zed (2)~Alpha (x)~") << "'Alpha (x)' is not a valid friend entry";
    QTest::newRow("friend without room") << QByteArray("F~Alpha~") << "'Alpha' is not a valid friend entry";
    QTest::newRow("friend room too large")
        << QByteArray("F~A (99999999999)~") << "'A (99999999999)' is not a valid friend entry";
    QTest::newRow("empty friend") << QByteArray("F~~") << "'' is not a valid friend entry";
    QTest::newRow("help room not a number") << QByteArray("H~abc~") << "'abc' is not a valid integer value";
    QTest::newRow("help without room") << QByteArray("H~") << "'' is not a valid integer value";
    QTest::newRow("message sender not a number") << QByteArray("M~x~hi") << "'x' is not a valid integer value";
    QTest::newRow("message without sender")
        << QByteArray("M~hi") << "Message from the server without the sender's room.";
}

// A bad line is reported under Error and changes nothing; the link and the next line go on.
void tst_NetworkClient::malformedFields()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    Connect();
    fServer->Send("F~Old (9)~\r\nH~6~\r\n");
    QTRY_COMPARE(fClient->HelpRequestRoom(), 6);
    fServer->Send(line + "\r\nwelcome\r\n");
    QTRY_VERIFY(LastMemoLine().endsWith("welcome"));
    QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 2)).captured(1), error);
    QCOMPARE(fFriends->count(), 1);
    QCOMPARE(fFriends->item(0)->text(), QString("Old (9)"));
    QCOMPARE(fClient->HelpRequestRoom(), 6);
    QVERIFY(fServer->HasPeer());
}

void tst_NetworkClient::garbageAndOverlongLines()
{
    Connect();
    QByteArray garbage("\x00\xff~\x80\x01zz", 7);
    fServer->Send(garbage + "\r\n");
    QTRY_VERIFY(LastMemoLine().endsWith("??~??zz"));
    fServer->Send(QByteArray(MAX_NETWORK_LINE_LENGTH + 1, 'M') + "\r\nS~after long\r\n");
    QTRY_COMPARE(LastMemoLine(), QString("after long"));
    QStringList lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 2)).captured(1),
             QString("Line from the server longer than 4096 characters dropped."));
    // A server that never ends its line is cut off, not buffered.
    for (int i = 0; i < 4; ++i)
        fServer->Send(QByteArray(64 * 1024, 'S'));
    fServer->Send("\nS~still here\n");
    QTRY_COMPARE(LastMemoLine(), QString("still here"));
    lines = MemoLines();
    QCOMPARE(TIMED_LINE.match(lines.value(lines.size() - 2)).captured(1),
             QString("Line from the server longer than 4096 characters dropped."));
    QVERIFY(!lines.value(lines.size() - 3).contains("longer than"));
    QVERIFY(fServer->HasPeer());
}

void tst_NetworkClient::memoKeepsLast500()
{
    for (int i = 1; i <= 501; ++i)
        fClient->AddLineToMemo(mfGeneral, QString("line %1").arg(i), false);
    QStringList lines = MemoLines();
    QCOMPARE(lines.size(), 500);
    QCOMPARE(lines.first(), QString("line 2"));
    QCOMPARE(lines.last(), QString("line 501"));
    // A filtered line still trims, one per call; a timed line carries "h:nn:ss".
    fClient->AddLineToMemo(mfFlow, "hidden", true);
    QCOMPARE(MemoLines().size(), 500);
    fClient->AddLineToMemo(mfError, "timed", true);
    QVERIFY(TIMED_LINE.match(LastMemoLine()).hasMatch());
    QCOMPARE(MemoLines().first(), QString("line 3"));
}

// A server floods the client with lines: the memo keeps no undo history of them, and each tick
// of the read timer takes a bounded number, so the window gets its turn between ticks.
void tst_NetworkClient::floodKeepsMemoryAndWindowBounded()
{
    Connect();
    fWindow->findChild<QTimer*>("fReadTimer")->stop();
    constexpr int kLines = 3000;
    QByteArray flood;
    for (int i = 1; i <= kLines; ++i)
        flood += "S~flood " + QByteArray::number(i) + "\r\n";
    fServer->Send(flood);
    auto lastNumber = [this] {
        const QString last = LastMemoLine();
        return last.contains("flood ") ? last.section(' ', -1).toInt() : 0;
    };
    int largestStep = 0;
    for (int tick = 0; tick < 2 * kLines && lastNumber() < kLines; ++tick) {
        const int before = lastNumber();
        fClient->OnReadTimer();
        largestStep = std::max(largestStep, lastNumber() - before);
        QCoreApplication::processEvents();
    }
    QCOMPARE(lastNumber(), kLines);
    QVERIFY(largestStep > 0);
    QVERIFY2(largestStep <= TNetworkClient::MAX_LINES_PER_READ, qPrintable(QString::number(largestStep)));
    QCOMPARE(MemoLines().size(), 500);
    QCOMPARE(fMemo->document()->availableUndoSteps(), 0);
}

void tst_NetworkClient::destroyWhileConnected()
{
    Connect();
    fServer->Send("S~in flight\r\n");
    fClient.reset();
    QTRY_VERIFY(!fServer->HasPeer());
    QTest::qWait(150); // no timer of the freed client may fire
}

// The window frees its children in order, so the controls go before the client it owns.
void tst_NetworkClient::windowFreesClient()
{
    Connect();
    QPointer<TNetworkClient> client = fClient.release();
    fWindow.reset();
    QVERIFY(client.isNull());
    QTRY_VERIFY(!fServer->HasPeer());
}

QTEST_MAIN(tst_NetworkClient)
#include "tst_NetworkClient.moc"
