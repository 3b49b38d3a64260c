#include "seatbox/UpdateHistory.h"
#include <QtTest>

class tst_UpdateHistory : public QObject
{
    Q_OBJECT
private slots:
    void paragraphKeepsTheTextOfItsMarkup();
    void refusedFileLeavesTheHistory_data();
    void refusedFileLeavesTheHistory();
};

namespace {
QByteArray Nested(int levels)
{
    return QByteArray("<history><unit name=\"console\"><version major=\"1\"><item type=\"NEW\">") +
           QByteArray("<p>").repeated(levels - 4) + "deep" + QByteArray("</p>").repeated(levels - 4) +
           "</item></version></unit></history>";
}
} // namespace

void tst_UpdateHistory::paragraphKeepsTheTextOfItsMarkup()
{
    TUpdateHistory history;
    QVERIFY(history.LoadFromBytes("<history><note/><unit name=\"varnek\"><x/><version major=\"2\" minor=\"1\" "
                                  "release=\"3\" build=\"4\" date=\"d\"><item type=\"fix\" shortdesc=\"s\">"
                                  "<p>Fixed <b>bold <i>and</i></b> plain.</p><p/></item></version></unit>"
                                  "<extra/></history>"));
    QCOMPARE(history.Units().size(), 2u); // from the first unit on, as the page always read it
    const THistoryUnit& unit = history.Units().front();
    QCOMPARE(unit.name, QString("varnek"));
    QCOMPARE(unit.versions.size(), 1u);
    QCOMPARE(unit.versions[0].version, (TVersion{2, 1, 3, 4}));
    QCOMPARE(unit.versions[0].items.size(), 1u);
    QCOMPARE(unit.versions[0].items[0].paragraphs, QStringList({"Fixed bold and plain.", ""}));
    QVERIFY(history.LoadFromBytes(Nested(TUpdateHistory::kMaxDepth)));
    QCOMPARE(history.Units()[0].versions[0].items[0].paragraphs, QStringList{"deep"});
}

void tst_UpdateHistory::refusedFileLeavesTheHistory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one level too deep") << Nested(TUpdateHistory::kMaxDepth + 1);
    QTest::newRow("cut short") << QByteArray("<history><unit name=\"varnek\">");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("two document elements") << QByteArray("<history/><history/>");
}

void tst_UpdateHistory::refusedFileLeavesTheHistory()
{
    QFETCH(QByteArray, bytes);
    TUpdateHistory history;
    QVERIFY(history.LoadFromBytes(Nested(8)));
    const std::vector<THistoryUnit> before = history.Units();
    QVERIFY(!history.LoadFromBytes(bytes));
    QVERIFY(history.Units() == before);
}

QTEST_GUILESS_MAIN(tst_UpdateHistory)
#include "tst_UpdateHistory.moc"
