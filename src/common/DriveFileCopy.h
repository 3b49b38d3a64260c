#pragma once
#include <QString>

// What one exchanged file may hold: a room's results or a crash bundle is a few megabytes.
inline constexpr qint64 DRIVE_FILE_SIZE_LIMIT = 32 * 1024 * 1024;

// Copies sourceRoot + sourceName over targetRoot + targetName through a temporary file beside the
// target, so that a pulled drive or a full disk never leaves a half-written copy under the
// target's name. Below either root no link is followed: only a regular file of at most
// DRIVE_FILE_SIZE_LIMIT bytes is read, and a link in the target's place is refused, never written
// through. False, with the target as it was and error (when given) saying why, otherwise.
bool CopyFileSafely(const QString& sourceRoot, const QString& sourceName, const QString& targetRoot,
                    const QString& targetName, QString* error = nullptr);
