// The match program's window frame: full-screen mode and back, the maximise command that leads
// to it, and the scoreboard that follows the window's size.
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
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
    TMainForm& Form() const { return fRig->Form(); }
    void Open();

    const QRect fScreen{0, 0, 1920, 1080};
    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

// A runtime folder of the test's own: the window lists itself there.
void tst_MainFormLayout::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_MainFormLayout::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
}

void tst_MainFormLayout::cleanup()
{
    fRig.reset();
}

void tst_MainFormLayout::Open()
{
    auto options = TVarnekWindowRig::TOptions::AsProgram();
    options.screen = fScreen;
    fRig->Open(options);
    QVERIFY(Form().Started());
    Form().show();
    Form().setGeometry(130, 70, 900, 640);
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
    const QRect windowed = Form().geometry();
    const auto toggle = [this, way] {
        switch (way) {
        case 0: Form().ToggleFullScreenMode(); break;
        case 1: QVERIFY(Form().WMSysCommand(0xF030)); break;
        case 2: QVERIFY(Form().WMSysCommand(0xF032)); break;
        default: Form().showMaximized();
        }
    };
    toggle();
    QVERIFY(Form().FullScreen());
    QCOMPARE(Form().geometry(), fScreen);
    QVERIFY(!Form().isMaximized());
    QVERIFY(Form().isVisible());
    QCOMPARE(Form().ui_AlertMessageBox->text(), "F11 to restore");
    toggle();
    QVERIFY(!Form().FullScreen());
    QVERIFY(!Form().isMaximized());
    QCOMPARE(Form().geometry(), windowed);
    QVERIFY(Form().isVisible());
}

void tst_MainFormLayout::otherSystemCommandsPass()
{
    Open();
    const QRect windowed = Form().geometry();
    for (quint32 command : {0xF020u, 0xF060u, 0xF120u, 0xF000u})
        QVERIFY(!Form().WMSysCommand(command));
    QVERIFY(!Form().FullScreen());
    QCOMPARE(Form().geometry(), windowed);
}

// The scoreboard is laid out for the window it is in, full screen as windowed.
void tst_MainFormLayout::scoreboardFollowsTheWindow()
{
    Open();
    QWidget* panel = Form().findChild<QWidget*>(QStringLiteral("ui_ScoreboardPanel"));
    QWidget* bottom = Form().findChild<QWidget*>(QStringLiteral("ui_BottomPanel"));
    QVERIFY(panel && bottom);
    Form().ui_PagerMain->setCurrentWidget(Form().ui_PageScoreboard);
    for (bool full : {true, false}) {
        Form().ToggleFullScreenMode();
        QCOMPARE(Form().FullScreen(), full);
        QCOMPARE(bottom->geometry().bottom(), panel->height() - 1);
        QCOMPARE(bottom->width(), panel->width());
        QCOMPARE(Form().ui_ButtonArm->geometry().bottom(), Form().centralWidget()->height() - 3);
    }
}

QTEST_MAIN(tst_MainFormLayout)
#include "tst_MainFormLayout.moc"
