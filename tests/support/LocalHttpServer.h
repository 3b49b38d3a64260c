#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>

#include <QTcpSocket>

// A tiny HTTP server on 127.0.0.1 for tests of the programs' downloads. It answers GET requests
// from a table of paths, records what was asked, and can hold a path's answer until released.
class TLocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct TRequest
    {
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    TLocalHttpServer();
    QString Address() const; // "http://127.0.0.1:<port>"

    // A status of 3xx (but 304) makes body the redirect's target.
    void Serve(const QString& path, const QByteArray& body, int status = 200);
    void Hold(const QString& path) { fHeld.insert(path); }
    void Release(const QString& path); // sends the held answers of the path
    const QList<TRequest>& Requests() const { return fRequests; }
    QStringList RequestedPaths() const;

signals:
    void Requested(const QString& path);

private:
    struct TAnswer
    {
        int status = 404;
        QByteArray body;
    };
    void OnConnection();
    void OnReadable(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const QString& path);

    QTcpServer fServer;
    QHash<QString, TAnswer> fAnswers;
    QSet<QString> fHeld;
    QList<QPair<QPointer<QTcpSocket>, QString>> fWaiting;
    QList<TRequest> fRequests;
};
