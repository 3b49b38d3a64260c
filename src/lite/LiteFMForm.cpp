#include "lite/LiteFMForm.h"
#include "common/Constants.h"

namespace LiteFM {

TPelloraForm::TPelloraForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE_FM]));
    resize(800, 600);
}

} // namespace LiteFM
