#pragma once
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;

// Bounds one download from the update server, which is outside input like any other: the answer
// may not grow past a size limit, the whole request has a deadline however slowly the server
// trickles, a redirect may only lead to an address the program would accept as its server, and a
// request on a thread whose interruption was asked for (the program closing) is given up. The
// guard lives as a child of the reply and aborts it; Refusal() then says why.
class TDownloadGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int CANCEL_POLL_MS = 100;

    static TDownloadGuard* Watch(QNetworkReply* reply, qint64 sizeLimit, int deadlineMs);
    static TDownloadGuard* Of(const QNetworkReply* reply); // the guard watching reply, or none
    // A request to the update server: its transfer times out, and each redirect waits for the
    // guard's check against the rule for the server address.
    static QNetworkRequest Request(const QUrl& url, int timeoutMs);

    // https, or http to a loopback address only: over plain http a man in the middle could swap
    // the package and its digest together.
    static bool IsAllowedUrl(const QUrl& url);

    QString Refusal() const { return fRefusal; }
    // False, and the refusal set, when a finished answer of size bytes is past the limit: the
    // whole of a fast answer may arrive before its progress is reported.
    bool AcceptsSize(qint64 size);

private:
    TDownloadGuard(QNetworkReply* reply, qint64 sizeLimit, int deadlineMs);
    void Refuse(const QString& reason);
    void OnProgress(qint64 received, qint64 total);
    void OnMetaData();
    void OnRedirected(const QUrl& url);
    void OnCancelPoll();

    QNetworkReply* fReply = nullptr;
    qint64 fSizeLimit = 0;
    QTimer* fCancelPoll = nullptr;
    QString fRefusal;
};
