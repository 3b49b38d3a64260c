// The whole match program, started as the operator starts it: the real Varnek, offscreen,
// against the stand-in hidapi library with a scripted console, from a program folder of its
// own. It lists its window, makes its debug log afresh, opens the console and synchronises it.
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

namespace {
QString BuildBin()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QStringList Lines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !CopyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

void tst_VarnekProgram::startsAndOpensTheConsole()
{
    const QString program = BuildBin() + QStringLiteral("Varnek");
    const QString fakeHid = QDir::cleanPath(BuildBin() + QStringLiteral("../fakehid"));
    QVERIFY2(QFile::exists(program), "build the Varnek program first");
    QVERIFY2(QFile::exists(fakeHid + QStringLiteral("/libhidapi-hidraw.so.0")), "build the fakehid library first");

    QTemporaryDir folder;
    QTemporaryDir runtime;
    const QString copy = folder.filePath(QStringLiteral("Varnek"));
    QVERIFY(QFile::copy(program, copy));
    QVERIFY(CopyFolder(BuildBin() + QStringLiteral("Rules"), folder.filePath(QStringLiteral("Rules"))));
    QVERIFY(CopyFolder(BuildBin() + QStringLiteral("sounds"), folder.filePath(QStringLiteral("sounds"))));
    const QString log = folder.filePath(QStringLiteral("debug.txt"));
    const QString writes = folder.filePath(QStringLiteral("writes.txt"));
    const QString scenario = folder.filePath(QStringLiteral("box.txt"));
    {
        QFile old(log);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("12:00:00: a line of the last run\r\n");
        QFile file(scenario);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("device|BOX1|1|Orvalis|Pellora CONSOLE\n"
                                  "version|BOX1|0123\n"
                                  "writelog|%1\n")
                       .arg(writes)
                       .toUtf8());
    }

    QProcess varnek;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), fakeHid);
    env.insert(QStringLiteral("PELLORA_FAKEHID_SCENARIO"), scenario);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    varnek.setProcessEnvironment(env);
    varnek.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    varnek.start(copy, {});
    QVERIFY(varnek.waitForStarted());

    // The console is found at the first poll, a second after start, and synchronised: reset,
    // then the seat masks.
    QTRY_VERIFY_WITH_TIMEOUT(Lines(writes).filter(QStringLiteral("BOX1: 00 03")).size() > 0, 30000);
    QCOMPARE(varnek.state(), QProcess::Running);
    const QStringList written = Lines(writes);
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
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList{QStringLiteral("Pellora Varnek")});
    QVERIFY(!QFile::exists(log));
    // Without a match to resume, the first tick after start-up writes the settings with the new
    // match in progress, so that a kill from now on leaves a match to offer back.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(QStringLiteral("Varnek.ini"))), 10000);
    varnek.kill();
    varnek.waitForFinished();
    QFile ini(folder.filePath(QStringLiteral("Varnek.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("[MatchStatus]\r\nStatus=1\r\n"));
}

QTEST_GUILESS_MAIN(tst_VarnekProgram)
#include "tst_VarnekProgram.moc"
