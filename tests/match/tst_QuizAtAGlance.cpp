#include "FourTeamSeats.h"
#include "match/QuizAtAGlance.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest>
#include <memory>

using TPoints = QList<QPointF>;

namespace {
// "x:y x:y ..." in the order the series holds them.
TPoints Points(const QString& text)
{
    TPoints points;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(':'));
        points.append(QPointF(xy[0].toInt(), xy[1].toInt()));
    }
    return points;
}
} // namespace

class tst_QuizAtAGlance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void matchWithoutEventsDrawsOnlyTheStart();
    void scoresFromTheScoresheet();
    void scoresKeptByTeamIDAfterASwap();
    void leftAxis_data();
    void leftAxis();
    void bottomAxisGrowsIntoOvertime();
    void questionWithoutEventKeepsThePreviousScore();
    void rollBack();
    void pointsOutsideTheTableAreIgnored();
    void seriesColors();

private:
    void Record(qint32 question, const QList<int>& scoresByID);

    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    std::unique_ptr<TFourTeamSeats> fSeatModel;
    TAllSeats* fSeats = nullptr;
    std::unique_ptr<QChartView> fView;
    std::unique_ptr<TQuizAtAGlance> fGlance;
};

void tst_QuizAtAGlance::initTestCase()
{
    fSeatModel = std::make_unique<TFourTeamSeats>();
    fSeats = &fSeatModel->Seats();
}

void tst_QuizAtAGlance::init()
{
    fRules = std::make_unique<TRules>();
    fRules->MatchControl().MatchDurationNumberOfQuestions = 20;
    gRules = fRules.get();
    for (int t = 1; t <= 4; ++t)
        fSeats->SetTeamID(t, t);
    gSeats = fSeats;
    fSheet = std::make_unique<TScoresheet>(QStringLiteral("/x/"));
    fSheet->SetTotalTeams(3);
    fSheet->Clear();
    fSheet->MakeCurrent();
    fView = std::make_unique<QChartView>();
    fGlance = std::make_unique<TQuizAtAGlance>(fView.get(), 0x0000FF, 0xFF0000, 0x00C000, 0x00FFFF);
    gQuizAtAGlance = fGlance.get();
}

void tst_QuizAtAGlance::cleanup()
{
    gQuizAtAGlance = nullptr;
    fGlance.reset();
    fView.reset();
    fSheet.reset();
    gSeats = nullptr;
    gRules = nullptr;
    fRules.reset();
}

// One event of a question, with the teams' scores by team ID.
void tst_QuizAtAGlance::Record(qint32 question, const QList<int>& scoresByID)
{
    fRules->setCurrentQuestionNumber(question);
    auto e = std::make_unique<TScoresheetEvent>(seQuestionAttempt, &fSheet->LastEvent(), fSheet->GetTotalTeams());
    for (int id = 1; id <= scoresByID.size(); ++id)
        e->GetTeam(id).SetScore(qint16(scoresByID[id - 1]));
    QVERIFY(fSheet->AddEvent(std::move(e)));
}

void tst_QuizAtAGlance::matchWithoutEventsDrawsOnlyTheStart()
{
    fGlance->Update();
    for (int id = 1; id <= 3; ++id)
        QCOMPARE(fGlance->GetSeries(id)->points(), Points("0:0"));
    QVERIFY(fGlance->GetSeries(4)->points().isEmpty()); // not in this match
    QCOMPARE(fGlance->GetLeftAxis()->max(), 100.0);
    QCOMPARE(fGlance->GetBottomAxis()->max(), 20.0);
}

void tst_QuizAtAGlance::scoresFromTheScoresheet()
{
    Record(1, {20, 0, 0});
    Record(1, {30, 0, -10}); // a later event of the same question wins
    Record(2, {30, 20, -10});
    Record(3, {50, 20, -10}); // the question under way: not drawn yet
    fGlance->Update();
    QCOMPARE(fGlance->GetCurrentQuestion(), 3);
    QCOMPARE(fGlance->GetSeries(1)->points(), Points("0:0 1:30 2:30"));
    QCOMPARE(fGlance->GetSeries(2)->points(), Points("0:0 1:0 2:20"));
    QCOMPARE(fGlance->GetSeries(3)->points(), Points("0:0 1:-10 2:-10"));
    QCOMPARE(fGlance->GetScore(1, 3), 50);
}

void tst_QuizAtAGlance::scoresKeptByTeamIDAfterASwap()
{
    fSheet->SetTotalTeams(2);
    fSheet->Clear();
    fSeats->SetTeamID(1, 2);
    fSeats->SetTeamID(2, 1);
    Record(1, {10, 40});
    Record(2, {10, 40});
    fGlance->Update();
    QCOMPARE(fGlance->GetSeries(1)->points(), Points("0:0 1:10"));
    QCOMPARE(fGlance->GetSeries(2)->points(), Points("0:0 1:40"));
}

void tst_QuizAtAGlance::leftAxis_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("95 raises it to 105") << 95 << 0.0 << 105.0;
    QTest::newRow("90 keeps 100") << 90 << 0.0 << 100.0;
    QTest::newRow("300") << 300 << 0.0 << 310.0;
    QTest::newRow("negative room below") << -30 << -40.0 << 100.0;
}

void tst_QuizAtAGlance::leftAxis()
{
    QFETCH(int, score);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    Record(1, {0, score, 0});
    Record(2, {0, score, 0});
    fGlance->Update();
    QCOMPARE(fGlance->GetLeftAxis()->min(), minimum);
    QCOMPARE(fGlance->GetLeftAxis()->max(), maximum);
    // The next match starts from the plain axis again.
    fGlance->Clear();
    QCOMPARE(fGlance->GetLeftAxis()->max(), 100.0);
}

void tst_QuizAtAGlance::bottomAxisGrowsIntoOvertime()
{
    for (int q = 1; q <= 24; ++q)
        Record(q, {q, 0, 0});
    fGlance->Update();
    QCOMPARE(fGlance->GetBottomAxis()->max(), 23.0);
    QCOMPARE(fGlance->GetSeries(1)->points().size(), 24);
    QCOMPARE(fGlance->GetSeries(1)->points().last(), QPointF(23, 23));
}

void tst_QuizAtAGlance::questionWithoutEventKeepsThePreviousScore()
{
    fGlance->Clear();
    fGlance->AddTeamScorePoint(1, 1, 20);
    fGlance->AddTeamScorePoint(4, 1, 40);
    fGlance->AddTeamScorePoint(5, 1, 45);
    fGlance->Draw();
    QCOMPARE(fGlance->GetSeries(1)->points(), Points("0:0 1:20 2:20 3:20 4:40"));
    QCOMPARE(fGlance->GetSeries(2)->points(), Points("0:0 1:0 2:0 3:0 4:0"));
}

void tst_QuizAtAGlance::rollBack()
{
    fGlance->Clear();
    for (int q = 1; q <= 5; ++q)
        fGlance->AddTeamScorePoint(q, 2, q * 10);
    fGlance->RollBack(3);
    QCOMPARE(fGlance->GetScore(2, 2), 20);
    QCOMPARE(fGlance->GetScore(2, 3), TQuizAtAGlance::NO_SCORE);
    QCOMPARE(fGlance->GetScore(2, 250), TQuizAtAGlance::NO_SCORE);
    // The score before the first question stays, so a roll-back to the start draws a flat line.
    fGlance->RollBack(0);
    QCOMPARE(fGlance->GetScore(2, 0), 0);
    fGlance->Draw();
    QCOMPARE(fGlance->GetSeries(2)->points(), Points("0:0 1:0 2:0 3:0 4:0"));
    QCOMPARE(fGlance->GetLeftAxis()->max(), 100.0);
}

void tst_QuizAtAGlance::pointsOutsideTheTableAreIgnored()
{
    fGlance->Clear();
    fGlance->AddTeamScorePoint(250, 1, 70);
    fGlance->AddTeamScorePoint(251, 1, 80);
    fGlance->AddTeamScorePoint(-1, 1, 80);
    fGlance->AddTeamScorePoint(3, 0, 80);
    fGlance->AddTeamScorePoint(3, 5, 80);
    QCOMPARE(fGlance->GetCurrentQuestion(), 250);
    QCOMPARE(fGlance->GetScore(1, 250), 70);
    QCOMPARE(fGlance->GetScore(1, 3), TQuizAtAGlance::NO_SCORE);
}

void tst_QuizAtAGlance::seriesColors()
{
    QCOMPARE(fGlance->GetSeriesColor(2), TColor(0xFF0000));
    QCOMPARE(fGlance->GetSeries(1)->pen().color(), QColor(255, 0, 0)); // $0000FF is red
    fGlance->SetSeriesColor(3, 0x4040FF);
    QCOMPARE(fGlance->GetSeriesColor(3), TColor(0x4040FF));
    QCOMPARE(fGlance->GetSeries(3)->pen().color(), QColor(255, 64, 64));
    fGlance->SetSeriesColor(5, 0x123456);
    QCOMPARE(fGlance->GetSeriesColor(5), TColor(0));
}

QTEST_MAIN(tst_QuizAtAGlance)
#include "tst_QuizAtAGlance.moc"
