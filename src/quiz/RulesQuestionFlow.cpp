#include "quiz/Rules.h"
#include <algorithm>

namespace {

struct TActionChoice
{
    qint32 action;
    const TQuestionActionTable& table;
};

TActionChoice ActionFor(const TQuestions& q, bool isCorrect, qint32 teams)
{
    switch (teams) {
    case 2:
        return isCorrect ? TActionChoice{q.actionIfCorrect2Team, q.actionIfCorrect2TeamTable}
                         : TActionChoice{q.actionIfIncorrect2Team, q.actionIfIncorrect2TeamTable};
    case 3:
        return isCorrect ? TActionChoice{q.actionIfCorrect3Team, q.actionIfCorrect3TeamTable}
                         : TActionChoice{q.actionIfIncorrect3Team, q.actionIfIncorrect3TeamTable};
    default:
        return isCorrect ? TActionChoice{q.actionIfCorrect4Team, q.actionIfCorrect4TeamTable}
                         : TActionChoice{q.actionIfIncorrect4Team, q.actionIfIncorrect4TeamTable};
    }
}

bool IsMatchTeamCount(qint32 teams)
{
    return teams >= 2 && teams <= 4;
}

// A hand-edited file can hold any number; one that names no real type and option is no action,
// so that the next question never reads past the question types.
qint32 SoundAction(qint32 action, qint32 tableMarker)
{
    return action < NO_ACTION || action >= tableMarker ? NO_ACTION : action;
}

// Row 1 holds from the start; each later row takes over from question QuestionPlus on, and the
// first row without an action ends the table.
qint32 ActionFromTable(const TQuestionActionTable& table, qint32 comingQuestion, qint32 tableMarker)
{
    qint32 action = SoundAction(table[0].ActionIndex, tableMarker);
    for (int row = 1; row < TABLE_QUESTION_ACTION_ROWS; ++row) {
        const qint32 rowAction = SoundAction(table[row].ActionIndex, tableMarker);
        if (table[row].QuestionPlus > comingQuestion || rowAction == NO_ACTION)
            break;
        action = rowAction;
    }
    return action;
}

TQuestionNumberABC NextLetter(TQuestionNumberABC abc)
{
    // Three letters are all the numbering has; further steps on one number stay at C.
    return abc >= qnABCIsC ? qnABCIsC : static_cast<TQuestionNumberABC>(abc + 1);
}

} // namespace

void TRules::ResetToBeginningOfMatch(qint32 teamsInMatch)
{
    fTeamsInMatch = teamsInMatch;
    fCurrentQuestionNumber = 1;
    fCurrentQuestionABC = qnABCIsNormal;
    fMatchIsDone = false;
    if (IsMatchTeamCount(teamsInMatch))
        fCurrentQuestionIndex = FirstQuestionIndex();
    fCurrentQuestionFor = qfAll;
    // The last question of the previous match may have gone to the opposing quizzers; the first
    // question of a new one is always jumped for.
    fCompeteForJump = true;
}

qint32 TRules::FirstQuestionIndex() const
{
    switch (fTeamsInMatch) {
    case 2: return fMatchControl.FirstQuestion2Teams;
    case 3: return fMatchControl.FirstQuestion3Teams;
    case 4: return fMatchControl.FirstQuestion4Teams;
    default: return 0;
    }
}

QString TRules::CurrentQuestionName() const
{
    return CurrentQuestion().name;
}

QString TRules::CurrentQuestionStr() const
{
    const qint32 letter = std::min<qint32>(fCurrentQuestionABC, qnABCIsC);
    return QString::number(fCurrentQuestionNumber) + QLatin1String(QUESTION_NUMBER_ABC[letter]);
}

qint32 TRules::ActionInForce(bool isCorrect) const
{
    if (!IsMatchTeamCount(fTeamsInMatch))
        return 0;
    const TActionChoice choice = ActionFor(CurrentQuestion(), isCorrect, fTeamsInMatch);
    const qint32 marker = ActionTableMarker();
    if (choice.action < marker)
        return SoundAction(choice.action, marker);
    return ActionFromTable(choice.table, fCurrentQuestionNumber + 1, marker);
}

bool TRules::ActionForCorrectIncorrect(bool isCorrect, qint32 option) const
{
    // NO_ACTION leaves -1 here (the remainder keeps the sign), which matches no option.
    return ActionInForce(isCorrect) % MAX_QUESTION_OPTION_TYPES == option;
}

qint32 TRules::ExtractQuestionIndexFromAction(TQuestionAnswerStatus answerStatus) const
{
    if (!IsMatchTeamCount(fTeamsInMatch))
        return 0;
    if (answerStatus == qasNoAttempt)
        return FirstQuestionIndex();
    return ActionInForce(answerStatus == qasCorrect) / MAX_QUESTION_OPTION_TYPES;
}

void TRules::AdvanceToNextQuestion(TQuestionAnswerStatus answerStatus)
{
    // Decided by the question just played, before its type gives way to the next one.
    fCompeteForJump = answerStatus == qasIncorrect ? !OnErrorGiveQuestionToOpposingQuizzers()
                                                   : !OnCorrectGiveQuestionToOpposingQuizzers();
    const qint32 newIndex = ExtractQuestionIndexFromAction(answerStatus);
    fCurrentQuestionIndex = newIndex;
    MoveToNextQuestionNumber(newIndex);
}

void TRules::MoveToNextQuestionNumber(qint32 newIndex)
{
    const bool triggers = QuestionSlot(newIndex).triggersNextQuestionNumber;
    if (!fMatchControl.ABNumberingUse) {
        if (triggers)
            ++fCurrentQuestionNumber;
        return;
    }
    const bool lettered = !triggers || (fCurrentQuestionNumber >= GetGeneralQuestionABNumberingBegins() &&
                                        newIndex != FirstQuestionIndex());
    if (lettered) {
        fCurrentQuestionABC = NextLetter(fCurrentQuestionABC);
    } else {
        ++fCurrentQuestionNumber;
        fCurrentQuestionABC = qnABCIsNormal;
    }
}

void TRules::SetCurrentPeriod(qint32 value)
{
    fCurrentPeriod = value;
    fCurrentPeriodState = value > fMatchControl.MatchDurationNumberOfPeriods ? psOvertime : psPeriod;
}

QString TRules::GetCurrentPeriodStr() const
{
    switch (fCurrentPeriodState) {
    case psPeriod: return QStringLiteral("P") + QString::number(fCurrentPeriod);
    case psOvertime: return QStringLiteral("OT");
    default: return QString();
    }
}
