#include "StreamRecord.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "quiz/Quizzer.h"
#include <QBuffer>
#include <QtTest>
#include <limits>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();

using StreamRecord::Load;
using StreamRecord::Save;

// Every field set away from its default, so that a field left out or swapped shows.
TQuizzer Sample()
{
    TQuizzer q(3, -1, QStringLiteral("Ann"), QString::fromUtf8("Lé"), rankCaptain, genderFemale);
    q.SetGUID(42);
    q.SetScore(-20);
    q.SetAttempts(4);
    q.SetEligible(9);
    q.SetQsLeftToSit(MAX_INT);
    q.SetCorrect(2);
    q.SetErrors(1);
    q.SetFouls(5);
    q.SetQuizzedOut(true);
    q.SetFouledOut(true);
    q.SetRuling(erIncorrect);
    q.SetJumpOrder(6);
    return q;
}

// Sample() written out by hand from the record's field table.
// clang-format off
const QByteArray kSampleBytes = QByteArray::fromHex(
    "03"                 // IDm 3
    "2a000000"           // GUID 42
    "ff"                 // seat -1: taken off the seats
    "03000000" "41006e006e00" // first name "Ann"
    "02000000" "4c00e900"     // last name "Lé"
    "00"                 // rankCaptain
    "01"                 // genderFemale
    "ecff"               // score -20
    "04"                 // attempts
    "09"                 // eligible
    "ffffff7f"           // questions to sit: MaxInt
    "02" "01" "05"       // correct, errors, fouls
    "01" "00" "01"       // quizzed out, errored out, fouled out
    "02"                 // erIncorrect
    "06");               // jump order
// clang-format on

// A default quizzer as the field table writes it: 32 bytes.
// clang-format off
const QByteArray kDefaultBytes = QByteArray::fromHex("ff" "ffffffff" "00" "00000000" "00000000" "02" "00" "0000"
                                                     "00" "00" "00000000" "00" "00" "00" "00" "00" "00" "00" "00");
// clang-format on
} // namespace

class tst_Quizzer : public QObject
{
    Q_OBJECT
private slots:
    void defaultAndFullCreate();
    void streamRecordMatchesFieldTable();
    void cutOrCorruptRecordIsRefusedAndChangesNothing_data();
    void cutOrCorruptRecordIsRefusedAndChangesNothing();
    void copyKeepsEverythingIncludingRuling();
    void clearAndCopyStats();
    void fullName_data();
    void fullName();
    void sitOut_data();
    void sitOut();
};

void tst_Quizzer::defaultAndFullCreate()
{
    const TQuizzer d;
    QCOMPARE(Save(d).toHex(), kDefaultBytes.toHex());
    QCOMPARE(kDefaultBytes.size(), 32);

    const TQuizzer q(2, 4, QStringLiteral("Bo"), QStringLiteral("Ng"), rankCoCaptain, genderFemale);
    TQuizzer expected;
    expected.SetIDm(2);
    expected.SetSeatNum(4);
    expected.SetName(QStringLiteral("Bo"), QStringLiteral("Ng"));
    expected.SetRank(rankCoCaptain);
    expected.SetGender(genderFemale);
    QCOMPARE(q, expected);
    QCOMPARE(q.GetGUID(), -1);
    QVERIFY(q.IsSeated());
}

void tst_Quizzer::streamRecordMatchesFieldTable()
{
    const TQuizzer q = Sample();
    QCOMPARE(Save(q).toHex(), kSampleBytes.toHex());
    TQuizzer back;
    QVERIFY(Load(back, kSampleBytes));
    QCOMPARE(back, q);
    QCOMPARE(back.GetSeatNum(), qint8(-1));
    QCOMPARE(back.GetRuling(), erIncorrect); // unlike a team's ruling, kept through the file
}

void tst_Quizzer::cutOrCorruptRecordIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (int cut = 0; cut < kSampleBytes.size(); ++cut)
        QTest::addRow("cut at %d", cut) << kSampleBytes.left(cut);
    QByteArray huge = kSampleBytes;
    huge.replace(6, 4, QByteArray::fromHex("ffffff7f"));
    QTest::newRow("huge first name") << huge;
    QByteArray negative = kSampleBytes;
    negative.replace(16, 4, QByteArray::fromHex("feffffff"));
    QTest::newRow("negative last name") << negative;
    QByteArray longer = kSampleBytes;
    longer.replace(16, 4, QByteArray::fromHex("0c000000")); // 12 units: 24 bytes, 22 are left
    QTest::newRow("last name one unit past the end") << longer;
}

void tst_Quizzer::cutOrCorruptRecordIsRefusedAndChangesNothing()
{
    QFETCH(QByteArray, bytes);
    TQuizzer q(5, 2, QStringLiteral("Kept"), QStringLiteral("As Is"), rankQuizzer, genderMale);
    const TQuizzer before = q;
    QVERIFY(!Load(q, bytes));
    QCOMPARE(q, before);
}

void tst_Quizzer::copyKeepsEverythingIncludingRuling()
{
    const TQuizzer source = Sample();
    const TQuizzer copy(source);
    QCOMPARE(copy, source);
    QCOMPARE(copy.GetRuling(), erIncorrect);
}

void tst_Quizzer::clearAndCopyStats()
{
    TQuizzer q = Sample();
    q.SetSeatNum(4);
    q.Clear();
    TQuizzer expected; // identity and seat stay, everything else is a default quizzer's
    expected.SetIDm(3);
    expected.SetGUID(42);
    expected.SetSeatNum(4);
    QCOMPARE(q, expected);

    TQuizzer target(6, 1, QStringLiteral("Cy"), QString(), rankCoCaptain, genderMale);
    target.SetQsLeftToSit(4);
    target.SetRuling(erCorrect);
    target.SetJumpOrder(2);
    target.CopyStats(Sample());
    TQuizzer wanted(6, 1, QStringLiteral("Cy"), QString(), rankCoCaptain, genderMale);
    wanted.SetQsLeftToSit(4);
    wanted.SetRuling(erCorrect);
    wanted.SetJumpOrder(2);
    wanted.SetScore(-20);
    wanted.SetAttempts(4);
    wanted.SetEligible(9);
    wanted.SetCorrect(2);
    wanted.SetErrors(1);
    wanted.SetFouls(5);
    wanted.SetQuizzedOut(true);
    wanted.SetFouledOut(true);
    QCOMPARE(target, wanted);
}

void tst_Quizzer::fullName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("full");
    // clang-format off
    QTest::newRow("both") << "Ann" << "Lee" << "Ann Lee";
    QTest::newRow("no last name") << "Ann" << "" << "Ann";
    QTest::newRow("no first name") << "" << "Lee" << "Lee";
    QTest::newRow("outer blanks trimmed, inner kept") << " Ann " << "Lee " << "Ann  Lee";
    QTest::newRow("none") << "" << "" << "";
    // clang-format on
}

void tst_Quizzer::fullName()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, full);
    TQuizzer q;
    q.SetName(first, last);
    QCOMPARE(q.GetFullName(), full);
}

enum TSitOp : quint8 { opSet, opIncrease, opReduce, opReset };

void tst_Quizzer::sitOut_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("disqualified");
    QTest::addColumn<bool>("eligibleForPoints");
    QTest::newRow("set never lowers") << 5 << int(opSet) << 2 << 5 << false << false;
    QTest::newRow("set raises") << 5 << int(opSet) << 9 << 9 << false << false;
    QTest::newRow("increase adds") << 5 << int(opIncrease) << 2 << 7 << false << false;
    QTest::newRow("set MaxInt disqualifies") << 0 << int(opSet) << MAX_INT << MAX_INT << true << false;
    QTest::newRow("reduce MaxInt stays out") << MAX_INT << int(opReduce) << 0 << MAX_INT - 1 << true << false;
    QTest::newRow("reduce one") << 1 << int(opReduce) << 0 << 0 << false << true;
    QTest::newRow("reduce zero stays zero") << 0 << int(opReduce) << 0 << 0 << false << true;
    QTest::newRow("1000 is not out") << 999 << int(opIncrease) << 1 << 1000 << false << false;
    QTest::newRow("1001 is out") << 1000 << int(opIncrease) << 1 << 1001 << true << false;
    QTest::newRow("increase by MaxInt sets MaxInt") << 3 << int(opIncrease) << MAX_INT << MAX_INT << true << false;
    QTest::newRow("increase near MaxInt saturates") << MAX_INT - 1 << int(opIncrease) << 5 << MAX_INT << true << false;
    QTest::newRow("increase at MaxInt stays") << MAX_INT << int(opIncrease) << 1 << MAX_INT << true << false;
    QTest::newRow("reset") << MAX_INT << int(opReset) << 0 << 0 << false << true;
}

void tst_Quizzer::sitOut()
{
    QFETCH(int, start);
    QFETCH(int, op);
    QFETCH(int, value);
    QFETCH(int, left);
    QFETCH(bool, disqualified);
    QFETCH(bool, eligibleForPoints);
    TQuizzer q;
    q.SetQsLeftToSit(start);
    switch (op) {
    case opSet: q.SetQsLeftToSit(value); break;
    case opIncrease: q.IncreaseQsLeftToSit(value); break;
    case opReduce: q.ReduceQsLeftToSit(); break;
    default: q.ResetQsLeftToSit(); break;
    }
    QCOMPARE(q.GetQsLeftToSit(), left);
    QCOMPARE(q.Disqualified(), disqualified);
    QCOMPARE(q.IsEligible(10), eligibleForPoints);
    QVERIFY(q.IsEligible(0)); // a question worth nothing may be answered by anyone
}

QTEST_GUILESS_MAIN(tst_Quizzer)
#include "tst_Quizzer.moc"
