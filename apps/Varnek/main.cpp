#include "common/Helpers.h"
#include "common/ProgramFolder.h"
#include "match/MainForm.h"
#include "match/SelectNewCaptain.h"
#include "platform/PelloraApplication.h"

// The window makes the single-instance test itself, right after registering the crash report;
// while another member of the family runs it creates nothing and the program ends.
int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(WindowTitles[WINDOW_VARNEK]));
    QApplication::setApplicationVersion(ProgramVersionString());
    EnterProgramFolder();
    TMainForm form;
    if (!form.Started())
        return 0;
    TSelectNewCaptain selectNewCaptain(&form);
    SelectNewCaptain = &selectNewCaptain;
    form.show();
    const int result = app.exec();
    SelectNewCaptain = nullptr;
    return result;
}
