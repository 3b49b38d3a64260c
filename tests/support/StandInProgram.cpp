#include "StandInProgram.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QString FakeHidFolder()
{
    return QDir::cleanPath(TStandInProgram::BuildBin() + QStringLiteral("../fakehid"));
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !CopyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

TStandInProgram::TStandInProgram(const QString& name) : fName(name)
{
    const QString program = BuildBin() + name;
    fReady = QFile::exists(program) && QFile::exists(FakeHidFolder() + QStringLiteral("/libhidapi-hidraw.so.0")) &&
             QFile::copy(program, File(name));
}

TStandInProgram::~TStandInProgram()
{
    if (fProcess.state() != QProcess::NotRunning) {
        fProcess.kill();
        fProcess.waitForFinished();
    }
}

QString TStandInProgram::BuildBin()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QByteArray TStandInProgram::BuiltFile(const QString& relative)
{
    QFile file(BuildBin() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TStandInProgram::Lines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TStandInProgram::CopyAssets(const QString& folder) const
{
    return CopyFolder(BuildBin() + folder, File(folder));
}

bool TStandInProgram::WriteFile(const QString& relative, const QByteArray& bytes) const
{
    QFile file(File(relative));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TStandInProgram::Start(const QString& scenario)
{
    const QString scenarioFile = File(QStringLiteral("box.txt"));
    if (!WriteFile(QStringLiteral("box.txt"), scenario.toUtf8()))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), FakeHidFolder());
    env.insert(QStringLiteral("PELLORA_FAKEHID_SCENARIO"), scenarioFile);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), fRuntime.path());
    fProcess.setProcessEnvironment(env);
    fProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fProcess.start(File(fName), {});
    return fProcess.waitForStarted();
}
