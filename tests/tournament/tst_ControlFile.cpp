#include "common/SafeName.h"
#include "tournament/ControlFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_ControlFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir fDir;
    QString Path() const { return fDir.filePath(QStringLiteral("pl_control.ini")); }
    QByteArray Bytes() const;

private slots:
    void init() { QFile::remove(Path()); }
    void writtenBytes_data();
    void writtenBytes();
    void writeReplacesOlderFile();
    void unsafeNameIsNotWritten();
    void readBack();
    void missingFileReadsEmpty();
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

QTEST_GUILESS_MAIN(tst_ControlFile)
#include "tst_ControlFile.moc"
