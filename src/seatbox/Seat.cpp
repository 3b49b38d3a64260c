#include "seatbox/Seat.h"
#include "seatbox/SeatImages.h"
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QVariant>

namespace {
constexpr const char* POPUP_COMPONENT = "popupComponent";

// The rows of the states: rank picks the C or CC variant, which lies one state further for the
// inactive rows and three further (past sitting, standing, arm raised) for the active ones.
int RankVariant(TQuizzerRank rank)
{
    switch (rank) {
    case rankCaptain: return 1;
    case rankCoCaptain: return 2;
    default: return 0;
    }
}
} // namespace

TSeat::TSeat(QLabel* picture, QLabel* overlay, const TTeamColoredImages* teamPictures, TSeatType seatType,
             QMenu* popupMenu, QLabel* orderLabel)
    : fImagePtr(picture), fImage3DPtr(overlay), fSeatType(seatType), fPopupMenu(popupMenu), fOrderLabel(orderLabel),
      fPTeamColoredImages(teamPictures)
{
    // The pictures are drawn at one size and shown at whatever size the layout gives the control.
    if (fImagePtr)
        fImagePtr->setScaledContents(true);
    if (fImage3DPtr)
        fImage3DPtr->setScaledContents(true);
    HideOrderLabel();
}

std::unique_ptr<TSeat> TSeat::CreateFM(QLabel* picture, const TTeamColoredImages* teamPictures)
{
    return std::make_unique<TSeat>(picture, nullptr, teamPictures, stPads, nullptr, nullptr);
}

TSeat::~TSeat()
{
    for (const QMetaObject::Connection& link : fMenuLinks)
        QObject::disconnect(link);
}

QString TSeat::MakeInitials(const QString& firstName, const QString& lastName)
{
    QString initials;
    if (!firstName.isEmpty())
        initials += firstName.front();
    const qsizetype blank = firstName.indexOf(QLatin1Char(' '));
    if (blank >= 0 && blank < firstName.size() - 1)
        initials += firstName.at(blank + 1);
    if (!lastName.isEmpty())
        initials += lastName.front();
    return initials;
}

void TSeat::PlaceQuizzer(TQuizzer& quizzer, int seatNumber)
{
    quizzer.SetSeatNum(qint8(seatNumber));
    fOccupied = true;
    fQuizzerInitials = MakeInitials(quizzer.GetFirstName(), quizzer.GetLastName());
    if (fOrderLabel) {
        fOrderLabel->setText(fQuizzerInitials);
        fOrderLabel->setVisible(true);
    }
    fActive = true;
    fID = quizzer.GetIDm();
    fGender = quizzer.GetGender();
    fRank = quizzer.GetRank();
    fStanding = false;
    ReplaceImage();
}

void TSeat::RemoveQuizzer()
{
    fOccupied = false;
    fGender = genderMale;
    fRank = rankQuizzer;
    fStanding = false;
    ReplaceImage();
    DetachPopupMenu();
    HideOrderLabel();
}

void TSeat::ClearSeat()
{
    RemoveQuizzer();
    fQuizzerInitials.clear();
}

void TSeat::SetStanding(bool standing)
{
    fStanding = standing;
    ReplaceImage();
}

void TSeat::SetActive(bool active)
{
    fActive = active;
    ReplaceImage();
}

void TSeat::ChangeSittingToInactive()
{
    if (fOccupied && !fStanding)
        SetActive(false);
}

TSeatState TSeat::ComputeState() const
{
    if (!fOccupied) // a removed quizzer's rank is gone; empty seats have no C or CC pictures
        return fStanding ? ssDisabledStanding : ssDisabledSitting;
    const int female = fGender == genderFemale ? ssFemaleInactive - ssMaleInactive : 0;
    if (!fActive)
        return TSeatState(ssMaleInactive + female + RankVariant(fRank));
    int row = ssMaleSitting;
    if (fStanding)
        row = fSeatType == stPads ? ssMaleStanding : ssMaleArmRaised;
    return TSeatState(row + female + 3 * RankVariant(fRank));
}

void TSeat::ReplaceImage()
{
    const TSeatState state = ComputeState();
    if (state == fSeatState)
        return;
    fSeatState = state;
    LoadImages();
    // The menu belongs to a seated quizzer; an empty seat offers none.
    if (fOccupied)
        AttachPopupMenu();
}

void TSeat::LoadImages()
{
    if (fImagePtr && fPTeamColoredImages) {
        fImagePtr->setPixmap(QPixmap::fromImage((*fPTeamColoredImages)[fSeatState]));
        fImagePtr->update();
    }
    if (!fImage3DPtr)
        return;
    const bool is3D = gSeatImages && gSeatImages->GetIs3D();
    fImage3DPtr->setVisible(is3D);
    if (is3D) {
        fImage3DPtr->setPixmap(TSeatImages::OverlayImage(fSeatState, gSeatImages->Get3DSeatStyle()));
        fImage3DPtr->update();
    }
}

QWidget* TSeat::GetPopupComponent(const QMenu* menu)
{
    return menu ? qobject_cast<QWidget*>(menu->property(POPUP_COMPONENT).value<QObject*>()) : nullptr;
}

// The seat's controls open its menu on a right click; the menu remembers which control it was, so
// that its handlers know the seat.
void TSeat::AttachPopupMenu()
{
    if (!fPopupMenu)
        return;
    const std::array<QWidget*, 3> controls = {fImagePtr, fImage3DPtr, fOrderLabel};
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        if (!control)
            continue;
        QObject::disconnect(fMenuLinks[i]);
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* menu = fPopupMenu;
        fMenuLinks[i] =
            QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, menu](const QPoint& at) {
                menu->setProperty(POPUP_COMPONENT, QVariant::fromValue<QObject*>(control));
                menu->popup(control->mapToGlobal(at));
            });
    }
}

void TSeat::DetachPopupMenu()
{
    const std::array<QWidget*, 3> controls = {fImagePtr, fImage3DPtr, fOrderLabel};
    for (size_t i = 0; i < controls.size(); ++i) {
        QObject::disconnect(fMenuLinks[i]);
        fMenuLinks[i] = {};
        if (controls[i])
            controls[i]->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

void TSeat::HideOrderLabel()
{
    if (!fOrderLabel)
        return;
    fOrderLabel->setVisible(false);
    fOrderLabel->clear();
}
