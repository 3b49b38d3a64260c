#pragma once
#include "FakeAudioOutput.h"
#include "FakeRecorderBackend.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "match/MainForm.h"
#include "platform/FolderDriveProvider.h"
#include <QByteArray>
#include <QList>
#include <QRect>
#include <functional>
#include <memory>

class QMenu;
class QWidget;
class TJumpseatInterface;

// The match program's main window as the program creates it, over the fake seat-box bus, in a
// temporary program folder with the shipped rule sets, fake sound and recording devices and
// scripted dialogs. The driver's polls are run by hand; a box may be plugged in before the first.
class TVarnekWindowRig
{
public:
    // How the window is opened; the defaults are the seat-box tests' window.
    struct TOptions
    {
        QRect screen{0, 0, 1920, 1080};
        bool manualDriver = true; // the driver's polls run by hand, its waits cut short
        bool show = true;
        bool writeDebugLog = false;
        std::function<void(const QString&)> trace;

        // The window as the program opens it: its driver polling on its own, not yet shown.
        static TOptions AsProgram()
        {
            TOptions options;
            options.manualDriver = false;
            options.show = false;
            return options;
        }
    };

    TVarnekWindowRig();
    ~TVarnekWindowRig();
    static QString IniName(); // the settings file's name in the program folder

    void Open();                        // the window, shown, its driver not yet polled
    void Open(const TOptions& options); // the window as the options ask
    void Close() { fForm.reset(); }     // the window gone, as when the program ends; the folder stays
    bool IsOpen() const { return fForm != nullptr; }
    int Attach(unsigned short productId);   // plugs a box in and polls: the window hears of it
    void Poll();                            // one attach and detach check of the driver
    void Deliver(const QByteArray& report); // a report from the box, through the read task
    QList<QByteArray> Written() const;      // every report written to the box, report id first
    void ClearWritten();
    void SeatSingleMatch(qint32 teams = 2); // the single-match page's teams seated, captains chosen

    // The quizmaster's hands on the tournament page and the scoreboard.
    void SelectScheduled(qint32 round, qint32 room);   // the room's tab and the match's row selected
    void PlayScheduled(qint32 round, qint32 room);     // the match's row selected, then Play
    void EndMatch();                                   // the match played out on the scoreboard
    void SaveResults();                                // the delayed save after the match's end run
    bool Drop(QWidget* target, const QWidget* source); // the window's own drag data; true when taken
    // The bench's top rows dragged onto seats 1..n, until the bench is empty; false on a refused drop.
    bool SeatFromBench(qint32 team, qint32 seats);
    bool ChooseCaptain(qint32 team, qint32 seat);        // "Captain" of the quizzer menu over the seat
    bool TeamMenu(qint32 team, const QString& item);     // an item of the team menu over the score panel
    void PressSpace();                                   // the space bar pressed and released
    void ClickArm();                                     // the ARM button pressed and released
    void Jump(qint32 team, qint32 seat);                 // a jump report from the box: one quizzer up
    bool Rule(const QString& caption, qint32 group = 1); // a click on a button of the ruling panel
    // What the scoreboard shows of each team in the match (name, score, errors/fouls/time-outs,
    // place, the seats with their quizzers' ranks and activity, the two lists), the question box,
    // the ARM button and the ruling panel's groups.
    QStringList Board() const;

    TMainForm& Form() { return *fForm; }
    TJumpseatInterface& Driver();
    TScriptedDialogs& Dialogs() { return *fDialogs; }
    TTempProgramFolder& Folder() { return *fFolder; }
    TFolderDriveProvider& Drives() { return *fDrives; }
    TFakeAudioOutput& Audio() { return *fAudio; }
    TFakeRecorderBackend& Recorder() { return *fRecorder; }
    int Box() const { return fBox; }
    QString MessageText() const; // the pop-up message's text, empty while it is hidden

private:
    bool Trigger(QMenu* menu, const QString& item); // the open menu's item, then the menu closed
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TFakeRecorderBackend> fRecorder;
    std::unique_ptr<TMainForm> fForm;
    int fBox = -1;
};
