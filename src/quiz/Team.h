#pragma once
#include "common/Constants.h"
#include "quiz/Quizzer.h"
#include <QString>
#include <array>

class TBinaryReader;
class TBinaryWriter;

// One team of a match with its seven quizzer slots. The roster is slots 1..GetTotalQuizzers();
// all seven slots always exist and live as long as the team, so references from GetQuizzer and
// FindQuizzer stay valid for the team's life (a load replaces their contents, not the slots).
class TTeam
{
public:
    explicit TTeam(qint8 teamID);
    // Each scoresheet event starts from a copy of the teams before it, and a new event has no
    // team ruling yet: the copy takes everything but the ruling, which starts at rulingNotMade.
    TTeam(const TTeam& source);
    TTeam(TTeam&&) noexcept = default;
    TTeam& operator=(const TTeam&) = delete; // write team = TTeam(source) to make a copy's meaning plain
    TTeam& operator=(TTeam&&) noexcept = default;

    void SaveToStream(TBinaryWriter& out) const;
    void LoadFromStream(TBinaryReader& in); // throws EPelloraError and keeps the old record on bad data

    void Clear();
    void CopyStats(const TTeam& source);
    void AddQuizzer(qint32 guid, const QString& firstName, const QString& lastName, TQuizzerGender gender);
    TQuizzer& FindQuizzer(const QString& fullName);
    const TQuizzer& FindQuizzer(const QString& fullName) const;
    TQuizzer& GetQuizzer(int index); // slot 1..7, beyond the roster too
    const TQuizzer& GetQuizzer(int index) const;
    void SetName(const QString& name) { fName = name; }
    QString GetName() const { return fName; }

    void ResetQsLeftToSit(); // the team and all seven quizzers
    void ReduceQsLeftToSit();
    bool IsEligible() const { return fQsLeftToSit == 0; }
    void SetQsLeftToSit(qint32 questions); // never lowers; the seven quizzers too
    void IncreaseQsLeftToSit(qint32 questions);
    qint32 GetQsLeftToSit() const { return fQsLeftToSit; }

    // Team statistics over all seven slots, roster or not.
    int GetQuestionAttempts() const;
    int GetQuizzersAttemptingQuestion() const;
    int GetCorrect() const;
    quint8 GetErrors() const; // with the team's own errors; an 8-bit count, as the results carry it
    quint8 GetFouls() const;
    int GetQuizzersCorrect() const;
    int GetQuizzersQuizzedOut() const;
    int GetQuizzersErroredOut() const;
    int GetQuizzersFouledOut() const;
    int GetQuizzersEliminated() const;
    int GetQuizzersErrored() const;
    int GetQuizzersFouled() const;

    qint8 GetIDm() const { return fIDm; }
    void SetIDm(qint8 value) { fIDm = value; }
    qint32 GetGUID() const { return fGUID; }
    void SetGUID(qint32 value) { fGUID = value; }
    qint8 GetTeamNum() const { return fTeamNum; }
    void SetTeamNum(qint8 value) { fTeamNum = value; }
    qint8 GetTotalQuizzers() const { return fTotalQuizzers; }
    qint16 GetScore() const { return fScore; }
    void SetScore(qint16 value) { fScore = value; }
    quint8 GetOwnErrors() const { return fErrors; } // team errors not charged to a quizzer
    void SetOwnErrors(quint8 value) { fErrors = value; }
    quint8 GetOwnFouls() const { return fFouls; } // team fouls not charged to a quizzer
    void SetOwnFouls(quint8 value) { fFouls = value; }
    quint8 GetTimeoutsLeft() const { return fTimeoutsLeft; }
    void SetTimeoutsLeft(quint8 value) { fTimeoutsLeft = value; }
    quint8 GetLastNPersonBonus() const { return fLastNPersonBonus; }
    void SetLastNPersonBonus(quint8 value) { fLastNPersonBonus = value; }
    quint8 GetAppealsDenied() const { return fAppealsDenied; }
    void SetAppealsDenied(quint8 value) { fAppealsDenied = value; }
    TRulings GetRuling() const { return fRuling; }
    void SetRuling(TRulings value) { fRuling = value; }
    qint8 GetFinalPlacement() const { return fFinalPlacement; } // 1..4, -1 = not placed
    void SetFinalPlacement(qint8 value) { fFinalPlacement = value; }

    bool operator==(const TTeam&) const = default;

private:
    template <typename Pred> int CountQuizzers(Pred pred) const;
    template <typename Field> int SumQuizzers(Field field) const;

    qint8 fIDm = 0; // 1..4, the team's index in the match
    qint32 fGUID = 0;
    qint8 fTeamNum = 0; // the seat group it sits in, 1..4
    QString fName;
    qint8 fTotalQuizzers = 0;
    std::array<TQuizzer, MAX_QUIZZERS_ON_TEAM> fQuizzers; // slot s is fQuizzers[s - 1]
    qint32 fQsLeftToSit = 0;
    qint16 fScore = 0;
    quint8 fErrors = 0;
    quint8 fFouls = 0;
    quint8 fTimeoutsLeft = 0;
    quint8 fLastNPersonBonus = 0; // correct quizzers at the last N-person bonus
    quint8 fAppealsDenied = 0;
    TRulings fRuling = rulingNotMade;
    qint8 fFinalPlacement = -1;
};
