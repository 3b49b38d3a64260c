#include "common/PelloraError.h"
#include "quiz/QuizScript.h"
#include "quiz/Rules.h"
#include <QStringList>

namespace {
const QString kNoQuestionTypes =
    QStringLiteral("In the \"Questions\" tab, you must create at least one question type.");
const QString kFirstQuestionMissing =
    QStringLiteral("In the \"Questions\" tab, you must select the first question of the match for %1 teams.");
const QString kTooManyTeams =
    QStringLiteral("This rule set allows at most %1 teams in a match; it cannot be used for a match of %2 teams.");
const QString kActionHead = QStringLiteral("In the \"Questions\" tab, the \"");
const QString kFourTeamCorrectHead = QStringLiteral("In the \"Questions\" tab, \""); // this one has always lacked "the"
const char* const kCorrectTails[] = {"\" question type needs a two-team action for a correct response.",
                                     "\" question type needs a three-team action for a correct response.",
                                     "\" question type needs a four-team action for a correct response."};
const char* const kIncorrectTails[] = {"\" question type needs a two-team action for an incorrect response.",
                                       "\" question type needs a three-team action for an incorrect response.",
                                       "\" question type needs a four-team action for an incorrect response."};

// The k-team action of a question type after a correct or an incorrect response, with its table.
struct TTeamAction
{
    qint32 action;
    const TQuestionActionTable& table;
};

TTeamAction ActionOf(const TQuestions& q, bool correct, qint32 teams)
{
    switch (teams) {
    case 2:
        return correct ? TTeamAction{q.actionIfCorrect2Team, q.actionIfCorrect2TeamTable}
                       : TTeamAction{q.actionIfIncorrect2Team, q.actionIfIncorrect2TeamTable};
    case 3:
        return correct ? TTeamAction{q.actionIfCorrect3Team, q.actionIfCorrect3TeamTable}
                       : TTeamAction{q.actionIfIncorrect3Team, q.actionIfIncorrect3TeamTable};
    default:
        return correct ? TTeamAction{q.actionIfCorrect4Team, q.actionIfCorrect4TeamTable}
                       : TTeamAction{q.actionIfIncorrect4Team, q.actionIfIncorrect4TeamTable};
    }
}

qint32 FirstQuestionOf(const TMatchControlRules& m, qint32 teams)
{
    return teams == 2 ? m.FirstQuestion2Teams : teams == 3 ? m.FirstQuestion3Teams : m.FirstQuestion4Teams;
}

bool LeadsTo(qint32 action, qint32 type)
{
    return action >= 0 && action / MAX_QUESTION_OPTION_TYPES == type;
}

// An action must name one of the types, or be the table marker with every row naming one of the
// types or nothing. Anything else would send the match to a slot that holds no type.
bool ActionIsValid(const TTeamAction& a, qint32 types)
{
    const qint32 marker = types * MAX_QUESTION_OPTION_TYPES;
    if (a.action >= 0 && a.action < marker)
        return true;
    if (a.action != marker)
        return false;
    for (const TQuestionActionTableRow& row : a.table)
        if (row.ActionIndex != NO_ACTION && (row.ActionIndex < 0 || row.ActionIndex >= marker))
            return false;
    return true;
}

const QString kEquationFault =
    QStringLiteral("In the \"%1\" tab, the \"%2\" %3 type's equation \"%4\" cannot be evaluated: %5");

// An equation is used where its value is not given as a number; each one that the evaluator
// would refuse in the middle of a match is reported here, before one starts.
void CheckEquation(QStringList& messages, bool byValue, const QString& equation, const char* tab,
                   const QString& typeName, const char* kind)
{
    if (byValue)
        return;
    try {
        TQuizScript::CheckQuizScript(equation);
    } catch (const EPelloraError& e) {
        messages << kEquationFault.arg(QLatin1String(tab), typeName, QLatin1String(kind), equation, e.Message());
    }
}

void CheckQuestionEquations(QStringList& messages, const TQuestions& q)
{
    const auto check = [&](bool byValue, const QString& equation) {
        CheckEquation(messages, byValue, equation, "Questions", q.name, "question");
    };
    check(q.pointsCorrectQuizzerByValue, q.pointsCorrectQuizzerEquation);
    check(q.pointsCorrectTeamByValue, q.pointsCorrectTeamEquation);
    check(q.pointsIncorrectQuizzerByValue, q.pointsIncorrectQuizzerEquation);
    check(q.pointsIncorrectTeamByValue, q.pointsIncorrectTeamEquation);
    check(q.pointsTeamNCorrectByValue, q.pointsTeamNCorrectEquation);
    check(q.pointsTeamDeductionNByValue, q.pointsTeamDeductionNEquation);
    check(q.pointsTeamDeductionByValue, q.pointsTeamDeductionEquation);
    check(q.pointsQuizoutByValue, q.pointsQuizoutEquation);
}

// A side whose consequences are off never asks for its deduction.
void CheckFoulEquations(QStringList& messages, const TFouls& f)
{
    if (f.consequencesToQuizzer)
        CheckEquation(messages, f.quizzerDeductionByValue, f.quizzerDeductionEquation, "Fouls", f.name, "foul");
    if (f.consequencesToTeam)
        CheckEquation(messages, f.teamDeductionByValue, f.teamDeductionEquation, "Fouls", f.name, "foul");
}
} // namespace

bool TRules::QuestionTypeUsed(qint32 type, qint32 teams) const
{
    if (teams < 2 || teams > 4)
        return false;
    if (FirstQuestionOf(fMatchControl, teams) == type)
        return true;
    for (qint32 u = 0; u < fTotalQuestionTypes; ++u) {
        const TQuestions& q = QuestionSlot(u);
        for (bool correct : {true, false}) {
            const TTeamAction a = ActionOf(q, correct, teams);
            if (LeadsTo(a.action, type))
                return true;
            for (const TQuestionActionTableRow& row : a.table)
                if (LeadsTo(row.ActionIndex, type))
                    return true;
        }
    }
    return false;
}

QString TRules::MissingActionMessage(qint32 teams) const
{
    for (qint32 t = 0; t < fTotalQuestionTypes; ++t) {
        if (!QuestionTypeUsed(t, teams))
            continue;
        const TQuestions& q = QuestionSlot(t);
        if (!ActionIsValid(ActionOf(q, true, teams), fTotalQuestionTypes))
            return (teams == 4 ? kFourTeamCorrectHead : kActionHead) + q.name + QLatin1String(kCorrectTails[teams - 2]);
        if (!ActionIsValid(ActionOf(q, false, teams), fTotalQuestionTypes))
            return kActionHead + q.name + QLatin1String(kIncorrectTails[teams - 2]);
    }
    return QString();
}

void TRules::EquationMessages(QStringList& messages) const
{
    for (qint32 t = 0; t < fTotalQuestionTypes; ++t)
        CheckQuestionEquations(messages, QuestionSlot(t));
    for (qint32 t = 0; t < fTotalFoulTypes; ++t)
        CheckFoulEquations(messages, FoulSlot(t));
    for (qint32 t = 0; t < fTotalAppealTypes; ++t) {
        const TAppeals& a = AppealSlot(t);
        CheckEquation(messages, a.deductionByValue, a.deductionEquation, "Appeals & Challenges", a.name, "appeal");
    }
}

QString TRules::ErrorsInRuleSet() const
{
    const qint32 types = fTotalQuestionTypes;
    const qint32 maxTeams = fMatchControl.SeatingMaxTeamsInMatch;
    QStringList messages;
    if (types == 0)
        messages << kNoQuestionTypes;
    else {
        for (qint32 k = 2; k <= 4; ++k) {
            const qint32 first = FirstQuestionOf(fMatchControl, k);
            if (maxTeams >= k && (first < 0 || first >= types))
                messages << kFirstQuestionMissing.arg(k);
        }
        for (qint32 k = 2; k <= 4; ++k)
            if (maxTeams >= k)
                if (const QString message = MissingActionMessage(k); !message.isEmpty())
                    messages << message;
    }
    EquationMessages(messages);
    // Items are separated by two bare carriage returns, as the message box has always shown them.
    return messages.join(QStringLiteral("\r\r"));
}

QString TRules::ErrorsInRuleSetForMatch(qint32 teams) const
{
    const qint32 maxTeams = fMatchControl.SeatingMaxTeamsInMatch;
    if (teams < 1 || teams > maxTeams) // a one-team match plays by the two-team rules
        return kTooManyTeams.arg(maxTeams).arg(teams);
    return ErrorsInRuleSet();
}
