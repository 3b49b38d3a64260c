// The scoreboard's layout for the window's size and the number of teams in the match.
#include "common/Helpers.h"
#include "match/MatchControl.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include "seatbox/Microphone.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

namespace {
constexpr double PAD1 = 0.0, PAD2 = 0.02, PAD3 = 0.02, PAD4 = 0.01;
constexpr double TEAM_PCT = 0.78;
constexpr double QUIZZER_PCT = 0.3;
constexpr double SCORE_PCT = 0.45;

double MarginFactor(int teams)
{
    switch (teams) {
    case 1:
        return PAD1;
    case 2:
        return PAD2;
    case 3:
        return PAD3;
    default:
        return PAD4;
    }
}

void PlaceLabel(QLabel* label, int left, int top, int width, int height, double fontFraction, int panelHeight)
{
    if (!label)
        return;
    label->setGeometry(left, top, width, height);
    QFont font = label->font();
    font.setPixelSize(std::max(1, int(fontFraction * panelHeight)));
    label->setFont(font);
}

// The list font grows until "11111" is taller than 0.85 of a row, then steps back once.
int ListFontHeight(const QFont& base, int rowHeight)
{
    QFont font = base;
    int height = 6;
    for (; height < 200; ++height) {
        font.setPixelSize(height);
        if (QFontMetrics(font).boundingRect(QStringLiteral("11111")).height() > 0.85 * rowHeight)
            break;
    }
    return std::max(6, height - 1);
}
} // namespace

bool TMatchControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fpScoreboardPanel && event->type() == QEvent::Resize)
        DistributeComponents();
    return QObject::eventFilter(watched, event);
}

void TMatchControl::DistributeComponents()
{
    if (!fpScoreboardPanel)
        return;
    const int cw = fpScoreboardPanel->width();
    const int ch = fpScoreboardPanel->height();
    // Before the first match the sheet holds no team; the layout still needs one.
    const int sheetTeams = gSS ? gSS->GetTotalTeams() : 0;
    const int teams = std::clamp(sheetTeams, 1, MAX_TEAMS_SUPPORTED_BY_BOX);
    const int mh = int(MarginFactor(teams) * std::min(cw, ch));
    const int mv = teams >= 2 ? mh : 0;
    const int tw = std::max(1, (cw - mh * (teams + 1)) / teams);
    const int th = std::max(1, int(TEAM_PCT * ch) - mv);
    const int seatsPerTeam = std::clamp(gJumpseats ? gJumpseats->GetSeatsPerTeam() : MAX_SEATS_PER_TEAM, 1,
                                        MAX_SEATS_PER_TEAM);
    const TSeatResourceDimensions fit =
        TSeatImages::BestFitDimensions(tw / seatsPerTeam, int(QUIZZER_PCT * (TEAM_PCT * ch - 3 * mv)));
    int largestTeam = 1;
    for (int t = 1; t <= sheetTeams; ++t)
        largestTeam = std::max<int>(largestTeam, gSS->GetTeamFromSeats(t).GetTotalQuizzers());
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        TTeamVisualControls& visual = Visual(t);
        if (!visual.teamPanel)
            continue;
        visual.teamPanel->setVisible(t <= teams);
        if (t > teams)
            continue;
        visual.teamPanel->setGeometry(mh + (t - 1) * (tw + mh), mv, tw, th);
        LayOutTeam(t, tw, th, fit.width, fit.height, seatsPerTeam, largestTeam);
    }
    LayOutBottom(cw, ch, mv, th);
}

void TMatchControl::LayOutTeam(int teamNum, int tw, int th, int picW, int picH, int seats, int largestTeam)
{
    TTeamVisualControls& visual = Visual(teamNum);
    const int scoreH = std::max(1, std::min(tw / 2, int((th - picH) * SCORE_PCT)));
    if (visual.scorePanel) {
        visual.scorePanel->setGeometry(0, 0, tw, scoreH);
        PlaceLabel(visual.teamName, 0, 0, tw, int(0.217391 * scoreH), 0.216426, scoreH);
        PlaceLabel(visual.teamScore, 0, int(0.2 * scoreH), tw, int(0.6 * scoreH), 0.5, scoreH);
        PlaceLabel(visual.teamEFT, 0, scoreH - int(0.15 * scoreH), tw, int(0.140097 * scoreH), 0.139131, scoreH);
        PlaceLabel(visual.teamPlace, 0, int(0.2 * scoreH), tw / 3, int(0.3 * scoreH), 0.2, scoreH);
    }
    if (visual.seatPanel) {
        visual.seatPanel->setGeometry(0, scoreH, tw, picH);
        const int gap = std::min((tw - seats * picW) / seats, int(0.75 * picW));
        const int left = std::min(std::max(0, (tw - seats * picW - (seats - 1) * gap) / 2), int(0.1 * tw));
        for (int s = 1; s <= MAX_SEATS_PER_TEAM; ++s) {
            QLabel* picture = visual.seatImage[size_t(s - 1)];
            QLabel* overlay = visual.seatImage3D[size_t(s - 1)];
            QLabel* order = visual.seatOrderOrInitials[size_t(s - 1)];
            const int x = s <= seats ? left + (s - 1) * (picW + gap) : 10000;
            for (QLabel* p : {picture, overlay})
                if (p)
                    p->setGeometry(x, 0, picW, picH);
            if (order) {
                order->setGeometry(x, int(0.62 * picH), picW, picH / 2);
                QFont font = order->font();
                font.setPixelSize(std::max(1, int(0.4 * picW)));
                order->setFont(font);
                if (s > seats)
                    order->hide();
            }
        }
    }
    if (visual.listPanel) {
        const int listTop = scoreH + picH;
        const int listH = std::max(0, th - listTop);
        visual.listPanel->setGeometry(0, listTop, tw, listH);
        // The largest team decides the row height; a first run with empty edits has none.
        fWorkingTeamlistMemberHeight =
            std::max(1, std::min((listH - 4) / std::max(1, largestTeam), int(0.12 * tw)));
        for (QTreeWidget* list : {visual.activeList, visual.benchList}) {
            if (!list)
                continue;
            QFont font = list->font();
            font.setPixelSize(ListFontHeight(font, fWorkingTeamlistMemberHeight));
            list->setFont(font);
            const QFontMetrics metrics(font);
            const int scoreW = metrics.horizontalAdvance(QStringLiteral("11111")) + 8;
            const int errorsW = metrics.horizontalAdvance(QStringLiteral("111")) + 8;
            list->setColumnWidth(sublistScore, scoreW);
            list->setColumnWidth(sublistErrors, errorsW);
            list->setColumnWidth(sublistName, std::max(10, tw - scoreW - errorsW - 4));
            list->resize(tw, list->height());
        }
        AdjustListHeightAndPosition(teamNum);
    }
}

void TMatchControl::LayOutBottom(int cw, int ch, int mv, int th)
{
    if (!fpBottomPanel)
        return;
    const int bh = std::max(1, std::min(int(0.2 * cw), ch - 2 * mv - th));
    fpBottomPanel->setGeometry(0, ch - bh, cw, bh);
    const int boxW = int(1.5 * bh);
    if (fpQuestionPanel) {
        fpQuestionPanel->setGeometry(0, 0, boxW, bh);
        PlaceLabel(fpQuestionNumberLabel, 0, 0, boxW, int(0.36 * bh), 0.34 * 0.8, bh);
        PlaceLabel(fpQuestionNumber, 0, bh - int(0.15 * bh) - int(0.6 * bh), boxW, int(0.6 * bh), 0.5, bh);
        PlaceLabel(fpQuestionTournamentName, 0, int(0.3 * bh), boxW, int(0.15 * bh), 0.12, bh);
    }
    if (fpClockPanel) {
        fpClockPanel->setGeometry(cw - boxW, 0, boxW, bh);
        PlaceLabel(fpClockTitle, 0, 0, boxW, int(0.36 * bh), 0.34 * 0.8, bh);
        PlaceLabel(fpClockNumber, 0, bh - int(0.15 * bh) - int(0.6 * bh), boxW, int(0.6 * bh), 0.5, bh);
        PlaceLabel(fpClockNextMatch, 0, bh - int(0.15 * bh), boxW, int(0.15 * bh), 0.1, bh);
    }
    LayOutRulingPanel(boxW, cw, bh);
    if (gMicrophone)
        gMicrophone->SetPositionalBoundaries(boxW, 0, std::max(0, cw - 2 * boxW), bh);
}

// The ruling panel takes the strip between the question and clock boxes; the clock shortcut
// buttons sit in a column at the clock box's left edge.
void TMatchControl::LayOutRulingPanel(int boxW, int cw, int bh)
{
    const int buttonW = std::max(30, bh / 3);
    const int left = boxW + PANEL_SPACING;
    const int width = std::max(1, cw - 2 * boxW - 2 * PANEL_SPACING - buttonW);
    if (QWidget* panel = fRulingControl->GetRulingPanel()) {
        panel->setGeometry(left, 0, width, bh);
        if (panel->isVisible())
            fRulingControl->ArrangeComponents();
    }
    int top = 0;
    for (TClockButtons type : {clockButtonAnswer, clockButtonPrejump})
        for (qint32 i = 1; i <= CLOCK_BUTTONS_PER_TYPE; ++i)
            if (TGlowButton* button = fClockButtonControl->GetButton(type, i)) {
                button->setGeometry(cw - boxW - buttonW, top, buttonW, bh / 4);
                top += bh / 4;
            }
}
