#include "common/PelloraError.h"
#include "seatbox/SeatImages.h"
#include "seatbox/TeamOfSeats.h"
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <functional>

namespace {
constexpr TColor TEAM_COLOR = 0x4080C0; // $00BBGGRR: red 192, green 128, blue 64

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EPelloraError& e) {
        return e.Message();
    }
    return QString();
}

QImage Pixels(std::initializer_list<QRgb> pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

QList<QRgb> PixelsOf(const QImage& image)
{
    QList<QRgb> pixels;
    for (int x = 0; x < image.width(); ++x)
        pixels << (image.pixel(x, 0) | 0xFF000000);
    return pixels;
}

// The first pixel of the shirt: a key pixel with a strong red.
QPoint ShirtPixel(const QImage& base)
{
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            const QRgb p = base.pixel(x, y);
            if (qGreen(p) == qBlue(p) && qRed(p) - qGreen(p) > 100)
                return {x, y};
        }
    return {-1, -1};
}

TQuizzer Quizzer(qint8 id, TQuizzerRank rank = rankQuizzer)
{
    static const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"};
    return TQuizzer(id, 0, QLatin1String(names[(id - 1) % 7]), QStringLiteral("Zed"), rank, genderMale);
}
} // namespace

// A scoreboard team: five seats with pictures, overlays and order labels on one panel.
class TTeamFixture
{
public:
    explicit TTeamFixture(int seats = 5, TSeatType type = stPads)
    {
        for (int k = 0; k < MAX_SEATS_PER_TEAM; ++k) {
            fPictures[k] = new QLabel(&fPanel);
            fOverlays[k] = new QLabel(&fPanel);
            fLabels[k] = new QLabel(&fPanel);
        }
        fTeam = std::make_unique<TTeamOfSeats>(seats, TEAM_COLOR, fPictures, fOverlays, &fActive, &fBench, type, &fMenu,
                                               fLabels);
        for (int k = 1; k <= seats; ++k)
            fQuizzers[k - 1] = Quizzer(qint8(k));
    }
    TTeamOfSeats& Team() { return *fTeam; }
    void Place(int seat, TQuizzerRank rank = rankQuizzer)
    {
        fQuizzers[seat - 1].SetRank(rank);
        fTeam->GetSeat(seat).PlaceQuizzer(fQuizzers[seat - 1], seat);
    }
    // Seats 1..n as 'S' standing, 's' sitting, '-' empty.
    QString Standing() const
    {
        QString text;
        for (int k = 1; k <= fTeam->GetTotalSeats(); ++k) {
            const TSeat& seat = fTeam->GetSeat(k);
            text += !seat.GetOccupied() ? '-' : seat.GetStanding() ? 'S' : 's';
        }
        return text;
    }

    QWidget fPanel;
    QWidget fActive;
    QWidget fBench;
    QMenu fMenu;
    TPicturePtrs fPictures{};
    TPicturePtrs fOverlays{};
    TOrderLabelPtrs fLabels{};
    std::array<TQuizzer, MAX_SEATS_PER_TEAM> fQuizzers;
    std::unique_ptr<TTeamOfSeats> fTeam;
};

class tst_TeamOfSeats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { gSeatImages = &fImages; }
    void cleanupTestCase() { gSeatImages = nullptr; }

    void created();
    void fmTeam();
    void seatIndexes();
    void recolorPixels_data();
    void recolorPixels();
    void coloredPicturesByState();
    void setImageColor();
    void processJump_data();
    void processJump();
    void sittingAndInactive();
    void captain();
    void orderLabels();
    void clear();
    void padsBeyondTheSeatsCreated();

private:
    TSeatImages fImages;
};

void tst_TeamOfSeats::created()
{
    TTeamFixture f(4, stHandheld);
    TTeamOfSeats& team = f.Team();
    QCOMPARE(team.GetID(), 1);
    QCOMPARE(team.GetTotalSeats(), 4);
    QCOMPARE(team.GetPadsPerString(), 4);
    QCOMPARE(team.GetTeamColor(), TEAM_COLOR);
    QCOMPARE(team.GetActiveList(), &f.fActive);
    QCOMPARE(team.GetBenchList(), &f.fBench);
    for (int k = 1; k <= 4; ++k) {
        const TSeat& seat = team.GetSeat(k);
        QCOMPARE(seat.GetID(), k);
        QCOMPARE(seat.GetSeatType(), stHandheld);
        QCOMPARE(seat.GetImage(), f.fPictures[k - 1]);
        QCOMPARE(seat.GetImage3D(), f.fOverlays[k - 1]);
        QCOMPARE(seat.GetOrderLabel(), f.fLabels[k - 1]);
        QCOMPARE(seat.GetPopupMenu(), &f.fMenu);
        // the empty seat is drawn at once, in its team's pictures
        QCOMPARE(f.fPictures[k - 1]->pixmap().toImage(), team.GetColoredImages()[ssDisabledSitting]);
    }
    QVERIFY(f.fPictures[4]->pixmap().isNull()); // no fifth seat
    for (const QImage& picture : team.GetColoredImages())
        QCOMPARE(picture.size(), QSize(150, 330));
    QCOMPARE(
        ErrorOf([&] { TTeamOfSeats(6, 0, f.fPictures, f.fOverlays, nullptr, nullptr, stPads, nullptr, f.fLabels); }),
        QStringLiteral("Error adding seat. Index of seat out of bounds."));
}

void tst_TeamOfSeats::fmTeam()
{
    QWidget panel;
    TPicturePtrs pictures{new QLabel(&panel), new QLabel(&panel), new QLabel(&panel), nullptr, nullptr};
    auto team = TTeamOfSeats::CreateFM(3, TEAM_COLOR, pictures);
    QCOMPARE(team->GetTotalSeats(), 3);
    QCOMPARE(team->GetPadsPerString(), 3);
    QVERIFY(!team->GetActiveList());
    QVERIFY(!team->GetBenchList());
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(team->GetSeat(k).GetSeatType(), stPads);
        QVERIFY(!team->GetSeat(k).GetOrderLabel());
        QCOMPARE(pictures[k - 1]->pixmap().toImage(), team->GetColoredImages()[ssDisabledSitting]);
    }
    // the spare teams of the lite FM program have no pictures at all
    auto spare = TTeamOfSeats::CreateFM(3, 0, TPicturePtrs{});
    TQuizzer q = Quizzer(1);
    spare->GetSeat(1).PlaceQuizzer(q, 1);
    spare->ProcessJump(0x07, false);
    QVERIFY(spare->GetSeat(1).GetStanding());
}

void tst_TeamOfSeats::seatIndexes()
{
    TTeamFixture f(3);
    TTeamOfSeats& team = f.Team();
    const QString accessError = QStringLiteral("Error accessing seat. Index of seat out of bounds.");
    const QString addError = QStringLiteral("Error adding seat. Index of seat out of bounds.");
    QCOMPARE(ErrorOf([&] { team.GetSeat(0); }), accessError);
    QCOMPARE(ErrorOf([&] { team.GetSeat(4); }), accessError);
    QCOMPARE(ErrorOf([&] { team.GetSeat(3); }), QString());

    auto spare = [&] { return TSeat::CreateFM(nullptr, &team.GetColoredImages()); };
    team.SetPadsPerString(2);
    QCOMPARE(ErrorOf([&] { team.SetSeat(3, spare()); }), addError); // beyond the pads per string
    QCOMPARE(ErrorOf([&] { team.SetSeat(0, spare()); }), addError);
    team.SetPadsPerString(5);
    QCOMPARE(ErrorOf([&] { team.SetSeat(4, spare()); }), addError); // beyond the seats created
    auto seat = spare();
    TSeat* raw = seat.get();
    team.SetSeat(3, std::move(seat));
    QCOMPARE(&team.GetSeat(3), raw);
}

void tst_TeamOfSeats::recolorPixels_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<QList<QRgb>>("expected");
    // pixels: key (200,100,100), grey (100,100,100), green apart from blue (200,100,90),
    // red below green (100,150,150), pure red (255,0,0), white
    QTest::newRow("active") << TEAM_COLOR << false
                            << QList<QRgb>{qRgb(150, 100, 50),  qRgb(100, 100, 100), qRgb(200, 100, 90),
                                           qRgb(100, 150, 150), qRgb(192, 128, 64),  qRgb(255, 255, 255)};
    QTest::newRow("inactive") << TEAM_COLOR << true
                              << QList<QRgb>{qRgb(50, 33, 16), qRgb(25, 16, 8),  qRgb(50, 33, 16),
                                             qRgb(25, 16, 8),  qRgb(63, 42, 21), qRgb(63, 42, 21)};
    QTest::newRow("disabled grey") << TColor(0x202020) << false
                                   << QList<QRgb>{qRgb(25, 25, 25),    qRgb(100, 100, 100), qRgb(200, 100, 90),
                                                  qRgb(100, 150, 150), qRgb(32, 32, 32),    qRgb(255, 255, 255)};
}

void tst_TeamOfSeats::recolorPixels()
{
    QFETCH(TColor, colour);
    QFETCH(bool, inactive);
    QFETCH(QList<QRgb>, expected);
    QImage picture = Pixels({qRgb(200, 100, 100), qRgb(100, 100, 100), qRgb(200, 100, 90), qRgb(100, 150, 150),
                             qRgb(255, 0, 0), qRgb(255, 255, 255)});
    TTeamOfSeats::RecolorPicture(picture, colour, inactive);
    QCOMPARE(PixelsOf(picture), expected);
}

// Each state's picture is its base picture coloured the way the state asks: empty seats in dark
// grey, inactive quizzers dim all over, the others in the team colour on the key only.
void tst_TeamOfSeats::coloredPicturesByState()
{
    TTeamFixture f(1);
    const TTeamColoredImages& pictures = f.Team().GetColoredImages();
    for (int state = 0; state < TOTAL_SEAT_STATES; ++state) {
        const TSeatState s = TSeatState(state);
        const QImage base = TSeatImages::BaseImage(s);
        const QPoint shirt = ShirtPixel(base);
        QVERIFY(shirt.x() >= 0);
        const int r = qRed(base.pixel(shirt));
        const QRgb background = pictures[state].pixel(0, 0);
        const QRgb coloured = pictures[state].pixel(shirt);
        if (IsInactiveSeatState(s)) {
            QCOMPARE(background, qRgb(63, 42, 21)); // white, by its red of 255
            QCOMPARE(coloured, qRgb(192 * r / 767, 128 * r / 767, 64 * r / 767));
        } else if (IsDisabledSeatState(s)) {
            QCOMPARE(background, qRgb(255, 255, 255));
            QCOMPARE(coloured, qRgb(32 * r / 255, 32 * r / 255, 32 * r / 255));
        } else {
            QCOMPARE(background, qRgb(255, 255, 255));
            QCOMPARE(coloured, qRgb(192 * r / 255, 128 * r / 255, 64 * r / 255));
        }
    }
    QCOMPARE(pictures[ssFemaleArmRaisedC].pixel(0, 0), qRgb(255, 255, 255));
}

void tst_TeamOfSeats::setImageColor()
{
    TTeamFixture f(2);
    TTeamOfSeats& team = f.Team();
    const qint64 before = team.GetColoredImages()[ssMaleSitting].cacheKey();
    f.fPictures[0]->clear();
    team.SetImageColor(TEAM_COLOR); // the same colour: nothing is rebuilt or redrawn
    QCOMPARE(team.GetColoredImages()[ssMaleSitting].cacheKey(), before);
    QVERIFY(f.fPictures[0]->pixmap().isNull());

    f.Place(2);
    team.SetImageColor(0xFF0000); // blue
    QCOMPARE(team.GetTeamColor(), TColor(0xFF0000));
    QCOMPARE(f.fPictures[0]->pixmap().toImage(), team.GetColoredImages()[ssDisabledSitting]);
    const QImage shown = f.fPictures[1]->pixmap().toImage();
    QCOMPARE(shown, team.GetColoredImages()[ssMaleSitting]);
    const QRgb shirt = shown.pixel(ShirtPixel(TSeatImages::BaseImage(ssMaleSitting)));
    QCOMPARE(qRed(shirt), 0);
    QCOMPARE(qGreen(shirt), 0);
    QVERIFY(qBlue(shirt) > 100);
}

void tst_TeamOfSeats::processJump_data()
{
    QTest::addColumn<QString>("before"); // S standing, s sitting, - empty
    QTest::addColumn<int>("jumpData");
    QTest::addColumn<bool>("keepStanding");
    QTest::addColumn<QString>("after");
    QTest::newRow("%00101, keeping standing seats") << "Sssss" << 0b00101 << true << "SsSss";
    QTest::newRow("keeping: seat 1 stays up without its bit") << "Sssss" << 0b00100 << true << "SsSss";
    QTest::newRow("%00101, not keeping") << "SSsss" << 0b00101 << false << "SsSss";
    QTest::newRow("not keeping: everyone sits") << "SSSSS" << 0 << false << "sssss";
    QTest::newRow("empty seats do not stand") << "s-s-s" << 0b11111 << false << "S-S-S";
}

void tst_TeamOfSeats::processJump()
{
    QFETCH(QString, before);
    QFETCH(int, jumpData);
    QFETCH(bool, keepStanding);
    QFETCH(QString, after);
    TTeamFixture f(5);
    for (int k = 1; k <= 5; ++k)
        if (before[k - 1] != '-') {
            f.Place(k);
            f.Team().GetSeat(k).SetStanding(before[k - 1] == 'S');
        }
    f.Team().ProcessJump(quint8(jumpData), keepStanding);
    QCOMPARE(f.Standing(), after);
    QCOMPARE(f.Team().GetSeat(3).GetSeatState(), after[2] == 'S' ? ssMaleStanding : ssMaleSitting);
}

void tst_TeamOfSeats::sittingAndInactive()
{
    TTeamFixture f(4);
    TTeamOfSeats& team = f.Team();
    f.Place(1);
    f.Place(2);
    f.Place(3);
    team.GetSeat(2).SetStanding(true);
    team.GetSeat(4).SetActive(true); // empty seats are left alone
    team.ChangeSittingToInactive();
    QCOMPARE(team.GetSeat(1).GetSeatState(), ssMaleInactive);
    QVERIFY(team.GetSeat(2).GetActive());
    QVERIFY(!team.GetSeat(3).GetActive());
    QVERIFY(team.GetSeat(4).GetActive());

    team.GetSeat(2).SetActive(false); // an inactive quizzer who stands stays inactive
    team.ChangeInactiveToSitting();
    QVERIFY(team.GetSeat(1).GetActive());
    QVERIFY(!team.GetSeat(2).GetActive());
    QVERIFY(team.GetSeat(3).GetActive());

    team.SeatQuizzers();
    QCOMPARE(f.Standing(), QStringLiteral("sss-"));
}

void tst_TeamOfSeats::captain()
{
    TTeamFixture f(5);
    TTeamOfSeats& team = f.Team();
    QVERIFY(team.CaptainOnTeam()); // nobody seated counts as captained
    QCOMPARE(team.GetSeatIndexOfCaptain(), -1);
    f.Place(2, rankCoCaptain);
    f.Place(3);
    QVERIFY(!team.CaptainOnTeam());
    f.Place(4, rankCaptain);
    QVERIFY(team.CaptainOnTeam());
    QCOMPARE(team.GetSeatIndexOfCaptain(), 4);
    team.SetPadsPerString(3); // the captain's seat is not in use
    QVERIFY(!team.CaptainOnTeam());
    QCOMPARE(team.GetSeatIndexOfCaptain(), -1);
}

void tst_TeamOfSeats::orderLabels()
{
    TTeamFixture f(3);
    TTeamOfSeats& team = f.Team();
    f.Place(1);
    f.Place(3);
    for (QLabel* label : f.fLabels) {
        label->setText(QStringLiteral("2"));
        label->show();
    }
    team.ClearOrderLabels();
    QCOMPARE(f.fLabels[0]->text(), QStringLiteral("AZ"));
    QVERIFY(!f.fLabels[0]->isHidden());
    QCOMPARE(f.fLabels[1]->text(), QString());
    QVERIFY(f.fLabels[1]->isHidden());
    QCOMPARE(f.fLabels[2]->text(), QStringLiteral("CZ"));

    // the labels go over the pictures, which were made after them
    team.BringOrderLabelsToFront();
    const QObjectList children = f.fPanel.children();
    QVERIFY(children.indexOf(f.fLabels[0]) > children.indexOf(f.fPictures[4]));
    QVERIFY(children.indexOf(f.fLabels[1]) < children.indexOf(f.fPictures[4])); // hidden: left where it was
    QVERIFY(!f.fLabels[2]->isHidden());
}

void tst_TeamOfSeats::clear()
{
    TTeamFixture f(3);
    TTeamOfSeats& team = f.Team();
    f.Place(1, rankCaptain);
    f.Place(2);
    team.GetSeat(1).SetID(7);
    team.SetPadsPerString(1); // clearing reaches every seat created
    team.Clear();
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(!team.GetSeat(k).GetOccupied());
        QCOMPARE(team.GetSeat(k).GetID(), k);
        QCOMPARE(team.GetSeat(k).GetQuizzerInitials(), QString());
    }
    QCOMPARE(team.GetSeat(2).GetSeatState(), ssDisabledSitting);
}

// Pads per string above the seats a team has reach only the seats it has.
void tst_TeamOfSeats::padsBeyondTheSeatsCreated()
{
    TTeamFixture f(3);
    TTeamOfSeats& team = f.Team();
    f.Place(1);
    f.Place(3, rankCaptain);
    team.SetPadsPerString(5);
    QCOMPARE(team.GetSeatsInUse(), 3);
    team.ProcessJump(0xFF, false);
    QCOMPARE(f.Standing(), QStringLiteral("S-S"));
    team.SeatQuizzers();
    team.ChangeSittingToInactive();
    team.ChangeInactiveToSitting();
    team.ClearOrderLabels();
    team.BringOrderLabelsToFront();
    QCOMPARE(team.GetSeatIndexOfCaptain(), 3);
    QVERIFY(team.CaptainOnTeam());
    team.SetPadsPerString(-1);
    QCOMPARE(team.GetSeatsInUse(), 0);
    team.ProcessJump(0xFF, false);
    QCOMPARE(f.Standing(), QStringLiteral("s-s"));
}

QTEST_MAIN(tst_TeamOfSeats)
#include "tst_TeamOfSeats.moc"
