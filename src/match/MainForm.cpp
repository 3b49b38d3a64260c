#include "match/MainForm.h"
#include "common/Constants.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_VARNEK]));
    resize(800, 600);
}

