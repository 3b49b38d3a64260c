#pragma once
#include <QApplication>
#include <functional>

// The application object of every program: what escapes an event handler is caught here and
// handed to the program's handler of unhandled errors instead of ending the program.
class TPelloraApplication : public QApplication
{
    Q_OBJECT
public:
    using TErrorHandler = std::function<void(const QString& message)>;

    TPelloraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Until a program sets its own, an unhandled error is shown in a message box.
    void SetUnhandledErrorHandler(TErrorHandler handler);
    void HandleUnhandledError(const QString& message);
    // For errors found where unwinding is not allowed (timer handlers of lower layers): the
    // handler runs from the event loop, after the current event.
    static void ReportUnhandledError(const QString& message);

private:
    TErrorHandler fHandler;
    bool fHandling = false;
};
