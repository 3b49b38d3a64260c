#pragma once
#include "quiz/Appeals.h"
#include "quiz/Fouls.h"
#include "quiz/MatchControlRules.h"
#include "quiz/Questions.h"
#include "quiz/RulesConstants.h"
#include "quiz/SupportedClocks.h"
#include <QString>
#include <array>

class TIniFile;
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
    bool RuleSetIsGood() const { return ErrorsInRuleSet().isEmpty(); }
    bool QuestionTypeUsed(qint32 type, qint32 teams) const;

    // --- rule set file (RulesFile.cpp) ---
    void Load(const QString& rulesDoc);                        // never fails: what is missing reads as defaults
    bool Save(const QString& rulesDoc, bool saveCertification); // false when the file could not be written
    static bool FormatINIFile(const QString& path);            // an empty line before every later section

    // --- editor binding ---
    void SetEditorBinding(TRulesEditorBinding* editor); // nullptr: no editor
    // The editor raises the flag while it fills its controls, so its change handlers copy nothing back.
    void SetLoadingRules(bool loading) { fLoadingRules = loading; }

    // --- question flow and rule queries: their own file, beside these ---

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
    // validation
    QString MissingActionMessage(qint32 teams) const;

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
    bool fLoadingRules = false;
    TRulesEditorBinding* fEditor; // never null: a binding that does nothing stands in for no editor
};

extern TRules* gRules; // created by the program at start-up; tests install their own
