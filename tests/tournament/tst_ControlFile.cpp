#include "common/SafeName.h"
#include "tournament/ControlFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class tst_ControlFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir fDir;
    QString Path() const { return fDir.filePath(QStringLiteral("pl_control.ini")); }
    QByteArray Bytes() const;

private slots:
    void init()
    {
        QFile::remove(Path());
        QFile::remove(fDir.filePath("outside.txt"));
    }
    void writtenBytes_data();
    void writtenBytes();
    void writeReplacesOlderFile();
    void unsafeNameIsNotWritten();
    void readBack();
    void missingFileReadsEmpty();
    void hostileFileIsRefused_data();
    void hostileFileIsRefused();
    void writeDoesNotFollowLink();
};

QByteArray tst_ControlFile::Bytes() const
{
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ControlFile::writtenBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "Spring"
                           << QByteArray("[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=Spring\r\n");
    QTest::newRow("ANSI letters") << QString::fromUtf8("F\xc3\xaate 2027")
                                  << QByteArray("[CONTROL]\r\nActiveDirectory=F\xeate 2027\r\n"
                                                "ActiveSchedule=F\xeate 2027\r\n");
    QTest::newRow("equals sign kept") << "A=B"
                                      << QByteArray("[CONTROL]\r\nActiveDirectory=A=B\r\nActiveSchedule=A=B\r\n");
}

void tst_ControlFile::writtenBytes()
{
    QFETCH(QString, name);
    QVERIFY(TControlFile::Write(Path(), name));
    QTEST(Bytes(), "bytes");
}

void tst_ControlFile::writeReplacesOlderFile()
{
    QFile old(Path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[OTHER]\r\nKey=1\r\n[CONTROL]\r\nActiveSchedule=Old\r\nExtra=2\r\n");
    old.close();
    QVERIFY(TControlFile::Write(Path(), QStringLiteral("New")));
    QCOMPARE(Bytes(), QByteArray("[CONTROL]\r\nActiveDirectory=New\r\nActiveSchedule=New\r\n"));
}

void tst_ControlFile::unsafeNameIsNotWritten()
{
    for (const QString& name : {QStringLiteral("../up"), QStringLiteral(""), QStringLiteral("a/b")})
        QVERIFY(!TControlFile::Write(Path(), name));
    QVERIFY(!QFile::exists(Path()));
}

void tst_ControlFile::readBack()
{
    QVERIFY(TControlFile::Write(Path(), QString::fromUtf8("F\xc3\xaate")));
    TControlFile control;
    QVERIFY(control.Read(Path()));
    QCOMPARE(control.ActiveDirectory(), QString::fromUtf8("F\xc3\xaate"));
    QCOMPARE(control.ActiveSchedule(), QString::fromUtf8("F\xc3\xaate"));
    QVERIFY(control.RefusedMessage().isEmpty());

    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=C:evil\r\n");
    file.close();
    QVERIFY(!control.Read(Path()));
    QVERIFY(control.ActiveDirectory().isEmpty());
    QVERIFY(control.ActiveSchedule().isEmpty());
    QCOMPARE(control.RefusedMessage(), UnsafeFileNameMessage(QStringLiteral("C:evil")));
}

void tst_ControlFile::missingFileReadsEmpty()
{
    TControlFile control;
    QVERIFY(control.Read(Path()));
    QVERIFY(control.ActiveDirectory().isEmpty());
    QVERIFY(control.ActiveSchedule().isEmpty());
}

// What a hostile drive can hold in the control file's place. Each is refused at once: none blocks,
// none is read without end, and neither value is taken.
void tst_ControlFile::hostileFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "link";
    QTest::newRow("link to a good control file") << "link"
                                                 << "link";
    QTest::newRow("larger than the limit") << "large"
                                           << "larger than 64 KB";
    QTest::newRow("wildcard schedule") << "star"
                                       << "cannot be used as a file name";
    QTest::newRow("wildcard class") << "class"
                                    << "cannot be used as a file name";
}

void tst_ControlFile::hostileFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray good = "[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=Spring\r\n";
    const QString outside = fDir.filePath("outside.txt");
    QFile file(Path());
    if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", Path()));
    } else if (kind == "link") {
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write(good);
        target.close();
        QVERIFY(QFile::link(outside, Path()));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "large")
            file.write(good + QByteArray(TControlFile::CONTROL_FILE_SIZE_LIMIT, ';'));
        else
            file.write(kind == "star" ? "[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=*\r\n"
                                      : "[CONTROL]\r\nActiveDirectory=Spring\r\nActiveSchedule=[ST]pring\r\n");
        file.close();
    }
    TControlFile control;
    QVERIFY(!control.Read(Path()));
    QVERIFY2(control.RefusedMessage().contains(reason), qPrintable(control.RefusedMessage()));
    QVERIFY(control.ActiveDirectory().isEmpty());
    QVERIFY(control.ActiveSchedule().isEmpty());
}

// A link planted in the control file's place is refused, never written through.
void tst_ControlFile::writeDoesNotFollowLink()
{
    const QString outside = fDir.filePath("outside.txt");
    QVERIFY(QFile::link(outside, Path()));
    QString error;
    QVERIFY(!TControlFile::Write(Path(), "Spring", &error));
    QVERIFY2(error.contains("link"), qPrintable(error));
    QVERIFY(!QFile::exists(outside));
    QVERIFY(QFileInfo(Path()).isSymLink());
    QVERIFY(!TControlFile::Write(Path(), "*"));
}

QTEST_GUILESS_MAIN(tst_ControlFile)
#include "tst_ControlFile.moc"
