#include "boxsetup/PelloraForm.h"
#include "platform/PelloraApplication.h"
#include "platform/ProgramStart.h"

// The single-instance test comes first: while another member of the family runs, nothing of
// the window is created.
int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    const auto registration = StartFamilyProgram(WINDOW_CONFIGURATION, true);
    if (!registration)
        return 0;
    BoxSetup::TPelloraForm form;
    form.show();
    return app.exec();
}
