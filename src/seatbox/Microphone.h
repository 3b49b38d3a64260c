#pragma once
#include "common/Constants.h"
#include "seatbox/Recorder.h"
#include <QIcon>
#include <QList>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

class QAbstractButton;
class QLabel;
class QWidget;
class TPositionBar;
class TRecorderBackend;

constexpr int MIC_MAX_ANSWERS = 10; // slots 0 to 10
constexpr int MIC_MAX_RECORD_TIME = 120000;
constexpr int MIC_RECORD_FLASH_INTERVAL = 500;
constexpr int MIC_PLAYBACK_UPDATE_INTERVAL = 100;
constexpr int MIC_MARGIN = 8;
constexpr int MIC_SPACING = 8;
constexpr int MIC_TRACKER_HEIGHT = 30;
constexpr TColor MIC_ACTIVE_COLOR = 0x40FF00;
constexpr TColor MIC_INACTIVE_COLOR = 0xC0C0C0;

// Also the index of the button's picture.
enum TMicrophoneColorState : quint8 { mcsGray, mcsRed, mcsGreen };

// The answer recorder of the match program: records each quizzer's spoken answer into its slot
// and plays it back from the pop-up panel over the microphone button. The window that hosts it
// gives it the panel, the button and the slots' controls (or lets it make them on the panel).
// A slot outside 0..10, or one whose controls were never added, is ignored everywhere.
class TMicrophone : public QObject
{
    Q_OBJECT
public:
    // Without a backend of its own the recorder uses the computer's devices. An empty picture
    // list takes the recorder's own three pictures.
    TMicrophone(QWidget* panel, QAbstractButton* buttonImage, const QList<QIcon>& buttonImages, bool wantToRecord,
                TRecorderBackend* backend = nullptr);
    ~TMicrophone() override;

    bool CanShow() const;
    bool EnableRecording(bool enable);
    // Creates the next slot on the controls given, or on controls of its own on the panel when
    // they are null. False once all eleven slots exist.
    bool AddControls(QLabel* label = nullptr, TPositionBar* positionBar = nullptr);

    void BeginAddingAnswerRecorderInfo();
    void AddAnswerRecorder(const QString& caption, int seconds);
    void EraseRecordings();
    void StartRecording(int slot);
    void StopRecording();
    void RecordLimitOnTimer();
    void RecordFlashOnTimer();

    bool GetVisible() const;
    void Hide();
    void SetPositionalBoundaries(int left, int top, int width, int height);
    void Show();
    void MainButtOnClick();

    void LabelOnClick(int slot);
    void TrackerOnClick(int slot);
    void TrackerOnPositionChanging(int slot, double seconds);
    void TrackerOnPositionChanged(int slot);
    void PlaybackTimerOnTimer();
    void SetButtonImageColor(TMicrophoneColorState state);

    bool GetRecordingSupported() const { return fRecordingSupported; }
    bool GetWantToRecord() const { return fWantToRecord; }
    int GetActiveAnswers() const { return fActiveAnswers; }
    int GetInsertedControls() const { return fInsertedControls; }
    int GetCurrentPlayer() const { return fCurrentPlayer; }
    TMicrophoneColorState GetButtonColorState() const { return fCurrentColorColorState; }
    const TRecorder& GetRecorder(int slot) const { return fRecorder.at(size_t(slot)); }
    const QTimer& GetPlaybackTimer() const { return fPlaybackTimer; }
    QTimer& GetRecordLimitTimer() { return fRecordLimitTimer; }
    const QTimer& GetRecordFlashTimer() const { return fRecordFlashTimer; }
    QWidget* GetPanel() const { return fPanel; }

    static QList<QIcon> DefaultButtonImages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ValidSlot(int slot) const { return slot >= 0 && slot < fInsertedControls; }
    int LastAnnouncedSlot() const; // the loops over the answers run to here, inclusive
    void PlaceRow(TRecorder& row, int barTop, int barLeft, int barWidth);
    TAudioPlayer* CurrentPlayer();

    std::unique_ptr<TRecorderBackend> fOwnBackend;
    TRecorderBackend* fBackend = nullptr;
    bool fRecordingSupported = false;
    bool fWantToRecord = false;
    int fActiveAnswers = 0;
    int fInsertedControls = 0;
    QWidget* fPanel = nullptr;
    QAbstractButton* fButtonImage = nullptr;
    QList<QIcon> fButtonImages;
    TMicrophoneColorState fCurrentColorColorState = mcsGray;
    std::array<TRecorder, MIC_MAX_ANSWERS + 1> fRecorder;
    QTimer fPlaybackTimer;
    QTimer fRecordLimitTimer;
    QTimer fRecordFlashTimer;
    int fPlaybackSlot = -1; // the slot the playback timer follows
    int fCurrentPlayer = -1;
    bool fClicked = false;
    int fLeft = 100;
    int fTop = 100;
    int fHeight = 100;
    int fWidth = 100;
};

// Created by the match program's main window; tests install their own.
extern TMicrophone* gMicrophone;
