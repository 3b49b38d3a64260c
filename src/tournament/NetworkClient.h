#pragma once
#include "tournament/NetworkClientHooks.h"
#include "tournament/RoomLineReader.h"
#include "tournament/RoomMessage.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTcpSocket;
class QTimer;
class QToolButton;

enum TConnectState : quint8 { csDisconnected, csConnecting, csConnected };
enum TGuiUpdate : quint8 { guiConnecting };

// The match program's client of the room server, bound to the Networking page of the main
// window. Everything runs on the UI thread: the connect is the socket's own asynchronous
// one, and the window learns that the link stands at the next keep-alive tick.
class TNetworkClient : public QObject
{
    Q_OBJECT
public:
    // The owner (the main window) is the client's parent. The controls stay the window's: the
    // destructor frees only the socket and the timers, so it may run after the controls are gone.
    TNetworkClient(QObject* owner, QLineEdit* hostEdit, QLineEdit* quizmasterEdit, QSpinBox* roomSpin,
                   QPushButton* connectButton, QPlainTextEdit* msgMemo, QListWidget* filterList,
                   QListWidget* friendsList, QLineEdit* msgEdit, QToolButton* helpButton, QLabel* helpOrMsgLabel,
                   QLabel* networkAttachedLabel, TNetworkClientHooks* hooks = nullptr);
    ~TNetworkClient() override;

    void ConnectToServer();
    void DisconnectFromServer();
    void SendCommandAndMessage(TCommand cmd, const QString& text);
    void ProcessCommandAndMessage(TCommand cmd, const QString& message, const QStringList& fields);
    void AddLineToMemo(TMessageFilter filter, const QString& text, bool withTime);
    void UpdateEnables(bool enabled);
    void UpdateGUI(TGuiUpdate kind, const QString& text = QString());
    void SendFileToServer(const QString& fileName);

    QString HostAddress() const;
    QString QuizmasterName() const;
    qint32 RoomNumber() const;
    bool ConnectedStatus();
    TConnectState ConnectState() const { return fConnectState; }
    qint32 HelpRequestRoom() const { return fHelpRoom; } // the indicator's tag: 0 when none
    // The port is a setting beside the address edit; NETWORK_MESSAGE_PORT unless changed.
    quint16 ServerPort() const { return fServerPort; }
    void SetServerPort(quint16 port) { fServerPort = port; }

    // Lines handled by one tick of the read timer at most.
    static constexpr qint32 MAX_LINES_PER_READ = 100;

    // The handlers of the timers and controls, public so that the window and tests can drive them.
    void OnReadTimer();
    void OnKeepAliveTimer();
    void OnMsgFlashTimer();
    void OnConnectButtonClick();
    void OnNetworkingEditsChange();
    void OnMsgEditKeyDown();
    void OnHelpButtonClick();
    void OnMsgFilterChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupControls();
    void SetupClient();
    void StartConnectAttempt();
    void EndConnectAttempt();
    void CloseConnection();
    void OnClientDisconnected();
    void ProcessLine(const QByteArray& bytes);
    void ReportReadFailure(const QString& text);
    void ProcessMessage(TCommand cmd, const QString& message, const QStringList& fields);
    void ProcessFriends(const QStringList& fields);
    void ProcessHelp(const QStringList& fields);
    void ProcessHelpCleared();
    void ProcessRoomInUse();
    void ProcessError(const QString& message);
    void SelectFriendsOfRoom(qint32 room);
    void ShowIndicator(const QString& text, TColor color);
    void StartFlashing(int times);
    void SetButton(const QString& caption, bool enabled);
    void StartKeepAlive();
    void SendLine(const QString& line);
    QString SelectedRoomsText() const;

    QTcpSocket* fClient = nullptr;
    QLineEdit* fHostAddress;
    QSpinBox* fRoomNumber;
    QSet<TMessageFilter> fMsgFilter;
    TConnectState fConnectState = csDisconnected;
    QLineEdit* fQuizmasterName;
    QTimer* fReadTimer = nullptr;
    QTimer* fKeepAliveTimer = nullptr;
    QPushButton* fConnectButton;
    QPlainTextEdit* fMsgMemo;
    QListWidget* fMsgFilterList;
    QLineEdit* fMsgEdit;
    QListWidget* fMsgFriends;
    QToolButton* fHelpButton;
    QLabel* fNetworkAttachedLabel;
    QLabel* fHelpOrMsgLabel;
    QTimer* fMsgFlashTimer = nullptr;
    qint32 fFlashingCount = 0;

    qint32 fHelpRoom = 0;               // room of a pending help request, 0 when none
    QTimer* fConnectTimeout = nullptr;  // gives up a connect attempt after TIME_TO_CONNECT
    bool fConnectAttemptActive = false; // one attempt at a time on the one socket
    quint32 fCloseCount = 0;            // counts our closes, so a read pass stops after one
    quint16 fServerPort = NETWORK_MESSAGE_PORT;
    TRoomLineReader fLineReader;
    TNetworkClientHooks fDefaultHooks;
    TNetworkClientHooks* fHooks;
};
