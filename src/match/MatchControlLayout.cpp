// The scoreboard's layout for the window's size and the number of teams in the match. The
// numbers are worked out first (ComputeScoreboardGeometry), then handed to the controls.
#include "common/Helpers.h"
#include "match/MatchControl.h"
#include "match/ScoreboardGeometry.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "platform/ShaderPanel.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/Microphone.h"
#include "seatbox/SeatImages.h"
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

namespace {
constexpr double PAD1 = 0.0, PAD2 = 0.02, PAD3 = 0.02, PAD4 = 0.01;
constexpr double TEAM_PCT = 0.78;
constexpr double QUIZZER_PCT = 0.3;
constexpr double SCORE_PCT = 0.45;
constexpr int SEAT_OUT_OF_SIGHT = 10000;
constexpr int LIST_FONT_START = 6;
// No row is that high; the font search stops there whatever the fonts report.
constexpr int LIST_FONT_LIMIT = 1000;
// A list cell keeps a few pixels beside its text; the number columns must still show "11111".
constexpr int LIST_CELL_MARGINS = 8;

double MarginFactor(int teams)
{
    switch (teams) {
    case 1: return PAD1;
    case 2: return PAD2;
    case 3: return PAD3;
    default: return PAD4;
    }
}

// The list font grows until "11111" is taller than 0.85 of a row, then steps back once.
int ListFontHeight(const QFont& base, int rowHeight)
{
    QFont font = base;
    int size = LIST_FONT_START;
    for (; size < LIST_FONT_LIMIT; ++size) {
        font.setPixelSize(size);
        int width = 0;
        int height = 0;
        TMatchControl::GetFontExtents(QStringLiteral("11111"), font, width, height);
        if (height > 0.85 * rowHeight)
            break;
    }
    return std::max(1, size - 1);
}

// Label fonts are given as the height of a line of text, as GetFontExtents measures it.
void SetFontHeight(QWidget* control, int textHeight)
{
    QFont font = control->font();
    font.setPixelSize(100);
    int width = 0;
    int lineHeight = 0;
    TMatchControl::GetFontExtents(QStringLiteral("0"), font, width, lineHeight);
    font.setPixelSize(std::max(1, textHeight * 100 / std::max(1, lineHeight)));
    control->setFont(font);
}

void PlaceLabel(QLabel* label, int left, int top, int width, int height, int fontHeight)
{
    if (!label)
        return;
    label->setGeometry(left, top, width, height);
    SetFontHeight(label, fontHeight);
}

void ComputeTeams(TScoreboardGeometry& g, int cw, int ch)
{
    g.marginH = int(MarginFactor(g.teams) * std::min(cw, ch));
    g.marginV = g.teams >= 2 ? g.marginH : 0;
    g.teamWidth = std::max(0, (cw - g.marginH * (g.teams + 1)) / g.teams);
    g.teamHeight = std::max(0, int(TEAM_PCT * ch - g.marginV));
}

void ComputeSeats(TScoreboardGeometry& g, int ch)
{
    const TSeatResourceDimensions fit = TSeatImages::BestFitDimensions(
        g.teamWidth / g.seats, std::max(0, int(QUIZZER_PCT * (TEAM_PCT * ch - 3 * g.marginV))));
    g.pictureWidth = std::max(0, fit.width);
    g.pictureHeight = std::max(0, fit.height);
    const int free = std::max(0, g.teamWidth - g.seats * g.pictureWidth);
    g.seatGap = std::min(free / g.seats, int(0.75 * g.pictureWidth));
    g.seatLeft = std::min((free - (g.seats - 1) * g.seatGap) / 2, int(0.1 * g.teamWidth));
    g.orderTop = int(0.62 * g.pictureHeight);
    g.orderHeight = g.pictureHeight / 2;
    g.orderFont = int(0.4 * g.pictureWidth);
}

void ComputeScorePanel(TScoreboardGeometry& g, int ch)
{
    const int h = std::max(0, std::min(int(0.5 * g.teamWidth), int((TEAM_PCT * ch - g.pictureHeight) * SCORE_PCT)));
    g.scoreHeight = h;
    g.nameHeight = int(0.217391 * h);
    g.nameFont = int(0.216426 * h);
    g.scoreLabelHeight = int(0.75 * h);
    g.scoreTop = (h - g.scoreLabelHeight) / 2;
    g.scoreFont = int(0.88 * h);
    g.eftHeight = int(0.140097 * h);
    g.eftFont = int(0.139131 * h);
    g.placementFont = int(0.48 * h);
}

void ComputeLists(TScoreboardGeometry& g, int largestTeam, const QFont& listFont)
{
    g.listTop = g.scoreHeight + g.pictureHeight;
    g.listHeight = std::max(0, g.teamHeight - g.listTop);
    // A team without quizzers, or a window too small for a row, still gets rows one pixel high.
    g.rowHeight = std::max(1, std::min((g.listHeight - 4) / std::max(1, largestTeam), int(0.12 * g.teamWidth)));
    g.listFont = ListFontHeight(listFont, g.rowHeight);
    QFont font = listFont;
    font.setPixelSize(g.listFont);
    int height = 0;
    TMatchControl::GetFontExtents(QStringLiteral("11111"), font, g.scoreColumn, height);
    TMatchControl::GetFontExtents(QStringLiteral("111"), font, g.errorsColumn, height);
    g.scoreColumn += LIST_CELL_MARGINS;
    g.errorsColumn += LIST_CELL_MARGINS;
    g.nameColumn = std::max(0, g.teamWidth - g.scoreColumn - g.errorsColumn);
}

void ComputeBottom(TScoreboardGeometry& g, int cw, int ch)
{
    const int bh = std::max(0, std::min(int(0.2 * cw), ch - 2 * g.marginV - g.teamHeight));
    g.bottomHeight = bh;
    g.bottomTop = ch - bh;
    g.boxWidth = int(1.5 * bh);
    g.boxHeaderHeight = int(0.36 * bh);
    g.boxHeaderFont = int(0.34 * bh);
    g.boxNumberHeight = int(0.6 * bh);
    g.boxNumberFont = int(0.7 * bh);
    g.boxFooterHeight = int(0.15 * bh);
    g.boxFooterTop = bh - g.boxFooterHeight;
    g.boxNumberTop = g.boxFooterTop - g.boxNumberHeight;
    g.boxFooterFont = int(0.12 * bh);
    g.alertFont = int(0.08 * cw);
}

void PlaceSeats(const TTeamVisualControls& visual, const TScoreboardGeometry& g)
{
    visual.seatPanel->setGeometry(0, g.scoreHeight, g.teamWidth, g.pictureHeight);
    for (int s = 1; s <= MAX_SEATS_PER_TEAM; ++s) {
        const bool shown = s <= g.seats;
        // A seat the box does not have lies beyond the panel's edge, where no click or drop reaches.
        const int x = shown ? g.SeatX(s) : SEAT_OUT_OF_SIGHT;
        for (QLabel* picture : {visual.seatImage[size_t(s - 1)], visual.seatImage3D[size_t(s - 1)]})
            if (picture)
                picture->setGeometry(x, 0, g.pictureWidth, g.pictureHeight);
        QLabel* order = visual.seatOrderOrInitials[size_t(s - 1)];
        if (!order)
            continue;
        order->setGeometry(x, g.orderTop, g.pictureWidth, g.orderHeight);
        SetFontHeight(order, g.orderFont);
        if (!shown)
            order->hide();
    }
}

void PlaceScorePanel(const TTeamVisualControls& visual, const TScoreboardGeometry& g)
{
    const int w = g.teamWidth;
    const int h = g.scoreHeight;
    visual.scorePanel->setGeometry(0, 0, w, h);
    PlaceLabel(visual.teamName, 0, 0, w, g.nameHeight, g.nameFont);
    PlaceLabel(visual.teamScore, 0, g.scoreTop, w, g.scoreLabelHeight, g.scoreFont);
    PlaceLabel(visual.teamEFT, 0, h - g.eftHeight, w, g.eftHeight, g.eftFont);
    PlaceLabel(visual.teamPlace, h / 20, g.nameHeight, w / 4, h - g.nameHeight - g.eftHeight, g.placementFont);
    visual.teamScore->lower();
}

// The row height reaches the rows through the list's "rowHeight" property, which its item
// delegate reads; the rows are laid out again at once, so that the list's height holds them.
void PlaceList(QTreeWidget* list, const TScoreboardGeometry& g)
{
    QFont font = list->font();
    font.setPixelSize(g.listFont);
    list->setFont(font);
    list->setColumnWidth(sublistName, g.nameColumn);
    list->setColumnWidth(sublistScore, g.scoreColumn);
    list->setColumnWidth(sublistErrors, g.errorsColumn);
    list->resize(g.teamWidth, list->height());
    list->setProperty("rowHeight", g.rowHeight);
    list->doItemsLayout();
}

void PlaceBox(TShaderPanel* panel, QLabel* header, QLabel* number, QLabel* footer, int left,
              const TScoreboardGeometry& g)
{
    if (!panel)
        return;
    const int w = g.boxWidth;
    panel->setGeometry(left, 0, w, g.bottomHeight);
    PlaceLabel(header, 0, 0, w, g.boxHeaderHeight, g.boxHeaderFont);
    PlaceLabel(number, 0, g.boxNumberTop, w, g.boxNumberHeight, g.boxNumberFont);
    PlaceLabel(footer, 0, g.boxFooterTop, w, g.boxFooterHeight, g.boxFooterFont);
}
} // namespace

void TMatchControl::GetFontExtents(const QString& text, const QFont& font, int& width, int& height)
{
    static const QImage scratch(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &scratch);
    width = metrics.horizontalAdvance(text);
    height = metrics.height();
}

TScoreboardGeometry TMatchControl::ComputeScoreboardGeometry(int cw, int ch, int teams, int seats, int largestTeam,
                                                             const QFont& listFont)
{
    TScoreboardGeometry g;
    // Before the first match the sheet holds no team, and a box may report no seats: the layout
    // is then that of one team, one seat, so that nothing divides by zero.
    g.teams = std::clamp(teams, 1, int(MAX_TEAMS_SUPPORTED_BY_BOX));
    g.seats = std::clamp(seats, 1, int(MAX_SEATS_PER_TEAM));
    cw = std::max(0, cw);
    ch = std::max(0, ch);
    ComputeTeams(g, cw, ch);
    ComputeSeats(g, ch);
    ComputeScorePanel(g, ch);
    ComputeLists(g, largestTeam, listFont);
    ComputeBottom(g, cw, ch);
    return g;
}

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
    const int sheetTeams = gSS ? gSS->GetTotalTeams() : 0;
    int largestTeam = 0;
    for (int t = 1; t <= std::min(sheetTeams, int(MAX_TEAMS_SUPPORTED_BY_BOX)); ++t)
        largestTeam = std::max<int>(largestTeam, gSS->GetTeamFromSeats(t).GetTotalQuizzers());
    const QTreeWidget* anyList = Visual(1).activeList;
    const TScoreboardGeometry g =
        ComputeScoreboardGeometry(fpScoreboardPanel->width(), fpScoreboardPanel->height(), sheetTeams,
                                  gJumpseats ? gJumpseats->GetSeatsPerTeam() : MAX_SEATS_PER_TEAM, largestTeam,
                                  anyList ? anyList->font() : fpScoreboardPanel->font());
    fWorkingTeamlistMemberHeight = g.rowHeight;
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        TTeamVisualControls& visual = Visual(t);
        if (!visual.teamPanel)
            continue;
        visual.teamPanel->setVisible(t <= g.teams);
        if (t > g.teams)
            continue;
        visual.teamPanel->setGeometry(g.TeamLeft(t), g.marginV, g.teamWidth, g.teamHeight);
        if (visual.scorePanel)
            PlaceScorePanel(visual, g);
        for (QWidget* editor : {fpScoreStartPanel[size_t(t - 1)], fpScoreAppearancePanel[size_t(t - 1)]})
            if (editor) {
                const int h = std::max(g.eftHeight, editor->sizeHint().height());
                editor->setGeometry(0, g.scoreHeight - h, g.teamWidth, h);
            }
        if (visual.seatPanel)
            PlaceSeats(visual, g);
        if (!visual.listPanel)
            continue;
        visual.listPanel->setGeometry(0, g.listTop, g.teamWidth, g.listHeight);
        for (QTreeWidget* list : {visual.activeList, visual.benchList})
            if (list)
                PlaceList(list, g);
        AdjustListHeightAndPosition(t);
    }
    LayOutBottom(g);
}

void TMatchControl::LayOutBottom(const TScoreboardGeometry& g)
{
    const int cw = fpScoreboardPanel->width();
    if (fpAlertMessageBox)
        SetFontHeight(fpAlertMessageBox, g.alertFont);
    if (!fpBottomPanel)
        return;
    fpBottomPanel->setGeometry(0, g.bottomTop, cw, g.bottomHeight);
    PlaceBox(fpQuestionPanel, fpQuestionNumberLabel, fpQuestionNumber, fpQuestionTournamentName, 0, g);
    PlaceBox(fpClockPanel, fpClockTitle, fpClockNumber, fpClockNextMatch, cw - g.boxWidth, g);
    if (fpFirstQuestionPanel)
        fpFirstQuestionPanel->setGeometry(0, g.boxFooterTop - fpFirstQuestionPanel->sizeHint().height(), g.boxWidth,
                                          fpFirstQuestionPanel->sizeHint().height());
    if (fpPeriodSetPanel)
        fpPeriodSetPanel->setGeometry(0, g.boxFooterTop - fpPeriodSetPanel->sizeHint().height(), g.boxWidth,
                                      fpPeriodSetPanel->sizeHint().height());
    LayOutRulingPanel(g.boxWidth, cw, g.bottomHeight);
    if (gMicrophone)
        gMicrophone->SetPositionalBoundaries(g.boxWidth, 0, std::max(0, cw - 2 * g.boxWidth), g.bottomHeight);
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
