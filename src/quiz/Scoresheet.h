#pragma once
#include "quiz/MatchEvent.h"
#include "quiz/QuizScriptVariables.h"
#include "quiz/ScoresheetEvent.h"
#include <QString>
#include <memory>
#include <vector>

class TBinaryReader;
class TBinaryWriter;

// --- scoring of match events (ScoresheetScoring.cpp) ---
enum TAnswerStatus : quint8 { asAnswerWasCorrect, asAnswerWasIncorrect };
// naAppend adds the quizzer to the newest event: one question ruled on more than one quizzer.
enum TEventNewAppend : quint8 { naNew, naAppend };
// --- end of scoring ---

// The event log of one match. Every event is a full snapshot of the teams, so undo drops events
// from the end and the state of the match is always the newest event. The sheet always holds the
// match start (event 0); at most MAX_SCORESHEET_EVENTS events follow it.
//
// The parts live in files by concern: storage and the file here and in Scoresheet.cpp, queries and
// undo in ScoresheetQueries.cpp, match end and placement in ScoresheetPlacement.cpp, the equation
// variables in ScoresheetVariables.cpp, the on-screen list in ScoresheetEventList.cpp.
class TScoresheet : public TQuizScriptVariables
{
public:
    explicit TScoresheet(const QString& appDir);
    TScoresheet(const TScoresheet& copy); // a deep copy of every event
    TScoresheet& operator=(const TScoresheet&) = delete;
    ~TScoresheet() override;

    // Makes this sheet the current one (gSS) and the source of the equations' variables.
    void MakeCurrent();

    // --- storage (Scoresheet.cpp) ---
    void SaveToStream(TBinaryWriter& out) const;
    // Parses into a scratch sheet and takes it over only when the whole stream was good; throws
    // EPelloraError on a short or corrupt stream, and this sheet is then as it was.
    void LoadFromStream(TBinaryReader& in);
    void Clear();
    bool AddEvent(std::unique_ptr<TScoresheetEvent> event); // false (and nothing stored) when full
    TScoresheetEvent& LastEvent();
    const TScoresheetEvent& LastEvent() const;
    TScoresheetEvent& PreviousEvent();
    TScoresheetEvent& GetEvent(qint32 index); // 0..GetTotalEvents(), else EPelloraError
    const TScoresheetEvent& GetEvent(qint32 index) const;
    qint32 GetTotalEvents() const { return qint32(fEvents.size()) - 1; }

    TMatchEvent GetNextMatchEvent() const { return LastEvent().GetNextMatchEvent(); }
    void SetNextMatchEvent(TMatchEvent value) { LastEvent().SetNextMatchEvent(value); }
    qint32 GetCurrentJumper() const { return LastEvent().GetCurrentJumper(); }
    void SetCurrentJumper(qint32 value) { LastEvent().SetCurrentJumper(value); }
    qint32 GetJumpsCollected() const { return LastEvent().GetJumpsCollected(); }
    void SetJumpsCollected(qint32 value) { LastEvent().SetJumpsCollected(value); }
    qint32 GetLastRecordedQuestionNumber() const { return LastEvent().GetCurQ().number; }
    qint32 GetLastRecordedQuestionIndex() const { return LastEvent().GetCurQ().index; }
    TQuestionNumberABC GetLastRecordedQuestionABC() const { return LastEvent().GetCurQ().ABC; }
    bool GetLastRecordedCompeteForJump() const { return LastEvent().GetCompeteForJump(); }

    // Files: SaveToFile answers false when the file could not be written whole (the old one then
    // stays); LoadFromFile throws EPelloraError when the file cannot be opened or read.
    bool SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);
    QString ResumeFileName() const { return fAppDir + QLatin1String(RESUME_FILE); }
    bool ResumeFileExists() const;
    bool SaveResumeFile() const;
    void LoadFromResumeFile(); // nothing when there is no resume file
    void DeleteResumeFile() const;

    // --- on-screen event list (ScoresheetEventList.cpp) ---
    // No file: refills the review page's lists. A file: writes the tab-separated summary there and
    // answers false (having told the operator) when it could not be written whole; the old file stays.
    bool UpdateEventsListBox(const QString& saveFile = QString());

    // --- undo, substitutions and appeals (ScoresheetQueries.cpp) ---
    void DeleteLastEvent();
    void DeleteEventsThrough(qint32 eventNum);
    bool SubTimeoutConditionMet() const;
    bool UnderSubstitutionLimit(qint32 teamID, TScoresheetEventType eventType) const;
    qint32 AppealableEvent() const;
    qint32 ChallengeableEvent() const;

    // --- match end and bulk changes (ScoresheetPlacement.cpp) ---
    bool GetMatchOver(); // sets the final placements when the match's length is reached
    void AdjustOvertimeScores();
    void UpdateSitOutQuestions();
    void SetAllEligible();
    void ResetNumberCorrectForEachQuizzer();
    void SynchronizeTeamPlacement();

    // --- scoring of match events (ScoresheetScoring.cpp) ---
    // One operation per match event: each appends a snapshot made from the newest one with the
    // rule set's consequences applied, and leaves any text for the operator in the alert.
    void AddQuestionEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID,
                          TAnswerStatus answerStatus, TEventNewAppend newAppend);
    void AddQuestionNoAttemptEvent();
    void AddFoulEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    void AddTeamFoulEvent(qint32 teamNum, qint32 teamID);
    void AddAppealEvent(qint32 teamNum, qint32 teamID, TRulings ruling);
    void AddTimeoutEvent(qint32 teamNum, qint32 teamID); // 0, 0: a timeout of the officials
    void AddQuizOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    void AddErrorOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    void AddSubInEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    void AddSubOutEvent(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    void AddSwapTeamsEvent(qint32 team1Num, qint32 team2Num);
    void AppendSwapTeamsEvent(qint32 team1Num, qint32 team2Num); // in the newest event, no new one
    void AddPeriodCompleteEvent();
    void AddOvertimeCompleteEvent();
    void AddMatchCompleteEvent();
    void AddNullEvent();
    void SetNextQNumInfo(quint8 qNumber, quint8 qIndex, TQuestionNumberABC qABC);
    // --- end of scoring ---

    // --- accessors of the newest event (ScoresheetQueries.cpp) ---
    qint32 GetMatchQuestionsAttempted() const;
    qint32 GetMatchQuestionsCorrect() const;
    qint32 GetMatchErrors() const;
    qint32 GetMatchFouls() const;
    qint32 GetMatchEliminatedQuizzers() const;
    qint32 GetMatchCurrentQuestion() const;
    qint32 GetMatchScheduledQuestions() const;
    qint32 GetMatchQuestionsRemaining() const;
    qint32 GetMatchScoreForQuizzerIfCorrect() const;
    qint32 GetMatchScoreForTeamIfCorrect() const;
    qint32 GetEligibleQuizzers() const;
    bool QuizzerEligible(qint32 teamNum, qint32 seatNum, qint32 correctPts) const;
    qint32 GetInitialQuizzers() const { return 0; }

    TTeam& GetTeam(qint32 teamID) { return LastEvent().GetTeam(teamID); }
    const TTeam& GetTeam(qint32 teamID) const { return LastEvent().GetTeam(teamID); }
    qint32 GetTeamNum(qint32 teamID) const { return GetTeam(teamID).GetTeamNum(); }
    void SetTeamNum(qint32 teamID, qint32 teamNum) { GetTeam(teamID).SetTeamNum(qint8(teamNum)); }
    qint32 GetTeamScore(qint32 teamID) const { return GetTeam(teamID).GetScore(); }
    qint32 GetTeamErrors(qint32 teamID) const { return GetTeam(teamID).GetErrors(); }
    qint32 GetTeamFouls(qint32 teamID) const { return GetTeam(teamID).GetFouls(); }
    qint32 GetTeamTimeoutsLeft(qint32 teamID) const { return GetTeam(teamID).GetTimeoutsLeft(); }
    qint32 GetTeamFinalPlacement(qint32 teamID) const { return GetTeam(teamID).GetFinalPlacement(); }
    qint32 GetTeamQuestionsCorrect(qint32 id) const { return LastEvent().GetTeamQuestionsCorrect(id); }
    qint32 GetTeamQuestionAttempts(qint32 id) const { return LastEvent().GetTeamQuestionAttempts(id); }
    qint32 GetTeamQuizzersAttemptingQuestion(qint32 id) const
    {
        return LastEvent().GetTeamQuizzersAttemptingQuestion(id);
    }
    qint32 GetTeamQuizzersCorrect(qint32 id) const { return LastEvent().GetTeamQuizzersCorrect(id); }
    qint32 GetTeamQuizzersQuizzedOut(qint32 id) const { return LastEvent().GetTeamQuizzersQuizzedOut(id); }
    qint32 GetTeamQuizzersErrored(qint32 id) const { return LastEvent().GetTeamQuizzersErrored(id); }
    qint32 GetTeamQuizzersErroredOut(qint32 id) const { return LastEvent().GetTeamQuizzersErroredOut(id); }
    qint32 GetTeamQuizzersFouled(qint32 id) const { return LastEvent().GetTeamQuizzersFouled(id); }
    qint32 GetTeamQuizzersFouledOut(qint32 id) const { return LastEvent().GetTeamQuizzersFouledOut(id); }
    qint32 GetTeamAppealsDenied(qint32 id) const { return LastEvent().GetTeamAppealsDenied(id); }
    qint32 GetSwappedTeamNum(qint32 teamNum) const { return LastEvent().GetSwappedTeamNum(teamNum); }
    // The place the team with this ID sits in now (teams may have swapped places); the ID itself
    // when no place holds it.
    qint32 PlaceOfTeam(qint32 teamID) const;

    const TQuizzer& GetQuizzer(qint32 t, qint32 q) const { return LastEvent().GetQuizzer(t, q); }
    qint32 GetQuizzerSeatNum(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetSeatNum(); }
    QString GetQuizzerFullName(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFullName(); }
    qint32 GetQuizzerGUID(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetGUID(); }
    qint32 GetQuizzerAttempted(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetAttempts(); }
    qint32 GetQuizzerScore(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetScore(); }
    qint32 GetQuizzerCorrect(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetCorrect(); }
    qint32 GetQuizzerErrors(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetErrors(); }
    qint32 GetQuizzerFouls(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFouls(); }
    qint32 GetQuizzerQuestionsEligible(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetEligible(); }
    bool GetQuizzerQuizzedOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetQuizzedOut(); }
    bool GetQuizzerErroredOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetErroredOut(); }
    bool GetQuizzerFouledOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFouledOut(); }
    qint32 GetQuizzerJumpOrder(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetJumpOrder(); }

    // By position (team number) and seat, through the seat model.
    TTeam& GetTeamFromSeats(qint32 teamNum) { return LastEvent().GetTeamFromSeats(teamNum); }
    const TTeam& GetTeamFromSeats(qint32 teamNum) const { return LastEvent().GetTeamFromSeats(teamNum); }
    qint32 GetTeamNumFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).GetTeamNum(); }
    void SetTeamNumFromSeats(qint32 teamNum, qint32 value) { GetTeamFromSeats(teamNum).SetTeamNum(qint8(value)); }
    qint32 GetTeamScoreFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).GetScore(); }
    void SetTeamScoreFromSeats(qint32 teamNum, qint32 value) { GetTeamFromSeats(teamNum).SetScore(qint16(value)); }
    bool GetTeamEligibleFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).IsEligible(); }
    qint32 GetTeamErrorsFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).GetErrors(); }
    qint32 GetTeamFoulsFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).GetFouls(); }
    qint32 GetTeamTimeoutsLeftFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).GetTimeoutsLeft(); }
    TQuizzer& GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum)
    {
        return LastEvent().GetQuizzerFromSeats(teamNum, seatNum);
    }
    const TQuizzer& GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum) const
    {
        return LastEvent().GetQuizzerFromSeats(teamNum, seatNum);
    }
    QString GetQuizzerFullNameFromSeats(qint32 n, qint32 s) const { return GetQuizzerFromSeats(n, s).GetFullName(); }
    TQuizzerRank GetQuizzerRankFromSeats(qint32 n, qint32 s) const { return GetQuizzerFromSeats(n, s).GetRank(); }
    void SetQuizzerRankFromSeats(qint32 n, qint32 s, TQuizzerRank rank) { GetQuizzerFromSeats(n, s).SetRank(rank); }
    bool GetQuizzerQuizzedOutFromSeats(qint32 n, qint32 s) const { return GetQuizzerFromSeats(n, s).GetQuizzedOut(); }
    bool GetQuizzerErroredOutFromSeats(qint32 n, qint32 s) const { return GetQuizzerFromSeats(n, s).GetErroredOut(); }
    bool GetQuizzerFouledOutFromSeats(qint32 n, qint32 s) const { return GetQuizzerFromSeats(n, s).GetFouledOut(); }

    // --- equation variables (ScoresheetVariables.cpp) ---
    qint32 GetQuizScriptVariable(TQuizScriptVariable variable) override;

    // Fields.
    quint16 GetSerialNumber() const { return fSerialNumber; }
    qint32 GetTotalTeams() const { return fTotalTeams; }
    void SetTotalTeams(qint32 teams); // 1..4; the engine sets it before Clear
    qint32 GetCurrentTeamNum() const { return fCurrentTeamNum; }
    void SetCurrentTeamNum(qint32 value) { fCurrentTeamNum = value; }
    qint32 GetCurrentTeamID() const { return fCurrentTeamID; }
    void SetCurrentTeamID(qint32 value) { fCurrentTeamID = value; }
    qint32 GetCurrentQuizzerNum() const { return fCurrentQuizzerNum; }
    void SetCurrentQuizzerNum(qint32 value) { fCurrentQuizzerNum = value; }
    qint32 GetCurrentQuizzerID() const { return fCurrentQuizzerID; }
    void SetCurrentQuizzerID(qint32 value) { fCurrentQuizzerID = value; }
    qint32 GetRoom() const { return fRoom; }
    void SetRoom(qint32 value) { fRoom = value; }
    qint32 GetRound() const { return fRound; }
    void SetRound(qint32 value) { fRound = value; }
    QString GetAppDir() const { return fAppDir; }
    QString GetAlert() const { return fAlert; }
    void SetAlert(const QString& value) { fAlert = value; }
    bool GetQuizzerDisqualified() const { return fQuizzerDisqualified; }
    void SetQuizzerDisqualified(bool value) { fQuizzerDisqualified = value; }

private:
    void DropNewestEvent();
    void AfterUndo();
    bool AnyRemainingTies() const;
    qint32 NextRemainingPlace(const std::vector<bool>& taken, qint32 place) const;
    void SetTeamFinalPlacement();
    bool DurationReached() const;
    template <typename Figure> qint32 SumOverTeams(Figure figure) const;

    quint16 fSerialNumber = SCORESHEET_SERIAL_NUMBER;
    std::vector<std::unique_ptr<TScoresheetEvent>> fEvents; // slot i is event i; the newest is last
    qint32 fTotalTeams = 0;                                 // none until the engine sets up a match
    qint32 fCurrentTeamNum = 1;
    qint32 fCurrentTeamID = 1;
    qint32 fCurrentQuizzerNum = 1;
    qint32 fCurrentQuizzerID = 1;
    qint32 fRoom = 1;
    qint32 fRound = 1;
    QString fAppDir;
    QString fAlert;
    bool fQuizzerDisqualified = false;
};

extern TScoresheet* gSS; // the current match; created by the program at start-up, tests install their own
