#include "platform/WebUpdateCopy.h"
#include "common/PlainFile.h"
#include "platform/DownloadGuard.h"
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TWebUpdateCopy::TWebUpdateCopy(QObject* parent) : QObject(parent) {}

TWebUpdateCopy::~TWebUpdateCopy()
{
    if (fReply) {
        disconnect(fReply, nullptr, this, nullptr);
        fReply->abort();
    }
}

bool TWebUpdateCopy::Copy(const QUrl& url, const QString& targetFile, const QString& onlyNewerThanFile)
{
    if (Busy())
        return false;
    QNetworkRequest request = TDownloadGuard::Request(url, fTimeout);
    const QFileInfo reference(onlyNewerThanFile);
    if (!onlyNewerThanFile.isEmpty() && reference.exists())
        request.setHeader(QNetworkRequest::IfModifiedSinceHeader, reference.lastModified().toUTC());
    if (!fNetwork)
        fNetwork = new QNetworkAccessManager(this);
    fTarget = targetFile;
    fReply = fNetwork->get(request);
    TDownloadGuard::Watch(fReply, SIZE_LIMIT, fTimeout);
    connect(fReply, &QNetworkReply::finished, this, &TWebUpdateCopy::OnFinished);
    return true;
}

void TWebUpdateCopy::OnFinished()
{
    QNetworkReply* reply = fReply;
    fReply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool written = false;
    if (reply->error() == QNetworkReply::NoError && status == 200) { // 304: nothing newer
        const QByteArray bytes = reply->readAll();
        TDownloadGuard* guard = TDownloadGuard::Of(reply);
        // Not through a link planted in the target's place.
        const qsizetype slash = fTarget.lastIndexOf(QLatin1Char('/'));
        written = (!guard || guard->AcceptsSize(bytes.size())) &&
                  WritePlainFile(fTarget.left(slash + 1), fTarget.mid(slash + 1), bytes);
    }
    emit CopyDone(written);
}
