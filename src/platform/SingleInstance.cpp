#include "platform/SingleInstance.h"
#include "common/Constants.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"

QString RunningFamilyTitle()
{
    for (int row : {WINDOW_VARNEK, WINDOW_VARNEK_LITE, WINDOW_VARNEK_LITE_FM, WINDOW_CONFIGURATION}) {
        const QString title = QString::fromLatin1(WindowTitles[row]);
        if (FindWindowWithPartialTitle(title) != 0)
            return title;
    }
    return QString();
}

QString SingleInstanceWarning(const QString& title)
{
    return QStringLiteral("Only one Pellora program may run at a time. Please close ") + title +
           QStringLiteral(" and try again.");
}

bool PassSingleInstanceTest()
{
    const QString running = RunningFamilyTitle();
    if (running.isEmpty())
        return true;
    TDialogs::Warning(QStringLiteral("Warning"), SingleInstanceWarning(running));
    return false;
}
