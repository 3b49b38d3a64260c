#include "match/SelectNewCaptain.h"
#include "quiz/Scoresheet.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

TSelectNewCaptain* SelectNewCaptain = nullptr;

namespace {
const char* const CAPTION = "Please select a new captain";
const char* const TAG = "tag";
constexpr int CLIENT_WIDTH = 231;
constexpr int BUTTON_LEFT = 15;
constexpr int BUTTON_WIDTH = 200;
constexpr int BUTTON_HEIGHT = 25;
constexpr int BUTTON_STEP = 30;    // the first button's top, and the distance between buttons
constexpr int HEIGHT_FOR_ONE = 60; // the dialog with a single name
constexpr int ABOVE_OWNER_BOTTOM = 50;

int HeightFor(int lastUsedButton)
{
    return HEIGHT_FOR_ONE + BUTTON_STEP * (std::max(lastUsedButton, 1) - 1);
}
} // namespace

TSelectNewCaptain::TSelectNewCaptain(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SelectNewCaptain"));
    setWindowTitle(QLatin1String(CAPTION));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(CLIENT_WIDTH, HeightFor(CAPTAIN_CHOICES));

    fPrompt = new QLabel(QLatin1String(CAPTION), this);
    fPrompt->setObjectName(QStringLiteral("lblSelectCaptain"));
    fPrompt->setGeometry(BUTTON_LEFT, 5, BUTTON_WIDTH, 20);
    fPrompt->setAlignment(Qt::AlignCenter);
    for (int k = 1; k <= CAPTAIN_CHOICES; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("btn%1").arg(k));
        button->setGeometry(BUTTON_LEFT, BUTTON_STEP * k, BUTTON_WIDTH, BUTTON_HEIGHT);
        button->setProperty(TAG, -1);
        connect(button, &QPushButton::clicked, this, &TSelectNewCaptain::btn1Click);
        fButtons[size_t(k - 1)] = button;
    }
}

QPushButton* TSelectNewCaptain::GetButton(qint32 k) const
{
    return k >= 1 && k <= CAPTAIN_CHOICES ? fButtons[size_t(k - 1)] : nullptr;
}

qint32 TSelectNewCaptain::GetTag(const QPushButton* button)
{
    return button->property(TAG).toInt();
}

void TSelectNewCaptain::Show(qint32 teamNum, TColor formColor, const std::array<qint32, CAPTAIN_CHOICES>& seats)
{
    fTeamNum = teamNum;
    int lastUsed = 0;
    for (int k = 1; k <= CAPTAIN_CHOICES; ++k) {
        FillButton(fButtons[size_t(k - 1)], seats[size_t(k - 1)]);
        if (seats[size_t(k - 1)] != -1)
            lastUsed = k;
    }
    setFixedSize(CLIENT_WIDTH, HeightFor(lastUsed));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(formColor)));
    setPalette(p);
    show();
    PlaceOnOwner();
}

void TSelectNewCaptain::FillButton(QPushButton* button, qint32 seat)
{
    // An empty slot is hidden and carries no seat, so it can never send the seat of an earlier team.
    const bool used = seat != -1;
    button->setText(used ? gSS->GetQuizzerFullNameFromSeats(fTeamNum, seat) : QString());
    button->setProperty(TAG, used ? seat : -1);
    button->setVisible(used);
}

void TSelectNewCaptain::PlaceOnOwner()
{
    if (fOwner == nullptr)
        return;
    const QRect owner = fOwner->window()->frameGeometry();
    move(owner.left() + (owner.width() - width()) / 2, owner.bottom() + 1 - ABOVE_OWNER_BOTTOM - height());
}

void TSelectNewCaptain::btn1Click()
{
    const auto* button = qobject_cast<const QPushButton*>(sender());
    if (button == nullptr)
        return;
    hide();
    // Sent, not posted: the owner has made the captain and re-armed before the click returns,
    // as the engine expects.
    if (fOwner != nullptr) {
        TUpdateCaptainEvent message(fTeamNum, GetTag(button));
        QCoreApplication::sendEvent(fOwner, &message);
    }
}
