#include "platform/DownloadGuard.h"
#include <QHostAddress>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

TDownloadGuard* TDownloadGuard::Watch(QNetworkReply* reply, qint64 sizeLimit, int deadlineMs)
{
    return new TDownloadGuard(reply, sizeLimit, deadlineMs);
}

TDownloadGuard* TDownloadGuard::Of(const QNetworkReply* reply)
{
    return reply ? reply->findChild<TDownloadGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QNetworkRequest TDownloadGuard::Request(const QUrl& url, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

bool TDownloadGuard::IsAllowedUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (scheme == u"https")
        return true;
    if (scheme != u"http")
        return false;
    const QHostAddress address(url.host());
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           (!address.isNull() && address.isLoopback());
}

TDownloadGuard::TDownloadGuard(QNetworkReply* reply, qint64 sizeLimit, int deadlineMs)
    : QObject(reply), fReply(reply), fSizeLimit(sizeLimit), fCancelPoll(new QTimer(this))
{
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { Refuse(tr("The update server did not answer in time.")); });
    deadline->start(deadlineMs);
    connect(reply, &QNetworkReply::downloadProgress, this, &TDownloadGuard::OnProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &TDownloadGuard::OnMetaData);
    connect(reply, &QNetworkReply::redirected, this, &TDownloadGuard::OnRedirected);
    connect(fCancelPoll, &QTimer::timeout, this, &TDownloadGuard::OnCancelPoll);
    fCancelPoll->start(CANCEL_POLL_MS);
}

void TDownloadGuard::Refuse(const QString& reason)
{
    if (!fRefusal.isEmpty())
        return;
    fRefusal = reason;
    fReply->abort();
}

void TDownloadGuard::OnProgress(qint64 received, qint64 total)
{
    if (received > fSizeLimit || total > fSizeLimit)
        Refuse(tr("The update server sent more than %1 KB.").arg(fSizeLimit / 1024));
}

void TDownloadGuard::OnMetaData()
{
    const QVariant length = fReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        OnProgress(0, length.toLongLong());
}

bool TDownloadGuard::AcceptsSize(qint64 size)
{
    OnProgress(size, -1);
    return fRefusal.isEmpty();
}

void TDownloadGuard::OnRedirected(const QUrl& url)
{
    if (IsAllowedUrl(url))
        emit fReply->redirectAllowed();
    else
        Refuse(tr("The update server sent the program to %1, which is not a secure address.").arg(url.toString()));
}

void TDownloadGuard::OnCancelPoll()
{
    if (QThread::currentThread()->isInterruptionRequested())
        Refuse(tr("The update check was cancelled."));
}
