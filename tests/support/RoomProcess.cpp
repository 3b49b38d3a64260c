#include "RoomProcess.h"
#include "StandInProgram.h"
#include <QDir>
#include <QFile>
#include <QTest>

TRoomProcess::TRoomProcess(qint32 room, const QString& folder) : fRoom(room), fFolder(QDir::cleanPath(folder)) {}

TRoomProcess::~TRoomProcess()
{
    if (fProcess.state() != QProcess::NotRunning) {
        fProcess.kill();
        fProcess.waitForFinished();
    }
}

// Everything the program might write for itself lands in the room's folder: its temporary files,
// its home (caches, settings of the platform) and its runtime folder (window registry, sockets).
bool TRoomProcess::Start()
{
    const QString program = TStandInProgram::BuildBin() + QStringLiteral("varnek_room");
    if (!QFile::exists(program))
        return false;
    for (const char* sub : {"runtime", "tmp", "home"})
        QDir().mkpath(fFolder + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(RuntimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    env.insert(QStringLiteral("TMPDIR"), fFolder + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("HOME"), fFolder + QStringLiteral("/home"));
    fProcess.setProcessEnvironment(env);
    fProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fProcess.setWorkingDirectory(fFolder);
    fProcess.start(program, {QString::number(fRoom)});
    if (!fProcess.waitForStarted())
        return false;
    const QString ready = Reply();
    if (!ready.startsWith(QLatin1String("ready ")))
        return false;
    fProgramFolder = ready.mid(6);
    return true;
}

void TRoomProcess::Send(const QString& command)
{
    fProcess.write((command + QLatin1Char('\n')).toUtf8());
}

QString TRoomProcess::Reply()
{
    if (!QTest::qWaitFor([this] { return fProcess.canReadLine() || fProcess.state() == QProcess::NotRunning; },
                         REPLY_WAIT_MS))
        return {};
    return QString::fromUtf8(fProcess.readLine()).trimmed();
}

bool TRoomProcess::Quit()
{
    if (Command(QStringLiteral("quit")) != QLatin1String("bye"))
        return false;
    if (!QTest::qWaitFor([this] { return fProcess.state() == QProcess::NotRunning; }, REPLY_WAIT_MS))
        return false;
    return fProcess.exitStatus() == QProcess::NormalExit && fProcess.exitCode() == 0;
}
