#include "common/PelloraError.h"
#include "tournament/ScheduleFile.h"
#include "tournament/ScheduleMatches.h"
#include "tournament/TourneyDivisions.h"
#include <QtTest>
#include <memory>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";

// A schedule of the model's own types, as the schedule object holds it.
struct TModel
{
    TTourneyChurches churches;
    TTourneyTeams teams;
    TTourneyDivisions divisions;
    TTourneyQuizzers quizzers;
    TScheduleMatches matches;
    TRoundTimes times;

    TScheduleFileSource Source(bool withDivisions = false) const
    {
        return {churches, teams, withDivisions ? &divisions : nullptr, 2, 5, quizzers, matches, times};
    }
};

void AddQuizzer(TModel& m, qint32 id, qint32 team, qint32 church, const QString& fn, const QString& ln, bool male,
                qint32 rookie)
{
    TTourneyQuizzer& q = m.quizzers.Add();
    q = {id, team, church, fn, ln, male, rookie};
}

// Two churches, two teams, two quizzers and three rounds in two rooms, with Latin-1 letters and
// one character beyond Latin-1.
std::unique_ptr<TModel> SmallSchedule()
{
    auto m = std::make_unique<TModel>();
    m->churches.Add() = {1, "First Church"};
    m->churches.Add() = {3, QString::fromUtf8("Église São")};
    m->teams.Add() = {1, -1, "Eagles", ""};
    m->teams.Add() = {2, 3, QString::fromUtf8("Lions €"), "LN"};
    AddQuizzer(*m, 5, 1, 1, "Ann", "Lee", true, 2019);
    AddQuizzer(*m, 6, -1, 3, QString::fromUtf8("Zoë"), "Ng", false, 2024);
    m->matches.SetRounds(3);
    m->matches.SetRooms(2);
    TScheduleMatch& first = m->matches.GetMatch(1, 1);
    first.teams = 2;
    first.teamID[1] = 1;
    first.teamID[2] = 2;
    TScheduleMatch& gap = m->matches.GetMatch(2, 2);
    gap.teams = 3;
    gap.teamID[1] = 2;
    gap.teamID[3] = 1;
    m->times[1] = {"05/02/2026", "09:00 AM"};
    m->times[2] = {"", "09:30 AM"};
    return m;
}

QByteArray Lines(std::initializer_list<const char*> lines)
{
    QByteArray bytes = kDeclaration;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

QByteArray Doc(const QByteArray& body)
{
    return kDeclaration + "<members>" + body + "</members>";
}

} // namespace

class tst_ScheduleFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheLayout();
    void writesDivisions();
    void roundTrip();
    void readsOptionalParts();
    void readsDivisions();
    void readsSiblingsOfTheFirst();
    void refused_data();
    void refused();
    void oversizeCounts_data();
    void oversizeCounts();
    void toInt_data();
    void toInt();
};

void tst_ScheduleFile::writesTheLayout()
{
    const auto m = SmallSchedule();
    const QByteArray expected = Lines({
        "<members>",
        "  <churches>",
        "    <church id=\"1\">First Church</church>",
        "    <church id=\"3\">\xC9glise S\xE3o</church>",
        "  </churches>",
        "  <teams>",
        "    <team id=\"1\" div=\"-1\" abbrev=\"\">Eagles</team>",
        "    <team id=\"2\" div=\"3\" abbrev=\"LN\">Lions &#8364;</team>",
        "  </teams>",
        "  <quizzers>",
        "    <quizzer id=\"5\">",
        "      <teamID>1</teamID>",
        "      <churchID>1</churchID>",
        "      <firstname>Ann</firstname>",
        "      <lastname>Lee</lastname>",
        "      <gender>M</gender>",
        "      <rookieYear>2019</rookieYear>",
        "    </quizzer>",
        "    <quizzer id=\"6\">",
        "      <teamID>-1</teamID>",
        "      <churchID>3</churchID>",
        "      <firstname>Zo\xEB</firstname>",
        "      <lastname>Ng</lastname>",
        "      <gender>F</gender>",
        "      <rookieYear>2024</rookieYear>",
        "    </quizzer>",
        "  </quizzers>",
        "  <schedule>",
        "    <round id=\"1\" date=\"05/02/2026\" time=\"09:00 AM\">",
        "      <match id=\"101\" room=\"1\" team1=\"1\" team2=\"2\"/>",
        "      <match id=\"102\" room=\"2\"/>",
        "    </round>",
        "    <round id=\"2\" date=\"-1\" time=\"09:30 AM\">",
        "      <match id=\"201\" room=\"1\"/>",
        "      <match id=\"202\" room=\"2\" team1=\"2\" team3=\"1\"/>",
        "    </round>",
        "    <round id=\"3\" date=\"-1\" time=\"-1\">",
        "      <match id=\"301\" room=\"1\"/>",
        "      <match id=\"302\" room=\"2\"/>",
        "    </round>",
        "  </schedule>",
        "</members>",
    });
    QCOMPARE(TScheduleFile::ToBytes(m->Source()), expected);
}

void tst_ScheduleFile::writesDivisions()
{
    auto m = std::make_unique<TModel>();
    TTourneyDivision& seniors = m->divisions.Add();
    seniors.fName = "Seniors";
    seniors.fTeamsInMatch = 3;
    seniors.fPerfectRoundRobins = false;
    seniors.fFixedMatches = 6;
    seniors.fUseAllRooms = false;
    seniors.SetDivisionToShare(1, 2);
    seniors.SetDivisionToShare(2, 3);
    m->divisions.Add();
    m->matches.SetRounds(1);
    m->matches.SetRooms(1);
    const QByteArray expected = Lines({
        "<members>",
        "  <churches/>",
        "  <teams/>",
        "  <divisions total=\"2\" rooms=\"5\">",
        "    <division id=\"1\">",
        "      <name>Seniors</name>",
        "      <teamsInMatch>3</teamsInMatch>",
        "      <perfectRoundRobins>F</perfectRoundRobins>",
        "      <fixedMatches>6</fixedMatches>",
        "      <useAllRooms>F</useAllRooms>",
        "      <shareRooms>2</shareRooms>",
        "      <totalSharing>2</totalSharing>",
        "      <shareDiv1>2</shareDiv1>",
        "      <shareDiv2>3</shareDiv2>",
        "    </division>",
        "    <division id=\"2\">",
        "      <name></name>",
        "      <teamsInMatch>2</teamsInMatch>",
        "      <perfectRoundRobins>T</perfectRoundRobins>",
        "      <fixedMatches>99</fixedMatches>",
        "      <useAllRooms>T</useAllRooms>",
        "      <shareRooms>2</shareRooms>",
        "      <totalSharing>0</totalSharing>",
        "    </division>",
        "  </divisions>",
        "  <quizzers/>",
        "  <schedule>",
        "    <round id=\"1\" date=\"-1\" time=\"-1\">",
        "      <match id=\"101\" room=\"1\"/>",
        "    </round>",
        "  </schedule>",
        "</members>",
    });
    QCOMPARE(TScheduleFile::ToBytes(m->Source(true)), expected);
}

void tst_ScheduleFile::roundTrip()
{
    const auto m = SmallSchedule();
    const TScheduleFileContent c = TScheduleFile::Parse(TScheduleFile::ToBytes(m->Source()), 2026);
    QCOMPARE(c.fChurches.size(), std::size_t(2));
    QCOMPARE(c.fChurches[1].fID, 3);
    QCOMPARE(c.fChurches[1].fName, QString::fromUtf8("Église São"));
    QCOMPARE(c.fTeams.size(), std::size_t(2));
    QCOMPARE(c.fTeams[0].fDivisionID, -1);
    QCOMPARE(c.fTeams[1].fName, QString::fromUtf8("Lions €"));
    QCOMPARE(c.fTeams[1].fTeamAbbreviation, "LN");
    QCOMPARE(c.fTeams[1].fDivisionID, 3);
    QVERIFY(!c.fHasDivisions);
    QCOMPARE(c.fQuizzers.size(), std::size_t(2));
    const TTourneyQuizzer& zoe = c.fQuizzers[1];
    QCOMPARE(zoe.fFN, QString::fromUtf8("Zoë"));
    QCOMPARE(zoe.fTeamID, -1);
    QCOMPARE(zoe.fChurchID, 3);
    QVERIFY(!zoe.fMale);
    QCOMPARE(zoe.fRookieYear, 2024);
    QVERIFY(c.fQuizzers[0].fMale);
    QCOMPARE(c.fRounds.size(), std::size_t(3));
    QCOMPARE(c.fRounds[0].fTime.fDate, "05/02/2026");
    QCOMPARE(c.fRounds[1].fTime.fDate, ""); // written as -1
    QCOMPARE(c.fRounds[1].fTime.fTime, "09:30 AM");
    QCOMPARE(c.fRounds[1].fMatches.size(), std::size_t(2));
    const TScheduleFileMatch& gap = c.fRounds[1].fMatches[1];
    QCOMPARE(gap.fRoom, 2);
    QCOMPARE(gap.fTeams, 3);
    QCOMPARE(gap.fTeamID[1], 2);
    QCOMPARE(gap.fTeamID[2], -1);
    QCOMPARE(gap.fTeamID[3], 1);
    QCOMPARE(gap.fTeamID[4], -1);
    QCOMPARE(c.fRounds[0].fMatches[1].fTeams, 0);
}

void tst_ScheduleFile::readsOptionalParts()
{
    const TScheduleFileContent c = TScheduleFile::Parse(
        Doc("<teams><team id=\"4\">Bare</team><team id=\"5\" div=\"12\" abbrev=\"X\">Far</team></teams>"
            "<quizzers><quizzer id=\"9\"><teamID>4</teamID><churchID>-1</churchID><gender>m</gender>"
            "<rookieYear></rookieYear></quizzer>"
            "<quizzer id=\"10\"><teamID>4</teamID><churchID>-1</churchID><gender>x</gender>"
            "<rookieYear> 2021 </rookieYear></quizzer></quizzers>"),
        2031);
    QCOMPARE(c.fTeams[0].fDivisionID, -1);
    QCOMPARE(c.fTeams[0].fTeamAbbreviation, "");
    QCOMPARE(c.fTeams[1].fDivisionID, -1); // no division 12 can exist
    QVERIFY(c.fQuizzers[0].fMale);
    QCOMPARE(c.fQuizzers[0].fRookieYear, 2031);
    QCOMPARE(c.fQuizzers[0].fFN, "");
    QVERIFY(!c.fQuizzers[1].fMale);
    QCOMPARE(c.fQuizzers[1].fRookieYear, 2021);
    QVERIFY(c.fRounds.empty());
    QVERIFY(c.fChurches.empty());
}

void tst_ScheduleFile::readsDivisions()
{
    const TScheduleFileContent c = TScheduleFile::Parse(
        Doc("<divisions total=\"3\" rooms=\"7\"><division id=\"9\"><name>A</name><teamsInMatch>4</teamsInMatch>"
            "<perfectRoundRobins>t</perfectRoundRobins><fixedMatches>5</fixedMatches><useAllRooms>F</useAllRooms>"
            "<shareRooms>3</shareRooms><totalSharing>2</totalSharing><shareDiv1>2</shareDiv1><shareDiv2>4</shareDiv2>"
            "</division></divisions>"),
        2026);
    QVERIFY(c.fHasDivisions);
    QCOMPARE(c.fDivisions.fTotal, 3);
    QCOMPARE(c.fDivisions.fRooms, 7);
    QCOMPARE(c.fDivisions.fDivisions.size(), std::size_t(1));
    const TTourneyDivision& d = c.fDivisions.fDivisions[0];
    QCOMPARE(d.fName, "A");
    QCOMPARE(d.fTeamsInMatch, 4);
    QVERIFY(d.fPerfectRoundRobins);
    QCOMPARE(d.fFixedMatches, 5);
    QVERIFY(!d.fUseAllRooms);
    QCOMPARE(d.fShareRooms, 3);
    QCOMPARE(d.GetTotalSharing(), 2);
    QCOMPARE(d.GetDivisionToShare(2), 4);
}

// Churches and teams are the first element of their name and every element after it.
void tst_ScheduleFile::readsSiblingsOfTheFirst()
{
    const TScheduleFileContent c = TScheduleFile::Parse(
        Doc("<churches><note/><church id=\"1\">A</church><chapel id=\"2\">B</chapel></churches>"), 2026);
    QCOMPARE(c.fChurches.size(), std::size_t(2));
    QCOMPARE(c.fChurches[1].fName, "B");
}

void tst_ScheduleFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto good = SmallSchedule();
    const QByteArray whole = TScheduleFile::ToBytes(good->Source());
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
    QTest::newRow("not xml") << QByteArray("members");
    QTest::newRow("church id not a number") << Doc("<churches><church id=\"x1\">A</church></churches>");
    QTest::newRow("church without id") << Doc("<churches><church>A</church></churches>");
    QTest::newRow("team div not a number") << Doc("<teams><team id=\"1\" div=\"\">A</team></teams>");
    QTest::newRow("quizzer team missing")
        << Doc("<quizzers><quizzer id=\"1\"><churchID>1</churchID></quizzer></quizzers>");
    QTest::newRow("rookie year not a number")
        << Doc("<quizzers><quizzer id=\"1\"><teamID>1</teamID><churchID>1</churchID>"
               "<rookieYear>later</rookieYear></quizzer></quizzers>");
    QTest::newRow("match without room") << Doc("<schedule><round><match id=\"101\"/></round></schedule>");
    QTest::newRow("room 0") << Doc("<schedule><round><match room=\"0\"/></round></schedule>");
    QTest::newRow("room 101") << Doc("<schedule><round><match room=\"101\"/></round></schedule>");
    QTest::newRow("team not a number") << Doc("<schedule><round><match room=\"1\" team2=\"two\"/></round></schedule>");
    QTest::newRow("division missing number")
        << Doc("<divisions total=\"1\" rooms=\"1\"><division><name>A</name></division></divisions>");
    QTest::newRow("nine to share") << Doc(
        "<divisions total=\"1\" rooms=\"1\"><division><teamsInMatch>2</teamsInMatch><fixedMatches>1</fixedMatches>"
        "<shareRooms>1</shareRooms><totalSharing>9</totalSharing></division></divisions>");
    QTest::newRow("share entry missing") << Doc(
        "<divisions total=\"1\" rooms=\"1\"><division><teamsInMatch>2</teamsInMatch><fixedMatches>1</fixedMatches>"
        "<shareRooms>1</shareRooms><totalSharing>1</totalSharing></division></divisions>");
    QTest::newRow("five teams in a match") << Doc(
        "<divisions total=\"1\" rooms=\"1\"><division><teamsInMatch>5</teamsInMatch><fixedMatches>1</fixedMatches>"
        "<shareRooms>1</shareRooms><totalSharing>0</totalSharing></division></divisions>");
}

void tst_ScheduleFile::refused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, TScheduleFile::Parse(bytes, 2026));
}

void tst_ScheduleFile::oversizeCounts_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("capacity");
    QTest::newRow("churches") << QByteArray("churches") << QByteArray("<church id=\"1\">A</church>") << 200;
    QTest::newRow("teams") << QByteArray("teams") << QByteArray("<team id=\"1\">A</team>") << 200;
    QTest::newRow("quizzers") << QByteArray("quizzers")
                              << QByteArray("<quizzer id=\"1\"><teamID>1</teamID><churchID>1</churchID></quizzer>")
                              << 1000;
    QTest::newRow("rounds") << QByteArray("schedule") << QByteArray("<round/>") << 2000;
    QTest::newRow("divisions")
        << QByteArray("divisions total=\"1\" rooms=\"1\"")
        << QByteArray("<division><teamsInMatch>2</teamsInMatch><fixedMatches>1</fixedMatches><shareRooms>1</shareRooms>"
                      "<totalSharing>0</totalSharing></division>")
        << 9;
}

// A table filled to its capacity loads; one element more refuses the file.
void tst_ScheduleFile::oversizeCounts()
{
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, item);
    QFETCH(int, capacity);
    const QByteArray name = element.left(element.indexOf(' ') < 0 ? element.size() : element.indexOf(' '));
    const auto file = [&](int n) { return Doc("<" + element + ">" + item.repeated(n) + "</" + name + ">"); };
    TScheduleFile::Parse(file(capacity), 2026);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, TScheduleFile::Parse(file(capacity + 1), 2026));
}

void tst_ScheduleFile::toInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("blanks") << " 7 " << true << 7;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "7a" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
}

void tst_ScheduleFile::toInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(EPelloraError, TScheduleFile::ToInt(text));
        return;
    }
    QCOMPARE(TScheduleFile::ToInt(text), value);
}

QTEST_GUILESS_MAIN(tst_ScheduleFile)
#include "tst_ScheduleFile.moc"
