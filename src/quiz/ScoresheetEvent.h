#pragma once
#include "quiz/MatchEvent.h"
#include "quiz/SeatedTeamQuizzerPair.h"
#include "quiz/Team.h"
#include <QString>
#include <array>
#include <memory>

class TBinaryReader;
class TBinaryWriter;

// One snapshot of the match: every team as it stands after the event, the pairs the event is
// about, the question and period position and the engine's jump state. Undo drops snapshots, so
// each one is complete on its own. Team IDs are 1..4 (the index of the team's record); team
// numbers are the positions the teams sit in (the seat model maps one to the other).
class TScoresheetEvent
{
public:
    explicit TScoresheetEvent(qint32 totalTeams);                        // blank: new teams, no type
    TScoresheetEvent(TScoresheetEventType eventType, qint32 totalTeams); // the match start
    TScoresheetEvent(const TScoresheetEvent& copy, qint32 totalTeams);   // a deep copy of teams 1..totalTeams
    // A new event from the newest one: its teams, swap tracker and jump state carry over; the
    // question, period and type indices are the rule set's and the engine's now.
    TScoresheetEvent(TScoresheetEventType eventType, const TScoresheetEvent* previous, qint32 totalTeams);
    TScoresheetEvent(TBinaryReader& in, quint16 serialNumber, qint32 totalTeams);
    TScoresheetEvent(const TScoresheetEvent&) = delete; // say how many teams: use the copy above
    TScoresheetEvent& operator=(const TScoresheetEvent&) = delete;
    TScoresheetEvent(TScoresheetEvent&&) noexcept = default;
    TScoresheetEvent& operator=(TScoresheetEvent&&) noexcept = default;

    void SaveToStream(TBinaryWriter& out, quint8 totalTeams) const;
    // Throws EPelloraError on a short or corrupt record and then leaves this event as it was.
    void LoadFromStream(TBinaryReader& in, quint16 serialNumber);

    void AddTQ(qint32 teamNum, qint32 teamID, qint32 quizzerNum, qint32 quizzerID);
    const TSeatedTeamQuizzerPair& GetSeatedTQ() const { return fSeatedTQ; }
    void SwapTeams(qint32 teamNum1, qint32 teamNum2);
    qint32 GetSwappedTeamNum(qint32 teamNum) const;

    // Throws "Error accessing team. Scoresheet not yet configured." for an ID without a team.
    TTeam& GetTeam(qint32 teamID);
    const TTeam& GetTeam(qint32 teamID) const;
    bool HasTeam(qint32 teamID) const;
    TTeam& GetTeamFromSeats(qint32 teamNum); // the team the seat model seats at that position
    const TTeam& GetTeamFromSeats(qint32 teamNum) const;
    TQuizzer& GetQuizzer(qint32 teamID, qint32 quizzerID);
    const TQuizzer& GetQuizzer(qint32 teamID, qint32 quizzerID) const;
    TQuizzer& GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum);
    const TQuizzer& GetQuizzerFromSeats(qint32 teamNum, qint32 seatNum) const;

    // Team figures by team ID.
    bool GetTeamEligible(qint32 teamID) const { return GetTeam(teamID).IsEligible(); }
    bool GetTeamEligibleFromSeats(qint32 teamNum) const { return GetTeamFromSeats(teamNum).IsEligible(); }
    qint32 GetTeamQuestionAttempts(qint32 teamID) const { return GetTeam(teamID).GetQuestionAttempts(); }
    qint32 GetTeamQuizzersAttemptingQuestion(qint32 teamID) const
    {
        return GetTeam(teamID).GetQuizzersAttemptingQuestion();
    }
    qint32 GetTeamQuestionsCorrect(qint32 teamID) const { return GetTeam(teamID).GetCorrect(); }
    qint32 GetTeamQuizzersCorrect(qint32 teamID) const { return GetTeam(teamID).GetQuizzersCorrect(); }
    qint32 GetTeamQuizzersQuizzedOut(qint32 teamID) const { return GetTeam(teamID).GetQuizzersQuizzedOut(); }
    qint32 GetTeamQuizzersErrored(qint32 teamID) const { return GetTeam(teamID).GetQuizzersErrored(); }
    qint32 GetTeamQuizzersErroredOut(qint32 teamID) const { return GetTeam(teamID).GetQuizzersErroredOut(); }
    qint32 GetTeamQuizzersFouled(qint32 teamID) const { return GetTeam(teamID).GetQuizzersFouled(); }
    qint32 GetTeamQuizzersFouledOut(qint32 teamID) const { return GetTeam(teamID).GetQuizzersFouledOut(); }
    qint32 GetTeamQuizzersEliminated(qint32 teamID) const { return GetTeam(teamID).GetQuizzersEliminated(); }
    qint32 GetTeamAppealsDenied(qint32 teamID) const { return GetTeam(teamID).GetAppealsDenied(); }

    // Quizzer fields by team ID and quizzer ID.
    qint32 GetQuizzerSeatNum(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetSeatNum(); }
    QString GetQuizzerFullName(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFullName(); }
    qint32 GetQuizzerGUID(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetGUID(); }
    qint32 GetQuizzerScore(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetScore(); }
    qint32 GetQuizzerAttempted(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetAttempts(); }
    qint32 GetQuizzerEligible(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetEligible(); }
    qint32 GetQuizzerErrors(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetErrors(); }
    qint32 GetQuizzerFouls(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFouls(); }
    qint32 GetQuizzerQuestionsCorrect(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetCorrect(); }
    bool GetQuizzerQuizzedOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetQuizzedOut(); }
    bool GetQuizzerErroredOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetErroredOut(); }
    bool GetQuizzerFouledOut(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetFouledOut(); }
    qint32 GetQuizzerJumpOrder(qint32 t, qint32 q) const { return GetQuizzer(t, q).GetJumpOrder(); }

    TScoresheetEventType GetEventType() const { return fEventType; }
    void SetEventType(TScoresheetEventType value) { fEventType = value; }
    TQuestionNumberInfo GetCurQ() const { return fCurQ; }
    void SetCurQ(TQuestionNumberInfo value) { fCurQ = value; }
    TQuestionNumberInfo GetNxtQ() const { return fNxtQ; }
    void SetNxtQ(TQuestionNumberInfo value) { fNxtQ = value; }
    TPeriodInfo GetPeriod() const { return fPeriod; }
    void SetPeriod(TPeriodInfo value) { fPeriod = value; }
    qint32 GetFoulIndex() const { return fFoulIndex; }
    void SetFoulIndex(qint32 value) { fFoulIndex = value; }
    qint32 GetAppealIndex() const { return fAppealIndex; }
    void SetAppealIndex(qint32 value) { fAppealIndex = value; }
    bool GetAccepted() const { return fAccepted; }
    TMatchEvent GetNextMatchEvent() const { return fNextMatchEvent; }
    void SetNextMatchEvent(TMatchEvent value) { fNextMatchEvent = value; }
    bool GetNullified() const { return fNullified; }
    void SetNullified(bool value) { fNullified = value; }
    bool GetLastAnswerWasError() const { return fLastAnswerWasError; }
    void SetLastAnswerWasError(bool value) { fLastAnswerWasError = value; }
    qint32 GetCurrentJumper() const { return fCurrentJumper; }
    void SetCurrentJumper(qint32 value) { fCurrentJumper = value; }
    qint32 GetJumpsCollected() const { return fJumpsCollected; }
    void SetJumpsCollected(qint32 value) { fJumpsCollected = value; }
    bool GetCompeteForJump() const { return fCompeteForJump; }
    void SetCompeteForJump(bool value) { fCompeteForJump = value; }

private:
    void CopyTeamsFrom(const TScoresheetEvent& source, qint32 totalTeams);
    static void CheckTeamCount(qint32 totalTeams);

    TScoresheetEventType fEventType = seNoEvent;
    std::array<std::unique_ptr<TTeam>, MAX_TEAMS_SUPPORTED_BY_BOX> fTeams;          // team ID t is fTeams[t - 1]
    std::array<qint32, MAX_TEAMS_SUPPORTED_BY_BOX> fSwappedTeamTracker{1, 2, 3, 4}; // position p -> team ID
    TSeatedTeamQuizzerPair fSeatedTQ;
    TQuestionNumberInfo fCurQ;
    TQuestionNumberInfo fNxtQ;
    TPeriodInfo fPeriod;
    qint32 fFoulIndex = 0;
    qint32 fAppealIndex = 0;
    bool fAccepted = false; // part of the file; nothing sets it
    TMatchEvent fNextMatchEvent = meNoEvent;
    bool fNullified = false;
    bool fLastAnswerWasError = false;
    qint32 fCurrentJumper = 0;
    qint32 fJumpsCollected = 0;
    bool fCompeteForJump = true;
};
