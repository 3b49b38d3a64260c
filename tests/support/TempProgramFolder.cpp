#include "TempProgramFolder.h"
#include "common/ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

TTempProgramFolder::TTempProgramFolder() : fPreviousCurrent(QDir::currentPath()), fPreviousAppDir(AppDir())
{
    for (const char* sub : {"Rules/user", "sounds/pads", "data", "Schedules", "firmware"})
        QDir(fDir.path()).mkpath(QString::fromLatin1(sub));
    SetAppDir(fDir.path());
    EnterProgramFolder();
}

TTempProgramFolder::~TTempProgramFolder()
{
    QDir::setCurrent(fPreviousCurrent);
    if (!fPreviousAppDir.isEmpty())
        SetAppDir(fPreviousAppDir);
}

QString TTempProgramFolder::Path() const
{
    return fDir.path() + QLatin1Char('/');
}

void TTempProgramFolder::WriteFile(const QString& relative, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(File(relative)).path());
    QFile file(File(relative));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TTempProgramFolder::ReadFile(const QString& relative) const
{
    QFile file(File(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
