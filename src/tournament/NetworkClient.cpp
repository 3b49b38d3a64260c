#include "tournament/NetworkClient.h"
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <limits>

namespace {
const char* const CAPTION_CONNECT = "Connect";
const char* const CAPTION_CONNECTING = "Connecting";
const char* const CAPTION_DISCONNECT = "Disconnect";
const char* const CAPTION_DISCONNECTING = "Disconnecting";
const char* const CAPTION_UPDATE = "Update";
const char* const HELP_REQUEST_TEXT = "REQUEST FOR HELP.";
const char* const HELP_CLEARED_TEXT = "HELP REQUEST CLEARED.";
const char* const NOT_CONNECTED_TEXT = "Not Connected";
constexpr int BEEP_FREQUENCY = 2048;
constexpr int BEEP_DURATION = 500;
// Qt reads from the system no further ahead than this; the read timer drains it.
constexpr qint64 READ_BUFFER_SIZE = 64 * 1024;
constexpr qint64 FILE_CHUNK_SIZE = 64 * 1024;

QString CommandName(TCommand cmd)
{
    return QString::fromLatin1(Commands[cmd].name);
}
} // namespace

TNetworkClient::TNetworkClient(QObject* owner, QLineEdit* hostEdit, QLineEdit* quizmasterEdit, QSpinBox* roomSpin,
                               QPushButton* connectButton, QPlainTextEdit* msgMemo, QListWidget* filterList,
                               QListWidget* friendsList, QLineEdit* msgEdit, QToolButton* helpButton,
                               QLabel* helpOrMsgLabel, QLabel* networkAttachedLabel, TNetworkClientHooks* hooks)
    : QObject(owner), fHostAddress(hostEdit), fRoomNumber(roomSpin), fQuizmasterName(quizmasterEdit),
      fConnectButton(connectButton), fMsgMemo(msgMemo), fMsgFilterList(filterList), fMsgEdit(msgEdit),
      fMsgFriends(friendsList), fHelpButton(helpButton), fNetworkAttachedLabel(networkAttachedLabel),
      fHelpOrMsgLabel(helpOrMsgLabel), fHooks(hooks ? hooks : &fDefaultHooks)
{
    SetupControls();
    SetupClient();
    // The timers belong to the client, not the window, so none can fire into a freed client.
    fReadTimer = new QTimer(this);
    fReadTimer->setObjectName("fReadTimer");
    fReadTimer->setInterval(TIME_BETWEEN_READ_ATTEMPTS);
    connect(fReadTimer, &QTimer::timeout, this, &TNetworkClient::OnReadTimer);
    fKeepAliveTimer = new QTimer(this);
    fKeepAliveTimer->setObjectName("fKeepAliveTimer");
    fKeepAliveTimer->setInterval(TIME_BETWEEN_KEEPALIVES);
    connect(fKeepAliveTimer, &QTimer::timeout, this, &TNetworkClient::OnKeepAliveTimer);
    fMsgFlashTimer = new QTimer(this);
    fMsgFlashTimer->setObjectName("fMsgFlashTimer");
    fMsgFlashTimer->setInterval(MSG_FLASH_INTERVAL);
    connect(fMsgFlashTimer, &QTimer::timeout, this, &TNetworkClient::OnMsgFlashTimer);
    fReadTimer->start();
    fFlashingCount = 0;
    UpdateEnables(false);
}

TNetworkClient::~TNetworkClient()
{
    // No signal of the socket may reach this half-destroyed client.
    fClient->disconnect(this);
    fClient->abort();
    delete fClient;
}

void TNetworkClient::SetupControls()
{
    fHostAddress->setText(QString::fromLatin1(NETWORK_DEFAULT_ADDRESS));
    fQuizmasterName->clear();
    fRoomNumber->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    fRoomNumber->setValue(1);
    connect(fHostAddress, &QLineEdit::textChanged, this, &TNetworkClient::OnNetworkingEditsChange);
    connect(fQuizmasterName, &QLineEdit::textChanged, this, &TNetworkClient::OnNetworkingEditsChange);
    connect(fRoomNumber, &QSpinBox::valueChanged, this, &TNetworkClient::OnNetworkingEditsChange);
    SetButton(CAPTION_CONNECT, false);
    connect(fConnectButton, &QPushButton::clicked, this, &TNetworkClient::OnConnectButtonClick);
    fMsgMemo->setReadOnly(true);
    // Every line added and trimmed would otherwise stay in the memo's undo history for ever, and
    // lines cut by hand leave their text behind in the document: the memo drops its first line
    // itself when a line beyond the last 500 comes, and keeps no history.
    fMsgMemo->setUndoRedoEnabled(false);
    fMsgMemo->setMaximumBlockCount(MAX_MSG_LINES_TO_KEEP);
    fMsgMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fMsgMemo->clear();
    fMsgFilterList->clear();
    for (const TMessageFilterRec& rec : MessageFilters) {
        auto* item = new QListWidgetItem(QString::fromLatin1(rec.caption), fMsgFilterList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(rec.shownByDefault ? Qt::Checked : Qt::Unchecked);
    }
    OnMsgFilterChange();
    connect(fMsgFilterList, &QListWidget::itemChanged, this, &TNetworkClient::OnMsgFilterChange);
    fMsgEdit->clear();
    fMsgEdit->installEventFilter(this);
    fMsgFriends->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fMsgFriends->clear();
    fHelpButton->setCheckable(true);
    connect(fHelpButton, &QToolButton::clicked, this, &TNetworkClient::OnHelpButtonClick);
    fHelpOrMsgLabel->hide();
    fNetworkAttachedLabel->hide();
}

void TNetworkClient::SetupClient()
{
    fClient = new QTcpSocket(this);
    fClient->setReadBufferSize(READ_BUFFER_SIZE);
    // A made connection only ends the attempt: the window hears of the link at the next keep-alive tick.
    connect(fClient, &QTcpSocket::connected, this, &TNetworkClient::EndConnectAttempt);
    connect(fClient, &QTcpSocket::errorOccurred, this, [this] {
        if (fConnectAttemptActive && fClient->state() != QAbstractSocket::ConnectedState)
            EndConnectAttempt();
    });
    fConnectTimeout = new QTimer(this);
    fConnectTimeout->setObjectName("fConnectTimeout");
    fConnectTimeout->setSingleShot(true);
    fConnectTimeout->setInterval(TIME_TO_CONNECT);
    connect(fConnectTimeout, &QTimer::timeout, this, [this] {
        fClient->abort();
        EndConnectAttempt();
    });
}

QString TNetworkClient::HostAddress() const
{
    return fHostAddress->text();
}
QString TNetworkClient::QuizmasterName() const
{
    return fQuizmasterName->text();
}
qint32 TNetworkClient::RoomNumber() const
{
    return fRoomNumber->value();
}

bool TNetworkClient::ConnectedStatus()
{
    const bool connected = fClient->state() == QAbstractSocket::ConnectedState;
    fConnectState = connected ? csConnected : csDisconnected;
    return connected;
}

// ---- connecting and disconnecting

void TNetworkClient::ConnectToServer()
{
    fKeepAliveTimer->stop();
    AddLineToMemo(mfConnect, "CONNECTING to server ...", true);
    StartConnectAttempt();
    fConnectState = csConnecting;
    StartKeepAlive();
}

// An attempt still under way is left to finish (it ends within TIME_TO_CONNECT), so the
// keep-alive ticks never pile attempts onto the one socket.
void TNetworkClient::StartConnectAttempt()
{
    if (fConnectAttemptActive)
        return;
    fClient->abort();
    fLineReader.Clear();
    fConnectAttemptActive = true;
    fConnectTimeout->start();
    // The address edit is read at every attempt, so a corrected address is used at once.
    fClient->connectToHost(HostAddress().trimmed(), fServerPort);
}

// Whatever the outcome, the end of an attempt is what the window hears of it.
void TNetworkClient::EndConnectAttempt()
{
    if (!fConnectAttemptActive)
        return;
    fConnectAttemptActive = false;
    fConnectTimeout->stop();
    UpdateGUI(guiConnecting);
}

void TNetworkClient::UpdateGUI(TGuiUpdate kind, const QString& text)
{
    Q_UNUSED(text);
    if (kind == guiConnecting) {
        SetButton(CAPTION_CONNECTING, false);
        StartKeepAlive();
    }
}

void TNetworkClient::DisconnectFromServer()
{
    AddLineToMemo(mfConnect, "DISCONNECTING from server ...", true);
    SetButton(CAPTION_DISCONNECTING, false);
    fKeepAliveTimer->stop();
    CloseConnection();
}

// Closing also cancels an attempt under way, so that its end cannot restart the keep-alive
// and undo the disconnect. The disconnection is always reported, so the button never stays
// at "Disconnecting" when there was no link left to close.
void TNetworkClient::CloseConnection()
{
    fConnectAttemptActive = false;
    fConnectTimeout->stop();
    if (fClient->state() == QAbstractSocket::ConnectedState)
        fClient->flush();
    fClient->abort();
    fLineReader.Clear();
    ++fCloseCount;
    OnClientDisconnected();
}

void TNetworkClient::OnClientDisconnected()
{
    AddLineToMemo(mfConnect, "DISCONNECTED from server.", true);
    SetButton(CAPTION_CONNECT, true);
    UpdateEnables(false);
}

void TNetworkClient::OnKeepAliveTimer()
{
    const bool connected = fClient->state() == QAbstractSocket::ConnectedState;
    switch (fConnectState) {
    case csConnecting:
        if (!connected) {
            StartConnectAttempt();
            return;
        }
        SendCommandAndMessage(cmdRoomAndQuizMaster, QString());
        AddLineToMemo(mfConnect, "CONNECTED to server.", true);
        SetButton(CAPTION_DISCONNECT, true);
        UpdateEnables(true);
        fConnectState = csConnected;
        return;
    case csConnected:
        if (connected) {
            SendCommandAndMessage(cmdKeepAlive, QString());
            return;
        }
        AddLineToMemo(mfConnect, "DISCONNECTED from server.", true);
        UpdateEnables(false);
        ConnectToServer();
        return;
    case csDisconnected: return;
    }
}

void TNetworkClient::StartKeepAlive()
{
    if (!fKeepAliveTimer->isActive())
        fKeepAliveTimer->start();
}

// ---- controls

void TNetworkClient::SetButton(const QString& caption, bool enabled)
{
    fConnectButton->setText(caption);
    fConnectButton->setEnabled(enabled);
}

void TNetworkClient::OnConnectButtonClick()
{
    if (fConnectButton->text() == CAPTION_CONNECT)
        ConnectToServer();
    else
        DisconnectFromServer();
}

void TNetworkClient::OnNetworkingEditsChange()
{
    if (fConnectButton->isEnabled() || QuizmasterName().isEmpty())
        return;
    if (fClient->state() == QAbstractSocket::ConnectedState) {
        DisconnectFromServer();
        fConnectButton->setText(CAPTION_UPDATE);
    } else {
        fConnectButton->setText(CAPTION_CONNECT);
    }
    fConnectButton->setEnabled(true);
}

bool TNetworkClient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fMsgEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnMsgEditKeyDown();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TNetworkClient::OnMsgEditKeyDown()
{
    if (fMsgFriends->selectedItems().isEmpty())
        return;
    const QString text = fMsgEdit->text();
    SendCommandAndMessage(cmdMessage, text);
    AddLineToMemo(mfMessage, "ME: " + text, false);
    fMsgEdit->clear();
}

void TNetworkClient::OnHelpButtonClick()
{
    if (fHelpButton->isChecked())
        SendCommandAndMessage(cmdHelp, HELP_REQUEST_TEXT);
    else
        SendCommandAndMessage(cmdHelpClr, HELP_CLEARED_TEXT);
}

void TNetworkClient::OnMsgFilterChange()
{
    fMsgFilter.clear();
    for (int i = 0; i < fMsgFilterList->count() && i < MESSAGE_FILTER_COUNT; ++i)
        if (fMsgFilterList->item(i)->checkState() == Qt::Checked)
            fMsgFilter.insert(MessageFilters[i].kind);
}

void TNetworkClient::UpdateEnables(bool enabled)
{
    fMsgEdit->setEnabled(enabled);
    fMsgFriends->setEnabled(enabled);
    fNetworkAttachedLabel->setVisible(enabled);
    fHelpButton->setVisible(enabled);
    fHelpOrMsgLabel->setVisible(enabled && !fHelpOrMsgLabel->text().isEmpty());
}

// ---- memo

void TNetworkClient::AddLineToMemo(TMessageFilter filter, const QString& text, bool withTime)
{
    if (fMsgFilter.contains(filter))
        fMsgMemo->appendPlainText(withTime ? QTime::currentTime().toString("H:mm:ss") + ' ' + text : text);
    fMsgMemo->verticalScrollBar()->setValue(fMsgMemo->verticalScrollBar()->maximum());
}

// ---- sending

void TNetworkClient::SendLine(const QString& line)
{
    if (fClient->state() != QAbstractSocket::ConnectedState) {
        AddLineToMemo(mfError, NOT_CONNECTED_TEXT, true);
        return;
    }
    if (fClient->write(EncodeNetworkLine(line)) < 0)
        AddLineToMemo(mfError, fClient->errorString(), true);
}

QString TNetworkClient::SelectedRoomsText() const
{
    QString rooms;
    for (int i = 0; i < fMsgFriends->count(); ++i) {
        const QListWidgetItem* item = fMsgFriends->item(i);
        const std::optional<qint32> room = RoomFromFriend(item->text());
        if (item->isSelected() && room)
            rooms += QString::number(*room) + COMMAND_DELIMITER;
    }
    return rooms;
}

void TNetworkClient::SendCommandAndMessage(TCommand cmd, const QString& text)
{
    const QString head = QChar(Commands[cmd].character) + QString(COMMAND_DELIMITER);
    switch (cmd) {
    case cmdRoomAndQuizMaster:
        SendLine(head + QString::number(RoomNumber()) + COMMAND_DELIMITER + QuizmasterName() + COMMAND_DELIMITER);
        return;
    case cmdMessage: SendLine(head + SelectedRoomsText() + text); return;
    case cmdHelp:
    case cmdHelpClr: SendLine(head + text); return;
    case cmdKeepAlive:
        if (fClient->state() != QAbstractSocket::ConnectedState)
            return;
        SendLine(head);
        AddLineToMemo(mfFlow, CommandName(cmdKeepAlive) + " sent.", true);
        return;
    case cmdNonCommand: AddLineToMemo(mfGeneral, text, true); return;
    default: return;
    }
}

void TNetworkClient::SendFileToServer(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (fClient->state() != QAbstractSocket::ConnectedState || !info.isFile())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        AddLineToMemo(mfError, file.errorString(), true);
        return;
    }
    SendLine(QString(QChar(Commands[cmdFileTransfer].character)));
    SendLine(info.fileName());
    SendLine(QString::number(file.size()));
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(FILE_CHUNK_SIZE);
        if (chunk.isEmpty() || fClient->write(chunk) < 0) {
            AddLineToMemo(mfError, chunk.isEmpty() ? file.errorString() : fClient->errorString(), true);
            return;
        }
    }
}

// ---- reading

void TNetworkClient::OnReadTimer()
{
    fReadTimer->stop();
    // Lines that arrived before the server closed are still read, as they were received. A
    // flooding server is read at a bounded pace: what is left waits in the socket, whose buffer
    // is bounded too, so that the window stays responsive.
    const quint32 closeCount = fCloseCount;
    for (qint32 handled = 0; handled < MAX_LINES_PER_READ && closeCount == fCloseCount;) {
        QByteArray line;
        const TRoomLineReader::TLineKind kind = fLineReader.Next(line);
        if (kind == TRoomLineReader::lkNone) {
            if (fClient->bytesAvailable() <= 0)
                break;
            fLineReader.Append(fClient->read(READ_BUFFER_SIZE));
            continue;
        }
        ++handled;
        if (kind == TRoomLineReader::lkTooLong)
            ReportReadFailure(
                QString("Line from the server longer than %1 characters dropped.").arg(MAX_NETWORK_LINE_LENGTH));
        else
            ProcessLine(line);
    }
    fReadTimer->start();
}

void TNetworkClient::ProcessLine(const QByteArray& bytes)
{
    TCommand cmd = cmdNonCommand;
    QString message;
    QStringList fields;
    DigestCommandAndMessage(DecodeNetworkLine(bytes), cmd, message, fields);
    ProcessCommandAndMessage(cmd, message, fields);
}

void TNetworkClient::ReportReadFailure(const QString& text)
{
    AddLineToMemo(mfError, text, true);
}

void TNetworkClient::ProcessCommandAndMessage(TCommand cmd, const QString& message, const QStringList& fields)
{
    switch (cmd) {
    case cmdMessage:
    case cmdSvrMsg: ProcessMessage(cmd, message, fields); return;
    case cmdFriends: ProcessFriends(fields); return;
    case cmdHelp: ProcessHelp(fields); return;
    case cmdHelpClr: ProcessHelpCleared(); return;
    case cmdKeepAliveACK: AddLineToMemo(mfFlow, CommandName(cmdKeepAliveACK) + " received.", true); return;
    case cmdRoomInUse: ProcessRoomInUse(); return;
    case cmdError: ProcessError(message); return;
    case cmdNonCommand: AddLineToMemo(mfGeneral, message, true); return;
    default: return;
    }
}

void TNetworkClient::ProcessMessage(TCommand cmd, const QString& message, const QStringList& fields)
{
    AddLineToMemo(mfMessage, message, false);
    ShowIndicator(MSG_FLASH_CHAR, COLOR_MSG);
    StartFlashing(MSG_FLASH_TIMES);
    if (cmd != cmdMessage || !fMsgFriends->selectedItems().isEmpty())
        return;
    // With nobody chosen, the sender becomes the one a reply goes to.
    if (fields.isEmpty()) {
        ReportReadFailure("Message from the server without the sender's room.");
        return;
    }
    const std::optional<qint32> room = RoomFromField(fields.first());
    if (!room) {
        ReportReadFailure(QString("'%1' is not a valid integer value").arg(fields.first()));
        return;
    }
    SelectFriendsOfRoom(*room);
}

void TNetworkClient::SelectFriendsOfRoom(qint32 room)
{
    for (int i = 0; i < fMsgFriends->count(); ++i)
        if (RoomFromFriend(fMsgFriends->item(i)->text()) == room)
            fMsgFriends->item(i)->setSelected(true);
}

// The whole list is checked before any of it is shown, so a bad entry leaves the old list.
void TNetworkClient::ProcessFriends(const QStringList& fields)
{
    QStringList others;
    for (const QString& entry : fields) {
        const std::optional<qint32> room = RoomFromFriend(entry);
        if (!room) {
            ReportReadFailure(QString("'%1' is not a valid friend entry").arg(entry));
            return;
        }
        if (*room != RoomNumber())
            others.append(entry);
    }
    fMsgFriends->clear();
    fMsgFriends->addItems(others);
}

void TNetworkClient::ProcessHelp(const QStringList& fields)
{
    const std::optional<qint32> room = fields.isEmpty() ? std::nullopt : RoomFromField(fields.first());
    if (!room) {
        ReportReadFailure(QString("'%1' is not a valid integer value").arg(fields.value(0)));
        return;
    }
    fHelpRoom = *room;
    fHelpOrMsgLabel->setProperty("tag", fHelpRoom);
    ShowIndicator(QString::number(fHelpRoom), COLOR_ALERT);
    StartFlashing(ALERT_FLASH_TIMES);
}

void TNetworkClient::ProcessHelpCleared()
{
    if (fHelpOrMsgLabel->text() != MSG_FLASH_CHAR)
        fHelpOrMsgLabel->clear();
    fHelpRoom = 0;
    fHelpOrMsgLabel->setProperty("tag", 0);
    fMsgFlashTimer->stop();
    fFlashingCount = 0;
    fHelpOrMsgLabel->hide();
}

void TNetworkClient::ProcessRoomInUse()
{
    fHooks->Beep(BEEP_FREQUENCY, BEEP_DURATION);
    AddLineToMemo(mfConnect, "Room already in use. Please change.", true);
    SetButton(CAPTION_DISCONNECTING, false);
    fKeepAliveTimer->stop();
    CloseConnection();
}

void TNetworkClient::ProcessError(const QString& message)
{
    AddLineToMemo(mfError, message, true);
    DisconnectFromServer();
    SetButton(CAPTION_UPDATE, true);
    UpdateEnables(false);
    fHooks->Beep(BEEP_FREQUENCY, BEEP_DURATION);
}

// ---- indicator

void TNetworkClient::ShowIndicator(const QString& text, TColor color)
{
    fHelpOrMsgLabel->setText(text);
    QPalette palette = fHelpOrMsgLabel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(ColorToRgb(color)));
    fHelpOrMsgLabel->setPalette(palette);
    fHelpOrMsgLabel->setAutoFillBackground(true);
    fHelpOrMsgLabel->show();
}

void TNetworkClient::StartFlashing(int times)
{
    fFlashingCount = times;
    fMsgFlashTimer->start();
}

void TNetworkClient::OnMsgFlashTimer()
{
    --fFlashingCount;
    if (fFlashingCount > 0) {
        fHelpOrMsgLabel->setVisible(fHelpOrMsgLabel->isHidden());
        return;
    }
    fMsgFlashTimer->stop();
    // A help request outlasts the flashing of a message that came after it.
    if (fHelpRoom > 0)
        ShowIndicator(QString::number(fHelpRoom), COLOR_ALERT);
}
