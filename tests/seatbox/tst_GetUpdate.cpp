#include "LocalHttpServer.h"
#include "TempProgramFolder.h"
#include "TrickleHttpServer.h"
#include "platform/Dialogs.h"
#include "platform/WebUpdate.h"
#include "seatbox/GetUpdate.h"
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QByteArray kPackage = QByteArray("the new version's package ").repeated(200);
const QString kControl = "/updates/pl_varnek_lite.inf";
const QString kPackagePath = "/updates/Varnek_lite-2.1.1.0.tar.gz";

QByteArray ControlFile(const QByteArray& version, const QByteArray& digest)
{
    return "[Update]\r\nVersion=" + version + "\r\nFile=Varnek_lite-2.1.1.0.tar.gz\r\nSHA256=" + digest + "\r\n";
}

QByteArray DigestHex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

class tst_GetUpdate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offersAndDownloadsOnTheUserInterfaceThread();
    void declinedOfferDownloadsNothing();
    void nothingOfferedUnlessNewer_data();
    void nothingOfferedUnlessNewer();
    void notConnectedAsksNoServer();
    void damagedPackageIsReportedAndNotKept();
    void ownerFreedWhileTheQuestionIsOpen();
    void closingCancelsASlowCheck();

private:
    bool RunCheck(); // creates the check and waits until it is done

    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TLocalHttpServer> fServer;
    std::unique_ptr<TWebUpdate> fWeb;
    std::unique_ptr<QGroupBox> fPanel;
    QList<TDialogRequest> fAsked;
    QList<bool> fAskedOnUiThread;
    qint32 fAnswer = mrYes;
};

void tst_GetUpdate::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    fServer = std::make_unique<TLocalHttpServer>();
    fWeb = std::make_unique<TWebUpdate>();
    fWeb->SetServerAddress(fServer->Address());
    fWeb->SetUpdateControlFile(kControl);
    fWeb->SetInstalledVersion({2, 1, 0, 5});
    fWeb->SetTimeout(5000);
    fPanel = std::make_unique<QGroupBox>();
    new QProgressBar(fPanel.get());
    fPanel->hide();
    fAsked.clear();
    fAskedOnUiThread.clear();
    fAnswer = mrYes;
    TDialogs::SetAnswerer([this](const TDialogRequest& request) {
        fAsked.append(request);
        fAskedOnUiThread.append(QThread::currentThread() == qApp->thread());
        return TDialogAnswer{fAnswer, QString()};
    });
}

void tst_GetUpdate::cleanup()
{
    TDialogs::SetAnswerer(nullptr);
    fPanel.reset();
    fWeb.reset();
    fServer.reset();
    fFolder.reset();
}

bool tst_GetUpdate::RunCheck()
{
    TGetUpdate* update = TGetUpdate::Create(fWeb.get(), "Pellora Varnek Lite", fPanel.get());
    QSignalSpy done(update, &TGetUpdate::Done);
    return done.wait(10000);
}

void tst_GetUpdate::offersAndDownloadsOnTheUserInterfaceThread()
{
    fServer->Serve(kControl, ControlFile("2.1.1.0", DigestHex(kPackage)));
    fServer->Serve(kPackagePath, kPackage);
    fServer->Hold(kPackagePath);
    QSignalSpy asked(fServer.get(), &TLocalHttpServer::Requested);
    TGetUpdate* update = TGetUpdate::Create(fWeb.get(), "Pellora Varnek Lite", fPanel.get());
    QSignalSpy done(update, &TGetUpdate::Done);

    QTRY_COMPARE(asked.size(), 2); // the control file, then the package
    QCOMPARE(fAsked.size(), 1);
    QCOMPARE(fAsked[0].caption, QString("New version available"));
    QCOMPARE(fAsked[0].text,
             QString("A new version of Pellora Varnek Lite is available.\nWould you like to update it now?"));
    QCOMPARE(fAsked[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    QVERIFY(!fPanel->isHidden()); // shown while the package comes in

    fServer->Release(kPackagePath);
    QVERIFY(done.wait(10000));
    QCOMPARE(fServer->RequestedPaths(), QStringList({kControl, kPackagePath}));
    QCOMPARE(fFolder->ReadFile("updates/Varnek_lite-2.1.1.0.tar.gz"), kPackage);
    QVERIFY(fPanel->isHidden());
    QCOMPARE(fAsked.size(), 2);
    QVERIFY(fAsked[1].text.contains(QDir::toNativeSeparators(fFolder->File("updates/Varnek_lite-2.1.1.0.tar.gz"))));
    QCOMPARE(fAskedOnUiThread, QList<bool>({true, true}));
}

void tst_GetUpdate::declinedOfferDownloadsNothing()
{
    fServer->Serve(kControl, ControlFile("2.1.1.0", DigestHex(kPackage)));
    fServer->Serve(kPackagePath, kPackage);
    fAnswer = mrNo;
    QVERIFY(RunCheck());
    QCOMPARE(fAsked.size(), 1);
    QCOMPARE(fServer->RequestedPaths(), QStringList{kControl});
    QVERIFY(!QDir(fFolder->File("updates")).exists());
    QVERIFY(fPanel->isHidden());
}

void tst_GetUpdate::nothingOfferedUnlessNewer_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("same version") << ControlFile("2.1.0.5", DigestHex(kPackage));
    QTest::newRow("older version") << ControlFile("2.0.10.9", DigestHex(kPackage));
    QTest::newRow("control file without digest") << ControlFile("2.1.1.0", QByteArray());
    QTest::newRow("no control file") << QByteArray();
}

void tst_GetUpdate::nothingOfferedUnlessNewer()
{
    QFETCH(QByteArray, control);
    if (!control.isEmpty())
        fServer->Serve(kControl, control);
    QVERIFY(RunCheck());
    QVERIFY(fAsked.isEmpty());
    QCOMPARE(fServer->RequestedPaths(), QStringList{kControl});
}

void tst_GetUpdate::notConnectedAsksNoServer()
{
    fServer->Serve(kControl, ControlFile("2.1.1.0", DigestHex(kPackage)));
    fWeb->SetServerAddress(QString());
    QVERIFY(RunCheck());
    QVERIFY(fAsked.isEmpty());
    QVERIFY(fServer->Requests().isEmpty());
}

void tst_GetUpdate::damagedPackageIsReportedAndNotKept()
{
    fServer->Serve(kControl, ControlFile("2.1.1.0", DigestHex(kPackage)));
    fServer->Serve(kPackagePath, kPackage.left(kPackage.size() - 1));
    QVERIFY(RunCheck());
    QCOMPARE(fAsked.size(), 2);
    QVERIFY(fAsked[1].text.startsWith("The new version of Pellora Varnek Lite was damaged on its way"));
    QVERIFY(fAsked[1].text.contains("did not match its digest and was deleted"));
    QVERIFY(QDir(fFolder->File("updates")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(fPanel->isHidden());
}

// The web update (the check's owner) goes while the operator is still being asked.
void tst_GetUpdate::ownerFreedWhileTheQuestionIsOpen()
{
    fServer->Serve(kControl, ControlFile("2.1.1.0", DigestHex(kPackage)));
    fServer->Serve(kPackagePath, kPackage);
    TDialogs::SetAnswerer([this](const TDialogRequest& request) {
        fAsked.append(request);
        fWeb.reset();
        return TDialogAnswer{mrYes, QString()};
    });
    QPointer<TGetUpdate> update = TGetUpdate::Create(fWeb.get(), "Pellora Varnek Lite", fPanel.get());
    QTRY_COMPARE(fAsked.size(), 1);
    QVERIFY(!update);
    QCOMPARE(fServer->RequestedPaths(), QStringList{kControl});
}

// A server that sends a byte every 50 ms would keep the check alive for ever; closing the
// program (freeing the web update and the check with it) gives the check up at once.
void tst_GetUpdate::closingCancelsASlowCheck()
{
    TTrickleHttpServer trickle(400, 50);
    fWeb->SetServerAddress(trickle.Address());
    fWeb->SetTimeout(60000);
    TGetUpdate::Create(fWeb.get(), "Pellora Varnek Lite", fPanel.get());
    QTRY_VERIFY(trickle.BytesSent() > 0);
    fWeb.reset();
    QVERIFY(!trickle.Finished());
    QVERIFY(fAsked.isEmpty());
}

QTEST_MAIN(tst_GetUpdate)
#include "tst_GetUpdate.moc"
