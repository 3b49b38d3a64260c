#include "common/PelloraError.h"
#include "tournament/TourneyChurches.h"
#include "tournament/TourneyDivisions.h"
#include "tournament/TourneyQuizzers.h"
#include "tournament/TourneyTeams.h"
#include <QtTest>
#include <functional>

using TShareSets = QList<std::pair<int, int>>; // (index, division) in call order
using TExpectedShares = QList<int>;            // GetDivisionToShare(1..9)

class tst_TourneyModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lookups_data();
    void lookups();
    void setDivisionFromName();
    void sharing_data();
    void sharing();
    void capacity_data();
    void capacity();
    void deleteKeepsOrderAndReusesRecord();
    void clearReturnsSlotsToClearedState();

private:
    TTourneyChurches fChurches;
    TTourneyTeams fTeams;
    TTourneyDivisions fDivisions;
    TTourneyQuizzers fQuizzers;
};

// Every list holds a duplicate that must lose to the lower slot, and a spare record past the
// total that must never be found.
void tst_TourneyModel::init()
{
    fChurches.Clear();
    fChurches.Add() = {10, "Grace"};
    fChurches.Add() = {11, "Hope"};
    fChurches.Add() = {10, "Grace Two"};
    fChurches.SetChurch(4, {99, "Spare"});

    fTeams.Clear();
    fTeams.Add() = {1, 2, "Eagles", "EAG"};
    fTeams.Add() = {2, -1, "Hawks", "HWK"};
    fTeams.Add() = {3, 1, "Eagles", "EG2"};
    fTeams.Add() = {2, 5, "Falcons", "FAL"};
    fTeams.SetTeam(5, {50, 3, "Spare", "SPR"});

    fQuizzers.Clear(2024);
    fQuizzers.Add() = {100, 1, 10, "Ann", "Lee", false, 2019};
    fQuizzers.Add() = {101, -1, -1, "Bo", "Kim", true, 2021};
    fQuizzers.Add() = {100, 2, 11, "Cy", "Dunn", true, 2005};
    fQuizzers.SetQuizzer(4, {200, 3, 11, "Spare", "Spare", true, 2010});

    fDivisions.Clear();
    fDivisions.Add().fName = "Junior";
    fDivisions.Add().fName = "Senior";
    fDivisions.GetDivisionPtr(3)->fName = "Spare";
}

void tst_TourneyModel::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    const std::initializer_list<std::array<const char*, 3>> rows = {
        {"church name", "10", "Grace"},
        {"church name", "11", "Hope"},
        {"church name", "99", ""},
        {"church name", "-1", ""},
        {"team division", "1", "2"},
        {"team division", "2", "-1"},
        {"team division", "50", "-1"},
        {"team division", "7", "-1"},
        {"team name", "2", "Hawks"},
        {"team name", "50", ""},
        {"team name", "-1", ""},
        {"team id", "Eagles", "1"},
        {"team id", "eagles", "-1"},
        {"team id", "Hawks ", "-1"},
        {"team id", "Falcons", "2"},
        {"team id", "Spare", "-1"},
        {"team id", "", "-1"},
        {"team abbreviation", "Eagles", "EAG"},
        {"team abbreviation", "EAGLES", ""},
        {"team abbreviation", "Hawks", "HWK"},
        {"team abbreviation", "Nobody", ""},
        {"division name", "1", "Junior"},
        {"division name", "2", "Senior"},
        {"division name", "3", ""},
        {"division name", "0", ""},
        {"division name", "-1", ""},
        {"division name", "10", ""},
        {"quizzer name", "100", "Lee, Ann"},
        {"quizzer name", "101", "Kim, Bo"},
        {"quizzer name", "200", ""},
        {"quizzer rookie year", "100", "2019"},
        {"quizzer rookie year", "999", "2000"},
        {"quizzer rookie year", "200", "2000"},
        {"quizzer rookie year", "-1", "2000"},
        {"quizzer team", "100", "1"},
        {"quizzer team", "101", "-1"},
        {"quizzer team", "999", "-1"},
        {"quizzer church", "100", "10"},
        {"quizzer church", "200", "-1"},
        {"quizzer church", "999", "-1"},
    };
    for (const auto& [lookup, key, answer] : rows)
        QTest::addRow("%s %s", lookup, key) << QString(lookup) << QString(key) << QString(answer);
}

void tst_TourneyModel::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(QString, answer);
    const qint32 id = key.toInt();
    const QMap<QString, std::function<QString()>> lookups = {
        {"church name", [&] { return fChurches.GetNameFromID(id); }},
        {"team division", [&] { return QString::number(fTeams.GetDivisionFromID(id)); }},
        {"team name", [&] { return fTeams.GetNameFromID(id); }},
        {"team id", [&] { return QString::number(fTeams.GetIDFromName(key)); }},
        {"team abbreviation", [&] { return fTeams.GetAbbreviationFromName(key); }},
        {"division name", [&] { return fDivisions.GetNameFromID(id); }},
        {"quizzer name", [&] { return fQuizzers.GetNameFromID(id); }},
        {"quizzer rookie year", [&] { return QString::number(fQuizzers.GetRookieYearFromID(id)); }},
        {"quizzer team", [&] { return QString::number(fQuizzers.GetTeamIDFromID(id)); }},
        {"quizzer church", [&] { return QString::number(fQuizzers.GetChurchIDFromID(id)); }},
    };
    QVERIFY(lookups.contains(lookup));
    QCOMPARE(lookups[lookup](), answer);
}

void tst_TourneyModel::setDivisionFromName()
{
    fTeams.GetTeamPtr(5)->fName = "Eagles"; // spare slot, outside the list
    fTeams.SetDivisionFromName(7, "Eagles");
    QCOMPARE(fTeams.GetTeam(1).fDivisionID, 7);
    QCOMPARE(fTeams.GetTeam(3).fDivisionID, 7);
    QCOMPARE(fTeams.GetTeam(2).fDivisionID, -1);
    QCOMPARE(fTeams.GetTeam(4).fDivisionID, 5);
    QCOMPARE(fTeams.GetTeam(5).fDivisionID, 3);

    fTeams.SetDivisionFromName(4, "eagles");
    QCOMPARE(fTeams.GetDivisionFromID(1), 7);
}

void tst_TourneyModel::sharing_data()
{
    QTest::addColumn<TShareSets>("sets");
    QTest::addColumn<int>("totalSet"); // passed to SetTotalSharing after the sets; -99 = not called
    QTest::addColumn<int>("total");
    QTest::addColumn<TExpectedShares>("shares");
    const TExpectedShares none = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("new division") << TShareSets{} << -99 << 0 << none;
    QTest::newRow("filled in order") << TShareSets{{1, 4}, {2, 5}} << -99 << 2
                                     << TExpectedShares{4, 5, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("third on empty list") << TShareSets{{3, 7}} << -99 << 3
                                         << TExpectedShares{-1, -1, 7, -1, -1, -1, -1, -1, -1};
    QTest::newRow("count never lowered") << TShareSets{{5, 2}, {2, 3}} << -99 << 5
                                         << TExpectedShares{-1, 3, -1, -1, 2, -1, -1, -1, -1};
    QTest::newRow("overwrite keeps count")
        << TShareSets{{1, 4}, {2, 5}, {1, 6}} << -99 << 2 << TExpectedShares{6, 5, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("eighth entry") << TShareSets{{8, 9}} << -99 << 8
                                  << TExpectedShares{-1, -1, -1, -1, -1, -1, -1, 9, -1};
    QTest::newRow("ninth ignored") << TShareSets{{1, 4}, {9, 3}} << -99 << 1
                                   << TExpectedShares{4, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("zero and negative ignored") << TShareSets{{0, 3}, {-1, 3}} << -99 << 0 << none;
    QTest::newRow("count from file above 8")
        << TShareSets{{1, 2}} << 12 << 8 << TExpectedShares{2, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("negative count") << TShareSets{{1, 2}} << -3 << 0 << none;
    QTest::newRow("count lowered hides entries")
        << TShareSets{{1, 2}, {2, 3}} << 1 << 1 << TExpectedShares{2, -1, -1, -1, -1, -1, -1, -1, -1};
}

void tst_TourneyModel::sharing()
{
    QFETCH(TShareSets, sets);
    QFETCH(int, totalSet);
    QFETCH(int, total);
    QFETCH(TExpectedShares, shares);
    TTourneyDivision division;
    for (const auto& [index, number] : sets)
        division.SetDivisionToShare(index, number);
    if (totalSet != -99)
        division.SetTotalSharing(totalSet);
    QCOMPARE(division.GetTotalSharing(), total);
    TExpectedShares read;
    for (int k = 1; k <= 9; ++k)
        read << division.GetDivisionToShare(k);
    QCOMPARE(read, shares);
    QCOMPARE(division.GetDivisionToShare(0), -1);

    // Emptying the list empties the entries too, so a count raised later finds nothing stale.
    division.ClearDivisionsToShare();
    QCOMPARE(division.GetTotalSharing(), 0);
    division.SetTotalSharing(8);
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(division.GetDivisionToShare(k), -1);
}

void tst_TourneyModel::capacity_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("capacity");
    QTest::newRow("churches") << "churches" << 200;
    QTest::newRow("teams") << "teams" << 200;
    QTest::newRow("divisions") << "divisions" << 9;
    QTest::newRow("quizzers") << "quizzers" << 1000;
}

// Adding past a list's capacity is refused with a message and leaves the list as it was.
template <typename TList, typename TFill> static void CheckCapacity(TList& list, int capacity, TFill fill)
{
    list.Clear();
    for (int i = 1; i <= capacity; ++i)
        fill(list.Add(), i);
    QVERIFY(list.IsFull());
    QVERIFY_THROWS_EXCEPTION(EPelloraError, list.Add());
    QVERIFY_THROWS_EXCEPTION(EPelloraError, list.SetTotal(capacity + 1));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, list.SetTotal(-1));
    QCOMPARE(list.GetTotal(), capacity);
    try {
        list.Add();
    } catch (const EPelloraError& e) {
        QVERIFY2(e.Message().contains(QString::number(capacity)), qPrintable(e.Message()));
    }
}

void tst_TourneyModel::capacity()
{
    QFETCH(QString, list);
    QFETCH(int, capacity);
    if (list == "churches") {
        CheckCapacity(fChurches, capacity, [](TTourneyChurch& c, int i) { c = {i, QString::number(i)}; });
        QCOMPARE(fChurches.GetNameFromID(capacity), QString::number(capacity));
    } else if (list == "teams") {
        CheckCapacity(fTeams, capacity, [](TTourneyTeam& t, int i) {
            t.fID = i;
            t.fName = QString::number(i);
        });
        QCOMPARE(fTeams.GetIDFromName(QString::number(capacity)), capacity);
    } else if (list == "divisions") {
        CheckCapacity(fDivisions, capacity, [](TTourneyDivision& d, int i) { d.fName = QString::number(i); });
        QCOMPARE(fDivisions.GetNameFromID(capacity), QString::number(capacity));
    } else {
        CheckCapacity(fQuizzers, capacity, [](TTourneyQuizzer& q, int i) {
            q.fID = i;
            q.fRookieYear = 2000 + i;
        });
        QCOMPARE(fQuizzers.GetRookieYearFromID(capacity), 2000 + capacity);
    }
}

void tst_TourneyModel::deleteKeepsOrderAndReusesRecord()
{
    fChurches.Add() = {12, "Joy"}; // Grace, Hope, Grace Two, Joy
    fChurches.Delete(2);
    QCOMPARE(fChurches.GetTotal(), 3);
    QStringList names;
    for (int i = 1; i <= fChurches.GetTotal(); ++i)
        names << fChurches.GetChurch(i).fName;
    QCOMPARE(names, QStringList({"Grace", "Grace Two", "Joy"}));
    QCOMPARE(fChurches.GetChurch(4).fName, QString("Hope")); // parked past the list
    QCOMPARE(fChurches.GetChurch(5).fID, -1);
    QCOMPARE(fChurches.GetNameFromID(11), QString());
    QCOMPARE(&fChurches.Add(), fChurches.GetChurchPtr(4));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fChurches.Delete(5));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fChurches.Delete(0));
}

void tst_TourneyModel::clearReturnsSlotsToClearedState()
{
    fQuizzers.Clear(2031);
    QCOMPARE(fQuizzers.GetTotal(), 0);
    for (int slot : {1, 4, 1000}) {
        const TTourneyQuizzer& q = fQuizzers.GetQuizzer(slot);
        QCOMPARE(q.fID, -1);
        QCOMPARE(q.fTeamID, -1);
        QCOMPARE(q.fChurchID, -1);
        QVERIFY(q.fFN.isEmpty() && q.fLN.isEmpty());
        QVERIFY(q.fMale);
        QCOMPARE(q.fRookieYear, 2031);
    }

    fDivisions.GetDivisionPtr(2)->SetDivisionToShare(2, 3);
    fDivisions.GetDivisionPtr(2)->fUseAllRooms = false;
    fDivisions.Clear();
    const TTourneyDivision& d = fDivisions.GetDivision(2);
    QCOMPARE(fDivisions.GetTotal(), 0);
    QVERIFY(d.fName.isEmpty());
    QCOMPARE(d.fTeamsInMatch, 2);
    QVERIFY(d.fPerfectRoundRobins);
    QCOMPARE(d.fFixedMatches, 99);
    QVERIFY(d.fUseAllRooms);
    QCOMPARE(d.fShareRooms, 2);
    QCOMPARE(d.GetTotalSharing(), 0);

    QVERIFY_THROWS_EXCEPTION(EPelloraError, fTeams.GetTeam(201));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fTeams.GetTeamPtr(0));
}

QTEST_GUILESS_MAIN(tst_TourneyModel)
#include "tst_TourneyModel.moc"
