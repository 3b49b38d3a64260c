#include "platform/ProgramStart.h"
#include "common/Helpers.h"
#include "common/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include <QApplication>

std::unique_ptr<TWindowRegistry> StartFamilyProgram(TWindowIndex ownTitle, bool singleInstance)
{
    const QString title = QString::fromLatin1(WindowTitles[ownTitle]);
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(ProgramVersionString());
    EnterProgramFolder();
    if (singleInstance && !PassSingleInstanceTest())
        return nullptr;
    // Listed only after the test, so that a program never finds itself.
    return std::make_unique<TWindowRegistry>(title);
}
