#include "StreamRecord.h"
#include "TempProgramFolder.h"
#include "common/PelloraError.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

namespace {

// clang-format off
// One quizzer slot and one team of no roster in the team stream format.
QByteArray DefaultSlot(char slot)
{
    return QByteArray(1, slot) + QByteArray::fromHex("ffffffff" "00" "00000000" "00000000" "02" "00" "0000" "00" "00"
                                                     "00000000" "00" "00" "00" "00" "00" "00" "00" "00");
}

QByteArray TeamBytes(char id)
{
    QByteArray b = QByteArray(1, id) + QByteArray::fromHex("00000000" "00" "00000000" "00");
    for (char s = 1; s <= 7; ++s)
        b += DefaultSlot(s);
    return b + QByteArray::fromHex("00000000" "0000" "00" "00" "00" "00" "00" "00" "ff");
}

// A two-team sheet of round 1, room 2 holding only its match start (period of 12:34).
QByteArray MatchStartSheetBytes()
{
    QByteArray b = QByteArray::fromHex("0200" "02000000" "01000000" "02000000" "00000000"); // serial room round teams last
    b += QByteArray::fromHex("01" "02") + TeamBytes(1) + TeamBytes(2);
    b += QByteArray::fromHex("01000000" "02000000" "03000000" "04000000" "00000000"
                             "ffffffffffffffffffffffffffffffff" "ffffffffffffffffffffffffffffffff"
                             "ffffffffffffffffffffffffffffffff" "ffffffffffffffffffffffffffffffff"
                             "010000" "010000" "01" "00" "0c00" "22" "00"
                             "00000000" "00000000" "00" "00" "00" "00" "00000000" "00000000" "01");
    return b;
}
// clang-format on

// Saving may drop sheets outside the schedule, so the store is written through a non-const call.
QByteArray SaveStore(TScoresheets& store)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryWriter out(buffer);
    store.SaveToStream(out);
    return out.ok() ? buffer.data() : QByteArray();
}

const QByteArray EMPTY_STORE = QByteArray::fromHex("0200"
                                                   "00000000");

QStringList Keys(const TScoresheets& store)
{
    QStringList keys;
    for (qint32 i = 1; i <= store.GetTotalScoresheets(); ++i)
        keys << QStringLiteral("%1/%2")
                    .arg(store.GetStoredScoresheet(i).GetRound())
                    .arg(store.GetStoredScoresheet(i).GetRoom());
    return keys;
}

QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

class tst_Scoresheets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writesTheFieldTable();
    void roundTripKeepsSheetsInSlotOrder();
    void refusedStreamKeepsTheStore_data();
    void refusedStreamKeepsTheStore();
    void everyShortenedStoreIsRefused();
    void matchStatus_data();
    void matchStatus();
    void missingScoresheetRaises();
    void transferToStoreReplacesOrAppends();
    void fullStoreTakesNoNewMatch();
    void transferToCurrentReplacesTheSheet();
    void deleteKeepsTheOrder();
    void savingDropsSheetsOutsideTheSchedule();
    void loadOrCreate();
    void loadOrCreateRefusesACorruptFile();
    void failedSaveKeepsTheOldFile();
    void resultsFileListsCompletedMatches();
    void resultsFileOfNoCompletedMatch();
    void resultsFileIdUsesTheRoundCount();
    void resultsFileNames_data();
    void resultsFileNames();
    void unsafeScheduleNamesAreRefused();

private:
    // A sheet of (round, room) whose newest event is of type last (the match start when so).
    std::unique_ptr<TScoresheet> Sheet(qint32 round, qint32 room, TScoresheetEventType last, qint32 teams = 2);
    void Store(TScoresheets& store, qint32 round, qint32 room, TScoresheetEventType last, qint32 teams = 2);

    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fProgramSheet; // the program's own gSS
};

void tst_Scoresheets::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fRules->MatchControl().MatchDurationPeriodDuration = 754;
    fProgramSheet = std::make_unique<TScoresheet>(QStringLiteral("/program/"));
    fProgramSheet->MakeCurrent();
}

void tst_Scoresheets::cleanup()
{
    fProgramSheet.reset();
    gSS = nullptr;
    gRules = nullptr;
    fRules.reset();
}

std::unique_ptr<TScoresheet> tst_Scoresheets::Sheet(qint32 round, qint32 room, TScoresheetEventType last, qint32 teams)
{
    auto sheet = std::make_unique<TScoresheet>(QStringLiteral("/program/"));
    sheet->SetTotalTeams(teams);
    sheet->SetRound(round);
    sheet->SetRoom(room);
    sheet->Clear();
    if (last != seMatchStart)
        sheet->AddEvent(std::make_unique<TScoresheetEvent>(last, &sheet->LastEvent(), teams));
    return sheet;
}

void tst_Scoresheets::Store(TScoresheets& store, qint32 round, qint32 room, TScoresheetEventType last, qint32 teams)
{
    auto sheet = Sheet(round, room, last, teams);
    sheet->MakeCurrent();
    QVERIFY(store.TransferCurrentScoresheetToStoredEvents(round, room));
    fProgramSheet->MakeCurrent();
}

void tst_Scoresheets::writesTheFieldTable()
{
    TScoresheets store;
    QCOMPARE(SaveStore(store), EMPTY_STORE);
    store.SetRooms(2);
    store.SetRounds(1);
    Store(store, 1, 2, seMatchStart);
    QCOMPARE(SaveStore(store), QByteArray::fromHex("0200"
                                                   "01000000") +
                                   MatchStartSheetBytes());
}

void tst_Scoresheets::roundTripKeepsSheetsInSlotOrder()
{
    TScoresheets store;
    store.SetRooms(3);
    store.SetRounds(4);
    Store(store, 4, 1, seMatchComplete, 3);
    Store(store, 1, 3, seQuestionAttempt);
    Store(store, 2, 2, seMatchStart, 4);
    const QByteArray bytes = SaveStore(store);

    TScoresheets loaded;
    QVERIFY(StreamRecord::Load(loaded, bytes));
    QCOMPARE(Keys(loaded), (QStringList{"4/1", "1/3", "2/2"}));
    QCOMPARE(loaded.GetStoredScoresheet(1).GetTotalTeams(), 3);
    QCOMPARE(loaded.GetMatchStatus(4, 1), msComplete);
    QCOMPARE(loaded.GetMatchStatus(1, 3), msInProgress);
    QCOMPARE(loaded.GetMatchStatus(2, 2), msNotStarted);
    loaded.SetRooms(3);
    loaded.SetRounds(4);
    QCOMPARE(SaveStore(loaded), bytes);
}

void tst_Scoresheets::refusedStreamKeepsTheStore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sheet = MatchStartSheetBytes();
    QTest::newRow("more than 2000 sheets") << QByteArray::fromHex("0200"
                                                                  "d1070000") +
                                                  sheet;
    QTest::newRow("negative count") << QByteArray::fromHex("0200"
                                                           "ffffffff");
    QTest::newRow("fewer sheets than counted") << QByteArray::fromHex("0200"
                                                                      "02000000") +
                                                      sheet;
    QByteArray fiveTeams = sheet;
    fiveTeams[10] = 5; // the sheet's team count
    QTest::newRow("sheet of five teams") << QByteArray::fromHex("0200"
                                                                "01000000") +
                                                fiveTeams;
    QTest::newRow("no count") << QByteArray::fromHex("0200");
}

void tst_Scoresheets::refusedStreamKeepsTheStore()
{
    QFETCH(QByteArray, bytes);
    TScoresheets store;
    Store(store, 3, 1, seMatchComplete);
    QVERIFY(!StreamRecord::Load(store, bytes));
    QCOMPARE(Keys(store), QStringList{"3/1"});
    QCOMPARE(store.GetMatchStatus(3, 1), msComplete);
}

void tst_Scoresheets::everyShortenedStoreIsRefused()
{
    const QByteArray bytes = QByteArray::fromHex("0200"
                                                 "01000000") +
                             MatchStartSheetBytes();
    TScoresheets whole;
    QVERIFY(StreamRecord::Load(whole, bytes));
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        TScoresheets store;
        Store(store, 5, 5, seQuestionAttempt);
        QVERIFY2(!StreamRecord::Load(store, bytes.left(n)), qPrintable(QString::number(n)));
        QCOMPARE(Keys(store), QStringList{"5/5"});
    }
}

void tst_Scoresheets::matchStatus_data()
{
    QTest::addColumn<int>("last"); // -1: nothing stored
    QTest::addColumn<int>("status");
    QTest::newRow("none stored") << -1 << int(msNotStarted);
    QTest::newRow("match start only") << int(seMatchStart) << int(msNotStarted);
    QTest::newRow("question") << int(seQuestionAttempt) << int(msInProgress);
    QTest::newRow("period complete") << int(sePeriodComplete) << int(msInProgress);
    QTest::newRow("match complete") << int(seMatchComplete) << int(msComplete);
}

void tst_Scoresheets::matchStatus()
{
    QFETCH(int, last);
    QFETCH(int, status);
    TScoresheets store;
    Store(store, 1, 2, seMatchComplete); // another match does not count
    if (last >= 0)
        Store(store, 2, 1, TScoresheetEventType(last));
    QCOMPARE(int(store.GetMatchStatus(2, 1)), status);
}

void tst_Scoresheets::missingScoresheetRaises()
{
    TScoresheets store;
    Store(store, 1, 2, seMatchComplete);
    QCOMPARE(store.GetMatchScoresheet(1, 2).GetRoom(), 2);
    try {
        store.GetMatchScoresheet(2, 1);
        QFAIL("no exception");
    } catch (const EPelloraError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("ERROR: Requested scoresheet not found in saved results."));
    }
}

void tst_Scoresheets::transferToStoreReplacesOrAppends()
{
    TScoresheets store;
    Store(store, 1, 1, seQuestionAttempt);
    Store(store, 1, 2, seQuestionAttempt);
    Store(store, 1, 1, seMatchComplete); // the same match again: its slot, not a new one
    QCOMPARE(Keys(store), (QStringList{"1/1", "1/2"}));
    QCOMPARE(store.GetMatchStatus(1, 1), msComplete);

    // The stored copy is deep, and carries the key it was stored under.
    auto current = Sheet(9, 9, seQuestionAttempt);
    current->MakeCurrent();
    QVERIFY(store.TransferCurrentScoresheetToStoredEvents(2, 3));
    current->LastEvent().GetTeam(1).SetScore(100);
    QCOMPARE(store.GetMatchScoresheet(2, 3).LastEvent().GetTeam(1).GetScore(), qint16(0));
    QCOMPARE(store.GetMatchStatus(9, 9), msNotStarted);
    QCOMPARE(store.GetTotalScoresheets(), 3);

    gSS = nullptr;
    QVERIFY(!store.TransferCurrentScoresheetToStoredEvents(3, 3));
    QCOMPARE(store.GetTotalScoresheets(), 3);
}

void tst_Scoresheets::fullStoreTakesNoNewMatch()
{
    TScoresheets store;
    auto sheet = Sheet(1, 1, seQuestionAttempt);
    sheet->MakeCurrent();
    for (qint32 i = 0; i < MAX_STORED_SCORESHEETS; ++i)
        QVERIFY(store.TransferCurrentScoresheetToStoredEvents(i / 100 + 1, i % 100 + 1));
    QVERIFY(!store.TransferCurrentScoresheetToStoredEvents(21, 1));
    QCOMPARE(store.GetTotalScoresheets(), MAX_STORED_SCORESHEETS);
    // a match already stored is still replaced
    auto complete = Sheet(1, 1, seMatchComplete);
    complete->MakeCurrent();
    QVERIFY(store.TransferCurrentScoresheetToStoredEvents(20, 100));
    QCOMPARE(store.GetMatchStatus(20, 100), msComplete);
    QCOMPARE(store.GetTotalScoresheets(), MAX_STORED_SCORESHEETS);
    // and a full store reads back
    store.SetRooms(100);
    store.SetRounds(20);
    TScoresheets loaded;
    QVERIFY(StreamRecord::Load(loaded, SaveStore(store)));
    QCOMPARE(loaded.GetTotalScoresheets(), MAX_STORED_SCORESHEETS);
    gSS = nullptr;
}

void tst_Scoresheets::transferToCurrentReplacesTheSheet()
{
    TScoresheets store;
    Store(store, 2, 1, seQuestionAttempt, 3);

    TScoresheet& resumed = store.TransferStoredEventsToCurrentScoresheet(2, 1);
    QCOMPARE(gSS, &resumed);
    QVERIFY(&resumed != &store.GetMatchScoresheet(2, 1));
    QCOMPARE(resumed.GetTotalTeams(), 3);
    QCOMPARE(resumed.GetTotalEvents(), 1);
    resumed.LastEvent().GetTeam(1).SetScore(20); // the stored sheet is not the one played on
    QCOMPARE(store.GetMatchScoresheet(2, 1).LastEvent().GetTeam(1).GetScore(), qint16(0));

    // Nothing stored: a new empty sheet of the same program folder; the one before is freed.
    TScoresheet& fresh = store.TransferStoredEventsToCurrentScoresheet(4, 4);
    QCOMPARE(gSS, &fresh);
    QCOMPARE(fresh.GetAppDir(), QStringLiteral("/program/"));
    QCOMPARE(fresh.GetTotalEvents(), 0);
    QCOMPARE(fresh.LastEvent().GetEventType(), seMatchStart);
    QCOMPARE(store.GetTotalScoresheets(), 1);
}

void tst_Scoresheets::deleteKeepsTheOrder()
{
    TScoresheets store;
    for (qint32 room = 1; room <= 4; ++room)
        Store(store, 1, room, seMatchComplete);
    store.DeleteScoresheet(1, 2);
    store.DeleteScoresheet(7, 7); // none stored: nothing
    QCOMPARE(Keys(store), (QStringList{"1/1", "1/3", "1/4"}));
    QCOMPARE(store.GetMatchStatus(1, 2), msNotStarted);
}

void tst_Scoresheets::savingDropsSheetsOutsideTheSchedule()
{
    TScoresheets store;
    store.SetRounds(3);
    store.SetRooms(4);
    Store(store, 1, 4, seMatchComplete);
    Store(store, 2, 1, seMatchComplete);
    Store(store, 4, 1, seMatchComplete);
    Store(store, 1, 3, seQuestionAttempt);
    Store(store, 3, 4, seQuestionAttempt);
    store.SetRooms(3);
    const QByteArray bytes = SaveStore(store);
    QCOMPARE(Keys(store), (QStringList{"2/1", "1/3"}));
    QCOMPARE(bytes.left(6), QByteArray::fromHex("0200"
                                                "02000000"));
    TScoresheets loaded;
    QVERIFY(StreamRecord::Load(loaded, bytes));
    QCOMPARE(Keys(loaded), (QStringList{"2/1", "1/3"}));
}

void tst_Scoresheets::loadOrCreate()
{
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(2);
    store.SetRooms(2);
    const QString fall = TScoresheets::StoreFileName(QStringLiteral("Fall"));
    QCOMPARE(fall, folder.File(QStringLiteral("Schedules/Fall.results")));
    QVERIFY(store.LoadOrCreate(fall)); // a new schedule: an empty store is written
    QCOMPARE(folder.ReadFile(QStringLiteral("Schedules/Fall.results")), EMPTY_STORE);
    Store(store, 1, 1, seMatchComplete);
    Store(store, 2, 2, seQuestionAttempt);

    // Another schedule, already one room smaller: the old store goes whole to its own file.
    store.SetRooms(1);
    const QString spring = TScoresheets::StoreFileName(QStringLiteral("Spring"));
    QVERIFY(store.LoadOrCreate(spring));
    QVERIFY(!store.GetCompressIfNeeded());
    QCOMPARE(store.GetSaveFile(), spring);
    QCOMPARE(store.GetTotalScoresheets(), 0);

    // back to the first: both sheets are there, and saving no longer drops room 2
    QVERIFY(store.LoadOrCreate(fall));
    QCOMPARE(Keys(store), (QStringList{"1/1", "2/2"}));
    // a match taken up from a loaded store keeps its resume file in the program folder
    QCOMPARE(store.TransferStoredEventsToCurrentScoresheet(2, 2).ResumeFileName(),
             folder.File(QStringLiteral("Varnek.resume")));
    QVERIFY(store.SaveToFile());
    store.Clear();
    store.LoadFromFile();
    QCOMPARE(Keys(store), (QStringList{"1/1", "2/2"}));
}

void tst_Scoresheets::loadOrCreateRefusesACorruptFile()
{
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(1);
    store.SetRooms(1);
    const QString good = TScoresheets::StoreFileName(QStringLiteral("Good"));
    QVERIFY(store.LoadOrCreate(good));
    Store(store, 1, 1, seMatchComplete);
    const QByteArray corrupt = QByteArray::fromHex("0200"
                                                   "01000000") +
                               MatchStartSheetBytes().left(40);
    folder.WriteFile(QStringLiteral("Schedules/Bad.results"), corrupt);

    QVERIFY_THROWS_EXCEPTION(EPelloraError, store.LoadOrCreate(TScoresheets::StoreFileName(QStringLiteral("Bad"))));
    QCOMPARE(store.GetSaveFile(), good);
    QCOMPARE(Keys(store), QStringList{"1/1"});
    QCOMPARE(folder.ReadFile(QStringLiteral("Schedules/Bad.results")), corrupt); // not written over

    // LoadFromFile of a file cut short keeps the store too
    folder.WriteFile(QStringLiteral("Schedules/Good.results"), corrupt);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, store.LoadFromFile());
    QCOMPARE(Keys(store), QStringList{"1/1"});
}

void tst_Scoresheets::failedSaveKeepsTheOldFile()
{
    TTempProgramFolder folder;
    TScoresheets none;
    QVERIFY(!none.SaveToFile()); // no save file yet
    QVERIFY(!none.LoadOrCreate(folder.File(QStringLiteral("nowhere/x.results"))));

    TScoresheets store;
    store.SetRounds(1);
    store.SetRooms(1);
    const QString file = TScoresheets::StoreFileName(QStringLiteral("Keep"));
    QVERIFY(store.LoadOrCreate(file));
    QVERIFY(QFile::setPermissions(folder.File(QStringLiteral("Schedules")), QFile::ReadOwner | QFile::ExeOwner));
    Store(store, 1, 1, seMatchComplete);
    const bool saved = store.SaveToFile();
    QFile::setPermissions(folder.File(QStringLiteral("Schedules")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved)
        QSKIP("the folder stayed writable (running as root)");
    QCOMPARE(folder.ReadFile(QStringLiteral("Schedules/Keep.results")), EMPTY_STORE);
}

void tst_Scoresheets::resultsFileListsCompletedMatches()
{
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(2);
    store.SetRooms(2);
    auto sheet = Sheet(1, 2, seMatchComplete);
    TTeam& owls = sheet->LastEvent().GetTeam(1);
    owls.SetGUID(11);
    owls.SetScore(120);
    owls.SetOwnErrors(1);
    owls.SetFinalPlacement(1);
    owls.AddQuizzer(101, QStringLiteral("Ann"), QStringLiteral("Lee"), genderFemale);
    owls.AddQuizzer(102, QStringLiteral("Bo"), QStringLiteral("Ray"), genderMale);
    owls.GetQuizzer(1).SetScore(80);
    owls.GetQuizzer(2).SetScore(40);
    owls.GetQuizzer(2).SetErrors(2);
    TTeam& bees = sheet->LastEvent().GetTeam(2);
    bees.SetGUID(12);
    bees.SetScore(-10);
    bees.AddQuizzer(201, QStringLiteral("Cy"), QStringLiteral("Do"), genderMale);
    bees.GetQuizzer(1).SetScore(-10);
    sheet->MakeCurrent();
    QVERIFY(store.TransferCurrentScoresheetToStoredEvents(1, 2));
    Store(store, 2, 1, seQuestionAttempt); // started, not complete: left out
    Store(store, 2, 2, seMatchComplete);
    store.DeleteScoresheet(2, 2); // a completed match undone: no longer listed

    QVERIFY(store.RecordScores(QStringLiteral("Fall")));
    const QString expected = Lines({
        R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
        R"(<members>)",
        R"(  <results>)",
        R"(    <match id="2" round="1" room="2">)",
        R"(      <team id="11" score="120" errors="3" place="1"/>)",
        R"(      <team id="12" score="-10" errors="0" place="-1"/>)",
        R"(      <quizzer id="101" score="80" errors="0"/>)",
        R"(      <quizzer id="102" score="40" errors="2"/>)",
        R"(      <quizzer id="201" score="-10" errors="0"/>)",
        R"(    </match>)",
        R"(  </results>)",
        R"(</members>)",
    });
    QCOMPARE(folder.ReadFile(QStringLiteral("Schedules/Fall.results.xml")), expected.toLatin1());
}

void tst_Scoresheets::resultsFileOfNoCompletedMatch()
{
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(1);
    store.SetRooms(1);
    Store(store, 1, 1, seQuestionAttempt);
    QVERIFY(store.RecordScores(QStringLiteral("Cup")));
    const QString expected =
        Lines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<members>", "  <results/>", "</members>"});
    QCOMPARE(folder.ReadFile(QStringLiteral("Schedules/Cup.results.xml")), expected.toLatin1());
}

void tst_Scoresheets::resultsFileIdUsesTheRoundCount()
{
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(3);
    store.SetRooms(2);
    Store(store, 2, 1, seMatchComplete);
    Store(store, 3, 3, seMatchComplete); // outside the schedule's rooms: not listed
    QVERIFY(store.RecordScores(QStringLiteral("Ids")));
    const QByteArray text = folder.ReadFile(QStringLiteral("Schedules/Ids.results.xml"));
    QVERIFY(text.contains(R"(<match id="4" round="2" room="1">)"));
    QCOMPARE(text.count("<match "), 1);
}

void tst_Scoresheets::resultsFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Fall 2026");
    QTest::newRow("Latin-1") << QStringLiteral("Fr\u00fchling");
    QTest::newRow("above Latin-1") << QStringLiteral("\u03a9mega Cup");
}

// The file's content is numbers only; the schedule's name reaches only the file's path.
void tst_Scoresheets::resultsFileNames()
{
    QFETCH(QString, name);
    TTempProgramFolder folder;
    TScoresheets store;
    store.SetRounds(1);
    store.SetRooms(1);
    Store(store, 1, 1, seMatchComplete);
    QVERIFY(store.RecordScores(name));
    QVERIFY(QFile::exists(folder.File(QStringLiteral("Schedules/") + name + QStringLiteral(".results.xml"))));
    QVERIFY(store.LoadOrCreate(TScoresheets::StoreFileName(name)));
    QVERIFY(QFile::exists(folder.File(QStringLiteral("Schedules/") + name + QStringLiteral(".results"))));
}

void tst_Scoresheets::unsafeScheduleNamesAreRefused()
{
    TTempProgramFolder folder;
    TScoresheets store;
    for (const QString name : {"../Fall", "a/b", "", ".hidden", "c:x"}) {
        QVERIFY_THROWS_EXCEPTION(EPelloraError, store.RecordScores(name));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, TScoresheets::StoreFileName(name));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, TScoresheets::ResultsFileName(name));
    }
    QVERIFY(QDir(folder.File(QStringLiteral("Schedules"))).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Scoresheets)
#include "tst_Scoresheets.moc"
