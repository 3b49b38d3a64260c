#include "boxsetup/PelloraForm.h"
#include "common/Constants.h"

namespace BoxSetup {

TPelloraForm::TPelloraForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_CONFIGURATION]));
    resize(800, 600);
}

} // namespace BoxSetup
