#pragma once
#include "common/Constants.h"
#include <QtGlobal>
#include <array>
#include <limits>

class QChartView;
class QLineSeries;
class QValueAxis;

constexpr qint32 MAX_QUESTIONS_IN_MATCH = 250;

// The match progress chart of the scoreboard: each team's score after every question, one line
// per team. The scores are rebuilt from the scoresheet on every update, so undo and resume need
// nothing of their own here.
class TQuizAtAGlance
{
public:
    // The chart is handed over empty; the four team series (series index = team - 1) and the two
    // axes are added here and belong to the chart.
    TQuizAtAGlance(QChartView* chart, TColor c1, TColor c2, TColor c3, TColor c4);
    virtual ~TQuizAtAGlance() = default;
    TQuizAtAGlance(const TQuizAtAGlance&) = delete;
    TQuizAtAGlance& operator=(const TQuizAtAGlance&) = delete;

    void Clear();
    TColor GetSeriesColor(qint32 index) const;       // 1..4; 0 for any other index
    void SetSeriesColor(qint32 index, TColor color); // 1..4; any other index is ignored
    // Question numbers outside 0..MAX_QUESTIONS_IN_MATCH and team IDs outside 1..4 are ignored.
    void AddTeamScorePoint(qint32 questionNumber, qint32 teamIDm, qint32 score);
    void RollBack(qint32 questionNumber);
    void Update(); // from the scoresheet (gSS), the seat model (gSeats) and the rule set (gRules)
    void Draw();

    qint32 GetCurrentQuestion() const { return fCurrentQuestion; }
    qint32 GetScore(qint32 teamIDm, qint32 questionNumber) const; // NO_SCORE when none was recorded
    QLineSeries* GetSeries(qint32 teamIDm) const;
    QValueAxis* GetLeftAxis() const { return fLeftAxis; }
    QValueAxis* GetBottomAxis() const { return fBottomAxis; }

    static constexpr qint32 NO_SCORE = std::numeric_limits<qint32>::max();

private:
    using TQuestionScores = std::array<qint32, MAX_QUESTIONS_IN_MATCH + 1>;

    static bool IsTeam(qint32 index) { return index >= 1 && index <= MAX_TEAMS_SUPPORTED_BY_BOX; }
    void StartSeries(qint32 totalTeams);
    qint32 LastQuestionToDraw() const;
    void SetLeftAxisRange(qint32 lowest, qint32 highest);

    QChartView* fChart = nullptr;
    std::array<QLineSeries*, MAX_TEAMS_SUPPORTED_BY_BOX> fSeries{};
    QValueAxis* fLeftAxis = nullptr;
    QValueAxis* fBottomAxis = nullptr;
    qint32 fCurrentQuestion = 1;
    std::array<TColor, MAX_TEAMS_SUPPORTED_BY_BOX> fColors{}; // team t is fColors[t - 1]
    std::array<TQuestionScores, MAX_TEAMS_SUPPORTED_BY_BOX> fScores{};
};

extern TQuizAtAGlance* gQuizAtAGlance; // created by the main window at start-up; tests install their own
