#include "commandcentre/MainForm.h"
#include "common/Constants.h"

namespace Tessarine {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_TESSARINE]));
    resize(800, 600);
}

} // namespace Tessarine
