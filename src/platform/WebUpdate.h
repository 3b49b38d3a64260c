#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <memory>

class QCryptographicHash;
class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// What a program's update control file on the update server announces: the newest version, the
// package that holds it and the package's SHA-256 digest.
struct TWebUpdateInfo
{
    std::array<quint16, 4> version{}; // major, minor, release, build
    QString packageFile;              // a plain file name under "/updates/" on the server
    QByteArray sha256;                // 32 bytes
};

enum TWebUpdateCheck : quint8 {
    wcNotConnected, // no server address is set
    wcUnreachable,  // the control file could not be fetched
    wcInvalid,      // the control file was fetched but does not say what it must
    wcChecked,      // the info is valid
};

struct TWebUpdateCheckResult
{
    TWebUpdateCheck check = wcNotConnected;
    TWebUpdateInfo info;
};

enum TWebUpdateResult : quint8 {
    wrSaved,          // the package is in the program folder's "updates/" folder
    wrDigestMismatch, // the package did not match its digest and was thrown away
    wrFailed,         // the package could not be downloaded or written
};

// The program's link to the update server. The server's address is a setting; with none the
// program counts as not connected and asks nothing of any server. A newer version is only ever
// downloaded and checked against its digest; nothing downloaded is run or installed from here.
class TWebUpdate : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT = 30000;
    // A control file is a few short lines; a package is the program's installer.
    static constexpr qint64 CONTROL_FILE_SIZE_LIMIT = 64 * 1024;
    static constexpr qint64 PACKAGE_SIZE_LIMIT = 512LL * 1024 * 1024;
    static constexpr int PACKAGE_DEADLINE = 30 * 60 * 1000;

    explicit TWebUpdate(QObject* parent = nullptr);
    ~TWebUpdate() override;

    // Reads "Server=" of section "[WebUpdate]" in the given INI file; a missing file or key
    // leaves the program not connected.
    void LoadSettings(const QString& iniFileName);
    static QString SettingsFileName(); // "update.ini" in the program folder

    void SetServerAddress(const QString& address);
    QString ServerAddress() const { return fServerAddress; }
    void SetUpdateControlFile(const QString& path) { fUpdateControlFile = path; } // "/updates/pl_varnek.inf"
    QString UpdateControlFile() const { return fUpdateControlFile; }
    void SetTimeout(int milliseconds) { fTimeout = milliseconds; }
    int Timeout() const { return fTimeout; }
    // The package's bounds: larger or later, the download is given up.
    void SetPackageLimits(qint64 sizeLimit, int deadlineMs)
    {
        fPackageSizeLimit = sizeLimit;
        fPackageDeadline = deadlineMs;
    }

    // The version this program is; a newer one on the server is offered. The running program's own
    // version unless set.
    void SetInstalledVersion(const std::array<quint16, 4>& version) { fInstalledVersion = version; }
    std::array<quint16, 4> InstalledVersion() const { return fInstalledVersion; }

    bool IsConnected() const; // an https server address is set (http only to this machine)
    QUrl UrlOf(const QString& path) const;

    // Fetches and reads a control file, waiting for the answer at most timeout ms in all. Safe on
    // any thread: it makes its own network access for the call and touches no object of another
    // thread. On a thread asked to stop (QThread::requestInterruption) it gives up at once.
    static TWebUpdateCheckResult FetchControlFile(const QUrl& url, int timeout);
    static bool ParseControlFile(const QByteArray& bytes, TWebUpdateInfo& info);

    // Downloads the announced package into AppDir() + "updates/" in the background (UI thread).
    // The file appears under its name only when its digest matches. Ends with UpdateDone.
    void StartThreadedUpdate(const TWebUpdateInfo& info);
    bool UpdateRunning() const { return fReply != nullptr; }
    static QString UpdatesFolder(); // AppDir() + "updates/"

signals:
    void UpdateProgress(qint64 received, qint64 total);
    // wrSaved: detail is the package's path; otherwise the reason, for the operator.
    void UpdateDone(TWebUpdateResult result, const QString& detail);

private:
    void OnReadyRead();
    void OnFinished();
    void Finish(TWebUpdateResult result, const QString& detail);

    QString fServerAddress;
    QString fUpdateControlFile;
    int fTimeout = DEFAULT_TIMEOUT;
    qint64 fPackageSizeLimit = PACKAGE_SIZE_LIMIT;
    int fPackageDeadline = PACKAGE_DEADLINE;
    QString fWriteFailure;
    qint64 fReceived = 0;
    std::array<quint16, 4> fInstalledVersion{PELLORA_VERSION_MAJOR, PELLORA_VERSION_MINOR, PELLORA_VERSION_RELEASE,
                                             PELLORA_VERSION_BUILD};
    QNetworkAccessManager* fNetwork = nullptr;
    QNetworkReply* fReply = nullptr;
    std::unique_ptr<QSaveFile> fPackage;
    std::unique_ptr<QCryptographicHash> fHash;
    TWebUpdateInfo fPending;
};
