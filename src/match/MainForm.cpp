#include "match/MainForm.h"
#include "common/Constants.h"
#include "match/CrashReport.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    // First of all, so that a crash anywhere in the rest of the start-up leaves its bundle.
    fCrashReport = std::make_unique<TCrashReport>(this);
    fCrashReport->Register();
    setWindowTitle(QString::fromLatin1(WindowTitles[WINDOW_VARNEK]));
    resize(800, 600);
}

// The crash report goes first: after this no error is handed to a window that is gone.
TMainForm::~TMainForm()
{
    fCrashReport.reset();
}
