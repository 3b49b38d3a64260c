#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QSaveFile;
class TBinaryWriter;

// Qt 6.4's QSaveFile::commit() renames the new file over the old one even when writing it failed
// part-way (a full disk, a file-size limit): a buffered write reports the failure only when it is
// flushed, and commit() does not look. Every file the system writes is finished through here.
// Flush, then commit; a failed flush drops the new file. A write that goes straight to the disk
// reports a short count instead, so callers also check what each write returned.
// On failure error, when given, receives the system's reason (not QSaveFile's "Writing canceled").
// After a commit, temporary files an earlier save of the same file left behind (a kill between
// the two steps of a commit) are removed.
bool CommitSaveFile(QSaveFile& file, QString* error = nullptr);

// Removes what saves of fileName that never finished left beside it: regular files named
// fileName + "." + six random letters and digits, untouched for a minute (so that no save still
// under way is disturbed).
void RemoveSaveLeftovers(const QString& fileName);

// Writes bytes to fileName through a temporary file: the old file stays whole unless the new one is.
// On failure error, when given, receives the system's reason.
bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);

// Writes a binary record file through a temporary file; false, with the old file whole, when the
// writer failed anywhere or the file could not be finished.
bool WriteRecordFile(const QString& fileName, const std::function<void(TBinaryWriter&)>& write);
