#include "FourTeamSeats.h"
#include "match/SelectNewCaptain.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using TSeats = std::array<qint32, CAPTAIN_CHOICES>;
Q_DECLARE_METATYPE(TSeats)

namespace {
// The main window's side: what the dialog told it, and whether the dialog was still up then.
class TOwner : public QWidget
{
public:
    struct TReport
    {
        qint32 teamNum;
        qint32 seat;
        bool dialogVisible;
    };
    QList<TReport> reports;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != QEvent::Type(WM_UPDATE_CAPTAIN))
            return;
        const auto* message = static_cast<TUpdateCaptainEvent*>(event);
        reports.append({message->GetTeamNum(), message->GetSeat(), SelectNewCaptain->isVisible()});
    }
};

QStringList Captions(const TSelectNewCaptain& dialog)
{
    QStringList captions;
    for (int k = 1; k <= CAPTAIN_CHOICES; ++k)
        if (dialog.GetButton(k)->isVisibleTo(&dialog))
            captions << dialog.GetButton(k)->text();
    return captions;
}
} // namespace

class tst_SelectNewCaptain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void heightFollowsTheLastName_data();
    void heightFollowsTheLastName();
    void clickSendsTheSeatOfTheButton();
    void emptySlotsCarryNoSeatOfAnEarlierTeam();
    void placedAboveTheBottomOfTheOwner();
    void clickWithoutOwnerOnlyHides();

private:
    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    std::unique_ptr<TFourTeamSeats> fSeatModel;
    TAllSeats* fSeats = nullptr;
    std::unique_ptr<TOwner> fOwner;
    std::unique_ptr<TSelectNewCaptain> fDialog;
};

void tst_SelectNewCaptain::initTestCase()
{
    fSeatModel = std::make_unique<TFourTeamSeats>();
    fSeats = &fSeatModel->Seats();
}

// Team numbers and IDs are crossed (team 3 sits at position 1), so names must come by seat.
void tst_SelectNewCaptain::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    const std::array<qint32, 4> ids{3, 2, 1, 4};
    for (int t = 1; t <= 4; ++t) {
        fSeats->SetTeamID(t, ids[size_t(t - 1)]);
        for (int s = 1; s <= 5; ++s)
            fSeats->SetQuizzerID(t, s, 6 - s);
    }
    gSeats = fSeats;
    fSheet = std::make_unique<TScoresheet>(QStringLiteral("/x/"));
    fSheet->SetTotalTeams(4);
    fSheet->Clear();
    fSheet->MakeCurrent();
    for (int id = 1; id <= 4; ++id)
        for (int q = 1; q <= 5; ++q)
            fSheet->LastEvent().GetQuizzer(id, q).SetName(QStringLiteral("Q%1").arg(q), QStringLiteral("T%1").arg(id));
    fOwner = std::make_unique<TOwner>();
    fOwner->setGeometry(100, 100, 800, 600);
    fOwner->show();
    fDialog = std::make_unique<TSelectNewCaptain>(fOwner.get());
    fDialog->SetOwner(fOwner.get());
    SelectNewCaptain = fDialog.get();
}

void tst_SelectNewCaptain::cleanup()
{
    SelectNewCaptain = nullptr;
    fDialog.reset();
    fOwner.reset();
    fSheet.reset();
    gSeats = nullptr;
    gRules = nullptr;
    fRules.reset();
}

void tst_SelectNewCaptain::layout()
{
    QVERIFY(!fDialog->isVisible());
    QCOMPARE(fDialog->size(), QSize(231, 210));
    QCOMPARE(fDialog->windowTitle(), QStringLiteral("Please select a new captain"));
    QVERIFY(fDialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(fDialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(fDialog->palette().color(QPalette::Window), QColor(Qt::white));
    auto* label = fDialog->findChild<QLabel*>(QStringLiteral("lblSelectCaptain"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Please select a new captain"));
    for (int k = 1; k <= CAPTAIN_CHOICES; ++k) {
        auto* button = fDialog->findChild<QPushButton*>(QStringLiteral("btn%1").arg(k));
        QCOMPARE(button, fDialog->GetButton(k));
        QCOMPARE(button->geometry(), QRect(15, 30 * k, 200, 25));
    }
}

void tst_SelectNewCaptain::heightFollowsTheLastName_data()
{
    QTest::addColumn<TSeats>("seats");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("six") << TSeats{1, 2, 3, 4, 5, 5} << 210
                         << QStringList{"Q5 T3", "Q4 T3", "Q3 T3", "Q2 T3", "Q1 T3", "Q1 T3"};
    QTest::newRow("five") << TSeats{1, 2, 3, 4, 5, -1} << 180
                          << QStringList{"Q5 T3", "Q4 T3", "Q3 T3", "Q2 T3", "Q1 T3"};
    QTest::newRow("three") << TSeats{2, 4, 5, -1, -1, -1} << 120 << QStringList{"Q4 T3", "Q2 T3", "Q1 T3"};
    QTest::newRow("one") << TSeats{3, -1, -1, -1, -1, -1} << 60 << QStringList{"Q3 T3"};
    QTest::newRow("none") << TSeats{-1, -1, -1, -1, -1, -1} << 60 << QStringList{};
}

void tst_SelectNewCaptain::heightFollowsTheLastName()
{
    QFETCH(TSeats, seats);
    QFETCH(int, height);
    QFETCH(QStringList, captions);
    fDialog->Show(1, 0x4040FF, seats);
    QVERIFY(fDialog->isVisible());
    QCOMPARE(fDialog->height(), height);
    QCOMPARE(fDialog->width(), 231);
    QCOMPARE(Captions(*fDialog), captions);
    QCOMPARE(fDialog->GetTeamNum(), 1);
    QCOMPARE(fDialog->palette().color(QPalette::Window), QColor(255, 64, 64));
}

void tst_SelectNewCaptain::clickSendsTheSeatOfTheButton()
{
    fDialog->Show(2, 0x00C000, {2, 4, 5, -1, -1, -1});
    QCOMPARE(fDialog->height(), 120);
    QCOMPARE(TSelectNewCaptain::GetTag(fDialog->GetButton(2)), 4);
    QTest::mouseClick(fDialog->GetButton(2), Qt::LeftButton);
    QVERIFY(!fDialog->isVisible());
    QCOMPARE(fOwner->reports.size(), 1);
    QCOMPARE(fOwner->reports[0].teamNum, 2);
    QCOMPARE(fOwner->reports[0].seat, 4);
    QVERIFY(!fOwner->reports[0].dialogVisible); // the owner may show it again for the next team
}

void tst_SelectNewCaptain::emptySlotsCarryNoSeatOfAnEarlierTeam()
{
    fDialog->Show(1, 0x0000FF, {1, 2, 3, 4, 5, -1});
    fDialog->hide();
    fDialog->Show(3, 0xFF0000, {5, -1, -1, -1, -1, -1});
    QCOMPARE(Captions(*fDialog), QStringList{"Q1 T1"});
    for (int k = 2; k <= CAPTAIN_CHOICES; ++k) {
        QCOMPARE(TSelectNewCaptain::GetTag(fDialog->GetButton(k)), -1);
        QVERIFY(fDialog->GetButton(k)->text().isEmpty());
    }
    QTest::mouseClick(fDialog->GetButton(1), Qt::LeftButton);
    QCOMPARE(fOwner->reports.size(), 1);
    QCOMPARE(fOwner->reports[0].teamNum, 3);
    QCOMPARE(fOwner->reports[0].seat, 5);
}

void tst_SelectNewCaptain::placedAboveTheBottomOfTheOwner()
{
    fDialog->Show(1, 0x0000FF, {1, 2, 3, -1, -1, -1});
    const QRect owner = fOwner->frameGeometry(); // the main window with its frame
    const QRect dialog = fDialog->frameGeometry();
    QCOMPARE(dialog.size(), QSize(231, 120));
    // Centred; an odd difference of widths leaves the extra pixel on the right.
    const int leftGap = dialog.left() - owner.left();
    const int rightGap = owner.right() - dialog.right();
    QVERIFY2(rightGap - leftGap == 0 || rightGap - leftGap == 1,
             qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
    QCOMPARE(owner.bottom() - dialog.bottom(), 50);
}

void tst_SelectNewCaptain::clickWithoutOwnerOnlyHides()
{
    fDialog->SetOwner(nullptr);
    fDialog->Show(1, 0x0000FF, {1, -1, -1, -1, -1, -1});
    QTest::mouseClick(fDialog->GetButton(1), Qt::LeftButton);
    QVERIFY(!fDialog->isVisible());
    QVERIFY(fOwner->reports.isEmpty());
}

QTEST_MAIN(tst_SelectNewCaptain)
#include "tst_SelectNewCaptain.moc"
