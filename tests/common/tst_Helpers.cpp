#include "common/Helpers.h"
#include "common/PelloraError.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

class tst_Helpers : public QObject
{
    Q_OBJECT
private slots:
    void suffix_data();
    void suffix();
    void validateXml_data();
    void validateXml();
    void validateXmlNeverReadsExternalEntities();
    void validateXmlMissingFileRaises();
    void fileVersionOfOwnProgram();
    void fileVersionOfOtherFiles();

private:
    QString Write(const QByteArray& bytes);
    QTemporaryDir fDir;
    int fFiles = 0;
};

QString tst_Helpers::Write(const QByteArray& bytes)
{
    const QString name = fDir.filePath(QString::number(++fFiles) + QStringLiteral(".xml"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture");
    f.write(bytes);
    return name;
}

void tst_Helpers::suffix_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("suffix");
    for (auto [n, s] : {std::pair{1, "st"},
                        {2, "nd"},
                        {3, "rd"},
                        {4, "th"},
                        {11, "th"},
                        {12, "th"},
                        {13, "th"},
                        {21, "st"},
                        {22, "nd"},
                        {23, "rd"},
                        {91, "st"},
                        {92, "nd"},
                        {93, "rd"},
                        {100, "th"},
                        {101, "th"},
                        {111, "th"},
                        {121, "th"},
                        {0, "th"},
                        {-1, "th"}})
        QTest::addRow("%d", n) << n << QString::fromLatin1(s);
}

void tst_Helpers::suffix()
{
    QFETCH(int, n);
    QFETCH(QString, suffix);
    QCOMPARE(NumberSuffix(n), suffix);
}

void tst_Helpers::validateXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    QTest::newRow("well formed") << QByteArray(
                                        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a><b x=\"1\">\xe9</b></a>")
                                 << true;
    QTest::newRow("missing closing tag") << QByteArray("<?xml version=\"1.0\"?><a><b></a>") << false;
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_Helpers::validateXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    const QString result = ValidateXML(Write(xml));
    if (valid)
        QCOMPARE(result, QString());
    else
        QVERIFY2(result.startsWith(QStringLiteral("Invalid XML: ")), qPrintable(result));
}

void tst_Helpers::validateXmlNeverReadsExternalEntities()
{
    // The secret file must never be opened: if the entity were resolved its text would have to be
    // parsed, and its broken markup would make the document invalid.
    const QString secret = fDir.filePath(QStringLiteral("secret.txt"));
    QFile f(secret);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<unclosed>");
    f.close();
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() + "\">]>\n<a>&x;</a>";
    QCOMPARE(ValidateXML(Write(xml)), QString());
    const QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"file://" + secret.toUtf8() + "\">\n<a/>";
    QCOMPARE(ValidateXML(Write(dtd)), QString());
}

void tst_Helpers::validateXmlMissingFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(EPelloraError, ValidateXML(fDir.filePath(QStringLiteral("none.xml"))));
}

void tst_Helpers::fileVersionOfOwnProgram()
{
    // Every program of the family carries the stamp; this test program links it too.
    quint16 major = 0, minor = 0, release = 0, build = 0;
    QVERIFY(GetFileVer(QCoreApplication::applicationFilePath(), major, minor, release, build));
    QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build), ProgramVersionString());
}

void tst_Helpers::fileVersionOfOtherFiles()
{
    quint16 major = 7, minor = 7, release = 7, build = 7;
    // The marker is put together here so that this program's own bytes never hold these stamps.
    const QByteArray marker = QByteArray("PELLORA_FILE_") + "VERSION=";
    QVERIFY(!GetFileVer(Write(marker + "x.1.2.3; nothing else"), major, minor, release, build));
    QVERIFY(!GetFileVer(fDir.filePath(QStringLiteral("missing.exe")), major, minor, release, build));
    QCOMPARE(major + minor + release + build, 28);
    QVERIFY(GetFileVer(Write("junk " + marker + "3.10.65535.4; junk"), major, minor, release, build));
    QCOMPARE(QList<int>({major, minor, release, build}), QList<int>({3, 10, 65535, 4}));
}

QTEST_GUILESS_MAIN(tst_Helpers)
#include "tst_Helpers.moc"
