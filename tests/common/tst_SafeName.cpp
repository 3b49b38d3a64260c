#include "common/SafeName.h"
#include <QtTest>

class tst_SafeName : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void tst_SafeName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Nazarene" << true;
    QTest::newRow("blanks and dots") << "District 3 finals.2026" << true;
    QTest::newRow("latin letters") << QString::fromUtf8("Ré gion") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("parent inside") << "a..b" << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("colon") << "C:x" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("nul") << QString(QChar(0)) + "x" << false;
    QTest::newRow("delete") << QString("a") + QChar(0x7F) << false;
    QTest::newRow("star") << "*" << false;
    QTest::newRow("question mark") << "Spr?ng" << false;
    QTest::newRow("brackets are a name's own") << "[Youth] finals" << true;
    QTest::newRow("first C1 control") << QString("a") + QChar(0x80) << false;
    QTest::newRow("last C1 control") << QChar(0x9F) + QString("b") << false;
    QTest::newRow("no-break space") << QString("a") + QChar(0xA0) + "b" << true;
}

void tst_SafeName::names()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(IsSafeFileName(name), safe);
}

QTEST_GUILESS_MAIN(tst_SafeName)
#include "tst_SafeName.moc"
