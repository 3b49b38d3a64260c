#pragma once
#include <QByteArray>
#include <QString>

// Files in a folder that someone else may have prepared: a removable drive, or the program folder
// where a link may have been planted. Every name below the given root is one component of a
// '/'-separated path; a component that is a link is never followed, only regular files are read,
// nothing blocks on a FIFO or a device, and what is read is capped. The root itself is taken as
// given (a drive is often reached through a link of the system's own).
enum TPlainRead : quint8 {
    prOk,
    prMissing,    // no such file (or folder on the way)
    prNotPlain,   // a link, a FIFO, a device or a folder
    prTooLarge,   // larger than the limit
    prReadFailed, // the system refused it
};

TPlainRead ReadPlainFile(const QString& root, const QString& relative, qint64 limit, QByteArray& bytes);

// Writes root + relative through a temporary file beside it, renamed into place, so that a link
// or a FIFO in the file's place is never written through; a link, FIFO or folder already in the
// way makes the write fail. Folders on the way must exist and must not be links. On failure error,
// when given, receives the reason.
bool WritePlainFile(const QString& root, const QString& relative, const QByteArray& bytes, QString* error = nullptr);

// Creates the folder root + relative with any missing folders on the way, refusing links.
bool MakePlainFolder(const QString& root, const QString& relative, QString* error = nullptr);

// The operator's words for a read that was refused.
QString PlainReadMessage(TPlainRead result, qint64 limit);
