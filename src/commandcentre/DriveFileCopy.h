#pragma once
#include <QString>

// Copies a file over another through a temporary file beside the target, so that a pulled
// drive or a full disk never leaves a half-written copy under the target's name. False, with
// the target as it was, when the source cannot be read or the copy cannot be completed.
bool CopyFileSafely(const QString& source, const QString& target);
