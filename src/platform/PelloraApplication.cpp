#include "platform/PelloraApplication.h"
#include "platform/Dialogs.h"
#include <QMetaObject>
#include <exception>

TPelloraApplication::TPelloraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TPelloraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleUnhandledError(QString::fromStdString(e.what()));
    } catch (...) {
        HandleUnhandledError(QStringLiteral("Unknown error"));
    }
    return false;
}

void TPelloraApplication::SetUnhandledErrorHandler(TErrorHandler handler)
{
    fHandler = std::move(handler);
}

void TPelloraApplication::HandleUnhandledError(const QString& message)
{
    if (fHandling)
        return; // an error inside the handler's own message box is not reported again
    fHandling = true;
    if (fHandler)
        fHandler(message);
    else
        TDialogs::MessageDlg(message, mtError, mbOK);
    fHandling = false;
}

void TPelloraApplication::ReportUnhandledError(const QString& message)
{
    auto* app = qobject_cast<TPelloraApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [app, message] { app->HandleUnhandledError(message); }, Qt::QueuedConnection);
}
