#include "common/Latin1Xml.h"
#include "common/PelloraError.h"
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_Latin1Xml : public QObject
{
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void documentBytes();
    void roundTripThroughFile();
    void readsByDeclaration_data();
    void readsByDeclaration();
    void treeOfElements();
    void refused_data();
    void refused();
    void unwritableFolder();
};

void tst_Latin1Xml::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "<a b=\"1\">x</a>" << QByteArray("<a b=\"1\">x</a>");
    QTest::newRow("latin letters as bytes") << QString::fromUtf8("Zoë ÿ ©") << QByteArray("Zo\xEB \xFF \xA9");
    QTest::newRow("euro above latin-1") << QString::fromUtf8("5€") << QByteArray("5&#8364;");
    QTest::newRow("c1 control") << QString(QChar(0x92)) << QByteArray("&#146;");
    QTest::newRow("pair as one reference") << QString::fromUtf8("😀") << QByteArray("&#128512;");
    QTest::newRow("lone half of a pair") << QString(QChar(0xD800)) + "x" << QByteArray("&#65533;x");
}

void tst_Latin1Xml::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Latin1Xml::EncodeLatin1(text), bytes);
}

void tst_Latin1Xml::documentBytes()
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement("members");
    xml.writeTextElement("name", QString::fromUtf8("Zoë €\r"));
    xml.writeEmptyElement("match");
    xml.writeAttribute("id", "101");
    xml.writeEndElement();
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                                "<members>\r\n"
                                "  <name>Zo\xEB &#8364;&#13;</name>\r\n"
                                "  <match id=\"101\"/>\r\n"
                                "</members>\r\n";
    QCOMPARE(Latin1Xml::DocumentBytes(text), expected);
}

void tst_Latin1Xml::roundTripThroughFile()
{
    const QString name = QString::fromUtf8("Zoë “Ace” 😀 <&> \"q\"\r\nx\ty");
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("members");
    xml.writeStartElement("church");
    xml.writeAttribute("abbrev", name);
    xml.writeCharacters(name);
    xml.writeEndElement();
    xml.writeEndElement();
    QTemporaryDir dir;
    const QString file = dir.filePath("x.xml");
    QVERIFY(Latin1Xml::WriteFile(file, text));
    const TXmlElement root = Latin1Xml::ReadFile(file);
    QCOMPARE(root.fName, "members");
    QCOMPARE(root.fChildren.size(), std::size_t(1));
    QCOMPARE(root.fChildren[0].fText, name);
    QCOMPARE(root.fChildren[0].Attribute("abbrev"), name);
}

void tst_Latin1Xml::readsByDeclaration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("latin-1 byte") << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<a>Zo\xEB</a>")
                                  << QString::fromUtf8("Zoë");
    QTest::newRow("windows letters of old files") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\x93"
                                                                "Ace\x94 \x80</a>")
                                                  << QString::fromUtf8("“Ace” €");
    QTest::newRow("utf-8 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Zo\xC3\xAB</a>")
                                    << QString::fromUtf8("Zoë");
    QTest::newRow("no declaration is utf-8") << QByteArray("<a>Zo\xC3\xAB</a>") << QString::fromUtf8("Zoë");
    QTest::newRow("references") << QByteArray(
                                       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a>&#8364;&amp;&#x1F600;</a>")
                                << QString::fromUtf8("€&😀");
}

void tst_Latin1Xml::readsByDeclaration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Latin1Xml::Parse(bytes).fText, text);
}

void tst_Latin1Xml::treeOfElements()
{
    const TXmlElement root = Latin1Xml::Parse("<r><a k=\"1\">x</a><b/><a>y</a></r>");
    QCOMPARE(root.fChildren.size(), std::size_t(3));
    QCOMPARE(root.FirstChild(u"a")->Attribute("k"), "1");
    QCOMPARE(root.ChildText(u"a"), "x");
    QCOMPARE(root.ChildText(u"missing"), "");
    QCOMPARE(root.FirstChild(u"missing"), nullptr);
    QCOMPARE(root.IndexOfFirst(u"b"), std::size_t(1));
    QCOMPARE(root.fChildren[1].Attribute("none"), "");
    QVERIFY(!root.fChildren[1].HasAttribute("none"));
}

void tst_Latin1Xml::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("schedule");
    QTest::newRow("truncated") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<members>\r\n  <churches>");
    QTest::newRow("two roots") << QByteArray("<a/><b/>");
    QTest::newRow("external entity") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>");
    QTest::newRow("entity expansion") << QByteArray(
        "<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>");
    QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>");
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such\"?><a/>");
    QTest::newRow("nested too deep") << QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100);
}

void tst_Latin1Xml::refused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, Latin1Xml::Parse(bytes));
}

void tst_Latin1Xml::unwritableFolder()
{
    QTemporaryDir dir;
    QVERIFY(!Latin1Xml::WriteFile(dir.filePath("no/such/folder/x.xml"), "<a/>"));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, Latin1Xml::ReadFile(dir.filePath("missing.xml")));
}

QTEST_GUILESS_MAIN(tst_Latin1Xml)
#include "tst_Latin1Xml.moc"
