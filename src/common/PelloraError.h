#pragma once
#include <QString>
#include <stdexcept>

// Raised on misuse of an object (an index out of range, a full table) with the system's fixed
// English message, and on corrupt input with a message that says what is wrong.
class EPelloraError : public std::runtime_error
{
public:
    explicit EPelloraError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit EPelloraError(const char* message) : std::runtime_error(message) {}
    QString Message() const { return QString::fromStdString(what()); }
};
