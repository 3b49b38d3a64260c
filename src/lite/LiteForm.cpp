#include "lite/LiteForm.h"
#include "common/Constants.h"

namespace Lite {

TPelloraForm::TPelloraForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_VARNEK_LITE]));
    resize(800, 600);
}

} // namespace Lite
