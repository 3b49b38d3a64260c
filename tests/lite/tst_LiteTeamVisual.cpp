// One team's panel: seats shown and hidden, the panel's width from the wider column, the
// switches' and lamps' states, and seats out of range.
#include "common/PelloraError.h"
#include "lite/LiteLED.h"
#include "lite/LiteSwitch.h"
#include "lite/LiteTeamVisual.h"
#include <QtTest>
#include <memory>

using namespace Lite;

class tst_LiteTeamVisual : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createdHidden();
    void totalSeats_data();
    void totalSeats();
    void widthFromWiderColumn();
    void switchesAndLamps();
    void seatOutOfRange();

private:
    // Seat columns 40 apart from 8; lamps 20 wide, switches switchWidth wide.
    void Build(int switchWidth = 30);
    std::unique_ptr<QWidget> page;
    TTeamVisual visual;
};

void tst_LiteTeamVisual::init()
{
    page = std::make_unique<QWidget>();
    page->resize(400, 200);
    page->show();
}

void tst_LiteTeamVisual::cleanup()
{
    visual = TTeamVisual();
    page.reset();
}

void tst_LiteTeamVisual::Build(int switchWidth)
{
    auto* panel = new QWidget(page.get());
    panel->setGeometry(0, 0, 300, 100);
    TTeamVisual::TLEDs leds{};
    TTeamVisual::TSwitches switches{};
    for (int k = 1; k <= 5; ++k) {
        leds[size_t(k - 1)] = new TLED(panel);
        leds[size_t(k - 1)]->setGeometry(8 + (k - 1) * 40, 5, 20, 20);
        switches[size_t(k - 1)] = new TSwitch(panel);
        switches[size_t(k - 1)]->setGeometry(8 + (k - 1) * 40 + 2, 30, switchWidth, 50);
    }
    visual.Create(panel, leds, switches);
}

void tst_LiteTeamVisual::createdHidden()
{
    Build();
    QCOMPARE(visual.GetTotalSeats(), 5);
    QVERIFY(!visual.Background()->isVisible());
}

void tst_LiteTeamVisual::totalSeats_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("width");
    // The switch column (30 wide, from 10) is the wider: last switch's right edge + 10.
    QTest::newRow("3") << 3 << true << 90 + 30 + 10;
    QTest::newRow("5") << 5 << true << 170 + 30 + 10;
    QTest::newRow("1") << 1 << true << 10 + 30 + 10;
    QTest::newRow("0") << 0 << false << 0;
    QTest::newRow("-1") << -1 << false << 0;
}

void tst_LiteTeamVisual::totalSeats()
{
    QFETCH(int, seats);
    QFETCH(bool, shown);
    QFETCH(int, width);
    Build();
    for (int k = 1; k <= 5; ++k)
        visual.Switch(k)->setChecked(true);
    visual.SetTotalSeats(seats);
    QCOMPARE(visual.Background()->isVisible(), shown);
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(visual.Switch(k)->isVisibleTo(visual.Background()), k <= seats);
        QCOMPARE(visual.LED(k)->isVisibleTo(visual.Background()), k <= seats);
        QVERIFY(!visual.SwitchIsON(k)); // every switch goes off, shown or not
    }
    if (shown) {
        QCOMPARE(visual.GetWidth(), width);
        QCOMPARE(visual.Background()->width(), width);
    }
}

// Switches narrower than the lamps: the lamp column decides.
void tst_LiteTeamVisual::widthFromWiderColumn()
{
    Build(10);
    visual.SetTotalSeats(4);
    QCOMPARE(visual.GetWidth(), 128 + 20 + 8);
}

void tst_LiteTeamVisual::switchesAndLamps()
{
    Build();
    visual.SetTotalSeats(3);
    QVERIFY(!visual.AnySwitchesON());
    visual.Switch(4)->setChecked(true); // beyond the seats shown: not counted
    QVERIFY(!visual.AnySwitchesON());
    visual.Switch(3)->setChecked(true);
    QVERIFY(visual.AnySwitchesON());
    QVERIFY(visual.SwitchIsON(3));
    visual.SetLEDStatus(2, true);
    QVERIFY(visual.GetLEDStatus(2));
    QVERIFY(visual.LED(2)->Status());
    QVERIFY(!visual.GetLEDStatus(1));
    visual.SetTop(7);
    visual.SetLeft(33);
    QCOMPARE(visual.Background()->pos(), QPoint(33, 7));
    QCOMPARE(visual.GetLeft(), 33);
    visual.SetVisible(false);
    QVERIFY(!visual.GetVisible());
    QVERIFY(!visual.Background()->isVisible());
}

void tst_LiteTeamVisual::seatOutOfRange()
{
    Build();
    for (int seat : {0, 6, -1}) {
        QVERIFY_THROWS_EXCEPTION(EPelloraError, visual.SwitchIsON(seat));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, visual.SetLEDStatus(seat, true));
    }
}

QTEST_MAIN(tst_LiteTeamVisual)
#include "tst_LiteTeamVisual.moc"
