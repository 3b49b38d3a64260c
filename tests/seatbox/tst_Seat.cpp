#include "seatbox/Seat.h"
#include "seatbox/SeatImages.h"
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(TQuizzerGender)
Q_DECLARE_METATYPE(TQuizzerRank)
Q_DECLARE_METATYPE(TSeatType)
Q_DECLARE_METATYPE(TSeatState)

namespace {
// One pixel per state, its blue the state's number, so a picture tells which state it shows.
TTeamColoredImages MarkedPictures()
{
    TTeamColoredImages pictures;
    for (int state = 0; state < TOTAL_SEAT_STATES; ++state) {
        pictures[state] = QImage(1, 1, QImage::Format_RGB32);
        pictures[state].fill(qRgb(10, 20, state));
    }
    return pictures;
}

int ShownState(const QLabel& picture)
{
    const QImage shown = picture.pixmap().toImage();
    return shown.isNull() ? -1 : qBlue(shown.pixel(0, 0));
}

TQuizzer Quizzer(TQuizzerGender gender = genderMale, TQuizzerRank rank = rankQuizzer)
{
    return TQuizzer(3, 0, QStringLiteral("Mary Ann"), QStringLiteral("Lee"), rank, gender);
}
} // namespace

class tst_Seat : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void created();
    void state_data();
    void state();
    void unchangedStateDrawsNothing();
    void initials_data();
    void initials();
    void placeQuizzer();
    void removeAndClear();
    void changeSittingToInactive();
    void popupMenuFollowsTheQuizzer();
    void overlayFollowsTheStyle();
    void fmSeat();
    void seatWithoutControls();

private:
    std::unique_ptr<TSeat> NewSeat(TSeatType type = stPads);

    TTeamColoredImages fPictures;
    std::unique_ptr<QWidget> fPanel;
    QLabel* fPicture = nullptr;
    QLabel* fOverlay = nullptr;
    QLabel* fOrder = nullptr;
    QMenu* fMenu = nullptr;
    std::unique_ptr<TSeatImages> fImages;
};

void tst_Seat::init()
{
    fPictures = MarkedPictures();
    fPanel = std::make_unique<QWidget>();
    fPicture = new QLabel(fPanel.get());
    fOverlay = new QLabel(fPanel.get());
    fOrder = new QLabel(fPanel.get());
    fMenu = new QMenu(fPanel.get());
    fImages = std::make_unique<TSeatImages>();
    gSeatImages = fImages.get();
}

void tst_Seat::cleanup()
{
    gSeatImages = nullptr;
    fImages.reset();
    fPanel.reset();
}

std::unique_ptr<TSeat> tst_Seat::NewSeat(TSeatType type)
{
    return std::make_unique<TSeat>(fPicture, fOverlay, &fPictures, type, fMenu, fOrder);
}

void tst_Seat::created()
{
    fOrder->setText(QStringLiteral("9"));
    fOrder->show();
    auto seat = NewSeat(stHandheld);
    QVERIFY(!seat->GetOccupied());
    QVERIFY(!seat->GetActive());
    QVERIFY(!seat->GetStanding());
    QCOMPARE(seat->GetQuizzerInitials(), QString());
    QCOMPARE(seat->GetGender(), genderMale);
    QCOMPARE(seat->GetRank(), rankQuizzer);
    QCOMPARE(seat->GetSeatState(), ssDisabledSitting);
    QCOMPARE(seat->GetActiveState(), ssDisabledSitting);
    QCOMPARE(seat->GetSeatType(), stHandheld);
    QVERIFY(fOrder->isHidden());
    QCOMPARE(fOrder->text(), QString());
    QCOMPARE(fPicture->contextMenuPolicy(), Qt::DefaultContextMenu);
}

void tst_Seat::state_data()
{
    QTest::addColumn<bool>("occupied");
    QTest::addColumn<TQuizzerGender>("gender");
    QTest::addColumn<TQuizzerRank>("rank");
    QTest::addColumn<TSeatType>("type");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("standing");
    QTest::addColumn<TSeatState>("expected");

    QTest::newRow("empty") << false << genderMale << rankQuizzer << stPads << false << false << ssDisabledSitting;
    QTest::newRow("empty standing") << false << genderMale << rankQuizzer << stHandheld << false << true
                                    << ssDisabledStanding;
    QTest::newRow("empty active standing")
        << false << genderMale << rankQuizzer << stPads << true << true << ssDisabledStanding;

    struct TRow
    {
        TQuizzerGender gender;
        TQuizzerRank rank;
        TSeatState inactive, sitting, standing, armRaised;
    };
    const TRow rows[] = {
        {genderMale, rankQuizzer, ssMaleInactive, ssMaleSitting, ssMaleStanding, ssMaleArmRaised},
        {genderMale, rankCaptain, ssMaleInactiveC, ssMaleSittingC, ssMaleStandingC, ssMaleArmRaisedC},
        {genderMale, rankCoCaptain, ssMaleInactiveCC, ssMaleSittingCC, ssMaleStandingCC, ssMaleArmRaisedCC},
        {genderFemale, rankQuizzer, ssFemaleInactive, ssFemaleSitting, ssFemaleStanding, ssFemaleArmRaised},
        {genderFemale, rankCaptain, ssFemaleInactiveC, ssFemaleSittingC, ssFemaleStandingC, ssFemaleArmRaisedC},
        {genderFemale, rankCoCaptain, ssFemaleInactiveCC, ssFemaleSittingCC, ssFemaleStandingCC, ssFemaleArmRaisedCC},
    };
    const char* ranks[] = {"captain", "co-captain", "quizzer"};
    for (const TRow& r : rows) {
        const QString who = QStringLiteral("%1 %2").arg(r.gender == genderFemale ? "girl" : "boy", ranks[r.rank]);
        auto row = [&](const char* what, TSeatType type, bool active, bool standing, TSeatState expected) {
            QTest::addRow("%s, %s", qPrintable(who), what)
                << true << r.gender << r.rank << type << active << standing << expected;
        };
        row("inactive", stPads, false, false, r.inactive);
        row("inactive standing", stHandheld, false, true, r.inactive); // standing does not show
        row("sitting", stHandheld, true, false, r.sitting);
        row("standing on pads", stPads, true, true, r.standing);
        row("standing, handheld", stHandheld, true, true, r.armRaised);
        row("standing, table top", stTableTop, true, true, r.armRaised);
    }
}

void tst_Seat::state()
{
    QFETCH(bool, occupied);
    QFETCH(TQuizzerGender, gender);
    QFETCH(TQuizzerRank, rank);
    QFETCH(TSeatType, type);
    QFETCH(bool, active);
    QFETCH(bool, standing);
    QFETCH(TSeatState, expected);

    auto seat = NewSeat(type);
    TQuizzer quizzer = Quizzer(gender, rank);
    if (occupied)
        seat->PlaceQuizzer(quizzer, 2);
    seat->SetActive(active);
    seat->SetStanding(standing);
    QCOMPARE(seat->GetSeatState(), expected);
    if (expected != ssDisabledSitting) // the state at creation is not drawn again
        QCOMPARE(ShownState(*fPicture), int(expected));
}

// A seat draws only when its state changes; a new rank shows with the next change.
void tst_Seat::unchangedStateDrawsNothing()
{
    auto seat = NewSeat();
    TQuizzer quizzer = Quizzer();
    seat->PlaceQuizzer(quizzer, 1);
    QCOMPARE(ShownState(*fPicture), int(ssMaleSitting));
    fPicture->clear();
    seat->SetActive(true);
    seat->SetStanding(false);
    QCOMPARE(ShownState(*fPicture), -1);

    seat->SetRank(rankCaptain);
    QCOMPARE(seat->GetSeatState(), ssMaleSitting);
    seat->SetStanding(true);
    QCOMPARE(seat->GetSeatState(), ssMaleStandingC);
    QCOMPARE(ShownState(*fPicture), int(ssMaleStandingC));
}

void tst_Seat::initials_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("initials");
    QTest::newRow("no name") << ""
                             << ""
                             << "";
    QTest::newRow("first name only") << "Ann"
                                     << ""
                                     << "A";
    QTest::newRow("last name only") << ""
                                    << "Lee"
                                    << "L";
    QTest::newRow("two words") << "Ann"
                               << "Lee"
                               << "AL";
    QTest::newRow("two-word first name") << "Mary Ann"
                                         << "Lee"
                                         << "MAL";
    QTest::newRow("three-word first name") << "Mary Ann Jo"
                                           << "Lee"
                                           << "MAL";
    QTest::newRow("two-word last name") << "Mary Ann"
                                        << "van Dyke"
                                        << "MAv";
    QTest::newRow("first name ends in a blank") << "Ann "
                                                << "Lee"
                                                << "AL";
    QTest::newRow("single letters") << "A B"
                                    << "C"
                                    << "ABC";
}

void tst_Seat::initials()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, initials);
    QCOMPARE(TSeat::MakeInitials(first, last), initials);

    auto seat = NewSeat();
    TQuizzer quizzer(1, 0, first, last, rankQuizzer, genderMale);
    seat->PlaceQuizzer(quizzer, 1);
    QCOMPARE(seat->GetQuizzerInitials(), initials);
    QCOMPARE(fOrder->text(), initials);
}

void tst_Seat::placeQuizzer()
{
    auto seat = NewSeat();
    seat->SetStanding(true);
    TQuizzer quizzer = Quizzer(genderFemale, rankCoCaptain);
    seat->PlaceQuizzer(quizzer, 4);
    QCOMPARE(quizzer.GetSeatNum(), qint8(4));
    QVERIFY(seat->GetOccupied());
    QVERIFY(seat->GetActive());
    QVERIFY(!seat->GetStanding()); // placed quizzers sit
    QCOMPARE(seat->GetID(), 3);
    QCOMPARE(seat->GetGender(), genderFemale);
    QCOMPARE(seat->GetRank(), rankCoCaptain);
    QCOMPARE(seat->GetSeatState(), ssFemaleSittingCC);
    QCOMPARE(fOrder->text(), QStringLiteral("MAL"));
    QVERIFY(!fOrder->isHidden());
}

void tst_Seat::removeAndClear()
{
    auto seat = NewSeat();
    TQuizzer quizzer = Quizzer(genderFemale, rankCaptain);
    seat->PlaceQuizzer(quizzer, 1);
    seat->SetStanding(true);
    seat->RemoveQuizzer();
    QVERIFY(!seat->GetOccupied());
    QVERIFY(!seat->GetStanding());
    QCOMPARE(seat->GetGender(), genderMale);
    QCOMPARE(seat->GetRank(), rankQuizzer);
    QCOMPARE(seat->GetSeatState(), ssDisabledSitting);
    QCOMPARE(ShownState(*fPicture), int(ssDisabledSitting));
    QVERIFY(fOrder->isHidden());
    QCOMPARE(fOrder->text(), QString());
    QCOMPARE(fPicture->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(seat->GetQuizzerInitials(), QStringLiteral("MAL")); // kept, with the active flag
    QVERIFY(seat->GetActive());
    QCOMPARE(seat->GetID(), 3);

    seat->ClearSeat();
    QCOMPARE(seat->GetQuizzerInitials(), QString());
    QVERIFY(seat->GetActive());
}

void tst_Seat::changeSittingToInactive()
{
    auto empty = NewSeat();
    empty->SetActive(true);
    empty->ChangeSittingToInactive();
    QVERIFY(empty->GetActive()); // nobody sits there

    auto seat = NewSeat();
    TQuizzer quizzer = Quizzer();
    seat->PlaceQuizzer(quizzer, 1);
    seat->SetStanding(true);
    seat->ChangeSittingToInactive();
    QVERIFY(seat->GetActive());
    seat->SetStanding(false);
    seat->ChangeSittingToInactive();
    QVERIFY(!seat->GetActive());
    QCOMPARE(seat->GetSeatState(), ssMaleInactive);
}

// The menu is offered on the picture, the overlay and the label while a quizzer sits there, and
// tells its handlers which control it was opened from.
void tst_Seat::popupMenuFollowsTheQuizzer()
{
    auto seat = NewSeat();
    TQuizzer quizzer = Quizzer();
    seat->PlaceQuizzer(quizzer, 1);
    for (QLabel* control : {fPicture, fOverlay, fOrder})
        QCOMPARE(control->contextMenuPolicy(), Qt::CustomContextMenu);
    QSignalSpy shown(fMenu, &QMenu::aboutToShow);
    seat->SetActive(false); // attaching again must not open the menu twice
    emit fOverlay->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(TSeat::GetPopupComponent(fMenu), fOverlay);
    fMenu->hide();

    seat->RemoveQuizzer();
    emit fPicture->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(shown.count(), 1);
    for (QLabel* control : {fPicture, fOverlay, fOrder})
        QCOMPARE(control->contextMenuPolicy(), Qt::DefaultContextMenu);

    seat->SetStanding(true); // an empty seat's new state offers no menu
    QCOMPARE(fPicture->contextMenuPolicy(), Qt::DefaultContextMenu);
}

void tst_Seat::overlayFollowsTheStyle()
{
    auto seat = NewSeat();
    TQuizzer quizzer = Quizzer(genderMale, rankCaptain);
    seat->PlaceQuizzer(quizzer, 1);
    QVERIFY(fOverlay->isHidden()); // flat

    gSeatImages->Set3DStyle(QStringLiteral("Chrome"));
    seat->LoadImages();
    QVERIFY(!fOverlay->isHidden());
    QCOMPARE(fOverlay->pixmap().toImage(), QImage(QStringLiteral(":/seats/BOY_SITTING_C_CHROME.png"))
                                               .convertToFormat(fOverlay->pixmap().toImage().format()));

    gSeatImages->Set3DStyle(QStringLiteral("Flat"));
    seat->LoadImages();
    QVERIFY(fOverlay->isHidden());
}

void tst_Seat::fmSeat()
{
    auto seat = TSeat::CreateFM(fPicture, &fPictures);
    QCOMPARE(seat->GetSeatType(), stPads);
    QCOMPARE(seat->GetImage(), fPicture);
    QVERIFY(!seat->GetImage3D());
    QVERIFY(!seat->GetOrderLabel());
    QVERIFY(!seat->GetPopupMenu());
    TQuizzer quizzer = Quizzer();
    seat->PlaceQuizzer(quizzer, 2);
    seat->SetStanding(true);
    QCOMPARE(seat->GetSeatState(), ssMaleStanding);
    QCOMPARE(ShownState(*fPicture), int(ssMaleStanding));
    QCOMPARE(fPicture->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// The lite FM program's spare teams have seats with no controls at all.
void tst_Seat::seatWithoutControls()
{
    auto seat = TSeat::CreateFM(nullptr, &fPictures);
    TQuizzer quizzer = Quizzer();
    seat->PlaceQuizzer(quizzer, 1);
    seat->SetStanding(true);
    seat->LoadImages();
    seat->ClearSeat();
    QCOMPARE(seat->GetSeatState(), ssDisabledSitting);
}

QTEST_MAIN(tst_Seat)
#include "tst_Seat.moc"
