#include "common/ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString gAppDir;
}

QString AppDir()
{
    if (gAppDir.isEmpty() && QCoreApplication::instance())
        SetAppDir(QCoreApplication::applicationDirPath());
    return gAppDir;
}

void SetAppDir(const QString& folder)
{
    gAppDir = QDir::cleanPath(folder);
    if (!gAppDir.endsWith(QLatin1Char('/')))
        gAppDir += QLatin1Char('/');
}

void EnterProgramFolder()
{
    QDir::setCurrent(AppDir());
}
