#pragma once
#include <QString>

// True when a name that came from outside (typed, or read from a drive or a file) is one plain
// file-name component: not empty, no '/', '\', ':', "..", leading '.', NUL or control character.
bool IsSafeFileName(const QString& name);

// The message callers show when they refuse such a name.
QString UnsafeFileNameMessage(const QString& name);
