#include "common/IniFile.h"
#include "common/SaveFile.h"
#include "quiz/Rules.h"
#include "quiz/RulesEditorBinding.h"
#include <QFile>
#include <QSaveFile>
#include <algorithm>

// The ".rules" file: a Windows profile file. Reading and writing walk the same key lists below,
// so a saved file always reads back in the order it was written.

namespace {
const QString kRuleTypes = QStringLiteral("RuleTypes");

// Reads every key into its field; what the field holds before the read is the key's default.
class TKeyReader
{
public:
    explicit TKeyReader(const TIniFile& ini) : fIni(ini) {}
    void Section(const QString& section) { fSection = section; }
    void Bool(const QString& key, bool& field) { field = fIni.ReadBool(fSection, key, field); }
    void Int(const QString& key, qint32& field) { field = fIni.ReadInteger(fSection, key, field); }
    void Str(const QString& key, QString& field) { field = fIni.ReadString(fSection, key, field); }

private:
    const TIniFile& fIni;
    QString fSection;
};

class TKeyWriter
{
public:
    explicit TKeyWriter(TIniFile& ini) : fIni(ini) {}
    void Section(const QString& section) { fSection = section; }
    void Bool(const QString& key, const bool& field) { fIni.WriteBool(fSection, key, field); }
    void Int(const QString& key, const qint32& field) { fIni.WriteInteger(fSection, key, field); }
    void Str(const QString& key, const QString& field) { fIni.WriteString(fSection, key, field); }

private:
    TIniFile& fIni;
    QString fSection;
};

template <class V>
void Points(V& v, const QString& prefix, bool& byValue, qint32& value, bool& byEquation, QString& equation)
{
    v.Bool(prefix + QLatin1String("ByValue"), byValue);
    v.Int(prefix + QLatin1String("Value"), value);
    v.Bool(prefix + QLatin1String("ByEquation"), byEquation);
    v.Str(prefix + QLatin1String("Equation"), equation);
}

template <class V> void Action(V& v, const QString& key, qint32& action, TQuestionActionTable& table)
{
    v.Int(key, action);
    for (int r = 1; r <= TABLE_QUESTION_ACTION_ROWS; ++r) {
        const QString row = key + QLatin1String("Table") + QString::number(r);
        v.Int(row + QLatin1String("QuestionPlus"), table[r - 1].QuestionPlus);
        v.Int(row + QLatin1String("ActionIndex"), table[r - 1].ActionIndex);
    }
}

template <class V> void Times(V& v, const QString& key, TTimesToAnswer& times)
{
    for (int i = 1; i <= MAX_TIMES_TO_ANSWER; ++i)
        v.Int(key + QString::number(i), times[i - 1]);
}

template <class V> void VisitSeatingAndScoring(V& v, TMatchControlRules& m)
{
    v.Section(QStringLiteral("Seating"));
    v.Int("MaxTeamsInMatch", m.SeatingMaxTeamsInMatch);
    v.Int("MaxQuizzersOnTeam", m.SeatingMaxQuizzersOnTeam);
    v.Int("MaxActiveQuizzers", m.SeatingMaxActiveQuizzers);
    v.Int("SeatingArrangement", m.SeatingArrangement);
    v.Int("SeatType", m.SeatingType);
    v.Section(QStringLiteral("Scoring"));
    v.Int("AppliesTo", m.ScoringAppliesTo);
    v.Bool("MayStartNonZero", m.ScoringMayStartNonZero);
    v.Int("DefaultStartScore", m.ScoringDefaultStartScore);
    v.Bool("MayStartOtherThanQuestionOne", m.ScoringMayStartOtherThanQuestionOne);
    v.Section(QStringLiteral("Substitutions"));
    v.Bool("RequireTimeout", m.SubsRequireTimeout);
    v.Int("BenchedQuestions", m.SubsBenchedQuestions);
    v.Int("PermittedSubsAtBreak", m.SubsPermittedAtBreak);
    v.Section(QStringLiteral("Timeouts"));
    v.Int("Duration", m.TimeoutsDuration);
    v.Int("TwoTeamAllowance", m.Timeouts2TeamAllowance);
    v.Int("ThreeTeamAllowance", m.Timeouts3TeamAllowance);
    v.Int("FourTeamAllowance", m.Timeouts4TeamAllowance);
    v.Section(QStringLiteral("Jump Period"));
    v.Int("Duration", m.JumpPeriodDuration);
    v.Int("JumpsToCount", m.JumpPeriodJumpsToCount);
    v.Section(QStringLiteral("Intermission"));
    v.Bool("MatchHasIntermission", m.IntermissionHasOne);
    v.Int("Duration", m.IntermissionDuration);
}

template <class V> void VisitMatchDurationAndNumbering(V& v, TMatchControlRules& m)
{
    v.Section(QStringLiteral("Match Duration"));
    v.Bool("RegulatedByQuestions", m.MatchDurationRegulatedByQuestions);
    v.Int("NumberOfQuestions", m.MatchDurationNumberOfQuestions);
    v.Bool("RegulatedByPeriods", m.MatchDurationRegulatedByPeriods);
    v.Int("NumberOfPeriods", m.MatchDurationNumberOfPeriods);
    v.Int("DurationOfPeriod", m.MatchDurationPeriodDuration);
    v.Int("DurationOfOvertime", m.MatchDurationOvertimeDuration);
    v.Bool("MatchMustEndWithoutError", m.MatchDurationEndWithoutError);
    v.Bool("OvertimeScoresForPlacementOnly", m.MatchDurationOvertimeForPlacementOnly);
    v.Int("OvertimeQuestionGroups", m.MatchDurationOvertimeQuestionGroups);
    v.Section(QStringLiteral("A/B Numbering"));
    v.Bool("UseABNumbering", m.ABNumberingUse);
    v.Int("TwoTeamStart", m.ABNumbering2TeamStart);
    v.Int("ThreeTeamStart", m.ABNumbering3TeamStart);
    v.Int("FourTeamStart", m.ABNumbering4TeamStart);
    v.Section(QStringLiteral("Captains"));
    v.Bool("TeamHasCaptain", m.CaptainsHasCaptain);
    v.Bool("TeamMayHaveCocaptain", m.CaptainsHasCocaptain);
    v.Bool("CaptainsOnlyChallenge", m.CaptainsOnlyChallenge);
    v.Section(QStringLiteral("FirstQuestion"));
    v.Int("FirstQuestion2Teams", m.FirstQuestion2Teams);
    v.Int("FirstQuestion3Teams", m.FirstQuestion3Teams);
    v.Int("FirstQuestion4Teams", m.FirstQuestion4Teams);
}

template <class V> void VisitGeneral(V& v, TMatchControlRules& m)
{
    VisitSeatingAndScoring(v, m);
    VisitMatchDurationAndNumbering(v, m);
}

template <class V> void VisitQuestionScoring(V& v, TQuestions& q)
{
    v.Str("Name", q.name);
    Points(v, "PointsCorrectQuizzer", q.pointsCorrectQuizzerByValue, q.pointsCorrectQuizzerValue,
           q.pointsCorrectQuizzerByEquation, q.pointsCorrectQuizzerEquation);
    Points(v, "PointsCorrectTeam", q.pointsCorrectTeamByValue, q.pointsCorrectTeamValue, q.pointsCorrectTeamByEquation,
           q.pointsCorrectTeamEquation);
    Action(v, "ActionIfCorrect2Team", q.actionIfCorrect2Team, q.actionIfCorrect2TeamTable);
    Action(v, "ActionIfCorrect3Team", q.actionIfCorrect3Team, q.actionIfCorrect3TeamTable);
    Action(v, "ActionIfCorrect4Team", q.actionIfCorrect4Team, q.actionIfCorrect4TeamTable);
    v.Bool("MissCountsAsError", q.missCountsAsError);
    v.Int("BeginErrorCountAt", q.beginErrorCountAt);
    v.Bool("DisqualificationAt", q.disqualificationAt);
    v.Int("DisqualificationAtPoint", q.disqualificationAtPoint);
    Points(v, "PointsIncorrectQuizzer", q.pointsIncorrectQuizzerByValue, q.pointsIncorrectQuizzerValue,
           q.pointsIncorrectQuizzerByEquation, q.pointsIncorrectQuizzerEquation);
    Points(v, "PointsIncorrectTeam", q.pointsIncorrectTeamByValue, q.pointsIncorrectTeamValue,
           q.pointsIncorrectTeamByEquation, q.pointsIncorrectTeamEquation);
    Action(v, "ActionIfIncorrect2Team", q.actionIfIncorrect2Team, q.actionIfIncorrect2TeamTable);
    Action(v, "ActionIfIncorrect3Team", q.actionIfIncorrect3Team, q.actionIfIncorrect3TeamTable);
    Action(v, "ActionIfIncorrect4Team", q.actionIfIncorrect4Team, q.actionIfIncorrect4TeamTable);
}

template <class V> void VisitQuestionBonuses(V& v, TQuestions& q)
{
    v.Bool("TeamBonusAtNQuizzersCorrect", q.teamBonusAtNQuizzersCorrect);
    v.Int("TeamBonusAtNQuizzersCorrectPoint", q.teamBonusAtNQuizzersCorrectPoint);
    Points(v, "PointsTeamNCorrect", q.pointsTeamNCorrectByValue, q.pointsTeamNCorrectValue,
           q.pointsTeamNCorrectByEquation, q.pointsTeamNCorrectEquation);
    v.Bool("TeamDeductionNAt", q.teamDeductionNAt);
    v.Int("TeamDeductionNAtValue", q.teamDeductionNAtValue);
    Points(v, "PointsTeamDeductionN", q.pointsTeamDeductionNByValue, q.pointsTeamDeductionNValue,
           q.pointsTeamDeductionNByEquation, q.pointsTeamDeductionNEquation);
    v.Bool("TeamDeductionAfter", q.teamDeductionAfter);
    v.Int("TeamDeductionAfterPoint", q.teamDeductionAfterPoint);
    // These keys have always held the deduction from question N on, not the incorrect-response
    // team points (those are the "PointsIncorrectTeam" keys).
    Points(v, "PointsTeamIncorrect", q.pointsTeamDeductionByValue, q.pointsTeamDeductionValue,
           q.pointsTeamDeductionByEquation, q.pointsTeamDeductionEquation);
    v.Bool("QuizOutAt", q.quizoutAt);
    v.Int("QuizoutAtPoint", q.quizoutAtPoint);
    v.Int("QuizoutDuration", q.quizoutDuration);
    v.Bool("QuizoutBonusRequiresNoErrors", q.quizoutBonusRequiresNoErrors);
    v.Bool("QuizoutMayRemainInButNoTeamBonus", q.quizoutMayRemainInButNoTeamBonus);
    Points(v, "PointsQuizout", q.pointsQuizoutByValue, q.pointsQuizoutValue, q.pointsQuizoutByEquation,
           q.pointsQuizoutEquation);
}

template <class V> void VisitQuestionClocks(V& v, TQuestions& q)
{
    v.Bool("PrejumpTimed", q.prejumpTimed);
    v.Bool("PrejumpTimeByValue", q.prejumpTimeByValue);
    v.Bool("PrejumpTimeByList", q.prejumpTimeByList);
    v.Int("PrejumpTimeToAnswer", q.prejumpTimeToAnswer);
    Times(v, "PrejumpTimesToAnswer", q.prejumpTimesToAnswer);
    v.Bool("AnswerTimeByValue", q.answerTimeByValue);
    v.Bool("AnswerTimeByList", q.answerTimeByList);
    v.Int("TimeToAnswer", q.timeToAnswer);
    Times(v, "TimesToAnswer", q.timesToAnswer);
    v.Bool("TriggersNextQuestionNumber", q.triggersNextQuestionNumber);
    v.Bool("QuestionMayBeAppealed", q.questionMayBeAppealed);
}

template <class V> void VisitQuestion(V& v, TQuestions& q)
{
    VisitQuestionScoring(v, q);
    VisitQuestionBonuses(v, q);
    VisitQuestionClocks(v, q);
}

template <class V> void VisitFoul(V& v, TFouls& f)
{
    v.Str("Name", f.name);
    v.Bool("ConsequencesToQuizzer", f.consequencesToQuizzer);
    v.Bool("QuizzerErrorIsResult", f.quizzerErrorIsResult);
    v.Int("QuizzerErrorIsResultPoint", f.quizzerErrorIsResultPoint);
    Points(v, "QuizzerDeduction", f.quizzerDeductionByValue, f.quizzerDeductionValue, f.quizzerDeductionByEquation,
           f.quizzerDeductionEquation);
    v.Bool("QuizzerDisqualifiedForNQuestions", f.quizzerDisqualifiedForNQuestions);
    v.Int("QuizzerDisqualifiedForNQuestionsPoint", f.quizzerDisqualifiedForNQuestionsPoint);
    v.Bool("QuizzerDisqualifiedForMatch", f.quizzerDisqualifiedForMatch);
    v.Int("QuizzerDisqualifiedForMatchPoint", f.quizzerDisqualifiedForMatchPoint);
    v.Bool("ConsequencesToTeam", f.consequencesToTeam);
    v.Bool("TeamErrorIsResult", f.teamErrorIsResult);
    v.Int("TeamErrorIsResultPoint", f.teamErrorIsResultPoint);
    Points(v, "TeamDeduction", f.teamDeductionByValue, f.teamDeductionValue, f.teamDeductionByEquation,
           f.teamDeductionEquation);
    v.Bool("TeamDisqualifiedForNQuestions", f.teamDisqualifiedForNQuestions);
    v.Int("TeamDisqualifiedForNQuestionsPoint", f.teamDisqualifiedForNQuestionsPoint);
    v.Bool("TeamDisqualifiedForMatch", f.teamDisqualifiedForMatch);
    v.Int("TeamDisqualifiedForMatchPoint", f.teamDisqualifiedForMatchPoint);
}

template <class V> void VisitAppeal(V& v, TAppeals& a)
{
    v.Str("Name", a.name);
    v.Int("ActionIfAccepted", a.actionIfAccepted);
    v.Bool("ChallengeIsTimeLimited", a.challengeIsTimeLimited);
    v.Int("TimeToChallenge", a.timeToChallenge);
    v.Bool("RebuttalIsTimeLimited", a.rebuttalIsTimeLimited);
    v.Int("TimeToRebut", a.timeToRebut);
    v.Bool("ClockStops", a.clockStops);
    v.Bool("NthDenialCausesDeduction", a.nthDenialCausesDeduction);
    v.Int("NthDenialPoint", a.nthDenialPoint);
    v.Bool("DeductionForErroneousInfo", a.deductionForErroneousInfo);
    Points(v, "Deduction", a.deductionByValue, a.deductionValue, a.deductionByEquation, a.deductionEquation);
}

// Where a file's defaults differ from those of a cleared rule set.
TMatchControlRules LoadDefaultMatchControl()
{
    TMatchControlRules m;
    m.SeatingMaxActiveQuizzers = 5;
    m.SeatingType = stHandheld;
    m.SubsPermittedAtBreak = 1;
    m.TimeoutsDuration = 60;
    m.Timeouts3TeamAllowance = 1;
    m.Timeouts4TeamAllowance = 1;
    m.MatchDurationPeriodDuration = 120;
    m.MatchDurationOvertimeDuration = 120;
    return m;
}

QString NumberedSection(const char* group, qint32 n)
{
    return QLatin1String(group) + QString::number(n);
}

// Rule files travel between computers on drives and in crash bundles: a count beyond the ten
// slots reads as ten, and further sections are ignored.
qint32 ReadTypeCount(const TIniFile& ini, const char* key, qint32 most)
{
    return std::clamp(ini.ReadInteger(kRuleTypes, QLatin1String(key), 0), 0, most);
}

// A type index or action value that names no type of this set reads as "none".
void BoundIndex(qint32& value, qint32 limit)
{
    if (value < -1 || value >= limit)
        value = -1;
}

void BoundActions(TQuestions& q, qint32 types)
{
    const qint32 marker = types * MAX_QUESTION_OPTION_TYPES;
    for (qint32* action : {&q.actionIfCorrect2Team, &q.actionIfCorrect3Team, &q.actionIfCorrect4Team,
                           &q.actionIfIncorrect2Team, &q.actionIfIncorrect3Team, &q.actionIfIncorrect4Team})
        BoundIndex(*action, marker + 1);
    for (TQuestionActionTable* table :
         {&q.actionIfCorrect2TeamTable, &q.actionIfCorrect3TeamTable, &q.actionIfCorrect4TeamTable,
          &q.actionIfIncorrect2TeamTable, &q.actionIfIncorrect3TeamTable, &q.actionIfIncorrect4TeamTable})
        for (TQuestionActionTableRow& row : *table)
            BoundIndex(row.ActionIndex, marker);
}

void AddClocks(TSupportedClocks& clocks, bool byValue, qint32 value, const TTimesToAnswer& list)
{
    if (byValue)
        clocks.AddClockTime(value);
    else
        for (qint32 t : list)
            if (t != -1)
                clocks.AddClockTime(t);
}

// Every section header but the one on the first line gets one empty line before it.
QByteArray FormatINIBytes(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (i > 0 && line.startsWith('['))
            out += "\r\n";
        out += line + "\r\n";
    }
    return out;
}

} // namespace

void TRules::Load(const QString& rulesDoc)
{
    fLoadingRules = true;
    ClearRules();
    const TIniFile ini(rulesDoc);
    ReadGeneralSections(ini);
    fTotalQuestionTypes = ReadTypeCount(ini, "TotalQuestionTypes", MAX_QUESTION_TYPES);
    for (qint32 n = 1; n <= fTotalQuestionTypes; ++n)
        ReadQuestionType(ini, n);
    fTotalFoulTypes = ReadTypeCount(ini, "TotalFoulTypes", MAX_FOUL_TYPES);
    for (qint32 n = 1; n <= fTotalFoulTypes; ++n)
        ReadFoulType(ini, n);
    fTotalAppealTypes = ReadTypeCount(ini, "TotalAppealTypes", MAX_APPEAL_TYPES);
    for (qint32 n = 1; n <= fTotalAppealTypes; ++n)
        ReadAppealType(ini, n);
    BoundLoadedValues();
    RebuildSupportedClocks();
    ShowInEditor();
    fLoadingRules = false;
}

void TRules::ReadGeneralSections(const TIniFile& ini)
{
    TMatchControlRules m = LoadDefaultMatchControl();
    TKeyReader reader(ini);
    reader.Section(QStringLiteral("Certification"));
    reader.Bool("Official", m.RulesAreOfficial);
    reader.Bool("Certified", m.RulesAreCertified);
    VisitGeneral(reader, m);
    fMatchControl = m;
}

void TRules::ReadQuestionType(const TIniFile& ini, qint32 n)
{
    TQuestions& q = QuestionSlot(n - 1);
    q = TQuestions();
    q.name = QStringLiteral("NAME") + QString::number(n);
    TKeyReader reader(ini);
    reader.Section(NumberedSection("Question", n));
    VisitQuestion(reader, q);
    SetPromptEquation(n - 1);
}

void TRules::ReadFoulType(const TIniFile& ini, qint32 n)
{
    TFouls& f = FoulSlot(n - 1);
    f = TFouls();
    f.name = QStringLiteral("NAME") + QString::number(n);
    f.consequencesToTeam = true;
    TKeyReader reader(ini);
    reader.Section(NumberedSection("Foul", n));
    VisitFoul(reader, f);
}

void TRules::ReadAppealType(const TIniFile& ini, qint32 n)
{
    TAppeals& a = AppealSlot(n - 1);
    a = TAppeals();
    a.name = QStringLiteral("NAME") + QString::number(n);
    a.clockStops = false;
    a.nthDenialCausesDeduction = false;
    a.deductionEquation.clear();
    TKeyReader reader(ini);
    reader.Section(NumberedSection("Appeal", n));
    VisitAppeal(reader, a);
}

// The seating counts size the match's team and seat tables, and the type indexes pick slots, so
// what a file says is kept within what the set can hold.
void TRules::BoundLoadedValues()
{
    TMatchControlRules& m = fMatchControl;
    m.SeatingMaxTeamsInMatch = std::clamp(m.SeatingMaxTeamsInMatch, 2, MAX_TEAMS_SUPPORTED_BY_BOX);
    m.SeatingMaxQuizzersOnTeam = std::clamp(m.SeatingMaxQuizzersOnTeam, 1, MAX_QUIZZERS_ON_TEAM);
    m.SeatingMaxActiveQuizzers = std::clamp(m.SeatingMaxActiveQuizzers, 1, MAX_SEATS_PER_TEAM);
    for (qint32* first : {&m.FirstQuestion2Teams, &m.FirstQuestion3Teams, &m.FirstQuestion4Teams})
        BoundIndex(*first, fTotalQuestionTypes);
    for (qint32 t = 0; t < fTotalQuestionTypes; ++t)
        BoundActions(QuestionSlot(t), fTotalQuestionTypes);
}

void TRules::ShowInEditor()
{
    fEditor->RetrieveRulesGeneralData();
    fEditor->ClearRuleTabs(tgQuestions);
    if (fTotalQuestionTypes == 0)
        fEditor->RetrieveQuestionData(BLANK_RULE_SLOT);
    else {
        fEditor->RecreateRuleTabs(tgQuestions);
        fEditor->RecreateFirstQuestionCombos(fMatchControl.FirstQuestion2Teams, fMatchControl.FirstQuestion3Teams,
                                             fMatchControl.FirstQuestion4Teams);
        fEditor->UpdateQuestionActions(uqaInvalidateIndex);
        fEditor->RetrieveQuestionData(0);
    }
    fEditor->ClearRuleTabs(tgFouls);
    if (fTotalFoulTypes == 0)
        fEditor->RetrieveFoulData(BLANK_RULE_SLOT);
    else {
        fEditor->RecreateRuleTabs(tgFouls);
        fEditor->RetrieveFoulData(0);
    }
    fEditor->ClearRuleTabs(tgAppeals);
    if (fTotalAppealTypes == 0)
        fEditor->RetrieveAppealData(BLANK_RULE_SLOT);
    else {
        fEditor->RecreateRuleTabs(tgAppeals);
        fEditor->RetrieveAppealData(0);
    }
}

void TRules::RebuildSupportedClocks()
{
    const TMatchControlRules& m = fMatchControl;
    fSupportedClocks.Clear();
    fSupportedClocks.AddClockTime(m.TimeoutsDuration);
    fSupportedClocks.AddClockTime(m.JumpPeriodDuration);
    if (m.IntermissionHasOne)
        fSupportedClocks.AddClockTime(m.IntermissionDuration);
    for (qint32 i = 0; i < fTotalQuestionTypes; ++i) {
        const TQuestions& q = QuestionSlot(i);
        if (q.prejumpTimed)
            AddClocks(fSupportedClocks, q.prejumpTimeByValue, q.prejumpTimeToAnswer, q.prejumpTimesToAnswer);
        AddClocks(fSupportedClocks, q.answerTimeByValue, q.timeToAnswer, q.timesToAnswer);
    }
    for (qint32 i = 0; i < fTotalAppealTypes; ++i) {
        const TAppeals& a = AppealSlot(i);
        if (a.challengeIsTimeLimited)
            fSupportedClocks.AddClockTime(a.timeToChallenge);
        if (a.rebuttalIsTimeLimited)
            fSupportedClocks.AddClockTime(a.timeToRebut);
    }
}

bool TRules::Save(const QString& rulesDoc, bool saveCertification)
{
    fEditor->UpdateRulesGeneralData();
    // The whole file is built in memory and replaces the old one only once it is written whole.
    return WriteFileWhole(rulesDoc, FormatINIBytes(ToFileBytes(saveCertification)));
}

QByteArray TRules::ToFileBytes(bool saveCertification)
{
    TIniFile ini;
    TKeyWriter writer(ini);
    if (saveCertification) {
        writer.Section(QStringLiteral("Certification"));
        writer.Bool("Official", fMatchControl.RulesAreOfficial);
        writer.Bool("Certified", fMatchControl.RulesAreCertified);
    } else {
        // A set saved anywhere but the official folder is no longer the official one.
        fMatchControl.RulesAreOfficial = false;
        fMatchControl.RulesAreCertified = false;
    }
    VisitGeneral(writer, fMatchControl);
    ini.WriteInteger(kRuleTypes, QStringLiteral("TotalQuestionTypes"), fTotalQuestionTypes);
    for (qint32 i = 0; i < fTotalQuestionTypes; ++i) {
        writer.Section(NumberedSection("Question", i + 1));
        VisitQuestion(writer, QuestionSlot(i));
        SetPromptEquation(i);
    }
    ini.WriteInteger(kRuleTypes, QStringLiteral("TotalFoulTypes"), fTotalFoulTypes);
    for (qint32 i = 0; i < fTotalFoulTypes; ++i) {
        writer.Section(NumberedSection("Foul", i + 1));
        VisitFoul(writer, FoulSlot(i));
    }
    ini.WriteInteger(kRuleTypes, QStringLiteral("TotalAppealTypes"), fTotalAppealTypes);
    for (qint32 i = 0; i < fTotalAppealTypes; ++i) {
        writer.Section(NumberedSection("Appeal", i + 1));
        VisitAppeal(writer, AppealSlot(i));
    }
    return ini.ToBytes();
}

bool TRules::FormatINIFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    return WriteFileWhole(path, FormatINIBytes(bytes));
}
