#include "common/PelloraError.h"
#include "seatbox/AllSeats.h"
#include "seatbox/SeatImages.h"
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(std::function<void(TAllSeats&)>)

namespace {
using TAction = std::function<void(TAllSeats&)>;

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EPelloraError& e) {
        return e.Message();
    }
    return QString();
}

const QString TEAM_ERROR = QStringLiteral("Error accessing seats. Index of team out of bounds.");
const QString SEAT_ERROR = QStringLiteral("Error accessing seat. Index of seat out of bounds.");

// red, blue, green, orange in $00BBGGRR
constexpr std::array<TColor, 4> TEAM_COLORS = {0x0000E0, 0xE05000, 0x00A000, 0x0090FF};
} // namespace

// A scoreboard of four teams of five seats, laid out as the match program shows them: each team's
// seats side by side at the best-fit size, the jump-order label over the lower part of each seat.
class TScoreboard
{
public:
    explicit TScoreboard(TAllSeats& seats, int teams = 4, int seatsPerTeam = 5)
    {
        fWindow.resize(1280, 260);
        QPalette palette = fWindow.palette();
        palette.setColor(QPalette::Window, QColor(230, 230, 230));
        fWindow.setPalette(palette);
        fWindow.setAutoFillBackground(true);
        const TSeatResourceDimensions size = TSeatImages::BestFitDimensions(61, 164);
        for (int t = 1; t <= teams; ++t) {
            TPicturePtrs pictures{}, overlays{};
            TOrderLabelPtrs labels{};
            for (int k = 0; k < seatsPerTeam; ++k) {
                const QRect at(10 + (t - 1) * 320 + k * (size.width + 2), 40, size.width, size.height);
                pictures[k] = new QLabel(&fWindow);
                pictures[k]->setGeometry(at);
                overlays[k] = new QLabel(&fWindow);
                overlays[k]->setGeometry(at);
                labels[k] = new QLabel(&fWindow);
                labels[k]->setGeometry(at.left(), at.top() + at.height() * 62 / 100, at.width(), at.height() / 2);
                labels[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                QFont font = labels[k]->font();
                font.setPixelSize(at.width() * 4 / 10);
                font.setBold(true);
                labels[k]->setFont(font);
            }
            // the odd teams sit on pads and stand up, the even ones hold handsets and raise an arm
            const TSeatType type = t % 2 ? stPads : stHandheld;
            seats.SetSeats(t, std::make_unique<TTeamOfSeats>(seatsPerTeam, TEAM_COLORS[t - 1], pictures, overlays,
                                                             nullptr, nullptr, type, &fMenu, labels));
        }
        for (int t = 0; t < 4; ++t)
            for (int q = 0; q < 5; ++q) {
                static const char* first[] = {"Ann", "Ben", "Cara Lee", "Dan", "Eve"};
                static const char* last[] = {"Ames", "Brook", "Cole", "Dunn", "Eck"};
                fQuizzers[t][q] = TQuizzer(qint8(q + 1), 0, QLatin1String(first[q]), QLatin1String(last[q]),
                                           rankQuizzer, q % 2 ? genderFemale : genderMale);
            }
    }
    TQuizzer& Quizzer(int team, int id) { return fQuizzers[team - 1][id - 1]; }

    QWidget fWindow;
    QMenu fMenu;
    std::array<std::array<TQuizzer, 5>, 4> fQuizzers;
};

class tst_AllSeats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { gSeatImages = &fImages; }
    void cleanupTestCase() { gSeatImages = nullptr; }
    void init() { gSeats = &fSeats.emplace(); }
    void cleanup() { gSeats = nullptr; }

    void teamSlots();
    void perSeatIndexes_data();
    void perSeatIndexes();
    void perSeatAccessors();
    void counts();
    void countsStopAtTheSeatsCreated();
    void captainsOnEachTeam();
    void allTeams();
    void scoreboardPicture();

private:
    TSeatImages fImages;
    std::optional<TAllSeats> fSeats;
};

void tst_AllSeats::teamSlots()
{
    TAllSeats& seats = *gSeats;
    QCOMPARE(seats.GetPadsPerString(), 0);
    QCOMPARE(ErrorOf([&] { seats.GetSeats(1); }), TEAM_ERROR); // an empty slot
    QCOMPARE(ErrorOf([&] { seats.GetSeats(0); }), TEAM_ERROR);
    QCOMPARE(ErrorOf([&] { seats.GetSeats(5); }), TEAM_ERROR);
    const QString addError = QStringLiteral("Error adding seats. Index of team out of bounds.");
    QCOMPARE(ErrorOf([&] { seats.SetSeats(0, TTeamOfSeats::CreateFM(3, 0, {})); }), addError);
    QCOMPARE(ErrorOf([&] { seats.SetSeats(5, TTeamOfSeats::CreateFM(3, 0, {})); }), addError);
    auto team = TTeamOfSeats::CreateFM(3, 0, {});
    TTeamOfSeats* raw = team.get();
    seats.SetSeats(4, std::move(team));
    QCOMPARE(&seats.GetSeats(4), raw);
    // the whole-scoreboard operations pass over the empty slots
    seats.SetPadsPerString(3);
    seats.ClearSeats();
    seats.SeatQuizzers();
    seats.LoadImages();
    QCOMPARE(raw->GetPadsPerString(), 3);
    QCOMPARE(seats.GetTeamID(4), 4);
    QCOMPARE(seats.GetTotalEnabled(), 0);
}

void tst_AllSeats::perSeatIndexes_data()
{
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("error");
    const std::pair<const char*, TAction> calls[] = {
        {"GetQuizzerID", [](TAllSeats& s) { s.GetQuizzerID(0, 1); }},
        {"SetQuizzerID", [](TAllSeats& s) { s.SetQuizzerID(5, 1, 3); }},
        {"GetQuizzerRank", [](TAllSeats& s) { s.GetQuizzerRank(-1, 1); }},
        {"SetQuizzerRank", [](TAllSeats& s) { s.SetQuizzerRank(5, 1, rankCaptain); }},
        {"GetQuizzerActive", [](TAllSeats& s) { s.GetQuizzerActive(0, 1); }},
        {"SetQuizzerActive", [](TAllSeats& s) { s.SetQuizzerActive(5, 1, true); }},
        {"GetQuizzerStanding", [](TAllSeats& s) { s.GetQuizzerStanding(0, 1); }},
        {"SetQuizzerStanding", [](TAllSeats& s) { s.SetQuizzerStanding(5, 1, true); }},
        {"GetQuizzerOccupied", [](TAllSeats& s) { s.GetQuizzerOccupied(3, 1); }}, // empty slot
        {"JumpOrderLabel", [](TAllSeats& s) { s.SetQuizzerJumpOrderLabel(0, 1, "1"); }},
        {"JumpOrderVisible", [](TAllSeats& s) { s.GetQuizzerJumpOrderVisible(5, 1); }},
        {"GetQuizzerImage", [](TAllSeats& s) { s.GetQuizzerImage(0, 1); }},
        {"RemoveQuizzer", [](TAllSeats& s) { s.RemoveQuizzer(5, 1); }},
        {"ChangeSittingToInactive", [](TAllSeats& s) { s.ChangeSittingToInactive(5, 1); }},
        {"GetTeamColor", [](TAllSeats& s) { s.GetTeamColor(0); }},
        {"SetTeamID", [](TAllSeats& s) { s.SetTeamID(5, 2); }},
        {"CaptainsOnEachTeam", [](TAllSeats& s) { s.CaptainsOnEachTeam(5, true); }},
    };
    for (const auto& [name, call] : calls)
        QTest::newRow(name) << call << TEAM_ERROR;
    QTest::newRow("seat 0") << TAction([](TAllSeats& s) { s.GetQuizzerID(1, 0); }) << SEAT_ERROR;
    QTest::newRow("seat 6") << TAction([](TAllSeats& s) { s.SetQuizzerStanding(2, 6, true); }) << SEAT_ERROR;
}

// Team numbers are checked like seat numbers: a wrong one is an error, never a stray team.
void tst_AllSeats::perSeatIndexes()
{
    QFETCH(TAction, action);
    QFETCH(QString, error);
    TScoreboard board(*gSeats, 2);
    QCOMPARE(ErrorOf([&] { action(*gSeats); }), error);
}

void tst_AllSeats::perSeatAccessors()
{
    TScoreboard board(*gSeats);
    TAllSeats& seats = *gSeats;
    TQuizzer& quizzer = board.Quizzer(2, 4);
    seats.PlaceQuizzer(2, 3, quizzer);
    QCOMPARE(quizzer.GetSeatNum(), qint8(3));
    QVERIFY(seats.GetQuizzerOccupied(2, 3));
    QCOMPARE(seats.GetQuizzerID(2, 3), 4);
    seats.SetQuizzerID(2, 3, 6);
    QCOMPARE(seats.GetQuizzerID(2, 3), 6);
    QCOMPARE(seats.GetQuizzerJumpOrderLabel(2, 3), QStringLiteral("DD"));
    QVERIFY(seats.GetQuizzerJumpOrderVisible(2, 3));
    seats.SetQuizzerJumpOrderLabel(2, 3, QStringLiteral("2"));
    seats.SetQuizzerJumpOrderVisible(2, 3, false);
    QCOMPARE(seats.GetQuizzerJumpOrderLabel(2, 3), QStringLiteral("2"));
    QVERIFY(!seats.GetQuizzerJumpOrderVisible(2, 3));

    seats.SetQuizzerRank(2, 3, rankCaptain); // stored, drawn with the next change
    QCOMPARE(seats.GetQuizzerRank(2, 3), rankCaptain);
    QCOMPARE(seats.GetSeats(2).GetSeat(3).GetSeatState(), ssFemaleSitting);
    seats.SetQuizzerStanding(2, 3, true);
    QVERIFY(seats.GetQuizzerStanding(2, 3));
    QCOMPARE(seats.GetSeats(2).GetSeat(3).GetSeatState(), ssFemaleArmRaisedC);
    seats.SetQuizzerActive(2, 3, false);
    QVERIFY(!seats.GetQuizzerActive(2, 3));
    QCOMPARE(seats.GetSeats(2).GetSeat(3).GetSeatState(), ssFemaleInactiveC);
    QCOMPARE(seats.GetQuizzerImage(2, 3)->pixmap().toImage(), seats.GetSeats(2).GetColoredImages()[ssFemaleInactiveC]);
    seats.RemoveQuizzer(2, 3);
    QVERIFY(!seats.GetQuizzerOccupied(2, 3));

    QCOMPARE(seats.GetTeamColor(3), TEAM_COLORS[2]);
    seats.SetTeamColor(3, 0x808000);
    QCOMPARE(seats.GetTeamColor(3), TColor(0x808000));
    QCOMPARE(seats.GetTeamID(3), 1); // teams start as ID 1
    seats.SetTeamID(3, 4);
    QCOMPARE(seats.GetTeamID(3), 4);
}

void tst_AllSeats::counts()
{
    TScoreboard board(*gSeats);
    TAllSeats& seats = *gSeats;
    for (int q = 1; q <= 5; ++q)
        seats.PlaceQuizzer(1, q, board.Quizzer(1, q));
    QCOMPARE(seats.GetTotalEnabled(), 0); // pads per string not set yet
    seats.SetPadsPerString(5);
    seats.SetQuizzerStanding(1, 1, true); // pads: standing
    seats.SetQuizzerActive(1, 2, false);  // inactive
    board.Quizzer(1, 3).SetRank(rankCaptain);
    seats.PlaceQuizzer(1, 3, board.Quizzer(1, 3)); // captain sitting
    seats.RemoveQuizzer(1, 5);                     // empty, but stays active
    seats.PlaceQuizzer(2, 1, board.Quizzer(2, 1));
    seats.SetQuizzerStanding(2, 1, true); // handheld: arm raised
    board.Quizzer(3, 2).SetRank(rankCoCaptain);
    seats.PlaceQuizzer(3, 2, board.Quizzer(3, 2));
    seats.SetQuizzerStanding(3, 2, true); // pads: standing co-captain
    seats.PlaceQuizzer(4, 5, board.Quizzer(4, 5));

    QCOMPARE(seats.GetTotalEnabled(), 6);         // 1.1 1.3 1.4 2.1 3.2 4.5
    QCOMPARE(seats.GetTotalEnabledSitting(), 3);  // 1.3 1.4 4.5
    QCOMPARE(seats.GetTotalEnabledStanding(), 2); // 1.1 3.2; the raised arm does not count
    QCOMPARE(seats.GetTotalActive(), 7);          // and the emptied seat 1.5

    seats.SetPadsPerString(4); // seats 1.5 and 4.5 drop out
    QCOMPARE(seats.GetTotalEnabled(), 5);
    QCOMPARE(seats.GetTotalEnabledSitting(), 2);
    QCOMPARE(seats.GetTotalActive(), 5);
}

// The lite FM program's teams have three seats; pads per string of five must not reach past them.
void tst_AllSeats::countsStopAtTheSeatsCreated()
{
    TAllSeats& seats = *gSeats;
    for (int t = 1; t <= 4; ++t)
        seats.SetSeats(t, TTeamOfSeats::CreateFM(3, TEAM_COLORS[t - 1], {}));
    std::array<TQuizzer, 6> quizzers;
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= 3; ++s) {
            TQuizzer& q = quizzers[(t - 1) * 3 + s - 1];
            q = TQuizzer(qint8((t - 1) * 3 + s), 0, QStringLiteral("fn"), QStringLiteral("ln"), rankQuizzer,
                         genderMale);
            seats.PlaceQuizzer(t, s, q);
        }
    seats.SetPadsPerString(5);
    seats.SetQuizzerStanding(2, 3, true);
    QCOMPARE(seats.GetTotalActive(), 6);
    QCOMPARE(seats.GetTotalEnabled(), 6);
    QCOMPARE(seats.GetTotalEnabledSitting(), 5);
    QCOMPARE(seats.GetTotalEnabledStanding(), 1);
    seats.ChangeSittingToInactive();
    QCOMPARE(seats.GetTotalActive(), 1);
    seats.ChangeInactiveToSitting();
    seats.SeatQuizzers();
    QCOMPARE(seats.GetTotalEnabledSitting(), 6);
    QCOMPARE(ErrorOf([&] { seats.GetQuizzerStanding(1, 4); }), SEAT_ERROR);
}

void tst_AllSeats::captainsOnEachTeam()
{
    TScoreboard board(*gSeats);
    TAllSeats& seats = *gSeats;
    seats.SetPadsPerString(5);
    board.Quizzer(1, 2).SetRank(rankCaptain);
    seats.PlaceQuizzer(1, 2, board.Quizzer(1, 2));
    QVERIFY(seats.CaptainsOnEachTeam(2, true)); // team 2 is empty
    seats.PlaceQuizzer(2, 1, board.Quizzer(2, 1));
    QVERIFY(!seats.CaptainsOnEachTeam(2, true)); // team 2 has quizzers but no captain
    QVERIFY(seats.CaptainsOnEachTeam(2, false)); // captains not asked for
    QVERIFY(seats.CaptainsOnEachTeam(1, true));  // team 2 not in the match
    seats.SetQuizzerRank(2, 1, rankCaptain);
    QVERIFY(seats.CaptainsOnEachTeam(4, true));
}

void tst_AllSeats::allTeams()
{
    TScoreboard board(*gSeats);
    TAllSeats& seats = *gSeats;
    seats.SetPadsPerString(5);
    for (int t = 1; t <= 4; ++t) {
        seats.SetTeamID(t, 5 - t); // teams swapped about
        seats.PlaceQuizzer(t, t, board.Quizzer(t, 1));
    }
    seats.SetQuizzerStanding(3, 3, true);
    seats.ChangeSittingToInactive();
    QCOMPARE(seats.GetTotalActive(), 1);
    seats.ChangeInactiveToSitting();
    QCOMPARE(seats.GetTotalActive(), 4);
    seats.ChangeSittingToInactive(2);
    QVERIFY(!seats.GetQuizzerActive(2, 2));
    QVERIFY(seats.GetQuizzerActive(1, 1));
    seats.ChangeSittingToInactive(1, 1);
    QVERIFY(!seats.GetQuizzerActive(1, 1));
    seats.SeatQuizzers();
    QCOMPARE(seats.GetTotalEnabledStanding(), 0);

    seats.SetQuizzerJumpOrderLabel(4, 4, QStringLiteral("3"));
    seats.ClearOrderLabels();
    QCOMPARE(seats.GetQuizzerJumpOrderLabel(4, 4), QStringLiteral("AA"));
    QVERIFY(!seats.GetQuizzerJumpOrderVisible(4, 1));

    gSeatImages->Set3DStyle(QStringLiteral("Stone"));
    seats.LoadImages();
    QVERIFY(!seats.GetSeats(2).GetSeat(5).GetImage3D()->isHidden());
    gSeatImages->Set3DStyle(QStringLiteral("Flat"));
    seats.LoadImages();
    QVERIFY(seats.GetSeats(2).GetSeat(5).GetImage3D()->isHidden());

    seats.ClearSeats();
    for (int t = 1; t <= 4; ++t) {
        QCOMPARE(seats.GetTeamID(t), t);
        QVERIFY(!seats.GetQuizzerOccupied(t, t));
    }
}

// Four teams as the scoreboard shows them: a captain, a co-captain, a jumper (standing on pads,
// arm raised with handsets), a sitting quizzer and an empty seat each; team 4's sitter is
// inactive. Set PELLORA_SEAT_SCREENSHOT to a file name to keep a picture of it.
void tst_AllSeats::scoreboardPicture()
{
    TScoreboard board(*gSeats);
    TAllSeats& seats = *gSeats;
    seats.SetPadsPerString(5);
    for (int t = 1; t <= 4; ++t) {
        board.Quizzer(t, 1).SetRank(rankCaptain);
        board.Quizzer(t, 2).SetRank(rankCoCaptain);
        for (int s = 1; s <= 4; ++s)
            seats.PlaceQuizzer(t, s, board.Quizzer(t, s));
        seats.SetQuizzerStanding(t, 3, true);
        seats.SetQuizzerJumpOrderLabel(t, 3, QString::number(t));
    }
    seats.SetQuizzerActive(4, 4, false);
    seats.BringOrderLabelsToFront();

    const TSeatState expected[4][5] = {
        {ssMaleSittingC, ssFemaleSittingCC, ssMaleStanding, ssFemaleSitting, ssDisabledSitting},
        {ssMaleSittingC, ssFemaleSittingCC, ssMaleArmRaised, ssFemaleSitting, ssDisabledSitting},
        {ssMaleSittingC, ssFemaleSittingCC, ssMaleStanding, ssFemaleSitting, ssDisabledSitting},
        {ssMaleSittingC, ssFemaleSittingCC, ssMaleArmRaised, ssFemaleInactive, ssDisabledSitting},
    };
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 5; ++s) {
            QCOMPARE(seats.GetSeats(t).GetSeat(s).GetSeatState(), expected[t - 1][s - 1]);
            QCOMPARE(seats.GetQuizzerImage(t, s)->pixmap().toImage(),
                     seats.GetSeats(t).GetColoredImages()[expected[t - 1][s - 1]]);
        }

    board.fWindow.show();
    const QImage flat = board.fWindow.grab().toImage();
    QCOMPARE(flat.size(), QSize(1280, 260));
    const QString file = qEnvironmentVariable("PELLORA_SEAT_SCREENSHOT");
    if (file.isEmpty())
        return;
    QVERIFY(flat.save(file));
    gSeatImages->Set3DStyle(QStringLiteral("Glass"));
    seats.LoadImages();
    QVERIFY(board.fWindow.grab().save(QString(file).replace(QLatin1String(".png"), QLatin1String("-glass.png"))));
    gSeatImages->Set3DStyle(QStringLiteral("Flat"));
}

QTEST_MAIN(tst_AllSeats)
#include "tst_AllSeats.moc"
