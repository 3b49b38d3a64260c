// The whole configuration tool, started as a program against the stand-in hidapi library with a
// scripted console or FM console: the page it shows at its size, what it asks the box, and the
// lines of its debug log.
#include "StandInProgram.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_CalverinProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsTheBoxAndReadsIt_data();
    void showsTheBoxAndReadsIt();
};

void tst_CalverinProgram::showsTheBoxAndReadsIt_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("asksSettings");
    QTest::newRow("console") << 1 << "TPelloraForm.ShowPage(PageConsole) 600 x 395" << true;
    QTest::newRow("console FM") << 2 << "TPelloraForm.ShowPage(PageConsoleFM) 594 x 387" << false;
}

void tst_CalverinProgram::showsTheBoxAndReadsIt()
{
    QFETCH(int, productId);
    QFETCH(QString, page);
    QFETCH(bool, asksSettings);
    TStandInProgram calverin(QStringLiteral("Calverin"));
    QVERIFY2(calverin.Ready(), "build the Calverin program and the fakehid library first");
    const QString log = calverin.File(QStringLiteral("debug.txt"));
    const QString writes = calverin.File(QStringLiteral("writes.txt"));
    QVERIFY(calverin.WriteFile(QStringLiteral("debug.txt"), "12:00:00: a line of the last run\r\n"));
    QVERIFY(calverin.Start(QStringLiteral("device|BOX1|%1|Orvalis|Pellora CONSOLE\n"
                                          "version|BOX1|0123\n"
                                          "owner|BOX1|FIRST CHURCH|QUIZ TEAM\n"
                                          "writelog|%2\n")
                               .arg(productId)
                               .arg(writes)));
    // The box is found at the first poll, a second after start; the owner lines follow its version.
    QTRY_VERIFY_WITH_TIMEOUT(TStandInProgram::Lines(log)
                                 .join(QLatin1Char('\n'))
                                 .contains(QStringLiteral("TPelloraForm.HandlePropertyOfAvailable")),
                             30000);
    calverin.Process().kill();
    calverin.Process().waitForFinished();

    const QStringList lines = TStandInProgram::Lines(log);
    QVERIFY(!lines.isEmpty());
    // Every line: the time of day, ": ", the message, CR LF.
    static const QRegularExpression format(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d( [AP]M)?: \\S[^\\r]*\\r$"));
    for (const QString& line : lines)
        QVERIFY2(format.match(line).hasMatch(), qPrintable(line));
    // The old log is gone: the first line is the driver's creation.
    QVERIFY2(lines.first().endsWith(QStringLiteral(": TJumpseatInterface.Create\r")), qPrintable(lines.first()));
    QStringList pages;
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("TPelloraForm.ShowPage")))
            pages.append(line.mid(line.indexOf(QStringLiteral(": ")) + 2).chopped(1));
    QCOMPARE(pages, QStringList{page}); // the attach page was shown before the log was opened
    for (const char* operation :
         {"TJumpseatInterface.CheckAttachDetach", "TJumpseatInterface.GetVersion", "TJumpseatInterface.HandleVersion",
          "TJumpseatInterface.ReadPropertyLines", "TJumpseatInterface.HandlePropertyOf",
          "TJumpseatInterface.DoCallBack", "TJumpseatInterface.WriteReport", "TJumpseatInterface.ProcessReadData"})
        QVERIFY2(lines.filter(QString::fromLatin1(operation) + QLatin1Char('\r')).size() > 0, operation);

    // What went to the box: its version, then the eight groups of the owner lines; a console
    // is asked for its settings first.
    const QStringList written = TStandInProgram::Lines(writes);
    QCOMPARE(written.contains(QStringLiteral("BOX1: 00 4E 00 00 00 00 00 00")), asksSettings);
    QVERIFY(written.contains(QStringLiteral("BOX1: 00 0A 00 00 00 00 00 00")));
    for (int group = 1; group <= 8; ++group)
        QVERIFY(written.contains(QStringLiteral("BOX1: 00 0D %1 00 00 00 00 00").arg(group, 2, 10, QLatin1Char('0'))));
    QVERIFY(written.filter(QStringLiteral("BOX1: 00 0E")).isEmpty()); // the lines read are not written back
}

QTEST_GUILESS_MAIN(tst_CalverinProgram)
#include "tst_CalverinProgram.moc"
