#pragma once
#include "quiz/Appeals.h"
#include "quiz/Fouls.h"
#include "quiz/MatchControlRules.h"
#include "quiz/Questions.h"
#include "quiz/RulesConstants.h"
#include "quiz/SupportedClocks.h"
#include <QString>
#include <QStringList>
#include <array>

class TIniFile;
class TPromptValueSource;
class TQuizScriptVariables;
class TRulesEditorBinding;

// The rule set in force and the match's question and period position. One object lives for the
// whole run (gRules). Its parts are spread over files by concern: the records and their defaults
// here and in Rules.cpp, validation in RulesValidation.cpp, the ".rules" file in RulesFile.cpp.
class TRules
{
public:
    TRules();

    // --- model (Rules.cpp) ---
    void ClearRules();                    // every record to its defaults; the match position stays
    void SetPromptEquation(qint32 index); // recomputes promptEquation of question type index

    // Slots 0..9 hold the types in tab order, slot 10 is the blank type; any other index raises
    // EPelloraError.
    TQuestions& QuestionSlot(qint32 index);
    const TQuestions& QuestionSlot(qint32 index) const;
    TFouls& FoulSlot(qint32 index);
    const TFouls& FoulSlot(qint32 index) const;
    TAppeals& AppealSlot(qint32 index);
    const TAppeals& AppealSlot(qint32 index) const;
    TMatchControlRules& MatchControl() { return fMatchControl; }
    const TMatchControlRules& MatchControl() const { return fMatchControl; }

    // The editor sets the counts from its tab counts; they are kept within the ten slots.
    void SetTotalQuestionTypes(qint32 count);
    void SetTotalFoulTypes(qint32 count);
    void SetTotalAppealTypes(qint32 count);

    // --- validation (RulesValidation.cpp) ---
    QString ErrorsInRuleSet() const; // empty when the set can run a match
    // Empty when the set can run a match of that many teams; the engine asks before it sets one
    // up, since a set that allows fewer teams leaves their first question unchecked.
    QString ErrorsInRuleSetForMatch(qint32 teams) const;
    bool RuleSetIsGood() const { return ErrorsInRuleSet().isEmpty(); }
    bool QuestionTypeUsed(qint32 type, qint32 teams) const;

    // --- rule set file (RulesFile.cpp) ---
    void Load(const QString& rulesDoc);                         // never fails: what is missing reads as defaults
    bool Save(const QString& rulesDoc, bool saveCertification); // false when the file could not be written
    static bool FormatINIFile(const QString& path);             // an empty line before every later section
    // The clock durations the set uses, from the records as they now stand (a load does this too).
    void RebuildSupportedClocks();

    // --- editor binding ---
    void SetEditorBinding(TRulesEditorBinding* editor); // nullptr: no editor
    // The editor raises the flag while it fills its controls, so its change handlers copy nothing back.
    void SetLoadingRules(bool loading) { fLoadingRules = loading; }

    // --- question flow and rule queries: their own file, beside these ---

    // Question flow (RulesQuestionFlow.cpp). An action value is type * 6 + option, NO_ACTION, or
    // 6 * questionTotalTypes() for the type's action table.
    void ResetToBeginningOfMatch(qint32 teamsInMatch);
    qint32 FirstQuestionIndex() const;
    QString CurrentQuestionName() const;
    QString CurrentQuestionStr() const; // "12", "12A"
    void AdvanceToNextQuestion(TQuestionAnswerStatus answerStatus);
    // The type of the next question; AdvanceToNextQuestion makes it the current one.
    qint32 ExtractQuestionIndexFromAction(TQuestionAnswerStatus answerStatus) const;
    // The action that follows the current question type for fTeamsInMatch teams: a value below
    // the table marker, or NO_ACTION.
    qint32 ActionInForce(bool isCorrect) const;
    bool ActionForCorrectIncorrect(bool isCorrect, qint32 option) const;
    bool OnCorrectGiveQuestionToAll() const { return ActionForCorrectIncorrect(true, QUESTION_OPTION_ALL); }
    bool OnCorrectGiveQuestionToOpposingQuizzers() const
    {
        return ActionForCorrectIncorrect(true, QUESTION_OPTION_OPPOSING_QUIZZERS);
    }
    bool OnCorrectGiveQuestionToOpposingTeams() const
    {
        return ActionForCorrectIncorrect(true, QUESTION_OPTION_OPPOSING_TEAMS);
    }
    bool OnCorrectGiveQuestionToQuizzer() const { return ActionForCorrectIncorrect(true, QUESTION_OPTION_QUIZZER); }
    bool OnCorrectGiveQuestionToTeam() const { return ActionForCorrectIncorrect(true, QUESTION_OPTION_TEAM); }
    bool OnCorrectPrejumpGiveQuestionToOpposingTeams() const
    {
        return ActionForCorrectIncorrect(true, QUESTION_OPTION_PREJUMP_MISS);
    }
    bool OnErrorGiveQuestionToAll() const { return ActionForCorrectIncorrect(false, QUESTION_OPTION_ALL); }
    bool OnErrorGiveQuestionToOpposingQuizzers() const
    {
        return ActionForCorrectIncorrect(false, QUESTION_OPTION_OPPOSING_QUIZZERS);
    }
    bool OnErrorGiveQuestionToOpposingTeams() const
    {
        return ActionForCorrectIncorrect(false, QUESTION_OPTION_OPPOSING_TEAMS);
    }
    bool OnErrorGiveQuestionToQuizzer() const { return ActionForCorrectIncorrect(false, QUESTION_OPTION_QUIZZER); }
    bool OnErrorGiveQuestionToTeam() const { return ActionForCorrectIncorrect(false, QUESTION_OPTION_TEAM); }
    bool OnErrorPrejumpGiveQuestionToOpposingTeams() const
    {
        return ActionForCorrectIncorrect(false, QUESTION_OPTION_PREJUMP_MISS);
    }

    // Periods and clocks (RulesQuestionFlow.cpp).
    void SetCurrentPeriod(qint32 value);
    void setCurrentPeriod(qint32 value) { SetCurrentPeriod(value); }
    void AdvanceToNextPeriod() { SetCurrentPeriod(fCurrentPeriod + 1); }
    QString GetCurrentPeriodStr() const; // "P2", "OT" or empty
    bool IsClockSupported(qint32 value) const { return fSupportedClocks.ClockIsSupported(value); }

    // Where equations get their variables (the current scoresheet) and the quizmaster's prompt
    // value (the match engine). Both sit above this layer and hand themselves over; nullptr:
    // none, and an equation that needs one raises EPelloraError.
    void SetQuizScriptVariables(TQuizScriptVariables* variables);
    void SetPromptValueSource(TPromptValueSource* promptSource);

    // Rule queries (RulesQueries.cpp), for the current question, foul and appeal type. Points
    // given by equation are evaluated now and truncated toward zero; an error in the equation
    // passes out of the getter.
    bool GetGeneralScoringAppliesToTeam() const;
    bool GetGeneralScoringAppliesToQuizzer() const;
    bool GetGeneralOneSubPerTimeout() const;
    qint32 GetGeneralTimeoutsAllowedPerTeam() const;
    qint32 GetGeneralQuestionABNumberingBegins() const;
    TSeatType GetGeneralSeatType() const;
    void SetGeneralSeatType(qint32 value) { fMatchControl.SeatingType = value; }

    TQuestions GetQuestionSet(qint32 index) const { return QuestionSlot(index); }
    QString GetQuestionName(qint32 index) const { return QuestionSlot(index).name; }
    qint32 GetQuestionQuizzerCorrectValue() const;
    qint32 GetQuestionTeamCorrectValue() const;
    qint32 GetQuestionQuizzerIncorrectValue() const;
    qint32 GetQuestionTeamIncorrectValue() const;
    qint32 GetQuestionTeamErrorValue() const { return GetQuestionTeamIncorrectValue(); }
    bool GetQuestionMissCountsAsError() const { return CurrentQuestion().missCountsAsError; }
    qint32 GetQuestionBeginErrorCountAt() const { return CurrentQuestion().beginErrorCountAt; }
    bool GetQuestionQuizzerDisqualificationForErrors() const { return CurrentQuestion().disqualificationAt; }
    qint32 GetQuestionDisqualificationPoint() const { return CurrentQuestion().disqualificationAtPoint; }
    bool GetQuestionQuizzerHasQuizouts() const { return CurrentQuestion().quizoutAt; }
    qint32 GetQuestionQuizzerQuizoutPoint() const { return CurrentQuestion().quizoutAtPoint; }
    bool GetQuestionQuizzerQuizoutDurationIsMatch() const { return CurrentQuestion().quizoutDuration == 0; }
    bool GetQuestionQuizzerQuizoutDurationIsPeriod() const { return CurrentQuestion().quizoutDuration == 1; }
    bool GetQuestionQuizzerQuizoutMayStayForBonuses() const { return CurrentQuestion().quizoutDuration == 2; }
    bool GetQuestionQuizzerQuizoutBonusRequiresNoErrors() const
    {
        return CurrentQuestion().quizoutBonusRequiresNoErrors;
    }
    bool GetQuestionQuizzerQuizoutTeamBonusRequiresDeparture() const
    {
        return CurrentQuestion().quizoutMayRemainInButNoTeamBonus;
    }
    qint32 GetQuestionQuizzerQuizoutValue() const;
    bool GetQuestionTeamBonusForNQuizzersCorrect() const { return CurrentQuestion().teamBonusAtNQuizzersCorrect; }
    qint32 GetQuestionTeamBonusForNQuizzersCorrectPoint() const
    {
        return CurrentQuestion().teamBonusAtNQuizzersCorrectPoint;
    }
    qint32 GetQuestionTeamBonusForNQuizzersCorrectValue() const;
    bool GetQuestionTeamDeductionForNErrors() const { return CurrentQuestion().teamDeductionNAt; }
    qint32 GetQuestionTeamDeductionForNErrorsPoint() const { return CurrentQuestion().teamDeductionNAtValue; }
    qint32 GetQuestionTeamDeductionForNErrorsValue() const;
    bool GetQuestionTeamErrorDeductionAfterQuestionN() const { return CurrentQuestion().teamDeductionAfter; }
    qint32 GetQuestionTeamErrorDeductionAfterQuestionNPoint() const
    {
        return CurrentQuestion().teamDeductionAfterPoint;
    }
    qint32 GetQuestionTeamErrorDeductionAfterQuestionNValue() const;
    bool GetQuestionPrejumpTimed() const { return CurrentQuestion().prejumpTimed; }
    bool GetQuestionPrejumpTimeByValue() const { return CurrentQuestion().prejumpTimeByValue; }
    bool GetQuestionPrejumpTimeByList() const { return CurrentQuestion().prejumpTimeByList; }
    qint32 GetQuestionPrejumpTime() const { return CurrentQuestion().prejumpTimeToAnswer; }
    qint32 GetQuestionPrejumpTimes(qint32 i) const; // i from 1; -1 (an empty entry) outside the list
    bool GetQuestionAnswerTimeByValue() const { return CurrentQuestion().answerTimeByValue; }
    bool GetQuestionAnswerTimeByList() const { return CurrentQuestion().answerTimeByList; }
    qint32 GetQuestionAnswerTime() const { return CurrentQuestion().timeToAnswer; }
    qint32 GetTimeToAnswerClock() const { return GetQuestionAnswerTime(); }
    qint32 GetQuestionAnswerTimes(qint32 i) const; // i from 1; -1 (an empty entry) outside the list
    bool GetQuestionIncrementsQuestionNumber() const { return CurrentQuestion().triggersNextQuestionNumber; }
    bool GetQuestionMayBeAppealed() const { return CurrentQuestion().questionMayBeAppealed; }
    QString GetQuestionPromptEquation() const { return CurrentQuestion().promptEquation; }

    // A foul getter of a side (quizzer or team) whose consequences are off answers 0 or false.
    TFouls GetFoulSet(qint32 index) const { return FoulSlot(index); }
    bool GetFoulQuizzerConsequencesApply() const { return CurrentFoul().consequencesToQuizzer; }
    bool GetFoulQuizzerNResultInError() const;
    qint32 GetFoulQuizzerNResultInErrorPoint() const;
    qint32 GetFoulQuizzerDeductionValue() const;
    bool GetFoulQuizzerDisqualifiesForNQuestions() const;
    qint32 GetFoulQuizzerDisqualifiesForNQuestionsPoint() const;
    bool GetFoulQuizzerNthResultsInDisqualification() const;
    qint32 GetFoulQuizzerNthResultsInDisqualificationValue() const;
    bool GetFoulTeamConsequencesApply() const { return CurrentFoul().consequencesToTeam; }
    bool GetFoulTeamNResultInError() const;
    qint32 GetFoulTeamNResultInErrorPoint() const;
    qint32 GetFoulTeamDeductionValue() const;
    bool GetFoulTeamDisqualifiesForNQuestions() const;
    qint32 GetFoulTeamDisqualifiesForNQuestionsPoint() const;
    bool GetFoulTeamNthResultsInDisqualification() const;
    qint32 GetFoulTeamNthResultsInDisqualificationPoint() const;

    TAppeals GetAppealSet(qint32 index) const { return AppealSlot(index); }
    bool GetAppealAcceptedHandleAsAppeal() const { return CurrentAppeal().actionIfAccepted == 0; }
    bool GetAppealAcceptedHandleAsChallenge() const { return CurrentAppeal().actionIfAccepted == 1; }
    bool GetAppealMatchClockStopsUntilRuling() const { return CurrentAppeal().clockStops; }
    bool GetAppealChallengeIsTimeLimited() const { return CurrentAppeal().challengeIsTimeLimited; }
    qint32 GetAppealChallengeTimeValue() const { return CurrentAppeal().timeToChallenge; }
    bool GetAppealRebuttalIsTimeLimited() const { return CurrentAppeal().rebuttalIsTimeLimited; }
    qint32 GetAppealRebutalTimeValue() const { return CurrentAppeal().timeToRebut; }
    bool GetAppealDeductForNPlusDenials() const { return CurrentAppeal().nthDenialCausesDeduction; }
    qint32 GetAppealDeductForNPlusDenialsPoint() const { return CurrentAppeal().nthDenialPoint; }
    bool GetAppealDeductForErroneousInformation() const { return CurrentAppeal().deductionForErroneousInfo; }
    qint32 GetAppealDeductionValue() const;

    // Properties that read or write a field directly.
    TSupportedClocks& SupportedClocks() { return fSupportedClocks; }
    const TSupportedClocks& SupportedClocks() const { return fSupportedClocks; }
    bool matchIsDone() const { return fMatchIsDone; }
    qint32 currentQuestionNumber() const { return fCurrentQuestionNumber; }
    void setCurrentQuestionNumber(qint32 number) { fCurrentQuestionNumber = number; }
    TQuestionNumberABC currentQuestionABC() const { return fCurrentQuestionABC; }
    void setCurrentQuestionABC(TQuestionNumberABC abc) { fCurrentQuestionABC = abc; }
    qint32 currentPeriod() const { return fCurrentPeriod; }
    TPeriodState currentPeriodState() const { return fCurrentPeriodState; }
    void setCurrentPeriodState(TPeriodState state) { fCurrentPeriodState = state; }
    bool loadingRules() const { return fLoadingRules; }
    qint32 currentQuestionIndex() const { return fCurrentQuestionIndex; }
    void setCurrentQuestionIndex(qint32 index) { fCurrentQuestionIndex = index; }
    qint32 currentFoulIndex() const { return fCurrentFoulIndex; }
    void setCurrentFoulIndex(qint32 index) { fCurrentFoulIndex = index; }
    qint32 currentAppealIndex() const { return fCurrentAppealIndex; }
    void setCurrentAppealIndex(qint32 index) { fCurrentAppealIndex = index; }
    TQuestionFor currentQuestionFor() const { return fCurrentQuestionFor; }
    qint32 teamsInMatch() const { return fTeamsInMatch; }
    bool competeForJump() const { return fCompeteForJump; }
    void setCompeteForJump(bool compete) { fCompeteForJump = compete; }
    bool questionCompeteForJump() const { return fCompeteForJump; }

    bool generalRulesAreOfficial() const { return fMatchControl.RulesAreOfficial; }
    bool generalRulesAreCertified() const { return fMatchControl.RulesAreCertified; }
    qint32 generalMaxTeamsInMatch() const { return fMatchControl.SeatingMaxTeamsInMatch; }
    qint32 generalMaxQuizzersOnTeam() const { return fMatchControl.SeatingMaxQuizzersOnTeam; }
    qint32 generalMaxActiveQuizzers() const { return fMatchControl.SeatingMaxActiveQuizzers; }
    bool generalMatchMayStartWithNonzeroTeamScores() const { return fMatchControl.ScoringMayStartNonZero; }
    qint32 generalDefaultStartScore() const { return fMatchControl.ScoringDefaultStartScore; }
    bool generalMatchMayStartOtherThanQuestionOne() const { return fMatchControl.ScoringMayStartOtherThanQuestionOne; }
    bool generalSubstitutionRequiresTimeout() const { return fMatchControl.SubsRequireTimeout; }
    qint32 generalSubQuestionsBenchedBeforeReentry() const { return fMatchControl.SubsBenchedQuestions; }
    qint32 generalTimeoutDuration() const { return fMatchControl.TimeoutsDuration; }
    qint32 generalJumpDuration() const { return fMatchControl.JumpPeriodDuration; }
    qint32 generalJumpsToCount() const { return fMatchControl.JumpPeriodJumpsToCount; }
    bool generalHasIntermission() const { return fMatchControl.IntermissionHasOne; }
    qint32 generalIntermissionDuration() const { return fMatchControl.IntermissionDuration; }
    bool generalMatchRegulatedByQuestions() const { return fMatchControl.MatchDurationRegulatedByQuestions; }
    qint32 generalMatchDurationInQuestions() const { return fMatchControl.MatchDurationNumberOfQuestions; }
    bool generalMatchRegulatedByPeriods() const { return fMatchControl.MatchDurationRegulatedByPeriods; }
    qint32 generalMatchDurationInPeriods() const { return fMatchControl.MatchDurationNumberOfPeriods; }
    qint32 generalMatchPeriodDuration() const { return fMatchControl.MatchDurationPeriodDuration; }
    qint32 generalMatchOvertimeDuration() const { return fMatchControl.MatchDurationOvertimeDuration; }
    bool generalMatchMustEndWithoutError() const { return fMatchControl.MatchDurationEndWithoutError; }
    bool generalOvertimeScoresForPlacementOnly() const { return fMatchControl.MatchDurationOvertimeForPlacementOnly; }
    qint32 generalOvertimeQuestionGroups() const { return fMatchControl.MatchDurationOvertimeQuestionGroups; }
    bool generalTeamsHaveCaptain() const { return fMatchControl.CaptainsHasCaptain; }
    bool generalTeamsMayHaveCocaptain() const { return fMatchControl.CaptainsHasCocaptain; }
    bool generalCaptainsOnlyChallenge() const { return fMatchControl.CaptainsOnlyChallenge; }
    bool generalUseABNumbering() const { return fMatchControl.ABNumberingUse; }
    qint32 questionTotalTypes() const { return fTotalQuestionTypes; }
    qint32 totalFoulTypes() const { return fTotalFoulTypes; }
    qint32 totalAppealTypes() const { return fTotalAppealTypes; }

private:
    // question flow and rule queries
    const TQuestions& CurrentQuestion() const { return QuestionSlot(fCurrentQuestionIndex); }
    const TFouls& CurrentFoul() const { return FoulSlot(fCurrentFoulIndex); }
    const TAppeals& CurrentAppeal() const { return AppealSlot(fCurrentAppealIndex); }
    qint32 ActionTableMarker() const { return fTotalQuestionTypes * MAX_QUESTION_OPTION_TYPES; }
    void MoveToNextQuestionNumber(qint32 newIndex);
    qint32 Points(bool byValue, qint32 value, const QString& equation) const;

    // validation
    QString MissingActionMessage(qint32 teams) const;
    void EquationMessages(QStringList& messages) const;

    // rule set file
    void ReadGeneralSections(const TIniFile& ini);
    void ReadQuestionType(const TIniFile& ini, qint32 n);
    void ReadFoulType(const TIniFile& ini, qint32 n);
    void ReadAppealType(const TIniFile& ini, qint32 n);
    void BoundLoadedValues();
    void ShowInEditor();
    QByteArray ToFileBytes(bool saveCertification);

    TMatchControlRules fMatchControl;
    qint32 fTotalQuestionTypes = 0;
    std::array<TQuestions, RULE_TYPE_SLOTS> fQuestionSet;
    qint32 fCurrentQuestionIndex = 0;
    qint32 fCurrentFoulIndex = 0;
    qint32 fCurrentAppealIndex = 0;
    TQuestionFor fCurrentQuestionFor = qfAll;
    qint32 fCurrentQuestionNumber = 1;
    TQuestionNumberABC fCurrentQuestionABC = qnABCIsNormal;
    qint32 fCurrentPeriod = 0;
    TPeriodState fCurrentPeriodState = psNoPeriods;
    qint32 fTeamsInMatch = 0;
    bool fMatchIsDone = false;
    qint32 fTotalFoulTypes = 0;
    std::array<TFouls, RULE_TYPE_SLOTS> fFoulSet;
    qint32 fTotalAppealTypes = 0;
    std::array<TAppeals, RULE_TYPE_SLOTS> fAppealSet;
    TSupportedClocks fSupportedClocks;
    bool fCompeteForJump = true;
    TQuizScriptVariables* fScriptVariables = nullptr; // the current scoresheet, when there is one
    TPromptValueSource* fPromptSource = nullptr;      // the match engine, when there is one
    bool fLoadingRules = false;
    TRulesEditorBinding* fEditor; // never null: a binding that does nothing stands in for no editor
};

extern TRules* gRules; // created by the program at start-up; tests install their own
