#include "commandcentre/MainForm.h"
#include "platform/PelloraApplication.h"
#include "platform/ProgramStart.h"

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    const auto registration = StartFamilyProgram(WINDOW_TESSARINE, false);
    if (!registration)
        return 0;
    Tessarine::TMainForm form;
    form.show();
    return app.exec();
}
