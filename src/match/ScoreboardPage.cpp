#include "match/ScoreboardPage.h"
#include "match/ListRowDelegate.h"
#include "platform/PopupMessage.h"
#include "platform/ShaderPanel.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
// The colours the appearance editor offers ($00BBGGRR).
const std::array<std::pair<const char*, TColor>, 10> TEAM_COLORS = {{{"Red", 0x0000E0},
                                                                     {"Blue", 0xE00000},
                                                                     {"Green", 0x00A000},
                                                                     {"Orange", 0x0080FF},
                                                                     {"Purple", 0x800080},
                                                                     {"Teal", 0x808000},
                                                                     {"Maroon", 0x000080},
                                                                     {"Navy", 0x800000},
                                                                     {"Gold", 0x00C0E0},
                                                                     {"Grey", 0x808080}}};

QString Name(const char* stem, int team, const char* part = "")
{
    return QStringLiteral("ui_%1%2%3").arg(QLatin1String(stem)).arg(team).arg(QLatin1String(part));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment align,
                  QColor color = Qt::white)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QTimer* MakeTimer(QObject* parent, const char* name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer); // clocks the quizzers watch
    return timer;
}

QTreeWidget* MakeList(QWidget* parent, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->header()->hide();
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection); // the current row is the one dragged, never highlighted
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QTreeWidget { background: transparent; }"));
    list->setItemDelegate(new TListRowDelegate(list));
    list->setUniformRowHeights(true);
    return list;
}

std::array<QAction*, MAX_POPUP_TYPES> MakeItems(QMenu* menu, const QString& stem)
{
    std::array<QAction*, MAX_POPUP_TYPES> items{};
    for (int i = 0; i < MAX_POPUP_TYPES; ++i) {
        items[size_t(i)] = menu->addAction(QString());
        items[size_t(i)]->setObjectName(QStringLiteral("%1%2").arg(stem).arg(i + 1));
        items[size_t(i)]->setVisible(false);
    }
    return items;
}

void BuildScoreEditors(TScoreboardTeam& team, int t)
{
    team.scoreStartPanel = new QWidget(team.scorePanel);
    team.scoreStartPanel->setObjectName(Name("ScoreStartPanel", t));
    auto* startLayout = new QHBoxLayout(team.scoreStartPanel);
    team.scoreStartSpin = new QSpinBox(team.scoreStartPanel);
    team.scoreStartSpin->setObjectName(Name("ScoreStartSpin", t));
    team.scoreStartSpin->setRange(-9999, 9999);
    team.scoreStartBtn = new QPushButton(QStringLiteral("Done"), team.scoreStartPanel);
    team.scoreStartBtn->setObjectName(Name("ScoreStartBtn", t));
    startLayout->addWidget(team.scoreStartSpin);
    startLayout->addWidget(team.scoreStartBtn);
    team.appearancePanel = new QWidget(team.scorePanel);
    team.appearancePanel->setObjectName(Name("ScoreAppearancePanel", t));
    auto* appearanceLayout = new QHBoxLayout(team.appearancePanel);
    team.appearanceColor = new QComboBox(team.appearancePanel);
    team.appearanceColor->setObjectName(Name("ScoreAppearanceColorSelector", t));
    for (const auto& [name, color] : TEAM_COLORS) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor::fromRgb(ColorToRgb(color)));
        team.appearanceColor->addItem(QIcon(swatch), QLatin1String(name), QVariant::fromValue<quint32>(color));
    }
    team.appearanceStyle = new QComboBox(team.appearancePanel);
    team.appearanceStyle->setObjectName(Name("ScoreAppearanceStyle", t));
    team.appearanceBtn = new QPushButton(QStringLiteral("Done"), team.appearancePanel);
    team.appearanceBtn->setObjectName(Name("ScoreAppearanceBtn", t));
    appearanceLayout->addWidget(team.appearanceColor);
    appearanceLayout->addWidget(team.appearanceStyle);
    appearanceLayout->addWidget(team.appearanceBtn);
}

TScoreboardTeam BuildTeam(QWidget* parent, int t)
{
    TScoreboardTeam team;
    team.teamPanel = new QWidget(parent);
    team.teamPanel->setObjectName(Name("TeamPanel", t));
    team.scorePanel = new TShaderPanel(team.teamPanel);
    team.scorePanel->setObjectName(Name("ScorePanel", t));
    team.name = MakeLabel(team.scorePanel, Name("TeamName", t), QStringLiteral("Team Name"), Qt::AlignCenter);
    team.score = MakeLabel(team.scorePanel, Name("TeamScore", t), QStringLiteral("0"), Qt::AlignCenter);
    team.eft = MakeLabel(team.scorePanel, Name("TeamEFT", t), QString(), Qt::AlignCenter);
    team.placement = MakeLabel(team.scorePanel, Name("TeamPlace", t), QString(), Qt::AlignLeft | Qt::AlignTop);
    team.placement->hide();
    BuildScoreEditors(team, t);
    team.seatPanel = new QWidget(team.teamPanel);
    team.seatPanel->setObjectName(Name("SeatPanel", t));
    for (int s = 1; s <= MAX_SEATS_PER_TEAM; ++s) {
        const size_t i = size_t(s - 1);
        team.seats[i] = new QLabel(team.seatPanel);
        team.seats[i]->setObjectName(QStringLiteral("ui_Seat%1%2").arg(t).arg(s));
        team.seats[i]->setScaledContents(true);
        team.seats3D[i] = new QLabel(team.seatPanel);
        team.seats3D[i]->setObjectName(QStringLiteral("ui_Seat%1%2_3D").arg(t).arg(s));
        team.seats3D[i]->setScaledContents(true);
        team.seats3D[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        team.orderLabels[i] = MakeLabel(team.seatPanel, QStringLiteral("ui_SeatOrder%1%2").arg(t).arg(s), QString(),
                                        Qt::AlignCenter, Qt::black);
        team.orderLabels[i]->hide();
    }
    team.listPanel = new QWidget(team.teamPanel);
    team.listPanel->setObjectName(Name("ListPanel", t));
    team.activeList = MakeList(team.listPanel, Name("ActiveList", t));
    team.benchList = MakeList(team.listPanel, Name("BenchList", t));
    return team;
}

void BuildQuestionBox(TScoreboardPage& sb)
{
    sb.questionPanel = new TShaderPanel(sb.bottomPanel);
    sb.questionPanel->setObjectName(QStringLiteral("ui_QuestionPanel"));
    sb.questionPanel->SetColor(0x404040);
    sb.questionNumberLabel = MakeLabel(sb.questionPanel, QStringLiteral("ui_QuestionNumberLabel"),
                                       QStringLiteral("Question"), Qt::AlignCenter);
    sb.questionNumber =
        MakeLabel(sb.questionPanel, QStringLiteral("ui_QuestionNumber"), QStringLiteral("1"), Qt::AlignCenter);
    sb.questionTournamentName =
        MakeLabel(sb.questionPanel, QStringLiteral("ui_QuestionTournamentName"), QString(), Qt::AlignCenter);
    sb.firstQuestionPanel = new QWidget(sb.questionPanel);
    sb.firstQuestionPanel->setObjectName(QStringLiteral("ui_FirstQuestionPanel"));
    auto* layout = new QHBoxLayout(sb.firstQuestionPanel);
    sb.firstQuestionSpin = new QSpinBox(sb.firstQuestionPanel);
    sb.firstQuestionSpin->setObjectName(QStringLiteral("ui_FirstQuestionSpin"));
    sb.firstQuestionSpin->setMinimum(1);
    sb.firstQuestionBtn = new QPushButton(QStringLiteral("Done"), sb.firstQuestionPanel);
    sb.firstQuestionBtn->setObjectName(QStringLiteral("ui_FirstQuestionBtn"));
    layout->addWidget(sb.firstQuestionSpin);
    layout->addWidget(sb.firstQuestionBtn);
    sb.firstQuestionPanel->hide();
}

void BuildClockBox(TScoreboardPage& sb)
{
    sb.clockPanel = new TShaderPanel(sb.bottomPanel);
    sb.clockPanel->setObjectName(QStringLiteral("ui_ClockPanel"));
    sb.clockPanel->SetColor(0x404040);
    sb.clockTitle = MakeLabel(sb.clockPanel, QStringLiteral("ui_ClockTitle"), QStringLiteral("Clock"), Qt::AlignCenter);
    sb.clockNumber = MakeLabel(sb.clockPanel, QStringLiteral("ui_ClockNumber"), QStringLiteral("**"), Qt::AlignCenter);
    sb.clockNextMatch = MakeLabel(sb.clockPanel, QStringLiteral("ui_ClockNextMatch"), QString(), Qt::AlignCenter);
    sb.clockNextMatch->hide();
    sb.periodSetPanel = new QWidget(sb.clockPanel);
    sb.periodSetPanel->setObjectName(QStringLiteral("ui_PeriodSetPanel"));
    auto* layout = new QHBoxLayout(sb.periodSetPanel);
    sb.periodSetSpin = new QTimeEdit(sb.periodSetPanel);
    sb.periodSetSpin->setObjectName(QStringLiteral("ui_PeriodSetSpin"));
    sb.periodSetSpin->setDisplayFormat(QStringLiteral("mm:ss"));
    sb.periodSetBtn = new QPushButton(QStringLiteral("Set"), sb.periodSetPanel);
    sb.periodSetBtn->setObjectName(QStringLiteral("ui_PeriodSetBtn"));
    layout->addWidget(sb.periodSetSpin);
    layout->addWidget(sb.periodSetBtn);
    sb.periodSetPanel->hide();
    sb.secondsTimer = MakeTimer(sb.page, "nv_TimerSeconds", 1000);
    sb.periodTimer = MakeTimer(sb.page, "nv_TimerPeriod", 1000);
    sb.matchOverTimer = MakeTimer(sb.page, "nv_TimerMatchOver", 5000);
    sb.nextMatchTimer = MakeTimer(sb.page, "nv_TimerNextMatch", 1000);
    sb.spacebarLockoutTimer = MakeTimer(sb.page, "nv_TimerSpacebarLockout", SPACEBAR_LOCKOUT_MS);
}

void BuildMenus(TScoreboardPage& sb)
{
    sb.teamPopup = new QMenu(sb.page);
    sb.teamPopup->setObjectName(QStringLiteral("ui_TeamPopup"));
    sb.teamTimeout = sb.teamPopup->addAction(QStringLiteral("Timeout"));
    sb.teamTimeout->setObjectName(QStringLiteral("ui_TeamPopupTimeout"));
    sb.teamPopup->addSeparator();
    sb.teamAppeals = MakeItems(sb.teamPopup, QStringLiteral("ui_TeamPopupAppeal"));
    sb.teamPopup->addSeparator();
    sb.teamFouls = MakeItems(sb.teamPopup, QStringLiteral("ui_TeamPopupFoul"));
    sb.teamPopup->addSeparator();
    sb.teamStartingScore = sb.teamPopup->addAction(QStringLiteral("Starting Score"));
    sb.teamStartingScore->setObjectName(QStringLiteral("ui_TeamPopupStartingScore"));
    sb.teamAppearance = sb.teamPopup->addAction(QStringLiteral("Appearance"));
    sb.teamAppearance->setObjectName(QStringLiteral("ui_TeamPopupAppearance"));

    sb.quizzerPopup = new QMenu(sb.page);
    sb.quizzerPopup->setObjectName(QStringLiteral("ui_QuizzerPopup"));
    sb.quizzerCaptain = sb.quizzerPopup->addAction(QStringLiteral("Captain"));
    sb.quizzerCaptain->setObjectName(QStringLiteral("ui_QuizzerCaptain"));
    sb.quizzerCocaptain = sb.quizzerPopup->addAction(QStringLiteral("Co-Captain"));
    sb.quizzerCocaptain->setObjectName(QStringLiteral("ui_QuizzerCocaptain"));
    sb.quizzerPopup->addSeparator();
    sb.quizzerAppeals = MakeItems(sb.quizzerPopup, QStringLiteral("ui_QuizzerPopupAppeal"));
    sb.quizzerPopup->addSeparator();
    sb.quizzerFouls = MakeItems(sb.quizzerPopup, QStringLiteral("ui_QuizzerPopupFoul"));

    sb.questionPopup = new QMenu(sb.page);
    sb.questionPopup->setObjectName(QStringLiteral("ui_QuestionPopup"));
    sb.deleteLastEvent = sb.questionPopup->addAction(QStringLiteral("Delete Last Event"));
    sb.restartMatch = sb.questionPopup->addAction(QStringLiteral("Restart Match"));
    sb.setStartingQuestion = sb.questionPopup->addAction(QStringLiteral("Set Starting Question"));

    sb.clockPopup = new QMenu(sb.page);
    sb.clockPopup->setObjectName(QStringLiteral("ui_ClockPopup"));
    sb.clockStartPause = sb.clockPopup->addAction(QStringLiteral("Start"));
    sb.clockReset = sb.clockPopup->addAction(QStringLiteral("Reset"));
    sb.clockPopup->addSeparator();
    sb.periodStartPause = sb.clockPopup->addAction(QStringLiteral("Start Period"));
    sb.periodReset = sb.clockPopup->addAction(QStringLiteral("Reset Period"));
    sb.periodSet = sb.clockPopup->addAction(QStringLiteral("Set Period Clock"));
    sb.clockPopup->addSeparator();
    sb.clockPresets = MakeItems(sb.clockPopup, QStringLiteral("ui_ClockPopupPreset"));
}
} // namespace

TScoreboardPage BuildScoreboardPage(QWidget* parent)
{
    TScoreboardPage sb;
    sb.page = new QWidget(parent);
    sb.page->setObjectName(QStringLiteral("ui_PageScoreboard"));
    sb.page->setAutoFillBackground(true);
    QPalette palette = sb.page->palette();
    palette.setColor(QPalette::Window, Qt::black);
    sb.page->setPalette(palette);
    sb.scoreboardPanel = new QWidget(sb.page);
    sb.scoreboardPanel->setObjectName(QStringLiteral("ui_ScoreboardPanel"));
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        sb.teams[size_t(t - 1)] = BuildTeam(sb.scoreboardPanel, t);
    sb.bottomPanel = new QWidget(sb.scoreboardPanel);
    sb.bottomPanel->setObjectName(QStringLiteral("ui_BottomPanel"));
    BuildQuestionBox(sb);
    BuildClockBox(sb);
    sb.ruling = BuildRulingPanel(sb.bottomPanel);
    sb.alertMessageBox = new TPopupMessage(sb.page);
    sb.alertMessageBox->setObjectName(QStringLiteral("ui_AlertMessageBox"));
    sb.messageBox = new TPopupMessage(sb.page);
    sb.messageBox->setObjectName(QStringLiteral("ui_SmartMessageBox"));
    BuildMenus(sb);
    return sb;
}

void LinkScoreboardPage(TMatchControl& engine, const TScoreboardPage& sb)
{
    engine.LinkScoreboardPanels(sb.scoreboardPanel, sb.bottomPanel);
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
        engine.LinkTeamPanel(t, sb.teams[size_t(t - 1)].teamPanel);
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        const TScoreboardTeam& team = sb.teams[size_t(t - 1)];
        engine.LinkScoreControls(t, team.scorePanel, team.name, team.score, team.eft, team.scoreStartPanel,
                                 team.scoreStartSpin, team.scoreStartBtn, team.placement, team.appearancePanel,
                                 team.appearanceColor, team.appearanceStyle, team.appearanceBtn);
    }
    engine.LinkTeamPopupMenuItems(sb.teamTimeout, sb.teamAppeals, sb.teamFouls, sb.teamStartingScore,
                                  sb.teamAppearance);
    engine.LinkQuizzerPopupMenuItems(sb.quizzerPopup, sb.quizzerCaptain, sb.quizzerCocaptain, sb.quizzerAppeals,
                                     sb.quizzerFouls);
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        const TScoreboardTeam& team = sb.teams[size_t(t - 1)];
        engine.LinkSeatControls(t, team.seatPanel, team.seats, team.seats3D, team.orderLabels);
    }
    for (int t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t) {
        const TScoreboardTeam& team = sb.teams[size_t(t - 1)];
        engine.LinkQuizzerLists(t, team.listPanel, team.activeList, team.benchList);
    }
    engine.LinkQuestionControls(sb.questionPanel, sb.questionNumberLabel, sb.questionNumber, sb.questionTournamentName,
                                sb.firstQuestionPanel, sb.firstQuestionSpin, sb.firstQuestionBtn);
    engine.LinkQuestionPopupMenuItems(sb.deleteLastEvent, sb.restartMatch, sb.setStartingQuestion);
    engine.SetAlertMessageBox(sb.alertMessageBox);
    engine.SetMessageBox(sb.messageBox);
}

void LinkScoreboardClocks(TMatchControl& engine, const TScoreboardPage& sb)
{
    engine.LinkClockControls(sb.clockPanel, sb.clockTitle, sb.clockNumber, sb.clockNextMatch, sb.secondsTimer,
                             sb.periodTimer, sb.matchOverTimer, sb.nextMatchTimer, sb.spacebarLockoutTimer,
                             sb.periodSetPanel, sb.periodSetSpin, sb.periodSetBtn);
    for (int g = 1; g <= MAX_PANELS; ++g) {
        const TRulingGroup& group = sb.ruling.rulingGroup[size_t(g - 1)];
        engine.LinkRulingGroup(g, group.shader, group.caption, group.button, group.checkBox);
    }
    engine.LinkClockButtons(sb.ruling.clockButtonAnswer[0], sb.ruling.clockButtonAnswer[1],
                            sb.ruling.clockButtonPrejump[0], sb.ruling.clockButtonPrejump[1]);
    engine.GetRulingControl().SetRulingPanel(sb.ruling.rulingPanel);
    engine.LinkClockPopupMenuItems(sb.clockStartPause, sb.clockReset, sb.periodStartPause, sb.periodReset, sb.periodSet,
                                   sb.clockPresets);
}
