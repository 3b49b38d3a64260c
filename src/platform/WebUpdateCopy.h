#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// A background download of one file from the update server into a local file. The local file
// is written only when the whole answer has arrived, and only when the server has something newer
// than the reference file given (none: always). The answer is capped in size and the whole
// download ends by its deadline (the timeout).
class TWebUpdateCopy : public QObject
{
    Q_OBJECT
public:
    explicit TWebUpdateCopy(QObject* parent = nullptr);
    ~TWebUpdateCopy() override;

    // The update history is some hundred lines; a server sending more is not ours.
    static constexpr qint64 SIZE_LIMIT = 4 * 1024 * 1024;

    void SetTimeout(int milliseconds) { fTimeout = milliseconds; }
    // Starts the download; false (and no CopyDone) when one is already running.
    bool Copy(const QUrl& url, const QString& targetFile, const QString& onlyNewerThanFile = QString());
    bool Busy() const { return fReply != nullptr; }

signals:
    // written: the target file now holds the download. False for a failure or nothing newer.
    void CopyDone(bool written);

private:
    void OnFinished();

    int fTimeout = 30000;
    QNetworkAccessManager* fNetwork = nullptr;
    QNetworkReply* fReply = nullptr;
    QString fTarget;
};
