#include "seatbox/Microphone.h"
#include "seatbox/PositionBar.h"
#include "seatbox/QtRecorderBackend.h"
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

TMicrophone* gMicrophone = nullptr;

namespace {
const char* const SLOT_PROPERTY = "slot";

QIcon MicrophonePicture(const QColor& color)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(150), 2));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(11, 3, 10, 17), 5, 5); // the head
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 8, 18, 17), 180 * 16, 180 * 16); // the holder
    p.drawLine(QPointF(16, 25), QPointF(16, 29));
    p.drawLine(QPointF(11, 29), QPointF(21, 29));
    return QIcon(picture);
}
} // namespace

TMicrophone::TMicrophone(QWidget* panel, QAbstractButton* buttonImage, const QList<QIcon>& buttonImages,
                         bool wantToRecord, TRecorderBackend* backend)
    : fBackend(backend), fWantToRecord(wantToRecord), fPanel(panel), fButtonImage(buttonImage),
      fButtonImages(buttonImages.isEmpty() ? DefaultButtonImages() : buttonImages)
{
    if (!fBackend) {
        fOwnBackend = std::make_unique<TQtRecorderBackend>();
        fBackend = fOwnBackend.get();
    }
    fPlaybackTimer.setInterval(MIC_PLAYBACK_UPDATE_INTERVAL);
    fRecordLimitTimer.setInterval(MIC_MAX_RECORD_TIME);
    fRecordFlashTimer.setInterval(MIC_RECORD_FLASH_INTERVAL);
    connect(&fPlaybackTimer, &QTimer::timeout, this, &TMicrophone::PlaybackTimerOnTimer);
    connect(&fRecordLimitTimer, &QTimer::timeout, this, &TMicrophone::RecordLimitOnTimer);
    connect(&fRecordFlashTimer, &QTimer::timeout, this, &TMicrophone::RecordFlashOnTimer);
    connect(fButtonImage, &QAbstractButton::clicked, this, &TMicrophone::MainButtOnClick);
    fPanel->hide();
    SetButtonImageColor(mcsGray);
    fRecordingSupported = CanShow();
    fButtonImage->setVisible(fRecordingSupported);
}

TMicrophone::~TMicrophone()
{
    for (TRecorder& slot : fRecorder) {
        if (slot.recorder)
            slot.recorder->Stop();
        if (slot.player)
            slot.player->Stop();
        if (slot.label)
            slot.label->removeEventFilter(this);
    }
}

QList<QIcon> TMicrophone::DefaultButtonImages()
{
    return {MicrophonePicture(QColor(0x80, 0x80, 0x80)), MicrophonePicture(QColor(0xE0, 0x20, 0x20)),
            MicrophonePicture(QColor(0x20, 0xB0, 0x40))};
}

bool TMicrophone::CanShow() const
{
    return fWantToRecord && fBackend->InputDeviceCount() > 0 && fBackend->OutputDeviceCount() > 0;
}

bool TMicrophone::EnableRecording(bool enable)
{
    fWantToRecord = enable;
    if (!enable) {
        fButtonImage->hide();
        fRecordingSupported = false;
        return true;
    }
    if (!CanShow())
        return false;
    fButtonImage->show();
    fRecordingSupported = true;
    EraseRecordings();
    return true;
}

bool TMicrophone::AddControls(QLabel* label, TPositionBar* positionBar)
{
    if (fInsertedControls > MIC_MAX_ANSWERS)
        return false;
    const int slot = fInsertedControls;
    TRecorder& row = fRecorder[size_t(slot)];
    row.label = label ? label : new QLabel(fPanel);
    row.bar = positionBar ? positionBar : new TPositionBar(fPanel);
    row.label->hide();
    row.bar->hide();
    row.label->setProperty(SLOT_PROPERTY, slot);
    row.label->installEventFilter(this);
    connect(row.bar, &TPositionBar::Clicked, this, [this, slot] { TrackerOnClick(slot); });
    connect(row.bar, &TPositionBar::PositionChanging, this,
            [this, slot](double seconds) { TrackerOnPositionChanging(slot, seconds); });
    connect(row.bar, &TPositionBar::PositionChanged, this, [this, slot] { TrackerOnPositionChanged(slot); });
    row.bar->resize(row.bar->width(), MIC_TRACKER_HEIGHT);
    row.length = 30;
    row.stream = TAudioStream();
    row.recorder = fBackend->CreateRecorder();
    row.player = fBackend->CreatePlayer();
    ++fInsertedControls;
    return true;
}

int TMicrophone::LastAnnouncedSlot() const
{
    return qMin(fActiveAnswers, qMin(MIC_MAX_ANSWERS, fInsertedControls - 1));
}

void TMicrophone::BeginAddingAnswerRecorderInfo()
{
    // The last question's recordings go before the count is reset, so that none of them is
    // offered again as an answer to the new question.
    EraseRecordings();
    fActiveAnswers = 0;
}

void TMicrophone::AddAnswerRecorder(const QString& caption, int seconds)
{
    const int slot = fActiveAnswers;
    if (!ValidSlot(slot))
        return;
    TRecorder& row = fRecorder[size_t(slot)];
    row.label->setText(caption);
    row.label->adjustSize();
    row.label->show();
    row.length = seconds;
    row.bar->SetMaximum(seconds);
    row.bar->SetPosition(0);
    row.bar->show();
    ++fActiveAnswers;
}

void TMicrophone::EraseRecordings()
{
    if (!fRecordingSupported)
        return;
    for (int slot = 0; slot <= LastAnnouncedSlot(); ++slot) {
        fRecorder[size_t(slot)].stream.Clear();
        fRecorder[size_t(slot)].bar->SetPosition(0);
    }
    SetButtonImageColor(mcsGray);
}

void TMicrophone::StartRecording(int slot)
{
    if (!fRecordingSupported || !ValidSlot(slot))
        return;
    Hide();
    StopRecording();
    TRecorder& row = fRecorder[size_t(slot)];
    row.stream.Clear();
    row.bar->SetPosition(0);
    row.recorder->Start(&row.stream);
    fRecordLimitTimer.start();
    SetButtonImageColor(mcsRed);
    fRecordFlashTimer.start();
}

void TMicrophone::StopRecording()
{
    if (!fRecordingSupported)
        return;
    fRecordLimitTimer.stop();
    fRecordFlashTimer.stop();
    for (int slot = 0; slot <= LastAnnouncedSlot(); ++slot) {
        TAudioRecorder& recorder = *fRecorder[size_t(slot)].recorder;
        if (recorder.Active()) {
            recorder.Stop();
            SetButtonImageColor(mcsGreen);
        }
    }
}

void TMicrophone::RecordLimitOnTimer()
{
    fRecordLimitTimer.stop();
    StopRecording();
}

void TMicrophone::RecordFlashOnTimer()
{
    SetButtonImageColor(fCurrentColorColorState == mcsRed ? mcsGray : mcsRed);
}

bool TMicrophone::GetVisible() const
{
    return !fPanel->isHidden();
}

void TMicrophone::Hide()
{
    fPanel->hide();
}

void TMicrophone::SetPositionalBoundaries(int left, int top, int width, int height)
{
    fLeft = left;
    fTop = top;
    fWidth = width;
    fHeight = height;
    if (GetVisible())
        Show();
}

void TMicrophone::PlaceRow(TRecorder& row, int barTop, int barLeft, int barWidth)
{
    row.ConfigureForDisplay();
    row.bar->setGeometry(barLeft, barTop, barWidth, MIC_TRACKER_HEIGHT);
    row.label->move(MIC_MARGIN, barTop + MIC_TRACKER_HEIGHT / 2 - row.label->height() / 2);
    row.label->show();
    row.bar->show();
}

void TMicrophone::Show()
{
    if (fInsertedControls == 0)
        return;
    TRecorder& first = fRecorder[0];
    const int barLeft = MIC_MARGIN + first.label->width();
    const int barWidth = fWidth - first.label->width() - MIC_MARGIN;
    int barTop = MIC_MARGIN;
    PlaceRow(first, barTop, barLeft, barWidth);
    int recordedRows = 0;
    for (int slot = 1; slot < fInsertedControls; ++slot) {
        TRecorder& row = fRecorder[size_t(slot)];
        if (slot <= LastAnnouncedSlot() && row.HoldsRecording()) {
            barTop += MIC_TRACKER_HEIGHT + MIC_SPACING;
            PlaceRow(row, barTop, barLeft, barWidth);
            ++recordedRows;
        } else {
            row.label->hide();
            row.bar->hide();
        }
    }
    const int height = qMax(fHeight, (MIC_TRACKER_HEIGHT + MIC_SPACING) * recordedRows + 46);
    fPanel->setGeometry(fLeft, fTop + fHeight - height, fWidth, height);
    fPanel->show();
    fPanel->raise();
}

void TMicrophone::MainButtOnClick()
{
    if (GetVisible())
        Hide();
    else
        Show();
}

TAudioPlayer* TMicrophone::CurrentPlayer()
{
    return ValidSlot(fCurrentPlayer) ? fRecorder[size_t(fCurrentPlayer)].player.get() : nullptr;
}

void TMicrophone::LabelOnClick(int slot)
{
    if (!ValidSlot(slot))
        return;
    TRecorder& row = fRecorder[size_t(slot)];
    if (!row.bar->isEnabled() || !row.HoldsRecording())
        return;
    TAudioPlayer* previous = CurrentPlayer();
    if (previous && fCurrentPlayer != slot && previous->Active() && !previous->Paused())
        previous->SetPaused(true);
    fCurrentPlayer = slot;
    TAudioPlayer& player = *row.player;
    if (player.Active()) {
        player.SetPaused(!player.Paused());
    } else {
        player.SetPaused(false);
        player.Play(row.stream);
    }
    fPlaybackSlot = slot;
    if (player.Paused())
        fPlaybackTimer.stop();
    else
        fPlaybackTimer.start();
}

void TMicrophone::TrackerOnClick(int slot)
{
    if (!ValidSlot(slot))
        return;
    fClicked = true;
    LabelOnClick(slot);
}

void TMicrophone::TrackerOnPositionChanging(int slot, double seconds)
{
    if (!ValidSlot(slot))
        return;
    LabelOnClick(slot);
    if (TAudioPlayer* player = CurrentPlayer())
        player->SetPosition(qint64(seconds * 1000));
}

void TMicrophone::TrackerOnPositionChanged(int slot)
{
    if (!ValidSlot(slot) || !fClicked)
        return;
    fClicked = false;
    if (TAudioPlayer* player = CurrentPlayer())
        player->SetPosition(qint64(fRecorder[size_t(slot)].bar->GetPosition() * 1000));
}

void TMicrophone::PlaybackTimerOnTimer()
{
    if (!ValidSlot(fPlaybackSlot)) {
        fPlaybackTimer.stop();
        return;
    }
    TRecorder& row = fRecorder[size_t(fPlaybackSlot)];
    const qint64 position = row.player->Position();
    if (position == 0)
        fPlaybackTimer.stop();
    row.bar->SetPosition(position / 1000.0);
}

void TMicrophone::SetButtonImageColor(TMicrophoneColorState state)
{
    if (state < fButtonImages.size())
        fButtonImage->setIcon(fButtonImages[state]);
    fCurrentColorColorState = state;
}

bool TMicrophone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QVariant slot = watched->property(SLOT_PROPERTY);
        if (slot.isValid() && qobject_cast<QLabel*>(watched))
            LabelOnClick(slot.toInt());
    }
    return QObject::eventFilter(watched, event);
}
