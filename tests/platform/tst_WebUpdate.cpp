#include "LocalHttpServer.h"
#include "TempProgramFolder.h"
#include "TrickleHttpServer.h"
#include "platform/WebUpdate.h"
#include "platform/WebUpdateCopy.h"
#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

Q_DECLARE_METATYPE(TWebUpdateResult)

namespace {
const QByteArray kPackage = "package bytes\x00\x01\x02 of the new version";

QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray ControlFile(const QByteArray& version, const QByteArray& file, const QByteArray& digest)
{
    return "[Update]\r\nVersion=" + version + "\r\nFile=" + file + "\r\nSHA256=" + digest + "\r\n";
}
} // namespace

class tst_WebUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<TWebUpdateResult>(); }
    void parseControlFile_data();
    void parseControlFile();
    void isConnected_data();
    void isConnected();
    void serverAddressComesFromTheSettingsFile();
    void fetchControlFileFromAWorkerThread();
    void fetchControlFileReportsUnreachableAndInvalid();
    void packageWithMatchingDigestIsKept();
    void packageWithWrongDigestIsDeleted();
    void packageThatCannotBeFetchedLeavesNothing();
    void notConnectedDownloadsNothing();
    void hostileControlFileServer_data();
    void hostileControlFileServer();
    void trickleEndsByTheDeadline();
    void oversizedPackageIsRefused();
    void failedPackageWriteNamesTheCause();
    void oversizedHistoryIsNotWritten();
    void plantedLinksAreNotWrittenThrough();
    void copyWritesTheTargetOnlyOnSuccess();
    void copyAsksOnlyForSomethingNewer();
};

void tst_WebUpdate::parseControlFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    const QByteArray digest = Sha256Hex(kPackage);
    QTest::newRow("valid") << ControlFile("2.1.10.3", "Varnek-2.1.10.3.tar.gz", digest) << true;
    QTest::newRow("upper-case digest") << ControlFile("2.1.10.3", "v.zip", digest.toUpper()) << true;
    QTest::newRow("keys in any case") << QByteArray("[update]\r\nversion=2.1.10.3\r\nfile=v.zip\r\nsha256=" + digest)
                                      << true;
    QTest::newRow("three numbers") << ControlFile("2.1.10", "v.zip", digest) << false;
    QTest::newRow("number too big") << ControlFile("2.1.65536.0", "v.zip", digest) << false;
    QTest::newRow("not a number") << ControlFile("2.1.x.0", "v.zip", digest) << false;
    QTest::newRow("path upward") << ControlFile("2.1.10.3", "../Varnek", digest) << false;
    QTest::newRow("subfolder") << ControlFile("2.1.10.3", "bin/Varnek", digest) << false;
    QTest::newRow("no file") << ControlFile("2.1.10.3", "", digest) << false;
    QTest::newRow("short digest") << ControlFile("2.1.10.3", "v.zip", digest.left(62)) << false;
    QTest::newRow("digest not hex") << ControlFile("2.1.10.3", "v.zip", "zz" + digest.mid(2)) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_WebUpdate::parseControlFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    TWebUpdateInfo info;
    QCOMPARE(TWebUpdate::ParseControlFile(bytes, info), valid);
    if (valid) {
        QCOMPARE(info.version, (std::array<quint16, 4>{2, 1, 10, 3}));
        QCOMPARE(info.sha256, QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256));
    }
}

void tst_WebUpdate::isConnected_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("connected");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << QString("   ") << false;
    QTest::newRow("http to this machine") << QString("http://127.0.0.1:8080") << true;
    QTest::newRow("http to localhost") << QString("http://localhost:8080") << true;
    QTest::newRow("http to ::1") << QString("http://[::1]:8080") << true;
    QTest::newRow("plain http elsewhere") << QString("http://updates.invalid/pellora/") << false;
    QTest::newRow("plain http by address") << QString("http://192.0.2.7/") << false;
    QTest::newRow("https with folder") << QString("https://updates.invalid/pellora/") << true;
    QTest::newRow("local file") << QString("file:///etc") << false;
    QTest::newRow("other scheme") << QString("ftp://127.0.0.1") << false;
    QTest::newRow("no scheme") << QString("127.0.0.1") << false;
}

void tst_WebUpdate::isConnected()
{
    QFETCH(QString, address);
    QFETCH(bool, connected);
    TWebUpdate web;
    web.SetServerAddress(address);
    QCOMPARE(web.IsConnected(), connected);
}

void tst_WebUpdate::serverAddressComesFromTheSettingsFile()
{
    TTempProgramFolder folder;
    TWebUpdate web;
    web.LoadSettings(TWebUpdate::SettingsFileName());
    QVERIFY(!web.IsConnected()); // no file: not connected
    folder.WriteFile("update.ini", "[WebUpdate]\r\nServer=https://updates.invalid/pellora/\r\n");
    web.LoadSettings(TWebUpdate::SettingsFileName());
    QVERIFY(web.IsConnected());
    QCOMPARE(web.UrlOf("/updates/pl_varnek.inf"), QUrl("https://updates.invalid/pellora/updates/pl_varnek.inf"));
}

void tst_WebUpdate::fetchControlFileFromAWorkerThread()
{
    TLocalHttpServer server;
    server.Serve("/updates/pl_varnek.inf", ControlFile("2.1.1.0", "Varnek-2.1.1.0.zip", Sha256Hex(kPackage)));
    const QUrl url(server.Address() + "/updates/pl_varnek.inf");
    TWebUpdateCheckResult result;
    // The update check runs on a worker thread while this thread serves.
    std::unique_ptr<QThread> worker(QThread::create([&] { result = TWebUpdate::FetchControlFile(url, 5000); }));
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    QCOMPARE(result.check, wcChecked);
    QCOMPARE(result.info.version, (std::array<quint16, 4>{2, 1, 1, 0}));
    QCOMPARE(result.info.packageFile, QString("Varnek-2.1.1.0.zip"));
}

void tst_WebUpdate::fetchControlFileReportsUnreachableAndInvalid()
{
    TLocalHttpServer server;
    server.Serve("/updates/garbage.inf", "<html>not a control file</html>");
    for (auto [path, expected] :
         {std::pair{"/updates/missing.inf", wcUnreachable}, {"/updates/garbage.inf", wcInvalid}}) {
        const QUrl url(server.Address() + path);
        TWebUpdateCheckResult result;
        std::unique_ptr<QThread> worker(QThread::create([&] { result = TWebUpdate::FetchControlFile(url, 5000); }));
        worker->start();
        QTRY_VERIFY(worker->isFinished());
        QCOMPARE(result.check, expected);
    }
}

void tst_WebUpdate::packageWithMatchingDigestIsKept()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    server.Serve("/updates/Varnek-2.1.1.0.zip", kPackage);
    TWebUpdate web;
    web.SetServerAddress(server.Address());
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    TWebUpdateInfo info{
        {2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256)};
    web.StartThreadedUpdate(info);
    QVERIFY(web.UpdateRunning());
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrSaved);
    QCOMPARE(done.first().at(1).toString(), folder.File("updates/Varnek-2.1.1.0.zip"));
    QCOMPARE(folder.ReadFile("updates/Varnek-2.1.1.0.zip"), kPackage);
    QVERIFY(!web.UpdateRunning());
}

void tst_WebUpdate::packageWithWrongDigestIsDeleted()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    server.Serve("/updates/Varnek-2.1.1.0.zip", kPackage + "tampered");
    folder.WriteFile("updates/Varnek-2.1.1.0.zip", "an earlier good package");
    TWebUpdate web;
    web.SetServerAddress(server.Address());
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    web.StartThreadedUpdate(
        {{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256)});
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrDigestMismatch);
    QVERIFY(done.first().at(1).toString().contains("did not match its digest and was deleted"));
    // Nothing of the bad download remains; what was there before is untouched.
    QCOMPARE(QDir(folder.File("updates")).entryList(QDir::Files | QDir::Hidden), QStringList{"Varnek-2.1.1.0.zip"});
    QCOMPARE(folder.ReadFile("updates/Varnek-2.1.1.0.zip"), QByteArray("an earlier good package"));
}

void tst_WebUpdate::packageThatCannotBeFetchedLeavesNothing()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    TWebUpdate web;
    web.SetServerAddress(server.Address());
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    web.StartThreadedUpdate(
        {{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256)});
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrFailed);
    QVERIFY(QDir(folder.File("updates")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void tst_WebUpdate::notConnectedDownloadsNothing()
{
    TTempProgramFolder folder;
    TWebUpdate web;
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    web.StartThreadedUpdate({{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QByteArray(32, '\0')});
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrFailed);
    QVERIFY(!QDir(folder.File("updates")).exists());
}

void tst_WebUpdate::copyWritesTheTargetOnlyOnSuccess()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    server.Serve("/updates/updates.xml", "<history/>");
    TWebUpdateCopy copy;
    QSignalSpy done(&copy, &TWebUpdateCopy::CopyDone);
    QVERIFY(copy.Copy(QUrl(server.Address() + "/updates/updates.xml"), folder.File("updates.tmp")));
    QVERIFY(!copy.Copy(QUrl(server.Address() + "/updates/updates.xml"), folder.File("other.tmp"))); // busy
    QVERIFY(done.wait(5000));
    QCOMPARE(done.takeFirst().at(0).toBool(), true);
    QCOMPARE(folder.ReadFile("updates.tmp"), QByteArray("<history/>"));

    QVERIFY(copy.Copy(QUrl(server.Address() + "/updates/missing.xml"), folder.File("missing.tmp")));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.takeFirst().at(0).toBool(), false);
    QVERIFY(!QFile::exists(folder.File("missing.tmp")));
    QCOMPARE(QDir(folder.Path()).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden), QStringList{"updates.tmp"});
}

void tst_WebUpdate::copyAsksOnlyForSomethingNewer()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    server.Serve("/updates/updates.xml", QByteArray(), 304);
    folder.WriteFile("updates.xml", "<old/>");
    TWebUpdateCopy copy;
    QSignalSpy done(&copy, &TWebUpdateCopy::CopyDone);
    copy.Copy(QUrl(server.Address() + "/updates/updates.xml"), folder.File("updates.tmp"), folder.File("updates.xml"));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(server.Requests().first().headers.contains("if-modified-since"));
    QVERIFY(!QFile::exists(folder.File("updates.tmp")));
}

namespace {
TWebUpdateCheckResult FetchOnWorker(const QUrl& url, int timeout)
{
    TWebUpdateCheckResult result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = TWebUpdate::FetchControlFile(url, timeout); }));
    worker->start();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 20000); }();
    worker->wait();
    return result;
}
} // namespace

// A valid control file padded far past any real one, and a redirect to an address the program
// would not take as its server (0.0.0.0 is this machine, but not by a loopback address).
void tst_WebUpdate::hostileControlFileServer_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("flood") << "/updates/flood.inf";
    QTest::newRow("redirect to plain http") << "/updates/moved.inf";
}

void tst_WebUpdate::hostileControlFileServer()
{
    QFETCH(QString, path);
    TLocalHttpServer server;
    const QByteArray control = ControlFile("2.1.1.0", "v.zip", Sha256Hex(kPackage));
    server.Serve("/updates/flood.inf", control + "[Padding]\r\nx=" + QByteArray(2 * 1024 * 1024, 'x'));
    const QString port = server.Address().section(':', -1);
    server.Serve("/updates/moved.inf", ("http://0.0.0.0:" + port + "/updates/good.inf").toLatin1(), 302);
    server.Serve("/updates/good.inf", control);
    QCOMPARE(FetchOnWorker(QUrl(server.Address() + path), 5000).check, wcUnreachable);
    QVERIFY(!server.RequestedPaths().contains("/updates/good.inf"));
}

// A byte every 50 ms keeps any transfer time-out quiet; the check still ends by its deadline.
void tst_WebUpdate::trickleEndsByTheDeadline()
{
    TTrickleHttpServer server(400, 50);
    QCOMPARE(FetchOnWorker(QUrl(server.Address() + "/updates/pl_varnek.inf"), 500).check, wcUnreachable);
    QVERIFY(server.BytesSent() > 0);
    QVERIFY(!server.Finished());
}

void tst_WebUpdate::oversizedPackageIsRefused()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    const QByteArray huge(2 * 1024 * 1024, 'p');
    server.Serve("/updates/Varnek-2.1.1.0.zip", huge);
    TWebUpdate web;
    web.SetServerAddress(server.Address());
    web.SetPackageLimits(1024 * 1024, 5000);
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    web.StartThreadedUpdate(
        {{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(huge, QCryptographicHash::Sha256)});
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrFailed);
    QVERIFY2(done.first().at(1).toString().contains("more than 1024 KB"), qPrintable(done.first().at(1).toString()));
    QVERIFY(QDir(folder.File("updates")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A full disk (here a file-size limit) ends the download at the first failed write, with the
// system's reason.
void tst_WebUpdate::failedPackageWriteNamesTheCause()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    const QByteArray package(512 * 1024, 'q');
    server.Serve("/updates/Varnek-2.1.1.0.zip", package);
    TWebUpdate web;
    web.SetServerAddress(server.Address());
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    web.StartThreadedUpdate(
        {{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(package, QCryptographicHash::Sha256)});
    const bool finished = done.wait(5000);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(finished);
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrFailed);
    QVERIFY2(!done.first().at(1).toString().contains("canceled"), qPrintable(done.first().at(1).toString()));
    QVERIFY(QDir(folder.File("updates")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void tst_WebUpdate::oversizedHistoryIsNotWritten()
{
    TTempProgramFolder folder;
    TLocalHttpServer server;
    server.Serve("/updates/updates.xml", "<history>" + QByteArray(8 * 1024 * 1024, ' ') + "</history>");
    TWebUpdateCopy copy;
    QSignalSpy done(&copy, &TWebUpdateCopy::CopyDone);
    QVERIFY(copy.Copy(QUrl(server.Address() + "/updates/updates.xml"), folder.File("updates.tmp")));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(!QFile::exists(folder.File("updates.tmp")));
}

// Links planted in the program folder for the downloaded history and for the package.
void tst_WebUpdate::plantedLinksAreNotWrittenThrough()
{
    TTempProgramFolder folder;
    QTemporaryDir outside;
    TLocalHttpServer server;
    server.Serve("/updates/updates.xml", "<history/>");
    server.Serve("/updates/Varnek-2.1.1.0.zip", kPackage);
    QVERIFY(QFile::link(outside.filePath("history"), folder.File("updates.tmp")));
    QDir().mkpath(folder.File("updates"));
    QVERIFY(QFile::link(outside.filePath("package"), folder.File("updates/Varnek-2.1.1.0.zip")));

    TWebUpdateCopy copy;
    QSignalSpy copied(&copy, &TWebUpdateCopy::CopyDone);
    QVERIFY(copy.Copy(QUrl(server.Address() + "/updates/updates.xml"), folder.File("updates.tmp")));
    QVERIFY(copied.wait(5000));
    QCOMPARE(copied.first().at(0).toBool(), false);

    TWebUpdate web;
    web.SetServerAddress(server.Address());
    QSignalSpy done(&web, &TWebUpdate::UpdateDone);
    web.StartThreadedUpdate(
        {{2, 1, 1, 0}, "Varnek-2.1.1.0.zip", QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256)});
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<TWebUpdateResult>(), wrFailed);
    QVERIFY(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(tst_WebUpdate)
#include "tst_WebUpdate.moc"
