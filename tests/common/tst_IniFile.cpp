#include "common/IniFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_IniFile : public QObject
{
    Q_OBJECT
private slots:
    void windowsFileRoundTripsByteForByte();
    void lookupsIgnoreCaseAndWritesKeepIt();
    void integers_data();
    void integers();
    void writesAddSectionsAndKeysInOrder();
    void encodingFollowsContent();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void byteOrderMarkInTextSurvives();
    void blankKeyIsNoKey();
    void emptySectionNameAtTheTopIsKept();
    void eraseAndDelete();
    void updateFileKeepsOldFileOnFailure();

private:
    static QByteArray Sample();
};

// A file as Windows writes it: CRLF, Windows-1252 letters (é = E9, the euro sign = 80), values with
// commas, '=', quotes and backslashes, keys and sections with blanks and '/'.
QByteArray tst_IniFile::Sample()
{
    return QByteArray("; comment line\r\n"
                      "[Window Position]\r\n"
                      "Left=10\r\n"
                      "Top/Bottom=20,30\r\n"
                      "\r\n"
                      "[Match / Status]\r\n"
                      "Team Name=Caf\xe9 \x80 \"quoted\", really\r\n"
                      "Path=C:\\Pellora\\Rules\\\r\n"
                      "Equation=a=b+c\r\n"
                      "Empty=\r\n");
}

void tst_IniFile::windowsFileRoundTripsByteForByte()
{
    TIniFile ini;
    ini.LoadFromBytes(Sample());
    QCOMPARE(ini.ToBytes(), Sample());
    QCOMPARE(ini.ReadString("Match / Status", "Team Name", "x"), QString::fromUtf8("Café € \"quoted\", really"));
    QCOMPARE(ini.ReadString("Match / Status", "Path", "x"), QStringLiteral("C:\\Pellora\\Rules\\"));
    QCOMPARE(ini.ReadString("Match / Status", "Equation", "x"), QStringLiteral("a=b+c"));
    QCOMPARE(ini.ReadString("Match / Status", "Empty", "x"), QString());
    QCOMPARE(ini.ReadString("Window Position", "Top/Bottom", "x"), QStringLiteral("20,30"));
    QCOMPARE(ini.ReadSections(), QStringList({"Window Position", "Match / Status"}));
    QCOMPARE(ini.ReadSection("match / status"), QStringList({"Team Name", "Path", "Equation", "Empty"}));
}

void tst_IniFile::lookupsIgnoreCaseAndWritesKeepIt()
{
    TIniFile ini;
    ini.LoadFromBytes(Sample());
    QCOMPARE(ini.ReadInteger("WINDOW POSITION", "left", 0), 10);
    QVERIFY(ini.ValueExists("window position", "LEFT"));
    ini.WriteInteger("window position", "LEFT", 11); // replaces, keeps "Left" as first written
    ini.WriteString("Window Position", "NewKey", "v");
    ini.WriteString("window position", "NEWKEY", "w");
    QCOMPARE(ini.ReadSection("Window Position"), QStringList({"Left", "Top/Bottom", "NewKey"}));
    QCOMPARE(ini.ReadString("Window Position", "newkey", ""), QStringLiteral("w"));
    QVERIFY(ini.ToBytes().startsWith(
        "; comment line\r\n[Window Position]\r\nLeft=11\r\nTop/Bottom=20,30\r\nNewKey=w\r\n\r\n"));
}

void tst_IniFile::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("blanks") << " 5 " << 5;
    QTest::newRow("dollar hex") << "$4040FF" << 0x4040FF;
    QTest::newRow("0x hex") << "0x1F" << 0x1F;
    QTest::newRow("full hex") << "$FFFFFFFF" << -1;
    QTest::newRow("not a number") << "12abc" << 99;
    QTest::newRow("fraction") << "1.5" << 99;
    QTest::newRow("empty") << "" << 99;
    QTest::newRow("too large") << "3000000000" << 99;
    QTest::newRow("smallest") << "-2147483648" << INT32_MIN;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("long digit run") << "000000000000000000000000000007" << 7;
    QTest::newRow("smallest 64-bit negated") << "--9223372036854775808" << 99;
    QTest::newRow("two minus signs") << "--5" << 99;
    QTest::newRow("plus minus") << "+-5" << 99;
    QTest::newRow("dollar minus") << "$-1" << 99;
    QTest::newRow("0x minus") << "0x-1" << 99;
    QTest::newRow("blank after sign") << "- 5" << 99;
    QTest::newRow("two hex prefixes") << "$0x5" << 99;
    QTest::newRow("hex past 32 bits") << "$1FFFFFFFF" << 99;
}

void tst_IniFile::integers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    TIniFile ini;
    ini.WriteString("S", "K", text);
    QCOMPARE(ini.ReadInteger("S", "K", 99), value);
    QCOMPARE(ini.ReadInteger("S", "missing", 99), 99);
}

void tst_IniFile::writesAddSectionsAndKeysInOrder()
{
    TIniFile ini;
    ini.WriteBool("B", "On", true);
    ini.WriteString("A", "x", "1");
    ini.WriteBool("B", "Off", false);
    QCOMPARE(ini.ToBytes(), QByteArray("[B]\r\nOn=1\r\nOff=0\r\n[A]\r\nx=1\r\n"));
    QVERIFY(ini.ReadBool("B", "On", false));
    QVERIFY(!ini.ReadBool("B", "Off", true));
    ini.WriteString("B", "Two", "2");
    QVERIFY(ini.ReadBool("B", "Two", false)); // any non-zero number is true
}

void tst_IniFile::encodingFollowsContent()
{
    TIniFile utf8;
    utf8.LoadFromBytes("[S]\r\nName=Caf\xc3\xa9\r\n");
    QCOMPARE(utf8.ReadString("S", "Name", ""), QString::fromUtf8("Café"));
    QCOMPARE(utf8.ToBytes(), QByteArray("[S]\r\nName=Caf\xe9\r\n")); // fits Windows-1252, so written so
    TIniFile wide;
    wide.WriteString("S", "Name", QString::fromUtf8("Łódź"));
    QCOMPARE(wide.ToBytes(), QByteArray("\xEF\xBB\xBF[S]\r\nName=") + QString::fromUtf8("Łódź").toUtf8() + "\r\n");
    TIniFile lf;
    lf.LoadFromBytes("[S]\nA=1\nB=2");
    QCOMPARE(lf.ToBytes(), QByteArray("[S]\r\nA=1\r\nB=2\r\n"));
}

// Texts whose Windows-1252 bytes would read back as other text are written as UTF-8 with a
// byte-order mark instead: what is written reads back the same.
void tst_IniFile::writtenTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("1252 bytes that are UTF-8") << QString::fromUtf8("[S]\r\nK=Caf\u00C3\u00A9\r\n")
                                               << QByteArray("\xEF\xBB\xBF[S]\r\nK=Caf\xC3\x83\xC2\xA9\r\n");
    QTest::newRow("1252 letters like a byte-order mark")
        << QString::fromUtf8("\u00EF\u00BB\u00BF\u00E9\r\n")
        << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9\r\n");
    QTest::newRow("plain letters stay 1252")
        << QString::fromUtf8("[S]\r\nK=Caf\u00E9\r\n") << QByteArray("[S]\r\nK=Caf\xE9\r\n");
}

void tst_IniFile::writtenTextReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    TIniFile ini;
    ini.LoadFromBytes(text.toUtf8());
    QCOMPARE(ini.ToBytes(), written);
    TIniFile back;
    back.LoadFromBytes(written);
    QCOMPARE(back.ToBytes(), written);
    QCOMPARE(back.ReadSectionValues("S"), ini.ReadSectionValues("S"));
}

// A file that starts with three marks holds one in its text (the reader drops two).
void tst_IniFile::byteOrderMarkInTextSurvives()
{
    TIniFile marked;
    marked.LoadFromBytes("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF; note\r\n");
    TIniFile again;
    again.LoadFromBytes(marked.ToBytes());
    QCOMPARE(again.ToBytes(), marked.ToBytes());
    QCOMPARE(again.ToBytes(), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF; note\r\n"));
}

void tst_IniFile::blankKeyIsNoKey()
{
    TIniFile ini;
    ini.LoadFromBytes("[S]\r\n\t =v\r\nk=1\r\n");
    QCOMPARE(ini.ReadSection("S"), QStringList{"k"});
    QCOMPARE(ini.ToBytes(), QByteArray("[S]\r\n\t =v\r\nk=1\r\n"));
}

void tst_IniFile::emptySectionNameAtTheTopIsKept()
{
    TIniFile ini;
    ini.LoadFromBytes("[]\r\nk=v\r\n[S]\r\n");
    QCOMPARE(ini.ReadSections(), QStringList({"", "S"}));
    QCOMPARE(ini.ToBytes(), QByteArray("[]\r\nk=v\r\n[S]\r\n"));
}

void tst_IniFile::eraseAndDelete()
{
    TIniFile ini;
    ini.LoadFromBytes(Sample());
    ini.EraseSection("window position");
    ini.DeleteKey("Match / Status", "path");
    QVERIFY(!ini.SectionExists("Window Position"));
    QCOMPARE(ini.ReadSection("Match / Status"), QStringList({"Team Name", "Equation", "Empty"}));
    QCOMPARE(ini.ReadSectionValues("Match / Status").last(), QStringLiteral("Empty="));
}

void tst_IniFile::updateFileKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("Varnek.ini");
    TIniFile ini(name);
    ini.WriteString("S", "K", "v");
    QVERIFY(ini.UpdateFile());
    QCOMPARE(TIniFile(name).ReadString("S", "K", ""), QStringLiteral("v"));

    TIniFile nowhere(dir.filePath("missing/Varnek.ini"));
    nowhere.WriteString("S", "K", "v");
    QVERIFY(!nowhere.UpdateFile());

    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ini.WriteString("S", "K", "changed");
    const bool written = ini.UpdateFile();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (written)
        QSKIP("running as a user who may write into a read-only folder");
    QCOMPARE(TIniFile(name).ReadString("S", "K", ""), QStringLiteral("v"));
}

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_IniFile.moc"
