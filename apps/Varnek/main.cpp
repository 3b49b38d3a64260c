#include "match/MainForm.h"
#include "platform/PelloraApplication.h"
#include "platform/ProgramStart.h"

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    const auto registration = StartFamilyProgram(WINDOW_VARNEK, true);
    if (!registration)
        return 0;
    TMainForm form;
    form.show();
    return app.exec();
}
