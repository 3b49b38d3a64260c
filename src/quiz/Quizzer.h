#pragma once
#include "common/Constants.h"
#include <QString>

class TBinaryReader;
class TBinaryWriter;

enum TQuizzerRank : quint8 { rankCaptain, rankCoCaptain, rankQuizzer };

// The ruling on a quizzer's last answer.
enum TEventRuling : quint8 { erNone, erCorrect, erIncorrect, erAccepted, erDenied };

// One quizzer of a match: identity, seat and match statistics. Every scoresheet event holds its
// own copies (inside its teams), so a copy is a complete, independent record.
class TQuizzer
{
public:
    // More questions to sit than this means the quizzer is out for the match.
    static constexpr qint32 DISQUALIFIED_ABOVE = 1000;

    TQuizzer() = default; // a default quizzer: no identifier, not seated, no statistics
    TQuizzer(qint8 quizzerID, qint8 seatNum, const QString& firstName, const QString& lastName, TQuizzerRank rank,
             TQuizzerGender gender);

    void SaveToStream(TBinaryWriter& out) const;
    void LoadFromStream(TBinaryReader& in); // throws EPelloraError and keeps the old record on bad data

    void Clear();                           // statistics and names; identity and seat stay
    void CopyStats(const TQuizzer& source); // the match figures, not the questions to sit or the ruling
    QString GetFullName() const;
    void SetName(const QString& firstName, const QString& lastName);

    void SetQsLeftToSit(qint32 questions); // never lowers the count
    void ResetQsLeftToSit() { fQsLeftToSit = 0; }
    void ReduceQsLeftToSit();
    void IncreaseQsLeftToSit(qint32 questions);
    bool IsEligible(qint32 points) const { return fQsLeftToSit == 0 || points == 0; }
    bool Disqualified() const { return fQsLeftToSit > DISQUALIFIED_ABOVE; }
    qint32 GetQsLeftToSit() const { return fQsLeftToSit; }
    // The count after adding questions to sit (MaxInt = out for the match); the team uses it too.
    static qint32 AddQsToSit(qint32 current, qint32 questions);

    qint8 GetIDm() const { return fIDm; }
    void SetIDm(qint8 value) { fIDm = value; }
    qint32 GetGUID() const { return fGUID; }
    void SetGUID(qint32 value) { fGUID = value; }
    qint8 GetSeatNum() const { return fSeatNum; } // 1..5 seated, 0 not seated, -1 taken off the seats
    void SetSeatNum(qint8 value) { fSeatNum = value; }
    bool IsSeated() const { return fSeatNum > 0; }
    QString GetFirstName() const { return fFirstName; }
    QString GetLastName() const { return fLastName; }
    TQuizzerRank GetRank() const { return fRank; }
    void SetRank(TQuizzerRank value) { fRank = value; }
    TQuizzerGender GetGender() const { return fGender; }
    void SetGender(TQuizzerGender value) { fGender = value; }
    qint16 GetScore() const { return fScore; }
    void SetScore(qint16 value) { fScore = value; }
    quint8 GetAttempts() const { return fAttempts; }
    void SetAttempts(quint8 value) { fAttempts = value; }
    quint8 GetEligible() const { return fEligible; }
    void SetEligible(quint8 value) { fEligible = value; }
    quint8 GetCorrect() const { return fCorrect; }
    void SetCorrect(quint8 value) { fCorrect = value; }
    quint8 GetErrors() const { return fErrors; }
    void SetErrors(quint8 value) { fErrors = value; }
    quint8 GetFouls() const { return fFouls; }
    void SetFouls(quint8 value) { fFouls = value; }
    bool GetQuizzedOut() const { return fQuizzedOut; }
    void SetQuizzedOut(bool value) { fQuizzedOut = value; }
    bool GetErroredOut() const { return fErroredOut; }
    void SetErroredOut(bool value) { fErroredOut = value; }
    bool GetFouledOut() const { return fFouledOut; }
    void SetFouledOut(bool value) { fFouledOut = value; }
    TEventRuling GetRuling() const { return fRuling; }
    void SetRuling(TEventRuling value) { fRuling = value; }
    quint8 GetJumpOrder() const { return fJumpOrder; } // 1 = first of the last collected jumps, 0 = none
    void SetJumpOrder(quint8 value) { fJumpOrder = value; }

    bool operator==(const TQuizzer&) const = default;

private:
    qint8 fIDm = -1; // the slot in its team, 1..7
    qint32 fGUID = -1;
    qint8 fSeatNum = 0;
    QString fFirstName;
    QString fLastName;
    TQuizzerRank fRank = rankQuizzer;
    TQuizzerGender fGender = genderMale;
    qint16 fScore = 0;
    quint8 fAttempts = 0;
    quint8 fEligible = 0;    // kept in copies and files; nothing sets it
    qint32 fQsLeftToSit = 0; // MaxInt = out for the match
    quint8 fCorrect = 0;
    quint8 fErrors = 0;
    quint8 fFouls = 0;
    bool fQuizzedOut = false;
    bool fErroredOut = false;
    bool fFouledOut = false;
    TEventRuling fRuling = erNone;
    quint8 fJumpOrder = 0;
};
