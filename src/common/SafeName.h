#pragma once
#include <QString>

// True when a name that came from outside (typed, or read from a drive or a file) is one plain
// file-name component: not empty, no '/', '\', ':', "..", leading '.', NUL or control character,
// and no '*' or '?' (which no Windows name holds, and which a folder listing takes as wildcards).
bool IsSafeFileName(const QString& name);

// The message callers show when they refuse such a name.
QString UnsafeFileNameMessage(const QString& name);

// True when a name holds any character a folder listing's name filter reads as a wildcard
// ('*', '?', '[', ']'). Names from a drive are taken only without them.
bool HasWildcard(const QString& name);
