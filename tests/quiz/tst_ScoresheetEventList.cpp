#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include <QDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
// The engine's side: its period clock and the review page's two lists.
class TListHooks : public TScoresheetHooks
{
public:
    qint32 GetPeriodSecondsRemaining() override { return periodSeconds; }
    void FillEventLists(const QString& h, const QStringList& l) override
    {
        header = h;
        lines = l;
    }

    qint32 periodSeconds = 0;
    QString header;
    QStringList lines;
};

// Keeps every file this process writes below a few bytes while it lives, so that a write fails
// even for root, who passes any permission check. The signal the limit raises is ignored so the
// write returns an error instead.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &fOld);
        rlimit limit = fOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &fOld);
        std::signal(SIGXFSZ, fOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit fOld{};
    void (*fOldHandler)(int) = nullptr;
};
} // namespace

class tst_ScoresheetEventList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void screenListOfAMatch();
    void exportedSummaryBytes();
    void fileLineByEventType_data();
    void fileLineByEventType();
    void questionNumberOnTheFirstLineOfEachQuestion_data();
    void questionNumberOnTheFirstLineOfEachQuestion();
    void headerBeforeTheTeamsAreSet();
    void failedExportKeepsTheEarlierFile();

private:
    void SetUpMatch(qint32 teams, const QStringList& names);
    TScoresheetEvent& Add(TScoresheetEventType type, qint32 question = 0);

    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    TListHooks fHooks;
};

void tst_ScoresheetEventList::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->QuestionSlot(0).name = QStringLiteral("Toss-up");
    fRules->FoulSlot(0).name = QStringLiteral("Over time");
    fRules->AppealSlot(0).name = QStringLiteral("Content");
    fHooks = {};
    SetScoresheetHooks(&fHooks);
    fSheet = std::make_unique<TScoresheet>(QStringLiteral("/x/"));
    fSheet->MakeCurrent();
}

void tst_ScoresheetEventList::cleanup()
{
    fSheet.reset();
    SetScoresheetHooks(nullptr);
    gRules = nullptr;
    fRules.reset();
}

// The match start with its teams named; quizzer 1 and 2 of each team named after the team.
void tst_ScoresheetEventList::SetUpMatch(qint32 teams, const QStringList& names)
{
    fSheet->SetTotalTeams(teams);
    fSheet->Clear();
    for (qint32 t = 1; t <= teams; ++t)
        fSheet->GetTeam(t).SetName(names[t - 1]);
}

TScoresheetEvent& tst_ScoresheetEventList::Add(TScoresheetEventType type, qint32 question)
{
    if (question > 0)
        fRules->setCurrentQuestionNumber(question);
    fSheet->AddEvent(std::make_unique<TScoresheetEvent>(type, &fSheet->LastEvent(), fSheet->GetTotalTeams()));
    return fSheet->LastEvent();
}

// Three teams in a match timed by periods: starting scores, a question ruled for one quizzer, a
// question ruled for two, a team's timeout, and an accepted appeal that strikes the second question.
void tst_ScoresheetEventList::screenListOfAMatch()
{
    fRules->MatchControl().MatchDurationRegulatedByPeriods = true;
    SetUpMatch(3, {QStringLiteral("Owls"), QStringLiteral("Bears"), QStringLiteral("Cats")});
    fSheet->GetTeam(1).GetQuizzer(1).SetName(QStringLiteral("Ann"), QStringLiteral("Lee"));
    fSheet->GetTeam(2).GetQuizzer(2).SetName(QStringLiteral("Bo"), QStringLiteral("Park"));
    fSheet->GetTeam(3).GetQuizzer(1).SetName(QStringLiteral("Cy"), QStringLiteral("Dunn"));
    fSheet->GetTeam(3).SetScore(10);

    fHooks.periodSeconds = 7 * 60 + 5;
    TScoresheetEvent& q1 = Add(seQuestionAttempt, 1);
    q1.AddTQ(1, 1, 1, 1);
    q1.GetQuizzer(1, 1).SetRuling(erCorrect);
    q1.GetTeam(1).SetScore(20);

    fHooks.periodSeconds = 6 * 60 + 40;
    TScoresheetEvent& q2 = Add(seQuestionAttempt, 2);
    q2.AddTQ(2, 2, 2, 2);
    q2.AddTQ(3, 3, 1, 1);
    q2.GetQuizzer(2, 2).SetRuling(erIncorrect);
    q2.GetQuizzer(3, 1).SetRuling(erCorrect);
    q2.GetTeam(3).SetScore(30);

    Add(seTimeout).AddTQ(2, 2, -1, -1);
    fSheet->UpdateEventsListBox();

    const QString header = R"(<BODY bgcolor="clGray"><IND x="000"><B>NUM</B><IND x="050"><B>EVENT</B>)"
                           R"(<IND x="150"><B>RESULT</B><IND x="280"><B>TEAM</B><IND x="450"><B>QUIZZER</B>)"
                           R"(<IND x="600"><B>   O</B><IND x="635"><B>   B</B><IND x="670"><B>   C</B>)"
                           R"(<IND x="760"><B>CLOCK</B></BODY>)";
    const QString start = R"(<BODY bgcolor="clInactiveCaption"><IND x="000"><IND x="050">Match Start)"
                          R"(<IND x="150"><IND x="280"><IND x="450"><IND x="600">   0<IND x="635">   0)"
                          R"(<IND x="670">  10<IND x="760">12:00</BODY>)";
    const QString first = R"(<BODY bgcolor="clInactiveCaption"><IND x="000"> 1<IND x="050">Toss-up)"
                          R"(<IND x="150">Correct<IND x="280">Owls<IND x="450">Ann Lee<IND x="600">  20)"
                          R"(<IND x="635">   0<IND x="670">  10<IND x="760">07:05</BODY>)";
    const QString secondBears = R"(<BODY bgcolor="clInactiveBorder"><IND x="000"> 2<IND x="050">Toss-up)"
                                R"(<IND x="150">Incorrect<IND x="280">Bears<IND x="450">Bo Park<IND x="600">  20)"
                                R"(<IND x="635">   0<IND x="670">  30<IND x="760">06:40</BODY>)";
    const QString secondCats = R"(<BODY bgcolor="clInactiveBorder"><IND x="000"><IND x="050">Toss-up)"
                               R"(<IND x="150">Correct<IND x="280">Cats<IND x="450">Cy Dunn<IND x="600">  20)"
                               R"(<IND x="635">   0<IND x="670">  30<IND x="760">06:40</BODY>)";
    const QString timeout = R"(<IND x="000"><IND x="050">Timeout<IND x="150"><IND x="280">Bears)"
                            R"(<IND x="450"><IND x="760">06:40</BODY>)";
    QCOMPARE(fHooks.header, header);
    QCOMPARE(fHooks.lines,
             QStringList({start, first, secondBears, secondCats, R"(<BODY bgcolor="clHighlight">)" + timeout}));

    fSheet->GetEvent(2).SetNullified(true);
    TScoresheetEvent& appeal = Add(seAppeal);
    appeal.AddTQ(2, 2, -1, -1);
    appeal.GetTeam(2).SetRuling(rulingAccepted);
    appeal.GetTeam(3).SetScore(10);
    fSheet->UpdateEventsListBox();

    const QString struckBears = R"(<BODY bgcolor="clInactiveBorder"><IND x="000"> 2<IND x="050"><S>Toss-up</S>)"
                                R"(<IND x="150"><S>Incorrect</S><IND x="280"><S>Bears</S>)"
                                R"(<IND x="450"><S>Bo Park</S><IND x="760">06:40</BODY>)";
    const QString struckCats = R"(<BODY bgcolor="clInactiveBorder"><IND x="000"><IND x="050"><S>Toss-up</S>)"
                               R"(<IND x="150"><S>Correct</S><IND x="280"><S>Cats</S>)"
                               R"(<IND x="450"><S>Cy Dunn</S><IND x="760">06:40</BODY>)";
    const QString appealLine = R"(<BODY bgcolor="clHighlight"><IND x="000"><IND x="050">Content)"
                               R"(<IND x="150">Accepted<IND x="280">Bears<IND x="450"><IND x="600">  20)"
                               R"(<IND x="635">   0<IND x="670">  10<IND x="760">06:40</BODY>)";
    QCOMPARE(fHooks.header, header);
    QCOMPARE(fHooks.lines, QStringList({start, first, struckBears, struckCats,
                                        R"(<BODY bgcolor="clInactiveBorder">)" + timeout, appealLine}));
}

// Two teams in a match of questions: no clock column in the header, yet every line ends with the
// empty clock column; names in the Windows code page; a lettered question; an official's timeout;
// a question's number only on its first event.
void tst_ScoresheetEventList::exportedSummaryBytes()
{
    TTempProgramFolder folder;
    SetUpMatch(2, {QStringLiteral("Owls"), QString::fromUtf8("\xc3\x89meraude")});
    fSheet->GetTeam(1).GetQuizzer(2).SetName(QStringLiteral("Al"), QStringLiteral("Fox"));
    fSheet->GetTeam(2).GetQuizzer(1).SetName(QString::fromUtf8("Zo\xc3\xab"), QStringLiteral("Ray"));

    Add(seQuestionNoAttempt, 1);
    fRules->setCurrentQuestionABC(qnABCIsA);
    TScoresheetEvent& q2 = Add(seQuestionAttempt, 2);
    q2.AddTQ(2, 2, 1, 1);
    q2.GetQuizzer(2, 1).SetRuling(erCorrect);
    q2.GetTeam(2).SetScore(20);
    fRules->setCurrentQuestionABC(qnABCIsNormal);
    Add(seTimeout).AddTQ(0, 0, -1, -1);
    Add(seTimeout).AddTQ(1, 1, 2, 2);
    TScoresheetEvent& q12 = Add(seQuestionAttempt, 12);
    q12.AddTQ(1, 1, 2, 2);
    q12.GetQuizzer(1, 2).SetRuling(erIncorrect);
    q12.GetTeam(1).SetScore(-10);
    TScoresheetEvent& q12again = Add(seQuestionAttempt); // the next jumper, ruled as its own event
    q12again.AddTQ(2, 2, 1, 1);
    q12again.GetQuizzer(2, 1).SetRuling(erCorrect);
    q12again.GetTeam(2).SetScore(40);

    const QString file = folder.File(QStringLiteral("summary.txt"));
    QVERIFY(fSheet->UpdateEventsListBox(file));
    const QByteArray expected = "\tNUM\tEVENT\tRESULT\tTEAM\tQUIZZER\t   O\t   \xc9\r\n"
                                "\t\tMatch Start\t\t\t\t   0\t   0\t\r\n"
                                "\t 1\tToss-up\tNo attempt\t\t\t   0\t   0\t\r\n"
                                "\t 2A\tToss-up\tCorrect\t\xc9meraude\tZo\xeb Ray\t   0\t  20\t\r\n"
                                "\t\tTimeout\tCalled by OFFICIAL\t\t\t\r\n"
                                "\t\tTimeout\t\tOwls\tAl Fox\t\r\n"
                                "\t12\tToss-up\tIncorrect\tOwls\tAl Fox\t -10\t  20\t\r\n"
                                "\t\tToss-up\tCorrect\t\xc9meraude\tZo\xeb Ray\t -10\t  40\t\r\n";
    QCOMPARE(folder.ReadFile(QStringLiteral("summary.txt")), expected);
}

void tst_ScoresheetEventList::fileLineByEventType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("teamRuling");
    QTest::addColumn<QByteArray>("line");
    const auto row = [](const char* name, TScoresheetEventType type, const char* line,
                        TRulings ruling = rulingNotMade) {
        QTest::newRow(name) << int(type) << int(ruling) << QByteArray(line);
    };
    row("no event", seNoEvent, "\t\tNo Event\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("period complete", sePeriodComplete, "\t\tPeriod Complete\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("overtime complete", seOvertimeComplete, "\t\tOvertime Complete\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("match complete", seMatchComplete, "\t\tMatch Complete\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("attempt without a ruling", seQuestionAttempt, "\t 4\tToss-up\tIncorrect\tOwls\tAnn Lee\t   5\t   0\t");
    row("sub in", seSubIn, "\t\tSub In\t\tOwls\tAnn Lee\t");
    row("sub out", seSubOut, "\t\tSub Out\t\tOwls\tAnn Lee\t");
    row("foul", seFoul, "\t\tOver time\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("team foul", seTeamFoul, "\t\tOver time\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("quiz-out", seQuizOut, "\t\tQuiz-out\t\tOwls\tAnn Lee\t");
    row("error-out", seErrorOut, "\t\tError-out\t\tOwls\tAnn Lee\t");
    row("team error", seTeamError, "\t\tTeam Error\t\tOwls\tAnn Lee\t   5\t   0\t");
    row("swap teams", seSwapTeams, "\t\tSwap Teams\t\tOwls\tAnn Lee\t");
    row("appeal denied", seAppeal, "\t\tContent\tDenied\tOwls\tAnn Lee\t   5\t   0\t", rulingDenied);
    row("appeal accepted, erroneous", seAppeal, "\t\tContent\tAccepted/Erroneous\tOwls\tAnn Lee\t   5\t   0\t",
        rulingAcceptedWithErroneousInformation);
    row("appeal denied, erroneous", seAppeal, "\t\tContent\tDenied/Erroneous\tOwls\tAnn Lee\t   5\t   0\t",
        rulingDeniedWithErroneousInformation);
    row("appeal not ruled", seAppeal, "\t\tContent\t\tOwls\tAnn Lee\t   5\t   0\t");
}

// Each type's event and result texts, and whether it shows the scores, as the last line of a file.
void tst_ScoresheetEventList::fileLineByEventType()
{
    QFETCH(int, type);
    QFETCH(int, teamRuling);
    QFETCH(QByteArray, line);
    TTempProgramFolder folder;
    SetUpMatch(2, {QStringLiteral("Owls"), QStringLiteral("Bears")});
    fSheet->GetTeam(1).GetQuizzer(1).SetName(QStringLiteral("Ann"), QStringLiteral("Lee"));
    TScoresheetEvent& e = Add(TScoresheetEventType(type), 4);
    e.AddTQ(1, 1, 1, 1);
    e.GetTeam(1).SetScore(5);
    e.GetTeam(1).SetRuling(TRulings(teamRuling));

    const QString file = folder.File(QStringLiteral("summary.txt"));
    QVERIFY(fSheet->UpdateEventsListBox(file));
    const QList<QByteArray> lines = folder.ReadFile(QStringLiteral("summary.txt")).split('\n');
    QCOMPARE(lines.size(), 4); // header, match start, the event, and nothing after the last line end
    QCOMPARE(lines[2], line + '\r');
}

// Events before a question carry the number of the question to come; the question still shows
// its number on its first line, and only there.
void tst_ScoresheetEventList::questionNumberOnTheFirstLineOfEachQuestion_data()
{
    QTest::addColumn<QList<int>>("types");    // event types after the match start, each on question 3
    QTest::addColumn<QStringList>("numbers"); // the number column of each line after the match start
    const int q = seQuestionAttempt;
    QTest::newRow("timeout before") << QList<int>{seTimeout, q} << QStringList{"", " 3"};
    QTest::newRow("substitution before") << QList<int>{seSubOut, seSubIn, q} << QStringList{"", "", " 3"};
    QTest::newRow("foul before") << QList<int>{seFoul, q} << QStringList{"", " 3"};
    QTest::newRow("no attempt after a timeout") << QList<int>{seTimeout, seQuestionNoAttempt} << QStringList{"", " 3"};
    QTest::newRow("next jumper after a timeout") << QList<int>{q, seTimeout, q} << QStringList{" 3", "", ""};
}

void tst_ScoresheetEventList::questionNumberOnTheFirstLineOfEachQuestion()
{
    QFETCH(QList<int>, types);
    QFETCH(QStringList, numbers);
    TTempProgramFolder folder;
    SetUpMatch(2, {QStringLiteral("Owls"), QStringLiteral("Bears")});
    Add(seQuestionAttempt, 2).AddTQ(1, 1, 1, 1); // the question before, of another number
    for (int type : types) {
        TScoresheetEvent& e = Add(TScoresheetEventType(type), 3);
        if (type != seQuestionNoAttempt)
            e.AddTQ(2, 2, 1, 1);
    }

    const QString file = folder.File(QStringLiteral("summary.txt"));
    QVERIFY(fSheet->UpdateEventsListBox(file));
    const QList<QByteArray> lines = folder.ReadFile(QStringLiteral("summary.txt")).split('\n');
    QStringList shown;
    for (qsizetype i = 3; i < lines.size() - 1; ++i) // after the header, the match start and question 2
        shown << QString::fromLatin1(lines[i].split('\t').value(1));
    QCOMPARE(shown, numbers);
    QCOMPARE(lines[2].split('\t').value(1), QByteArray(" 2"));
}

// A sheet before the match is set up has no teams: team 1's column shows only its three spaces.
void tst_ScoresheetEventList::headerBeforeTheTeamsAreSet()
{
    fSheet->UpdateEventsListBox();
    QCOMPARE(fHooks.header, QString(R"(<BODY bgcolor="clGray"><IND x="000"><B>NUM</B><IND x="050"><B>EVENT</B>)"
                                    R"(<IND x="150"><B>RESULT</B><IND x="280"><B>TEAM</B>)"
                                    R"(<IND x="450"><B>QUIZZER</B><IND x="600"><B>   </B></BODY>)"));
    QCOMPARE(fHooks.lines,
             QStringList(R"(<BODY bgcolor="clHighlight"><IND x="000"><IND x="050">Match Start<IND x="150">)"
                         R"(<IND x="280"><IND x="450"><IND x="760"></BODY>)"));
}

void tst_ScoresheetEventList::failedExportKeepsTheEarlierFile()
{
    TTempProgramFolder folder;
    TScriptedDialogs dialogs;
    SetUpMatch(2, {QStringLiteral("Owls"), QStringLiteral("Bears")});
    const QByteArray earlier = "an earlier summary, longer than the limit below\r\n";
    folder.WriteFile(QStringLiteral("summary.txt"), earlier);
    const QString file = folder.File(QStringLiteral("summary.txt"));
    bool written = true;
    {
        const TFileSizeLimit limit(16);
        written = fSheet->UpdateEventsListBox(file);
    }
    QVERIFY(!written);
    QCOMPARE(folder.ReadFile(QStringLiteral("summary.txt")), earlier);
    QCOMPARE(dialogs.Requests().size(), 1);
    QVERIFY(dialogs.Requests()[0].text.startsWith(
        QStringLiteral("The event summary could not be saved to \"%1\".").arg(file)));
    QCOMPARE(QDir(folder.Path()).entryList(QDir::Files), QStringList(QStringLiteral("summary.txt")));
}

QTEST_MAIN(tst_ScoresheetEventList)
#include "tst_ScoresheetEventList.moc"
