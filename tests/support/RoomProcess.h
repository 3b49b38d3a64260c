#pragma once
#include <QProcess>
#include <QString>

// One room's computer for a whole-tournament test: the room host (tests/support/roomhost) run as
// a process of its own, with its own runtime, temporary and home folders under a folder the test
// gives, worked by line commands that each get one answer line (the protocol is in RoomHost.h).
class TRoomProcess
{
public:
    TRoomProcess(qint32 room, const QString& folder); // folder: made for this room alone
    ~TRoomProcess();
    TRoomProcess(const TRoomProcess&) = delete;
    TRoomProcess& operator=(const TRoomProcess&) = delete;

    static constexpr int REPLY_WAIT_MS = 120000; // a loaded machine under the sanitizers is slow

    bool Start(); // false when the host was not built or never became ready
    void Send(const QString& command);
    QString Reply(); // the next answer line; empty when none came in time
    QString Command(const QString& command) { return Send(command), Reply(); }
    bool Quit(); // "quit", then the process ends on its own with exit code 0

    QString ProgramFolder() const { return fProgramFolder; } // with a trailing '/'
    QString RuntimeFolder() const { return fFolder + QStringLiteral("/runtime"); }
    QString Folder() const { return fFolder; }

private:
    qint32 fRoom;
    QString fFolder;
    QString fProgramFolder;
    QProcess fProcess;
};
