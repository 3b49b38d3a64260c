// The match program's window frame: full-screen mode and back, the maximise command that leads
// to it, and the scoreboard that follows the window's size.
#include "FakeAudioOutput.h"
#include "FakeHid.h"
#include "FakeRecorderBackend.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "platform/FolderDriveProvider.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class tst_MainFormLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void otherSystemCommandsPass();
    void scoreboardFollowsTheWindow();

private:
    void Open();

    const QRect fScreen{0, 0, 1920, 1080};
    QTemporaryDir fRuntime;
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TFakeRecorderBackend> fRecorder;
    std::unique_ptr<TMainForm> fForm;
};

// A runtime folder of the test's own: the window lists itself there.
void tst_MainFormLayout::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_MainFormLayout::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    const QDir assets(QCoreApplication::applicationDirPath() + QStringLiteral("/Rules"));
    for (const QString& name : assets.entryList({QStringLiteral("*.rules")}, QDir::Files))
        QFile::copy(assets.filePath(name), fFolder->File(QStringLiteral("Rules/") + name));
    fDialogs = std::make_unique<TScriptedDialogs>();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fAudio = std::make_unique<TFakeAudioOutput>();
    fRecorder = std::make_unique<TFakeRecorderBackend>();
    FakeHid::Bus().Reset();
}

void tst_MainFormLayout::cleanup()
{
    fForm.reset();
    fRecorder.reset();
    fAudio.reset();
    fDrives.reset();
    fDialogs.reset();
    fFolder.reset();
}

void tst_MainFormLayout::Open()
{
    TMainFormSetup setup;
    setup.hid = FakeHidFunctions();
    setup.drives = fDrives.get();
    setup.audio = fAudio.get();
    setup.recorder = fRecorder.get();
    setup.screen = fScreen;
    setup.splash = false;
    fForm = std::make_unique<TMainForm>(setup);
    QVERIFY(fForm->Started());
    fForm->show();
    fForm->setGeometry(130, 70, 900, 640);
}

void tst_MainFormLayout::fullScreenAndBack_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("toggle (F11)") << 0;
    QTest::newRow("maximise command") << 1;
    QTest::newRow("maximise by the caption") << 2;
    QTest::newRow("window maximised") << 3;
}

// Twice in a row gives back exactly the bounds the window had; in between it covers the monitor
// without a border.
void tst_MainFormLayout::fullScreenAndBack()
{
    QFETCH(int, way);
    Open();
    const QRect windowed = fForm->geometry();
    const auto toggle = [this, way] {
        switch (way) {
        case 0: fForm->ToggleFullScreenMode(); break;
        case 1: QVERIFY(fForm->WMSysCommand(0xF030)); break;
        case 2: QVERIFY(fForm->WMSysCommand(0xF032)); break;
        default: fForm->showMaximized();
        }
    };
    toggle();
    QVERIFY(fForm->FullScreen());
    QCOMPARE(fForm->geometry(), fScreen);
    QVERIFY(!fForm->isMaximized());
    QVERIFY(fForm->isVisible());
    QCOMPARE(fForm->ui_AlertMessageBox->text(), "F11 to restore");
    toggle();
    QVERIFY(!fForm->FullScreen());
    QVERIFY(!fForm->isMaximized());
    QCOMPARE(fForm->geometry(), windowed);
    QVERIFY(fForm->isVisible());
}

void tst_MainFormLayout::otherSystemCommandsPass()
{
    Open();
    const QRect windowed = fForm->geometry();
    for (quint32 command : {0xF020u, 0xF060u, 0xF120u, 0xF000u})
        QVERIFY(!fForm->WMSysCommand(command));
    QVERIFY(!fForm->FullScreen());
    QCOMPARE(fForm->geometry(), windowed);
}

// The scoreboard is laid out for the window it is in, full screen as windowed.
void tst_MainFormLayout::scoreboardFollowsTheWindow()
{
    Open();
    QWidget* panel = fForm->findChild<QWidget*>(QStringLiteral("ui_ScoreboardPanel"));
    QWidget* bottom = fForm->findChild<QWidget*>(QStringLiteral("ui_BottomPanel"));
    QVERIFY(panel && bottom);
    fForm->ui_PagerMain->setCurrentWidget(fForm->ui_PageScoreboard);
    for (bool full : {true, false}) {
        fForm->ToggleFullScreenMode();
        QCOMPARE(fForm->FullScreen(), full);
        QCOMPARE(bottom->geometry().bottom(), panel->height() - 1);
        QCOMPARE(bottom->width(), panel->width());
        QCOMPARE(fForm->ui_ButtonArm->geometry().bottom(), fForm->centralWidget()->height() - 3);
    }
}

QTEST_MAIN(tst_MainFormLayout)
#include "tst_MainFormLayout.moc"
