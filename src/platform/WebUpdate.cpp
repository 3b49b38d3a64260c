#include "platform/WebUpdate.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/SafeName.h"
#include "common/SaveFile.h"
#include "platform/DownloadGuard.h"
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStringList>

namespace {
const QString kSettingsSection = QStringLiteral("WebUpdate");
const QString kControlSection = QStringLiteral("Update");

// The guard's reason when it stopped the reply, else the network's.
QString FailureOf(const QNetworkReply* reply)
{
    const TDownloadGuard* guard = TDownloadGuard::Of(reply);
    return guard && !guard->Refusal().isEmpty() ? guard->Refusal() : reply->errorString();
}

bool ParseVersion(const QString& text, std::array<quint16, 4>& version)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 0xFFFF)
            return false;
        version[i] = quint16(value);
    }
    return true;
}
} // namespace

TWebUpdate::TWebUpdate(QObject* parent) : QObject(parent) {}

TWebUpdate::~TWebUpdate()
{
    if (fReply) {
        disconnect(fReply, nullptr, this, nullptr);
        fReply->abort(); // the unfinished package is thrown away with fPackage
    }
}

QString TWebUpdate::SettingsFileName()
{
    return AppDir() + QStringLiteral("update.ini");
}

void TWebUpdate::LoadSettings(const QString& iniFileName)
{
    const TIniFile ini(iniFileName);
    SetServerAddress(ini.ReadString(kSettingsSection, QStringLiteral("Server"), QString()));
}

void TWebUpdate::SetServerAddress(const QString& address)
{
    fServerAddress = address.trimmed();
    while (fServerAddress.endsWith(QLatin1Char('/')))
        fServerAddress.chop(1);
}

bool TWebUpdate::IsConnected() const
{
    // Only web addresses: any other scheme would let the setting read local files. Plain http
    // only on this machine: elsewhere the digest would travel with the package it vouches for.
    return TDownloadGuard::IsAllowedUrl(QUrl(fServerAddress, QUrl::StrictMode));
}

QUrl TWebUpdate::UrlOf(const QString& path) const
{
    return QUrl(fServerAddress + path);
}

QString TWebUpdate::UpdatesFolder()
{
    return AppDir() + QStringLiteral("updates/");
}

bool TWebUpdate::ParseControlFile(const QByteArray& bytes, TWebUpdateInfo& info)
{
    TIniFile ini;
    ini.LoadFromBytes(bytes);
    TWebUpdateInfo read;
    if (!ParseVersion(ini.ReadString(kControlSection, QStringLiteral("Version"), QString()), read.version))
        return false;
    // The name becomes a path in the program folder: one plain component only.
    read.packageFile = ini.ReadString(kControlSection, QStringLiteral("File"), QString()).trimmed();
    if (!IsSafeFileName(read.packageFile))
        return false;
    const QByteArray hex = ini.ReadString(kControlSection, QStringLiteral("SHA256"), QString()).trimmed().toLatin1();
    read.sha256 = QByteArray::fromHex(hex);
    if (hex.size() != 64 || read.sha256.size() != 32 || read.sha256.toHex() != hex.toLower())
        return false;
    info = read;
    return true;
}

TWebUpdateCheckResult TWebUpdate::FetchControlFile(const QUrl& url, int timeout)
{
    TWebUpdateCheckResult result;
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(TDownloadGuard::Request(url, timeout));
    // The whole check, not only each pause of it, ends by the deadline; closing the program asks
    // the checking thread to stop, and the guard gives the request up.
    TDownloadGuard* guard = TDownloadGuard::Watch(reply, CONTROL_FILE_SIZE_LIMIT, timeout);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec();
    const QByteArray bytes = reply->readAll();
    if (reply->error() != QNetworkReply::NoError || !guard->AcceptsSize(bytes.size()))
        result.check = wcUnreachable;
    else
        result.check = ParseControlFile(bytes, result.info) ? wcChecked : wcInvalid;
    delete reply;
    return result;
}

void TWebUpdate::StartThreadedUpdate(const TWebUpdateInfo& info)
{
    if (UpdateRunning())
        return;
    if (!IsConnected() || !IsSafeFileName(info.packageFile)) {
        Finish(wrFailed, tr("No update server is set."));
        return;
    }
    QDir().mkpath(UpdatesFolder());
    fPending = info;
    // A save file writes a link's target: a link planted in the package's place is refused.
    if (QFileInfo(UpdatesFolder() + info.packageFile).isSymLink()) {
        Finish(wrFailed, tr("%1 is a link, which is not followed.")
                             .arg(QDir::toNativeSeparators(UpdatesFolder() + info.packageFile)));
        return;
    }
    fPackage = std::make_unique<QSaveFile>(UpdatesFolder() + info.packageFile);
    if (!fPackage->open(QIODevice::WriteOnly)) {
        const QString reason = fPackage->errorString();
        fPackage.reset();
        Finish(wrFailed, reason);
        return;
    }
    fHash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    if (!fNetwork)
        fNetwork = new QNetworkAccessManager(this);
    fReply = fNetwork->get(TDownloadGuard::Request(UrlOf(QStringLiteral("/updates/") + info.packageFile), fTimeout));
    TDownloadGuard::Watch(fReply, fPackageSizeLimit, fPackageDeadline);
    fWriteFailure.clear();
    fReceived = 0;
    connect(fReply, &QNetworkReply::readyRead, this, &TWebUpdate::OnReadyRead);
    connect(fReply, &QNetworkReply::downloadProgress, this, &TWebUpdate::UpdateProgress);
    connect(fReply, &QNetworkReply::finished, this, &TWebUpdate::OnFinished);
}

void TWebUpdate::OnReadyRead()
{
    if (!fWriteFailure.isEmpty())
        return;
    const QByteArray chunk = fReply->readAll();
    fReceived += chunk.size();
    TDownloadGuard* guard = TDownloadGuard::Of(fReply);
    if (guard && !guard->AcceptsSize(fReceived)) {
        fWriteFailure = guard->Refusal();
        return;
    }
    fHash->addData(chunk);
    // The first failed write ends the download: the rest could only be thrown away.
    if (fPackage->write(chunk) != chunk.size()) {
        fWriteFailure = fPackage->errorString();
        fReply->abort();
    }
}

void TWebUpdate::OnFinished()
{
    OnReadyRead();
    QNetworkReply* reply = fReply;
    fReply = nullptr;
    reply->deleteLater();
    if (!fWriteFailure.isEmpty() || reply->error() != QNetworkReply::NoError) {
        fPackage.reset(); // an uncommitted save file takes its temporary file with it
        Finish(wrFailed, fWriteFailure.isEmpty() ? FailureOf(reply) : fWriteFailure);
        return;
    }
    const bool matches = fHash->result() == fPending.sha256;
    const QString path = fPackage->fileName();
    if (!matches) {
        fPackage.reset();
        Finish(
            wrDigestMismatch,
            tr("The downloaded file %1 did not match its digest and was deleted.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QString reason;
    const bool saved = CommitSaveFile(*fPackage, &reason);
    fPackage.reset();
    Finish(saved ? wrSaved : wrFailed, saved ? path : reason);
}

void TWebUpdate::Finish(TWebUpdateResult result, const QString& detail)
{
    fHash.reset();
    emit UpdateDone(result, detail);
}
