#include "common/AnsiText.h"
#include "common/SaveFile.h"
#include "platform/Dialogs.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"
#include <QSaveFile>
#include <array>
#include <limits>

// The review page's lists and the exported summary are the same lines: on screen each column
// starts at a pixel position tag and the line carries its colour and strike-through as tags of the
// list's small HTML dialect; in the file every tag becomes a tab or nothing, so the summary opens
// as columns in a spreadsheet.
namespace {
constexpr qint32 NO_SCORE = std::numeric_limits<qint32>::max();
using TScores = std::array<qint32, MAX_TEAMS_SUPPORTED_BY_BOX>;

constexpr const char* NUMBER_COLUMN = "<IND x=\"000\">";
constexpr const char* EVENT_COLUMN = "<IND x=\"050\">";
constexpr const char* RESULT_COLUMN = "<IND x=\"150\">";
constexpr const char* TEAM_COLUMN = "<IND x=\"280\">";
constexpr const char* QUIZZER_COLUMN = "<IND x=\"450\">";
constexpr std::array<const char*, MAX_TEAMS_SUPPORTED_BY_BOX> SCORE_COLUMNS = {"<IND x=\"600\">", "<IND x=\"635\">",
                                                                               "<IND x=\"670\">", "<IND x=\"705\">"};
constexpr const char* CLOCK_COLUMN = "<IND x=\"760\">";

// What one line says, before it is laid out.
struct TLineTexts
{
    QString questionNumber;
    QString event;
    QString result;
    QString team;
    QString quizzer;
    QString clock;
    TScores scores{NO_SCORE, NO_SCORE, NO_SCORE, NO_SCORE};
};

// The pairs come from the engine or from a file: an ID that names no team or quizzer of the event
// reads as nobody rather than stopping the whole list.
const TQuizzer* QuizzerOf(const TScoresheetEvent& event, qint32 teamID, qint32 quizzerID)
{
    if (teamID <= 0 || quizzerID <= 0 || quizzerID > MAX_QUIZZERS_ON_TEAM || !event.HasTeam(teamID))
        return nullptr;
    return &event.GetQuizzer(teamID, quizzerID);
}

// Without a rule set (a sheet made before one is loaded) the lines carry no type names.
QString QuestionName(qint32 index)
{
    return gRules ? gRules->GetQuestionName(index) : QString();
}

QString FoulName(qint32 index)
{
    return gRules ? gRules->GetFoulSet(index).name : QString();
}

QString AppealName(qint32 index)
{
    return gRules ? gRules->GetAppealSet(index).name : QString();
}

bool RegulatedByPeriods()
{
    return gRules && gRules->generalMatchRegulatedByPeriods();
}

QString AppealResult(TRulings ruling)
{
    switch (ruling) {
    case rulingAccepted: return QStringLiteral("Accepted");
    case rulingDenied: return QStringLiteral("Denied");
    case rulingAcceptedWithErroneousInformation: return QStringLiteral("Accepted/Erroneous");
    case rulingDeniedWithErroneousInformation: return QStringLiteral("Denied/Erroneous");
    default: return QString();
    }
}

// Timeouts, substitutions, outs and swaps change no score, so their lines leave the columns out.
bool ShowsScores(TScoresheetEventType type)
{
    switch (type) {
    case seTimeout:
    case seSubIn:
    case seSubOut:
    case seQuizOut:
    case seErrorOut:
    case seSwapTeams: return false;
    default: return true;
    }
}

QString EventText(const TScoresheetEvent& event)
{
    switch (event.GetEventType()) {
    case seNoEvent: return QStringLiteral("No Event");
    case seMatchStart: return QStringLiteral("Match Start");
    case sePeriodComplete: return QStringLiteral("Period Complete");
    case seOvertimeComplete: return QStringLiteral("Overtime Complete");
    case seMatchComplete: return QStringLiteral("Match Complete");
    case seQuestionAttempt:
    case seQuestionNoAttempt: return QuestionName(event.GetCurQ().index);
    case seTimeout: return QStringLiteral("Timeout");
    case seSubIn: return QStringLiteral("Sub In");
    case seSubOut: return QStringLiteral("Sub Out");
    case seFoul:
    case seTeamFoul: return FoulName(event.GetFoulIndex());
    case seQuizOut: return QStringLiteral("Quiz-out");
    case seErrorOut: return QStringLiteral("Error-out");
    case seTeamError: return QStringLiteral("Team Error");
    case seAppeal: return AppealName(event.GetAppealIndex());
    case seSwapTeams: return QStringLiteral("Swap Teams");
    }
    return QString();
}

QString ResultText(const TScoresheetEvent& event, qint32 teamID, qint32 quizzerID)
{
    switch (event.GetEventType()) {
    case seQuestionAttempt: {
        const TQuizzer* quizzer = QuizzerOf(event, teamID, quizzerID);
        const bool correct = quizzer && quizzer->GetRuling() == erCorrect;
        return correct ? QStringLiteral("Correct") : QStringLiteral("Incorrect");
    }
    case seQuestionNoAttempt: return QStringLiteral("No attempt");
    case seTimeout: return teamID == 0 ? QStringLiteral("Called by OFFICIAL") : QString();
    case seAppeal:
        return teamID > 0 && event.HasTeam(teamID) ? AppealResult(event.GetTeam(teamID).GetRuling()) : QString();
    default: return QString();
    }
}

// Lays out the lines for the screen (toFile false) or for the summary file (toFile true).
class TEventLineFormatter
{
public:
    TEventLineFormatter(const TScoresheet& sheet, bool toFile) : fSheet(sheet), fToFile(toFile) {}

    QString FormattedEventHeader() const;
    // firstLine: the line of the event's first pair (or of an event without pairs).
    QString FormattedEvent(qint32 eventNum, qint32 teamID, qint32 quizzerID, bool firstLine = true) const;

private:
    QString Tab(const char* tabStr) const { return fToFile ? QStringLiteral("\t") : QLatin1String(tabStr); }
    QString HTML(const char* htmlStr) const { return fToFile ? QString() : QLatin1String(htmlStr); }
    QString Struck(const QString& text, bool nullified) const;
    QString FormattedTeamName(qint32 id) const;
    QString HeaderColumn(const char* tabStr, const QString& caption) const;
    TScores SetScores(qint32 eventNum) const;
    QString QuestionNumberText(qint32 eventNum, bool firstLine) const;
    void SetEventTexts(const TScoresheetEvent& event, qint32 teamID, qint32 quizzerID, TLineTexts& texts) const;
    QString FormattedString(bool lastEvent, const TLineTexts& texts, bool oddQuestion, bool nullified) const;

    const TScoresheet& fSheet;
    bool fToFile;
};

QString TEventLineFormatter::Struck(const QString& text, bool nullified) const
{
    return nullified ? HTML("<S>") + text + HTML("</S>") : text;
}

QString TEventLineFormatter::FormattedTeamName(qint32 id) const
{
    const TScoresheetEvent& newest = fSheet.LastEvent();
    const QString name = id <= fSheet.GetTotalTeams() && newest.HasTeam(id) ? newest.GetTeam(id).GetName() : QString();
    return QStringLiteral("   ") + name.left(1);
}

QString TEventLineFormatter::HeaderColumn(const char* tabStr, const QString& caption) const
{
    return Tab(tabStr) + HTML("<B>") + caption + HTML("</B>");
}

QString TEventLineFormatter::FormattedEventHeader() const
{
    QString line = HTML("<BODY bgcolor=\"clGray\">");
    line += HeaderColumn(NUMBER_COLUMN, QStringLiteral("NUM"));
    line += HeaderColumn(EVENT_COLUMN, QStringLiteral("EVENT"));
    line += HeaderColumn(RESULT_COLUMN, QStringLiteral("RESULT"));
    line += HeaderColumn(TEAM_COLUMN, QStringLiteral("TEAM"));
    line += HeaderColumn(QUIZZER_COLUMN, QStringLiteral("QUIZZER"));
    // Team 1 always has its column, even before the match has its teams.
    const qint32 teams = qMax(1, fSheet.GetTotalTeams());
    for (qint32 k = 1; k <= teams; ++k)
        line += HeaderColumn(SCORE_COLUMNS[size_t(k - 1)], FormattedTeamName(k));
    if (RegulatedByPeriods())
        line += HeaderColumn(CLOCK_COLUMN, QStringLiteral("CLOCK"));
    return line + HTML("</BODY>");
}

TScores TEventLineFormatter::SetScores(qint32 eventNum) const
{
    TScores scores{NO_SCORE, NO_SCORE, NO_SCORE, NO_SCORE};
    const TScoresheetEvent& event = fSheet.GetEvent(eventNum);
    if (event.GetNullified())
        return scores;
    for (qint32 k = 1; k <= fSheet.GetTotalTeams(); ++k)
        if (event.HasTeam(k))
            scores[size_t(k - 1)] = event.GetTeam(k).GetScore();
    return scores;
}

// The number shows once, on the first line of each question: a question ruled on several quizzers
// in one event, or by several jumpers in turn, shows it on the first line only. A timeout, foul or
// substitution before the question carries its number too, so the question is looked for among
// the question events only.
QString TEventLineFormatter::QuestionNumberText(qint32 eventNum, bool firstLine) const
{
    const TScoresheetEvent& event = fSheet.GetEvent(eventNum);
    if (!firstLine || !IsQuestionEvent(event.GetEventType()))
        return QString();
    const TQuestionNumberInfo q = event.GetCurQ();
    for (qint32 i = eventNum - 1; i >= 1; --i) {
        const TScoresheetEvent& earlier = fSheet.GetEvent(i);
        if (!IsQuestionEvent(earlier.GetEventType()))
            continue;
        if (earlier.GetCurQ().number == q.number)
            return QString();
        break;
    }
    const size_t letter = size_t(q.ABC) < QUESTION_NUMBER_ABC.size() ? size_t(q.ABC) : 0;
    return QStringLiteral("%1").arg(q.number, 2) + QLatin1String(QUESTION_NUMBER_ABC[letter]);
}

void TEventLineFormatter::SetEventTexts(const TScoresheetEvent& event, qint32 teamID, qint32 quizzerID,
                                        TLineTexts& texts) const
{
    texts.event = EventText(event);
    texts.result = ResultText(event, teamID, quizzerID);
    if (!ShowsScores(event.GetEventType()))
        texts.scores = {NO_SCORE, NO_SCORE, NO_SCORE, NO_SCORE};
}

QString TEventLineFormatter::FormattedEvent(qint32 eventNum, qint32 teamID, qint32 quizzerID, bool firstLine) const
{
    const TScoresheetEvent& event = fSheet.GetEvent(eventNum);
    TLineTexts texts;
    texts.questionNumber = QuestionNumberText(eventNum, firstLine);
    texts.scores = SetScores(eventNum);
    SetEventTexts(event, teamID, quizzerID, texts);
    // Names come from the newest event, so a corrected name shows on every line.
    const TScoresheetEvent& newest = fSheet.LastEvent();
    if (teamID > 0 && newest.HasTeam(teamID))
        texts.team = newest.GetTeam(teamID).GetName();
    if (const TQuizzer* quizzer = QuizzerOf(newest, teamID, quizzerID))
        texts.quizzer = quizzer->GetFullName();
    if (RegulatedByPeriods()) {
        const TPeriodInfo period = event.GetPeriod();
        texts.clock = QStringLiteral("%1:%2")
                          .arg(period.minutes, 2, 10, QLatin1Char('0'))
                          .arg(period.seconds, 2, 10, QLatin1Char('0'));
    }
    const bool lastEvent = eventNum == fSheet.GetTotalEvents();
    return FormattedString(lastEvent, texts, event.GetCurQ().number % 2 == 1, event.GetNullified());
}

QString TEventLineFormatter::FormattedString(bool lastEvent, const TLineTexts& texts, bool oddQuestion,
                                             bool nullified) const
{
    // Neighbouring questions alternate in shade so that the lines of one question read together.
    QString line = lastEvent     ? HTML("<BODY bgcolor=\"clHighlight\">")
                   : oddQuestion ? HTML("<BODY bgcolor=\"clInactiveCaption\">")
                                 : HTML("<BODY bgcolor=\"clInactiveBorder\">");
    line += Tab(NUMBER_COLUMN) + texts.questionNumber;
    line += Tab(EVENT_COLUMN) + Struck(texts.event, nullified);
    line += Tab(RESULT_COLUMN) + Struck(texts.result, nullified);
    line += Tab(TEAM_COLUMN) + Struck(texts.team, nullified);
    line += Tab(QUIZZER_COLUMN) + Struck(texts.quizzer, nullified);
    for (size_t k = 0; k < texts.scores.size(); ++k)
        if (texts.scores[k] != NO_SCORE)
            line += Tab(SCORE_COLUMNS[k]) + QStringLiteral("%1").arg(texts.scores[k], 4);
    return line + Tab(CLOCK_COLUMN) + texts.clock + HTML("</BODY>");
}

// The whole summary is encoded at once, so the file has one code page throughout: the Windows one
// when every name fits, else UTF-8 rather than question marks in place of names.
bool WriteSummary(const QString& fileName, const QStringList& lines, QString& error)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    const QByteArray bytes = AnsiText::Encode1252OrUtf8(text);
    return WriteFileWhole(fileName, bytes, &error);
}
} // namespace

bool TScoresheet::UpdateEventsListBox(const QString& saveFile)
{
    const bool toFile = !saveFile.isEmpty();
    const TEventLineFormatter formatter(*this, toFile);
    QStringList lines;
    if (toFile)
        lines.append(formatter.FormattedEventHeader());
    for (qint32 i = 0; i <= GetTotalEvents(); ++i) {
        const TSeatedTeamQuizzerPair& pairs = GetEvent(i).GetSeatedTQ();
        if (pairs.GetTotalPairs() == 0)
            lines.append(formatter.FormattedEvent(i, -1, -1));
        for (int j = 1; j <= pairs.GetTotalPairs(); ++j)
            lines.append(formatter.FormattedEvent(i, pairs.GetEventTeamID(j), pairs.GetEventQuizzerID(j), j == 1));
    }
    if (!toFile) {
        ScoresheetHooks().FillEventLists(formatter.FormattedEventHeader(), lines);
        return true;
    }
    QString error;
    if (WriteSummary(saveFile, lines, error))
        return true;
    // The operator asked for the file and must not think it was written; an earlier file of that
    // name is left as it was.
    TDialogs::Warning(QStringLiteral("Export Summary"),
                      QStringLiteral("The event summary could not be saved to \"%1\".\n%2").arg(saveFile, error));
    return false;
}
