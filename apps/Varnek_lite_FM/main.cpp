#include "lite/LiteFMForm.h"
#include "platform/PelloraApplication.h"
#include "platform/ProgramStart.h"

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    const auto registration = StartFamilyProgram(WINDOW_VARNEK_LITE_FM, true);
    if (!registration)
        return 0;
    LiteFM::TPelloraForm form;
    form.show();
    return app.exec();
}
