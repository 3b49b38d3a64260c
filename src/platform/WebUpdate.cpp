#include "platform/WebUpdate.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/SafeName.h"
#include "common/SaveFile.h"
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringList>

namespace {
const QString kSettingsSection = QStringLiteral("WebUpdate");
const QString kControlSection = QStringLiteral("Update");

QNetworkRequest MakeRequest(const QUrl& url, int timeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeout);
    // A redirect may only go to another address of the same or a safer scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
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
    // Only web addresses: any other scheme would let the setting read local files.
    const QUrl url(fServerAddress, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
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
    QNetworkReply* reply = network.get(MakeRequest(url, timeout));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec();
    const QByteArray bytes = reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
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
    fReply = fNetwork->get(MakeRequest(UrlOf(QStringLiteral("/updates/") + info.packageFile), fTimeout));
    connect(fReply, &QNetworkReply::readyRead, this, &TWebUpdate::OnReadyRead);
    connect(fReply, &QNetworkReply::downloadProgress, this, &TWebUpdate::UpdateProgress);
    connect(fReply, &QNetworkReply::finished, this, &TWebUpdate::OnFinished);
}

void TWebUpdate::OnReadyRead()
{
    const QByteArray chunk = fReply->readAll();
    fHash->addData(chunk);
    fPackage->write(chunk);
}

void TWebUpdate::OnFinished()
{
    OnReadyRead();
    QNetworkReply* reply = fReply;
    fReply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fPackage.reset(); // an uncommitted save file takes its temporary file with it
        Finish(wrFailed, reply->errorString());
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
    const bool saved = CommitSaveFile(*fPackage);
    const QString reason = fPackage->errorString();
    fPackage.reset();
    Finish(saved ? wrSaved : wrFailed, saved ? path : reason);
}

void TWebUpdate::Finish(TWebUpdateResult result, const QString& detail)
{
    fHash.reset();
    emit UpdateDone(result, detail);
}
