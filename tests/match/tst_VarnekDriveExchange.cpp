// The match program's exchange with a removable drive, over folders that stand for drives: the
// schedule the drive carries is offered and taken, the room's results and crash bundles are left
// on the drive at the next insertion, refused or failed files are named, and the drive is always
// ejected. Also the Networking page's room-server client against a server on 127.0.0.1.
#include "FakeAudioOutput.h"
#include "FakeHid.h"
#include "FakeRecorderBackend.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "platform/FolderDriveProvider.h"
#include "platform/PopupMessage.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include "seatbox/AllSeats.h"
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
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Schedules/Sample.schedule.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
    void Open();
    QString Drive(const QString& schedule); // a drive folder carrying schedule's control file and file
    void Tick();
    void PlayAndFinish(qint32 round, qint32 room);
    QString PopupText() const { return fForm->ui_SmartMessageBox->text(); }

    QTemporaryDir fRuntime;
    QTemporaryDir fDriveFolders;
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TFakeRecorderBackend> fRecorder;
    std::unique_ptr<TMainForm> fForm;
};

void tst_VarnekDriveExchange::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekDriveExchange::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    const QDir assets(QCoreApplication::applicationDirPath() + QStringLiteral("/Rules"));
    for (const QString& name : assets.entryList({QStringLiteral("*.rules")}, QDir::Files))
        QFile::copy(assets.filePath(name), fFolder->File(QStringLiteral("Rules/") + name));
    QDir().mkpath(fFolder->File(QStringLiteral("Schedules")));
    fDialogs = std::make_unique<TScriptedDialogs>();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fAudio = std::make_unique<TFakeAudioOutput>();
    fRecorder = std::make_unique<TFakeRecorderBackend>();
    FakeHid::Bus().Reset();
}

void tst_VarnekDriveExchange::cleanup()
{
    if (fForm)
        fForm->findChild<QTimer*>(QStringLiteral("nv_TimerDelaySSsWrite"))->stop();
    fForm.reset();
    fRecorder.reset();
    fAudio.reset();
    fDrives.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_VarnekDriveExchange::Open()
{
    TMainFormSetup setup;
    setup.hid = FakeHidFunctions();
    setup.drives = fDrives.get();
    setup.audio = fAudio.get();
    setup.recorder = fRecorder.get();
    setup.splash = false;
    fForm = std::make_unique<TMainForm>(setup);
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
    QVERIFY(QMetaObject::invokeMethod(fForm->nv_TimerFlashDrive, "timeout"));
}

void tst_VarnekDriveExchange::PlayAndFinish(qint32 round, qint32 room)
{
    fForm->ui_tournamentRoomTabSet->setCurrentIndex(room - 1);
    fForm->ui_tournamentMatchesListBox->setCurrentRow(round - 1);
    gSchedule->PlayMatchClick();
    gRules->setCurrentQuestionNumber(gRules->generalMatchDurationInQuestions() + 1);
    for (qint32 team : {1, 1, 2})
        gSS->AddQuestionEvent(team, team, 1, gSeats->GetQuizzerID(team, 1), asAnswerWasCorrect, naNew);
    gSS->SetNextQNumInfo(quint8(gRules->currentQuestionNumber()), 0, qnABCIsNormal);
    gMC->UpdateScoreBoard();
    QCOMPARE(gMC->GetMatchStatus(), msComplete);
    QVERIFY(QMetaObject::invokeMethod(fForm->nv_TimerDelaySSsWrite, "timeout"));
}

void tst_VarnekDriveExchange::offeredScheduleTakenOnYes()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    fDrives->Insert(folder);
    QVERIFY(fForm->nv_TimerFlashDrive->isActive());
    QCOMPARE(fForm->nv_TimerFlashDrive->property("tag").toInt(), 30);
    fDialogs->Answer(mrYes);
    fAudio->Clear();
    Tick();
    QVERIFY(!fForm->nv_TimerFlashDrive->isActive());
    QCOMPARE(fDialogs->Requests().size(), 1);
    QCOMPARE(fDialogs->Requests()[0].caption, QStringLiteral("New tournament schedule available"));
    QCOMPARE(fDialogs->Requests()[0].text, QStringLiteral("A new schedule, Spring is available on the flash drive.\r"
                                                          "Would you like to load it and make it active?"));
    QCOMPARE(fFolder->ReadFile(QStringLiteral("Schedules/Spring.schedule.xml")), SampleSchedule());
    QCOMPARE(fForm->ui_tournamentSchedule->currentText(), QStringLiteral("Spring"));
    QCOMPARE(gSchedule->GetTeams().GetTotal(), 6);
    QVERIFY(gMC->GetTournamentMode());
    QCOMPARE(gMC->GetMatchStatus(), msNotStarted);
    QCOMPARE(gMC->GetTournamentName(), QStringLiteral("Spring"));
    QCOMPARE(gMC->GetTournamentRoom(), 1);
    QCOMPARE(gMC->GetTournamentRound(), 1);
    QCOMPARE(fForm->ui_PagerMain->currentWidget(), fForm->ui_PageMatchControl);
    QCOMPARE(fForm->ui_PagerMatchControl->currentWidget(), fForm->ui_PageTournament);
    QVERIFY(fDrives->Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
    QCOMPARE(fAudio->Played().size(), 1);
    QCOMPARE(fAudio->Played()[0], StandInSound(QStringLiteral("shutter.wav")));
    // No match is complete yet: nothing of the room's went onto the drive.
    QCOMPARE(QDir(folder + QStringLiteral("/Spring")).entryList(QDir::Files), QStringList({"Spring.schedule.xml"}));
}

void tst_VarnekDriveExchange::offerDeclinedStillEjects()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    fDrives->Insert(folder);
    fDrives->SetEjectFails(folder, true);
    fDialogs->Answer(mrNo);
    Tick();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QVERIFY(!QFile::exists(fFolder->File(QStringLiteral("Schedules/Spring.schedule.xml"))));
    QVERIFY(!gMC->GetTournamentMode());
    QCOMPARE(fForm->ui_PagerMain->currentWidget(), fForm->ui_PageScoreboard);
    QCOMPARE(fDrives->UnmountAttempts(folder), 1);
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
}

// The room plays from the drive's schedule; at the next insertion the drive takes the room's
// results under the room's number and the crash bundles, and no question is asked again.
void tst_VarnekDriveExchange::resultsAndBundlesLeftAtTheNextInsertion()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    fDrives->Insert(folder);
    fDialogs->Answer(mrYes);
    Tick();
    PlayAndFinish(1, 2);
    fFolder->WriteFile(QStringLiteral("data/bug-1.zip"), "bundle one");
    fFolder->WriteFile(QStringLiteral("data/bug-2.zip"), "bundle two");
    fFolder->WriteFile(QStringLiteral("data/other.zip"), "not a bundle");
    fDialogs->Clear();
    fDrives->Insert(folder);
    Tick();
    QCOMPARE(fDialogs->Requests().size(), 0);
    const QString onDrive = folder + QStringLiteral("/Spring/");
    QCOMPARE(Read(onDrive + QStringLiteral("Spring-002.results")),
             fFolder->ReadFile(QStringLiteral("Schedules/Spring.results")));
    QCOMPARE(Read(onDrive + QStringLiteral("Spring-002.results.xml")),
             fFolder->ReadFile(QStringLiteral("Schedules/Spring.results.xml")));
    QCOMPARE(Read(onDrive + QStringLiteral("bug-1.zip")), QByteArray("bundle one"));
    QCOMPARE(Read(onDrive + QStringLiteral("bug-2.zip")), QByteArray("bundle two"));
    QVERIFY(!QFile::exists(onDrive + QStringLiteral("other.zip")));
    QVERIFY(fDrives->Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization complete.\r\nYou may now remove your Flash Drive."));
}

// A link planted on the drive where a result goes is never written through; the operator is told
// which file did not go, and the drive is not reported as synchronised.
void tst_VarnekDriveExchange::failedCopyIsNamed()
{
    Open();
    const QString folder = Drive(QStringLiteral("Spring"));
    fDrives->Insert(folder);
    fDialogs->Answer(mrYes);
    Tick();
    PlayAndFinish(1, 1);
    const QString elsewhere = fDriveFolders.filePath(QStringLiteral("elsewhere"));
    Write(elsewhere, "kept");
    QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/Spring/Spring-001.results")));
    fDialogs->Clear();
    fDrives->Insert(folder);
    Tick();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QVERIFY(fDialogs->Requests()[0].text.contains(QStringLiteral("Spring-001.results:")));
    QVERIFY(!fDialogs->Requests()[0].text.contains(QStringLiteral("Spring-001.results.xml")));
    QCOMPARE(Read(elsewhere), QByteArray("kept"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/Spring/Spring-001.results.xml")));
    QVERIFY(fDrives->Ejected(folder));
    QCOMPARE(PopupText(), QStringLiteral("Synchronization incomplete.\r\nYou may now remove your Flash Drive."));
}

void tst_VarnekDriveExchange::unsafeControlFileRefusedAndEjected()
{
    Open();
    const QString folder = fDriveFolders.filePath(QStringLiteral("unsafe"));
    Write(folder + QStringLiteral("/pl_control.ini"), ControlFile(QStringLiteral(".."), QStringLiteral("Spring")));
    Write(fDriveFolders.filePath(QStringLiteral("Spring.schedule.xml")), SampleSchedule());
    fDrives->Insert(folder);
    fDrives->SetBusy(folder, -1);
    fForm->FlashDrive()->SetWaiter([](int) {});
    Tick();
    QCOMPARE(fDialogs->Requests().size(), 1);
    QCOMPARE(fDialogs->Requests()[0].type, mtWarning);
    QVERIFY(!QFile::exists(fFolder->File(QStringLiteral("Schedules/Spring.schedule.xml"))));
    QCOMPARE(fDrives->UnmountAttempts(folder), 20);
    QCOMPARE(PopupText(),
             QStringLiteral("Synchronization complete.\r\nPlease eject your Flash Drive from the system tray."));
}

void tst_VarnekDriveExchange::driveWithoutControlFileGivesUpAfter30Ticks()
{
    Open();
    const QString folder = fDriveFolders.filePath(QStringLiteral("plain"));
    QDir().mkpath(folder);
    fDrives->Insert(folder);
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    QVERIFY(fForm->nv_TimerFlashDrive->isActive());
    Tick();
    QVERIFY(!fForm->nv_TimerFlashDrive->isActive());
    QCOMPARE(fDialogs->Requests().size(), 0);
    QCOMPARE(fDrives->UnmountAttempts(folder), 0);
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
        fDrives->Insert(folder);
        for (int tick = 0; tick < 3; ++tick)
            QMetaObject::invokeMethod(fForm->nv_TimerFlashDrive, "timeout");
        return TDialogAnswer{mrNo, QString()};
    });
    fDrives->Insert(folder);
    Tick();
    QCOMPARE(questions, 1);
    QCOMPARE(fDrives->UnmountAttempts(folder), 1);
}

// The corner "M" opens the Networking page; its client registers the room with a server on this
// computer, takes the friends list and a message, and sends one to the chosen room.
void tst_VarnekDriveExchange::networkingPageTalksToTheRoomServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    Open();
    TNetworkClient* client = fForm->NetworkClient();
    fForm->ui_networkingServerAddress->setText(QStringLiteral("127.0.0.1"));
    client->SetServerPort(server.serverPort());
    fForm->ui_networkingQuizmasterName->setText(QStringLiteral("Quinn"));
    fForm->ui_networkingRoom->setValue(5);
    QVERIFY(fForm->ui_networkingConnectBTN->isEnabled());
    fForm->ui_networkingConnectBTN->click();
    QTRY_VERIFY(server.hasPendingConnections());
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(peer);
    QTRY_VERIFY(peer->canReadLine());
    QCOMPARE(peer->readLine(), QByteArray("R~5~Quinn~\r\n"));

    peer->write("F~Alpha (1)~Beta (5)~\nM~1~~Hello room 5\n");
    peer->flush();
    QTRY_VERIFY(fForm->ui_networkingMessages->toPlainText().contains(QStringLiteral("Hello room 5")));
    QCOMPARE(fForm->ui_networkingFriends->count(), 1);
    QCOMPARE(fForm->ui_networkingFriends->item(0)->text(), QStringLiteral("Alpha (1)"));
    QCOMPARE(fForm->ui_HelpOrMsgLabel->text(), QStringLiteral("M"));
    QVERIFY(!fForm->ui_HelpOrMsgLabel->isHidden());

    QTest::mouseClick(fForm->ui_HelpOrMsgLabel, Qt::LeftButton);
    QVERIFY(fForm->ui_HelpOrMsgLabel->isHidden());
    QCOMPARE(fForm->ui_tournamentPager->currentWidget(), fForm->ui_tournamentPageNetworking);

    fForm->ui_networkingMessageEdit->setText(QStringLiteral("Thanks"));
    QTest::keyClick(fForm->ui_networkingMessageEdit, Qt::Key_Return);
    QTRY_VERIFY(peer->canReadLine());
    QCOMPARE(peer->readLine(), QByteArray("M~1~Thanks\r\n"));
    QVERIFY(fForm->ui_networkingMessages->toPlainText().contains(QStringLiteral("ME: Thanks")));
}

QTEST_MAIN(tst_VarnekDriveExchange)
#include "tst_VarnekDriveExchange.moc"
