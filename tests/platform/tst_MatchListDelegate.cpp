#include "platform/MatchListDelegate.h"
#include <QtTest>

class tst_MatchListDelegate : public QObject
{
    Q_OBJECT
private slots:
    void parsesColumnsBoldAndColour();
    void plainTextIsOneRun();
    void struckRunsOfAnEventLine();
};

void tst_MatchListDelegate::parsesColumnsBoldAndColour()
{
    const auto row = TMatchListDelegate::ParseRow(
        R"(<BODY bgcolor="clGray"><IND x="000"><B>ROUND</B><IND x="70"><B>TEAM 1</B><IND x="245">Elm</BODY>)");
    QCOMPARE(row.background, QColor(128, 128, 128));
    QCOMPARE(row.runs.size(), 3);
    QCOMPARE(row.runs[0].x, 0);
    QCOMPARE(row.runs[0].text, "ROUND");
    QVERIFY(row.runs[0].bold);
    QCOMPARE(row.runs[1].x, 70);
    QCOMPARE(row.runs[1].text, "TEAM 1");
    QCOMPARE(row.runs[2].x, 245);
    QCOMPARE(row.runs[2].text, "Elm");
    QVERIFY(!row.runs[2].bold);
}

void tst_MatchListDelegate::plainTextIsOneRun()
{
    const auto row = TMatchListDelegate::ParseRow("Fir vs Elm");
    QVERIFY(!row.background.isValid());
    QCOMPARE(row.runs.size(), 1);
    QCOMPARE(row.runs[0].text, "Fir vs Elm");
}

// A line of the match review struck out by an appeal: the struck columns, then the clock column.
void tst_MatchListDelegate::struckRunsOfAnEventLine()
{
    const auto row =
        TMatchListDelegate::ParseRow(R"(<BODY bgcolor="clHighlight"><IND x="000"> 2<IND x="050"><S>Regular</S>)"
                                     R"(<IND x="150"><S>Correct</S><IND x="760"></BODY>)");
    QVERIFY(row.background.isValid());
    QCOMPARE(row.runs.size(), 3);
    QVERIFY(!row.runs[0].struck);
    QCOMPARE(row.runs[1].text, "Regular");
    QVERIFY(row.runs[1].struck);
    QCOMPARE(row.runs[2].x, 150);
    QVERIFY(row.runs[2].struck);
}

QTEST_MAIN(tst_MatchListDelegate)
#include "tst_MatchListDelegate.moc"
