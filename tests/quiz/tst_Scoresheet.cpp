#include "StreamRecord.h"
#include "TempProgramFolder.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include <QBuffer>
#include <QFile>
#include <QtTest>
#include <memory>

namespace {
// The engine's side as far as storage needs it: its period clock and what the review page is told.
class TRecordingHooks : public TScoresheetHooks
{
public:
    qint32 GetPeriodSecondsRemaining() override { return periodSeconds; }
    void EnableEventButtons(bool enabled) override { buttonsEnabled = enabled; }
    void FillEventLists(const QString&, const QStringList&) override { ++listFills; }
    void Reset()
    {
        periodSeconds = 0;
        buttonsEnabled = false;
        listFills = 0;
    }

    qint32 periodSeconds = 0;
    bool buttonsEnabled = false;
    int listFills = 0;
};

// clang-format off
QByteArray DefaultSlot(char slot)
{
    return QByteArray(1, slot) + QByteArray::fromHex("ffffffff" "00" "00000000" "00000000" "02" "00" "0000" "00" "00"
                                                     "00000000" "00" "00" "00" "00" "00" "00" "00" "00");
}

// A team of no roster: its ID, optional name and score, seven default quizzer slots.
QByteArray TeamBytes(char id, const QByteArray& nameHex, const char* scoreHex)
{
    QByteArray b = QByteArray(1, id) + QByteArray::fromHex("00000000" "00") + QByteArray::fromHex(nameHex)
                   + QByteArray::fromHex("00");
    for (char s = 1; s <= 7; ++s)
        b += DefaultSlot(s);
    return b + QByteArray::fromHex("00000000") + QByteArray::fromHex(scoreHex)
           + QByteArray::fromHex("00" "00" "00" "00" "00" "00" "ff");
}

const QByteArray OWLS = "04000000" "4f0077006c007300";
const QByteArray NO_NAME = "00000000";
const QByteArray UNUSED_PAIR = "ffffffff" "ffffffff" "ffffffff" "ffffffff";

// The sample sheet of Sample() written out by hand from the field tables. serial 1 files have no
// compete-for-jump byte at the end of each event.
QByteArray SampleBytes(quint16 serial = 2)
{
    const bool compete = serial >= 2;
    QByteArray b = QByteArray::fromHex(serial >= 2 ? "0200" : "0100")
                   + QByteArray::fromHex("03000000" "05000000" "02000000" "01000000"); // room, round, teams, last
    // event 0: the match start
    b += QByteArray::fromHex("01" "02");
    b += TeamBytes(1, OWLS, "0000") + TeamBytes(2, NO_NAME, "0000");
    b += QByteArray::fromHex("01000000" "02000000" "03000000" "04000000" // identity tracker
                             "00000000") + QByteArray::fromHex(UNUSED_PAIR + UNUSED_PAIR + UNUSED_PAIR + UNUSED_PAIR);
    b += QByteArray::fromHex("010000" "010000"  // question 1 type 0, twice
                             "01" "00" "0c00" "22" "00" // period 1, 12:34
                             "00000000" "00000000" // foul and appeal index
                             "00" "00" "00" "00"   // accepted, next event, nullified, last answer error
                             "00000000" "00000000"); // jumper, jumps
    if (compete)
        b += QByteArray::fromHex("01");
    // event 1: a question attempt on question 7B
    b += QByteArray::fromHex("05" "02");
    b += TeamBytes(1, OWLS, "2800") + TeamBytes(2, NO_NAME, "f6ff");
    b += QByteArray::fromHex("02000000" "01000000" "03000000" "04000000" // teams 1 and 2 swapped
                             "01000000" "02000000" "01000000" "03000000" "04000000")
         + QByteArray::fromHex(UNUSED_PAIR + UNUSED_PAIR + UNUSED_PAIR);
    b += QByteArray::fromHex("070202" "080000"   // current 7B of type 2, next 8
                             "02" "00" "0200" "05" "00" // period 2, 2:05
                             "03000000" "01000000"
                             "00" "04" "01" "01"     // not accepted, meBonus, nullified, after an error
                             "05000000" "02000000");
    if (compete)
        b += QByteArray::fromHex("00");
    return b;
}
// clang-format on

QByteArray SaveSheet(const TScoresheet& sheet)
{
    return StreamRecord::Save(sheet);
}
} // namespace

class tst_Scoresheet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newSheetHoldsTheMatchStart_data();
    void newSheetHoldsTheMatchStart();
    void newEventTakesRulesAndEngineState();
    void writesTheFieldTable();
    void readsTheFieldTableBack();
    void serialOneFileLoadsAndIsWrittenAsSerialTwo();
    void everyShortenedFileIsRefused();
    void corruptFileIsRefused_data();
    void corruptFileIsRefused();
    void previousAndIndexedEvents();
    void fullSheetStoresNothingMore();
    void copyIsDeepAndKeepsRulings();
    void clearResets();
    void resumeFile();
    void failedSaveKeepsTheOldFile();
    void missingFileRaises();

private:
    std::unique_ptr<TScoresheet> Sample();

    std::unique_ptr<TRules> fRules;
    TRecordingHooks fHooks;
};

void tst_Scoresheet::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fHooks.Reset();
    SetScoresheetHooks(&fHooks);
}

void tst_Scoresheet::cleanup()
{
    SetScoresheetHooks(nullptr);
    gRules = nullptr;
    fRules.reset();
}

// Two teams; the match start and one question event with every field away from its default.
std::unique_ptr<TScoresheet> tst_Scoresheet::Sample()
{
    fRules->MatchControl().MatchDurationPeriodDuration = 754;
    auto sheet = std::make_unique<TScoresheet>(QStringLiteral("/nowhere/"));
    sheet->SetTotalTeams(2);
    sheet->SetRoom(3);
    sheet->SetRound(5);
    sheet->Clear();
    sheet->LastEvent().GetTeam(1).SetName(QStringLiteral("Owls"));

    fRules->setCurrentQuestionNumber(7);
    fRules->setCurrentQuestionIndex(2);
    fRules->setCurrentQuestionABC(qnABCIsB);
    fRules->SetCurrentPeriod(2);
    fRules->setCurrentFoulIndex(3);
    fRules->setCurrentAppealIndex(1);
    fRules->setCompeteForJump(false);
    fHooks.periodSeconds = 125;
    auto e = std::make_unique<TScoresheetEvent>(seQuestionAttempt, &sheet->LastEvent(), 2);
    e->AddTQ(2, 1, 3, 4);
    e->SwapTeams(1, 2);
    e->SetNxtQ({8, 0, qnABCIsNormal});
    e->SetNextMatchEvent(meBonus);
    e->SetNullified(true);
    e->SetLastAnswerWasError(true);
    e->SetCurrentJumper(5);
    e->SetJumpsCollected(2);
    e->GetTeam(1).SetScore(40);
    e->GetTeam(2).SetScore(-10);
    sheet->AddEvent(std::move(e));
    return sheet;
}

void tst_Scoresheet::newSheetHoldsTheMatchStart_data()
{
    QTest::addColumn<int>("teams");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

void tst_Scoresheet::newSheetHoldsTheMatchStart()
{
    QFETCH(int, teams);
    fRules->MatchControl().MatchDurationPeriodDuration = 600;
    fRules->setCurrentQuestionNumber(9); // the match start is question 1 whatever the rules hold
    TScoresheet sheet(QStringLiteral("/x/"));
    sheet.SetTotalTeams(teams);
    sheet.Clear();
    QCOMPARE(sheet.GetTotalEvents(), 0);
    const TScoresheetEvent& e = sheet.LastEvent();
    QCOMPARE(e.GetEventType(), seMatchStart);
    QCOMPARE(e.GetCurQ(), (TQuestionNumberInfo{1, 0, qnABCIsNormal}));
    QCOMPARE(e.GetNxtQ(), (TQuestionNumberInfo{1, 0, qnABCIsNormal}));
    QCOMPARE(e.GetPeriod(), (TPeriodInfo{1, 10, 0}));
    QVERIFY(e.GetCompeteForJump());
    QCOMPARE(e.GetNextMatchEvent(), meNoEvent);
    for (int t = 1; t <= 4; ++t) {
        QCOMPARE(e.HasTeam(t), t <= teams);
        QCOMPARE(e.GetSwappedTeamNum(t), t);
    }
    QCOMPARE(e.GetTeam(teams).GetIDm(), qint8(teams));
    QCOMPARE(e.GetSeatedTQ().GetTotalPairs(), 0);
    QCOMPARE(e.GetSeatedTQ().GetEventTeamID(1), -1);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, sheet.GetTeam(teams + 1));
}

void tst_Scoresheet::newEventTakesRulesAndEngineState()
{
    auto sheet = Sample();
    const TScoresheetEvent& q = sheet->LastEvent();
    fRules->setCurrentQuestionNumber(8);
    fRules->setCurrentQuestionIndex(0);
    fRules->setCurrentQuestionABC(qnABCIsNormal);
    fRules->setCompeteForJump(true);
    fHooks.periodSeconds = 61;
    TScoresheetEvent next(seTimeout, &q, 2);
    QCOMPARE(next.GetCurQ(), (TQuestionNumberInfo{8, 0, qnABCIsNormal}));
    QCOMPARE(next.GetPeriod(), (TPeriodInfo{2, 1, 1}));
    QCOMPARE(next.GetFoulIndex(), 3);
    QCOMPARE(next.GetAppealIndex(), 1);
    QVERIFY(next.GetCompeteForJump());
    // carried over from the event before
    QVERIFY(next.GetLastAnswerWasError());
    QCOMPARE(next.GetCurrentJumper(), 5);
    QCOMPARE(next.GetJumpsCollected(), 2);
    QCOMPARE(next.GetSwappedTeamNum(1), 2);
    QCOMPARE(next.GetTeam(2).GetScore(), qint16(-10));
    // not carried over
    QCOMPARE(next.GetNextMatchEvent(), meNoEvent);
    QVERIFY(!next.GetNullified());
    QCOMPARE(next.GetSeatedTQ().GetTotalPairs(), 0);
}

void tst_Scoresheet::writesTheFieldTable()
{
    auto sheet = Sample();
    QCOMPARE(SaveSheet(*sheet).toHex(), SampleBytes().toHex());
}

void tst_Scoresheet::readsTheFieldTableBack()
{
    TScoresheet sheet(QStringLiteral("/x/"));
    QVERIFY(StreamRecord::Load(sheet, SampleBytes()));
    QCOMPARE(sheet.GetSerialNumber(), quint16(2));
    QCOMPARE(sheet.GetRoom(), 3);
    QCOMPARE(sheet.GetRound(), 5);
    QCOMPARE(sheet.GetTotalTeams(), 2);
    QCOMPARE(sheet.GetTotalEvents(), 1);
    QCOMPARE(sheet.GetEvent(0).GetEventType(), seMatchStart);
    const TScoresheetEvent& e = sheet.LastEvent();
    QCOMPARE(e.GetEventType(), seQuestionAttempt);
    QCOMPARE(e.GetSwappedTeamNum(1), 2);
    QCOMPARE(e.GetSwappedTeamNum(2), 1);
    QCOMPARE(e.GetSeatedTQ().GetTotalPairs(), 1);
    QCOMPARE(e.GetSeatedTQ().GetEventQuizzerID(1), 4);
    QCOMPARE(e.GetSeatedTQ().GetEventTeamNum(2), -1);
    QCOMPARE(e.GetCurQ(), (TQuestionNumberInfo{7, 2, qnABCIsB}));
    QCOMPARE(e.GetNxtQ(), (TQuestionNumberInfo{8, 0, qnABCIsNormal}));
    QCOMPARE(e.GetPeriod(), (TPeriodInfo{2, 2, 5}));
    QCOMPARE(e.GetNextMatchEvent(), meBonus);
    QVERIFY(e.GetNullified() && e.GetLastAnswerWasError() && !e.GetCompeteForJump());
    QCOMPARE(sheet.GetTeam(1).GetName(), QStringLiteral("Owls"));
    QCOMPARE(sheet.GetTeamScore(2), -10);
    QVERIFY(!e.HasTeam(3));
    QCOMPARE(SaveSheet(sheet), SampleBytes()); // and written again unchanged
}

void tst_Scoresheet::serialOneFileLoadsAndIsWrittenAsSerialTwo()
{
    TScoresheet sheet(QStringLiteral("/x/"));
    QVERIFY(StreamRecord::Load(sheet, SampleBytes(1)));
    QCOMPARE(sheet.GetSerialNumber(), quint16(1));
    QVERIFY(sheet.GetEvent(0).GetCompeteForJump());
    QVERIFY(sheet.GetEvent(1).GetCompeteForJump());
    QByteArray expected = SampleBytes(2);
    expected[expected.size() - 1] = 1; // the missing flag reads as true
    QCOMPARE(SaveSheet(sheet).toHex(), expected.toHex());
}

void tst_Scoresheet::everyShortenedFileIsRefused()
{
    const QByteArray bytes = SampleBytes();
    auto live = Sample();
    const QByteArray before = SaveSheet(*live);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        QBuffer buffer;
        buffer.setData(bytes.left(n));
        buffer.open(QIODevice::ReadOnly);
        TBinaryReader in(buffer);
        QVERIFY_THROWS_EXCEPTION(EPelloraError, live->LoadFromStream(in));
    }
    QCOMPARE(SaveSheet(*live), before); // the live sheet never changed
}

void tst_Scoresheet::corruptFileIsRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("value");
    // offsets into SampleBytes(): header 18 bytes, then event 0's type and team count
    const int team = 1 + 4 + 1 + 4 + 8 + 1 + 7 * 32 + 4 + 2 + 7; // Owls
    const int afterTeams0 = 18 + 2 + team + (team - 8);
    QTest::newRow("one team") << 10 << QByteArray::fromHex("01000000");
    QTest::newRow("five teams") << 10 << QByteArray::fromHex("05000000");
    QTest::newRow("1001 events") << 14 << QByteArray::fromHex("e9030000");
    QTest::newRow("negative event index") << 14 << QByteArray::fromHex("ffffffff");
    QTest::newRow("event type 17") << 18 << QByteArray::fromHex("11");
    QTest::newRow("event with three teams") << 19 << QByteArray::fromHex("03");
    QTest::newRow("event with one team") << 19 << QByteArray::fromHex("01");
    QTest::newRow("event with five teams") << 19 << QByteArray::fromHex("05");
    QTest::newRow("roster of eight") << 18 + 2 + 18 << QByteArray::fromHex("08");
    QTest::newRow("tracker entry 0") << afterTeams0 << QByteArray::fromHex("00000000");
    QTest::newRow("tracker entry 5") << afterTeams0 + 12 << QByteArray::fromHex("05000000");
    QTest::newRow("five pairs") << afterTeams0 + 16 << QByteArray::fromHex("05000000");
    QTest::newRow("negative pairs") << afterTeams0 + 16 << QByteArray::fromHex("ffffffff");
    QTest::newRow("letter past C") << afterTeams0 + 20 + 64 + 2 << QByteArray::fromHex("04");
    QTest::newRow("next match event 25") << afterTeams0 + 20 + 64 + 12 + 8 + 1 << QByteArray::fromHex("19");
    // type indexes name a slot of the rule set (0..10); event 1 is a question event, whose line
    // names its type
    const int event0 = 2 + team + (team - 8) + 20 + 64 + 12 + 8 + 4 + 8 + 1;
    const int afterTeams1 = 18 + event0 + 2 + team + (team - 8);
    const int question1 = afterTeams1 + 20 + 64;
    QTest::newRow("question type 11") << question1 + 1 << QByteArray::fromHex("0b");
    QTest::newRow("question type 255") << question1 + 1 << QByteArray::fromHex("ff");
    QTest::newRow("next question type 255") << question1 + 4 << QByteArray::fromHex("ff");
    QTest::newRow("foul type 11") << question1 + 12 << QByteArray::fromHex("0b000000");
    QTest::newRow("foul type -1") << question1 + 12 << QByteArray::fromHex("ffffffff");
    QTest::newRow("appeal type 11") << question1 + 16 << QByteArray::fromHex("0b000000");
    QTest::newRow("appeal type -1") << afterTeams0 + 20 + 64 + 16 << QByteArray::fromHex("ffffffff");
}

void tst_Scoresheet::corruptFileIsRefused()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, value);
    QByteArray bytes = SampleBytes();
    // the field's present value is the one the layout says, so the offset is the right one
    const QByteArray original = bytes.mid(offset, value.size());
    QVERIFY(original != value);
    bytes.replace(offset, value.size(), value);

    auto live = Sample();
    const QByteArray before = SaveSheet(*live);
    fHooks.listFills = 0;
    QVERIFY(!StreamRecord::Load(*live, bytes));
    QCOMPARE(SaveSheet(*live), before);
    QCOMPARE(fHooks.listFills, 0); // nor did the review page hear of it
    // and the match goes on: the next event is recorded and listed
    live->AddPeriodCompleteEvent();
    QCOMPARE(live->GetTotalEvents(), 2);
    QCOMPARE(fHooks.listFills, 1);
}

void tst_Scoresheet::previousAndIndexedEvents()
{
    auto sheet = Sample();
    QCOMPARE(&sheet->PreviousEvent(), &sheet->LastEvent()); // one event after the start: never event 0
    sheet->AddEvent(std::make_unique<TScoresheetEvent>(seTimeout, &sheet->LastEvent(), 2));
    QCOMPARE(&sheet->PreviousEvent(), &sheet->GetEvent(1));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, sheet->GetEvent(3));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, sheet->GetEvent(-1));
    sheet->SetNextMatchEvent(meJumpN);
    QCOMPARE(sheet->GetEvent(2).GetNextMatchEvent(), meJumpN);
    QCOMPARE(sheet->GetLastRecordedQuestionNumber(), 7);
    QCOMPARE(sheet->GetLastRecordedQuestionIndex(), 2);
    QCOMPARE(sheet->GetLastRecordedQuestionABC(), qnABCIsB);
}

void tst_Scoresheet::fullSheetStoresNothingMore()
{
    TScoresheet sheet(QStringLiteral("/x/"));
    sheet.SetTotalTeams(2);
    sheet.Clear();
    fHooks.buttonsEnabled = false;
    for (int i = 1; i <= MAX_SCORESHEET_EVENTS; ++i)
        QVERIFY(sheet.AddEvent(std::make_unique<TScoresheetEvent>(seTimeout, &sheet.LastEvent(), 2)));
    QVERIFY(fHooks.buttonsEnabled);
    QVERIFY(!sheet.AddEvent(std::make_unique<TScoresheetEvent>(seTimeout, &sheet.LastEvent(), 2)));
    QCOMPARE(sheet.GetTotalEvents(), MAX_SCORESHEET_EVENTS);

    // the largest sheet there can be is a file that loads
    TScoresheet loaded(QStringLiteral("/x/"));
    QVERIFY(StreamRecord::Load(loaded, SaveSheet(sheet)));
    QCOMPARE(loaded.GetTotalEvents(), MAX_SCORESHEET_EVENTS);
}

void tst_Scoresheet::copyIsDeepAndKeepsRulings()
{
    auto sheet = Sample();
    sheet->GetTeam(2).SetRuling(rulingDenied); // an appeal's ruling lives with the team
    sheet->SetAlert(QStringLiteral("note"));
    TScoresheet copy(*sheet);
    QCOMPARE(SaveSheet(copy), SaveSheet(*sheet));
    QCOMPARE(copy.GetTeam(2).GetRuling(), rulingDenied);
    QCOMPARE(copy.GetAlert(), QStringLiteral("note"));
    copy.GetTeam(1).SetScore(99);
    QCOMPARE(sheet->GetTeamScore(1), 40);
    // while a new event built on the newest starts without a team ruling
    TScoresheetEvent next(seTimeout, &sheet->LastEvent(), 2);
    QCOMPARE(next.GetTeam(2).GetRuling(), rulingNotMade);
}

void tst_Scoresheet::clearResets()
{
    auto sheet = Sample();
    sheet->SetAlert(QStringLiteral("x"));
    sheet->SetQuizzerDisqualified(true);
    sheet->SetCurrentTeamID(2);
    sheet->SetCurrentQuizzerNum(4);
    const int fills = fHooks.listFills;
    sheet->Clear();
    QCOMPARE(sheet->GetTotalEvents(), 0);
    QVERIFY(sheet->GetAlert().isEmpty());
    QVERIFY(!sheet->GetQuizzerDisqualified());
    QCOMPARE(sheet->GetCurrentTeamID(), 1);
    QCOMPARE(sheet->GetCurrentQuizzerNum(), 1);
    QCOMPARE(sheet->GetRoom(), 3); // room and round belong to the match set-up
    QCOMPARE(fHooks.listFills, fills + 1);
}

void tst_Scoresheet::resumeFile()
{
    TTempProgramFolder folder;
    TScoresheet resumed(folder.Path());
    QCOMPARE(resumed.ResumeFileName(), folder.File(QStringLiteral("Varnek.resume")));
    QVERIFY(!resumed.ResumeFileExists());
    resumed.LoadFromResumeFile(); // nothing to load: nothing happens
    QCOMPARE(resumed.GetTotalEvents(), 0);
    resumed.DeleteResumeFile();

    TScoresheet inFolder(folder.Path());
    QVERIFY(StreamRecord::Load(inFolder, SampleBytes()));
    QVERIFY(inFolder.SaveResumeFile());
    QCOMPARE(folder.ReadFile(QStringLiteral("Varnek.resume")), SampleBytes());
    QVERIFY(resumed.ResumeFileExists());
    resumed.LoadFromResumeFile();
    QCOMPARE(SaveSheet(resumed), SampleBytes());

    // a damaged resume file is refused and the sheet stays as it was
    folder.WriteFile(QStringLiteral("Varnek.resume"), SampleBytes().left(100));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, resumed.LoadFromResumeFile());
    QCOMPARE(SaveSheet(resumed), SampleBytes());

    resumed.DeleteResumeFile();
    QVERIFY(!QFile::exists(folder.File(QStringLiteral("Varnek.resume"))));
}

void tst_Scoresheet::failedSaveKeepsTheOldFile()
{
    TTempProgramFolder folder;
    auto sheet = Sample();
    QVERIFY(!sheet->SaveToFile(folder.File(QStringLiteral("no-such-folder/sheet.resume"))));
    folder.WriteFile(QStringLiteral("old.resume"), "old");
    QVERIFY(sheet->SaveToFile(folder.File(QStringLiteral("old.resume"))));
    QCOMPARE(folder.ReadFile(QStringLiteral("old.resume")), SampleBytes());
}

void tst_Scoresheet::missingFileRaises()
{
    TScoresheet sheet(QStringLiteral("/x/"));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, sheet.LoadFromFile(QStringLiteral("/nonexistent/file.resume")));
    QCOMPARE(sheet.GetTotalEvents(), 0);
}

QTEST_MAIN(tst_Scoresheet)
#include "tst_Scoresheet.moc"
