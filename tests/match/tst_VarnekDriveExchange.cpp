// The match program's exchange with a removable drive, over folders that stand for drives: the
// schedule the drive carries is offered and taken, the room's results and crash bundles are left
// on the drive at the next insertion, refused or failed files are named, and the drive is always
// ejected. Also the Networking page's room-server client against a server on 127.0.0.1.
#include "StandInProgram.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "platform/PopupMessage.h"
#include "tournament/NetworkClient.h"
#include "tournament/UsbClass.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray SampleSchedule()
{
    return TStandInProgram::BuiltFile(QStringLiteral("Schedules/Sample.schedule.xml"));
}

QByteArray ControlFile(const QString& directory, const QString& schedule)
{
    return (QStringLiteral("[CONTROL]\r\nActiveDirectory=") + directory + QStringLiteral("\r\nActiveSchedule=") +
            schedule + QStringLiteral("\r\n"))
        .toLatin1();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_VarnekDriveExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offeredScheduleTakenOnYes();
    void offerDeclinedStillEjects();
    void resultsAndBundlesLeftAtTheNextInsertion();
    void failedCopyIsNamed();
    void unsafeControlFileRefusedAndEjected();
    void driveWithoutControlFileGivesUpAfter30Ticks();
    void secondSynchronisationInsideTheQuestionIsRefused();
    void networkingPageTalksToTheRoomServer();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    TFolderDriveProvider& Drives() const { return fRig->Drives(); }
    TFakeAudioOutput& Audio() const { return fRig->Audio(); }
    void Open();
    QString Drive(const QString& schedule); // a drive folder carrying schedule's control file and file
    void Tick();
    void PlayAndFinish(qint32 round, qint32 room);
    QString PopupText() const { return Form().ui_SmartMessageBox->text(); }

    QTemporaryDir fRuntime;
    QTemporaryDir fDriveFolders;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_VarnekDriveExchange::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekDriveExchange::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    QDir().mkpath(Folder().File(QStringLiteral("Schedules")));
}

void tst_VarnekDriveExchange::cleanup()
{
    fRig.reset();
}

void tst_VarnekDriveExchange::Open()
{
    auto options = TVarnekWindowRig::TOptions::AsProgram();
    options.screen = QRect();
    fRig->Open(options);
    QVERIFY(gSchedule);
}

QString tst_VarnekDriveExchange::Drive(const QString& schedule)
{
    const QString folder = fDriveFolders.filePath(QTest::currentTestFunction());
    Write(folder + QStringLiteral("/pl_control.ini"), ControlFile(schedule, schedule));
    Write(folder + QLatin1Char('/') + schedule + QLatin1Char('/') + schedule + QStringLiteral(".schedule.xml"),
          SampleSchedule());
    return folder;
}

void tst_VarnekDriveExchange::Tick()
{
    QVERIFY(QMetaObject::invokeMethod(Form().nv_TimerFlashDrive, "timeout"));
}

void tst_VarnekDriveExchange::PlayAndFinish(qint32 round, qint32 room)
{
    fRig->SelectScheduled(round, room);
    gSchedule->PlayMatchClick();
    fRig->EndMatch();
    fRig->SaveResults();
}

void tst_VarnekDriveExchange::offeredScheduleTakenOnYes()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    Drives().Insert(folder);
    QVERIFY(Form().nv_TimerFlashDrive->isActive());
    QCOMPARE(Form().nv_TimerFlashDrive->property("tag").toInt(), 30);
    Dialogs().Answer(mrYes);
    Audio().Clear();
    Tick();
    QVERIFY(!Form().nv_TimerFlashDrive->isActive());
    QCOMPARE(Dialogs().Requests().size(), 1);
    QCOMPARE(Dialogs().Requests()[0].caption, QStringLiteral("New tournament schedule available"));
    QCOMPARE(Dialogs().Requests()[0].text, QStringLiteral("A new schedule, Spring is available on the flash drive.\r"
                                                          "Would you like to load it and make it active?"));
    QCOMPARE(Folder().ReadFile(QStringLiteral("Schedules/Spring.schedule.xml")), SampleSchedule());
    QCOMPARE(Form().ui_tournamentSchedule->currentText(), QStringLiteral("Spring"));
    QCOMPARE(gSchedule->GetTeams().GetTotal(), 6);
    QVERIFY(gMC->GetTournamentMode());
    QCOMPARE(gMC->GetMatchStatus(), msNotStarted);
    QCOMPARE(gMC->GetTournamentName(), QStringLiteral("Spring"));
    QCOMPARE(gMC->GetTournamentRoom(), 1);
    QCOMPARE(gMC->GetTournamentRound(), 1);
    QCOMPARE(Form().ui_PagerMain->currentWidget(), Form().ui_PageMatchControl);
    QCOMPARE(Form().ui_PagerMatchControl->currentWidget(), Form().ui_PageTournament);
    QVERIFY(Drives().Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
    QCOMPARE(Audio().Played().size(), 1);
    QCOMPARE(Audio().Played()[0], StandInSound(QStringLiteral("shutter.wav")));
    // No match is complete yet: nothing of the room's went onto the drive.
    QCOMPARE(QDir(folder + QStringLiteral("/Spring")).entryList(QDir::Files), QStringList({"Spring.schedule.xml"}));
}

void tst_VarnekDriveExchange::offerDeclinedStillEjects()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    Drives().Insert(folder);
    Drives().SetEjectFails(folder, true);
    Dialogs().Answer(mrNo);
    Tick();
    QCOMPARE(Dialogs().Requests().size(), 1);
    QVERIFY(!QFile::exists(Folder().File(QStringLiteral("Schedules/Spring.schedule.xml"))));
    QVERIFY(!gMC->GetTournamentMode());
    QCOMPARE(Form().ui_PagerMain->currentWidget(), Form().ui_PageScoreboard);
    QCOMPARE(Drives().UnmountAttempts(folder), 1);
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
}

// The room plays from the drive's schedule; at the next insertion the drive takes the room's
// results under the room's number and the crash bundles, and no question is asked again.
void tst_VarnekDriveExchange::resultsAndBundlesLeftAtTheNextInsertion()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    Drives().Insert(folder);
    Dialogs().Answer(mrYes);
    Tick();
    PlayAndFinish(1, 2);
    Folder().WriteFile(QStringLiteral("data/bug-1.zip"), "bundle one");
    Folder().WriteFile(QStringLiteral("data/bug-2.zip"), "bundle two");
    Folder().WriteFile(QStringLiteral("data/other.zip"), "not a bundle");
    Dialogs().Clear();
    Drives().Insert(folder);
    Tick();
    QCOMPARE(Dialogs().Requests().size(), 0);
    const QString onDrive = folder + QStringLiteral("/Spring/");
    QCOMPARE(Read(onDrive + QStringLiteral("Spring-002.results")),
             Folder().ReadFile(QStringLiteral("Schedules/Spring.results")));
    QCOMPARE(Read(onDrive + QStringLiteral("Spring-002.results.xml")),
             Folder().ReadFile(QStringLiteral("Schedules/Spring.results.xml")));
    QCOMPARE(Read(onDrive + QStringLiteral("bug-1.zip")), QByteArray("bundle one"));
    QCOMPARE(Read(onDrive + QStringLiteral("bug-2.zip")), QByteArray("bundle two"));
    QVERIFY(!QFile::exists(onDrive + QStringLiteral("other.zip")));
    QVERIFY(Drives().Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
}

// A link planted on the drive where a result goes is never written through; the operator is told
// which file did not go, and the drive is not reported as synchronised.
void tst_VarnekDriveExchange::failedCopyIsNamed()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    Drives().Insert(folder);
    Dialogs().Answer(mrYes);
    Tick();
    PlayAndFinish(1, 1);
    const QString elsewhere = fDriveFolders.filePath(QStringLiteral("elsewhere"));
    Write(elsewhere, "kept");
    QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/Spring/Spring-001.results")));
    Dialogs().Clear();
    Drives().Insert(folder);
    Tick();
    QCOMPARE(Dialogs().Requests().size(), 1);
    QVERIFY(Dialogs().Requests()[0].text.contains(QStringLiteral("Spring-001.results:")));
    QVERIFY(!Dialogs().Requests()[0].text.contains(QStringLiteral("Spring-001.results.xml")));
    QCOMPARE(Read(elsewhere), QByteArray("kept"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/Spring/Spring-001.results.xml")));
    QVERIFY(Drives().Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization incomplete.\r\nYou may now remove your Flash Drive."));
}

void tst_VarnekDriveExchange::unsafeControlFileRefusedAndEjected()
{
    Open();
    const QString folder = fDriveFolders.filePath(QStringLiteral("unsafe"));
    Write(folder + QStringLiteral("/pl_control.ini"), ControlFile(QStringLiteral(".."), QStringLiteral("Spring")));
    Write(fDriveFolders.filePath(QStringLiteral("Spring.schedule.xml")), SampleSchedule());
    Drives().Insert(folder);
    Drives().SetBusy(folder, -1);
    Form().FlashDrive()->SetWaiter([](int) {});
    Tick();
    QCOMPARE(Dialogs().Requests().size(), 1);
    QCOMPARE(Dialogs().Requests()[0].type, mtWarning);
    QVERIFY(!QFile::exists(Folder().File(QStringLiteral("Schedules/Spring.schedule.xml"))));
    QCOMPARE(Drives().UnmountAttempts(folder), 20);
    QCOMPARE(PopupText(),
             QStringLiteral("Synchronization complete.\r\nPlease eject your Flash Drive from the system tray."));
}

void tst_VarnekDriveExchange::driveWithoutControlFileGivesUpAfter30Ticks()
{
    Open();
    const QString folder = fDriveFolders.filePath(QStringLiteral("plain"));
    QDir().mkpath(folder);
    Drives().Insert(folder);
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    QVERIFY(Form().nv_TimerFlashDrive->isActive());
    Tick();
    QVERIFY(!Form().nv_TimerFlashDrive->isActive());
    QCOMPARE(Dialogs().Requests().size(), 0);
    QCOMPARE(Drives().UnmountAttempts(folder), 0);
}

// While the offer's question is open, the timer keeps ticking and the drive may come again; the
// question is asked once and the drive ejected once.
void tst_VarnekDriveExchange::secondSynchronisationInsideTheQuestionIsRefused()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    qint32 questions = 0;
    TDialogs::SetAnswerer([&](const TDialogRequest&) {
        ++questions;
        Drives().Insert(folder);
        for (int tick = 0; tick < 3; ++tick)
            QMetaObject::invokeMethod(Form().nv_TimerFlashDrive, "timeout");
        return TDialogAnswer{mrNo, QString()};
    });
    Drives().Insert(folder);
    Tick();
    QCOMPARE(questions, 1);
    QCOMPARE(Drives().UnmountAttempts(folder), 1);
}

// The corner "M" opens the Networking page; its client registers the room with a server on this
// computer, takes the friends list and a message, and sends one to the chosen room.
void tst_VarnekDriveExchange::networkingPageTalksToTheRoomServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    Open();
    TNetworkClient* client = Form().NetworkClient();
    Form().ui_networkingServerAddress->setText(QStringLiteral("127.0.0.1"));
    client->SetServerPort(server.serverPort());
    Form().ui_networkingQuizmasterName->setText(QStringLiteral("Quinn"));
    Form().ui_networkingRoom->setValue(5);
    QVERIFY(Form().ui_networkingConnectBTN->isEnabled());
    Form().ui_networkingConnectBTN->click();
    QTRY_VERIFY(server.hasPendingConnections());
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(peer);
    QTRY_VERIFY(peer->canReadLine());
    QCOMPARE(peer->readLine(), QByteArray("R~5~Quinn~\r\n"));

    peer->write("F~Alpha (1)~Beta (5)~\nM~1~~Hello room 5\n");
    peer->flush();
    QTRY_VERIFY(Form().ui_networkingMessages->toPlainText().contains(QStringLiteral("Hello room 5")));
    QCOMPARE(Form().ui_networkingFriends->count(), 1);
    QCOMPARE(Form().ui_networkingFriends->item(0)->text(), QStringLiteral("Alpha (1)"));
    QCOMPARE(Form().ui_HelpOrMsgLabel->text(), QStringLiteral("M"));
    QVERIFY(!Form().ui_HelpOrMsgLabel->isHidden());

    QTest::mouseClick(Form().ui_HelpOrMsgLabel, Qt::LeftButton);
    QVERIFY(Form().ui_HelpOrMsgLabel->isHidden());
    QCOMPARE(Form().ui_tournamentPager->currentWidget(), Form().ui_tournamentPageNetworking);

    Form().ui_networkingMessageEdit->setText(QStringLiteral("Thanks"));
    QTest::keyClick(Form().ui_networkingMessageEdit, Qt::Key_Return);
    QTRY_VERIFY(peer->canReadLine());
    QCOMPARE(peer->readLine(), QByteArray("M~1~Thanks\r\n"));
    QVERIFY(Form().ui_networkingMessages->toPlainText().contains(QStringLiteral("ME: Thanks")));
}

QTEST_MAIN(tst_VarnekDriveExchange)
#include "tst_VarnekDriveExchange.moc"
