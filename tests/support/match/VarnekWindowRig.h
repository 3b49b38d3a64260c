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
    // A drag of source's seating data dropped on target, as Qt's drag events bring it; true when
    // the target took it (a list takes it on its viewport).
    bool Drop(QWidget* target, const QWidget* source);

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
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TFakeAudioOutput> fAudio;
    std::unique_ptr<TFakeRecorderBackend> fRecorder;
    std::unique_ptr<TMainForm> fForm;
    int fBox = -1;
};
