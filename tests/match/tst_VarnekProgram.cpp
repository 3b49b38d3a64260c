// The whole match program, started as the operator starts it: the real Varnek, offscreen,
// against the stand-in hidapi library with a scripted console, from a program folder of its
// own. It lists its window, makes its debug log afresh, opens the console and synchronises it.
#include "StandInProgram.h"
#include "platform/WindowRegistry.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_VarnekProgram : public QObject
{
    Q_OBJECT
private slots:
    void startsAndOpensTheConsole();
};

void tst_VarnekProgram::startsAndOpensTheConsole()
{
    TStandInProgram varnek(QStringLiteral("Varnek"));
    QVERIFY2(varnek.Ready(), "build the Varnek program and the fakehid library first");
    QVERIFY(varnek.CopyAssets(QStringLiteral("Rules")));
    QVERIFY(varnek.CopyAssets(QStringLiteral("sounds")));
    const QString log = varnek.File(QStringLiteral("debug.txt"));
    const QString writes = varnek.File(QStringLiteral("writes.txt"));
    QVERIFY(varnek.WriteFile(QStringLiteral("debug.txt"), "12:00:00: a line of the last run\r\n"));
    QVERIFY(varnek.Start(QStringLiteral("device|BOX1|1|Orvalis|Pellora CONSOLE\n"
                                        "version|BOX1|0123\n"
                                        "writelog|%1\n")
                             .arg(writes)));

    // The console is found at the first poll, a second after start, and synchronised: reset,
    // then the seat masks.
    QTRY_VERIFY_WITH_TIMEOUT(TStandInProgram::Lines(writes).filter(QStringLiteral("BOX1: 00 03")).size() > 0, 30000);
    QCOMPARE(varnek.Process().state(), QProcess::Running);
    const QStringList written = TStandInProgram::Lines(writes);
    auto first = [&written](const char* command) {
        for (int i = 0; i < written.size(); ++i)
            if (written[i].startsWith(QStringLiteral("BOX1: 00 ") + QLatin1String(command)))
                return i;
        return -1;
    };
    QVERIFY(first("01") >= 0);
    QVERIFY(first("01") < first("03"));
    // The window is listed for the single-instance test, and the old log is gone (the match
    // program's log takes no lines).
    qputenv("XDG_RUNTIME_DIR", varnek.RuntimePath().toUtf8());
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList{QStringLiteral("Pellora Varnek")});
    QVERIFY(!QFile::exists(log));
    // Without a match to resume, the first tick after start-up writes the settings with the new
    // match in progress, so that a kill from now on leaves a match to offer back.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(varnek.File(QStringLiteral("Varnek.ini"))), 10000);
    varnek.Process().kill();
    varnek.Process().waitForFinished();
    QFile ini(varnek.File(QStringLiteral("Varnek.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("[MatchStatus]\r\nStatus=1\r\n"));
}

QTEST_GUILESS_MAIN(tst_VarnekProgram)
#include "tst_VarnekProgram.moc"
