#include "common/PelloraError.h"
#include "quiz/ExpressionQueue.h"
#include <QtTest>
#include <memory>

class tst_ExpressionQueue : public QObject
{
    Q_OBJECT
private slots:
    void stackAndQueueOrder();
    void emptyGivesError();
    void fullRefusesAnother();
};

void tst_ExpressionQueue::stackAndQueueOrder()
{
    TExpressionQueue q;
    q.Push("1", ttNumber);
    q.Push("+", ttOperator);
    q.Push("x", ttNumberIdentifier);
    QString token;
    TTokenType type;
    q.Next(token, type);
    QCOMPARE(token, "1");
    q.Next(token, type);
    QCOMPARE(type, ttOperator);
    QVERIFY(q.HasNext());
    q.Pop(token, type);
    QCOMPARE(token, "x");
    QCOMPARE(type, ttNumberIdentifier);
    QVERIFY(!q.HasNext()); // the read position never lies past the top
    QCOMPARE(q.TopToken(), "+");
    q.Clear();
    QVERIFY(q.IsEmpty());
}

void tst_ExpressionQueue::emptyGivesError()
{
    TExpressionQueue q;
    QString token = "stale";
    TTokenType type = ttNumber;
    q.Pop(token, type);
    QCOMPARE(token, QString());
    QCOMPARE(type, ttError);
    QVERIFY(q.IsEmpty());
    QCOMPARE(q.TopType(), ttError);
    token = "stale";
    q.Next(token, type);
    QCOMPARE(token, QString());
    QCOMPARE(type, ttError);
    q.Push("7", ttNumber);
    QCOMPARE(q.Count(), 1);
}

void tst_ExpressionQueue::fullRefusesAnother()
{
    const auto q = std::make_unique<TExpressionQueue>();
    for (int i = 0; i < TExpressionQueue::MAX_TOKENS; ++i)
        q->Push(QString::number(i), ttNumber);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, q->Push("x", ttNumber));
    QCOMPARE(q->Count(), 1000);
    QCOMPARE(q->TopToken(), "999");
}

QTEST_GUILESS_MAIN(tst_ExpressionQueue)
#include "tst_ExpressionQueue.moc"
