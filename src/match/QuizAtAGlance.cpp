#include "match/QuizAtAGlance.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

TQuizAtAGlance* gQuizAtAGlance = nullptr;

namespace {
constexpr qint32 LEFT_AXIS_MINIMUM_MAX = 100; // the score axis never shows less than 0..100
constexpr qint32 LEFT_AXIS_HEADROOM = 10;     // room above the best score, and below the worst

QValueAxis* MakeAxis(QChart* chart, Qt::Alignment alignment)
{
    auto* axis = new QValueAxis(chart);
    axis->setLabelFormat(QStringLiteral("%d"));
    // Ticks on round numbers from 0; the range itself stays exactly what the scores ask for.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    chart->addAxis(axis, alignment);
    return axis;
}

// The smallest of 1, 2, 5, 10, 20, 50 ... that puts no more than about eight ticks on the range.
double TickInterval(double span)
{
    constexpr double MOST_TICKS = 8;
    double step = 1;
    for (int k = 0; span / step > MOST_TICKS; ++k)
        step *= k % 3 == 1 ? 2.5 : 2;
    return step;
}

void SetRange(QValueAxis* axis, qint32 minimum, qint32 maximum)
{
    axis->setRange(minimum, maximum);
    axis->setTickInterval(TickInterval(maximum - minimum));
}
} // namespace

TQuizAtAGlance::TQuizAtAGlance(QChartView* chart, TColor c1, TColor c2, TColor c3, TColor c4)
    : fChart(chart), fColors{c1, c2, c3, c4}
{
    QChart* c = fChart->chart();
    c->legend()->hide();
    fLeftAxis = MakeAxis(c, Qt::AlignLeft);
    fBottomAxis = MakeAxis(c, Qt::AlignBottom);
    SetRange(fLeftAxis, 0, LEFT_AXIS_MINIMUM_MAX);
    for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        auto* series = new QLineSeries(c);
        c->addSeries(series);
        series->attachAxis(fBottomAxis);
        series->attachAxis(fLeftAxis);
        fSeries[size_t(t - 1)] = series;
        SetSeriesColor(t, fColors[size_t(t - 1)]);
    }
    // Until the first match starts every question reads as score 0, not as "no score".
    for (TQuestionScores& team : fScores)
        team.fill(0);
}

void TQuizAtAGlance::Clear()
{
    fCurrentQuestion = 1;
    SetRange(fLeftAxis, 0, LEFT_AXIS_MINIMUM_MAX);
    for (QLineSeries* series : fSeries)
        series->clear();
    for (TQuestionScores& team : fScores) {
        team.fill(NO_SCORE);
        team[0] = 0;
    }
}

TColor TQuizAtAGlance::GetSeriesColor(qint32 index) const
{
    return IsTeam(index) ? fColors[size_t(index - 1)] : 0;
}

void TQuizAtAGlance::SetSeriesColor(qint32 index, TColor color)
{
    if (!IsTeam(index))
        return;
    fColors[size_t(index - 1)] = color;
    QLineSeries* series = fSeries[size_t(index - 1)];
    QPen pen = series->pen();
    pen.setColor(QColor::fromRgb(ColorToRgb(color)));
    pen.setWidth(2);
    series->setPen(pen);
}

void TQuizAtAGlance::AddTeamScorePoint(qint32 questionNumber, qint32 teamIDm, qint32 score)
{
    if (!IsTeam(teamIDm) || questionNumber < 0 || questionNumber > MAX_QUESTIONS_IN_MATCH)
        return;
    fScores[size_t(teamIDm - 1)][size_t(questionNumber)] = score;
    fCurrentQuestion = questionNumber;
}

void TQuizAtAGlance::RollBack(qint32 questionNumber)
{
    // The score before the first question is always 0: rolling back never takes it, or Draw would
    // carry "no score" forward as a score.
    const qint32 first = std::max(questionNumber, 1);
    for (TQuestionScores& team : fScores)
        for (qint32 q = first; q <= MAX_QUESTIONS_IN_MATCH; ++q)
            team[size_t(q)] = NO_SCORE;
}

qint32 TQuizAtAGlance::GetScore(qint32 teamIDm, qint32 questionNumber) const
{
    if (!IsTeam(teamIDm) || questionNumber < 0 || questionNumber > MAX_QUESTIONS_IN_MATCH)
        return NO_SCORE;
    return fScores[size_t(teamIDm - 1)][size_t(questionNumber)];
}

QLineSeries* TQuizAtAGlance::GetSeries(qint32 teamIDm) const
{
    return IsTeam(teamIDm) ? fSeries[size_t(teamIDm - 1)] : nullptr;
}

void TQuizAtAGlance::Update()
{
    Clear();
    const qint32 totalTeams = gSS->GetTotalTeams();
    // Events run oldest first, so a later event of the same question overwrites an earlier one.
    for (qint32 e = 1; e <= gSS->GetTotalEvents(); ++e) {
        const TScoresheetEvent& event = gSS->GetEvent(e);
        for (qint32 t = 1; t <= totalTeams; ++t) {
            const qint32 id = gSeats->GetTeamID(t);
            AddTeamScorePoint(event.GetCurQ().number, id, event.GetTeam(id).GetScore());
        }
    }
    Draw();
}

void TQuizAtAGlance::StartSeries(qint32 totalTeams)
{
    for (qint32 t = 1; t <= totalTeams; ++t) {
        QLineSeries* series = fSeries[size_t(t - 1)];
        series->clear();
        series->append(0, 0);
    }
}

qint32 TQuizAtAGlance::LastQuestionToDraw() const
{
    // While the match runs the question under way is not drawn yet: its scores may still change.
    // The sheet knows when the match is over, and then the last question is drawn too.
    const bool over = gSS && gSS->GetTotalTeams() > 0 && gSS->GetMatchOver();
    const qint32 last = over ? fCurrentQuestion : fCurrentQuestion - 1;
    return std::clamp(last, 0, MAX_QUESTIONS_IN_MATCH);
}

void TQuizAtAGlance::SetLeftAxisRange(qint32 lowest, qint32 highest)
{
    // Negative scores get the same headroom below as the best score gets above.
    const qint32 minimum = lowest < 0 ? lowest - LEFT_AXIS_HEADROOM : 0;
    SetRange(fLeftAxis, minimum, std::max(highest + LEFT_AXIS_HEADROOM, LEFT_AXIS_MINIMUM_MAX));
}

void TQuizAtAGlance::Draw()
{
    const qint32 totalTeams = std::clamp(gSS->GetTotalTeams(), 0, MAX_TEAMS_SUPPORTED_BY_BOX);
    StartSeries(totalTeams);
    const qint32 last = LastQuestionToDraw();
    SetRange(fBottomAxis, 0, std::max(gRules->generalMatchDurationInQuestions(), last));
    qint32 highest = 0;
    qint32 lowest = 0;
    for (qint32 t = 1; t <= totalTeams; ++t) {
        const TQuestionScores& scores = fScores[size_t(t - 1)];
        QList<QPointF> points;
        points.reserve(last);
        qint32 score = scores[0];
        for (qint32 j = 1; j <= last; ++j) {
            // A team without an event in a question keeps the score it had before it.
            if (scores[size_t(j)] != NO_SCORE)
                score = scores[size_t(j)];
            points.append(QPointF(j, score));
            highest = std::max(highest, score);
            lowest = std::min(lowest, score);
        }
        fSeries[size_t(t - 1)]->append(points);
    }
    SetLeftAxisRange(lowest, highest);
}
