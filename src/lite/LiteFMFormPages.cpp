// The controls of the lite FM window and its layout.
#include "lite/LiteFMColorBox.h"
#include "lite/LiteFMForm.h"
#include "lite/LiteFMSoundGroup.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace LiteFM {

namespace {
QString Css(TColor colour)
{
    return QColor(QRgb(ColorToRgb(colour))).name();
}

QWidget* Column(QWidget* parent, QVBoxLayout*& layout)
{
    auto* column = new QWidget(parent);
    layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return column;
}
} // namespace

void TPelloraForm::BuildWindow()
{
    setMinimumSize(764, 435);
    fPages = new QTabWidget(this);
    fPages->setObjectName(QStringLiteral("Pages"));
    fPages->setTabPosition(QTabWidget::South);
    fPages->setFocusPolicy(Qt::NoFocus);
    fQuizPage = BuildQuizPage();
    fPages->addTab(fQuizPage, QStringLiteral("Quiz"));
    fPages->addTab(BuildConfigurePage(), QStringLiteral("Configure"));
    fDebugPage = BuildDebugPage();
    fPages->addTab(fDebugPage, QStringLiteral("Debug"));
    setCentralWidget(fPages);
    fAttachedLabel = new QLabel(QStringLiteral("USB Unattached"), this);
    fAttachedLabel->setObjectName(QStringLiteral("attachedLabel"));
    fAttachedLabel->resize(300, 18);
    fAttachedLabel->raise();
    fResizeTimer = new QTimer(this);
    fResizeTimer->setObjectName(QStringLiteral("ResizeTimer"));
    fResizeTimer->setSingleShot(true);
    fResizeTimer->setTimerType(Qt::PreciseTimer);
    fResizeTimer->setInterval(200);
    connect(fResizeTimer, &QTimer::timeout, this, &TPelloraForm::ResizeTimerTimer);
}

QWidget* TPelloraForm::BuildQuizPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    backPanel = new QWidget(page);
    backPanel->setObjectName(QStringLiteral("backPanel"));
    backPanel->installEventFilter(this);
    layout->addWidget(backPanel);
    for (int team = 1; team <= FM_TEAMS; ++team)
        fTeamPanels[team - 1] = BuildTeamPanel(team, backPanel);
    return page;
}

// A team panel: the name on top, the three pictures, the order labels below them. Placed by hand
// (LayoutTeam) so that the pictures keep their proportions at any window size.
QWidget* TPelloraForm::BuildTeamPanel(int team, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("team%1Panel").arg(team));
    auto* name = new QLabel(QStringLiteral("Team %1").arg(team), panel);
    name->setObjectName(QStringLiteral("team%1Name").arg(team));
    name->setAlignment(Qt::AlignCenter);
    auto* pictures = new QWidget(panel);
    auto* orders = new QWidget(panel);
    orders->setObjectName(QStringLiteral("order%1Panel").arg(team));
    for (int seat = 1; seat <= FM_PADS; ++seat) {
        const int tag = (team - 1) * FM_PADS + seat;
        auto* picture = new QLabel(pictures);
        picture->setObjectName(QStringLiteral("t%1Q%2").arg(team).arg(seat));
        picture->setProperty("tag", tag);
        picture->setScaledContents(true);
        picture->installEventFilter(this);
        fPictures[tag - 1] = picture;
        auto* order = new QLabel(orders);
        order->setObjectName(QStringLiteral("order%1%2").arg(team).arg(seat));
        order->setAlignment(Qt::AlignCenter);
        orderLabels[team - 1][seat - 1] = order;
    }
    fNamePanels[team - 1] = name;
    fPicturePanels[team - 1] = pictures;
    fOrderPanels[team - 1] = orders;
    return panel;
}

QWidget* TPelloraForm::BuildConfigurePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BuildSettingsColumn(page), 0, 0);
    layout->addWidget(BuildSoundsColumn(page), 0, 1);
    layout->addWidget(BuildDeviceColumn(page), 0, 2);
    // The long option gets the page's whole width.
    lockPrejump =
        new QCheckBox(QStringLiteral("Lock prejump until all jumps have occurred and all have reseated"), page);
    lockPrejump->setObjectName(QStringLiteral("lockPrejump"));
    layout->addWidget(lockPrejump, 1, 0, 1, 3);
    // The settings and the sounds keep the width their texts need ("Orvalis Quiz pads", "Custom",
    // "Arm immediately"); the device column, whose texts wrap, takes what is left once a box is
    // attached and its groups show.
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(1, 0);
    layout->setColumnStretch(2, 1);
    return page;
}

QWidget* TPelloraForm::BuildSettingsColumn(QWidget* parent)
{
    QVBoxLayout* layout = nullptr;
    QWidget* column = Column(parent, layout);
    auto* pads = new QGroupBox(QStringLiteral("Pad Type"), column);
    pads->setObjectName(QStringLiteral("PadType"));
    auto* padsLayout = new QHBoxLayout(pads);
    PadType[0] = new QRadioButton(QStringLiteral("Orvalis Quiz pads"), pads);
    PadType[1] = new QRadioButton(QStringLiteral("Legacy FM pads"), pads);
    for (QRadioButton* button : PadType) {
        padsLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TPelloraForm::PadTypeClick);
    }
    layout->addWidget(pads);

    auto* teams = new QGroupBox(QStringLiteral("Team Colors"), column);
    auto* teamsLayout = new QFormLayout(teams);
    teamsLayout->setVerticalSpacing(2);
    colorTeam1 = new TLiteFMColorBox(QStringLiteral("colorTeam1"), teams);
    colorTeam2 = new TLiteFMColorBox(QStringLiteral("colorTeam2"), teams);
    teamsLayout->addRow(QStringLiteral("Team 1"), colorTeam1);
    teamsLayout->addRow(QStringLiteral("Team 2"), colorTeam2);
    for (TLiteFMColorBox* box : {colorTeam1, colorTeam2})
        connect(box, &QComboBox::activated, this, [this] { UpdateTeamColors(); });
    layout->addWidget(teams);

    auto* options = new QGroupBox(QStringLiteral("Options"), column);
    auto* optionsLayout = new QFormLayout(options);
    timeAdjustSeatsCB = new QComboBox(options);
    timeAdjustSeatsCB->setObjectName(QStringLiteral("timeAdjustSeatsCB"));
    timeAdjustSeatsCB->addItems({"Arm immediately", "0.50 seconds", "1.00 seconds", "1.50 seconds", "2.00 seconds",
                                 "2.50 seconds", "3.00 seconds"});
    clicksToDisableSpin = new QSpinBox(options);
    clicksToDisableSpin->setObjectName(QStringLiteral("clicksToDisableSpin"));
    clicksToDisableSpin->setRange(2, 9);
    timeToDisableCB = new QComboBox(options);
    timeToDisableCB->setObjectName(QStringLiteral("timeToDisableCB"));
    timeToDisableCB->addItems({"0.50 second", "0.75 second", "1.00 second", "1.25 seconds", "1.50 seconds"});
    optionsLayout->addRow(QStringLiteral("Time to adjust seats"), timeAdjustSeatsCB);
    optionsLayout->addRow(QStringLiteral("Clicks to disable seat"), clicksToDisableSpin);
    optionsLayout->addRow(QStringLiteral("Disable-seat window"), timeToDisableCB);
    for (QComboBox* box : {timeAdjustSeatsCB, timeToDisableCB})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (fMachine)
                ApplyTimerIntervals();
        });
    layout->addWidget(options);
    layout->addStretch();
    return column;
}

QWidget* TPelloraForm::BuildSoundsColumn(QWidget* parent)
{
    QVBoxLayout* layout = nullptr;
    QWidget* column = Column(parent, layout);
    // A heading, not a frame around the five groups: the page has no height to spare.
    layout->addWidget(new QLabel(QStringLiteral("Sounds"), column));
    static const char* const captions[] = {"Activate seat", "Deactivate seat", "Prearm", "Armed", "Jump"};
    for (int i = 0; i < TOTAL_SOUNDS_FM; ++i) {
        fSoundGroups[i] = new TLiteFMSoundGroup(QLatin1String(captions[i]), i + 1, column);
        connect(fSoundGroups[i], &TLiteFMSoundGroup::PlayClicked, this, &TPelloraForm::PlayClick);
        layout->addWidget(fSoundGroups[i]);
    }
    layout->addStretch();
    return column;
}

QWidget* TPelloraForm::BuildEventColorsGroup(QWidget* parent)
{
    auto* colours = new QGroupBox(QStringLiteral("Event Colors"), parent);
    auto* coloursLayout = new QFormLayout(colours);
    coloursLayout->setVerticalSpacing(2);
    static const char* const names[] = {"colorUnarmed", "colorPrearm", "colorArmed", "colorCollecting",
                                        "colorCollected"};
    static const char* const captions[] = {"Unarmed", "Adjust seats", "Armed", "Collecting", "Collected"};
    for (int i = 0; i < TOTAL_EVENT_COLORS; ++i) {
        eventColors[i] = new TLiteFMColorBox(QLatin1String(names[i]), colours);
        coloursLayout->addRow(QLatin1String(captions[i]), eventColors[i]);
    }
    return colours;
}

QWidget* TPelloraForm::BuildDeviceColumn(QWidget* parent)
{
    QVBoxLayout* layout = nullptr;
    QWidget* column = Column(parent, layout);
    beepGroup = new QGroupBox(QStringLiteral("Built-in buzzer and volume"), column);
    beepGroup->setObjectName(QStringLiteral("beepGroup"));
    auto* beepLayout = new QGridLayout(beepGroup);
    beepFromBox = new QCheckBox(QStringLiteral("Sound buzzer"), beepGroup);
    beepFromBoxVolume = new QSlider(Qt::Horizontal, beepGroup);
    beepFromBoxVolume->setRange(0, 10);
    beepVolumeLabel = new QLabel(beepGroup);
    beepTest = new QPushButton(QStringLiteral("Test"), beepGroup);
    beepLayout->addWidget(beepFromBox, 0, 0);
    beepLayout->addWidget(beepTest, 0, 1);
    beepLayout->addWidget(beepFromBoxVolume, 1, 0);
    beepLayout->addWidget(beepVolumeLabel, 1, 1);
    connect(beepFromBox, &QCheckBox::clicked, this, &TPelloraForm::BeepFromBoxClick);
    connect(beepFromBoxVolume, &QSlider::valueChanged, this, &TPelloraForm::BeepFromBoxClick);
    connect(beepTest, &QPushButton::clicked, this, [this] { fJumpseats->BeepDevice(); });
    beepGroup->setVisible(false);
    layout->addWidget(beepGroup);

    deviceGroup = new QGroupBox(QStringLiteral("Attached USB Device"), column);
    deviceGroup->setObjectName(QStringLiteral("deviceGroup"));
    auto* deviceLayout = new QVBoxLayout(deviceGroup);
    deviceLayout->setSpacing(2);
    manufacturerLabel = new QLabel(deviceGroup);
    productLabel = new QLabel(deviceGroup);
    firmwareLabel = new QLabel(deviceGroup);
    firmwareLabel->setWordWrap(true);
    firmwareButton = new QPushButton(QStringLiteral("Firmware"), deviceGroup);
    firmwareButton->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{manufacturerLabel, productLabel, firmwareLabel, firmwareButton})
        deviceLayout->addWidget(w);
    connect(firmwareButton, &QPushButton::clicked, this, &TPelloraForm::FirmwareButtonClick);
    deviceGroup->setVisible(false);
    layout->addWidget(deviceGroup);
    layout->addStretch();
    layout->addWidget(BuildEventColorsGroup(column));
    return column;
}

QWidget* TPelloraForm::BuildDebugPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    debugMemo = new QPlainTextEdit(page);
    debugMemo->setObjectName(QStringLiteral("debugMemo"));
    debugMemo->setReadOnly(true);
    debugVariables = new QListWidget(page);
    debugVariables->setObjectName(QStringLiteral("Variables"));
    debugVariables->addItems(
        {"sw UP", "Armed", "Obsrv", "Obsrvd", "pMask", "wPMask", "lMask", "Ports", "LastP", "Pullup"});
    auto* one = new QPushButton(QStringLiteral(">>"), page);
    auto* all = new QPushButton(QStringLiteral("ALL"), page);
    auto* flash = new QPushButton(QStringLiteral("Flash Firmware"), page);
    layout->addWidget(debugMemo, 0, 0, 4, 1);
    layout->addWidget(debugVariables, 0, 1);
    layout->addWidget(one, 1, 1);
    layout->addWidget(all, 2, 1);
    layout->addWidget(flash, 3, 1);
    layout->setColumnStretch(0, 1);
    connect(one, &QPushButton::clicked, this, [this] {
        if (debugVariables->currentRow() >= 0)
            fJumpseats->GetDebugInfo(quint8(debugVariables->currentRow() + 1));
    });
    connect(all, &QPushButton::clicked, this, [this] { fJumpseats->GetAllDebugInfo(); });
    connect(flash, &QPushButton::clicked, this, &TPelloraForm::FlashFirmwareClick);
    return page;
}

// --- colours and layout --------------------------------------------------------------------

void TPelloraForm::UpdateTeamColors()
{
    const std::array<TColor, FM_TEAMS> colours{colorTeam1->Selected(), colorTeam2->Selected()};
    for (int team = 1; team <= FM_TEAMS; ++team) {
        const QString c = Css(colours[team - 1]);
        if (fSeats)
            fSeats->GetSeats(team).SetImageColor(colours[team - 1]);
        fNamePanels[team - 1]->setStyleSheet(
            QStringLiteral(
                "color: %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.15 #202020, "
                "stop:1 #000000); font-weight: bold;")
                .arg(c));
        fOrderPanels[team - 1]->setStyleSheet(
            QStringLiteral(
                "#order%2Panel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #000000, stop:1 %1); }")
                .arg(c)
                .arg(team));
        for (QLabel* label : orderLabels[team - 1])
            label->setStyleSheet(
                QStringLiteral("color: white; font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                               "stop:0 %1, stop:1 #000000);")
                    .arg(c));
    }
    ResizeTimerTimer();
}

void TPelloraForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fAttachedLabel->move(width() - 309, height() - 20);
    fAttachedLabel->raise();
}

bool TPelloraForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == backPanel && event->type() == QEvent::Resize) {
        FormResize();
    } else if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property("tag").toInt();
        if (tag >= 1 && tag <= FM_SEATS && fMachine) {
            fMachine->ToggleSeatOnOff(tag);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TPelloraForm::FormResize()
{
    const int w = backPanel->width();
    const int h = backPanel->height();
    const int m = int(std::lround(qMax(w, h) * 0.025));
    const int teamWidth = (w - 3 * m) / 2;
    fTeamPanels[0]->setGeometry(m, m, teamWidth, h - 2 * m);
    fTeamPanels[1]->setGeometry(w - m - teamWidth, m, teamWidth, h - 2 * m);
    if (fInitialized)
        fResizeTimer->start();
    else
        ResizeTimerTimer();
}

void TPelloraForm::ResizeTimerTimer()
{
    for (int team = 1; team <= FM_TEAMS; ++team)
        LayoutTeam(team);
}

void TPelloraForm::LayoutTeam(int team)
{
    QWidget* panel = fTeamPanels[team - 1];
    const int nameHeight = int(std::lround(panel->height() * 0.2));
    QLabel* name = fNamePanels[team - 1];
    name->setGeometry(0, 0, panel->width(), nameHeight);
    QFont nameFont = name->font();
    nameFont.setPixelSize(qMax(1, int(std::lround(nameHeight * 0.5))));
    name->setFont(nameFont);
    QWidget* orders = fOrderPanels[team - 1];
    orders->setGeometry(0, panel->height() - nameHeight, panel->width(), nameHeight);
    QWidget* pictures = fPicturePanels[team - 1];
    pictures->setGeometry(0, nameHeight, panel->width(), qMax(0, panel->height() - 2 * nameHeight));

    const TSeatResourceDimensions size = TSeatImages::BestFitDimensions(
        int(std::lround(pictures->width() * 0.8 / 3)), int(std::lround(pictures->height() * 0.929577465)));
    const int c = (pictures->height() - size.height) / 2;
    const int d = (pictures->width() - 3 * size.width) / 6;
    for (int j = 1; j <= FM_PADS; ++j) {
        const int left = (j - 1) * (size.width + 2 * d) + d + 1;
        fPictures[(team - 1) * FM_PADS + j - 1]->setGeometry(left, c + 1, size.width, size.height);
        QLabel* order = orderLabels[team - 1][j - 1];
        order->setGeometry(left, 0, size.width, orders->height());
        QFont font = order->font();
        font.setPixelSize(qMax(1, int(std::lround(orders->height() * 4.0 / 7))));
        order->setFont(font);
    }
}

} // namespace LiteFM
