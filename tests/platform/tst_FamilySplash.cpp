#include "platform/FamilySplash.h"
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class tst_FamilySplash : public QObject
{
    Q_OBJECT
private slots:
    void paintedBeforeTheWindowIsBuilt();
    void pauseRunsOnAPreciseTimerAndHandlesEvents();
    void closesWhenTheWindowIsShownAndGoesWithIt();
};

void tst_FamilySplash::paintedBeforeTheWindowIsBuilt()
{
    TFamilySplash splash(QStringLiteral("Pellora Tessarine"), Qt::darkGreen);
    QVERIFY(!splash.Painted());
    splash.ShowPainted();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.Painted());
    QCOMPARE(splash.windowTitle(), QStringLiteral("Pellora Tessarine starting"));
}

// The user-interface thread goes on handling what arrives while the pause runs: nothing sleeps.
void tst_FamilySplash::pauseRunsOnAPreciseTimerAndHandlesEvents()
{
    TFamilySplash splash(QStringLiteral("Pellora Varnek_lite"), Qt::darkRed);
    splash.ShowPainted();
    bool handled = false;
    QTimer::singleShot(0, &splash, [&handled] { handled = true; });
    splash.HoldFor(20);
    QVERIFY(handled);
    QCOMPARE(splash.PauseTimer()->objectName(), QStringLiteral("StartupPauseTimer"));
    QCOMPARE(splash.PauseTimer()->timerType(), Qt::PreciseTimer);
    QVERIFY(!splash.PauseTimer()->isActive());
}

void tst_FamilySplash::closesWhenTheWindowIsShownAndGoesWithIt()
{
    auto window = std::make_unique<QMainWindow>();
    QPointer<TFamilySplash> splash = new TFamilySplash(QStringLiteral("Pellora Tessarine"), Qt::darkGreen);
    splash->CloseWhenShown(window.get());
    splash->ShowPainted();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->isWindow());
    window->show();
    QVERIFY(!splash->isVisible());
    window.reset();
    QVERIFY(splash.isNull());
}

QTEST_MAIN(tst_FamilySplash)
#include "tst_FamilySplash.moc"
