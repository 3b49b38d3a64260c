#include "TempProgramFolder.h"
#include "quiz/Rules.h"
#include "quiz/RulesEditorBinding.h"
#include <QCoreApplication>
#include <QFile>
#include <QtTest>

class tst_RulesFile : public QObject
{
    Q_OBJECT
private slots:
    void saveWritesTheFileLayout();
    void saveWithCertification();
    void everyFieldRoundTrips();
    void missingKeysAndSectionsReadLoadDefaults();
    void missingFileReadsDefaults();
    void values_data();
    void values();
    void supportedClocksInReadOrder();
    void typeCountsAreBounded_data();
    void typeCountsAreBounded();
    void indexesFromTheFileAreBounded();
    void loadAndSaveDriveTheEditor();
    void failedSaveKeepsOldFile();
    void failedSaveInReadOnlyFolder();
    void formatINIFile_data();
    void formatINIFile();
    void shippedRuleSets_data();
    void shippedRuleSets();
    void nazareneScoring();
};

namespace {
// The file layout, written out key by key: type (b bool, i integer, a action value or index,
// s string) and the value a cleared slot writes.
struct TKey
{
    char type;
    QString key;
    QString value;
};
using TSection = std::pair<QString, QList<TKey>>;

const QString kEq = QStringLiteral("Enter your equation for calculating points here. (See documentation for help.)");

QList<TKey> PointsKeys(const QString& prefix, const QString& value)
{
    return {{'b', prefix + "ByValue", "1"},
            {'i', prefix + "Value", value},
            {'b', prefix + "ByEquation", "0"},
            {'s', prefix + "Equation", kEq}};
}

QList<TKey> ActionKeys(const QString& key)
{
    QList<TKey> keys = {{'a', key, "-1"}};
    for (int r = 1; r <= 5; ++r)
        keys << TKey{'i', key + "Table" + QString::number(r) + "QuestionPlus", "1"}
             << TKey{'a', key + "Table" + QString::number(r) + "ActionIndex", "-1"};
    return keys;
}

QList<TSection> GeneralSections()
{
    return {
        {"Seating",
         {{'i', "MaxTeamsInMatch", "3"},
          {'i', "MaxQuizzersOnTeam", "5"},
          {'i', "MaxActiveQuizzers", "4"},
          {'i', "SeatingArrangement", "0"},
          {'i', "SeatType", "1"}}},
        {"Scoring",
         {{'i', "AppliesTo", "0"},
          {'b', "MayStartNonZero", "0"},
          {'i', "DefaultStartScore", "0"},
          {'b', "MayStartOtherThanQuestionOne", "0"}}},
        {"Substitutions",
         {{'b', "RequireTimeout", "1"}, {'i', "BenchedQuestions", "1"}, {'i', "PermittedSubsAtBreak", "0"}}},
        {"Timeouts",
         {{'i', "Duration", "30"},
          {'i', "TwoTeamAllowance", "2"},
          {'i', "ThreeTeamAllowance", "2"},
          {'i', "FourTeamAllowance", "2"}}},
        {"Jump Period", {{'i', "Duration", "5"}, {'i', "JumpsToCount", "1"}}},
        {"Intermission", {{'b', "MatchHasIntermission", "0"}, {'i', "Duration", "120"}}},
        {"Match Duration",
         {{'b', "RegulatedByQuestions", "1"},
          {'i', "NumberOfQuestions", "20"},
          {'b', "RegulatedByPeriods", "0"},
          {'i', "NumberOfPeriods", "2"},
          {'i', "DurationOfPeriod", "720"},
          {'i', "DurationOfOvertime", "720"},
          {'b', "MatchMustEndWithoutError", "0"},
          {'b', "OvertimeScoresForPlacementOnly", "1"},
          {'i', "OvertimeQuestionGroups", "1"}}},
        {"A/B Numbering",
         {{'b', "UseABNumbering", "0"},
          {'i', "TwoTeamStart", "17"},
          {'i', "ThreeTeamStart", "17"},
          {'i', "FourTeamStart", "17"}}},
        {"Captains",
         {{'b', "TeamHasCaptain", "1"}, {'b', "TeamMayHaveCocaptain", "1"}, {'b', "CaptainsOnlyChallenge", "1"}}},
        {"FirstQuestion",
         {{'f', "FirstQuestion2Teams", "-1"}, {'f', "FirstQuestion3Teams", "-1"}, {'f', "FirstQuestion4Teams", "-1"}}},
    };
}

QList<TKey> QuestionKeys()
{
    QList<TKey> k = {{'s', "Name", "NEW TYPE"}};
    k << PointsKeys("PointsCorrectQuizzer", "20") << PointsKeys("PointsCorrectTeam", "20")
      << ActionKeys("ActionIfCorrect2Team") << ActionKeys("ActionIfCorrect3Team") << ActionKeys("ActionIfCorrect4Team");
    k << TKey{'b', "MissCountsAsError", "1"} << TKey{'i', "BeginErrorCountAt", "1"}
      << TKey{'b', "DisqualificationAt", "1"} << TKey{'i', "DisqualificationAtPoint", "3"};
    k << PointsKeys("PointsIncorrectQuizzer", "10") << PointsKeys("PointsIncorrectTeam", "10")
      << ActionKeys("ActionIfIncorrect2Team") << ActionKeys("ActionIfIncorrect3Team")
      << ActionKeys("ActionIfIncorrect4Team");
    k << TKey{'b', "TeamBonusAtNQuizzersCorrect", "1"} << TKey{'i', "TeamBonusAtNQuizzersCorrectPoint", "3"}
      << PointsKeys("PointsTeamNCorrect", "10");
    k << TKey{'b', "TeamDeductionNAt", "1"} << TKey{'i', "TeamDeductionNAtValue", "5"}
      << PointsKeys("PointsTeamDeductionN", "10");
    k << TKey{'b', "TeamDeductionAfter", "1"} << TKey{'i', "TeamDeductionAfterPoint", "17"}
      << PointsKeys("PointsTeamIncorrect", "10");
    k << TKey{'b', "QuizOutAt", "1"} << TKey{'i', "QuizoutAtPoint", "4"} << TKey{'i', "QuizoutDuration", "0"}
      << TKey{'b', "QuizoutBonusRequiresNoErrors", "1"} << TKey{'b', "QuizoutMayRemainInButNoTeamBonus", "0"}
      << PointsKeys("PointsQuizout", "10");
    k << TKey{'b', "PrejumpTimed", "0"} << TKey{'b', "PrejumpTimeByValue", "1"} << TKey{'b', "PrejumpTimeByList", "0"}
      << TKey{'i', "PrejumpTimeToAnswer", "20"} << TKey{'i', "PrejumpTimesToAnswer1", "-1"}
      << TKey{'i', "PrejumpTimesToAnswer2", "-1"};
    k << TKey{'b', "AnswerTimeByValue", "1"} << TKey{'b', "AnswerTimeByList", "0"} << TKey{'i', "TimeToAnswer", "30"}
      << TKey{'i', "TimesToAnswer1", "-1"} << TKey{'i', "TimesToAnswer2", "-1"};
    k << TKey{'b', "TriggersNextQuestionNumber", "1"} << TKey{'b', "QuestionMayBeAppealed", "1"};
    return k;
}

QList<TKey> FoulKeys()
{
    QList<TKey> k = {{'s', "Name", "NEW TYPE"},
                     {'b', "ConsequencesToQuizzer", "1"},
                     {'b', "QuizzerErrorIsResult", "0"},
                     {'i', "QuizzerErrorIsResultPoint", "2"}};
    k << PointsKeys("QuizzerDeduction", "10");
    k << TKey{'b', "QuizzerDisqualifiedForNQuestions", "0"} << TKey{'i', "QuizzerDisqualifiedForNQuestionsPoint", "1"}
      << TKey{'b', "QuizzerDisqualifiedForMatch", "0"} << TKey{'i', "QuizzerDisqualifiedForMatchPoint", "3"}
      << TKey{'b', "ConsequencesToTeam", "0"} << TKey{'b', "TeamErrorIsResult", "0"}
      << TKey{'i', "TeamErrorIsResultPoint", "2"};
    k << PointsKeys("TeamDeduction", "10");
    k << TKey{'b', "TeamDisqualifiedForNQuestions", "0"} << TKey{'i', "TeamDisqualifiedForNQuestionsPoint", "1"}
      << TKey{'b', "TeamDisqualifiedForMatch", "0"} << TKey{'i', "TeamDisqualifiedForMatchPoint", "3"};
    return k;
}

QList<TKey> AppealKeys()
{
    QList<TKey> k = {{'s', "Name", "NEW TYPE"},
                     {'i', "ActionIfAccepted", "0"},
                     {'b', "ChallengeIsTimeLimited", "0"},
                     {'i', "TimeToChallenge", "60"},
                     {'b', "RebuttalIsTimeLimited", "0"},
                     {'i', "TimeToRebut", "60"},
                     {'b', "ClockStops", "1"},
                     {'b', "NthDenialCausesDeduction", "1"},
                     {'i', "NthDenialPoint", "2"},
                     {'b', "DeductionForErroneousInfo", "1"}};
    k << PointsKeys("Deduction", "10");
    return k;
}

// The sections of a saved file with the given type counts, in the order a save writes them.
QList<TSection> FileSections(bool certification, int questions, int fouls, int appeals)
{
    QList<TSection> sections;
    if (certification)
        sections << TSection{"Certification", {{'b', "Official", "0"}, {'b', "Certified", "0"}}};
    sections << GeneralSections();
    sections << TSection{"RuleTypes",
                         {{'c', "TotalQuestionTypes", QString::number(questions)},
                          {'c', "TotalFoulTypes", QString::number(fouls)},
                          {'c', "TotalAppealTypes", QString::number(appeals)}}};
    for (int n = 1; n <= questions; ++n)
        sections << TSection{"Question" + QString::number(n), QuestionKeys()};
    for (int n = 1; n <= fouls; ++n)
        sections << TSection{"Foul" + QString::number(n), FoulKeys()};
    for (int n = 1; n <= appeals; ++n)
        sections << TSection{"Appeal" + QString::number(n), AppealKeys()};
    return sections;
}

// "Section/Key" -> value in place of the cleared value.
using TOverrides = QHash<QString, QString>;

QByteArray FileText(const QList<TSection>& sections, const TOverrides& overrides)
{
    QString text;
    for (const auto& [name, keys] : sections) {
        if (!text.isEmpty())
            text += "\r\n";
        text += "[" + name + "]\r\n";
        for (const TKey& k : keys)
            text += k.key + "=" + overrides.value(name + "/" + k.key, k.value) + "\r\n";
    }
    return text.toLatin1();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QList<qint32> Clocks(const TRules& r)
{
    QList<qint32> values;
    for (int i = 1; i <= r.SupportedClocks().TotalClocks(); ++i)
        values << r.SupportedClocks().GetClockValue(i);
    return values;
}

bool SameRules(const TRules& a, const TRules& b)
{
    if (!(a.MatchControl() == b.MatchControl()) || a.questionTotalTypes() != b.questionTotalTypes() ||
        a.totalFoulTypes() != b.totalFoulTypes() || a.totalAppealTypes() != b.totalAppealTypes())
        return false;
    for (int i = 0; i < RULE_TYPE_SLOTS; ++i)
        if (!(a.QuestionSlot(i) == b.QuestionSlot(i)) || !(a.FoulSlot(i) == b.FoulSlot(i)) ||
            !(a.AppealSlot(i) == b.AppealSlot(i)))
            return false;
    return true;
}

// Records what the file code asks of the editor, and whether the loading flag was up meanwhile.
class TRecordingEditor : public TRulesEditorBinding
{
public:
    explicit TRecordingEditor(TRules& rules) : fRules(rules) {}
    QStringList calls;
    bool loadingThroughout = true;
    std::function<void()> onUpdateGeneral;

    void RetrieveRulesGeneralData() override { Note("RetrieveRulesGeneralData"); }
    void UpdateRulesGeneralData() override
    {
        calls << "UpdateRulesGeneralData";
        if (onUpdateGeneral)
            onUpdateGeneral();
    }
    void ClearRuleTabs(TTabGroup g) override { Note(QString("ClearRuleTabs %1").arg(g)); }
    void RecreateRuleTabs(TTabGroup g) override { Note(QString("RecreateRuleTabs %1").arg(g)); }
    void RecreateFirstQuestionCombos(qint32 a, qint32 b, qint32 c) override
    {
        Note(QString("RecreateFirstQuestionCombos %1 %2 %3").arg(a).arg(b).arg(c));
    }
    void UpdateQuestionActions(TUpdateQuestionActions u) override { Note(QString("UpdateQuestionActions %1").arg(u)); }
    void RetrieveQuestionData(qint32 i) override { Note(QString("RetrieveQuestionData %1").arg(i)); }
    void RetrieveFoulData(qint32 i) override { Note(QString("RetrieveFoulData %1").arg(i)); }
    void RetrieveAppealData(qint32 i) override { Note(QString("RetrieveAppealData %1").arg(i)); }

private:
    void Note(const QString& call)
    {
        calls << call;
        loadingThroughout = loadingThroughout && fRules.loadingRules();
    }
    TRules& fRules;
};
} // namespace

void tst_RulesFile::saveWritesTheFileLayout()
{
    TTempProgramFolder folder;
    TRules r;
    TMatchControlRules& m = r.MatchControl();
    m.RulesAreOfficial = m.RulesAreCertified = true; // a save outside the official folder drops them
    m.SeatingMaxTeamsInMatch = 2;
    m.Timeouts3TeamAllowance = 1;
    m.FirstQuestion2Teams = 0;
    r.SetTotalQuestionTypes(2);
    r.SetTotalFoulTypes(1);
    TQuestions& q = r.QuestionSlot(0);
    q.name = "Toss Up";
    q.actionIfCorrect2Team = 0;
    q.actionIfIncorrect4TeamTable[2] = {9, 6};
    q.pointsIncorrectTeamValue = 12;
    q.pointsTeamDeductionValue = 7; // stored under the "PointsTeamIncorrect" keys
    q.pointsTeamDeductionEquation = "if(q_errors>=3,prompt,0)";
    q.timesToAnswer = {10, 25};
    q.pointsCorrectTeamEquation = QString();
    r.QuestionSlot(1).name = QString::fromUtf8("Bonus \xc3\xa9"); // é is one Windows-1252 byte
    r.FoulSlot(0).name = "Foul";
    r.FoulSlot(0).consequencesToTeam = true;

    QVERIFY(r.Save(folder.File("Rules/user/Test.rules"), false));

    const TOverrides overrides = {
        {"Seating/MaxTeamsInMatch", "2"},
        {"Timeouts/ThreeTeamAllowance", "1"},
        {"FirstQuestion/FirstQuestion2Teams", "0"},
        {"Question1/Name", "Toss Up"},
        {"Question1/ActionIfCorrect2Team", "0"},
        {"Question1/ActionIfIncorrect4TeamTable3QuestionPlus", "9"},
        {"Question1/ActionIfIncorrect4TeamTable3ActionIndex", "6"},
        {"Question1/PointsIncorrectTeamValue", "12"},
        {"Question1/PointsTeamIncorrectValue", "7"},
        {"Question1/PointsTeamIncorrectEquation", "if(q_errors>=3,prompt,0)"},
        {"Question1/TimesToAnswer1", "10"},
        {"Question1/TimesToAnswer2", "25"},
        {"Question1/PointsCorrectTeamEquation", ""},
        {"Question2/Name", QString::fromUtf8("Bonus \xc3\xa9")},
        {"Foul1/Name", "Foul"},
        {"Foul1/ConsequencesToTeam", "1"},
    };
    const QByteArray expected = FileText(FileSections(false, 2, 1, 0), overrides); // written as Windows-1252
    const QByteArray written = folder.ReadFile("Rules/user/Test.rules");
    const QList<QByteArray> writtenLines = written.split('\n'), expectedLines = expected.split('\n');
    for (qsizetype i = 0; i < std::min(writtenLines.size(), expectedLines.size()); ++i)
        QCOMPARE(writtenLines[i], expectedLines[i]); // shows the first line that differs
    QCOMPARE(written, expected);
    QVERIFY(written.startsWith("[Seating]\r\n"));
    QVERIFY(written.contains(
        "\r\n\r\n[RuleTypes]\r\nTotalQuestionTypes=2\r\nTotalFoulTypes=1\r\nTotalAppealTypes=0\r\n\r\n"));
    QVERIFY(!r.generalRulesAreOfficial());
    QVERIFY(!r.generalRulesAreCertified());
    QCOMPARE(q.promptEquation, QStringLiteral("if(q_errors>=3,prompt,0)"));
}

void tst_RulesFile::saveWithCertification()
{
    TTempProgramFolder folder;
    TRules r;
    r.MatchControl().RulesAreOfficial = true;
    QVERIFY(r.Save(folder.File("Rules/Official.rules"), true));
    const TOverrides overrides = {{"Certification/Official", "1"}};
    QCOMPARE(folder.ReadFile("Rules/Official.rules"), FileText(FileSections(true, 0, 0, 0), overrides));
    QVERIFY(r.generalRulesAreOfficial());

    TRules back;
    back.Load(folder.File("Rules/Official.rules"));
    QVERIFY(back.generalRulesAreOfficial());
    QVERIFY(!back.generalRulesAreCertified());
}

// Every key gets a value of its own (flags flipped from the cleared value), is loaded, and saved
// again: the file must come back unchanged, and a second load must give the same model.
void tst_RulesFile::everyFieldRoundTrips()
{
    TTempProgramFolder folder;
    const QList<TSection> sections = FileSections(true, 3, 2, 2);
    TOverrides overrides;
    int counter = 0;
    for (const auto& [name, keys] : sections)
        for (const TKey& k : keys) {
            ++counter;
            QString value;
            switch (k.type) {
            case 'b': value = k.value == "1" ? "0" : "1"; break;
            case 'i': value = QString::number(1000 + counter); break;
            case 'a': value = QString::number(counter % 19 - 1); break; // -1 .. 17, within 3 types' actions
            case 'f': value = QString::number(counter % 3); break;
            case 's': value = QString("text %1 = %2").arg(name, k.key); break;
            default: continue; // the counts stay
            }
            overrides.insert(name + "/" + k.key, value);
        }
    overrides["Seating/MaxTeamsInMatch"] = "4";
    overrides["Seating/MaxQuizzersOnTeam"] = "7";
    overrides["Seating/MaxActiveQuizzers"] = "2";
    overrides["Question2/PointsCorrectTeamEquation"] = "Prompt*2";
    const QByteArray original = FileText(sections, overrides);
    folder.WriteFile("Rules/In.rules", original);

    TRules loaded;
    loaded.Load(folder.File("Rules/In.rules"));
    QCOMPARE(loaded.questionTotalTypes(), 3);
    QCOMPARE(loaded.QuestionSlot(0).pointsTeamDeductionValue, overrides["Question1/PointsTeamIncorrectValue"].toInt());
    QCOMPARE(loaded.QuestionSlot(0).pointsIncorrectTeamValue, overrides["Question1/PointsIncorrectTeamValue"].toInt());
    QCOMPARE(loaded.QuestionSlot(2).actionIfIncorrect4TeamTable[4].QuestionPlus,
             overrides["Question3/ActionIfIncorrect4TeamTable5QuestionPlus"].toInt());
    QCOMPARE(loaded.QuestionSlot(1).promptEquation, QStringLiteral("Prompt*2"));
    QCOMPARE(loaded.AppealSlot(1).name, QStringLiteral("text Appeal2 = Name"));

    QVERIFY(loaded.Save(folder.File("Rules/Out.rules"), true));
    QCOMPARE(folder.ReadFile("Rules/Out.rules"), original);

    TRules again;
    again.Load(folder.File("Rules/Out.rules"));
    QVERIFY(SameRules(loaded, again));
}

void tst_RulesFile::missingKeysAndSectionsReadLoadDefaults()
{
    TTempProgramFolder folder;
    folder.WriteFile("Rules/Sparse.rules",
                     "[RuleTypes]\r\nTotalQuestionTypes=2\r\nTotalFoulTypes=1\r\n"
                     "TotalAppealTypes=1\r\n[Question1]\r\nName=Only\r\n[Foul1]\r\n[Appeal1]\r\n");
    TRules r;
    r.Load(folder.File("Rules/Sparse.rules"));

    // The load defaults of the general keys, where they differ from a cleared rule set and where not.
    const TMatchControlRules& m = r.MatchControl();
    QCOMPARE(QList<qint32>({m.SeatingMaxTeamsInMatch, m.SeatingMaxQuizzersOnTeam, m.SeatingMaxActiveQuizzers,
                            m.SeatingType, m.SubsPermittedAtBreak, m.TimeoutsDuration, m.Timeouts2TeamAllowance,
                            m.Timeouts3TeamAllowance, m.Timeouts4TeamAllowance, m.MatchDurationPeriodDuration,
                            m.MatchDurationOvertimeDuration, m.IntermissionDuration, m.FirstQuestion2Teams}),
             QList<qint32>({3, 5, 5, 0, 1, 60, 2, 1, 1, 120, 120, 120, -1}));
    QVERIFY(!m.RulesAreOfficial && !m.RulesAreCertified && m.SubsRequireTimeout && m.CaptainsOnlyChallenge);

    QCOMPARE(r.questionTotalTypes(), 2);
    QCOMPARE(r.QuestionSlot(0).name, QStringLiteral("Only"));
    TQuestions second = TQuestions();
    second.name = "NAME2";
    QVERIFY(r.QuestionSlot(1) == second);
    QVERIFY(r.QuestionSlot(2) == TQuestions());

    QCOMPARE(r.FoulSlot(0).name, QStringLiteral("NAME1"));
    QVERIFY(r.FoulSlot(0).consequencesToTeam);  // a file's default
    QVERIFY(!r.FoulSlot(1).consequencesToTeam); // a cleared slot's default
    QCOMPARE(r.AppealSlot(0).name, QStringLiteral("NAME1"));
    QVERIFY(!r.AppealSlot(0).clockStops);
    QVERIFY(!r.AppealSlot(0).nthDenialCausesDeduction);
    QCOMPARE(r.AppealSlot(0).deductionEquation, QString());
    QVERIFY(r.AppealSlot(1) == TAppeals());
    QCOMPARE(Clocks(r), QList<qint32>({5, 30, 60}));
    QVERIFY(!r.loadingRules());
}

void tst_RulesFile::missingFileReadsDefaults()
{
    TTempProgramFolder folder;
    TRules r;
    r.SetTotalQuestionTypes(4);
    r.QuestionSlot(0).name = "left over";
    r.SupportedClocks().AddClockTime(99);
    TRecordingEditor editor(r);
    r.SetEditorBinding(&editor);
    r.Load(folder.File("Rules/user/NoSuch.rules"));
    QCOMPARE(r.questionTotalTypes(), 0);
    QVERIFY(r.QuestionSlot(0) == TQuestions());
    QCOMPARE(r.MatchControl().SeatingMaxActiveQuizzers, 5);
    QCOMPARE(Clocks(r), QList<qint32>({5, 60}));
    QCOMPARE(editor.calls,
             QStringList({"RetrieveRulesGeneralData", "ClearRuleTabs 0", "RetrieveQuestionData 10", "ClearRuleTabs 1",
                          "RetrieveFoulData 10", "ClearRuleTabs 2", "RetrieveAppealData 10"}));
    QVERIFY(editor.loadingThroughout);
    QVERIFY(!r.loadingRules());
}

void tst_RulesFile::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("official");
    QTest::addColumn<qint32>("maxActive");
    QTest::newRow("Boolean 2 is true") << QByteArray("[Certification]\r\nOfficial=2\r\n") << true << 5;
    QTest::newRow("Boolean -1 is true") << QByteArray("[Certification]\r\nOfficial=-1\r\n") << true << 5;
    QTest::newRow("Boolean text is the default") << QByteArray("[Certification]\r\nOfficial=yes\r\n") << false << 5;
    QTest::newRow("not an integer") << QByteArray("[Seating]\r\nMaxActiveQuizzers=abc\r\n") << false << 5;
    QTest::newRow("empty value") << QByteArray("[Seating]\r\nMaxActiveQuizzers=\r\n") << false << 5;
    QTest::newRow("integer with text after") << QByteArray("[Seating]\r\nMaxActiveQuizzers=3x\r\n") << false << 5;
    QTest::newRow("integer") << QByteArray("[Seating]\r\nMaxActiveQuizzers=3\r\n") << false << 3;
    QTest::newRow("key case, LF ends") << QByteArray("[seating]\nmaxactivequizzers=2\n") << false << 2;
}

void tst_RulesFile::values()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, official);
    QFETCH(qint32, maxActive);
    TTempProgramFolder folder;
    folder.WriteFile("Rules/V.rules", text);
    TRules r;
    r.Load(folder.File("Rules/V.rules"));
    QCOMPARE(r.generalRulesAreOfficial(), official);
    QCOMPARE(r.generalMaxActiveQuizzers(), maxActive);
}

void tst_RulesFile::supportedClocksInReadOrder()
{
    TTempProgramFolder folder;
    // Ten question types with answer clocks 10..19 after the timeout (60) and the jump clock (5):
    // the list holds ten and keeps the first ten it was given.
    QByteArray text = "[RuleTypes]\r\nTotalQuestionTypes=10\r\n";
    for (int n = 1; n <= 10; ++n)
        text += "[Question" + QByteArray::number(n) + "]\r\nTimeToAnswer=" + QByteArray::number(9 + n) + "\r\n";
    folder.WriteFile("Rules/Many.rules", text);
    TRules r;
    r.Load(folder.File("Rules/Many.rules"));
    QCOMPARE(Clocks(r), QList<qint32>({5, 10, 11, 12, 13, 14, 15, 16, 17, 60}));

    folder.WriteFile("Rules/Kinds.rules",
                     "[Timeouts]\r\nDuration=45\r\n[Jump Period]\r\nDuration=3\r\n"
                     "[Intermission]\r\nMatchHasIntermission=1\r\nDuration=300\r\n"
                     "[Match Duration]\r\nDurationOfPeriod=600\r\n" // periods are no supported clock
                     "[RuleTypes]\r\nTotalQuestionTypes=2\r\nTotalAppealTypes=1\r\n"
                     "[Question1]\r\nPrejumpTimed=0\r\nPrejumpTimeToAnswer=8\r\nTimeToAnswer=20\r\n"
                     "[Question2]\r\nPrejumpTimed=1\r\nPrejumpTimeByValue=0\r\nPrejumpTimesToAnswer1=7\r\n"
                     "AnswerTimeByValue=0\r\nAnswerTimeByList=0\r\nTimesToAnswer1=15\r\nTimesToAnswer2=25\r\n"
                     "[Appeal1]\r\nChallengeIsTimeLimited=0\r\nTimeToChallenge=90\r\n"
                     "RebuttalIsTimeLimited=1\r\nTimeToRebut=40\r\n");
    r.Load(folder.File("Rules/Kinds.rules"));
    QCOMPARE(Clocks(r), QList<qint32>({3, 7, 15, 20, 25, 40, 45, 300}));
}

void tst_RulesFile::typeCountsAreBounded_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("read");
    QTest::newRow("twelve") << 12 << 10;
    QTest::newRow("huge") << 2147483647 << 10;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("ten") << 10 << 10;
}

void tst_RulesFile::typeCountsAreBounded()
{
    QFETCH(int, count);
    QFETCH(int, read);
    TTempProgramFolder folder;
    QByteArray text = "[RuleTypes]\r\nTotalQuestionTypes=" + QByteArray::number(count) +
                      "\r\nTotalFoulTypes=" + QByteArray::number(count) +
                      "\r\nTotalAppealTypes=" + QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= 12; ++n)
        for (const char* group : {"Question", "Foul", "Appeal"})
            text += QByteArray("[") + group + QByteArray::number(n) + "]\r\nName=T" + QByteArray::number(n) + "\r\n";
    folder.WriteFile("Rules/Twelve.rules", text);
    TRules r;
    r.Load(folder.File("Rules/Twelve.rules"));
    QCOMPARE(r.questionTotalTypes(), read);
    QCOMPARE(r.totalFoulTypes(), read);
    QCOMPARE(r.totalAppealTypes(), read);
    if (read > 0) {
        QCOMPARE(r.QuestionSlot(read - 1).name, QString("T%1").arg(read));
        QCOMPARE(r.AppealSlot(read - 1).name, QString("T%1").arg(read));
    }
    QCOMPARE(r.QuestionSlot(BLANK_RULE_SLOT).name, QStringLiteral("NEW TYPE"));
    QCOMPARE(r.FoulSlot(BLANK_RULE_SLOT).name, QStringLiteral("NEW TYPE"));
}

void tst_RulesFile::indexesFromTheFileAreBounded()
{
    TTempProgramFolder folder;
    folder.WriteFile(
        "Rules/Bad.rules",
        "[Seating]\r\nMaxTeamsInMatch=9\r\nMaxQuizzersOnTeam=0\r\nMaxActiveQuizzers=8\r\n"
        "[FirstQuestion]\r\nFirstQuestion2Teams=2\r\nFirstQuestion3Teams=1\r\nFirstQuestion4Teams=-7\r\n"
        "[RuleTypes]\r\nTotalQuestionTypes=2\r\n"
        "[Question1]\r\nActionIfCorrect2Team=13\r\nActionIfCorrect3Team=12\r\nActionIfIncorrect4Team=-2\r\n"
        "ActionIfCorrect3TeamTable1ActionIndex=11\r\nActionIfCorrect3TeamTable2ActionIndex=12\r\n"
        "[Question2]\r\nActionIfIncorrect2Team=7\r\n");
    TRules r;
    r.Load(folder.File("Rules/Bad.rules"));
    QCOMPARE(r.generalMaxTeamsInMatch(), 4);
    QCOMPARE(r.generalMaxQuizzersOnTeam(), 1);
    QCOMPARE(r.generalMaxActiveQuizzers(), 5);
    QCOMPARE(r.MatchControl().FirstQuestion2Teams, -1);
    QCOMPARE(r.MatchControl().FirstQuestion3Teams, 1);
    QCOMPARE(r.MatchControl().FirstQuestion4Teams, -1);
    const TQuestions& q = r.QuestionSlot(0);
    QCOMPARE(q.actionIfCorrect2Team, -1);
    QCOMPARE(q.actionIfCorrect3Team, 12); // the table marker of two types
    QCOMPARE(q.actionIfIncorrect4Team, -1);
    QCOMPARE(q.actionIfCorrect3TeamTable[0].ActionIndex, 11);
    QCOMPARE(q.actionIfCorrect3TeamTable[1].ActionIndex, -1);
    QCOMPARE(r.QuestionSlot(1).actionIfIncorrect2Team, 7);
    QVERIFY(!r.RuleSetIsGood());
}

void tst_RulesFile::loadAndSaveDriveTheEditor()
{
    TTempProgramFolder folder;
    folder.WriteFile("Rules/Two.rules", "[FirstQuestion]\r\nFirstQuestion2Teams=1\r\nFirstQuestion3Teams=0\r\n"
                                        "[RuleTypes]\r\nTotalQuestionTypes=2\r\nTotalAppealTypes=1\r\n");
    TRules r;
    TRecordingEditor editor(r);
    r.SetEditorBinding(&editor);
    r.Load(folder.File("Rules/Two.rules"));
    QCOMPARE(editor.calls, QStringList({"RetrieveRulesGeneralData", "ClearRuleTabs 0", "RecreateRuleTabs 0",
                                        "RecreateFirstQuestionCombos 1 0 -1", "UpdateQuestionActions 1",
                                        "RetrieveQuestionData 0", "ClearRuleTabs 1", "RetrieveFoulData 10",
                                        "ClearRuleTabs 2", "RecreateRuleTabs 2", "RetrieveAppealData 0"}));
    QVERIFY(editor.loadingThroughout);

    // A save first takes the general controls into the model, so what they say is what is written.
    editor.calls.clear();
    editor.onUpdateGeneral = [&r] { r.MatchControl().JumpPeriodDuration = 9; };
    QVERIFY(r.Save(folder.File("Rules/Two.rules"), false));
    QCOMPARE(editor.calls, QStringList({"UpdateRulesGeneralData"}));
    QVERIFY(folder.ReadFile("Rules/Two.rules").contains("[Jump Period]\r\nDuration=9\r\n"));
    r.SetEditorBinding(nullptr);
    r.Load(folder.File("Rules/Two.rules"));
    QCOMPARE(editor.calls.size(), 1);
}

void tst_RulesFile::failedSaveKeepsOldFile()
{
    TTempProgramFolder folder;
    TRules r;
    r.MatchControl().MatchDurationNumberOfQuestions = 15;
    QVERIFY(!r.Save(folder.File("Rules/missing folder/A.rules"), false));

    // A name so long that no temporary file can be made beside it: even a super-user cannot write.
    const QString longName = folder.File("Rules/user/" + QString(246, 'x') + ".rules");
    WriteAll(longName, "old rule set\r\n");
    QVERIFY(!r.Save(longName, false));
    QCOMPARE(ReadAll(longName), QByteArray("old rule set\r\n"));
    QVERIFY(!TRules::FormatINIFile(longName));
    QCOMPARE(ReadAll(longName), QByteArray("old rule set\r\n"));
}

void tst_RulesFile::failedSaveInReadOnlyFolder()
{
    TTempProgramFolder folder;
    TRules r;
    const QString readOnlyDir = folder.File("Rules/locked");
    QVERIFY(QDir().mkpath(readOnlyDir));
    const QString name = readOnlyDir + "/Old.rules";
    WriteAll(name, "[Seating]\r\nMaxTeamsInMatch=2\r\n");
    QFile::setPermissions(readOnlyDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = r.Save(name, false);
    QFile::setPermissions(readOnlyDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved)
        QSKIP("running as a user who may write into a read-only folder");
    QCOMPARE(ReadAll(name), QByteArray("[Seating]\r\nMaxTeamsInMatch=2\r\n"));
}

void tst_RulesFile::formatINIFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("first header has none") << QByteArray("[A]\r\nk=1\r\n[B]\r\n[C]\r\nx=[y]\r\n")
                                           << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\n\r\n[C]\r\nx=[y]\r\n");
    QTest::newRow("empty lines stay") << QByteArray("[A]\r\n\r\n[B]\r\n") << QByteArray("[A]\r\n\r\n\r\n[B]\r\n");
    QTest::newRow("leading line before header")
        << QByteArray("; note\r\n[A]\r\n") << QByteArray("; note\r\n\r\n[A]\r\n");
    QTest::newRow("indented header is no header") << QByteArray("[A]\r\n [B]\r\n") << QByteArray("[A]\r\n [B]\r\n");
    QTest::newRow("LF ends become CRLF") << QByteArray("[A]\nk=\xe9\n[B]")
                                         << QByteArray("[A]\r\nk=\xe9\r\n\r\n[B]\r\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void tst_RulesFile::formatINIFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TTempProgramFolder folder;
    folder.WriteFile("Rules/F.rules", before);
    QVERIFY(TRules::FormatINIFile(folder.File("Rules/F.rules")));
    QCOMPARE(folder.ReadFile("Rules/F.rules"), after);
}

void tst_RulesFile::shippedRuleSets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("teams");
    QTest::addColumn<bool>("certified");
    QTest::newRow("Nazarene") << "Nazarene" << 3 << true;
    QTest::newRow("Practice") << "Practice" << 2 << false;
}

void tst_RulesFile::shippedRuleSets()
{
    QFETCH(QString, name);
    QFETCH(int, teams);
    QFETCH(bool, certified);
    const QString path = QCoreApplication::applicationDirPath() + "/Rules/" + name + ".rules";
    QVERIFY2(QFile::exists(path), qPrintable(path));
    TRules r;
    r.Load(path);
    QVERIFY2(r.RuleSetIsGood(), qPrintable(r.ErrorsInRuleSet()));
    QCOMPARE(r.generalMaxTeamsInMatch(), teams);
    QVERIFY(r.generalRulesAreOfficial());
    QCOMPARE(r.generalRulesAreCertified(), certified);

    // Shipped files are in the form a save into the official folder writes.
    TTempProgramFolder folder;
    QVERIFY(r.Save(folder.File("Rules/" + name + ".rules"), true));
    QCOMPARE(folder.ReadFile("Rules/" + name + ".rules"), ReadAll(path));
}

void tst_RulesFile::nazareneScoring()
{
    TRules r;
    r.Load(QCoreApplication::applicationDirPath() + "/Rules/Nazarene.rules");
    QCOMPARE(r.generalMatchDurationInQuestions(), 20);
    QVERIFY(r.generalMatchRegulatedByQuestions());
    QCOMPARE(r.questionTotalTypes(), 2);
    const TQuestions& tossUp = r.QuestionSlot(0);
    QCOMPARE(tossUp.pointsCorrectQuizzerValue, 20);
    QCOMPARE(tossUp.quizoutAtPoint, 4);
    QCOMPARE(tossUp.disqualificationAtPoint, 3);
    QCOMPARE(tossUp.teamBonusAtNQuizzersCorrectPoint, 3);
    QCOMPARE(tossUp.actionIfIncorrect3Team, 1 * MAX_QUESTION_OPTION_TYPES + QUESTION_OPTION_OPPOSING_QUIZZERS);
    QCOMPARE(r.QuestionSlot(1).pointsCorrectQuizzerValue, 10);
    QVERIFY(!r.QuestionSlot(1).triggersNextQuestionNumber);
    QCOMPARE(r.totalFoulTypes(), 1);
    QCOMPARE(r.totalAppealTypes(), 2);
    QCOMPARE(Clocks(r), QList<qint32>({5, 30, 60}));
}

QTEST_GUILESS_MAIN(tst_RulesFile)
#include "tst_RulesFile.moc"
