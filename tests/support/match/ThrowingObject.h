#pragma once
#include "common/PelloraError.h"
#include <QEvent>
#include <QObject>

// Throws the program's own error when it is sent a user event, as a handler that fails does, so
// that the error reaches the application's catch.
class TThrowingObject : public QObject
{
public:
    explicit TThrowingObject(const char* message, QObject* parent = nullptr) : QObject(parent), fMessage(message) {}
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw EPelloraError(fMessage);
        return QObject::event(e);
    }

private:
    const char* fMessage;
};
