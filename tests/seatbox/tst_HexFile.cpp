// Reading Intel HEX firmware files: addresses, region images, and the damaged files refused.
#include "FakeBootloader.h"
#include "TempProgramFolder.h"
#include "seatbox/HexFile.h"
#include <QtTest>

using FakeBootloader::HexLine;

class tst_HexFile : public QObject
{
    Q_OBJECT
private slots:
    void extendedAddress_data();
    void extendedAddress();
    void imageOfRegion();
    void readingStopsAtEndRecord();
    void damagedRecords_data();
    void damagedRecords();
    void unreadableFile();
};

void tst_HexFile::extendedAddress_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("address");
    QTest::newRow("upper 0001") << QByteArray(":020000040001F9\r\n:010FF000AA56\r\n") << quint32(0x10FF0);
    QTest::newRow("upper 0030") << QByteArray(":020000040030CA\r\n:010FF000AA56\r\n") << quint32(0x300FF0);
    QTest::newRow("none") << QByteArray(":010FF000AA56\r\n") << quint32(0x0FF0);
    // Segment addresses (type 2) and start addresses (types 3 and 5) leave addresses alone.
    QTest::newRow("segment record ignored")
        << QByteArray(":020000021000EC\n:0400000300001000E9\n:0400000500001000E7\n:010FF000AA56\n") << quint32(0x0FF0);
    QTest::newRow("later upper bits") << QByteArray(":020000040001F9\n:020000040002F8\n:010FF000AA56\n")
                                      << quint32(0x20FF0);
}

void tst_HexFile::extendedAddress()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, address);
    THexFile file;
    QVERIFY2(file.LoadFromBytes(text), qPrintable(file.ErrorText()));
    QCOMPARE(file.Records().size(), 1);
    QCOMPARE(file.Records()[0].address, address);
    QCOMPARE(file.Records()[0].data, QByteArray("\xAA"));
}

void tst_HexFile::imageOfRegion()
{
    THexFile file;
    QVERIFY(file.LoadFromBytes(HexLine(0, 0x0FFE, "\x01\x02\x03")   // starts before the region: not placed
                               + HexLine(0, 0x1002, "\x11\x12")     // inside
                               + HexLine(0, 0x100E, "\x21\x22\x23") // runs past the end: the rest dropped
                               + HexLine(0, 0x1010, "\x31")));      // just past the end
    const QByteArray image = file.Image(0x1000, 0x10);
    QCOMPARE(image, QByteArray::fromHex("ffff1112ffffffffffffffffffff2122"
                                        "ff"));
}

void tst_HexFile::readingStopsAtEndRecord()
{
    THexFile file;
    QVERIFY(file.LoadFromBytes(HexLine(0, 0, "\x01") + ":00000001FF\r\n" + ":zz not read\r\n"));
    QCOMPARE(file.Records().size(), 1);
    // A file without an end record is read to its last line.
    QVERIFY(file.LoadFromBytes(HexLine(0, 0, "\x01") + HexLine(0, 1, "\x02")));
    QCOMPARE(file.Records().size(), 2);
    QVERIFY(file.Loaded());
}

void tst_HexFile::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("checksum") << QByteArray(":010FF000AA57");
    QTest::newRow("byte count too high") << QByteArray(":020FF000AA55");
    QTest::newRow("data beyond the count") << QByteArray(":010FF000AABB9B");
    QTest::newRow("odd digit at the end") << QByteArray(":010FF000AA560");
    QTest::newRow("not a digit") << QByteArray(":010FF000AX56");
    QTest::newRow("blank inside") << QByteArray(":010FF000 AA56");
    QTest::newRow("header only") << QByteArray(":010FF0");
    QTest::newRow("address record of three bytes") << QByteArray(":03000004000100F8");
}

void tst_HexFile::damagedRecords()
{
    QFETCH(QByteArray, line);
    THexFile file;
    QVERIFY(!file.LoadFromBytes(HexLine(0, 0, "\x01") + line + "\r\n" + ":00000001FF\r\n"));
    QVERIFY(!file.Loaded());
    QVERIFY(file.Records().isEmpty()); // nothing of a damaged file is kept
    QVERIFY2(file.ErrorText().startsWith("line 2: "), qPrintable(file.ErrorText()));
}

void tst_HexFile::unreadableFile()
{
    TTempProgramFolder folder;
    THexFile file;
    QVERIFY(!file.Load(folder.File("firmware/none.hex")));
    QVERIFY2(file.ErrorText().contains("\"none.hex\" cannot be read"), qPrintable(file.ErrorText()));
    folder.WriteFile("firmware/bad.hex", ":010FF000AA57\r\n");
    QVERIFY(!file.Load(folder.File("firmware/bad.hex")));
    QCOMPARE(file.ErrorText(),
             QString("The firmware file \"bad.hex\" is damaged (line 1: the checksum does not match)."));
}

QTEST_MAIN(tst_HexFile)
#include "tst_HexFile.moc"
