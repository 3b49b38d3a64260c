#include "common/DebugLog.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_DebugLog : public QObject
{
    Q_OBJECT
private slots:
    void creatingDeletesTheOldLog();
    void onlyAWritingLogAddsLines();
    void aLinkInTheLogsPlaceIsNotFollowed();
    void unwritableLogIsSilent();

private:
    QTemporaryDir fDir;
};

void tst_DebugLog::creatingDeletesTheOldLog()
{
    const QString name = fDir.filePath("debug.txt");
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old run\r\n");
    f.close();
    TDebugLog silent(nullptr, name); // even a log that never writes removes the file
    QVERIFY(!QFile::exists(name));
    silent.Add("TJumpseatInterface.Create");
    QVERIFY(!QFile::exists(name));
}

void tst_DebugLog::onlyAWritingLogAddsLines()
{
    const QString name = fDir.filePath("debug.txt");
    TDebugLog log(nullptr, name, true);
    log.Add("TJumpseatInterface.Create");
    log.Add("TJumpseatInterface.DoCallBack");
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[2].isEmpty());
    // time of day, ": ", the message, CR LF
    static const QRegularExpression format("^\\d{1,2}:\\d\\d:\\d\\d.*: TJumpseatInterface\\.DoCallBack\\r$");
    QVERIFY2(format.match(QString::fromLatin1(lines[1])).hasMatch(), lines[1].constData());
    QVERIFY(lines[0].endsWith(": TJumpseatInterface.Create\r"));
    TDebugLog none(nullptr, QString(), true);
    none.Add("nothing happens");
}

void tst_DebugLog::aLinkInTheLogsPlaceIsNotFollowed()
{
    const QString target = fDir.filePath("elsewhere.txt");
    const QString name = fDir.filePath("linked.txt");
    TDebugLog log(nullptr, name, true);
    QVERIFY(QFile::link(target, name));
    log.Add("must not land in the link's target");
    QVERIFY(!QFile::exists(target));
}

void tst_DebugLog::unwritableLogIsSilent()
{
    TDebugLog log(nullptr, fDir.filePath("no/such/folder/debug.txt"), true);
    log.Add("dropped without an error");
}

QTEST_GUILESS_MAIN(tst_DebugLog)
#include "tst_DebugLog.moc"
