#include "StreamRecord.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "quiz/Team.h"
#include <QBuffer>
#include <QtTest>
#include <limits>

namespace {
constexpr qint32 MAX_INT = std::numeric_limits<qint32>::max();

using StreamRecord::Load;
using StreamRecord::Save;

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EPelloraError& e) {
        return e.Message();
    }
    return QString();
}

// Three on the roster, every team field away from its default.
TTeam Sample()
{
    TTeam t(2);
    t.SetGUID(1234);
    t.SetTeamNum(1);
    t.SetName(QStringLiteral("Owls"));
    t.AddQuizzer(42, QStringLiteral("Ann"), QStringLiteral("Lee"), genderFemale);
    t.AddQuizzer(43, QStringLiteral("Bo"), QString(), genderMale);
    t.AddQuizzer(44, QStringLiteral("Cy"), QStringLiteral("Ng"), genderMale);
    t.GetQuizzer(1).SetSeatNum(1);
    t.GetQuizzer(1).SetRank(rankCaptain);
    t.GetQuizzer(1).SetScore(40);
    t.GetQuizzer(1).SetCorrect(2);
    t.GetQuizzer(1).SetAttempts(2);
    t.GetQuizzer(1).SetRuling(erCorrect);
    t.GetQuizzer(2).SetSeatNum(-1); // fouled out and taken off the seats
    t.GetQuizzer(2).SetFouls(3);
    t.GetQuizzer(2).SetFouledOut(true);
    t.GetQuizzer(2).SetQsLeftToSit(MAX_INT);
    t.GetQuizzer(3).SetSeatNum(2);
    t.IncreaseQsLeftToSit(3);
    t.SetScore(-10);
    t.SetOwnErrors(2);
    t.SetOwnFouls(1);
    t.SetTimeoutsLeft(2);
    t.SetLastNPersonBonus(3);
    t.SetAppealsDenied(1);
    t.SetRuling(rulingDenied);
    t.SetFinalPlacement(1);
    return t;
}

// A default quizzer in slot s: identifier s, global identifier -1, seat 0, empty names, rankQuizzer.
// clang-format off
QByteArray DefaultSlot(char slot)
{
    return QByteArray(1, slot) + QByteArray::fromHex("ffffffff" "00" "00000000" "00000000" "02" "00" "0000" "00" "00"
                                                     "00000000" "00" "00" "00" "00" "00" "00" "00" "00");
}

// Sample() written out by hand from the team and quizzer field tables.
QByteArray SampleBytes()
{
    return QByteArray::fromHex(
               "02"                           // IDm 2
               "d2040000"                     // GUID 1234
               "01"                           // team number 1
               "04000000" "4f0077006c007300"  // "Owls"
               "03")                          // three on the roster
           + QByteArray::fromHex(             // slot 1
               "01" "2a000000" "01" "03000000" "41006e006e00" "03000000" "4c0065006500"
               "00" "01" "2800" "02" "00" "00000000" "02" "00" "00" "00" "00" "00" "01" "00")
           + QByteArray::fromHex(             // slot 2: seat -1, MaxInt to sit, fouled out
               "02" "2b000000" "ff" "02000000" "42006f00" "00000000"
               "02" "00" "0000" "00" "00" "ffffff7f" "00" "00" "03" "00" "00" "01" "00" "00")
           + QByteArray::fromHex(             // slot 3
               "03" "2c000000" "02" "02000000" "43007900" "02000000" "4e006700"
               "02" "00" "0000" "00" "00" "00000000" "00" "00" "00" "00" "00" "00" "00" "00")
           + DefaultSlot(4) + DefaultSlot(5) + DefaultSlot(6) + DefaultSlot(7)
           + QByteArray::fromHex(
               "03000000" // questions to sit
               "f6ff"     // score -10
               "02" "01"  // own errors, own fouls
               "02"       // timeouts left
               "03"       // last N-person bonus
               "01"       // appeals denied
               "05"       // rulingDenied
               "01");     // placement
}
// clang-format on
} // namespace

class tst_Team : public QObject
{
    Q_OBJECT
private slots:
    void createGivesSevenNumberedDefaultSlots();
    void streamRecordMatchesFieldTables();
    void copyTakesAllButTheRuling();
    void cutOrCorruptRecordIsRefusedAndChangesNothing_data();
    void cutOrCorruptRecordIsRefusedAndChangesNothing();
    void quizzerReferencesSurviveALoad();
    void addQuizzer();
    void findQuizzerSearchesTheRosterExactly();
    void getQuizzer_data();
    void getQuizzer();
    void clearKeepsIdentityAndSlotsBeyondRoster();
    void copyStatsCoversTheRoster();
    void sitOut_data();
    void sitOut();
    void statistics_data();
    void statistics();
};

void tst_Team::createGivesSevenNumberedDefaultSlots()
{
    const TTeam t(3);
    QCOMPARE(t.GetIDm(), qint8(3));
    QCOMPARE(t.GetGUID(), 0);
    QCOMPARE(t.GetTeamNum(), qint8(0));
    QCOMPARE(t.GetTotalQuizzers(), qint8(0));
    QCOMPARE(t.GetFinalPlacement(), qint8(-1));
    QCOMPARE(t.GetRuling(), rulingNotMade);
    for (int slot = 1; slot <= 7; ++slot) {
        TQuizzer expected;
        expected.SetIDm(qint8(slot));
        QCOMPARE(t.GetQuizzer(slot), expected);
    }
}

void tst_Team::streamRecordMatchesFieldTables()
{
    const TTeam t = Sample();
    const QByteArray expected = SampleBytes();
    QCOMPARE(expected.size(), 24 + 2 * 4 + 7 * 32 + 2 * (6 + 2 + 4));
    QCOMPARE(Save(t).toHex(), expected.toHex());
    TTeam back(0);
    QVERIFY(Load(back, expected));
    QCOMPARE(back, t);
    QCOMPARE(back.GetRuling(), rulingDenied); // the file keeps the ruling that a copy drops
    QCOMPARE(back.GetQuizzer(2).GetSeatNum(), qint8(-1));
}

void tst_Team::copyTakesAllButTheRuling()
{
    const TTeam source = Sample();
    const TTeam copy(source);
    QCOMPARE(copy.GetRuling(), rulingNotMade);
    QCOMPARE(copy.GetQuizzer(1).GetRuling(), erCorrect); // a quizzer's copy keeps its ruling
    QByteArray expected = SampleBytes();
    expected[expected.size() - 2] = char(rulingNotMade);
    QCOMPARE(Save(copy).toHex(), expected.toHex());
}

void tst_Team::cutOrCorruptRecordIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = SampleBytes();
    for (int cut = 0; cut < whole.size(); ++cut)
        QTest::addRow("cut at %d", cut) << whole.left(cut);
    QByteArray huge = whole;
    huge.replace(6, 4, QByteArray::fromHex("ffffff7f"));
    QTest::newRow("huge name") << huge;
    QByteArray negative = whole;
    negative.replace(6, 4, QByteArray::fromHex("ffffffff"));
    QTest::newRow("negative name") << negative;
    QByteArray hugeQuizzer = whole;
    hugeQuizzer.replace(19 + 6, 4, QByteArray::fromHex("00000040")); // slot 1's first name
    QTest::newRow("huge quizzer name") << hugeQuizzer;
    QByteArray eight = whole;
    eight[18] = 8;
    QTest::newRow("eight on the roster") << eight;
    QByteArray minus = whole;
    minus[18] = char(0xff);
    QTest::newRow("roster of -1") << minus;
}

void tst_Team::cutOrCorruptRecordIsRefusedAndChangesNothing()
{
    QFETCH(QByteArray, bytes);
    TTeam t(4);
    t.SetName(QStringLiteral("Kept"));
    t.AddQuizzer(7, QStringLiteral("Dee"), QString(), genderFemale);
    t.SetRuling(rulingCorrect);
    const QByteArray before = Save(t);
    QVERIFY(!Load(t, bytes));
    QCOMPARE(Save(t), before);
    QCOMPARE(t.GetRuling(), rulingCorrect);
}

void tst_Team::quizzerReferencesSurviveALoad()
{
    TTeam t(1);
    const TQuizzer& slot1 = t.GetQuizzer(1);
    QVERIFY(Load(t, SampleBytes()));
    QCOMPARE(slot1.GetFullName(), QStringLiteral("Ann Lee"));
}

void tst_Team::addQuizzer()
{
    TTeam t(1);
    t.GetQuizzer(1).SetSeatNum(3);
    t.GetQuizzer(1).SetScore(99);
    t.GetQuizzer(1).SetRank(rankCaptain);
    t.AddQuizzer(42, QStringLiteral("Ann"), QStringLiteral("Lee"), genderFemale);
    TQuizzer expected(1, 3, QStringLiteral("Ann"), QStringLiteral("Lee"), rankQuizzer, genderFemale);
    expected.SetGUID(42);
    QCOMPARE(t.GetQuizzer(1), expected); // cleared, the seat left as it was
    for (int n = 2; n <= 7; ++n)
        t.AddQuizzer(n, QString::number(n), QString(), genderMale);
    QCOMPARE(t.GetTotalQuizzers(), qint8(7));
    const QByteArray full = Save(t);
    QCOMPARE(ErrorOf([&] { t.AddQuizzer(8, "Eight", "", genderMale); }),
             QStringLiteral("Error adding quizzer to team. MAX quizzers exceeded."));
    QCOMPARE(Save(t), full);
}

void tst_Team::findQuizzerSearchesTheRosterExactly()
{
    TTeam t = Sample();
    QCOMPARE(&t.FindQuizzer(QStringLiteral("Cy Ng")), &t.GetQuizzer(3));
    QCOMPARE(&t.FindQuizzer(QStringLiteral("Bo")), &t.GetQuizzer(2));
    t.GetQuizzer(5).SetName(QStringLiteral("Eve"), QStringLiteral("Ray")); // beyond the roster
    for (const char* name : {"cy ng", "Cy  Ng", "Eve Ray", ""})
        QCOMPARE(ErrorOf([&] { t.FindQuizzer(QString::fromLatin1(name)); }),
                 QStringLiteral("Could not find quizzer's name in Team structure."));
}

void tst_Team::getQuizzer_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("7, beyond a roster of 3") << 7 << true;
    QTest::newRow("8") << 8 << false;
    QTest::newRow("-1") << -1 << false;
}

void tst_Team::getQuizzer()
{
    QFETCH(int, index);
    QFETCH(bool, valid);
    const TTeam t = Sample();
    const QString error = ErrorOf([&] { QCOMPARE(t.GetQuizzer(index).GetIDm(), qint8(index)); });
    QCOMPARE(error,
             valid ? QString() : QStringLiteral("Error accessing quizzer on team. Index of quizzer out of bounds."));
}

void tst_Team::clearKeepsIdentityAndSlotsBeyondRoster()
{
    TTeam t = Sample();
    t.GetQuizzer(5).SetScore(7); // beyond the roster: Clear leaves it
    t.Clear();
    QCOMPARE(t.GetIDm(), qint8(2));
    QCOMPARE(t.GetGUID(), 1234);
    QCOMPARE(t.GetTeamNum(), qint8(1));
    QCOMPARE(t.GetName(), QStringLiteral("Owls"));
    QCOMPARE(t.GetRuling(), rulingDenied);
    QCOMPARE(t.GetTotalQuizzers(), qint8(0));
    QCOMPARE(t.GetFinalPlacement(), qint8(-1));
    for (quint8 v :
         {t.GetOwnErrors(), t.GetOwnFouls(), t.GetTimeoutsLeft(), t.GetLastNPersonBonus(), t.GetAppealsDenied()})
        QCOMPARE(v, quint8(0));
    QCOMPARE(t.GetScore(), qint16(0));
    QCOMPARE(t.GetQsLeftToSit(), 0);
    QCOMPARE(t.GetQuizzer(1).GetFullName(), QString());
    QCOMPARE(t.GetQuizzer(1).GetSeatNum(), qint8(1));
    QCOMPARE(t.GetQuizzer(1).GetGUID(), 42);
    QCOMPARE(t.GetQuizzer(2).GetQsLeftToSit(), 0);
    QCOMPARE(t.GetQuizzer(5).GetScore(), qint16(7));
}

void tst_Team::copyStatsCoversTheRoster()
{
    TTeam source = Sample();
    source.GetQuizzer(3).SetScore(30);
    source.GetQuizzer(4).SetScore(50);
    TTeam t(2);
    t.AddQuizzer(1, "A", "", genderMale);
    t.AddQuizzer(2, "B", "", genderMale);
    t.AddQuizzer(3, "C", "", genderMale);
    t.CopyStats(source);
    QCOMPARE(t.GetQuizzer(1).GetScore(), qint16(40));
    QCOMPARE(t.GetQuizzer(2).GetFouls(), quint8(3));
    QVERIFY(t.GetQuizzer(2).GetFouledOut());
    QCOMPARE(t.GetQuizzer(2).GetQsLeftToSit(), 0);                // not a statistic
    QCOMPARE(t.GetQuizzer(1).GetFullName(), QStringLiteral("A")); // nor the names
    QCOMPARE(t.GetQuizzer(3).GetScore(), qint16(30));
    QCOMPARE(t.GetQuizzer(4).GetScore(), qint16(0)); // beyond the own roster
    QCOMPARE(t.GetScore(), qint16(-10));
    QCOMPARE(t.GetOwnErrors(), quint8(2));
    QCOMPARE(t.GetOwnFouls(), quint8(1));
    QCOMPARE(t.GetTimeoutsLeft(), quint8(0));
    QCOMPARE(t.GetQsLeftToSit(), 0);
}

enum TSitOp : quint8 { opSet, opIncrease, opReduce, opReset };

void tst_Team::sitOut_data()
{
    // Quizzer 1 starts with 5 to sit, the others with none.
    QTest::addColumn<int>("teamStart");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("teamLeft");
    QTest::addColumn<int>("quizzer1Left");
    QTest::addColumn<int>("othersLeft");
    QTest::newRow("set pushes to all seven, never lowering") << 0 << int(opSet) << 2 << 2 << 5 << 2;
    QTest::newRow("set never lowers the team") << 4 << int(opSet) << 2 << 4 << 5 << 2;
    QTest::newRow("set MaxInt puts all out") << 0 << int(opSet) << MAX_INT << MAX_INT << MAX_INT << MAX_INT;
    QTest::newRow("increase is the team's own") << 4 << int(opIncrease) << 2 << 6 << 5 << 0;
    QTest::newRow("increase by MaxInt") << 4 << int(opIncrease) << MAX_INT << MAX_INT << 5 << 0;
    QTest::newRow("increase near MaxInt saturates") << MAX_INT - 1 << int(opIncrease) << 9 << MAX_INT << 5 << 0;
    QTest::newRow("reduce is the team's own") << 4 << int(opReduce) << 0 << 3 << 5 << 0;
    QTest::newRow("reduce zero stays zero") << 0 << int(opReduce) << 0 << 0 << 5 << 0;
    QTest::newRow("reset clears all seven") << 4 << int(opReset) << 0 << 0 << 0 << 0;
}

void tst_Team::sitOut()
{
    QFETCH(int, teamStart);
    QFETCH(int, op);
    QFETCH(int, value);
    QFETCH(int, teamLeft);
    QFETCH(int, quizzer1Left);
    QFETCH(int, othersLeft);
    TTeam t(1);
    t.GetQuizzer(1).SetQsLeftToSit(5);
    t.IncreaseQsLeftToSit(teamStart);
    switch (op) {
    case opSet: t.SetQsLeftToSit(value); break;
    case opIncrease: t.IncreaseQsLeftToSit(value); break;
    case opReduce: t.ReduceQsLeftToSit(); break;
    default: t.ResetQsLeftToSit(); break;
    }
    QCOMPARE(t.GetQsLeftToSit(), teamLeft);
    QCOMPARE(t.IsEligible(), teamLeft == 0);
    QCOMPARE(t.GetQuizzer(1).GetQsLeftToSit(), quizzer1Left);
    for (int slot = 2; slot <= 7; ++slot)
        QCOMPARE(t.GetQuizzer(slot).GetQsLeftToSit(), othersLeft);
}

// Per-slot values for slots 1..7; out flags as bits: 1 quizzed out, 2 errored out, 4 fouled out.
using TSlots = QList<int>;

void tst_Team::statistics_data()
{
    QTest::addColumn<TSlots>("attempts");
    QTest::addColumn<TSlots>("correct");
    QTest::addColumn<TSlots>("errors");
    QTest::addColumn<TSlots>("fouls");
    QTest::addColumn<TSlots>("outs");
    QTest::addColumn<int>("ownErrors");
    QTest::addColumn<int>("ownFouls");
    // attempts, attempting, correct, quizzers correct, errors, fouls, quizzed out, errored out,
    // fouled out, eliminated, quizzers errored, quizzers fouled
    QTest::addColumn<TSlots>("expected");
    const TSlots none{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("nothing") << none << none << none << none << none << 0 << 0
                             << TSlots{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("mixed, slot 7 beyond the roster counts")
        << TSlots{1, 0, 3, 0, 0, 0, 2} << TSlots{1, 0, 2, 0, 0, 0, 0} << TSlots{0, 1, 1, 0, 0, 0, 0}
        << TSlots{0, 0, 0, 2, 0, 0, 1} << TSlots{1, 3, 0, 0, 0, 0, 4} << 1 << 2
        << TSlots{6, 3, 3, 2, 3, 5, 2, 1, 1, 3, 2, 3};
    QTest::newRow("errors wrap at 256") << none << none << TSlots{200, 50, 0, 0, 0, 0, 0} << none << none << 10 << 0
                                        << TSlots{0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 250, 0};
    QTest::newRow("fouls wrap at 256") << none << none << none << TSlots{255, 0, 0, 0, 0, 0, 0} << none << 0 << 1
                                       << TSlots{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255};
    QTest::newRow("sums past 255 stay whole")
        << TSlots{255, 255, 0, 0, 0, 0, 0} << TSlots{200, 200, 0, 0, 0, 0, 0} << none << none << none << 0 << 0
        << TSlots{510, 2, 400, 2, 0, 0, 0, 0, 0, 0, 0, 0};
}

void tst_Team::statistics()
{
    QFETCH(TSlots, attempts);
    QFETCH(TSlots, correct);
    QFETCH(TSlots, errors);
    QFETCH(TSlots, fouls);
    QFETCH(TSlots, outs);
    QFETCH(int, ownErrors);
    QFETCH(int, ownFouls);
    QFETCH(TSlots, expected);
    TTeam t(1);
    t.AddQuizzer(1, "A", "", genderMale); // a roster of 1: the figures span all seven slots anyway
    for (int slot = 1; slot <= 7; ++slot) {
        TQuizzer& q = t.GetQuizzer(slot);
        q.SetAttempts(quint8(attempts[slot - 1]));
        q.SetCorrect(quint8(correct[slot - 1]));
        q.SetErrors(quint8(errors[slot - 1]));
        q.SetFouls(quint8(fouls[slot - 1]));
        q.SetQuizzedOut(outs[slot - 1] & 1);
        q.SetErroredOut(outs[slot - 1] & 2);
        q.SetFouledOut(outs[slot - 1] & 4);
    }
    t.SetOwnErrors(quint8(ownErrors));
    t.SetOwnFouls(quint8(ownFouls));
    const TSlots got{t.GetQuestionAttempts(),
                     t.GetQuizzersAttemptingQuestion(),
                     t.GetCorrect(),
                     t.GetQuizzersCorrect(),
                     t.GetErrors(),
                     t.GetFouls(),
                     t.GetQuizzersQuizzedOut(),
                     t.GetQuizzersErroredOut(),
                     t.GetQuizzersFouledOut(),
                     t.GetQuizzersEliminated(),
                     t.GetQuizzersErrored(),
                     t.GetQuizzersFouled()};
    QCOMPARE(got, expected);
}

QTEST_GUILESS_MAIN(tst_Team)
#include "tst_Team.moc"
