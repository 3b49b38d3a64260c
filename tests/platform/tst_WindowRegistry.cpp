#include "ScriptedDialogs.h"
#include "common/Constants.h"
#include "platform/SingleInstance.h"
#include "platform/WindowRegistry.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_WindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void registrationsAreFoundBySubstring();
    void endedProgramIsGone();
    void staleEntryDoesNotCount();
    void singleInstanceNamesFirstMatchingRow();
    void singleInstanceIgnoresCommandCentreAndVirtualPads();

private:
    QTemporaryDir fRuntime;
};

void tst_WindowRegistry::init()
{
    // Each case gets its own runtime folder, so programs running on the machine are not seen.
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
    QDir(TWindowRegistry::Folder()).removeRecursively();
}

void tst_WindowRegistry::registrationsAreFoundBySubstring()
{
    TWindowRegistry lite("Pellora Varnek Lite");
    TWindowRegistry tool("Pellora Configuration Tool");
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList({"Pellora Varnek Lite", "Pellora Configuration Tool"}));
    QVERIFY(FindWindowWithPartialTitle("Pellora Varnek") != 0);
    QCOMPARE(FindWindowWithPartialTitle("Pellora Varnek"), FindWindowWithPartialTitle("Lite"));
    QVERIFY(FindWindowWithPartialTitle("Configuration") != FindWindowWithPartialTitle("Lite"));
    QCOMPARE(FindWindowWithPartialTitle("pellora varnek"), quint64(0)); // case-sensitive
    QCOMPARE(FindWindowWithPartialTitle("Tessarine"), quint64(0));
}

void tst_WindowRegistry::endedProgramIsGone()
{
    {
        TWindowRegistry varnek("Pellora Varnek");
        QVERIFY(FindWindowWithPartialTitle("Pellora Varnek") != 0);
    }
    QCOMPARE(FindWindowWithPartialTitle("Pellora Varnek"), quint64(0));
    QVERIFY(TWindowRegistry::OpenTitles().isEmpty());
}

void tst_WindowRegistry::staleEntryDoesNotCount()
{
    // What a crashed program leaves: its entry, with nobody holding the lock.
    QFile stale(TWindowRegistry::Folder() + "/0000000000000001-99999.window");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("Pellora Varnek");
    stale.close();
    QCOMPARE(FindWindowWithPartialTitle("Pellora Varnek"), quint64(0));
    QVERIFY(!stale.exists());
}

void tst_WindowRegistry::singleInstanceNamesFirstMatchingRow()
{
    TScriptedDialogs dialogs;
    QVERIFY(PassSingleInstanceTest());
    QVERIFY(dialogs.Requests().isEmpty());

    TWindowRegistry lite(WindowTitles[WINDOW_VARNEK_LITE]);
    QVERIFY(!PassSingleInstanceTest());
    QCOMPARE(dialogs.Requests().size(), 1);
    QCOMPARE(dialogs.Requests().first().caption, QStringLiteral("Warning"));
    QCOMPARE(dialogs.Requests().first().text,
             QStringLiteral("Only one Pellora program may run at a time. Please close Pellora Varnek and try again."));
}

void tst_WindowRegistry::singleInstanceIgnoresCommandCentreAndVirtualPads()
{
    TWindowRegistry centre(WindowTitles[WINDOW_TESSARINE]);
    TWindowRegistry pads(WindowTitles[WINDOW_VIRTUAL_SEATS]);
    QCOMPARE(RunningFamilyTitle(), QString());
    TWindowRegistry tool(WindowTitles[WINDOW_CONFIGURATION]);
    QCOMPARE(RunningFamilyTitle(), QStringLiteral("Pellora Configuration Tool"));
}

QTEST_GUILESS_MAIN(tst_WindowRegistry)
#include "tst_WindowRegistry.moc"
