// The scoreboard's layout for one to four teams at several window sizes, the rows and seats it
// gives the controls, and the appearance editor's colour and style choices.
#include "MatchEngineFixture.h"
#include "match/MatchControl.h"
#include "match/QuizAtAGlance.h"
#include "match/ScoreboardGeometry.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {
struct Sizes
{
    int marginH, marginV, teamWidth, teamHeight, pictureWidth, pictureHeight, seatGap, seatLeft, scoreHeight, rowHeight,
        bottomHeight, boxWidth;
    bool operator==(const Sizes&) const = default;
};

Sizes SizesOf(const TScoreboardGeometry& g)
{
    return {g.marginH, g.marginV,  g.teamWidth,   g.teamHeight, g.pictureWidth, g.pictureHeight,
            g.seatGap, g.seatLeft, g.scoreHeight, g.rowHeight,  g.bottomHeight, g.boxWidth};
}

const std::vector<QStringList> AllTeams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb", "Eli Fox"},
                                           {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"},
                                           {"Bears", "Jo Lin", "Kit Moss", "Lee Nash"},
                                           {"Hawks", "Mo Orr", "Ned Pike", "Oli Quinn", "Pat Roe"}};

std::vector<QStringList> FirstTeams(int teams)
{
    return {AllTeams.begin(), AllTeams.begin() + teams};
}

int TextHeight(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    int width = 0;
    int height = 0;
    TMatchControl::GetFontExtents(QStringLiteral("11111"), font, width, height);
    return height;
}

// The engine's rig with the scoreboard panel at exactly width x height.
void SizePanel(TMatchEngineFixture& rig, int width, int height)
{
    QWidget* panel = rig.Page().scoreboardPanel;
    // Once to let the tab widget place the page, once to the size asked for.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize frame = rig.Window().size() - panel->size();
        rig.Window().resize(width + frame.width(), height + frame.height());
    }
    QCOMPARE(panel->size(), QSize(width, height));
}

void StartMatch(TMatchEngineFixture& rig, int teams)
{
    TMatchEngineFixture::AllowTeams(4);
    rig.StartSingleMatch(FirstTeams(teams));
}
} // namespace

Q_DECLARE_METATYPE(Sizes)

class tst_ScoreboardLayout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void fontsFollowTheSizes();
    void noTeamsNoSeatsNoRoom_data();
    void noTeamsNoSeatsNoRoom();
    void layoutReachesTheControls_data();
    void layoutReachesTheControls();
    void seatsTheBoxLacksAreOutOfReach();
    void colourReachesPanelListAndChart();
    void styleReachesEveryTeamOnce();
    void screenshots();
};

void tst_ScoreboardLayout::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("largestTeam");
    QTest::addColumn<Sizes>("sizes");
    // margin h, v, team panel w, h, seat picture w, h, seat gap, first seat, score panel h, row, bottom h, box w
    QTest::newRow("800x576, 1") << 800 << 576 << 1 << 7 << Sizes{0, 0, 800, 449, 60, 132, 45, 80, 142, 24, 127, 190};
    QTest::newRow("800x576, 2") << 800 << 576 << 2 << 5 << Sizes{11, 11, 383, 438, 56, 123, 20, 11, 146, 33, 116, 174};
    QTest::newRow("800x576, 3") << 800 << 576 << 3 << 5 << Sizes{11, 11, 252, 438, 50, 110, 0, 1, 126, 30, 116, 174};
    QTest::newRow("800x576, 4") << 800 << 576 << 4 << 4 << Sizes{5, 5, 193, 444, 38, 83, 0, 1, 96, 23, 122, 183};
    QTest::newRow("1024x768, 1") << 1024 << 768 << 1 << 7
                                 << Sizes{0, 0, 1024, 599, 80, 176, 60, 102, 190, 32, 169, 253};
    QTest::newRow("1024x768, 2") << 1024 << 768 << 2 << 5
                                 << Sizes{15, 15, 489, 584, 74, 162, 23, 13, 196, 44, 154, 231};
    QTest::newRow("1024x768, 3") << 1024 << 768 << 3 << 5 << Sizes{15, 15, 321, 584, 64, 140, 0, 0, 160, 38, 154, 231};
    QTest::newRow("1024x768, 4") << 1024 << 768 << 4 << 4 << Sizes{7, 7, 247, 592, 48, 105, 1, 1, 123, 29, 162, 243};
    QTest::newRow("1920x1080, 1") << 1920 << 1080 << 1 << 7
                                  << Sizes{0, 0, 1920, 842, 114, 250, 85, 192, 266, 46, 238, 357};
    QTest::newRow("1920x1080, 2") << 1920 << 1080 << 2 << 5
                                  << Sizes{21, 21, 928, 821, 104, 228, 78, 48, 276, 62, 217, 325};
    QTest::newRow("1920x1080, 3") << 1920 << 1080 << 3 << 5
                                  << Sizes{21, 21, 612, 821, 104, 228, 18, 10, 276, 62, 217, 325};
    QTest::newRow("1920x1080, 4") << 1920 << 1080 << 4 << 4
                                  << Sizes{10, 10, 467, 832, 92, 202, 1, 1, 233, 56, 228, 342};
}

void tst_ScoreboardLayout::geometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, teams);
    QFETCH(int, largestTeam);
    QFETCH(Sizes, sizes);
    const TScoreboardGeometry g =
        TMatchControl::ComputeScoreboardGeometry(width, height, teams, MAX_SEATS_PER_TEAM, largestTeam, QFont());
    QCOMPARE(SizesOf(g), sizes);
    // The last team panel keeps a margin to the right edge; the bottom panel ends at the bottom.
    QVERIFY(g.TeamLeft(teams) + g.teamWidth + g.marginH <= width);
    QCOMPARE(g.bottomTop + g.bottomHeight, height);
    QVERIFY(g.bottomTop >= g.marginV + g.teamHeight);
    QCOMPARE(g.listTop, g.scoreHeight + g.pictureHeight);
    QVERIFY(g.SeatX(MAX_SEATS_PER_TEAM) + g.pictureWidth <= g.teamWidth);
}

// Label fonts are fractions of their panel; the list font is the largest whose "11111" fits in
// 0.85 of a row, and the number columns hold "11111" and "111" in it.
void tst_ScoreboardLayout::fontsFollowTheSizes()
{
    const QFont font;
    for (const auto& [width, height] : {std::pair{800, 576}, std::pair{1920, 1080}})
        for (int teams = 1; teams <= MAX_TEAMS_SUPPORTED_BY_BOX; ++teams) {
            const TScoreboardGeometry g = TMatchControl::ComputeScoreboardGeometry(width, height, teams, 5, 5, font);
            QCOMPARE(g.nameFont, int(0.216426 * g.scoreHeight));
            QCOMPARE(g.eftFont, int(0.139131 * g.scoreHeight));
            QCOMPARE(g.scoreFont, int(0.88 * g.scoreHeight));
            QCOMPARE(g.boxHeaderFont, int(0.34 * g.bottomHeight));
            QCOMPARE(g.boxNumberFont, int(0.7 * g.bottomHeight));
            QCOMPARE(g.boxNumberTop + g.boxNumberHeight, g.bottomHeight - int(0.15 * g.bottomHeight));
            QCOMPARE(g.alertFont, int(0.08 * width));
            QCOMPARE(g.orderFont, int(0.4 * g.pictureWidth));
            QVERIFY(TextHeight(font, g.listFont) <= 0.85 * g.rowHeight);
            QVERIFY(TextHeight(font, g.listFont + 1) > 0.85 * g.rowHeight);
            QCOMPARE(g.nameColumn + g.scoreColumn + g.errorsColumn, g.teamWidth);
        }
}

void tst_ScoreboardLayout::noTeamsNoSeatsNoRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("largestTeam");
    QTest::newRow("no teams, no quizzers") << 800 << 576 << 0 << 5 << 0;
    QTest::newRow("no seats") << 800 << 576 << 2 << 0 << 5;
    QTest::newRow("no room") << 0 << 0 << 4 << 5 << 7;
    QTest::newRow("a sliver") << 3 << 2 << 4 << 5 << 7;
    QTest::newRow("more teams than the box") << 800 << 576 << 9 << 9 << 5;
}

// Nothing divides by zero and the font search ends; the layout is then one of what the box can show.
void tst_ScoreboardLayout::noTeamsNoSeatsNoRoom()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, teams);
    QFETCH(int, seats);
    QFETCH(int, largestTeam);
    const TScoreboardGeometry g =
        TMatchControl::ComputeScoreboardGeometry(width, height, teams, seats, largestTeam, QFont());
    QCOMPARE(g.teams, std::clamp(teams, 1, 4));
    QCOMPARE(g.seats, std::clamp(seats, 1, 5));
    QVERIFY(g.teamWidth >= 0 && g.teamHeight >= 0 && g.bottomHeight >= 0);
    QVERIFY(g.rowHeight >= 1);
    QVERIFY(g.listFont >= 1 && g.listFont < 1000);
}

void tst_ScoreboardLayout::layoutReachesTheControls_data()
{
    QTest::addColumn<int>("teams");
    for (int teams = 1; teams <= MAX_TEAMS_SUPPORTED_BY_BOX; ++teams)
        QTest::addRow("%d teams", teams) << teams;
}

// The controls take the computed places, and a list's rows are really the row height high.
void tst_ScoreboardLayout::layoutReachesTheControls()
{
    QFETCH(int, teams);
    TMatchEngineFixture rig;
    StartMatch(rig, teams);
    SizePanel(rig, 800, 576);
    int largest = 0;
    for (int t = 0; t < teams; ++t)
        largest = std::max<int>(largest, int(AllTeams[size_t(t)].size()) - 1);
    const TScoreboardGeometry g = TMatchControl::ComputeScoreboardGeometry(
        800, 576, teams, gJumpseats->GetSeatsPerTeam(), largest, rig.Page().teams[0].activeList->font());
    QCOMPARE(rig.Engine().GetWorkingTeamlistMemberHeight(), g.rowHeight);
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        const TScoreboardTeam& team = rig.Page().teams[size_t(t - 1)];
        QCOMPARE(team.teamPanel->isVisible(), t <= teams);
        if (t > teams)
            continue;
        QCOMPARE(team.teamPanel->geometry(), QRect(g.TeamLeft(t), g.marginV, g.teamWidth, g.teamHeight));
        QCOMPARE(team.scorePanel->height(), g.scoreHeight);
        QCOMPARE(team.seats[0]->geometry(), QRect(g.SeatX(1), 0, g.pictureWidth, g.pictureHeight));
        for (QTreeWidget* list : {team.activeList, team.benchList})
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                QCOMPARE(list->visualItemRect(list->topLevelItem(row)).height(), g.rowHeight);
        QCOMPARE(team.activeList->height(), team.activeList->topLevelItemCount() * g.rowHeight);
        QCOMPARE(team.benchList->y(), team.activeList->height());
    }
    QCOMPARE(rig.Page().bottomPanel->geometry(), QRect(0, g.bottomTop, 800, g.bottomHeight));
    QCOMPARE(rig.Page().questionPanel->geometry(), QRect(0, 0, g.boxWidth, g.bottomHeight));
    QCOMPARE(rig.Page().clockPanel->geometry(), QRect(800 - g.boxWidth, 0, g.boxWidth, g.bottomHeight));
}

// A box of four seats a team leaves the fifth seat beyond the panel, where no click or drop lands.
void tst_ScoreboardLayout::seatsTheBoxLacksAreOutOfReach()
{
    TMatchEngineFixture rig;
    StartMatch(rig, 2);
    gJumpseats->SetSeatsPerTeam(4);
    rig.Engine().DistributeComponents();
    const TScoreboardTeam& team = rig.Page().teams[0];
    QCOMPARE(team.seats[4]->x(), 10000);
    QCOMPARE(team.seats3D[4]->x(), 10000);
    QVERIFY(team.orderLabels[4]->isHidden());
    QVERIFY(!team.seatPanel->rect().intersects(team.seats[4]->geometry()));
    QVERIFY(team.seatPanel->rect().contains(team.seats[3]->geometry()));
}

void tst_ScoreboardLayout::colourReachesPanelListAndChart()
{
    TMatchEngineFixture rig;
    QChartView chart;
    TQuizAtAGlance glance(&chart, 1, 2, 3, 4);
    gQuizAtAGlance = &glance;
    const std::unique_ptr<TQuizAtAGlance*, void (*)(TQuizAtAGlance**)> uninstall(
        &gQuizAtAGlance, [](TQuizAtAGlance** g) { *g = nullptr; });
    StartMatch(rig, 2);
    rig.Engine().OnClickMenuTeamAppearance();
    const TScoreboardTeam& team = rig.Page().teams[1];
    QVERIFY(team.appearancePanel->isVisible());
    QVERIFY(team.eft->isHidden());
    int index = 0;
    const TColor other = rig.Page().teams[0].scorePanel->GetColor();
    while (TColor(team.appearanceColor->itemData(index).toUInt()) == team.scorePanel->GetColor() ||
           TColor(team.appearanceColor->itemData(index).toUInt()) == other)
        ++index;
    const TColor chosen = TColor(team.appearanceColor->itemData(index).toUInt());
    // As the operator's pick: the box shows the item and reports it activated.
    team.appearanceColor->setCurrentIndex(index);
    emit team.appearanceColor->activated(index);
    const QColor shown = QColor::fromRgb(ColorToRgb(chosen));
    QCOMPARE(team.scorePanel->GetColor(), chosen);
    QCOMPARE(team.activeList->palette().color(QPalette::Text), shown);
    QCOMPARE(team.eft->palette().color(QPalette::WindowText), shown);
    QCOMPARE(glance.GetSeriesColor(2), chosen);
    QCOMPARE(glance.GetSeries(2)->color(), shown);
    QCOMPARE(rig.Page().teams[0].scorePanel->GetColor(), other);
    rig.Engine().OnClickAppearanceBtn();
    QVERIFY(team.appearancePanel->isHidden());
    QVERIFY(team.eft->isVisible());
}

// The style chosen for team 2 reaches the other teams' boxes, each changed once, and the pictures.
void tst_ScoreboardLayout::styleReachesEveryTeamOnce()
{
    TMatchEngineFixture rig;
    StartMatch(rig, 4);
    QComboBox* chosen = rig.Page().teams[1].appearanceStyle;
    QVERIFY(chosen->count() > 1);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const TScoreboardTeam& team : rig.Page().teams)
        spies.push_back(std::make_unique<QSignalSpy>(team.appearanceStyle, &QComboBox::currentIndexChanged));
    const int index = (chosen->currentIndex() + 1) % chosen->count();
    chosen->setCurrentIndex(index);
    for (size_t t = 0; t < rig.Page().teams.size(); ++t) {
        QCOMPARE(rig.Page().teams[t].appearanceStyle->currentIndex(), index);
        QCOMPARE(spies[t]->count(), 1);
    }
    QCOMPARE(gSeatImages->Get3DStyle(), chosen->currentText());
    QVERIFY(rig.Engine().GetHandleEvents());
}

// Written only when a folder is named, for looking at the scoreboard as a user sees it.
void tst_ScoreboardLayout::screenshots()
{
    const QString folder = qEnvironmentVariable("PELLORA_SCREENSHOTS");
    for (const auto& [width, height] : {std::pair{800, 576}, std::pair{1920, 1080}})
        for (int teams = 1; teams <= MAX_TEAMS_SUPPORTED_BY_BOX; ++teams) {
            TMatchEngineFixture rig;
            StartMatch(rig, teams);
            gSS->AddQuestionEvent(1, 1, 2, gSeats->GetQuizzerID(1, 2), asAnswerWasCorrect, naNew);
            rig.Engine().UpdateScoreBoard();
            SizePanel(rig, width, height);
            QVERIFY(rig.Page().teams[0].seats[0]->pixmap().width() > 0);
            if (!folder.isEmpty())
                QVERIFY(rig.Page().scoreboardPanel->grab().save(
                    QStringLiteral("%1/scoreboard-%2x%3-%4.png").arg(folder).arg(width).arg(height).arg(teams)));
        }
}

QTEST_MAIN(tst_ScoreboardLayout)
#include "tst_ScoreboardLayout.moc"
